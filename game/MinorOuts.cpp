/*
 * Plays out a ball in play that was not drawn as a hit. PlayBallInPlay chooses air or ground,
 * fielder, direction and difficulty, then passes control to a method for the resulting play, from
 * a plain ground out to a triple play. Those methods share m_ballFielder, m_ballDirection,
 * m_battedBallType and m_playDifficulty, book the outs and set the runners. A ball that gets
 * through goes to HandOn and is dropped here; ResolvePlateAppearance replays it when m_redirected
 * is set, and the tests that could hand it on again are then skipped.
 */
#include <algorithm>

#include "game/MinorGame.h"
#include "ui/helpers/Helpers.h"

namespace {

int RangeAt(const CPlayer* p, int position) { return p ? p->GetPositionRating(position) : 0; }
int RatingAt(const CPlayer* p, int position) {
    return (p && position >= 1 && position <= 9) ? p->m_positionRatings[position] : 0;
}
// The chance that a hard-hit ball gets past a fielder of little range.
int PastChance(int range) { return range == 0 ? 350 : (range == 1 ? 85 : (range == 2 ? 42 : 0)); }

}  // namespace

void CMinorGame::PlayBallInPlay() {
    int v = RandomInt(100) + 1;
    // A redirected ball has its kind fixed already: 1 always lands in the ground branch, as M is
    // never below 27, and 100 lands in the air branch while M stays under 100.
    if (m_redirected) v = m_redirectFromOutfield == 0 ? 1 : 100;
    const int L = std::max<int>(m_pitcher->m_groundballPct, 40);
    // A pitcher with a ground-ball share of 50 gets M 54. With a runner on third, fewer than two
    // outs and a hitter with some power it drops to 37, so more balls go in the air and may become
    // sacrifice flies.
    int M = L + 4;
    if (m_runnerOnThird && m_outs < 2 && m_battingSpot[m_battingSide] != m_pitcherSpot[m_battingSide] &&
        m_batter->m_battingGrades[CPlayer::GRADES_OVERALL][CPlayer::RATING_HR] > 3)
        M = L - 13;

    if (v > M) {
        // A ball in the air.
        const int f = RandomInt(20) - 1;
        m_battedBallType = f == 0 ? 2 : (f <= 16 ? 0 : 1);
        if (m_battedBallType == 0) {
            const int dd = RandomInt(8) - 1;
            m_ballDepth = dd == 0 ? 3 : (dd <= 5 ? 0 : (dd == 6 ? 1 : 2));
        } else {
            const int dd = RandomInt(7) - 1;
            m_ballDepth = dd <= 3 ? 3 : (dd <= 5 ? 1 : 2);
        }
        const int r = RandomInt(100) - 1;
        int position;
        if (m_batterBatsRight)
            position = r < 24 ? 7 : (r <= 53 ? 8 : (r <= 75 ? 9 : (r <= 77 ? 2 : (r <= 82 ? 5 : (r <= 86 ? 6 : (r <= 89 ? 4 : (r <= 98 ? 3 : 1)))))));
        else
            position = r < 26 ? 9 : (r <= 54 ? 8 : (r <= 75 ? 7 : (r <= 77 ? 2 : (r <= 82 ? 5 : (r <= 88 ? 6 : (r <= 92 ? 4 : (r <= 98 ? 3 : 1)))))));
        const bool hard = m_battedBallType != 0;
        if (position == 7) {
            const int z = RandomInt(10) - 1;
            m_fieldZone = hard ? (z <= 2 ? 1 : (z <= 4 ? 2 : (z <= 7 ? 3 : 8))) : (z <= 6 ? 2 : 3);
        } else if (position == 8) {
            const int z = RandomInt(10) - 1;
            m_fieldZone = hard ? (z <= 1 ? 8 : (z <= 3 ? 3 : (z <= 5 ? 4 : (z <= 7 ? 5 : 9)))) : (z <= 2 ? 3 : (z <= 6 ? 4 : 5));
        } else if (position == 9) {
            const int z = RandomInt(10);
            m_fieldZone = hard ? (z <= 2 ? 7 : (z <= 4 ? 5 : (z <= 7 ? 6 : 9))) : (z <= 6 ? 5 : 6);
        } else {
            m_fieldZone = 0;
        }
        if (m_battedBallType == 0) {
            m_playDifficulty = RandomInt(3) + 3;
            if (CoinFlip() && CoinFlip()) m_playDifficulty = RandomInt(2) - 1;
        } else if (m_battedBallType == 1) {
            if (m_ballDepth == 3 || m_ballDepth == 0)
                m_playDifficulty = RandomInt(4) - 1;
            else
                m_playDifficulty = CoinFlip() ? RandomInt(2) + 5 : 9;
        } else if (m_ballDepth == 3) {
            m_playDifficulty = RandomInt(2) + 1;
        } else {
            const int q = RandomInt(12) - 1;
            m_playDifficulty = q <= 2 ? 9 : (q <= 4 ? (CoinFlip() ? 7 : 6) : RandomInt(2) + 2);
        }
        int drawnDepth = m_ballDepth;
        // A ball in the air to the infield gets its own values: depth 0 and type 0, except that a
        // quarter of those with difficulty 9 become type 1, never for the pitcher. Difficulty 9
        // matters further down, where it opens the way to line-drive double and triple plays.
        if (position < 7) {
            if (position == 1)
                m_playDifficulty = 9;
            else if (position == 2)
                m_playDifficulty = 8;
            else
                m_playDifficulty = RandomInt(10) <= 4 ? 9 : 8;
            m_battedBallType = (RandomInt(4) == 1 && m_playDifficulty == 9 && position != 1) ? 1 : 0;
            m_ballDepth = 0;
            drawnDepth = 0;
            if (m_battedBallType == 1) {
                switch (position) {
                    case 3: m_fieldZone = CoinFlip() ? 9 : 7; break;
                    case 4: m_fieldZone = CoinFlip() ? 7 : 5; break;
                    case 5: m_fieldZone = CoinFlip() ? 1 : 3; break;
                    case 6: m_fieldZone = CoinFlip() ? 3 : 5; break;
                    default: m_fieldZone = 0; break;
                }
            } else {
                m_fieldZone = 0;
            }
        }
        if (m_redirected) {
            m_battedBallType = 2;
            position = m_redirectFielder;
            m_fieldZone = m_redirectZone;
            m_playDifficulty = m_redirectDeep == 1 ? RandomInt(2) + 1 : (CoinFlip() ? 9 : 7);
            m_ballDepth = drawnDepth;
        }
        m_ballFielder = position;
        CPlayer* fielder = GetFielder(position);
        const bool outfielder = position >= 7;
        if (m_battedBallType != 0 && outfielder && !m_redirected) {
            // The chance is out of 500 and depends on the field. Range 1 gives 85, which becomes
            // 68 in center, 102 in left and 119 in right. As k starts at 0 and the test is <=,
            // even a chance of 0 lets one ball in 500 past.
            const int k = RandomInt(500) - 1;
            int t = PastChance(RangeAt(fielder, position));
            if (position == 8) t = RoundHalfUp(t - 0.2 * t);
            if (position == 7) t = RoundHalfUp(t + 0.2 * t);
            if (position == 9) t = RoundHalfUp(t + 0.4 * t);
            if (k <= t) {
                HandOn(RandomInt(3) == 1 ? MINOR_DOUBLE : MINOR_SINGLE, position, m_fieldZone, 1, 0);
                return;
            }
        }
        if (m_alignment == ALIGN_OUTFIELD_IN && m_ballDepth == 3 && !m_redirected) {
            HandOn(MINOR_DOUBLE, position, m_fieldZone, 1, 0);
            return;
        }
        if (outfielder && CheckFieldingError(position, 1, 0)) return;
        const bool infielder = position < 7;
        if (!m_runnerOnThird && m_runnerOnFirst && m_runnerOnSecond && m_playDifficulty == 9 && infielder &&
            m_outs == 0 &&
            ((HitAndRun() && RandomInt(3) == 1) || (RandomInt(30) == 1 && m_battedBallType > 0))) {
            PlayLineDriveTriplePlay();
            return;
        }
        // Tries second, then third, then first, and returns at the first match, so no more than
        // one runner is doubled off. On a hit-and-run the first occupied base in that order is
        // certain to lose its man.
        if (m_playDifficulty == 9 && m_outs < 2) {
            if (m_runnerOnSecond && (((position == 4 || position == 6) && RandomInt(10) - 1 < 3) ||
                                     (m_battedBallType > 0 && CoinFlip()) || HitAndRun())) {
                PlayLineDriveDoublePlay(2);
                return;
            }
            if (m_runnerOnThird && ((position == 5 && RandomInt(10) - 1 < 2) || HitAndRun())) {
                PlayLineDriveDoublePlay(3);
                return;
            }
            if (m_runnerOnFirst && ((position == 3 && RandomInt(10) - 1 < 5) || HitAndRun())) {
                PlayLineDriveDoublePlay(1);
                return;
            }
        }
        const bool shallow = m_ballDepth == 1 || m_ballDepth == 2;
        if (!m_runnerOnThird && m_runnerOnFirst && m_runnerOnSecond && outfielder && shallow && m_outs == 0 &&
            ((HitAndRun() && RandomInt(3) == 1) || (RandomInt(30) == 1 && m_battedBallType > 0))) {
            PlayLineDriveTriplePlay();
            return;
        }
        const int bases[3] = {3, 2, 1};
        for (int base : bases) {
            CPlayer* runner = base == 3 ? m_runnerOnThird : (base == 2 ? m_runnerOnSecond : m_runnerOnFirst);
            if (runner && outfielder && shallow && m_outs < 2 &&
                ((HitAndRun() && CoinFlip()) || (RandomInt(15) == 1 && m_battedBallType > 0))) {
                PlayLineDriveDoublePlay(base);
                return;
            }
        }
        // The catch. The batter's at-bat is booked before the runners try to
        // move up, so a sacrifice fly can take it back.
        OutAtBat();
        // m_outs already includes the catch here, so after a third out nobody tries to move up.
        // Depth 0 or 3 is enough to send the man from third; the man on second goes just on depth
        // 3 and when third is empty.
        if (m_outs < 3 && outfielder) {
            if ((m_ballDepth == 3 || m_ballDepth == 0) && m_runnerOnThird)
                SendRunnerFromThird(1);
            else if (m_ballDepth == 3 && m_runnerOnSecond)
                SendRunnerFromSecond(1);
        }
        return;
    }

    // A ground ball.
    const int r = RandomInt(100) - 1;
    int position;
    if (m_batterBatsRight)
        position = r < 25 ? 5 : (r <= 51 ? 6 : (r <= 75 ? 4 : (r <= 86 ? 3 : (r == 87 ? 2 : 1))));
    else
        position = r == 0 ? 2 : (r <= 17 ? 3 : (r <= 47 ? 4 : (r <= 74 ? 6 : (r <= 88 ? 5 : 1))));
    // Directions run from the third-base side to the first-base side with 5 up the middle: the
    // third baseman has 2, the shortstop 4, the second baseman 6 and the first baseman 8. A type 1
    // ball shifts one step either way below, so the third baseman gets 1 or 3.
    static const int kDirection[7] = {0, 5, 5, 8, 6, 2, 4};
    int direction = kDirection[position];
    if (m_redirected) position = m_redirectFielder;
    if (m_alignment == ALIGN_GUARD_LINES && !m_redirected && (direction == 2 || direction == 8) && CoinFlip()) {
        const int hole = direction == 2 ? 3 : 7;
        HandOn(MINOR_SINGLE, position, hole, 0, 0);
        return;
    }
    // The table gives the second baseman direction 6, so on a hit-and-run each grounder to him
    // that was not redirected goes through as a single.
    if (HitAndRun() && !m_redirected && (direction == 6 || direction == 7) && position == 4) {
        HandOn(MINOR_SINGLE, 4, direction, 0, 0);
        return;
    }
    m_battedBallType = RandomInt(100) < 20 ? 1 : 0;
    if (m_redirected) {
        m_battedBallType = 1;
        direction = m_redirectZone;
    } else if (m_battedBallType == 1 && position != 1 && position != 2) {
        direction += CoinFlip() ? 1 : -1;
    }
    if (m_battedBallType == 1)
        m_playDifficulty = RandomInt(8) + 3;
    else
        m_playDifficulty = CoinFlip() ? RandomInt(4) - 1 : RandomInt(8) - 1;
    if (BasesLoaded() && position == 2 && m_outs < 2) position = 1;
    m_ballFielder = position;
    m_ballDirection = direction;
    // N sets the odds of a double play, about 95 in N. For a shortstop rated 6 and a batter of
    // speed 5 it is 200 + 50 - 30 = 220, or 43 percent; a left-handed batter makes it 230, or 41
    // percent.
    int N = position == 3 ? 300 : (position == 5 ? 220 : (position == 1 && BasesLoaded() ? 130 : 200));
    N += 10 * m_batter->m_speed;
    if (m_batter->m_bats == 'L') N += 10;
    N -= 5 * RatingAt(GetFielder(position), position);

    if (position == 2) {
        m_playDifficulty = 11;
        PlayGroundOut();
        return;
    }
    if (RandomInt(500) == 1 && m_outs == 0 && m_runnerOnFirst && m_runnerOnThird && !m_runnerOnSecond &&
        m_battedBallType == 0 && !HitAndRun()) {
        PlayTriplePlay();
        return;
    }
    if (!m_runnerOnFirst) {
        PlayGroundOut();
        return;
    }
    // The order of these tests is their priority. The cases with two outs come before the double
    // play, since a single out then ends the inning. When the double play fails its draw, the
    // defense settles for one forced runner.
    if (BasesLoaded() && position != 1 && m_outs < 2 && m_alignment == ALIGN_INFIELD_IN)
        PlayForceAtHome();
    else if (m_runnerOnSecond && direction < 3 && m_outs == 2)
        PlayForceAtThird(0);
    else if (m_outs == 2 && (position == 4 || position == 6 || position == 5))
        PlayForceAtSecond(0);
    else if (m_outs == 2)
        PlayGroundOut();
    else if (RandomInt(std::max(N, 1)) < 96 && !HitAndRun())
        PlayDoublePlay();
    else if (m_runnerOnSecond && direction < 3 && position == 5)
        PlayForceAtThird(1);
    else if (BasesLoaded() && position == 1)
        PlayForceAtHome();
    else
        PlayForceAtSecond(1);
}

// Draws the difficulty afresh, since the force and double plays also end up here when they decline
// the play. A type 1 ball may first get past the fielder: 42 in 180 for range 2 is about 23
// percent, 85 for range 1 about 47, and range 0 always lets it through.
void CMinorGame::PlayGroundOut() {
    m_playDifficulty = m_battedBallType == 1 ? RandomInt(8) + 3 : RandomInt(4) - 1;
    if (m_ballFielder == 2) {
        m_playDifficulty = 11;
        m_battedBallType = 0;
        m_ballDirection = 5;
    }
    if (m_battedBallType == 1 && !m_redirected && m_ballFielder != 2) {
        const int a = RandomInt(180);
        const int t = PastChance(RangeAt(GetFielder(m_ballFielder), m_ballFielder));
        if (a <= t) {
            const bool corner = m_ballFielder == 3 || m_ballFielder == 5;
            const int outcome = corner && RandomInt(3) == 1 ? MINOR_DOUBLE : MINOR_SINGLE;
            HandOn(outcome, m_ballFielder, m_ballDirection, 0, 0);
            return;
        }
    }
    if (CheckFieldingError(m_ballFielder, 0, 1)) return;
    // One time in 500 the runner near the ball's path is out instead of the batter, who takes
    // first. OutAtBat is not used, so the out is counted and the pitcher credited by hand.
    if (((m_ballDirection == 7 && m_runnerOnFirst) || (m_ballDirection == 3 && m_runnerOnSecond)) &&
        RandomInt(500) == 1 && m_outs < 2) {
        m_playDifficulty = RandomInt(4) + 4;
        ScoreRunnerFromThird();
        if (m_ballDirection == 3)
            m_runnerOnSecond = nullptr;
        else
            m_runnerOnFirst = nullptr;
        AdvanceRunnerFromSecond(1);
        AdvanceRunnerFromFirst(1);
        m_runnerOnFirst = m_batter;
        ++m_outs;
        PitchingCounts p;
        p.battersFaced = p.atBatsAgainst = p.outs = 1;
        CreditPitchingStats(p, m_pitcher);
        return;
    }
    if (m_ballFielder == 2 && BasesLoaded()) {
        const bool twoOutsBefore = m_outs == 2;
        OutAtBat();
        m_runnerOnThird = nullptr;
        if (!twoOutsBefore) {
            AdvanceRunnerFromFirst(1);
            m_runnerOnFirst = m_batter;
        }
        return;
    }
    // Runners move before OutAtBat, so m_outs is still the count before this play; with two outs
    // nobody moves, because the batter's out ends the inning. They go from third down to first, so
    // that a base is vacated before the next man arrives.
    if (m_outs < 2) {
        const bool infieldIn = m_alignment == ALIGN_INFIELD_IN;
        if ((m_ballFielder != 1 && !infieldIn &&
             (m_ballFielder != 5 || (m_battedBallType == 1 && m_playDifficulty < 8))) ||
            HitAndRun())
            ScoreRunnerFromThird();
        if ((m_ballFielder != 1 && m_ballFielder != 2 && m_ballFielder != 5 && m_ballFielder != 6 && !infieldIn) ||
            (m_ballDirection == 5 && m_ballFielder != 1 && !infieldIn && !m_runnerOnThird) || HitAndRun())
            AdvanceRunnerFromSecond(1);
        AdvanceRunnerFromFirst(1);
    }
    OutAtBat();
}

// With two outs one more is enough, so the runners are left alone and NextBatter clears the bases.
// With fewer, the forced runner comes off first, the others move up, and the batter is placed
// last; placed before the clearing, he would be wiped off the base.
void CMinorGame::PlayForceAtSecond(int fewerThanTwoOuts) {
    const int f = m_ballFielder;
    if (!fewerThanTwoOuts) {
        if (f == 2 || HitAndRun() || (f == 4 && m_ballDirection != 5) || ((f == 5 || f == 6) && CoinFlip()) ||
            m_playDifficulty > 7 || m_ballDirection == 7) {
            PlayGroundOut();
            return;
        }
        if (CheckFieldingError(f, 1, 2)) return;
        OutAtBat();
        return;
    }
    if (f == 2 || HitAndRun() || m_playDifficulty >= 8) {
        PlayGroundOut();
        return;
    }
    if (CheckFieldingError(f, 1, 2)) return;
    OutAtBat();
    m_runnerOnFirst = nullptr;
    ScoreRunnerFromThird();
    AdvanceRunnerFromSecond(1);
    m_runnerOnFirst = m_batter;
}

void CMinorGame::PlayForceAtThird(int fewerThanTwoOuts) {
    const int f = m_ballFielder;
    if (!fewerThanTwoOuts) {
        m_playDifficulty = CoinFlip() ? RandomInt(12) - 1 : RandomInt(8) - 1;
        if (m_playDifficulty > 7) {
            PlayGroundOut();
            return;
        }
        if (CheckFieldingError(f, 1, 0)) return;
        OutAtBat();
        m_runnerOnSecond = nullptr;
        m_runnerOnFirst = m_batter;
        return;
    }
    if (m_playDifficulty > 7) {
        PlayGroundOut();
        return;
    }
    if (CheckFieldingError(f, 0, 1)) return;
    OutAtBat();
    m_runnerOnSecond = nullptr;
    ScoreRunnerFromThird();
    AdvanceRunnerFromFirst(1);
    m_runnerOnFirst = m_batter;
}

void CMinorGame::PlayForceAtHome() {
    m_playDifficulty = RandomInt(12) - 1;
    if (CheckFieldingError(m_ballFielder, 0, 4)) return;
    OutAtBat();
    m_runnerOnThird = nullptr;
    AdvanceRunnerFromFirst(1);
    m_runnerOnFirst = m_batter;
}

void CMinorGame::PlayTriplePlay() {
    if (m_ballFielder == 2) {
        PlayGroundOut();
        return;
    }
    m_playDifficulty = RandomInt(4) + 3;
    OutAtBat(3);
    m_runnerOnFirst = nullptr;
    m_runnerOnThird = nullptr;
}

void CMinorGame::PlayDoublePlay() {
    const int f = m_ballFielder;
    if (f == 2 || (f == 4 && m_ballDirection == 7)) {
        PlayGroundOut();
        return;
    }
    // ResolvePlateAppearance reads this flag to take back a run batted in, and NextBatter clears
    // it.
    m_doublePlay = 1;
    if (BasesLoaded() && (f == 1 || m_alignment == ALIGN_INFIELD_IN)) {
        const bool oneOutBefore = m_outs == 1;
        m_battedBallType = 0;
        m_playDifficulty = RandomInt(3) + 3;
        OutAtBat(2);
        m_runnerOnThird = nullptr;
        if (!oneOutBefore) AdvanceRunnerFromFirst(1);
        return;
    }
    // The force at third needs a direction below 2, hard by the third-base side. The man on second
    // is then out along with the batter, and the man on first moves up instead.
    const bool forceAtThird = f == 5 && m_ballDirection < 2 && m_runnerOnSecond && CoinFlip();
    m_playDifficulty = m_battedBallType == 0 ? RandomInt(8) - 1 : RandomInt(3) + 3;
    if (CheckFieldingError(f, 1, 0)) return;
    OutAtBat(2);
    if (forceAtThird)
        m_runnerOnSecond = nullptr;
    else
        m_runnerOnFirst = nullptr;
    // With one out before the play, the double play ends the inning and no run may score, so the
    // runners stay where they are.
    if (m_outs >= 3) return;
    ScoreRunnerFromThird();
    if (forceAtThird)
        AdvanceRunnerFromFirst(1);
    else
        AdvanceRunnerFromSecond(1);
}

void CMinorGame::PlayLineDriveDoublePlay(int base) {
    if (base == 1) m_runnerOnFirst = nullptr;
    if (base == 2) m_runnerOnSecond = nullptr;
    if (base == 3) m_runnerOnThird = nullptr;
    OutAtBat(2);
}

// PlayBallInPlay calls this with nobody out, so the three outs end the half inning. After a catch
// by an outfielder the bases keep their runners until NextBatter clears them.
void CMinorGame::PlayLineDriveTriplePlay() {
    OutAtBat(3);
    if (m_ballFielder < 7) {
        m_runnerOnFirst = nullptr;
        m_runnerOnSecond = nullptr;
    }
}
