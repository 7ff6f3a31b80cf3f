/*
 * Checks the closing lines of a half inning and of a game. Table rows hold the figures, the
 * scripted draws and the expected text; a loop writes them into the game, runs the narration and
 * compares. City names come from the teams at run time, so the rows carry placeholders that are
 * filled in just before the comparison. The series tests build on the same fixture, add a
 * postseason, and put the league back afterwards.
 */
#include <cstring>

#include "tests/narration2/BroadcastFixture.h"

namespace {

struct HalfCase {
    const char* name;
    int battingSide;
    // Runs and hits belong to the batting side, errors to the fielding side.
    int runs, hits, errors;
    int runnersOn;
    int gameRunsBefore;  // the batting side's earlier runs
    Draws draws;
    Texts lines;         // with "{away}" / "{home}" standing for the cities
};

class EndOfInningTest : public BroadcastTest {
protected:
    // Both placeholders are six characters long, which is why one fixed length serves for the two.
    // The first occurrence of each is replaced, so a line may name both cities but not the same
    // one twice.
    std::string WithCities(std::string text) {
        for (const char* key : {"{away}", "{home}"}) {
            size_t at = text.find(key);
            if (at != std::string::npos) text.replace(at, 6, CityOf(key[1] == 'a' ? 0 : 1));
        }
        return text;
    }
    // Fills the bases from first upwards: 2 means first and second, with third emptied. Setting
    // all three clears the runners of the case before.
    void Bases(int n) {
        game.m_runnerOnFirst = n >= 1 ? m_first.get() : nullptr;
        game.m_runnerOnSecond = n >= 2 ? m_second.get() : nullptr;
        game.m_runnerOnThird = n >= 3 ? m_third.get() : nullptr;
    }
};

// A scoreless half lists runs, hits and errors; one run is told by its place in the game; two or
// more give the total. Five and seven runs add their own exclamation. Runners left on are told for
// none or one run, but not in the row with two runs and two men on.
TEST_F(EndOfInningTest, HalfInningSummaries) {
    const HalfCase cases[] = {
        {"scoreless with hits and errors", 1, 0, 2, 2, 0, 0, Draws().Tails().Tails(),
         {"The inning is over ...", "No runs, 2 hits, 2 errors.", "nobody left on ..."}},
        {"scoreless and clean, bases loaded", 0, 0, 0, 0, 3, 0, Draws().Tails().Tails(),
         {"The top of the 3rd is over ...", "No runs, no hits, no errors.", "they leave the bases loaded ...",
          "Glade gets out of a jam nicely ..."}},
        {"one hit, one error", 0, 0, 1, 1, 1, 0, Draws().Heads(),
         {"That`s three down ...", "No runs, one hit, one error.", "a runner left on ..."}},
        {"two runs on walks", 0, 2, 0, 0, 2, 0, Draws().Tails().Heads(),
         {"That retires the side ...", "they score 2 runs on 0 hits."}},
        {"five runs", 1, 5, 1, 0, 0, 0, Draws().Heads(), {"That`s three down ...", "BIG inning !", "they score 5 runs on one hit."}},
        {"seven runs", 1, 7, 6, 0, 0, 0, Draws().Heads(),
         {"That`s three down ...", "WOW, what a huge inning !", "they score 7 runs on 6 hits."}},
        {"the game's first run", 0, 1, 2, 0, 2, 0, Draws().Heads(),
         {"That`s three down ...", "two runners left on ...", "{away} scores the first run of this game."}},
        {"a later run, heads", 0, 1, 1, 0, 0, 2, Draws().Heads().Heads(),
         {"That`s three down ...", "nobody left on ...", "but {away} gets a run."}},
        {"a later run, tails", 1, 1, 1, 0, 1, 0, Draws().Heads().Tails(),
         {"That`s three down ...", "a runner left on ...", "{home} scores a run"}},
    };
    for (const HalfCase& c : cases) {
        // The sides swap between rows, so figures of the last row would otherwise stay in the
        // other side's column.
        game.m_inningRuns.Clear();
        game.m_inningHits.Clear();
        game.m_inningErrors.Clear();
        game.m_battingSide = c.battingSide;
        game.m_fieldingSide = 1 - c.battingSide;
        // The tables are indexed by the inning number itself: row 3 goes with "The top of the
        // 3rd".
        game.m_inningRuns[3][c.battingSide] = c.runs;
        game.m_inningHits[3][c.battingSide] = c.hits;
        game.m_inningErrors[3][1 - c.battingSide] = c.errors;
        // The game total already includes this half inning. With 2 earlier runs and 1 now it is 3,
        // so the run cannot be the first.
        game.m_runs[c.battingSide] = c.gameRunsBefore + c.runs;
        // In the last row the batting side had nothing before, but the other side has 4. One run
        // is then not the first of the game, so both totals count.
        game.m_runs[1 - c.battingSide] = c.name == std::string("a later run, tails") ? 4 : 0;
        Bases(c.runnersOn);
        Script(c.draws);
        game.NarrateEndOfHalfInning();
        Texts expected;
        for (const std::string& line : c.lines) expected.push_back(WithCities(line));
        EXPECT_EQ(Lines(), expected) << c.name;
        EXPECT_TRUE(DrawsUsedUp()) << c.name;
    }
}

struct GameOverCase {
    const char* name;
    int awayRuns, homeRuns;
    int losersHits;
    int pitchers;           // used by the winners
    int hitsAllowed, walks, hitBatsmen, strikeouts;
    // Three outs in nine innings make 27 men up, three times through an order of nine, so a
    // perfect game leaves the losers back at spot 0.
    int losersNextSpot;
    int winnersErrors, losersErrors;
    Draws draws;
    Texts lines;
};

// A nine-run win reads "destroys" without a coin; closer games toss for "beats" or "wins it". A
// pitcher is named when he alone held the losers scoreless: the 4 to 2 game and the shutout by two
// pitchers have no such line.
TEST_F(EndOfInningTest, EndOfGameForms) {
    const GameOverCase cases[] = {
        {"destroyed, with runs", 12, 3, 8, 2, 0, 0, 0, 0, 3, 0, 0, Draws().Int(5, 1),
         {"That`s the ballgame ...", "{away} destroys {home}, 12 to 3."}},
        {"beaten", 2, 4, 7, 1, 7, 2, 0, 5, 3, 0, 0, Draws().Int(5, 2).Tails(),
         {"The game is over ...", "{home} beats {away}, 4 to 2."}},
        {"12-0 complete game on four hits", 12, 0, 4, 1, 4, 1, 0, 7, 3, 0, 0, Draws().Int(5, 5),
         {"The game is in the books ...", "{away} destroys {home}, 12 to 0.", "Tom Glade has a 4-hit shutout,",
          "striking out 7 !"}},
        {"shutout on six hits with ten strikeouts", 0, 3, 6, 1, 6, 0, 0, 10, 3, 0, 0,
         Draws().Int(5, 3).Heads().Tails(),
         {"That`s your ballgame ...", "{home} wins it, 3 to 0.", "Tom Glade shuts out {away} on 6 hits ,",
          "striking out 10 !", "What a game for him !"}},
        {"no-hitter with a walk", 2, 0, 0, 1, 0, 1, 0, 9, 0, 0, 0, Draws().Int(5, 4).Heads(),
         {"That`s the end of the game ...", "{away} wins it, 2 to 0.", "Tom Glade HAS PITCHED A NO-HITTER !!",
          "WOW ! I DON`T BELIEVE IT !!", "He was really untouchable today ..."}},
        {"perfect game, the losers' error spoils nothing", 2, 0, 0, 1, 0, 0, 0, 11, 0, 0, 1, Draws().Int(5, 1).Tails(),
         {"That`s the ballgame ...", "{away} beats {home}, 2 to 0.", "Tom Glade HAS PITCHED A PERFECT GAME !!!!",
          "UNBELIEVABLE !!!", "His teammates jump around ...", "now they carry him off the field ...",
          "but not before he waived to the crowd !", "WHAT A GAME !!!"}},
        {"no-hitter spoiled for perfection by the winners' error", 2, 0, 0, 1, 0, 0, 0, 11, 1, 1, 0,
         Draws().Int(5, 1).Tails(),
         {"That`s the ballgame ...", "{away} beats {home}, 2 to 0.", "Tom Glade HAS PITCHED A NO-HITTER !!",
          "WOW ! I DON`T BELIEVE IT !!", "He was really untouchable today ..."}},
        {"1-0 by two pitchers", 1, 0, 3, 2, 3, 0, 0, 4, 3, 0, 0, Draws().Int(5, 2),
         {"The game is over ...", "{away} shuts out {home}, 1 to 0."}},
    };
    CPlayer* starter = Fielder(1);
    for (const GameOverCase& c : cases) {
        // No row is a tie; equal scores would count as a home win.
        int w = c.awayRuns > c.homeRuns ? 0 : 1;
        int l = 1 - w;
        game.m_runs[0] = c.awayRuns;
        game.m_runs[1] = c.homeRuns;
        game.m_hits[l] = c.losersHits;
        game.m_errors[w] = c.winnersErrors;
        game.m_errors[l] = c.losersErrors;
        game.m_battingSpot[l] = c.losersNextSpot;
        // The list is emptied for each row before a second man is added, so its size is the number
        // of pitchers. The same pitcher serves whichever side wins.
        OnlyPitcher(w, starter);
        if (c.pitchers > 1) game.m_pitchersUsed[w].Add(Fielder(2));
        starter->m_gamePitching.m_hits = static_cast<uint16_t>(c.hitsAllowed);
        starter->m_gamePitching.m_walks = static_cast<uint8_t>(c.walks);
        starter->m_gamePitching.m_hitBatsmen = static_cast<uint8_t>(c.hitBatsmen);
        starter->m_gamePitching.m_strikeouts = static_cast<uint16_t>(c.strikeouts);
        Script(c.draws);
        game.NarrateEndOfGame();
        Texts expected;
        for (const std::string& line : c.lines) expected.push_back(WithCities(line));
        EXPECT_EQ(Lines(), expected) << c.name;
        EXPECT_TRUE(DrawsUsedUp()) << c.name;
    }
    // The figures were written into the player himself, so the last row's hits and strikeouts are
    // wiped.
    starter->m_gamePitching.Clear();
}

class SeriesTest : public EndOfInningTest {
protected:
    void SetUp() override {
        // The base set-up has to come first: it turns the postseason flag and the series wins to 0
        // and would undo what follows.
        EndOfInningTest::SetUp();
        saved = *g_league;
        game.m_postseasonGame = 1;
        game.m_seriesWinsNeeded = 4;
        // With two rounds, round 1 is an earlier one and round 2 the last. Rounds count from 1 and
        // the names from 0, so round 1 reads "Semi Finals".
        g_league->m_playoffRoundCount = 2;
        std::strcpy(g_league->m_roundNames[0], "Semi Finals");
        std::strcpy(g_league->m_roundNames[1], "Championship");
        g_league->m_year = 2003;
        OnlyPitcher(0, Fielder(1));
        OnlyPitcher(1, Fielder(1));
        // Hits for both sides, so that no game here can be told as a no-hitter.
        game.m_hits[0] = game.m_hits[1] = 5;
    }
    void TearDown() override {
        // BroadcastTest::SetUp does not reset the round, so it is cleared here.
        game.m_playoffRound = 0;
        *g_league = saved;
        EndOfInningTest::TearDown();
    }
    CLeague saved;
};

// The leader's wins are told first, 3-2, although the leader is the home side and lost this game.
TEST_F(SeriesTest, TheTrailingSidePullsOneBack) {
    game.m_playoffRound = 1;
    game.m_seriesWins[0] = 1;
    game.m_seriesWins[1] = 3;
    game.m_runs[0] = 5;
    game.m_runs[1] = 3;
    Script(Draws().Int(5, 2).Heads());
    game.NarrateEndOfGame();
    EXPECT_EQ(Lines(), (Texts{"The game is over ...", CityOf(0) + " wins it, 5 to 3.", CityOf(0) + " pulls one game back, but",
                              CityOf(1) + " still leads the series 3-2 !"}));
    // The narration itself adds the win, 1 becoming 2. Calling it twice for one game would count
    // the game twice.
    EXPECT_EQ(game.m_seriesWins[0], 2);
    EXPECT_TRUE(DrawsUsedUp());
}

// One series played on through three calls. The home side goes from 1 win to 2, 3 and 4, each call
// building on the count the last one left, so their order matters.
TEST_F(SeriesTest, TiedLeadingAndWonSeries) {
    game.m_playoffRound = 1;
    game.m_runs[0] = 3;
    game.m_runs[1] = 4;
    // Tied at two.
    game.m_seriesWins[0] = 2;
    game.m_seriesWins[1] = 1;
    Script(Draws().Int(5, 2).Tails().Tails().Int(5, 3));
    game.NarrateEndOfGame();
    EXPECT_EQ(Lines(), (Texts{"The game is over ...", CityOf(1) + " beats " + CityOf(0) + ", 4 to 3.",
                              "They have tied the series at 2 .", "My, oh my !"}));
    // Now leading 3-2.
    Script(Draws().Int(5, 2).Tails());
    game.NarrateEndOfGame();
    EXPECT_EQ(Lines().back(), CityOf(1) + " now leads the series 3-2 !");
    // The fourth win of an earlier round.
    Script(Draws().Int(5, 2).Tails().Int(5, 1));
    // The fourth win reaches the number needed, so the series is told as won, 4-2, with the name
    // of the round.
    game.NarrateEndOfGame();
    EXPECT_EQ(Lines(), (Texts{"The game is over ...", CityOf(1) + " beats " + CityOf(0) + ", 4 to 3.",
                              CityOf(1) + " has won the Semi Finals 4-2 !!", "Holy Cow !!"}));
    EXPECT_TRUE(DrawsUsedUp());
}

// Three wins become four in the last round. The title line comes three times and is followed by
// the close of the year, which takes its number from the league.
TEST_F(SeriesTest, TheFinalRoundClosesTheYear) {
    game.m_playoffRound = 2;
    game.m_seriesWins[0] = 3;
    game.m_seriesWins[1] = 3;
    game.m_runs[0] = 6;
    game.m_runs[1] = 1;
    Script(Draws().Int(5, 1).Heads().Int(5, 2).Int(5, 4));
    game.NarrateEndOfGame();
    std::string away = CityOf(0);
    EXPECT_EQ(Lines(), (Texts{"That`s the ballgame ...", away + " wins it, 6 to 1.", away + " wins the Championship !!",
                              away + " wins the Championship !!", away + " wins the Championship !!", "WOW !",
                              "Unbelievable !", "And they are going crazy for joy !", "That's it ... 2003 comes to a close ...",
                              away + " adds another chapter to the TREBANE history !!", "C U next year !"}));
    EXPECT_TRUE(DrawsUsedUp());
}

// The round names and wins needed are still set up, so the game's own postseason flag is what
// keeps the series line away and the win uncounted.
TEST_F(SeriesTest, ARegularSeasonGameHasNoSeriesLine) {
    game.m_postseasonGame = 0;
    game.m_runs[0] = 2;
    game.m_runs[1] = 1;
    Script(Draws().Int(5, 1).Heads());
    game.NarrateEndOfGame();
    EXPECT_EQ(Lines().size(), 2u);
    EXPECT_EQ(game.m_seriesWins[0], 0);
    EXPECT_TRUE(DrawsUsedUp());
}

}  // namespace
