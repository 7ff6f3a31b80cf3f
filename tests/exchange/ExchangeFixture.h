#pragma once

#include <algorithm>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "data/ExchangeSeal.h"
#include "data/Globals.h"
#include "data/League.h"
#include "data/Park.h"
#include "data/Player.h"
#include "data/Schedule.h"
#include "data/Team.h"
#include "exchange/GameImport.h"
#include "game/GameExport.h"
#include "platform/crt/Random.h"
#include "platform/files/Path.h"
#include "records/RecordBook.h"
#include "scorebook/StatLines.h"
#include "scorebook/TeamResults.h"
#include "tests/fixtures/LeagueFixture.h"
#include "tests/support/CallerSave.h"
#include "tests/support/FolderBytes.h"
#include "tests/support/HeadlessScreen.h"

// The news memos of a team record: each copy of a league heads its news
// with its own days (the copy that imports a game writes its news on the day
// it imports it).
constexpr int kNewsMemosAt = 2980, kNewsMemosEnd = 2988;

// Where two files of the same name differ: the records of the given size
// that differ (the first few, each with its first and last differing byte)
// and their count.
inline std::string RecordDifferences(const std::string& a, const std::string& b, int recordSize) {
    std::ostringstream out;
    if (a.size() != b.size()) out << " sizes " << a.size() << " and " << b.size() << ";";
    const size_t n = std::min(a.size(), b.size()), size = static_cast<size_t>(recordSize);
    int differing = 0;
    for (size_t at = 0; at < n; at += size) {
        const size_t end = std::min(n, at + size);
        size_t first = at;
        while (first < end && a[first] == b[first]) ++first;
        if (first == end) continue;
        size_t last = end - 1;
        while (a[last] == b[last]) --last;
        if (differing++ < 5) out << " record " << at / size << " bytes " << first - at << ".." << last - at << ";";
    }
    out << " " << differing << " records differ";
    return out.str();
}

// The game a refusal asks to import first: "Import its file GAME9.EXP first !".
// Where a game file's farm games' lines begin: their tag, then their length,
// then the lines to the file's end; 0 for a file without them.
inline size_t FarmGamesPartAt(const std::vector<unsigned char>& file) {
    if (file.size() < static_cast<size_t>(CExchangeFarmGames::kHeadSize)) return 0;
    for (size_t p = file.size() - CExchangeFarmGames::kHeadSize; p > 0; --p) {
        uint32_t length = 0;
        for (int k = 0; k < 4; ++k) length |= static_cast<uint32_t>(file[p + 4 + static_cast<size_t>(k)]) << (8 * k);
        if (std::memcmp(file.data() + p, CExchangeFarmGames::kTag, 4) == 0 &&
            p + CExchangeFarmGames::kHeadSize + length == file.size())
            return p;
    }
    return 0;
}

inline int NamedGame(const std::string& line) {
    const size_t at = line.find("GAME");
    return at == std::string::npos ? 0 : std::atoi(line.c_str() + at + 4);
}

// A small built league on the headless display, made an internet league.
class ExchangeTest : public HeadlessScreenTest {
protected:
    CBuiltLeague league;

    void SetUp() override {
        HeadlessScreenTest::SetUp();
        ASSERT_TRUE(league.Built());
        league.Load();
        g_league->m_internetLeague = 1;
        g_league->m_injuriesOn = 0;
        for (uint8_t& option : g_league->m_jumpInOptions) option = 0;
    }
    void TearDown() override {
        g_importedGameLines[0].DeleteAll();
        g_importedGameLines[1].DeleteAll();
        ClearRandomScript();
        HeadlessScreenTest::TearDown();
    }

    // The bytes of a file of the league folder ("" when it is missing).
    static std::string Read(const char* name) {
        return FileBytes(ResolvePath(g_appFolder + g_leagueFolder + "\\" + name));
    }
    // Every file of the league folder, its subfolders' included, with its
    // bytes, by its path inside the folder.
    static std::map<std::string, std::string> LeagueFiles() {
        return FolderBytes(ResolvePath(g_appFolder + g_leagueFolder));
    }
    // The lines of a text file of the league folder.
    static std::vector<std::string> Lines(const char* name) {
        std::vector<std::string> lines;
        const std::string text = Read(name);
        size_t at = 0;
        while (at < text.size()) {
            size_t end = text.find('\n', at);
            if (end == std::string::npos) end = text.size();
            lines.push_back(text.substr(at, end - at));
            at = end + 1;
        }
        return lines;
    }
    static std::vector<std::string> Without(std::vector<std::string> lines, const std::string& part) {
        std::vector<std::string> kept;
        for (const std::string& line : lines)
            if (line.find(part) == std::string::npos) kept.push_back(line);
        return kept;
    }
    // The news lines proper: headings left out.
    static std::vector<std::string> News(const char* name) {
        std::vector<std::string> kept;
        for (const std::string& line : Lines(name))
            if (!line.empty() && line != "~" && line.rfind("6 ", 0) != 0) kept.push_back(line);
        return kept;
    }

    // A game put in the schedule, in a save as the schedule's editor puts it.
    static void PutGame(int day, int slot, int gameId, int home, int visitor) {
        CCallerSave save;
        CScheduleDay record;
        record.Load(day);
        record.m_games[slot] = CScheduledGame();
        record.m_games[slot].m_gameId = gameId;
        record.m_games[slot].m_homeTeam = static_cast<uint8_t>(home);
        record.m_games[slot].m_visitorTeam = static_cast<uint8_t>(visitor);
        record.Save(day);
    }
    static CScheduledGame Slot(int day, int slot) {
        CScheduleDay record;
        record.Load(day);
        return record.m_games[slot];
    }
    static std::string Name(const CPlayer* p) {
        return std::string(p->m_firstName, strnlen(p->m_firstName, 15)) + " " +
               std::string(p->m_lastName, strnlen(p->m_lastName, 15));
    }
    static std::string Abbreviation(int team) {
        CTeam t;
        t.Load(team);
        return std::string(t.m_abbreviation, strnlen(t.m_abbreviation, 5));
    }
    static std::string City(int team) {
        CTeam t;
        t.Load(team);
        return std::string(t.m_city, strnlen(t.m_city, 50));
    }
};

// An exchange file made by hand from the league's own records: two team
// records, a few players of each organisation with their game lines, and the
// trailer.
struct CraftedGame {
    std::vector<unsigned char> teams[2];
    std::vector<std::vector<unsigned char>> players[2];
    std::vector<CGameExchangeLine> lines[2];
    CExchangeTrailer trailer;
    int day = g_league->m_currentDay;  // the schedule's day of the game

    CraftedGame(int away, int home) {
        const int numbers[2] = {away, home};
        for (int side = 0; side < 2; ++side) {
            CTeam* team = new CTeam;
            team->Load(numbers[side]);
            teams[side] = EncodeRecord(*team, CTeam::kSize);
            delete team;
        }
        // A result of no runs, which lines of no runs make whole.
        trailer.m_awayRuns = trailer.m_homeRuns = trailer.m_inningsPlayed = 0;
    }
    // The organisation's slot-th player; his line, with his id.
    static int Member(int team, int slot) {
        CTeam t;
        t.Load(team);
        return t.m_organization[slot];
    }
    CGameExchangeLine& Add(int side, CPlayer* player) {
        players[side].push_back(player->RecordBytes());
        CGameExchangeLine line;
        line.m_playerId = player->m_id;
        lines[side].push_back(line);
        return lines[side].back();
    }
    // Every man of both clubs' organisations not added yet, with an empty
    // line, and a result of no runs: the file then agrees with itself as a
    // whole game's does, and is taken without its check.
    void AddTheRestOfTheClubs() {
        for (int side = 0; side < 2; ++side) {
            CTeam team;
            DecodeRecord(team, teams[side].data(), CTeam::kSize);
            for (uint16_t id : team.m_organization) {
                const bool added = std::any_of(lines[side].begin(), lines[side].end(),
                                               [id](const CGameExchangeLine& line) { return line.m_playerId == id; });
                if (id != 0 && !added) Add(side, g_allPlayers[id - 1]);
            }
        }
        trailer.m_awayRuns = trailer.m_homeRuns = trailer.m_inningsPlayed = 0;
    }
    // The file as a copy writes it, with its check: a file without one is
    // held to the agreements of a whole game, which a few men with their
    // lines made by hand do not make.
    std::vector<unsigned char> Bytes() const {
        std::vector<unsigned char> out = UncheckedBytes();
        SealExchangeBytes(out);
        return out;
    }
    // A man's record as the game leaves it, from the record he was added
    // with and his line as the test set it: a man the line counts at bat or
    // on the mound has the game's row in that log (on the schedule's day,
    // against the other club) and its counts in the splits every play of the
    // game goes to, this week's and, in the season, the month's and his
    // club's side of the field's.
    std::vector<unsigned char> PlayedRecord(int side, size_t i) const {
        const CGameExchangeLine& line = lines[side][i];
        const auto counts = [](const auto& member) {
            const auto bytes = EncodeRecord(member, std::remove_reference_t<decltype(member)>::SIZE);
            return std::any_of(bytes.begin(), bytes.end(), [](unsigned char c) { return c != 0; });
        };
        const bool batted = counts(line.m_battingLine), pitched = counts(line.m_pitchingLine);
        auto man = std::make_unique<CPlayer>();
        man->ReadRecordBytes(players[side][i].data());
        // A pitcher's days move on at the game's end, the day's pitches last:
        // as few as his line's walks and strikeouts take.
        if (man->m_isPitcher) {
            uint8_t* days = man->m_recentPitchCounts;
            std::copy(days + 1, days + 5, days);
            const CPitchingLine& g = line.m_pitchingLine;
            days[4] = static_cast<uint8_t>(pitched ? std::min(255, 4 * g.m_walks + 3 * g.m_strikeouts) : 0);
        }
        if (!batted && !pitched) return man->RecordBytes();
        auto scheduled = std::make_unique<CScheduleDay>();
        scheduled->Load(day);
        CTeam other;
        DecodeRecord(other, teams[1 - side].data(), CTeam::kSize);
        const bool home = side == 1, post = g_league->m_inPostseason != 0;
        const int month = CPlayer::MonthSplit(g_league->m_month);
        if (batted) {
            const CBattingLine& b = line.m_battingLine;
            CBattingLogRow row;
            row.m_battingSpot = static_cast<uint8_t>(1 + i % 9);
            row.m_opponent = static_cast<uint8_t>(other.m_number);
            row.TakeCounts(b);
            row.m_day = static_cast<uint8_t>(scheduled->m_dayOfMonth);
            row.m_month = static_cast<uint8_t>(scheduled->m_month);
            man->AppendBattingLogRow(row);
            if (!post) {
                // His season's line: the game's counts and the game.
                CSeasonBatting& season = man->m_seasonBatting;
                for (auto [to, by] : {std::pair{&season.m_atBats, b.m_atBats}, {&season.m_hits, b.m_hits},
                                      {&season.m_strikeouts, b.m_strikeouts},
                                      {&season.m_plateAppearances, b.m_plateAppearances},
                                      {&season.m_totalBases, b.m_totalBases}})
                    AddCount(*to, by);
                AddCount(season.m_games, std::max<int>(b.m_games, 1));
                for (auto [to, by] : {std::pair{&season.m_doubles, b.m_doubles}, {&season.m_triples, b.m_triples},
                                      {&season.m_homeRuns, b.m_homeRuns}, {&season.m_runs, b.m_runs},
                                      {&season.m_rbi, b.m_rbi}, {&season.m_stolenBases, b.m_stolenBases},
                                      {&season.m_caughtStealing, b.m_caughtStealing}, {&season.m_walks, b.m_walks},
                                      {&season.m_sacrificeHits, b.m_sacrificeHits},
                                      {&season.m_sacrificeFlies, b.m_sacrificeFlies},
                                      {&season.m_hitByPitch, b.m_hitByPitch}})
                    AddCount(*to, by);
            }
            if (post) {
                // His postseason's line: the game's counts and the game.
                CBattingLine& to = man->m_postseasonBatting;
                AddCount(to.m_games, 1);
                AddBattingCounts(to, {b.m_plateAppearances, b.m_atBats, b.m_hits, b.m_strikeouts, b.m_totalBases,
                                      b.m_doubles, b.m_triples, b.m_homeRuns, b.m_rbi, b.m_walks, b.m_hitByPitch,
                                      b.m_sacrificeHits, b.m_sacrificeFlies});
                AddRunCounts(to, b.m_runs, 0, b.m_caughtStealing);
            }
            std::vector<int> splits = {CPlayer::SPLIT_THIS_WEEK};
            if (!post) splits.insert(splits.end(), {month, home ? CPlayer::SPLIT_HOME : CPlayer::SPLIT_AWAY});
            for (const int split : splits) {
                CBattingLine& to = man->m_battingSplits[split];
                AddBattingCounts(to, {b.m_plateAppearances, b.m_atBats, b.m_hits, b.m_strikeouts, b.m_totalBases,
                                      b.m_doubles, b.m_triples, b.m_homeRuns, b.m_rbi, b.m_walks, b.m_hitByPitch,
                                      b.m_sacrificeHits, b.m_sacrificeFlies});
                AddRunCounts(to, b.m_runs, 0, b.m_caughtStealing);
            }
        }
        if (pitched) {
            const CPitchingLine& g = line.m_pitchingLine;
            CPitchingLogRow row;
            row.TakeCounts(g);
            row.m_decision = g.m_wins     ? CPitchingLogRow::DECISION_WIN
                             : g.m_losses ? CPitchingLogRow::DECISION_LOSS
                             : g.m_saves  ? CPitchingLogRow::DECISION_SAVE
                                          : CPitchingLogRow::DECISION_NONE;
            row.m_opponent = static_cast<uint8_t>(other.m_number);
            row.m_day = static_cast<uint8_t>(scheduled->m_dayOfMonth);
            row.m_month = static_cast<uint8_t>(scheduled->m_month);
            man->AppendPitchingLogRow(row);
            if (!post) {
                // His season's line: the game's counts and the game.
                CSeasonPitching& season = man->m_seasonPitching;
                AddCount(season.m_games, std::max<int>(g.m_games, 1));
                const auto add = [](auto& to, int by) { AddCount(to, by); };
                add(season.m_hits, g.m_hits);
                add(season.m_strikeouts, g.m_strikeouts);
                add(season.m_atBatsAgainst, g.m_atBatsAgainst);
                add(season.m_battersFaced, g.m_battersFaced);
                add(season.m_walks, g.m_walks);
                add(season.m_gamesStarted, g.m_gamesStarted);
                add(season.m_wins, g.m_wins);
                add(season.m_losses, g.m_losses);
                add(season.m_saves, g.m_saves);
                add(season.m_doubles, g.m_doubles);
                add(season.m_triples, g.m_triples);
                add(season.m_homeRuns, g.m_homeRuns);
                add(season.m_runs, g.m_runs);
                add(season.m_earnedRuns, g.m_earnedRuns);
                add(season.m_balks, g.m_balks);
                add(season.m_wildPitches, g.m_wildPitches);
                add(season.m_hitBatsmen, g.m_hitBatsmen);
                add(season.m_completeGames, g.m_completeGames);
                add(season.m_shutouts, g.m_shutouts);
                season.AddOuts(3 * g.m_innings + g.m_thirds);
            }
            if (post) {
                // His postseason's line: the game's counts and the game.
                CPitchingLine& to = man->m_postseasonPitching;
                AddCount(to.m_games, 1);
                AddCount(to.m_wins, g.m_wins);
                AddCount(to.m_losses, g.m_losses);
                AddCount(to.m_saves, g.m_saves);
                AddPitchingCounts(to,
                                  {g.m_battersFaced, g.m_atBatsAgainst, 3 * g.m_innings + g.m_thirds, g.m_hits, 0,
                                   g.m_doubles, g.m_triples, g.m_homeRuns, g.m_runs, g.m_earnedRuns, g.m_walks,
                                   g.m_strikeouts, g.m_hitBatsmen, g.m_wildPitches, g.m_balks},
                                  true);
            }
            std::vector<int> splits = {CPlayer::SPLIT_THIS_WEEK};
            if (!post)
                splits.insert(splits.end(),
                              {month, home ? CPlayer::SPLIT_PITCHING_HOME : CPlayer::SPLIT_PITCHING_AWAY});
            for (const int split : splits)
                AddPitchingCounts(man->m_pitchingSplits[split],
                                  {g.m_battersFaced, g.m_atBatsAgainst, 3 * g.m_innings + g.m_thirds, g.m_hits, 0,
                                   g.m_doubles, g.m_triples, g.m_homeRuns, g.m_runs, g.m_earnedRuns, g.m_walks,
                                   g.m_strikeouts, g.m_hitBatsmen, g.m_wildPitches, g.m_balks},
                                  true);
        }
        return man->RecordBytes();
    }
    // The same without the check, as a copy wrote files before they carried one.
    std::vector<unsigned char> UncheckedBytes() const {
        const CraftedGame game = Whole();
        std::vector<unsigned char> out;
        for (int side = 0; side < 2; ++side) {
            out.insert(out.end(), game.teams[side].begin(), game.teams[side].end());
            const uint32_t n = static_cast<uint32_t>(game.players[side].size());
            for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<unsigned char>(n >> shift));
            for (size_t i = 0; i < game.players[side].size(); ++i) {
                const std::vector<unsigned char> record = game.PlayedRecord(side, i);
                out.insert(out.end(), record.begin(), record.end());
            }
            for (const CGameExchangeLine& line : game.lines[side]) {
                const auto bytes = EncodeRecord(line, CGameExchangeLine::kSize);
                out.insert(out.end(), bytes.begin(), bytes.end());
            }
        }
        const auto tail = EncodeRecord(game.trailer, CExchangeTrailer::kSize);
        out.insert(out.end(), tail.begin(), tail.end());
        return out;
    }
    // The game as a whole game's file has it. Its result is its lines': where
    // the lines the test gave fall short of the result, a pitcher of each club
    // not in the file yet joins it with a line that makes up the runs, hits,
    // strikeouts, walks and batters the result and the other side's lines
    // call for, the outs of its innings, and the decision the result names
    // where no line holds it. Its clubs' records have the game booked as its
    // end books it: in the season the result in their standings, the lines
    // in their totals, and its money (the middle of each draw, no crowd).
    CraftedGame Whole() const {
        CraftedGame game = *this;
        struct Sums {
            int runs = 0, hits = 0, strikeouts = 0, walks = 0, batters = 0;
        };
        auto batting = [&game](int side) {
            Sums sums;
            for (const CGameExchangeLine& line : game.lines[side]) {
                const CBattingLine& b = line.m_battingLine;
                sums.runs += b.m_runs, sums.hits += b.m_hits, sums.strikeouts += b.m_strikeouts;
                sums.walks += b.m_walks, sums.batters += b.m_plateAppearances;
            }
            return sums;
        };
        auto pitching = [&game](int side, int& outs) {
            Sums sums;
            outs = 0;
            for (const CGameExchangeLine& line : game.lines[side]) {
                const CPitchingLine& p = line.m_pitchingLine;
                sums.runs += p.m_runs, sums.hits += p.m_hits, sums.strikeouts += p.m_strikeouts;
                sums.walks += p.m_walks, sums.batters += p.m_battersFaced;
                outs += 3 * p.m_innings + p.m_thirds;
            }
            return sums;
        };
        auto decided = [&game](bool win) {
            for (const auto& side : game.lines)
                for (const CGameExchangeLine& line : side)
                    if (win ? line.m_pitchingLine.m_wins != 0 : line.m_pitchingLine.m_losses != 0) return true;
            return false;
        };
        // The runs are at least those its lines count.
        for (int side = 0; side < 2; ++side) {
            int outs = 0;
            int32_t& result = side == 0 ? game.trailer.m_awayRuns : game.trailer.m_homeRuns;
            result = std::max({result, batting(side).runs, pitching(1 - side, outs).runs});
        }
        const int runs[2] = {game.trailer.m_awayRuns, game.trailer.m_homeRuns};
        // The innings hold the outs its pitchers got.
        for (int side = 0; side < 2; ++side) {
            int outs = 0;
            pitching(side, outs);
            game.trailer.m_inningsPlayed = std::max(game.trailer.m_inningsPlayed, (outs + 2) / 3);
        }
        const int innings = game.trailer.m_inningsPlayed;
        const int winner = runs[0] > runs[1] ? 0 : 1;
        const bool tie = runs[0] == runs[1];
        const bool winDecided = decided(true), lossDecided = decided(false);
        CGameExchangeLine* fillers[2] = {};
        auto filler = [&game, &fillers](int side) -> CGameExchangeLine& {
            if (fillers[side]) return *fillers[side];
            CTeam team;
            DecodeRecord(team, game.teams[side].data(), CTeam::kSize);
            for (uint16_t id : team.m_organization) {
                const bool added = std::any_of(game.lines[side].begin(), game.lines[side].end(),
                                               [id](const CGameExchangeLine& line) { return line.m_playerId == id; });
                if (id == 0 || added || !g_allPlayers[id - 1]->m_isPitcher) continue;
                game.Add(side, g_allPlayers[id - 1]);
                break;
            }
            fillers[side] = &game.lines[side].back();
            return *fillers[side];
        };
        for (int side = 0; side < 2; ++side) {
            // Side bats against the other's pitchers.
            int outs = 0;
            const Sums batters = batting(side), pitchers = pitching(1 - side, outs);
            const int wanted[5] = {runs[side], std::max(batters.hits, pitchers.hits),
                                   std::max(batters.strikeouts, pitchers.strikeouts),
                                   std::max(batters.walks, pitchers.walks), std::max(batters.batters, pitchers.batters)};
            const int had[2][5] = {{batters.runs, batters.hits, batters.strikeouts, batters.walks, batters.batters},
                                   {pitchers.runs, pitchers.hits, pitchers.strikeouts, pitchers.walks, pitchers.batters}};
            const int outsShort = outs < 3 * (innings - 1) ? 3 * innings - outs : 0;
            const bool short_ = outsShort > 0 || !std::equal(std::begin(had[0]), std::end(had[0]), std::begin(wanted)) ||
                                !std::equal(std::begin(had[1]), std::end(had[1]), std::begin(wanted));
            if (!short_) continue;
            CBattingLine& b = filler(side).m_battingLine;
            b.m_runs = static_cast<uint8_t>(b.m_runs + wanted[0] - had[0][0]);
            b.m_hits = static_cast<uint8_t>(b.m_hits + wanted[1] - had[0][1]);
            b.m_totalBases = static_cast<uint8_t>(b.m_totalBases + wanted[1] - had[0][1]);
            b.m_strikeouts = static_cast<uint8_t>(b.m_strikeouts + wanted[2] - had[0][2]);
            b.m_walks = static_cast<uint8_t>(b.m_walks + wanted[3] - had[0][3]);
            b.m_plateAppearances = static_cast<uint8_t>(b.m_plateAppearances + wanted[4] - had[0][4]);
            b.m_atBats = static_cast<uint8_t>(std::max(0, b.m_plateAppearances - b.m_walks));
            CPitchingLine& p = filler(1 - side).m_pitchingLine;
            p.m_runs = static_cast<uint8_t>(p.m_runs + wanted[0] - had[1][0]);
            p.m_hits = static_cast<uint8_t>(p.m_hits + wanted[1] - had[1][1]);
            p.m_strikeouts = static_cast<uint8_t>(p.m_strikeouts + wanted[2] - had[1][2]);
            p.m_walks = static_cast<uint8_t>(p.m_walks + wanted[3] - had[1][3]);
            p.m_battersFaced = static_cast<uint8_t>(p.m_battersFaced + wanted[4] - had[1][4]);
            p.m_atBatsAgainst = static_cast<uint8_t>(std::max(0, p.m_battersFaced - p.m_walks));
            const int made = 3 * p.m_innings + p.m_thirds + outsShort;
            p.m_innings = static_cast<uint8_t>(made / 3);
            p.m_thirds = static_cast<uint8_t>(made % 3);
            p.m_games = 1;
        }
        if (!tie) {
            auto decide = [&](bool win, int side) {
                int32_t& named = win ? game.trailer.m_winningPitcherId : game.trailer.m_losingPitcherId;
                if (named == 0 || (win ? winDecided : lossDecided)) return;
                for (CGameExchangeLine& line : game.lines[side])
                    if (line.m_playerId == named) {
                        (win ? line.m_pitchingLine.m_wins : line.m_pitchingLine.m_losses) = 1;
                        return;
                    }
                CGameExchangeLine& line = filler(side);
                (win ? line.m_pitchingLine.m_wins : line.m_pitchingLine.m_losses) = 1;
                line.m_pitchingLine.m_games = 1;
                named = line.m_playerId;
            };
            decide(true, winner);
            decide(false, 1 - winner);
        }
        game.BookTheGame();
        return game;
    }
    // The game's end in the clubs' records (the fixture's league plays no
    // game that adds to a club's fielding).
    void BookTheGame() {
        CTeam clubs[2];
        for (int side = 0; side < 2; ++side) DecodeRecord(clubs[side], teams[side].data(), CTeam::kSize);
        if (!g_league->m_inPostseason) {
            const int winner = trailer.m_awayRuns > trailer.m_homeRuns ? 0 : 1;
            auto right = [this](int side) {
                for (const CGameExchangeLine& line : lines[side])
                    if (line.m_pitchingLine.m_gamesStarted > 0) return g_allPlayers[line.m_playerId - 1]->m_throws == 'R';
                return false;
            };
            BookGameResult(clubs[winner].m_standings, clubs[1 - winner].m_standings, clubs[winner].m_number,
                           clubs[1 - winner].m_number, winner == 0, trailer.m_inningsPlayed > 9,
                           std::abs(trailer.m_awayRuns - trailer.m_homeRuns) < 2, right(1 - winner), right(winner));
            for (int side = 0; side < 2; ++side)
                for (const CGameExchangeLine& line : lines[side]) {
                    BookBattingLine(clubs[side].m_battingTotals, line.m_battingLine);
                    BookPitchingLine(clubs[side].m_pitchingTotals, line.m_pitchingLine);
                }
        }
        if (g_league->m_financesOn) {
            const double games = g_league->m_gamesPerSeason > 0 ? g_league->m_gamesPerSeason : 1;
            for (int side = 0; side < 2; ++side) {
                CTeam& club = clubs[side];
                if (g_league->m_inPostseason) {
                    int gate = 0;
                    if (side == 1) {
                        CPark park;
                        park.Load(club.m_homePark);
                        gate = club.m_ticketPrice * std::max(0, park.m_capacity - 99);
                    }
                    club.m_playoffRevenue += RoundHalfUp(club.m_lastYearBroadcastRevenue * 0.5 / games) + 2500 + gate;
                    continue;
                }
                club.m_merchandisingRevenue += RoundHalfUp(club.m_lastYearMerchandisingRevenue / games);
                club.m_broadcastRevenue += RoundHalfUp(club.m_lastYearBroadcastRevenue / games);
                for (const CGameExchangeLine& line : lines[side]) {
                    const CPlayer& man = *g_allPlayers[line.m_playerId - 1];
                    if (man.m_contract.m_bigLeague) club.m_playerExpenses += RoundHalfUp(man.m_contract.m_salary / games);
                }
            }
        }
        for (int side = 0; side < 2; ++side) teams[side] = EncodeRecord(clubs[side], CTeam::kSize);
    }
    static void WriteFile(int gameId, const std::vector<unsigned char>& bytes) {
        const std::string path = ResolvePath(GameExchangeFilePath(gameId));
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    void Write(int gameId) const { WriteFile(gameId, Bytes()); }
    // Puts the lines into the import's lists, as the import leaves them for
    // the highlights and the record checks.
    void Stage() const {
        for (int side = 0; side < 2; ++side)
            for (const CGameExchangeLine& line : lines[side]) g_importedGameLines[side].Add(new CGameExchangeLine(line));
    }
};
