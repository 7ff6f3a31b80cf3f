// The LEAGUE HISTORY screen.

#include "season/LeagueHistoryScreen.h"

#include "data/Globals.h"
#include "platform/input/InputSource.h"
#include "ui/toolkit/CornerTitle.h"
#include "ui/toolkit/Display.h"
#include "ui/toolkit/Drawing.h"
#include "ui/toolkit/Mouse.h"
#include "ui/toolkit/Screen.h"

namespace {

constexpr int kPaletteWhite = 100;

struct CHistoryButton {
    int id;
    const char* caption;
    int left, top, right, bottom;
};

const CHistoryButton kButtons[] = {
    {1, "History", 1, 570, 100, 600},           {2, "No-Hitters", 100, 570, 200, 600},
    {3, "3 HR+ / Game", 200, 570, 300, 600},     {4, "6 H+ / Game", 300, 570, 400, 600},
    {5, "15+ K / Game", 400, 570, 500, 600},     {6, "50+ HR Seasons", 500, 570, 620, 600},
    {7, "20+ Wins Seasons", 620, 570, 740, 600}, {ID_BACK, "Back", 740, 570, 800, 600},
    {1006, "Top", 725, 78, 795, 98},             {1001, "Pg Up", 725, 100, 795, 120},
    {1002, "Up", 725, 122, 795, 142},            {1003, "Down", 725, 150, 795, 170},
    {1004, "Pg Down", 725, 172, 795, 192},       {1007, "Bottom", 725, 194, 795, 214},
};

// The file of each list command 1..7.
const char* const kFiles[8] = {nullptr,           "news\\lhistory.txt", "news\\lnohit.txt", "news\\l3hr.txt",
                               "news\\l6h.txt",   "news\\l15k.txt",     "news\\l50hr.txt",  "news\\l20w.txt"};

}  // namespace

void DrawSeasonScreenFrame(const char* title, int titleY) {
    BeginOffscreen();
    BlitSurface(g_backgroundSurface, 0, 0, 800, 600, 1000);
    BlitSurface(g_bmpEcke, 0, 0, 300, 50, 0);
    BlitSurface(g_bmpEcke2, 301, 0, 499, 50, 1000);
    g_colorIndex = kPaletteWhite;
    DrawLine(0, 50, 800, 50);
    DrawLine(300, 0, 300, 50);
    SetTextColorIndex(6);
    DrawCornerTitle(titleY, title);
}

CLeagueHistoryScreen::CLeagueHistoryScreen() : m_page(new CTextPage(30, 20, 55)) {
    m_page->LoadFile(LeagueFilePath(kFiles[1]));
    Draw();
}

CLeagueHistoryScreen::~CLeagueHistoryScreen() {
    m_buttons.DeleteAll();
    delete m_page;
}

void CLeagueHistoryScreen::Draw() {
    DrawSeasonScreenFrame("LEAGUE HISTORY", 0);
    m_buttons.DeleteAll();
    for (const CHistoryButton& b : kButtons) m_buttons.Add(new CButton(b.left, b.top, b.right, b.bottom, b.id, 0, b.caption));
    m_page->Draw();
    PresentBackBuffer();
    m_focusIndex = 0;
    m_buttons[0]->ShowFocus();
    ShowMouse();
}

void CLeagueHistoryScreen::Run() {
    WaitMouseRelease();
    CWaitingScreen waiting("CLeagueHistoryScreen");
    do {
        g_pressedCommand = 0;
        PollMouse();
        if (g_mouseCursor.IsLeftDown()) CheckClick();
        switch (TakeKeyDown()) {
        case VK_RETURN: PressFocused(); break;
        case VK_ESCAPE: g_pressedCommand = ID_BACK; break;
        case VK_LEFT: FocusPrev(); break;
        case VK_RIGHT: FocusNext(); break;
        case VK_UP: m_page->LineUp(); break;
        case VK_DOWN: m_page->LineDown(); break;
        case VK_PRIOR: m_page->PageUp(); break;
        case VK_NEXT: m_page->PageDown(); break;
        case VK_HOME: m_page->ScrollToTop(); break;
        case VK_END: m_page->ScrollToBottom(); break;
        default: break;
        }
        const int command = g_pressedCommand;
        if (command >= 1 && command <= 7) {
            m_page->LoadFile(LeagueFilePath(kFiles[command]));
            Draw();
            g_pressedCommand = 0;
        } else if (m_page->ScrollByCommand(command)) {
            g_pressedCommand = 0;
        }
    } while (g_pressedCommand != ID_BACK);
}

void CLeagueHistoryScreen::FocusNext() { FocusNextButton(m_buttons, m_focusIndex); }
void CLeagueHistoryScreen::FocusPrev() { FocusPrevButton(m_buttons, m_focusIndex); }
void CLeagueHistoryScreen::PressFocused() { PressFocusedButton(m_buttons, m_focusIndex); }
void CLeagueHistoryScreen::CheckClick() { CheckClickButtons(m_buttons); }

void RunLeagueHistoryScreen() {
    CLeagueHistoryScreen* screen = new CLeagueHistoryScreen;
    screen->Run();
    delete screen;
}
