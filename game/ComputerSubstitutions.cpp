// The computer manager's in-game substitutions: when to change the pitcher,
// pinch-hit and pinch-run and with whom, re-forming the defence, late
// defensive replacements and the announcements of every change.

#include "data/BattingSpots.h"
#include "game/Game.h"
#include "game/GameServices.h"
#include "team/ClubManager.h"
#include "narration/PlayEvents.h"
#include "ui/helpers/Helpers.h"

namespace {

// The man of the spot is the one left to catch, and no one else on the bench
// can: he catches, or he took the catcher's place as a pinch hitter or
// runner, or he is the designated hitter, who would go behind the plate if
// the catcher were hurt. He stays in the game, or a man who cannot catch
// would have to.
bool LastToCatch(CGame& game, CTeam* team, int spot) {
    const CPlayer* player = PlayerInSpot(team, spot);
    if (!player || player->m_isPitcher || player->m_positionRatings[POS_C] == 0) return false;
    const int code = CodeOf(team, spot);
    bool catcherHeld = false;
    for (int s = 0; s < 9; ++s) catcherHeld = catcherHeld || CodeOf(team, s) == POS_C;
    const bool catches = code == POS_C || code == POS_DH || ((code == POS_PH || code == POS_PR) && !catcherHeld);
    CTeam* current = game.m_currentTeam;
    game.m_currentTeam = team;
    const bool benchCatcher = game.IsBenchPlayerAvailable(POS_C);
    game.m_currentTeam = current;
    return catches && !benchCatcher;
}

// The position a player first held in this game: a substitute keeps the way
// he entered in the first entry of his positions played, a starter has it
// empty and his starting position in the second.
int FirstPositionInGame(const CPlayer* player) {
    if (!player) return 0;
    return player->m_positionsPlayed[0] != 0 ? player->m_positionsPlayed[0] : player->m_positionsPlayed[1];
}

bool CanPlay(const CPlayer* player, int position) {
    if (!player) return false;
    if (position == POS_DH) return true;
    return position >= 1 && position <= 9 && player->m_positionRatings[position] != 0;
}

// The figures of a pitcher's game that the hook reads.
struct PitcherDay {
    int pitches, limit, innings, hits, runs, eraGrade;
};

PitcherDay DayOf(const CPlayer* pitcher) {
    return {pitcher->m_pitchCount,         pitcher->m_pitchLimit,        pitcher->m_gamePitching.m_innings,
            pitcher->m_gamePitching.m_hits, pitcher->m_gamePitching.m_runs, pitcher->m_pitchingGrades[0]};
}

// Depth-chart situation by the batting team's pitcher and the designated hitter.
int BenchSituation(const CGame& game) {
    CPlayer* pitcher = game.m_teams[game.m_battingSide]->m_fielders[0];
    const bool left = pitcher && pitcher->m_throws == 'L';
    return (left ? 2 : 0) + (game.m_useDH ? 1 : 0);
}

}  // namespace

// ---------------------------------------------------------------------------
// Pitching changes

bool CGame::ShouldChangePitcher(int side) {
    m_substituteChosen = 0;
    m_chosenSubstitute = nullptr;
    if (side != m_fieldingSide) return false;
    m_currentTeam = m_teams[side];
    CPlayer* pitcher = m_currentPitchers[side];
    if (!pitcher) return false;
    const int h = m_hookTendency[side];
    const PitcherDay d = DayOf(pitcher);
    const bool battedFor = m_pitcherBattedFor[side] != 0;
    const bool allStar = m_gameNumber == ALL_STAR_GAME;
    const bool lastReached = m_lastOutcome >= 1 && m_lastOutcome <= 6;
    const bool leads = Leads(side);
    const bool leadOneToThree = LeadsByOneToThree(side);
    const bool runnersOn = !BasesEmpty();
    const bool emptyWithTwoOut = BasesEmpty() && m_outs == 2;
    uint8_t& save = m_saveSituation[side];

    if (m_pitchersUsed[side].GetSize() <= 1) {
        if (battedFor) return true;
        if (allStar && d.innings >= 3) return true;
        if (d.hits == 0) return false;
        // A replay league's starter left to finish leaves when he tires, as
        // his real manager let him: not for the score, the inning or the
        // bullpen.
        if (ClubManager().LeftToFinish(pitcher))
            return d.pitches > d.limit + ClubManager().PitchesForExtraInnings(pitcher, m_currentTeam, m_inning);
        if (ClubManager().HasPitchedHisUnfinishedStart(pitcher, m_currentTeam, m_inning) &&
            IsBenchPlayerAvailable(POS_P))
            return true;
        if (m_inning <= 8 && d.runs >= 5 - h && lastReached && (!leads || BasesLoaded()) && !emptyWithTwoOut) {
            if (d.eraGrade < 7 || CoinFlip()) return true;
        }
        if (m_inning == 10) return true;
        if (d.pitches < d.limit + 10 - 10 * h && leads && d.runs == 0 && !leadOneToThree && !battedFor) return false;
        if (m_inning >= 9 && leadOneToThree && (d.pitches - 5 * h >= d.limit || d.runs > 1)) {
            save = 1;
            return true;
        }
        if (m_inning == 9 && d.runs > 0 && lastReached && leadOneToThree) {
            save = 1;
            return true;
        }
        if (m_inning > 7 && leadOneToThree && runnersOn && d.pitches + 15 - 5 * h >= d.limit) return true;
        return d.pitches > d.limit && d.hits > 0;
    }

    if (allStar && d.innings >= 2) return true;
    if (battedFor) return true;
    if (d.pitches > d.limit) {
        save = 0;
        return true;
    }
    // A replay club whose bullpen has come in more often than its real one
    // keeps its reliever until he tires, for his outings or as its year did.
    if (!allStar && ClubManager().KeptInForHisBullpen(pitcher, m_currentTeam)) return false;
    // A replay league's reliever with innings of his real outing left to
    // pitch is given as many runs more.
    const int left = ClubManager().InningsLeftInHisRelief(pitcher);
    if (d.runs >= 3 + left && (!MarginOverSeven() || CoinFlip())) {
        save = 0;
        return true;
    }
    if ((d.runs >= 2 + left && IsCloseGame() && lastReached && !save) || (save && d.runs > 2 && runnersOn)) {
        save = 0;
        return true;
    }
    // A replay league's reliever pitches his outing's length in a save too.
    if (save && d.innings > 1 && !ClubManager().StaysForHisRelief(pitcher)) {
        save = 0;
        return true;
    }
    if (save) return false;
    // A replay league's reliever pitches his real outing's length.
    if (ClubManager().StaysForHisRelief(pitcher)) return false;
    // And goes out when he has pitched it, while the bullpen has arms.
    if (!allStar && ClubManager().HasPitchedHisRelief(pitcher, m_currentTeam) && IsBenchPlayerAvailable(POS_P))
        return true;
    if (m_inning >= 8 && leadOneToThree && runnersOn && m_outs >= 1 && RandomInt(5) == 1) {
        save = 1;
        return true;
    }
    if (m_inning >= 9 && (leadOneToThree || IsTied()) && !emptyWithTwoOut) {
        save = 1;
        return true;
    }
    if (d.runs > 1 && IsCloseGame() && m_inning > 5) return true;
    if ((leadOneToThree || IsTied()) && m_inning >= 8 && runnersOn && FindMatchupReliever()) return true;
    if (d.innings >= 2 && lastReached && CoinFlip()) return true;
    return false;
}

// ---------------------------------------------------------------------------
// Pinch hitters and pinch runners

bool CGame::ShouldPinchHit(int side) {
    m_substituteChosen = 0;
    m_chosenSubstitute = nullptr;
    CTeam* team = m_teams[side];
    m_currentTeam = team;
    const int spot = m_battingSpot[side];
    const int code = CodeOf(team, spot);
    CPlayer* batter = PlayerInSpot(team, spot);
    if (code > 10 || !batter) return false;
    if (LastToCatch(*this, team, spot)) return false;
    // A replay club's designated hitter who played his games through stays in
    // them, at bat and on base: any man of the bench can take his place, where
    // a fielder's must take his glove too, so that the manager batted and ran
    // for him late in close games far more often than for the regulars of the
    // field, and his real line holds the times he was.
    if (code == POS_DH && ClubManager().PlayedHisGamesThrough(batter)) return false;
    // Nor is the catcher batted for while the bench holds only one more
    // catcher, who would then be the last.
    if (code == POS_C && LastBenchCatcher(team)) return false;
    const bool pitcherSpot = spot == m_pitcherSpot[side];
    if (m_gameNumber == ALL_STAR_GAME && batter->m_gameBatting.m_plateAppearances >= 3 && IsBenchPlayerAvailable(code))
        return true;
    if (MarginOverSeven()) {
        const bool chance = (BasesEmpty() && CoinFlip() && CoinFlip()) || RandomInt(7) == 1;
        if (chance && !pitcherSpot) return true;
    }
    if (m_inning >= 7 && IsCloseGame() && !BasesEmpty() && !pitcherSpot && FindPlatoonPinchHitter()) return true;
    if (m_inning >= 9 && (TrailsByOneToThree(side) || IsTied()) && FindPlatoonPinchHitter()) {
        if (!pitcherSpot) return true;
    }
    if (!pitcherSpot) return false;
    if (!IsBenchPlayerAvailable(POS_P)) return false;

    CPlayer* pitcher = m_currentPitchers[side];
    if (!pitcher) return false;
    const int h = m_hookTendency[side];
    const PitcherDay d = DayOf(pitcher);
    const bool leads = Leads(side);
    if (m_pitchersUsed[side].GetSize() <= 1) {
        if (ClubManager().LeftToFinish(pitcher)) {
            // The inning he pitches next: the home club bats last in each.
            const int next = side == 1 ? m_inning + 1 : m_inning;
            return d.pitches + 10 > d.limit + ClubManager().PitchesForExtraInnings(pitcher, team, next) - 10 * h &&
                   d.hits > 0;
        }
        if (m_inning <= 4 && d.runs >= 6 - h) return true;
        if ((m_inning == 5 || m_inning == 6) && d.runs >= 5 - h) return true;
        if (d.innings >= 9) return true;
        if (d.hits == 0) return false;
        if (d.pitches < d.limit - 10 * h && leads && d.runs == 0 && BasesEmpty()) return false;
        if (!leads && !BasesEmpty() && m_inning >= 8) return true;
        if (d.pitches + 10 > d.limit - 10 * h && d.hits > 0) return true;
        if (IsCloseGame() && d.pitches + 5 * h + 15 > d.limit && m_inning > 6 && d.runs >= 4 - h / 2) return true;
        if (m_inning >= 8 && IsCloseGame() && (h < 0 || CoinFlip() || !leads)) return true;
        return false;
    }
    const bool save = m_saveSituation[side] != 0;
    // A replay league's reliever who has come to bat as often as his real
    // season did for his innings is batted for, but in a save or a rout.
    const bool battedHisYear = !save && !(MarginOverSeven() && leads) && ClubManager().HasBattedAsOftenAsHisYear(pitcher);
    // A replay club whose bullpen has come in more often than its real one
    // lets the reliever it keeps in bat while he has pitches left; one whose
    // relievers only have followed one another more often keeps him for his
    // outing while he is short of his turns at bat (a hold that let such a
    // man bat on had the 1987 National League's relievers bat twice as
    // often as theirs did).
    if (m_gameNumber != ALL_STAR_GAME && d.pitches <= d.limit && ClubManager().KeptInForHisBullpen(pitcher, team) &&
        (!battedHisYear || ClubManager().KeepsItsRelieverAtBat(team)))
        return false;
    if (battedHisYear) return true;
    // A replay league's reliever short of his real outing's length has
    // innings left to pitch: he bats unless his club needs the runs now,
    // trailing in the late innings or tied from the ninth on; and unless a
    // turn that fails may be his club's last (trailing from the ninth on),
    // only when he would pitch no more than one inning after it.
    if (!save && ClubManager().StaysForHisRelief(pitcher)) {
        const bool needsRuns = !leads && (!IsTied() || m_inning >= 9);
        if (m_inning < 8 || !needsRuns) return false;
        const bool lastTurn = m_inning >= 9 && !IsTied();
        if (!lastTurn && ClubManager().InningsLeftInHisRelief(pitcher) > 1) return false;
    }
    if (!save && m_outs == 0 && (!MarginOverSeven() || !leads)) return true;
    if (!(save && d.innings < 1) && m_inning >= 5) {
        if (IsCloseGame() || d.innings > 1 || (!BasesEmpty() && TrailsByOneToSeven(side))) return true;
    }
    if (!save && (m_inning == 8 || m_inning == 9) && (IsCloseGame() || !leads)) return true;
    return false;
}

int CGame::PickPinchHitter() {
    CTeam* team = m_currentTeam;
    CPlayerArray& list = team->m_scratchList;
    list.RemoveAll();
    for (int i = 0; i < team->m_roster.GetSize(); ++i) {
        CPlayer* p = team->m_roster[i];
        if (p && !p->m_isPitcher && (p->m_gameStatus == STATUS_AVAILABLE || p->m_gameStatus == STATUS_DAY_TO_DAY))
            list.Add(p);
    }
    const int side = team == m_teams[1] ? 1 : 0;
    ClubManager().KeepTheMenWhoLeaveTheFieldCovered(list, team, m_battingSpot[side], m_pitcherSpot[side], UsesDH(side));
    ClubManager().KeepTheLeastUsedHitters(list, team, m_battingSpot[side] == m_pitcherSpot[side]);
    if (CodeOf(team, m_battingSpot[side]) != POS_C) KeepTheLastBenchCatcher(list, team);
    if (list.GetSize() == 0) return 0;
    CPlayer* pitcher = m_teams[m_fieldingSide]->m_fielders[0];
    SortPlayersByValue(list, (pitcher && pitcher->m_throws == 'R') ? 5 : 4);
    return list[0]->m_id;
}

void CGame::PinchHit(int side) {
    CTeam* team = m_teams[side];
    m_currentTeam = team;
    const int spot = m_battingSpot[side];
    if (!IsBenchPlayerAvailable(CodeOf(team, spot))) return;
    int id = 0;
    if (m_substituteChosen && m_chosenSubstitute)
        id = m_chosenSubstitute->m_id;
    else
        id = PickPinchHitter();
    if (spot == m_pitcherSpot[side]) m_pitcherBattedFor[side] = 1;
    if (id) {
        // The lineup takes him and makes him the batter, or refuses a man
        // who may not enter; then the man of the spot bats.
        PutPlayerInLineup(spot, id, POS_PH, team, side);
        // A simulated game has no pane: the screen shows the simulation.
        if (!m_simulating) ClearPlayByPlayPane();
        if (team->m_battingOrder[spot].m_playerId == id) EmitPlayEvent(520000 + spot);
        m_pbpLineCount = 1;
    }
    m_substituteChosen = 0;
}

bool CGame::ShouldPinchRun(int side) {
    if (!m_runnerOnFirst && !m_runnerOnSecond) return false;
    if (m_inning < 8) return false;
    if (m_inning == 8 && CoinFlip()) return false;
    CPlayer* runner = (m_runnerOnSecond || !m_runnerOnFirst) ? m_runnerOnSecond : m_runnerOnFirst;
    m_currentTeam = m_teams[side];
    if (!IsBenchPlayerAvailable(runner->m_gamePosition)) return false;
    if (!(IsTied() || Margin(side) == -1)) return false;
    for (int spot = 0; spot < 9; ++spot) {
        if (PlayerInSpot(m_teams[side], spot) != runner) continue;
        if (LastToCatch(*this, m_teams[side], spot)) return false;
        if (CodeOf(m_teams[side], spot) == POS_C && LastBenchCatcher(m_teams[side])) return false;
        if (CodeOf(m_teams[side], spot) == POS_DH && ClubManager().PlayedHisGamesThrough(runner)) return false;
    }
    if (!(runner->m_speed < 3 || (runner->m_speed < 4 && RandomInt(5) == 1))) return false;
    return runner->m_gamePosition != POS_PR && !runner->m_isPitcher;
}

void CGame::PinchRun(int side) {
    CTeam* team = m_teams[side];
    m_currentTeam = team;
    CPlayer* runner = (m_runnerOnSecond || !m_runnerOnFirst) ? m_runnerOnSecond : m_runnerOnFirst;
    if (!runner) return;
    CPlayerArray& list = team->m_scratchList;
    list.RemoveAll();
    for (int i = 0; i < team->m_roster.GetSize(); ++i) {
        CPlayer* p = team->m_roster[i];
        if (p && p->m_gameStatus == STATUS_AVAILABLE) list.Add(p);
    }
    SortPlayersByValue(list, 6);
    int spot = -1;
    for (int s = 0; s < 9; ++s)
        if (team->m_battingOrder[s].m_playerId == runner->m_id) spot = s;
    if (spot < 0) return;
    if (CodeOf(team, spot) != POS_C) KeepTheLastBenchCatcher(list, team);
    ClubManager().KeepTheMenWhoLeaveTheFieldCovered(list, team, spot, m_pitcherSpot[side], UsesDH(side));
    const bool onSecond = runner == m_runnerOnSecond;
    for (int i = 0; i < list.GetSize(); ++i) {
        if (list[i]->m_speed <= runner->m_speed) continue;
        PutPlayerInLineup(spot, list[i]->m_id, POS_PR, team, side);
        if (!m_simulating) ClearPlayByPlayPane();
        EmitPlayEvent(onSecond ? 530000 : 530001);
        m_pbpLineCount = 1;
        return;
    }
}

// ---------------------------------------------------------------------------
// The defence

int CGame::SpotOfPosition(int position) {
    CTeam* team = m_currentTeam;
    for (int spot = 0; spot < 9; ++spot)
        if (CodeOf(team, spot) == position) return spot;
    return 0;
}

bool CGame::LineupLacksDH() {
    CTeam* team = m_currentTeam;
    for (int spot = 0; spot < 9; ++spot)
        if (CodeOf(team, spot) == POS_DH) return false;
    return true;
}

int CGame::PickDefensiveReplacement(int position) {
    if (position < 2 || position > 9) return 0;
    CTeam* team = m_currentTeam;
    const int situation = m_useDH ? 2 : 0;
    const int id = team->m_depthCharts[situation][position][1].m_playerId;
    CPlayer* player = id ? team->FindPlayer(id) : nullptr;
    return (player && player->m_gameStatus == STATUS_AVAILABLE) ? id : 0;
}

int CGame::PickBenchPlayerForPosition(int position) {
    CTeam* team = m_currentTeam;
    if (position > 1 && position <= 12) {
        const int situation = BenchSituation(*this);
        for (int entry = 2; entry <= 4; ++entry) {
            const int id = team->m_depthCharts[situation][position][entry].m_playerId;
            CPlayer* player = id ? team->FindPlayer(id) : nullptr;
            if (player && player->m_gameStatus == STATUS_AVAILABLE) return id;
        }
    }
    CPlayerArray& list = team->m_scratchList;
    list.RemoveAll();
    for (int i = 0; i < team->m_roster.GetSize(); ++i) {
        CPlayer* p = team->m_roster[i];
        if (p && !p->m_isPitcher && p->m_gameStatus == STATUS_AVAILABLE && CanPlay(p, position)) list.Add(p);
    }
    if (list.GetSize() == 0) return 0;
    SortPlayersByValue(list, 0);
    return list[0]->m_id;
}

int CGame::FindPositionToUpgrade(CPlayer* benchPlayer) {
    if (m_inning < 7 || !benchPlayer) return 0;
    CTeam* team = m_currentTeam;
    for (int spot = 0; spot < 9; ++spot) {
        if (spot == m_pitcherSpot[m_fieldingSide]) continue;
        const int code = CodeOf(team, spot);
        if (code < 1 || code > 9) continue;
        CPlayer* player = PlayerInSpot(team, spot);
        if (!player || player == benchPlayer) continue;
        if (player->m_valueRatings[CPlayer::VALUE_BATTING] >= benchPlayer->m_valueRatings[CPlayer::VALUE_BATTING])
            continue;
        // A replay club's regular who really played his games through is not
        // taken out for a better bat off the bench: his real manager kept him
        // in for what he does beyond his hitting.
        if (ClubManager().PlayedHisGamesThrough(player)) continue;
        const int position = player->m_gamePosition;
        if (position >= 1 && position <= 9 && benchPlayer->m_positionRatings[position] > 1) return position;
    }
    return 0;
}

int CGame::SpotOfFielderWhoCatches(CTeam* team, int side) {
    int catcherSpot = -1;
    for (int spot = 0; spot < 9; ++spot) {
        const CPlayer* player = PlayerInSpot(team, spot);
        const int code = CodeOf(team, spot);
        if (spot == m_pitcherSpot[side] || code < POS_1B || code > POS_RF || !player || player->m_isPitcher ||
            !CanPlay(player, POS_C))
            continue;
        if (catcherSpot < 0 || player->m_positionRatings[POS_C] > PlayerInSpot(team, catcherSpot)->m_positionRatings[POS_C])
            catcherSpot = spot;
    }
    return catcherSpot;
}

bool CGame::CatcherFromTheDH(CTeam* team, int side, int spotLeft) {
    int dhSpot = -1;
    for (int spot = 0; spot < 9; ++spot)
        if (CodeOf(team, spot) == POS_DH) dhSpot = spot;
    const CPlayer* dh = PlayerInSpot(team, dhSpot);
    if (!dh || dh->m_isPitcher || !CanPlay(dh, POS_C)) return false;
    return DesignatedHitterTakesTheField(team, side, dhSpot, POS_C, spotLeft);
}

bool CGame::DesignatedHitterTakesTheField(CTeam* team, int side, int dhSpot, int position, int spotLeft) {
    if (!UsesDH(side) || position < POS_C || position > POS_RF || !team->m_fielders[0]) return false;
    if (dhSpot < 0 || dhSpot > 8 || CodeOf(team, dhSpot) != POS_DH || !PlayerInSpot(team, dhSpot)) return false;
    if (spotLeft < 0 || spotLeft > 8 || spotLeft == dhSpot) return false;
    m_dhLost[side] = 1;
    SetSpotPosition(dhSpot, position, team, side);
    team->m_fielders[POS_DH - 1] = nullptr;
    PutPitcherInBattingOrder(spotLeft, team, side);
    return true;
}

void CGame::ReformDefense() {
    CTeam* team = FieldingTeam();
    m_currentTeam = team;
    const int side = m_fieldingSide;
    auto changed = [&](int spot) { m_pendingDefensiveChanges[spot] = 1; };

    // A pinch hitter for the designated hitter becomes the designated hitter.
    if (UsesDH(side) && LineupLacksDH()) {
        for (int spot = 0; spot < 9; ++spot) {
            if (CodeOf(team, spot) != 0 || m_spotHistory[side][spot].GetSize() == 0) continue;
            if (FirstPositionInGame(m_spotHistory[side][spot][0]) != POS_DH) continue;
            SetSpotPosition(spot, POS_DH, team, side);
            changed(spot);
            break;
        }
    }

    if (FirstOpenPosition()) {
        for (int spot = 0; spot < 9; ++spot) {
            if (CodeOf(team, spot) != 0) continue;
            const int position = FirstOpenPosition();
            if (position < 2 || position > 9) break;
            if (m_inning >= 9 && LeadsByOneToThree(side) && spot != m_pitcherSpot[side]) {
                const int id = PickDefensiveReplacement(position);
                if (id) {
                    PutPlayerInLineup(spot, id, position, team, side);
                    changed(spot);
                }
            }
        }
    }

    if (FirstOpenPosition()) {
        for (int spot = 0; spot < 9; ++spot) {
            if (CodeOf(team, spot) != 0 || spot == m_pitcherSpot[side]) continue;
            // A manager who keeps his men where they played picks the open
            // position the man takes; else, or where he picks none, the first.
            int position = ClubManager().OpenPositionToTake(team, spot, m_pitcherSpot[side], UsesDH(side));
            if (!position) position = FirstOpenPosition();
            if (!position) break;
            if (CanPlay(PlayerInSpot(team, spot), position)) {
                SetSpotPosition(spot, position, team, side);
                changed(spot);
            }
        }
    }

    for (int spot = 0; spot < 9; ++spot) {
        if (CodeOf(team, spot) != 0) continue;
        const int position = FindPositionToUpgrade(PlayerInSpot(team, spot));
        if (!position) continue;
        const int other = SpotOfPosition(position);
        // The double switch: the new pitcher will bat where the replaced
        // fielder did.
        if (spot == m_pitcherSpot[side]) m_pitcherSpot[side] = other;
        SetSpotPosition(spot, position, team, side);
        changed(spot);
        changed(other);
    }

    // Nobody behind the plate, nobody on the bench who can catch and no spot
    // still to place whose man can: a fielder in the game who can catch goes
    // there, and his own place is filled as any other; with none, a catcher
    // on the bench who is day to day plays hurt, in the place of a man still
    // to place who can fill no open position; with none, a designated hitter
    // who can catch goes there, and the pitcher bats in that man's place.
    // Else a man who cannot catch would be put behind the plate.
    bool catcherToPlace = false;
    for (int spot = 0; spot < 9; ++spot)
        if (CodeOf(team, spot) == 0 && spot != m_pitcherSpot[side] && CanPlay(PlayerInSpot(team, spot), POS_C))
            catcherToPlace = true;
    if (!PositionHeld(team, POS_C) && !IsBenchPlayerAvailable(POS_C) && !catcherToPlace) {
        const int catcherSpot = SpotOfFielderWhoCatches(team, side);
        CPlayer* hurtCatcher = nullptr;
        for (int i = 0; i < team->m_roster.GetSize() && !hurtCatcher; ++i) {
            CPlayer* p = team->m_roster[i];
            if (p && !p->m_isPitcher && p->m_gameStatus == STATUS_DAY_TO_DAY && CanPlay(p, POS_C)) hurtCatcher = p;
        }
        int placeSpot = -1;
        for (int spot = 0; spot < 9; ++spot) {
            if (CodeOf(team, spot) != 0 || spot == m_pitcherSpot[side]) continue;
            bool fillsOne = false;
            for (int position = POS_1B; position <= POS_RF; ++position)
                fillsOne = fillsOne || (!PositionHeld(team, position) && CanPlay(PlayerInSpot(team, spot), position));
            if (placeSpot < 0 || !fillsOne) placeSpot = spot;
            if (!fillsOne) break;
        }
        if (catcherSpot >= 0) {
            SetSpotPosition(catcherSpot, POS_C, team, side);
            changed(catcherSpot);
        } else if (placeSpot >= 0 && hurtCatcher) {
            PutPlayerInLineup(placeSpot, hurtCatcher->m_id, POS_C, team, side);
            changed(placeSpot);
        } else if (CatcherFromTheDH(team, side, placeSpot)) {
            changed(SpotOfPosition(POS_C));
            changed(placeSpot);
        }
    }

    // Whatever is still open goes round the spots. It ends when no open
    // position can be filled any more: no spot (but the pitcher's) is left
    // without a position.
    // A spot left without a player (a damaged lineup) cannot hold a position
    // by itself: giving it one would only take it from another such spot, for
    // ever. It gets the best player still on hand, or is given up.
    bool givenUp[9] = {};
    int visits = 0;
    int spot = 0;
    for (;;) {
        const int position = FirstOpenPosition();
        if (position < 2 || position > 9) break;
        bool fillable = false;
        for (int s = 0; s < 9; ++s)
            if (s != m_pitcherSpot[side] && CodeOf(team, s) == 0 && !givenUp[s]) fillable = true;
        if (!fillable) break;
        if (spot != m_pitcherSpot[side] && CodeOf(team, spot) == 0 && !givenUp[spot] &&
            team->m_battingOrder[spot].m_playerId == 0) {
            PutPlayerInLineup(spot, ChoosePlayerForPosition(position), position, team, side);
            if (team->m_battingOrder[spot].m_playerId == 0) {
                givenUp[spot] = true;
            } else {
                changed(spot);
            }
        } else if (spot != m_pitcherSpot[side] && CodeOf(team, spot) == 0 && !givenUp[spot]) {
            ++visits;
            CPlayer* player = PlayerInSpot(team, spot);
            const bool canPlay = CanPlay(player, position);
            if (canPlay || !IsBenchPlayerAvailable(position)) {
                if (canPlay || visits > 30) {
                    const std::vector<int> round =
                        canPlay ? std::vector<int>()
                                : ClubManager().SpotsToTradePlacesWith(team, spot, m_pitcherSpot[side], position);
                    int open = position;
                    for (auto other = round.rbegin(); other != round.rend(); ++other) {
                        const int held = CodeOf(team, *other);
                        SetSpotPosition(*other, open, team, side);
                        changed(*other);
                        open = held;
                    }
                    SetSpotPosition(spot, open, team, side);
                    changed(spot);
                }
            } else {
                const int id = PickBenchPlayerForPosition(position);
                if (id) {
                    PutPlayerInLineup(spot, id, position, team, side);
                    changed(spot);
                } else if (visits > 30) {
                    SetSpotPosition(spot, position, team, side);
                    changed(spot);
                }
            }
        }
        spot = (spot + 1) % 9;
    }
}

void CGame::MakeLateDefensiveReplacements(int side) {
    if (!LeadsByOneToThree(side) || m_inning < 9) return;
    CTeam* team = m_teams[side];
    m_currentTeam = team;
    for (int spot = 0; spot < 9; ++spot) {
        const int code = CodeOf(team, spot);
        const int id = PickDefensiveReplacement(code);
        if (!id || !FirstOpenPosition()) continue;
        if (team->m_battingOrder[spot].m_playerId == id) continue;
        PutPlayerInLineup(spot, id, code, team, side);
        m_pendingDefensiveChanges[spot] = 1;
    }
}

void CGame::AnnounceSubstitutions() {
    if (m_humanSubstitutions[m_fieldingSide]) return;
    bool anything = m_pitchingChangePending != 0;
    for (int spot = 0; spot < 9; ++spot) anything = anything || m_pendingDefensiveChanges[spot] != 0;
    // The pane is started afresh only for something to announce, so a pass
    // without changes keeps the lines of the last play.
    if (anything && !m_simulating) ClearPlayByPlayPane();
    bool announced = false;
    if (m_pitchingChangePending) {
        EmitPlayEvent(500000);
        m_pitchingChangePending = 0;
        m_redrawNeeded = 1;
        announced = true;
    }
    for (int spot = 0; spot < 9; ++spot) {
        if (!m_pendingDefensiveChanges[spot]) continue;
        EmitPlayEvent(510000 + spot);
        m_redrawNeeded = 1;
        announced = true;
    }
    // Only a displayed game stops for a key: a stretch simulated ahead shows
    // nothing of the announcement (its events are not narrated), so a wait
    // there would halt the simulation with no prompt on the screen.
    if (announced && !m_simulating) {
        EmitPlayEvent(PLAY_KEY_PROMPT);
        WaitForKeyOrClick();
        m_pbpLines.DeleteAll();
    }
    m_pbpLineCount = 1;
}
