/*
 * Turns the outcome drawn for a plate appearance into runners moved, outs made, runs scored and
 * credits in the box score. ResolvePlateAppearance leads: bunts first, then the routine of the
 * outcome, then the batter's and pitcher's credits around BookRunsOfPlay. A ball in play becomes a
 * ground ball or an air ball, drawn step by step, and goes to the play that suits the bases and
 * the outs. PlayGroundBall and PlayAirBall may instead set m_outcomeChanged and the m_changed
 * fields and return with nothing booked; the changed outcome is then played, those fields
 * overriding the draws. Errors feed m_errorOutRunners, from which RebuiltOuts helps tell unearned
 * runs from earned ones.
 */
#include <algorithm>

#include "game/Game.h"
#include "game/GameCredits.h"
#include "narration/PlayEvents.h"
#include "scorebook/StatLines.h"
#include "ui/helpers/Helpers.h"

// Does nothing for a computer side. For a human one the prompt is emitted even in a simulated
// game, but only a game on screen stops to wait.
void CGame::PromptAfterInjury(bool humanSide) {
    if (humanSide) {
        m_pbpPaneUsed = 1;
        EmitPlayEvent(PLAY_KEY_PROMPT);
        if (!m_simulating) WaitForKeyOrClick();
    }
}

void CGame::AfterInjuryReplacement() {
    m_injuryOnPlay = 0;
    if (!m_simulating) DrawGameScreen();
    m_pbpLineCount = 1;
    m_pbpPaneUsed = 0;
}

// The outs the half-inning would have without its errors: the real ones, one for each man who
// reached on an error and has scored, and one for each such man still on base. With one out, one
// of them home and another on second, that is 1 + 1 + 1 = 3. A listed man put out on the bases
// adds nothing here, his out being in m_outs already.
int CGame::RebuiltOuts() const {
    int outs = m_outs + m_errorOutRunsScored;
    for (const CPlayer* runner : m_errorOutRunners)
        if (runner == m_runnerOnFirst || runner == m_runnerOnSecond || runner == m_runnerOnThird) ++outs;
    return outs;
}

// Marks the batter as a man an error kept from being put out. The list serves RebuiltOuts, the
// flag on the player makes his own run unearned.
void CGame::CountErrorOut() {
    if (!m_batter) return;
    m_batter->m_reachedOnError = 1;
    m_errorOutRunners.push_back(m_batter);
}

// A substitute for a listed runner inherits both his place in the list and his flag: without the
// first RebuiltOuts would lose an out, without the second the substitute's run could count as
// earned. Nothing happens when either man is null or the leaving one is not listed.
void CGame::TakeErrorOutPlace(CPlayer* leaving, CPlayer* taking) {
    for (CPlayer*& runner : m_errorOutRunners) {
        if (runner != leaving || !leaving || !taking) continue;
        runner = taking;
        taking->m_reachedOnError = 1;
        return;
    }
}

// A run is unearned when its runner reached on a misplay, when it scores on
// one, or when it scores after the half-inning rebuilt without its misplays
// would have had its third out; a runner a misplay carried further scores
// an earned run only where he would have scored without it. The runs of a
// play all score before or after that out, so a runner of the rebuilt outs
// who scores on it still counts for the play's other runs.
void CGame::BookRunsOfPlay(bool battedIn) {
    const int n = m_scoredRunners.GetSize();
    m_runs[m_battingSide] += n;
    m_inningRuns[m_inning][m_battingSide] += n;
    if (battedIn) m_playRbi += n;
    // A listed man who scores moves from the list to the count, so RebuiltOuts keeps his out
    // though he has left the bases. This pass must be over before the total is taken below, as one
    // answer holds for all the runs of the play.
    for (int i = 0; i < n; ++i) {
        auto at = std::find(m_errorOutRunners.begin(), m_errorOutRunners.end(), m_scoredRunners[i]);
        if (at == m_errorOutRunners.end()) continue;
        m_errorOutRunners.erase(at);
        ++m_errorOutRunsScored;
    }
    const bool pastRebuiltThirdOut = RebuiltOuts() >= 3;
    for (int i = 0; i < n; ++i) {
        CPlayer* runner = m_scoredRunners[i];
        if (!runner) continue;
        // Both this test and noRbi below read the flags of the play as a whole, so they give the
        // same answer for each of its runners.
        if (!(m_reachedOnError && !m_inningExtendedByError)) m_rbiRunScored = 1;
        ++m_runsOnPlay;
        CreditRunsAndSteals(1, 0, 0, runner);
        // A run scored on an error or on a double play is no run batted in.
        // It is never credited, not credited and taken back: the record book
        // and the career highs would count the run batted in the box score
        // never shows.
        const bool noRbi = (m_reachedOnError && !m_inningExtendedByError) || m_noRbi;
        if (battedIn && !noRbi) CreditBattingStats(0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0);
        // The run belongs to the pitcher who is on record for the runner, who may have left the
        // game since; the man on the mound is charged only where none is recorded.
        CPlayer* charged = runner->m_pitcherOfRecord ? runner->m_pitcherOfRecord : m_pitcher;
        // The outcome's own code is handed on for the hit, so this leans on the hits standing
        // together in the enumeration from single to home run. 0 stands for no hit.
        const int hitBases = battedIn && m_outcome >= OUTCOME_SINGLE && m_outcome <= OUTCOME_HOME_RUN ? m_outcome : 0;
        bool unearned = pastRebuiltThirdOut || m_inningExtendedByError || m_reachedOnError || runner->m_reachedOnError ||
                        m_carriedRunners.RunIsUnearned(runner, hitBases);
        // Only after RunIsUnearned has been asked: the runner is home, and his entry is no longer
        // needed.
        m_carriedRunners.Drop(runner);
        CreditPitchingStats(0, 0, 0, 0, 0, 0, 0, 0, 1, unearned ? 0 : 1, 0, 0, 0, 0, 0, charged);
    }
}

void CGame::ResolvePlateAppearance(int outcome) {
    m_outcome = outcome;
    m_carriedRunners.NoteBases(m_runnerOnFirst, m_runnerOnSecond, m_runnerOnThird);
    // Third empty with a man on first or second, or men on first and third only, calls for
    // PlayBunt(0), with fewer than two out. Empty bases or two out call for PlayBunt(1). What
    // remains (third alone, second and third, or bases loaded, fewer than two out) drops the bunt
    // and draws a fresh outcome. Where PlayBunt returns false, the appearance goes on below with
    // the outcome it had.
    if (m_offenseOption == OPT_BUNT) {
        bool twoOuts = m_outs == 2;
        if (!m_runnerOnThird && (m_runnerOnFirst || m_runnerOnSecond) && !twoOuts) {
            if (PlayBunt(0)) return;
        } else if (m_runnerOnFirst && m_runnerOnThird && !BasesLoaded() && !twoOuts) {
            if (PlayBunt(0)) return;
        } else if (BasesEmpty() || twoOuts) {
            if (PlayBunt(1)) return;
        } else {
            m_outcome = DrawPlateAppearanceOutcome();
        }
    }
    SetDisplayCount(m_outcome);
    if (m_offenseOption == OPT_SQUEEZE) {
        PlayBunt(2);
        return;
    }
    if (m_pitcherOption == OPT_INTENTIONAL_WALK) m_balls = 3;
    if (!m_simulating) DrawLineScore();
    CPlayer* pitcher = m_pitcher;
    // The count before the deciding pitch goes in here, that pitch itself after the play. A single
    // on 2-1 gives 3 + 1 = 4 pitches and 1 + 1 = 2 strikes; a walk on 3-2 gives 5 + 1 = 6 pitches
    // and 2 strikes, ball four not being one.
    if (pitcher) {
        AddCount(pitcher->m_strikesThrown, m_strikes);
        AddCount(pitcher->m_pitchCount, m_balls + m_strikes);
    }

    switch (m_outcome) {
        case OUTCOME_SINGLE: PlaySingle(); break;
        case OUTCOME_DOUBLE: PlayDouble(); break;
        case OUTCOME_TRIPLE: PlayTriple(); break;
        case OUTCOME_HOME_RUN: PlayHomeRun(); break;
        case OUTCOME_BALL_IN_PLAY: PlayBallInPlay(); break;
        default: break;
    }
    // The routine above turned its outcome into another. m_outcomeChanged is still set while the
    // new one is played, which is how PlayBallInPlay, PlayGroundBall and PlayAirBall know to take
    // the m_changed fields. The credits below then follow the new outcome.
    if (m_outcomeChanged) {
        switch (m_changedOutcome) {
            case OUTCOME_SINGLE: PlaySingle(); break;
            case OUTCOME_DOUBLE: PlayDouble(); break;
            case OUTCOME_BALL_IN_PLAY: PlayBallInPlay(); break;
            default: break;
        }
        m_outcome = m_changedOutcome;
    }
    // The hit-by-pitch branch asks what the appearance before this one was, so the old value must
    // be saved before it is overwritten. Bunts that returned above leave both fields as they were.
    m_previousOutcome = m_lastOutcome;
    m_lastOutcome = m_outcome;

    pitcher = m_pitcher;
    if (pitcher) {
        AddCount(pitcher->m_pitchCount, 1);
        if (m_outcome != OUTCOME_WALK && m_outcome != OUTCOME_HIT_BY_PITCH) AddCount(pitcher->m_strikesThrown, 1);
    }

    if (m_outcome == OUTCOME_WALK) {
        bool intentional = m_pitcherOption == OPT_INTENTIONAL_WALK;
        EmitPlayEvent(PlayEventCode(PLAY_WALK, 0, 0, 0, intentional ? 1 : 0));
        // The man on first must move before the batter is put there, or the batter would overwrite
        // him. The same order holds for a hit batter and for interference.
        AdvanceRunnerFromFirst(1);
        m_runnerOnFirst = m_batter;
        // The first figure counts the appearance, the second the at-bat: a walk, a hit batter and
        // interference leave the second at 0, so they do not touch the batting average.
        CreditBattingStats(1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0);
        CreditPitchingStats(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, m_pitcher);
        if (intentional) {
            if (!InPostseason()) {
                if (m_batter) AddCount(m_batter->m_seasonBatting.m_intentionalWalks, 1);
                if (m_pitcher) AddCount(m_pitcher->m_seasonPitching.m_intentionalWalks, 1);
            }
            if (m_pitcher) AddCount(m_pitcher->m_pitchCount, 3);
        }
    } else if (m_outcome == OUTCOME_HIT_BY_PITCH) {
        EmitPlayEvent(PlayEventCode(PLAY_WALK, 0, 0, 0, 2));
        AdvanceRunnerFromFirst(1);
        m_runnerOnFirst = m_batter;
        CreditBattingStats(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0);
        CreditPitchingStats(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, m_pitcher);
        // Rolled once the batter stands on first, so that a substitute takes over an occupied base
        // as a runner.
        if (m_batter && RollInjury(m_batter, 0)) {
            m_injuryOnPlay = 1;
            EmitPlayEvent(PlayEventCode(PLAY_INJURY, 0, 0, 0, 0));
            PromptAfterInjury(m_humanSubstitutions[m_battingSide]);
            ReplaceInjuredRunner();
            AfterInjuryReplacement();
        }
        // A batter hit right after a home run starts a fight one time in three, unless he is a
        // pitcher. The pitcher and the man now on first, the batter or his substitute, are marked
        // out of the game before the replacements are called for.
        if (m_previousOutcome == OUTCOME_HOME_RUN && RandomInt(3) == 1 && m_batter && !m_batter->m_isPitcher) {
            EmitPlayEvent(PlayEventCode(PLAY_FIGHT));
            if (m_pitcher) m_pitcher->m_gameStatus = STATUS_OUT_OF_GAME;
            if (m_runnerOnFirst) m_runnerOnFirst->m_gameStatus = STATUS_OUT_OF_GAME;
            ReplaceInjuredPitcher();
            ReplaceRunnerOnFirst();
            if (!m_simulating) DrawGameScreen();
            m_pbpPaneUsed = 0;
            m_pbpLineCount = 1;
        }
    } else if (m_outcome == OUTCOME_INTERFERENCE) {
        EmitPlayEvent(PlayEventCode(PLAY_WALK, 0, 0, 0, 3));
        AdvanceRunnerFromFirst(1);
        m_runnerOnFirst = m_batter;
        if (m_batter) m_batter->m_reachedOnError = 1;
        // Makes a run forced in by the interference unearned in BookRunsOfPlay. The batter is
        // flagged but not put through CountErrorOut, so he adds no out to RebuiltOuts.
        m_reachedOnError = 1;
        CreditBattingStats(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        CreditPitchingStats(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
        if (!InPostseason()) {
            CreditFielding(POS_C, 0, 0, 1, 0);
            if (m_pitcher) AddCount(m_pitcher->m_seasonPitching.m_catcherInterference, 1);
            if (m_batter) AddCount(m_batter->m_seasonBatting.m_catcherInterference, 1);
        }
    }

    // Runners have moved by now, but the pitcher has not yet been rolled for injury below, so the
    // man who allowed the play is still on the mound when its runs are charged.
    BookRunsOfPlay(true);

    if (m_outcome == OUTCOME_STRIKEOUT) PlayStrikeout();

    switch (m_outcome) {
        case OUTCOME_SINGLE:
            // A play can set this flag to keep a single out of the hits, for batter, pitcher and
            // club alike. It is cleared at the end, so that the next single counts again.
            if (!m_singleNotCredited) {
                ++m_hits[m_battingSide];
                CreditBattingStats(1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
                CreditPitchingStats(1, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
                EmitPlayEvent(PlayEventCode(PLAY_HIT_RESULT, 0, 0, 0, 1));
            }
            break;
        case OUTCOME_DOUBLE:
        case OUTCOME_TRIPLE: {
            bool dbl = m_outcome == OUTCOME_DOUBLE;
            ++m_hits[m_battingSide];
            CreditBattingStats(1, 1, 1, 0, dbl ? 1 : 0, dbl ? 0 : 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
            CreditPitchingStats(1, 1, 0, 1, 0, dbl ? 1 : 0, dbl ? 0 : 1, 0, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
            EmitPlayEvent(PlayEventCode(PLAY_HIT_RESULT, 0, 0, 0, dbl ? 2 : 3));
            // The man on the base the hit was worth is the one who may be hurt running; the base
            // may be empty by now.
            CPlayer* runner = dbl ? m_runnerOnSecond : m_runnerOnThird;
            if (runner && RollInjury(runner, 5)) {
                m_injuryOnPlay = 1;
                EmitPlayEvent(700015);
                PromptAfterInjury(m_humanSubstitutions[m_battingSide]);
                ReplaceInjuredRunner();
                AfterInjuryReplacement();
            }
            break;
        }
        case OUTCOME_HOME_RUN:
            ++m_hits[m_battingSide];
            CreditBattingStats(1, 1, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0);
            CreditPitchingStats(1, 1, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, m_pitcher);
            EmitPlayEvent(PlayEventCode(PLAY_HIT_RESULT, 0, 0, 0, 4));
            break;
        default: break;
    }

    // Last of all, once the credits of the appearance stand in his line: with a new man in
    // m_pitcher any sooner, they would go to the newcomer.
    if (m_pitcher && RollInjury(m_pitcher, 6)) {
        EmitPlayEvent(PlayEventCode(PLAY_INJURY, 0, 0, 0, 6));
        PromptAfterInjury(true);
        ReplaceInjuredPitcher();
        AfterInjuryReplacement();
    }
    m_singleNotCredited = 0;
}

// ---------------------------------------------------------------------------
// The ball in play

int CGame::GroundBallMark() const {
    int g = m_pitcher ? m_pitcher->m_groundballPct : 40;
    if (g < 40) g = 40;
    g += 4;
    int batterSpot = m_battingSpot[m_battingSide];
    if (m_runnerOnThird && m_outs != 2 && batterSpot != m_pitcherSpot[m_battingSide] && m_batter &&
        m_batter->m_battingGrades[CPlayer::GRADES_OVERALL][CPlayer::RATING_HR] > 3)
        g -= 17;
    return g;
}

int CGame::PlayBallInPlay() {
    int v = RandomInt(100) + 1;
    // A changed ball is steered to its kind rather than drawn: 1 lies under any mark, the lowest
    // being 40 + 4 - 17 = 27, and 100 lies above a mark below 100.
    if (m_outcomeChanged) v = m_changedAirBall ? 100 : 1;
    const int g = GroundBallMark();
    if (v <= g) {
        PlayGroundBall();
        return 0;
    }
    PlayAirBall(v);
    // Tells a caller the kind of ball: 0 for one on the ground, 10 for one in the air.
    return m_outcomeChanged && !m_changedAirBall ? 0 : 10;
}

namespace {

// How often, in 500 draws, a hard ball falls in for a hit; the worse the outfielder, the higher. A
// rating of 1 gives 85, which becomes 68 in center, and 102 in left and 119 in right with the
// factors 0.2 and 0.4. A rating above 2 gives 0.
int OutfieldRangeChance(int rating, int fielder, double leftFactor, double rightFactor) {
    int k = rating <= 0 ? 350 : rating == 1 ? 85 : rating == 2 ? 42 : 0;
    if (fielder == POS_CF) return k - RoundHalfUp(0.2 * k);
    if (fielder == POS_LF) return k + RoundHalfUp(leftFactor * k);
    if (fielder == POS_RF) return k + RoundHalfUp(rightFactor * k);
    return k;
}

}  // namespace

void CGame::PlayAirBall(int) {
    const bool replay = m_outcomeChanged != 0;
    int t = RandomInt(20) - 1;
    // Sixteen balls in twenty are easy (0), three harder (1) and one hardest (2). Only easy ones
    // can be misplayed, as CheckFieldingError turns the others away; only the others can fall in
    // through a lack of range.
    int difficulty = t == 0 ? 2 : (t <= 16 ? 0 : 1);
    m_battedBallType = difficulty;

    int depth;
    // Depth decides what runners can do: at 3 men tag from third or second, at 0 from third only,
    // and at 1 or 2 nobody tags but a runner may be doubled off. Harder balls go to 3 four times
    // in seven, easy ones once in eight.
    if (difficulty > 0) {
        t = RandomInt(7) - 1;
        depth = t < 4 ? 3 : (t <= 5 ? 1 : 2);
    } else {
        t = RandomInt(8) - 1;
        depth = t == 0 ? 3 : (t <= 5 ? 0 : (t == 6 ? 1 : 2));
    }
    m_ballDepth = depth;

    t = RandomInt(100) - 1;
    int fielder;
    // Batters pull the ball: a right-handed one sends 24 of a hundred to left and 22 to right, a
    // left-handed one 26 to right and 21 to left. Ninety-nine is the pitcher's for both.
    if (m_batsRight) {
        fielder = t <= 23 ? 7 : t <= 53 ? 8 : t <= 75 ? 9 : t <= 77 ? 2 : t <= 82 ? 5 : t <= 86 ? 6 : t <= 89 ? 4 : t <= 98 ? 3 : 1;
    } else {
        fielder = t <= 25 ? 9 : t <= 54 ? 8 : t <= 75 ? 7 : t <= 77 ? 2 : t <= 82 ? 5 : t <= 88 ? 6 : t <= 92 ? 4 : t <= 98 ? 3 : 1;
    }

    // For the outfielders, zones 8 and 9 come up only on the harder balls: 8 is shared by left and
    // center, 9 by center and right.
    int zone = 0;
    if (fielder == POS_LF) {
        t = RandomInt(10) - 1;
        if (difficulty > 0)
            zone = t <= 2 ? 1 : t <= 4 ? 2 : t <= 7 ? 3 : 8;
        else
            zone = t <= 6 ? 2 : 3;
    } else if (fielder == POS_CF) {
        t = RandomInt(10) - 1;
        if (difficulty > 0)
            zone = t <= 1 ? 8 : t <= 3 ? 3 : t <= 5 ? 4 : t <= 7 ? 5 : 9;
        else
            zone = t <= 2 ? 3 : t <= 6 ? 4 : 5;
    } else if (fielder == POS_RF) {
        t = RandomInt(10);
        if (difficulty > 0)
            zone = t <= 2 ? 7 : t <= 4 ? 5 : t <= 7 ? 6 : 9;
        else
            zone = t <= 6 ? 5 : 6;
    }
    m_ballFielder = fielder;
    m_ballZone = zone;

    // Of these kinds 9 has a say in the play: on the infield it opens the line-drive double and
    // triple plays below.
    int contact;
    if (difficulty == 0) {
        contact = RandomInt(3) + 3;
        if (CoinFlip() && CoinFlip()) contact = RandomInt(2) - 1;
    } else if (difficulty == 1) {
        if (depth == 3)
            contact = RandomInt(4) - 1;
        else
            contact = CoinFlip() ? RandomInt(2) + 5 : 9;
    } else {
        if (depth < 3) {
            t = RandomInt(12) - 1;
            if (t <= 2)
                contact = 9;
            else if (t <= 4)
                contact = CoinFlip() ? 7 : 6;
            else
                contact = RandomInt(2) + 2;
        } else {
            contact = RandomInt(2) + 1;
        }
    }

    // A ball to the infield throws away the difficulty, depth and contact drawn so far. It is kind
    // 9 four times in ten and 8 otherwise, the catcher always having 8 and the pitcher 9. Only a 9
    // can be hard, one time in four and not for the pitcher; its zone then moves to one side of
    // the fielder. Depth 0 keeps it out of the outfield rules.
    if (fielder < 7) {
        contact = (RandomInt(10) - 1 < 4) ? 9 : 8;
        if (fielder == POS_C) contact = 8;
        if (fielder == POS_P) contact = 9;
        difficulty = (RandomInt(4) == 1 && contact != 8 && fielder != POS_P) ? 1 : 0;
        if (difficulty == 1) {
            bool heads = CoinFlip();
            switch (fielder) {
                case POS_1B: zone = heads ? 9 : 7; break;
                case POS_2B: zone = heads ? 7 : 5; break;
                case POS_3B: zone = heads ? 1 : 3; break;
                case POS_SS: zone = heads ? 3 : 5; break;
                default: break;
            }
        }
        depth = 0;
        m_battedBallType = difficulty;
        m_ballDepth = depth;
        m_ballZone = zone;
    }

    // The ball of a changed hit keeps the fielder and zone it was given, whatever was drawn above.
    // The tests for a new change below are skipped for it, so an outcome cannot be changed back
    // and forth.
    if (replay) {
        difficulty = 2;
        if (m_changedFromDouble)
            depth = CoinFlip() ? 3 : 0;
        else
            depth = 2;
        fielder = m_changedFielder;
        zone = m_changedZone;
        if (m_changedFromDouble)
            contact = RandomInt(2) + 1;
        else
            contact = CoinFlip() ? 9 : 7;
        m_battedBallType = difficulty;
        m_ballDepth = depth;
        m_ballFielder = fielder;
        m_ballZone = zone;
    }
    m_contactKind = contact;

    const bool outfielder = fielder >= 7;
    if (difficulty > 0 && !replay && outfielder) {
        int r = RandomInt(500) - 1;
        CPlayer* player = GetFielder(fielder);
        int rating = player ? player->GetPositionRating(fielder) : 0;
        int k = OutfieldRangeChance(rating, fielder, 0.2, 0.4);
        // The draw runs from 0 to 499 and the limit is included: a left fielder rated 1 has a
        // limit of 102 and lets 103 in 500 fall, about 21 in a hundred, and even a limit of 0
        // leaves one in 500. A missing fielder counts as rated 0. One in three of these hits is a
        // double.
        if (r <= k) {
            m_changedOutcome = (RandomInt(3) - 1 == 0) ? OUTCOME_DOUBLE : OUTCOME_SINGLE;
            m_changedFielder = fielder;
            m_changedZone = zone;
            m_changedAirBall = 1;
            m_outcomeChanged = 1;
            return;
        }
    }
    // With the outfield drawn in, a ball of depth 3 goes over it for a double without a draw.
    // Infield balls had their depth set to 0, so they do not come here.
    if (!replay && m_alignment == OPT_OUTFIELD_IN && depth == 3) {
        m_changedOutcome = OUTCOME_DOUBLE;
        m_changedFielder = fielder;
        m_changedZone = zone;
        m_changedAirBall = 1;
        m_outcomeChanged = 1;
        return;
    }
    if (outfielder && CheckFieldingError(fielder, true, 0)) return;

    // One in three with the runners going, or else one in thirty on a hard ball. It stands last in
    // both conditions, so numbers are drawn only where the bases, outs and ball allow a triple
    // play.
    auto tripleChance = [&]() {
        return (m_hitAndRunOn && RandomInt(3) == 1) || (RandomInt(30) == 1 && difficulty > 0);
    };
    if (!m_runnerOnThird && m_runnerOnFirst && m_runnerOnSecond && contact == 9 && fielder < 7 && m_outs == 0 &&
        tripleChance()) {
        PlayLineDriveTriplePlay();
        return;
    }
    // The runner on second is tried first, then the one on third, then the one on first, and the
    // first success ends the play. A liner doubles him off 3 times in 10 from the middle
    // infielders, 2 from the third baseman, 5 from the first baseman, and without fail when the
    // runners were going.
    if (fielder < 7 && contact == 9 && m_outs != 2) {
        if (m_runnerOnSecond &&
            (((fielder == POS_2B || fielder == POS_SS) && RandomInt(10) - 1 < 3) || (difficulty > 0 && CoinFlip()) ||
             m_hitAndRunOn)) {
            PlayLineDriveDoublePlay(2);
            return;
        }
        if (m_runnerOnThird && ((fielder == POS_3B && RandomInt(10) - 1 < 2) || m_hitAndRunOn)) {
            PlayLineDriveDoublePlay(3);
            return;
        }
        if (m_runnerOnFirst && ((fielder == POS_1B && RandomInt(10) - 1 < 5) || m_hitAndRunOn)) {
            PlayLineDriveDoublePlay(1);
            return;
        }
    }
    if (!m_runnerOnThird && m_runnerOnFirst && m_runnerOnSecond && outfielder && (depth == 1 || depth == 2) &&
        m_outs == 0 && tripleChance()) {
        PlayLineDriveTriplePlay();
        return;
    }
    if (outfielder && (depth == 1 || depth == 2) && m_outs != 2) {
        CPlayer* runners[4] = {nullptr, m_runnerOnFirst, m_runnerOnSecond, m_runnerOnThird};
        // From the lead runner back, each with a chance of his own: one in two on a hit-and-run,
        // else one in fifteen on a hard ball. At most one is doubled off.
        for (int base = 3; base >= 1; --base) {
            if (!runners[base]) continue;
            if ((m_hitAndRunOn && CoinFlip()) || (RandomInt(15) == 1 && difficulty > 0)) {
                PlayLineDriveDoublePlay(base);
                return;
            }
        }
    }

    // The catch. The batter's and the pitcher's credits come before any
    // tag-up, so that a sacrifice fly takes back an at-bat already counted.
    EmitPlayEvent(PlayEventCode(PLAY_FLY_OUT));
    CreditFielding(fielder, 0, 1, 0, 0);
    ++m_outs;
    CreditBatterOut(*this);
    CreditPitcherOut(*this, 1, 1, 1);
    // The catch must have been counted in m_outs first, as nobody tags on the third out. At most
    // one man is sent from here: the one on second goes only when third is empty.
    if (m_outs < 3 && outfielder) {
        if (m_runnerOnThird && (depth == 3 || depth == 0))
            SendRunnerFromThird(true);
        else if (m_runnerOnSecond && depth == 3)
            SendRunnerFromSecond(true);
    }
    if (difficulty == 2 && fielder != POS_P) {
        CPlayer* catcher = GetFielder(fielder);
        if (catcher && RollInjury(catcher, 1)) {
            m_injuryOnPlay = 1;
            EmitPlayEvent(PlayEventCode(PLAY_INJURY, 0, 0, 0, 1));
            PromptAfterInjury(m_humanSubstitutions[m_fieldingSide]);
            ReplaceInjuredFielder();
            AfterInjuryReplacement();
        }
    }
}

namespace {

// The fielder of a ground ball, of a hundred drawn: the pitcher takes the
// last of them, 12 of a right-handed batter's and 11 of a left-handed one's.
int GroundBallFielder(bool batsRight, int t) {
    if (batsRight) return t <= 24 ? 5 : t <= 51 ? 6 : t <= 75 ? 4 : t <= 86 ? 3 : t == 87 ? 2 : 1;
    return t == 0 ? 2 : t <= 17 ? 3 : t <= 47 ? 4 : t <= 74 ? 6 : t <= 88 ? 5 : 1;
}

// The fielder of a ground ball where the mound takes `toTheMound` times the
// share above, of a thousand drawn: the other fielders share the rest as
// above.
int GroundBallFielder(bool batsRight, double toTheMound, int u) {
    const int others = batsRight ? 88 : 89;
    // A right-handed batter with a factor of 1.5 gives the mound 10 * 12 * 1.5 = 180 of the
    // thousand, so draws from 820 up are the pitcher's. The rest are squeezed into the first 88 of
    // the hundred: 819 * 88 / 820 is 87, still the catcher's, so the pitcher gets none twice. The
    // cap of 999 keeps the divisor above zero.
    const int mound = std::clamp(RoundHalfUp(10 * (100 - others) * toTheMound), 0, 999);
    if (u >= 1000 - mound) return POS_P;
    return GroundBallFielder(batsRight, u * others / (1000 - mound));
}

}  // namespace

void CGame::PlayGroundBall() {
    const bool replay = m_outcomeChanged != 0;
    const double toTheMound = m_fieldingCheck.GroundBallsToTheMound();
    int fielder = toTheMound > 0 ? GroundBallFielder(m_batsRight, toTheMound, RandomInt(1000) - 1)
                                 : GroundBallFielder(m_batsRight, RandomInt(100) - 1);
    if (replay) fielder = m_changedFielder;
    static const int ZONE_OF_FIELDER[10] = {0, 5, 5, 8, 6, 2, 4, 0, 0, 0};
    int zone = (fielder >= 1 && fielder <= 9) ? ZONE_OF_FIELDER[fielder] : 5;

    if (!replay) {
        // Guarding the lines opens the holes beside them: half the balls to the corner zones 2 and
        // 8 get through as singles in zones 3 and 7. It returns before any out is booked.
        if (m_alignment == OPT_GUARD_LINES && (zone == 2 || zone == 8) && CoinFlip()) {
            m_changedOutcome = OUTCOME_SINGLE;
            m_changedZone = zone == 2 ? 3 : 7;
            m_changedFielder = fielder;
            m_changedAirBall = 0;
            m_outcomeChanged = 1;
            return;
        }
        // The second baseman is drawn away by the runner, so his ball goes through for a single.
        if (m_offenseOption == OPT_HIT_AND_RUN && fielder == POS_2B && (zone == 6 || zone == 7)) {
            m_changedOutcome = OUTCOME_SINGLE;
            m_changedZone = zone;
            m_changedFielder = fielder;
            m_changedAirBall = 0;
            m_outcomeChanged = 1;
            return;
        }
    }

    int difficulty = RandomInt(100) < 20 ? 1 : 0;
    // A hard ball lies one zone to the side of its fielder, for a shortstop 3 or 5 in place of 4.
    if (difficulty == 1 && fielder != POS_P && fielder != POS_C) zone += CoinFlip() ? 1 : -1;
    if (replay) {
        difficulty = 1;
        zone = m_changedZone;
    }
    m_battedBallType = difficulty;
    int contact;
    if (difficulty == 1)
        contact = RandomInt(8) + 3;
    else
        contact = CoinFlip() ? RandomInt(4) - 1 : RandomInt(8) - 1;
    // The pitcher takes over the catcher's ball here so that it can reach the forces at home
    // below; the catcher's branch ends in a plain ground out.
    if (BasesLoaded() && m_outs != 2 && fielder == POS_C) fielder = POS_P;
    m_ballFielder = fielder;
    m_groundBallZone = zone;
    m_contactKind = contact;

    // The larger n, the rarer the double play: fast and left-handed batters raise it, a good
    // fielder lowers it. A right-handed batter of speed 5 and a shortstop rated 4 give 200 + 50 -
    // 20 = 230, so with a share of 1 about 95 in 230, or 41 in a hundred, become double plays. The
    // floor of 1 keeps the draw's range valid.
    int n = 200;
    if (fielder == POS_1B) n = 300;
    if (fielder == POS_3B) n = 220;
    if (fielder == POS_P && BasesLoaded()) n = 130;
    if (m_batter) {
        n += 10 * m_batter->m_speed;
        if (m_batter->m_bats == 'L') n += 10;
    }
    CPlayer* fielderPlayer = GetFielder(fielder);
    if (fielderPlayer) n -= 5 * fielderPlayer->m_positionRatings[fielder];
    if (n < 1) n = 1;

    if (fielder == POS_C) {
        m_contactKind = 11;
        PlayGroundOut();
        return;
    }
    if (RandomInt(500) == 1 && m_outs == 0 && m_runnerOnFirst && m_runnerOnThird && !m_runnerOnSecond &&
        difficulty == 0 && !m_hitAndRunOn) {
        PlayTriplePlay();
        return;
    }
    // With first empty no force is on at second, so the batter is the one to retire. Every case
    // below can count on a man on first.
    if (!m_runnerOnFirst) {
        PlayGroundOut();
        return;
    }
    // The order matters: the cases of two out come before the double play, which is therefore
    // tried only with fewer than two. A hit-and-run rules it out as well, leaving a single force:
    // at third on a ball to the third baseman's side, at home from the pitcher with the bases
    // loaded, else at second.
    if (BasesLoaded() && fielder != POS_P && m_outs < 2 && m_alignment == OPT_INFIELD_IN) {
        PlayForceAtHome(false);
    } else if (m_runnerOnSecond && zone < 3 && m_outs == 2) {
        PlayForceAtThird(false);
    } else if (m_outs == 2 && (fielder == POS_2B || fielder == POS_SS || fielder == POS_3B)) {
        PlayForceAtSecond(false);
    } else if (m_outs == 2) {
        PlayGroundOut();
    } else if (RandomInt(n) < 96 * m_fieldingCheck.DoublePlayShare() && !m_hitAndRunOn) {
        PlayDoublePlay();
    } else if (m_runnerOnSecond && zone < 3 && fielder == POS_3B) {
        PlayForceAtThird(true);
    } else if (BasesLoaded() && fielder == POS_P) {
        PlayForceAtHome(true);
    } else {
        PlayForceAtSecond(true);
    }
}

// ---------------------------------------------------------------------------
// Errors

// An error of a replayed year with runners on and fewer than two out may come
// behind an infielder's play: the batter is out at first as his ground ball
// made him, and a throw behind the runners gets away, each runner taking a
// base. The inning keeps its out, so only a run that scores on the throw is
// unearned: a runner on third whom the ground out alone would have scored
// comes home on the out, his run earned and batted in, and the throw gets
// away behind the runners left. With none left there is no play behind.
// An outfielder's error on a fly is the catch itself: on a caught fly the
// runners tag, and the outfielder's throw on the tag is checked as that
// play's own, so a fly's error stays on the batter.
bool CGame::ErrBehindThePlay(int position) {
    // False means that nothing has been booked and the caller goes on with an ordinary error; true
    // means that the out, the error and the runners' bases are all done.
    if (position >= 7 || m_outs >= 2) return false;
    // Asked once and kept, so that the test for runners left and the scoring below rest on the
    // same answer.
    const bool scoresOnTheOut = m_runnerOnThird && GroundOutScoresRunnerFromThird(position, m_battedBallType == 1);
    if (!m_runnerOnFirst && !m_runnerOnSecond && (!m_runnerOnThird || scoresOnTheOut)) return false;
    const int share = m_fieldingCheck.BehindThePlayPerThousand();
    if (share <= 0 || RandomInt(1000) > share) return false;
    // The first baseman makes the out alone; anyone else gets an assist and he the putout.
    if (position != POS_1B) CreditFielding(position, 1, 0, 0, 0);
    CreditFielding(POS_1B, 0, 1, 0, 0);
    EmitPlayEvent(PlayEventCode(PLAY_GROUND_OUT));
    CreditBatterOut(*this);
    CreditPitcherOut(*this, 1, 1, 1);
    ++m_outs;
    if (scoresOnTheOut) ScoreRunnerFromThird();
    CreditFielding(position, 0, 0, 1, 0);
    ++m_errors[m_fieldingSide];
    // The lead runner is picked for the event before the bases change.
    m_eventRunner = m_runnerOnThird ? m_runnerOnThird : m_runnerOnSecond ? m_runnerOnSecond : m_runnerOnFirst;
    EmitPlayEvent(PlayEventCode(PLAY_THROWING_ERROR, 0, 0, 0, 1));
    // Where the throw scores the runner on third, his run is the error's.
    if (m_runnerOnThird) m_reachedOnError = 1;
    // From the front backwards, so that each base is empty when the next man comes to it. The
    // batter is out and is not placed, nor listed among the error outs: his out is a real one.
    ScoreRunnerFromThird();
    AdvanceRunnerFromSecond(1);
    AdvanceRunnerFromFirst(1);
    return true;
}

// Rolls for an error on an easy ball and, when it returns true, has charged it and moved the
// runners, so that the caller makes no out. Hard balls and changed outcomes are turned away, since
// the play of a changed outcome is already settled.
bool CGame::CheckFieldingError(int position, bool fieldingOnly, int throwTarget) {
    if (m_battedBallType > 0 || m_outcomeChanged) return false;
    CPlayer* fielder = GetFielder(position);
    double fpct = m_fieldingCheck.Pct(fielder, position);

    // Must come after the runners have moved, as it overwrites the base. Listing the batter here
    // is what makes the rebuilt outs work: with two out his error brings them to 3, and later runs
    // of the half-inning are unearned.
    auto placeBatter = [this](int base) {
        if (base >= 2)
            m_runnerOnSecond = m_batter;
        else
            m_runnerOnFirst = m_batter;
        CountErrorOut();
        CreditBatterReachedOnError(*this);
    };

    if (position >= 7 && fieldingOnly) {
        // A .980 outfielder drops 20 in 1000. A perfect one gets a limit of 1 half the time, so he
        // errs about once in 2000.
        int d = 1000 - RoundHalfUp(fpct * 1000);
        if (d <= 0 && CoinFlip()) d = 1;
        if (RandomInt(1000) > d) return false;
        if (ErrBehindThePlay(position)) return true;
        bool twoBase = CoinFlip() && CoinFlip();
        CreditFielding(position, 0, 0, 1, 0);
        EmitPlayEvent(twoBase ? 261000 : 260000);
        ++m_errors[m_fieldingSide];
        m_reachedOnError = 1;
        // Had the ball been caught with two out, the half-inning would have been over, so every
        // run of this play is unearned.
        m_inningExtendedByError = m_outs == 2 ? 1 : 0;
        ScoreRunnerFromThird();
        if (twoBase) {
            AdvanceRunnerFromSecond(2);
            AdvanceRunnerFromFirst(3);
            placeBatter(2);
        } else {
            AdvanceRunnerFromSecond(1);
            AdvanceRunnerFromFirst(1);
            // With two out the runners were off with the pitch's contact and gain a second base:
            // men on first and second move up one, then the lead man scores and the other reaches
            // third, before the batter takes first.
            if (m_outs == 2) {
                ScoreRunnerFromThird();
                AdvanceRunnerFromSecond(1);
            }
            placeBatter(1);
        }
        return true;
    }
    if (position >= 7 && (throwTarget == 3 || throwTarget == 4)) {
        // A .980 man gives 320 / 0.98, or 327 in 1000, and 267 from center field. The fixed 150
        // keeps an average of zero out of the division.
        int e = fpct == 0 ? 150 : RoundHalfUp(320 / fpct);
        if (position == POS_CF) e -= 60;
        if (RandomInt(1000) > e) return false;
        CreditFielding(position, 0, 0, 1, 0);
        EmitPlayEvent(270000 + throwTarget);
        ++m_errors[m_fieldingSide];
        if (throwTarget == 3) {
            m_reachedOnError = 1;
            AdvanceRunnerFromSecond(2);
            AdvanceRunnerFromFirst(1);
        } else {
            // The runner the throw went home for was safe without it: his
            // run is earned and batted in. The runners behind him take their
            // extra base on the error.
            ScoreRunnerFromThird();
            // Noted while the men still stand on their old bases: BookRunsOfPlay later asks
            // m_carriedRunners whether they would have scored without this base. m_reachedOnError
            // stays unset, as it would spoil the run from third too.
            for (CPlayer* runner : {m_runnerOnSecond, m_runnerOnFirst}) m_carriedRunners.Carry(runner);
            AdvanceRunnerFromSecond(1);
            AdvanceRunnerFromFirst(1);
        }
        return true;
    }
    if (position < 1 || position > 6) return false;

    if (throwTarget == 1) m_throwBase = 3;
    if (throwTarget == 2) m_throwBase = 2;
    // A shortstop of .960 errs on 1029 - 960 = 69 in 1000. A first baseman of .990 has 39 * 1.6,
    // or 62, and a second baseman of .980 has 49 - 5 = 44.
    int d = 1029 - RoundHalfUp(fpct * 1000);
    if (position == POS_1B) d = RoundHalfUp(d * 1.6);
    if (position == POS_2B) d -= 5;
    if (RandomInt(1000) > d) return false;
    // The error is already certain here; this only decides whether it comes behind an out or lets
    // the batter reach.
    if (ErrBehindThePlay(position)) return true;
    CreditFielding(position, 0, 0, 1, 0);
    int bases = 1;
    // About six errors in ten are fumbles, and all of them for a first baseman or where no throw
    // is made. The rest are wild throws: one to first costs a second base half the time, one home
    // always does.
    bool fieldingError = RandomInt(100) > 40 || position == POS_1B || fieldingOnly;
    if (fieldingError) {
        EmitPlayEvent(251000);
    } else {
        bool extra = (throwTarget == 1 && CoinFlip()) || throwTarget == 4;
        if (throwTarget == 2)
            m_receivingFielder = position == POS_2B ? POS_SS : POS_2B;
        else if (throwTarget == 3)
            m_receivingFielder = POS_3B;
        else if (throwTarget == 1)
            m_receivingFielder = POS_1B;
        EmitPlayEvent(252000 + (extra ? 10 : 0) + throwTarget);
        bases = extra ? 2 : 1;
    }
    ++m_errors[m_fieldingSide];
    m_reachedOnError = 1;
    m_inningExtendedByError = m_outs == 2 ? 1 : 0;
    // A fumbled ball stays in front of the fielder: a replayed year's
    // runners move up only where the batter forces them. Sent a base each,
    // they scored runs its real fumbles did not give: the dead-ball years'
    // league runs stood 2 to 4 % over the real ones, and the clubs' runs
    // allowed followed their real ones by a slope of 0.80 (1902, 1987).
    if (fieldingError && m_fieldingCheck.RunnersHoldOnAFumble()) {
        // The same single call as on a walk, so a man on second or third with first empty stays
        // where he is.
        AdvanceRunnerFromFirst(1);
        placeBatter(1);
        return true;
    }
    // The lead runner goes first to clear the way. On a two-base throw the man on second scores,
    // the man on first reaches third and the batter second.
    ScoreRunnerFromThird();
    AdvanceRunnerFromSecond(bases);
    AdvanceRunnerFromFirst(bases);
    placeBatter(bases);
    return true;
}
