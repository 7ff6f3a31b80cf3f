/*
 * Makes the dugout decisions of a simulated game: how to pitch to the batter, where the fielders
 * stand, what the offense tries, and when and with whom to replace a pitcher. The choosers start
 * from a default in m_pitcherOption, m_alignment or m_offenseOption and let later rules overwrite
 * it. A pitching change takes two steps: ShouldChangePitcher decides and may leave a name in
 * m_chosenSubstitute, then ChangePitcher uses that man or picks one by relief class. The searches
 * share the team's m_scratchList and depend on m_currentTeam, which has to be set first.
 */
#include <algorithm>

#include "game/MinorGame.h"
#include "ui/Comparators.h"
#include "ui/helpers/Helpers.h"

namespace {

// Staff slots of each relief class: long, middle, setup, closer.
struct SlotRange {
    int first, last;
};
// Indexed by the relief class 0 to 3 that GetReliefSituation returns. Both ends count, so class 1
// covers the four slots 8, 9, 10 and 11.
constexpr SlotRange kReliefSlots[4] = {{5, 7}, {8, 11}, {12, 15}, {16, 17}};

bool Status(const CPlayer* p, int a) { return p->m_gameStatus == a; }

}  // namespace

// The alignment has to be chosen before the offense option, because ChooseOffenseOption reads
// m_alignment when it weighs a bunt with the bases empty. Any other kind does nothing.
void CMinorGame::MakeComputerDecision(int kind) {
    if (kind == 1) ChoosePitcherOption();
    if (kind == 2) ChooseAlignment();
    if (kind == 3) ChooseOffenseOption();
}

// The last matching rule wins, so an intentional walk replaces a pitch-around. The two manager
// settings bring the rules in earlier: A at 2 allows pitching around from inning 4 instead of 6,
// and W at 1 allows the walk from inning 6 instead of 7.
void CMinorGame::ChoosePitcherOption() {
    const int F = m_fieldingSide, B = m_battingSide;
    const int A = m_managerSettings[4][F], W = m_managerSettings[5][F];
    m_pitcherOption = OPT_PITCH;
    if ((LeadsByOneToThree(B) || IsTied()) && OnDeckBatterIsWeaker() && m_inning >= 6 - A && m_outs != 2 &&
        RunnerInScoringPositionFirstOpen() && (CoinFlip() || A > 0))
        m_pitcherOption = OPT_PITCH_AROUND;
    const int spot = m_battingSpot[B];
    if (IsCloseGame() && OnDeckBatterIsWeaker() && m_inning >= 7 - W && RunnerInScoringPositionFirstOpen() &&
        (CoinFlip() || m_outs != 2 || W > 0) && spot >= 2 && spot <= 5)
        m_pitcherOption = OPT_INTENTIONAL_WALK;
}

// Each later rule overwrites an earlier one, so the order of the tests is their priority. Rules
// that read the batter check him for null first.
void CMinorGame::ChooseAlignment() {
    const int F = m_fieldingSide;
    CPlayer* batter = m_batter;
    m_alignment = ALIGN_NORMAL;
    if (((BasesEmpty() && m_inning >= 4) || (m_outs == 2 && !BasesLoaded() && m_inning >= 6)) && batter &&
        batter->m_buntForHit > 3 && m_balls < 2)
        m_alignment = ALIGN_CORNERS_IN;
    if (batter && batter->m_isPitcher && (m_runnerOnFirst || m_runnerOnSecond) && !BasesLoaded() && m_outs != 2 &&
        m_balls < 2)
        m_alignment = ALIGN_CORNERS_IN;
    if (m_runnerOnSecond && m_inning >= 8 && (LeadsByOneToThree(F) || IsTied())) m_alignment = ALIGN_GUARD_LINES;
    if (m_inning >= 9 && m_runnerOnThird && m_outs != 2 && IsTied()) m_alignment = ALIGN_OUTFIELD_IN;
    if ((LeadsByOneToThree(F) || TrailsByOneToThree(F) || IsTied()) && m_inning >= 8 && m_outs != 2 && m_runnerOnThird)
        m_alignment = ALIGN_INFIELD_IN;
}

// Rules run from hit-and-run through bunts to steals, and a later match replaces an earlier one,
// so a steal beats a bunt. With two strikes or no batter the side just swings away.
void CMinorGame::ChooseOffenseOption() {
    const int B = m_battingSide;
    const int S = m_managerSettings[0][B], H = m_managerSettings[1][B], U = m_managerSettings[2][B];
    CPlayer* X = m_batter;
    CPlayer* catcher = GetFielder(2);
    const int arm = catcher ? catcher->m_catcherArm : 0;
    const int spot = m_battingSpot[B];
    m_offenseOption = OPT_SWING_AWAY;
    if (m_strikes >= 2 || !X) return;
    const uint8_t* grades = X->m_battingGrades[CPlayer::GRADES_OVERALL];
    const int contact = grades[CPlayer::RATING_AVG] + grades[CPlayer::RATING_K];

    // H lowers the contact needed in whole steps of five: at H 10 it must exceed 10 - 2 = 8, while
    // H 4 still asks for more than 10. The draw passes H times in 25, so 40 percent at H 10. A
    // close game allows the play at exactly H 10, and then after a coin flip.
    if (contact > 10 - H / 5 && m_runnerOnFirst && !m_runnerOnSecond && !m_runnerOnThird &&
        (!IsCloseGame() || (H == 10 && CoinFlip())) && m_outs != 2 && spot != 3 && spot != 4 && RandomInt(25) - 1 < H)
        m_offenseOption = OPT_HIT_AND_RUN;
    if (contact > 10 && m_runnerOnSecond && !m_runnerOnFirst && !m_runnerOnThird && m_outs != 2 && spot != 3 &&
        spot != 4 && RandomInt(25) - 1 < H - 1 && !IsCloseGame())
        m_offenseOption = OPT_HIT_AND_RUN;
    if (X->m_isPitcher && (m_runnerOnFirst || m_runnerOnSecond) && !BasesLoaded() && m_outs != 2 &&
        RandomInt(std::max(11 - U, 1)) - 1 <= 10)
        m_offenseOption = OPT_BUNT;
    if (IsCloseGame() && m_inning >= U + 6 && (spot < 3 || spot > 6) && (m_runnerOnFirst || m_runnerOnSecond) &&
        !BasesLoaded() && !OnDeckBatterIsWeaker() && X->m_sacrificeBunt > 2 && m_outs != 2 && !m_runnerOnThird &&
        (m_inning < 8 || Diff(B) >= -1))
        m_offenseOption = OPT_BUNT;
    if (BasesEmpty() && (m_alignment != ALIGN_CORNERS_IN || RandomInt(10) == 1) && RandomInt(std::max(5 - U, 1)) == 1 &&
        X->m_buntForHit > 3)
        m_offenseOption = OPT_BUNT;
    // The chance is out of 1000. A runner with m_stealing 5 against an arm of 5, with S at 0, gets
    // 75 + 0 + 400 - 50 = 425, or 42.5 percent; each step of S adds 150.
    if (!m_runnerOnSecond && m_runnerOnFirst && !m_stealAttempted &&
        RandomInt(1000) <= m_runnerOnFirst->m_stealing * 15 + S * 150 + 400 - arm * 10)
        m_offenseOption = OPT_STEAL_SECOND;
    // Reads the runner on second without a check, so a caller must test m_runnerOnSecond first, as
    // both do through the order of their conditions. The two calls draw separately, so the second
    // can turn a steal of third into a double steal.
    auto stealThird = [&]() {
        CPlayer* r = m_runnerOnSecond;
        return RandomInt(1000) <= r->m_stealing * 15 + S * 30 + 130 - arm * 10 && (r->m_speed > 3 || r->m_stealing > 4);
    };
    if (!m_runnerOnThird && m_runnerOnSecond && !m_stealAttempted && stealThird()) m_offenseOption = OPT_STEAL_THIRD;
    if (!m_runnerOnThird && m_runnerOnFirst && m_runnerOnSecond && !m_stealAttempted && stealThird())
        m_offenseOption = OPT_DOUBLE_STEAL;
}

// Clears any earlier matchup choice first, so that a stale name cannot reach ChangePitcher. This
// is more than a query: it sets m_currentTeam and raises or drops m_closerCalled, which later
// calls and GetReliefSituation read. The first matching test returns, with one set of rules for
// the starter and another for relievers.
bool CMinorGame::ShouldChangePitcher(int side) {
    m_matchupChoice = 0;
    m_chosenSubstitute = nullptr;
    CTeam* team = m_teams[side];
    m_currentTeam = team;
    if (side != m_fieldingSide || !m_pitcher) return false;
    CPlayer* P = m_pitcher;
    const CPitchingLine& line = P->m_gamePitching;
    const int R = line.m_runs, H = line.m_hits, I = line.m_innings;
    const int C = P->m_pitchCount, L = P->m_pitchLimit;
    const int K = m_managerSettings[3][side];
    const bool reached = LastBatterReached();
    const bool emptyWithTwoOuts = BasesEmpty() && m_outs == 2;

    if (m_pitchersUsed[side].size() <= 1) {
        if (m_pitcherMustLeave[side]) return true;
        if (H == 0) return false;
        if (m_inning <= 8 && R >= 5 - K && reached && (!Leads(side) || BasesLoaded()) && !emptyWithTwoOuts) {
            if (P->m_pitchingGrades[0] < 7) return true;
            if (CoinFlip()) return true;
        }
        if (m_inning == 10) return true;
        // Has to stand before the pitch-limit tests, because it lets a starter with no runs
        // allowed and a lead of four or more go past his limit: with L 100 and K 0 he stays
        // through 109 pitches.
        if (C < L + 10 - 10 * K && Diff(side) > 3 && R == 0) return false;
        if (m_inning >= 9 && LeadsByOneToThree(side) && (C - 5 * K >= L || R > 1)) {
            m_closerCalled[side] = 1;
            return true;
        }
        if (m_inning == 9 && R > 0 && reached && LeadsByOneToThree(side)) {
            m_closerCalled[side] = 1;
            return true;
        }
        if (m_inning > 7 && LeadsByOneToThree(side) && !BasesEmpty() && C + 15 - 5 * K >= L) return true;
        if (C > L) return true;
        return false;
    }
    if (m_pitcherMustLeave[side]) return true;
    // Dropping the flag keeps GetReliefSituation from asking for the closer class again just
    // because it was once set. The same holds for the resets below.
    if (C > L) {
        m_closerCalled[side] = 0;
        return true;
    }
    if (R >= 3 && (!MarginOverSeven() || CoinFlip())) {
        m_closerCalled[side] = 0;
        return true;
    }
    if (R >= 2 && IsCloseGame() && reached && !m_closerCalled[side]) return true;
    if (m_closerCalled[side] && R > 2 && !BasesEmpty()) {
        m_closerCalled[side] = 0;
        return true;
    }
    if (m_closerCalled[side] && I > 1) {
        m_closerCalled[side] = 0;
        return true;
    }
    if (m_closerCalled[side]) return false;
    if (m_inning >= 8 && LeadsByOneToThree(side) && !BasesEmpty() && m_outs >= 1 && RandomInt(5) == 1) {
        m_closerCalled[side] = 1;
        return true;
    }
    if (m_inning >= 9 && (LeadsByOneToThree(side) || IsTied()) && !emptyWithTwoOuts) {
        m_closerCalled[side] = 1;
        return true;
    }
    if (R > 1 && IsCloseGame() && m_inning > 5) return true;
    // The search stands last in the condition because it has a side effect: on success it names
    // the man in m_chosenSubstitute, and ChangePitcher takes him instead of making its own pick.
    if ((LeadsByOneToThree(side) || IsTied()) && m_inning >= 8 && !BasesEmpty() && FindMatchupReliever()) return true;
    if (I >= 2 && reached && CoinFlip()) return true;
    return false;
}

// Returns the class of reliever to look for, from 0 for a margin over seven up to 3 for the
// closer. It can set m_closerCalled and draw random numbers, so call it once for each change.
int CMinorGame::GetReliefSituation(int side) {
    if (m_pitchersUsed[side].size() <= 1) {
        if (MarginOverSeven()) return 0;
        if (m_inning < 8) return 1;
        if (m_inning == 8 && IsCloseGame()) return 2;
        if (m_inning >= 9 || (m_inning == 8 && m_outs >= 1 && !BasesEmpty() && RandomInt(5) == 1)) {
            if (LeadsByOneToThree(side)) {
                m_closerCalled[side] = 1;
                return 3;
            }
            return 1;
        }
        return 1;
    }
    if (m_closerCalled[side]) return 3;
    if (m_inning >= 9 && ((TrailsByOneToThree(side) && CoinFlip()) || IsTied() || LeadsByOneToThree(side))) {
        m_closerCalled[side] = 1;
        return 3;
    }
    if (MarginOverSeven()) return 0;
    if (m_inning > 6 && !IsCloseGame()) return 2;
    return 1;
}

// Fills the scratch list with the available men of the wanted class and steps down a class at a
// time until somebody is found. If even class 0 has nobody, the list stays empty and the caller
// has to deal with that.
void CMinorGame::CollectRelievers(int reliefClass) {
    CTeam* team = m_currentTeam;
    CPlayerArray& list = team->m_scratchList;
    for (int cls = reliefClass; cls >= 0; --cls) {
        list.RemoveAll();
        SlotRange range = kReliefSlots[cls];
        // Class 1 borrows the class 2 slots when none of its own men is on the side. This check
        // ignores status, so if its men are there but unavailable, the slots stay 8 to 11 and the
        // search goes on to class 0.
        if (cls == 1) {
            bool any = false;
            for (int slot = 8; slot <= 11; ++slot)
                if (FindOnSide(team, team->m_pitchingStaff[slot])) any = true;
            if (!any) range = kReliefSlots[2];
        }
        for (int slot = range.first; slot <= range.last; ++slot) {
            CPlayer* p = FindOnSide(team, team->m_pitchingStaff[slot]);
            if (p && Status(p, 0)) list.Add(p);
        }
        if (list.GetSize() > 0) return;
    }
}

int CMinorGame::CollectRestedPitchers() {
    CTeam* team = m_currentTeam;
    CPlayerArray& list = team->m_scratchList;
    list.RemoveAll();
    const bool blowout = MarginOverSeven();
    for (int i = 0; i < team->m_roster.GetSize(); ++i) {
        CPlayer* p = team->m_roster[i];
        if (!p->m_isPitcher || !CTeam::IsNotInRotation(team, p->m_id)) continue;
        if (!(Status(p, 0) || Status(p, 4) || Status(p, 6))) continue;
        if (blowout && p->m_pitcherRole == 3) continue;
        list.Add(p);
    }
    int id = 0;
    if (list.GetSize() > 0) {
        list.Sort(LessByValue);
        id = blowout ? list[RandomInt(list.GetSize()) - 1]->m_id : list[0]->m_id;
    }
    list.RemoveAll();
    return id;
}

// Sets the global sort direction before any sorting, since the pick in a game that matters is the
// first element. Low-stakes relief takes a random one instead; RandomInt counts from 1, hence the
// - 1 for the index.
int CMinorGame::PickReliever(int reliefClass, int hand) {
    CTeam* team = m_currentTeam;
    g_sortDescending = 1;
    CollectRelievers(reliefClass);
    CPlayerArray& list = team->m_scratchList;
    if (list.GetSize() == 0) return CollectRestedPitchers();
    list.Sort(hand == 2 ? LessByValueVsRight : LessByValueVsLeft);
    int id;
    if (reliefClass == 0 || (reliefClass == 1 && !IsCloseGame()))
        id = list[RandomInt(list.GetSize()) - 1]->m_id;
    else
        id = list[0]->m_id;
    list.RemoveAll();
    return id;
}

bool CMinorGame::NextBatterBatsRight() const {
    CPlayer* batter = SpotPlayer(BattingTeam(), m_battingSpot[m_battingSide]);
    if (!batter) return false;
    return batter->m_bats == 'R' ||
           (batter->m_bats == 'S' &&
            batter->m_valueRatings[CPlayer::VALUE_VS_RIGHT] > batter->m_valueRatings[CPlayer::VALUE_VS_LEFT]);
}

bool CMinorGame::FindMatchupReliever() {
    CTeam* team = FieldingTeam();
    m_currentTeam = team;
    CPlayer* X = m_batter;
    if (!X || !m_pitcher) return false;
    CPlayerArray& list = team->m_scratchList;
    auto fits = [&](CPlayer* p) {
        return p && Status(p, 0) && p->m_isPitcher && p->m_pitchLimit > 15 && CTeam::IsNotInRotation(team, p->m_id);
    };
    auto collect = [&](int first, int last) {
        list.RemoveAll();
        for (int slot = first; slot <= last; ++slot) {
            CPlayer* p = FindOnSide(team, team->m_pitchingStaff[slot]);
            if (fits(p)) list.Add(p);
        }
    };
    collect(12, 15);
    if (list.GetSize() == 0) collect(8, 11);
    if (list.GetSize() == 0)
        for (int i = 0; i < team->m_roster.GetSize(); ++i)
            if (fits(team->m_roster[i])) list.Add(team->m_roster[i]);
    if (list.GetSize() == 0) return false;
    bool vsRight;
    if (X->m_bats == 'R')
        vsRight = true;
    else if (X->m_bats == 'L')
        vsRight = false;
    else
        vsRight = X->m_valueRatings[CPlayer::VALUE_VS_RIGHT] < X->m_valueRatings[CPlayer::VALUE_VS_LEFT];
    list.Sort(vsRight ? LessByValueVsRight : LessByValueVsLeft);
    auto matchup = [&](const CPlayer* q, bool bonus) {
        const bool fromRight = X->m_bats == 'R' || (X->m_bats == 'S' && q->m_throws == 'L');
        const int value = q->m_valueRatings[fromRight ? CPlayer::VALUE_VS_RIGHT : CPlayer::VALUE_VS_LEFT];
        const bool sameSide = (X->m_bats == 'R' && q->m_throws == 'R') || (X->m_bats == 'L' && q->m_throws == 'L');
        return bonus && sameSide ? RoundHalfUp(value * 1.2) : value;
    };
    // The bar is a fifth above the present pitcher's value, without a bonus for him. At 50 it is
    // 60: a reliever who throws from the batter's own side needs 51, as 51 * 1.2 rounds to 61,
    // while another needs 61.
    const double bar = 1.2 * matchup(m_pitcher, false);
    bool found = false;
    for (int i = 0; i < list.GetSize(); ++i) {
        if (matchup(list[i], true) > bar) {
            m_matchupChoice = 1;
            m_chosenSubstitute = list[i];
            found = true;
            break;
        }
    }
    list.RemoveAll();
    return found;
}

// Early returns leave the old pitcher in and m_pitcherMustLeave as it was, so a man who has to go
// is asked about again before a later batter.
void CMinorGame::ChangePitcher(int side) {
    CTeam* team = m_teams[side];
    m_currentTeam = team;
    if (!IsBenchPlayerAvailable(1)) return;
    CPlayer* newPitcher;
    if (m_matchupChoice && m_chosenSubstitute) {
        newPitcher = m_chosenSubstitute;
    } else {
        const int hand = NextBatterBatsRight() ? 2 : 1;
        const int reliefClass = GetReliefSituation(side);
        newPitcher = FindOnSide(team, PickReliever(reliefClass, hand));
    }
    if (!newPitcher || newPitcher == team->m_fielders[0]) {
        m_matchupChoice = 0;
        return;
    }
    const int spot = m_pitcherSpot[side];
    // With the DH, or a pitcher without a spot from 0 to 8, the batting order stays as it is and
    // the swap is made by hand. The four pitcher records below have to change together; the length
    // of m_pitchersUsed is what tells a starter from a reliever.
    if (m_useDH || spot < 0 || spot > 8) {
        CPlayer* old = team->m_fielders[0];
        if (old && old->m_gameStatus != CPlayer::STATUS_INJURED) old->m_gameStatus = CPlayer::STATUS_REMOVED;
        newPitcher->m_gamePosition = 1;
        if (newPitcher->m_gameStatus != CPlayer::STATUS_INJURED) newPitcher->m_gameStatus = CPlayer::STATUS_IN_GAME;
        team->m_fielders[0] = newPitcher;
        m_pitcher = newPitcher;
        m_currentPitchers[side] = newPitcher;
        m_pitchersUsed[side].push_back(newPitcher);
    } else {
        PutPlayerInLineup(spot, newPitcher->m_id, 1, team, side);
        // A pitcher the lineup would not take stays out; the old one pitches on.
        if (team->m_fielders[0] != newPitcher) {
            m_matchupChoice = 0;
            return;
        }
    }
    AddSaturating(newPitcher->m_gamePitching.m_games, 1);
    AddSaturating(LevelPitching(newPitcher).m_games, 1);
    const int lead = Diff(side);
    // Besides a lead of one to three, a lead counts when the tying run is on deck or nearer: with
    // the bases loaded even five will do, as 5 <= 3 + 2.
    if (LeadsByOneToThree(side) || (lead > 0 && lead <= CountRunners() + 2)) {
        newPitcher->m_inSaveSituation = 1;
        newPitcher->m_inHoldSituation = 1;
    }
    m_pitcherMustLeave[side] = 0;
    m_matchupChoice = 0;
}
