/*
 * Reads a report file into lines, draws a window of them and writes them out as an HTML page.
 * ReadFile checks the whole file before keeping any of it, then stores it in pieces of at most 99
 * characters. The scroll methods move m_firstLine and redraw; Draw has RowText strip each line's
 * style code and choose its font. The stored lines keep their codes, and the export goes through
 * all of them wherever the page is scrolled.
 */
#include "ui/TextPage.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/files/File.h"
#include "platform/files/Folder.h"
#include "ui/HtmlConversion.h"
#include "ui/toolkit/Display.h"
#include "ui/toolkit/Drawing.h"
#include "ui/toolkit/MessageBox.h"
#include "ui/toolkit/PathMessage.h"

CTextPage::CTextPage(int linesPerPage, int x, int y) : m_x(x), m_y(y), m_linesPerPage(linesPerPage) {}

CTextPage::~CTextPage() { m_lines.DeleteAll(); }

namespace {

// Whether the file holds only what report text holds, and not too much of it.
bool IsReportText(const char* path) {
    FILE* file = FileOpen(path, "rb");
    // A file that cannot be opened is not called damaged: ReadFile then leaves an empty page and
    // LoadFile shows no message.
    if (!file) return true;
    long long total = 0;
    bool sound = true;
    unsigned char chunk[4096];
    for (size_t got; sound && (got = std::fread(chunk, 1, sizeof chunk, file)) > 0;) {
        total += static_cast<long long>(got);
        if (total > CTextPage::kMostBytes) sound = false;
        for (size_t i = 0; i < got && sound; ++i) {
            const unsigned char c = chunk[i];
            // Tab, line feed and carriage return are the only control characters let through.
            // Bytes from 0x80 up pass, which the 0xA7 style code needs; a zero byte fails, as it
            // would cut a line short in strlen.
            if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7F) sound = false;
        }
    }
    std::fclose(file);
    return sound;
}

}  // namespace

void CTextPage::LoadFile(const char* path) {
    if (!ReadFile(path)) ShowPathMessage("This file is damaged :", "", path);
}

bool CTextPage::ReadFile(const char* path) {
    m_firstLine = 0;
    // The old lines go before the check, so a file that fails it leaves an empty page, not the
    // previous report.
    m_lines.DeleteAll();
    if (!IsReportText(path)) return false;
    FILE* file = FileOpen(path, "rt");
    if (!file) return true;
    bool continued = false;
    for (;;) {
        char buffer[kTextLineSize];
        std::memset(buffer, 0, sizeof buffer);
        if (!FileGets(buffer, kTextLineSize, file)) break;
        size_t length = std::strlen(buffer);
        auto* line = new CTextLine;
        line->SetText(buffer);
        // A file line of 250 characters arrives as pieces of 99, 99 and 52 plus the line end; the
        // second and third are marked as continued.
        line->m_continued = continued ? 1 : 0;
        m_lines.Add(line);
        // A read that stopped before a line end leaves the rest of that file
        // line for the next read.
        continued = length > 0 && buffer[length - 1] != '\n';
    }
    std::fclose(file);
    return true;
}

void CTextPage::LineDown() {
    if (m_firstLine + Shown() >= LineCount()) return;
    ++m_firstLine;
    Draw();
}

void CTextPage::LineUp() {
    if (m_firstLine <= 0) return;
    --m_firstLine;
    Draw();
}

void CTextPage::PageDown() {
    const int n = LineCount();
    if (m_firstLine + Shown() >= n) return;
    m_firstLine += Shown();
    // Stops with the last line at the bottom: with 100 lines and 29 shown, a step from 60 to 89 is
    // pulled back to 71. The check above has already returned for a report shorter than the page,
    // so this cannot go below 0.
    if (m_firstLine > n - Shown()) m_firstLine = n - Shown();
    Draw();
}

void CTextPage::PageUp() {
    m_firstLine -= Shown();
    if (m_firstLine < 0) m_firstLine = 0;
    Draw();
}

// Returns whether the id was a scroll command, even if the page was already at its end and did not
// move.
bool CTextPage::ScrollByCommand(int command) {
    switch (command) {
    case 1001: PageUp(); return true;
    case 1002: LineUp(); return true;
    case 1003: LineDown(); return true;
    case 1004: PageDown(); return true;
    case 1006: ScrollToTop(); return true;
    case 1007: ScrollToBottom(); return true;
    default: return false;
    }
}

void CTextPage::ScrollToTop() {
    m_firstLine = 0;
    Draw();
}

void CTextPage::ScrollToBottom() {
    m_firstLine = LineCount() - Shown();
    // A report shorter than the page gives a negative start, such as 10 - 29, and stays at the
    // top.
    if (m_firstLine < 0) m_firstLine = 0;
    Draw();
}

// Returns the text to draw and sets font to its index, or to 0 for a horizontal rule. A line
// "2Total" gives "Total" in font 2.
CString CTextPage::RowText(const CTextLine& line, int* font) {
    CString text(line.Text());
    *font = 3;
    // The line end (or, for a piece of a longer line, its last character)
    // shows as a blank.
    if (text.GetLength() > 0) text.SetAt(text.GetLength() - 1, ' ');
    // A continued piece may begin with a digit or another code character by chance, so it leaves
    // before the codes are looked at.
    if (line.m_continued) return text;
    const char c = text.GetAt(0);
    if (c >= '1' && c <= '9') {
        *font = c - '0';
        text.Delete(0);
        return text;
    }
    if (c == '~') {
        *font = 0;
        return CString();
    }
    if (c == '\xA7') {
        const int dollar = text.Find('$');
        // Keeps what follows the first dollar sign, then drops the next 0xA7 mark; without a
        // dollar sign the row is blank.
        text = dollar < 0 ? CString() : text.Mid(dollar + 1);
        const int mark = text.Find('\xA7');
        if (mark >= 0) text.Delete(mark);
    }
    return text;
}

bool CTextPage::WriteHtml(const char* path) const {
    CStdioFile file;
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeText)) return false;
    file.WriteString(kHtmlPageHead);
    file.WriteString("<body bgcolor=\"#EFEFDF\">\n");
    file.WriteString("<hr WIDTH=\"100%\">\n");
    file.WriteString("<pre>\n");
    for (int i = 0; i < m_lines.GetSize(); ++i) {
        file.WriteString(PageHtmlLine(*m_lines.GetAt(i)));
    }
    file.WriteString(kHtmlPageTail);
    file.Close();
    return true;
}

void CTextPage::Draw() {
    SetTextColorIndex(0);
    SetTextAlignment(0);
    SelectFontIndex(3);
    g_colorIndex = 15;
    // Clears the whole page area first, since a shorter last page would leave old rows standing.
    FillRectangle(m_x, m_y, m_x + 700, m_y + m_linesPerPage * 15 + 15);
    for (int r = 1; r <= Shown(); ++r) {
        const int k = m_firstLine + r - 1;
        if (k >= LineCount()) break;
        const int y = m_y + 15 * r;
        int font = 3;
        const CString text = RowText(*m_lines.GetAt(k), &font);
        if (font == 0) {
            g_colorIndex = 2;
            DrawLine(m_x + 10, y + 6, m_x + 690, y + 6);
            DrawLine(m_x + 10, y + 7, m_x + 690, y + 7);
            continue;
        }
        // Chosen anew for each row, because the row before may have selected another font.
        SelectFontIndex(font);
        DrawTextAt(m_x + 10, y, text);
    }
}

namespace {
CString HtmlPageName(const CString& typed) {
    CString name = typed;
    // A name typed without its extension still gives a page a browser opens.
    const bool hasExtension = name.Right(4).CompareNoCase(".htm") == 0 || name.Right(5).CompareNoCase(".html") == 0;
    if (!hasExtension) name += ".htm";
    return name;
}
}  // namespace

void CTextPage::ExportHtml() {
    const CString typed = InputBox("Enter file name :", "");
    if (typed.IsEmpty()) return;
    const CString name = HtmlPageName(typed);
    // Tested on the completed name, the one that would be written, and before the file is opened.
    if (RefusedInLeagueFolder(name)) return;
    if (!WriteHtml(name)) {
        // Copied at once, since building the message text may change errno.
        const int error = errno;
        ShowMessage("Couldn't write " + name + " :", std::strerror(error));
        return;
    }
    // A name without a root lies in the current folder, the program folder:
    // say which, so the page can be found.
    const bool rooted = name[0] == '/' || name[0] == '\\';
    ShowPathMessage("HTML export complete !", "Written to ", rooted ? name : GetCurrentFolder() + "/" + name);
}
