/*
 * Checks the broadcast text told when a pitcher comes in and when a batter steps up. A test writes
 * statistics, ranks and dates straight into the shared game, league and player objects, scripts
 * the random draws that pick the wording, runs the narration and compares the told lines with
 * exact strings. The draws must stand in the order in which the narration asks for them, and a
 * check that none are left over catches a choice that was skipped. Pitcher introductions that stop
 * at a prompt are read from the backend's record, the other lines from the game itself. Changed
 * state is put back by the fixtures or at the end of a test.
 */
#include <cstring>

#include "platform/input/Messages.h"
#include "tests/narration2/BroadcastFixture.h"

namespace {

// ---------------------------------------------------------------------------
// The pitcher's introduction and the broadcast opening.

class PitcherIntroductionTest : public BroadcastTest {
protected:
    // The league, pitcher and standings are copied before the first write to them, so that
    // TearDown can put back the values found here. The defaults describe the top of the first
    // inning, with side 0 the visitors and side 1 the home team in the field.
    void SetUp() override {
        BroadcastTest::SetUp();
        savedLeague = *g_league;
        pitcher = Fielder(1);
        savedPitcher = *pitcher;
        // Introduce expects this flag to be 1 afterwards, which proves something only if it starts
        // at 0. Tests that introduce the pitcher again clear it before the next call.
        pitcher->m_introduced = 0;
        pitcher->m_throws = 'R';
        game.m_battingSide = 0;
        game.m_fieldingSide = 1;
        game.m_inning = 1;
        game.m_attendance = 30000;
        game.m_sellout = 0;
        savedHome = game.m_teams[1]->m_standings;
        savedAway = game.m_teams[0]->m_standings;
        savedGameNumber = game.m_gameNumber;
        // Rounds count from 1 and names from 0: m_playoffRound 1 is told as "Semi Finals" from
        // entry 0, and round 2 as "Championship" from entry 1.
        std::strcpy(g_league->m_roundNames[0], "Semi Finals");
        std::strcpy(g_league->m_roundNames[1], "Championship");
        g_league->m_playoffRoundCount = 2;
        g_league->m_year = 2003;
        // October has no line about the pitcher's month, so tests that leave this value alone need
        // no draw for it.
        g_league->m_month = 10;
    }
    void TearDown() override {
        *pitcher = savedPitcher;
        *g_league = savedLeague;
        // The game number goes back to its saved value, while the three playoff fields below are
        // set to zero, not to saved copies.
        game.m_gameNumber = savedGameNumber;
        game.m_playoffRound = 0;
        game.m_seriesGameNumber = 0;
        game.m_lastGameOfSeries = 0;
        RestoreTeam(0, savedAway);
        RestoreTeam(1, savedHome);
        // The base class comes last because the restores above still write through game and
        // pitcher.
        BroadcastTest::TearDown();
    }
    // Only the standings of a team are changed here.
    void RestoreTeam(int side, const CTeamStandings& saved) { game.m_teams[side]->m_standings = saved; }
    // Converted to std::string so that the expected lines can be built with + and compared by
    // value.
    std::string Sub(int side) { return static_cast<const char*>(narration::SubLeagueName(game.m_teams[side])); }
    // A team with a nickname is told with an article, as "the" plus nickname; one without is told
    // by its city alone. Building the expected text this way keeps the tests independent of the
    // fixture's team names.
    std::string TeamWord(int side) {
        CString nickname = narration::Nickname(game.m_teams[side]);
        return nickname.IsEmpty() ? CityOf(side) : "the " + std::string(static_cast<const char*>(nickname));
    }
    // Runs the introduction with one key for its prompt; the lines it told.
    Texts Introduce(int kind, const Draws& draws) {
        ScopedBackend backend(&game);
        // The key is queued before the call because the narration asks for it while it runs, and
        // nothing could supply it later.
        backend->Key(VK_RETURN);
        Script(draws);
        game.NarrateIntroduction(kind);
        EXPECT_TRUE(backend->ScriptDone()) << "the prompt was not waited for";
        // By the time the call returns the prompt has emptied the game's own lines, so the text
        // has to come from what the backend saw.
        EXPECT_EQ(game.m_pbpLines.GetSize(), 0);
        EXPECT_EQ(game.m_pbpLineCount, 1);
        EXPECT_TRUE(DrawsUsedUp());
        EXPECT_EQ(pitcher->m_introduced, 1);
        return backend->seen;
    }

    CPlayer* pitcher = nullptr;
    // Whole copies, so a test may change any rank, split or rating of the pitcher without
    // restoring it itself.
    CPlayer savedPitcher;
    CLeague savedLeague;
    CTeamStandings savedHome{}, savedAway{};
    int savedGameNumber = 0;
};

// With only 4 season innings the reliever is announced by name and no numbers follow. The
// narration then never waits for a key, so the line can still be read from the game through
// Lines().
TEST_F(PitcherIntroductionTest, AFreshRelieverGetsOneLineAndNoPrompt) {
    pitcher->m_seasonPitching.m_innings = 4;
    ScopedBackend backend(&game);  // nothing scripted: a wait would run out
    // Int(3, k) takes the k-th of three wordings: for a reliever 1 is "The new pitcher for", 2 is
    // "Now pitching for" and 3 is "Taking the mound for".
    Script(Draws().Int(3, 2));
    EXPECT_NO_THROW(game.NarrateIntroduction(1));
    EXPECT_EQ(Lines(), (Texts{"Now pitching for " + CityOf(1) + " : Tom Glade."}));
    EXPECT_EQ(pitcher->m_introduced, 1);
    EXPECT_TRUE(DrawsUsedUp());
}

// Follows one reliever with 30 season innings, enough for his numbers to be told, through saves, a
// win-loss record, the opponents' average and the postseason.
TEST_F(PitcherIntroductionTest, RelieverNumbersAndSavesRank) {
    pitcher->m_seasonPitching.m_innings = 30;
    pitcher->m_seasonPitching.m_era = 2.5;
    pitcher->m_seasonPitching.m_wins = 7;
    pitcher->m_seasonPitching.m_losses = 2;
    pitcher->m_seasonPitching.m_saves = 21;
    pitcher->m_seasonPitching.m_averageAgainst = 0.251;
    // Entry 7 ranks saves. Rank 1 reads as "leads", rank 3 further down as "is 3rd in saves", and
    // 0 tells no rank line.
    pitcher->m_categoryRanks[7] = 1;
    Texts lines = Introduce(1, Draws().Int(3, 3).Heads());
    EXPECT_EQ(lines, (Texts{"Taking the mound for " + CityOf(1) + " : Tom Glade.", "He has an ERA of 2.50,",
                            "with 21 saves.", "He leads the " + Sub(1) + " in saves with 21 !"}));

    // Without saves the wins and losses stand; the other coin tells the average.
    pitcher->m_introduced = 0;
    pitcher->m_seasonPitching.m_saves = 0;
    pitcher->m_categoryRanks[7] = 0;
    lines = Introduce(1, Draws().Int(3, 1).Heads());
    EXPECT_EQ(lines, (Texts{"The new pitcher for " + CityOf(1) + " : Tom Glade.", "He has an ERA of 2.50,", "with 7 wins,2 losses,"}));
    pitcher->m_introduced = 0;
    // Same numbers as the call before, with only the coin turned: heads tells "7 wins,2 losses",
    // tails tells 0.251 as ".251" without its leading zero.
    lines = Introduce(1, Draws().Int(3, 1).Tails());
    EXPECT_EQ(lines, (Texts{"The new pitcher for " + CityOf(1) + " : Tom Glade.", "He has an ERA of 2.50,",
                            "and opponents are batting .251 against him."}));

    // In the postseason: measured by the season's innings, told with the
    // postseason's numbers, ranked by the season's saves.
    pitcher->m_introduced = 0;
    game.m_postseasonGame = 1;
    // The season's 21 saves show up in the rank line only. The record line before it tells the
    // postseason's 1 win and 1 loss, both in the singular.
    pitcher->m_seasonPitching.m_saves = 21;
    pitcher->m_categoryRanks[7] = 3;
    pitcher->m_postseasonPitching.m_era = 0.5;
    pitcher->m_postseasonPitching.m_wins = 1;
    pitcher->m_postseasonPitching.m_losses = 1;
    lines = Introduce(1, Draws().Int(3, 2).Heads());
    EXPECT_EQ(lines, (Texts{"Now pitching for " + CityOf(1) + " : Tom Glade.", "In postseason he has an ERA of 0.50,",
                            "with 1 win,1 loss,", "He is 3rd in saves in the " + Sub(1) + " with 21 !"}));
}

// Kind 0 introduces a starter, where kind 1 above was a reliever. In the top of the first the
// broadcast opening comes before him, in the same run of lines.
TEST_F(PitcherIntroductionTest, OpeningDayThenTheCrowdAndAFirstStart) {
    game.m_gameNumber = 12;
    // A home team with no home wins or losses makes it opening day, although the game number is
    // already 12. That line takes the place of the season series and uses no draw.
    game.m_teams[1]->m_homeWins = 0;
    game.m_teams[1]->m_homeLosses = 0;
    game.m_sellout = 1;
    // The count already includes the start now under way, so 1 means his first.
    pitcher->m_seasonPitching.m_gamesStarted = 1;
    // The draws are for the welcome, the teams, the crowd, the starter and the first start. The
    // sellout line needs none.
    Texts lines = Introduce(0, Draws().Int(3, 1).Int(3, 3).Int(3, 2).Int(3, 3).Heads());
    EXPECT_EQ(lines, (Texts{"Welcome to Trebane Baseball !", "Todays game is " + TeamWord(0) + " at " + TeamWord(1) + " ...",
                            "It's opening day in " + CityOf(1) + " !!!", "A crowd of 30000 is on hand tonight.",
                            "That's a sellout !", "Tom Glade is starting for " + CityOf(1) + ".",
                            "This is his first start this season."}));
}

TEST_F(PitcherIntroductionTest, SeasonSeriesAndAStarterWithRanksAndAGoodMonth) {
    game.m_gameNumber = 40;
    CTeam* away = game.m_teams[0];
    CTeam* home = game.m_teams[1];
    // A home record other than 0-0 rules out opening day, which lets the season series be told.
    home->m_homeWins = 5;
    home->m_homeLosses = 4;
    // Head-to-head records are indexed by the other team's m_number, not by its side. Both teams
    // get the same series from their own view, 2-4 for the visitors and 4-2 for the home team, so
    // the leader is told with 4-2.
    away->m_winsVsTeam[home->m_number] = 2;
    away->m_lossesVsTeam[home->m_number] = 4;
    home->m_winsVsTeam[away->m_number] = 4;
    home->m_lossesVsTeam[away->m_number] = 2;
    g_league->m_month = 6;
    pitcher->m_seasonPitching.m_gamesStarted = 10;
    pitcher->m_seasonPitching.m_era = 3.45;
    pitcher->m_seasonPitching.m_wins = 6;
    pitcher->m_seasonPitching.m_losses = 3;
    pitcher->m_seasonPitching.m_shutouts = 1;
    // Entry 4 ranks ERA and entry 5 wins. With both set, the ERA comes first and the wins follow
    // with "too"; neither line uses a draw.
    pitcher->m_categoryRanks[4] = 2;
    pitcher->m_categoryRanks[5] = 1;
    // The split belongs to June because the league's month is set to 6 above. Its record of 3-1,
    // ERA of 2.00 and 2 shutouts are told apart from the season's 6-3, 3.45 and one shutout.
    pitcher->m_pitchingSplits[CPlayer::SPLIT_JUNE].m_wins = 3;
    pitcher->m_pitchingSplits[CPlayer::SPLIT_JUNE].m_losses = 1;
    pitcher->m_pitchingSplits[CPlayer::SPLIT_JUNE].m_era = 2.0;
    pitcher->m_pitchingSplits[CPlayer::SPLIT_JUNE].m_shutouts = 2;
    pitcher->m_pitchingRatings[CPlayer::RATINGS_OVERALL].m_era = 4.0;
    pitcher->m_throws = 'L';
    Draws d;
    d.Int(3, 3).Int(3, 2).Int(3, 3);  // welcome, hosting, season series
    d.Int(3, 1);                        // the crowd
    d.Int(3, 2);                        // the starting pitcher ... LHP
    d.Tails().Heads();                  // the start, the shutout
    d.Heads();                          // the month
    std::string park = static_cast<const char*>(narration::Bounded(game.m_park->m_name, sizeof game.m_park->m_name));
    Texts lines = Introduce(0, d);
    // Texts are compared character by character, including the backquotes, the spelling and the
    // spaces before punctuation. A change of wording in the narration has to be repeated here.
    EXPECT_EQ(lines, (Texts{"Welcome to " + park + " !", TeamWord(1) + " will host " + TeamWord(0) + " today ...",
                            "The season series between both teams ...", "is led by " + TeamWord(1) + ", 4-2.",
                            "30000 fans have come to the ballpark today.", "The starting pitcher for " + CityOf(1) + " today :",
                            "LHP Tom Glade.", "He`s starting for the 10th time this year.",
                            "He has an ERA of 3.45 and a record of 6-3.", "He also pitched one shutout.",
                            "He has the 2nd best ERA in the " + Sub(1) + ",", "he`s 1st in wins, too !",
                            "This month was a succesful one for him,", "with a record of 3-1 and an ERA of 2.00 !!",
                            "He also pitched 2 shutouts."}));

    // In October the month is not told; ranks alone, the wins rank first.
    pitcher->m_introduced = 0;
    g_league->m_month = 10;
    pitcher->m_categoryRanks[4] = 0;
    pitcher->m_categoryRanks[5] = 3;
    // Without shutouts there is neither a shutout line nor a coin for it, so the script below
    // holds just the starter's wording and the start count.
    pitcher->m_seasonPitching.m_shutouts = 0;
    game.m_battingSide = 1;  // the bottom of the first: no opening
    // The same pitcher is now told as a man of side 0: city and sub-league follow m_fieldingSide,
    // so the expected text uses CityOf(0) and Sub(0).
    game.m_fieldingSide = 0;
    lines = Introduce(0, Draws().Int(3, 1).Heads());
    EXPECT_EQ(lines, (Texts{"Tom Glade gets the start ", "for " + CityOf(0) + " today.", "This is start number 10 for him.",
                            "He has an ERA of 3.45 and a record of 6-3.", "He is 3rd in the " + Sub(0) + " in wins !"}));
}

// Three playoff openings in a row on one game object, so each case has to reset the series fields
// that the one before it left behind.
TEST_F(PitcherIntroductionTest, PlayoffOpenings) {
    game.m_postseasonGame = 1;
    game.m_playoffRound = 1;
    game.m_seriesWinsNeeded = 4;
    pitcher->m_postseasonPitching.m_gamesStarted = 1;
    // Game one: the two welcome lines only.
    game.m_seriesGameNumber = 1;
    // Heads opens with "Welcome to". A first postseason start has a single wording and takes no
    // coin, unlike a first start of the season.
    Texts lines = Introduce(0, Draws().Heads().Int(3, 3));
    EXPECT_EQ(lines, (Texts{"Welcome to game one", "of the Semi Finals !!", "Tom Glade is starting for " + CityOf(1) + ".",
                            "This is his first start in postseason."}));

    // Game seven of the last round, tied.
    pitcher->m_introduced = 0;
    game.m_playoffRound = 2;
    game.m_seriesGameNumber = 7;
    // At 3-3 with 4 wins needed the next win decides the series, hence "takes it all". The series
    // lines use no draws.
    game.m_seriesWins[0] = game.m_seriesWins[1] = 3;
    game.m_lastGameOfSeries = 1;
    pitcher->m_postseasonPitching.m_gamesStarted = 3;
    pitcher->m_postseasonPitching.m_era = 1.2;
    pitcher->m_postseasonPitching.m_wins = 2;
    pitcher->m_postseasonPitching.m_shutouts = 2;
    // Five draws for nine lines: the welcome, the starter, the start count, the heading of his
    // numbers and the shutouts.
    lines = Introduce(0, Draws().Tails().Int(3, 3).Tails().Heads().Tails());
    EXPECT_EQ(lines, (Texts{"Let`s get ready for game seven", "of the Championship !!", "The series is tied at 3 .",
                            "So the winner of this one takes it all !", "Tom Glade is starting for " + CityOf(1) + ".",
                            "He`s starting for the 3rd time this postseason.", "His postseason numbers :",
                            "He has an ERA of 1.20 and a record of 2-0.", "He also has 2 shutouts."}));

    // Beyond the seventh game the number reads as its ordinal; a leader one
    // win away from the next round.
    pitcher->m_introduced = 0;
    game.m_playoffRound = 1;
    game.m_seriesGameNumber = 8;
    // Side 0 has 3 of the 4 wins needed, so one more sends it on to round 2, whose name is
    // "Championship". The wins add up to 5 although this is game 8; the two facts are told as set,
    // without being matched.
    game.m_seriesWins[0] = 3;
    game.m_seriesWins[1] = 2;
    game.m_lastGameOfSeries = 0;
    pitcher->m_postseasonPitching.m_gamesStarted = 1;
    lines = Introduce(0, Draws().Heads().Int(3, 3));
    EXPECT_EQ(lines, (Texts{"Welcome to game 8th", "of the Semi Finals !!", CityOf(0) + " leads the series 3-2 !",
                            "So if " + CityOf(0) + " wins this one,", "they`ll advance to the Championship !!",
                            "Tom Glade is starting for " + CityOf(1) + ".", "This is his first start in postseason."}));
}

TEST_F(PitcherIntroductionTest, AllStarGameOpensWithTheParkAndTheYear) {
    // This special game number selects an opening of its own, with the park and the league's year
    // 2003 from SetUp. No crowd or series line follows, so two draws are enough.
    game.m_gameNumber = ALL_STAR_GAME;
    pitcher->m_seasonPitching.m_gamesStarted = 1;
    std::string park = static_cast<const char*>(narration::Bounded(game.m_park->m_name, sizeof game.m_park->m_name));
    // Tails tells the first start as "for the first time this year"; heads gives the other
    // wording, as on opening day.
    Texts lines = Introduce(0, Draws().Int(3, 3).Tails());
    EXPECT_EQ(lines, (Texts{"Welcome to " + park + ",", "for the 2003 TREBANE All-Star Game !!",
                            "Tom Glade is starting for " + CityOf(1) + ".", "He`s starting for the first time this year."}));
}

// ---------------------------------------------------------------------------
// The batter's introduction.

class BatterUpTest : public BroadcastTest {
protected:
    // Entry 4 of the visitors' order is the batter's spot, and its position supplies "the
    // shortstop". TearDown restores that entry only, so tests that change the league's date or the
    // home team's order put those back themselves.
    void SetUp() override {
        BroadcastTest::SetUp();
        batter = game.m_batter;
        savedOrder = game.m_teams[0]->m_battingOrder[4];
        game.m_teams[0]->m_battingOrder[4].m_position = POS_SS;
        batter->m_uniformNumber = 23;
        batter->m_battingLogCount = 0;
        // Ranks and streaks of 0 tell nothing, so a test sees only the lines it switches on. The
        // sizeof covers the whole table only while m_categoryRanks is an array; for a pointer it
        // would be the pointer's size.
        std::memset(batter->m_categoryRanks, 0, sizeof batter->m_categoryRanks);
        batter->m_hittingStreak = batter->m_rbiStreak = batter->m_homeRunStreak = 0;
    }
    void TearDown() override {
        game.m_teams[0]->m_battingOrder[4] = savedOrder;
        BroadcastTest::TearDown();
    }
    // "Now up ..." and "the shortstop Bob Kent.", then the draws of the case.
    static Draws Opening() { return Draws().Int(6, 1).Tails().Int(2, 2); }
    // The lines that Opening's draws lead to for this batter. A change to those draws, to his name
    // or to his position in SetUp has to be matched here.
    static constexpr const char* kFirst = "Now up ...";
    static constexpr const char* kSecond = "the shortstop Bob Kent.";
    std::string Sub() { return static_cast<const char*>(narration::SubLeagueName(game.m_teams[0])); }

    CPlayer* batter = nullptr;
    CBattingOrderEntry savedOrder{};
};

// The rows fill these fields by position, so their order must not change without the table. The
// counts describe the batter's game so far, and draws holds only what comes after the opening.
struct TodayCase {
    const char* name;
    int pa, ab, h, d2, d3, hr, rbi, bb, k;
    Draws draws;
    const char* line;  // null: no line of today
};

TEST_F(BatterUpTest, TodaysLineTakesTheFirstCaseThatHolds) {
    // Neighbouring rows show which case wins. Four hits with 2 homers tell the homers, while four
    // hits with 1 homer tell the hits. Two doubles have their own line on heads, but on tails fall
    // through to "2 for 4 with 2 2B". A hitless batter draws from four wordings, or from three if
    // he walked, and one at-bat after a walk gives no line and no draw.
    const TodayCase cases[] = {
        {"two homers among four hits", 4, 4, 4, 0, 0, 2, 3, 0, 0, Draws().Heads().Tails(), "He already has 2 homeruns with 3 RBI !!"},
        {"two homers, rewritten", 3, 3, 2, 0, 0, 2, 2, 0, 0, Draws().Tails().Heads().Heads().Tails(), "He has homered already twice."},
        {"four hits", 4, 4, 4, 0, 0, 1, 3, 0, 0, Draws().Tails(), "He already has 4 hits with 1 HR and 3 RBI !!"},
        {"four base-hits", 5, 5, 4, 0, 0, 0, 2, 0, 0, Draws().Heads(), "He already has 4 base-hits and 2 RBI !!"},
        {"two doubles on the coin", 3, 3, 2, 2, 0, 0, 1, 0, 0, Draws().Heads().Tails().Tails(), "He already has 2 two-baggers!"},
        {"two doubles, rewritten", 3, 3, 2, 2, 0, 0, 2, 0, 0, Draws().Heads().Heads().Heads(), "He already doubled twice !"},
        {"two doubles off the coin", 4, 4, 2, 2, 0, 0, 0, 0, 0, Draws().Tails().Heads(), "He is 2 for 4 with 2 2B."},
        {"hitless, struck out twice", 3, 3, 0, 0, 0, 0, 0, 0, 2, Draws().Int(4, 2).Tails(), "He`s 0 for 3, striking out twice."},
        {"hitless, one strikeout", 4, 4, 0, 0, 0, 0, 0, 0, 1, Draws().Int(4, 1).Heads(), "He`s hitless in 4 at-bats, with 1 strikeout."},
        {"hitless, six strikeouts", 6, 6, 0, 0, 0, 0, 0, 0, 6, Draws().Int(4, 4).Tails(),
         "He hasn't gotten a hit in 6 AB, striking out VERY OFTEN !!"},
        {"hitless, no strikeout", 2, 2, 0, 0, 0, 0, 0, 0, 0, Draws().Int(4, 3), "He has no hits in 2 AB."},
        {"hitless with six walks", 8, 2, 0, 0, 0, 0, 0, 6, 0, Draws().Int(3, 1).Tails(), "He`s hitless in 2 at-bats, walking OFTEN !!"},
        {"hitless with a walk", 3, 2, 0, 0, 0, 0, 0, 1, 0, Draws().Int(3, 2).Heads(), "He`s 0 for 2, with 1 walk."},
        {"an out after a walk", 2, 1, 0, 0, 0, 0, 0, 1, 0, Draws(), nullptr},
        {"struck out the first time", 1, 1, 0, 0, 0, 0, 0, 0, 1, Draws().Tails(), "He`s 0 for 1, striking out in his first AB."},
        {"homered the first time", 1, 1, 1, 0, 0, 1, 1, 0, 0, Draws().Tails().Heads(), "He`s 1 for 1 with a homer !!"},
        {"singled the first time", 1, 1, 1, 0, 0, 0, 0, 0, 0, Draws().Heads(), "He hit a single in his first trip to the plate."},
        {"walked the first time", 1, 0, 0, 0, 0, 0, 0, 1, 0, Draws().Heads(), "He walked in his first plate appearance."},
        {"a sacrifice the first time", 1, 0, 0, 0, 0, 0, 0, 0, 0, Draws(), nullptr},
        {"perfect", 3, 3, 3, 1, 0, 0, 2, 0, 0, Draws().Heads(), "He is a perfect 3 for 3 with 1 2B, 2 RBI!"},
        {"two for two", 2, 2, 2, 0, 0, 0, 0, 0, 0, Draws().Tails(), "He`s 2 for 2!"},
        {"two for four", 4, 4, 2, 0, 0, 1, 3, 0, 0, Draws().Tails(), "He`s 2 for 4 with 1 HR, 3 RBI."},
        {"one for three", 3, 3, 1, 0, 0, 0, 0, 0, 0, Draws().Heads(), "He is 1 for 3."},
    };
    for (const TodayCase& c : cases) {
        CBattingLine& g = batter->m_gameBatting;
        // One batter serves the whole table, so counts left from the previous row would change
        // which case holds.
        g.Clear();
        // The casts match the widths of the fields. Doubles, triples, homers, RBI and walks are 8
        // bits wide, so a row must keep them at 255 or less.
        g.m_plateAppearances = static_cast<uint16_t>(c.pa);
        g.m_atBats = static_cast<uint16_t>(c.ab);
        g.m_hits = static_cast<uint16_t>(c.h);
        g.m_doubles = static_cast<uint8_t>(c.d2);
        g.m_triples = static_cast<uint8_t>(c.d3);
        g.m_homeRuns = static_cast<uint8_t>(c.hr);
        g.m_rbi = static_cast<uint8_t>(c.rbi);
        g.m_walks = static_cast<uint8_t>(c.bb);
        g.m_strikeouts = static_cast<uint16_t>(c.k);
        // The row's draws go after the opening's, because the batter is named before his day is
        // told.
        Script(Opening().Add(c.draws));
        game.NarrateBatterUp();
        Texts expected = {kFirst, kSecond};
        if (c.line) expected.push_back(c.line);
        // EXPECT lets the loop go on after a failure, and the case name tells which row it was.
        EXPECT_EQ(Lines(), expected) << c.name;
        EXPECT_TRUE(DrawsUsedUp()) << c.name;
    }
}

TEST_F(BatterUpTest, SituationLinesAfterTodaysLine) {
    CBattingLine& g = batter->m_gameBatting;
    g.Clear();
    // Being 2 for 2 gives a short line of today first, so the test also fixes that the situation
    // follows it.
    g.m_plateAppearances = 2;
    g.m_atBats = 2;
    g.m_hits = 2;
    CBattingLine& risp = batter->m_battingSplits[CPlayer::SPLIT_SCORING_POSITION];
    risp.m_atBats = 10;
    risp.m_hits = 3;
    risp.m_homeRuns = 1;
    risp.m_rbi = 8;
    // The average is a field of its own and has to be set to agree with 3 for 10.
    risp.m_average = 0.3;
    game.m_runnersInScoringPosition = 1;
    // The first coin belongs to today's line, the second to the situation: heads tells "3 for 10",
    // tails the average ".300".
    Script(Opening().Tails().Heads());
    game.NarrateBatterUp();
    EXPECT_EQ(Lines(), (Texts{kFirst, kSecond, "He`s 2 for 2!", "With runners in scoring position he's 3 for 10,",
                              "with 1 HR and 8 RBI this season."}));
    Script(Opening().Tails().Tails());
    game.NarrateBatterUp();
    EXPECT_EQ(Lines(), (Texts{kFirst, kSecond, "He`s 2 for 2!", "He's batting .300, with 1 HR and 8 RBI,",
                              "with runners in scoring position."}));
    // The first flag is cleared so that only the close-and-late situation applies.
    game.m_runnersInScoringPosition = 0;
    game.m_closeAndLate = 1;
    CBattingLine& late = batter->m_battingSplits[CPlayer::SPLIT_CLOSE_LATE];
    // Copying the same numbers leaves the wording of the situation as the only difference from the
    // previous text.
    late = risp;
    Script(Opening().Tails().Tails());
    game.NarrateBatterUp();
    EXPECT_EQ(Lines(), (Texts{kFirst, kSecond, "He`s 2 for 2!", "He's batting .300, with 1 HR and 8 RBI in close/late situatios."}));
    EXPECT_TRUE(DrawsUsedUp());
}

TEST_F(BatterUpTest, LeadoffNumberAndNickname) {
    // One plate appearance means this is no longer his first, which keeps ranks, streaks and
    // matchups out of the expected lines.
    batter->m_gameBatting.m_plateAppearances = 1;
    game.m_outs = 0;
    Script(Draws().Int(6, 4).Heads().Heads().Heads());
    game.NarrateBatterUp();
    EXPECT_EQ(Lines(), (Texts{"Leading off for " + CityOf(0) + " ...", "Number 23, Bob Kent."}));
    // The batter after a leadoff solo home run: no outs, bases empty, but a run.
    game.m_inningRuns[game.m_inning][0] = 1;
    std::strcpy(batter->m_nickname, "Slim");
    // The lead-off wording is gone because a run is already in. Int(2, 1) gives the short "SS"
    // where 2 would give "the shortstop", and with a nickname set "Slim" replaces the full name,
    // without a full stop.
    Script(Draws().Int(6, 6).Heads().Tails().Int(2, 1).Int(5, 1));
    game.NarrateBatterUp();
    EXPECT_EQ(Lines(), (Texts{"The batter is ...", "SS Slim"}));
    EXPECT_TRUE(DrawsUsedUp());
    // TearDown does not restore the batter's nickname, so it is emptied here.
    batter->m_nickname[0] = 0;
}

// A pinch runner whose turn comes round in his half inning is named as one;
// a spot left without a position gives the name alone.
TEST_F(BatterUpTest, APinchRunnerAtThePlateAndASpotWithoutAPosition) {
    // A plate appearance without at-bat or walk has no line of today, so the two naming lines
    // stand alone.
    batter->m_gameBatting.Clear();
    batter->m_gameBatting.m_plateAppearances = 1;
    game.m_teams[0]->m_battingOrder[4].m_position = POS_PR;
    Script(Draws().Int(6, 1).Tails().Int(2, 1));
    game.NarrateBatterUp();
    EXPECT_EQ(Lines(), (Texts{kFirst, "PR Bob Kent."}));
    Script(Draws().Int(6, 1).Tails().Int(2, 2));
    game.NarrateBatterUp();
    EXPECT_EQ(Lines(), (Texts{kFirst, "the pinch runner Bob Kent."}));
    game.m_teams[0]->m_battingOrder[4].m_position = 0;
    // The position's wording is still drawn when there is no position, so the Int(2, 2) must be
    // scripted even though only the name is told.
    Script(Draws().Int(6, 1).Tails().Int(2, 2));
    game.NarrateBatterUp();
    EXPECT_EQ(Lines(), (Texts{kFirst, "Bob Kent."}));
    EXPECT_TRUE(DrawsUsedUp());
}

struct LeaderCase {
    const char* name;
    // In order: batting average, doubles, homeruns and RBI, with 0 for unranked. They are copied
    // to the first four entries of the batter's rank table.
    int ranks[4];
    bool postseason;
    Texts lines;  // "{SL}" stands for the sub-league's name
};

// No plate appearance yet means the batter is introduced with his league ranks. One rank gives one
// line, two are joined with "too", and first place in average, homeruns and RBI becomes the triple
// crown, which leaves his 5th place in doubles untold.
TEST_F(BatterUpTest, FirstPlateAppearanceLeaderLines) {
    batter->m_gameBatting.Clear();
    batter->m_seasonBatting.m_average = 0.331;
    batter->m_seasonBatting.m_atBats = 400;
    batter->m_seasonBatting.m_doubles = 30;
    batter->m_seasonBatting.m_homeRuns = 31;
    batter->m_seasonBatting.m_rbi = 88;
    const LeaderCase cases[] = {
        {"doubles only", {0, 3, 0, 0}, false, {"He is 3rd in the {SL} in doubles with 30 !"}},
        {"batting only", {3, 0, 0, 0}, false, {"He is 3rd in the {SL} in batting with .331 !"}},
        {"batting and RBI", {3, 0, 0, 4}, false, {"He is 3rd in the {SL} in batting with .331,", "he`s 4th in RBI with 88, too !"}},
        {"homeruns and RBI", {0, 0, 1, 4}, false, {"He leads the {SL} in homeruns with 31,", "he`s 4th in RBI with 88, too !"}},
        {"champion in the postseason", {1, 2, 0, 0}, true,
         {"He is the {SL} batting champion with .331,", "he`s 2nd in doubles with 30, too !"}},
        {"triple crown", {1, 5, 1, 1}, false,
         {"He leads the {SL} in all triple crown categories,", "with .331, 31 homers and 88 RBI !! Wow, he`s hot !"}},
    };
    for (const LeaderCase& c : cases) {
        for (int i = 0; i < 4; ++i) batter->m_categoryRanks[i] = static_cast<int16_t>(c.ranks[i]);
        // Set for each row in both directions, or the postseason row would carry over to the
        // triple crown. In the postseason a batting leader is called "champion".
        game.m_postseasonGame = c.postseason ? 1 : 0;
        Script(Opening().Tails());  // no matchup numbers; no road numbers (too few at-bats)
        game.NarrateBatterUp();
        Texts expected = {kFirst, kSecond};
        // The line is taken by value because the table is const and the placeholder is replaced in
        // place. The 4 is the length of "{SL}".
        for (std::string line : c.lines) {
            size_t at = line.find("{SL}");
            if (at != std::string::npos) line.replace(at, 4, Sub());
            expected.push_back(line);
        }
        EXPECT_EQ(Lines(), expected) << c.name;
        EXPECT_TRUE(DrawsUsedUp()) << c.name;
    }
}

// Switches on the other first-appearance lines together, which fixes their order: matchup,
// yesterday, hitting streak, RBI streak, homerun streak, pinch hitting.
TEST_F(BatterUpTest, FirstPlateAppearanceMatchupYesterdayStreaksAndPinchHitting) {
    batter->m_gameBatting.Clear();
    int opponent = game.m_teams[1]->m_number;
    int savedGames = g_league->m_gamesPerSeason;
    int savedMonth = g_league->m_month;
    int savedDay = g_league->m_dayOfMonth;
    g_league->m_gamesPerSeason = 162;
    g_league->m_month = 6;
    g_league->m_dayOfMonth = 11;
    // Three games against tonight's opponent: 2 for 3, 0 for 3 and 0 for 4. Together they make 2
    // for 10, told as .200 with 3 RBI. Their days are 8, 9 and 10, so with the league at day 11
    // the last row is yesterday's 0 for 4.
    for (int i = 0; i < 3; ++i) {
        CBattingLogRow& row = batter->m_battingLog[i];
        row = CBattingLogRow();
        row.m_opponent = static_cast<uint8_t>(opponent);
        row.m_atBats = i == 2 ? 4 : 3;
        row.m_hits = i == 0 ? 2 : 0;
        row.m_rbi = 1;
        row.m_strikeouts = 2;
        row.m_month = 6;
        row.m_day = static_cast<uint8_t>(8 + i);
    }
    batter->m_battingLogCount = 3;
    batter->m_hittingStreak = 21;
    batter->m_rbiStreak = 5;
    batter->m_homeRunStreak = 3;
    // The pinch-hitting line follows this field, while the opening still says "the shortstop" from
    // the batting order.
    batter->m_gamePosition = POS_PH;
    CBattingLine& pinch = batter->m_battingSplits[CPlayer::SPLIT_PINCH_HITTING];
    pinch.m_atBats = 12;
    pinch.m_hits = 4;
    pinch.m_homeRuns = 1;
    pinch.m_rbi = 5;
    pinch.m_average = 0.333;
    Draws d = Opening();
    d.Heads().Tails().Int(3, 3);       // the matchup, its second form, the trouble line
    d.Tails();                         // "Yesterday he was ..."
    d.Heads().Int(5, 1);               // hitting streak, exclamation
    d.Tails();                         // RBI streak
    d.Heads();                         // home-run streak
    d.Heads();                         // pinch hitting
    Script(d);
    game.NarrateBatterUp();
    std::string city = CityOf(1);
    EXPECT_EQ(Lines(), (Texts{kFirst, kSecond, "His numbers against " + city + " this year :",
                              ".200 AVG (2 for 10), with 0 HR and 3 RBI.", city + " pitchers gave him lots of trouble !",
                              "Yesterday he was 0 for 4, 1 RBI, 2 K.", "Bob has a 21-game hitting streak going !", "Holy Cow !!",
                              "Bob has RBIs in 5 consecute games !", "Bob has homered in 3 consecutive games !!",
                              "As a pinch hitter he's 4 for 12, with 1 HR and 5 RBI."}));
    EXPECT_TRUE(DrawsUsedUp());
    // The league is not restored by this fixture, so its season length and date go back here. The
    // checks above are EXPECTs, so a mismatch does not keep these lines from running.
    g_league->m_gamesPerSeason = static_cast<int16_t>(savedGames);
    g_league->m_month = static_cast<int16_t>(savedMonth);
    g_league->m_dayOfMonth = static_cast<int16_t>(savedDay);
    batter->m_battingLogCount = 0;
    batter->m_gamePosition = 4;
}

TEST_F(BatterUpTest, HomeNumbersOutsideThePostseasonOnly) {
    batter->m_gameBatting.Clear();
    // The home side bats, so the batter's position now comes from the home team's order, where the
    // same spot has to be made a shortstop.
    game.m_battingSide = 1;
    game.m_fieldingSide = 0;
    CBattingOrderEntry saved = game.m_teams[1]->m_battingOrder[4];
    game.m_teams[1]->m_battingOrder[4].m_position = POS_SS;
    CBattingLine& home = batter->m_battingSplits[CPlayer::SPLIT_HOME];
    home.m_atBats = 20;
    home.m_hits = 6;
    home.m_homeRuns = 2;
    home.m_rbi = 9;
    home.m_average = 0.3;
    // Tails skips the matchup numbers, and heads tells the home split as "6 for 20".
    Script(Opening().Tails().Heads());
    game.NarrateBatterUp();
    EXPECT_EQ(Lines(), (Texts{kFirst, kSecond, "His numbers at home this season: 6 for 20,", "with 2 HR and 9 RBI."}));
    game.m_postseasonGame = 1;
    // The split is unchanged, but in the postseason its lines are left out together with their
    // coin, so one draw fewer is scripted.
    Script(Opening().Tails());
    game.NarrateBatterUp();
    EXPECT_EQ(Lines(), (Texts{kFirst, kSecond}));
    EXPECT_TRUE(DrawsUsedUp());
    // TearDown restores the visitors' entry only, so this one is put back by hand.
    game.m_teams[1]->m_battingOrder[4] = saved;
}

}  // namespace
