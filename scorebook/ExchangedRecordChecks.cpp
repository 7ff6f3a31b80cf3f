// The record checks of a game as its exchange file shows it: the men's season
// totals after the game and the game's own counts against the team and
// sub-league records of the book as it stood before the game.

#include "scorebook/ExchangedRecordChecks.h"

#include "data/League.h"
#include "data/Player.h"
#include "data/Team.h"
#include "game/GameExport.h"
#include "records/RecordBook.h"
#include "scorebook/RecordCheck.h"
#include "ui/helpers/Helpers.h"

namespace {

enum ImportedCheckForm {
    BOTH_BOOKS,         // the team's entry, then (once the team's is taken) the sub-league's
    BOTH_BOOKS_GATED,   // as above; the sub-league entry only from the threshold on
    SUB_LEAGUE_ONLY,    // the sub-league's entry alone
};

struct CImportedCheck {
    int entry;
    ImportedCheckForm form;
    int threshold;
    bool dated;
    const char* kind;         // " sets a new season " and the like
    const char* caption;      // after the sub-league abbreviation or the team's city
    const char* teamCaption;  // the team news line of a team record
    const char* ending;
};

const char* const kSeason = " sets a new season ";
const char* const kSingleGame = " sets a new single game ";
const char* const kExtraInnings = " sets a new single Extra-Inning Game ";
const char* const kEnd = " !!!";

// The sub-league entries a game's news of records is told against: in an
// internet league, each as the day of the copy that played the game found it
// (the copy's own day, unless the game was played on a day it has ended
// since) and then as the game's own men took it (so that the other games of
// the day, met in whatever order, change nothing of it); elsewhere the book's
// own, as the game takes them.
class CToldRecords {
public:
    explicit CToldRecords(const CExchangedRecordChecks& checks) : m_book(checks.book) {
        if (checks.gameOrder == 0) return;
        m_own = true;
        const CRecordAsTheDayFoundIt* found = checks.toldFrom ? checks.toldFrom : m_book->m_asTheDayFoundThem.m_entries;
        for (int sub = 0; sub < 2; ++sub)
            for (int index = 0; index < LEAGUE_RECORD_COUNT; ++index) {
                m_entries[sub][index].m_value = found[sub * LEAGUE_RECORD_COUNT + index].m_value;
                m_entries[sub][index].m_holderId = found[sub * LEAGUE_RECORD_COUNT + index].m_holderId;
            }
    }
    CRecordEntry& Entry(int subLeague, int index) {
        return m_own ? m_entries[subLeague][index] : (*m_book->SubLeagueBlock(subLeague))[index];
    }
    bool Own() const { return m_own; }

private:
    CRecordBook* m_book;
    bool m_own = false;
    CLeagueRecords m_entries[2];
};

class CImportedRecordChecker {
public:
    CImportedRecordChecker(const CExchangedRecordChecks& checks, CToldRecords& told, CPlayer* player, CTeam* team)
        : m_checks(checks), m_book(checks.book), m_told(told), m_player(player), m_team(team) {}

    // One check of the player: gate is the game's count having passed the
    // check's gate (and the rookie test where there is one); v the value
    // held against the records.
    void Run(const CImportedCheck& check, bool gate, int v) {
        if (!gate) return;
        CLeagueRecords* league = m_book->SubLeagueBlock(m_team->m_subLeague);
        if (!league) return;
        CRecordEntry& L = (*league)[check.entry];
        if (check.form == SUB_LEAGUE_ONLY) {
            SubLeague(check, L, v, false);
            return;
        }
        CTeamRecords* block = m_book->TeamBlock(m_team->m_number);
        if (!block) return;
        CRecordEntry& T = (*block)[check.entry];
        if (!Takes(T, v)) return;
        const int held = T.m_value;
        Take(T, v, check.dated);
        SubLeague(check, L, v, check.form == BOTH_BOOKS_GATED);
        if (v >= check.threshold && T.m_holderId != m_player->m_id && RecordIsNews(held, v, check.threshold)) {
            const CString n = IntToText(v);
            g_league->AppendNews("1     " + Abbreviation() + ": " + Name() + check.kind + City() + check.caption + n +
                                 check.ending);
            m_team->AppendNews("1     " + Name() + check.teamCaption + n + check.ending);
        }
        T.m_holderId = m_player->m_id;
    }

private:
    // At least its value; of a tie with a game of the same day, the later
    // game's man, whichever game came in first.
    bool Takes(const CRecordEntry& entry, int v) const {
        if (v != entry.m_value) return v > entry.m_value;
        return !HeldByALaterGame(entry, g_league->m_year, m_checks.gameOrder);
    }
    // The sub-league's entry L: taken by v at least its value (from the
    // threshold on where gated), told of from the threshold on to a man who
    // did not hold it, both judged against the entry the news is told
    // against for the news.
    void SubLeague(const CImportedCheck& check, CRecordEntry& L, int v, bool gated) {
        const auto takes = [&](const CRecordEntry& entry) { return Takes(entry, v) && (!gated || v >= check.threshold); };
        CRecordEntry& told = m_told.Entry(m_team->m_subLeague, check.entry);
        const bool tell = takes(told) && v >= check.threshold && told.m_holderId != m_player->m_id &&
                          RecordIsNews(told.m_value, v, check.threshold);
        if (takes(L)) {
            Take(L, v, check.dated);
            L.m_holderId = m_player->m_id;
        }
        if (m_told.Own() && takes(m_book->DayBest(m_team->m_subLeague, check.entry, g_league->m_year, m_checks.gameOrder)))
            m_book->TakeDayBest(m_team->m_subLeague, check.entry, g_league->m_year, m_checks.gameOrder, v, m_player->m_id);
        if (&told != &L && takes(told)) {
            told.m_value = v;
            told.m_holderId = m_player->m_id;
        }
        if (tell) {
            const CSubLeague& sub = g_league->m_subLeagues[m_team->m_subLeague];
            const CString label = check.kind + FieldText(sub.m_abbreviation, sizeof sub.m_abbreviation) +
                                  check.caption + IntToText(v) + check.ending;
            g_league->AppendNews("1     " + Abbreviation() + ": " + Name() + label);
            m_team->AppendNews("1     " + Name() + label);
        }
    }
    void Take(CRecordEntry& entry, int v, bool dated) {
        entry.m_value = v;
        CopyToField(Name(), entry.m_holderName, sizeof entry.m_holderName);
        CopyToField(City(), entry.m_teamName, sizeof entry.m_teamName);
        entry.m_year = g_league->m_year;
        entry.m_gameOrder = m_checks.gameOrder;
        if (dated) {
            entry.m_month = static_cast<decltype(entry.m_month)>(m_checks.month);
            entry.m_day = static_cast<decltype(entry.m_day)>(m_checks.dayOfMonth);
        }
    }
    CString Name() const { return PlayerFullName(m_player); }
    CString City() const { return FieldText(m_team->m_city, sizeof m_team->m_city); }
    CString Abbreviation() const { return FieldText(m_team->m_abbreviation, sizeof m_team->m_abbreviation); }

    const CExchangedRecordChecks& m_checks;
    CRecordBook* m_book;
    CToldRecords& m_told;
    CPlayer* m_player;
    CTeam* m_team;
};

// The batting checks, in the order they run for each line.
enum BattingCheck {
    B_AT_BATS, B_HITS, B_ROOKIE_HITS, B_DOUBLES, B_TRIPLES, B_HOMERUNS, B_ROOKIE_HOMERUNS, B_WALKS, B_STRIKEOUTS,
    B_RBI, B_ROOKIE_RBI, B_GAME_AT_BATS, B_GAME_AT_BATS_EXTRA, B_GAME_HITS, B_GAME_HITS_EXTRA, B_GAME_DOUBLES,
    B_GAME_TRIPLES, B_GAME_HOMERUNS, B_GAME_WALKS, B_GAME_STRIKEOUTS, B_GAME_RBI, B_STOLEN_BASES, B_RUNS,
    B_GAME_STOLEN_BASES, B_GAME_RUNS, B_HITTING_STREAK, BATTING_CHECKS
};

const CImportedCheck kBattingChecks[BATTING_CHECKS] = {
    {REC_AT_BATS, BOTH_BOOKS, 30, false, kSeason, "-Record for At-Bats with ",
     " sets a new season Team-Record for At-Bats with ", kEnd},
    {REC_HITS, BOTH_BOOKS, 10, false, kSeason, "-Record for Hits with ",
     " sets a new season Team-Record for Hits with ", kEnd},
    {REC_ROOKIE_HITS, SUB_LEAGUE_ONLY, 10, false, kSeason, " Rookie-Record for Hits with ", "", kEnd},
    {REC_DOUBLES, BOTH_BOOKS, 5, false, kSeason, "-Record for Doubles with ",
     " sets a new season Team-Record for Doubles with ", kEnd},
    {REC_TRIPLES, BOTH_BOOKS, 3, false, kSeason, "-Record for Triples with ",
     " sets a new season Team-Record for Triples with ", kEnd},
    {REC_HOMERUNS, BOTH_BOOKS, 5, false, kSeason, "-Record for Homeruns with ",
     " sets a new season Team-Record for Homeruns with ", kEnd},
    {REC_ROOKIE_HOMERUNS, BOTH_BOOKS_GATED, 5, false, kSeason, " Rookie-Record for Homeruns with ",
     " sets a new season Team Rookie-Record for Homeruns with ", kEnd},
    {REC_WALKS, BOTH_BOOKS, 10, false, kSeason, "-Record for Bases on Balls with ",
     " sets a new season Team-Record for Bases on Balls with ", kEnd},
    {REC_STRIKEOUTS, BOTH_BOOKS, 10, false, kSeason, "-Record for Strikeouts with ",
     " sets a new season Team-Record for Strikeouts with ", kEnd},
    {REC_RBI, BOTH_BOOKS, 10, false, kSeason, "-Record for RBI with ", " sets a new season Team-Record for RBI with ",
     kEnd},
    {REC_ROOKIE_RBI, SUB_LEAGUE_ONLY, 10, false, kSeason, " Rookie-Record for RBI with ", "", kEnd},
    {REC_GAME_AT_BATS, SUB_LEAGUE_ONLY, 6, true, kSingleGame, "-Record for At-Bats with ", "", kEnd},
    {REC_GAME_AT_BATS_EXTRA, SUB_LEAGUE_ONLY, 6, true, kExtraInnings, "-Record for At-Bats with ", "", kEnd},
    {REC_GAME_HITS, SUB_LEAGUE_ONLY, 4, true, kSingleGame, "-Record for Hits with ", "", kEnd},
    {REC_GAME_HITS_EXTRA, SUB_LEAGUE_ONLY, 4, true, kExtraInnings, "-Record for Hits with ", "", kEnd},
    {REC_GAME_DOUBLES, SUB_LEAGUE_ONLY, 2, true, kSingleGame, "-Record for Doubles with ", "", kEnd},
    {REC_GAME_TRIPLES, SUB_LEAGUE_ONLY, 2, true, kSingleGame, "-Record for Triples with ", "", kEnd},
    {REC_GAME_HOMERUNS, SUB_LEAGUE_ONLY, 2, true, kSingleGame, "-Record for Homeruns with ", "", kEnd},
    {REC_GAME_WALKS, SUB_LEAGUE_ONLY, 2, true, kSingleGame, "-Record for Bases on Balls with ", "", kEnd},
    {REC_GAME_STRIKEOUTS, SUB_LEAGUE_ONLY, 2, true, kSingleGame, "-Record for Strikeouts with ", "", kEnd},
    {REC_GAME_RBI, SUB_LEAGUE_ONLY, 3, true, kSingleGame, "-Record for RBI with ", "", kEnd},
    {REC_STOLEN_BASES, BOTH_BOOKS, 5, false, kSeason, "-Record for Stolen Bases with ",
     " sets a new season Team-Record for Stolen Bases with ", kEnd},
    {REC_RUNS, BOTH_BOOKS, 3, false, kSeason, "-Record for Runs with ", " sets a new season Team-Record for Runs with ",
     kEnd},
    {REC_GAME_STOLEN_BASES, SUB_LEAGUE_ONLY, 2, true, kSingleGame, "-Record for Stolen Bases with ", "", kEnd},
    {REC_GAME_RUNS, SUB_LEAGUE_ONLY, 3, true, kSingleGame, "-Record for Runs with ", "", kEnd},
    {REC_HITTING_STREAK, BOTH_BOOKS, 6, false, kSeason, "-Record for Hitting Streak with ",
     " sets a new season Team-Record for Hitting Streak with ", " games !!!"},
};

enum PitchingCheck {
    P_WALKS, P_GAME_WALKS, P_STRIKEOUTS, P_ROOKIE_STRIKEOUTS, P_GAME_STRIKEOUTS, P_GAMES, P_GAMES_STARTED, P_WINS,
    P_ROOKIE_WINS, P_LOSSES, P_SAVES, P_ROOKIE_SAVES, PITCHING_CHECKS
};
// The pitchers' season checks close the table, in the game's order.
static_assert(PITCHING_CHECKS - P_GAMES == PITCHER_SEASON_CHECKS);

const CImportedCheck kPitchingChecks[PITCHING_CHECKS] = {
    {REC_PITCHER_WALKS, BOTH_BOOKS, 20, false, kSeason, "-Record for Bases on Balls with ",
     " sets a new season Team-Record for Bases on Balls with ", kEnd},
    {REC_GAME_PITCHER_WALKS, SUB_LEAGUE_ONLY, 5, true, kSingleGame, "-Record for Bases on Balls with ", "", kEnd},
    {REC_PITCHER_STRIKEOUTS, BOTH_BOOKS, 10, false, kSeason, "-Record for Strikeouts with ",
     " sets a new season Team-Record for Strikeouts with ", kEnd},
    {REC_ROOKIE_STRIKEOUTS, SUB_LEAGUE_ONLY, 30, false, kSeason, " Rookie Record for Strikeouts with ", "", kEnd},
    {REC_GAME_PITCHER_STRIKEOUTS, BOTH_BOOKS, 10, true, kSingleGame, "-Record for Strikeouts with ",
     " sets a new single game Team-Record for Strikeouts with ", kEnd},
    {REC_GAMES, BOTH_BOOKS, 11, false, kSeason, "-Record for Games with ",
     " sets a new season Team-Record for Games with ", kEnd},
    {REC_GAMES_STARTED, SUB_LEAGUE_ONLY, 11, false, kSeason, "-Record for Games Started with ", "", kEnd},
    {REC_WINS, BOTH_BOOKS, 6, false, kSeason, "-Record for Wins with ", " sets a new season Team-Record for Wins with ",
     kEnd},
    {REC_ROOKIE_WINS, SUB_LEAGUE_ONLY, 11, false, kSeason, "Rookie-Record for Wins with ", "", kEnd},
    {REC_LOSSES, BOTH_BOOKS, 11, false, kSeason, "-Record for Losses with ",
     " sets a new season Team-Record for Losses with ", kEnd},
    {REC_SAVES, BOTH_BOOKS, 11, false, kSeason, "-Record for Saves with ",
     " sets a new season Team-Record for Saves with ", kEnd},
    {REC_ROOKIE_SAVES, SUB_LEAGUE_ONLY, 11, false, kSeason, " Rookie-Record for Saves with ", "", kEnd},
};

void CheckBattingLine(const CExchangedRecordChecks& checks, CToldRecords& told, const CGameExchangeLine& line,
                      CPlayer* player, CTeam* team, int innings) {
    CImportedRecordChecker c(checks, told, player, team);
    const CBattingLine& g = line.m_battingLine;
    const CSeasonBatting& s = player->m_seasonBatting;
    const CImportedCheck* k = kBattingChecks;
    const bool rookie = IsRookieBatter(player);
    const bool nineInnings = innings <= 9;
    // A game of the postseason takes no record of its plays (they count in
    // the postseason lines): it only extends hitting streaks.
    if (g_league->m_inPostseason) {
        c.Run(k[B_HITTING_STREAK], g.m_hits > 0, player->m_hittingStreak);
        return;
    }
    c.Run(k[B_AT_BATS], g.m_atBats > 0, s.m_atBats);
    c.Run(k[B_HITS], g.m_hits > 0, s.m_hits);
    c.Run(k[B_ROOKIE_HITS], g.m_hits > 0 && rookie, s.m_hits);
    c.Run(k[B_DOUBLES], g.m_doubles > 0, s.m_doubles);
    c.Run(k[B_TRIPLES], g.m_triples > 0, s.m_triples);
    c.Run(k[B_HOMERUNS], g.m_homeRuns > 0, s.m_homeRuns);
    c.Run(k[B_ROOKIE_HOMERUNS], g.m_homeRuns > 0 && rookie, s.m_homeRuns);
    c.Run(k[B_WALKS], g.m_walks > 0, s.m_walks);
    c.Run(k[B_STRIKEOUTS], g.m_strikeouts > 0, s.m_strikeouts);
    c.Run(k[B_RBI], g.m_rbi > 0, s.m_rbi);
    c.Run(k[B_ROOKIE_RBI], g.m_rbi > 0 && rookie, s.m_rbi);
    c.Run(k[B_GAME_AT_BATS], g.m_atBats > 0 && nineInnings, g.m_atBats);
    c.Run(k[B_GAME_AT_BATS_EXTRA], g.m_atBats > 0 && !nineInnings, g.m_atBats);
    c.Run(k[B_GAME_HITS], g.m_hits > 0 && nineInnings, g.m_hits);
    c.Run(k[B_GAME_HITS_EXTRA], g.m_hits > 0 && !nineInnings, g.m_hits);
    c.Run(k[B_GAME_DOUBLES], g.m_doubles > 0, g.m_doubles);
    c.Run(k[B_GAME_TRIPLES], g.m_triples > 0, g.m_triples);
    c.Run(k[B_GAME_HOMERUNS], g.m_homeRuns > 0, g.m_homeRuns);
    c.Run(k[B_GAME_WALKS], g.m_walks > 0, g.m_walks);
    c.Run(k[B_GAME_STRIKEOUTS], g.m_strikeouts > 0, g.m_strikeouts);
    c.Run(k[B_GAME_RBI], g.m_rbi > 0, g.m_rbi);
    c.Run(k[B_STOLEN_BASES], g.m_stolenBases > 0, s.m_stolenBases);
    c.Run(k[B_RUNS], g.m_runs > 0, s.m_runs);
    c.Run(k[B_GAME_STOLEN_BASES], g.m_stolenBases > 0, g.m_stolenBases);
    c.Run(k[B_GAME_RUNS], g.m_runs > 0, g.m_runs);
    c.Run(k[B_HITTING_STREAK], g.m_hits > 0, player->m_hittingStreak);
}

void CheckPitchingLine(const CExchangedRecordChecks& checks, CToldRecords& told, const CGameExchangeLine& line,
                       CPlayer* player, CTeam* team) {
    CImportedRecordChecker c(checks, told, player, team);
    CRecordBook* book = checks.book;
    const CPitchingLine& g = line.m_pitchingLine;
    const CSeasonPitching& s = player->m_seasonPitching;
    const CImportedCheck* k = kPitchingChecks;
    const bool rookie = IsRookiePitcher(player);
    // The team's rookie strikeout entry is compared but never taken here.
    const CTeamRecords* block = book->TeamBlock(team->m_number);
    const int teamRookieStrikeouts = block ? (*block)[REC_ROOKIE_STRIKEOUTS].m_value : 0;
    // As in the game, none in the postseason: its plays count in the
    // postseason lines.
    if (!g_league->m_inPostseason) {
        c.Run(k[P_WALKS], g.m_walks > 0, s.m_walks);
        c.Run(k[P_GAME_WALKS], g.m_walks > 0, g.m_walks);
        c.Run(k[P_STRIKEOUTS], g.m_strikeouts > 0, s.m_strikeouts);
        c.Run(k[P_ROOKIE_STRIKEOUTS], g.m_strikeouts > 0 && rookie && s.m_strikeouts >= teamRookieStrikeouts,
              s.m_strikeouts);
        c.Run(k[P_GAME_STRIKEOUTS], g.m_strikeouts > 0, g.m_strikeouts);
    }
    // The game line says what the game made of him: the flags of his games,
    // his start and his decision.
    CPitcherOfGame pitcher;
    pitcher.pitched = g.m_games == 1;
    pitcher.started = g.m_gamesStarted == 1;
    pitcher.won = g.m_wins == 1;
    pitcher.lost = g.m_losses == 1;
    pitcher.saved = g.m_saves == 1;
    const int values[PITCHER_SEASON_CHECKS] = {s.m_games, s.m_gamesStarted, s.m_wins, s.m_wins,
                                               s.m_losses, s.m_saves, s.m_saves};
    for (int check = 0; check < PITCHER_SEASON_CHECKS; ++check) {
        const bool rookieCheck = check == PS_ROOKIE_WINS || check == PS_ROOKIE_SAVES;
        c.Run(kPitchingChecks[P_GAMES + check],
              PitcherSeasonCheckRuns(static_cast<PitcherSeasonCheck>(check), pitcher) && (!rookieCheck || rookie),
              values[check]);
    }
}

template <class Check>
void CheckLines(const CExchangedRecordChecks& checks, CTeam* const teams[2], const CExchangedSideLines lines[2],
                Check check) {
    CToldRecords told(checks);
    for (int side = 0; side < 2; ++side) {
        CTeam* team = teams[side];
        // A team outside the book's blocks or sub-leagues has no records to check.
        if (!checks.book->TeamBlock(team->m_number) || !checks.book->SubLeagueBlock(team->m_subLeague)) continue;
        for (const CGameExchangeLine* line : lines[side]) {
            if (!line || line->m_playerId < 1 || line->m_playerId > g_allPlayers.GetSize()) continue;
            if (CPlayer* player = g_allPlayers[line->m_playerId - 1]) check(told, *line, player, team);
        }
    }
}

}  // namespace

void CheckExchangedBattingLines(const CExchangedRecordChecks& checks, CTeam* const teams[2],
                                const CExchangedSideLines lines[2], int innings) {
    CheckLines(checks, teams, lines, [&](CToldRecords& told, const CGameExchangeLine& line, CPlayer* player, CTeam* team) {
        CheckBattingLine(checks, told, line, player, team, innings);
    });
}

void CheckExchangedPitchingLines(const CExchangedRecordChecks& checks, CTeam* const teams[2],
                                 const CExchangedSideLines lines[2]) {
    CheckLines(checks, teams, lines, [&](CToldRecords& told, const CGameExchangeLine& line, CPlayer* player, CTeam* team) {
        CheckPitchingLine(checks, told, line, player, team);
    });
}
