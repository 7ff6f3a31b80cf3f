// The narration dispatcher: every play-event code of a watched game reaches
// the one routine that tells events of its type. Also the key prompt that
// closes a play.

#include <array>

#include "game/Game.h"
#include "narration/BroadcastSupport.h"
#include "narration/ContactWords.h"
#include "narration/PlayEvents.h"
#include "ui/toolkit/Drawing.h"

namespace {

using Routine = void (CGame::*)();
constexpr int kLastType = 70;

// The routine of each event type; a type without one tells nothing.
const std::array<Routine, kLastType + 1>& RoutineTable() {
    static const std::array<Routine, kLastType + 1> table = [] {
        std::array<Routine, kLastType + 1> t{};
        t[PLAY_STRIKEOUT] = &CGame::NarrateStrikeout;
        t[PLAY_WALK] = &CGame::NarrateWalk;
        t[PLAY_SINGLE] = &CGame::NarrateSingle;
        t[PLAY_DOUBLE] = &CGame::NarrateDouble;
        t[PLAY_TRIPLE] = &CGame::NarrateTriple;
        t[PLAY_HOME_RUN] = &CGame::NarrateHomeRun;
        t[PLAY_GROUND_OUT] = &CGame::NarrateGroundOut;
        t[PLAY_FLY_OUT] = &CGame::NarrateFlyOut;
        t[PLAY_RUNNER_ADVANCE] = &CGame::NarrateRunnerAdvance;
        t[PLAY_TRIPLE_PLAY] = &CGame::NarrateTriplePlay;
        t[PLAY_DOUBLE_PLAY] = &CGame::NarrateDoublePlay;
        t[PLAY_FORCE_AT_SECOND] = &CGame::NarrateForceAtSecond;
        t[PLAY_DOUBLE_PLAY_TRY] = &CGame::NarrateDoublePlayTry;
        t[PLAY_FORCE_AT_THIRD] = &CGame::NarrateForceAtThird;
        t[PLAY_RUNNER_HIT_BY_BALL] = &CGame::NarrateRunnerHitByBall;
        t[PLAY_SEND_RUNNER] = &CGame::NarrateSendRunner;
        t[PLAY_THROWN_OUT_STRETCHING] = &CGame::NarrateStretchAttempt;
        t[PLAY_FORCE_AT_HOME] = &CGame::NarrateForceAtHome;
        t[PLAY_ADVANCE_ON_THROW] = &CGame::NarrateAdvanceOnThrow;
        t[PLAY_ERROR] = &CGame::NarrateFieldingError;
        t[PLAY_DROPPED_BALL] = &CGame::NarrateDroppedBall;
        t[PLAY_THROWING_ERROR] = &CGame::NarrateThrowingError;
        t[PLAY_STEAL_SECOND] = &CGame::NarrateStealOfSecond;
        t[PLAY_DOUBLED_OFF] = &CGame::NarrateRunnerDoubledOff;
        t[PLAY_STEAL_THIRD] = &CGame::NarrateStealOfThird;
        t[PLAY_SACRIFICE_BUNT] = &CGame::NarrateSacrificeBunt;
        t[PLAY_BUNT_FIELDERS_CHOICE] = &CGame::NarrateBuntFieldersChoice;
        t[PLAY_BUNT_FOR_HIT] = &CGame::NarrateBuntForHit;
        t[PLAY_SQUEEZE] = &CGame::NarrateSqueeze;
        t[PLAY_HIT_AND_RUN_MISSED] = &CGame::NarrateHitAndRunMissed;
        t[PLAY_WILD_PITCH] = &CGame::NarrateWildPitch;
        t[PLAY_PASSED_BALL] = &CGame::NarratePassedBall;
        t[PLAY_BALK] = &CGame::NarratePitchPreamble;  // the balk is told with the windup
        // Type 40, the pick-off, has no narration of its own yet and the
        // engine does not emit it: it tells nothing for now.
        t[PLAY_FOULED_BUNTS] = &CGame::NarrateFouledBunts;
        t[PLAY_THROW_TO_SECOND] = &CGame::NarrateThrowToSecond;
        t[PLAY_PITCHING_CHANGE] = &CGame::NarratePitchingChange;
        t[PLAY_DEFENSIVE_CHANGE] = &CGame::NarrateDefensiveChange;
        t[PLAY_PINCH_HITTER] = &CGame::NarratePinchHitter;
        t[PLAY_HIT_RESULT] = &CGame::NarrateHitResult;
        t[PLAY_END_OF_HALF_INNING] = &CGame::NarrateEndOfHalfInning;
        t[PLAY_GAME_OVER] = &CGame::NarrateEndOfGame;
        t[63] = &CGame::NarrateBatterUp;
        t[PLAY_FIGHT] = &CGame::NarrateFight;
        t[PLAY_INJURY] = &CGame::NarrateInjury;
        return t;
    }();
    return table;
}

constexpr const char* kKeyPrompt = "Press a key or mouse button to continue ....";

}  // namespace

namespace narration {

void DrawKeyPrompt() {
    SetTextAlignment(0);
    SetTextColorIndex(6);
    DrawShadowText(260, 570, kKeyPrompt);
}

}  // namespace narration

void CGame::NarratePlayEvent(int code) {
    SplitPlayEventCode(code, m_eventType, m_eventDigits);
    SetTextColorIndex(100);
    // Words one event held back are never joined to a line of the next.
    g_contactWordsHeld = 0;
    g_contactWordsAtOnce = 0;
    if (code == PLAY_KEY_PROMPT) {
        // The caller waits for the key itself and decides what becomes of
        // the pane.
        narration::DrawKeyPrompt();
        SetTextColorIndex(100);
        return;
    }
    if (m_eventType < 0 || m_eventType > kLastType) return;
    Routine routine = RoutineTable()[static_cast<size_t>(m_eventType)];
    if (routine) (this->*routine)();
}

void CGame::PromptAndClearPane() {
    narration::DrawKeyPrompt();
    WaitForKeyOrClick();
    m_pbpLineCount = 1;
    ClearPlayByPlayPane();
    SetTextColorIndex(100);
    m_pbpLines.DeleteAll();
}
