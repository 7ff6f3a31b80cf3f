/*
 * Checks the team record: its 3000-byte layout, saving and loading in Teams.dat, the roster and
 * pitching staff lookups, and the dated news files. The layout tests need no setup. The others use
 * a fixture that points the global folder names, league and player array at temporary data before
 * each test and clears them afterwards, since the CTeam calls take no path or league as a
 * parameter. Records are addressed by number, so a test that reads one back has to save it first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "data/League.h"
#include "data/Player.h"
#include "data/Team.h"
#include "tests/data/LayoutCheck.h"
#include "tests/support/TempFolder.h"
#include "ui/helpers/Helpers.h"

TEST(TeamRecordLayout, EveryByteNamedOnce) {
    CTeam* team = new CTeam;
    ExpectLayoutCoversRecord(*team, 3000);
    delete team;
}

// This list is not a full map of the record. The step from m_lastYearPayroll at 2000 to the next
// entry at 2012, for instance, is wider than the four bytes its neighbours take, so a field
// missing here is not proof of free space.
TEST(TeamRecordLayout, FieldsAtTheirOffsets) {
    EXPECT_FIELD_AT(CTeam, m_city, 0);
    EXPECT_FIELD_AT(CTeam, m_nickname, 50);
    EXPECT_FIELD_AT(CTeam, m_aAffiliate, 100);
    EXPECT_FIELD_AT(CTeam, m_aaAffiliate, 150);
    EXPECT_FIELD_AT(CTeam, m_aaaAffiliate, 200);
    EXPECT_FIELD_AT(CTeam, m_manager, 250);
    EXPECT_FIELD_AT(CTeam, m_abbreviation, 300);
    EXPECT_FIELD_AT(CTeam, m_number, 405);
    EXPECT_FIELD_AT(CTeam, m_depthCharts, 406);
    // Taking the last index apart shows the strides: a chart has 13 rows of 20 bytes and an entry
    // has 4 bytes, with m_share 2 bytes into it. That gives 406 + 300 + 12 + 2 = 720. The 1040
    // bytes up to m_lineups hold four such charts.
    EXPECT_FIELD_AT(CTeam, m_depthCharts[1][2][3].m_share, 406 + (13 + 2) * 20 + 3 * 4 + 2);
    EXPECT_FIELD_AT(CTeam, m_lineups, 1446);
    // Each lineup is nine 4-byte entries, 36 bytes. This is the last entry of the fourth lineup,
    // at 1446 + 108 + 32 + 2 = 1588, and its two bytes end just where m_pitchingStaff begins at
    // 1590.
    EXPECT_FIELD_AT(CTeam, m_lineups[3][8].m_position, 1446 + 3 * 36 + 8 * 4 + 2);
    EXPECT_FIELD_AT(CTeam, m_pitchingStaff, 1590);
    EXPECT_FIELD_AT(CTeam, m_spotStarterChance, 1628);
    EXPECT_FIELD_AT(CTeam, m_rotationSize, 1630);
    EXPECT_FIELD_AT(CTeam, m_nextStarter, 1631);
    EXPECT_FIELD_AT(CTeam, m_gamesPlayed, 1632);
    EXPECT_FIELD_AT(CTeam, m_wins, 1633);
    EXPECT_FIELD_AT(CTeam, m_losses, 1634);
    EXPECT_FIELD_AT(CTeam, m_homeWins, 1635);
    EXPECT_FIELD_AT(CTeam, m_homeLosses, 1636);
    EXPECT_FIELD_AT(CTeam, m_awayWins, 1637);
    EXPECT_FIELD_AT(CTeam, m_awayLosses, 1638);
    EXPECT_FIELD_AT(CTeam, m_winsVsRight, 1639);
    EXPECT_FIELD_AT(CTeam, m_lossesVsRight, 1640);
    // The order of the pairs turns here: wins come before losses against right-handers, but losses
    // come first in this pair and in the extra-inning and one-run pairs. Swapping them would go
    // unnoticed by a size check.
    EXPECT_FIELD_AT(CTeam, m_lossesVsLeft, 1641);
    EXPECT_FIELD_AT(CTeam, m_winsVsLeft, 1642);
    EXPECT_FIELD_AT(CTeam, m_extraInningLosses, 1643);
    EXPECT_FIELD_AT(CTeam, m_extraInningWins, 1644);
    EXPECT_FIELD_AT(CTeam, m_oneRunLosses, 1645);
    EXPECT_FIELD_AT(CTeam, m_oneRunWins, 1646);
    EXPECT_FIELD_AT(CTeam, m_divisionPosition, 1647);
    EXPECT_FIELD_AT(CTeam, m_lastResults, 1648);
    // The tables against other teams are indexed from 1 to 40, one byte per team. Index 40 of the
    // wins is byte 1700 and index 1 of the losses is byte 1701, so there is no byte between them
    // for an index 0 of the losses.
    EXPECT_FIELD_AT(CTeam, m_winsVsTeam[1], 1661);
    EXPECT_FIELD_AT(CTeam, m_winsVsTeam[40], 1700);
    EXPECT_FIELD_AT(CTeam, m_lossesVsTeam[1], 1701);
    EXPECT_FIELD_AT(CTeam, m_lossesVsTeam[40], 1740);
    EXPECT_FIELD_AT(CTeam, m_winPct, 1744);
    EXPECT_FIELD_AT(CTeam, m_gamesBehind, 1752);
    EXPECT_FIELD_AT(CTeam, m_streak, 1760);
    EXPECT_FIELD_AT(CTeam, m_magicNumber, 1762);
    EXPECT_FIELD_AT(CTeam, m_useDh, 1768);
    EXPECT_FIELD_AT(CTeam, m_isHuman, 1769);
    EXPECT_FIELD_AT(CTeam, m_battingTotals.m_average, 1776);
    EXPECT_FIELD_AT(CTeam, m_battingTotals.m_onBasePct, 1784);
    EXPECT_FIELD_AT(CTeam, m_battingTotals.m_sluggingPct, 1792);
    EXPECT_FIELD_AT(CTeam, m_battingTotals.m_atBats, 1800);
    EXPECT_FIELD_AT(CTeam, m_battingTotals.m_hits, 1802);
    EXPECT_FIELD_AT(CTeam, m_battingTotals.m_strikeouts, 1804);
    EXPECT_FIELD_AT(CTeam, m_battingTotals.m_doubles, 1808);
    EXPECT_FIELD_AT(CTeam, m_battingTotals.m_triples, 1810);
    EXPECT_FIELD_AT(CTeam, m_battingTotals.m_homeRuns, 1812);
    EXPECT_FIELD_AT(CTeam, m_battingTotals.m_runs, 1814);
    EXPECT_FIELD_AT(CTeam, m_battingTotals.m_rbi, 1816);
    EXPECT_FIELD_AT(CTeam, m_battingTotals.m_stolenBases, 1818);
    EXPECT_FIELD_AT(CTeam, m_battingTotals.m_caughtStealing, 1820);
    EXPECT_FIELD_AT(CTeam, m_battingTotals.m_walks, 1822);
    EXPECT_FIELD_AT(CTeam, m_battingTotals.m_hitByPitch, 1828);
    EXPECT_FIELD_AT(CTeam, m_battingTotals.m_plateAppearances, 1830);
    EXPECT_FIELD_AT(CTeam, m_era, 1840);
    EXPECT_FIELD_AT(CTeam, m_avgAgainst, 1848);
    EXPECT_FIELD_AT(CTeam, m_pitchingTotals.m_innings, 1856);
    EXPECT_FIELD_AT(CTeam, m_pitchingTotals.m_thirds, 1858);
    EXPECT_FIELD_AT(CTeam, m_pitchingTotals.m_hits, 1860);
    EXPECT_FIELD_AT(CTeam, m_pitchingTotals.m_strikeouts, 1862);
    EXPECT_FIELD_AT(CTeam, m_pitchingTotals.m_runs, 1864);
    EXPECT_FIELD_AT(CTeam, m_pitchingTotals.m_earnedRuns, 1866);
    EXPECT_FIELD_AT(CTeam, m_pitchingTotals.m_walks, 1868);
    EXPECT_FIELD_AT(CTeam, m_pitchingTotals.m_wins, 1870);
    EXPECT_FIELD_AT(CTeam, m_pitchingTotals.m_losses, 1872);
    EXPECT_FIELD_AT(CTeam, m_pitchingTotals.m_saves, 1874);
    EXPECT_FIELD_AT(CTeam, m_pitchingTotals.m_hitBatsmen, 1880);
    EXPECT_FIELD_AT(CTeam, m_pitchingTotals.m_completeGames, 1886);
    EXPECT_FIELD_AT(CTeam, m_pitchingTotals.m_shutouts, 1888);
    EXPECT_FIELD_AT(CTeam, m_pitchingTotals.m_atBatsAgainst, 1890);
    EXPECT_FIELD_AT(CTeam, m_pitchingTotals.m_battersFaced, 1892);
    EXPECT_FIELD_AT(CTeam, m_pitchingTotals.m_doubles, 1894);
    EXPECT_FIELD_AT(CTeam, m_pitchingTotals.m_triples, 1896);
    EXPECT_FIELD_AT(CTeam, m_pitchingTotals.m_homeRuns, 1898);
    EXPECT_FIELD_AT(CTeam, m_fieldingTotals.m_fieldingPct, 1904);
    EXPECT_FIELD_AT(CTeam, m_fieldingTotals.m_totalChances, 1920);
    EXPECT_FIELD_AT(CTeam, m_fieldingTotals.m_putouts, 1922);
    EXPECT_FIELD_AT(CTeam, m_fieldingTotals.m_assists, 1924);
    EXPECT_FIELD_AT(CTeam, m_fieldingTotals.m_errors, 1938);
    EXPECT_FIELD_AT(CTeam, m_fieldingTotals.m_doublePlays, 1940);
    EXPECT_FIELD_AT(CTeam, m_strategy, 1944);
    EXPECT_FIELD_AT(CTeam, m_market, 1956);
    EXPECT_FIELD_AT(CTeam, m_fanLoyalty, 1957);
    EXPECT_FIELD_AT(CTeam, m_merchandisingRevenue, 1960);
    EXPECT_FIELD_AT(CTeam, m_broadcastRevenue, 1964);
    EXPECT_FIELD_AT(CTeam, m_lastYearMerchandisingRevenue, 1968);
    EXPECT_FIELD_AT(CTeam, m_lastYearBroadcastRevenue, 1972);
    EXPECT_FIELD_AT(CTeam, m_attendanceRevenue, 1976);
    EXPECT_FIELD_AT(CTeam, m_lastYearAttendanceRevenue, 1980);
    EXPECT_FIELD_AT(CTeam, m_attendance, 1984);
    EXPECT_FIELD_AT(CTeam, m_lastYearAttendance, 1988);
    EXPECT_FIELD_AT(CTeam, m_cash, 1992);
    EXPECT_FIELD_AT(CTeam, m_playerExpenses, 1996);
    EXPECT_FIELD_AT(CTeam, m_lastYearPayroll, 2000);
    EXPECT_FIELD_AT(CTeam, m_lastYearPlayoffRevenue, 2012);
    EXPECT_FIELD_AT(CTeam, m_playoffRevenue, 2016);
    EXPECT_FIELD_AT(CTeam, m_ticketPrice, 2020);
    EXPECT_FIELD_AT(CTeam, m_homePark, 2036);
    EXPECT_FIELD_AT(CTeam, m_subLeague, 2037);
    EXPECT_FIELD_AT(CTeam, m_organization, 2038);
    // The organization list before this takes 500 bytes, which is 250 two-byte ids. Each of the
    // four rosters from here on takes 100 bytes, which is 50 ids.
    EXPECT_FIELD_AT(CTeam, m_activeRoster, 2538);
    EXPECT_FIELD_AT(CTeam, m_aRoster, 2638);
    EXPECT_FIELD_AT(CTeam, m_aaRoster, 2738);
    EXPECT_FIELD_AT(CTeam, m_aaaRoster, 2838);
    EXPECT_FIELD_AT(CTeam, m_disabledList, 2938);
    EXPECT_FIELD_AT(CTeam, m_lastInjuryNewsDay, 2980);
    EXPECT_FIELD_AT(CTeam, m_lastNewsDay, 2984);
    EXPECT_FIELD_AT(CTeam, m_lastTransactionNewsDay, 2988);
    EXPECT_FIELD_AT(CTeam, m_lastDevelopmentNewsDay, 2992);
}

// Some values can be reached by two names, one inside a block and one on the team itself. Each
// pair must share its storage, because code may write by one name and read by the other; separate
// copies would drift apart.
TEST(TeamRecordLayout, BlockMembersAndTheirTeamNamesAreOneValue) {
    CTeam team;
    team.m_standings.m_wins = 7;
    team.m_pitchingTotals.m_era = 3.5;
    team.m_finances.m_cash = 1000;
    // Here the write goes the other way, by the team's name, and the two names also differ in
    // spelling: m_broadcastingRevenue and m_broadcastRevenue.
    team.m_broadcastingRevenue = 12;
    EXPECT_EQ(team.m_wins, 7);
    EXPECT_EQ(team.m_era, 3.5);
    EXPECT_EQ(team.m_cash, 1000);
    EXPECT_EQ(team.m_finances.m_broadcastRevenue, 12);
    team.m_spotStartPct = 30;
    EXPECT_EQ(team.m_spotStarterChance, 30);
}

namespace {

// A league folder with a small player array: ids 1..n.
class TeamFolder : public ::testing::Test {
protected:
    void SetUp() override {
        g_appFolder = CString(m_temp.Path().c_str()) + "\\";
        g_leagueFolder = "T.LG";
        // This creates T.LG and NEWS in one step, so the tests can write Teams.dat and the news
        // files without making folders themselves.
        std::filesystem::create_directories(m_temp.Path() + "/T.LG/NEWS");
        g_league = &m_league;
        // The date fields feed the heading that the news test expects: weekday 2 is printed as
        // Tuesday, and month, day and year as 4/3/2000. m_currentDay, 10, is the value the news
        // memos take.
        m_league.m_currentDay = 10;
        m_league.m_weekday = 2;
        m_league.m_month = 4;
        m_league.m_dayOfMonth = 3;
        m_league.m_year = 2000;
        for (int id = 1; id <= 8; ++id) {
            CPlayer* player = new CPlayer;
            player->m_id = static_cast<int16_t>(id);
            // Players are added in id order, so id n sits at index n - 1. The fixture keeps no
            // pointer of its own and leaves the clean-up to DeleteAll in TearDown.
            g_allPlayers.Add(player);
        }
    }
    void TearDown() override {
        g_allPlayers.DeleteAll();
        // g_league points at a member of this fixture, which is destroyed after the test, so the
        // pointer must not outlive it.
        g_league = nullptr;
        g_appFolder = "";
        g_leagueFolder = "";
    }
    std::string Read(const std::string& name) {
        // Binary mode keeps zero bytes and line ends as they are, which the exact comparisons
        // need. A file that cannot be opened gives an empty string, so the comparison fails and
        // nothing is thrown.
        std::ifstream in(m_temp.Path() + "/T.LG/" + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    TempFolder m_temp;
    CLeague m_league;
};

}  // namespace

TEST_F(TeamFolder, SaveAndLoadByRecordNumber) {
    CTeam team;
    CopyToField("Riverton", team.m_city, 50);
    team.m_number = 2;
    team.m_organization[249] = 8;
    team.m_winsVsTeam[40] = 3;
    // The record number counts from 0, so record 2 starts at 2 x 3000 = 6000 and saving it into a
    // new file gives 9000 bytes, with records 0 and 1 filled with zeros.
    team.Save(2);
    std::string file = Read("Teams.dat");
    // This has to be an ASSERT, since the substr and index below need a file of full length.
    ASSERT_EQ(file.size(), 9000u);
    EXPECT_EQ(file.substr(0, 6000), std::string(6000, '\0'));
    EXPECT_EQ(file[6000], 'R');

    CTeam loaded;
    loaded.Load(2);
    EXPECT_STREQ(loaded.m_city, "Riverton");
    EXPECT_EQ(loaded.m_organization[249], 8);
    EXPECT_EQ(loaded.m_winsVsTeam[40], 3);
    // The byte at 1700 holds the 3 stored as m_winsVsTeam[40]. Plain indexing would return that 3
    // for index 0 of the losses, but the expected answer is 0.
    EXPECT_EQ(loaded.m_lossesVsTeam[0], 0);  // shares byte 1700, never read as such

    // A missing record leaves the object as it was; save/load repeats the bytes.
    CTeam beyond;
    beyond.m_market = 4;
    beyond.Load(7);
    EXPECT_EQ(beyond.m_market, 4);
    // The position comes from the argument and not from m_number, which stays 2 in the object, so
    // the bytes written as record 1 equal those of record 2.
    loaded.Save(1);
    EXPECT_EQ(Read("Teams.dat").substr(3000, 3000), file.substr(6000, 3000));
}

// Reading a record's games played and organisation alone gives what the
// whole record's load gives there, and leaves the rest of the object as it
// was; a record the file does not hold leaves those as they were too.
TEST_F(TeamFolder, GamesPlayedAndOrganizationAloneReadAsTheWholeRecordDoes) {
    CTeam team;
    CopyToField("Riverton", team.m_city, 50);
    team.m_gamesPlayed = 161;
    team.m_wins = 90;
    team.m_organization[0] = 3;
    team.m_organization[249] = 8;
    team.m_activeRoster[0] = 3;
    team.Save(2);

    CTeam whole;
    whole.Load(2);
    CTeam part;
    part.m_market = 4;
    // This old entry must vanish: the list is replaced as a whole, including slots that are 0 in
    // the file.
    part.m_organization[5] = 6;
    part.LoadGamesPlayedAndOrganization(2);
    EXPECT_EQ(part.m_gamesPlayed, whole.m_gamesPlayed);
    EXPECT_TRUE(std::equal(std::begin(part.m_organization), std::end(part.m_organization),
                           std::begin(whole.m_organization)));
    // m_wins is the byte right after m_gamesPlayed, and m_activeRoster begins right after
    // m_organization, so these two checks would catch a read that runs too far.
    EXPECT_EQ(part.m_wins, 0) << "nothing else of the record";
    EXPECT_EQ(part.m_activeRoster[0], 0);
    EXPECT_STREQ(part.m_city, "");
    EXPECT_EQ(part.m_market, 4);

    part.LoadGamesPlayedAndOrganization(7);
    EXPECT_EQ(part.m_gamesPlayed, 161);
    EXPECT_EQ(part.m_organization[249], 8);
}

TEST_F(TeamFolder, RosterListsResolveIdsInSlotOrder) {
    CTeam team;
    team.m_organization[0] = 5;
    team.m_organization[3] = 2;
    team.m_organization[200] = 99;  // beyond the player array: never resolved
    team.m_activeRoster[0] = 1;
    team.m_activeRoster[7] = 3;
    team.m_aaaRoster[49] = 4;
    team.m_disabledList[1] = 6;
    team.m_disabledList[5] = 6;

    // Each load replaces m_roster and skips empty slots and unknown ids. Slots 0, 3 and 200 are
    // filled, but only players 5 and 2 are in the list, at indexes 0 and 1.
    team.LoadOrganization();
    ASSERT_EQ(team.m_roster.GetSize(), 2);
    EXPECT_EQ(team.m_roster[0]->m_id, 5);
    EXPECT_EQ(team.m_roster[1]->m_id, 2);
    EXPECT_EQ(team.FindPlayer(2), g_allPlayers[1]);
    // Player 3 exists and is on the active roster, but that list has not been loaded yet, so the
    // search gives nullptr.
    EXPECT_EQ(team.FindPlayer(3), nullptr);  // only the loaded list is searched
    EXPECT_EQ(team.FindPlayer(0), nullptr);

    team.LoadActiveRoster();
    ASSERT_EQ(team.m_roster.GetSize(), 2);
    EXPECT_EQ(team.m_roster[1]->m_id, 3);
    team.LoadAaaRoster();
    ASSERT_EQ(team.m_roster.GetSize(), 1);
    team.LoadAaRoster();
    EXPECT_EQ(team.m_roster.GetSize(), 0);

    // The counts come from the stored id arrays and not from m_roster, which is empty after the
    // last load. CountDisabled therefore counts id 6 twice, as it fills two slots.
    EXPECT_EQ(team.CountActive(), 2);
    EXPECT_EQ(team.CountAaa(), 1);
    EXPECT_EQ(team.CountAa(), 0);
    EXPECT_EQ(team.CountA(), 0);
    EXPECT_EQ(team.CountDisabled(), 2);

    // Only the first match is cleared, and its slot becomes 0 without the later ones moving up.
    // Removing an id that is not listed, such as 7 below, changes nothing.
    team.RemoveFromDisabledList(6);
    EXPECT_EQ(team.m_disabledList[1], 0);
    EXPECT_EQ(team.m_disabledList[5], 6);
    team.RemoveFromDisabledList(7);
    EXPECT_EQ(team.CountDisabled(), 1);
}

TEST_F(TeamFolder, StaffMembershipTests) {
    CTeam team;
    // Each slot gets its own id, 100 to 118, so an id tells exactly which slot the lookup found.
    for (int slot = 0; slot < 19; ++slot) team.m_pitchingStaff[slot] = static_cast<uint16_t>(100 + slot);
    struct Case {
        int slot;
        bool notRotation, notMiddle, notSetup, notCloser;
    };
    // The functions answer "is not", so false marks membership. Slots 8 and 9 count as middle
    // relief, 12 and 15 as setup, 16 and 17 as closer, while 5, 10, 11 and 18 belong to none of
    // the four groups.
    const Case cases[] = {
        {0, false, true, true, true},  {3, false, true, true, true},   {5, true, true, true, true},
        {8, true, false, true, true},  {9, true, false, true, true},   {10, true, true, true, true},
        {11, true, true, true, true},  {12, true, true, false, true},  {15, true, true, false, true},
        {16, true, true, true, false}, {17, true, true, true, false},  {18, true, true, true, true},
    };
    for (const Case& c : cases) {
        int id = 100 + c.slot;
        EXPECT_EQ(CTeam::IsNotInRotation(&team, id), c.notRotation) << c.slot;
        EXPECT_EQ(CTeam::IsNotMiddleReliever(&team, id), c.notMiddle) << c.slot;
        EXPECT_EQ(CTeam::IsNotSetupReliever(&team, id), c.notSetup) << c.slot;
        EXPECT_EQ(CTeam::IsNotCloser(&team, id), c.notCloser) << c.slot;
    }
    // An empty closer slot holds 0, so id 0 counts as a closer.
    team.m_pitchingStaff[17] = 0;
    EXPECT_FALSE(CTeam::IsNotCloser(&team, 0));
}

TEST_F(TeamFolder, TeamNewsFilesAndTheirMemos) {
    CTeam team;
    team.m_number = 12;
    team.AppendNews("1 One");
    team.AppendNews("1 Two");
    team.AppendTransactionNews("1 Moved");
    team.AppendInjuryNews("1 Hurt");
    team.AppendDevelopmentNews("1 Grew");
    team.AppendHistory("1 Drafted");
    // The heading is written once per day and file. Two AppendNews calls give one heading with two
    // lines, while the other three news files each get their own, because each kind keeps its own
    // memo. The history file has no heading.
    const std::string heading = "~\n\n6 Tuesday 4/3/2000 :\n";
    EXPECT_EQ(Read("NEWS/tnews12.txt"), heading + "1 One\n1 Two\n");
    EXPECT_EQ(Read("NEWS/ttrans12.txt"), heading + "1 Moved\n");
    EXPECT_EQ(Read("NEWS/tinj12.txt"), heading + "1 Hurt\n");
    EXPECT_EQ(Read("NEWS/tdev12.txt"), heading + "1 Grew\n");
    EXPECT_EQ(Read("NEWS/this12.txt"), "1 Drafted\n");
    EXPECT_EQ(team.m_lastNewsDay, 10);
    EXPECT_EQ(team.m_lastDevelopmentNewsDay, 10);

    // A copy loaded from Teams.dat without the memo saved writes the heading again.
    team.m_lastNewsDay = 0;
    team.Save(12);
    CTeam fresh;
    fresh.Load(12);
    fresh.AppendNews("1 Three");
    EXPECT_EQ(Read("NEWS/tnews12.txt"), heading + "1 One\n1 Two\n" + heading + "1 Three\n");
}
