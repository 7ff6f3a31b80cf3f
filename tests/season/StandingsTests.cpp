/*
 * Checks how division standings are worked out from wins and losses, how their texts read, when a
 * day or the season counts as complete, and how league totals are summed. Records travel through
 * the stored teams: SetRecord saves them, the standings update works on them, and Team loads a
 * fresh copy to compare. A league must therefore be loaded before SetRecord is called. Writes of
 * teams, standings and schedule days run inside InCallerSave.
 */
#include "season/Standings.h"
#include "ui/Comparators.h"
#include "tests/season/SeasonFixture.h"
#include "tests/support/CallerSave.h"

namespace {

struct Record {
    int wins, losses;
};

// Loads the team first so that fields not set here keep their stored values. The counts are
// narrowed to 8 bits, so wins plus losses must stay within 255. A 0-0 record gets a percentage of
// 0 instead of a division by zero.
void SetRecord(int number, Record r) {
    auto team = std::make_unique<CTeam>();
    team->Load(number);
    team->m_wins = static_cast<uint8_t>(r.wins);
    team->m_losses = static_cast<uint8_t>(r.losses);
    team->m_gamesPlayed = static_cast<uint8_t>(r.wins + r.losses);
    team->m_winPct = team->m_gamesPlayed ? static_cast<double>(r.wins) / team->m_gamesPlayed : 0;
    InCallerSave([&] { team->Save(number); });
}

CLeaguePlan OneDivisionOfThree() {
    CLeaguePlan plan = CBuiltLeague::SmallPlan();
    plan.teamCount = 3;
    plan.subLeagueCount = 1;
    plan.divisionsPerSubLeague = 1;
    return plan;
}

}  // namespace

// Games behind, rank and magic number of a division of three, as the end of
// day stores them.
TEST_F(SeasonTest, StandingsFollowGamesBehindWithTheDocumentedTies) {
    LoadLeague(OneDivisionOfThree());
    struct Case {
        const char* what;
        Record records[3];
        double gamesBehind[3];
        int rank[3];
        // Index t in these arrays is team t + 1, not the place in the table.
        int magic[3];
    };
    // Games behind are half the gap in wins minus losses: 50-30 is +20 and 46-33 is +13, so 7 / 2
    // = 3.5. A leader's magic number is 162 less its games played and its lead, 3.5 counting as 4:
    // 162 - 80 - 4 = 78. Teams that trail get 1000.
    const Case cases[] = {
        {"a leader 3.5 games ahead", {{50, 30}, {46, 33}, {40, 40}}, {0, 3.5, 10}, {1, 2, 3}, {162 - 80 - 4, 1000, 1000}},
        {"two teams tied for the lead", {{40, 30}, {40, 30}, {30, 40}}, {0, 0, 10}, {1, 1, 3}, {92, 92, 1000}},
        {"the leader by wins minus losses, not by percentage", {{10, 0}, {30, 10}, {20, 20}}, {5, 0, 10}, {2, 1, 3}, {1000, 162 - 40 - 5, 1000}},
        {"level on wins minus losses: a shared lead", {{6, 4}, {3, 1}, {0, 0}}, {0, 0, 1}, {1, 1, 3}, {152, 158, 1000}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        for (int t = 0; t < 3; ++t) SetRecord(t + 1, k.records[t]);
        InCallerSave([&] { UpdateAllStandings(); });
        for (int t = 0; t < 3; ++t) {
            auto team = Team(t + 1);
            EXPECT_DOUBLE_EQ(team->m_gamesBehind, k.gamesBehind[t]) << "team " << t + 1;
            EXPECT_EQ(team->m_divisionPosition, k.rank[t]) << "team " << t + 1;
            EXPECT_EQ(team->m_magicNumber, k.magic[t]) << "team " << t + 1;
        }
    }
    // The order itself: equal games behind, higher percentage first.
    SetRecord(1, {6, 4});
    SetRecord(2, {3, 1});
    SetRecord(3, {1, 5});
    CTeamArray teams;
    LoadDivisionTeams(teams, 0, 0);
    // Set to 1 beforehand so that the check for 0 below proves the call resets it.
    g_sortDescending = 1;
    InCallerSave([&] { ComputeDivisionStandings(teams, false); });
    ASSERT_EQ(teams.GetSize(), 3);
    // Teams 1 and 2 are both at +2, but 3-1 is .750 and 6-4 only .600.
    EXPECT_EQ(teams[0]->m_number, 2);
    EXPECT_EQ(teams[1]->m_number, 1);
    EXPECT_EQ(teams[2]->m_number, 3);
    EXPECT_EQ(g_sortDescending, 0);
    teams.DeleteAll();
}

TEST_F(SeasonTest, StandingsTextsShowGamesBehindAndStreaks) {
    EXPECT_EQ(CString(GamesBehindText(0)), "-");
    EXPECT_EQ(CString(GamesBehindText(4.0)), "4");
    EXPECT_EQ(CString(GamesBehindText(4.5)), "4.5");
    EXPECT_EQ(CString(StreakText(3)), "W3");
    EXPECT_EQ(CString(StreakText(-2)), "L2");
    EXPECT_EQ(CString(StreakText(0)), " ");
}

TEST_F(SeasonTest, SeasonAndDayCompletionFollowTheSchedule) {
    LoadLeague(OneDivisionOfThree());
    CScheduleDay empty = Day(100);
    // A day without games counts as played.
    EXPECT_TRUE(AreAllGamesPlayed(empty));
    // No team has a game yet: the season can never be complete.
    EXPECT_FALSE(IsRegularSeasonComplete());
    CScheduleDay day = Day(100);
    day.m_games[0].m_gameId = 1;
    day.m_games[0].m_homeTeam = 1;
    day.m_games[0].m_visitorTeam = 2;
    day.m_games[1].m_gameId = 2;
    day.m_games[1].m_homeTeam = 3;
    day.m_games[1].m_visitorTeam = 1;
    InCallerSave([&] { day.Save(100); });
    EXPECT_FALSE(AreAllGamesPlayed(day));
    // These flags change only the local copy, which is not saved again; the season check below
    // turns on the records stored by SetRecord.
    day.m_games[0].m_played = day.m_games[1].m_played = 1;
    EXPECT_TRUE(AreAllGamesPlayed(day));
    SetRecord(1, {1, 0});
    SetRecord(2, {0, 1});
    SetRecord(3, {0, 0});
    EXPECT_FALSE(IsRegularSeasonComplete()) << "team 1 has a game to play, team 3 too";
    SetRecord(1, {1, 1});
    SetRecord(3, {1, 0});
    // Team 1 has now played both its games, teams 2 and 3 their single one.
    EXPECT_TRUE(IsRegularSeasonComplete());
}

TEST_F(SeasonTest, LeagueTotalsAddUpTheReferenceSeason) {
    LoadSmallLeague();
    CLeagueTotals before = g_league->m_leagueTotals;
    long atBats = 0, hits = 0, walks = 0, hbp = 0;
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        const auto& ref = g_allPlayers[i]->m_referenceBatting;
        atBats += ref.m_atBats;
        hits += ref.m_hits;
        walks += ref.m_walks;
        hbp += ref.m_hitByPitch;
    }
    g_league->m_leagueTotals = CLeagueTotals();
    g_league->RecalculateTotals();
    EXPECT_EQ(g_league->m_leagueTotals.m_atBats, atBats);
    EXPECT_EQ(g_league->m_leagueTotals.m_plateAppearances, atBats + walks + hbp);
    EXPECT_DOUBLE_EQ(g_league->m_leagueTotals.m_average, static_cast<double>(hits) / atBats);
    // The totals the league was loaded with already equalled this sum.
    EXPECT_EQ(g_league->m_leagueTotals.m_atBats, before.m_atBats);
    // A new career league without reference at-bats keeps the old totals.
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) g_allPlayers[i]->m_referenceBatting = CSeasonBatting();
    g_league->RecalculateTotals();
    EXPECT_EQ(g_league->m_leagueTotals.m_atBats, atBats);
}
