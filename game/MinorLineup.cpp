/*
 * Manages a baseball team's pitchers and batting order: picks the starter and his pitch limit,
 * fills gaps left by injuries, decides on pinch hitters and runners, and rebuilds the defence
 * afterwards. Most methods work on m_currentTeam, so an entry point sets it before calling a
 * picker. Pickers return a player id, or 0 for nobody, and use the team's one scratch list, which
 * they empty again. Changes of player during play go through PutPlayerInLineup, changes of
 * position alone through SetSpotPosition. Both give position 0 to whoever loses his place, and
 * ReformDefense then looks for those spots.
 */
#include <algorithm>

#include "game/MinorGame.h"
#include "ui/Comparators.h"
#include "ui/helpers/Helpers.h"

namespace {

// Accepts a null player and any position number. Positions outside 1 to 9 rate 0, so for 10, 11
// and 12 nobody ever passes a test for a rating above 0.
int RatingAt(const CPlayer* p, int position) {
    return (p && position >= 1 && position <= 9) ? p->m_positionRatings[position] : 0;
}

// Unlike RatingAt, both forms dereference the player, so callers test results of FindOnSide for
// null first.
bool Status(const CPlayer* p, int a) { return p->m_gameStatus == a; }
bool Status(const CPlayer* p, int a, int b) { return p->m_gameStatus == a || p->m_gameStatus == b; }

// Rows 1..4 of the pitch-limit table, by stamina rating 0..5.
struct LimitRow {
    int relieverBase, relieverCapacity, starterBase, starterCapacity;
};
constexpr LimitRow kLimits[6] = {
    {65, 155, 75, 115}, {30, 55, 85, 155}, {35, 65, 90, 175}, {45, 75, 105, 195}, {55, 85, 115, 215}, {70, 105, 125, 235},
};

}  // namespace

// Entries 1 to 4 must all be exactly 0; a single pitch on one of those days is enough to fail.
// Entry 0 is not looked at.
bool MinorPitcherIsRested(const CPlayer* player) {
    for (int day = 1; day <= 4; ++day)
        if (player->m_recentPitchCounts[day] != 0) return false;
    return true;
}

// The result is the index of the day, not a count, and SetPitchLimit multiplies it by 20. Day 1 is
// not examined. Counts of 30, 10, 25 and 40 for days 1 to 4 give 3, because 10 is not above 20; 0
// means no such day and so no deduction.
int MinorFirstHeavyPitchingDay(const CPlayer* player) {
    for (int day = 2; day <= 4; ++day)
        if (player->m_recentPitchCounts[day] > 20) return day;
    return 0;
}

// Takes the lower of a base figure and a capacity reduced by recent work. The player has to belong
// to m_currentTeam, since the rotation test decides which stamina and which columns apply. A
// starter rated 3 who threw 90 pitches on day 2 only, with both random draws 4, gets min(109, 199
// - 90 - 40) = 69.
bool CMinorGame::SetPitchLimit(CPlayer* player) {
    int recent = 0;
    for (int day = 1; day <= 4; ++day) recent += player->m_recentPitchCounts[day];
    const bool reliever = CTeam::IsNotInRotation(m_currentTeam, player->m_id);
    // The clamp keeps the index inside the six rows of kLimits whatever the stored stamina is.
    const int rating = std::clamp<int>(reliever ? player->m_relieverStamina : player->m_starterStamina, 0, 5);
    const LimitRow& row = kLimits[rating];
    const int first = RandomInt(10) + (reliever ? row.relieverBase : row.starterBase);
    int second = RandomInt(10) + (reliever ? row.relieverCapacity : row.starterCapacity) - recent;
    if (!reliever) second -= 20 * MinorFirstHeavyPitchingDay(player);
    int limit = std::min(first, second);
    // Heavy recent work can push the capacity to zero or below. It has to be replaced before the
    // cast to uint16_t, which would turn a negative number into a huge limit.
    if (limit <= 0) limit = 15;
    player->m_pitchLimit = static_cast<uint16_t>(limit);
    return true;
}

// Tries three ever looser searches and keeps the first match in roster order: a rested role 1
// pitcher with positive value who is no fill-in, then any rested role 1 pitcher, then whatever
// ChoosePlayerForPosition finds. That last one reads m_currentTeam, so it is set first. The slot
// stays null if all three fail.
void CMinorGame::SetStartingPitcher(int side) {
    CTeam* team = m_teams[side];
    m_currentTeam = team;
    team->m_fielders[0] = nullptr;
    CPlayer* starter = nullptr;
    for (int i = 0; i < team->m_roster.GetSize() && !starter; ++i) {
        CPlayer* p = team->m_roster[i];
        if (MinorPitcherIsRested(p) && p->m_value > 0 && p->m_pitcherRole == 1 && !IsFillIn(p)) starter = p;
    }
    for (int i = 0; i < team->m_roster.GetSize() && !starter; ++i) {
        CPlayer* p = team->m_roster[i];
        if (MinorPitcherIsRested(p) && p->m_pitcherRole == 1) starter = p;
    }
    if (!starter) starter = FindOnSide(team, ChoosePlayerForPosition(1));
    team->m_fielders[0] = starter;
    // ShouldPinchHit reads the length of this list: one entry or none means the starter has not
    // been relieved.
    if (starter) m_pitchersUsed[side].push_back(starter);
}

// Returns an id for m_currentTeam, or 0. Position 1 has its own path of three passes, each less
// demanding than the one before; the last accepts any pitcher outside the rotation who is not
// injured. Other positions try the depth chart before searching the roster.
int CMinorGame::ChoosePlayerForPosition(int position) {
    CTeam* team = m_currentTeam;
    CPlayerArray& roster = team->m_roster;
    if (position == 1) {
        for (int i = 0; i < roster.GetSize(); ++i) {
            CPlayer* p = roster[i];
            if (Status(p, 0) && p->m_starterStamina > 0 && CTeam::IsNotInRotation(team, p->m_id)) return p->m_id;
        }
        for (int i = 0; i < roster.GetSize(); ++i) {
            CPlayer* p = roster[i];
            if (Status(p, 0) && p->m_isPitcher && p->m_pitcherRole < 3 && CTeam::IsNotInRotation(team, p->m_id))
                return p->m_id;
        }
        for (int i = 0; i < roster.GetSize(); ++i) {
            CPlayer* p = roster[i];
            if (!Status(p, CPlayer::STATUS_INJURED) && p->m_isPitcher && CTeam::IsNotInRotation(team, p->m_id))
                return p->m_id;
        }
        return 0;
    }
    const int side = team == m_teams[0] ? 0 : 1;
    // The chart depends on the opposing pitcher, so the other team's m_fielders[0] is the one
    // consulted.
    const int situation = SituationFor(m_teams[1 - side]->m_fielders[0]);
    if (position <= 12) {
        const CDepthChartEntry* row = team->m_depthCharts[situation][position];
        // Entries 2 to 4 are tried in order of preference. Entry 1 is left out here;
        // PickDefensiveReplacement is the method that uses it.
        for (int e = 2; e <= 4; ++e) {
            CPlayer* p = FindOnSide(team, row[e].m_playerId);
            if (p && Status(p, 0)) return p->m_id;
        }
    }
    CPlayerArray& list = team->m_scratchList;
    int chosen = 0;
    // Each search drops one demand: first non-pitchers rated at the position, then any
    // non-pitcher, then pitchers as well. For position 10 everybody rates 0, so the first search
    // finds nobody and the second does the work.
    for (int search = 0; search < 3 && !chosen; ++search) {
        list.RemoveAll();
        for (int i = 0; i < roster.GetSize(); ++i) {
            CPlayer* p = roster[i];
            if (MinorIsInBattingOrder(p->m_id, team) || !Status(p, 0, 6)) continue;
            if (search < 2 && p->m_isPitcher) continue;
            if (search == 0 && RatingAt(p, position) <= 0) continue;
            list.Add(p);
        }
        if (list.GetSize() > 0) {
            // The sort direction is a global shared with other sorting code, so it is set right
            // before sorting; list[0] is then taken as the best candidate.
            g_sortDescending = 1;
            list.Sort(LessByValue);
            chosen = list[0]->m_id;
        }
    }
    list.RemoveAll();
    return chosen;
}

// Reports the lowest position from 2 to 9, or to 10 with the DH in use, that no spot in the order
// holds, and 0 when there is none. Position 1 is never reported. With 2, 3, 4, 6, 7, 8 and 9 held
// the answer is 5. Spots at 0, 11 or 12 hold nothing, so a pinch hitter leaves his fielding
// position open.
int CMinorGame::FirstOpenPosition() {
    bool held[11] = {};
    for (int spot = 0; spot < 9; ++spot) {
        const int position = m_currentTeam->m_battingOrder[spot].m_position;
        if (position >= 2 && position <= 10) held[position] = true;
    }
    const int last = m_useDH ? 10 : 9;
    for (int position = 2; position <= last; ++position)
        if (!held[position]) return position;
    return 0;
}

// Works in two stages: injured players are first wiped from the order, which makes their positions
// show up as open, and then open positions are paired with empty spots.
void CMinorGame::FillInjuredStarters() {
    CTeam* team = m_currentTeam;
    for (int spot = 0; spot < 9; ++spot) {
        CPlayer* p = FindOnSide(team, team->m_battingOrder[spot].m_playerId);
        if (p && Status(p, CPlayer::STATUS_INJURED)) {
            // Both fields must go: the zero id marks the spot as free, and the zero position lets
            // FirstOpenPosition see the gap.
            team->m_battingOrder[spot].m_playerId = 0;
            team->m_battingOrder[spot].m_position = 0;
        }
    }
    for (;;) {
        const int position = FirstOpenPosition();
        if (position == 0) break;
        int spot = 0;
        while (spot < 9 && team->m_battingOrder[spot].m_playerId != 0) ++spot;
        // Every spot holds a player: nobody can take the open position.
        if (spot == 9) break;
        // The id is stored before the next pass asks again, because ChoosePlayerForPosition skips
        // players already in the order; otherwise one man could be picked twice.
        team->m_battingOrder[spot].m_playerId = static_cast<uint16_t>(ChoosePlayerForPosition(position));
        team->m_battingOrder[spot].m_position = static_cast<uint8_t>(position);
    }
}

void CMinorGame::SetStartersStatus(CTeam* team) {
    for (int spot = 0; spot < 9; ++spot) {
        CPlayer* p = FindOnSide(team, team->m_battingOrder[spot].m_playerId);
        if (!p) continue;
        p->m_gameStatus = p->m_injuryDays > 0 ? CPlayer::STATUS_INJURED : CPlayer::STATUS_IN_GAME;
    }
}

// ---- Lineup changes ---------------------------------------------------------

void CMinorGame::PutPlayerInLineup(int spot, int id, int position, CTeam* team, int side) {
    // All refusals come before the first change, so a rejected call leaves the lineup as it was.
    // Callers rely on this when they pass id 0 or the negative spot of a player who was not found.
    // There is no return value to tell them.
    if (spot < 0 || spot > 8 || id == 0 || MinorLineupHasPlayer(team, id)) return;
    CPlayer* player = FindOnSide(team, id);
    if (!player) return;
    if (!(Status(player, 0, 4) || Status(player, 6))) return;
    if (position == 10 && !m_useDH) return;
    // The outgoing player is looked up before his entry is overwritten, since the base check
    // further down still needs him. An injured man keeps his injured status instead of being
    // marked as removed, and that check tests for it too.
    CPlayer* old = FindOnSide(team, team->m_battingOrder[spot].m_playerId);
    if (old && old->m_gameStatus != CPlayer::STATUS_INJURED) old->m_gameStatus = CPlayer::STATUS_REMOVED;
    player->m_gameStatus = CPlayer::STATUS_IN_GAME;
    team->m_battingOrder[spot].m_playerId = static_cast<uint16_t>(id);
    team->m_battingOrder[spot].m_position = static_cast<uint8_t>(position);
    // A real position belongs to one spot, so its previous holder drops to 0 and waits for
    // ReformDefense. Several spots may hold 11 or 12 at once, so those are left alone.
    if (position != 11 && position != 12)
        for (int other = 0; other < 9; ++other)
            if (other != spot && team->m_battingOrder[other].m_position == position)
                team->m_battingOrder[other].m_position = 0;
    player->m_gamePosition = static_cast<uint8_t>(position);
    AddSaturating(LevelBatting(player).m_games, 1);
    // m_fielders counts from 0: position 1 goes to slot 0 and position 10 to slot 9.
    if (position >= 1 && position <= 10) team->m_fielders[position - 1] = player;
    if (position == 12) {
        // Pointers to the three members are used so that the assignment changes the bases
        // themselves. The new runner takes over from the man he replaced, and also from any runner
        // marked injured.
        CPlayer** bases[3] = {&m_runnerOnFirst, &m_runnerOnSecond, &m_runnerOnThird};
        for (CPlayer** base : bases) {
            CPlayer* runner = *base;
            if (runner && (runner == old || Status(runner, CPlayer::STATUS_INJURED))) {
                *base = player;
                m_carriedRunners.HandOver(runner, player);
            }
        }
    }
    // m_fielders[0] already holds the new man thanks to the step above. A pitcher entering while
    // his side bats does not become m_pitcher here.
    if (side == m_fieldingSide && position == 1) {
        m_pitcher = team->m_fielders[0];
        m_currentPitchers[side] = m_pitcher;
        m_pitchersUsed[side].push_back(m_pitcher);
    }
    // Players are recorded in order of entry, and ReformDefense looks at the first one to find the
    // spot of the DH.
    m_spotHistory[side][spot].push_back(player);
    if (position == 11) m_batter = player;
}

// Moves a man already in the order to another position. Unlike PutPlayerInLineup it leaves his
// status, his games count and the spot's history untouched, since nobody enters or leaves.
void CMinorGame::SetSpotPosition(int spot, int position, CTeam* team, int side) {
    if (spot < 0 || spot > 8) return;
    CBattingOrderEntry& entry = team->m_battingOrder[spot];
    if (entry.m_position == position || (position == 10 && !m_useDH)) return;
    entry.m_position = static_cast<uint8_t>(position);
    for (int other = 0; other < 9; ++other)
        if (other != spot && team->m_battingOrder[other].m_position == position)
            team->m_battingOrder[other].m_position = 0;
    CPlayer* player = FindOnSide(team, entry.m_playerId);
    if (position >= 1 && position <= 10) team->m_fielders[position - 1] = player;
    // The null test matters here because an empty spot can be given a position, and it must not
    // replace the current pitcher with nobody.
    if (side == m_fieldingSide && position == 1 && player) {
        m_pitcher = player;
        m_currentPitchers[side] = player;
        m_pitchersUsed[side].push_back(player);
    }
    if (player) player->m_gamePosition = static_cast<uint8_t>(position);
}

bool CMinorGame::IsLineupComplete(CTeam* team, int strict) const {
    for (int spot = 0; spot < 9; ++spot) {
        const CBattingOrderEntry& entry = team->m_battingOrder[spot];
        if (entry.m_playerId == 0 || entry.m_position == 0) return false;
        // In strict mode a pinch hitter or runner who has not yet been given a place in the field
        // makes the lineup incomplete.
        if (strict && (entry.m_position == 11 || entry.m_position == 12)) return false;
    }
    return true;
}

// Tells whether a substitution is worth trying, without naming anybody. For position 1 a pitcher
// outside the rotation may have status 0 or 4, while a non-pitcher needs status 0 and a rating
// there. From 10 upwards any non-pitcher with status 0 will do, as no rating exists.
bool CMinorGame::IsBenchPlayerAvailable(int position) {
    CTeam* team = m_currentTeam;
    for (int i = 0; i < team->m_roster.GetSize(); ++i) {
        CPlayer* p = team->m_roster[i];
        if (position == 1) {
            if (Status(p, 0, 4) && p->m_isPitcher && CTeam::IsNotInRotation(team, p->m_id)) return true;
            if (Status(p, 0) && !p->m_isPitcher && RatingAt(p, 1) > 0) return true;
        } else if (position >= 10) {
            if (Status(p, 0) && !p->m_isPitcher) return true;
        } else if (Status(p, 0) && !p->m_isPitcher && RatingAt(p, position) > 0) {
            return true;
        }
    }
    return false;
}

// The result 0 stands for the first spot as well as for no match, so it is only meaningful when
// the position is known to be held.
int CMinorGame::SpotOfPosition(int position) const {
    if (position == 0 || !m_currentTeam) return 0;
    for (int spot = 0; spot < 9; ++spot)
        if (m_currentTeam->m_battingOrder[spot].m_position == position) return spot;
    return 0;
}

bool CMinorGame::LineupLacksDH() const {
    for (int spot = 0; spot < 9; ++spot)
        if (m_currentTeam->m_battingOrder[spot].m_position == 10) return false;
    return true;
}

// ---- Pinch hitters and runners -------------------------------------------------

bool CMinorGame::ShouldPinchHit(int side) {
    // Besides answering, this prepares the choice for PinchHit: a true result that came through
    // FindPlatoonPinchHitter leaves a chosen man behind, while the other routes leave none and
    // PinchHit picks for itself. Old choices are therefore cleared before any test.
    CTeam* team = m_teams[side];
    m_currentTeam = team;
    const int spot = m_battingSpot[side];
    CPlayer* pitcher = team->m_fielders[0];
    m_matchupChoice = 0;
    m_chosenSubstitute = nullptr;
    // A higher K makes the manager quicker to lift his pitcher. Up to the fourth inning 6 runs are
    // needed at K = 0 but only 4 at K = 2. It can be negative, which raises the thresholds.
    const int K = m_managerSettings[3][side];
    const bool pitcherSpot = spot == m_pitcherSpot[side];
    // Positions 11 and 12 mean that a substitute has already come into this spot.
    if (team->m_battingOrder[spot].m_position > 10) return false;
    if (MarginOverSeven() && ((BasesEmpty() && CoinFlip() && CoinFlip()) || RandomInt(7) == 1) && !pitcherSpot)
        return true;
    // FindPlatoonPinchHitter stands last in both conditions because it stores its choice as a side
    // effect; it should run only once everything else holds.
    if (m_inning >= 7 && IsCloseGame() && !BasesEmpty() && !pitcherSpot && FindPlatoonPinchHitter()) return true;
    if (m_inning >= 9 && (TrailsByOneToThree(side) || IsTied()) && FindPlatoonPinchHitter()) return true;
    // From here on the question is only whether to bat for the pitcher, so other spots are
    // finished.
    if (!pitcherSpot || !pitcher) return false;
    const CPitchingLine& line = pitcher->m_gamePitching;
    const int R = line.m_runs, H = line.m_hits, I = line.m_innings;
    const int C = pitcher->m_pitchCount, L = pitcher->m_pitchLimit;
    if (m_pitchersUsed[side].size() <= 1) {
        if (m_inning <= 4 && R >= 6 - K) return true;
        if ((m_inning == 5 || m_inning == 6) && R >= 5 - K) return true;
        if (I >= 9) return true;
        if (H < 1) return false;
        // This has to precede the pitch count test below. With L = 100, K = 1 and C = 85, a
        // leading pitcher without a run against him stays in while the bases are empty, though 85
        // + 10 > 90 would otherwise lift him.
        if (C < L - 10 * K && Leads(side) && R < 1 && BasesEmpty()) return false;
        if (!Leads(side) && !BasesEmpty() && m_inning >= 8) return true;
        if (C + 10 > L - 10 * K && H > 0) return true;
        if (IsCloseGame() && C + 5 * K + 15 > L && m_inning > 6 && R >= 4 - K / 2) return true;
        if (m_inning >= 8 && IsCloseGame() && (K < 0 || CoinFlip() || !Leads(side))) return true;
        return false;
    }
    // A called closer who has not finished an inning is kept in; other relievers can be batted for
    // from the fifth inning on.
    if (!(m_closerCalled[side] && I < 1)) {
        if (m_inning >= 5 &&
            (IsCloseGame() || I > 1 || (!BasesEmpty() && Diff(side) <= -1 && Diff(side) >= -5)))
            return true;
    }
    if (!m_closerCalled[side] && (m_inning == 8 || m_inning == 9) && (IsCloseGame() || !Leads(side))) return true;
    return false;
}

// Looks for a man who beats the current batter by more than ten percent against this pitcher. The
// first in list order to clear the bar wins, not necessarily the one with the largest adjusted
// value.
bool CMinorGame::FindPlatoonPinchHitter() {
    CTeam* team = m_currentTeam;
    CPlayerArray& list = team->m_scratchList;
    list.RemoveAll();
    for (int i = 0; i < team->m_roster.GetSize(); ++i) {
        CPlayer* p = team->m_roster[i];
        if (Status(p, 0, 6) && !p->m_isPitcher) list.Add(p);
    }
    if (list.GetSize() == 0 || !m_pitcher || !m_batter) {
        list.RemoveAll();
        return false;
    }
    const bool right = m_pitcher->m_throws == 'R';
    if (right)
        list.Sort(LessByBattingValueVsRight);
    else if (m_pitcher->m_throws == 'L')
        list.Sort(LessByBattingValueVsLeft);
    // Batting from the side opposite to the pitching hand adds a tenth. If the batter rates 50
    // without that bonus, the bar is 55: a substitute with the bonus passes at 51, which counts as
    // 56, while one without it needs 56.
    auto platoon = [&](const CPlayer* p) {
        const int value = p->m_valueRatings[right ? CPlayer::VALUE_BATTING_VS_RIGHT : CPlayer::VALUE_BATTING_VS_LEFT];
        const bool otherSide = (p->m_bats == 'L' && m_pitcher->m_throws == 'R') ||
                               (p->m_bats == 'R' && m_pitcher->m_throws == 'L');
        return otherSide ? RoundHalfUp(value * 1.1) : value;
    };
    const double bar = platoon(m_batter) * 1.1;
    bool found = false;
    for (int i = 0; i < list.GetSize(); ++i) {
        if (platoon(list[i]) > bar) {
            m_matchupChoice = 1;
            m_chosenSubstitute = list[i];
            found = true;
            break;
        }
    }
    list.RemoveAll();
    return found;
}

// The fallback when no matchup choice was stored. It compares nobody with the current batter and
// simply takes the top man against the pitcher's hand, or returns 0 if the bench is empty.
int CMinorGame::PickPinchHitter() {
    CTeam* team = m_currentTeam;
    CPlayerArray& list = team->m_scratchList;
    list.RemoveAll();
    for (int i = 0; i < team->m_roster.GetSize(); ++i) {
        CPlayer* p = team->m_roster[i];
        if (Status(p, 0, 6) && !p->m_isPitcher) list.Add(p);
    }
    int id = 0;
    if (list.GetSize() > 0) {
        g_sortDescending = 1;
        list.Sort(m_pitcher && m_pitcher->m_throws == 'R' ? LessByBattingValueVsRight : LessByBattingValueVsLeft);
        id = list[0]->m_id;
    }
    list.RemoveAll();
    return id;
}

void CMinorGame::PinchHit(int side) {
    CTeam* team = m_teams[side];
    m_currentTeam = team;
    if (!m_batter || !IsBenchPlayerAvailable(m_batter->m_gamePosition)) return;
    const int id = m_matchupChoice && m_chosenSubstitute ? m_chosenSubstitute->m_id : PickPinchHitter();
    const int spot = m_battingSpot[side];
    // Batting for the pitcher's spot means the side needs a new pitcher, so that is noted here for
    // later.
    if (spot == m_pitcherSpot[side]) m_pitcherMustLeave[side] = 1;
    if (id) PutPlayerInLineup(spot, id, 11, team, side);
    // The stored choice serves for one substitution only.
    m_matchupChoice = 0;
}

bool CMinorGame::ShouldPinchRun(int side) {
    CTeam* team = m_teams[side];
    m_currentTeam = team;
    if (!m_runnerOnFirst && !m_runnerOnSecond) return false;
    if (m_inning < 8) return false;
    if (m_inning == 8 && CoinFlip()) return false;
    // The runner on second takes precedence over the one on first. As the early return has ruled
    // out both being empty, runner cannot be null below.
    const bool onSecond = m_runnerOnSecond || !m_runnerOnFirst;
    CPlayer* runner = onSecond ? m_runnerOnSecond : m_runnerOnFirst;
    if (onSecond && !IsBenchPlayerAvailable(runner->m_gamePosition)) return false;
    if (!(IsTied() || Diff(side) == -1)) return false;
    bool slow = false;
    // Speeds below 3 always count as slow. A speed of 3 does so only when the draw comes up 1, and
    // 4 or more never does.
    if (runner->m_speed < 4 && RandomInt(5) == 1)
        slow = true;
    else if (runner->m_speed < 3)
        slow = true;
    if (!slow) return false;
    // A man who is himself a pinch runner is not replaced again, and pitchers are left on base.
    if (runner->m_gamePosition == 12 || runner->m_isPitcher) return false;
    if (!onSecond && !IsBenchPlayerAvailable(runner->m_gamePosition)) return false;
    return true;
}

// Chooses the same runner as ShouldPinchRun. Candidates are ordered by running value but must also
// have strictly more speed than he has, so the substitution may not happen at all.
void CMinorGame::PinchRun(int side) {
    CTeam* team = m_teams[side];
    m_currentTeam = team;
    CPlayerArray& list = team->m_scratchList;
    list.RemoveAll();
    for (int i = 0; i < team->m_roster.GetSize(); ++i)
        if (Status(team->m_roster[i], 0)) list.Add(team->m_roster[i]);
    CPlayer* runner = (m_runnerOnSecond || !m_runnerOnFirst) ? m_runnerOnSecond : m_runnerOnFirst;
    if (list.GetSize() == 0 || !runner) {
        list.RemoveAll();
        return;
    }
    g_sortDescending = 1;
    list.Sort(LessByRunningValue);
    const int spot = SpotOfPlayer(team, runner);
    for (int i = 0; i < list.GetSize(); ++i) {
        if (list[i]->m_speed > runner->m_speed) {
            if (spot == m_pitcherSpot[side]) m_pitcherMustLeave[side] = 1;
            // Position 12 makes PutPlayerInLineup move the new man onto the base. The loop must
            // stop here, as the runner has now been replaced.
            PutPlayerInLineup(spot, list[i]->m_id, 12, team, side);
            break;
        }
    }
    list.RemoveAll();
}

// ---- The defence at the change of sides --------------------------------------

int CMinorGame::PickDefensiveReplacement(int position) {
    if (position < 2 || position > 9) return 0;
    CTeam* team = m_currentTeam;
    int situation = m_useDH ? SITUATION_VS_RIGHT_DH : SITUATION_VS_RIGHT;
    // While the team is in the field m_pitcher is its own man, so his throwing hand says nothing
    // about the opposition and the chart against right-handers is used.
    if (team != FieldingTeam() && m_pitcher && m_pitcher->m_throws == 'L')
        situation = m_useDH ? SITUATION_VS_LEFT_DH : SITUATION_VS_LEFT;
    CPlayer* p = FindOnSide(team, team->m_depthCharts[situation][position][1].m_playerId);
    return p && Status(p, 0) ? p->m_id : 0;
}

// Meant for the fielding team, since the chart is chosen by the batting side's pitcher. For
// positions 10 to 12 only the chart can supply a man, because the roster search demands a rating.
int CMinorGame::PickBenchPlayerForPosition(int position) {
    CTeam* team = m_currentTeam;
    if (position >= 2 && position <= 12) {
        const int situation = SituationFor(m_teams[m_battingSide]->m_fielders[0]);
        const CDepthChartEntry* row = team->m_depthCharts[situation][position];
        for (int e = 2; e <= 4; ++e) {
            CPlayer* p = FindOnSide(team, row[e].m_playerId);
            if (p && Status(p, 0)) return p->m_id;
        }
    }
    CPlayerArray& list = team->m_scratchList;
    list.RemoveAll();
    for (int i = 0; i < team->m_roster.GetSize(); ++i) {
        CPlayer* p = team->m_roster[i];
        if (Status(p, 0) && RatingAt(p, position) > 0 && !p->m_isPitcher) list.Add(p);
    }
    int id = 0;
    if (list.GetSize() > 0) {
        g_sortDescending = 1;
        list.Sort(LessByValue);
        id = list[0]->m_id;
    }
    list.RemoveAll();
    return id;
}

// Finds a fielder whom this unplaced player would improve on: he must rate above 1 at that
// position and have a strictly higher batting value. The pitcher's spot is never offered, and
// before the seventh inning the answer is always 0.
int CMinorGame::FindPositionToUpgrade(CPlayer* player) {
    if (m_inning < 7 || !player) return 0;
    CTeam* team = m_currentTeam;
    for (int spot = 0; spot < 9; ++spot) {
        if (spot == m_pitcherSpot[m_fieldingSide]) continue;
        const CBattingOrderEntry& entry = team->m_battingOrder[spot];
        CPlayer* holder = FindOnSide(team, entry.m_playerId);
        if (!holder || entry.m_position < 1 || entry.m_position > 9) continue;
        if (RatingAt(player, holder->m_gamePosition) > 1 &&
            player->m_valueRatings[CPlayer::VALUE_BATTING] > holder->m_valueRatings[CPlayer::VALUE_BATTING])
            return holder->m_gamePosition;
    }
    return 0;
}

void CMinorGame::ReformDefense() {
    CTeam* team = m_currentTeam;
    const int side = m_fieldingSide;
    // Spots still marked 11 or 12 do not count as unplaced, so pinch hitters and runners have to
    // be set to 0 before they can be given a position.
    auto unplaced = [&](int spot) { return team->m_battingOrder[spot].m_position == 0; };

    if (m_useDH && LineupLacksDH()) {
        for (int spot = 0; spot < 9; ++spot) {
            const auto& history = m_spotHistory[side][spot];
            if (unplaced(spot) && !history.empty() && history.front()->m_gamePosition == 10)
                SetSpotPosition(spot, 10, team, side);
        }
    }
    // Protecting a lead of one to three from the ninth inning on, first-choice fielders come in
    // ahead of keeping the unplaced men. The open position is asked for anew at each spot because
    // every placement changes it.
    if (FirstOpenPosition() != 0) {
        for (int spot = 0; spot < 9; ++spot) {
            if (!unplaced(spot)) continue;
            const int open = FirstOpenPosition();
            if (open == 0 || open == 10) break;
            if (m_inning >= 9 && LeadsByOneToThree(side) && spot != m_pitcherSpot[side]) {
                const int id = PickDefensiveReplacement(open);
                if (id) PutPlayerInLineup(spot, id, open, team, side);
            }
        }
    }
    // Next, men already in the order stay if they can play the position open at that moment. This
    // is a single pass, so someone rated only at a later gap may be passed over and left to the
    // steps below.
    if (FirstOpenPosition() != 0) {
        for (int spot = 0; spot < 9; ++spot) {
            const int open = FirstOpenPosition();
            if (open == 0) break;
            if (!unplaced(spot) || spot == m_pitcherSpot[side]) continue;
            if (RatingAt(FindOnSide(team, team->m_battingOrder[spot].m_playerId), open) > 0)
                SetSpotPosition(spot, open, team, side);
        }
    }
    for (int spot = 0; spot < 9; ++spot) {
        if (!unplaced(spot)) continue;
        const int upgrade = FindPositionToUpgrade(FindOnSide(team, team->m_battingOrder[spot].m_playerId));
        if (upgrade > 1) {
            // The pitcher's spot must be moved before SetSpotPosition runs. That call takes the
            // position from its holder, after which SpotOfPosition would find this spot instead of
            // his.
            if (spot == m_pitcherSpot[side]) m_pitcherSpot[side] = SpotOfPosition(upgrade);
            SetSpotPosition(spot, upgrade, team, side);
        }
    }
    // Fill the rest, walking the order round; a place with nobody left for
    // it ends the walk instead of going round for ever.
    int steps = 0;
    int spot = 0;
    for (;;) {
        const int open = FirstOpenPosition();
        if (open == 0) break;
        bool anyUnplaced = false;
        for (int s = 0; s < 9; ++s)
            if (unplaced(s) && s != m_pitcherSpot[side]) anyUnplaced = true;
        if (!anyUnplaced) break;
        if (spot != m_pitcherSpot[side]) {
            ++steps;
            if (unplaced(spot)) {
                CPlayer* z = FindOnSide(team, team->m_battingOrder[spot].m_playerId);
                // A man unable to play the open position gives way to the bench if it has
                // somebody; one who is rated there stays. After 30 steps, nearly four rounds of
                // the eight other spots, an unrated man is placed anyway if the bench offers
                // nobody.
                const int rating = RatingAt(z, open);
                if (rating == 0 && IsBenchPlayerAvailable(open))
                    PutPlayerInLineup(spot, PickBenchPlayerForPosition(open), open, team, side);
                else if (rating > 0 || steps > 30)
                    SetSpotPosition(spot, open, team, side);
            }
            if (open == 10) break;
        }
        spot = spot >= 8 ? 0 : spot + 1;
        // The bench branch can keep being chosen even when PutPlayerInLineup refuses the man, so a
        // hard limit ends the walk.
        if (steps > 1000) break;
    }
}

void CMinorGame::MakeLateDefensiveReplacements(int side) {
    CTeam* team = m_teams[side];
    m_currentTeam = team;
    if (!(LeadsByOneToThree(side) && m_inning >= 9)) return;
    for (int spot = 0; spot < 9; ++spot) {
        const int id = PickDefensiveReplacement(team->m_battingOrder[spot].m_position);
        CPlayer* p = FindOnSide(team, id);
        if (p && Status(p, 0) && FirstOpenPosition() != 0)
            PutPlayerInLineup(spot, id, team->m_battingOrder[spot].m_position, team, side);
    }
}

// The replacement goes in at position 12, so PutPlayerInLineup also puts him on the injured man's
// base. Here overall value decides, not running value as in PinchRun.
void CMinorGame::ReplaceInjuredRunner() {
    CTeam* team = BattingTeam();
    m_currentTeam = team;
    if (!m_injuredPlayer) return;
    CPlayerArray& list = team->m_scratchList;
    list.RemoveAll();
    for (int i = 0; i < team->m_roster.GetSize(); ++i) {
        CPlayer* p = team->m_roster[i];
        if (Status(p, 0) && !p->m_isPitcher) list.Add(p);
    }
    if (list.GetSize() > 0) {
        const int spot = SpotOfPlayer(team, m_injuredPlayer);
        if (spot == m_pitcherSpot[m_battingSide]) m_pitcherMustLeave[m_battingSide] = 1;
        g_sortDescending = 1;
        list.Sort(LessByValue);
        PutPlayerInLineup(spot, list[0]->m_id, 12, team, m_battingSide);
    }
    list.RemoveAll();
}

void CMinorGame::ReplaceInjuredFielder() {
    CTeam* team = FieldingTeam();
    m_currentTeam = team;
    const int spot = SpotOfPlayer(team, m_injuredPlayer);
    if (spot < 0) return;
    // The position is read before the change so that the new man inherits exactly the place the
    // injured one held.
    const int position = team->m_battingOrder[spot].m_position;
    const int id = ChoosePlayerForPosition(position);
    if (id) PutPlayerInLineup(spot, id, position, team, m_fieldingSide);
}

void CMinorGame::ReplaceInjuredPitcher() { ChangePitcher(m_fieldingSide); }
