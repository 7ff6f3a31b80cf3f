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
