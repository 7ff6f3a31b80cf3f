// Stand-ins for the parts of a game that are built elsewhere in the program:
// the screens and menus of a watched game, the narration, the game log and the
// result statistics. Each does the least a game needs to go on correctly and
// is replaced by the full routine when its part lands.

#include "game/GameStubs.h"

#include "game/Game.h"
#include "game/GameCredits.h"
#include "narration/PlayEvents.h"
#include "scorebook/GameNotes.h"
#include "ui/helpers/Helpers.h"
#include "ui/toolkit/Drawing.h"

// ---------------------------------------------------------------------------
// Screens of a watched game

void RunGameOptionsScreen(CGame*) {}
void ComputeHotColdStreaks(CGame*) {}
void RunPregameShow(CGame*) {}

void CGame::AskContinue() {}
void CGame::AskPitcherOption() { m_pitcherOption = 0; }
void CGame::AskAlignment() { m_alignment = 0; }
void CGame::AskOffenseOption() { m_offenseOption = 0; }
void CGame::DrawGameScreen() {}
void CGame::DrawLineScore() {}
void CGame::RunLineupScreen(CTeam*, bool) {}


// ---------------------------------------------------------------------------
// Narration and the game log

// Only the key prompt is told until the narration lands.
void CGame::NarratePlayEvent(int code) {
    SplitPlayEventCode(code, m_eventType, m_eventDigits);
    SetTextColorIndex(100);
    if (code != PLAY_KEY_PROMPT) return;
    SetTextAlignment(0);
    SetTextColorIndex(6);
    DrawShadowText(260, 570, "Press a key or mouse button to continue ....");
    SetTextColorIndex(100);
}

void CGame::WriteGameLogEntry(int code) {
    if (code == PLAY_KEY_PROMPT || !g_league->m_writeGameLogs) return;
    SplitPlayEventCode(code, m_eventType, m_eventDigits);
    WriteLogLine(IntToText(code));
}

void CGame::LogHalfInningHeader(int) {}

void CGame::CreditGameResultStats() {}
