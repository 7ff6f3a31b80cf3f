#include "game/Game.h"
#include "narration/PlayEvents.h"
#include "ui/helpers/Helpers.h"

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
    // The pane is the rectangle (255, 390)-(615, 590) of the game screen,
    // filled with palette colour 14 by the game screen's drawing.
}

void CGame::PrintPlayByPlayLine(CString text) {
    m_pbpLines.Add(new CPlayByPlayLine(text));
    if (m_pbpLineCount > 10) ClearPlayByPlayPane();
    Delay(600 + 400 * m_pbpSpeed);
    ++m_pbpLineCount;
}
