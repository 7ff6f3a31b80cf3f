#include <algorithm>
#include <cstdlib>

#include "tests/season/SeasonFixture.h"
#include "tests/support/CallerSave.h"

namespace {

struct ScheduleCounts {
    std::vector<int> games, home, away;
    std::vector<std::vector<int>> met;
    int allStarGames = 0;
    int allStarDay = 0;
    int lastGameId = 0;
    bool idsIncrease = true;
    bool teamTwiceADay = false;
    bool crossLeague = false;
    bool gamesOnAllStarDay = false;
};

ScheduleCounts CountSchedule(int lastDay = 400) {
    const int n = g_league->m_teamCount;
    ScheduleCounts c;
    c.games.assign(n + 3, 0);
    c.home = c.away = c.games;
    c.met.assign(n + 3, std::vector<int>(n + 3, 0));
    for (int d = 1; d <= lastDay; ++d) {
        CScheduleDay day;
        day.Load(d);
        std::set<int> today;
        for (const CScheduledGame& g : day.m_games) {
            if (g.m_gameId == 0) continue;
            if (g.m_gameId == CScheduledGame::kAllStarGameId) {
                ++c.allStarGames;
                c.allStarDay = d;
                continue;
            }
            if (g.m_gameId <= c.lastGameId) c.idsIncrease = false;
            c.lastGameId = g.m_gameId;
            if (!today.insert(g.m_homeTeam).second || !today.insert(g.m_visitorTeam).second) c.teamTwiceADay = true;
            ++c.games[g.m_homeTeam];
            ++c.games[g.m_visitorTeam];
            ++c.home[g.m_homeTeam];
            ++c.away[g.m_visitorTeam];
            ++c.met[g.m_homeTeam][g.m_visitorTeam];
            ++c.met[g.m_visitorTeam][g.m_homeTeam];
            auto sub = [](int t) { return t >= g_league->m_subLeagues[1].m_firstTeam && g_league->m_subLeagueCount == 2; };
            if (sub(g.m_homeTeam) != sub(g.m_visitorTeam)) c.crossLeague = true;
        }
    }
    if (c.allStarDay) {
        CScheduleDay day;
        day.Load(c.allStarDay);
        for (const CScheduledGame& g : day.m_games)
            if (g.m_gameId != 0 && g.m_gameId != CScheduledGame::kAllStarGameId) c.gamesOnAllStarDay = true;
    }
    return c;
}

}  // namespace

// The default structure: 30 teams in two sub-leagues of three divisions.
TEST_F(SeasonTest, DefaultLeagueGetsABalancedSeasonOf162GamesWithTheAllStarBreak) {
    CLeaguePlan plan;
    plan.freeAgents = 0;
    LoadLeague(plan);
    Generate(162);
    const ScheduleCounts c = CountSchedule();
    for (int t = 1; t <= 30; ++t) {
        SCOPED_TRACE(t);
        EXPECT_EQ(c.games[t], 162);
        EXPECT_GE(c.home[t], 40);
        EXPECT_GE(c.away[t], 40);
        // Opponents spread evenly over the 14 others of the sub-league.
        const int first = t <= 15 ? 1 : 16;
        for (int o = first; o < first + 15; ++o)
            if (o != t) { EXPECT_GE(c.met[t][o], 6) << "against " << o; }
    }
    EXPECT_FALSE(c.teamTwiceADay);
    EXPECT_TRUE(c.idsIncrease);
    EXPECT_EQ(c.lastGameId, 30 * 162 / 2);
    EXPECT_EQ(c.allStarGames, 1);
    EXPECT_EQ(c.allStarDay, g_league->m_allStarDay);
    EXPECT_FALSE(c.gamesOnAllStarDay);
    EXPECT_EQ(g_league->m_gamesPerSeason, 162);
    EXPECT_EQ(g_league->m_nextGameId, 30 * 162 / 2 + 1);
    // The season fits into the year's days and starts on the opening day.
    EXPECT_GT(CountSchedule(365).games[1], 0);
    EXPECT_EQ(CountSchedule(365).games[1], 162);
    CScheduleDay opening = Day(g_league->m_openingDay);
    EXPECT_NE(opening.m_games[0].m_gameId, 0);
}

TEST_F(SeasonTest, SmallLeagueSchedulesAreCompleteForSeveralSeedsAndLengths) {
    LoadSmallLeague();
    struct Case {
        int games, series;
        bool allStar;
    };
    const Case cases[] = {{162, 3, true}, {40, 3, true}, {20, 2, false}, {30, 4, true}, {10, 1, false}};
    unsigned seed = 1;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.games);
        Generate(k.games, k.series, k.allStar, seed++);
        const ScheduleCounts c = CountSchedule();
        for (int t = 1; t <= 4; ++t) EXPECT_EQ(c.games[t], k.games) << "team " << t;
        EXPECT_FALSE(c.teamTwiceADay);
        EXPECT_FALSE(c.crossLeague);
        EXPECT_TRUE(c.idsIncrease);
        EXPECT_EQ(c.allStarGames, k.allStar ? 1 : 0);
        if (k.allStar) {
            EXPECT_EQ(c.allStarDay, g_league->m_allStarDay);
            EXPECT_FALSE(c.gamesOnAllStarDay);
        }
    }
}

TEST_F(SeasonTest, OneSubLeagueHasTheBreakButNoAllStarGame) {
    CLeaguePlan plan = CBuiltLeague::SmallPlan();
    plan.subLeagueCount = 1;
    plan.teamCount = 6;
    LoadLeague(plan);
    g_league->m_allStarDay = 77;
    Generate(20);
    const ScheduleCounts c = CountSchedule();
    for (int t = 1; t <= 6; ++t) EXPECT_EQ(c.games[t], 20);
    EXPECT_EQ(c.allStarGames, 0);
    EXPECT_EQ(g_league->m_allStarDay, 0) << "a stale all-star day would void that day's games";
}

TEST_F(SeasonTest, GeneratorDialogRefusesAnOddNumberOfGames) {
    LoadSmallLeague();
    DrawBackgroundScreen();
    CScheduleGenerator generator;
    EXPECT_EQ(generator.m_numberOfGames, 162);
    EXPECT_EQ(generator.m_typicalSeriesLength, 3);
    EXPECT_EQ(generator.m_addOffDays, 1);
    EXPECT_EQ(generator.m_allStarBreak, 1);
    Screenshot("schedule_generator");
    // "Number of Games :" with 41: refused; then 40 taken; Cancel.
    backend.Key(VK_RETURN).Type("41").Key(VK_RETURN).Key(VK_RETURN);
    backend.Key(VK_RETURN).Type("40").Key(VK_RETURN);
    backend.KeyDown(VK_ESCAPE);
    generator.Run();
    EXPECT_EQ(generator.m_numberOfGames, 40);
    EXPECT_TRUE(backend.ScriptDone());
}

namespace {

// Every team's games, and its home games within one longest series of half:
// home and away differ by at most twice the longest series.
void ExpectHalfAtHome(int games, int seriesLength) {
    const ScheduleCounts c = CountSchedule();
    const int tolerance = 2 * (seriesLength + 1);
    for (int t = 1; t <= g_league->m_teamCount; ++t) {
        SCOPED_TRACE(t);
        EXPECT_EQ(c.games[t], games);
        EXPECT_LE(std::abs(c.home[t] - c.away[t]), tolerance) << c.home[t] << " at home, " << c.away[t] << " away";
    }
    EXPECT_FALSE(c.teamTwiceADay);
    EXPECT_EQ(c.lastGameId, g_league->m_teamCount * games / 2);
}

}  // namespace

// The last team of a sub-league with an odd number of teams always draws the
// host of the series against the other sub-league, and late draws take any
// free team; gate money and loyalty count on half the games at home.
TEST_F(SeasonTest, EveryTeamPlaysHalfItsGamesAtHome) {
    struct Case {
        const char* name;
        int teams, subLeagues, divisions, games, series;
    };
    const Case cases[] = {
        {"default league", 30, 2, 3, 162, 3},
        {"default league, short season of long series", 30, 2, 3, 40, 4},
        {"default league, series of 1 (rounds of 0 repeat)", 30, 2, 3, 162, 1},
        {"2 x 1 division x 4 teams", 8, 2, 1, 162, 3},
        {"2 x 1 division x 5 teams", 10, 2, 1, 162, 3},
        {"1 x 2 divisions x 10 teams", 20, 1, 2, 162, 3},
        {"2 x 4 divisions x 19 teams", 38, 2, 4, 162, 3},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        CLeaguePlan plan = CBuiltLeague::SmallPlan();
        plan.teamCount = k.teams;
        plan.subLeagueCount = k.subLeagues;
        plan.divisionsPerSubLeague = k.divisions;
        LoadLeague(plan);
        for (unsigned seed = 1; seed <= 4; ++seed) {
            SCOPED_TRACE(seed);
            Generate(k.games, k.series, true, seed);
            ExpectHalfAtHome(k.games, k.series);
        }
        m_league.reset();
    }
}

// A replayed year's clubs made their lines against every other club of
// their sub-league alike: the season pairs them so, each pair within a
// series of every other, and never across the sub-leagues. Drawn pairings
// had a 1902 club meet one rival 35 times and another 6.
TEST_F(SeasonTest, AReplayedYearMeetsEveryClubOfItsSubLeagueAsOften) {
    struct Case {
        const char* name;
        int teams, year, games, series;
    };
    const Case cases[] = {
        {"2 x 8 clubs, 140 games", 16, 1902, 140, 3},
        {"2 x 8 clubs, 154 games of long series", 16, 1912, 154, 4},
        {"2 x 6 clubs, 162 games", 12, 1961, 162, 3},
        {"2 x 2 clubs, 20 games of single games", 4, 1950, 20, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        CLeaguePlan plan = CBuiltLeague::SmallPlan();
        plan.teamCount = k.teams;
        plan.divisionsPerSubLeague = 1;
        plan.replayMode = true;
        plan.year = k.year;
        LoadLeague(plan);
        for (unsigned seed = 1; seed <= 3; ++seed) {
            SCOPED_TRACE(seed);
            Generate(k.games, k.series, false, seed);
            ExpectHalfAtHome(k.games, k.series);
            const ScheduleCounts c = CountSchedule();
            EXPECT_FALSE(c.crossLeague);
            for (int s = 0; s < 2; ++s) {
                const CSubLeague& sub = g_league->m_subLeagues[s];
                int fewest = k.games, most = 0;
                for (int t = sub.m_firstTeam; t <= sub.m_lastTeam; ++t)
                    for (int o = sub.m_firstTeam; o <= sub.m_lastTeam; ++o)
                        if (o != t) fewest = std::min(fewest, c.met[t][o]), most = std::max(most, c.met[t][o]);
                EXPECT_LE(most - fewest, k.series + 1) << "sub-league " << s << ": " << fewest << " to " << most;
            }
        }
        m_league.reset();
    }
}

// The default league as the program folder gets it, and its next season,
// which plays the same series with the teams shuffled within divisions.
TEST_F(SeasonTest, StagedDefaultLeagueAndItsNextSeasonPlayHalfAtHome) {
    CLeaguePlan plan;
    plan.freeAgents = 0;
    plan.scheduleGames = 162;
    LoadLeague(plan);
    ExpectHalfAtHome(162, 3);
    InCallerSave([&] { g_league->ShuffleScheduleTeams(); });
    ExpectHalfAtHome(162, 3);
}
