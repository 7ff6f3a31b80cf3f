/*
 * Shows a text report full screen and runs its own loop until the user leaves. The constructor
 * loads the page and draws the screen; Run then turns keys and clicks into direct page calls or a
 * command id in g_pressedCommand, which it offers to the page first and handles itself when the
 * page declines. The buttons are rebuilt on every Draw, so pointers to them must not be kept
 * across one.
 */
#include "ui/ReportViewer.h"

#include "ui/toolkit/Display.h"
#include "ui/toolkit/Drawing.h"
#include "ui/toolkit/Mouse.h"
#include "ui/toolkit/Screen.h"

namespace {

struct ViewerButton {
    const char* caption;
    // ScrollByCommand of the page understands 1001 to 1004, 1006 and 1007; Run handles 1005 and
    // ID_BACK.
    int command;
    int left, top, right, bottom;
};

// In focus order.
const ViewerButton kViewerButtons[] = {
    {"Top", 1006, 725, 78, 795, 98},       {"Pg Up", 1001, 725, 100, 795, 120},
    {"Up", 1002, 725, 122, 795, 142},      {"Down", 1003, 725, 150, 795, 170},
    {"Pg Down", 1004, 725, 172, 795, 192}, {"Bottom", 1007, 725, 194, 795, 214},
    {"HTML Ex.", 1005, 725, 470, 795, 490}, {"OK", ID_BACK, 320, 535, 480, 565},
};

}  // namespace

CReportViewer::CReportViewer(const CString& fileName, const CString& title)
    : m_fileName(fileName), m_title(title), m_page(new CTextPage(30, 20, 55)) {
    m_page->LoadFile(m_fileName);
    Draw();
}

CReportViewer::~CReportViewer() {
    m_buttons.DeleteAll();
    delete m_page;
}

void CReportViewer::Draw() {
    BeginOffscreen();
    g_colorIndex = 0;
    BlitSurface(g_backgroundSurface, 0, 0, 800, 600, 1000);
    BlitSurface(g_bmpEcke, 0, 0, 300, 50, 0);
    BlitSurface(g_bmpEcke2, 301, 0, 499, 50, 1000);
    g_colorIndex = 100;
    DrawLine(0, 50, 800, 50);
    DrawLine(300, 0, 300, 50);
    SetTextAlignment(6);
    SetTextColorIndex(6);
    SelectFontIndex(2);
    DrawShadowText(150, 10, m_title);
    // Draw runs again after an export, so the old set goes first; otherwise the buttons would
    // double.
    m_buttons.DeleteAll();
    m_page->Draw();
    for (const ViewerButton& b : kViewerButtons) {
        m_buttons.Add(new CButton(b.left, b.top, b.right, b.bottom, b.command, 0, b.caption));
    }
    m_focus = 0;
    m_buttons[0]->ShowFocus();
    ShowMouse();
    PresentBackBuffer();
}

void CReportViewer::FocusNext() {
    m_buttons[m_focus]->HideFocus();
    // Wraps at the end: with eight buttons, 7 is followed by 0, and FocusPrev goes from 0 back to
    // 7.
    m_focus = m_focus + 1 < m_buttons.GetSize() ? m_focus + 1 : 0;
    m_buttons[m_focus]->ShowFocus();
}

void CReportViewer::FocusPrev() {
    m_buttons[m_focus]->HideFocus();
    m_focus = m_focus > 0 ? m_focus - 1 : m_buttons.GetSize() - 1;
    m_buttons[m_focus]->ShowFocus();
}

void CReportViewer::PressFocused() { m_buttons[m_focus]->PressByKey(); }

void CReportViewer::CheckClick() {
    const int x = MouseX();
    const int y = MouseY();
    for (int i = 0; i < m_buttons.GetSize(); ++i) {
        if (m_buttons[i]->HitTest(x, y)) {
            m_buttons[i]->PressByMouse();
            return;
        }
    }
}

void CReportViewer::Run() {
    do {
        g_pressedCommand = 0;
        PollMouse();
        if (MouseButtonDown()) CheckClick();
        const int key = TakeKeyDown();
        if (key != 0) {
            switch (key) {
                case VK_RETURN: PressFocused(); break;
                case VK_ESCAPE: g_pressedCommand = ID_BACK; break;
                case VK_PRIOR: m_page->PageUp(); break;
                case VK_NEXT: m_page->PageDown(); break;
                case VK_END: m_page->ScrollToBottom(); break;
                case VK_HOME: m_page->ScrollToTop(); break;
                case VK_UP: m_page->LineUp(); break;
                case VK_DOWN: m_page->LineDown(); break;
                case VK_LEFT: FocusPrev(); break;
                case VK_RIGHT: FocusNext(); break;
                default: break;
            }
        }
        const int command = g_pressedCommand;
        // ID_BACK stays set for the loop condition to see. Any other command is cleared first,
        // because the continue below also jumps to that condition.
        if (command != ID_BACK && command != 0) {
            g_pressedCommand = 0;
            if (m_page->ScrollByCommand(command)) continue;
            switch (command) {
                case 1005:
                    m_page->ExportHtml();
                    // Repaints what the export's dialogs covered. The page keeps its scroll
                    // position, but the focus returns to the first button.
                    Draw();
                    // The dialogs' own loops may leave their Esc behind; it
                    // must not close the viewer.
                    g_pressedCommand = 0;
                    break;
                default: break;
            }
        }
    } while (g_pressedCommand != ID_BACK);
    // Otherwise the caller's own loop could find ID_BACK still set and close as well.
    g_pressedCommand = 0;
}

void ShowReport(const CString& fileName, const CString& title) {
    auto* viewer = new CReportViewer(fileName, title);
    viewer->Run();
    delete viewer;
}
