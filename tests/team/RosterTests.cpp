/*
 * Checks how a team files a player id on its level lists (active, three farm levels, disabled) and
 * how adding, removing or disabling him keeps the rest in step: the organization list, the
 * pitching staff, lineups and depth charts, his season text and his stored record. Every test
 * starts from the fixture's empty m_team or a fresh CTeam, writes ids straight into the lists,
 * makes the call, then reads the lists back. Where a player's record matters, it is also loaded
 * again from disk, so a change made in memory alone fails.
 */
#include "team/Roster.h"

#include "tests/team/TeamFixture.h"

namespace {
// The suite name in TEST_F must be a fixture class, so this empty subclass gives the tests the
// name Roster.
class Roster : public TeamFolderTest {};

// Id 0 marks an empty slot, so counting the non-zero ids gives the number of players on a list.
int Filled(const uint16_t* ids, int count) {
    int n = 0;
    for (int i = 0; i < count; ++i) n += ids[i] != 0;
    return n;
}
}  // namespace

TEST_F(Roster, LevelOfAnIdAndTheLevelNames) {
    m_team.m_aaRoster[7] = 5;
    m_team.m_disabledList[0] = 5;  // on two lists: the first in search order wins
    // Slots 19 and 49 are the ends of their lists; a search that stops early would report
    // LEVEL_NONE for 6 or 7.
    m_team.m_disabledList[19] = 6;
    m_team.m_activeRoster[49] = 7;
    EXPECT_EQ(m_team.GetPlayerLevel(5), LEVEL_AA);
    EXPECT_EQ(m_team.GetPlayerLevel(6), LEVEL_DISABLED);
    EXPECT_EQ(m_team.GetPlayerLevel(7), LEVEL_ACTIVE);
    EXPECT_EQ(m_team.GetPlayerLevel(8), LEVEL_NONE);
    EXPECT_FALSE(IsNotOnLevel(5, 5, &m_team));
    EXPECT_TRUE(IsNotOnLevel(5, 1, &m_team));
    EXPECT_TRUE(IsNotOnLevel(5, 7, &m_team));
    EXPECT_TRUE(IsNotOnLevel(5, 0, &m_team));

    struct Case {
        int level;
        const char* name;
    } cases[] = {{1, "the active roster"}, {2, "AAA Toledo"}, {3, "AA Akron"}, {4, "A Erie"}, {5, ""}, {0, ""}, {9, ""}};
    // For levels 2 to 4 the name is the class followed by the affiliate set in SetUp, so 2 gives
    // "AAA" plus "Toledo".
    for (const Case& c : cases) EXPECT_STREQ(LevelName(c.level, &m_team), c.name) << c.level;
}

TEST_F(Roster, ClearAssignmentsTakesEveryOccurrence) {
    m_team.m_pitchingStaff[0] = 9;
    m_team.m_pitchingStaff[18] = 9;
    // Player 10 is the control: he shares the staff and the depth charts with 9 and must survive
    // the clearing.
    m_team.m_pitchingStaff[5] = 10;
    for (int s = 0; s < 4; ++s) {
        // The spot moves with the lineup (2, 3, 4, 5), and row 12 with entry 4 is the last cell of
        // a chart, so a loop that ends too soon leaves a 9 behind.
        m_team.m_lineups[s][s + 2] = {9, 7};
        m_team.m_depthCharts[s][12][4] = {9, 30, 0};
        m_team.m_depthCharts[s][0][0] = {10, 100, 0};
    }
    m_team.ClearAssignments(9);
    EXPECT_EQ(m_team.m_pitchingStaff[0], 0);
    EXPECT_EQ(m_team.m_pitchingStaff[18], 0);
    EXPECT_EQ(m_team.m_pitchingStaff[5], 10);
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(m_team.m_lineups[s][s + 2].m_playerId, 0);
        // The position goes with the player here, unlike the lineup screen's ClearSpot, which
        // leaves it in the spot.
        EXPECT_EQ(m_team.m_lineups[s][s + 2].m_position, 0);
        EXPECT_EQ(m_team.m_depthCharts[s][12][4].m_playerId, 0);
        EXPECT_EQ(m_team.m_depthCharts[s][12][4].m_share, 0);
        EXPECT_EQ(m_team.m_depthCharts[s][0][0].m_share, 100);
    }
}

TEST_F(Roster, AddPlayerChoosesTheLevel) {
    struct Case {
        const char* what;
        bool draftPending;
        int activeFilled;  // filled in the first slots of the active list
        bool aFull;
        int expected;
    } cases[] = {
        {"room on the active roster", false, 24, false, LEVEL_ACTIVE},
        {"active roster at the limit though 25 slots are free", false, 25, false, LEVEL_AAA},
        {"rookie draft pending with room on the active roster", true, 0, false, LEVEL_A},
        {"rookie draft pending, A list full", true, 0, true, LEVEL_AA},
    };
    for (const Case& c : cases) {
        CTeam team;
        CopyToField("TOL", team.m_abbreviation, 5);
        m_league.m_rookieDraftPending = c.draftPending;
        for (int i = 0; i < c.activeFilled; ++i) team.m_activeRoster[i] = static_cast<uint16_t>(50 + i);
        // Ids from 200 up have no player behind them; they only occupy slots.
        if (c.aFull)
            for (int i = 0; i < 50; ++i) team.m_aRoster[i] = static_cast<uint16_t>(200 + i);
        team.AddPlayer(3);
        EXPECT_EQ(team.GetPlayerLevel(3), c.expected) << c.what;
        // Whatever the level, he also joins the organization list, in its first empty slot.
        EXPECT_EQ(team.m_organization[0], 3) << c.what;
        if (c.expected == LEVEL_ACTIVE) {
            EXPECT_EQ(team.m_activeRoster[24], 3) << c.what;
        }
    }
}

TEST_F(Roster, AddPlayerWithTwentyFourActiveTakesTheEmptySlotAmongTheFirst25) {
    // Leaving out slot 11 makes 24 players, one under the limit, with the gap in the middle. The
    // new id must fill that gap, not follow the last player in slot 25.
    for (int i = 0; i < 25; ++i)
        if (i != 11) m_team.m_activeRoster[i] = static_cast<uint16_t>(50 + i);
    m_team.AddPlayer(4);
    EXPECT_EQ(m_team.m_activeRoster[11], 4);
}

TEST_F(Roster, AddPlayerStampsTheSeasonTeamAndWritesTheRecord) {
    CPlayer* player = P(6);
    player->m_isPitcher = 1;
    player->m_seasonsUnsigned = 3;
    // A row with a year holds a finished season. Row 0 of the batting history is therefore taken
    // and the stamp goes to row 1, while the untouched pitching history is stamped in row 0.
    player->m_battingHistory[0].m_year = 1999;
    CopyToField("OLD", player->m_battingHistory[0].m_teams, 15);
    m_team.AddPlayer(6);
    EXPECT_STREQ(player->m_battingHistory[1].m_teams, " TOL");
    EXPECT_STREQ(player->m_pitchingHistory[0].m_teams, " TOL");
    EXPECT_STREQ(player->m_battingHistory[0].m_teams, "OLD");
    EXPECT_EQ(player->m_isFreeAgent, 0);
    EXPECT_EQ(player->m_seasonsUnsigned, 0);

    // Traded within the season: the second team is appended, and the text is
    // cut to its 15 characters.
    CTeam second;
    CopyToField("CLEV", second.m_abbreviation, 5);
    second.AddPlayer(6);
    // Row 1 is found again because it still counts as the row without a year, so a move within the
    // season extends the same text.
    EXPECT_STREQ(player->m_battingHistory[1].m_teams, " TOL CLEV");
    CTeam third, fourth;
    CopyToField("ABCD", third.m_abbreviation, 5);
    CopyToField("WXYZ", fourth.m_abbreviation, 5);
    third.AddPlayer(6);
    fourth.AddPlayer(6);
    // " TOL" is 4 characters, " CLEV" makes 9 and " ABCD" 14, so only the space of " WXYZ" still
    // fits. The full field has no room for a closing zero, hence the explicit length of 15.
    EXPECT_EQ(std::string(player->m_battingHistory[1].m_teams, 15), " TOL CLEV ABCD ");

    CPlayer stored;
    // Loading into a fresh object reads the stored record, which proves that AddPlayer saved the
    // player as well as changing him in memory.
    stored.Load(6);
    EXPECT_EQ(stored.m_isFreeAgent, 0);
    EXPECT_EQ(std::string(stored.m_battingHistory[1].m_teams, 15), " TOL CLEV ABCD ");

    // Every row holding a season: nothing is stamped.
    CPlayer* veteran = P(7);
    for (auto& row : veteran->m_battingHistory) row.m_year = 1980;
    m_team.AddPlayer(7);
    for (auto& row : veteran->m_battingHistory) EXPECT_EQ(row.m_teams[0], 0);
}

// Since 0 also means an empty slot, treating it as a player would match every free slot. Both
// calls must return before they touch a list or write a record.
TEST_F(Roster, IdZeroChangesNothing) {
    m_team.AddPlayer(0);
    m_team.RemovePlayer(0, true);
    EXPECT_EQ(Filled(m_team.m_organization, 250), 0);
    EXPECT_EQ(m_team.CountActive(), 0);
    // Read gives an empty string for a file that does not exist, so size 0 also covers players.dat
    // never having been created.
    EXPECT_EQ(Read("players.dat").size(), 0u);
}

TEST_F(Roster, RemovePlayerMakesAFreeAgentWithOrWithoutHisContract) {
    for (bool clear : {false, true}) {
        CTeam team;
        CPlayer* player = P(8);
        // Both passes use the same player object, so the contract must be set again each time.
        player->m_contract.m_years = 3;
        player->m_contract.m_salary = 900000;
        player->m_extension.m_years = 2;
        team.AddPlayer(8);
        // He now stands on two level lists; LEVEL_NONE below is reached only if he leaves both.
        team.m_disabledList[4] = 8;
        team.m_pitchingStaff[3] = 8;
        team.RemovePlayer(8, clear);
        EXPECT_EQ(team.GetPlayerLevel(8), LEVEL_NONE);
        EXPECT_EQ(Filled(team.m_organization, 250), 0);
        EXPECT_EQ(team.m_pitchingStaff[3], 0);
        EXPECT_EQ(player->m_contract.m_years, clear ? 0 : 3);
        EXPECT_EQ(player->m_contract.m_salary, clear ? 0 : 900000);
        // The clear flag reaches the current contract only; the extension stays either way.
        EXPECT_EQ(player->m_extension.m_years, 2);
        CPlayer stored;
        stored.Load(8);
        EXPECT_EQ(stored.m_isFreeAgent, 1);
        EXPECT_EQ(stored.m_contract.m_years, clear ? 0 : 3);
    }
}

TEST_F(Roster, PutOnDisabledListUsesTheLastSlotAndStopsWhenFull) {
    m_team.m_organization[0] = 12;
    m_team.m_activeRoster[3] = 12;
    m_team.m_lineups[2][4] = {12, 5};
    m_team.m_depthCharts[1][4][0] = {12, 100, 0};
    m_team.m_pitchingStaff[7] = 12;
    for (int i = 0; i < 19; ++i) m_team.m_disabledList[i] = static_cast<uint16_t>(60 + i);
    // The organization ids are in place before LoadOrganization runs, and it runs again below once
    // player 13 has been added.
    m_team.LoadOrganization();
    m_team.PutOnDisabledList(12);
    EXPECT_EQ(m_team.m_disabledList[19], 12);
    EXPECT_EQ(m_team.m_activeRoster[3], 0);
    EXPECT_EQ(m_team.m_lineups[2][4].m_playerId, 0);
    EXPECT_EQ(m_team.m_depthCharts[1][4][0].m_playerId, 0);
    EXPECT_EQ(m_team.m_pitchingStaff[7], 0);
    EXPECT_EQ(P(12)->m_dlDays, 15);
    EXPECT_NE(Read("NEWS/ttrans3.txt").find("1    First Last was put on the DL.\n"), std::string::npos);

    // All 20 taken: nothing at all changes.
    m_team.m_organization[1] = 13;
    m_team.m_aaRoster[0] = 13;
    m_team.m_pitchingStaff[1] = 13;
    m_team.LoadOrganization();
    const std::string news = Read("NEWS/ttrans3.txt");
    // The check for a free slot has to come before any removal. Otherwise player 13 would lose his
    // AAA place and his staff spot without getting on the disabled list.
    m_team.PutOnDisabledList(13);
    EXPECT_EQ(m_team.m_aaRoster[0], 13);
    EXPECT_EQ(m_team.m_pitchingStaff[1], 13);
    EXPECT_EQ(P(13)->m_dlDays, 0);
    EXPECT_EQ(Read("NEWS/ttrans3.txt"), news);
}
