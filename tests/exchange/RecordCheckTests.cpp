#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "tests/exchange/ExchangeFixture.h"

namespace {

CPlayer* Fresh(int team, int slot) {
    CPlayer* p = g_allPlayers[CraftedGame::Member(team, slot) - 1];
    for (CBattingHistoryRow& row : p->m_battingHistory) row = CBattingHistoryRow();
    for (CPitchingHistoryRow& row : p->m_pitchingHistory) row = CPitchingHistoryRow();
    p->m_seasonBatting = CSeasonBatting();
    p->m_seasonPitching = CSeasonPitching();
    p->m_hittingStreak = 0;
    return p;
}

std::string Held(const CRecordEntry& e) { return std::string(e.m_holderName, strnlen(e.m_holderName, 40)); }

// Sets a sub-league entry of the book, and the day's view of it that the news
// of a record is told against, as a day that found the book so holds it.
void Hold(CRecordBook& book, int subLeague, int index, int value, int holder) {
    CRecordEntry& entry = book.m_leagueRecords[subLeague][index];
    entry.m_value = value;
    entry.m_holderId = holder;
    CRecordAsTheDayFoundIt& found = book.m_asTheDayFoundThem.m_entries[subLeague * LEAGUE_RECORD_COUNT + index];
    found.m_value = value;
    found.m_holderId = holder;
}

class RecordChecks : public ExchangeTest {
protected:
    int subLeague = 0;
    std::string sub, abbr, city;

    void SetUp() override {
        ExchangeTest::SetUp();
        CTeam team;
        team.Load(1);
        subLeague = team.m_subLeague;
        const CSubLeague& block = g_league->m_subLeagues[subLeague];
        sub = std::string(block.m_abbreviation, strnlen(block.m_abbreviation, 3));
        abbr = Abbreviation(1);
        city = City(1);
    }
    // Runs both record checks over the staged lines of the game, inside the
    // save of the import that runs them.
    static void Check(const CraftedGame& game) {
        game.Stage();
        CCallerSave import;
        CheckImportedBattingRecords(game.trailer, 1, 2);
        CheckImportedPitchingRecords(game.trailer, 1, 2);
    }
};

}  // namespace

// A record taken below its threshold is its holder's without news; another
// player who ties it at the threshold takes it without news (a tie sets no
// new record), and the first who passes it is announced. Each game is of a
// day of its own, as a club plays one game a day.
TEST_F(RecordChecks, TakenQuietlyThenTiedQuietlyThenPassedAndAnnounced) {
    CPlayer* first = Fresh(1, 0);
    CPlayer* second = Fresh(1, 1);
    g_league->m_dayOfMonth = 10;
    {
        CraftedGame game(1, 2);
        first->m_seasonBatting.m_atBats = 4;
        game.Add(0, first).m_battingLine.m_atBats = 4;
        Check(game);
    }
    CRecordBook book;
    book.Load();
    EXPECT_EQ(book.m_teamRecords[0][REC_AT_BATS].m_value, 4);
    EXPECT_EQ(book.m_teamRecords[0][REC_AT_BATS].m_holderId, first->m_id);
    EXPECT_EQ(book.m_leagueRecords[subLeague][REC_AT_BATS].m_holderId, first->m_id);
    EXPECT_EQ(Held(book.m_leagueRecords[subLeague][REC_AT_BATS]), Name(first));
    EXPECT_EQ(book.m_leagueRecords[subLeague][REC_AT_BATS].m_year, g_league->m_year);
    EXPECT_TRUE(News("news\\lnews.txt").empty());
    EXPECT_EQ(g_importedGameLines[0].GetSize() + g_importedGameLines[1].GetSize(), 0);

    {   // He goes past the threshold while holding it: still no news.
        ++g_league->m_dayOfMonth;
        CraftedGame game(1, 2);
        first->m_seasonBatting.m_atBats = 30;
        game.Add(0, first).m_battingLine.m_atBats = 4;
        Check(game);
    }
    EXPECT_TRUE(News("news\\lnews.txt").empty());
    {
        ++g_league->m_dayOfMonth;
        CraftedGame game(1, 2);
        second->m_seasonBatting.m_atBats = 30;
        game.Add(0, second).m_battingLine.m_atBats = 4;
        Check(game);
    }
    EXPECT_TRUE(News("news\\lnews.txt").empty());
    book.Load();
    EXPECT_EQ(book.m_teamRecords[0][REC_AT_BATS].m_holderId, second->m_id);
    EXPECT_EQ(book.m_leagueRecords[subLeague][REC_AT_BATS].m_holderId, second->m_id);
    {
        ++g_league->m_dayOfMonth;
        CraftedGame game(1, 2);
        first->m_seasonBatting.m_atBats = 31;
        game.Add(0, first).m_battingLine.m_atBats = 1;
        Check(game);
    }
    const std::string n = Name(first);
    EXPECT_EQ(News("news\\lnews.txt"), (std::vector<std::string>{
                                           "1     " + abbr + ": " + n + " sets a new season " + sub + "-Record for At-Bats with 31 !!!",
                                           "1     " + abbr + ": " + n + " sets a new season " + city + "-Record for At-Bats with 31 !!!",
                                       }));
    EXPECT_EQ(News("news\\tnews1.txt"), (std::vector<std::string>{
                                            "1     " + n + " sets a new season " + sub + "-Record for At-Bats with 31 !!!",
                                            "1     " + n + " sets a new season Team-Record for At-Bats with 31 !!!",
                                        }));
    book.Load();
    EXPECT_EQ(book.m_teamRecords[0][REC_AT_BATS].m_holderId, first->m_id);
}

// Single-game records: the nine-inning and extra-inning entries, the date,
// and the hitting streak's own ending.
TEST_F(RecordChecks, SingleGameEntriesAndTheHittingStreak) {
    {   // Held at 6, the least told of, by another man, so that 7 beats them.
        CRecordBook held;
        held.Load();
        for (int index : {REC_GAME_AT_BATS_EXTRA, REC_HITTING_STREAK}) Hold(held, subLeague, index, 6, 30000);
        held.m_teamRecords[0][REC_HITTING_STREAK].m_value = 6;
        held.m_teamRecords[0][REC_HITTING_STREAK].m_holderId = 30000;
        InCallerSave([&] { held.Save(); });  // as the record book's editor saves it
    }
    CPlayer* p = Fresh(1, 0);
    p->m_seasonBatting.m_atBats = 7;
    p->m_seasonBatting.m_hits = 1;
    p->m_hittingStreak = 7;
    CraftedGame game(1, 2);
    CBattingLine& line = game.Add(0, p).m_battingLine;
    line.m_atBats = 7;
    line.m_hits = 1;
    game.trailer.m_inningsPlayed = 10;
    Check(game);

    CRecordBook book;
    book.Load();
    const CRecordEntry& extra = book.m_leagueRecords[subLeague][REC_GAME_AT_BATS_EXTRA];
    EXPECT_EQ(extra.m_value, 7);
    EXPECT_EQ(extra.m_month, g_league->m_month);
    EXPECT_EQ(extra.m_day, g_league->m_dayOfMonth);
    EXPECT_EQ(book.m_leagueRecords[subLeague][REC_GAME_AT_BATS].m_value, 0);
    EXPECT_EQ(book.m_leagueRecords[subLeague][REC_GAME_HITS_EXTRA].m_value, 1);
    const std::string n = Name(p);
    EXPECT_EQ(News("news\\lnews.txt"),
              (std::vector<std::string>{
                  "1     " + abbr + ": " + n + " sets a new single Extra-Inning Game " + sub + "-Record for At-Bats with 7 !!!",
                  "1     " + abbr + ": " + n + " sets a new season " + sub + "-Record for Hitting Streak with 7 games !!!",
                  "1     " + abbr + ": " + n + " sets a new season " + city + "-Record for Hitting Streak with 7 games !!!",
              }));
    EXPECT_EQ(News("news\\tnews1.txt").back(), "1     " + n + " sets a new season Team-Record for Hitting Streak with 7 games !!!");
}

TEST_F(RecordChecks, RookieHomeRunsReachTheSubLeagueFromFive) {
    {   // The sub-league's entry held at 4 by another man, so that 5 beats it.
        CRecordBook held;
        held.Load();
        Hold(held, subLeague, REC_ROOKIE_HOMERUNS, 4, 30000);
        InCallerSave([&] { held.Save(); });  // as the record book's editor saves it
    }
    CPlayer* four = Fresh(1, 0);
    CPlayer* five = Fresh(1, 1);
    four->m_seasonBatting.m_homeRuns = 4;
    five->m_seasonBatting.m_homeRuns = 5;
    five->m_battingHistory[0].m_atBats = 129;  // still a rookie
    CraftedGame game(1, 2);
    game.Add(0, four).m_battingLine.m_homeRuns = 1;
    Check(game);
    CRecordBook book;
    book.Load();
    EXPECT_EQ(book.m_teamRecords[0][REC_ROOKIE_HOMERUNS].m_holderId, four->m_id);
    EXPECT_EQ(book.m_leagueRecords[subLeague][REC_ROOKIE_HOMERUNS].m_holderId, 30000);

    CraftedGame again(1, 2);
    again.Add(0, five).m_battingLine.m_homeRuns = 1;
    Check(again);
    book.Load();
    EXPECT_EQ(book.m_leagueRecords[subLeague][REC_ROOKIE_HOMERUNS].m_holderId, five->m_id);
    // Both entries passed a 4, below the 5 they are told of from: taken
    // quietly. A rookie's 6 of a later day beats his 5 in both, and is news.
    EXPECT_TRUE(News("news\\tnews1.txt").empty());
    ++g_league->m_dayOfMonth;
    CPlayer* six = Fresh(1, 3);
    six->m_seasonBatting.m_homeRuns = 6;
    CraftedGame fourth(1, 2);
    fourth.Add(0, six).m_battingLine.m_homeRuns = 1;
    Check(fourth);
    book.Load();
    EXPECT_EQ(book.m_leagueRecords[subLeague][REC_ROOKIE_HOMERUNS].m_holderId, six->m_id);
    const std::string n = Name(six);
    const auto news = News("news\\tnews1.txt");
    EXPECT_NE(std::find(news.begin(), news.end(),
                        "1     " + n + " sets a new season Team Rookie-Record for Homeruns with 6 !!!"),
              news.end());
    EXPECT_NE(std::find(news.begin(), news.end(),
                        "1     " + n + " sets a new season " + sub + " Rookie-Record for Homeruns with 6 !!!"),
              news.end());

    // 130 earlier at-bats make a veteran: no rookie record for him.
    CPlayer* veteran = Fresh(1, 2);
    veteran->m_battingHistory[0].m_atBats = 130;
    veteran->m_seasonBatting.m_homeRuns = 9;
    CraftedGame third(1, 2);
    third.Add(0, veteran).m_battingLine.m_homeRuns = 1;
    Check(third);
    book.Load();
    EXPECT_EQ(book.m_teamRecords[0][REC_ROOKIE_HOMERUNS].m_holderId, six->m_id);
}

// Eleven strikeouts that beat both single-game records held by others at 10,
// the least they are told of from: four lines, all of a single game.
TEST_F(RecordChecks, ElevenStrikeoutsInAGameTakeBothRecords) {
    CRecordBook book;
    book.Load();
    book.m_teamRecords[0][REC_GAME_PITCHER_STRIKEOUTS].m_value = 10;
    book.m_teamRecords[0][REC_GAME_PITCHER_STRIKEOUTS].m_holderId = 30000;
    Hold(book, subLeague, REC_GAME_PITCHER_STRIKEOUTS, 10, 30000);
    for (CRecordEntry* e : {&book.m_teamRecords[0][REC_PITCHER_STRIKEOUTS],
                            &book.m_leagueRecords[subLeague][REC_PITCHER_STRIKEOUTS],
                            &book.m_leagueRecords[subLeague][REC_ROOKIE_STRIKEOUTS]})
        e->m_value = 500;
    InCallerSave([&] { book.Save(); });  // as the record book's editor saves it
    CPlayer* p = Fresh(1, 0);
    p->m_seasonPitching.m_strikeouts = 11;
    CraftedGame game(1, 2);
    game.Add(0, p).m_pitchingLine.m_strikeouts = 11;
    Check(game);
    const std::string n = Name(p);
    EXPECT_EQ(News("news\\lnews.txt"), (std::vector<std::string>{
                                           "1     " + abbr + ": " + n + " sets a new single game " + sub + "-Record for Strikeouts with 11 !!!",
                                           "1     " + abbr + ": " + n + " sets a new single game " + city + "-Record for Strikeouts with 11 !!!",
                                       }));
    EXPECT_EQ(News("news\\tnews1.txt"), (std::vector<std::string>{
                                            "1     " + n + " sets a new single game " + sub + "-Record for Strikeouts with 11 !!!",
                                            "1     " + n + " sets a new single game Team-Record for Strikeouts with 11 !!!",
                                        }));
    book.Load();
    EXPECT_EQ(book.m_teamRecords[0][REC_GAME_PITCHER_STRIKEOUTS].m_month, g_league->m_month);
    EXPECT_EQ(book.m_leagueRecords[subLeague][REC_GAME_PITCHER_STRIKEOUTS].m_day, g_league->m_dayOfMonth);
}

// A rookie's twelfth win, past another's eleven (the least the record is told
// of from): the sub-league rookie record with its caption
// joined straight to the abbreviation. 25 past innings, thirds carried, is
// still a rookie; 26 is not.
TEST_F(RecordChecks, ARookiesTwelfthWin) {
    CRecordBook book;
    book.Load();
    for (int entry : {REC_GAMES, REC_WINS}) {
        book.m_teamRecords[0][entry].m_value = 100;
        book.m_leagueRecords[subLeague][entry].m_value = 100;
    }
    Hold(book, subLeague, REC_ROOKIE_WINS, 11, 30000);
    InCallerSave([&] { book.Save(); });  // as the record book's editor saves it
    CPlayer* veteran = Fresh(1, 0);
    veteran->m_pitchingHistory[0].m_innings = 25, veteran->m_pitchingHistory[0].m_thirds = 2;
    veteran->m_pitchingHistory[1].m_thirds = 1;  // 26 past innings
    veteran->m_seasonPitching.m_wins = 13;
    CPlayer* rookie = Fresh(1, 1);
    rookie->m_pitchingHistory[0].m_innings = 24, rookie->m_pitchingHistory[0].m_thirds = 2;
    rookie->m_pitchingHistory[1].m_thirds = 1;  // 25 past innings
    rookie->m_seasonPitching.m_innings = 80;
    rookie->m_seasonPitching.m_wins = 12;
    CraftedGame game(1, 2);
    CPitchingLine& v = game.Add(0, veteran).m_pitchingLine;
    v.m_wins = 1, v.m_games = 1;
    CPitchingLine& r = game.Add(0, rookie).m_pitchingLine;
    r.m_wins = 1, r.m_games = 1, r.m_gamesStarted = 2;  // a flag of 2 passes no gate
    Check(game);
    const std::string n = Name(rookie);
    EXPECT_EQ(News("news\\lnews.txt"), (std::vector<std::string>{
                                           "1     " + abbr + ": " + n + " sets a new season " + sub + "Rookie-Record for Wins with 12 !!!",
                                       }));
    book.Load();
    EXPECT_EQ(book.m_leagueRecords[subLeague][REC_ROOKIE_WINS].m_holderId, rookie->m_id);
    EXPECT_EQ(book.m_leagueRecords[subLeague][REC_GAMES_STARTED].m_holderId, 0);
}
