/*
 * Drives the depth chart and team options screens with scripted clicks and keys, then checks the
 * team in memory, its encoded record and the copy on file. Input is queued on the backend before
 * the call that consumes it, and ScriptDone afterwards shows that the screen took all of it.
 * EncodeRecord turns a team into bytes, so one comparison covers the whole record when nothing may
 * have changed. The last part runs one sorting check over the three screens that show a player
 * list.
 */
#include <filesystem>
#include <fstream>

#include "data/Globals.h"
#include "data/Park.h"
#include "platform/files/File.h"
#include "platform/files/Folder.h"
#include "platform/files/Path.h"
#include "team/DepthChartScreen.h"
#include "team/TeamOptionsScreen.h"
#include "tests/teamscreens/TeamScreensFixture.h"
#include "ui/PlayerList.h"
#include "ui/helpers/Helpers.h"

TEST_F(TeamScreensTest, DepthChartEntriesLieAtTheirRecordOffsets) {
    struct Case {
        int situation, row, entry;
    };
    const Case cases[] = {{0, 2, 0}, {1, 10, 2}, {3, 11, 4}, {2, 12, 3}};
    for (const Case& c : cases) {
        auto t = std::make_unique<CTeam>();
        // Four different byte values show the order inside an entry: the id takes two bytes, low
        // byte first, then the share and the last field.
        t->m_depthCharts[c.situation][c.row][c.entry] = {0xA1B2, 0x33, 0x44};
        const std::vector<unsigned char> bytes = EncodeRecord(*t, CTeam::kSize);
        // An entry is 4 bytes, a row 5 entries (20 bytes) and a situation 13 rows (260 bytes). For
        // {3, 11, 4} that is 406 + 780 + 220 + 16 = 1422.
        const int at = 406 + 260 * c.situation + 20 * c.row + 4 * c.entry;
        EXPECT_EQ(bytes[at], 0xB2);
        EXPECT_EQ(bytes[at + 1], 0xA1);
        EXPECT_EQ(bytes[at + 2], 0x33);
        EXPECT_EQ(bytes[at + 3], 0x44);
    }
}

TEST_F(TeamScreensTest, DepthChartSpotsAndPercentages) {
    CDepthChartScreen screen(team.get());
    Screenshot("depth_chart_catcher");
    const int tops[6] = {0, 220, 270, 320, 340, 360};
    for (int spot = 0; spot <= 5; ++spot) EXPECT_EQ(screen.SpotTop(spot), tops[spot]);
    // Utility spots ask a percentage and keep its low eight bits; Esc is 0.
    struct Case {
        const char* typed;  // null: Esc
        int stored;
    };
    // 150 is stored as typed, since there is no cap at 100. 300 needs more than eight bits and
    // leaves 300 - 256 = 44, and text without a number counts as 0.
    const Case cases[] = {{"25", 25}, {"150", 150}, {"300", 44}, {"abc", 0}, {nullptr, 0}};
    for (const Case& c : cases) {
        if (c.typed) backend.Type(c.typed).Key(VK_RETURN);
        else backend.KeyDown(VK_ESCAPE);
        // Spots count from 1 and entries from 0, so spot 4 is entry 3. AssignSpot runs the
        // question to its end, which is why the answer is queued first.
        screen.AssignSpot(4, 9);
        EXPECT_EQ(team->m_depthCharts[0][2][3].m_share, c.stored) << (c.typed ? c.typed : "Esc");
    }
    // Starter and replacement ask nothing; clearing also clears the share.
    team->m_depthCharts[0][2][0].m_share = 60;
    screen.AssignSpot(1, 5);
    screen.AssignSpot(2, 6);
    EXPECT_TRUE(backend.ScriptDone());
    screen.ClearSpot(1);
    EXPECT_EQ(team->m_depthCharts[0][2][0].m_playerId, 0);
    EXPECT_EQ(team->m_depthCharts[0][2][0].m_share, 0);
    // The pinch hitters' five spots follow one another and ask nothing.
    screen.m_position = 11;
    for (int spot = 1; spot <= 5; ++spot) EXPECT_EQ(screen.SpotTop(spot), 200 + 20 * spot);
    screen.AssignSpot(5, 8);
    EXPECT_EQ(team->m_depthCharts[0][11][4].m_playerId, 8);
    EXPECT_TRUE(backend.ScriptDone());
}

TEST_F(TeamScreensTest, DepthChartRunSavesOnYesAndRestoresOnNo) {
    const std::vector<int> hitters = Active(false);
    {
        // Show "vs. LHP+DH", row "SS"; insert the list's first player as the
        // starter; Back and Yes.
        CDepthChartScreen screen(team.get());
        // The id is taken before Run, while the row that Enter will pick is known to be row 0.
        const int first = screen.m_playerList->m_rows[0]->m_id;
        backend.Click(750, 187).Click(774, 395);
        // Insert, then Enter for the first row of the list, then Enter for the first spot.
        backend.Click(75, 585).Key(VK_RETURN).Key(VK_RETURN);
        backend.Click(700, 585).Key(VK_RETURN);
        screen.Run();
        EXPECT_TRUE(backend.ScriptDone());
        EXPECT_EQ(LoadTeam(1)->m_depthCharts[3][6][0].m_playerId, first);
    }
    // Read back from file after the first block saved, so the baseline already holds the new
    // shortstop.
    const std::vector<unsigned char> stored = EncodeRecord(*LoadTeam(1), CTeam::kSize);
    {
        // Remove with Esc changes nothing but asks; No keeps the stored charts.
        CDepthChartScreen screen(team.get());
        backend.Click(225, 585).KeyDown(VK_ESCAPE);
        backend.Click(375, 585);
        backend.Click(700, 585).KeyDown(VK_ESCAPE);
        screen.Run();
        EXPECT_TRUE(backend.ScriptDone());
        // The team in memory is compared, not the file: answering No must also undo the edits in
        // the object the caller goes on using.
        EXPECT_EQ(EncodeRecord(*team, CTeam::kSize), stored);
    }
    {
        // The overview of a DH situation, left with a click.
        team->m_depthCharts[1][10][0] = {static_cast<uint16_t>(hitters[0]), 0, 0};
        team->m_depthCharts[1][2][2] = {static_cast<uint16_t>(hitters[1]), 25, 0};
        CDepthChartScreen screen(team.get());
        screen.m_situation = 1;
        // The overview waits for input, so the click must be queued before it is drawn.
        backend.Click(400, 300);
        screen.DrawOverview();
        EXPECT_TRUE(backend.ScriptDone());
        Screenshot("depth_chart_overview");
    }
}

TEST_F(TeamScreensTest, TeamOptionsEditNamesTendenciesAndController) {
    // Five bytes are copied so that the closing zero goes in with the four letters.
    std::memcpy(team->m_abbreviation, "ABCD", 5);
    team->m_strategy[0] = 0;
    team->m_strategy[3] = 2;
    team->m_isHuman = 0;
    // A 50-character name fills the field without a closing zero; strnlen keeps the read inside
    // it.
    const CString manager = CString(team->m_manager, static_cast<int>(strnlen(team->m_manager, 50)));
    // With an empty name, the later check that Esc keeps the manager would prove nothing.
    ASSERT_FALSE(manager.IsEmpty());
    CTeamOptionsScreen screen(team.get());
    Screenshot("team_options");
    // Stealing five times from Normal; the hook once from 2; a three-letter
    // abbreviation over the four-letter one; Esc keeps the manager; a
    // 60-letter city keeps 50; the controller flips.
    std::vector<CString> stealing;
    // Each Run takes one click and leaves on Esc, so the label can be noted after every step. The
    // value climbs from 0 to 2, wraps to -2 and is back at 0 after five clicks.
    for (int i = 0; i < 5; ++i) {
        backend.Click(85, 335).KeyDown(VK_ESCAPE);
        screen.Run();
        stealing.push_back(CTeamOptionsScreen::TendencyLabel(0, team->m_strategy[0]));
    }
    const std::vector<CString> expected = {"Often", "Very Often", "Almost Never", "Not Often", "Normal"};
    EXPECT_EQ(stealing, expected);
    backend.Click(85, 410);
    backend.Click(85, 145).Type("XYZWVUTSR").Key(VK_RETURN);
    // This Esc answers the name question; the one after the controller click leaves the screen.
    backend.Click(85, 175).KeyDown(VK_ESCAPE);
    const std::string city(60, 'C');
    backend.Click(85, 85).Type(city.c_str()).Key(VK_RETURN);
    backend.Click(85, 205).KeyDown(VK_ESCAPE);
    screen.Run();
    EXPECT_TRUE(backend.ScriptDone());
    EXPECT_EQ(team->m_strategy[3], -2);
    EXPECT_EQ(CTeamOptionsScreen::TendencyLabel(3, team->m_strategy[3]), CString("Very Quik"));
    // All five bytes are compared, so the D of the old abbreviation must be gone and not just
    // hidden behind a zero.
    EXPECT_EQ(std::string(team->m_abbreviation, 5), std::string("XYZ\0\0", 5));
    EXPECT_EQ(CString(team->m_manager, static_cast<int>(strnlen(team->m_manager, 50))), manager);
    EXPECT_EQ(std::string(team->m_city, 50), std::string(50, 'C'));
    EXPECT_EQ(team->m_isHuman, 1);
    Screenshot("team_options_changed");
}

TEST_F(TeamScreensTest, TeamImportOfAMissingOrDamagedFileChangesNothing) {
    const std::vector<unsigned char> before = EncodeRecord(*team, CTeam::kSize);
    CTeamOptionsScreen screen(team.get());
    backend.Click(450, 585).Key(VK_RETURN).KeyDown(VK_ESCAPE);
    screen.Run();
    EXPECT_EQ(EncodeRecord(*team, CTeam::kSize), before) << "no file";
    // A short file is refused as well. It comes from outside the program,
    // as another copy's file does.
    std::filesystem::create_directories(ResolvePath(g_appFolder + g_leagueFolder) + "/EXPIMP");
    // The unnamed stream closes at the end of the statement, so all ten bytes are on disk before
    // the import looks at them.
    std::ofstream(ResolvePath(team->ExchangeFilePath()), std::ios::binary) << "not a team";
    backend.Click(450, 585).Key(VK_RETURN).KeyDown(VK_ESCAPE);
    screen.Run();
    EXPECT_TRUE(backend.ScriptDone());
    EXPECT_EQ(EncodeRecord(*team, CTeam::kSize), before) << "damaged file";
    // Export then import gives the same team back.
    backend.Click(150, 585).Key(VK_RETURN).Click(450, 585).Key(VK_RETURN).KeyDown(VK_ESCAPE);
    screen.Run();
    EXPECT_TRUE(backend.ScriptDone());
    EXPECT_EQ(EncodeRecord(*team, CTeam::kSize), before);
}

#include "team/LineupScreen.h"
#include "team/PitchingStaffScreen.h"

namespace {

// Compares neighbours only. Equal last names pass in both directions, and a list of one row or
// none counts as sorted.
bool NamesInOrder(const CPlayerList& list, bool descending) {
    for (int i = 1; i < list.m_rows.GetSize(); ++i) {
        const CString a = list.m_rows[i - 1]->LastName();
        const CString b = list.m_rows[i]->LastName();
        if (descending ? TextLess(a, b) : TextLess(b, a)) return false;
    }
    return true;
}

// "Name" sorts A to Z, Reverse Order Z to A, and leaving asks nothing.
template <class Screen>
void CheckNameSortAndReverse(CHeadlessBackend& backend, CTeam* team) {
    Screen screen(team);
    backend.Click(90, 130).Click(147, 105).KeyDown(VK_ESCAPE);
    screen.Run();
    EXPECT_TRUE(backend.ScriptDone());
    EXPECT_EQ(g_lastSortColumn, 21);
    EXPECT_EQ(g_sortDescending, 1);
    EXPECT_TRUE(NamesInOrder(*screen.m_playerList, true));
    // The sort direction is a global still set to descending here. Clicking the header must go
    // back to A to Z, not keep the reversed order.
    backend.Click(90, 130).KeyDown(VK_ESCAPE);
    screen.Run();
    EXPECT_TRUE(NamesInOrder(*screen.m_playerList, false));
}

}  // namespace

TEST_F(TeamScreensTest, EveryListScreenSortsByNameAndReverses) {
    CheckNameSortAndReverse<CPitchingStaffScreen>(backend, team.get());
    CheckNameSortAndReverse<CLineupScreen>(backend, team.get());
    CheckNameSortAndReverse<CDepthChartScreen>(backend, team.get());
}
