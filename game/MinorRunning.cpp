/*
 * Moves runners around the bases in a minor-league game, whether on batted balls, tag-ups, steals,
 * hit-and-runs, bunts, wild pitches, passed balls or balks. A runner who comes home is queued in
 * m_scoredRunners, and m_bookedRuns marks how much of that list is already in the score;
 * BookRunsWithoutRbi settles the remainder and judges whether each run was earned. Lead runners
 * are moved before trailing ones, because a base is a single pointer that the next arrival
 * overwrites. Outcomes come from rolls against thresholds built from player ratings, so reordering
 * the RandomInt and CoinFlip calls changes results.
 */
#include <algorithm>

#include "game/MinorGame.h"
#include "ui/helpers/Helpers.h"

// Only queues the runner: the score and the statistics stay untouched until a booking step works
// through the list.
void CMinorGame::ScoreRunner(CPlayer* runner) {
    m_scoredRunners.push_back(runner);
    m_eventRunner = runner;
}

void CMinorGame::OutForPitcher(int outs) {
    PitchingCounts counts;
    counts.outs = outs;
    CreditPitchingStats(counts, m_pitcher);
    m_outs += outs;
}

// Books the entries from m_bookedRuns to the end, then moves the mark there, so a second call
// counts nothing twice. With three runners queued and the mark at 1, entries 1 and 2 are booked
// and the mark becomes 3.
void CMinorGame::BookRunsWithoutRbi() {
    for (size_t i = m_bookedRuns; i < m_scoredRunners.size(); ++i) {
        CPlayer* runner = m_scoredRunners[i];
        ++m_runs[m_battingSide];
        CreditRunsAndSteals(1, 0, 0, runner);
        PitchingCounts charged;
        charged.runs = 1;
        // This test has to come before Drop, because RunIsEarned asks m_carriedRunners about the
        // same runner.
        if (RunIsEarned(runner, 0)) charged.earnedRuns = 1;
        m_carriedRunners.Drop(runner);
        CreditPitchingStats(charged, runner->m_pitcherOfRecord ? runner->m_pitcherOfRecord : m_pitcher);
    }
    m_bookedRuns = m_scoredRunners.size();
}

// Any one of the four conditions makes the run unearned. m_errorOnPlay is read at the moment of
// booking, which is why the steal methods raise it just around that call.
bool CMinorGame::RunIsEarned(const CPlayer* runner, int hitBases) const {
    return !m_errorOnPlay && !m_errorWithTwoOuts && !runner->m_reachedOnError &&
           !m_carriedRunners.RunIsUnearned(runner, hitBases);
}

void CMinorGame::ScoreRunnerFromThird() {
    if (!m_runnerOnThird) return;
    // Queued runs are not in m_runs yet, so they are added here. In the last of the ninth at 4-4
    // with one run queued, 4 + 1 > 4 and no further runner scores.
    const int pending = static_cast<int>(m_scoredRunners.size() - m_bookedRuns);
    // The winning run is already home: the runner stays where he is.
    if (m_inning >= 9 && m_battingSide == 1 && m_runs[1] + pending > m_runs[0]) return;
    ScoreRunner(m_runnerOnThird);
    m_runnerOnThird = nullptr;
}

void CMinorGame::AdvanceRunnerFromSecond(int bases) {
    CPlayer* runner = m_runnerOnSecond;
    if (!runner) return;
    if (bases == 1) {
        // Third is emptied before this runner takes it, and m_eventRunner is set afterwards
        // because ScoreRunner points it at the man who scored.
        ScoreRunnerFromThird();
        m_runnerOnThird = runner;
        m_eventRunner = runner;
    } else {
        if (m_runnerOnThird) ScoreRunnerFromThird();
        ScoreRunner(runner);
    }
    m_runnerOnSecond = nullptr;
}

// One base pushes a runner on second to third; two bases bring second and third home; any other
// value also scores the runner from first.
void CMinorGame::AdvanceRunnerFromFirst(int bases) {
    CPlayer* runner = m_runnerOnFirst;
    if (!runner) return;
    if (bases == 1) {
        if (m_runnerOnSecond) AdvanceRunnerFromSecond(1);
        m_runnerOnSecond = runner;
    } else if (bases == 2) {
        if (m_runnerOnThird) ScoreRunnerFromThird();
        if (m_runnerOnSecond) AdvanceRunnerFromSecond(2);
        m_runnerOnThird = runner;
    } else {
        ScoreRunnerFromThird();
        AdvanceRunnerFromSecond(2);
        ScoreRunner(runner);
        // ScoreRunnerFromThird can decline and leave its runner in place, so third is cleared
        // explicitly.
        m_runnerOnSecond = m_runnerOnThird = nullptr;
    }
    m_runnerOnFirst = nullptr;
}

// A nonzero tagUp plays the advance as a sacrifice fly, zero as a plain advance. Result 2 is an
// out at home; 0 and 1 both score the runner, but 0 holds the trailing runners.
void CMinorGame::SendRunnerFromThird(int tagUp) {
    CPlayer* runner = m_runnerOnThird;
    CPlayer* fielder = GetFielder(m_ballFielder);
    if (!runner) return;
    // With arm 3, speed 2 and fielder 9, d is 55 + 105 - 40 - 25 = 95: a roll below 95 is an out,
    // 95 to 600 gives 0, above 600 gives 1.
    int d = 55 + 35 * (fielder ? fielder->m_outfieldArm : 0) - 20 * runner->m_speed;
    if (m_ballFielder == 8) d -= 5;
    if (m_ballFielder == 9) d -= 25;
    d = std::max(d, 0);
    const int r = RandomInt(1000);
    int result = r < d ? 2 : (r > 600 ? 1 : 0);
    m_eventRunner = runner;
    if (tagUp) {
        // Forcing 0 overrides even a rolled out. CoinFlip is called before the depth is compared,
        // so swapping the operands would change how often it is called.
        if (m_ballDepth == 3 || (m_battedBallType != 0 && m_ballDepth != 1) || (CoinFlip() && m_ballDepth == 0))
            result = 0;
    }
    if (result == 1 && CheckFieldingError(m_ballFielder, 0, 4)) return;
    if (tagUp) {
        m_runnerOnThird = nullptr;
        if (result == 2) {
            OutForPitcher();
        } else {
            ScoreRunner(runner);
            BattingCounts fly;
            // The negative count takes back an at-bat, and the pitcher's line gets the same
            // correction below, so a sacrifice fly does not count against the batter's average.
            fly.atBats = -1;
            fly.sacrificeFlies = 1;
            CreditBattingStats(fly);
            PitchingCounts against;
            against.atBatsAgainst = -1;
            CreditPitchingStats(against, m_pitcher);
        }
        if (m_outs >= 3) return;
        if (result != 0) AdvanceRunnerFromSecond(1);
        return;
    }
    m_runnerOnThird = nullptr;
    if (result == 2)
        OutForPitcher();
    else
        ScoreRunner(runner);
    // This may take the runner off first, by an out or by moving him to second, so the outs are
    // checked again afterwards. AdvanceRunnerFromFirst then finds first empty and does nothing.
    TryAdvanceOnThrowHome(result);
    if (m_outs >= 3) return;
    if (result != 0) AdvanceRunnerFromFirst(1);
}

bool CMinorGame::TryAdvanceOnThrowHome(int result) {
    // The roll stands first in the condition, so it is made on every call, even when the bases or
    // the result rule the play out.
    if (!(RandomInt(4) == 1 && !m_runnerOnSecond && result == 1 && m_runnerOnFirst)) return false;
    CPlayer* runner = m_runnerOnFirst;
    m_runnerOnFirst = nullptr;
    m_eventRunner = runner;
    if (CoinFlip())
        OutForPitcher();
    else
        m_runnerOnSecond = runner;
    return true;
}

void CMinorGame::SendRunnerFromSecond(int tagUp) {
    CPlayer* runner = m_runnerOnSecond;
    if (!runner || m_runnerOnThird) return;
    CPlayer* fielder = GetFielder(m_ballFielder);
    if (m_ballFielder == 7 && CoinFlip()) return;
    // With arm 2, speed 3 and fielder 9 this is 60 + 46 - 30 - 60 = 16, so only rolls below 16
    // throw him out.
    int d = 60 + 23 * (fielder ? fielder->m_outfieldArm : 0) - 10 * runner->m_speed;
    if (m_ballFielder == 8) d -= 20;
    if (m_ballFielder == 9) d -= 60;
    d = std::max(d, 0);
    const int r = RandomInt(1000);
    int result = r < d ? 2 : (r > 700 ? 1 : 0);
    m_eventRunner = runner;
    if (tagUp && m_battedBallType != 0) result = 0;
    if (result == 1 && CheckFieldingError(m_ballFielder, 0, 3)) return;
    if (tagUp) {
        // Either of these checks keeps a slower runner on second and discards the result, even a
        // rolled out.
        if (runner->m_speed < 3 && RandomInt(runner->m_speed + 1) == 1) return;
        if (runner->m_speed < 4 && m_ballFielder == 7) return;
        m_runnerOnSecond = nullptr;
        if (result == 2)
            OutForPitcher();
        else
            m_runnerOnThird = runner;
        if (m_outs >= 3) return;
        if (result > 0 && CoinFlip() && CoinFlip()) AdvanceRunnerFromFirst(1);
        return;
    }
    m_runnerOnSecond = nullptr;
    if (result == 2)
        OutForPitcher();
    else
        m_runnerOnThird = runner;
    if (m_outs >= 3) return;
    if (result > 0 && m_runnerOnFirst && m_runnerOnFirst->m_speed > 3 && CoinFlip() && CoinFlip())
        AdvanceRunnerFromFirst(1);
}

bool CMinorGame::AttemptStealOfSecond() {
    if (!m_runnerOnFirst || m_runnerOnSecond || m_stealAttempted) return false;
    CPlayer* runner = m_runnerOnFirst;
    CPlayer* catcher = GetFielder(2);
    m_eventRunner = runner;
    // The pitch is tallied before the runner decides, so it counts even if he holds. Slot 1 is for
    // strikes and slot 0 for balls, as CheckWildPitchPassedBallBalk fills them.
    if (RandomInt(100) < 70)
        ++m_stealPitch[1];
    else
        ++m_stealPitch[0];
    // Speed 3 against a hold rating of 2 gives 3 + 45 - 10 = 38, so he goes on a roll of 39 or
    // less. HitAndRun sends him whatever the roll.
    const int jump = 3 + 15 * runner->m_speed - 5 * m_pitcher->m_holdRunners;
    if (!(RandomInt(100) - 1 <= jump || HitAndRun())) {
        m_stealAttempted = 1;
        return false;
    }
    const int c = catcher ? RoundHalfUp(m_fieldingCheck.Pct(catcher, 2) * 100) : 0;
    // The catcher throws the ball away: a percentage of 0.98 gives c = 98, so rolls from 94 up
    // land here. The runner is credited with the steal and continues to third.
    if (RandomInt(100) >= c - 4) {
        CreditRunsAndSteals(0, 1, 0, runner);
        m_carriedRunners.Carry(runner);
        m_runnerOnFirst = nullptr;
        m_runnerOnSecond = runner;
        AdvanceRunnerFromSecond(1);
        // Raised only for the booking, so that RunIsEarned rejects a run scored on this throw
        // without affecting later plays.
        m_errorOnPlay = 1;
        BookRunsWithoutRbi();
        m_errorOnPlay = 0;
        m_stealAttempted = 1;
        return true;
    }
    // Stealing 3 against arm 2 gives 47 + 30 - 10 = 67, or 52 on a hit-and-run.
    int s = 47 + 10 * runner->m_stealing - 5 * (catcher ? catcher->m_catcherArm : 0);
    if (m_pitcherOption == OPT_HOLD_RUNNER) s -= 10;
    if (HitAndRun()) s -= 15;
    m_runnerOnFirst = nullptr;
    if (RandomInt(100) < s) {
        CreditRunsAndSteals(0, 1, 0, runner);
        m_runnerOnSecond = runner;
    } else {
        CreditRunsAndSteals(0, 0, 1, runner);
        OutForPitcher();
        // The inning ended on the bases, with no plate appearance credited to the batter here.
        if (m_outs >= 3) m_keepBattingSpot = 1;
    }
    return true;
}

bool CMinorGame::AttemptStealOfThird(int doubleSteal) {
    if (m_runnerOnThird || !m_runnerOnSecond || m_stealAttempted || (doubleSteal && !m_runnerOnFirst)) return false;
    CPlayer* runner = m_runnerOnSecond;
    CPlayer* trailer = doubleSteal ? m_runnerOnFirst : nullptr;
    CPlayer* catcher = GetFielder(2);
    m_eventRunner = runner;
    if (RandomInt(100) < 70)
        ++m_stealPitch[1];
    else
        ++m_stealPitch[0];
    if (!(RandomInt(150) <= 5 * runner->m_speed || HitAndRun())) {
        m_stealAttempted = 1;
        return false;
    }
    // On a bad throw the lead runner is put on third and sent home at once, while the trailer, if
    // there is one, stops at second.
    if (RandomInt(100) <= 5) {
        CreditRunsAndSteals(0, 1, 0, runner);
        m_carriedRunners.Carry(runner);
        m_runnerOnSecond = nullptr;
        m_runnerOnThird = runner;
        if (trailer) {
            m_runnerOnFirst = nullptr;
            m_runnerOnSecond = trailer;
            CreditRunsAndSteals(0, 1, 0, trailer);
        }
        ScoreRunnerFromThird();
        m_errorOnPlay = 1;
        BookRunsWithoutRbi();
        m_errorOnPlay = 0;
        m_stealAttempted = 1;
        return true;
    }
    int s = 50 + 10 * runner->m_stealing - 5 * (catcher ? catcher->m_catcherArm : 0);
    if (m_pitcherOption == OPT_HOLD_RUNNER) s -= 10;
    if (HitAndRun()) s -= 15;
    // Second is vacated before the outcome is known, so that the trailer can take it below.
    m_runnerOnSecond = nullptr;
    if (RandomInt(100) < s) {
        m_runnerOnThird = runner;
        CreditRunsAndSteals(0, 1, 0, runner);
    } else {
        CreditRunsAndSteals(0, 0, 1, runner);
        OutForPitcher();
    }
    if (trailer) {
        m_runnerOnFirst = nullptr;
        m_runnerOnSecond = trailer;
        CreditRunsAndSteals(0, 1, 0, trailer);
    }
    if (m_outs >= 3) m_keepBattingSpot = 1;
    return true;
}

bool CMinorGame::PlayHitAndRun() {
    // Cleared because both steal methods refuse to run while it is set.
    m_stealAttempted = 0;
    const uint8_t* grades = m_batter->m_battingGrades[CPlayer::GRADES_OVERALL];
    // Grades of 3 and 4 give 10 + 35 = 45: a roll below 45 returns false with no runner moved.
    // Once past this, any occupied base makes the method return true, even if the steal attempt
    // itself returned false.
    if (RandomInt(100) < 10 + 5 * (grades[CPlayer::RATING_AVG] + grades[CPlayer::RATING_K])) return false;
    if (m_runnerOnThird) {
        m_eventRunner = m_runnerOnThird;
        // Third is cleared before the others move up, so their advance cannot score a run.
        m_runnerOnThird = nullptr;
        OutForPitcher();
        if (m_outs >= 3) m_keepBattingSpot = 1;
        AdvanceRunnerFromSecond(1);
        AdvanceRunnerFromFirst(1);
    } else if (m_runnerOnFirst && !m_runnerOnSecond) {
        AttemptStealOfSecond();
    } else if (m_runnerOnSecond && !m_runnerOnFirst) {
        AttemptStealOfThird(0);
    } else if (m_runnerOnFirst && m_runnerOnSecond) {
        AttemptStealOfThird(1);
    } else {
        return false;
    }
    return true;
}

bool CMinorGame::PlayBunt(int kind) {
    if (m_balls == 0 && m_strikes == 0) {
        m_balls = RandomInt(2) - 1;
        m_strikes = RandomInt(2) - 1;
        AddSaturating(m_pitcher->m_pitchCount, m_balls + m_strikes);
    }
    CPlayer* batter = m_batter;
    auto rating = [](CPlayer* p, int position) { return p ? p->m_positionRatings[position] : 0; };
    auto creditSingle = [&]() {
        BattingCounts b;
        b.plateAppearances = b.atBats = b.hits = b.singles = 1;
        CreditBattingStats(b);
        PitchingCounts p;
        p.battersFaced = p.atBatsAgainst = p.hits = 1;
        CreditPitchingStats(p, m_pitcher);
    };
    auto creditAtBat = [&](int outs) {
        BattingCounts b;
        b.plateAppearances = b.atBats = 1;
        CreditBattingStats(b);
        PitchingCounts p;
        p.battersFaced = p.atBatsAgainst = 1;
        CreditPitchingStats(p, m_pitcher);
        if (outs) OutForPitcher(outs);
    };
    // Rolls above the threshold are fouls: two strikes are set and PlayBunt returns at once, with
    // no statistics credited and no runner moved.
    auto fouled = [&](int threshold) {
        if (RandomInt(100) <= threshold) return false;
        m_strikes = 2;
        m_stealPitch[1] = 2;
        m_playHandled = 1;
        return true;
    };
    const bool cornersPlayBack = m_alignment != ALIGN_CORNERS_IN && m_alignment != ALIGN_INFIELD_IN;

    if (kind == 0) {
        const int a = RandomInt(100);
        const int position = a < 20 ? 2 : (a < 60 ? 1 : (a < 85 ? 5 : 3));
        CPlayer* fielder = GetFielder(position);
        const int c = RandomInt(100);
        // Bunt rating 3 against fielder rating 4 gives 75 + 15 - 12 = 78, or 63 with first and
        // second occupied. A roll c up to e moves the runners, and one also below f gives the
        // batter a single.
        int e = 75 + 5 * batter->m_sacrificeBunt - 3 * rating(fielder, position);
        if (m_runnerOnFirst && m_runnerOnSecond) e -= 15;
        int f = 2 * batter->m_speed;
        if (cornersPlayBack && (position == 3 || position == 5)) {
            e += 10;
            f += 5;
        }
        if (fouled(30 + 8 * batter->m_sacrificeBunt)) return true;
        if (c <= e) {
            // Needed for a runner on second with first empty. When both are occupied, second is
            // already vacant by the next call, so nobody moves twice.
            AdvanceRunnerFromSecond(1);
            AdvanceRunnerFromFirst(1);
            if (c < f) {
                m_runnerOnFirst = batter;
                creditSingle();
            } else {
                OutForPitcher();
                // A sacrifice is a plate appearance without an at-bat, so atBats and atBatsAgainst
                // are left out on both sides.
                BattingCounts b;
                b.plateAppearances = b.sacrificeHits = 1;
                CreditBattingStats(b);
                PitchingCounts p;
                p.battersFaced = 1;
                CreditPitchingStats(p, m_pitcher);
            }
        } else {
            // The failed bunt retires the lead runner of the two: the man from second if there is
            // one, otherwise the man from first. The batter then reaches first.
            if (m_runnerOnSecond) {
                m_runnerOnSecond = nullptr;
                AdvanceRunnerFromFirst(1);
            } else {
                m_runnerOnFirst = nullptr;
            }
            m_runnerOnFirst = batter;
            creditAtBat(1);
        }
    } else if (kind == 1) {
        const int a = RandomInt(100);
        const int position = a < 20 ? 2 : (a < 40 ? 1 : (a < 85 ? 5 : 3));
        CPlayer* fielder = GetFielder(position);
        const int c = RandomInt(100);
        int d = 10 + 5 * batter->m_buntForHit - 3 * rating(fielder, position);
        if (cornersPlayBack && (position == 3 || position == 5)) d += 20;
        if (fouled(30 + 7 * batter->m_sacrificeBunt)) return true;
        if (c <= d) {
            creditSingle();
            // Moves a runner on second only when first is occupied too; alone on second, he stays
            // put.
            AdvanceRunnerFromFirst(1);
            m_runnerOnFirst = batter;
        } else {
            creditAtBat(1);
            if (m_outs < 3) AdvanceRunnerFromFirst(1);
        }
    } else {
        CPlayer* runner = m_runnerOnThird;
        const int a = RandomInt(100);
        const int position = a < 20 ? 1 : (a < 65 ? 5 : 3);
        CPlayer* fielder = GetFielder(position);
        const int c = RandomInt(100);
        // Speed 3, bunt rating 3 and fielder rating 3 give 70 + 9 + 12 - 9 = 82, cut to 67 when
        // the infield is drawn in or the pitcher fields the ball.
        int d = 70 + 3 * (runner ? runner->m_speed : 0) + 4 * batter->m_sacrificeBunt - 3 * rating(fielder, position);
        if (m_alignment == ALIGN_CORNERS_IN || (m_alignment == ALIGN_INFIELD_IN && (position == 3 || position == 5)) ||
            position == 1)
            d -= 15;
        if (c <= 30 + 7 * batter->m_sacrificeBunt || c > d) {
            if (runner) m_eventRunner = runner;
            m_runnerOnThird = nullptr;
            creditAtBat(1);
            if (m_outs < 3) {
                AdvanceRunnerFromSecond(1);
                AdvanceRunnerFromFirst(1);
            }
            m_runnerOnFirst = batter;
        } else {
            creditSingle();
            AdvanceRunnerFromSecond(1);
            AdvanceRunnerFromFirst(1);
            m_runnerOnFirst = batter;
            ScoreRunnerFromThird();
        }
    }
    // Runs forced home by a bunt count, without a run batted in.
    BookRunsWithoutRbi();
    return true;
}

// Kind 0 is a wild pitch, 1 a passed ball, anything else a balk. With the bases empty it returns
// before any roll is made.
bool CMinorGame::CheckWildPitchPassedBallBalk(int kind) {
    if (BasesEmpty()) return false;
    PrepareInPark(m_pitcher, true);
    const CPitchingLine& line = m_pitcher->m_pitching;
    bool happened = false;
    if (kind == 0) {
        // Seven wild pitches give 7 / 0.7 = 10, so a roll of 10 or less brings one.
        happened = RandomInt(500) <= RoundHalfUp(line.m_wildPitches / 0.7);
    } else if (kind == 1) {
        CPlayer* catcher = GetFielder(2);
        happened = RandomInt(450) <= (catcher ? catcher->m_passedBalls : 0);
    } else {
        // The lower bound of 1 keeps the range valid for a pitcher who has faced no batters.
        happened = RandomInt(std::max<int>(line.m_battersFaced, 1)) <= line.m_balks;
    }
    if (!happened) return false;
    SetDisplayCount(8);
    int pitches = 0;
    if (kind != 2) {
        // Stepping back to 2 first keeps the count at three balls, so this play never produces
        // ball four. A balk adds neither a ball nor a pitch.
        if (m_balls == 3) m_balls = 2;
        ++m_balls;
        pitches = 1;
    }
    AddSaturating(m_pitcher->m_pitchCount, m_balls + m_strikes + pitches);
    m_stealPitch[0] = m_balls;
    m_stealPitch[1] = m_strikes;
    PitchingCounts counts;
    if (kind == 0) counts.wildPitches = 1;
    if (kind == 2) counts.balks = 1;
    if (kind != 1) CreditPitchingStats(counts, m_pitcher);
    // Going from third back to first empties each base before the next runner arrives, so everyone
    // moves exactly one base.
    ScoreRunnerFromThird();
    AdvanceRunnerFromSecond(1);
    AdvanceRunnerFromFirst(1);
    BookRunsWithoutRbi();
    return true;
}
