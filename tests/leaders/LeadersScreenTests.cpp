/*
 * Runs the league leaders screen on a headless display against a small built league and checks
 * what it shows and what it writes. Each test constructs a screen, and those that drive it queue
 * clicks and keys on the backend before calling Run, because Run plays that script until something
 * leaves the screen. Afterwards the tests read the screen's own fields, its buttons and the lines
 * of the leaders file. One screen can be run again, and it keeps its selections between runs.
 */
#include <gtest/gtest.h>

#include "leaders/LeagueLeadersScreen.h"
#include "tests/leaders/LeadersTestSupport.h"
#include "tests/support/HeadlessScreen.h"
#include "ui/toolkit/Screen.h"

namespace {

class LeadersScreen : public HeadlessScreenTest {
protected:
    LeadersLeague league;

    void SetUp() override {
        HeadlessScreenTest::SetUp();
        PaintPanel(g_bmpEcke, 0x0010, 0xFFE0);
        PaintPanel(g_bmpEcke2, 0x18C6, 0x8410);
        PaintPanel(g_bmpSchedb1, 0xE71C, 0x8410);
        // SetBatting stores the average as given, so each must agree with its counts: 18 / 60 =
        // 0.3 and 25 / 50 = 0.5. Bo therefore leads in descending order and Smith in ascending
        // order.
        CPlayer* a = league.Player(1, 0, "John", "Smith");
        SetBatting(a, 70, 60, 18, 0.3);
        CPlayer* b = league.Player(2, 3, "Al", "Bo");
        SetBatting(b, 63, 50, 25, 0.5);
    }

    // Null means the screen has no button with that id at the moment, which tests use to check
    // that a choice is not offered.
    static const CButton* Find(const CLeagueLeadersScreen& s, int command) {
        for (int i = 0; i < s.m_buttons.GetSize(); ++i)
            if (s.m_buttons[i]->CommandId() == command) return s.m_buttons[i];
        return nullptr;
    }
};

TEST_F(LeadersScreen, OpensOnTheBattingAverageListWithItsButtons) {
    CLeagueLeadersScreen screen;
    EXPECT_EQ(g_sortDescending, 1);
    EXPECT_EQ(screen.m_showTop, 15);
    EXPECT_EQ(screen.m_qualify, 1);
    ASSERT_GE(screen.m_textPane->LineCount(), 5);
    EXPECT_EQ(league.Lines()[0], "6 Combined League Leaders Batting Average :");
    // List buttons have ids from 200 up while m_list counts from 0: AB is 201 and gives m_list 1
    // when chosen.
    struct Expected {
        int command;
        const char* caption;
        int left, top, right, bottom;
    } expected[] = {
        {1, "Batting", 0, 570, 200, 600},       {ID_BACK, "Back", 600, 570, 800, 600},
        {4, "Direction :", 30, 490, 130, 510},  {7, "Show Top :", 255, 525, 365, 545},
        {10, "All", 485, 490, 515, 510},        {20, "DH", 660, 508, 690, 528},
        {1005, "HTML Ex.", 725, 445, 795, 465}, {103, "Weekly/Monthly ", 601, 60, 725, 80},
        {200, "AVG", 225, 110, 275, 130},       {201, "AB", 276, 110, 325, 130},
        {219, "SB%", 676, 131, 725, 151},
    };
    for (const Expected& e : expected) {
        const CButton* b = Find(screen, e.command);
        ASSERT_NE(b, nullptr) << e.caption;
        EXPECT_EQ(b->Caption(), CString(e.caption));
        EXPECT_EQ(b->Left(), e.left) << e.caption;
        EXPECT_EQ(b->Top(), e.top) << e.caption;
        EXPECT_EQ(b->Right(), e.right) << e.caption;
        EXPECT_EQ(b->Bottom(), e.bottom) << e.caption;
    }
    EXPECT_EQ(screen.m_buttons[0]->CommandId(), 1);
    EXPECT_TRUE(screen.m_buttons[0]->IsFocused());
    Screenshot("league_leaders_batting");
}

TEST_F(LeadersScreen, OptionButtonsCycleAndEscLeaves) {
    CLeagueLeadersScreen screen;
    // Show Top, League three times, the split page, then Esc.
    backend.Click(300, 535).Click(80, 535).Click(80, 535).Click(80, 535).Click(500, 70).Click(700, 585);
    // The last click lands inside Back (600 to 800 across, 570 to 600 down), which ends the run.
    // The three scope clicks come round to the opening Combined heading.
    screen.Run();
    EXPECT_TRUE(backend.ScriptDone());
    EXPECT_EQ(screen.m_showTop, 30);
    EXPECT_EQ(screen.m_scope, 0);
    EXPECT_EQ(screen.m_page, 2);
    const CButton* pa = Find(screen, 211);
    ASSERT_NE(pa, nullptr);
    EXPECT_EQ(pa->Left(), 225);
    EXPECT_EQ(Find(screen, 210), nullptr);
    EXPECT_EQ(league.Lines()[0], "6 Combined League Leaders Batting Average vs. LHP:");
}

TEST_F(LeadersScreen, PitchingQualifyCyclesThreeModesAndFieldingSelectsThePitcher) {
    CLeagueLeadersScreen screen;
    backend.Click(300, 585).Click(300, 500).Key(VK_ESCAPE);
    screen.Run();
    EXPECT_EQ(screen.m_group, 1);
    EXPECT_EQ(screen.m_qualify, 2);
    EXPECT_EQ(Find(screen, 10), nullptr);  // no position buttons for pitching
    EXPECT_EQ(league.Lines()[0], "6 Combined League Leaders Earned Run Average :");

    backend.Click(500, 585).Key(VK_ESCAPE);
    screen.Run();
    EXPECT_EQ(screen.m_group, 2);
    EXPECT_EQ(screen.m_position, 1);
    EXPECT_EQ(g_leaderPosition, 1);
    EXPECT_EQ(Find(screen, 10), nullptr);
    EXPECT_EQ(Find(screen, 209), nullptr);
    const CButton* innings = Find(screen, 208);
    ASSERT_NE(innings, nullptr);
    // The innings button is two cells wide, 626 to 725, where a plain one such as AVG takes about
    // 50 pixels.
    EXPECT_EQ(innings->Left(), 626);
    EXPECT_EQ(innings->Right(), 725);
    EXPECT_EQ(league.Lines()[0], "6 Combined League Leaders Games Started (Pitcher) :");

    // The catcher brings the catchers' lists.
    backend.Click(530, 500).Key(VK_ESCAPE);
    screen.Run();
    EXPECT_EQ(screen.m_position, 2);
    EXPECT_NE(Find(screen, 211), nullptr);
    Screenshot("league_leaders_fielding");
}

TEST_F(LeadersScreen, DirectionButtonTurnsTheOrder) {
    CLeagueLeadersScreen screen;
    // Focus starts on the first button, four steps right bring it to Direction, and Return presses
    // it.
    backend.Key(VK_RIGHT).Key(VK_RIGHT).Key(VK_RIGHT).Key(VK_RIGHT).Key(VK_RETURN).Key(VK_ESCAPE);
    screen.Run();
    EXPECT_EQ(g_sortDescending, 0);
    EXPECT_EQ(league.Lines()[3].substr(0, 20), "3  1.   J. Smith RIV");
    EXPECT_EQ(screen.m_focus, 0);
}

}  // namespace

namespace {

TEST_F(LeadersScreen, PaneScrollsInPlaceAndANewSelectionShowsTheTop) {
    CLeagueLeadersScreen screen;
    // Show Top 30 and the at-bats list, which ranks every organisation player.
    backend.Click(300, 535).Click(300, 120).Click(700, 585);
    screen.Run();
    ASSERT_EQ(screen.m_list, 1);
    // 30 ranked rows under 3 heading lines.
    ASSERT_EQ(screen.m_textPane->LineCount(), 33);
    auto band = [this]() {
        std::vector<uint16_t> pixels;
        for (int y = 165; y < 180; ++y)
            for (int x = 30; x < 700; ++x) pixels.push_back(Pixel(x, y));
        return pixels;
    };
    const auto top = band();
    backend.Key(VK_NEXT).Click(700, 585);
    screen.Run();
    EXPECT_EQ(screen.m_textPane->m_firstLine, 33 - 19);
    // m_firstLine could change without a repaint, so the pixels are compared as well.
    EXPECT_NE(band(), top);
    // A new selection rewrites the file and shows it from its first line.
    backend.Click(350, 120).Click(700, 585);
    screen.Run();
    EXPECT_EQ(screen.m_list, 2);
    EXPECT_EQ(screen.m_textPane->m_firstLine, 0);
    EXPECT_EQ(league.Lines()[0], "6 Combined League Leaders Hits :");
}

}  // namespace
