/*
 * Tests the roster and player-pool list of the UI: which players a list gathers, how it scrolls,
 * sorts and answers clicks and keys, and what it paints. Each test fills global player arrays, and
 * sometimes a local team, and then builds a CPlayerList, whose constructor collects and sorts the
 * rows. Players therefore have to exist before the list does, and a test that changes the pool
 * builds a new list. Sort direction, last sort column and league are globals that the fixture
 * resets around each test. Input tests draw the list first, then place the pointer or queue events
 * and check the returned player id, where 0 means nobody.
 */
#include <string>
#include <vector>

#include "data/League.h"
#include "data/Team.h"
#include "tests/toolkit/ToolkitFixture.h"
#include "ui/Comparators.h"
#include "ui/PlayerList.h"
#include "ui/PlayerListColumns.h"
#include "ui/helpers/Helpers.h"
#include "ui/toolkit/Screen.h"

namespace {

// Filled by position in braces, so a test names only the leading fields it needs: {"Able", 6} is a
// signed, active shortstop with one year of experience and no pitcher role.
struct PlayerSpec {
    const char* last;
    int position;
    int role = 0;
    int experience = 1;
    bool freeAgent = false;
    bool retired = false;
};

// Owns the global state that a player list reads. The base set-up runs first and the base
// tear-down last, so the league and the players live and die inside the toolkit's lifetime.
class PlayerListTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        PaintPanel(g_bmpList1, 0x2104, 0x8410);
        PaintPanel(g_bmpList2, 0x0208, 0x8410);
        PaintPanel(g_bmpList3, 0x4000, 0x8410);
        g_league = new CLeague;
        g_league->m_year = 2000;
        // These globals outlast a list, so they are put back for each test. Column 20 is the
        // position column, which Reverse Order falls back on when no header has been clicked yet.
        g_sortDescending = 0;
        g_lastSortColumn = 20;
    }
    void TearDown() override {
        // The arrays own the players that Add allocates. Teams in the tests hold pointers to the
        // same objects and are locals, so they are gone before this point.
        g_allPlayers.DeleteAll();
        g_retiredPlayers.DeleteAll();
        delete g_league;
        g_league = nullptr;
        ToolkitTest::TearDown();
    }

    // Creates a player and hands ownership to the given array. The id is the array size after
    // insertion, so ids start at 1, leaving 0 free to mean no player, and g_allPlayers[id - 1]
    // finds the player again. Each array numbers separately: the first retired player also gets id
    // 1.
    CPlayer* Add(const PlayerSpec& shape, CPlayerArray& into = g_allPlayers) {
        auto* p = new CPlayer;
        CopyToField(shape.last, p->m_lastName, CPlayer::NAME_SIZE);
        CopyToField("John", p->m_firstName, CPlayer::NAME_SIZE);
        p->m_position = static_cast<int16_t>(shape.position);
        // Position 1 is the only thing that makes a player a pitcher here; a role given with
        // another position would not.
        p->m_isPitcher = shape.position == 1;
        p->m_pitcherRole = static_cast<uint8_t>(shape.role);
        p->m_experience = static_cast<int16_t>(shape.experience);
        p->m_isFreeAgent = shape.freeAgent;
        p->m_retired = shape.retired;
        p->m_bats = 'R';
        p->m_throws = 'L';
        into.Add(p);
        p->m_id = static_cast<int16_t>(into.GetSize());
        return p;
    }

    // n position players named P00, P01, ... at shortstop.
    void AddMany(int n) {
        for (int i = 0; i < n; ++i) {
            char name[16];
            // Zero padding makes name order equal creation order up to P99; without it P10 would
            // sort before P2. Numbering restarts on each call, so a second call adds another P00.
            std::snprintf(name, sizeof name, "P%02d", i);
            // Two years of experience and free agency put the player into list kind 9, which the
            // scrolling and picking tests use.
            Add({name, 6, 0, 2, true});
        }
    }

    static std::vector<std::string> Names(const CPlayerList& list) {
        std::vector<std::string> names;
        for (int i = 0; i < list.m_rows.GetSize(); ++i) names.push_back(list.m_rows[i]->m_lastName);
        return names;
    }

    // The box is half-open: right and bottom are not counted, so x from 107 to 128 covers pixels
    // 107 to 127.
    int CountColor(int left, int top, int right, int bottom, uint16_t color) const {
        int count = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                if (Pixel(x, y) == color) ++count;
        return count;
    }

    static uint16_t Palette(int index) {
        // A COLORREF keeps red in its low byte, then green, then blue. The channels are repacked
        // into the surface's 16-bit format so that they can be compared with what Pixel returns.
        const COLORREF c = PaletteColor(index);
        return CSurface::Rgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    }

    // The list drawn on the screen as a screen's full draw leaves it.
    void DrawOnScreen(CPlayerList& list) {
        // The background is composed and presented before the list draws, so that the list ends up
        // on top of it.
        BeginOffscreen();
        BlitSurface(g_backgroundSurface, 0, 0, 800, 600, 1000);
        PresentBackBuffer();
        list.Draw();
    }
};

TEST_F(PlayerListTest, ClubKindsTakeTheirRosterLevel) {
    CTeam team;
    const PlayerSpec shapes[] = {
        {"Able", 6}, {"Baker", 1, 1}, {"Cole", 2}, {"Dunn", 1, 3}, {"Eads", 7}, {"Funk", 9}, {"Gray", 4}, {"Hale", 3},
    };
    // Ids follow the order of the shapes, Able 1 to Hale 8. The level arrays below store these
    // ids, not pointers, and the list has to resolve them to players.
    for (const PlayerSpec& s : shapes) team.m_roster.Add(Add(s));
    const uint16_t active[] = {1, 2, 3, 4};
    for (int i = 0; i < 4; ++i) team.m_activeRoster[10 + i] = active[i];  // slots need not be packed
    // The ids sit at scattered indexes, so a scan that stops at the first empty slot, or before
    // index 49 here or 19 on the disabled list, would lose a player.
    team.m_aaaRoster[0] = 5;
    team.m_aaRoster[49] = 6;
    team.m_aRoster[3] = 7;
    team.m_disabledList[19] = 8;
    struct Case {
        // Kinds 0 to 4 each show one level: active, AAA, AA, A and disabled. Kind 5 is the whole
        // roster, 7 the pitchers and 8 the active players who are not pitchers. Rows come out by
        // position, then by name: Baker and Dunn (both 1), Cole (2), Able (6).
        int kind;
        std::vector<std::string> names;
    } cases[] = {
        {0, {"Baker", "Dunn", "Cole", "Able"}},
        {1, {"Eads"}},
        {2, {"Funk"}},
        {3, {"Gray"}},
        {4, {"Hale"}},
        {5, {"Baker", "Dunn", "Cole", "Hale", "Gray", "Able", "Eads", "Funk"}},
        {7, {"Baker", "Dunn"}},
        {8, {"Cole", "Able"}},
    };
    for (const Case& c : cases) {
        // Set the wrong way before each construction, so the check below shows that the
        // constructor itself restores ascending order.
        g_sortDescending = 1;
        CPlayerList list(100, 150, 700, 567, c.kind, &team, 0, 0);
        EXPECT_EQ(Names(list), c.names) << "kind " << c.kind;
        EXPECT_EQ(g_sortDescending, 0);
        EXPECT_EQ(list.m_mode, 1);
        EXPECT_EQ(list.m_firstRow, 0);
        EXPECT_EQ(list.m_showReference, 0);
    }
    CTeam empty;
    CPlayerList none(100, 150, 700, 567, 5, &empty, 0, 0);
    EXPECT_EQ(none.m_rows.GetSize(), 0);
}

// Kind 9 takes unsigned players with experience, kind 10 those with none, and kind 11 reads the
// retired array. Signed is in no pool because he has a club, and Gone is left out because he is
// marked retired though he sits in the active array.
TEST_F(PlayerListTest, PoolKindsAndPositionFilters) {
    Add({"Vet", 6, 0, 4, true});
    Add({"Kid", 8, 0, 0, true});
    Add({"Gone", 6, 0, 3, true, true});
    Add({"Starter", 1, 1, 2, true});
    Add({"Nrole", 1, 0, 2, true});
    Add({"Closer", 1, 3, 0, true});
    Add({"Signed", 5, 0, 6, false});
    Add({"Old", 2, 0, 9}, g_retiredPlayers);
    Add({"Older", 1, 2, 9}, g_retiredPlayers);
    struct Case {
        // Filters 2 and 6 match the position, while 11 to 13 match pitchers by role, as 10 plus
        // the role: 11 finds Starter with role 1. Filter 1 finds only the pitcher without a role,
        // so Starter is not in its result.
        int kind, filter;
        bool drafting;
        std::vector<std::string> names;
    } cases[] = {
        {9, 0, false, {"Nrole", "Starter", "Vet"}},
        {9, 11, false, {"Starter"}},
        {9, 1, false, {"Nrole"}},
        {9, 6, false, {"Vet"}},
        {10, 0, false, {"Closer", "Kid"}},
        {10, 13, false, {"Closer"}},
        {10, 0, true, {"Closer", "Nrole", "Starter", "Vet", "Kid"}},
        {11, 0, false, {"Older", "Old"}},
        {11, 12, false, {"Older"}},
        {11, 2, false, {"Old"}},
    };
    for (const Case& c : cases) {
        // Set before the list is built, because the constructor reads it. While a draft runs, kind
        // 10 also takes the experienced free agents, so Vet, Nrole and Starter join Closer and
        // Kid.
        g_league->m_draftInProgress = c.drafting;
        CPlayerList list(100, 150, 700, 567, c.kind, nullptr, 0, c.filter);
        EXPECT_EQ(Names(list), c.names) << "kind " << c.kind << " filter " << c.filter;
    }
}

// Twelve rows fit, so the highest first row is the player count minus 12, and never below 0. With
// 13 players the second ScrollDown has no effect, and the second ScrollUp stops at 0.
TEST_F(PlayerListTest, TwelveRowsDoNotScrollThirteenScrollOnce) {
    AddMany(12);
    CPlayerList twelve(100, 150, 700, 567, 9, nullptr, 0, 0);
    twelve.ScrollDown();
    EXPECT_EQ(twelve.m_firstRow, 0);
    AddMany(1);
    CPlayerList thirteen(100, 150, 700, 567, 9, nullptr, 0, 0);
    thirteen.ScrollUp();
    EXPECT_EQ(thirteen.m_firstRow, 0);
    thirteen.ScrollDown();
    thirteen.ScrollDown();
    EXPECT_EQ(thirteen.m_firstRow, 1);
    thirteen.ScrollUp();
    thirteen.ScrollUp();
    EXPECT_EQ(thirteen.m_firstRow, 0);
}

// With the list's corner at (100, 150), row r takes clicks from y 171 + 31r to 194 + 31r, which
// leaves a 7-pixel gap between rows. Rows run from x 121 to 659, where the 40-pixel scroll strip
// begins. Twelve rows are clickable even though 14 players are listed: y 543, where a thirteenth
// would start, hits nobody.
TEST_F(PlayerListTest, ClickGeometryOfRowsAndScrollStrip) {
    AddMany(14);
    CPlayerList list(100, 150, 700, 567, 9, nullptr, 0, 0);
    DrawOnScreen(list);
    struct Case {
        int x, y;
        int row;  // -1: no player
    } cases[] = {
        {121, 171, 0}, {121, 194, 0}, {120, 171, -1}, {300, 170, -1}, {300, 195, -1},
        {659, 202, 1}, {660, 202, -1}, {400, 171 + 31 * 11, 11}, {400, 171 + 31 * 12, -1},
    };
    for (const Case& c : cases) {
        PlacePointer(c.x, c.y);
        const int id = list.HandleClick();
        EXPECT_EQ(id, c.row < 0 ? 0 : list.m_rows[c.row]->m_id) << c.x << "," << c.y;
        EXPECT_EQ(list.m_firstRow, 0);
    }
    // The down arrow: 40 pixels at the right edge, 30 to 90 above the bottom.
    PlacePointer(661, 478);
    EXPECT_EQ(list.HandleClick(), 0);
    EXPECT_EQ(list.m_firstRow, 1);
    // With 14 players the second step reaches the last scroll position, 14 - 12 = 2.
    PlacePointer(699, 536);
    list.HandleClick();
    EXPECT_EQ(list.m_firstRow, 2);
    PlacePointer(699, 537);
    list.HandleClick();
    PlacePointer(700, 500);
    list.HandleClick();
    EXPECT_EQ(list.m_firstRow, 2);
    // The up arrow: 15 to 75 below the top.
    PlacePointer(680, 166);
    list.HandleClick();
    EXPECT_EQ(list.m_firstRow, 1);
    // The up arrow covers y 165 to 224, so 225 is the first pixel past it and the list stays where
    // it was.
    PlacePointer(680, 225);
    list.HandleClick();
    EXPECT_EQ(list.m_firstRow, 1);

    // Row 5 of a 3-player list holds nobody.
    g_allPlayers.DeleteAll();
    AddMany(3);
    CPlayerList three(100, 150, 700, 567, 9, nullptr, 0, 0);
    PlacePointer(300, 171 + 31 * 5);
    EXPECT_EQ(three.HandleClick(), 0);
    PlacePointer(300, 171 + 31 * 2);
    EXPECT_EQ(three.HandleClick(), three.m_rows[2]->m_id);
}

// The seventh constructor argument selects the compact form. With the right edge at 400 its strip
// starts at 380, where a full strip would start at 360.
TEST_F(PlayerListTest, CompactListScrollStripIsTwentyPixels) {
    AddMany(14);
    CPlayerList list(100, 150, 400, 567, 9, nullptr, 1, 0);
    DrawOnScreen(list);
    PlacePointer(375, 500);  // inside a full strip, outside the compact one
    list.HandleClick();
    EXPECT_EQ(list.m_firstRow, 0);
    PlacePointer(381, 500);
    EXPECT_EQ(list.HandleClick(), 0);
    EXPECT_EQ(list.m_firstRow, 1);
    // Beside the narrow strip a click still reaches the rows.
    PlacePointer(370, 171);
    // The list has scrolled by one, so the top screen row now shows m_rows[1]; clicks count from
    // m_firstRow.
    EXPECT_EQ(list.HandleClick(), list.m_rows[1]->m_id);
}

TEST_F(PlayerListTest, PickWithTheKeyboardScrollsUnderTheCursorFromRowEleven) {
    AddMany(20);
    CPlayerList list(100, 150, 700, 567, 9, nullptr, 0, 0);
    DrawOnScreen(list);
    // Input is queued before the call, since PickPlayer reads it until a pick or a cancel ends the
    // loop. Eleven Downs bring the cursor from 0 to 11, the last visible row. The twelfth scrolls
    // instead, so the pick is first row 1 + cursor 11 = row 12.
    for (int i = 0; i < 11; ++i) backend.Key(VK_DOWN);
    backend.Key(VK_DOWN).Key(VK_RETURN);
    EXPECT_EQ(list.PickPlayer(), list.m_rows[12]->m_id);
    EXPECT_EQ(list.m_cursorRow, 11);
    EXPECT_EQ(list.m_firstRow, 1);
    // The cursor frame in red on row 11 of the screen.
    EXPECT_EQ(Pixel(101, 150 + 22 + 31 * 11), CSurface::Rgb(200, 0, 0));
    EXPECT_NE(Pixel(101, 150 + 22 + 31 * 10), CSurface::Rgb(200, 0, 0));
    // Up from row 11 moves the cursor; the list stays.
    backend.Key(VK_UP).Key(VK_RETURN);
    // Cursor and scroll position survive from the previous pick: Up gives cursor 10, and 1 + 10 is
    // row 11.
    EXPECT_EQ(list.PickPlayer(), list.m_rows[11]->m_id);
    EXPECT_EQ(g_pressedCommand, 0);
}

TEST_F(PlayerListTest, PickEndsOnTheLastPlayerEscAndClicks) {
    AddMany(3);
    CPlayerList list(100, 150, 700, 567, 9, nullptr, 0, 0);
    DrawOnScreen(list);
    // Four Downs on three players: the cursor stops at row 2, the last player, instead of moving
    // onto the empty rows below.
    backend.Key(VK_DOWN).Key(VK_DOWN).Key(VK_DOWN).Key(VK_DOWN).Key(VK_RETURN);
    EXPECT_EQ(list.PickPlayer(), list.m_rows[2]->m_id);
    EXPECT_EQ(list.m_cursorRow, 2);
    backend.Key(VK_ESCAPE);
    EXPECT_EQ(list.PickPlayer(), 0);
    EXPECT_EQ(g_pressedCommand, 0);
    backend.Click(300, 171 + 31);
    EXPECT_EQ(list.PickPlayer(), list.m_rows[1]->m_id);
    EXPECT_EQ(list.m_cursorRow, 1);  // the frame went to the row clicked
    backend.Click(300, 580);  // below the list
    EXPECT_EQ(list.PickPlayer(), 0);
    backend.Click(750, 200);  // right of it
    EXPECT_EQ(list.PickPlayer(), 0);
    // The click on row 1 took the cursor there; clicks left of or above the
    // list are ignored, so Up goes on from row 1.
    backend.Click(50, 200).Click(300, 100).Key(VK_UP).Key(VK_RETURN);
    EXPECT_EQ(list.PickPlayer(), list.m_rows[0]->m_id);

    g_allPlayers.DeleteAll();
    CPlayerList empty(100, 150, 700, 567, 9, nullptr, 0, 0);
    // No input is queued here, so an empty list has to return 0 at once rather than wait for a
    // key.
    EXPECT_EQ(empty.PickPlayer(), 0);
}

TEST_F(PlayerListTest, HeaderSortsReverseOrderAndTheSeasonToggle) {
    const int strikeouts[] = {40, 90, 10, 70};
    const int referenceHomeRuns[] = {5, 1, 30, 12};
    const char* names[] = {"Dell", "Avery", "Cruz", "Boone"};
    for (int i = 0; i < 4; ++i) {
        CPlayer* p = Add({names[i], 6, 0, 2, true});
        p->m_seasonBatting.m_strikeouts = static_cast<uint16_t>(strikeouts[i]);
        p->m_referenceBatting.m_homeRuns = static_cast<uint8_t>(referenceHomeRuns[i]);
        // The current season's home runs rank Dell, Avery, Cruz, Boone, unlike the reference
        // figures, so the later sort by "HR" shows which season was used.
        p->m_seasonBatting.m_homeRuns = static_cast<uint8_t>(4 - i);
    }
    CPlayerList list(100, 150, 700, 567, 9, nullptr, 0, 0);
    DrawOnScreen(list);
    // Scrolled away from the top on purpose: a sort has to bring the list back to its first row.
    list.m_firstRow = 2;
    ClickPlayerListHeader(list, 35);  // "K": most first
    EXPECT_EQ(Names(list), (std::vector<std::string>{"Avery", "Boone", "Dell", "Cruz"}));
    EXPECT_EQ(list.m_firstRow, 0);
    EXPECT_EQ(list.m_topRow, 0);
    EXPECT_EQ(g_lastSortColumn, 35);
    ReversePlayerListOrder(list);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"Cruz", "Dell", "Boone", "Avery"}));
    // The reversal above left the direction descending. A header click starts from the column's
    // natural order again and does not inherit it.
    ClickPlayerListHeader(list, 21);  // "Name": ascending again
    EXPECT_EQ(Names(list), (std::vector<std::string>{"Avery", "Boone", "Cruz", "Dell"}));
    ClickPlayerListHeader(list, 21);  // the same header twice keeps the order
    EXPECT_EQ(Names(list), (std::vector<std::string>{"Avery", "Boone", "Cruz", "Dell"}));

    // The toggle flips the season without sorting; the next sort uses it.
    EXPECT_EQ(SeasonToggleCaption(list), CString("Display 1999 Stats"));
    TogglePlayerListSeason(list);
    EXPECT_EQ(list.m_showReference, 1);
    EXPECT_EQ(list.m_referenceSeason, 1);
    EXPECT_EQ(SeasonToggleCaption(list), CString("Display 2000 Stats"));
    EXPECT_EQ(Names(list), (std::vector<std::string>{"Avery", "Boone", "Cruz", "Dell"}));
    ClickPlayerListHeader(list, 28);  // "HR" of the reference season
    EXPECT_EQ(Names(list), (std::vector<std::string>{"Cruz", "Boone", "Dell", "Avery"}));
    TogglePlayerListSeason(list);
    g_league->m_replayMode = 1;
    EXPECT_EQ(SeasonToggleCaption(list), CString("Display Real Life Stats"));

    // Reverse Order before any column: by position, the other way round.
    g_lastSortColumn = 20;
    g_sortDescending = 0;
    ReversePlayerListOrder(list);
    EXPECT_EQ(g_sortDescending, 1);
    // All four are shortstops, so position ties and the names decide; descending order turns the
    // names round as well.
    EXPECT_EQ(Names(list), (std::vector<std::string>{"Dell", "Cruz", "Boone", "Avery"}));
    // An id that names no shared column is recorded and sorts nothing.
    ClickPlayerListHeader(list, 120);
    EXPECT_EQ(g_lastSortColumn, 120);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"Dell", "Cruz", "Boone", "Avery"}));
}

// The season flag matters only where a reference variant exists, as for 30, 55 and 113. Position,
// bats and the rating columns give the same comparator either way, and ids without a column give
// null.
TEST_F(PlayerListTest, ColumnComparatorsByIdAndSeason) {
    struct Case {
        int id;
        bool reference;
        CPlayerArray::Comparator expected;
    } cases[] = {
        {20, true, LessByPosition},
        {21, false, LessByLastName},
        {22, true, LessByBats},
        {30, false, LessByBattingAverage},
        {30, true, LessByReferenceBattingAverage},
        {55, true, LessByReferenceInningsPitched},
        {60, false, LessByOpponentAverageVsRight},
        {73, true, LessByHomeRunRating},
        {87, false, LessByPitchingStrikeoutRatingVsLeft},
        {96, false, LessByRelieverDuration},
        {108, false, LessByPositionRatingRF},
        {113, true, LessByReferenceSluggingVsLeft},
        {109, false, nullptr},
        {61, false, nullptr},
    };
    for (const Case& c : cases) EXPECT_EQ(ColumnComparator(c.id, c.reference), c.expected) << c.id;
}

// The header rows the list screens build: caption, id and width, each
// column starting where the one before ended.
TEST_F(PlayerListTest, ColumnSpansFollowTheHeaderRows) {
    struct Header {
        const char* caption;
        int id, width;
    };
    const std::vector<Header> mode1 = {{"Avg", 30, 32}, {"HR", 28, 30}, {"Rbi", 29, 30}, {"H", 25, 30}, {"2B", 26, 30},
                                       {"3B", 27, 30},  {"AB", 24, 30}, {"R", 31, 30},   {"SB", 32, 30}, {"CS", 33, 30},
                                       {"BB", 34, 30},  {"K", 35, 40},  {"B", 22, 23},   {"T", 23, 23}};
    const std::vector<Header> mode3 = {{"Era", 54, 30}, {"W", 51, 30},     {"L", 52, 30},     {"S", 53, 30}, {"G", 50, 30},
                                       {"IP", 55, 40},  {"HA", 56, 30},    {"BB", 57, 30},    {"K", 58, 30},
                                       {"L Avg", 59, 45}, {"R Avg", 60, 45}, {"B", 22, 23}, {"T", 23, 23}};
    const std::vector<Header> mode5 = {{"B", 22, 23},     {"T", 23, 23},     {"Avg", 70, 30},   {"2B", 71, 30},
                                       {"3B", 72, 30},    {"HR", 73, 30},    {"BB", 74, 30},    {"K", 75, 30},
                                       {"L Avg", 76, 45}, {"L HR", 77, 45}, {"R Avg", 78, 45}, {"R HR", 79, 55}};
    const std::vector<Header> mode6 = {{"B", 22, 23},     {"T", 23, 23},   {"Era", 80, 30},   {"Avg", 81, 30},
                                       {"2B", 82, 30},    {"HR", 83, 30},  {"BB", 84, 30},    {"K", 85, 30},
                                       {"L Avg", 86, 45}, {"L K", 87, 45}, {"R Avg", 88, 45}, {"R K", 89, 55}};
    const std::pair<int, const std::vector<Header>*> modes[] = {{1, &mode1}, {3, &mode3}, {5, &mode5}, {6, &mode6}};
    for (const auto& [mode, headers] : modes) {
        int count = 0;
        const PlayerListColumn* columns = PlayerListColumns(mode, &count);
        ASSERT_EQ(count, static_cast<int>(headers->size())) << "mode " << mode;
        // Offsets count from the list's left edge, and the first 130 pixels hold position and
        // name. In mode 1 "Avg" covers 130 to 162 and "HR" starts at 162.
        int left = 130;
        for (int i = 0; i < count; ++i) {
            const Header& h = (*headers)[i];
            EXPECT_EQ(CString(columns[i].caption), CString(h.caption)) << mode << " " << i;
            EXPECT_EQ(columns[i].id, h.id) << mode << " " << h.caption;
            EXPECT_EQ(columns[i].left, left) << mode << " " << h.caption;
            EXPECT_EQ(columns[i].right, left + h.width) << mode << " " << h.caption;
            // The text anchor has to lie inside its own column. In mode 1 "K" runs from 462 to 502
            // and its text ends at 488.
            EXPECT_GT(columns[i].at, columns[i].left) << mode << " " << h.caption;
            EXPECT_LE(columns[i].at, columns[i].right) << mode << " " << h.caption;
            left += h.width;
        }
    }
    // General info: "Role" is 33 wide but "DR" starts 30 after it and runs
    // from 3 to 30; the ratings start 44 after "DS".
    int count = 0;
    const PlayerListColumn* info = PlayerListColumns(7, &count);
    ASSERT_EQ(count, 19);
    EXPECT_EQ(info[7].left, 326);
    EXPECT_EQ(info[7].right, 359);
    EXPECT_EQ(info[8].left, 359);
    EXPECT_EQ(info[8].right, 386);
    EXPECT_EQ(info[9].left, 386);
    // The nine rating columns stand 11 pixels apart, so the last one starts at 430 + 88 = 518.
    for (int i = 10; i < 19; ++i) {
        EXPECT_EQ(info[i].left, 430 + 11 * (i - 10));
        EXPECT_EQ(info[i].at, 440 + 11 * (i - 10));
    }
    // count still holds 19 from the call above, so an unknown mode has to write 0 as well as
    // return null.
    EXPECT_EQ(PlayerListColumns(0, &count), nullptr);
    EXPECT_EQ(count, 0);
    // This argument is the list kind, not the display mode: kind 7, the pitchers, shows and sorts
    // by role in place of position.
    EXPECT_EQ(CString(PlayerListPositionColumn(7).caption), CString("Role"));
    EXPECT_EQ(PlayerListPositionColumn(7).sort, LessByRole);
    EXPECT_EQ(PlayerListPositionColumn(0).sort, LessByPosition);
}

TEST_F(PlayerListTest, HeaderButtonsSitOnTheListsTopEdge) {
    CTeam team;
    CPlayerList list(10, 120, 610, 537, 7, &team, 0, 0);
    list.m_mode = 3;
    CButtonArray buttons;
    AddPlayerListHeaders(buttons, list);
    // Thirteen columns of mode 3 plus the position and name buttons, which come first, so column i
    // is button i + 2. "IP" is column 5 with offset 280, and the list's left edge at 10 puts its
    // button at 290.
    ASSERT_EQ(buttons.GetSize(), 15);
    EXPECT_EQ(buttons[0]->Caption(), CString("Role"));
    EXPECT_EQ(buttons[0]->CommandId(), 20);
    EXPECT_EQ(buttons[1]->Caption(), CString("Name"));
    EXPECT_EQ(buttons[1]->Left(), 40);
    EXPECT_EQ(buttons[1]->Right(), 140);
    EXPECT_EQ(buttons[7]->Caption(), CString("IP"));
    EXPECT_EQ(buttons[7]->CommandId(), 55);
    EXPECT_EQ(buttons[7]->Left(), 290);
    EXPECT_EQ(buttons[7]->Right(), 330);
    for (int i = 0; i < buttons.GetSize(); ++i) {
        EXPECT_EQ(buttons[i]->Top(), 120);
        EXPECT_EQ(buttons[i]->Bottom(), 140);
        EXPECT_EQ(buttons[i]->Style(), 0);
    }
    buttons.DeleteAll();
    // Modes whose ids the screen assigns: none, or the screen's own.
    list.m_mode = 10;
    // Mode 10 has eight columns without ids of their own. Without a base id they get no button;
    // with base 130 they take 130 to 137 in order, while "B" and "T" keep 22 and 23.
    AddPlayerListHeaders(buttons, list);
    EXPECT_EQ(buttons.GetSize(), 4);  // Pos, Name, B, T
    buttons.DeleteAll();
    AddPlayerListHeaders(buttons, list, 130);
    ASSERT_EQ(buttons.GetSize(), 12);
    EXPECT_EQ(buttons[2]->CommandId(), 130);
    EXPECT_EQ(buttons[9]->CommandId(), 137);
    EXPECT_EQ(buttons[10]->CommandId(), 22);
    buttons.DeleteAll();
}

TEST_F(PlayerListTest, ColumnTexts) {
    CPlayer* p = Add({"Ruth", 9});
    p->m_seasonBatting.m_average = 0.3456;
    p->m_referenceBatting.m_average = 0.25;
    p->m_seasonPitching.m_innings = 45;
    p->m_seasonPitching.m_thirds = 2;
    p->m_seasonPitching.m_era = 3.456;
    p->m_seasonPitching.m_walksPer9 = 2.25;
    p->m_battingLevels[4] = 5;
    p->m_positionRatings[9] = 4;
    p->m_pitcherRole = 3;
    // Looks a column up by caption within one mode, since captions such as "K" occur in several. A
    // missing caption yields "?", which fails the comparison with a readable value.
    auto text = [&](int mode, const char* caption, bool reference = false) {
        int count = 0;
        const PlayerListColumn* columns = PlayerListColumns(mode, &count);
        for (int i = 0; i < count; ++i)
            if (CString(columns[i].caption) == caption) return std::string(PlayerListColumnText(*p, columns[i], reference));
        return std::string("?");
    };
    EXPECT_EQ(text(1, "Avg"), ".346");
    EXPECT_EQ(text(1, "Avg", true), ".250");
    EXPECT_EQ(text(3, "IP"), "45.2");
    EXPECT_EQ(text(3, "Era"), "3.46");
    // 2.25 is exact in binary, so this is a true tie, and it has to round up to 2.3 and not to the
    // even digit 2.2.
    EXPECT_EQ(text(4, "BB/9"), "2.3");
    EXPECT_EQ(text(8, "Strikeouts"), "Brilliant");
    // A level that was never set shows as a blank and not as the lowest word.
    EXPECT_EQ(text(8, "Walks"), " ");
    EXPECT_EQ(text(7, "R"), "B");
    EXPECT_EQ(text(7, "P"), "*");
    EXPECT_EQ(text(7, "Role"), "CL");
    EXPECT_EQ(text(1, "B"), "R");
    EXPECT_EQ(text(1, "T"), "L");
    p->m_dlDays = 12;
    EXPECT_EQ(PlayerListRowName(*p, 4), CString("J. Ruth (12)"));
    // The days appear only for kind 4, the disabled list, even though the player still has 12 of
    // them. The trailing space belongs to the name in both forms.
    EXPECT_EQ(PlayerListRowName(*p, 0), CString("J. Ruth "));
}

TEST_F(PlayerListTest, RowsDrawPositionNameInStatusColourAndValues) {
    struct Status {
        // The mixed cases fix the precedence: warm wins over warming up, and either replaces the
        // colour of statuses such as 4 or 6, but status 5 keeps colour 2 even when warm.
        int status, warm, warmingUp, color;
    } statuses[] = {
        {0, 0, 0, 100}, {1, 0, 0, 9}, {2, 0, 0, 13}, {3, 0, 0, 7}, {4, 0, 0, 6}, {5, 0, 0, 2},
        {6, 0, 0, 12},  {0, 1, 0, 7}, {0, 0, 1, 5},  {4, 1, 1, 7}, {5, 1, 0, 2}, {6, 0, 1, 5},
    };
    for (int i = 0; i < 12; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "Row%02d", i);
        CPlayer* p = Add({name, 6, 0, 2, true});
        p->m_gameStatus = static_cast<uint8_t>(statuses[i].status);
        p->m_warm = static_cast<uint8_t>(statuses[i].warm);
        p->m_warmingUp = static_cast<uint8_t>(statuses[i].warmingUp);
        p->m_seasonBatting.m_strikeouts = 123;
    }
    CPlayerList list(100, 150, 700, 567, 9, nullptr, 0, 0);
    DrawOnScreen(list);
    for (int r = 0; r < 12; ++r) {
        const int y = 150 + 25 + 31 * r;
        // "SS" in yellow with its shadow at x 107.
        EXPECT_GT(CountColor(107, y, 128, y + 18, Palette(6)), 0) << r;
        EXPECT_EQ(CountColor(100, y, 106, y + 18, Palette(6)), 0) << r;
        // Goes back from the row to its status through the player's id, so the check does not
        // depend on how the list sorted the rows.
        const int color = statuses[list.m_rows[r]->m_id - 1].color;
        EXPECT_GT(CountColor(130, y, 200, y + 18, Palette(color)), 0) << "row " << r << " colour " << color;
        // "K" right-aligned at 488: white up to x 588, nothing past it.
        EXPECT_GT(CountColor(565, y, 589, y + 18, Palette(100)), 0) << r;
        EXPECT_EQ(CountColor(590, y, 600, y + 18, Palette(100)), 0) << r;
    }
    Screenshot("player_list_status_colours");
}

TEST_F(PlayerListTest, ScreenshotOfEveryDisplayMode) {
    const PlayerSpec shapes[] = {
        {"Aaron", 9}, {"Banks", 6}, {"Clemente", 9}, {"Drysdale", 1, 1}, {"Eckersley", 1, 3},
        {"Fingers", 1, 2}, {"Gibson", 1, 1}, {"Hodges", 3}, {"Irvin", 7}, {"Jackson", 8},
        {"Killebrew", 3}, {"Lopez", 2}, {"Mays", 8},
    };
    // Thirteen players, one more than the list can show. The remainders spread grades over 0 to
    // 10, levels over 1 to 5 and position ratings over 0 to 5, so the pictures show many different
    // values; thirds stay within 0 to 2.
    for (int i = 0; i < 13; ++i) {
        CPlayer* p = Add(shapes[i]);
        p->m_isFreeAgent = 1;
        p->m_seasonBatting.m_average = 0.250 + i * 0.011;
        p->m_seasonBatting.m_homeRuns = static_cast<uint8_t>(3 * i);
        p->m_seasonBatting.m_atBats = static_cast<uint16_t>(400 + 7 * i);
        p->m_seasonPitching.m_era = 2.5 + i * 0.17;
        p->m_seasonPitching.m_innings = static_cast<uint16_t>(50 + 9 * i);
        p->m_seasonPitching.m_thirds = static_cast<uint16_t>(i % 3);
        p->m_age = static_cast<int16_t>(22 + i);
        for (int g = 0; g < 6; ++g) {
            p->m_battingGrades[1][g] = static_cast<uint8_t>((i + g) % 11);
            p->m_pitchingGrades[1 + g] = static_cast<uint8_t>((i + 2 * g) % 11);
            p->m_battingLevels[g] = static_cast<uint8_t>(1 + (i + g) % 5);
            p->m_pitchingLevels[g] = static_cast<uint8_t>(1 + (i + 2 * g) % 5);
        }
        for (int pos = 1; pos <= 9; ++pos) p->m_positionRatings[pos] = static_cast<uint8_t>((i + pos) % 6);
        p->m_speed = static_cast<uint8_t>(1 + i % 5);
    }
    CPlayerList list(100, 150, 700, 567, 9, nullptr, 0, 0);
    for (int mode = 1; mode <= 11; ++mode) {
        list.m_mode = mode;
        DrawOnScreen(list);
        // The header buttons as the owning screens build them.
        CButtonArray headers;
        // The base id 120 gives buttons to the modes whose columns have no ids of their own, so
        // their headers are built too.
        AddPlayerListHeaders(headers, list, 120);
        headers.DeleteAll();
        Screenshot("player_list_mode_" + std::to_string(mode));
    }
    // The disabled list and the compact form.
    g_allPlayers[0]->m_dlDays = 12;
    CTeam team;
    team.m_roster.Add(g_allPlayers[0]);
    team.m_roster.Add(g_allPlayers[1]);
    // Ids 1 and 2 are Aaron and Banks, the first two added. Aaron's 12 days show beside his name
    // because the list is of kind 4.
    team.m_disabledList[0] = 1;
    team.m_disabledList[1] = 2;
    CPlayerList disabled(100, 150, 400, 567, 4, &team, 1, 0);
    DrawOnScreen(disabled);
    Screenshot("player_list_disabled_compact");
}

}  // namespace
