#include <gtest/gtest.h>

#include <map>

#include "tests/game/GameTestSupport.h"

namespace {

// The home side at bat in the bottom of the ninth, tied.
void BottomOfTheNinthTied(CGame& g) {
    g.m_inning = 9;
    g.m_battingSide = 1;
    g.m_fieldingSide = 0;
    g.m_runs[0] = g.m_runs[1] = 3;
    g.m_batter = g.m_teams[1]->FindPlayer(g.m_teams[1]->m_battingOrder[0].m_playerId);
    g.m_pitcher = g.m_teams[0]->m_fielders[0];
}

std::map<int, int> Tally(CGame& g, int draws, unsigned seed) {
    CrtSrand(seed);
    std::map<int, int> tally;
    for (int i = 0; i < draws; ++i) ++tally[g.DrawPlateAppearanceOutcome()];
    return tally;
}

}  // namespace

TEST(PlateAppearanceOutcome, CatchersInterferenceIsDrawnBeforeTheIntentionalWalk) {
    GameSituation s;
    CGame& g = s.Game();
    g.m_pitcherOption = OPT_INTENTIONAL_WALK;
    g.m_offenseOption = OPT_SWING_AWAY;
    ScriptRandomValues({RawFor(58666, 9)});
    EXPECT_EQ(g.DrawPlateAppearanceOutcome(), OUTCOME_INTERFERENCE);
    EXPECT_EQ(ScriptedRandomValuesLeft(), 0);

    // Otherwise the order stands, though every draw is still made; in a tied
    // bottom of the ninth with a runner on second it stays a walk.
    BottomOfTheNinthTied(g);
    g.m_runnerOnSecond = s.Runner(1);
    ScriptRandomValues({RawFor(58666, 10), HIGHEST, HIGHEST});
    EXPECT_EQ(g.DrawPlateAppearanceOutcome(), OUTCOME_WALK);
    EXPECT_EQ(ScriptedRandomValuesLeft(), 0);
}

TEST(PlateAppearanceOutcome, HitAndRunRemovesWalksAndStrikeouts) {
    GameSituation s;
    CGame& g = s.Game();
    g.m_pitcherOption = OPT_PITCH;
    g.m_offenseOption = OPT_SWING_AWAY;
    std::map<int, int> plain = Tally(g, 3000, 3);
    EXPECT_GT(plain[OUTCOME_WALK], 0);
    EXPECT_GT(plain[OUTCOME_STRIKEOUT], 0);
    g.m_offenseOption = OPT_HIT_AND_RUN;
    std::map<int, int> hitAndRun = Tally(g, 3000, 3);
    EXPECT_EQ(hitAndRun[OUTCOME_WALK], 0);
    EXPECT_EQ(hitAndRun[OUTCOME_STRIKEOUT], 0);
    EXPECT_GT(hitAndRun[OUTCOME_BALL_IN_PLAY], 0);
}

TEST(PlateAppearanceOutcome, WalkOffSituationTurnsExtraBaseHitsIntoSingles) {
    GameSituation s;
    CGame& g = s.Game();
    g.m_pitcherOption = OPT_PITCH;
    g.m_offenseOption = OPT_SWING_AWAY;
    BottomOfTheNinthTied(g);
    g.m_runnerOnSecond = s.Runner(1);
    std::map<int, int> walkOff = Tally(g, 4000, 5);
    EXPECT_EQ(walkOff[OUTCOME_DOUBLE] + walkOff[OUTCOME_TRIPLE], 0);
    EXPECT_GT(walkOff[OUTCOME_SINGLE], 0);
    g.m_runnerOnSecond = nullptr;
    g.m_runnerOnFirst = s.Runner(1);
    std::map<int, int> firstOnly = Tally(g, 4000, 5);
    EXPECT_GT(firstOnly[OUTCOME_DOUBLE], 0);
}

TEST(PlateAppearanceOutcome, APitcherOverHisLimitTires) {
    GameSituation s;
    CGame& g = s.Game();
    CPlayer* pitcher = g.m_pitcher;
    pitcher->m_pitchLimit = 80;
    pitcher->m_pitchCount = 80;
    pitcher->m_gameStatus = STATUS_IN_GAME;
    g.DrawPlateAppearanceOutcome();
    EXPECT_EQ(pitcher->m_gameStatus, STATUS_IN_GAME);
    pitcher->m_pitchCount = 81;
    g.DrawPlateAppearanceOutcome();
    EXPECT_EQ(pitcher->m_gameStatus, STATUS_TIRED);

    // Twenty pitches over: a tired pitcher gives up more walks and hits.
    pitcher->m_pitchCount = 0;
    std::map<int, int> fresh = Tally(g, 4000, 9);
    pitcher->m_pitchCount = 100;
    std::map<int, int> tired = Tally(g, 4000, 9);
    int freshOn = fresh[1] + fresh[2] + fresh[3] + fresh[4] + fresh[5];
    int tiredOn = tired[1] + tired[2] + tired[3] + tired[4] + tired[5];
    EXPECT_GT(tiredOn, freshOn);
}

// Rating blocks or league totals without the counts a rate divides by give a
// rate of nothing, never a division by zero.
TEST(PlateAppearanceOutcome, EmptyRatingsAndLeagueTotalsDrawValidOutcomes) {
    GameSituation s;
    CGame& g = s.Game();
    g.m_pitcherOption = OPT_PITCH;
    g.m_offenseOption = OPT_SWING_AWAY;
    for (CPitchingLine& block : g.m_pitcher->m_pitchingRatings) block = CPitchingLine();
    g_league->m_leagueTotals.m_hitByPitch = 0;
    g_league->m_leagueTotals.m_triples = 0;
    CrtSrand(12);
    for (int i = 0; i < 500; ++i) {
        int outcome = g.DrawPlateAppearanceOutcome();
        EXPECT_TRUE((outcome >= 1 && outcome <= 7) || outcome == 9 || outcome == 10) << outcome;
    }
}

namespace {

// What RandomInt(n) gives for the raw value r, and the last raw value that
// gives at most k: a rate of 300000 is finer than the generator's 32768
// values, so a threshold is tested between the two raw values around it.
int ValueOf(int n, int r) { return RoundHalfUp(r / static_cast<double>(CRT_RAND_MAX) * (n - 1)) + 1; }
int LastAtMost(int n, int k) {
    int last = -1;
    for (int r = 0; r <= CRT_RAND_MAX && ValueOf(n, r) <= k; ++r) last = r;
    return last;
}

}  // namespace

// A league-average batter against a league-average pitcher: each rate of the
// draw is the league's own, so the outcomes come out at the league's rates.
// League per 550 at-bats: 143 hits (.260), 28 doubles, 3 triples, 18 home
// runs, 110 strikeouts, 55 walks, 5 hit batsmen.
TEST(PlateAppearanceOutcome, AnAverageMatchupDrawsAtTheLeagueRates) {
    GameSituation s;
    CGame& g = s.Game();
    g.m_pitcherOption = OPT_PITCH;
    g.m_offenseOption = OPT_SWING_AWAY;
    for (int16_t* factor : {&g.m_park->m_avgVsRightFactor, &g.m_park->m_avgVsLeftFactor, &g.m_park->m_doublesFactor,
                            &g.m_park->m_triplesFactor, &g.m_park->m_hrVsRightFactor, &g.m_park->m_hrVsLeftFactor})
        *factor = 100;
    CLeagueTotals& league = g_league->m_leagueTotals;
    league.m_average = 0.26;
    league.m_atBats = 5500;
    league.m_plateAppearances = 6100;
    league.m_hits = 1430;
    league.m_doubles = 280;
    league.m_triples = 30;
    league.m_homeRuns = 180;
    league.m_walks = 550;
    league.m_strikeouts = 1100;
    league.m_hitByPitch = 50;
    CPlayer* batter = g.m_batter;
    CPlayer* pitcher = g.m_pitcher;
    batter->m_dayToDay = 0;
    pitcher->m_dayToDay = 0;
    pitcher->m_pitcherRole = 1;
    pitcher->m_pitchCount = 0;
    for (CBattingLine& b : batter->m_battingRatings) {
        b.m_average = 0.26;
        b.m_doubles = 28;
        b.m_triples = 3;
        b.m_homeRuns = 18;
        b.m_strikeouts = 110;
        b.m_walks = 55;
        b.m_hitByPitch = 5;
    }
    for (CPitchingLine& p : pitcher->m_pitchingRatings) {
        p.m_averageAgainst = 0.26;
        p.m_doubles = 28;
        p.m_triples = 3;
        p.m_homeRuns = 18;
        p.m_strikeouts = 110;
        p.m_walks = 55;
        p.m_hitBatsmen = 5;
    }
    // Rates: hit by pitch 5/610 = 2459, walk 55/610 = 27049, hit .26 = 78000,
    // strikeout 110/550 = 60000; hit kinds 94, 28, 3 and 18 of 143 hits:
    // weights 197203, 58741, 6294 and 37762.
    const int noInterference = RawFor(58666, 10);
    struct Case {
        int r1, r2, n, outcome;
    } const cases[] = {
        {LastAtMost(300000, 2459), -1, -1, OUTCOME_HIT_BY_PITCH},
        {LastAtMost(300000, 2459) + 1, -1, -1, OUTCOME_WALK},
        {LastAtMost(300000, 29508), -1, -1, OUTCOME_WALK},
        {LastAtMost(300000, 29508) + 1, LastAtMost(300000, 78000), LastAtMost(197203 + 58741 + 6294 + 37762, 197203),
         OUTCOME_SINGLE},
        {HIGHEST, 0, LastAtMost(300000, 197203) + 1, OUTCOME_DOUBLE},
        {HIGHEST, 0, LastAtMost(300000, 255944), OUTCOME_DOUBLE},
        {HIGHEST, 0, LastAtMost(300000, 255944) + 1, OUTCOME_TRIPLE},
        {HIGHEST, 0, LastAtMost(300000, 262238), OUTCOME_TRIPLE},
        {HIGHEST, 0, LastAtMost(300000, 262238) + 1, OUTCOME_HOME_RUN},
        {HIGHEST, LastAtMost(300000, 78000) + 1, -1, OUTCOME_STRIKEOUT},
        {HIGHEST, LastAtMost(300000, 138000), -1, OUTCOME_STRIKEOUT},
        {HIGHEST, LastAtMost(300000, 138000) + 1, -1, OUTCOME_BALL_IN_PLAY},
    };
    for (const Case& c : cases) {
        std::vector<int> script = {noInterference, c.r1};
        if (c.r2 >= 0) script.push_back(c.r2);
        if (c.n >= 0) script.push_back(c.n);
        ScriptRandomValues(script);
        EXPECT_EQ(g.DrawPlateAppearanceOutcome(), c.outcome) << c.r1 << " " << c.r2 << " " << c.n;
        EXPECT_EQ(ScriptedRandomValuesLeft(), 0);
    }
}

// A league played on from a real year whose home runs stand well under the
// level its men were rated at, as 1976's stood under 1961's: the year takes
// a slugger's home runs down less than a light hitter's, as the real years'
// swings fell on their batters, where drawn at the year's rate alike the
// sluggers of such a year hit as far under their ratings as every other
// man. A slugger of 60 home runs a 550 at-bats and a light hitter of 6, each
// against the same pitcher, in the league as built (no real year) and in it
// played on at about 0.6 of its men's level.
TEST(PlateAppearanceOutcome, AYearOfFewHomeRunsTakesTheSluggersDownLessThanTheLightHitters) {
    auto homeRuns = [](bool realYear, int rating, double* year) {
        GameSituation s([realYear] {
            if (!realYear) return;
            CLeagueTotals& totals = g_league->m_leagueTotals;
            totals.m_playsRealYear = 1;
            g_league->m_madeFromTotals = totals;
            g_league->m_madeFromTotals.m_homeRuns = totals.m_homeRuns * 5 / 3;
        });
        CGame& g = s.Game();
        g.m_pitcherOption = OPT_PITCH;
        g.m_offenseOption = OPT_SWING_AWAY;
        for (int block : {CPlayer::RATINGS_VS_LEFT, CPlayer::RATINGS_VS_RIGHT})
            g.m_batter->m_battingRatings[block].m_homeRuns = static_cast<uint8_t>(rating);
        *year = g.m_yearsHomeRuns.year;
        return Tally(g, 20000, 21)[OUTCOME_HOME_RUN];
    };
    double plainYear = 0, realYear = 0;
    const double plain = double(homeRuns(false, 60, &plainYear)) / homeRuns(false, 6, &plainYear);
    EXPECT_EQ(plainYear, 1) << "a league of no real year draws as before";
    const double played = double(homeRuns(true, 60, &realYear)) / homeRuns(true, 6, &realYear);
    ASSERT_GT(realYear, 0.45);
    ASSERT_LT(realYear, 0.75);
    // At 0.6 of the level the square roots of the means over the ratings give
    // the slugger about 1.8 times the light hitter's share.
    EXPECT_GT(played, 1.4 * plain) << "slugger over light hitter: " << played << " in the year, " << plain
                                   << " in the league as built (the year at " << realYear << ")";
}
