/*
 * Puts a CGame into a chosen moment of play, runs one of its methods and checks the bases, outs,
 * statistics, record book, news texts or exported bytes that result. GameSituation supplies the
 * game and its players for the single plays; the chance in them is fixed by a script of random
 * values or by seeding the generator, so the script has to be set just before the call it steers.
 * The later tests build a league and play whole or broken-off games against it. Several tests
 * switch on globals such as g_league's injuries or g_multiDaySim and switch them back at their
 * end, because the state outlives a single game object.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <initializer_list>

#include "game/GameExport.h"
#include "game/InjuryText.h"
#include "tests/game/GameTestSupport.h"
#include "tests/support/CallerSave.h"

namespace {

// Bottom of the ninth, tied, the home team batting with the bases loaded.
void BasesLoadedBottomNinth(GameSituation& s) {
    CGame& g = s.Game();
    g.m_inning = 9;
    // Side 1 is the home club, so a lead taken now ends the game.
    g.m_battingSide = 1;
    g.m_fieldingSide = 0;
    // With the score level, the runner from third alone is enough to win.
    g.m_runs[0] = g.m_runs[1] = 2;
    // Three different players, so that a test can tell by pointer who ended up on which base.
    g.m_runnerOnFirst = s.Runner(0);
    g.m_runnerOnSecond = s.Runner(1);
    g.m_runnerOnThird = s.Runner(2);
    g.m_outcome = OUTCOME_SINGLE;
}

// Adds an injury kind of 1-400 days, of the given penalty, that comes about
// in the given situations (the numbers of the injury list's columns).
void AddInjuryKind(const char* name, int penalty, int number, std::initializer_list<int> situations) {
    CInjuryType* kind = new CInjuryType;
    CopyToField(name, kind->m_name, 50);
    kind->m_penalty = penalty;
    kind->m_minDays = 1;
    kind->m_maxDays = 400;
    int i = 0;
    // The columns count from 1 while RollInjury counts situations from 0: column 6 is matched by
    // situation 5.
    for (int situation : situations) kind->m_situations[i++] = situation;
    kind->m_number = number;
    // The list keeps the pointer, so the kind must come from the heap. Tests that need to know
    // which kind is drawn empty the list with DeleteAll before adding their own.
    g_injuryTypes.Add(kind);
}

}  // namespace

// Once the man from third has scored, the other two still move up one base each but add no runs.
TEST(WalkOff, SingleWithTheBasesLoadedScoresOnlyTheWinningRun) {
    GameSituation s;
    CGame& g = s.Game();
    BasesLoadedBottomNinth(s);
    // The runners are remembered first, because the calls below overwrite the base fields.
    CPlayer* first = g.m_runnerOnFirst;
    CPlayer* second = g.m_runnerOnSecond;
    CPlayer* third = g.m_runnerOnThird;
    // The lead runner moves first, so each base has been left by the time the man behind comes to
    // it.
    g.ScoreRunnerFromThird();
    g.AdvanceRunnerFromSecond(1);
    g.AdvanceRunnerFromFirst(1);
    ASSERT_EQ(g.m_scoredRunners.GetSize(), 1);
    EXPECT_EQ(g.m_scoredRunners[0], third);
    EXPECT_EQ(g.m_runnerOnThird, second);
    EXPECT_EQ(g.m_runnerOnSecond, first);
}

TEST(WalkOff, BasesLoadedDoubleLosesNoRunner) {
    // From first, 2 bases would mean third and 3 would mean home. Both must end at second here,
    // since the runner ahead of him is held at third.
    for (int firstGoes : {2, 3}) {
        SCOPED_TRACE(firstGoes);
        GameSituation s;
        CGame& g = s.Game();
        BasesLoadedBottomNinth(s);
        g.m_outcome = OUTCOME_DOUBLE;
        CPlayer* first = g.m_runnerOnFirst;
        CPlayer* second = g.m_runnerOnSecond;
        g.ScoreRunnerFromThird();
        // Two bases from second would be a run, but the game is already won, so he stops at third.
        g.AdvanceRunnerFromSecond(2);
        g.AdvanceRunnerFromFirst(firstGoes);
        // Asked for second, the batter is put on first instead, because second is still held by
        // the runner from first.
        g.PlaceBatterOn(2);
        EXPECT_EQ(g.m_scoredRunners.GetSize(), 1);
        EXPECT_EQ(g.m_runnerOnThird, second);
        EXPECT_EQ(g.m_runnerOnSecond, first);
        EXPECT_EQ(g.m_runnerOnFirst, g.m_batter);
    }
}

TEST(WalkOff, AwayTeamAndEarlyInningsScoreEveryRunner) {
    GameSituation s;
    CGame& g = s.Game();
    BasesLoadedBottomNinth(s);
    // The inning is the one change from the walk-off setup; before the ninth a lead does not end
    // the game, so all three runners come home.
    g.m_inning = 8;
    g.ScoreRunnerFromThird();
    g.AdvanceRunnerFromSecond(2);
    // Three bases from first is home, which makes this the third run.
    g.AdvanceRunnerFromFirst(3);
    EXPECT_EQ(g.m_scoredRunners.GetSize(), 3);
    EXPECT_TRUE(g.BasesEmpty());
}

TEST(RunnerSent, ComputerRunnerTagsUpOnADeepFlyAndTheSacrificeFlyIsCredited) {
    GameSituation s;
    CGame& g = s.Game();
    CPlayer* runner = s.Runner(0);
    g.m_runnerOnThird = runner;
    g.m_ballFielder = POS_CF;
    g.m_ballDepth = 3;
    g.m_battedBallType = 0;
    CPlayer* batter = g.m_batter;
    // Starting from 2 shows that exactly one at-bat is taken back: 2 becomes 1, rather than being
    // cleared to 0.
    batter->m_gameBatting.m_atBats = 2;
    g.SendRunnerFromThird(true);
    EXPECT_EQ(g.m_runnerOnThird, nullptr);
    // The size is asserted before the statistics, since the sacrifice fly depends on the runner
    // having scored.
    ASSERT_EQ(g.m_scoredRunners.GetSize(), 1);
    EXPECT_EQ(batter->m_gameBatting.m_atBats, 1);
    EXPECT_EQ(batter->m_gameBatting.m_sacrificeFlies, 1);
}

// The at-bat of a fly out is counted, and checked against the book, before
// the runner tags up; when he scores, the sacrifice fly gives it back, and
// the at-bats records it took hold again what they held: the book keeps no
// value that the batter's lines do not, as the copies of an internet league
// that import the game find from those lines.
TEST(RunnerSent, ASacrificeFlyGivesBackTheAtBatsRecordsItsAtBatTook) {
    GameSituation s;
    CGame& g = s.Game();
    g.m_runnerOnThird = s.Runner(0);
    g.m_ballFielder = POS_CF;
    g.m_ballDepth = 3;
    g.m_battedBallType = 0;
    CPlayer* batter = g.m_batter;
    // The fly out brings the season total from 40 to 41, which equals the record set up below and
    // so touches it.
    batter->m_seasonBatting.m_atBats = 40;
    CTeam* team = g.BattingTeam();
    // These are references into the record book itself, so they show each change the game makes to
    // it.
    CRecordEntry& teamSeason = (*g.m_recordBook->TeamBlock(team->m_number))[REC_AT_BATS];
    CRecordEntry& season = (*g.m_recordBook->SubLeagueBlock(team->m_subLeague))[REC_AT_BATS];
    CRecordEntry& game = (*g.m_recordBook->SubLeagueBlock(team->m_subLeague))[REC_GAME_AT_BATS];
    // The season records stand at 41 at-bats, a man of an earlier season's.
    for (CRecordEntry* entry : {&teamSeason, &season}) {
        *entry = CRecordEntry{};
        // The value equals what the batter will reach, and the holder's number is one the batter
        // does not have, so a change of holder shows that the at-bat was checked against the book.
        entry->m_value = 41;
        entry->m_holderId = 9999;
        entry->m_year = 1990;
        std::memcpy(entry->m_holderName, "Old Holder", 10);
    }
    // An empty entry for the single game means that even one at-bat can set it.
    game = CRecordEntry{};
    // Copies by value, taken before the play; the references above will have changed by the time
    // of the comparison.
    const CRecordEntry before[3] = {teamSeason, season, game};
    // The fly out, as the ball in play credits it, then the tag-up.
    g.CreditBattingStats(1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    // Without this check the test could pass with the record untouched all along, and would then
    // prove nothing about giving it back.
    ASSERT_EQ(season.m_holderId, batter->m_id) << "the fly out's at-bat ties the record";
    g.SendRunnerFromThird(true);
    ASSERT_EQ(batter->m_gameBatting.m_sacrificeFlies, 1);
    EXPECT_EQ(batter->m_seasonBatting.m_atBats, 40);
    const CRecordEntry* after[3] = {&teamSeason, &season, &game};
    // Comparing the encoded bytes covers value, holder, year and name at once, so a record with
    // the right number but the wrong man still fails.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(EncodeRecord(*after[i], RECORD_ENTRY_SIZE) == EncodeRecord(before[i], RECORD_ENTRY_SIZE)) << i;
}

TEST(RunnerSent, NeverToThirdWhenThirdIsTaken) {
    GameSituation s;
    CGame& g = s.Game();
    g.m_runnerOnSecond = s.Runner(0);
    g.m_runnerOnThird = s.Runner(1);
    g.m_ballFielder = POS_RF;
    ScriptRandomValues({});
    g.SendRunnerFromSecond(false);
    // Runner gives the same player again for the same index, so calling it anew is a valid way to
    // name the man who must not have moved.
    EXPECT_EQ(g.m_runnerOnSecond, s.Runner(0));
    EXPECT_EQ(g.m_runnerOnThird, s.Runner(1));
}

TEST(HomeRun, DistanceBoundsOverManyHomers) {
    GameSituation s;
    CGame& g = s.Game();
    // A fixed seed makes the 600 home runs the same on each run, so a failure can be repeated.
    CrtSrand(99);
    for (int i = 0; i < 600; ++i) {
        // Bases and scored runners are cleared on each pass; otherwise the count of one scored
        // runner, the batter, would not hold.
        g.m_runnerOnFirst = g.m_runnerOnSecond = g.m_runnerOnThird = nullptr;
        g.m_scoredRunners.RemoveAll();
        // Batters from both sides take turns, even passes with 0 and odd passes with 1, so both
        // are covered equally.
        g.m_batsRight = i % 2;
        g.m_outcome = OUTCOME_HOME_RUN;
        g.PlayHomeRun();
        const int code = g.m_eventType * 10000 + g.m_eventDigits[0] * 1000 + g.m_eventDigits[1] * 100;
        (void)code;
        const int zone = g.m_ballZone;
        // The bounds depend on the fence in the zone the ball was hit to, so they can only be
        // worked out after the play.
        const int fence = g.GetFenceDistance(zone);
        ASSERT_GE(zone, 1);
        ASSERT_LE(zone, 7);
        EXPECT_GE(g.m_homeRunDistance, fence);
        // The tighter limit applies only when the second event digit is 0 and the distance is over
        // 450: with a fence of 410, for example, the ball may go no farther than 459.
        if (g.m_homeRunDistance > 450 && g.m_eventDigits[1] == 0) { EXPECT_LE(g.m_homeRunDistance, fence + 49); }
        // A loose ceiling for every other case: the constants add up to 585, and the fence
        // distance comes on top.
        EXPECT_LE(g.m_homeRunDistance, 415 + 40 + 20 + 30 + 80 + fence);
        ASSERT_EQ(g.m_scoredRunners.GetSize(), 1);
    }
    g.m_scoredRunners.RemoveAll();
}

TEST(HomeRun, NewsThresholds) {
    GameSituation s;
    CGame& g = s.Game();
    CPlayer* batter = g.m_batter;
    const CString line = "1    " + batter->FirstName() + " " + batter->LastName();
    // The team's news file carries the number of its club, so the name depends on which club is
    // batting.
    const std::string teamNews = s.Game().BattingTeam()->m_number == 1 ? "tnews1.txt" : "tnews2.txt";
    struct Case {
        int distance;
        bool team, league;
    } cases[] = {{450, false, false}, {451, true, false}, {480, true, false}, {481, false, true}};
    // The distances sit on both sides of each limit: 450 is reported nowhere, 451 to 480 in the
    // team news, and 481 in the league news but not in the team's.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        const std::string folder = CString(g_appFolder + g_leagueFolder).c_str();
        std::string base = folder;
        // The program's folder names use backslashes; the test reads the files with forward
        // slashes.
        for (char& ch : base)
            if (ch == '\\') ch = '/';
        const std::string wanted = std::string(line.c_str()) + " hits a " + std::to_string(c.distance) + " feet homerun !!\n";
        g.ReportHomeRunDistance(batter, c.distance);
        const std::string team = ReadAsTheProgramDoes(base + "/NEWS/" + teamNews);
        const std::string league = ReadAsTheProgramDoes(base + "/NEWS/lnews.txt");
        // The files are searched for the line, not compared whole, since they may hold other news.
        // Each case's distance is part of its text, so an earlier case cannot satisfy a later one.
        EXPECT_EQ(team.find(wanted) != std::string::npos, c.team);
        EXPECT_EQ(league.find(wanted) != std::string::npos, c.league);
    }
}

TEST(Double, BouncingOverALowWallNeverCostsAnOutAndHoldsTheRunnerAtThird) {
    GameSituation s;
    CGame& g = s.Game();
    // The same low wall in all seven zones lets the bounce happen wherever the ball is hit.
    for (int zone = 0; zone < 7; ++zone) g.m_park->m_wallHeights[zone] = 5;
    CrtSrand(7);
    int bounces = 0;
    // Bounces come by chance, so the loop goes on until it has seen 20 of them or has tried 4000
    // doubles.
    for (int i = 0; i < 4000 && bounces < 20; ++i) {
        CPlayer* runner = s.Runner(0);
        g.m_runnerOnFirst = runner;
        g.m_runnerOnSecond = g.m_runnerOnThird = nullptr;
        // Everything a previous double may have changed is put back, so that the outs, runners and
        // scored men checked below come from this play alone.
        g.m_scoredRunners.RemoveAll();
        g.m_outs = 0;
        g.m_hitAndRunOn = 0;
        g.m_outcomeChanged = 0;
        g.m_battedBallType = 0;
        g.m_outcome = OUTCOME_DOUBLE;
        g.m_batter->m_gameBatting.m_doubles = 0;
        g.PlayDouble();
        // PlayDouble can turn the play into something else or leave another kind of ball; only a
        // double that ended with ball type 4 is counted as a bounce.
        if (g.m_outcomeChanged || g.m_battedBallType != 4) continue;
        ++bounces;
        EXPECT_EQ(g.m_outs, 0);
        // The runner from first would score on three bases, but on this play he gets two, the same
        // as the batter.
        EXPECT_EQ(g.m_runnerOnThird, runner);
        EXPECT_EQ(g.m_runnerOnSecond, g.m_batter);
        EXPECT_EQ(g.m_scoredRunners.GetSize(), 0);
    }
    // Without a single bounce the checks in the loop would never have run, and the test would pass
    // emptily.
    EXPECT_GT(bounces, 0);
    g.m_scoredRunners.RemoveAll();
}

TEST(Strikeout, DroppedThirdStrikeNeedsFirstAndThirdEmpty) {
    struct Case {
        bool first, third;
        int balls;
        bool safe;
    } cases[] = {{false, false, 2, true}, {false, true, 2, false}, {true, false, 2, false}, {false, false, 3, false}};
    // In the last case both bases are empty, yet three balls on the count keep the batter from
    // reaching first. A runner on first or on third is enough to do the same with two balls.
    for (const Case& c : cases) {
        GameSituation s;
        CGame& g = s.Game();
        g.m_runnerOnFirst = c.first ? s.Runner(0) : nullptr;
        g.m_runnerOnThird = c.third ? s.Runner(1) : nullptr;
        g.m_balls = c.balls;
        g.m_outs = 0;
        // RandomInt(600) is 1; then, when the batter is not safe, no throw-out
        // (RandomInt(200) not 1), no ejection and a swinging strike.
        ScriptRandomValues({LOWEST, HIGHEST, HIGHEST, LOWEST});
        g.PlayStrikeout();
        // Comparing the two truth values checks both directions: the batter stands on first when
        // he should, and does not when he should not.
        EXPECT_EQ(g.m_runnerOnFirst == g.m_batter, c.safe);
        // A batter who reaches first costs no out and, in this game's books, no strikeout either.
        EXPECT_EQ(g.m_outs, c.safe ? 0 : 1);
        EXPECT_EQ(g.m_batter->m_gameBatting.m_strikeouts, c.safe ? 0 : 1);
    }
}

TEST(Steal, SecondStolenAndCaughtWithTheirCredits) {
    for (bool stolen : {true, false}) {
        SCOPED_TRACE(stolen);
        GameSituation s;
        CGame& g = s.Game();
        CPlayer* runner = s.Runner(0);
        SendToStealSecond(g, runner);
        CPlayer* catcher = g.GetFielder(POS_C);
        catcher->m_positionFieldingPct[POS_C] = 0.99;
        catcher->m_catcherArm = 0;
        // The season counter does not start from a known number, so it is read first; the attempt
        // adds one whether or not the runner is caught.
        const int attempts = catcher->m_seasonFielding[POS_C].m_stealAttempts;
        // CreditsAt reports what the fielders gained since this point, so the snapshot must come
        // before the play.
        s.Snapshot();
        // A strike, a jump, no throwing error, then the throw.
        ScriptRandomValues({LOWEST, LOWEST, LOWEST, stolen ? LOWEST : HIGHEST});
        EXPECT_TRUE(g.AttemptStealOfSecond());
        EXPECT_EQ(catcher->m_seasonFielding[POS_C].m_stealAttempts, attempts + 1);
        EXPECT_EQ(g.m_runnerOnFirst, nullptr);
        if (stolen) {
            EXPECT_EQ(g.m_runnerOnSecond, runner);
            EXPECT_EQ(runner->m_gameBatting.m_stolenBases, 1);
            EXPECT_EQ(g.m_outs, 0);
        } else {
            EXPECT_EQ(g.m_runnerOnSecond, nullptr);
            EXPECT_EQ(runner->m_gameBatting.m_caughtStealing, 1);
            EXPECT_EQ(g.m_outs, 1);
            // The first number of the credits goes to the man who throws and the second to the man
            // who makes the out: here the catcher throws and the second baseman tags.
            EXPECT_TRUE((s.CreditsAt(POS_C) == GameSituation::Credits{1, 0, 0, 0}));
            EXPECT_TRUE((s.CreditsAt(POS_2B) == GameSituation::Credits{0, 1, 0, 0}));
        }
    }
}

// A steal of third, alone or with the runner behind stealing second, goes
// against the record book as every other stolen base does: the copies of an
// internet league that import the game count it there from the game's lines.
TEST(Steal, ThirdStolenGoesAgainstTheRecordBook) {
    struct Case {
        const char* what;
        bool doubleSteal;
        bool leadStolen;
    };
    for (const Case& c : {Case{"third stolen", false, true}, Case{"a double steal", true, true},
                          Case{"the lead runner caught, the trailer safe at second", true, false}}) {
        SCOPED_TRACE(c.what);
        GameSituation s;
        CGame& g = s.Game();
        CPlayer* lead = s.Runner(0);
        CPlayer* trailer = c.doubleSteal ? s.Runner(1) : nullptr;
        lead->m_speed = lead->m_stealing = 5;
        g.m_runnerOnSecond = lead;
        g.m_runnerOnFirst = trailer;
        g.GetFielder(POS_C)->m_catcherArm = 0;
        CTeam* team = g.BattingTeam();
        // The season record is looked up in the team's own block and the game record in that of
        // the subleague, so the test covers both places.
        CRecordEntry& season = (*g.m_recordBook->TeamBlock(team->m_number))[REC_STOLEN_BASES];
        CRecordEntry& game = (*g.m_recordBook->SubLeagueBlock(team->m_subLeague))[REC_GAME_STOLEN_BASES];
        // With both entries empty, one stolen base is enough to set them, whatever the league held
        // before.
        season = CRecordEntry{};
        game = CRecordEntry{};
        // A strike, a jump, no throwing error, then the throw.
        ScriptRandomValues({LOWEST, LOWEST, HIGHEST, c.leadStolen ? LOWEST : HIGHEST});
        EXPECT_TRUE(g.AttemptStealOfThird(c.doubleSteal));
        std::vector<CPlayer*> stole;
        if (c.leadStolen) stole.push_back(lead);
        // The trailer stole second in both double steals, also in the one where the lead runner is
        // thrown out at third.
        if (trailer) stole.push_back(trailer);
        for (CPlayer* runner : stole) {
            EXPECT_EQ(runner->m_gameBatting.m_stolenBases, 1);
            // With two men stealing, the record may stand at the higher of their season totals, so
            // it is only required to be no less than either.
            EXPECT_GE(season.m_value, runner->m_seasonBatting.m_stolenBases);
        }
        // After a double steal both men have one stolen base in the game, so either may be the
        // holder; which one depends on the order in which they are credited.
        auto heldByOneOfThem = [&](const CRecordEntry& entry) {
            for (CPlayer* runner : stole)
                if (entry.m_holderId == runner->m_id) return true;
            return false;
        };
        EXPECT_EQ(game.m_value, 1);
        // When the lead runner was caught he is not in the list, so a record under his name fails
        // here.
        EXPECT_TRUE(heldByOneOfThem(season));
        EXPECT_TRUE(heldByOneOfThem(game));
        EXPECT_EQ(g.m_recordBroken, 1);
    }
}

TEST(Steal, NoJumpWithoutHumanOffenseShowsNothingAndAddsThePitch) {
    GameSituation s;
    CGame& g = s.Game();
    CPlayer* runner = s.Runner(0);
    // A slow runner and a pitcher who holds runners well work against the jump, and the second
    // scripted value then denies it.
    runner->m_speed = 0;
    g.m_runnerOnFirst = runner;
    g.m_batter->m_bats = 'R';
    g.m_pitcher->m_holdRunners = 5;
    g.m_balls = g.m_strikes = 0;
    ScriptRandomValues({LOWEST, HIGHEST});
    EXPECT_FALSE(g.AttemptStealOfSecond());
    // The attempt is marked as made though nobody ran, and it is this mark that turns down the
    // second call below.
    EXPECT_TRUE(g.m_stealAttempted);
    // False means no steal took place, but the pitch still counts: the first scripted value made
    // it a strike.
    EXPECT_EQ(g.m_strikes, 1);
    EXPECT_EQ(g.m_runnerOnFirst, runner);
    EXPECT_FALSE(g.AttemptStealOfSecond());  // tried already in this plate appearance
}

TEST(Squeeze, RunScoresAndTheRunnerFromSecondStopsAtThird) {
    GameSituation s;
    CGame& g = s.Game();
    CPlayer* onThird = s.Runner(0);
    CPlayer* onSecond = s.Runner(1);
    g.m_runnerOnThird = onThird;
    // The runner from second is there to show where the play stops him: he gains one base and does
    // not score behind the man from third.
    g.m_runnerOnSecond = onSecond;
    // With a ball on the count the script can begin with the fielder. At 0-0, as in the sacrifice
    // test further down, values for the count are drawn first.
    g.m_balls = 1;
    g.m_batter->m_sacrificeBunt = 5;
    const int runs = g.m_runs[g.m_battingSide];
    // Fielder (third baseman), then r = 6 (> m = 5, <= k).
    ScriptRandomValues({RawFor(100, 40), RawFor(100, 6)});
    EXPECT_TRUE(g.PlayBunt(2));
    // The run is already on the scoreboard when PlayBunt returns.
    EXPECT_EQ(g.m_runs[g.m_battingSide], runs + 1);
    EXPECT_EQ(g.m_runnerOnThird, onSecond);
    EXPECT_EQ(g.m_runnerOnFirst, g.m_batter);
    g.m_scoredRunners.RemoveAll();
}

TEST(PitchingChange, StarterHookByPitchesAndHits) {
    struct Case {
        int inning, overLimit, hits;
        bool change;
    } cases[] = {{5, 9, 1, true}, {5, 9, 0, false}, {10, 0, 1, true}, {10, 50, 0, false}, {5, 0, 1, false}};
    // In the tenth a single hit is enough even at exactly 100 pitches, while 150 pitches without a
    // hit leave the starter in. The last case shows that in the fifth, 100 pitches are not yet
    // over the limit.
    for (const Case& c : cases) {
        // Packs the case into one number for the failure message: inning 5, 9 over and 1 hit read
        // as 591.
        SCOPED_TRACE(c.inning * 100 + c.overLimit * 10 + c.hits);
        GameSituation s;
        CGame& g = s.Game();
        CPlayer* pitcher = g.m_currentPitchers[g.m_fieldingSide];
        g.m_inning = c.inning;
        // The tendency, the score and the runs allowed are held level, so only the inning, the
        // pitches and the hits can decide.
        g.m_hookTendency[g.m_fieldingSide] = 0;
        g.m_runs[0] = g.m_runs[1] = 0;
        g.m_lastOutcome = 10;
        pitcher->m_pitchLimit = 100;
        pitcher->m_pitchCount = static_cast<uint16_t>(100 + c.overLimit);
        pitcher->m_gamePitching.m_hits = static_cast<uint16_t>(c.hits);
        pitcher->m_gamePitching.m_runs = 0;
        EXPECT_EQ(g.ShouldChangePitcher(g.m_fieldingSide), c.change);
    }
}

TEST(PinchHitting, APinchHitterIsNeverBattedFor) {
    GameSituation s;
    CGame& g = s.Game();
    CTeam* team = g.BattingTeam();
    // The batting order's position code is what marks him as a pinch hitter, so setting it is
    // enough; nobody has to be sent in first.
    team->m_battingOrder[g.m_battingSpot[g.m_battingSide]].m_position = POS_PH;
    g.m_inning = 9;
    EXPECT_FALSE(g.ShouldPinchHit(g.m_battingSide));
}

TEST(PinchRunning, APitcherOnBaseIsNeverRunFor) {
    GameSituation s;
    CGame& g = s.Game();
    CPlayer* runner = s.Runner(0);
    runner->m_isPitcher = 1;
    // Low speed in the ninth makes him a man one would want to run for, so the refusal can be put
    // down to his being a pitcher.
    runner->m_speed = 0;
    g.m_runnerOnSecond = runner;
    g.m_inning = 9;
    EXPECT_FALSE(g.ShouldPinchRun(g.m_battingSide));
}

TEST(InjuryText, DurationsInWords) {
    struct Case {
        int days;
        const char* text;
    } cases[] = {{1, "1 days"},   {6, "6 days"},      {7, "one week"},    {10, "1-2 weeks"}, {11, "1-2 weeks"},
                 {12, "one week"}, {13, "one week"},  {14, "2 weeks"},    {19, "2 weeks"},  {24, "3-4 weeks"},
                 {254, "career over"}, {255, "full season"}};
    // Most days sit where the wording changes, as between 6 and 7. The values 254 and 255 give
    // fixed phrases instead of a length of time.
    for (const Case& c : cases) EXPECT_STREQ(InjuryDurationText(c.days), c.text) << c.days;
}

TEST(InGameInjury, EverySituationWithAPenaltyZeroKindPutsThePlayerOut) {
    for (int situation = 0; situation < 8; ++situation) {
        SCOPED_TRACE(situation);
        GameSituation s([] {
            g_league->m_injuriesOn = 1;
            g_injuryTypes.DeleteAll();
            // The two kinds share no column, so the situation alone decides which is found: 0 to 4
            // lead to the first and 5 to 7 to the second.
            AddInjuryKind("Sprained wrist", 0, 1, {1, 2, 3, 4, 5});
            AddInjuryKind("Bruised hand", 0, 2, {6, 7, 8});
        });
        CGame& g = s.Game();
        CPlayer* player = s.Runner(0);
        player->m_injuryProneness = 2;
        player->m_speed = 0;
        player->m_battingRatings[CPlayer::RATINGS_OVERALL].m_hitByPitch = 0;
        // Hurt; a short injury (tails, or 1 of 10 for pitching); 1 + base days;
        // the first kind; the outlook's coin.
        std::vector<int> raw = {LOWEST, situation == 6 ? LOWEST : TAILS, LOWEST, LOWEST, HEADS};
        ScriptRandomValues(raw);
        EXPECT_TRUE(g.RollInjury(player, situation));
        EXPECT_EQ(player->m_gameStatus, STATUS_INJURED);
        // A penalty of zero means he cannot play on hurt: he is out of the game instead of day to
        // day, even with a short injury.
        EXPECT_EQ(player->m_dayToDay, 0);
        EXPECT_EQ(player->m_injuredInGame, 1);
        EXPECT_EQ(player->m_gameInjurySituation, situation);
        EXPECT_EQ(g.m_injuredPlayer, player);
        // Running the bases adds 2 days, situations 6 and 7 add 3 and the rest add 1. The scripted
        // draw gives 1 more, so situation 5 comes to 3 days.
        const int base = situation == 5 ? 2 : (situation >= 6 ? 3 : 1);
        EXPECT_EQ(player->m_injuryDays, 1 + base);
        // Situations 0, 5 and 7 befall the side at bat; the others are charged to the fielding
        // side.
        const bool batting = situation == 0 || situation == 5 || situation == 7;
        EXPECT_EQ(g.m_injuryOccurred[batting ? g.m_battingSide : g.m_fieldingSide], 1);
        EXPECT_EQ(player->m_injuryKind, situation < 5 ? 1 : 2);
        // g_league is a global, so injuries left on could reach into tests that do not expect
        // them.
        g_league->m_injuriesOn = 0;
    }
}

TEST(InGameInjury, ReportLinesAsWritten) {
    GameSituation s;
    CGame& g = s.Game();
    CPlayer* player = s.Runner(0);
    CopyToField("Joe", player->m_firstName, 15);
    CopyToField("Smith", player->m_lastName, 15);
    CTeam* team = g.FieldingTeam();
    CInjuryType kind;
    CopyToField("Pulled hamstring", kind.m_name, 50);
    // Ten days is one of the lengths worded as "1-2 weeks", which is why that phrase appears in
    // both expected texts.
    player->m_injuryDays = 10;
    player->m_dayToDay = 1;
    CGame::ReportInjury(player, team, 2, &kind);
    std::string base = CString(g_appFolder + g_leagueFolder).c_str();
    for (char& ch : base)
        if (ch == '\\') ch = '/';
    const std::string club = ReadAsTheProgramDoes(base + "/NEWS/tinj" + std::to_string(team->m_number) + ".txt");
    const std::string league = ReadAsTheProgramDoes(base + "/NEWS/linj.txt");
    // The abbreviation is a field of five bytes that need not end in a zero, so its length is
    // bounded by strnlen.
    const std::string abbreviation(team->m_abbreviation, strnlen(team->m_abbreviation, 5));
    EXPECT_NE(club.find("1   Joe Smith was injured while throwing a ball.\n"
                        "1   Diagnosis : Pulled hamstring.\n"
                        "1   He is day-to-day, but full recovery will take 1-2 weeks.\n"
                        " \n"),
              std::string::npos);
    // The league's text differs from the club's in two ways: it names the club first and indents
    // the following lines further.
    EXPECT_NE(league.find("1   " + abbreviation + ": Joe Smith was injured while throwing a ball.\n"
                          "1              Diagnosis : Pulled hamstring.\n"
                          "1              He is day-to-day, but full recovery will take 1-2 weeks.\n"
                          " \n"),
              std::string::npos);
    player->m_dayToDay = 0;
    // 255 stands for the whole season, and without the day-to-day mark a different sentence is
    // written.
    player->m_injuryDays = 255;
    CGame::ReportInjury(player, team, 6, &kind);
    // The expected text follows the program's output letter for letter, spelling included.
    EXPECT_NE(ReadAsTheProgramDoes(base + "/NEWS/linj.txt").find("1              He is definately out for the season !\n"),
              std::string::npos);
}

TEST(InGameInjury, PitchersRollOnlyForLineDrivesAndPitching) {
    GameSituation s([] { g_league->m_injuriesOn = 1; });
    CGame& g = s.Game();
    CPlayer* pitcher = g.m_pitcher;
    // Situations 3 and 6 are left out, being the two in which a pitcher can be hurt.
    for (int situation : {0, 1, 2, 4, 5, 7}) {
        ScriptRandomValues({LOWEST});
        EXPECT_FALSE(g.RollInjury(pitcher, situation));
        // One value was scripted and is still there, which proves that the call returned before
        // drawing; a false result alone could also come from a lucky roll.
        EXPECT_EQ(ScriptedRandomValuesLeft(), 1) << situation;  // no roll at all
        // The unused value is dropped so that it cannot be taken by a later draw.
        ClearRandomScript();
    }
    g_league->m_injuriesOn = 0;
}

// A runner hurt day to day with nobody on the bench to run for him plays on.
// He stays the game's man at his place: the manager never sends him in again
// to bat for another, by either road a pinch hitter takes, and the man of
// the spot bats. (Marked day to day in the game, he once read as a fit bench
// man and batted for the whole lineup: 13 at-bats in nine innings.)
TEST(InGameInjury, AManHurtDayToDayPlaysOnAndIsNeverSentInForAnother) {
    // The second pass names the runner as the chosen substitute by hand; the first leaves the
    // choice to PinchHit.
    for (const bool chosenByHand : {false, true}) {
        SCOPED_TRACE(chosenByHand ? "the platoon pinch hitter" : "the pinch hitter");
        GameSituation s([] {
            g_league->m_injuriesOn = 1;
            g_injuryTypes.DeleteAll();
            // The penalty above zero is what lets a short injury leave him day to day instead of
            // putting him out.
            AddInjuryKind("Bruised heel", 10, 1, {6});  // running the bases
        });
        CGame& g = s.Game();
        const int side = g.m_battingSide;
        CTeam* team = g.BattingTeam();
        g.m_currentTeam = team;
        CPlayer* runner = s.Runner(0);
        ASSERT_NE(runner, nullptr);
        runner->m_injuryProneness = 2;
        // With ratings this high he would be the obvious pinch hitter, so his being passed over
        // cannot be due to a better man.
        runner->m_valueRatings[CPlayer::VALUE_BATTING_VS_LEFT] = 9999;
        runner->m_valueRatings[CPlayer::VALUE_BATTING_VS_RIGHT] = 9999;
        // Nobody on the bench can come in.
        for (int i = 0; i < team->m_roster.GetSize(); ++i) {
            CPlayer* p = team->m_roster[i];
            // Pitchers and men already in the batting order are left alone; only the position
            // players on the bench are ruled out.
            if (!p->m_isPitcher && !IsInBattingOrder(p->m_id, team)) p->m_gameStatus = STATUS_INJURED;
        }
        g.m_runnerOnSecond = runner;
        // Hurt; a short injury (tails); 1 + 2 days; the one kind.
        ScriptRandomValues({LOWEST, TAILS, LOWEST, LOWEST});
        ASSERT_TRUE(g.RollInjury(runner, 5));
        ClearRandomScript();
        ASSERT_EQ(runner->m_dayToDay, 1) << "a short injury of a kind with a penalty leaves him day to day";
        g.ReplaceInjuredRunner();
        ASSERT_EQ(g.m_runnerOnSecond, runner) << "nobody could run for him";
        // The substitution finds nobody, so he goes back to being a man in the game, with the
        // injury still on him.
        EXPECT_EQ(runner->m_gameStatus, STATUS_IN_GAME);

        // Another spot bats late in a tied game.
        int spot = -1;
        for (int k = 0; k < 9 && spot < 0; ++k) {
            CPlayer* p = team->FindPlayer(team->m_battingOrder[k].m_playerId);
            // The spot must belong to someone else who plays from first base to right field, which
            // leaves out the pitcher and catcher. FindPlayer can come back with nothing, hence the
            // first test.
            if (p && p != runner && team->m_battingOrder[k].m_position >= POS_1B && team->m_battingOrder[k].m_position <= POS_RF)
                spot = k;
        }
        ASSERT_GE(spot, 0);
        CPlayer* batter = team->FindPlayer(team->m_battingOrder[spot].m_playerId);
        g.m_battingSpot[side] = spot;
        g.m_batter = batter;
        g.m_inning = 9;
        // Zero means that nobody was found to bat.
        EXPECT_EQ(g.PickPinchHitter(), 0);
        if (chosenByHand) {
            // The flag and the pointer go together: they make PinchHit take the named man instead
            // of picking one itself.
            g.m_substituteChosen = 1;
            g.m_chosenSubstitute = runner;
        }
        g.PinchHit(side);
        EXPECT_EQ(g.m_batter, batter);
        // The order is checked as well as the batter, since a change in only one of them would
        // leave the two disagreeing.
        EXPECT_EQ(team->m_battingOrder[spot].m_playerId, batter->m_id);
        g.m_runnerOnSecond = nullptr;
        g_league->m_injuriesOn = 0;
    }
}

TEST(GameExchangeFile, HomeSectionFollowsAnOrganisationOfForty) {
    GameSituation s;
    CGame& g = s.Game();
    CTeam* away = g.m_teams[0];
    CTeam* home = g.m_teams[1];
    // All slots are emptied first, so that the forty men added below are the whole organisation.
    for (uint16_t& slot : away->m_organization) slot = 0;
    int added = 0;
    // Player numbers start at 1 and 0 marks a free slot. The loop stops early if the league has
    // fewer than forty players, and the assertion on the roster size then reports it.
    for (int id = 1; id <= g_allPlayers.GetSize() && added < 40; ++id) away->m_organization[added++] = static_cast<uint16_t>(id);
    // This loads the whole organisation into m_roster in place of the active men, so the roster
    // checked and written below has all forty.
    away->LoadOrganization();
    home->LoadOrganization();
    ASSERT_EQ(away->m_roster.GetSize(), 40);
    g.m_runs[0] = 3;
    g.m_runs[1] = 5;
    g.m_innings = 9;
    g.m_winningPitcher = home->m_roster[0];
    g.m_losingPitcher = away->m_roster[1];
    // These marks make the third away player's line recognisable when it is read back from the
    // file.
    away->m_roster[2]->m_gameBatting.m_hits = 2;
    away->m_roster[2]->m_gameInjurySituation = 5;
    away->m_roster[2]->m_injuredInGame = 1;

    std::string base = CString(g_appFolder + g_leagueFolder).c_str();
    for (char& ch : base)
        if (ch == '\\') ch = '/';
    const CString path = g_appFolder + g_leagueFolder + "\\EXPIMP\\GAME1.EXP";
    ASSERT_TRUE(g.WriteGameExchangeFile(path));
    const std::string file = ReadAsTheProgramDoes(base + "/EXPIMP/GAME1.EXP");
    // Each club's section is a team record of 3000 bytes, a count of 4, then 11736 + 128 bytes for
    // each player: 3004 + 40 * 11864 = 477564.
    const int homeAt = 3004 + 40 * (11736 + 128);
    ASSERT_EQ(homeAt, 477564);
    const int n = home->m_roster.GetSize();
    // The home section has the same form with its own number of players, and the trailer of 24
    // bytes closes the file.
    ASSERT_EQ(file.size(), static_cast<size_t>(homeAt + 3004 + n * (11736 + 128) + 24));
    const std::vector<unsigned char> homeRecord = EncodeRecord(*home, CTeam::kSize);
    EXPECT_EQ(file.substr(homeAt, 3000), std::string(homeRecord.begin(), homeRecord.end()));
    // The count is 40, or 0x28, with the low byte first. The length is given because the text
    // contains zero bytes, which would otherwise cut it short.
    EXPECT_EQ(file.substr(3000, 4), std::string("\x28\0\0\0", 4));

    // The line of the third away player reads back field by field.
    CGameExchangeLine line;
    // All the player records come before the first line, so the lines start at 3004 + 40 * 11736 =
    // 472444 and the third one lies 256 bytes further on.
    DecodeRecord(line, reinterpret_cast<const unsigned char*>(file.data()) + 3004 + 40 * 11736 + 2 * 128, 128);
    EXPECT_EQ(line.m_playerId, away->m_roster[2]->m_id);
    EXPECT_EQ(line.m_battingLine.m_hits, 2);
    EXPECT_EQ(line.m_injurySituation, 5u);
    EXPECT_EQ(line.m_injuredInGame, 1);
    // Encoding the line again must give the very bytes it was read from, which also covers the
    // fields not checked one by one.
    const std::vector<unsigned char> again = EncodeRecord(line, 128);
    EXPECT_EQ(std::string(again.begin(), again.end()), file.substr(3004 + 40 * 11736 + 2 * 128, 128));

    CExchangeTrailer trailer;
    // The trailer is found from the end of the file, so its place does not depend on the size of
    // the home roster.
    DecodeRecord(trailer, reinterpret_cast<const unsigned char*>(file.data()) + file.size() - 24, 24);
    EXPECT_EQ(trailer.m_homeRuns, 5);
    EXPECT_EQ(trailer.m_awayRuns, 3);
    EXPECT_EQ(trailer.m_winningPitcherId, home->m_roster[0]->m_id);
    EXPECT_EQ(trailer.m_losingPitcherId, away->m_roster[1]->m_id);
    EXPECT_EQ(trailer.m_inningsPlayed, 9);
    // The day and year its copy was on when it wrote the file.
    EXPECT_EQ(trailer.m_writtenDay, g_league->m_currentDay);
    // Only the low byte of the year is kept: 2000, which is 0x7D0, is stored as 0xD0.
    EXPECT_EQ(trailer.m_writtenYear, g_league->m_year & 0xFF);

    // Written twice: the same bytes at the same places.
    ASSERT_TRUE(g.WriteGameExchangeFile(path));
    // The second writing must replace the first; adding to the file would double its length.
    EXPECT_EQ(ReadAsTheProgramDoes(base + "/EXPIMP/GAME1.EXP"), file);
    // Undoes LoadOrganization, putting the active men back in both rosters.
    away->LoadActiveRoster();
    home->LoadActiveRoster();
}

TEST(GameExchangeFile, LayoutOfTheLineAndTrailer) {
    CGameExchangeLine line;
    EXPECT_EQ(EncodeRecord(line, 128).size(), 128u);
    line.m_injuredInGame = 0x11;
    line.m_injuryOutlook = 0x22;
    // Two different bytes show the order they are written in: 0x44 goes to byte 122 and 0x33 to
    // byte 123.
    line.m_reportedInjuryDays = 0x3344;
    const std::vector<unsigned char> lineBytes = EncodeRecord(line, 128);
    EXPECT_EQ(lineBytes[120], 0x11);
    EXPECT_EQ(lineBytes[121], 0x22);
    EXPECT_EQ(lineBytes[122], 0x44);
    EXPECT_EQ(lineBytes[123], 0x33);
    // The value takes two bytes only and must not run over into byte 124.
    EXPECT_EQ(lineBytes[124], 0);
    CExchangeTrailer trailer;
    trailer.m_restarted = 1;
    // Stored low byte first in bytes 16 to 19, so the first of them holds 4 and the last holds 1.
    trailer.m_inningsPlayed = 0x01020304;
    // The day lies in bytes 21 and 22, straight after the one-byte restart flag, so no padding may
    // be put in to align it.
    trailer.m_writtenDay = 0x0155;
    trailer.m_writtenYear = 0xD0;
    const std::vector<unsigned char> bytes = EncodeRecord(trailer, 24);
    EXPECT_EQ(bytes[16], 4);
    EXPECT_EQ(bytes[19], 1);
    EXPECT_EQ(bytes[20], 1);
    EXPECT_EQ(bytes[21], 0x55);
    EXPECT_EQ(bytes[22], 0x01);
    EXPECT_EQ(bytes[23], 0xD0);
}

namespace {

// Copies each player's full record in list order. Two such lists can be compared directly only
// while the players keep their places in g_allPlayers.
std::vector<std::vector<unsigned char>> AllRecords() {
    std::vector<std::vector<unsigned char>> records;
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) records.push_back(g_allPlayers[i]->RecordBytes());
    return records;
}

}  // namespace

TEST(NoTrace, AGameThatDoesNotCountLeavesEveryPlayerAsHeWas) {
    CBuiltLeague league;
    ASSERT_TRUE(league.Built());
    league.Load();
    for (uint8_t& option : g_league->m_jumpInOptions) option = 0;
    g_league->m_injuriesOn = 1;
    // The stored file is compared as well as the players in memory, since either could change
    // without the other.
    const std::string stored = ReadAsTheProgramDoes(league.PathOf("players.dat"));
    const auto before = AllRecords();
    CPlayer* first = g_allPlayers[0];
    {
        CrtSrand(21);
        // Declared before the game and so destroyed after it. The checks stand outside the block
        // because they need both destructors to have run.
        CCallerSave save;  // the day's, or the exhibition's
        CGame game(2, 1, true, true, 0);
        ASSERT_TRUE(game.m_readyToPlay);
        game.PlayGame();
        EXPECT_TRUE(game.m_gameOver);
    }
    EXPECT_EQ(g_allPlayers[0], first);  // the objects stay where they were
    EXPECT_TRUE(AllRecords() == before);
    EXPECT_EQ(ReadAsTheProgramDoes(league.PathOf("players.dat")), stored);
    ClearGameNotes();
}

TEST(NoTrace, AQuitGameInAWeekKeepsTheWeeksUnsavedProgress) {
    CBuiltLeague league;
    ASSERT_TRUE(league.Built());
    league.Load();
    for (uint8_t& option : g_league->m_jumpInOptions) option = 0;
    g_multiDaySim = true;
    const std::string stored = ReadAsTheProgramDoes(league.PathOf("players.dat"));
    // Progress of the week's earlier days, not yet written.
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) g_allPlayers[i]->m_seasonBatting.m_hits += 1;
    // Taken after the extra hits were added, so putting the players back from players.dat would
    // lose those hits and fail the comparison.
    const auto before = AllRecords();
    {
        CrtSrand(22);
        CCallerSave save;  // the day's, or the exhibition's
        CGame game(2, 1, true, false, 7);
        ASSERT_TRUE(game.m_readyToPlay);
        // Twenty batters are enough for the game to leave statistics behind that have to be
        // undone.
        for (int i = 0; i < 20 && !game.m_gameOver; ++i) game.NextBatter();
        // Marks the game as quit before it goes out of scope at the end of the block.
        game.m_quit = 1;
    }
    EXPECT_TRUE(AllRecords() == before);
    // The week's progress must stay in memory only: ending the game may not write it to the file.
    EXPECT_EQ(ReadAsTheProgramDoes(league.PathOf("players.dat")), stored);
    g_multiDaySim = false;
    ClearGameNotes();
}

TEST(ManyGames, SeededComputerGamesEndWithBalancedBooks) {
    CBuiltLeague league;
    ASSERT_TRUE(league.Built());
    league.Load();
    for (uint8_t& option : g_league->m_jumpInOptions) option = 0;
    g_league->m_injuriesOn = 1;
    g_multiDaySim = true;
    // The variable allows longer runs than the usual 60 games. Text that is not a number becomes
    // 0, and the check on the games played then fails, as 0 is not more than 0.
    const int games = std::getenv("TREBANE_MANY_GAMES") ? std::atoi(std::getenv("TREBANE_MANY_GAMES")) : 60;
    int played = 0;
    for (int seed = 1; seed <= games; ++seed) {
        SCOPED_TRACE(seed);
        CrtSrand(static_cast<unsigned>(seed));
        const int home = 1 + seed % 4;
        // The extra seed / 4 changes the pairings from round to round: seed 1 gives home 2 and
        // away 3, seed 5 gives home 2 and away 4.
        const int away = 1 + (seed + 1 + seed / 4) % 4;
        // The formula meets itself for some seeds, such as 12 to 15, where seed / 4 leaves 3 when
        // divided by 4. Of the usual 60 seeds, 13 are skipped this way.
        if (home == away) continue;
        CCallerSave save;  // the day's, or the exhibition's
        CGame game(home, away, true, false, seed);
        if (!game.m_readyToPlay) continue;
        game.PlayGame();
        ++played;
        ASSERT_TRUE(game.m_gameOver);
        EXPECT_NE(game.m_runs[0], game.m_runs[1]);
        for (int side = 0; side < 2; ++side) {
            int inningRuns = 0;
            // Innings are numbered from 1, and the sum reads one row beyond m_innings so that runs
            // entered there are not missed.
            for (int inning = 1; inning <= game.m_innings + 1; ++inning) inningRuns += game.m_inningRuns[inning][side];
            EXPECT_EQ(game.m_runs[side], inningRuns);
        }
    }
    // Skipped pairings and games that were not ready do not count, so this guards against a run
    // that hardly played at all.
    EXPECT_GT(played, games / 2);
    g_multiDaySim = false;
    ClearGameNotes();
}

TEST(Bunt, SacrificeMovesTheRunnerAndCreditsTheSacrifice) {
    GameSituation s;
    CGame& g = s.Game();
    CPlayer* runner = s.Runner(0);
    g.m_runnerOnFirst = runner;
    g.m_balls = g.m_strikes = 0;
    g.m_outs = 0;
    CPlayer* batter = g.m_batter;
    batter->m_sacrificeBunt = 3;
    batter->m_speed = 0;
    // The credits at the end are measured from here.
    s.Snapshot();
    // The count 0-0 stays; the pitcher fields; r = 50; no foul; the first
    // baseman covers.
    ScriptRandomValues({LOWEST, LOWEST, RawFor(100, 30), RawFor(100, 50), LOWEST, HEADS});
    EXPECT_TRUE(g.PlayBunt(0));
    EXPECT_EQ(g.m_runnerOnSecond, runner);
    EXPECT_EQ(g.m_runnerOnFirst, nullptr);
    EXPECT_EQ(g.m_outs, 1);
    // The batter is out, but the play counts as a sacrifice and so not as an at-bat.
    EXPECT_EQ(batter->m_gameBatting.m_sacrificeHits, 1);
    EXPECT_EQ(batter->m_gameBatting.m_atBats, 0);
    // The pitcher fields and throws, and the first baseman covering the bag makes the out.
    EXPECT_TRUE((s.CreditsAt(POS_P) == GameSituation::Credits{1, 0, 0, 0}));
    EXPECT_TRUE((s.CreditsAt(POS_1B) == GameSituation::Credits{0, 1, 0, 0}));
}

TEST(Bunt, TwoFouledBuntsKeepTheBatterUpWithTwoStrikes) {
    GameSituation s;
    CGame& g = s.Game();
    g.m_runnerOnFirst = s.Runner(0);
    // A ball already on the count spares the opening draws for it, so the script starts with the
    // fielder.
    g.m_balls = 1;
    g.m_batter->m_sacrificeBunt = 0;
    // It differs from the successful bunt in the last value: the highest draw makes the bunt foul.
    ScriptRandomValues({RawFor(100, 30), RawFor(100, 50), HIGHEST});
    EXPECT_TRUE(g.PlayBunt(0));
    EXPECT_EQ(g.m_strikes, 2);
    // The play is marked as dealt with although nobody is out and no runner moved; the batter's
    // turn simply goes on with two strikes.
    EXPECT_TRUE(g.m_playHandled);
    EXPECT_EQ(g.m_outs, 0);
    EXPECT_EQ(g.m_runnerOnFirst, s.Runner(0));
}

TEST(HitAndRun, MissedWithARunnerOnThirdEndingTheInningKeepsTheBatter) {
    GameSituation s;
    CGame& g = s.Game();
    g.m_runnerOnThird = s.Runner(0);
    g.m_outs = 2;
    // Grades of zero hold the batter's chance of contact down, so the one scripted value is enough
    // to make him miss.
    for (uint8_t& grade : g.m_batter->m_battingGrades[CPlayer::GRADES_OVERALL]) grade = 0;
    s.Snapshot();
    ScriptRandomValues({HIGHEST});  // 100 is not below 10: the play is on
    EXPECT_TRUE(g.PlayHitAndRun());
    EXPECT_TRUE(g.m_hitAndRunOn);
    EXPECT_EQ(g.m_outs, 3);
    // The third out was made on the runner, so the batter has not finished his turn and must not
    // be passed over.
    EXPECT_TRUE(g.m_batterStays);
    EXPECT_EQ(g.m_runnerOnThird, nullptr);
    // The runner coming from third is put out by the catcher, and the pitcher gets the credit for
    // the throw.
    EXPECT_TRUE((s.CreditsAt(POS_C) == GameSituation::Credits{0, 1, 0, 0}));
    EXPECT_TRUE((s.CreditsAt(POS_P) == GameSituation::Credits{1, 0, 0, 0}));
}

TEST(PrePitch, PassedBallMovesEveryRunnerAndChargesTheCatcher) {
    GameSituation s;
    CGame& g = s.Game();
    CPlayer* runner = s.Runner(0);
    g.m_runnerOnSecond = runner;
    CPlayer* catcher = g.GetFielder(POS_C);
    // A high value here, together with the lowest draw, makes the passed ball come about.
    catcher->m_passedBalls = 10;
    const int seasonPassed = catcher->m_seasonFielding[POS_C].m_passedBalls;
    const int wildPitches = g.m_pitcher->m_gamePitching.m_wildPitches;
    ScriptRandomValues({LOWEST});
    EXPECT_TRUE(g.CheckWildPitchPassedBallBalk(1));
    EXPECT_EQ(g.m_runnerOnThird, runner);
    EXPECT_EQ(g.m_runnerOnSecond, nullptr);
    EXPECT_EQ(catcher->m_gamePassedBalls, 1);
    EXPECT_EQ(catcher->m_seasonFielding[POS_C].m_passedBalls, seasonPassed + 1);
    // The same advance could have been a wild pitch, so the pitcher's count must stay as it was.
    EXPECT_EQ(g.m_pitcher->m_gamePitching.m_wildPitches, wildPitches);
    EXPECT_LE(g.m_balls, 3);

    g.m_runnerOnFirst = g.m_runnerOnSecond = g.m_runnerOnThird = nullptr;
    EXPECT_FALSE(g.CheckWildPitchPassedBallBalk(0));  // nobody on: nothing can happen
}

TEST(Defence, ThePinchHitterForTheDesignatedHitterBecomesTheDesignatedHitter) {
    GameSituation s(SaveBothClubsWithTheDH);
    CGame& g = s.Game();
    ASSERT_TRUE(g.m_useDH) << "both teams were saved with the designated hitter";
    // The home club is put in the field, because ReformDefense works on the fielding side.
    g.m_battingSide = 0;
    g.m_fieldingSide = 1;
    CTeam* team = g.FieldingTeam();
    const int dhSpot = SpotOfTheDH(team);
    ASSERT_GE(dhSpot, 0);
    // The starting designated hitter, as the game was built, first in his
    // spot's history; a pinch runner took his place and his code was cleared
    // at the change of sides.
    CPlayer* dh = team->FindPlayer(team->m_battingOrder[dhSpot].m_playerId);
    ASSERT_GT(g.m_spotHistory[1][dhSpot].GetSize(), 0);
    ASSERT_EQ(g.m_spotHistory[1][dhSpot][0], dh);
    // A fielder batting later left his position open too, and the runner
    // could play it: the spot of the designated hitter still gets its code
    // back first, and the fielder returns to his own position.
    CPlayer* runner = nullptr;
    int fielderSpot = -1;
    for (int i = 0; i < team->m_roster.GetSize() && !runner; ++i) {
        CPlayer* p = team->m_roster[i];
        // The man has to come from the bench: no pitcher, still available and not yet in the
        // order.
        if (p->m_isPitcher || p->m_gameStatus != STATUS_AVAILABLE || IsInBattingOrder(p->m_id, team)) continue;
        // Only spots batting after the designated hitter's are searched, as the fielder must come
        // later in the order. If he bats ninth there are none, and the assertion below stops the
        // test.
        for (int spot = dhSpot + 1; spot < 9 && !runner; ++spot) {
            const int code = team->m_battingOrder[spot].m_position;
            // A rating other than zero means the runner could play that position, which gives the
            // wrong choice a chance to happen.
            if (code >= POS_C && code <= POS_RF && p->m_positionRatings[code] != 0) {
                runner = p;
                fielderSpot = spot;
            }
        }
    }
    ASSERT_NE(runner, nullptr);
    const int fielderCode = team->m_battingOrder[fielderSpot].m_position;
    g.PutPlayerInLineup(dhSpot, runner->m_id, POS_PR, team, 1);
    // Zero marks a spot whose position is open, to be given out again by ReformDefense.
    team->m_battingOrder[dhSpot].m_position = 0;
    team->m_battingOrder[fielderSpot].m_position = 0;
    g.ReformDefense();
    EXPECT_EQ(team->m_battingOrder[dhSpot].m_position, POS_DH);
    EXPECT_EQ(runner->m_gamePosition, POS_DH);
    EXPECT_EQ(team->m_battingOrder[fielderSpot].m_position, fielderCode);
    // The change at the designated hitter's spot is also left pending under that spot's number.
    EXPECT_EQ(g.m_pendingDefensiveChanges[dhSpot], 1);
}

TEST(Defence, ReformingEndsWhenNoOpenPositionCanBeFilled) {
    GameSituation s;
    CGame& g = s.Game();
    g.m_battingSide = 0;
    g.m_fieldingSide = 1;
    CTeam* team = g.FieldingTeam();
    // Every spot holds a position but center field is held by nobody and no
    // spot is free to take it.
    for (int spot = 0; spot < 9; ++spot)
        if (team->m_battingOrder[spot].m_position == POS_CF) team->m_battingOrder[spot].m_position = POS_PH;
    // Turns the former center fielder's code, and that of anyone else listed as a pinch hitter,
    // into an open spot.
    for (int spot = 0; spot < 9; ++spot)
        if (team->m_battingOrder[spot].m_position == POS_PH) team->m_battingOrder[spot].m_position = 0;
    // The spots run from 0 to 8, so 100 matches none of them and no spot is taken for the
    // pitcher's.
    g.m_pitcherSpot[1] = 100;
    // Nobody on the bench: mark every other player as used.
    for (int i = 0; i < team->m_roster.GetSize(); ++i)
        if (!IsInBattingOrder(team->m_roster[i]->m_id, team)) team->m_roster[i]->m_gameStatus = STATUS_REMOVED;
    g.ReformDefense();  // returns: the lineup is filled by the player on hand
    // With the bench used up, the call must still come to an end, and no fielding position may be
    // left open; only the designated hitter's may be.
    EXPECT_EQ(g.FirstOpenPosition() == 0 || g.FirstOpenPosition() == POS_DH, true);
}

TEST(PinchHitting, TheHitterTakesThePitchersSpotAndThePitcherIsMarkedBattedFor) {
    GameSituation s(PitchersBat);
    CGame& g = s.Game();
    const int side = g.m_battingSide;
    CTeam* batting = g.BattingTeam();
    // Without the designated hitter the pitcher has a place of his own in the batting order.
    g.m_useDH = 0;
    const int pitcherSpot = 8;
    g.m_pitcherSpot[side] = pitcherSpot;
    CPlayer* pitcher = g.m_currentPitchers[side];
    // The pitcher is written into the ninth spot by hand, so the test does not depend on where the
    // saved lineup had him.
    batting->m_battingOrder[pitcherSpot].m_playerId = pitcher->m_id;
    batting->m_battingOrder[pitcherSpot].m_position = POS_P;
    g.m_battingSpot[side] = pitcherSpot;
    g.PinchHit(side);
    CTeam* team = g.BattingTeam();
    EXPECT_EQ(team->m_battingOrder[pitcherSpot].m_position, POS_PH);
    // The flag records that the pitcher gave up his turn at bat, beside the new code in the order.
    EXPECT_TRUE(g.m_pitcherBattedFor[side]);
    // The batter at the plate and the man in the order must be the same player after the change.
    EXPECT_EQ(g.m_batter->m_id, team->m_battingOrder[pitcherSpot].m_playerId);
    EXPECT_FALSE(g.m_batter->m_isPitcher);
}
