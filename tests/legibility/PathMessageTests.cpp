#include <filesystem>
#include <fstream>
#include <string>

#include "data/Globals.h"
#include "data/Startup.h"
#include "platform/files/Folder.h"
#include "platform/input/Messages.h"
#include "setup/ChooserScreens.h"
#include "tests/legibility/LegibilityFixture.h"
#include "ui/ReportViewer.h"
#include "ui/toolkit/MessageBox.h"

namespace {

constexpr int kWhite = 100;
// The message box's second line: its text row, and the box's inner edges.
constexpr int kLineY = 320, kBoxLeft = 250, kBoxRight = 550;

class PathMessages : public LegibilityTest {
protected:
    // What the rows of the message box's second line hold left and right of
    // the box, to be compared after a message was drawn over the screen.
    std::vector<uint16_t> Beside() const {
        std::vector<uint16_t> pixels;
        for (int y = kLineY - 2; y < kLineY + 22; ++y)
            for (int x = 0; x < 800; ++x)
                if (x < kBoxLeft || x > kBoxRight) pixels.push_back(Pixel(x, y));
        return pixels;
    }
    // Where the text shows in white on the second line inside the box.
    std::optional<int> OnSecondLine(const CString& text) const {
        return FindOnLine(kLineY, text, 1, kWhite, kBoxLeft, kBoxRight);
    }
};

// A league refused from a long install path: the file is named as the disk
// spells it, with slashes and its leading "/", and the line keeps inside the
// box, losing the start of the path to "...".
TEST_F(PathMessages, TheRefusalNamesTheFileAsTheDiskSpellsItInsideTheBox) {
    namespace fs = std::filesystem;
    const std::string install = league.ProgramFolder() + "/Games and pastimes of the long summer/Trebane for Linux";
    fs::create_directories(install + "/Hist61.lg");
    std::ofstream(install + "/Hist61.lg/players.dat") << "x";
    struct Case {
        std::string systemPath;
        bool cut;
    } cases[] = {
        {install + "\\HIST61.LG\\players.dat", true},
        {"/Hist61.lg", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.systemPath);
        DrawBackgroundScreen();
        const std::vector<uint16_t> before = Beside();
        EXPECT_THROW(SayLeagueRefused(c.systemPath.c_str()), CScriptExhausted);  // waiting on OK
        Look(c.cut ? "message_long_path" : "message_short_path");
        EXPECT_EQ(Beside(), before) << "the path runs out of the box";
        if (c.cut) {
            const std::optional<int> end = OnSecondLine("/Trebane for Linux/Hist61.lg/players.dat");
            ASSERT_TRUE(end) << "the file and its folders are not named as the disk spells them";
            // Before them, only the three dots of the cut: a few pixels wide.
            const int boxRed = CSurface::FromColorRef(PaletteColor(5)) >> 11;
            int left = *end;
            for (int y = kLineY; y < kLineY + 20; ++y)
                for (int x = kBoxLeft + 1; x < *end; ++x)
                    if ((Pixel(x, y) >> 11) > boxRed + 8) left = std::min(left, x);  // lighter than the box: ink
            EXPECT_LT(left, *end) << "the cut is not marked";
            EXPECT_GT(left, *end - 16) << "more than the cut stands before the folders";
        } else {
            EXPECT_TRUE(OnSecondLine("/Hist61.lg")) << "an absolute path keeps its leading \"/\"";
        }
        backend.DropScript();
    }
}

// The HTML export says in which folder the page went.
TEST_F(PathMessages, TheHtmlExportSaysInWhichFolderThePageWent) {
    std::ofstream("report.txt") << "5Title\n3a line of the report\n";
    CReportViewer viewer("report.txt", "Report");
    backend.Click(760, 480).Type("ashsal").Key(VK_RETURN);
    EXPECT_THROW(viewer.Run(), CScriptExhausted);  // waiting on the message
    Look("html_export_message");
    const std::string folder = std::filesystem::current_path().filename().string();
    EXPECT_TRUE(std::filesystem::exists("ashsal.htm"));
    EXPECT_TRUE(OnSecondLine(("/" + folder + "/ashsal.htm").c_str())) << "the line does not name the folder " << folder;
    EXPECT_TRUE(OnSecondLine("Written to")) << "the line does not start as it did";
    backend.DropScript();
}

// The league chooser over the shipped pictures; Esc leaves it as a Back
// would, choosing nothing.
TEST_F(PathMessages, ChooseLeagueIsLeftWithEsc) {
    CChooseLeagueScreen chooser("CHOOSE LEAGUE");
    Look("choose_league");
    ASSERT_FALSE(chooser.m_leagueFolders.empty());
    backend.KeyDown(VK_ESCAPE);
    EXPECT_EQ(chooser.Run(), 0);
    EXPECT_TRUE(backend.ScriptDone());
}

}  // namespace
