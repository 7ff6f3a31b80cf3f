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
