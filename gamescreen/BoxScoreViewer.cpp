/*
 * Shows one game's box score or its log as a scrolling page of text, read from a file in the
 * league's folder. The m_showBoxScore flag picks both the file and the title, so a switch sets the
 * flag, loads the file and draws again, in that order. Run polls mouse and keyboard until the user
 * leaves, with g_pressedCommand carrying the chosen button's id.
 */
#include "gamescreen/BoxScoreViewer.h"

#include "data/Globals.h"
#include "platform/input/Messages.h"
#include "ui/helpers/Helpers.h"
#include "ui/toolkit/Display.h"
#include "ui/toolkit/Drawing.h"
#include "ui/toolkit/Mouse.h"
#include "ui/toolkit/Screen.h"

namespace {

struct ViewerButton {
    int id;
    const char* caption;
    int left, top, right, bottom;
};
// These ids are the values that the second switch in Run handles, so the two must be changed
// together. The first entry gets the focus after each draw.
const ViewerButton kViewerButtons[] = {
    {1001, "Pg Up", 725, 100, 795, 120},   {1002, "Up", 725, 122, 795, 142},
    {1003, "Down", 725, 150, 795, 170},    {1004, "Pg Down", 725, 172, 795, 192},
    {1005, "HTML Ex.", 725, 470, 795, 490}, {1, "Show Box Scores", 200, 535, 350, 555},
    {2, "Show Game Log", 450, 535, 600, 555}, {ID_BACK, "CONTINUE", 320, 565, 480, 585},
};

}  // namespace

CBoxScoreViewer::CBoxScoreViewer(int gameNumber, bool showBoxScore, const CString& caption)
    : m_caption(caption), m_showBoxScore(showBoxScore ? 1 : 0), m_gameNumber(gameNumber),
      m_textPage(new CTextPage(30, 20, 55)) {
    LoadShownFile();
    Draw();
}

CBoxScoreViewer::~CBoxScoreViewer() {
    m_buttons.DeleteAll();
    delete m_textPage;
}

// For game 12 the name ends in \BOX\box12.txt for the box score and \BOX\log12.txt for the log.
CString CBoxScoreViewer::FilePath() const {
    return g_appFolder + g_leagueFolder + (m_showBoxScore ? "\\BOX\\box" : "\\BOX\\log") + IntToText(m_gameNumber) +
           ".txt";
}

void CBoxScoreViewer::LoadShownFile() { m_textPage->LoadFile(FilePath()); }

void CBoxScoreViewer::Draw() {
    HideMouse();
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
    DrawShadowText(150, 10, m_showBoxScore ? "Box Scores" : "Game Log");
    // Draw runs again after each switch or export, so the old buttons are deleted first; otherwise
    // they would pile up in the list.
    m_buttons.DeleteAll();
    m_textPage->Draw();
    for (const ViewerButton& b : kViewerButtons)
        m_buttons.Add(new CButton(b.left, b.top, b.right, b.bottom, b.id, 0, b.caption));
    m_buttons[0]->ShowFocus();
    m_focus = 0;
    ShowMouse();
    PresentBackBuffer();
}

void CBoxScoreViewer::Run() {
    do {
        // Cleared before input is read, so a command left by an earlier screen cannot act here.
        g_pressedCommand = 0;
        PollMouse();
        if (MouseButtonDown()) CheckClick();
        switch (TakeKeyDown()) {
        case VK_RETURN: PressFocused(); break;
        case VK_ESCAPE: g_pressedCommand = ID_BACK; break;
        case VK_PRIOR: m_textPage->PageUp(); break;
        case VK_NEXT: m_textPage->PageDown(); break;
        case VK_LEFT: FocusPrev(); break;
        case VK_UP: m_textPage->LineUp(); break;
        case VK_RIGHT: FocusNext(); break;
        case VK_DOWN: m_textPage->LineDown(); break;
        default: break;
        }
        switch (g_pressedCommand) {
        case 1001: m_textPage->PageUp(); break;
        case 1002: m_textPage->LineUp(); break;
        case 1003: m_textPage->LineDown(); break;
        case 1004: m_textPage->PageDown(); break;
        case 1005:
            m_textPage->ExportHtml();
            Draw();
            break;
        case 1:
        // Both buttons reload the file, even when its view is already showing.
        case 2:
            m_showBoxScore = g_pressedCommand == 1 ? 1 : 0;
            LoadShownFile();
            Draw();
            break;
        default: break;
        }
        // Only ID_BACK survives to the loop test.
        if (g_pressedCommand != ID_BACK) g_pressedCommand = 0;
    } while (g_pressedCommand != ID_BACK);
    // Keeps the caller from seeing ID_BACK and leaving its own screen as well.
    g_pressedCommand = 0;
}

void CBoxScoreViewer::FocusNext() { FocusNextButton(m_buttons, m_focus); }
void CBoxScoreViewer::FocusPrev() { FocusPrevButton(m_buttons, m_focus); }
void CBoxScoreViewer::PressFocused() { PressFocusedButton(m_buttons, m_focus); }
void CBoxScoreViewer::CheckClick() { CheckClickButtons(m_buttons); }

// Opens on the box score and returns once the user has left the viewer.
void RunBoxScoreViewer(int gameNumber) {
    CBoxScoreViewer* viewer = new CBoxScoreViewer(gameNumber, true, CString());
    viewer->Run();
    delete viewer;
}
