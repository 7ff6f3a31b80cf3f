#include "game/Game.h"
#include "narration/PlayEvents.h"

// The three runner moves every play goes through. They push the runners ahead,
// collect the runners who score for the play's handler to book, and stop
// adding runs once the home team has the winning run in from the ninth on.

static bool WalkOffHolds(const CGame& game) {
    return game.m_inning >= 9 && game.m_battingSide == 1 &&
           game.m_runs[1] + game.m_scoredRunners.GetSize() > game.m_runs[0];
}

void CGame::ScoreRunnerFromThird() {
    if (!m_runnerOnThird || WalkOffHolds(*this)) return;
    m_scoredRunners.Add(m_runnerOnThird);
    m_eventRunner = m_runnerOnThird;
    if (m_outcome != OUTCOME_HOME_RUN) EmitPlayEvent(133000);
    m_runnerOnThird = nullptr;
}

void CGame::AdvanceRunnerFromSecond(int bases) {
    if (!m_runnerOnSecond) return;
    CPlayer* runner = m_runnerOnSecond;
    if (bases <= 1) {
        ScoreRunnerFromThird();
        // A runner kept on third by the walk-off rule keeps the runner from
        // second where he is.
        if (m_runnerOnThird) return;
        m_runnerOnThird = runner;
        m_eventRunner = runner;
        EmitPlayEvent(132000);
    } else {
        ScoreRunnerFromThird();
        if (WalkOffHolds(*this)) {
            if (m_runnerOnThird) return;
            m_runnerOnThird = runner;
            m_eventRunner = runner;
            EmitPlayEvent(132000);
        } else {
            m_scoredRunners.Add(runner);
            m_eventRunner = runner;
            if (m_outcome != OUTCOME_HOME_RUN) EmitPlayEvent(133000);
        }
    }
    m_runnerOnSecond = nullptr;
}

void CGame::AdvanceRunnerFromFirst(int bases) {
    if (!m_runnerOnFirst) return;
    CPlayer* runner = m_runnerOnFirst;
    if (bases <= 1) {
        AdvanceRunnerFromSecond(1);
        if (m_runnerOnSecond) return;
        m_runnerOnSecond = runner;
        m_eventRunner = runner;
        EmitPlayEvent(131000);
    } else if (bases == 2) {
        if (m_runnerOnThird) ScoreRunnerFromThird();
        if (m_runnerOnSecond) AdvanceRunnerFromSecond(2);
        if (m_runnerOnThird) return;
        m_runnerOnThird = runner;
        m_eventRunner = runner;
        EmitPlayEvent(132000);
    } else {
        ScoreRunnerFromThird();
        AdvanceRunnerFromSecond(2);
        m_scoredRunners.Add(runner);
        m_eventRunner = runner;
        if (m_outcome != OUTCOME_HOME_RUN) EmitPlayEvent(133000);
        m_runnerOnThird = m_runnerOnSecond = nullptr;
    }
    m_runnerOnFirst = nullptr;
}
