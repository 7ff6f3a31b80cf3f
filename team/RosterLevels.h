#pragma once

#include "data/Player.h"

class CTeam;

// The computer's roster levels (CTeam::AutoAssignLevels) and the tests it
// shares with the computer manager, the reports and player development.

// The player may start at the position: it is 0, the designated hitter (10)
// or his primary position; strict in a replay league also asks that he was a
// regular in real life.
bool CanStartAtPosition(const CPlayer* player, int position, bool strict);

// The best of the team's sorted scratch list, not yet on the active roster,
// who may start at the position, else who is rated there; null for none.
CPlayer* BestForPosition(int position, const CTeam* team);

// Good enough for the level by his overall value: 1 (active) and 4 (A) take
// anybody, 2 (AAA) and 3 (AA) ask a value by role; other levels nobody.
bool QualifiesForLevel(int level, const CPlayer& player);

// The AAA (2) or AA (3) list has no room for the player: 30 players, or
// fewer than 20 with his position group's quota already there.
bool MinorLevelFull(const CPlayer* player, const CTeam* team, int level);

// The player may play today: he is not injured (a day-to-day player is fit
// to play) and not on the team's disabled list.
bool IsHealthy(const CPlayer* player, const CTeam* team);

// The contract a man on a minor-league one signs when his club calls him up
// to its active roster: the big league's, for a year at its least salary.
inline void GiveCallUpContract(CContractTerms& contract) {
    contract.m_bigLeague = 1;
    contract.m_years = 1;
    contract.m_salary = 100000;
}
