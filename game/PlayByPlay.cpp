#include "data/SharedDraws.h"
#include "game/Game.h"
#include "narration/PlayEvents.h"
#include "platform/crt/Random.h"
#include "ui/helpers/Helpers.h"
#include "ui/toolkit/Display.h"
#include "ui/toolkit/Drawing.h"

namespace {

// The pane of the game screen and its rows.
constexpr int PANE_LEFT = 255, PANE_TOP = 390, PANE_RIGHT = 615, PANE_BOTTOM = 590;
constexpr int LINE_X = 260;
constexpr int ROW_Y0 = 380, ROW_HEIGHT = 15;
constexpr int ROWS_SHOWN = 11;
constexpr int PANE_COLOR = 14;
constexpr int WHITE = 100;
constexpr int LINE_FONT = 7;

}  // namespace

void CGame::EmitPlayEvent(int code) {
    WriteGameLogEntry(code);
    if (m_simulating) return;
    if (!m_pbpPaneUsed) {
        ClearPlayByPlayPane();
        m_pbpLines.DeleteAll();
    }
    if (SharedDrawsRunning()) {
        // A game every copy plays alike (the all-star game of an internet
        // league) is the same game watched or simulated: the words of its
        // narration are drawn aside from the game's stream.
        const unsigned stream = CrtRandState();
        NarratePlayEvent(code);
        CrtSrand(stream);
    } else {
        NarratePlayEvent(code);
    }
    m_pbpPaneUsed = 1;
}

void CGame::ClearPlayByPlayPane() {
    g_colorIndex = PANE_COLOR;
    FillRectangle(PANE_LEFT, PANE_TOP, PANE_RIGHT, PANE_BOTTOM);
}

void CGame::PrintPlayByPlayLine(CString text) {
    COLORREF color = g_surfaceDC ? g_surfaceDC->GetTextColor() : 0;
    m_pbpLines.Add(new CPlayByPlayLine(text));
    SetTextAlignment(0);
    SelectFontIndex(LINE_FONT);
    if (m_pbpLineCount <= 10) {
        DrawShadowText(LINE_X, ROW_Y0 + ROW_HEIGHT * m_pbpLineCount, text);
    } else {
        // From the eleventh line on the pane shows the last eleven lines of
        // the play, the newest in the colour it was printed in.
        SetTextColorIndex(WHITE);
        ClearPlayByPlayPane();
        const int count = m_pbpLines.GetSize();
        const int first = count > ROWS_SHOWN ? count - ROWS_SHOWN : 0;
        for (int i = first; i < count; ++i) {
            const bool newest = i == count - 1;
            if (newest && g_surfaceDC) g_surfaceDC->SetTextColor(color);
            const CString& line = static_cast<CPlayByPlayLine*>(m_pbpLines.GetAt(i))->m_text;
            DrawShadowText(LINE_X, ROW_Y0 + ROW_HEIGHT * (i - first + 1), line);
        }
    }
    Delay(600 + 400 * m_pbpSpeed);
    ++m_pbpLineCount;
    SetTextColorIndex(WHITE);
}
