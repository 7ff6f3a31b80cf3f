/*
 * Checks a league that CBuiltLeague generates on disk, from its rosters and ratings down to the
 * exact bytes of its five data files. Tests that look at records call Load first, because the
 * checks then read the globals g_league and g_allPlayers, while the byte comparisons go to the
 * files through PathOf and ReadAll. The last test instead stages a program folder and sets
 * g_appFolder and g_leagueFolder by hand, so it has to empty them again before other tests run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "data/League.h"
#include "data/Park.h"
#include "data/Player.h"
#include "data/Schedule.h"
#include "data/Team.h"
#include "tests/fixtures/LeagueFixture.h"
#include "tests/support/CallerSave.h"

namespace {

// Binary mode keeps line-end translation out, so sizes and comparisons are of the bytes on disk. A
// file that cannot be opened reads as an empty string.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The tests pick files by position: 0 is league.dat, 2 players.dat, 3 Park.dat and 4 schedule.dat.
// A change of order or length has to be carried into those indexes, the arrays of five strings and
// the loops to 5.
const char* const kLeagueFiles[] = {"league.dat", "Teams.dat", "players.dat", "Park.dat", "schedule.dat"};

}  // namespace

TEST(BuiltLeague, LoadsWithEveryRosterResolved) {
    CBuiltLeague built;
    ASSERT_TRUE(built.Built());
    for (const char* sub : {"NEWS", "BOX", "EXPIMP"}) EXPECT_TRUE(std::filesystem::is_directory(built.PathOf(sub))) << sub;
    built.Load();
    // Fatal, because the next line dereferences the pointer.
    ASSERT_NE(g_league, nullptr);
    const int teams = g_league->m_teamCount;
    ASSERT_EQ(teams, 4);
    EXPECT_EQ(g_league->m_subLeagueCount, 2);
    EXPECT_GT(g_league->m_leagueTotals.m_atBats, 0);
    EXPECT_GT(g_league->m_leagueTotals.m_hits, 0);
    EXPECT_GT(g_league->m_leagueTotals.m_homeRuns, 0);
    EXPECT_NEAR(g_league->m_leagueTotals.m_average, 0.26, 0.03);
    // Teams are numbered from 1, and the sub-leagues together run from team 1 to the last one.
    EXPECT_EQ(g_league->m_subLeagues[0].m_firstTeam, 1);
    EXPECT_EQ(g_league->m_subLeagues[1].m_lastTeam, teams);
    EXPECT_EQ(g_league->m_activeRosterLimit, 25);
    const int players = g_allPlayers.GetSize();
    // An id is the player's index plus one, which is what lets the roster checks below reach a
    // player as g_allPlayers[id - 1].
    for (int i = 0; i < players; ++i) EXPECT_EQ(g_allPlayers[i]->m_id, i + 1);

    // Kept across all teams, so it exposes a player held by two organisations. Its size is later
    // added to the free agents to account for every player.
    std::set<int> seen;
    for (int t = 1; t <= teams; ++t) {
        CTeam team;
        team.Load(t);
        EXPECT_EQ(team.m_number, t);
        EXPECT_GE(team.m_homePark, 1);
        EXPECT_EQ(team.CountActive(), 25);
        EXPECT_EQ(team.CountAaa(), 15);
        EXPECT_EQ(team.CountAa(), 15);
        EXPECT_EQ(team.CountA(), 15);
        // Starts empty for each team: a failed insert means the same id is listed twice in this
        // organisation, and the level checks below look ids up in it.
        std::set<int> organization;
        for (uint16_t id : team.m_organization) {
            // Zero marks an empty slot, not a player.
            if (id == 0) continue;
            // Fatal, since an id past the last player would index beyond the end of g_allPlayers a
            // few lines further down.
            ASSERT_LE(id, players);
            EXPECT_TRUE(organization.insert(id).second);
            EXPECT_TRUE(seen.insert(id).second) << "player " << id << " in two organisations";
            EXPECT_EQ(g_allPlayers[id - 1]->m_isFreeAgent, 0);
        }
        std::set<int> placed;
        // Checks one roster array. All five calls insert into the same placed set, so a player
        // listed on a second level fails at the later call.
        auto check = [&](const uint16_t* ids, int count) {
            for (int i = 0; i < count; ++i) {
                if (ids[i] == 0) continue;
                EXPECT_TRUE(organization.count(ids[i]));
                EXPECT_TRUE(placed.insert(ids[i]).second) << "player " << ids[i] << " on two levels";
            }
        };
        check(team.m_activeRoster, 50);
        check(team.m_aaaRoster, 50);
        check(team.m_aaRoster, 50);
        check(team.m_aRoster, 50);
        check(team.m_disabledList, 20);
        // Each id placed so far belongs to the organisation and was counted once, so equal sizes
        // mean the two sets are the same and nobody is left without a level.
        EXPECT_EQ(placed.size(), organization.size());

        // Comes before the FindPlayer calls, which have to find every pitcher and hitter named on
        // the staff, in the lineups and at the head of the depth charts.
        team.LoadActiveRoster();
        for (int slot = 0; slot < 19; ++slot) {
            int id = team.m_pitchingStaff[slot];
            if (id == 0) continue;
            ASSERT_NE(team.FindPlayer(id), nullptr);
            EXPECT_EQ(team.FindPlayer(id)->m_isPitcher, 1);
        }
        // Of the 19 staff slots only the first five and slot 16 have to be filled; the loop above
        // passes over any other that is zero.
        for (int slot = 0; slot < 5; ++slot) EXPECT_NE(team.m_pitchingStaff[slot], 0);
        EXPECT_NE(team.m_pitchingStaff[16], 0);
        for (int s = 0; s < 4; ++s) {
            std::set<int> positions;
            for (const CLineupEntry& entry : team.m_lineups[s]) {
                // A failed insert means two men in one lineup share a position.
                EXPECT_TRUE(positions.insert(entry.m_position).second);
                // Position 1 is the pitcher, so this entry is left out of the test that the man is
                // not one.
                if (entry.m_position == 1) continue;
                CPlayer* p = team.FindPlayer(entry.m_playerId);
                ASSERT_NE(p, nullptr);
                EXPECT_EQ(p->m_isPitcher, 0);
            }
            // Position 10 is the designated hitter. The conditional binds after the two
            // comparisons, so he must appear in the two DH situations and in neither of the
            // others.
            EXPECT_EQ(positions.count(10), s == SITUATION_VS_RIGHT_DH || s == SITUATION_VS_LEFT_DH ? 1u : 0u);
            for (int position = 2; position <= 9; ++position) {
                // Entry 0 is the first choice at the position. Positions 2 to 9 leave out the
                // pitcher and the designated hitter.
                CPlayer* regular = team.FindPlayer(team.m_depthCharts[s][position][0].m_playerId);
                ASSERT_NE(regular, nullptr);
                // A man whose own position is 10 may stand here without a rating for the place he
                // fills.
                if (regular->m_position != 10) {
                    EXPECT_GT(regular->m_positionRatings[position], 0);
                }
            }
        }
    }
    // The all-star teams follow the league's teams.
    for (int k = 1; k <= 2; ++k) {
        CTeam star;
        // With four teams these are team records 5 and 6.
        star.Load(teams + k);
        EXPECT_EQ(star.m_number, teams + k);
        EXPECT_STREQ(star.m_nickname, "All-Stars");
    }
    // Free agents are the players in no organisation.
    int freeAgents = 0;
    // The flag is summed as a number, so the total is a head count only while it holds 0 or 1.
    for (int i = 0; i < players; ++i) freeAgents += g_allPlayers[i]->m_isFreeAgent;
    EXPECT_EQ(freeAgents, 6);
    // Members of an organisation were shown above to have the flag at 0, so no one is counted on
    // both sides, and equality means no player is in neither group.
    EXPECT_EQ(static_cast<int>(seen.size()) + freeAgents, players);

    for (int n = 1; n <= kBuiltParks; ++n) {
        CPark park;
        park.Load(n);
        EXPECT_GT(park.m_name[0], 0);
        EXPECT_GE(park.m_capacity, 30000);
        EXPECT_GE(park.m_fenceDistances[3], 390);
        EXPECT_TRUE(park.m_hrFactor >= 80 && park.m_hrFactor <= 120);
    }
    CScheduleDay day;
    // The date is held both in the league and in the day's own record, and the two must agree. No
    // game may stand in the first slot of the current day.
    day.Load(g_league->m_currentDay);
    EXPECT_EQ(day.m_games[0].m_gameId, 0);
    EXPECT_EQ(day.m_month, g_league->m_month);
    EXPECT_EQ(day.m_dayOfMonth, g_league->m_dayOfMonth);
    EXPECT_EQ(day.m_weekday, g_league->m_weekday);
    EXPECT_EQ(day.m_dayNumber, g_league->m_currentDay);
}

TEST(BuiltLeague, RatingsInRealisticRanges) {
    CBuiltLeague built;
    built.Load();
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        CPlayer* p = g_allPlayers[i];
        // A first character other than zero means that the name is not empty.
        EXPECT_TRUE(p->m_lastName[0] && p->m_firstName[0]);
        EXPECT_TRUE(p->m_age >= 18 && p->m_age <= 38) << p->m_age;
        EXPECT_TRUE(p->m_throws == 'R' || p->m_throws == 'L');
        EXPECT_TRUE(p->m_injuryProneness >= 0 && p->m_injuryProneness <= 2);
        for (int r : {p->m_speed, p->m_stealing, p->m_buntForHit, p->m_sacrificeBunt}) EXPECT_TRUE(r >= 1 && r <= 5);
        // The overall line is always out of 550 at-bats, so the counts below can be read as rates:
        // 35 to 185 strikeouts are about 6 to 34 percent.
        const CBattingLine& bat = p->m_battingRatings[CPlayer::RATINGS_OVERALL];
        EXPECT_EQ(bat.m_atBats, 550);
        if (p->m_isPitcher) {
            const CPitchingLine& pitch = p->m_pitchingRatings[CPlayer::RATINGS_OVERALL];
            // Major-league terms: a pitcher of the low minors is far below.
            EXPECT_TRUE(pitch.m_averageAgainst > 0.200 && pitch.m_averageAgainst < 0.340) << pitch.m_averageAgainst;
            EXPECT_TRUE(pitch.m_homeRuns >= 5 && pitch.m_homeRuns <= 40);
            EXPECT_TRUE(pitch.m_strikeouts >= 45 && pitch.m_strikeouts <= 240);
            EXPECT_TRUE(pitch.m_walks >= 20 && pitch.m_walks <= 110);
            EXPECT_TRUE(p->m_pitcherRole >= 1 && p->m_pitcherRole <= 3);
            EXPECT_TRUE(p->m_groundballPct >= 31 && p->m_groundballPct <= 70);
            EXPECT_TRUE(p->m_holdRunners >= 1 && p->m_holdRunners <= 5);
            // Neither stamina has a lower limit for pitchers in general; only those of role 1 must
            // reach 2 as starters.
            EXPECT_LE(p->m_starterStamina, 5);
            EXPECT_LE(p->m_relieverStamina, 5);
            if (p->m_pitcherRole == 1) {
                EXPECT_GE(p->m_starterStamina, 2);
            }
            EXPECT_GE(p->m_positionRatings[1], 1);
            // Pitchers have to bat under .200, while other players need only be above .150, so the
            // two ranges overlap.
            EXPECT_LT(bat.m_average, 0.2);
        } else {
            EXPECT_TRUE(bat.m_average > 0.150 && bat.m_average < 0.360) << bat.m_average;
            EXPECT_TRUE(bat.m_homeRuns <= 60);
            EXPECT_TRUE(bat.m_strikeouts >= 35 && bat.m_strikeouts <= 185);
            // Strictly greater, so at least one hit is left over as a single.
            EXPECT_GT(bat.m_hits, bat.m_doubles + bat.m_triples + bat.m_homeRuns);
            // A designated hitter has no place in the field of his own, so position 3, first base,
            // is checked for him.
            const int primary = p->m_position == 10 ? 3 : p->m_position;
            EXPECT_TRUE(p->m_positionRatings[primary] >= 1 && p->m_positionRatings[primary] <= 5);
            EXPECT_GT(p->m_positionFieldingPct[primary], 0.94);
            EXPECT_LT(p->m_positionFieldingPct[primary], 1.0);
            if (p->m_position == 2) {
                EXPECT_TRUE(p->m_catcherArm >= 1 && p->m_catcherArm <= 5);
            }
            if (p->m_position >= 7 && p->m_position <= 9) {
                EXPECT_TRUE(p->m_outfieldArm >= 1 && p->m_outfieldArm <= 5);
            }
        }
        for (int level : p->m_battingLevels) EXPECT_TRUE(level >= 1 && level <= 5);
        for (int level : p->m_pitchingLevels) EXPECT_TRUE(level >= 1 && level <= 5);
        EXPECT_GT(p->m_value, 0);
    }
}

// A man who does not pitch reads as one who cannot: on the Pitching Ratings
// page and his own, every grade and talent level of his pitching is at most
// the league's worst pitcher's, against either hand and overall.
TEST(BuiltLeague, PositionPlayersRateBelowEveryPitcherOnTheMound) {
    CBuiltLeague built;
    built.Load();
    // Grade groups of m_pitchingGrades (overall, against right-, against
    // left-handers) and the grades of each read on the pages: hits, doubles,
    // home runs, strikeouts and walks.
    const int groups[3] = {1, 7, 14};
    // Offsets within a group, with offset 2 not read. The grade for strikeouts against
    // right-handers, for example, is groups[1] + grades[3] = 7 + 4, index 11.
    const int grades[5] = {0, 1, 3, 4, 5};
    int worstGrade[3][5], worstLevel[6];
    // The 3 by 5 table is filled as one run of 15 values. The minima start at 255, so a pitcher's
    // grade takes over as soon as it is lower.
    std::fill(&worstGrade[0][0], &worstGrade[0][0] + 15, 255);
    std::fill(worstLevel, worstLevel + 6, 255);
    int pitchers = 0, others = 0;
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        const CPlayer* p = g_allPlayers[i];
        if (!p->m_isPitcher) continue;
        ++pitchers;
        // The minimum of each grade is kept separately, so the worst row can be made up from
        // several pitchers.
        for (int g = 0; g < 3; ++g)
            for (int k = 0; k < 5; ++k) worstGrade[g][k] = std::min<int>(worstGrade[g][k], p->m_pitchingGrades[groups[g] + grades[k]]);
        for (int k = 0; k < 6; ++k) worstLevel[k] = std::min<int>(worstLevel[k], p->m_pitchingLevels[k]);
    }
    // Without a pitcher the limits would stay at 255 and the comparison below would say nothing.
    ASSERT_GT(pitchers, 0);
    int aboveAPitcher = 0, firstAbove = 0;
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        const CPlayer* p = g_allPlayers[i];
        if (p->m_isPitcher) continue;
        ++others;
        bool above = false;
        // Being level with the worst pitcher is allowed; only a strictly higher grade counts. Once
        // set, the flag stays set for this player.
        for (int g = 0; g < 3; ++g)
            for (int k = 0; k < 5; ++k) above = above || p->m_pitchingGrades[groups[g] + grades[k]] > worstGrade[g][k];
        for (int k = 0; k < 6; ++k) above = above || p->m_pitchingLevels[k] > worstLevel[k];
        // The count goes up only for a player who is above, and its old value is 0 just once, so
        // firstAbove keeps the first such id while the count runs on.
        if (above && aboveAPitcher++ == 0) firstAbove = p->m_id;
    }
    EXPECT_GT(others, pitchers);
    EXPECT_EQ(aboveAPitcher, 0) << "of " << others << ", the first player " << firstAbove;
}

TEST(BuiltLeague, SaveAfterLoadLeavesEveryFileByteIdentical) {
    CBuiltLeague built;
    std::string before[5];
    // Taken before Load, so these are the bytes as the builder wrote them.
    for (int i = 0; i < 5; ++i) before[i] = ReadAll(built.PathOf(kLeagueFiles[i]));
    EXPECT_EQ(before[0].size(), 1048u);
    EXPECT_EQ(before[3].size(), 36u * 140);
    // Records lie at their number times their size, counting from 0, so days up to 365 need 366
    // records of 504 bytes.
    EXPECT_EQ(before[4].size(), 366u * 504);
    built.Load();
    // Every team, park and day read and written back through its record, in
    // one save as a change of them is.
    CCallerSave save;
    // The two numbers past the team count are the all-star teams, so a league of four teams runs
    // from 1 to 6.
    for (int t = 1; t <= g_league->m_teamCount + 2; ++t) {
        CTeam team;
        team.Load(t);
        team.Save(t);
    }
    for (int n = 1; n <= kBuiltParks; ++n) {
        CPark park;
        park.Load(n);
        park.Save(n);
    }
    for (int n = 1; n <= 365; ++n) {
        CScheduleDay day;
        day.Load(n);
        day.Save(n);
    }
    // The records saved above form one unit, which has to end well before the league itself is
    // saved and the files are compared.
    EXPECT_TRUE(save.End());
    built.Save();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(ReadAll(built.PathOf(kLeagueFiles[i])), before[i]) << kLeagueFiles[i];
}

TEST(BuiltLeague, SameSeedSameBytes) {
    std::string first[5];
    {
        // This league goes out of scope before the next one is built; only the bytes read from it
        // are kept.
        CBuiltLeague built;
        for (int i = 0; i < 5; ++i) first[i] = ReadAll(built.PathOf(kLeagueFiles[i]));
    }
    CBuiltLeague again;
    for (int i = 0; i < 5; ++i) EXPECT_EQ(ReadAll(again.PathOf(kLeagueFiles[i])), first[i]) << kLeagueFiles[i];
    // Without this, a builder that wrote the same players whatever the plan would pass the test.
    CBuiltLeague other(CBuiltLeague::SmallPlan(8));
    EXPECT_NE(ReadAll(other.PathOf("players.dat")), first[2]);
}

TEST(BuiltLeague, ImpossibleShapesAreRefused) {
    CLeaguePlan plan = CBuiltLeague::SmallPlan();
    plan.teamCount = 39;  // no room for the all-star teams
    CBuiltLeague tooMany(plan);
    EXPECT_FALSE(tooMany.Built());
    // Put back to a small number, so that the next refusal is down to the five divisions and not
    // to 39 teams.
    plan.teamCount = 12;
    plan.divisionsPerSubLeague = 5;
    CBuiltLeague tooManyDivisions(plan);
    EXPECT_FALSE(tooManyDivisions.Built());
}

TEST(StagedLeagues, DefaultLeagueTemplatesAndSetupNeverOverwritten) {
    TempFolder program;
    const std::string root = program.Path();
    // Four agrees with what is checked next: three league folders and setup.dat.
    EXPECT_EQ(StageProgramLeagues(root.c_str()), 4);
    for (const char* folder : {"ZOD2000.LG", "create/2000", "create/1999"})
        EXPECT_EQ(ReadAll(root + "/" + folder + "/league.dat").size(), 1048u) << folder;
    // The explicit length keeps the closing zero in the expected string: ten characters of name
    // and one zero byte.
    EXPECT_EQ(ReadAll(root + "/setup.dat").substr(0, 11), std::string("ZOD2000.LG\0", 11));

    // The default league has 30 teams in two sub-leagues of three divisions.
    g_appFolder = CString(root.c_str()) + "\\";
    g_leagueFolder = "ZOD2000.LG";
    CLeague league;
    league.Load();
    EXPECT_EQ(league.m_teamCount, 30);
    EXPECT_EQ(league.m_subLeagueCount, 2);
    EXPECT_EQ(league.m_subLeagues[0].m_divisionCount, 3);
    // Indexes count from 0: the fifth team of the third division in the second sub-league is 2 x 3
    // x 5 = 30, the last team.
    EXPECT_EQ(league.m_subLeagues[1].m_divisionTeams[2][4], 30);
    // Only the folder changes, and the same object then reads the other league.
    g_leagueFolder = "create\\1999";
    league.Load();
    EXPECT_EQ(league.m_year, 1999);
    // Both globals outlive the test and would go on naming the temporary folder.
    g_appFolder = "";
    g_leagueFolder = "";

    // The user's league and setup survive a second staging.
    std::string saved = ReadAll(root + "/ZOD2000.LG/league.dat");
    // One changed byte is enough to tell the user's file from a freshly staged one.
    saved[0] = 'U';
    // The unnamed stream is destroyed at the end of the statement, which closes the file before
    // the second staging looks at it.
    std::ofstream(root + "/ZOD2000.LG/league.dat", std::ios::binary) << saved;
    std::ofstream(root + "/setup.dat", std::ios::binary) << std::string(100, 'M');
    EXPECT_EQ(StageProgramLeagues(root.c_str()), 0);
    EXPECT_EQ(ReadAll(root + "/ZOD2000.LG/league.dat"), saved);
    EXPECT_EQ(ReadAll(root + "/setup.dat"), std::string(100, 'M'));
}
