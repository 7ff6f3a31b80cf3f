#include "season/Playoffs.h"
#include "season/Standings.h"
#include "tests/season/SeasonFixture.h"
#include "tests/support/CallerSave.h"

namespace {

void SetRecord(int number, int wins, int losses) {
    auto team = std::make_unique<CTeam>();
    team->Load(number);
    team->m_wins = static_cast<uint8_t>(wins);
    team->m_losses = static_cast<uint8_t>(losses);
    team->m_gamesPlayed = static_cast<uint8_t>(wins + losses);
    team->m_winPct = team->m_gamesPlayed ? static_cast<double>(wins) / team->m_gamesPlayed : 0;
    InCallerSave([&] { team->Save(number); });
}

// One regular-season day on which every team played, so the season is
// complete once each team's games played matches.
void ScheduleOneGameEach(int dayNumber) {
    CScheduleDay day;
    day.Load(dayNumber);
    int slot = 0;
    for (int t = 1; t + 1 <= g_league->m_teamCount; t += 2) {
        CScheduledGame& g = day.m_games[slot++];
        g.m_gameId = g_league->m_nextGameId++;
        g.m_visitorTeam = static_cast<uint8_t>(t);
        g.m_homeTeam = static_cast<uint8_t>(t + 1);
        g.m_played = 1;
    }
    InCallerSave([&] { day.Save(dayNumber); });
}

// Plays the league's current day without the engine: the home team of every
// game wins; a postseason win is credited to its series.
void PlayCurrentDayHomeWins() {
    CCallerSave save;  // the day's
    const int n = g_league->m_currentDay;
    CScheduleDay day;
    day.Load(n);
    for (CScheduledGame& g : day.m_games) {
        if (g.m_gameId == 0 || g.m_played) continue;
        g.m_played = 1;
        g.m_homeRuns = 2;
        g.m_visitorRuns = 1;
        if (g_league->m_inPostseason) g_league->RecordPlayoffWin(g.m_homeTeam);
        // A tie-breaker counts in the standings.
        if (!g_league->m_inPostseason) {
            auto home = std::make_unique<CTeam>();
            home->Load(g.m_homeTeam);
            SetRecord(g.m_homeTeam, home->m_wins + 1, home->m_losses);
            auto visitor = std::make_unique<CTeam>();
            visitor->Load(g.m_visitorTeam);
            SetRecord(g.m_visitorTeam, visitor->m_wins, visitor->m_losses + 1);
        }
    }
    InCallerSave([&] { day.Save(n); });
}

std::vector<std::pair<int, int>> GamesOn(int dayNumber) {
    std::vector<std::pair<int, int>> games;
    CScheduleDay day;
    day.Load(dayNumber);
    for (const CScheduledGame& g : day.m_games)
        if (g.m_gameId != 0) games.emplace_back(g.m_visitorTeam, g.m_homeTeam);
    return games;
}

CLeaguePlan TwelveTeamsInThreeDivisions() {
    CLeaguePlan plan = CBuiltLeague::SmallPlan();
    plan.teamCount = 12;
    plan.divisionsPerSubLeague = 3;
    return plan;
}

}  // namespace

// Two sub-leagues of one division: a tie for a division lead is settled by
// a one-game tie-breaker the next day, then the final is seeded.
TEST_F(SeasonTest, TiedDivisionLeadersPlayATieBreakerBeforeTheFinal) {
    LoadSmallLeague();
    // The structure of one division per sub-league: the final alone.
    g_league->m_seriesLength[0] = 7;
    g_league->m_playoffRoundCount = 1;
    g_league->m_currentDay = 200;
    ScheduleOneGameEach(200);
    SetRecord(1, 1, 0);
    SetRecord(2, 1, 0);  // tied with team 1
    SetRecord(3, 1, 0);
    SetRecord(4, 0, 1);
    InCallerSave([&] { g_league->AdvanceDay(); });
    EXPECT_EQ(g_league->m_currentDay, 201);
    EXPECT_EQ(g_league->m_inPostseason, 0);
    const auto tieBreaker = GamesOn(201);
    ASSERT_EQ(tieBreaker.size(), 1u);
    EXPECT_TRUE(Day(201).m_extraGames);
    PlayCurrentDayHomeWins();
    InCallerSave([&] { g_league->AdvanceDay(); });
    EXPECT_EQ(g_league->m_inPostseason, 1);
    EXPECT_EQ(g_league->m_activeRosterLimit, 25);
    EXPECT_EQ(g_league->m_playoffRound, 1);
    // The final: team A the second sub-league's champion, team B (home
    // field) the first's, whichever won the tie-breaker.
    const int firstChampion = tieBreaker[0].second;
    EXPECT_EQ(g_league->m_seriesTeams[0][0], 3);
    EXPECT_EQ(g_league->m_seriesTeams[0][4], firstChampion);
    // Best of 7 from two days on: B at home on d, d+1, d+7, d+8, A on d+3..d+5.
    const int d = 204;
    using Game = std::pair<int, int>;
    EXPECT_EQ(GamesOn(d), std::vector<Game>({{3, firstChampion}}));
    EXPECT_EQ(GamesOn(d + 1), std::vector<Game>({{3, firstChampion}}));
    EXPECT_TRUE(GamesOn(d + 2).empty());
    EXPECT_EQ(GamesOn(d + 3), std::vector<Game>({{firstChampion, 3}}));
    EXPECT_EQ(GamesOn(d + 5), std::vector<Game>({{firstChampion, 3}}));
    EXPECT_TRUE(GamesOn(d + 6).empty());
    EXPECT_EQ(GamesOn(d + 8), std::vector<Game>({{3, firstChampion}}));
}

// Three divisions per sub-league: division winners and a wild card, best of
// 5, 7 and 7, played to the champion by the end of day alone.
TEST_F(SeasonTest, ThreeDivisionPostseasonSeedsTheWildCardAndPlaysToAChampion) {
    LoadLeague(TwelveTeamsInThreeDivisions());
    // Sub-league 1: teams 1..6, divisions {1,2} {3,4} {5,6}: winners 2, 3
    // and 5, the wild card team 1.
    const int wins[13] = {0, 70, 90, 85, 60, 80, 50, 88, 40, 86, 41, 84, 42};
    for (int t = 1; t <= 12; ++t) SetRecord(t, wins[t], 130 - wins[t]);
    g_league->m_currentDay = 250;
    ScheduleOneGameEach(250);
    // Every team has played its one scheduled game and more: complete.
    InCallerSave([&] { g_league->AdvanceDay(); });
    ASSERT_EQ(g_league->m_inPostseason, 1);
    // Seeds of sub-league 1: #1 team 2, #2 team 3, #3 team 5, #4 team 1 (the wild card).
    EXPECT_EQ(g_league->m_seriesTeams[0][0], 1);  // #4 ...
    EXPECT_EQ(g_league->m_seriesTeams[0][4], 2);  // ... against #1
    EXPECT_EQ(g_league->m_seriesTeams[1][0], 5);  // #3 ...
    EXPECT_EQ(g_league->m_seriesTeams[1][4], 3);  // ... against #2
    // Best of 5 from d = current + 2: the lower seed at home on d and d+1.
    EXPECT_EQ(GamesOn(253)[0], std::make_pair(2, 1));
    EXPECT_TRUE(GamesOn(255).empty());
    EXPECT_EQ(GamesOn(256)[0], std::make_pair(1, 2));

    int days = 0;
    while (!g_league->m_seasonOver && days++ < 60) {
        PlayCurrentDayHomeWins();
        InCallerSave([&] { g_league->AdvanceDay(); });
    }
    ASSERT_EQ(g_league->m_seasonOver, 1);
    EXPECT_EQ(g_league->m_playoffRound, 3);
    EXPECT_NE(g_league->m_championTeam, 0);
    // Every series of every round was decided with the needed wins.
    const int needed[3] = {3, 4, 4};
    for (int r = 0; r < 3; ++r) {
        for (int slot = 0; slot < 4; ++slot) {
            if (g_league->m_seriesTeams[slot][r] == 0) continue;
            const int a = g_league->m_seriesWins[slot][r];
            const int b = g_league->m_seriesWins[slot][4 + r];
            EXPECT_EQ(std::max(a, b), needed[r]) << "round " << r + 1 << " slot " << slot;
        }
    }
    EXPECT_EQ(g_league->m_seriesTeams[2][0] == 0, false) << "the second sub-league has its own series";
    EXPECT_EQ(g_league->m_seriesTeams[1][2], 0) << "the final is one series";
}

TEST_F(SeasonTest, ADecidedSeriesLosesItsRemainingGames) {
    LoadSmallLeague();
    g_league->m_currentDay = 300;
    g_league->m_inPostseason = 1;
    g_league->m_playoffRound = 2;
    g_league->m_seriesLength[1] = 7;
    g_league->m_seriesTeams[0][1] = 3;
    g_league->m_seriesTeams[0][5] = 1;
    InCallerSave([&] { SchedulePlayoffSeries(3, 1, 7); });  // games on days 301, 302, 304..306, 308, 309
    EXPECT_FALSE(g_league->IsPlayoffRoundComplete());
    for (int win = 0; win < 3; ++win) InCallerSave([&] { g_league->RecordPlayoffWin(1); });
    EXPECT_FALSE(g_league->IsPlayoffRoundComplete());
    EXPECT_EQ(GamesOn(304).size(), 1u);
    InCallerSave([&] { g_league->RecordPlayoffWin(1); });
    EXPECT_TRUE(g_league->IsPlayoffRoundComplete());
    EXPECT_EQ(g_league->m_seriesWins[0][5], 4);
    // The five days after the current one lose their games of this series.
    for (int n = 301; n <= 305; ++n) EXPECT_TRUE(GamesOn(n).empty()) << n;
}

TEST_F(SeasonTest, OneSubLeagueEndsTheSeasonWithoutAPostseason) {
    CLeaguePlan plan = CBuiltLeague::SmallPlan();
    plan.subLeagueCount = 1;
    LoadLeague(plan);
    g_league->m_currentDay = 200;
    ScheduleOneGameEach(200);
    SetRecord(1, 1, 0);
    SetRecord(2, 0, 1);
    SetRecord(3, 0, 1);
    SetRecord(4, 0, 1);
    InCallerSave([&] { g_league->AdvanceDay(); });
    EXPECT_EQ(g_league->m_seasonOver, 1);
    EXPECT_EQ(g_league->m_inPostseason, 0);
}

// Two non-leaders level for the wild card play one game for it; two teams
// tied for a division lead and ahead of every non-leader play none.
TEST_F(SeasonTest, WildCardTieBreakersFollowTheDocumentedRules) {
    LoadLeague(TwelveTeamsInThreeDivisions());
    // Sub-league 1: teams 1 and 4 tied for the wild card behind winners 2, 3, 5.
    // Sub-league 2: 7 and 8 tied for their division lead with more wins than
    // any non-leader: the lead goes by percentage order, no game.
    const int wins[13] = {0, 70, 90, 85, 70, 80, 50, 88, 88, 86, 41, 84, 42};
    for (int t = 1; t <= 12; ++t) SetRecord(t, wins[t], 130 - wins[t]);
    g_league->m_currentDay = 250;
    ScheduleOneGameEach(250);
    InCallerSave([&] { g_league->AdvanceDay(); });
    EXPECT_EQ(g_league->m_inPostseason, 0);
    const auto games = GamesOn(251);
    ASSERT_EQ(games.size(), 1u);
    const std::pair<int, int> teams = games[0];
    EXPECT_TRUE((teams.first == 1 && teams.second == 4) || (teams.first == 4 && teams.second == 1));
    EXPECT_TRUE(Day(251).m_extraGames);
    // The tie-breaker's winner takes the wild card; the postseason follows.
    PlayCurrentDayHomeWins();
    InCallerSave([&] { g_league->AdvanceDay(); });
    EXPECT_EQ(g_league->m_inPostseason, 1);
    EXPECT_EQ(g_league->m_seriesTeams[0][0], teams.second) << "the wild card is seeded #4 against #1";
}
