#pragma once

#include <algorithm>

#include "data/Player.h"
#include "data/Schedule.h"
#include "platform/files/Folder.h"
#include "tests/historic/HistoricLeagueFixture.h"
#include "tools/exampledb/DeadBallDatabase.h"
#include "tools/exampledb/ExampleDatabase.h"

// The historic league of the invented dead-ball database of 1900, made as a
// user makes it (Create League, Historic League), and what it plays.
class DeadBallLeagueTest : public HistoricLeagueTest {
protected:
    // Writes the database into the program folder, unless it is there, and
    // makes a league of it named name, which is then open; what the
    // database's lines add up to. The league's ratings are partly drawn: the
    // numbers are seeded with seed first, so that they are the same whatever
    // ran before.
    CDeadBallSeason CreateDeadBallLeague(unsigned seed, const char* name = "Dead Ball") {
        CrtSrand(seed);
        CDeadBallSeason given;
        const char* path = "deadball1900";
        if (!IsFolder(g_appFolder + path)) {
            EXPECT_TRUE(CreateFolder(g_appFolder + path));
        }
        EXPECT_TRUE(WriteDeadBallDatabase(m_league->ProgramFolder() + "/" + path, &given));
        CreateHistoric(kDeadBallYear, name, path);
        EXPECT_TRUE(backend.ScriptDone());
        EXPECT_EQ(g_leagueFolder, CString(name) + ".lg");
        return given;
    }

    // Writes the README's example database of 1961 into the program folder
    // and makes its league, named name, which is then open; the numbers
    // seeded with seed first.
    void CreateExampleLeague(unsigned seed, const char* name = "Example 1961") {
        CrtSrand(seed);
        const char* path = "example1961";
        if (!IsFolder(g_appFolder + path)) {
            EXPECT_TRUE(CreateFolder(g_appFolder + path));
        }
        EXPECT_TRUE(WriteExampleDatabase(m_league->ProgramFolder() + "/" + path));
        CreateHistoric(1961, name, path);
        EXPECT_TRUE(backend.ScriptDone());
        EXPECT_EQ(g_leagueFolder, CString(name) + ".lg");
    }

    // The most errors one man of the open league made at one position in
    // its database's year.
    static int MostErrorsOfTheYear() {
        int most = 0;
        for (int i = 0; i < g_allPlayers.GetSize(); ++i)
            for (const CFieldingLine& line : g_allPlayers[i]->m_referenceFielding) most = std::max<int>(most, line.m_errors);
        return most;
    }

    // The games of the open league's schedule, those of them played, and
    // those on the days of tie-breakers and postseason games.
    struct ScheduleCount {
        int games = 0, played = 0, extra = 0;
    };
    static ScheduleCount CountSchedule() {
        ScheduleCount count;
        for (int d = 1; d <= 365; ++d) {
            CScheduleDay day;
            day.Load(d);
            for (const CScheduledGame& g : day.m_games) {
                if (g.m_gameId <= 0) continue;
                ++count.games;
                count.played += g.m_played != 0;
                count.extra += day.m_extraGames != 0;
            }
        }
        return count;
    }

    // The starts men made in the field at a position they are rated 0 for,
    // and all starts in the field, of the open league's season (catcher to
    // right field).
    struct FieldingStarts {
        long long unrated = 0, all = 0;
    };
    static FieldingStarts CountFieldingStarts() {
        FieldingStarts count;
        for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
            const CPlayer& p = *g_allPlayers[i];
            for (int position = 2; position <= 9; ++position) {
                const int starts = p.m_seasonFielding[position].m_gamesStarted;
                count.all += starts;
                if (p.m_positionRatings[position] == 0) count.unrated += starts;
            }
        }
        return count;
    }

    // Each club's most innings of the open league's season go to a pitcher
    // of at least 20 real innings.
    static void ExpectNoSpareArmLeadsHisClub() {
        for (int n = 1; n <= g_league->m_teamCount; ++n) {
            const CPlayer* leader = nullptr;
            int most = -1;
            const auto team = Team(n);
            for (uint16_t id : team->m_organization) {
                const CPlayer* p = id ? g_allPlayers[id - 1] : nullptr;
                if (!p || !p->m_isPitcher) continue;
                const int outs = 3 * p->m_seasonPitching.m_innings + p->m_seasonPitching.m_thirds;
                if (outs > most) most = outs, leader = p;
            }
            ASSERT_NE(leader, nullptr) << "club " << n;
            EXPECT_GE(leader->m_referencePitching.m_innings, 20) << "club " << n << ": player " << leader->m_id;
        }
    }

    // What a fan of the year sees of the season just played: the men in the
    // field start where they are rated (a club of these leagues always has a
    // rated man for each position; a man rated 0 may still come in during a
    // game), the pitchers of a few real innings pitch few, and none of them
    // is his club's workhorse.
    static void ExpectAsTheirYear() {
        const FieldingStarts fielding = CountFieldingStarts();
        printf("starts in the field where unrated %lld of %lld\n", fielding.unrated, fielding.all);
        EXPECT_EQ(fielding.unrated, 0);
        EXPECT_LE(Played().SmallSeasonShare(), 0.03);
        ExpectNoSpareArmLeadsHisClub();
    }

    // The open league's regular season in the database's terms: runs from
    // the schedule's results, the rest from the players' season lines.
    static CDeadBallSeason Played() {
        CDeadBallSeason played;
        for (int d = 1; d <= 365; ++d) {
            CScheduleDay day;
            day.Load(d);
            for (const CScheduledGame& g : day.m_games)
                if (g.m_gameId > 0 && g.m_played) played.runs += g.m_homeRuns + g.m_visitorRuns;
        }
        for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
            const CPlayer& p = *g_allPlayers[i];
            played.atBats += p.m_seasonBatting.m_atBats;
            played.hits += p.m_seasonBatting.m_hits;
            const CSeasonPitching& s = p.m_seasonPitching;
            const int outs = 3 * s.m_innings + s.m_thirds;
            played.teamGames += s.m_gamesStarted;
            played.outs += outs;
            played.earnedRuns += s.m_earnedRuns;
            played.walks += s.m_walks;
            played.homeRuns += s.m_homeRuns;
            played.completeGames += s.m_completeGames;
            if (p.m_isPitcher && p.m_referencePitching.m_innings < 20) played.smallSeasonOuts += outs;
            if (p.m_isPitcher && p.m_referencePitching.m_innings >= 200) played.workhorseOuts += outs;
            for (int position = 1; position <= 9; ++position)
                played.mostErrors = std::max<int>(played.mostErrors, p.m_seasonFielding[position].m_errors);
        }
        return played;
    }
};
