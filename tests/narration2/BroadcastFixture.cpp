/*
 * Gives broadcast tests a game in a plain state and a backend that notes what was printed while
 * the narration waits. SetUp lets the narration fixture build the game first, then copies the
 * lists of pitchers used and zeroes the score; TearDown puts the lists back before the base class
 * finishes. ScopedBackend installs its backend for one scope, and Pump takes a copy of the stored
 * lines from inside the wait.
 */
#include "tests/narration2/BroadcastFixture.h"

#include "platform/crt/Clock.h"

namespace {
// Static, because the clock source still points at it after the scope that set it has ended.
CVirtualClock s_afterBackendClock;
}

Texts StoredLines(CGame& game) {
    Texts lines;
    for (int i = 0; i < game.m_pbpLines.GetSize(); ++i)
        lines.emplace_back(static_cast<const char*>(static_cast<CPlayByPlayLine*>(game.m_pbpLines.GetAt(i))->m_text));
    return lines;
}

void BroadcastTest::CCapturingBackend::Pump(ReadKind kind) {
    if (game && !ScriptDone()) {
        Texts now = StoredLines(*game);
        // Pump can run many times in one wait. A wait is counted when the stored lines differ from
        // the last look, so a second wait with no new line between adds nothing.
        if (now != seen) ++waits;
        seen = now;
    }
    CHeadlessBackend::Pump(kind);
}

BroadcastTest::ScopedBackend::ScopedBackend(CGame* game) {
    m_backend.game = game;
    m_backend.Install();
    m_backend.SetIdleLimit(200);
}

// The backend is a member and dies with this object, so it is taken out, and the clock replaced,
// while it still exists.
BroadcastTest::ScopedBackend::~ScopedBackend() {
    InstallBackend(nullptr);
    SetClockSource(&s_afterBackendClock);
}

void BroadcastTest::SetUp() {
    NarrationTest::SetUp();
    for (int side = 0; side < 2; ++side) {
        m_savedPitchersUsed[side].RemoveAll();
        for (int i = 0; i < game.m_pitchersUsed[side].GetSize(); ++i)
            m_savedPitchersUsed[side].Add(game.m_pitchersUsed[side][i]);
        game.m_runs[side] = game.m_hits[side] = game.m_errors[side] = 0;
        game.m_seriesWins[side] = 0;
        game.m_battingSpot[side] = 4;
    }
    game.m_inningRuns.Clear();
    game.m_inningHits.Clear();
    game.m_inningErrors.Clear();
    game.m_playRbi = 0;
    game.m_recordAnnounced = 0;
    game.m_lastOutcome = game.m_previousOutcome = 10;
    game.m_postseasonGame = 0;
    game.m_runnersInScoringPosition = 0;
    game.m_closeAndLate = 0;
    game.m_pbpLineCount = 1;
    game.m_decisionTeam = nullptr;
    game.m_injuredPlayer = nullptr;
    g_league->m_inPostseason = 0;
}

void BroadcastTest::TearDown() {
    for (int side = 0; side < 2; ++side) {
        game.m_pitchersUsed[side].RemoveAll();
        for (int i = 0; i < m_savedPitchersUsed[side].GetSize(); ++i)
            game.m_pitchersUsed[side].Add(m_savedPitchersUsed[side][i]);
    }
    NarrationTest::TearDown();
}

void BroadcastTest::OnlyPitcher(int side, CPlayer* pitcher) {
    game.m_pitchersUsed[side].RemoveAll();
    game.m_pitchersUsed[side].Add(pitcher);
}
