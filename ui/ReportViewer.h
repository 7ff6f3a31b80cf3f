#pragma once

#include "platform/text/CObject.h"
#include "platform/text/CString.h"
#include "ui/TextPage.h"
#include "ui/toolkit/Button.h"

// The full screen through which most screens show a report file: a page of
// 29 lines with paging buttons, an HTML export and OK.
class CReportViewer : public CObject {
public:
    // Stores both, loads the file into a page of 30 rows at (20, 55) and
    // draws the screen.
    CReportViewer(const CString& fileName, const CString& title);
    ~CReportViewer() override;
    CReportViewer(const CReportViewer&) = delete;
    CReportViewer& operator=(const CReportViewer&) = delete;

    void Draw();
    // Runs until OK or Esc; leaves g_pressedCommand at 0.
    void Run();

    void FocusNext();
    void FocusPrev();
    void PressFocused();
    void CheckClick();

    CButtonArray m_buttons;
    int m_focus = 0;
    CString m_fileName;
    CString m_title;
    CTextPage* m_page = nullptr;
};

// Shows a report file in the viewer under a title until the user leaves it.
void ShowReport(const CString& fileName, const CString& title);
