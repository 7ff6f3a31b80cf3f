// The runner moves every play goes through, the close plays on runners sent
// for an extra base, and the batter-runner's dash for second on the throw home.

#include "game/Game.h"
#include "game/GameCredits.h"
#include "narration/PlayEvents.h"
#include "platform/input/InputSource.h"
#include "platform/input/Messages.h"
#include "ui/helpers/Helpers.h"
#include "ui/toolkit/Drawing.h"
#include "ui/toolkit/Mouse.h"

namespace {

// Event codes for a runner reaching second, reaching third and scoring. The advance methods set
// m_eventRunner before emitting one, so each event goes out with its own runner already in place.
constexpr int kToSecond = 131000;
constexpr int kToThird = 132000;
constexpr int kScores = 133000;

// The cut-off man between an outfielder and the plate or third base.
int CutOffMan(int fielder, bool towardThird) {
    // The result 0 means no relay. Center field draws a coin, so two calls for one throw can name
    // different men; callers keep the first answer in a variable or m_receivingFielder.
    if (fielder == POS_LF) return towardThird ? 0 : POS_SS;
    if (fielder == POS_CF) return CoinFlip() ? POS_2B : POS_SS;
    if (fielder == POS_RF) return POS_2B;
    return 0;
}

}  // namespace

// Runners in m_scoredRunners count before their runs are booked, so the hold can begin in the
// middle of a play. At 4-4 in the last of the ninth, the first runner added makes it 5 > 4, and
// the next one is stopped.
bool CGame::WalkOffHolds() const {
    return m_inning >= 9 && m_battingSide == 1 && m_runs[1] + m_scoredRunners.GetSize() > m_runs[0];
}

// Tries the wanted base, then each one below it, since a held runner may still stand there. With
// second taken and first free, PlaceBatterOn(2) leaves him on first. If no base down to first is
// free or already his, nothing changes.
void CGame::PlaceBatterOn(int base) {
    CPlayer** bases[3] = {&m_runnerOnFirst, &m_runnerOnSecond, &m_runnerOnThird};
    for (int b = base; b >= 1; --b) {
        if (*bases[b - 1] == nullptr || *bases[b - 1] == m_batter) {
            *bases[b - 1] = m_batter;
            return;
        }
    }
}

void CGame::ScoreRunnerFromThird() {
    if (!m_runnerOnThird || WalkOffHolds()) return;
    m_scoredRunners.Add(m_runnerOnThird);
    m_eventRunner = m_runnerOnThird;
    // A home run still adds the runner to the scored list; only the separate event is left out.
    if (m_outcome != OUTCOME_HOME_RUN) EmitPlayEvent(kScores);
    m_runnerOnThird = nullptr;
}

// Once the winning run is in, a runner goes no further than a free base: a
// runner held on third keeps the one behind him where he stands, so nobody
// is lost from the bases.
void CGame::AdvanceRunnerFromSecond(int bases) {
    // An empty second base ends the call before third is touched, so a runner on third moves only
    // when someone behind him pushes him. AdvanceRunnerFromFirst(1) relies on this to move just
    // the forced runners.
    if (!m_runnerOnSecond) return;
    CPlayer* runner = m_runnerOnSecond;
    // Third must be emptied first, and this call may also start the walk-off hold tested next.
    ScoreRunnerFromThird();
    if (bases >= 2 && !WalkOffHolds()) {
        m_scoredRunners.Add(runner);
        m_eventRunner = runner;
        if (m_outcome != OUTCOME_HOME_RUN) EmitPlayEvent(kScores);
    } else {
        if (m_runnerOnThird) return;
        m_runnerOnThird = runner;
        m_eventRunner = runner;
        EmitPlayEvent(kToThird);
    }
    m_runnerOnSecond = nullptr;
}

void CGame::AdvanceRunnerFromFirst(int bases) {
    if (!m_runnerOnFirst) return;
    CPlayer* runner = m_runnerOnFirst;
    if (bases <= 1) {
        AdvanceRunnerFromSecond(1);
        // Second is still taken only if the runner there was held, so this one stays on first.
        if (m_runnerOnSecond) return;
        m_runnerOnSecond = runner;
        m_eventRunner = runner;
        EmitPlayEvent(kToSecond);
        m_runnerOnFirst = nullptr;
        return;
    }
    if (bases == 2) {
        if (m_runnerOnThird) ScoreRunnerFromThird();
        if (m_runnerOnSecond) AdvanceRunnerFromSecond(2);
    } else {
        ScoreRunnerFromThird();
        AdvanceRunnerFromSecond(2);
        // No hold at this point means none applied to the runners ahead either, since the scored
        // list only grows here. They are all in, and the bases can be cleared together.
        if (!WalkOffHolds()) {
            m_scoredRunners.Add(runner);
            m_eventRunner = runner;
            if (m_outcome != OUTCOME_HOME_RUN) EmitPlayEvent(kScores);
            m_runnerOnFirst = m_runnerOnSecond = m_runnerOnThird = nullptr;
            return;
        }
    }
    // To third, or as far as the runners held ahead of him let him go.
    if (!m_runnerOnThird) {
        m_runnerOnThird = runner;
        // The comma expression sets m_eventRunner before the call is made, and passes only the
        // code.
        EmitPlayEvent((m_eventRunner = runner, kToThird));
    } else if (!m_runnerOnSecond) {
        m_runnerOnSecond = runner;
        EmitPlayEvent((m_eventRunner = runner, kToSecond));
    } else {
        return;
    }
    m_runnerOnFirst = nullptr;
}

// Returns true when the runner is to go. A side without human base running always sends him, so
// the odds in the callers decide the rest.
bool CGame::AskRunnerDecision(int base, bool tagUp) {
    if (!m_humanBaseRunning[m_battingSide]) return true;
    if (base == 3 && tagUp && m_ballDepth == 3) return true;
    CString question;
    if (tagUp) {
        question = base == 2 ? "Tag up at 2nd base ? (Y/N)" : "Tag up at 3rd base ? (Y/N)";
    } else if (base == 2 && m_runnerOnSecond) {
        question = "Send " + m_runnerOnSecond->FirstName() + " " + m_runnerOnSecond->LastName() + " to third base ? (Y/N)";
    } else if (m_runnerOnThird) {
        question = "Send " + m_runnerOnThird->FirstName() + " " + m_runnerOnThird->LastName() + " home ? (Y/N)";
    }
    SetTextColorIndex(7);
    PrintPlayByPlayLine(question);
    SetTextColorIndex(100);
    // Without any source of keys nobody can answer: the runner holds.
    if (!CurrentInputSource()) return false;
    for (;;) {
        MSG msg;
        if (!PeekMessageA(&msg, nullptr, 0, 0, 1)) continue;
        if (msg.message == WM_KEYDOWN) {
            // Translating the key press queues the WM_CHAR that a later pass reads; the press
            // itself decides nothing.
            TranslateMessage(&msg);
            continue;
        }
        if (msg.message != WM_CHAR) continue;
        if (msg.wParam == 'y' || msg.wParam == 'Y') {
            WaitKeyRelease();
            return true;
        }
        // Any character other than y or Y holds the runner, not just n.
        return false;
    }
}

void CGame::SendRunnerFromThird(bool tagUp) {
    if (!m_runnerOnThird || WalkOffHolds() || !AskRunnerDecision(3, tagUp)) return;
    CPlayer* runner = m_runnerOnThird;
    const int fielderPosition = m_ballFielder;
    CPlayer* fielder = GetFielder(fielderPosition);
    const int arm = fielder ? fielder->m_outfieldArm : 0;
    const int r = RandomInt(1000);
    // Marks out of 1000. With arm 3 and speed 3, e is 105 - 60 + 55 = 100, or 75 from right field,
    // so a draw under that is an out.
    int e = 35 * arm - 20 * runner->m_speed + 55;
    if (fielderPosition == POS_CF) e -= 5;
    if (fielderPosition == POS_RF) e -= 25;
    if (e < 0) e = 0;
    // 2 is an out at the plate, 1 scores while the throw lets others move up, and 0 scores with
    // nobody else moving.
    int result = r < e ? 2 : (r > 600 ? 1 : 0);
    m_eventRunner = runner;
    // These tag-ups score whatever was drawn, even if the draw was an out.
    if (tagUp && (m_ballDepth == 3 || (m_battedBallType > 0 && m_ballDepth != 1) || (m_ballDepth == 0 && CoinFlip())))
        result = 0;
    if (result == 1) {
        if (CheckFieldingError(fielderPosition, false, 4)) return;
        CPlayer* catcher = GetFielder(POS_C);
        if (catcher && RollInjury(catcher, 4)) m_injuryOnPlay = 1;
    }
    m_receivingFielder = 0;

    if (tagUp) {
        EmitPlayEvent(200010 + 1000 * result);
        if (result == 2) {
            CreditFielding(fielderPosition, 1, 0, 0, 1);
            CreditFielding(POS_C, 0, 1, 0, 1);
            CreditPitcherOut(*this, 0, 0, 1);
            ++m_outs;
        } else {
            m_scoredRunners.Add(runner);
            // The -1 takes an at-bat off the batter, and the next call does the same against the
            // pitcher.
            CreditBattingStats(0, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
            CreditPitchingStats(0, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
        }
        // Third has to be empty before the others advance, or AdvanceRunnerFromSecond would add
        // this same runner to the scored list.
        m_runnerOnThird = nullptr;
        if (m_outs >= 3) return;
        if (result != 0) {
            m_advanceOnThrow = 1;
            AdvanceRunnerFromSecond(1);
            m_advanceOnThrow = 0;
        }
    } else {
        if (result != 0 && m_ballDepth == 3) m_receivingFielder = CutOffMan(fielderPosition, false);
        if (result == 2) {
            if (m_receivingFielder) CreditFielding(m_receivingFielder, 1, 0, 0, 0);
            CreditFielding(fielderPosition, 1, 0, 0, 0);
            CreditFielding(POS_C, 0, 1, 0, 0);
            CreditPitcherOut(*this, 0, 0, 1);
            ++m_outs;
        } else {
            m_scoredRunners.Add(runner);
        }
        m_runnerOnThird = nullptr;
        // The dash for second emits its own event in place of this one and may add an out, so the
        // outs are tested afterwards. Once it has happened first base is empty, and the advance
        // below does nothing.
        if (!TryAdvanceOnThrowHome(result)) EmitPlayEvent(200000 + 1000 * result);
        if (m_outs >= 3) return;
        if (result != 0) {
            m_advanceOnThrow = 1;
            AdvanceRunnerFromFirst(1);
            m_advanceOnThrow = 0;
        }
    }
    if (m_injuryOnPlay) {
        EmitPlayEvent(700004);
        if (tagUp)
            PromptAfterInjury(m_humanSubstitutions[m_fieldingSide] != 0);
        ReplaceInjuredFielder();
        AfterInjuryReplacement();
    }
}

void CGame::SendRunnerFromSecond(bool tagUp) {
    // Third must be open; this method never pushes a runner ahead.
    if (!m_runnerOnSecond || m_runnerOnThird) return;
    const int fielderPosition = m_ballFielder;
    // Half the balls to left field end here, before anyone is asked.
    if (fielderPosition == POS_LF && CoinFlip()) return;
    if (!AskRunnerDecision(2, tagUp)) return;
    CPlayer* runner = m_runnerOnSecond;
    CPlayer* fielder = GetFielder(fielderPosition);
    const int arm = fielder ? fielder->m_outfieldArm : 0;
    const int r = RandomInt(1000);
    // Works like the throw home, with other weights: arm 3 and speed 3 give 69 - 30 + 60 = 99,
    // which drops to 79 from center and 39 from right.
    int e = 23 * arm - 10 * runner->m_speed + 60;
    if (fielderPosition == POS_CF) e -= 20;
    if (fielderPosition == POS_RF) e -= 60;
    if (e < 0) e = 0;
    int result = r < e ? 2 : (r > 700 ? 1 : 0);
    if (tagUp && m_battedBallType > 0) result = 0;
    m_eventRunner = runner;
    if (result == 1) {
        if (CheckFieldingError(fielderPosition, false, 3)) return;
        if (RollInjury(runner, 5)) m_injuryOnPlay = 1;
    }
    const bool humanRunning = m_humanBaseRunning[m_battingSide] != 0;

    if (tagUp) {
        m_receivingFielder = 0;
        // Only computer-run runners can change their minds here, as a human has already answered.
        // The slower the runner, the likelier he stays, and at speed 0 he always does. The next
        // test also keeps those of speed 3 or less on second when the ball is in left.
        if (runner->m_speed < 3 && !humanRunning && RandomInt(runner->m_speed + 1) == 1) return;
        if (!(runner->m_speed > 3 || fielderPosition != POS_LF || humanRunning)) return;
        if (result == 2) {
            CreditFielding(fielderPosition, 1, 0, 0, 1);
            CreditFielding(POS_3B, 0, 1, 0, 1);
            CreditPitcherOut(*this, 0, 0, 1);
            ++m_outs;
        } else {
            m_runnerOnThird = runner;
        }
        EmitPlayEvent(200011 + 1000 * result);
        // Second is cleared before the trailing runner moves; otherwise the advance from first
        // would push through second and score the man who has just reached third.
        m_runnerOnSecond = nullptr;
        if (m_outs >= 3) return;
        // Two coin flips make it one chance in four.
        if (result != 0 && CoinFlip() && CoinFlip()) {
            m_advanceOnThrow = 1;
            AdvanceRunnerFromFirst(1);
            m_advanceOnThrow = 0;
        }
        if (m_injuryOnPlay) {
            EmitPlayEvent(700005);
            PromptAfterInjury(m_humanSubstitutions[m_battingSide] != 0);
            m_injuredPlayer = runner;
            ReplaceInjuredRunner();
            AfterInjuryReplacement();
        }
        return;
    }

    // Only a throw from depth 3 is relayed. Toward third, left field has no cut-off man, so he
    // gets no assist there.
    m_receivingFielder = (result != 0 && m_ballDepth == 3) ? CutOffMan(fielderPosition, true) : 0;
    if (result == 2) {
        if (m_receivingFielder) CreditFielding(m_receivingFielder, 1, 0, 0, 0);
        CreditFielding(fielderPosition, 1, 0, 0, 0);
        CreditFielding(POS_3B, 0, 1, 0, 0);
        CreditPitcherOut(*this, 0, 0, 1);
        ++m_outs;
    } else {
        m_runnerOnThird = runner;
    }
    EmitPlayEvent(200001 + 1000 * result);
    if (m_outs < 3) {
        if (!m_injuryOnPlay && m_runnerOnFirst && m_runnerOnFirst->m_speed > 3 && result != 0 && CoinFlip() &&
            CoinFlip()) {
            // Cleared early for the same reason as on a tag-up; the other paths clear it at the
            // end.
            m_runnerOnSecond = nullptr;
            m_advanceOnThrow = 1;
            AdvanceRunnerFromFirst(1);
            m_advanceOnThrow = 0;
            return;
        }
        if (m_injuryOnPlay) {
            EmitPlayEvent(700005);
            m_injuredPlayer = runner;
            ReplaceInjuredRunner();
            AfterInjuryReplacement();
        }
    }
    m_runnerOnSecond = nullptr;
}

// Returns true if the dash took place, safe or out, which tells the caller that the play's event
// is already emitted. Only the batter himself on first, with second open and a throw that let the
// run in (result 1), qualifies.
bool CGame::TryAdvanceOnThrowHome(int result) {
    if (RandomInt(4) != 1 || m_runnerOnSecond || m_injuryOnPlay || result != 1 || !m_runnerOnFirst ||
        m_runnerOnFirst != m_batter)
        return false;
    const int fielder = m_ballFielder;
    const int cutOff = CutOffMan(fielder, false);
    m_receivingFielder = cutOff;
    // Whichever middle infielder is not the cut-off man takes the throw at second; with no cut-off
    // man it is the second baseman.
    const int covering = cutOff == POS_2B ? POS_SS : POS_2B;
    m_eventRunner = m_runnerOnFirst;
    if (CoinFlip()) {
        EmitPlayEvent(cutOff == POS_2B ? 240062 : 240042);
        ++m_outs;
        m_runnerOnFirst = nullptr;
        CreditFielding(fielder, 1, 0, 0, 0);
        if (cutOff) CreditFielding(cutOff, 1, 0, 0, 0);
        CreditFielding(covering, 0, 1, 0, 0);
        CreditPitcherOut(*this, 0, 0, 1);
    } else {
        EmitPlayEvent(cutOff == POS_2B ? 240061 : 240041);
        m_runnerOnSecond = m_runnerOnFirst;
        m_runnerOnFirst = nullptr;
    }
    return true;
}
