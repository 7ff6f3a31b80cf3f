#include <gtest/gtest.h>

#include "tests/game/GameTestSupport.h"

namespace {

CPlayer* StaffPitcher(CTeam* team, int slot) { return team->FindPlayer(team->m_pitchingStaff[slot]); }

void EditTeam(int number, const std::function<void(CTeam&)>& edit) {
    CTeam team;
    team.Load(number);
    edit(team);
    team.Save(number);
}

}  // namespace

TEST(PitchLimit, TableRows) {
    struct Row {
        const char* name;
        int staffSlot;  // 0 rotation, 5 long relief
        int stamina;
        int counts[5];
        int expected;
        // In a replay league, a starter's real season: of his 36 starts the
        // finished ones, and his innings a start; and his season so far.
        bool replay = false;
        int complete = 0;
        double inningsPerStart = 0;
        int seasonStarts = 0, seasonComplete = 0;
        bool startsToday = false;  // he is his club's starter of the game
        bool bullpenSpent = false;  // every pitcher out of the rotation has had his innings
    };
    const Row rows[] = {
        {"reliever of duration 3", 5, 3, {0, 0, 0, 0, 0}, 46},
        {"reliever with 200 pitches in four days", 5, 3, {0, 50, 50, 50, 50}, 15},
        {"starter with a heavy day three days ago", 0, 2, {0, 0, 100, 0, 0}, 36},
        {"starter whose heavy day was yesterday", 0, 2, {0, 0, 0, 0, 100}, 15},
        {"rested starter of duration 5", 0, 5, {0, 0, 0, 0, 0}, 126},
        // A replay league's starter left to finish lasts the whole game, and
        // goes out again on his third or fourth day, his last start behind
        // him: the pitches of nine innings over his duration's, whatever it
        // is, and whatever his real innings a start.
        {"rested finisher of 8.8 innings a start", 0, 5, {0, 0, 0, 0, 0}, 169, true, 32, 8.8},
        {"finisher on his fourth day", 0, 5, {0, 140, 0, 0, 0}, 169, true, 32, 8.8},
        {"finisher on his third day", 0, 5, {0, 0, 140, 0, 0}, 169, true, 32, 8.8},
        {"finisher of 7 innings a start, of duration 3", 0, 3, {0, 0, 0, 0, 0}, 169, true, 32, 7.0},
        {"finisher who relieved two days ago", 0, 5, {0, 0, 0, 60, 0}, 159, true, 32, 8.8},
        // Left to finish while he has finished fewer than his real share of
        // his starts: no step at half of them.
        {"a third finished, behind his share", 0, 5, {0, 140, 0, 0, 0}, 169, true, 12, 8.8, 9, 2},
        {"a third finished, at his share", 0, 5, {0, 140, 0, 0, 0}, 96, true, 12, 8.8, 9, 3},
        {"half finished, behind his share", 0, 5, {0, 140, 0, 0, 0}, 169, true, 18, 8.8, 10, 4},
        {"half finished, at his share", 0, 5, {0, 140, 0, 0, 0}, 96, true, 18, 8.8, 10, 5},
        {"none finished", 0, 5, {0, 140, 0, 0, 0}, 96, true, 0, 8.8},
        {"career league's finisher on his fourth day", 0, 5, {0, 140, 0, 0, 0}, 96, false, 32, 8.8},
        // At his share, he lasts as long as his real starts he did not
        // finish (22 of 36 finished at 7.47 innings a start leave 5.07 for
        // the others) and three quarters of an inning more (the knockouts
        // among them cut his limit short too), at most an inning and a half
        // less than his duration: 10 of 36 at 7.0 leave 6.23, a third of an
        // inning short of his duration's 7.3 with the three quarters.
        {"at his share, his unfinished starts short", 0, 5, {0, 140, 0, 0, 0}, 59, true, 22, 7.47, 10, 7},
        {"at his share, his unfinished starts a little short", 0, 5, {0, 140, 0, 0, 0}, 88, true, 10, 7.0, 10, 3},
        // ...unless his bullpen has had its innings: then they are his.
        {"at his share, his unfinished starts short, the bullpen spent", 0, 5, {0, 140, 0, 0, 0}, 96, true, 22, 7.47, 10,
         7, false, true},
        // A replay club's man of real starts out of its rotation who starts
        // today is its starter; a career league's spot starter keeps the
        // limit of his relief.
        {"a man of real starts out of the rotation, starting today", 5, 3, {0, 0, 0, 0, 0}, 106, true, 0, 6.0, 0, 0, true},
        {"a career league's reliever starting today", 5, 3, {0, 0, 0, 0, 0}, 46, false, 0, 6.0, 0, 0, true},
    };
    GameSituation s;
    CGame& g = s.Game();
    CTeam* team = g.m_teams[1];
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CPlayer* p = StaffPitcher(team, row.staffSlot);
        ASSERT_NE(p, nullptr);
        p->m_starterStamina = p->m_relieverStamina = static_cast<uint8_t>(row.stamina);
        for (int d = 0; d < 5; ++d) p->m_recentPitchCounts[d] = static_cast<uint8_t>(row.counts[d]);
        g_league->m_replayMode = row.replay ? 1 : 0;
        p->m_pitcherRole = 1;
        p->m_realLifeRegular = 1;
        p->m_referencePitching.m_games = 40;
        p->m_referencePitching.m_gamesStarted = 36;
        p->m_referencePitching.m_completeGames = static_cast<uint8_t>(row.complete);
        p->m_referencePitching.m_inningsPerStart = row.inningsPerStart;
        p->m_seasonPitching.m_gamesStarted = static_cast<uint8_t>(row.seasonStarts);
        p->m_seasonPitching.m_completeGames = static_cast<uint8_t>(row.seasonComplete);
        g.m_currentTeam = team;
        CPlayer* starter = team->m_fielders[0];
        if (row.startsToday) team->m_fielders[0] = p;
        team->m_gamesPlayed = 100;
        g_league->m_gamesPerSeason = 162;
        for (int i = 0; i < team->m_roster.GetSize(); ++i) {
            CPlayer* other = team->m_roster[i];
            if (!other->m_isPitcher || !CTeam::IsNotInRotation(team, other->m_id)) continue;
            other->m_referencePitching.m_innings = 60;
            other->m_seasonPitching.m_innings = row.bullpenSpent ? 90 : 20;
        }
        ScriptRandomValues({LOWEST, LOWEST});
        g.SetPitchLimit(p);
        team->m_fielders[0] = starter;
        EXPECT_EQ(ScriptedRandomValuesLeft(), 0);
        EXPECT_EQ(p->m_pitchLimit, row.expected);
    }
}

TEST(StartingPitcher, SpotStarterAtOneHundredAlwaysAndAtZeroNever) {
    for (int chance : {100, 0}) {
        SCOPED_TRACE(chance);
        int spotId = 0, slotId = 0;
        GameSituation s([&]() {
            EditTeam(2, [&](CTeam& t) {
                t.m_nextStarter = t.m_rotationSize;
                if (t.m_pitchingStaff[18] == 0) t.m_pitchingStaff[18] = t.m_pitchingStaff[5];
                t.m_spotStarterChance = static_cast<uint8_t>(chance);
                spotId = t.m_pitchingStaff[18];
                slotId = t.m_pitchingStaff[t.m_rotationSize - 1];
            });
        });
        CPlayer* starter = s.Game().m_teams[1]->m_fielders[0];
        ASSERT_NE(starter, nullptr);
        EXPECT_EQ(starter->m_id, chance == 100 ? spotId : slotId);
    }
}

TEST(StartingPitcher, DecidingGameGoesBackToTheFirstRestedStarter) {
    for (int next : {1, 4}) {
        SCOPED_TRACE(next);
        int expectedId = 0;
        GameSituation s([&]() {
            g_league->m_inPostseason = 1;
            g_league->m_playoffRound = 1;
            g_league->m_seriesLength[0] = 7;
            g_league->m_seriesTeams[0][0] = 1;
            g_league->m_seriesTeams[0][4] = 2;
            g_league->m_seriesWins[0][0] = 3;
            g_league->m_seriesWins[0][4] = 3;
            EditTeam(2, [&](CTeam& t) {
                t.m_nextStarter = static_cast<uint8_t>(next);
                t.m_rotationSize = 5;
                expectedId = t.m_pitchingStaff[0];
            });
        });
        CGame& g = s.Game();
        EXPECT_TRUE(g.m_decidingGame);
        EXPECT_EQ(g.m_seriesGame, 7);
        EXPECT_EQ(g.m_seriesWinsNeeded, 4);
        EXPECT_EQ(g.m_teams[1]->m_fielders[0]->m_id, expectedId);
        EXPECT_EQ(g.m_teams[1]->m_nextStarter, 1);
        // A postseason game draws a near-full house.
        EXPECT_GE(g.m_attendance, g.m_park->m_capacity - 99);
        EXPECT_LE(g.m_attendance, g.m_park->m_capacity);
    }
}

TEST(Attendance, LoyaltyRecordOpenerAndTicketPrice) {
    struct Row {
        const char* name;
        int loyalty, price, games, homeWins;
        double winPct;
        int rawPct;  // RandomInt(10)
        int expectedPct;
        bool sellOut;
    };
    const Row rows[] = {
        {"loyalty 7 at $7, .600 after 60 games", 7, 7, 60, 30, .600, 8, 98, true},
        {"loyalty 7 at $7, just short of a sell-out", 7, 7, 60, 30, .600, 7, 97, false},
        {"home opener adds thirty before the price", 4, 7, 0, 0, .000, 1, 91, false},
        {"a $10 ticket cuts to 54 percent", 4, 10, 0, 0, .000, 1, 49, false},
        {"cut to 100 percent", 7, 4, 0, 0, .000, 10, 100, true},
    };
    GameSituation s;
    CGame& g = s.Game();
    CTeam* home = g.m_teams[1];
    g.m_park->m_capacity = 40000;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        home->m_fanLoyalty = static_cast<uint8_t>(row.loyalty);
        home->m_ticketPrice = row.price;
        home->m_gamesPlayed = static_cast<uint8_t>(row.games);
        home->m_homeWins = static_cast<uint8_t>(row.homeWins);
        home->m_homeLosses = 0;
        home->m_winPct = row.winPct;
        ScriptRandomValues({RawFor(10, row.rawPct), RawFor(50, 25)});
        g.ComputeAttendance();
        EXPECT_EQ(ScriptedRandomValuesLeft(), 0);
        EXPECT_EQ(g.m_attendance, 40000 * row.expectedPct / 100);
        EXPECT_EQ(g.m_sellOut != 0, row.sellOut);
    }
}

TEST(CategoryRanks, TiesShareARankAndTheNextTakesItsPlace) {
    GameSituation s;
    CGame& g = s.Game();
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        g_allPlayers[i]->m_seasonBatting = CSeasonBatting();
        g_allPlayers[i]->m_seasonPitching = CSeasonPitching();
        for (int16_t& rank : g_allPlayers[i]->m_categoryRanks) rank = 0;
    }
    CTeam* team = g.m_teams[0];
    CPlayer* hitters[3] = {s.Runner(0), s.Runner(1), s.Runner(2)};
    const int homeRuns[3] = {10, 10, 5};
    for (int i = 0; i < 3; ++i) {
        hitters[i]->m_seasonBatting.m_atBats = 100;
        hitters[i]->m_seasonBatting.m_homeRuns = static_cast<uint8_t>(homeRuns[i]);
    }
    (void)team;
    g.ComputeCategoryRanks();
    EXPECT_EQ(hitters[0]->m_categoryRanks[2], 1);
    EXPECT_EQ(hitters[1]->m_categoryRanks[2], 1);
    EXPECT_EQ(hitters[2]->m_categoryRanks[2], 3);
}
