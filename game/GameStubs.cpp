// Stand-ins for the parts of a game that are built elsewhere in the program:
// the end of the game, the computer manager's in-game substitutions, the hit
// handlers, the runners sent for an extra base, the strategy plays, injuries,
// the screens and menus of a watched game, the narration, the game log and the
// result statistics. Each does the least a game needs to go on correctly and
// is replaced by the full routine when its part lands.

#include "game/GameStubs.h"

#include "game/Game.h"
#include "game/GameCredits.h"
#include "narration/PlayEvents.h"
#include "scorebook/GameNotes.h"
#include "ui/helpers/Helpers.h"

// ---------------------------------------------------------------------------
// Screens of a watched game

void LoadGamePicture(CGame*) {}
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

void WaitForKeyOrClick() {}

// ---------------------------------------------------------------------------
// Narration and the game log

void CGame::NarratePlayEvent(int code) { SplitPlayEventCode(code, m_eventType, m_eventDigits); }

void CGame::WriteGameLogEntry(int code) {
    if (code == PLAY_KEY_PROMPT || !g_league->m_writeGameLogs) return;
    SplitPlayEventCode(code, m_eventType, m_eventDigits);
    WriteLogLine(IntToText(code));
}

void CGame::LogHalfInningHeader(int) {}

void CGame::CreditGameResultStats() {}


// ---------------------------------------------------------------------------
// End of the game: release what the game owns and put the players back to
// available.

CGame::~CGame() {
    m_pbpLines.DeleteAll();
    m_scoredRunners.RemoveAll();
    m_widgets.DeleteAll();
    m_logFile.Close();
    for (int side = 0; side < 2; ++side) {
        CTeam* team = m_teams[side];
        if (!team) continue;
        for (int i = 0; i < team->m_roster.GetSize(); ++i) {
            CPlayer* player = team->m_roster[i];
            if (!player) continue;
            if (player->m_gameStatus < STATUS_TIRED) player->m_gameStatus = STATUS_AVAILABLE;
            if (player->m_dayToDay) player->m_gameStatus = STATUS_DAY_TO_DAY;
        }
    }
    for (int side = 0; side < 2; ++side) {
        for (int spot = 0; spot < 10; ++spot) m_spotHistory[side][spot].RemoveAll();
        m_pitchersUsed[side].RemoveAll();
        delete m_teams[side];
        m_teams[side] = nullptr;
    }
    delete m_park;
    delete m_recordBook;
    m_injuryCandidates.DeleteAll();
}

// ---------------------------------------------------------------------------
// The computer manager's in-game substitutions: no change is made during the
// game; a lineup left without a position is completed at the change of sides.

bool CGame::ShouldChangePitcher(int) {
    m_substituteChosen = 0;
    m_chosenSubstitute = nullptr;
    return false;
}
bool CGame::ShouldPinchHit(int) { return false; }
void CGame::PinchHit(int) {}
bool CGame::ShouldPinchRun(int) { return false; }
void CGame::PinchRun(int) {}
void CGame::MakeLateDefensiveReplacements(int) {}

void CGame::ReformDefense() {
    CTeam* team = FieldingTeam();
    m_currentTeam = team;
    for (int spot = 0; spot < 9; ++spot) {
        if (team->m_battingOrder[spot].m_position != 0 || team->m_battingOrder[spot].m_playerId == 0) continue;
        int position = FirstOpenPosition();
        if (!position) return;
        SetSpotPosition(spot, position, team, m_fieldingSide);
    }
}

void CGame::AnnounceSubstitutions() {
    m_pitchingChangePending = 0;
    m_pbpLineCount = 1;
}

// ---------------------------------------------------------------------------
// Hits: every runner moves up by the bases of the hit.

void CGame::PlaySingle() {
    m_ballDepth = 2;
    if (m_outcomeChanged) {
        m_ballFielder = m_changedFielder;
    }
    EmitPlayEvent(42000);
    ScoreRunnerFromThird();
    AdvanceRunnerFromSecond(1);
    AdvanceRunnerFromFirst(1);
    m_runnerOnFirst = m_batter;
}

void CGame::PlayDouble() {
    m_ballDepth = 3;
    EmitPlayEvent(51000);
    ScoreRunnerFromThird();
    AdvanceRunnerFromSecond(2);
    AdvanceRunnerFromFirst(2);
    m_runnerOnSecond = m_batter;
}

void CGame::PlayTriple() {
    EmitPlayEvent(62200);
    ScoreRunnerFromThird();
    AdvanceRunnerFromSecond(2);
    AdvanceRunnerFromFirst(3);
    m_runnerOnThird = m_batter;
}

void CGame::PlayHomeRun() {
    m_homeRunDistance = 400;
    m_ballFielder = POS_CF;
    m_ballZone = 4;
    m_ballDepth = 3;
    EmitPlayEvent(74080);
    ScoreRunnerFromThird();
    AdvanceRunnerFromSecond(2);
    AdvanceRunnerFromFirst(3);
    m_scoredRunners.Add(m_batter);
}

void CGame::PlayStrikeout() {
    ++m_inningStrikeouts;
    m_batterEjected = 0;
    m_calledThirdStrike = RandomInt(10) >= 8 ? 1 : 0;
    EmitPlayEvent(PlayEventCode(PLAY_STRIKEOUT));
    CreditBattingStats(1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0);
    CreditPitchingStats(1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, m_pitcher);
    CreditFielding(POS_C, 0, 1, 0, 0);
    CreditPitcherOut(*this, 0, 0, 1);
    ++m_outs;
}

// ---------------------------------------------------------------------------
// Runners sent for an extra base hold; strategy plays and pre-pitch events do
// not happen; nobody is hurt.

void CGame::SendRunnerFromThird(bool) {}
void CGame::SendRunnerFromSecond(bool) {}
bool CGame::PlayHitAndRun() { return false; }
bool CGame::AttemptStealOfSecond() { return false; }
bool CGame::AttemptStealOfThird(bool) { return false; }
bool CGame::CheckWildPitchPassedBallBalk(int) { return false; }
bool CGame::RollInjury(CPlayer*, int) { return false; }

// An ordered bunt: a sacrifice moves the runners up and costs the batter an
// out; a bunt for a hit (or a squeeze) is thrown out at first.
bool CGame::PlayBunt(int kind) {
    m_ballFielder = POS_P;
    if (kind == 0) {
        int units = (m_runnerOnFirst && m_runnerOnSecond) ? 2 : (m_runnerOnSecond ? 1 : 0);
        m_receivingFielder = POS_2B;
        EmitPlayEvent(320000 + units);
        if (m_runnerOnFirst)
            AdvanceRunnerFromFirst(1);
        else
            AdvanceRunnerFromSecond(1);
        CreditFielding(POS_P, 1, 0, 0, 0);
        CreditFielding(POS_2B, 0, 1, 0, 0);
        ++m_outs;
        CreditBattingStats(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0);
        CreditPitcherOut(*this, 1, 0, 1);
    } else {
        m_receivingFielder = POS_2B;
        EmitPlayEvent(340001);
        CreditFielding(POS_P, 1, 0, 0, 0);
        CreditFielding(POS_2B, 0, 1, 0, 0);
        CreditBatterOut(*this);
        CreditPitcherOut(*this, 1, 1, 1);
        ++m_outs;
        if (m_outs < 3) AdvanceRunnerFromFirst(1);
        m_runnerOnFirst = nullptr;
    }
    BookRunsOfPlay(false);
    return true;
}
