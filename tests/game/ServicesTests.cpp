#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/GameServices.h"
#include "tests/game/GameTestSupport.h"

TEST(GameServices, DurationOfTwoHundredPitchesAndTenHits) {
    GameSituation s;
    CGame& g = s.Game();
    g.m_pitchersUsed[0].RemoveAll();
    g.m_pitchersUsed[1].RemoveAll();
    CPlayer* a = g.m_teams[0]->m_fielders[0];
    CPlayer* b = g.m_teams[1]->m_fielders[0];
    g.m_pitchersUsed[0].Add(a);
    g.m_pitchersUsed[1].Add(b);
    a->m_pitchCount = 100;
    b->m_pitchCount = 100;
    g.m_hits[0] = 4;
    g.m_hits[1] = 6;
    EXPECT_EQ(g.ComputeDuration(), 130);
    EXPECT_EQ(g.m_durationMinutes, 130);
}

TEST(GameServices, ManagerTendenciesFromTheStrategyBytes) {
    GameSituation s;
    CGame& g = s.Game();
    const int8_t settings[2][6] = {{-2, -2, 1, 2, -1, 0}, {2, 2, -2, -2, 1, 2}};
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < 6; ++i) g.m_teams[side]->m_strategy[i] = settings[side][i];
    g.LoadManagerSettings();
    EXPECT_EQ(g.m_stealTendency[0], -2);
    EXPECT_EQ(g.m_hitAndRunChance[0], 1);
    EXPECT_EQ(g.m_hitAndRunChance[1], 10);
    EXPECT_EQ(g.m_buntTendency[0], 1);
    EXPECT_EQ(g.m_hookTendency[1], -2);
    EXPECT_EQ(g.m_pitchAroundTendency[0], -1);
    EXPECT_EQ(g.m_walkTendency[1], 2);
}

TEST(GameServices, PlayerOfTheGameTieGoesToTheEarlierAwayPlayer) {
    GameSituation s;
    CGame& g = s.Game();
    CPlayer* away = g.m_teams[0]->FindPlayer(g.m_teams[0]->m_battingOrder[0].m_playerId);
    CPlayer* home = g.m_teams[1]->FindPlayer(g.m_teams[1]->m_battingOrder[0].m_playerId);
    away->m_gameBatting.m_hits = 3;
    home->m_gameBatting.m_hits = 3;
    int awards = away->m_playerOfGameAwards;
    g.ChoosePlayerOfTheGame();
    EXPECT_EQ(g.m_playerOfTheGame, away);
    EXPECT_EQ(away->m_playerOfGameAwards, awards + 1);
    home->m_gameBatting.m_rbi = 1;
    g.ChoosePlayerOfTheGame();
    EXPECT_EQ(g.m_playerOfTheGame, home);
}

TEST(GameServices, PlacedBatterSinksBelowWeakerHittersButNotPastSeven) {
    GameSituation s;
    CGame& g = s.Game();
    CTeam* team = g.m_teams[0];
    // Values by spot: the placed player in spot 3 is the weakest.
    const int values[9] = {90, 80, 10, 70, 60, 50, 40, 30, 20};
    CPlayer* players[9];
    for (int spot = 0; spot < 9; ++spot) {
        players[spot] = team->FindPlayer(team->m_battingOrder[spot].m_playerId);
        players[spot]->m_valueRatings[3] = static_cast<uint16_t>(values[spot]);
    }
    MoveUpBattingOrder(3, team);
    EXPECT_EQ(team->m_battingOrder[6].m_playerId, players[2]->m_id);
    EXPECT_EQ(team->m_battingOrder[2].m_playerId, players[3]->m_id);
    EXPECT_EQ(team->m_battingOrder[7].m_playerId, players[7]->m_id);
}

// The steal sign of a career league weighs the men's rated steals against
// the league's first; ratings read from a damaged league file (not numbers,
// none, or out of all reason) leave it as it is or at most halve or double
// it, and a replay league's runners go as their own seasons have them.
TEST(GameServices, TheKeptStealSignWeighsTheRatedStealsAndNoDamagedRating) {
    GameSituation s;
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    struct Case {
        double now, kept;
        int sign;
    } cases[] = {
        {0.10, 0.10, 500}, {0.08, 0.10, 625}, {0.12, 0.09, 375}, {0, 0.10, 500},  {0.10, 0, 500},
        {nan, 0.10, 500},  {0.10, nan, 500},  {inf, 0.10, 500},  {0.10, inf, 500}, {-1, 0.1, 500},
        {1e-300, 0.10, 1000}, {0.10, 1e300, 1000}, {1e300, 0.10, 250},
    };
    for (const Case& c : cases) {
        g_league->m_ratedSteals = c.now;
        g_league->m_ratedStealsKept = c.kept;
        EXPECT_EQ(KeptStealSign(500), c.sign) << c.now << " now, " << c.kept << " kept";
    }
    g_league->m_ratedSteals = 0.05;
    g_league->m_ratedStealsKept = nan;
    KeepLeagueSteals(*g_league);
    EXPECT_GT(g_league->m_ratedStealsKept, 0) << "a kept rating that is no number is set again";
    EXPECT_EQ(g_league->m_ratedStealsKept, g_league->m_ratedSteals);
}

// A league keeps its steals with the men its managers play: once its season
// has batted a tenth of the last one's at-bats, the sign is weighed by this
// season's at-bats, not the last one's, so lineups of slower men than last
// season's are sent the more and lineups of faster men the less, and the men
// who bat make the kept steals. A season that has not batted so much yet, a
// league that keeps none yet (its first season) and a replay stay as they are.
TEST(GameServices, TheStealSignIsWeighedByTheMenWhoBatThisSeason) {
    GameSituation s;
    struct Case {
        const char* shape;
        bool realYear, replay, firstSeason;
        int fastAtBats, slowAtBats;  // this season's, each man; the last one's were 300 each
        int direction;               // of the weighing from 1
    } const cases[] = {
        {"slow men bat", false, false, false, 60, 140, +1},
        {"fast men bat", false, false, false, 140, 60, -1},
        {"the men bat as last season", false, false, false, 100, 100, 0},
        {"under a tenth batted yet", false, false, false, 5, 20, 0},
        {"played on from a real year, slow men bat", true, false, false, 60, 140, +1},
        {"played on from a real year, fast men bat", true, false, false, 140, 60, -1},
        {"its first season", false, false, true, 40, 160, 0},
        {"a replay", false, true, false, 40, 160, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        g_league->m_replayMode = 0;
        g_league->m_leagueTotals.m_playsRealYear = c.realYear;
        g_league->m_realStealRate = c.realYear ? 0.05 : 0;
        int men = 0;
        for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
            CPlayer* p = g_allPlayers[i];
            if (!p) continue;
            p->m_retired = 0;
            p->m_holdRunners = 3;
            p->m_catcherArm = 3;
            p->m_seasonBatting.m_atBats = 0;
            if (p->m_isPitcher) continue;
            const bool fast = men++ % 2 == 0;
            p->m_speed = fast ? 5 : 2;
            p->m_stealing = fast ? 5 : 3;
            p->m_realStealTries = 0;
            p->m_referenceBatting.m_atBats = 300;
        }
        ASSERT_GT(men, 10);
        g_league->m_ratedSteals = g_league->m_ratedStealsKept = 0;
        KeepLeagueSteals(*g_league);
        const double kept = g_league->m_ratedStealsKept;
        ASSERT_GT(kept, 0);
        if (c.firstSeason) g_league->m_ratedStealsKept = 0;
        g_league->m_replayMode = c.replay;
        men = 0;
        for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
            CPlayer* p = g_allPlayers[i];
            if (p && !p->m_isPitcher)
                p->m_seasonBatting.m_atBats = static_cast<uint16_t>(men++ % 2 == 0 ? c.fastAtBats : c.slowAtBats);
        }
        const double ratedBefore = g_league->m_ratedSteals;
        KeepLeagueStealsAsItsMenBat(*g_league);
        g_league->m_replayMode = 0;
        if (c.firstSeason || c.replay) {
            EXPECT_EQ(g_league->m_ratedSteals, ratedBefore);
            EXPECT_EQ(g_league->m_ratedStealsKept, c.firstSeason ? 0 : kept);
            continue;
        }
        EXPECT_EQ(g_league->m_ratedStealsKept, kept) << "the steals kept to stay";
        const double weighing = KeptSignWeighing();
        if (c.direction > 0) {
            EXPECT_GT(weighing, 1.2);
        } else if (c.direction < 0) {
            EXPECT_LT(weighing, 0.85);
        } else {
            EXPECT_NEAR(weighing, 1, 1e-9);
        }
        // The men who bat this season make the kept steals at it.
        EXPECT_NEAR(RatedStealsOfMen(weighing), kept, 2e-3 * kept);
    }
    g_league->m_leagueTotals.m_playsRealYear = 0;
}

// A league played on from a real year follows the real years' steals by
// weighing its managers' sign as so many more or fewer looks: a real man
// sent on most of his looks by his own running goes on few more, and one on
// every look on no more, so the rest are sent the more, and the men make
// the steals the league keeps to all the same.
TEST(GameServices, ALeagueFollowingTheRealYearsSendsItsMenAsOnSoManyMoreLooks) {
    GameSituation s;
    g_league->m_replayMode = 0;
    g_league->m_leagueTotals.m_playsRealYear = 1;
    struct Case {
        const char* shape;
        int fastMen;
        double triesATime;  // the fast men's real tries a time on first
        double yearOverYear;
    } const cases[] = {
        {"a year of a fifth more steals", 3, 0.3, 1.2},
        {"a year of half as many", 3, 0.6, 0.5},
        {"three of the fastest at every look", 3, 0.6, 1.5},
        {"eight of them", 8, 0.7, 1.4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        int fast = 0, men = 0;
        for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
            CPlayer* p = g_allPlayers[i];
            if (!p) continue;
            p->m_retired = 0;
            if (p->m_isPitcher) continue;
            ++men;
            p->m_referenceBatting.m_atBats = 500;
            const bool isFast = fast < c.fastMen;
            fast += isFast;
            p->m_speed = isFast ? 5 : 3;
            p->m_stealing = isFast ? 5 : 3;
            p->m_realStealTries = isFast ? static_cast<uint8_t>(1 + std::lround(200 * c.triesATime)) : 0;
        }
        ASSERT_GT(men, 2 * c.fastMen);
        g_league->m_ratedSteals = g_league->m_ratedStealsKept = 0;
        g_league->m_realStealRate = 0;
        KeepLeagueSteals(*g_league);
        const double rated = g_league->m_ratedSteals;
        ASSERT_GT(rated, 0);
        g_league->m_realStealRate = 0.05;
        FollowRealYearSteals(*g_league, 0.05 * c.yearOverYear);
        const double kept = g_league->m_ratedStealsKept;
        EXPECT_NEAR(kept, rated * c.yearOverYear, 1e-12);
        const double weighing = KeptSignWeighing();
        EXPECT_NEAR(RatedStealsOfMen(weighing), kept, 2e-3 * kept);
        // Weighed as looks, more steals take a weighing past their share and
        // fewer one short of it.
        if (c.yearOverYear > 1) EXPECT_GT(weighing, c.yearOverYear * 1.02);
        else EXPECT_LT(weighing, c.yearOverYear * 0.98);
        // A sign of half the looks goes on 1 - 0.5^w of them; every look
        // stays every look.
        EXPECT_NEAR(KeptStealSign(500), 1000 * (1 - std::pow(0.5, weighing)), 1);
        EXPECT_EQ(KeptStealSign(1000), 1000);
    }
}
