/*
 * Checks how report text becomes HTML, along two paths that differ in detail. SiteHtmlLine and
 * ConvertTextToHtml turn a text file into a coloured page, while PageHtmlLine and
 * CTextPage::WriteHtml export lines a page has already loaded. The first tests compare single
 * lines, the later ones whole files built from a shared head and tail. File names are relative, so
 * each test that touches files opens a TempFolder first.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/TempFolder.h"
#include "data/League.h"
#include "ui/HtmlConversion.h"
#include "ui/helpers/Helpers.h"
#include "ui/TextPage.h"

namespace {

// Binary mode keeps "\r\n" and "\n" exactly as the test spells them. The function returns void
// because ASSERT_NE needs that; a failure there ends this helper, not the calling test.
void WriteFile(const char* name, const std::string& content) {
    FILE* f = std::fopen(name, "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(content.data(), 1, content.size(), f);
    std::fclose(f);
}

// Reads in binary so line ends are compared byte for byte. A file that does not exist gives an
// empty string, which fails any comparison with a page.
std::string ReadFile(const char* name) {
    std::ifstream in(name, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Stops before the body tag, because the background colour in that tag differs from test to test.
const std::string kHead =
    "<!doctype html public \"-//w3c//dtd html 4.0 transitional//en\">\n"
    "<html>\n<head>\n"
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">\n"
    "<title>TREBANE V2 REPORT</title></head>\n";
const std::string kTail = "</pre>\n<br></br>\n<hr WIDTH=\"100%\">\n</body>\n</html>\n";

// Sends text through a CTextLine, as a loaded page would hold it. Text longer than the buffer is
// cut and still ends in a zero.
std::string PageLine(const char* text) {
    CTextLine line;
    char buffer[kTextLineSize] = {};
    std::snprintf(buffer, sizeof buffer, "%s", text);
    line.SetText(buffer);
    return PageHtmlLine(line).str();
}

}  // namespace

// Each line style through both converters. The site converter reads lines
// without their line ends; the page export takes them as the page read them.
TEST(HtmlLines, EachStyleInBothConverters) {
    // The two converters part ways on three inputs. A "2" line gets a large bold font on the site
    // but is plain in the page export; an empty line becomes a blank or a "<p>"; and the blanks
    // between "$" and a link's text go before the anchor on the site but stay inside it in the
    // export. Both keep the blanks that end a link target.
    struct Case {
        const char* line;
        const char* site;
        const char* page;
    } cases[] = {
        {"6 Monday, April 5", "<b> Monday, April 5</b>\n", "<b> Monday, April 5</b>\n"},
        {"5Heading", "<b>Heading</b>\n", "<b>Heading</b>\n"},
        {"2Title", "<b><font size=\"5\">Title</font></b>\n", "Title\n"},
        {"3Courier", "Courier\n", "Courier\n"},
        {"~ and some text", "<hr WIDTH=\"100%\">\n", "<hr WIDTH=\"100%\">\n"},
        {" leading blank", " leading blank\n", " leading blank\n"},
        {"Xletter", "letter\n", "letter\n"},
        {"", " \n", "<p>\n"},
        {"\xA7lg.htm   $   BOX SCORES\xA7",
         "   <a href=\"lg.htm   \"><font color=\"#0000FF\">BOX SCORES</font></a>\n",
         "<a href=\"lg.htm   \">   BOX SCORES</a>\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SiteHtmlLine(c.line, "#0000FF").str(), c.site) << c.line;
        EXPECT_EQ(PageLine((std::string(c.line) + "\n").c_str()), c.page) << c.line;
    }
}

TEST(HtmlLines, ReportTextIsEscaped) {
    // In running text only the angle brackets and the ampersand are replaced. Quotes matter only
    // inside an attribute, so here they stay.
    EXPECT_EQ(SiteHtmlLine(" <script>alert(1)</script> & \"co\"", "#0000FF").str(),
              " &lt;script&gt;alert(1)&lt;/script&gt; &amp; \"co\"\n");
    // The style code is taken off before escaping, so the "<b>" made from "5" stays a real tag
    // while the tag in the text does not.
    EXPECT_EQ(PageLine("5<script>&\n"), "<b>&lt;script&gt;&amp;</b>\n");
    EXPECT_EQ(SiteHtmlLine("2a<b", "#0000FF").str(), "<b><font size=\"5\">a&lt;b</font></b>\n");
    // Targets stay as written but cannot leave their attribute.
    EXPECT_EQ(SiteHtmlLine("\xA7x\" onclick=\"y&.htm$ A<B\xA7 tail>", "#0000FF").str(),
              " <a href=\"x&quot; onclick=&quot;y&amp;.htm\"><font color=\"#0000FF\">A&lt;B</font></a> tail&gt;\n");
    EXPECT_EQ(PageLine("\xA7x\".htm$ A&B\xA7\n"), "<a href=\"x&quot;.htm\"> A&amp;B</a>\n");
    // The colour argument also lands inside an attribute and is escaped like a target. This line
    // has no closing mark either, so the anchor ends with the line.
    EXPECT_EQ(SiteHtmlLine("\xA7t.htm$x", "\"><i>").str(), "<a href=\"t.htm\"><font color=\"&quot;&gt;&lt;i&gt;\">x</font></a>\n");
}

TEST(HtmlLines, DamagedLinkLinesAreClosed) {
    // No closing mark: the anchor ends with the line.
    EXPECT_EQ(SiteHtmlLine("\xA7t.htm$   text", "#0000FF").str(),
              "   <a href=\"t.htm\"><font color=\"#0000FF\">text</font></a>\n");
    EXPECT_EQ(PageLine("\xA7t.htm$   text\n"), "<a href=\"t.htm\">   text</a>\n");
    // No "$": an empty anchor, the attribute closed.
    EXPECT_EQ(SiteHtmlLine("\xA7t.htm", "#0000FF").str(), "<a href=\"t.htm\"></a>\n");
    // With no "$" to end the target, the whole rest of the line is the target and no link text
    // remains.
    EXPECT_EQ(PageLine("\xA7t.htm\n"), "<a href=\"t.htm\"></a>\n");
    // Marks after the link are text.
    EXPECT_EQ(SiteHtmlLine("\xA7t.htm$a\xA7 $5 \xA7", "#0000FF").str(),
              "<a href=\"t.htm\"><font color=\"#0000FF\">a</font></a> $5 \xA7\n");
}

TEST(HtmlPages, ConvertWritesTheWholePageInTheColoursGiven) {
    TempFolder folder;
    // One line of each kind: a title ending in "\r\n", whose "\r" must not reach the output, then
    // an empty line, a rule, a link and a line whose leading "X" is dropped as a code.
    WriteFile("report.txt", "2League Report\r\n\n~\n\xA7lg.htm   $   BOX SCORES\xA7\nXplain\n");
    HtmlColors colors;
    colors.text = "#112233";
    colors.background = "#445566";
    colors.link = "#778899";
    // Each colour ends up in one place: text in the font tag around the lines, background in the
    // body tag, link in the font inside the anchor.
    ConvertTextToHtml("report.txt", "out.htm", colors);
    EXPECT_EQ(ReadFile("out.htm"),
              kHead + "<body bgcolor=\"#445566\">\n<hr WIDTH=\"100%\">\n<pre>\n<font color=\"#112233\">\n"
                      "<b><font size=\"5\">League Report</font></b>\n"
                      " \n"
                      "<hr WIDTH=\"100%\">\n"
                      "   <a href=\"lg.htm   \"><font color=\"#778899\">BOX SCORES</font></a>\n"
                      "plain\n"
                      "</font>\n" + kTail);
}

TEST(HtmlPages, ConvertOfAMissingSourceWritesAnEmptyPreBlock) {
    TempFolder folder;
    ConvertTextToHtml(CString("missing.txt"), CString("out.htm"));
    // Without a source the page is still written, but with no font tag pair between the pre tags
    // and with the default background.
    EXPECT_EQ(ReadFile("out.htm"), kHead + "<body bgcolor=\"#EFEFDF\">\n<hr WIDTH=\"100%\">\n<pre>\n" + kTail);
}

TEST(HtmlPages, ConvertTakesTheColoursOfTheOpenLeague) {
    TempFolder folder;
    // The literal is split after \xA7 because the "a" that follows is a hex digit and would be
    // read as part of the escape.
    WriteFile("news.txt", "\xA7" "a.htm$x\xA7\n");
    g_league = new CLeague;
    // The colours are stored by index: 0 for text, 1 for background, 2 for links. Each field takes
    // 10 bytes, enough for "#111111" and its closing zero.
    CopyToField("#111111", g_league->m_htmlColors[0], 10);
    CopyToField("#222222", g_league->m_htmlColors[1], 10);
    CopyToField("#333333", g_league->m_htmlColors[2], 10);
    ConvertTextToHtml(CString("news.txt"), CString("news.htm"));
    delete g_league;
    // The converter reads this global when no colours are passed, so a pointer left to the deleted
    // league would be used by later tests.
    g_league = nullptr;
    EXPECT_EQ(ReadFile("news.htm"), kHead + "<body bgcolor=\"#222222\">\n<hr WIDTH=\"100%\">\n<pre>\n<font color=\"#111111\">\n"
                                            "<a href=\"a.htm\"><font color=\"#333333\">x</font></a>\n</font>\n" + kTail);
}

TEST(HtmlPages, ConvertWithEmptyOrUncreatableDestinationWritesNothing) {
    TempFolder folder;
    WriteFile("report.txt", "5x\n");
    ConvertTextToHtml(CString("report.txt"), CString(""));
    ConvertTextToHtml(CString("report.txt"), CString("nofolder\\out.htm"));
    // Neither failed call may touch the source.
    EXPECT_EQ(ReadFile("report.txt"), "5x\n");
    EXPECT_FALSE(FileExists("nofolder/out.htm"));
}

TEST(HtmlPages, PageExportWritesEveryLineOfThePage) {
    TempFolder folder;
    WriteFile("r.txt", "2Title\n6 Bold\n\n\xA7lg.htm   $   BOX SCORES\xA7\n");
    // A page of 3 is smaller than the four lines of the file, so PageDown below really moves away
    // from the first line.
    CTextPage page(3, 0, 0);
    page.LoadFile("r.txt");
    page.PageDown();  // the export starts at the first line whatever is shown
    ASSERT_TRUE(page.WriteHtml("page.htm"));
    EXPECT_EQ(ReadFile("page.htm"),
              kHead + "<body bgcolor=\"#EFEFDF\">\n<hr WIDTH=\"100%\">\n<pre>\n"
                      "Title\n<b> Bold</b>\n<p>\n<a href=\"lg.htm   \">   BOX SCORES</a>\n" + kTail);

    // A page that never loaded a file still exports the frame and reports success; only a
    // destination that cannot be created returns false.
    CTextPage empty(30, 20, 55);
    ASSERT_TRUE(empty.WriteHtml("empty.htm"));
    EXPECT_EQ(ReadFile("empty.htm"), kHead + "<body bgcolor=\"#EFEFDF\">\n<hr WIDTH=\"100%\">\n<pre>\n" + kTail);
    EXPECT_FALSE(empty.WriteHtml("nofolder\\x.htm"));
}

TEST(HtmlPages, PageExportCopiesAPieceOfALongLineWhole) {
    TempFolder folder;
    // The "5" and 98 letters fill the 99 characters of one read, so "~<b" starts the second piece.
    WriteFile("r.txt", "5" + std::string(98, 'a') + "~<b\n");
    CTextPage page(30, 20, 55);
    page.LoadFile("r.txt");
    ASSERT_EQ(page.LineCount(), 2);
    // No line end follows the bold tag, because the first piece holds none; the next piece carries
    // on the same line in the output.
    EXPECT_EQ(PageHtmlLine(*page.m_lines[0]).str(), "<b>" + std::string(98, 'a') + "</b>");
    // "~" at the start of a line would mean a rule, but this piece continues a line, so it is
    // copied as text.
    EXPECT_EQ(PageHtmlLine(*page.m_lines[1]).str(), "~&lt;b\n");
}
