// The hit handlers: the shape of each single, double, triple and home run,
// the fielders who take hits away, the runners who try for more, and the
// strikeout with its dropped third strikes.

#include "game/Game.h"
#include "game/GameCredits.h"
#include "narration/PlayEvents.h"
#include "scorebook/GameNotes.h"
#include "ui/helpers/Helpers.h"

namespace {

// Range of a fielder who may take a hit away, by his rating at the position.
int RangeChance(int rating, int five, int four) { return rating == 5 ? five : (rating == 4 ? four : 0); }

// An empty position rates 0, for which RangeChance gives 0, so nobody there can take a hit away.
int RatingAt(CGame& game, int position) {
    CPlayer* fielder = game.GetFielder(position);
    return fielder ? fielder->GetPositionRating(position) : 0;
}

// With nobody at the position the arm counts as 0, the weakest; callers scale their throw-out
// chance from it.
int ArmOf(CGame& game, int position) {
    CPlayer* fielder = game.GetFielder(position);
    return fielder ? fielder->m_outfieldArm : 0;
}

// Fielder, contact and depth of an extra-base hit to the outfield by its
// zone; a coin is drawn for each choice in the order fielder, contact, depth.
void OutfieldHitShape(int zone, int& fielder, int& contact, int& depth) {
    auto split = [](int a, int b) { return CoinFlip() ? a : b; };
    switch (zone) {
        case 1:
            fielder = POS_LF;
            // RandomInt(n) draws from 1 to n, so the contact here is 2 or 3 on heads and 9 on
            // tails. Zones 1 and 7, down the lines, have a fixed fielder and depth 0, so they draw
            // no coin for those.
            contact = CoinFlip() ? RandomInt(2) + 1 : 9;
            depth = 0;
            break;
        case 2:
            fielder = POS_LF;
            contact = RandomInt(2) + 3;
            depth = 3;
            break;
        case 3:
        case 8:
            // The zones between two outfielders draw one of the pair. Zones 3 and 8 share a shape,
            // as do 5 and 9 but for the contact, 2 to 3 against 3 to 4. Depth is 3 or 0 on a coin,
            // while zones 2, 4 and 6 are always at depth 3.
            fielder = split(POS_LF, POS_CF);
            contact = CoinFlip() ? RandomInt(2) + 1 : 9;
            depth = split(3, 0);
            break;
        case 4:
            fielder = POS_CF;
            contact = RandomInt(2) + 2;
            depth = 3;
            break;
        case 5:
            fielder = split(POS_RF, POS_CF);
            contact = CoinFlip() ? RandomInt(2) + 1 : 9;
            depth = split(3, 0);
            break;
        case 6:
            fielder = POS_RF;
            contact = RandomInt(2) + 2;
            depth = 3;
            break;
        case 7:
            fielder = POS_RF;
            contact = CoinFlip() ? RandomInt(2) + 1 : 9;
            depth = 0;
            break;
        default:  // 9, the right-center gap
            fielder = split(POS_RF, POS_CF);
            contact = CoinFlip() ? RandomInt(2) + 2 : 9;
            depth = split(3, 0);
            break;
    }
}

// Notes an extra-base hit for the box score, in the slot its count in the
// batter's game line gives, while fewer than five of its kind are noted.
void NoteExtraBaseHit(CGame& game, int kind) {
    CPlayer* batter = game.m_batter;
    if (!batter) return;
    // The order of this array must match the kind numbers, since the same kind also picks the row
    // of m_gameExtraBaseHits.
    const int counts[3] = {batter->m_gameBatting.m_homeRuns, batter->m_gameBatting.m_doubles,
                           batter->m_gameBatting.m_triples};
    const int slot = counts[kind];
    if (slot < 0 || slot >= CPlayer::EXTRA_BASE_EVENTS) return;
    CExtraBaseHitEvent& note = batter->m_gameExtraBaseHits[kind][slot];
    note.m_pitcherId = game.m_pitcher ? game.m_pitcher->m_id : 0;
    note.m_outs = game.m_outs;
    // The hit handlers call this before they move anyone up, so the count is of the men on base
    // when the ball was hit.
    note.m_runnersOn = game.CountRunners();
    note.m_inning = game.m_inning;
}

}  // namespace

// Zones count from 1 and the park's array from 0. Unlike GetWallHeight this one does not fold the
// gap zones 8 and 9 into others: they give 0, as does a missing park. PlayHomeRun draws only zones
// 1 to 7.
int CGame::GetFenceDistance(int zone) {
    if (zone < 1 || zone > 7 || !m_park) return 0;
    return m_park->m_fenceDistances[zone - 1];
}

int CGame::GetWallHeight(int zone) {
    // The gaps have no wall entry of their own: zone 8 borrows that of zone 3 and zone 9 that of
    // zone 5. Without a park or with a bad zone the height is 8, low enough for PlayDouble's test
    // of a ball over the wall.
    if (zone == 8) zone = 3;
    if (zone == 9) zone = 5;
    if (zone < 1 || zone > 7 || !m_park) return 8;
    return m_park->m_wallHeights[zone - 1];
}

// ---------------------------------------------------------------------------
// Singles

void CGame::PlaySingle() {
    m_ballDepth = 2;
    int v = RandomInt(100);
    // A hit that comes in with m_outcomeChanged set keeps the kind of ball already chosen: 55
    // forces the air branch and 1 the ground branch. The fielder and zone then come from the
    // m_changed fields, and the test for taking the hit away is skipped, so it can't turn the play
    // round again.
    if (m_outcomeChanged) v = m_changedAirBall ? 55 : 1;
    const bool right = m_batsRight != 0;

    if (v <= 54) {
        // On the ground.
        int zone, fielder;
        const int t = RandomInt(100);
        const int bands[5] = {1, 3, 5, 7, 9};
        // From 1 to 100 the bands get 4, 40, 30, 20 and 6 draws, from the batter's pull line to
        // the opposite one. A draw of 30 is band 1: zone 3 for a batter on the right side, zone 7
        // for one on the left.
        const int band = t < 5 ? 0 : t < 45 ? 1 : t < 75 ? 2 : t < 95 ? 3 : 4;
        zone = right ? bands[band] : bands[4 - band];
        m_groundBallZone = zone;
        switch (zone) {
            case 1: fielder = POS_3B; break;
            case 3: fielder = RandomInt(100) < 60 ? POS_SS : POS_3B; break;
            case 5: fielder = CoinFlip() ? POS_SS : POS_2B; break;
            case 7: fielder = RandomInt(100) < 60 ? POS_2B : POS_1B; break;
            default: fielder = POS_1B; break;
        }
        m_ballFielder = fielder;
        if (!m_outcomeChanged) {
            // The draw runs from 2 to 501, so a fielder rated 5 takes away 84 hits in 500, one
            // rated 4 takes 41, and lower ratings none. With the lines guarded, a ball in zone 1
            // or 9 is always taken.
            const int r = RandomInt(500) + 1;
            const int k = RangeChance(RatingAt(*this, fielder), 85, 42);
            if (r <= k || (m_alignment == OPT_GUARD_LINES && (zone == 1 || zone == 9))) {
                // A hit taken away leaves its new outcome, fielder and zone in the m_changed
                // fields and returns before any event is emitted or runner moved. Nothing may be
                // credited or advanced ahead of this point.
                m_outcomeChanged = 1;
                m_changedOutcome = OUTCOME_BALL_IN_PLAY;
                m_changedFielder = fielder;
                m_changedZone = zone;
                m_changedAirBall = 0;
                return;
            }
        } else {
            fielder = m_ballFielder = m_changedFielder;
            zone = m_groundBallZone = m_changedZone;
        }
        m_battedBallType = 1;
        const int speed = m_batter ? m_batter->m_speed : 0;
        // A speed of 3 gives 26 chances in 200, a speed of 0 still 5. A ball to the first baseman
        // is never an infield hit.
        const bool infieldHit = RandomInt(200) <= 7 * speed + 5 && fielder != POS_1B;
        int code;
        if (infieldHit) {
            code = 43000;
            m_contactKind = CoinFlip() ? RandomInt(4) + 7 : RandomInt(4) + 3;
        } else {
            code = 41000;
            m_contactKind = RandomInt(4) + 3;
        }
        code += 10 * fielder;
        m_receivingFielder = zone == 5 ? POS_CF : (zone > 5 ? POS_RF : POS_LF);
        bool pitcherHurt = false;
        // The injury is rolled before the event goes out because it changes the event's code;
        // 43009 replaces the code with the fielder in it. The new pitcher comes in only after the
        // runners and batter have been placed.
        if (infieldHit && m_pitcher && RollInjury(m_pitcher, 3)) {
            pitcherHurt = true;
            code = 43009;
        }
        EmitPlayEvent(code);
        // The lead runner moves first, so each base is empty before the man behind him takes it.
        // The other hits keep the same order.
        ScoreRunnerFromThird();
        AdvanceRunnerFromSecond(1);
        AdvanceRunnerFromFirst(1);
        PlaceBatterOn(1);
        if (pitcherHurt) {
            EmitPlayEvent(700003);
            PromptAfterInjury(true);
            ReplaceInjuredPitcher();
            AfterInjuryReplacement();
        }
        // An infield hit ends here. What follows is for a ball that went through to the outfield,
        // and works on the runners where they now stand: the man on third was on second when the
        // ball was hit.
        if (infieldHit) return;

        const int outs = m_outs;
        auto sendHome = [&]() {
            // The throw home comes from the outfielder who picked the ball up, not from the
            // infielder it got past, so the ball's fielder is switched before the runner is sent.
            m_ballFielder = m_receivingFielder;
            SendRunnerFromThird(false);
        };
        // Three cases bring the man on third home with no throw: a hit and run, a full count with
        // two out, when the runners start with the pitch, and two out with a runner faster than 3.
        // The coin below is for a slower man with two out or a fast one with fewer.
        if (m_hitAndRunOn) ScoreRunnerFromThird();
        if (outs == 2 && m_balls == 3 && m_strikes == 2) ScoreRunnerFromThird();
        if (outs == 2 && m_runnerOnThird && m_runnerOnThird->m_speed > 3) ScoreRunnerFromThird();
        if (m_runnerOnThird && (outs == 2 || m_runnerOnThird->m_speed > 3) && CoinFlip()) {
            sendHome();
            return;
        }
        if (m_hitAndRunOn) {
            AdvanceRunnerFromSecond(1);
            return;
        }
        if ((zone == 1 || zone == 9) && CoinFlip()) {
            if (m_runnerOnThird) {
                sendHome();
                return;
            }
        }
        if (zone >= 5 && m_runnerOnSecond && outs == 2) {
            AdvanceRunnerFromSecond(1);
            return;
        }
        // On a ball to center or right a runner faster than 3 is sent from second, one of exactly
        // 3 only on heads, and a slower one stays.
        if (zone >= 5 && m_runnerOnSecond && m_runnerOnSecond->m_speed >= 3 &&
            (m_runnerOnSecond->m_speed > 3 || CoinFlip())) {
            m_ballFielder = m_receivingFielder;
            SendRunnerFromSecond(false);
        }
        return;
    }

    // In the air.
    int fielder;
    {
        // Taking 1 off makes the draw 0 to 9, so the bands are 40, 40 and 20 percent: the pull
        // field, center and the opposite field.
        const int t = RandomInt(10) - 1;
        const int band = t < 4 ? 0 : (t < 8 ? 1 : 2);
        const int toRight[3] = {POS_LF, POS_CF, POS_RF};
        const int toLeft[3] = {POS_RF, POS_CF, POS_LF};
        fielder = right ? toRight[band] : toLeft[band];
        if (m_outcomeChanged) fielder = m_changedFielder;
    }
    int zone;
    {
        // The zone has to suit the fielder. Left field gets zones 1, 2, 3 and 8 at 30, 20, 30 and
        // 20 percent, and center field 8, 3, 4, 5 and 9 at 20 percent each.
        const int t = RandomInt(10) - 1;
        if (fielder == POS_LF)
            zone = t <= 2 ? 1 : t <= 4 ? 2 : t <= 7 ? 3 : 8;
        else if (fielder == POS_CF)
            zone = t <= 1 ? 8 : t <= 3 ? 3 : t <= 5 ? 4 : t <= 7 ? 5 : 9;
        else
            zone = t <= 2 ? 7 : t <= 4 ? 5 : t <= 7 ? 6 : 9;
        if (m_outcomeChanged) zone = m_changedZone;
    }
    m_ballFielder = fielder;
    m_ballZone = zone;
    if (!m_outcomeChanged) {
        const int r = RandomInt(500);
        // The base chance is shifted by field. For a rating of 4 the 42 becomes 34 in center, 48
        // in left and 55 in right, out of 500.
        int k = RangeChance(RatingAt(*this, fielder), 85, 42);
        if (fielder == POS_CF) k = RoundHalfUp(k - 0.2 * k);
        if (fielder == POS_LF) k = RoundHalfUp(k + 0.15 * k);
        if (fielder == POS_RF) k = RoundHalfUp(k + 0.3 * k);
        if (r <= k) {
            m_outcomeChanged = 1;
            m_changedOutcome = OUTCOME_BALL_IN_PLAY;
            m_changedFielder = fielder;
            m_changedZone = zone;
            m_changedAirBall = 1;
            // Tells this fly apart from one taken away from a double, for which PlayDouble sets
            // the field to 1.
            m_changedFromDouble = 0;
            return;
        }
    }
    m_battedBallType = 2;
    m_ballDepth = RandomInt(2);
    // The air single's own contact: a line drive (9) one time in three, else
    // a fly of the kinds 6 to 7; it decides the throws below.
    m_contactKind = RandomInt(3) == 1 ? 9 : RandomInt(2) + 5;
    const int r = RandomInt(1000);
    const int a = 20 * ArmOf(*this, fielder);
    const int speed = m_batter ? m_batter->m_speed : 0;
    // A slow batter is thrown out at first by a right fielder with the top arm, one time in a
    // thousand. The runners move up only if that was not the third out.
    if (speed < 3 && fielder == POS_RF && ArmOf(*this, POS_RF) == 5 && (zone == 6 || zone == 7) &&
        RandomInt(1000) == 1) {
        ThrowOutStretchingBatter(1);
        if (m_outs < 3) {
            ScoreRunnerFromThird();
            AdvanceRunnerFromSecond(1);
            AdvanceRunnerFromFirst(1);
        }
        return;
    }
    // A line drive near a line or into the gaps, with first base empty, may tempt the batter to
    // second. An arm of 5 makes the limit 100, so he is out on 99 draws in 1000.
    if (r < a && (zone == 1 || zone >= 7) && m_contactKind == 9 && !m_runnerOnFirst) {
        ThrowOutStretchingBatter(2);
        AdvanceRunnerFromSecond(2);
        return;
    }
    EmitPlayEvent(42000);
    ScoreRunnerFromThird();
    AdvanceRunnerFromSecond(1);
    AdvanceRunnerFromFirst(1);
    PlaceBatterOn(1);
    if (m_hitAndRunOn) {
        ScoreRunnerFromThird();
        AdvanceRunnerFromSecond(1);
        return;
    }
    // The man now on third came from second. Once he is fast enough or wins his coin this returns
    // whether or not he is sent, so the man behind him does not try on the same ball.
    if (m_runnerOnThird && (m_runnerOnThird->m_speed >= 3 || CoinFlip())) {
        if (m_contactKind == 9 || m_outs == 2 || CoinFlip()) SendRunnerFromThird(false);
        return;
    }
    if (m_runnerOnSecond) {
        // These zones are the right side of the field, the longer throw to third, so a runner of
        // speed 3 or more goes; with two out any runner does. To the other zones he goes only with
        // two out, and not on a line drive.
        const bool deepZone = zone == 5 || zone == 6 || zone == 7 || zone == 9;
        if ((deepZone && (m_outs == 2 || m_runnerOnSecond->m_speed >= 3)) || (m_outs == 2 && m_contactKind != 9))
            SendRunnerFromSecond(false);
    }
}

// ---------------------------------------------------------------------------
// Doubles

void CGame::PlayDouble() {
    int v = RandomInt(100);
    // As in PlaySingle, a changed outcome forces its branch: 1 for the drive to the outfield, 71
    // for the ball down a line.
    if (m_outcomeChanged) v = m_changedAirBall ? 1 : 71;
    const bool right = m_batsRight != 0;

    if (v < 70) {
        const int t = RandomInt(100);
        // The bands get 29, 35, 10, 5, 5, 7, 5 and 4 draws in 100. The two tables mirror each
        // other, so a draw of 50 is zone 8 for a batter on the right side and zone 9 for one on
        // the left.
        const int band = t < 30 ? 0 : t < 65 ? 1 : t < 75 ? 2 : t < 80 ? 3 : t < 85 ? 4 : t < 92 ? 5 : t < 97 ? 6 : 7;
        const int toRight[8] = {1, 8, 9, 3, 7, 4, 2, 6};
        const int toLeft[8] = {7, 9, 8, 5, 1, 4, 6, 2};
        int zone = right ? toRight[band] : toLeft[band];
        int fielder, contact, depth;
        OutfieldHitShape(zone, fielder, contact, depth);
        m_contactKind = contact;
        if (!m_outcomeChanged) {
            const int r = RandomInt(500) + 1;
            // Chances are lower than for a single: a rating of 5 gives 55, raised to 66 in left
            // and 77 in right, against draws of 2 to 501.
            int k = RangeChance(RatingAt(*this, fielder), 55, 22);
            if (fielder == POS_LF) k = RoundHalfUp(k + 0.2 * k);
            if (fielder == POS_RF) k = RoundHalfUp(k + 0.4 * k);
            if (r <= k) {
                m_outcomeChanged = 1;
                m_changedOutcome = OUTCOME_BALL_IN_PLAY;
                m_changedFielder = fielder;
                m_changedZone = zone;
                m_changedAirBall = 1;
                m_changedFromDouble = 1;
                return;
            }
        } else {
            fielder = m_changedFielder;
            zone = m_changedZone;
        }
        m_ballDepth = depth;
        m_ballZone = zone;
        m_ballFielder = fielder;
        const int t2 = RandomInt(80);
        m_battedBallType = RandomInt(2) + 1;
        // One deep drive in 80 goes over a wall lower than 11 and out of play. Then the batter
        // can't be thrown out, the man on first gets just two bases and nobody is sent home.
        const bool overTheWall = depth == 3 && t2 < 2 && GetWallHeight(zone) < 11;
        if (overTheWall) m_battedBallType = 4;
        const int r = RandomInt(1000);
        // An arm of 5 in left or right gives 60, so the batter is out at third on 59 draws in
        // 1000; in center the limit is 50. The runners still take their bases, the man on first
        // all three.
        int a = 10 * ArmOf(*this, fielder);
        if (fielder == POS_LF || fielder == POS_RF) a += 10;
        NoteExtraBaseHit(*this, CPlayer::EXTRA_BASE_DOUBLES);
        if (r < a && !overTheWall) {
            ThrowOutStretchingBatter(3);
            ScoreRunnerFromThird();
            AdvanceRunnerFromSecond(2);
            AdvanceRunnerFromFirst(3);
            return;
        }
        EmitPlayEvent(51000);
        // Set after the event, which goes out with the depth the zone's shape gave; the runners
        // are then moved with the ball counted as deep.
        m_ballDepth = 3;
        ScoreRunnerFromThird();
        AdvanceRunnerFromSecond(2);
        // With two out, or on a hit and run, the runner on first was off early enough to score.
        // Otherwise he stops at third, where the coin below may send him on.
        if ((m_outs == 2 || m_hitAndRunOn) && !overTheWall)
            AdvanceRunnerFromFirst(3);
        else
            AdvanceRunnerFromFirst(2);
        PlaceBatterOn(2);
        if (m_runnerOnThird && !overTheWall && CoinFlip()) {
            SendRunnerFromThird(false);
            return;
        }
        if (!overTheWall) EmitPlayEvent(420000);
        return;
    }

    // Down a line.
    int side;
    {
        const int t = RandomInt(10);
        // One ball in ten goes down the opposite line. For a changed outcome the corner fielder
        // tells the side: the third baseman means the left line, anyone else the right.
        side = right ? (t < 2 ? 2 : 1) : (t < 2 ? 1 : 2);
        if (m_outcomeChanged) side = m_changedFielder == POS_3B ? 1 : 2;
    }
    const int zone = side == 1 ? 1 : 9;
    const int outfielder = side == 1 ? POS_LF : POS_RF;
    m_groundBallZone = zone;
    m_contactKind = RandomInt(4) + 3;
    if (!m_outcomeChanged) {
        const int corner = side == 1 ? POS_3B : POS_1B;
        const int r = RandomInt(400);
        const int k = RangeChance(RatingAt(*this, corner), 85, 42);
        // With the lines guarded the corner man always takes this ball. Otherwise a rating of 5
        // does it 85 times in 400 and a rating of 4 does it 42 times.
        if (r <= k || m_alignment == OPT_GUARD_LINES) {
            m_outcomeChanged = 1;
            m_changedOutcome = OUTCOME_BALL_IN_PLAY;
            m_changedFielder = corner;
            m_changedZone = zone;
            m_changedAirBall = 0;
            m_changedFromDouble = 0;
            return;
        }
    }
    m_ballFielder = outfielder;
    NoteExtraBaseHit(*this, CPlayer::EXTRA_BASE_DOUBLES);
    const int code = 52000 + 100 * side;
    const int r = RandomInt(1000);
    // Right field's limit is above left's for the same arm: an arm of 5 gives 85 there and 65 in
    // left, out of 1000. An arm of 0 in left gives -10, which no draw is under.
    int a = 15 * ArmOf(*this, outfielder);
    if (outfielder == POS_RF) a += 10;
    if (outfielder == POS_LF) a -= 10;
    if (r < a) {
        ThrowOutStretchingBatter(3);
        ScoreRunnerFromThird();
        AdvanceRunnerFromSecond(2);
        AdvanceRunnerFromFirst(3);
        return;
    }
    EmitPlayEvent(code);
    ScoreRunnerFromThird();
    AdvanceRunnerFromSecond(2);
    m_ballDepth = 3;
    if (m_outs == 2 || m_hitAndRunOn)
        AdvanceRunnerFromFirst(3);
    else
        AdvanceRunnerFromFirst(2);
    PlaceBatterOn(2);
    // The better the arm, the less often the runner tries: against a 5 he goes on one draw in
    // five, against a 3 on three, and against a 1 or less on each of them. A runner slower than 3
    // also needs heads.
    if (m_runnerOnThird && RandomInt(5) >= ArmOf(*this, outfielder) &&
        (m_runnerOnThird->m_speed >= 3 || CoinFlip())) {
        SendRunnerFromThird(false);
        return;
    }
    EmitPlayEvent(420000);
}

// ---------------------------------------------------------------------------
// Triples and home runs

void CGame::PlayTriple() {
    const int v = RandomInt(100);
    if (v < 30) {
        const int t = RandomInt(100);
        // The batter's side plays no part here. Zone 9 gets 35 draws in 100, zone 7 gets 29 and
        // zone 1 only the single draw of 80, since the long way round is on balls to the right.
        const int zone = t < 30 ? 7 : t < 65 ? 9 : t < 75 ? 8 : t < 80 ? 5 : t == 80 ? 1 : t < 87 ? 4 : t < 92 ? 3 : 6;
        int fielder, contact, depth;
        OutfieldHitShape(zone, fielder, contact, depth);
        m_contactKind = contact;
        m_ballDepth = depth;
        m_ballFielder = fielder;
        m_ballZone = zone;
        m_battedBallType = 2;
        NoteExtraBaseHit(*this, CPlayer::EXTRA_BASE_TRIPLES);
        // The code carries the shape in its digits: hundreds the zone, tens the fielder, ones the
        // depth.
        EmitPlayEvent(61000 + 100 * zone + 10 * fielder + depth);
    } else {
        // One line triple in 15 goes to left (side 1), the others to right.
        const int side = RandomInt(15) == 1 ? 1 : 2;
        m_contactKind = RandomInt(4) + 3;
        NoteExtraBaseHit(*this, CPlayer::EXTRA_BASE_TRIPLES);
        EmitPlayEvent(62000 + 100 * side);
    }
    ScoreRunnerFromThird();
    AdvanceRunnerFromSecond(2);
    AdvanceRunnerFromFirst(3);
    PlaceBatterOn(3);
}

void CGame::PlayHomeRun() {
    m_homeRunDistance = 0;
    const bool right = m_batsRight != 0;
    CPlayer* batter = m_batter;
    int zone;
    {
        const int t = RandomInt(100);
        // The pull side leads here too: zones 1 to 7 get 14, 20, 20, 15, 13, 10 and 8 draws in 100
        // for a batter on the right side, and the reverse for one on the left.
        const int band = t < 15 ? 0 : t < 35 ? 1 : t < 55 ? 2 : t < 70 ? 3 : t < 83 ? 4 : t < 93 ? 5 : 6;
        zone = right ? band + 1 : 7 - band;
    }
    const int sideGrade =
        batter ? batter->m_battingGrades[right ? CPlayer::GRADES_VS_RIGHT : CPlayer::GRADES_VS_LEFT][CPlayer::RATING_HR]
               : 0;
    const int overallGrade = batter ? batter->m_battingGrades[CPlayer::GRADES_OVERALL][CPlayer::RATING_HR] : 0;
    // A batter with little power has his zone drawn again, and never gets zone 4 in center. Three
    // times in four he pulls the ball, zones 1 to 3 from the right side or 5 to 7 from the left;
    // on two heads it goes to the two far zones opposite.
    if (sideGrade < 3) {
        const bool twoHeads = CoinFlip() && CoinFlip();
        if (right)
            zone = twoHeads ? RandomInt(2) + 5 : RandomInt(3);
        else
            zone = twoHeads ? RandomInt(2) : RandomInt(3) + 4;
    }
    int fielder;
    switch (zone) {
        case 1:
        case 2: fielder = POS_LF; break;
        case 3: fielder = CoinFlip() ? POS_LF : POS_CF; break;
        case 4: fielder = POS_CF; break;
        case 5: fielder = CoinFlip() ? POS_RF : POS_CF; break;
        default: fielder = POS_RF; break;
    }
    // The pull side decides a crushed ball: left field for a batter batting
    // right, right field (zones 4 to 7) for one batting left.
    const int t = RandomInt(80);
    // A grade of 10 passes the first test on 20 draws in 80.
    const bool crushed = t <= 2 * sideGrade && (right ? zone < 5 : zone > 3);
    const int fence = GetFenceDistance(zone);
    int distance;
    if (crushed) {
        distance = 415 + RandomInt(40);
        if (RandomInt(5) == 1) distance += RandomInt(20);
        if (overallGrade > 8 && RandomInt(3) == 1) distance += RandomInt(30);
        if (overallGrade >= 15 && RandomInt(3) == 1) distance += RandomInt(80);
        // The drawn distance, 416 to 455 before any extra, may fall short of a deep fence; a home
        // run must clear it, so it is then set 31 to 40 beyond.
        if (distance < fence) distance = fence + RandomInt(10) + 30;
    } else {
        distance = fence + RandomInt(10) + RandomInt(40) + 3;
        // An ordinary home run lands 5 to 53 beyond the fence. Past 450 it is drawn again closer
        // in: with a fence of 420, a draw of 455 becomes 421 to 430.
        if (distance > 450) distance = fence + RandomInt(10);
    }
    m_homeRunDistance = distance;

    // The three longest of the career, longest first: a new one pushes the
    // shorter ones down instead of overwriting the one it beats.
    if (batter) {
        uint16_t* longest = batter->m_longestHomeRuns;
        for (int i = 0; i < 3; ++i) {
            // A tie does not displace the distance it equals. With 430, 420 and 410 stored, a 425
            // skips the first, moves 420 down to third, drops 410 and takes second place. The
            // break keeps it from being entered again further down.
            if (distance <= longest[i]) continue;
            for (int j = 2; j > i; --j) longest[j] = longest[j - 1];
            longest[i] = static_cast<uint16_t>(distance);
            if (i == 0)
                AddGameNote(batter->FirstName() + " " + batter->LastName() +
                            " hit the longest homer of his career, it went " + IntToText(distance) + " feet.");
            break;
        }
    }

    m_contactKind = RandomInt(3) + 1;
    // Thousands hold the zone, hundreds whether it was crushed, tens the fielder: a crushed ball
    // to zone 3 is 73100 plus ten times the fielder.
    int code = 70000 + 1000 * zone + 100 * (crushed ? 1 : 0) + 10 * fielder;
    if (batter && batter->m_speed > 3 && RandomInt(300) == 1) code += 1;
    m_ballFielder = fielder;
    m_ballZone = zone;
    m_ballDepth = 3;
    EmitPlayEvent(code);
    NoteExtraBaseHit(*this, CPlayer::EXTRA_BASE_HOME_RUNS);
    ScoreRunnerFromThird();
    AdvanceRunnerFromSecond(2);
    AdvanceRunnerFromFirst(3);
    m_scoredRunners.Add(batter);

    ReportHomeRunDistance(batter, distance);
}

void CGame::ReportHomeRunDistance(CPlayer* batter, int distance) {
    // The story goes to one place only: 451 to 480 feet to the batting team's news, anything
    // longer to the league's. At 450 or less nothing is written.
    if (!batter || distance <= 450) return;
    const CString line = "1    " + batter->FirstName() + " " + batter->LastName() + " hits a " + IntToText(distance) +
                         " feet homerun !!";
    if (distance > 480)
        g_league->AppendNews(line);
    else
        BattingTeam()->AppendNews(line);
}

// ---------------------------------------------------------------------------
// Strikeouts

void CGame::PlayStrikeout() {
    ++m_inningStrikeouts;
    // First base must be open for the batter to run on a dropped third strike, and third is kept
    // empty too, so a man on second is the only one who may have to move.
    if (RandomInt(600) == 1 && !m_runnerOnFirst && !m_runnerOnThird && m_balls < 3) {
        // The third strike gets by the catcher and the batter reaches first:
        // a passed ball, and an out when the scorer rebuilds the inning.
        m_calledThirdStrike = 0;
        EmitPlayEvent(PlayEventCode(PLAY_STRIKEOUT, 0, 0, 0, 1));
        AdvanceRunnerFromSecond(1);
        PlaceBatterOn(1);
        CountErrorOut();
        CPlayer* catcher = GetFielder(POS_C);
        if (catcher && !InPostseason() && catcher->m_seasonFielding[POS_C].m_passedBalls < 255)
            ++catcher->m_seasonFielding[POS_C].m_passedBalls;
        return;
    }
    if (RandomInt(200) == 1 && m_outs < 2 && !m_runnerOnFirst && !m_runnerOnThird && m_balls < 3) {
        // Dropped, and the catcher throws the batter out at first.
        m_calledThirdStrike = 0;
        EmitPlayEvent(PlayEventCode(PLAY_STRIKEOUT, 0, 0, 0, 2));
        // The catcher's throw is scored as an assist and the first baseman gets the putout; on a
        // plain strikeout below the putout is the catcher's.
        CreditFielding(POS_C, 1, 0, 0, 0);
        CreditFielding(POS_1B, 0, 1, 0, 0);
        ++m_outs;
        CreditPitcherOut(*this, 0, 0, 1);
        return;
    }
    m_batterEjected = (RandomInt(300) == 1 && m_batter && !m_batter->m_isPitcher) ? 1 : 0;
    // Draws of 8, 9 and 10 make three strikeouts in ten a called third strike. A batter who is
    // ejected has the mark cleared again.
    m_calledThirdStrike = RandomInt(10) >= 8 ? 1 : 0;
    if (m_batterEjected) m_calledThirdStrike = 0;
    EmitPlayEvent(PlayEventCode(PLAY_STRIKEOUT));
    CreditBattingStats(1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0);
    CreditPitchingStats(1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, m_pitcher);
    CreditFielding(POS_C, 0, 1, 0, 0);
    CreditPitcherOut(*this, 0, 0, 1);
    ++m_outs;
    // The ejected man is replaced last, after the strikeout is credited, so that it goes to him
    // and not to the man who takes his spot in the order.
    if (m_batterEjected) {
        ReplaceFielderAtSpot(m_battingSpot[m_battingSide]);
        if (!m_simulating) DrawGameScreen();
        m_pbpPaneUsed = 0;
        m_pbpLineCount = 1;
    }
}
