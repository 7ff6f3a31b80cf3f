#pragma once

#include "platform/text/CObject.h"
#include "platform/text/CString.h"
#include "ui/TextLine.h"

// A page of styled report text inside a screen: a 700-pixel-wide panel whose
// top row stays empty and whose other rows show the loaded lines from
// m_firstLine on, 15 pixels apart.
class CTextPage : public CObject {
public:
    CTextPage(int linesPerPage, int x, int y);
    ~CTextPage() override;
    CTextPage(const CTextPage&) = delete;
    CTextPage& operator=(const CTextPage&) = delete;

    // Replaces the lines by the file's; a file that cannot be opened leaves
    // the page empty. A damaged file (see ReadFile) leaves it empty too and is
    // named in the system's message box.
    void LoadFile(const char* path);
    // The reading part of LoadFile, without the message: false for a damaged
    // file, one that holds a byte no report text has (a zero, or a control
    // character other than a tab, a line end or a carriage return) or more
    // than kMostBytes bytes.
    bool ReadFile(const char* path);
    static constexpr long long kMostBytes = 64LL << 20;
    void Draw();

    void LineDown();
    void LineUp();
    void PageDown();
    void PageUp();
    void ScrollToTop();
    void ScrollToBottom();
    // The scroll buttons of the text screens: 1001 page up, 1002 line up,
    // 1003 line down, 1004 page down, 1006 top, 1007 bottom. False for any
    // other command.
    bool ScrollByCommand(int command);

    // Asks for a file name (".htm" is added to a name without an HTML
    // extension), writes the page's lines there as HTML and says where.
    void ExportHtml();
    // The writing part of ExportHtml: false when the file cannot be created.
    bool WriteHtml(const char* path) const;

    int LineCount() const { return m_lines.GetSize(); }
    // Lines of text the page shows at once (its top row stays empty).
    int Shown() const { return m_linesPerPage - 1; }
    // The text a row shows for line k, as Draw prepares it, and the font it
    // selects (0 for a rule line, which shows no text).
    static CString RowText(const CTextLine& line, int* font);

    CTextLineArray m_lines;
    int m_firstLine = 0;
    int m_x = 0;
    int m_y = 0;
    int m_linesPerPage = 0;
};
