#pragma once

class CPlayer;
class CTeam;

// The computer general manager: contract extensions, signings and releases
// (members of CTeam and CLeague, team/GeneralManager.cpp), and the money
// figures they share with the screens.

// The part of a yearly salary still to pay this season, after the team's
// games played.
long long ProratedSalary(long long salary, const CTeam* team);

// What releasing a player costs now: his contract salary for the games still
// to play; nothing when he is under no contract.
long long ReleaseCharge(const CPlayer* player, const CTeam* team);

// Whether the computer may let the player go: none whose big-league contract
// runs beyond this season and none with an extension agreed.
bool MayBeReleased(const CPlayer* player);

// Lets him go to the free agents, paying what his contract still owes this
// season, with the league's and the team's transaction news. The caller
// rearranges the team.
void ReleaseToFreeAgents(CTeam* team, CPlayer* player);

// A club the computer runs, in the regular season, keeps catchers to be had:
// an organisation of fewer than three men who can catch, or fewer than two
// of them fit, signs the best free-agent catcher it can pay for (short of fit
// ones, the one who asks least when it can pay for none) and rearranges its
// rosters, so that two catchers are up and one can be called up when either
// is hurt or taken out. With none to sign it trades for a spare one of the
// computer club holding the most. Whether it got one.
bool KeepCatchersToBeHad(CTeam* team);
