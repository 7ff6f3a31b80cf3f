/*
 * Writes the highlights of crafted games and compares the news files with the exact lines
 * expected. A test resets players in g_allPlayers, gives them season totals that already hold the
 * game, adds their game lines and the trailer to a CraftedGame, stages it, and calls
 * WriteImportedGameHighlights within a caller's save. Side 0 is the away team and side 1 the home
 * team, so a line added to side 1 shows up in team 2's files. Players and league are shared
 * globals, so the order is always the same: reset, fill, stage, write, read.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "data/Injury.h"
#include "tests/exchange/ExchangeFixture.h"

namespace {

// Raw generator values that make RandomInt(3) give 1 or 3 and CoinFlip give
// true or false.
constexpr int kLow = 0;
constexpr int kHigh = 32767;

// Resets the live player in place and does not save him, so what a test sets afterwards is what
// the writer finds in memory. Member() gives an id counted from 1, hence the - 1 for the array.
// The days of an injury are not reset: a test that sets m_injuryKind must set m_injuryDays as
// well.
CPlayer* Fresh(int team, int slot) {
    CPlayer* p = g_allPlayers[CraftedGame::Member(team, slot) - 1];
    for (CBattingHistoryRow& row : p->m_battingHistory) row = CBattingHistoryRow();
    p->m_seasonBatting = CSeasonBatting();
    p->m_hittingStreak = 0;
    p->m_careerLongestHittingStreak = 0;
    p->m_injuryKind = 0;
    p->m_dayToDay = 0;
    return p;
}

// Reads the month and day fields of the league, not m_currentDay: a test that moves only
// m_currentDay on still gets the same date here.
std::string Date() {
    return "1 " + std::to_string(g_league->m_month) + "/" + std::to_string(g_league->m_dayOfMonth) + "/" +
           std::to_string(g_league->m_year);
}

}  // namespace

TEST_F(ExchangeTest, TheNewsOfAnImportedGame) {
    CraftedGame game(1, 2);
    // A batter's big day: six hits with the cycle, three homers of which the
    // first made 500, eight runs batted in, four runs, a 17-game streak.
    CPlayer* a = Fresh(1, 0);
    // Past seasons give 250 + 249 = 499 and the season adds 3, so he stands at 502 after the game.
    // Taking off the game's 3 homers leaves 499, and the first of them was his 500th.
    a->m_battingHistory[0].m_homeRuns = 250;
    a->m_battingHistory[1].m_homeRuns = 249;
    a->m_seasonBatting.m_homeRuns = 3;
    // A streak of 17 is told here although his longest is 20. The next batter has the same 17 as
    // his longest and gets no streak line.
    a->m_hittingStreak = 17;
    a->m_careerLongestHittingStreak = 20;
    CBattingLine& ab = game.Add(0, a).m_battingLine;
    // Of the 6 hits, 1 double, 1 triple and 3 homers leave 6 - 5 = 1 single, which completes the
    // cycle.
    ab.m_atBats = 6, ab.m_hits = 6, ab.m_doubles = 1, ab.m_triples = 1, ab.m_homeRuns = 3, ab.m_rbi = 8, ab.m_runs = 4;
    // Four hits make a team line only.
    CPlayer* d = Fresh(1, 1);
    d->m_hittingStreak = 17;
    d->m_careerLongestHittingStreak = 17;  // his longest: below 20 that is not news
    game.Add(0, d).m_battingLine.m_hits = 4;
    // A perfect game of nine innings with fifteen strikeouts.
    game.trailer.m_inningsPlayed = 9;
    CPlayer* b = Fresh(2, 0);
    CPitchingLine& bp = game.Add(1, b).m_pitchingLine;
    // 27 batters in 9 innings is three an inning, with no hit or walk in his line: nobody reached
    // base.
    bp.m_innings = 9, bp.m_strikeouts = 15, bp.m_battersFaced = 27;
    // An injury.
    CPlayer* c = Fresh(2, 1);
    // Kinds count from 1, so kind 1 is g_injuryTypes[0], the entry the expected diagnosis is read
    // from. The 10 days come out as "about 1-2 weeks", and situation 4 as the collision at home
    // plate.
    c->m_injuryKind = 1;
    c->m_injuryDays = 10;
    CGameExchangeLine& cl = game.Add(1, c);
    cl.m_injuredInGame = 1;
    cl.m_injurySituation = 4;
    game.Stage();
    // The diagnosis needs a name to print. When the league brings no injury types, one is made up;
    // otherwise entry 0 is used as it is.
    if (g_injuryTypes.GetSize() == 0) {
        CInjuryType* kind = new CInjuryType;
        CopyToField("Sprained ankle", kind->m_name, 50);
        g_injuryTypes.Add(kind);
    }

    // The values are used up in the order the writer draws them: the away side before the home
    // side, and within a side as the lines were added. One draw more or less in the writer shifts
    // every choice after it, so a new random wording needs its value at the right place here.
    ScriptRandomValues({kHigh, kLow, kHigh,  // a: crushes, drives in, has ... RBI
                        kLow,                // d: the verb only
                        kLow, kHigh, kLow,   // b: the verb, fans, strikes out
                        kLow, kHigh});       // c: the verb, will be OK
    InCallerSave([&] { WriteImportedGameHighlights(game.trailer, 1, 2); });  // as the import writes them
    // Catches a draw that no longer happens, even where the text would come out the same.
    EXPECT_EQ(ScriptedRandomValuesLeft(), 0);

    const std::string away = Abbreviation(1), home = Abbreviation(2);
    const std::string A = Name(a), B = Name(b), C = Name(c), D = Name(d);
    const std::string opp1 = City(2), opp2 = City(1);
    EXPECT_EQ(News("news\\tnews1.txt"), (std::vector<std::string>{
                                            "1    " + A + " has 6 hits against " + opp1 + ".",
                                            "1    " + A + " hits for the cycle againts " + opp1 + " !",
                                            "1    " + A + " crushes 3 homers againts " + opp1 + ".",
                                            "1    " + A + " drives in 8 runs against " + opp1 + ".",
                                            "1    " + A + " scores 4 runs againts " + opp1 + ".",
                                            "1    " + A + " extends his hitting streak to 17 games !",
                                            "1    " + D + " has 4 hits against " + opp1 + ".",
                                        }));
    EXPECT_EQ(News("news\\tnews2.txt"), (std::vector<std::string>{
                                            "1    " + B + " fans 15 batters againts " + opp2 + ".",
                                            "1    " + B + " pitches a PERFECT GAME against " + opp2 + " !!",
                                        }));
    // The league file gets the milestone homer that the team file lacks, while the 4 runs, the
    // streak and the 4-hit game stay in the team file. Whole lines are compared in order, so a
    // changed wording or order in the writer must be followed here.
    EXPECT_EQ(News("news\\lnews.txt"), (std::vector<std::string>{
                                           "1    " + away + ": " + A + " hits for the cycle againts " + opp1 + " !",
                                           "1    " + away + ": " + A + " hits his 500th career homer !!",
                                           "1    " + away + ": " + A + " has 6 hits againts " + opp1 + ".",
                                           "1    " + away + ": " + A + " crushes 3 homers againts " + opp1 + ".",
                                           "1    " + away + ": " + A + " has 8 RBI againts " + opp1 + ".",
                                           "1    " + home + ": " + B + " strikes out 15 againts " + opp2 + ".",
                                           "1    " + home + ": " + B + " pitches a PERFECT GAME against " + opp2 + " !!",
                                       }));
    EXPECT_EQ(Lines("news\\l6h.txt"),
              (std::vector<std::string>{Date() + ", 6 H in 6 AB, " + A + " (" + away + "), 3 HR, 8 RBI"}));
    EXPECT_EQ(Lines("news\\l3hr.txt"), (std::vector<std::string>{Date() + ", 3 HR, " + A + " (" + away + "), 8 RBI"}));
    EXPECT_EQ(Lines("news\\l15k.txt"),
              (std::vector<std::string>{Date() + ", 15 Ks, " + B + " (" + home + "), 9.0 IP, 0 HA, 0 ER, 0 BB"}));
    EXPECT_EQ(Lines("news\\lnohit.txt"),
              (std::vector<std::string>{Date() + ", " + B + " (" + home + "), 15 K, 0 BB (PERFECT GAME !)"}));

    const CInjuryType* kind = g_injuryTypes[0];
    // The name is a field of 50 bytes that may be full without a closing zero, so its length is
    // bounded.
    const std::string diagnosis = "Diagnosis : " + std::string(kind->m_name, strnlen(kind->m_name, 50)) + ".";
    EXPECT_EQ(News("news\\tinj2.txt"), (std::vector<std::string>{
                                           "1   " + C + " was injured in a collision at home plate.",
                                           "1   " + diagnosis,
                                           "1   He will be OK in about 1-2 weeks.",
                                           " ",
                                       }));
    EXPECT_EQ(News("news\\linj.txt"), (std::vector<std::string>{
                                          "1   " + home + ": " + C + " was injured in a collision at home plate.",
                                          "1              " + diagnosis,
                                          "1              He will be OK in about 1-2 weeks.",
                                          " ",
                                      }));
    // Each team file opens the day afresh.
    EXPECT_EQ(Lines("news\\tnews1.txt").front(), "~");
    CTeam quiet;
    quiet.Load(1);
    // Team 1 had news but nobody hurt: its saved record carries today as the news day and the day
    // before as the injury news day.
    EXPECT_EQ(quiet.m_lastInjuryNewsDay, g_league->m_currentDay - 1);
    EXPECT_EQ(quiet.m_lastNewsDay, g_league->m_currentDay);
}

// The complete nine-inning games of a pitcher: shutouts by hits allowed,
// the no-hitter, and nothing in a longer game or a shorter outing.
TEST_F(ExchangeTest, CompleteGamesOfNineInnings) {
    // innings is the length of the game and pitched what the man himself threw; the two differ in
    // the last two cases.
    struct Case {
        int innings, pitched, hits, runs, walks, faced;
        const char* team;   // tail of the team line, "" for none
        bool league;
        const char* list;   // tail of the no-hitter list line, "" for none
    };
    // Two hits allowed reach the league news, five only the team's, six neither. The no-hitter
    // faces 28 men because of its walk, so it is not a perfect game. The last two allow nothing at
    // all and still get no line: one game went 10 innings, the other man left after 8.
    const Case cases[] = {
        {9, 9, 2, 0, 1, 30, " pitches a 2-hit shutout against ", true, ""},
        {9, 9, 5, 0, 1, 33, " pitches a 5-hit shutout against ", false, ""},
        {9, 9, 6, 0, 1, 34, "", false, ""},
        {9, 9, 0, 0, 1, 28, " pitches a NO-HITTER against ", true, "1 BB"},
        {10, 9, 0, 0, 0, 27, "", false, ""},
        {9, 8, 0, 0, 0, 24, "", false, ""},
    };
    int n = 0;
    for (const Case& k : cases) {
        SCOPED_TRACE(n);
        g_league->m_currentDay = static_cast<int16_t>(g_league->m_currentDay + 1);
        CraftedGame game(1, 2);
        // Each case takes the next man of team 2, so no pitcher carries a line over from an
        // earlier case. The trace above has already stored n before it is raised.
        CPlayer* p = Fresh(2, n++);
        CPitchingLine& line = game.Add(1, p).m_pitchingLine;
        line.m_innings = static_cast<uint16_t>(k.pitched), line.m_hits = static_cast<uint16_t>(k.hits);
        line.m_runs = static_cast<uint8_t>(k.runs), line.m_walks = static_cast<uint8_t>(k.walks);
        line.m_battersFaced = static_cast<uint16_t>(k.faced), line.m_strikeouts = 3;
        game.trailer.m_inningsPlayed = k.innings;
        game.Stage();
        // The files keep the lines of earlier cases, so each case is judged by how much they grow
        // and by their last line.
        const size_t teamBefore = News("news\\tnews2.txt").size(), leagueBefore = News("news\\lnews.txt").size();
        const size_t listBefore = Lines("news\\lnohit.txt").size();
        InCallerSave([&] { WriteImportedGameHighlights(game.trailer, 1, 2); });  // as the import writes them
        // The writer is called here without the import around it, so the test itself empties the
        // lists before the next case.
        g_importedGameLines[0].DeleteAll();
        g_importedGameLines[1].DeleteAll();
        const auto team = News("news\\tnews2.txt"), league = News("news\\lnews.txt");
        const auto list = Lines("news\\lnohit.txt");
        const std::string tail = std::string(k.team) + City(1) + " !!";
        if (*k.team) {
            // Stops the test on a wrong count, since back() on an empty list would be undefined.
            ASSERT_EQ(team.size(), teamBefore + 1);
            EXPECT_EQ(team.back(), "1    " + Name(p) + tail);
        } else {
            EXPECT_EQ(team.size(), teamBefore);
        }
        EXPECT_EQ(league.size(), leagueBefore + (k.league ? 1 : 0));
        if (k.league) { EXPECT_EQ(league.back(), "1    " + Abbreviation(2) + ": " + Name(p) + tail); }
        EXPECT_EQ(list.size(), listBefore + (*k.list ? 1 : 0));
        if (*k.list) { EXPECT_EQ(list.back(), Date() + ", " + Name(p) + " (" + Abbreviation(2) + "), 3 K, " + k.list); }
    }
}

// The totals already include the game, so the total before it is found by taking the game's own
// figure off. The second batter ends on exactly 500 but started from 498, and gets no line.
TEST_F(ExchangeTest, CareerMilestonesNeedTheTotalOneShortBeforeTheGame) {
    CraftedGame game(1, 2);
    CPlayer* at499 = Fresh(1, 0);
    at499->m_battingHistory[0].m_homeRuns = 250, at499->m_battingHistory[1].m_homeRuns = 251;  // 499 + 2 = 501
    game.Add(0, at499).m_battingLine.m_homeRuns = 2;
    CPlayer* at498 = Fresh(1, 1);
    at498->m_battingHistory[0].m_homeRuns = 250, at498->m_battingHistory[1].m_homeRuns = 250;  // 498 + 2
    game.Add(0, at498).m_battingLine.m_homeRuns = 2;
    CPlayer* hits = Fresh(1, 2);
    // Career hits are past seasons plus this one: 2999 + 1 = 3000, and 2999 without the game's
    // hit.
    hits->m_battingHistory[0].m_hits = 2999, hits->m_seasonBatting.m_hits = 1;
    game.Add(0, hits).m_battingLine.m_hits = 1;
    game.Stage();
    ScriptRandomValues({kLow, kLow, kLow});
    InCallerSave([&] { WriteImportedGameHighlights(game.trailer, 1, 2); });  // as the import writes them
    const std::string away = Abbreviation(1);
    // The whole file is compared, which is what shows that the man from 498 is left out.
    EXPECT_EQ(News("news\\lnews.txt"), (std::vector<std::string>{
                                           "1    " + away + ": " + Name(at499) + " hits his 500th career homer !!",
                                           "1    " + away + ": " + Name(hits) + " gets his 3000th career hit !!",
                                       }));
}
