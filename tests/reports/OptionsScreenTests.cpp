#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/League.h"
#include "reports/HtmlExportOptionsScreen.h"
#include "tests/support/HeadlessScreen.h"

namespace {

class OptionsScreen : public HeadlessScreenTest {
protected:
    CLeague league;

    void SetUp() override {
        HeadlessScreenTest::SetUp();
        g_league = &league;
        std::strcpy(league.m_htmlColors[0], "#000000");
        std::strcpy(league.m_htmlColors[1], "#EFEFDF");
        std::strcpy(league.m_htmlColors[2], "#0000FF");
        std::strcpy(league.m_htmlFolder, "C:\\TREBANESITE");
        DrawBackgroundScreen();
    }
    void TearDown() override {
        g_league = nullptr;
        HeadlessScreenTest::TearDown();
    }

    // The pixels of a value's place, to tell one drawn value from another.
    std::string Region(int x, int y, int width = 90, int height = 20) const {
        std::string pixels;
        for (int j = y; j < y + height; ++j)
            for (int i = x; i < x + width; ++i) pixels += std::to_string(Pixel(i, j)) + ",";
        return pixels;
    }
};

TEST_F(OptionsScreen, DrawsNineteenButtonsInFocusOrder) {
    CHtmlExportOptionsScreen screen;
    struct Expected {
        int id;
        const char* caption;
        int left, top, right, bottom;
    } const expected[] = {
        {1, "Destination Folder : ", 120, 160, 280, 180}, {2, "Generate Player Pages : ", 480, 160, 640, 180},
        {3, "Include League News :", 120, 220, 280, 240}, {4, "Include History :", 120, 245, 280, 265},
        {5, "Include League Reports :", 120, 270, 280, 290}, {6, "Include League Leaders :", 120, 295, 280, 315},
        {7, "Include Record Book :", 120, 320, 280, 340},  {8, "Show Box Scores of :", 120, 345, 280, 365},
        {9, "Include Team News :", 420, 220, 580, 240},   {10, "Include Team History :", 420, 245, 580, 265},
        {11, "Include Team Reports :", 420, 270, 580, 290}, {12, "Include Batting Report :", 420, 295, 580, 315},
        {13, "Include Pitching Report :", 420, 320, 580, 340}, {14, "Include Fielding Report :", 420, 345, 580, 365},
        {16, "Text Color Tag :", 300, 400, 500, 420},     {15, "Background Color Tag :", 300, 425, 500, 445},
        {17, "Links Color Tag :", 300, 450, 500, 470},    {1000, "CONTINUE", 200, 490, 350, 510},
        {ID_BACK, "Cancel", 450, 490, 600, 510},
    };
    ASSERT_EQ(screen.Buttons().GetSize(), 19);
    for (int i = 0; i < 19; ++i) {
        const CButton* b = screen.Buttons()[i];
        const Expected& e = expected[i];
        EXPECT_EQ(b->CommandId(), e.id) << i;
        EXPECT_EQ(b->Caption(), CString(e.caption)) << i;
        EXPECT_EQ(b->Left(), e.left) << i;
        EXPECT_EQ(b->Top(), e.top) << i;
        EXPECT_EQ(b->Right(), e.right) << i;
        EXPECT_EQ(b->Bottom(), e.bottom) << i;
    }
    EXPECT_TRUE(screen.Buttons()[0]->IsFocused());
    EXPECT_EQ(screen.Focus(), 0);
    // The panel is dark blue under the grey title band.
    EXPECT_NE(Pixel(105, 120), Pixel(105, 500));
    EXPECT_NE(Pixel(105, 500), kBackgroundPixel);
    EXPECT_NE(Pixel(105, 500), 0x3506);
    Screenshot("html_export_options");
}

TEST_F(OptionsScreen, FlagsFlipAndRedrawTheirValue) {
    league.m_htmlInclude[0] = 7;  // any value other than 0 shows YES and flips to 0
    const std::string before = [&] {
        CHtmlExportOptionsScreen screen;
        return Region(590, 222);
    }();
    CHtmlExportOptionsScreen screen;
    // Team News once, then League Leaders, then Esc.
    backend.Click(500, 230).Click(200, 305).Key(VK_ESCAPE);
    EXPECT_EQ(screen.Run(), 0);
    EXPECT_EQ(league.m_htmlInclude[5], 0);
    EXPECT_EQ(league.m_htmlInclude[0], 0);
    EXPECT_NE(Region(590, 222), before);
    // Pressed again, Team News is back as it was, drawn the same.
    backend.Click(500, 230).Key(VK_ESCAPE);
    EXPECT_EQ(screen.Run(), 0);
    EXPECT_EQ(league.m_htmlInclude[5], 1);
    EXPECT_EQ(Region(590, 222), before);
    EXPECT_EQ(screen.Focus(), 0);
}

TEST_F(OptionsScreen, PromptsStoreWhatWasTypedWithinTheFieldBounds) {
    CHtmlExportOptionsScreen screen;
    // Folder of 30 characters, days 14, a background tag of 12 characters, then CONTINUE.
    backend.Click(200, 170).Type("/abcdefghij/abcdefghij/abcdefg").Key(VK_RETURN);
    backend.Click(200, 355).Type("14").Key(VK_RETURN);
    backend.Click(400, 435).Type("#123456789AB").Key(VK_RETURN);
    backend.Click(275, 500);
    EXPECT_EQ(screen.Run(), 1000);
    EXPECT_TRUE(backend.ScriptDone());
    EXPECT_EQ(std::string(league.m_htmlFolder), "/abcdefghij/abcdefghij/abcdefg");
    EXPECT_EQ(league.m_htmlBoxScoreDays, 14);
    EXPECT_EQ(std::string(league.m_htmlColors[1], 10), "#123456789");
    Screenshot("html_export_options_changed");
    // Letters for the days give NONE (0); Esc in a prompt keeps the tag.
    const std::string links(league.m_htmlColors[2], 10);
    backend.Click(200, 355).Type("abc").Key(VK_RETURN);
    backend.Click(400, 460).Key(VK_ESCAPE);
    backend.Key(VK_ESCAPE);
    EXPECT_EQ(screen.Run(), 0);
    EXPECT_EQ(league.m_htmlBoxScoreDays, 0);
    EXPECT_EQ(std::string(league.m_htmlColors[2], 10), links);
}

// A typed value the export cannot take is refused with a message that names
// the range or the length, and the option keeps its value: box scores of
// more days than the schedule's 365 (two thousand million of them would
// write the report file without end) or fewer than none, a destination of
// more characters than the field keeps with the backslash the export adds
// (cut, it would name another folder). What the export can take is kept
// whole.
TEST_F(OptionsScreen, ATypedValueTheExportCannotTakeIsRefusedWithItsRange) {
    const std::string thirty = "C:\\SITES\\abcdefghij\\abcdefghij";
    ASSERT_EQ(thirty.size(), 30u);
    struct Case {
        int y;  // the button's row: 170 the folder, 355 the days
        std::string typed;
        int days;            // what the days hold after
        std::string folder;  // what the folder holds after
        const char* said;    // the message's second line; null when taken
    } const cases[] = {
        {355, "14", 14, "C:\\TREBANESITE", nullptr},
        {355, "0", 0, "C:\\TREBANESITE", nullptr},
        {355, "365", 365, "C:\\TREBANESITE", nullptr},
        {355, "abc", 0, "C:\\TREBANESITE", nullptr},
        {355, "366", 7, "C:\\TREBANESITE", "(0-365)"},
        {355, "2000000000", 7, "C:\\TREBANESITE", "(0-365)"},
        {355, "2147483647", 7, "C:\\TREBANESITE", "(0-365)"},
        {355, "99999999999", 7, "C:\\TREBANESITE", "(0-365)"},
        {355, "-1", 7, "C:\\TREBANESITE", "(0-365)"},
        {355, "-2147483648", 7, "C:\\TREBANESITE", "(0-365)"},
        {170, "D:\\WEB", 7, "D:\\WEB", nullptr},
        {170, thirty, 7, thirty, nullptr},
        {170, thirty + "x", 7, "C:\\TREBANESITE", "(Max. 30 characters)"},
        {170, thirty + "abcdefghij", 7, "C:\\TREBANESITE", "(Max. 30 characters)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        league.m_htmlBoxScoreDays = 7;
        std::memset(league.m_htmlFolder, 0, sizeof league.m_htmlFolder);
        std::strcpy(league.m_htmlFolder, "C:\\TREBANESITE");
        CHtmlExportOptionsScreen screen;
        backend.Click(200, c.y).Type(c.typed.c_str()).Key(VK_RETURN);
        if (c.said) {
            // The script ends while the message waits for its OK: it is on
            // the screen, and nothing was stored.
            try {
                screen.Run();
                ADD_FAILURE() << "no message";
            } catch (const CScriptExhausted& e) {
                EXPECT_NE(std::string(e.what()).find("CMessageBox"), std::string::npos) << e.what();
            }
            EXPECT_TRUE(MessageBoxShows(c.y == 355 ? "Out of range !" : "Folder name too long !", c.said));
        } else {
            backend.Key(VK_ESCAPE);
            EXPECT_EQ(screen.Run(), 0);
        }
        backend.DropScript();
        EXPECT_EQ(league.m_htmlBoxScoreDays, c.days);
        EXPECT_EQ(std::string(league.m_htmlFolder, strnlen(league.m_htmlFolder, sizeof league.m_htmlFolder)), c.folder);
    }
}

TEST_F(OptionsScreen, KeysMoveTheFocusAndEnterPressesIt) {
    CHtmlExportOptionsScreen screen;
    // Up from the first wraps to Cancel; Enter presses it.
    backend.Key(VK_UP).Key(VK_RETURN);
    EXPECT_EQ(screen.Run(), 0);
    EXPECT_EQ(screen.Focus(), 18);
    // Down twice to League News and Enter flips it.
    CHtmlExportOptionsScreen again;
    backend.Key(VK_DOWN).Key(VK_DOWN).Key(VK_RETURN).Key(VK_ESCAPE);
    EXPECT_EQ(again.Run(), 0);
    EXPECT_EQ(league.m_htmlInclude[1], 0);
}

}  // namespace
