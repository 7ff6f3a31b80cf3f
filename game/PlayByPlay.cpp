#include "game/Game.h"
#include "narration/PlayEvents.h"
#include "ui/helpers/Helpers.h"
#include "ui/toolkit/Display.h"
#include "ui/toolkit/Drawing.h"

void CGame::EmitPlayEvent(int code) {
    WriteGameLogEntry(code);
    if (m_simulating) return;
    if (!m_pbpPaneUsed) {
        ClearPlayByPlayPane();
        m_pbpLines.DeleteAll();
    }
    NarratePlayEvent(code);
    m_pbpPaneUsed = 1;
}

void CGame::ClearPlayByPlayPane() {
    // The pane of the game screen, in its dark green; the brush stays so.
    g_colorIndex = 14;
    FillRectangle(255, 390, 615, 590);
}

void CGame::PrintPlayByPlayLine(CString text) {
    // The colour a routine chose for this line is kept for it alone.
    COLORREF color = g_surfaceDC ? g_surfaceDC->GetTextColor() : 0;
    m_pbpLines.Add(new CPlayByPlayLine(text));
    SetTextAlignment(0);
    SelectFontIndex(7);
    if (m_pbpLineCount <= 10) {
        DrawShadowText(260, 380 + 15 * m_pbpLineCount, text);
    } else {
        // The pane scrolls: the play's last eleven lines, the older ones in
        // white and the newest in its own colour.
        SetTextColorIndex(100);
        ClearPlayByPlayPane();
        int count = m_pbpLines.GetSize();
        int first = count > 11 ? count - 11 : 0;
        for (int i = first; i < count; ++i) {
            if (i == count - 1 && g_surfaceDC) g_surfaceDC->SetTextColor(color);
            const CString& line = static_cast<CPlayByPlayLine*>(m_pbpLines.GetAt(i))->m_text;
            DrawShadowText(260, 380 + 15 * (i - first + 1), line);
        }
    }
    Delay(600 + 400 * m_pbpSpeed);
    ++m_pbpLineCount;
    SetTextColorIndex(100);
}
