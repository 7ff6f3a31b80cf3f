/*
 * Builds leagues in folders, damages their records or files, and checks that the value checks and
 * ReadLeagueData accept what a league may hold and refuse the rest. An empty string from
 * ReadLeagueData means the league loaded; a refusal is matched by the file name in its text. Most
 * of the checks run from tables whose cases each hold a change to make and the answer expected,
 * starting from fresh data each time. Tests that call ReadLeagueData directly share the globals
 * g_league, g_allPlayers and g_injuryTypes, and release them by hand. The last test covers the
 * writing side, where a refused value stops the program in checked builds.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "data/Injury.h"
#include "data/League.h"
#include "data/Park.h"
#include "data/Player.h"
#include "data/RecordChecks.h"
#include "data/RecordCodec.h"
#include "data/Schedule.h"
#include "data/Startup.h"
#include "data/Team.h"
#include "tests/fixtures/LeagueFixture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/CallerSave.h"

namespace {

// Every record of a league the builder writes passes the value checks: the
// checks refuse damage, never a league the program made.
void ExpectEveryRecordSound(const CLeaguePlan& plan) {
    CBuiltLeague league(plan);
    // A failed ASSERT returns from this helper alone, so the calling test still goes on to its
    // next plan.
    ASSERT_TRUE(league.Built());
    league.Load();
    ASSERT_GT(g_allPlayers.GetSize(), 0);
    // Players sit at index i with number i + 1, while teams below are loaded by their number, from
    // 1 up to and including m_teamCount.
    for (int i = 0; i < g_allPlayers.GetSize(); ++i)
        EXPECT_TRUE(IsSoundPlayerRecord(*g_allPlayers[i])) << plan.folder.c_str() << " player " << i + 1;
    for (int n = 1; n <= g_league->m_teamCount; ++n) {
        CTeam team;
        team.Load(n);
        EXPECT_TRUE(IsSoundTeamRecord(team)) << plan.folder.c_str() << " team " << n;
    }
    // The park and schedule checks take the league instead of a single record, so they need the
    // g_league that is in place after Load.
    EXPECT_TRUE(IsParkFileSound(*g_league)) << plan.folder.c_str();
    EXPECT_TRUE(IsScheduleFileSound(*g_league)) << plan.folder.c_str();
}

}  // namespace

TEST(RecordChecks, BuiltLeaguesPass) {
    ExpectEveryRecordSound(CBuiltLeague::SmallPlan());
    ExpectEveryRecordSound(CLeaguePlan());
    // This plan asks for 40 scheduled games, so the schedule check also meets days that hold
    // games.
    CLeaguePlan season = CBuiltLeague::SmallPlan(3);
    season.scheduleGames = 40;
    ExpectEveryRecordSound(season);
}

// The leagues that come with the program, as the build stages them, load.
TEST(RecordChecks, StagedLeaguesPass) {
    TempFolder program;
    ASSERT_EQ(StageProgramLeagues(program.Path().c_str()), 4);
    // The trailing backslash matters because the league folders below are given relative to this
    // one, such as create\2000.
    g_appFolder = CString(program.Path().c_str()) + "\\";
    for (const char* folder : {"ZOD2000.LG", "create\\2000", "create\\1999"}) {
        g_leagueFolder = folder;
        // On failure the text ReadLeagueData returned is printed by the comparison, which tells
        // which file of the folder was refused.
        EXPECT_STREQ(ReadLeagueData(), "") << folder;
        // No CBuiltLeague stands behind these readings, so what each one loaded is released here
        // before the next folder is read. Setting g_league to null keeps later code from using or
        // deleting the freed league.
        g_allPlayers.DeleteAll();
        g_injuryTypes.DeleteAll();
        delete g_league;
        g_league = nullptr;
    }
    // Both folder names are globals that outlive the test; left set, they would point later tests
    // into this test's temporary folder.
    g_appFolder = "";
    g_leagueFolder = "";
}

// A league saved by a build whose drop of range took a few thousandths off
// a fielding percentage of nothing reads, that percentage as none; a value
// no drop can make is still damage, and the league is refused.
TEST(RecordChecks, AFieldingPercentageAFewThousandthsBelowNothingReadsAsNone) {
    // The first value is the small shortfall that is read as 0.0; the second is far outside it and
    // must get the league refused.
    for (const double written : {-0.014, -5.0}) {
        SCOPED_TRACE(written);
        CBuiltLeague league(CBuiltLeague::SmallPlan());
        ASSERT_TRUE(league.Built());
        league.Load();
        ASSERT_GT(g_allPlayers.GetSize(), 0);
        CPlayer* man = g_allPlayers[0];
        man->m_positionFieldingPct[8] = written;
        // The id is copied now because man points into g_allPlayers, which is emptied before the
        // file is read again.
        const int id = man->m_id;
        // Written as that build wrote it, past the writer's own checks.
        const std::vector<unsigned char> bytes = EncodeRecord(*man, CPlayer::RECORD_SIZE);
        {
            // Opening for both input and output keeps the rest of the file; output alone would
            // truncate it and the reading would fail for another reason. The inner scope closes
            // the stream, so the bytes are on file before ReadLeagueData runs.
            std::fstream file(league.PathOf("players.dat"), std::ios::binary | std::ios::in | std::ios::out);
            // Records are placed by id with a place 0 in front, so player 1 starts RECORD_SIZE
            // bytes into the file, not at its beginning.
            file.seekp(static_cast<std::streamoff>(id) * CPlayer::RECORD_SIZE);
            file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            ASSERT_TRUE(file.good());
        }
        // The loaded league is dropped so that the values checked below can come from the file
        // alone, not from the player changed in memory.
        g_allPlayers.DeleteAll();
        g_injuryTypes.DeleteAll();
        delete g_league;
        g_league = nullptr;
        const CString refused = ReadLeagueData();
        // -0.014 lies above -1 and takes the loading branch; -5.0 takes the refusing one.
        if (written > -1) {
            EXPECT_STREQ(refused, "");
            // Ids start at 1, so a size of at least id is what makes index id - 1 valid on the
            // next line.
            ASSERT_GE(g_allPlayers.GetSize(), id);
            EXPECT_EQ(g_allPlayers[id - 1]->m_positionFieldingPct[8], 0.0);
        } else {
            EXPECT_NE(std::string(refused).find("players.dat"), std::string::npos) << refused;
        }
    }
}

namespace {

std::string ReadWhole(const std::string& path) {
    // Binary mode keeps the bytes and their count exact; in text mode Windows would translate line
    // ends and the size checks against whole records could fail.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteWhole(const std::string& path, const std::string& bytes) {
    // The unnamed stream is destroyed at the end of this statement, so the file is written and
    // closed on return. Truncation drops longer leftovers, and a file that was removed is created
    // again.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace

// A league plays in the parks and on the days Park.dat and schedule.dat
// hold: a file removed, emptied or cut short loses some of them and the
// league is refused, naming the file, while a league whose schedule is still
// to be made, or whose postseason ran past the calendar's last day, loads.
TEST(RecordChecks, ParkAndScheduleFilesHoldEveryParkAndDayTheLeaguePlays) {
    CLeaguePlan plan = CBuiltLeague::SmallPlan(5);
    plan.scheduleGames = 20;
    CBuiltLeague league(plan);
    ASSERT_TRUE(league.Built());
    const std::string parks = league.PathOf("Park.dat");
    const std::string schedule = league.PathOf("schedule.dat");
    const std::string builtParks = ReadWhole(parks);
    const std::string builtSchedule = ReadWhole(schedule);
    // Exact sizes are asserted because the cuts below count in records: parks 0 to 35, and
    // schedule days 0 to 365.
    ASSERT_EQ(builtParks.size(), 36u * CPark::kSize);
    ASSERT_EQ(builtSchedule.size(), 366u * CScheduleDay::kSize);
    // The first day with a regular game, and that game's slot.
    int gameDay = 0;
    // Day 0 is skipped and the search stops at the first match. It looks at slot 0 alone, which is
    // the slot the last case changes.
    for (int n = 1; n <= 365 && gameDay == 0; ++n) {
        CScheduleDay day;
        DecodeRecord(day, reinterpret_cast<const unsigned char*>(builtSchedule.data()) + n * CScheduleDay::kSize,
                     CScheduleDay::kSize);
        if (day.m_games[0].m_gameId != 0 && day.m_games[0].m_gameId != CScheduledGame::kAllStarGameId) gameDay = n;
    }
    ASSERT_GT(gameDay, 0);
    // Cutting to n records keeps numbers 0 to n - 1. A Park.dat of 32 records still has park 31
    // and loads; one of 31 records has lost it and is refused.
    auto cut = [](const std::string& path, size_t size) { std::filesystem::resize_file(path, size); };
    // The changes capture paths and gameDay by reference and run later, inside the loop. Some
    // resize or remove a file directly, others save a record. Saving day 370 makes the file longer
    // than its 366 records, which is accepted. A blank park passes the value check by itself, yet
    // is refused here when it stands at a team's number.
    const struct {
        const char* name;
        std::function<void()> change;
        const char* refused;  // nullptr: the league loads
    } cases[] = {
        {"as built", [] {}, nullptr},
        {"Park.dat cut after the minor leagues' park", [&] { cut(parks, 32 * CPark::kSize); }, nullptr},
        {"the schedule erased, its games still to be made", [] { g_league->EraseSchedule(); }, nullptr},
        {"a postseason day past the calendar's end", [] { CScheduleDay().Save(370); }, nullptr},
        {"Park.dat removed", [&] { std::filesystem::remove(parks); }, "Park.dat"},
        {"Park.dat emptied", [&] { cut(parks, 0); }, "Park.dat"},
        {"Park.dat cut before the last team's park", [&] { cut(parks, 4 * CPark::kSize); }, "Park.dat"},
        {"Park.dat cut before the minor leagues' park", [&] { cut(parks, 31 * CPark::kSize); }, "Park.dat"},
        {"a team's park emptied", [] { CPark().Save(3); }, "Park.dat"},
        {"schedule.dat removed", [&] { std::filesystem::remove(schedule); }, "schedule.dat"},
        {"schedule.dat emptied", [&] { cut(schedule, 0); }, "schedule.dat"},
        {"schedule.dat cut at a day", [&] { cut(schedule, 200 * CScheduleDay::kSize); }, "schedule.dat"},
        {"schedule.dat cut within its last day", [&] { cut(schedule, 366 * CScheduleDay::kSize - 24); }, "schedule.dat"},
        {"a regular game under the all-star game's id",
         [&] {
             CScheduleDay day;
             day.Load(gameDay);
             // The two teams stay ordinary ones, so the id no longer fits the game, and a regular
             // game of the schedule would be lost under it.
             day.m_games[0].m_gameId = CScheduledGame::kAllStarGameId;
             day.Save(gameDay);
         },
         "schedule.dat"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both files are restored first, whichever one the previous case damaged, so a refusal can
        // come from this case's change alone.
        WriteWhole(parks, builtParks);
        WriteWhole(schedule, builtSchedule);
        // This reading shows that the restored files load, and it puts in place the g_league that
        // the erasing case calls. It has to come before the change.
        ASSERT_STREQ(ReadLeagueData(), "");
        // A change made through the records is made in a save, as an editor
        // makes it.
        InCallerSave([&] { c.change(); });
        // The second reading is the one under test, as it meets the changed files.
        const CString refused = ReadLeagueData();
        if (c.refused == nullptr) {
            EXPECT_STREQ(refused, "");
        } else {
            EXPECT_NE(std::string(refused.c_str()).find(c.refused), std::string::npos) << refused.c_str();
        }
    }
    // The last reading's data is released here. Deleting g_league is also right when it is null,
    // since delete then does nothing.
    g_allPlayers.DeleteAll();
    g_injuryTypes.DeleteAll();
    delete g_league;
    g_league = nullptr;
}

namespace {

// An ordinary park: neutral factors, fences and walls of a real park.
CPark SoundPark() {
    // The values lie well inside the accepted ranges, so a case that changes one of them is judged
    // by that value alone.
    CPark park;
    for (int16_t& factor : park.m_factors) factor = 100;
    const int16_t fences[7] = {330, 370, 385, 400, 385, 370, 330};
    for (int zone = 0; zone < 7; ++zone) {
        park.m_fenceDistances[zone] = fences[zone];
        park.m_wallHeights[zone] = 10;
    }
    park.m_capacity = 42000;
    return park;
}

}  // namespace

// Each park value is checked against what the park editor takes; a place
// never written holds no park and passes.
TEST(RecordChecks, ParkValuesWithinWhatTheEditorTakes) {
    // The cases stand on both sides of the limits: factors pass at 1 and 200 and fail at 0 and
    // 201, fences fail at 1000, walls at 100, and capacity passes at 250000 and fails at 250001.
    // The last case shows that an empty place passes only while wholly blank: a capacity of 5 is
    // in range, but it ends that exemption.
    const struct {
        const char* name;
        std::function<void(CPark&)> change;
        bool sound;
    } cases[] = {
        {"an ordinary park", [](CPark&) {}, true},
        {"an empty place", [](CPark& p) { p = CPark(); }, true},
        {"factors at 1 and 200", [](CPark& p) { p.m_hrFactor = 1, p.m_triplesFactor = 200; }, true},
        {"edges of the rest", [](CPark& p) {
             // A wall height of 0 is accepted, while the negative one further down is not.
             p.m_fenceDistances[0] = 999, p.m_wallHeights[6] = 99, p.m_wallHeights[0] = 0;
             p.m_type = 2, p.m_surface = 1, p.m_capacity = 250000;
         }, true},
        {"an AVG factor of 1000", [](CPark& p) { p.m_avgFactor = 1000; }, false},
        {"an HR vs L factor of -100", [](CPark& p) { p.m_hrVsLeftFactor = -100; }, false},
        {"a doubles factor of 0", [](CPark& p) { p.m_doublesFactor = 0; }, false},
        {"a triples factor of 201", [](CPark& p) { p.m_triplesFactor = 201; }, false},
        {"a fence of 1000 feet", [](CPark& p) { p.m_fenceDistances[3] = 1000; }, false},
        {"a fence below 0", [](CPark& p) { p.m_fenceDistances[6] = -1; }, false},
        {"a wall of 100 feet", [](CPark& p) { p.m_wallHeights[2] = 100; }, false},
        {"a wall below 0", [](CPark& p) { p.m_wallHeights[4] = -3; }, false},
        {"type 3", [](CPark& p) { p.m_type = 3; }, false},
        {"surface -1", [](CPark& p) { p.m_surface = -1; }, false},
        {"capacity below 0", [](CPark& p) { p.m_capacity = -1; }, false},
        {"capacity of 250001", [](CPark& p) { p.m_capacity = 250001; }, false},
        {"an empty place with one byte set", [](CPark& p) { p = CPark(); p.m_capacity = 5; }, false},
    };
    for (const auto& c : cases) {
        // Each case gets its own park, so no change carries over to the next.
        CPark park = SoundPark();
        c.change(park);
        EXPECT_EQ(IsSoundParkRecord(park), c.sound) << c.name;
    }
}

// The values of a schedule day the game and the calendar rely on, in a
// league of four teams on day 100.
TEST(RecordChecks, ScheduleDaysHoldGamesTheLeagueCanPlay) {
    // A slot with game id 0 counts as empty and its other values are not judged, which is why home
    // team 99 passes there. With the all-star id, 5000, the teams must be the two numbers after
    // the league's last: 5 and 6 in a league of four.
    const struct {
        const char* name;
        int dayNumber;
        std::function<void(CScheduleDay&, CLeague&)> change;
        bool sound;
    } cases[] = {
        {"an ordinary day", 100, [](CScheduleDay&, CLeague&) {}, true},
        {"an empty day past the file's end", 200, [](CScheduleDay& d, CLeague&) { d = CScheduleDay(); }, true},
        {"an empty slot keeps what it held", 100,
         [](CScheduleDay& d, CLeague&) { d.m_games[0].m_gameId = 0, d.m_games[0].m_homeTeam = 99; }, true},
        {"today's result", 100, [](CScheduleDay& d, CLeague&) { d.m_games[0].m_played = 1; }, true},
        {"the all-star game before and after", 100,
         [](CScheduleDay& d, CLeague&) {
             // Slot 1 holds the all-star game with its teams not yet filled in, and slot 2 the
             // same game played between 5 and 6. Both must pass beside the ordinary game in slot
             // 0.
             d.m_games[1] = CScheduledGame();
             d.m_games[1].m_gameId = CScheduledGame::kAllStarGameId;
             d.m_games[2] = d.m_games[1];
             d.m_games[2].m_homeTeam = 5, d.m_games[2].m_visitorTeam = 6, d.m_games[2].m_played = 1;
         }, true},
        {"an internet league's result ahead", 101,
         [](CScheduleDay& d, CLeague& l) { d.m_games[0].m_played = 1, l.m_internetLeague = 1; }, true},
        {"the highest game id", 100, [](CScheduleDay& d, CLeague&) { d.m_games[0].m_gameId = 32767; }, true},
        {"a game id below 0", 100, [](CScheduleDay& d, CLeague&) { d.m_games[0].m_gameId = -1; }, false},
        {"a game id beyond the counter", 100, [](CScheduleDay& d, CLeague&) { d.m_games[0].m_gameId = 32768; }, false},
        {"a team playing itself", 100, [](CScheduleDay& d, CLeague&) { d.m_games[0].m_visitorTeam = 1; }, false},
        {"no home team", 100, [](CScheduleDay& d, CLeague&) { d.m_games[0].m_homeTeam = 0; }, false},
        {"the league's last team", 100, [](CScheduleDay& d, CLeague&) { d.m_games[0].m_visitorTeam = 4; }, true},
        {"a visitor beyond the teams", 100, [](CScheduleDay& d, CLeague&) { d.m_games[0].m_visitorTeam = 5; }, false},
        {"an all-star team beyond the two", 100,
         [](CScheduleDay& d, CLeague&) { d.m_games[0].m_gameId = 5000, d.m_games[0].m_homeTeam = 7; }, false},
        {"the all-star game's id between two teams", 100,
         [](CScheduleDay& d, CLeague&) { d.m_games[0].m_gameId = 5000; }, false},
        {"the all-star game's id between an all-star team and a team", 100,
         [](CScheduleDay& d, CLeague&) { d.m_games[0].m_gameId = 5000, d.m_games[0].m_homeTeam = 5; }, false},
        {"an all-star team against itself", 100,
         [](CScheduleDay& d, CLeague&) {
             // Team 6 is a valid all-star side, so it is the pairing with itself that is refused.
             d.m_games[0].m_gameId = 5000, d.m_games[0].m_homeTeam = 6, d.m_games[0].m_visitorTeam = 6;
         }, false},
        {"a later day's result", 101,
         [](CScheduleDay& d, CLeague&) { d.m_games[0].m_played = 1, d.m_games[0].m_homeRuns = 200; }, false},
        {"played 2", 100, [](CScheduleDay& d, CLeague&) { d.m_games[0].m_played = 2; }, false},
        {"started 7", 100, [](CScheduleDay& d, CLeague&) { d.m_games[0].m_started = 7; }, false},
        {"a winning pitcher below 0", 100, [](CScheduleDay& d, CLeague&) { d.m_games[0].m_winningPitcher = -4; }, false},
        {"a losing pitcher beyond the ids", 100,
         [](CScheduleDay& d, CLeague&) { d.m_games[0].m_losingPitcher = 40000; }, false},
        {"weekday 8", 100, [](CScheduleDay& d, CLeague&) { d.m_weekday = 8; }, false},
        {"month 13", 100, [](CScheduleDay& d, CLeague&) { d.m_month = 13; }, false},
        {"day of the month 32", 100, [](CScheduleDay& d, CLeague&) { d.m_dayOfMonth = 32; }, false},
        {"day number 366", 100, [](CScheduleDay& d, CLeague&) { d.m_dayNumber = 366; }, false},
        {"extra games 2", 100, [](CScheduleDay& d, CLeague&) { d.m_extraGames = 2; }, false},
    };
    for (const auto& c : cases) {
        // A new league for each case keeps m_internetLeague, set by one of them, from excusing
        // early results in the others.
        CLeague league;
        // Four teams put the limit between visitor 4, which passes, and visitor 5, which is
        // refused for a regular game.
        league.m_teamCount = 4;
        // A result on day 100 is today's and passes; on day 101 it lies ahead and passes only in
        // an internet league.
        league.m_currentDay = 100;
        CScheduleDay day;
        day.m_weekday = 1, day.m_dayOfMonth = 10, day.m_month = 4, day.m_year = 2000, day.m_dayNumber = c.dayNumber;
        day.m_games[0].m_gameId = 12;
        day.m_games[0].m_homeTeam = 1;
        day.m_games[0].m_visitorTeam = 2;
        day.m_games[0].m_winningPitcher = 31;
        c.change(day, league);
        // The day number is passed apart from the record, so the case that sets the record's own
        // number to 366 is still checked as day 100.
        EXPECT_EQ(IsSoundScheduleDay(day, c.dayNumber, league), c.sound) << c.name;
    }
}

#ifndef NDEBUG
// In checked builds a record written into a league that was read, with a
// value the next reading would refuse, stops the program where it is
// written; damage written on purpose goes through under CUncheckedRecordWrites.
TEST(RecordChecksDeathTest, AWriterOfARefusedValueStopsWhereItWrites) {
    // The threadsafe style runs the test program anew for each expected death, so the child
    // process builds its own league before it reaches the write.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    CBuiltLeague league;
    ASSERT_TRUE(league.Built());
    league.Load();
    CTeam team;
    team.Load(1);
    team.m_market = 0;
    // The write is tried in the child process, so this process goes on afterwards with the team
    // still holding market 0.
    EXPECT_DEATH(team.Save(1), "Teams.dat record 1 is written with a value its reader refuses");
    // A copy is changed so that the player in g_allPlayers keeps its real age.
    CPlayer player = *g_allPlayers[0];
    player.m_age = -243;
    EXPECT_DEATH(player.Save(1), "players.dat record 1 is written with a value its reader refuses");
    {
        // The allowance lasts as long as this object, so the braces limit it to the one save.
        CUncheckedRecordWrites onPurpose;
        InCallerSave([&] { team.Save(1); });
    }
    CTeam written;
    written.Load(1);
    // Reading 0 back shows that the damaged value really reached the file and was not dropped or
    // corrected on the way.
    EXPECT_EQ(written.m_market, 0);
}
#endif
