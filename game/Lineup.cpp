/*
 * Decides who pitches, bats and fields as a game goes on, and keeps the batting order, the
 * fielders, the bases and the players' game counts in step with each change. A pitching change
 * runs from the state of the game to a bullpen role, from the role to a list of candidates, and
 * from the list to one man who is then placed in the lineup. The searches share the current team
 * and that team's scratch list, so a new search overwrites the result of the last. A substitute
 * found beforehand is handed over through m_chosenSubstitute and m_substituteChosen, which the
 * pitching change uses and then clears.
 */
#include <algorithm>

#include "data/BattingSpots.h"
#include "game/Game.h"
#include "game/GameServices.h"
#include "game/UnratedCatcherTrace.h"
#include "team/ClubManager.h"
#include "team/DailyStatus.h"
#include "team/RosterLevels.h"
#include "scorebook/StatLines.h"
#include "ui/helpers/Helpers.h"

namespace {

// Gives null both for a spot outside 0 to 8 and for a spot with player id 0, so callers may pass
// an unset spot and need one null test.
CPlayer* SpotPlayer(CTeam* team, int spot) {
    if (spot < 0 || spot > 8) return nullptr;
    int id = team->m_battingOrder[spot].m_playerId;
    return id ? team->FindPlayer(id) : nullptr;
}

// A man marked in the game, removed or injured fails this test. That is what keeps a player who
// has left from coming back, so whoever takes a man out must set his status.
bool MayEnter(const CPlayer* player) {
    int status = player->m_gameStatus;
    return status == STATUS_AVAILABLE || status == STATUS_TIRED || status == STATUS_DAY_TO_DAY;
}

// The batting game of a man who enters the batting order during the game.
void CreditBattingOrderEntry(const CGame& game, CPlayer* player, int side) {
    // Split 0 is the one count here that a postseason game also raises; the season total, the home
    // or away split and the month's split are left alone then.
    AddCount(player->m_battingSplits[0].m_games, 1);
    if (!game.InPostseason()) {
        AddCount(player->m_seasonBatting.m_games, 1);
        AddCount(player->m_battingSplits[side == 1 ? 12 : 13].m_games, 1);
        AddCount(player->m_battingSplits[game.MonthSplitIndex()].m_games, 1);
    }
}

// Staff slots of each bullpen role, 0-based.
struct SlotRange {
    // Both ends are inclusive. Slots 0 to 4 lie before the first range and are the ones
    // PickReliever searches for starters.
    int first, last;
};
// Indexed by the role number that GetReliefSituation returns, 0 to 3, so the order of these
// entries must match its return values.
const SlotRange ROLE_SLOTS[4] = {{5, 7}, {8, 11}, {12, 15}, {16, 17}};

// A career league's computer manager gives the reliever who wants a day off
// (WantsADayOff) his rest while another man of the bullpen can go; in a game
// that is not close he keeps the man who pitched the day before for the
// close ones, whose rest would otherwise fall on them.
bool RestsHim(const CPlayer* player, bool closeGame) {
    // Without this league rule nobody is held back here, and the callers go by game status and
    // season work alone. Entry 4 of the recent pitch counts is the latest day and lower entries
    // are older.
    if (!ClubManager().RestsRelieversByTheirRecentWork()) return false;
    return WantsADayOff(player) || (!closeGame && player->m_recentPitchCounts[4] > 0);
}

// How much rest a man of the list wants: none for a fresh arm; for a man
// his manager would rest, the days running to the last one he has pitched
// on, then his pitches of the last four days, a tired man's after everybody
// else's.
int RestWanted(const CPlayer* player) {
    // A result of 0 is kept for the man who is neither tired nor due a day off; anyone else gets
    // at least 1, from the 1 added at the end.
    const bool tired = player->m_gameStatus == STATUS_TIRED;
    if (!tired && !WantsADayOff(player)) return 0;
    const uint8_t* window = player->m_recentPitchCounts;
    // Counts back from the newest day and stops at the first day without a pitch. With 0, 12, 20
    // and 15 pitches in entries 1 to 4, the run is 3.
    int run = 0;
    while (run < 4 && window[4 - run] > 0) ++run;
    // Those pitches give 3000 + 47 + 1 = 3048. The counts are bytes, so a man who is not tired
    // reaches at most 4000 + 1020 + 1 = 5021, and the 10000 puts a tired man behind him whatever
    // their pitches.
    return (tired ? 10000 : 0) + 1000 * run + window[1] + window[2] + window[3] + window[4] + 1;
}

// With the bullpen's roles all spent, a career league's manager sends in
// the freshest of the men left (RestWanted): every fresh arm, of whom he
// takes the best, or the one least worked of late. The best of the tired
// would otherwise pitch every day of a week the bullpen is short.
void KeepTheMostRested(CPlayerArray& list) {
    // The empty list must be turned away first, because the search for the least starts from
    // list[0].
    if (!ClubManager().RestsRelieversByTheirRecentWork() || list.GetSize() == 0) return;
    int least = RestWanted(list[0]);
    for (int i = 1; i < list.GetSize(); ++i) least = std::min(least, RestWanted(list[i]));
    // Goes from the end so that RemoveAt does not shift entries still to be looked at. Men who tie
    // for the least all stay: scores of 0, 0 and 3048 leave the first two, and the caller picks
    // between them by value.
    for (int i = list.GetSize() - 1; i >= 0; --i)
        if (RestWanted(list[i]) != least) list.RemoveAt(i);
}

}  // namespace

// Writes the pitcher into the batting order and returns his spot, 0 to 8. It sets neither the
// fielder entry for the pitcher nor m_pitcherSpot, so the caller has to use the returned spot for
// that.
int PlacePitcherInOrder(CTeam* team, CPlayer* pitcher) {
    CBattingOrderEntry* order = team->m_battingOrder;
    // Searches from the ninth spot up, so among several fitting spots the pitcher gets the one
    // that bats last. It gives -1 when none fits, which lets the next choice be tried.
    auto lowest = [&](auto&& open) {
        for (int spot = 8; spot >= 0; --spot)
            if (open(order[spot].m_position)) return spot;
        return -1;
    };
    // The choices run from the least costly: a spot without a position, the spot already marked
    // for a pitcher, the designated hitter's, then one whose code is no fielding position from
    // catcher to right field. If fielders hold all nine, the last spot is taken.
    int spot = lowest([](int code) { return code == 0; });
    if (spot < 0) spot = lowest([](int code) { return code == POS_P; });
    if (spot < 0) spot = lowest([](int code) { return code == POS_DH; });
    if (spot < 0) spot = lowest([](int code) { return code < POS_C || code > POS_RF; });
    if (spot < 0) spot = 8;
    // A designated hitter who loses his spot to the pitcher does not play.
    CPlayer* displaced = SpotPlayer(team, spot);
    // Must come before the spot is overwritten, while the man who held it can still be compared
    // with the designated hitter's entry.
    if (displaced && displaced != pitcher && team->m_fielders[POS_DH - 1] == displaced) team->m_fielders[POS_DH - 1] = nullptr;
    // A null pitcher leaves the spot with player id 0 but still marked as the pitcher's, which
    // IsLineupComplete reports as incomplete.
    order[spot].m_playerId = pitcher ? static_cast<uint16_t>(pitcher->m_id) : 0;
    order[spot].m_position = POS_P;
    return spot;
}

// Brings the pitchers of record up to date when the lead changes hands, is gained or is lost.
// State 0 or 1 is the side ahead and 2 is a tie; an unchanged state returns at once, so adding to
// a lead moves no decision.
void CGame::UpdateLeadState() {
    int state = IsTied() ? 2 : (Leads(0) ? 0 : 1);
    if (state == m_leadState) return;
    CPlayer* charged = nullptr;
    if (state != 2) {
        int lead = Margin(m_battingSide);
        // Finds the runner whose run put his side ahead, and so the pitcher who answers for him.
        // If three score and the lead is then 2, the index is 3 - 2 = 1: the first run tied the
        // game and the second took the lead. A lead larger than the number of scorers gives a
        // negative index and charges nobody.
        int index = m_scoredRunners.GetSize() - lead;
        if (index >= 0 && index < m_scoredRunners.GetSize()) {
            CPlayer* scorer = m_scoredRunners[index];
            if (scorer) charged = scorer->m_pitcherOfRecord;
        }
    }
    // A change of state while the pitcher is protecting a lead costs him the save. Clearing the
    // flag here also means the same outing cannot be charged with a second blown save at the next
    // change.
    if (m_pitcher) {
        if (m_pitcher->m_inSaveSituation) {
            if (!InPostseason()) AddCount(m_pitcher->m_seasonPitching.m_blownSaves, 1);
            m_pitcher->m_consecutiveSaves = 0;
            m_pitcher->m_inSaveSituation = 0;
        }
        m_pitcher->m_inHoldSituation = 0;
    }
    if (state == 2) {
        m_winningPitcher = nullptr;
        m_losingPitcher = nullptr;
    } else {
        // The state doubles as the side index here, so the win goes to whoever is now pitching for
        // the side ahead.
        m_winningPitcher = m_currentPitchers[state];
        // A lead taken without a runner of this play (a strategy play booked
        // earlier) keeps the loser already charged.
        if (charged) m_losingPitcher = charged;
    }
    m_leadState = state;
}

CUnratedPitcherTally g_unratedPitcherTally;

// Counts pitchers put at a fielding position, codes 2 to 9, where they have no rating, and how
// many of those times a rated man was free on the bench. Lineups under construction are left out.
void CGame::TallyUnratedPitcher(const CPlayer* player, int code, CTeam* team) {
    if (m_constructing || !player || !player->m_isPitcher || code < 2 || code > 9) return;
    if (player->m_positionRatings[code] != 0) return;
    ++g_unratedPitcherTally.placed;
    // IsBenchPlayerAvailable looks at m_currentTeam, so the team is swapped in for the question
    // and put back afterwards; a caller in the middle of its own search must not find it changed.
    CTeam* current = m_currentTeam;
    m_currentTeam = team;
    if (IsBenchPlayerAvailable(code)) ++g_unratedPitcherTally.withRatedBench;
    m_currentTeam = current;
}

CUnratedStarterTally g_unratedStarterTally;

// Counts the starts given to a man without a rating for his position while a healthy, rated
// non-pitcher of the organization could have had the place.
void CGame::TallyUnratedStarters(CTeam* team) {
    if (m_notCounted || team->m_isHuman || InPostseason()) return;
    CPlayer* const* fielders = team->m_fielders;
    // A man already fielding a position he is rated for is not free. One who starts somewhere he
    // has no rating still counts as free, since he could have been placed better.
    auto fieldsOwnPosition = [&](const CPlayer* p) {
        for (int position = POS_C; position <= POS_RF; ++position)
            if (fielders[position - 1] == p) return p->m_positionRatings[position] > 0;
        return false;
    };
    for (int position = POS_C; position <= POS_RF; ++position) {
        const CPlayer* fielder = fielders[position - 1];
        if (!fielder || fielder->m_positionRatings[position] > 0) continue;
        bool ratedFree = false;
        for (int slot = 0; slot < CTeam::kOrganizationSlots && !ratedFree; ++slot) {
            const int id = team->m_organization[slot];
            // Player ids count from 1 and the array from 0, so id 1 is entry 0; ids of 0 or beyond
            // the array are passed over.
            if (id <= 0 || id > g_allPlayers.GetSize()) continue;
            const CPlayer* p = g_allPlayers[id - 1];
            ratedFree = p && !p->m_isPitcher && p->m_positionRatings[position] > 0 && IsHealthy(p, team) &&
                        !fieldsOwnPosition(p);
        }
        if (ratedFree) ++g_unratedStarterTally.starts[fielder->m_id];
    }
}

// Asks about m_currentTeam, which must be set beforehand. Codes 2 to 9 need a fresh non-pitcher
// rated at the position, while codes from 10 up accept any fresh non-pitcher. A tired man will do
// as a pitcher but not as a hitter or fielder.
bool CGame::IsBenchPlayerAvailable(int position) {
    CTeam* team = m_currentTeam;
    if (!team) return false;
    for (int i = 0; i < team->m_roster.GetSize(); ++i) {
        CPlayer* player = team->m_roster[i];
        if (!player) continue;
        int status = player->m_gameStatus;
        if (position == POS_P) {
            // A replay league's man of the year's most games is no longer
            // one to change to in its season.
            if (player->m_isPitcher && (status == STATUS_AVAILABLE || status == STATUS_TIRED) &&
                CTeam::IsNotInRotation(team, player->m_id) &&
                (InPostseason() || !ClubManager().HasPitchedTheYearsMostGames(player)))
                return true;
            // A replay league's rested starter may come in between his
            // starts, as his real season had him.
            if (player->m_isPitcher && ClubManager().MayRelieveBetweenStarts(player, team)) return true;
        } else if (position >= 10) {
            if (!player->m_isPitcher && status == STATUS_AVAILABLE) return true;
        } else if (position >= 2 && position <= 9) {
            if (!player->m_isPitcher && status == STATUS_AVAILABLE && player->m_positionRatings[position] > 0)
                return true;
        }
    }
    return false;
}

// Returns the bullpen role to call on, 0 to 3, as an index into ROLE_SLOTS. It may also set or
// clear the side's save situation, so asking is not free of effects.
int CGame::GetReliefSituation(int side) {
    // One pitcher used means the starter is still in. The question therefore has to be put before
    // the new man is added to m_pitchersUsed.
    if (m_pitchersUsed[side].GetSize() <= 1) {
        if (MarginOverSeven()) return 0;
        if (m_inning < 8) return 1;
        if (m_inning == 8 && IsCloseGame()) return 2;
        if (m_inning < 9) {
            // What reaches this line is an eighth inning that is not close. With an out and a man
            // on base, one time in five it goes on to the save test below; otherwise role 1 is
            // called.
            if (!(m_outs >= 1 && !BasesEmpty() && RandomInt(5) == 1)) return 1;
        }
        if (LeadsByOneToThree(side)) {
            m_saveSituation[side] = 1;
            return 3;
        }
        return 1;
    }
    if (m_substituteChosen) {
        m_saveSituation[side] = 0;
        return 2;
    }
    // Once set, the save situation holds for later changes and keeps calling role 3, until a
    // substitute chosen beforehand clears it.
    if (m_saveSituation[side]) return 3;
    // The coin is tossed only when the side trails by one to three; a tie or a lead of one to
    // three from the ninth on calls role 3 outright.
    if (m_inning >= 9 && ((TrailsByOneToThree(side) && CoinFlip()) || IsTied() || LeadsByOneToThree(side))) {
        m_saveSituation[side] = 1;
        return 3;
    }
    if (MarginOverSeven()) return 0;
    m_saveSituation[side] = 0;
    return (m_inning > 6 && !IsCloseGame()) ? 2 : 1;
}

// Leaves the available men of a role in the current team's scratch list, stepping down a role
// whenever nobody is left. From role 3 it tries slots 16-17, then 12-15, 8-11 and 5-7. The list
// comes back empty when role 0 has nobody either, which PickReliever must handle.
void CGame::CollectRelievers(int role) {
    CTeam* team = m_currentTeam;
    for (;;) {
        team->m_scratchList.RemoveAll();
        auto addSlots = [&](int r) {
            for (int slot = ROLE_SLOTS[r].first; slot <= ROLE_SLOTS[r].last; ++slot) {
                int id = team->m_pitchingStaff[slot];
                CPlayer* player = id ? team->FindPlayer(id) : nullptr;
                if (player) team->m_scratchList.Add(player);
            }
        };
        // A replay league's reliever who has had his season's work waits
        // with the tired ones.
        auto removeUnavailable = [&]() {
            int removals = 0;
            for (int i = team->m_scratchList.GetSize() - 1; i >= 0 && removals < 9; --i) {
                CPlayer* player = team->m_scratchList[i];
                if (player->m_gameStatus != STATUS_AVAILABLE || ClubManager().HasHadHisWork(player, team) ||
                    RestsHim(player, IsCloseGame())) {
                    team->m_scratchList.RemoveAt(i);
                    ++removals;
                }
            }
        };
        addSlots(role);
        removeUnavailable();
        // An empty role 1 looks to role 2 before it drops to role 0, so a call for role 1 prefers
        // the later slots 12-15 to slots 5-7.
        if (role == 1 && team->m_scratchList.GetSize() == 0) {
            addSlots(2);
            removeUnavailable();
        }
        if (team->m_scratchList.GetSize() > 0 || role <= 0) return;
        --role;
    }
}

// The last resort once the roles are spent: returns the id of a man outside the rotation, tired
// and day-to-day ones included, or 0 if nobody at all may enter.
int CGame::CollectRestedPitchers() {
    CTeam* team = m_currentTeam;
    CPlayerArray& list = team->m_scratchList;
    auto fill = [&](bool pitchersOnly, bool leaveOutClosers) {
        list.RemoveAll();
        for (int i = 0; i < team->m_roster.GetSize(); ++i) {
            CPlayer* player = team->m_roster[i];
            if (!player || !MayEnter(player) || !CTeam::IsNotInRotation(team, player->m_id)) continue;
            if (pitchersOnly && !player->m_isPitcher) continue;
            if (leaveOutClosers && player->m_pitcherRole == 3) continue;
            list.Add(player);
        }
    };
    // Each wider search runs only if the one before found nobody. A lopsided game first spares the
    // men of role 3, then they are let in, and position players come last.
    fill(true, MarginOverSeven());
    if (list.GetSize() == 0) fill(true, false);
    if (list.GetSize() == 0) fill(false, false);
    if (list.GetSize() == 0) return 0;
    // A replay club's men who have had their season's work wait while
    // another can go, a rested starter among them.
    ClubManager().AddRestedStartersForASpentBullpen(list, team);
    ClubManager().KeepTheLeastWorked(list, team);
    // The narrowing has to come before the sort, so that value decides only among men of equal
    // rest. A lopsided game then draws one at random instead of taking the best.
    KeepTheMostRested(list);
    SortPlayersByValue(list, 0);
    if (MarginOverSeven()) return list[RandomInt(list.GetSize()) - 1]->m_id;
    return list[0]->m_id;
}

// Returns a player id, or 0 if nobody can pitch. A batterHand of 2 means a right-handed batter and
// sorts by value 2; anything else sorts by value 1.
int CGame::PickReliever(int role, int batterHand) {
    CollectRelievers(role);
    CTeam* team = m_currentTeam;
    CPlayerArray& list = team->m_scratchList;
    ClubManager().AddRelieversShortOfTheirReliefs(list, team);
    // With nobody fresh in a replay league's bullpen, a starter between his
    // starts goes before a tired or used-up reliever.
    if (list.GetSize() == 0)
        for (int slot = 0; slot < 5; ++slot) {
            CPlayer* starter = team->m_pitchingStaff[slot] ? team->FindPlayer(team->m_pitchingStaff[slot]) : nullptr;
            if (starter && ClubManager().MayRelieveBetweenStarts(starter, team)) list.Add(starter);
        }
    if (list.GetSize() == 0) return CollectRestedPitchers();
    // The last argument is the number of innings to the end of the ninth, this one included: 3 in
    // the seventh and 1 in the ninth. It falls to 0 or below in extra innings.
    ClubManager().KeepTheRelieversWhoseOutingsFit(list, team, 10 - m_inning);
    SortPlayersByValue(list, batterHand == 2 ? 2 : 1);
    // With role 0, or role 1 in a game that is not close, the work is spread by a random draw;
    // otherwise the best man goes in.
    if (role == 0 || (role == 1 && !IsCloseGame())) return list[RandomInt(list.GetSize()) - 1]->m_id;
    return list[0]->m_id;
}

// An empty spot counts as right-handed. A switch hitter counts as right-handed only if his rating
// 1 is below his rating 2, so equal ratings make him left-handed.
bool CGame::NextBatterBatsRight() {
    CPlayer* batter = SpotPlayer(BattingTeam(), m_battingSpot[m_battingSide]);
    if (!batter) return true;
    if (batter->m_bats == 'R') return true;
    return batter->m_bats == 'S' && batter->m_valueRatings[1] < batter->m_valueRatings[2];
}

// A pitcher of the batter's own hand gains a fifth, so a 50 becomes 60. Against a switch hitter
// the bonus is dropped, since he does not bat from the pitcher's own side.
static int HandValue(const CPlayer* pitcher, char batterSide, bool switchHitter) {
    int value = batterSide == 'R' ? pitcher->m_valueRatings[2] : pitcher->m_valueRatings[1];
    if (!switchHitter && pitcher->m_throws == batterSide) value = RoundHalfUp(value * 1.2);
    return value;
}

// Looks for a fresh reliever clearly better than the present pitcher against the batter now up. On
// success it leaves him in m_chosenSubstitute with m_substituteChosen set for ChangePitcher; it
// makes no change itself.
bool CGame::FindMatchupReliever() {
    m_chosenSubstitute = nullptr;
    CTeam* team = FieldingTeam();
    CPlayerArray& list = team->m_scratchList;
    auto qualifies = [&](CPlayer* p) {
        return p && p->m_isPitcher && p->m_gameStatus == STATUS_AVAILABLE && p->m_pitchLimit > 15 &&
               CTeam::IsNotInRotation(team, p->m_id) && !ClubManager().HasHadHisWork(p, team) &&
               !RestsHim(p, IsCloseGame());
    };
    list.RemoveAll();
    // Slots 12-15 are asked first, then 8-11, and the full roster only if both give nobody.
    for (int range : {2, 1}) {
        for (int slot = ROLE_SLOTS[range].first; slot <= ROLE_SLOTS[range].last; ++slot) {
            int id = team->m_pitchingStaff[slot];
            CPlayer* p = id ? team->FindPlayer(id) : nullptr;
            if (qualifies(p)) list.Add(p);
        }
        if (list.GetSize() > 0) break;
    }
    if (list.GetSize() == 0) {
        for (int i = 0; i < team->m_roster.GetSize(); ++i)
            if (qualifies(team->m_roster[i])) list.Add(team->m_roster[i]);
    }
    if (list.GetSize() == 0 || !m_batter || !m_pitcher) return false;
    char bats = m_batter->m_bats;
    if (bats == 'R')
        SortPlayersByValue(list, 2);
    else if (bats == 'L')
        SortPlayersByValue(list, 1);
    else
        SortPlayersByValue(list, m_batter->m_valueRatings[2] < m_batter->m_valueRatings[1] ? 2 : 1);
    // A switch hitter is taken to bat from the side opposite the present pitcher's throwing hand.
    char side = bats == 'R' ? 'R' : (bats == 'L' ? 'L' : (m_pitcher->m_throws == 'R' ? 'L' : 'R'));
    bool switchHitter = bats == 'S';
    double current = HandValue(m_pitcher, side, switchHitter);
    for (int i = 0; i < list.GetSize(); ++i) {
        // The new man must beat the present one by more than a fifth, hand bonus included. If a
        // right-hander rated 50 faces a right-handed batter, he counts 60 and the mark is 72:
        // another right-hander passes at 61, which becomes 73, but a left-hander needs 73 of his
        // own.
        if (HandValue(list[i], side, switchHitter) > 1.2 * current) {
            m_substituteChosen = 1;
            m_chosenSubstitute = list[i];
            return true;
        }
    }
    return false;
}

// Rating 4 serves against left-handers and 5 against right-handers. A batter of the opposite hand
// gains a tenth, so 50 becomes 55; a switch hitter gets no bonus.
static int BatterValue(const CPlayer* batter, const CPlayer* pitcher) {
    bool lefty = pitcher->m_throws == 'L';
    int value = lefty ? batter->m_valueRatings[4] : batter->m_valueRatings[5];
    bool platoon = (lefty && batter->m_bats == 'R') || (!lefty && batter->m_bats == 'L');
    if (platoon) value = RoundHalfUp(value * 1.1);
    return value;
}

// Looks for a bench hitter clearly better than the batter now up against the present pitcher, and
// hands him over in the same two fields as FindMatchupReliever. Day-to-day men qualify here, tired
// ones do not.
bool CGame::FindPlatoonPinchHitter() {
    m_chosenSubstitute = nullptr;
    CTeam* team = m_currentTeam;
    if (!team || !m_pitcher || !m_batter) return false;
    CPlayerArray& list = team->m_scratchList;
    list.RemoveAll();
    for (int i = 0; i < team->m_roster.GetSize(); ++i) {
        CPlayer* p = team->m_roster[i];
        if (p && !p->m_isPitcher && (p->m_gameStatus == STATUS_AVAILABLE || p->m_gameStatus == STATUS_DAY_TO_DAY))
            list.Add(p);
    }
    const int side = team == m_teams[1] ? 1 : 0;
    ClubManager().KeepTheMenWhoLeaveTheFieldCovered(list, team, m_battingSpot[side], m_pitcherSpot[side], UsesDH(side));
    ClubManager().KeepTheLeastUsedHitters(list, team, false);
    // The last catcher on the bench is a concern only when someone other than the catcher is being
    // batted for.
    if (team->m_battingOrder[m_battingSpot[side]].m_position != POS_C) KeepTheLastBenchCatcher(list, team);
    if (list.GetSize() == 0) return false;
    SortPlayersByValue(list, m_pitcher->m_throws == 'R' ? 5 : 4);
    double current = BatterValue(m_batter, m_pitcher);
    for (int i = 0; i < list.GetSize(); ++i) {
        // The margin is a tenth: against a batter worth 50 the pinch hitter must reach 56. The
        // first in sort order to pass is taken.
        if (BatterValue(list[i], m_pitcher) > 1.1 * current) {
            m_substituteChosen = 1;
            m_chosenSubstitute = list[i];
            return true;
        }
    }
    return false;
}

// Carries out a pitching change from choice to bookkeeping. With nobody chosen, or the same man
// again, it drops the choice and leaves the game as it was.
void CGame::ChangePitcher(int side) {
    CTeam* team = m_teams[side];
    m_currentTeam = team;
    // A computer side without an available pitcher stops here. A human side goes on, as its
    // substitute may be someone this test does not count.
    if (!IsBenchPlayerAvailable(POS_P) && !m_humanSubstitutions[side]) return;
    CPlayer* newPitcher = nullptr;
    if (m_substituteChosen) {
        newPitcher = m_chosenSubstitute;
    } else {
        int role = GetReliefSituation(side);
        int id = PickReliever(role, NextBatterBatsRight() ? 2 : 1);
        newPitcher = id ? team->FindPlayer(id) : nullptr;
    }
    CPlayer* leaving = team->m_fielders[0];
    if (!newPitcher || newPitcher == leaving) {
        m_substituteChosen = 0;
        return;
    }
    if (!InPostseason()) {
        // The same number goes to both men: runners left by the one leaving and inherited by the
        // one entering.
        int runners = CountRunners();
        if (leaving) AddCount(leaving->m_seasonPitching.m_runnersLeft, runners);
        AddCount(newPitcher->m_seasonPitching.m_inheritedRunners, runners);
        AddCount(newPitcher->m_seasonPitching.m_reliefAppearances, 1);
    }
    newPitcher->m_warmingUp = 0;
    // A replay club whose first reliever finishes has him last the game.
    if (!m_humanSubstitutions[side] && m_gameNumber != ALL_STAR_GAME) {
        const int finish = ClubManager().PitchesToFinishTheGame(team, m_inning);
        // The pitch limit is only ever raised here; a man who may already throw more keeps his own
        // limit.
        if (finish > newPitcher->m_pitchLimit) newPitcher->m_pitchLimit = static_cast<uint16_t>(finish);
    }
    bool spotValid = m_pitcherSpot[side] >= 0 && m_pitcherSpot[side] <= 8;
    // With a designated hitter, or no valid spot for the pitcher, the new man stays out of the
    // batting order. PutPlayerInLineup is then bypassed, so the statuses, the fielder entry and
    // the list of pitchers used must be set here.
    if (UsesDH(side) || !spotValid) {
        if (leaving && leaving->m_gameStatus != STATUS_INJURED) leaving->m_gameStatus = STATUS_REMOVED;
        newPitcher->m_gamePosition = POS_P;
        newPitcher->m_positionsPlayed[0] = POS_P;
        if (newPitcher->m_gameStatus != STATUS_INJURED) newPitcher->m_gameStatus = STATUS_IN_GAME;
        team->m_fielders[0] = newPitcher;
        if (side == m_fieldingSide) m_pitcher = newPitcher;
        m_currentPitchers[side] = newPitcher;
        m_pitchersUsed[side].Add(newPitcher);
    } else if (!DoubleSwitch(side, newPitcher)) {
        PutPlayerInLineup(m_pitcherSpot[side], newPitcher->m_id, POS_P, team, side);
    }
    // These counts follow both ways of entering, so PutPlayerInLineup must not count pitching
    // games itself.
    AddCount(newPitcher->m_gamePitching.m_games, 1);
    AddCount(InPostseason() ? newPitcher->m_postseasonPitching.m_games : newPitcher->m_seasonPitching.m_games, 1);
    AddCount(newPitcher->m_pitchingSplits[0].m_games, 1);
    if (!InPostseason()) {
        AddCount(newPitcher->m_seasonFielding[POS_P].m_games, 1);
        AddCount(newPitcher->m_pitchingSplits[MonthSplitIndex()].m_games, 1);
        AddCount(newPitcher->m_pitchingSplits[side == 1 ? 11 : 12].m_games, 1);
    }
    // Entering with a lead of one to three marks him for both a save and a hold. UpdateLeadState
    // takes both marks away when the lead changes, and books the blown save.
    if (LeadsByOneToThree(side)) {
        if (!InPostseason()) AddCount(newPitcher->m_seasonPitching.m_saveOpportunities, 1);
        newPitcher->m_inSaveSituation = 1;
        newPitcher->m_inHoldSituation = 1;
    }
    m_inningStrikeouts = 0;
    if (side == m_fieldingSide && !m_humanSubstitutions[side] && m_outs < 3) m_pitchingChangePending = 1;
    // A human's change is not announced as the computer's are; the game log
    // still names the pitcher who takes over. One made between half innings
    // (before the first play of the side's next half in the field) is written
    // under that half's header.
    if (m_humanSubstitutions[side] && g_league && g_league->m_writeGameLogs) {
        if (side == m_fieldingSide && m_outs < 3 && !m_halfHeaderPending)
            LogPitchingChange();
        else
            m_pitchingChangeToLog[side] = 1;
    }
    // Clearing the choice last lets the next change pick afresh instead of sending in the same
    // substitute again.
    m_pitcherBattedFor[side] = 0;
    m_substituteChosen = 0;
}

// Puts the reliever in a fielder's batting spot and a bench player in the pitcher's, so that the
// pitcher bats later. It returns false with nothing placed when the switch does not apply, and
// ChangePitcher then uses the plain spot.
bool CGame::DoubleSwitch(int side, CPlayer* newPitcher) {
    CTeam* team = m_teams[side];
    const int pitcherSpot = m_pitcherSpot[side];
    if (m_humanSubstitutions[side] || m_gameNumber == ALL_STAR_GAME || side != m_fieldingSide || m_outs >= 3) return false;
    // A replay club's reliever who would bat within the first three of his
    // club's next turn and pitch on past this inning, and who has come to bat
    // as often as his real season did for his innings.
    const int next = m_battingSpot[side];
    // Counts the batters before the pitcher's spot, wrapping past the ninth. With spot 6 up next
    // and the pitcher in spot 8, it is 2 and the switch is considered; with spot 5 up next it is 3
    // and it is not.
    if ((pitcherSpot - next + 9) % 9 > 2) return false;
    if (!ClubManager().HasBattedAsOftenAsHisYear(newPitcher)) return false;
    // Compares outs: with one out, two remain in the inning, so he must have more than two outs of
    // work left.
    if (3 * ClubManager().InningsLeftInHisRelief(newPitcher) <= 3 - m_outs) return false;
    // He takes the spot of the fielder who bats last of them, one of the
    // bench who plays that man's position the pitcher's spot.
    for (int behind = 8; behind >= 5; --behind) {
        const int spot = (next + behind) % 9;
        const int code = CodeOf(team, spot);
        CPlayer* fielder = PlayerInSpot(team, spot);
        if (spot == pitcherSpot || code < POS_1B || code > POS_RF || !fielder) continue;
        if (ClubManager().PlayedHisGamesThrough(fielder)) continue;
        // PickBenchPlayerForPosition is given no team, so the current one is set before the call.
        m_currentTeam = team;
        const int id = PickBenchPlayerForPosition(code);
        if (!id) continue;
        // The first call takes out the fielder and blanks the position of the pitcher's old spot.
        // The second takes out the old pitcher, who still holds that spot, and fills the position
        // left open.
        PutPlayerInLineup(spot, newPitcher->m_id, POS_P, team, side);
        PutPlayerInLineup(pitcherSpot, id, code, team, side);
        // Without this, the next pitching change would put the new pitcher in the bench player's
        // spot.
        m_pitcherSpot[side] = spot;
        m_pendingDefensiveChanges[spot] = 1;
        m_pendingDefensiveChanges[pitcherSpot] = 1;
        return true;
    }
    return false;
}

// Puts a new man into a batting spot and carries the change through to the fielders, the bases and
// the present pitcher or batter. A request that breaks a rule is dropped without a sign to the
// caller: a bad spot, a man already in the order, one who may not enter, or a designated hitter
// where none is used.
void CGame::PutPlayerInLineup(int spot, int playerId, int code, CTeam* team, int side) {
    if (spot < 0 || spot > 8 || playerId == 0 || IsInBattingOrder(playerId, team)) return;
    CPlayer* player = team->FindPlayer(playerId);
    if (!player || !MayEnter(player)) return;
    if (code == POS_DH && !UsesDH(side)) return;

    CPlayer* leaving = SpotPlayer(team, spot);
    // If the spot is already empty after an injury, the man being replaced is looked for among the
    // injured runners on base.
    if (!leaving && m_injuryOnPlay) {
        CPlayer* bases[3] = {m_runnerOnThird, m_runnerOnSecond, m_runnerOnFirst};
        for (CPlayer* runner : bases) {
            if (runner && runner->m_gameStatus == STATUS_INJURED) {
                leaving = runner;
                break;
            }
        }
    }
    if (leaving && leaving->m_gameStatus != STATUS_INJURED && !m_constructing) leaving->m_gameStatus = STATUS_REMOVED;

    player->m_gameStatus = STATUS_IN_GAME;
    TallyUnratedPitcher(player, code, team);
    team->m_battingOrder[spot].m_playerId = static_cast<uint16_t>(playerId);
    team->m_battingOrder[spot].m_position = static_cast<uint8_t>(code);
    // Several spots may hold pinch hitters or pinch runners at once, but another position belongs
    // to one spot. The former holder's code drops to 0, and IsLineupComplete reports the gap until
    // he is moved or replaced.
    if (code != POS_PH && code != POS_PR) {
        for (int other = 0; other < 9; ++other)
            if (other != spot && team->m_battingOrder[other].m_position == code) team->m_battingOrder[other].m_position = 0;
    }
    player->m_gamePosition = static_cast<uint8_t>(code);
    player->m_positionsPlayed[0] = static_cast<uint16_t>(code);

    if (code >= 1 && code <= 9 && !InPostseason()) AddCount(player->m_seasonFielding[code].m_games, 1);
    if (code == POS_C && !InPostseason()) TraceUnratedCatcher(team, player, m_constructing ? "lineup" : "enters");
    CreditBattingOrderEntry(*this, player, side);
    if (code >= 1 && code <= 10) team->m_fielders[code - 1] = player;

    if (!m_constructing && leaving && (code == POS_PR || m_injuryOnPlay)) {
        CPlayer** bases[3] = {&m_runnerOnFirst, &m_runnerOnSecond, &m_runnerOnThird};
        for (CPlayer** base : bases) {
            // The substitute takes over one base at most. The carried runners and the error's out
            // are handed over before the base changes, since both calls need the old runner.
            if (*base == leaving || (*base && (*base)->m_gameStatus == STATUS_INJURED && m_injuryOnPlay)) {
                m_carriedRunners.HandOver(*base, player);
                TakeErrorOutPlace(*base, player);
                *base = player;
                break;
            }
        }
    }
    if (!m_constructing) {
        if (code == POS_P) {
            if (side == m_fieldingSide) m_pitcher = player;
            m_currentPitchers[side] = player;
            m_pitchersUsed[side].Add(player);
        }
        m_spotHistory[side][spot].Add(player);
    }
    // A pinch hitter for the man now due up must also become the present batter, or the play would
    // go on with the one who left.
    if (code == POS_PH && side == m_battingSide && spot == m_battingSpot[m_battingSide]) m_batter = player;
}

// Brings the pitcher already on the mound into a batting order he was not part of. He is in the
// game, so neither his status nor his pitching records are touched; only the batting entry is
// credited.
void CGame::PutPitcherInBattingOrder(int spot, CTeam* team, int side) {
    CPlayer* pitcher = team->m_fielders[0];
    if (spot < 0 || spot > 8 || !pitcher || IsInBattingOrder(pitcher->m_id, team)) return;
    CPlayer* leaving = SpotPlayer(team, spot);
    if (leaving && leaving->m_gameStatus != STATUS_INJURED) leaving->m_gameStatus = STATUS_REMOVED;
    team->m_battingOrder[spot].m_playerId = static_cast<uint16_t>(pitcher->m_id);
    team->m_battingOrder[spot].m_position = POS_P;
    for (int other = 0; other < 9; ++other)
        if (other != spot && team->m_battingOrder[other].m_position == POS_P) team->m_battingOrder[other].m_position = 0;
    CreditBattingOrderEntry(*this, pitcher, side);
    m_spotHistory[side][spot].Add(pitcher);
    m_pitcherSpot[side] = spot;
}

// Moves a man already in the order to another position. An unchanged code returns early, which
// keeps a repeated call from counting a second fielding game.
void CGame::SetSpotPosition(int spot, int code, CTeam* team, int side) {
    if (spot < 0 || spot > 8) return;
    if (team->m_battingOrder[spot].m_position == code) return;
    if (code == POS_DH && !UsesDH(side)) return;
    team->m_battingOrder[spot].m_position = static_cast<uint8_t>(code);
    for (int other = 0; other < 9; ++other)
        if (other != spot && team->m_battingOrder[other].m_position == code) team->m_battingOrder[other].m_position = 0;
    CPlayer* player = SpotPlayer(team, spot);
    if (!player) return;
    TallyUnratedPitcher(player, code, team);
    if (code >= 1 && code <= 10) team->m_fielders[code - 1] = player;
    if (code == POS_P && side == m_fieldingSide && !m_constructing) {
        m_pitcher = player;
        m_currentPitchers[side] = player;
        m_pitchersUsed[side].Add(player);
    }
    // A pinch hitter or runner who stays in has that first entry replaced by his position. Others
    // get the next free entry, unless the one before is the same: 7 then 9 gives 7, 9. After five
    // entries further moves are not recorded.
    int first = player->m_positionsPlayed[0];
    if (first == POS_PH || first == POS_PR) {
        player->m_positionsPlayed[0] = static_cast<uint16_t>(code);
    } else {
        for (int entry = 1; entry <= 4; ++entry) {
            if (player->m_positionsPlayed[entry] == 0) {
                if (player->m_positionsPlayed[entry - 1] != code) player->m_positionsPlayed[entry] = static_cast<uint16_t>(code);
                break;
            }
        }
    }
    if (code >= 1 && code <= 9 && !InPostseason()) AddCount(player->m_seasonFielding[code].m_games, 1);
    if (code == POS_C && !InPostseason()) TraceUnratedCatcher(team, player, "moves");
    player->m_gamePosition = static_cast<uint8_t>(code);
}

// The strict form also refuses pinch hitters and pinch runners, who have a code but no place in
// the field yet.
bool CGame::IsLineupComplete(CTeam* team, bool strict) {
    for (int spot = 0; spot < 9; ++spot) {
        const auto& entry = team->m_battingOrder[spot];
        if (entry.m_playerId == 0 || entry.m_position == 0) return false;
        if (strict && (entry.m_position == POS_PH || entry.m_position == POS_PR)) return false;
    }
    return true;
}

// Spots without a player are skipped. A starter with injury days left is marked injured, not in
// the game.
void CGame::SetStartersStatus(CTeam* team) {
    for (int spot = 0; spot < 9; ++spot) {
        CPlayer* player = SpotPlayer(team, spot);
        if (player) player->m_gameStatus = player->m_injuryDays > 0 ? STATUS_INJURED : STATUS_IN_GAME;
    }
}
