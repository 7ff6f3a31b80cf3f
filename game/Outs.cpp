/*
 * Plays out the balls that end in outs: ground outs, forces, double and triple plays, liners that
 * catch a runner off base, and batters thrown out stretching a hit. A play picks the men who
 * handle the ball, credits them, the batter and the pitcher, emits its event, moves the runners
 * and raises m_outs. Force and double plays that cannot be made turn into PlayGroundOut. Where
 * CheckFieldingError or a changed outcome takes the ball over, the play returns before any out is
 * credited. Runners and outs are shared state, so the order of these steps matters.
 */
#include "game/Game.h"
#include "game/GameCredits.h"
#include "narration/PlayEvents.h"
#include "scorebook/StatLines.h"
#include "ui/helpers/Helpers.h"

namespace {

// Every ground-ball double and triple play counts in the season blocks of the
// batter and the pitcher, in the postseason too.
void CountGroundedIntoDoublePlay(CGame& game) {
    if (game.m_batter) AddCount(game.m_batter->m_seasonBatting.m_groundedIntoDoublePlays, 1);
    if (game.m_pitcher) AddCount(game.m_pitcher->m_seasonPitching.m_doublePlaysInduced, 1);
}

// The man covering second on a ground ball: the shortstop for a ball to the
// right side, the second baseman otherwise; for the pitcher a coin decides.
int CoveringSecond(int fielder) {
    // The man covering is never the one who fielded the ball, so the throw always has a receiver.
    if (fielder == POS_2B || fielder == POS_1B) return POS_SS;
    if (fielder == POS_P) return CoinFlip() ? POS_SS : POS_2B;
    return POS_2B;
}

}  // namespace

// With fewer than two out the runner on third comes home on a ground out,
// but not with the infield in, on a ball back to the pitcher, or on one the
// third baseman fields at the runner's side (unless it came hard and of low
// contact); on the hit and run he is off with the pitch.
bool CGame::GroundOutScoresRunnerFromThird(int fielder, bool hard) const {
    // Tested first, so the hit and run sends the runner even with the infield in or on a ball to
    // the pitcher.
    if (m_hitAndRunOn) return true;
    if (fielder == POS_P || m_alignment == OPT_INFIELD_IN) return false;
    return fielder != POS_3B || (hard && m_contactKind < 8);
}

// Besides its own calls this is the fallback of the force, double and triple plays, so it sets the
// throw base and draws the contact kind anew, whatever they had set.
void CGame::PlayGroundOut() {
    const int fielder = m_ballFielder;
    const bool hard = m_battedBallType == 1;
    m_throwBase = 3;
    m_contactKind = hard ? RandomInt(8) + 3 : RandomInt(4) - 1;
    // The catcher's ball gets fixed values in place of the drawn ones, and with the type at 0 it
    // skips the hard-hit test below.
    if (fielder == POS_C) {
        m_contactKind = 11;
        m_battedBallType = 0;
        m_groundBallZone = 5;
    }
    if (m_battedBallType == 1 && !m_outcomeChanged && fielder != POS_C) {
        int a = RandomInt(180);
        CPlayer* player = GetFielder(fielder);
        int rating = player ? player->GetPositionRating(fielder) : 0;
        // The better the man at his position, the less gets past him: k is 85 of 180 at rating 1
        // and 42 at rating 2, nearly half and a quarter. At rating 0, or with nobody there, 350 is
        // above any draw and the ball always gets through.
        int k = rating <= 0 ? 350 : rating == 1 ? 85 : rating == 2 ? 42 : 0;
        if (k >= a) {
            m_changedOutcome = OUTCOME_SINGLE;
            if ((fielder == POS_1B || fielder == POS_3B) && RandomInt(3) == 1) m_changedOutcome = OUTCOME_DOUBLE;
            m_changedFielder = fielder;
            m_changedZone = m_groundBallZone;
            m_changedAirBall = 0;
            // Only the new outcome is noted here, with no out and no credit; the flag also keeps
            // the same ball from being changed a second time.
            m_outcomeChanged = 1;
            return;
        }
    }
    if (CheckFieldingError(fielder, false, 1)) return;

    const int zone = m_groundBallZone;
    // A rare play in which the runner is out and the batter takes first: the man from first in
    // zone 7, the man from second in zone 3. It needs fewer than two out, as play goes on after
    // it.
    if (((zone == 7 && m_runnerOnFirst) || (zone == 3 && m_runnerOnSecond)) && RandomInt(500) == 1 && m_outs < 2) {
        bool fromFirst = zone == 7 && m_runnerOnFirst;
        EmitPlayEvent(fromFirst ? 190001 : 190000);
        m_contactKind = RandomInt(4) + 4;
        ScoreRunnerFromThird();
        // The runner is handed over before his base is cleared below; the other way round the call
        // would get a null.
        TakeErrorOutPlace(fromFirst ? m_runnerOnFirst : m_runnerOnSecond, m_batter);
        if (fromFirst)
            m_runnerOnFirst = nullptr;
        else
            m_runnerOnSecond = nullptr;
        // The runner ahead moves first, and the batter takes first only when its runner has gone.
        AdvanceRunnerFromSecond(1);
        AdvanceRunnerFromFirst(1);
        m_runnerOnFirst = m_batter;
        ++m_outs;
        CreditBatterOut(*this);
        CreditPitcherOut(*this, 1, 1, 1);
        return;
    }

    // Settles who makes the putout before the event goes out. A hard ball of contact 9 in zone 8
    // is a tag on the batter; a soft one in the same zone with r at 6 sets neither flag, and the
    // first baseman takes it alone.
    if (fielder == POS_1B) {
        m_pitcherCoversFirst = 0;
        m_tagsBatter = 0;
        int r = RandomInt(10) - 1;
        if (m_contactKind >= 8 && (zone == 8 || zone == 9))
            m_tagsBatter = 1;
        else
            m_pitcherCoversFirst = (r < 3 || zone <= 7 || hard) ? 1 : 0;
    }

    // The catcher makes the force at home himself, a putout without an assist. The batter reaches
    // first in place of the man from third, but with two out already the half-inning is over and
    // nobody moves up.
    if (fielder == POS_C && BasesLoaded()) {
        CreditFielding(POS_C, 0, 1, 0, 0);
        EmitPlayEvent(80002);
        CreditBatterOut(*this);
        CreditPitcherOut(*this, 1, 1, 1);
        if (m_outs != 2) TakeErrorOutPlace(m_runnerOnThird, m_batter);
        m_runnerOnThird = nullptr;
        if (m_outs != 2) {
            AdvanceRunnerFromFirst(1);
            m_runnerOnFirst = m_batter;
        }
        ++m_outs;
        return;
    }

    EmitPlayEvent(PlayEventCode(PLAY_GROUND_OUT));
    // m_outs still holds the count from before this play; at 2 this out ends the half-inning, so
    // no runner scores or advances.
    if (m_outs != 2) {
        const bool infieldIn = m_alignment == OPT_INFIELD_IN;
        if (GroundOutScoresRunnerFromThird(fielder, hard)) ScoreRunnerFromThird();
        // Decides whether the man on second goes too. With the infield back he moves on a ball to
        // the first or second baseman, or on one through zone 5 that the pitcher did not field if
        // third is empty; otherwise only the man on first is moved.
        if (m_hitAndRunOn || (!infieldIn && (fielder == POS_1B || fielder == POS_2B)) ||
            (!infieldIn && zone == 5 && fielder != POS_P && !m_runnerOnThird)) {
            AdvanceRunnerFromSecond(1);
            AdvanceRunnerFromFirst(1);
        } else {
            AdvanceRunnerFromFirst(1);
        }
    }
    CreditBatterOut(*this);
    CreditPitcherOut(*this, 1, 1, 1);
    // Other fielders throw to first for an assist and a putout. The first baseman tosses to the
    // pitcher when he covers, or else makes the putout unassisted.
    if (fielder != POS_1B) {
        CreditFielding(fielder, 1, 0, 0, 0);
        CreditFielding(POS_1B, 0, 1, 0, 0);
    } else if (m_pitcherCoversFirst) {
        CreditFielding(POS_1B, 1, 0, 0, 0);
        CreditFielding(POS_P, 0, 1, 0, 0);
    } else {
        CreditFielding(POS_1B, 0, 1, 0, 0);
    }
    ++m_outs;

    // The thrower can be hurt only after the out is complete, so the play stands whatever happens
    // to him. The event goes out before he is replaced, while he is still at his position.
    if (fielder != POS_1B && fielder != POS_P) {
        CPlayer* thrower = GetFielder(fielder);
        if (thrower && RollInjury(thrower, 2)) {
            m_injuryOnPlay = 1;
            EmitPlayEvent(PlayEventCode(PLAY_INJURY, 0, 0, 0, 2));
            PromptAfterInjury(m_humanSubstitutions[m_fieldingSide]);
            ReplaceInjuredFielder();
            AfterInjuryReplacement();
        }
    }
}

// Puts out the man from first at second. With two out any base will do, so many balls go to first
// instead; with fewer, only the catcher's ball, the hit and run and contact of 8 or more do.
void CGame::PlayForceAtSecond(bool fewerThanTwoOuts) {
    const int fielder = m_ballFielder;
    m_throwBase = 2;
    m_receivingFielder = (fielder == POS_2B || fielder == POS_1B) ? POS_SS : POS_2B;
    const int receiver = m_receivingFielder;
    if (!fewerThanTwoOuts) {
        if (fielder == POS_C || m_hitAndRunOn || (fielder == POS_2B && m_groundBallZone != 5) ||
            ((fielder == POS_3B || fielder == POS_SS) && CoinFlip()) || m_contactKind > 7 || m_groundBallZone == 7) {
            PlayGroundOut();
            return;
        }
        if (CheckFieldingError(fielder, true, 2)) return;
        CreditFielding(fielder, 1, 0, 0, 0);
        CreditFielding(receiver, 0, 1, 0, 0);
        EmitPlayEvent(RandomInt(3) == 1 ? 160010 : 160000);
        CreditBatterOut(*this);
        CreditPitcherOut(*this, 1, 1, 1);
        ++m_outs;
        return;
    }
    if (fielder == POS_C || m_hitAndRunOn || m_contactKind >= 8) {
        PlayGroundOut();
        return;
    }
    if (CheckFieldingError(fielder, true, 2)) return;
    // Fielder and receiver are written into the code: positions 6 and 4 give 170003 + 6000 + 400 =
    // 176403, or 176413 with the extra ten.
    int code = 170003 + 1000 * fielder + 100 * receiver + (RandomInt(10) - 1 < 4 ? 10 : 0);
    EmitPlayEvent(code);
    CreditBatterOut(*this);
    CreditPitcherOut(*this, 1, 1, 1);
    CreditFielding(fielder, 1, 0, 0, 0);
    CreditFielding(receiver, 0, 1, 0, 0);
    ++m_outs;
    TakeErrorOutPlace(m_runnerOnFirst, m_batter);
    m_runnerOnFirst = nullptr;
    // The runners ahead move before the batter is put on first, which is free because the forced
    // man has been taken off it.
    ScoreRunnerFromThird();
    AdvanceRunnerFromSecond(1);
    m_runnerOnFirst = m_batter;
}

// The third baseman makes this force himself, so he gets a putout and nobody an assist. Contact
// above 7 sends the ball to first through PlayGroundOut.
void CGame::PlayForceAtThird(bool fewerThanTwoOuts) {
    const int fielder = m_ballFielder;
    if (!fewerThanTwoOuts) {
        m_contactKind = CoinFlip() ? RandomInt(12) - 1 : RandomInt(8) - 1;
        if (m_contactKind > 7) {
            PlayGroundOut();
            return;
        }
        if (CheckFieldingError(fielder, true, 0)) return;
        m_throwBase = 5;
        CreditFielding(POS_3B, 0, 1, 0, 0);
        EmitPlayEvent(RandomInt(3) == 1 ? 180010 : 180000);
        CreditBatterOut(*this);
        CreditPitcherOut(*this, 1, 1, 1);
        TakeErrorOutPlace(m_runnerOnSecond, m_batter);
        m_runnerOnSecond = nullptr;
        if (m_outs != 2) {
            AdvanceRunnerFromFirst(1);
            ScoreRunnerFromThird();
        }
        m_runnerOnFirst = m_batter;
        ++m_outs;
        return;
    }
    // Unlike the branch above, nothing is drawn here: the contact kind is the one set before the
    // call.
    if (m_contactKind > 7) {
        PlayGroundOut();
        return;
    }
    if (CheckFieldingError(fielder, false, 1)) return;
    CreditFielding(POS_3B, 0, 1, 0, 0);
    EmitPlayEvent(170040);
    CreditBatterOut(*this);
    CreditPitcherOut(*this, 1, 1, 1);
    TakeErrorOutPlace(m_runnerOnSecond, m_batter);
    m_runnerOnSecond = nullptr;
    ScoreRunnerFromThird();
    AdvanceRunnerFromFirst(1);
    m_runnerOnFirst = m_batter;
    ++m_outs;
}

// The throw goes to the catcher and the man from third is out, so no run is scored here. There is
// no fallback to first; only an error stops the play.
void CGame::PlayForceAtHome(bool fewerThanTwoOuts) {
    const int fielder = m_ballFielder;
    m_contactKind = RandomInt(12) - 1;
    if (CheckFieldingError(fielder, false, 4)) return;
    CreditFielding(fielder, 1, 0, 0, 0);
    CreditFielding(POS_C, 0, 1, 0, 0);
    CreditBatterOut(*this);
    CreditPitcherOut(*this, 1, 1, 1);
    if (!fewerThanTwoOuts) {
        m_throwBase = 2;
        EmitPlayEvent(PlayEventCode(PLAY_FORCE_AT_HOME));
    } else {
        EmitPlayEvent(170050);
    }
    TakeErrorOutPlace(m_runnerOnThird, m_batter);
    m_runnerOnThird = nullptr;
    AdvanceRunnerFromFirst(1);
    m_runnerOnFirst = m_batter;
    ++m_outs;
}

// Adds two outs and so expects fewer than two on entry. The catcher's ball, and the second
// baseman's in zone 7, yield a single out at most.
void CGame::PlayDoublePlay() {
    const int fielder = m_ballFielder;
    if (fielder == POS_C || (fielder == POS_2B && m_groundBallZone == 7)) {
        PlayGroundOut();
        return;
    }
    m_throwBase = 2;
    int code = 150020 + 1000 * fielder;
    m_receivingFielder = CoveringSecond(fielder);
    // Set before anyone scores, so that a run on the double play brings no run batted in. It stays
    // set until the next plate appearance's draw clears it.
    m_noRbi = 1;

    // With the bases loaded the lead runner is cut down at home and the batter at first, so no run
    // scores. The receiver becomes the catcher in place of the man covering second.
    if ((fielder == POS_P || m_alignment == OPT_INFIELD_IN) && BasesLoaded()) {
        m_battedBallType = 0;
        m_receivingFielder = POS_C;
        CreditFielding(fielder, 1, 1, 0, 1);
        CreditFielding(POS_C, 1, 1, 0, 1);
        CreditFielding(POS_1B, 0, 1, 0, 1);
        code += 3;
        m_contactKind = RandomInt(3) + 3;
        EmitPlayEvent(code);
        CreditBatterOut(*this);
        CountGroundedIntoDoublePlay(*this);
        CreditPitcherOut(*this, 1, 1, 2);
        m_outs += 2;
        m_runnerOnThird = nullptr;
        if (m_outs < 3) AdvanceRunnerFromFirst(1);
        return;
    }

    enum { ORDINARY, HIMSELF, AROUND_THIRD } kind = ORDINARY;
    if (fielder == POS_3B && m_groundBallZone == 1 && m_runnerOnSecond && CoinFlip())
        kind = AROUND_THIRD;
    else if ((fielder == POS_2B || fielder == POS_SS) && RandomInt(20) == 1)
        kind = HIMSELF;
    // The last digit tells the kind: for position 5 the ordinary play is 155020 and the one around
    // third 155022.
    code += kind == AROUND_THIRD ? 2 : (kind == HIMSELF ? 1 : 0);
    m_contactKind = m_battedBallType == 1 ? RandomInt(3) + 3 : RandomInt(8) - 1;
    if (CheckFieldingError(fielder, true, 0)) return;
    const int receiver = m_receivingFielder;
    if (kind == AROUND_THIRD) {
        CreditFielding(POS_3B, 1, 1, 0, 1);
        CreditFielding(POS_1B, 0, 1, 0, 1);
    } else if (kind == HIMSELF) {
        CreditFielding(fielder, 1, 1, 0, 1);
        CreditFielding(POS_1B, 0, 1, 0, 1);
    } else {
        // The receiver makes the force and relays to first. A first baseman who began the play has
        // his double play from the assist already, so his putout passes 0 and it is not counted
        // twice.
        CreditFielding(receiver, 1, 1, 0, 1);
        CreditFielding(fielder, 1, 0, 0, 1);
        CreditFielding(POS_1B, 0, 1, 0, fielder == POS_1B ? 0 : 1);
    }
    EmitPlayEvent(code);
    CreditBatterOut(*this);
    CountGroundedIntoDoublePlay(*this);
    CreditPitcherOut(*this, 1, 1, 2);
    m_outs += 2;
    if (kind == AROUND_THIRD)
        m_runnerOnSecond = nullptr;
    else
        m_runnerOnFirst = nullptr;
    // From one out the play ends the half-inning and the man on third does not score; from none
    // out there are two now and the runners go on.
    if (m_outs >= 3) return;
    ScoreRunnerFromThird();
    // The man put out differs: around third it was the one from second, so the man on first moves
    // up; otherwise it was the one from first, and the man on second does.
    if (kind == AROUND_THIRD)
        AdvanceRunnerFromFirst(1);
    else
        AdvanceRunnerFromSecond(1);
}

void CGame::PlayTriplePlay() {
    const int fielder = m_ballFielder;
    if (fielder == POS_C) {
        PlayGroundOut();
        return;
    }
    m_contactKind = RandomInt(4) + 3;
    m_receivingFielder = CoveringSecond(fielder);
    m_throwBase = 2;
    EmitPlayEvent(140001);
    CreditFielding(fielder, 1, 1, 0, 1);
    CreditFielding(m_receivingFielder, 1, 1, 0, 1);
    CreditFielding(POS_1B, 1, 1, 0, 1);
    CreditFielding(POS_C, 0, 1, 0, 1);
    m_outs += 3;
    CreditBatterOut(*this);
    CountGroundedIntoDoublePlay(*this);
    CreditPitcherOut(*this, 1, 1, 2);
    // The batter was counted in the call before; this one adds only the third out.
    CreditPitcherOut(*this, 0, 0, 1);
    m_runnerOnFirst = nullptr;
    m_runnerOnThird = nullptr;
}

// The base, 1 to 3, is that of the runner doubled off. Only he is taken off; the others hold, and
// the batter is out on the catch.
void CGame::PlayLineDriveDoublePlay(int base) {
    const int fielder = m_ballFielder;
    // An outfielder throws to the man of that base, and the base goes into the code: 292003 for
    // second.
    if (fielder >= 7) {
        static const int MAN_ON_BASE[4] = {0, POS_1B, POS_2B, POS_3B};
        m_receivingFielder = MAN_ON_BASE[base];
        CreditFielding(fielder, 1, 1, 0, 1);
        CreditFielding(m_receivingFielder, 0, 1, 0, 1);
        EmitPlayEvent(290003 + 1000 * base);
    } else if (base == 1 || base == 3) {
        // An infielder doubles off the man at first or third by himself, with two putouts and no
        // assist.
        CreditFielding(fielder, 0, 2, 0, 1);
        EmitPlayEvent(290000 + 1000 * base);
    } else if (CoinFlip() && CoinFlip() && CoinFlip()) {
        CreditFielding(fielder, 0, 2, 0, 1);
        EmitPlayEvent(292002);
    } else {
        m_receivingFielder = fielder == POS_SS ? POS_2B : POS_SS;
        CreditFielding(fielder, 1, 1, 0, 1);
        CreditFielding(m_receivingFielder, 0, 1, 0, 1);
        EmitPlayEvent(292001);
    }
    if (base == 1) m_runnerOnFirst = nullptr;
    if (base == 2) m_runnerOnSecond = nullptr;
    if (base == 3) m_runnerOnThird = nullptr;
    m_outs += 2;
    CreditBatterOut(*this);
    CreditPitcherOut(*this, 1, 1, 2);
}

void CGame::PlayLineDriveTriplePlay() {
    const int fielder = m_ballFielder;
    if (fielder < 7) {
        // Only a liner in zone 5 can be turned by one man, who then gets all three putouts; other
        // infield liners go by way of second and first.
        if (m_ballZone == 5 && CoinFlip()) {
            CreditFielding(fielder, 0, 3, 0, 1);
            EmitPlayEvent(140002);
        } else {
            m_receivingFielder = (fielder == POS_2B || fielder == POS_1B) ? POS_SS : POS_2B;
            CreditFielding(fielder, 1, 1, 0, 1);
            CreditFielding(m_receivingFielder, 1, 1, 0, 1);
            CreditFielding(POS_1B, 0, 1, 0, 1);
            EmitPlayEvent(140003);
        }
    } else {
        m_receivingFielder = CoinFlip() ? POS_2B : POS_SS;
        CreditFielding(fielder, 1, 1, 0, 1);
        CreditFielding(m_receivingFielder, 1, 1, 0, 1);
        CreditFielding(POS_1B, 0, 1, 0, 1);
        EmitPlayEvent(140004);
    }
    m_runnerOnFirst = nullptr;
    m_runnerOnSecond = nullptr;
    m_outs += 3;
    CreditBatterOut(*this);
    CreditPitcherOut(*this, 1, 1, 2);
    CreditPitcherOut(*this, 0, 0, 1);
}

// Kind 1 is out at first, 2 at second, and anything else at third.
void CGame::ThrowOutStretchingBatter(int kind) {
    const int fielder = m_ballFielder;
    if (kind == 1) {
        CreditFielding(fielder, 1, 0, 0, 0);
        CreditFielding(POS_1B, 0, 1, 0, 0);
        m_receivingFielder = POS_1B;
        EmitPlayEvent(211000);
        ++m_outs;
        // Out at first means there was no hit: the single is held back and the batter charged with
        // an out. The other kinds add only the out to the pitcher and leave the batter's line
        // alone.
        m_singleNotCredited = 1;
        CreditBatterOut(*this);
        CreditPitcherOut(*this, 1, 1, 1);
        return;
    }
    if (kind == 2) {
        CreditFielding(fielder, 1, 0, 0, 0);
        int cover;
        // The shortstop covers from zone 6 up, the second baseman up to zone 4, and in zone 5 a
        // coin decides.
        if (m_ballZone >= 6)
            cover = POS_SS;
        else if (m_ballZone <= 4)
            cover = POS_2B;
        else
            cover = CoinFlip() ? POS_SS : POS_2B;
        CreditFielding(cover, 0, 1, 0, 0);
        m_receivingFielder = cover;
        EmitPlayEvent(212000);
        ++m_outs;
        CreditPitcherOut(*this, 0, 0, 1);
        return;
    }
    // Stays 0 when the throw goes straight to third. Only balls from center and right field take a
    // relay man, who gets an assist of his own.
    m_receivingFielder = 0;
    CreditFielding(fielder, 1, 0, 0, 0);
    int relay = 0;
    if (fielder == POS_CF)
        relay = CoinFlip() ? POS_SS : POS_2B;
    else if (fielder == POS_RF)
        relay = POS_2B;
    CreditFielding(POS_3B, 0, 1, 0, 0);
    if (relay) {
        CreditFielding(relay, 1, 0, 0, 0);
        m_receivingFielder = relay;
    }
    EmitPlayEvent(213000);
    ++m_outs;
    CreditPitcherOut(*this, 0, 0, 1);
}
