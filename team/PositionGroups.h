#pragma once

#include "data/Contracts.h"  // kStarValue

class CPlayer;
class CPlayerArray;
class CTeam;

// The computer general manager's yardsticks: a player's position group and
// the tests of a team's strength and needs per group. They change no record;
// some reload the team's working list, as each says.

// 11 starter, 12 middle reliever, 13 closer (by role); anyone else his
// primary position (2 catcher .. 9 right field, 10 designated hitter).
int PositionGroup(const CPlayer* player);

// Fewer players of the group in the working list, other than the excluded
// id, signed beyond this season and worth more than 325, than the group needs.
bool GroupLacksSignedPlayers(int group, const CTeam* team, int excludedId);

// A player of the group worth more than a star's line on the active roster;
// reloads the working list with the active roster. Pitching groups never
// have a star.
bool GroupHasStar(int group, CTeam* team);

// Another player of the group in the working list worth more than this one.
bool GroupHasBetterPlayer(int group, const CTeam* team, const CPlayer* player);

// The value of the man a newcomer of the group would put out of the club's
// lineup or staff: the best of the organisation at his position, or the
// designated hitter where the club plays with one and he is the lesser (the
// best batter who is not the best at his own position); the fifth best
// starter, the fifth best reliever, the closer. 0 where there is none.
// Loads the organisation into the working list and leaves the list empty.
int ValueToReplace(CTeam& team, int group);

// The least value a newcomer of the group needs to stand plainly above the
// man he would replace (ValueToReplace), so that a club takes him for that
// alone: the relievers' and closers' values weigh less, and so does their
// margin. Loads and empties the working list as ValueToReplace does.
int ValueToDisplace(CTeam& team, int group);

// The salary stays within the cap of the team's market size.
bool WithinMarketSalaryCap(const CTeam* team, long long salary);

// The salary a club the computer runs offers a man who asks for the one
// given: what he asks, raised by half the share its cash to commit stands
// of last season's revenue (at most 40 %), so that a club that earns more than
// it pays bids up for its men and its payroll follows what it earns, where
// it kept the money until the cash maximum took it. The human's club and a
// club with nothing to commit offer what is asked.
long long SalaryToOffer(const CTeam& team, long long asked);

// The group the organisation most urgently lacks (healthy enough players
// only), or 0. Leaves g_sortDescending at descending.
int MostUrgentNeed(CTeam* team);

// The organisation already holds enough players of the group. Counts on a
// list of its own, so a caller walking the team's working list goes on.
bool OrganisationGroupFull(const CTeam& team, int group);

// The best values in a list of players, whatever its order: per pitcher role
// 1..3 the sum of the values of its best `take[role]` players and how many
// there were, and per position 2..10 the best value, if any player holds it.
struct CGroupBests {
    long long roleSum[4] = {};
    int roleCount[4] = {};
    int positionBest[11] = {};
    bool positionHeld[11] = {};
};
CGroupBests BestValuesByGroup(const CPlayerArray& players, const int take[4]);
