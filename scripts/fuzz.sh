#!/usr/bin/env bash
# The libFuzzer targets of the file readers (tests/fuzz, clang, build/fuzz).
#
#   scripts/fuzz.sh                 builds them and runs each once over its seeds
#                                   and the damaged files of tests/damaged/files
#   scripts/fuzz.sh SECONDS [NAME]  fuzzes each target (or only fuzz_NAME) for
#                                   SECONDS; what it learns stays in
#                                   build/fuzz/corpus/<target>, findings in
#                                   build/fuzz/findings/<target>
#
# The seeds are files of the staged program folder (build/fuzz/program).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=$root/build/fuzz
program=$build/program
CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTREBANE_FUZZ=ON \
  -DTREBANE_PROGRAM_DIR="$program" >/dev/null
cmake --build "$build" -j "${JOBS:-3}" --target fuzz_targets stage_leagues >/dev/null

# Seeds: whole files, or records cut from them.
seeds=$build/seeds
league=$program/ZOD2000.LG
# Long runs side by side share the seeds the last quick run made.
if [ $# -eq 0 ] || [ ! -d "$seeds" ]; then
rm -rf "$seeds"
mkdir -p "$seeds"/{team_record,game_exchange,player_record,league,draft_state,record_book,injury_list,name_list,setup,bitmap,stats_database,retired_list,text_page,park,schedule}
record() {  # file size number out
  dd if="$1" of="$4" bs="$2" skip="$3" count=1 status=none
}
for n in 1 2 3; do
  record "$league/Teams.dat" 3000 $n "$seeds/team_record/team$n"
  record "$league/players.dat" 11736 $n "$seeds/player_record/player$n"
done
# A game exchange file of two teams without players: two team records, each
# with a count of 0, and a trailer of 24 bytes.
{ cat "$seeds/team_record/team1"; printf '\0\0\0\0'; cat "$seeds/team_record/team2"; printf '\0\0\0\0'
  head -c 24 /dev/zero; } > "$seeds/game_exchange/two-teams"
cat "$league/league.dat" "$league/Teams.dat" > "$seeds/league/zod2000"
# The park and schedule targets read into a league built as the default one.
cp "$league/Park.dat" "$seeds/park/zod2000"
head -c 0 /dev/null > "$seeds/park/none"
cp "$league/schedule.dat" "$seeds/schedule/zod2000"
head -c 0 /dev/null > "$seeds/schedule/none"
# Damage the start-up refuses: Park.dat cut before the last team's park or
# before the minor leagues' park (31), schedule.dat cut at a day, and a
# regular game of day 100 under the all-star game's id (5000).
head -c $((30 * 140)) "$league/Park.dat" > "$seeds/park/cut-before-team-30"
head -c $((31 * 140)) "$league/Park.dat" > "$seeds/park/cut-before-minor-park"
head -c $((200 * 504)) "$league/schedule.dat" > "$seeds/schedule/cut-at-day-200"
cp "$league/schedule.dat" "$seeds/schedule/all-star-id"
printf '\210\023\0\0' | dd of="$seeds/schedule/all-star-id" bs=1 seek=$((100 * 504)) conv=notrunc status=none
head -c 300 /dev/zero > "$seeds/draft_state/empty"
[ -f "$league/records.dat" ] && cp "$league/records.dat" "$seeds/record_book/"
head -c 0 /dev/null > "$seeds/record_book/none"
# A record book with one dated record: a value, a name, a team, a date.
{ printf '\067\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0Joe Dean'; head -c 32 /dev/zero; printf 'Avon'; head -c 16 /dev/zero
  printf '\014\0\0\0\006\0\0\0\320\007\0\0\003\0\0\0\0\0\0\0'; } > "$seeds/record_book/one-record"
# retired.dat: no file, a count alone, and one retired player (a player of
# the league in slot 1).
head -c 0 /dev/null > "$seeds/retired_list/none"
printf '\0\0\0\0' > "$seeds/retired_list/count-only"
{ printf '\001\0\0\0'; head -c 11732 /dev/zero; cat "$seeds/player_record/player1"; } > "$seeds/retired_list/one"
# Report texts: news and lists of the staged league, and every style code.
find "$program" -iname '*.txt' -size -16k | head -n 6 | while read -r f; do cp "$f" "$seeds/text_page/$(basename "$f")"; done
printf '2Title\n~\n5Heading\n6Bold\n1Roman\n3Plain\n\247leaguef.htm$   Link\247\n plain\n\n' > "$seeds/text_page/styles"
cp "$program/injury.txt" "$seeds/injury_list/"
cp "$program/names.dat" "$program/fnames.dat" "$seeds/name_list/"
printf 'ZOD2000.LG' > "$seeds/setup/zod2000"
printf '..\\OUTSIDE.LG' > "$seeds/setup/outside"
# Pictures of the graphics folder are large; a few small ones are enough.
if [ -d "$program/graphics" ]; then
  find "$program/graphics" -iname '*.bmp' -size -40k | head -n 4 | xargs -r -I{} cp {} "$seeds/bitmap/"
fi
printf 'BM' > "$seeds/bitmap/header-only"
# Two by two pixels, 24 bits, bottom-up.
printf 'BMF\0\0\0\0\0\0\0\066\0\0\0\050\0\0\0\002\0\0\0\002\0\0\0\001\0\030\0\0\0\0\0\020\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\377\0\0\0\377\0\0\0\0\0\377\377\377\0\0\0\0\0' > "$seeds/bitmap/two-by-two"
# The hand-made database of 1961, its four files in one input.
db=$root/tests/fixtures/statsdb1961
{ cat "$db/master.csv"; printf '\036'; cat "$db/batting.csv"; printf '\036'; cat "$db/pitching.csv"; printf '\036'
  cat "$db/fielding.csv"; } > "$seeds/stats_database/statsdb1961"
fi

# The damaged files that once broke the game run with the seeds.
damaged=$root/tests/damaged/files
regressions() {
  case "$1" in
    team_record | game_exchange) ls "$damaged"/*.exp ;;
    draft_state) ls "$damaged"/*.dat ;;
  esac
}

targets=(team_record game_exchange player_record league draft_state record_book injury_list name_list setup bitmap
  stats_database retired_list text_page park schedule)
if [ $# -ge 2 ]; then targets=("$2"); fi
failed=0
for t in "${targets[@]}"; do
  exe=$build/tests/fuzz/fuzz_$t
  if [ $# -ge 1 ]; then
    mkdir -p "$build/corpus/$t" "$build/findings/$t"
    "$exe" -max_total_time="$1" -print_final_stats=1 -artifact_prefix="$build/findings/$t/" \
      "$build/corpus/$t" "$seeds/$t" || failed=$((failed + 1))
  else
    mapfile -t inputs < <(find "$seeds/$t" -type f; regressions "$t")
    if "$exe" "${inputs[@]}" >"$build/$t.log" 2>&1; then
      echo "fuzz_$t: ${#inputs[@]} inputs passed"
    else
      echo "fuzz_$t: FAILED (see $build/$t.log)"
      failed=$((failed + 1))
    fi
  fi
done
exit $failed
