#include <fstream>
#include <sstream>

#include "platform/files/Folder.h"
#include "tests/toolkit/ToolkitFixture.h"
#include "ui/ReportViewer.h"
#include "ui/TextPage.h"
#include "ui/toolkit/PathMessage.h"
#include "ui/toolkit/Screen.h"

namespace {

void WriteFile(const char* name, const std::string& content) {
    std::ofstream out(name, std::ios::binary);
    out << content;
}

std::string ReadFile(const char* name) {
    std::ifstream in(name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string Report(int lines) {
    std::string text = "2LEAGUE REPORT\n~\n5 Standings\n";
    for (int i = 4; i <= lines; ++i) text += "3  line " + std::to_string(i) + " of the report\n";
    return text;
}

const uint16_t kPage = CSurface::Rgb(245, 245, 230);
const uint16_t kRed = CSurface::Rgb(200, 0, 0);

class Viewer : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        PaintPanel(g_bmpEcke, 0x0010, 0xFFE0);
        PaintPanel(g_bmpEcke2, 0x18C6, 0x8410);
    }

    // Dark (text) pixels in a band of the page.
    int TextPixels(int left, int top, int right, int bottom) const {
        int count = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                if (Pixel(x, y) == 0) ++count;
        return count;
    }
};

TEST_F(Viewer, DrawsTitlePageAndTheEightButtons) {
    WriteFile("report.txt", Report(100));
    CReportViewer viewer("report.txt", "League Standings");
    struct Expected {
        const char* caption;
        int id, left, top, right, bottom;
    } expected[] = {
        {"Top", 1006, 725, 78, 795, 98},       {"Pg Up", 1001, 725, 100, 795, 120},
        {"Up", 1002, 725, 122, 795, 142},      {"Down", 1003, 725, 150, 795, 170},
        {"Pg Down", 1004, 725, 172, 795, 192}, {"Bottom", 1007, 725, 194, 795, 214},
        {"HTML Ex.", 1005, 725, 470, 795, 490}, {"OK", ID_BACK, 320, 535, 480, 565},
    };
    ASSERT_EQ(viewer.m_buttons.GetSize(), 8);
    for (int i = 0; i < 8; ++i) {
        const CButton* b = viewer.m_buttons[i];
        EXPECT_EQ(b->Caption(), CString(expected[i].caption));
        EXPECT_EQ(b->CommandId(), expected[i].id);
        EXPECT_EQ(b->Left(), expected[i].left);
        EXPECT_EQ(b->Top(), expected[i].top);
        EXPECT_EQ(b->Right(), expected[i].right);
        EXPECT_EQ(b->Bottom(), expected[i].bottom);
        EXPECT_EQ(b->Style(), 0);
    }
    EXPECT_EQ(viewer.m_focus, 0);
    EXPECT_TRUE(viewer.m_buttons[0]->IsFocused());

    // The page: 700 x 465 at (20, 55), row 0 empty, the rule of line 2 on
    // row 2 (y 85) at y 91 and 92 from x 30 to 709.
    EXPECT_EQ(Pixel(21, 56), kPage);
    EXPECT_EQ(Pixel(718, 518), kPage);
    EXPECT_NE(Pixel(721, 300), kPage);
    EXPECT_EQ(Pixel(30, 91), kRed);
    EXPECT_EQ(Pixel(709, 92), kRed);
    EXPECT_EQ(Pixel(29, 91), kPage);
    EXPECT_EQ(Pixel(710, 91), kPage);
    EXPECT_EQ(TextPixels(21, 56, 719, 70), 0);    // row 0
    EXPECT_GT(TextPixels(30, 70, 300, 85), 0);    // the title, large
    EXPECT_GT(TextPixels(30, 490, 300, 505), 0);  // line 29 on row 29
    // The title centred on 150 in the title corner, yellow.
    int yellow = 0;
    for (int y = 10; y < 45; ++y)
        for (int x = 20; x < 290; ++x)
            if (Pixel(x, y) == CSurface::Rgb(255, 255, 0)) ++yellow;
    EXPECT_GT(yellow, 50);
    Screenshot("report_viewer");
}

TEST_F(Viewer, KeysPageAndScrollTheReport) {
    WriteFile("report.txt", Report(100));
    CReportViewer viewer("report.txt", "Report");
    backend.Key(VK_NEXT).Key(VK_NEXT).Key(VK_DOWN).Key(VK_UP).Key(VK_UP).Key(VK_ESCAPE);
    viewer.Run();
    EXPECT_EQ(viewer.m_page->m_firstLine, 57);
    EXPECT_EQ(g_pressedCommand, 0);

    backend.Key(VK_END).Key(VK_ESCAPE);
    viewer.Run();
    EXPECT_EQ(viewer.m_page->m_firstLine, 71);
    backend.Key(VK_PRIOR).Key(VK_ESCAPE);
    viewer.Run();
    EXPECT_EQ(viewer.m_page->m_firstLine, 42);
    backend.Key(VK_HOME).Key(VK_ESCAPE);
    viewer.Run();
    EXPECT_EQ(viewer.m_page->m_firstLine, 0);
    // Left from the first button wraps to OK; Enter presses it.
    backend.Key(VK_LEFT).Key(VK_RETURN);
    viewer.Run();
    EXPECT_EQ(viewer.m_focus, 7);
    EXPECT_EQ(g_pressedCommand, 0);
}

TEST_F(Viewer, ButtonsScrollThePageOnTheScreen) {
    WriteFile("report.txt", Report(100));
    CReportViewer viewer("report.txt", "Report");
    backend.Click(760, 180).Click(760, 160).Click(760, 130).Click(760, 130).Click(400, 550);
    viewer.Run();
    EXPECT_EQ(viewer.m_page->m_firstLine, 28);
    backend.Click(760, 200).Click(760, 110).Click(400, 550);
    viewer.Run();
    EXPECT_EQ(viewer.m_page->m_firstLine, 42);
    backend.Click(760, 88).Click(400, 550);
    viewer.Run();
    EXPECT_EQ(viewer.m_page->m_firstLine, 0);
}

TEST_F(Viewer, HtmlExportAsksForANameAndWritesThePage) {
    WriteFile("report.txt", "5Title\n<b>&\n" + std::string(40, '\n'));
    CReportViewer viewer("report.txt", "Report");
    // Export under a typed name; the message box is closed with Esc, which
    // must not close the viewer as well.
    backend.Click(760, 480).Type("page.htm").Key(VK_RETURN).Key(VK_ESCAPE).Key(VK_DOWN).Key(VK_ESCAPE);
    viewer.Run();
    EXPECT_EQ(viewer.m_page->m_firstLine, 1);
    const std::string html = ReadFile("page.htm");
    EXPECT_NE(html.find("<pre>\n<b>Title</b>\nb&gt;&amp;\n<p>\n"), std::string::npos) << html;
    // An empty name writes nothing.
    std::remove("page.htm");
    backend.Click(760, 480).Key(VK_RETURN).Key(VK_ESCAPE);
    viewer.Run();
    EXPECT_FALSE(FileExists("page.htm"));
}

// A name typed without an HTML extension gets ".htm", and the message says
// where the page was written; a name with its extension keeps it.
TEST_F(Viewer, HtmlExportAddsTheExtensionAndSaysWhereThePageWent) {
    WriteFile("report.txt", "5Title\n");
    CReportViewer viewer("report.txt", "Report");
    const struct {
        const char* typed;
        const char* written;
        const char* notWritten;
    } cases[] = {{"page", "page.htm", "page"}, {"other.html", "other.html", "other.html.htm"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        backend.Click(760, 480).Type(c.typed).Key(VK_RETURN);
        EXPECT_THROW(viewer.Run(), CScriptExhausted);  // waiting on the message
        EXPECT_TRUE(MessageBoxShows("HTML export complete !",
                                    MessagePathLine("Written to ", GetCurrentFolder() + "/" + c.written)));
        EXPECT_TRUE(FileExists(c.written));
        EXPECT_FALSE(FileExists(c.notWritten));
        backend.DropScript();
    }
    Screenshot("html_page_export_done");
}

// A name that cannot be written is answered with a message saying why, and
// the viewer waits on.
TEST_F(Viewer, HtmlExportUnderABadNameSaysWhy) {
    WriteFile("report.txt", "5Title\n");
    CReportViewer viewer("report.txt", "Report");
    backend.Click(760, 480).Type("nofolder/page.htm").Key(VK_RETURN);
    EXPECT_THROW(viewer.Run(), CScriptExhausted);  // waiting on the message
    Screenshot("html_page_export_bad_name");
    backend.Key(VK_RETURN).Key(VK_ESCAPE);
    viewer.Run();
    EXPECT_FALSE(FileExists("nofolder/page.htm"));
}

// A page written into a league's folder would land there outside its saves:
// a name in any league's folder is refused with a message, and nothing is
// written.
TEST_F(Viewer, HtmlExportIntoALeagueFolderIsRefused) {
    WriteFile("report.txt", "5Title\n");
    CreateFolder("ANY.LG");
    CreateFolder("ANY.LG/news");
    CreateFolder("web");
    WriteFile("ANY.LG/league.dat", "league");
    CReportViewer viewer("report.txt", "Report");
    for (const char* typed : {"any.lg/page", "ANY.LG/news/page.htm", "web/../Any.Lg/page"}) {
        SCOPED_TRACE(typed);
        backend.Click(760, 480).Type(typed).Key(VK_RETURN);
        EXPECT_THROW(viewer.Run(), CScriptExhausted);  // waiting on the message
        EXPECT_TRUE(MessageBoxShows("Choose a folder outside the league !",
                                    MessagePathLine("", GetCurrentFolder() + "/ANY.LG")));
        backend.DropScript();
    }
    EXPECT_FALSE(FileExists("ANY.LG/page.htm"));
    EXPECT_FALSE(FileExists("ANY.LG/news/page.htm"));
    // Beside the league, the page is written.
    backend.Click(760, 480).Type("web/page").Key(VK_RETURN);
    EXPECT_THROW(viewer.Run(), CScriptExhausted);
    EXPECT_TRUE(FileExists("web/page.htm"));
}

// A damaged report is named in a message and shows an empty page.
TEST_F(Viewer, DamagedFileIsSaidAndShowsAnEmptyPage) {
    WriteFile("report.txt", std::string("3one\n3t\0wo\n", 11));
    CTextPage page(30, 20, 55);
    EXPECT_THROW(page.LoadFile("report.txt"), CScriptExhausted);  // waiting on the message
    Screenshot("text_page_damaged_file");
    backend.Key(VK_RETURN);
    CReportViewer viewer("report.txt", "Damaged");
    EXPECT_TRUE(backend.ScriptDone());
    EXPECT_EQ(viewer.m_page->LineCount(), 0);
    EXPECT_EQ(ReadFile("report.txt"), std::string("3one\n3t\0wo\n", 11)) << "left as it was";
}

TEST_F(Viewer, MissingFileShowsAnEmptyPageWhoseButtonsDoNothing) {
    CReportViewer viewer("nothing.txt", "Empty");
    EXPECT_EQ(viewer.m_page->LineCount(), 0);
    backend.Key(VK_NEXT).Key(VK_END).Key(VK_DOWN).Click(760, 200).Key(VK_ESCAPE);
    viewer.Run();
    EXPECT_EQ(viewer.m_page->m_firstLine, 0);
    EXPECT_EQ(TextPixels(21, 56, 719, 518), 0);
}

TEST_F(Viewer, ScrollingRedrawsThePageAlone) {
    WriteFile("report.txt", Report(40));
    CReportViewer viewer("report.txt", "Report");
    const int presents = backend.PresentCount();
    viewer.m_page->ScrollToBottom();
    EXPECT_EQ(backend.PresentCount(), presents);
    // Line 12 (the bottom's first) now on row 1; no rule left on row 2.
    EXPECT_EQ(Pixel(30, 91), kPage);
    EXPECT_GT(TextPixels(30, 70, 300, 85), 0);
}

// A page of its own size inside a screen: rows 15 pixels apart from y + 15,
// text from x + 10, each in the font of its style digit.
TEST_F(Viewer, TextPageDrawsEachRowInPlace) {
    WriteFile("r.txt", "3MMMMMMMM\n6MMMMMMMM\n\n" "\xA7" "t.htm$   MMMMMMMM\xA7\n~MMMM\n0\n");
    CTextPage page(8, 100, 200);
    page.LoadFile("r.txt");
    DrawBackgroundScreen();
    page.Draw();
    // The panel: 700 wide, 8 x 15 + 15 high, outlined.
    EXPECT_EQ(Pixel(101, 201), kPage);
    EXPECT_EQ(Pixel(798, 333), kPage);
    EXPECT_EQ(Pixel(100, 250), 0);
    EXPECT_NE(Pixel(100, 336), kPage);
    // A row's band, inside the outline.
    auto row = [&](int r, int left, int right) { return TextPixels(left, 200 + 15 * r + 1, right, 200 + 15 * r + 15); };
    EXPECT_EQ(row(0, 101, 799), 0);
    EXPECT_EQ(row(1, 101, 110), 0);
    EXPECT_GT(row(1, 110, 200), 0);
    EXPECT_GT(row(2, 110, 200), row(1, 110, 200));  // bold Courier
    EXPECT_EQ(row(3, 101, 799), 0);                  // the empty line
    // The link text's three blanks come first: no text in the first 3 cells.
    EXPECT_EQ(row(4, 110, 130), 0);
    EXPECT_GT(row(4, 130, 250), 0);
    EXPECT_EQ(Pixel(110, 200 + 75 + 6), kRed);  // the rule, no text
    EXPECT_EQ(row(5, 101, 799), 0);
    EXPECT_GT(row(6, 110, 125), 0);  // "0" shown as it is
    Screenshot("text_page_rows");
}

TEST_F(Viewer, ShowReportRunsAndClosesTheViewer) {
    WriteFile("report.txt", Report(10));
    backend.Click(400, 550);
    ShowReport("report.txt", "Done");
    EXPECT_TRUE(backend.ScriptDone());
    EXPECT_EQ(g_pressedCommand, 0);
}

}  // namespace
