/*
 * Moves the runners and places the batter for singles, doubles, triples, home runs and strikeouts,
 * and decides whether a fielder errs on a ball. Random draws weighed by range, arm, speed and
 * alignment pick the direction and the fielder, and leave a description of the ball in members
 * such as m_ballFielder and m_fieldZone. A single or double that a fielder reaches is not played
 * out: HandOn stores it in the redirect fields and the method returns. When m_redirected is
 * already set on entry, PlaySingle and PlayDouble take the fielder from those fields and skip the
 * reach test, so a ball is not handed on twice. Runners are moved before the batter is put on his
 * base.
 */
#include "game/MinorGame.h"
#include "ui/helpers/Helpers.h"

namespace {

// These three read a missing player as 0, so an unfilled position has no reach in ReachChance and
// adds nothing to an arm value.
int Range(const CPlayer* p, int position) { return p ? p->GetPositionRating(position) : 0; }
int Arm(const CPlayer* p) { return p ? p->m_outfieldArm : 0; }
int Speed(const CPlayer* p) { return p ? p->m_speed : 0; }
// Chance of a fielder at the end of his range getting to the ball.
int ReachChance(int range, int five, int four) { return range == 5 ? five : (range == 4 ? four : 0); }

}  // namespace

// Only records the ball and moves nobody. The hit methods return straight after calling it, so the
// bases and outs are still as they were before the pitch when the new outcome is played.
void CMinorGame::HandOn(int outcome, int fielder, int zone, int fromOutfield, int deep) {
    m_redirected = 1;
    m_redirectOutcome = outcome;
    m_redirectFielder = fielder;
    m_redirectZone = zone;
    m_redirectFromOutfield = fromOutfield;
    m_redirectDeep = deep;
}

// The lead runner goes first, so that a base is vacated before the man behind moves onto it. The
// batter is not placed here.
void CMinorGame::AllRunnersUpOne() {
    ScoreRunnerFromThird();
    AdvanceRunnerFromSecond(1);
    AdvanceRunnerFromFirst(1);
}

// Two bases from second and three from first both reach home, so the bases are cleared. Callers
// can then set the batter on second or third without overwriting a runner.
void CMinorGame::AllRunnersScoreFromSecondAndFirst() {
    ScoreRunnerFromThird();
    AdvanceRunnerFromSecond(2);
    AdvanceRunnerFromFirst(3);
}

// One plate appearance and one at bat are charged however many outs the play makes. With outs = 2
// the batter still has one at bat, while the pitcher's line and m_outs both gain two.
void CMinorGame::OutAtBat(int outs) {
    BattingCounts b;
    b.plateAppearances = b.atBats = 1;
    CreditBattingStats(b);
    PitchingCounts p;
    p.battersFaced = p.atBatsAgainst = 1;
    p.outs = outs;
    CreditPitchingStats(p, m_pitcher);
    m_outs += outs;
}

// Charges an at bat without a hit and adds no out. It does not put the batter on a base, so the
// caller must do that.
void CMinorGame::BatterReachesOnError() {
    m_batter->m_reachedOnError = 1;
    BattingCounts b;
    b.plateAppearances = b.atBats = 1;
    CreditBattingStats(b);
    PitchingCounts p;
    p.battersFaced = p.atBatsAgainst = 1;
    CreditPitchingStats(p, m_pitcher);
}

void CMinorGame::PlaySingle() {
    m_ballDepth = 2;
    int d = RandomInt(100);
    // The forced draw selects the branch for a redirected ball: 1 falls in the infield part, 55 is
    // just past the limit of 54 and goes to the outfield part.
    if (m_redirected) d = m_redirectFromOutfield == 0 ? 1 : 55;
    if (d <= 54) {
        int direction, fielderPosition;
        if (!m_redirected) {
            const int t = RandomInt(100);
            // Direction runs from 1 on the third-base line to 9 on the first-base line. The two
            // tables mirror each other, so a right-handed batter favours 3 and a left-handed one
            // favours 7.
            if (m_batterBatsRight)
                direction = t < 5 ? 1 : (t <= 44 ? 3 : (t <= 74 ? 5 : (t <= 94 ? 7 : 9)));
            else
                direction = t < 5 ? 9 : (t <= 44 ? 7 : (t <= 74 ? 5 : (t <= 94 ? 3 : 1)));
            switch (direction) {
                case 1: fielderPosition = 5; break;
                case 3: fielderPosition = RandomInt(100) < 60 ? 6 : 5; break;
                case 5: fielderPosition = CoinFlip() ? 6 : 4; break;
                case 7: fielderPosition = RandomInt(100) < 60 ? 4 : 3; break;
                default: fielderPosition = 3; break;
            }
            CPlayer* fielder = GetFielder(fielderPosition);
            m_ballFielder = fielder ? fielder->m_gamePosition : fielderPosition;
            m_ballDirection = direction;
            const int r = RandomInt(500) + 1;
            const int t2 = ReachChance(Range(fielder, m_ballFielder), 85, 42);
            // Range 5 gives a limit of 85 against a draw from 500, range 4 gives 42 and lower
            // ranges 0. With the lines guarded, a ball in direction 1 or 9 goes to the fielder
            // whatever the draw.
            if (r <= t2 || (m_alignment == ALIGN_GUARD_LINES && (direction == 1 || direction == 9))) {
                HandOn(MINOR_BALL_IN_PLAY, m_ballFielder, direction, 0, 0);
                return;
            }
        } else {
            m_ballFielder = m_redirectFielder;
            direction = m_redirectZone;
            m_ballDirection = direction;
        }
        CPlayer* fielder = GetFielder(m_ballFielder);
        m_battedBallType = 1;
        // The batter's speed sets the chance: speed 5 gives a limit of 7 * 5 + 5 = 40 against a
        // draw from 200. A ball fielded by the first baseman is never an infield hit.
        const bool infieldHit =
            RandomInt(200) <= 7 * Speed(m_batter) + 5 && !(fielder && fielder->m_gamePosition == 3);
        if (infieldHit)
            m_playDifficulty = CoinFlip() ? RandomInt(4) + 7 : RandomInt(4) + 3;
        else
            m_playDifficulty = RandomInt(4) + 3;
        const int outfielder = direction == 5 ? 8 : (direction > 5 ? 9 : 7);
        AllRunnersUpOne();
        m_runnerOnFirst = m_batter;
        // On an infield hit the runners take one base only, so the extra advances below are
        // skipped.
        if (infieldHit) return;
        // From here the bases are already shifted: the man on third started on second, and the man
        // on second started on first. Scoring from third again therefore gives the original runner
        // from second two bases.
        if (HitAndRun()) ScoreRunnerFromThird();
        if (m_outs == 2 && m_balls == 3 && m_strikes == 2) ScoreRunnerFromThird();
        if (m_outs == 2 && m_runnerOnThird && m_runnerOnThird->m_speed > 3) ScoreRunnerFromThird();
        if (m_runnerOnThird && (m_outs == 2 || m_runnerOnThird->m_speed > 3) && CoinFlip()) {
            // The ball has gone through, so the outfielder behind the infielder must be the one
            // fielding it before the runner is sent against his throw.
            m_ballFielder = outfielder;
            SendRunnerFromThird(0);
            return;
        }
        if (HitAndRun()) {
            // With the hit and run on, the man who started on first goes on to third.
            AdvanceRunnerFromSecond(1);
            return;
        }
        if ((direction == 1 || direction == 9) && CoinFlip()) {
            m_ballFielder = outfielder;
            SendRunnerFromThird(0);
            return;
        }
        // On a ball to the right side, a fast runner who came from first tries for third.
        if (direction > 6 && m_runnerOnSecond && m_runnerOnSecond->m_speed > 3) {
            m_ballFielder = outfielder;
            SendRunnerFromSecond(0);
        }
        return;
    }

    // A single to the outfield.
    int position;
    const int t = RandomInt(10) - 1;
    if (m_batterBatsRight)
        position = t <= 3 ? 7 : (t <= 7 ? 8 : 9);
    else
        position = t <= 3 ? 9 : (t <= 7 ? 8 : 7);
    if (m_redirected) position = m_redirectFielder;
    const int z = RandomInt(10) - 1;
    // Neighbouring outfielders share zones: left and centre both have 3 and 8, centre and right
    // both have 5 and 9. The zone is drawn here for a redirected ball too.
    if (position == 7)
        m_fieldZone = z <= 2 ? 1 : (z <= 4 ? 2 : (z <= 7 ? 3 : 8));
    else if (position == 8)
        m_fieldZone = z <= 1 ? 8 : (z <= 3 ? 3 : (z <= 5 ? 4 : (z <= 7 ? 5 : 9)));
    else
        m_fieldZone = z <= 2 ? 7 : (z <= 4 ? 5 : (z <= 7 ? 6 : 9));
    m_ballFielder = position;
    CPlayer* fielder = GetFielder(position);
    if (!m_redirected) {
        const int r = RandomInt(500);
        int t2 = ReachChance(Range(fielder, position), 85, 42);
        // The zone scales the reach limit. For range 5, a limit of 85 drops to 68 in zone 8 and
        // rises to 98 in zone 7.
        if (m_fieldZone == 8) t2 = RoundHalfUp(t2 - 0.2 * t2);
        if (m_fieldZone == 7) t2 = RoundHalfUp(t2 + 0.15 * t2);
        if (m_fieldZone == 9) t2 = RoundHalfUp(t2 + 0.3 * t2);
        if (r <= t2) {
            HandOn(MINOR_BALL_IN_PLAY, fielder ? fielder->m_gamePosition : position, m_fieldZone, 1, 0);
            return;
        }
    }
    m_battedBallType = 2;
    m_ballDepth = RandomInt(2);
    const int a = RandomInt(1000);
    const int armValue = 20 * Arm(fielder);
    // Zones 6 and 7 arise only for the right fielder, so this rare play is a slow batter thrown
    // out at first from right field.
    if (Speed(m_batter) < 3 && Arm(fielder) == 5 && (m_fieldZone == 6 || m_fieldZone == 7) && RandomInt(1000) == 1) {
        ThrowOutStretchingBatter(1);
        // The throw may have made the third out, in which case the runners must stay where they
        // are.
        if (m_outs < 3) AllRunnersUpOne();
        return;
    }
    if (a < armValue && (m_fieldZone == 1 || m_fieldZone >= 7) && m_playDifficulty == 9 && !m_runnerOnFirst) {
        ThrowOutStretchingBatter(2);
        AdvanceRunnerFromSecond(2);
        return;
    }
    AllRunnersUpOne();
    m_runnerOnFirst = m_batter;
    if (HitAndRun()) {
        ScoreRunnerFromThird();
        AdvanceRunnerFromSecond(1);
        return;
    }
    // The man on third came from second on this hit. He is sent home against the throw, and the
    // return leaves a runner on second where he is.
    if (m_runnerOnThird && (CoinFlip() || m_runnerOnThird->m_speed >= 3) &&
        (m_playDifficulty == 9 || m_outs == 2 || CoinFlip())) {
        SendRunnerFromThird(0);
        return;
    }
    if ((m_runnerOnSecond && m_fieldZone > 4 && m_fieldZone != 8 && (m_outs == 2 || m_runnerOnSecond->m_speed >= 3)) ||
        (m_outs == 2 && m_playDifficulty != 9))
        SendRunnerFromSecond(0);
}

// Returns the fielder and depth through its references but writes m_playDifficulty directly. Gaps
// 1 and 2 belong to left, 4 to centre, 6 and 7 to right, while the others choose between centre
// and a corner by coin flip.
void CMinorGame::ApplyGapRow(int gap, int& fielder, int& depth) {
    // Play values: a low one on CoinFlip, else 9 (the ball reached at the end
    // of the fielder's range).
    auto lowOrNine = [&](int base) { return CoinFlip() ? RandomInt(2) + base : 9; };
    switch (gap) {
        case 1:
            fielder = 7;
            m_playDifficulty = lowOrNine(1);
            depth = 0;
            break;
        case 2:
            fielder = 7;
            m_playDifficulty = RandomInt(2) + 3;
            depth = 3;
            break;
        case 3:
        case 8:
            fielder = CoinFlip() ? 7 : 8;
            m_playDifficulty = lowOrNine(1);
            depth = CoinFlip() ? 3 : 0;
            break;
        case 4:
            fielder = 8;
            m_playDifficulty = RandomInt(2) + 2;
            depth = 3;
            break;
        case 5:
            fielder = CoinFlip() ? 9 : 8;
            m_playDifficulty = lowOrNine(1);
            depth = CoinFlip() ? 3 : 0;
            break;
        case 6:
            fielder = 9;
            m_playDifficulty = RandomInt(2) + 2;
            depth = 3;
            break;
        case 7:
            fielder = 9;
            m_playDifficulty = lowOrNine(1);
            depth = 0;
            break;
        default:
            fielder = CoinFlip() ? 9 : 8;
            m_playDifficulty = lowOrNine(2);
            depth = CoinFlip() ? 3 : 0;
            break;
    }
}

void CMinorGame::PlayDouble() {
    int d = RandomInt(100);
    // Chooses the branch in the same way as for a single: 71 leads to the double down a line, 1 to
    // the gap.
    if (m_redirected) d = m_redirectFromOutfield == 0 ? 71 : 1;
    if (d < 70) {
        int gap;
        const int t = RandomInt(100);
        if (m_batterBatsRight)
            gap = t < 30 ? 1 : (t <= 64 ? 8 : (t <= 74 ? 9 : (t <= 79 ? 3 : (t <= 84 ? 7 : (t <= 91 ? 4 : (t <= 96 ? 2 : 6))))));
        else
            gap = t < 30 ? 7 : (t <= 64 ? 9 : (t <= 74 ? 8 : (t <= 79 ? 5 : (t <= 84 ? 1 : (t <= 91 ? 4 : (t <= 96 ? 6 : 2))))));
        int fielderPosition = 0, depth = 0;
        // Also needed for a redirected ball, which takes its depth and play difficulty from the
        // drawn gap. Only its fielder and gap are replaced below.
        ApplyGapRow(gap, fielderPosition, depth);
        if (!m_redirected) {
            CPlayer* fielder = GetFielder(fielderPosition);
            const int r = RandomInt(500) + 1;
            int t2 = ReachChance(Range(fielder, fielderPosition), 55, 22);
            // The corner outfielders get a longer reach here. For range 5, the limit of 55 becomes
            // 66 in left and 77 in right, against a draw from 500.
            if (fielderPosition == 7) t2 = RoundHalfUp(t2 + 0.2 * t2);
            if (fielderPosition == 9) t2 = RoundHalfUp(t2 + 0.4 * t2);
            if (r <= t2) {
                HandOn(MINOR_BALL_IN_PLAY, fielder ? fielder->m_gamePosition : fielderPosition, gap, 1, 1);
                return;
            }
        } else {
            fielderPosition = m_redirectFielder;
            gap = m_redirectZone;
        }
        m_ballDepth = depth;
        m_fieldZone = gap;
        m_ballFielder = fielderPosition;
        m_battedBallType = RandomInt(2);
        CPlayer* fielder = GetFielder(fielderPosition);
        const int r = RandomInt(1000);
        // An arm of 5 gives 50 in 1000 in centre and 60 in left or right.
        int armValue = 10 * Arm(fielder);
        if (fielderPosition == 7 || fielderPosition == 9) armValue += 10;
        if (r < armValue) {
            ThrowOutStretchingBatter(3);
            AllRunnersScoreFromSecondAndFirst();
            return;
        }
        m_ballDepth = 3;
        ScoreRunnerFromThird();
        AdvanceRunnerFromSecond(2);
        // The condition covers both tests: with two outs or the hit and run on, the runner from
        // first scores, otherwise he stops at third.
        AdvanceRunnerFromFirst(m_outs == 2 || HitAndRun() ? 3 : 2);
        m_runnerOnSecond = m_batter;
        if (m_runnerOnThird && CoinFlip()) SendRunnerFromThird(0);
        return;
    }

    // A double down a line.
    bool thirdBaseLine;
    // The redirect fielder is the infielder at the corner, so 5 means the third-base line and
    // anything else the first-base line.
    if (m_redirected)
        thirdBaseLine = m_redirectFielder == 5;
    else if (m_batterBatsRight)
        thirdBaseLine = RandomInt(10) != 1;
    else
        thirdBaseLine = RandomInt(10) == 1;
    m_ballDirection = thirdBaseLine ? 1 : 9;
    m_playDifficulty = RandomInt(4) + 3;
    m_ballFielder = thirdBaseLine ? 7 : 9;
    if (!m_redirected) {
        const int cornerPosition = thirdBaseLine ? 5 : 3;
        CPlayer* corner = GetFielder(cornerPosition);
        const int r = RandomInt(400);
        const int t = ReachChance(corner ? corner->GetPositionRating(cornerPosition) : 0, 85, 42);
        // Guarding the lines always turns the ball over to the corner infielder. Otherwise range 5
        // gives a limit of 85 against a draw from 400, a better chance than on a single.
        if (r <= t || m_alignment == ALIGN_GUARD_LINES) {
            HandOn(MINOR_BALL_IN_PLAY, corner ? corner->m_gamePosition : cornerPosition, m_ballDirection, 0, 0);
            return;
        }
    }
    CPlayer* outfielder = GetFielder(m_ballFielder);
    const int r = RandomInt(1000);
    // An arm of 5 gives 75, which becomes 85 in right and 65 in left, against a draw from 1000.
    int armValue = 15 * Arm(outfielder);
    if (m_ballFielder == 9) armValue += 10;
    if (m_ballFielder == 7) armValue -= 10;
    if (r < armValue) {
        ThrowOutStretchingBatter(3);
        AllRunnersScoreFromSecondAndFirst();
        return;
    }
    ScoreRunnerFromThird();
    AdvanceRunnerFromSecond(2);
    m_ballDepth = 3;
    AdvanceRunnerFromFirst(m_outs == 2 || HitAndRun() ? 3 : 2);
    m_runnerOnSecond = m_batter;
    // Anyone on third now started on first. The stronger the outfielder's arm, the less often he
    // is sent home, and a runner slower than 3 also needs a coin flip.
    if (m_runnerOnThird && RandomInt(5) >= Arm(outfielder) && (m_runnerOnThird->m_speed >= 3 || CoinFlip()))
        SendRunnerFromThird(0);
}

void CMinorGame::PlayTriple() {
    if (RandomInt(100) < 30) {
        const int t = RandomInt(100);
        // The batter's hand plays no part here, unlike in the gap table for doubles.
        const int gap = t < 30 ? 7 : (t <= 64 ? 9 : (t <= 74 ? 8 : (t <= 79 ? 5 : (t == 80 ? 1 : (t <= 86 ? 4 : (t <= 91 ? 3 : 6))))));
        int fielder = 0, depth = 0;
        ApplyGapRow(gap, fielder, depth);
        m_ballFielder = fielder;
        m_ballDepth = depth;
        m_fieldZone = gap;
        m_battedBallType = 2;
    } else {
        m_playDifficulty = RandomInt(4) + 3;
    }
    AllRunnersScoreFromSecondAndFirst();
    m_runnerOnThird = m_batter;
}

void CMinorGame::PlayHomeRun() {
    m_ballDepth = 3;
    m_playDifficulty = RandomInt(3) + 1;
    AllRunnersScoreFromSecondAndFirst();
    // The batter scores directly after the runners ahead of him and is never placed on a base.
    ScoreRunner(m_batter);
}

void CMinorGame::PlayStrikeout() {
    // A rare ending in which the batter reaches first and no out is made. It needs first and third
    // empty, so nobody is overwritten when the runner on second moves up and the batter takes
    // first.
    if (RandomInt(900) == 1 && !m_runnerOnFirst && !m_runnerOnThird && m_balls < 3) {
        AdvanceRunnerFromSecond(1);
        m_runnerOnFirst = m_batter;
        return;
    }
    // The other rare ending records an out through OutForPitcher and returns before the strikeout
    // is credited to either line.
    if (RandomInt(500) == 1 && m_outs < 2 && !m_runnerOnFirst && !m_runnerOnThird && m_balls < 3) {
        OutForPitcher();
        return;
    }
    BattingCounts b;
    b.plateAppearances = b.atBats = b.strikeouts = 1;
    CreditBattingStats(b);
    PitchingCounts p;
    p.battersFaced = p.atBatsAgainst = p.strikeouts = 1;
    p.outs = 1;
    CreditPitchingStats(p, m_pitcher);
    ++m_outs;
}

// Kind 1 charges the batter with an out at bat and sets m_batterOutStretching. Other kinds pass
// through OutForPitcher alone, and the caller moves the runners.
void CMinorGame::ThrowOutStretchingBatter(int kind) {
    if (kind == 1) {
        // The batter put the ball in play and was retired at first: an out at
        // bat, and the single is never credited.
        OutAtBat();
        m_batterOutStretching = 1;
        return;
    }
    OutForPitcher();
}

// Returns true when an error was made, with the runners already moved. The batter is placed and
// charged too, except on the last path, an outfield ball that was not caught, where only the
// runners gain.
bool CMinorGame::CheckFieldingError(int fielderPosition, int caught, int base) {
    if (m_battedBallType != 0 || m_redirected) return false;
    CPlayer* fielder = GetFielder(fielderPosition);
    if (!fielder) return false;
    const double pct = m_fieldingCheck.Pct(fielder, fielderPosition);
    if (fielderPosition <= 6) {
        // A fielding percentage of .970 gives 1029 - 970 = 59 chances in 1000. The first baseman's
        // figure is then raised to 94 and the second baseman's lowered to 54.
        int d = 1029 - RoundHalfUp(1000 * pct);
        if (fielderPosition == 3) d = RoundHalfUp(1.6 * d);
        if (fielderPosition == 4) d -= 5;
        if (RandomInt(1000) > d) return false;
        if (RandomInt(100) > 40 || fielderPosition == 3 || caught) {
            AllRunnersUpOne();
            m_runnerOnFirst = m_batter;
        } else {
            // Two bases for everyone when base is 4, or on a coin flip when it is 1; otherwise
            // one. The batter takes second or first to match.
            const int bases = ((base == 1 && CoinFlip()) || base == 4) ? 2 : 1;
            ScoreRunnerFromThird();
            AdvanceRunnerFromSecond(bases);
            AdvanceRunnerFromFirst(bases);
            if (bases == 1)
                m_runnerOnFirst = m_batter;
            else
                m_runnerOnSecond = m_batter;
        }
        m_errorOnPlay = 1;
        m_errorWithTwoOuts = m_outs == 2 ? 1 : 0;
        BatterReachesOnError();
        return true;
    }
    int d = 1000 - RoundHalfUp(1000 * pct);
    // A perfect percentage gives 0, which half the time is raised to 1, so even such a fielder can
    // drop a ball.
    if (d <= 0 && CoinFlip()) d = 1;
    if (caught) {
        if (RandomInt(1000) > d) return false;
        if (CoinFlip() && CoinFlip()) {
            AllRunnersScoreFromSecondAndFirst();
            m_runnerOnSecond = m_batter;
        } else {
            AllRunnersUpOne();
            if (m_outs == 2) {
                // With two outs the runners get a second base: the man who started on second
                // scores and the one from first reaches third. This must come before the batter is
                // put on first.
                ScoreRunnerFromThird();
                AdvanceRunnerFromSecond(1);
            }
            m_runnerOnFirst = m_batter;
        }
        m_errorOnPlay = 1;
        m_errorWithTwoOuts = m_outs == 2 ? 1 : 0;
        BatterReachesOnError();
        return true;
    }
    // The separate value for 0 avoids dividing by zero. A percentage of .980 gives 327 in 1000, or
    // 267 for the centre fielder, so a worse percentage raises the chance.
    int e = pct == 0 ? 150 : RoundHalfUp(320 / pct);
    if (fielderPosition == 8) e -= 60;
    if (RandomInt(1000) > e) return false;
    m_errorOnPlay = 1;
    if (base == 3) {
        AdvanceRunnerFromSecond(2);
        AdvanceRunnerFromFirst(1);
    } else {
        AllRunnersUpOne();
    }
    return true;
}
