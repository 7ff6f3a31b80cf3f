/*
 * Checks the text page behind the report viewer, from file to screen row. LoadFile and ReadFile
 * fill m_lines, splitting long lines and refusing damaged files; the paging calls then move
 * m_firstLine within those lines, and RowText turns one stored line into the text and font to
 * draw. Files are written under relative names, so a TempFolder has to be open before WriteFile is
 * called.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/support/TempFolder.h"
#include "ui/TextPage.h"

namespace {

// Written in binary so that the bytes on disk, "\r\n" and control codes included, are exactly
// those in the test.
void WriteFile(const char* name, const std::string& content) {
    FILE* f = std::fopen(name, "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(content.data(), 1, content.size(), f);
    std::fclose(f);
}

// The leading "3" is a style code and not part of the number. Counting starts at 1 to match the
// ranges ShownRange returns.
std::string NumberedLines(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) text += "3line " + std::to_string(i) + "\n";
    return text;
}

// The first and last line numbers (1-based) the viewer's page shows.
std::pair<int, int> ShownRange(const CTextPage& page) {
    // m_firstLine counts from 0, so adding the rows shown gives the last line counted from 1: 29 +
    // 29 = 58, for a range of 30 to 58. The cap on the next line serves pages shorter than the
    // view.
    int last = page.m_firstLine + page.Shown();
    if (last > page.LineCount()) last = page.LineCount();
    return {page.m_firstLine + 1, last};
}

}  // namespace

TEST(TextPageLoad, ReadsLinesWithTheirLineEnds) {
    TempFolder folder;
    WriteFile("r.txt", "6Heading\n\n~\r\n last");
    CTextPage page(30, 20, 55);
    // The file was written as "r.txt"; a name that differs only in case must still find it.
    page.LoadFile("R.TXT");
    ASSERT_EQ(page.LineCount(), 4);
    EXPECT_STREQ(page.m_lines[0]->Text(), "6Heading\n");
    EXPECT_STREQ(page.m_lines[1]->Text(), "\n");
    // "\r\n" is stored as "\n", so later code meets a single kind of line end. The last line had
    // none and gets none.
    EXPECT_STREQ(page.m_lines[2]->Text(), "~\n");
    EXPECT_STREQ(page.m_lines[3]->Text(), " last");
    EXPECT_EQ(page.m_firstLine, 0);
}

TEST(TextPageLoad, MissingAndEmptyFilesGiveAnEmptyPage) {
    TempFolder folder;
    WriteFile("a.txt", "3one\n3two\n");
    WriteFile("empty.txt", "");
    CTextPage page(30, 20, 55);
    page.LoadFile("a.txt");
    page.LineDown();
    ASSERT_EQ(page.LineCount(), 2);
    // Loading replaces the old lines and does not add to them, even when the new file is empty.
    page.LoadFile("empty.txt");
    EXPECT_EQ(page.LineCount(), 0);
    EXPECT_EQ(page.m_firstLine, 0);
    page.LoadFile("a.txt");
    page.LoadFile("missing.txt");
    EXPECT_EQ(page.LineCount(), 0);
    // With no lines there is nothing to move to, and the first line must stay 0 and not go
    // negative when the view is taller than the text.
    page.PageDown();
    page.ScrollToBottom();
    page.LineDown();
    EXPECT_EQ(page.m_firstLine, 0);
}

TEST(TextPageLoad, LongLineIsSplitAtTheReadSize) {
    TempFolder folder;
    std::string line;
    for (int i = 0; i < 150; ++i) line += static_cast<char>('a' + i % 26);
    // 150 characters in all: the "~" replaces the first letter so that the line starts as a rule.
    WriteFile("long.txt", "~" + line.substr(1) + "\n3next\n");
    CTextPage page(30, 20, 55);
    page.LoadFile("long.txt");
    ASSERT_EQ(page.LineCount(), 3);
    // A piece holds at most 99 characters: "~" and letters 1 to 98. The second piece takes letters
    // 99 to 149, which is 51, and the line end.
    EXPECT_EQ(std::string(page.m_lines[0]->Text()), "~" + line.substr(1, 98));
    EXPECT_EQ(std::string(page.m_lines[1]->Text()), line.substr(99) + "\n");
    EXPECT_EQ(page.m_lines[0]->m_continued, 0);
    // m_continued marks a piece that does not start a line, which keeps its first character from
    // being read as a style code.
    EXPECT_EQ(page.m_lines[1]->m_continued, 1);
    EXPECT_EQ(page.m_lines[2]->m_continued, 0);

    // The first piece shows 99 characters, its last one as a blank; the
    // remaining 51 come whole on the next row, not as a style code.
    int font = 0;
    EXPECT_EQ(std::string(CTextPage::RowText(*page.m_lines[0], &font)), "");
    EXPECT_EQ(font, 0);  // the piece starts with "~": a rule
    CString rest = CTextPage::RowText(*page.m_lines[1], &font);
    EXPECT_EQ(std::string(rest), line.substr(99) + " ");
    // 51 letters and a blank in place of the line end.
    EXPECT_EQ(rest.GetLength(), 52);
    EXPECT_EQ(font, 3);
}

TEST(TextPageLoad, LineOfExactlyNinetyEightCharactersIsOneLine) {
    TempFolder folder;
    // The line end counts towards the 99: 98 characters and "\n" just fit, while 99 characters
    // fill the piece and leave "\n" alone in a continued one.
    WriteFile("l.txt", std::string(98, 'x') + "\n" + std::string(99, 'y') + "\n");
    CTextPage page(30, 20, 55);
    page.LoadFile("l.txt");
    ASSERT_EQ(page.LineCount(), 3);
    EXPECT_EQ(std::string(page.m_lines[0]->Text()), std::string(98, 'x') + "\n");
    EXPECT_EQ(std::string(page.m_lines[1]->Text()), std::string(99, 'y'));
    EXPECT_STREQ(page.m_lines[2]->Text(), "\n");
    EXPECT_EQ(page.m_lines[2]->m_continued, 1);
}

TEST(TextPagePaging, TwentyNineLinesFitTheViewerExactly) {
    TempFolder folder;
    WriteFile("p.txt", NumberedLines(29));
    CTextPage page(30, 20, 55);
    page.LoadFile("p.txt");
    page.LineDown();
    page.PageDown();
    page.ScrollToBottom();
    // A page made with 30 shows 29 lines, so 29 lines leave nothing to scroll.
    EXPECT_EQ(page.m_firstLine, 0);
    page.LineUp();
    page.PageUp();
    EXPECT_EQ(page.m_firstLine, 0);

    WriteFile("p.txt", NumberedLines(30));
    page.LoadFile("p.txt");
    page.LineDown();
    // One line more than fits allows exactly one step, and the second LineDown stays put.
    EXPECT_EQ(ShownRange(page), std::make_pair(2, 30));
    page.LineDown();
    EXPECT_EQ(ShownRange(page), std::make_pair(2, 30));
}

TEST(TextPagePaging, HundredLinesPageByPage) {
    TempFolder folder;
    WriteFile("p.txt", NumberedLines(100));
    CTextPage page(30, 20, 55);
    page.LoadFile("p.txt");
    // Each step calls one paging method through a member pointer, then gives the range that must
    // show afterwards.
    struct Step {
        void (CTextPage::*move)();
        int first, last;
    };
    // A page moves by 29: 1, 30, 59. The next would be 88, but the last full view of 100 lines
    // starts at 72, so it stops there; PageUp then goes to 72 - 29 = 43. The steps share one page,
    // so their order matters.
    const Step steps[] = {
        {&CTextPage::PageDown, 30, 58}, {&CTextPage::PageDown, 59, 87}, {&CTextPage::PageDown, 72, 100},
        {&CTextPage::PageDown, 72, 100}, {&CTextPage::PageUp, 43, 71},   {&CTextPage::LineUp, 42, 70},
        {&CTextPage::ScrollToBottom, 72, 100}, {&CTextPage::LineDown, 72, 100}, {&CTextPage::ScrollToTop, 1, 29},
        {&CTextPage::PageUp, 1, 29},   {&CTextPage::LineUp, 1, 29},
    };
    for (const Step& step : steps) {
        (page.*step.move)();
        EXPECT_EQ(ShownRange(page), std::make_pair(step.first, step.last));
    }
}

TEST(TextPageRows, StyleCodesRulesAndLinks) {
    // RowText turns the last character into a blank, taking it for the line end, which is why "9x"
    // shows only a blank. The digits 2, 6 and 9 are removed and become the font, while "0" stays
    // as text in font 3. The link literals are split after \xA7 because "b" would extend the hex
    // escape.
    struct Case {
        const char* line;
        const char* shown;
        int font;
    } cases[] = {
        {"~ any text\n", "", 0},
        {"0 kept\n", "0 kept ", 3},
        {"6 Monday, April 5\n", " Monday, April 5 ", 6},
        {"2Title\n", "Title ", 2},
        {"plain\n", "plain ", 3},
        {"9x", " ", 9},
        {"\xA7" "box.htm   $   BOX SCORES\xA7\n", "   BOX SCORES ", 3},
        {"\xA7" "box.htm   $   BOX SCORES\xA7 and more\n", "   BOX SCORES and more ", 3},
        {"\xA7" "box.htm without dollar\n", "", 3},
        {"\xA7" "box.htm$   no closing mark\n", "   no closing mark ", 3},
        {"\n", " ", 3},
        {"", "", 3},
    };
    for (const Case& c : cases) {
        CTextLine line;
        char buffer[kTextLineSize] = {};
        std::snprintf(buffer, sizeof buffer, "%s", c.line);
        line.SetText(buffer);
        // No row uses font -1, so a RowText that left the font unset would show up.
        int font = -1;
        EXPECT_EQ(std::string(CTextPage::RowText(line, &font)), c.shown) << c.line;
        EXPECT_EQ(font, c.font) << c.line;
    }
}

// A file with bytes no report text holds is refused whole: the page stays
// empty rather than showing a file cut at a zero or full of control codes.
TEST(TextPageLoad, DamagedFilesAreRefusedAndLeaveThePageEmpty) {
    TempFolder folder;
    struct Case {
        const char* what;
        std::string content;
        bool sound;
    };
    // Tab, "\r" and the link mark 0xA7 are sound bytes. The zero byte case gives its length, 11,
    // because a string built from the bare literal would end at the zero.
    const Case cases[] = {
        {"plain report text", "2Title\n~\n\xA7leaguef.htm$   Link\xA7\n3a\tb\r\n", true},
        {"a zero byte", std::string("3one\n3t\0wo\n", 11), false},
        {"an escape code", "3one\x1B[2J\n", false},
        {"a delete code", "3one\x7F\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteFile("r.txt", c.content);
        // A new page for each case, so lines from an earlier file cannot pass for a successful
        // read.
        CTextPage page(30, 20, 55);
        EXPECT_EQ(page.ReadFile("r.txt"), c.sound);
        EXPECT_EQ(page.LineCount() > 0, c.sound);
    }
    // One byte over the most a page reads.
    FILE* f = std::fopen("big.txt", "wb");
    ASSERT_NE(f, nullptr);
    // 98 bytes with the line end, short enough not to be split, so that size is the only reason to
    // refuse the file.
    const std::string line = std::string(97, 'x') + "\n";
    // Writes lines until the total is the first multiple of 98 above kMostBytes. The long long
    // counter keeps the product out of int range limits.
    for (long long n = 0; n * 98 <= CTextPage::kMostBytes; ++n) std::fwrite(line.data(), 1, line.size(), f);
    std::fclose(f);
    CTextPage page(30, 20, 55);
    EXPECT_FALSE(page.ReadFile("big.txt"));
    EXPECT_EQ(page.LineCount(), 0);
}
