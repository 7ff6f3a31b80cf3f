// Whole seasons on the road a user takes: the regular season, the all-star
// game, the postseason to a champion, the move to the next year, the
// free-agent rounds and the rookie draft, season after season.

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "data/Park.h"
#include "data/Player.h"
#include "season/ScheduleScreen.h"
#include "season/SeasonDriver.h"
#include "tests/season/SeasonFixture.h"
#include "tests/support/CallerSave.h"

namespace {

struct CScheduleFacts {
    std::map<int, int> gamesOfTeam;
    std::set<int> ids;
    int duplicateIds = 0;
    int allStarGames = 0;
    int allStarDayOtherGames = 0;
};

CScheduleFacts ReadSchedule() {
    CScheduleFacts facts;
    for (int n = 1; n <= 365; ++n) {
        CScheduleDay day;
        day.Load(n);
        for (const CScheduledGame& game : day.m_games) {
            if (game.m_gameId == 0) continue;
            if (game.m_gameId == CScheduledGame::kAllStarGameId) {
                ++facts.allStarGames;
                continue;
            }
            if (n == g_league->m_allStarDay) ++facts.allStarDayOtherGames;
            if (!facts.ids.insert(game.m_gameId).second) ++facts.duplicateIds;
            if (day.m_extraGames) continue;
            ++facts.gamesOfTeam[game.m_homeTeam];
            ++facts.gamesOfTeam[game.m_visitorTeam];
        }
    }
    return facts;
}

int CountLines(const std::string& path, const std::string& text) {
    std::ifstream file(path);
    std::string line;
    int n = 0;
    while (std::getline(file, line))
        if (line.find(text) != std::string::npos) ++n;
    return n;
}

class SeasonRoadTest : public SeasonTest {
protected:
    // Two sub-leagues of two divisions: wild cards, three playoff rounds and
    // an all-star game, quick enough for the sanitizers.
    static CLeaguePlan RoadPlan(int games) {
        CLeaguePlan plan = CBuiltLeague::SmallPlan(11);
        plan.teamCount = 8;
        plan.divisionsPerSubLeague = 2;
        plan.freeAgents = 10;
        plan.scheduleGames = games;
        return plan;
    }

    void ExpectSoundLeague(int games, int seasonsPlayed) {
        SCOPED_TRACE("after season " + std::to_string(seasonsPlayed));
        // Ids are positions.
        for (int i = 0; i < g_allPlayers.GetSize(); ++i) ASSERT_EQ(g_allPlayers[i]->m_id, i + 1);
        // Every player in at most one organisation, and no retired player in any.
        std::map<int, int> owner;
        for (int t = 1; t <= g_league->m_teamCount; ++t) {
            auto team = Team(t);
            for (uint16_t id : team->m_organization) {
                if (id == 0) continue;
                ASSERT_LE(id, g_allPlayers.GetSize());
                EXPECT_EQ(owner.count(id), 0u) << "player " << id << " in teams " << owner[id] << " and " << t;
                owner[id] = t;
                EXPECT_FALSE(g_allPlayers[id - 1]->m_retired) << "retired player " << id << " still with team " << t;
            }
        }
        // The new season's schedule: every team its games, every id once.
        const CScheduleFacts facts = ReadSchedule();
        for (int t = 1; t <= g_league->m_teamCount; ++t) EXPECT_EQ(facts.gamesOfTeam.at(t), games) << "team " << t;
        EXPECT_EQ(facts.duplicateIds, 0);
        EXPECT_EQ(facts.allStarDayOtherGames, 0);
        // What the seasons wrote passes the checks the league is loaded with.
        EXPECT_TRUE(IsScheduleFileSound(*g_league));
        EXPECT_TRUE(IsParkFileSound(*g_league));
        // One recap heading per season, one draft due.
        EXPECT_EQ(CountLines(m_league->PathOf("NEWS/lhistory.txt"), " RECAP :"), seasonsPlayed);
        for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
            std::set<int> years;
            for (const CBattingHistoryRow& row : g_allPlayers[i]->m_battingHistory)
                if (!row.IsEmpty()) { EXPECT_TRUE(years.insert(row.m_year).second) << "player " << i + 1 << " twice in " << row.m_year; }
        }
        // retired.dat: each record its own number, marked retired.
        const int retired = ReadRetiredCount();
        for (int n = 1; n <= retired; ++n) {
            CPlayer p;
            LoadRetiredPlayer(n, &p);
            EXPECT_EQ(p.m_id, n);
            EXPECT_TRUE(p.m_retired);
        }
        // Files within their sizes.
        namespace fs = std::filesystem;
        EXPECT_LE(fs::file_size(m_league->PathOf("schedule.dat")), 366u * CScheduleDay::kSize);
        EXPECT_LE(fs::file_size(m_league->PathOf("Teams.dat")), (g_league->m_teamCount + 3u) * CTeam::kSize);
        // Record n at n record lengths, the count in front of record 1.
        EXPECT_EQ(fs::file_size(m_league->PathOf("players.dat")), (g_allPlayers.GetSize() + 1u) * CPlayer::RECORD_SIZE);
    }
};

TEST_F(SeasonRoadTest, ThreeSeasonsInARowEachToAChampionAndIntoTheNext) {
    constexpr int kGames = 24;
    LoadLeague(RoadPlan(kGames));
    CrtSrand(2024);
    ExpectSoundLeague(kGames, 0);
    CSeasonDriver driver;
    for (int season = 1; season <= 3; ++season) {
        SCOPED_TRACE("season " + std::to_string(season));
        const int year = g_league->m_year;
        ASSERT_TRUE(driver.PlayRegularSeason());
        // Tie-breakers come on top of the schedule's games.
        for (int t = 1; t <= g_league->m_teamCount; ++t) EXPECT_GE(Team(t)->m_gamesPlayed, kGames) << "team " << t;
        // The all-star game was played between two filled all-star teams.
        ASSERT_GT(g_league->m_allStarDay, 0);
        const CScheduleDay allStarDay = Day(g_league->m_allStarDay);
        EXPECT_EQ(allStarDay.m_games[0].m_gameId, CScheduledGame::kAllStarGameId);
        EXPECT_TRUE(allStarDay.m_games[0].m_played);
        for (int k = 1; k <= 2; ++k) EXPECT_GE(Team(g_league->m_teamCount + k)->CountActive(), 20) << "all-star team " << k;
        ASSERT_TRUE(driver.PlayPostseason());
        EXPECT_TRUE(IsScheduleFileSound(*g_league)) << "the season's results";
        EXPECT_GE(g_league->m_championTeam, 1);
        EXPECT_LE(g_league->m_championTeam, g_league->m_teamCount);
        driver.ProceedToNextSeason();
        EXPECT_EQ(g_league->m_year, year + 1);
        EXPECT_FALSE(g_league->m_seasonOver);
        EXPECT_EQ(g_league->m_currentDay, g_league->m_openingDay);
        driver.RunFreeAgency();
        EXPECT_FALSE(g_league->m_freeAgencyOpen);
        driver.RunRookieDraft();
        EXPECT_FALSE(g_league->m_rookieDraftPending);
        ExpectSoundLeague(kGames, season);
    }
}

}  // namespace

namespace {

TEST_F(SeasonRoadTest, BuiltLeaguesComeWithTheirSeasonAndEachPlayersTeam) {
    struct Case {
        bool allStarBreak;
        int subLeagues;
        bool allStarGame;
    } const cases[] = {{true, 2, true}, {false, 2, false}, {true, 1, false}};
    for (const Case& c : cases) {
        CLeaguePlan plan = RoadPlan(30);
        plan.allStarBreak = c.allStarBreak;
        plan.subLeagueCount = c.subLeagues;
        LoadLeague(plan);
        const CScheduleFacts facts = ReadSchedule();
        for (int t = 1; t <= g_league->m_teamCount; ++t) EXPECT_EQ(facts.gamesOfTeam.at(t), 30);
        EXPECT_EQ(facts.allStarGames, c.allStarGame ? 1 : 0);
        EXPECT_EQ(g_league->m_allStarDay != 0, c.allStarGame) << "no all-star day without its game";
        auto team = Team(3);
        team->LoadOrganization();
        ASSERT_GT(team->m_roster.GetSize(), 0);
        const std::string abbreviation(team->m_abbreviation, strnlen(team->m_abbreviation, 5));
        // The season in progress (the first open row, after his past
        // seasons, which may have been with other clubs) names his club.
        for (int i = 0; i < team->m_roster.GetSize(); ++i) {
            const CBattingHistoryRow& open = team->m_roster[i]->CurrentBattingHistoryRow();
            EXPECT_EQ(open.m_year, 0);
            EXPECT_EQ(std::string(open.m_teams, strnlen(open.m_teams, CBattingHistoryRow::TEAMS_SIZE)), abbreviation);
        }
        m_league.reset();
    }
}

TEST_F(SeasonRoadTest, AStaleAllStarDayVoidsNoGameAndSimDayStopsAtTheEnd) {
    LoadSmallLeague();
    g_league->m_allStarDay = g_league->m_currentDay;  // left standing by an old schedule
    CScheduleDay today = Day(g_league->m_currentDay);
    today.m_games[0].m_gameId = 1;
    today.m_games[0].m_homeTeam = 1;
    today.m_games[0].m_visitorTeam = 2;
    InCallerSave([&] { today.Save(g_league->m_currentDay); });
    {
        CLeagueCalendarScreen screen;
        screen.SimulateDay();
    }
    EXPECT_EQ(Team(1)->m_gamesPlayed, 1);
    EXPECT_EQ(Team(2)->m_gamesPlayed, 1);

    // Past the schedule's last day, or with the season over, a day does not move.
    for (int over = 0; over <= 1; ++over) {
        g_league->m_currentDay = static_cast<int16_t>(over ? 200 : 366);
        g_league->m_seasonOver = static_cast<uint8_t>(over);
        const int before = g_league->m_currentDay;
        CLeagueCalendarScreen screen;
        screen.SimulateDay();
        EXPECT_EQ(g_league->m_currentDay, before);
    }
    EXPECT_LE(std::filesystem::file_size(m_league->PathOf("schedule.dat")), 366u * CScheduleDay::kSize);
}

}  // namespace
