#pragma once

#include "data/Player.h"

class CTeam;

// Stand-in for the contract rules, until the part that owns them is built: the
// demand that the player generator, the draft and the free-agent signing
// period all ask for. One definition, here, so that each gets the same.

// A player's contract demand (extension: a demand to a team he is under
// contract with), by his value and the league's free-agency round.
CContractTerms GetContractDemand(const CPlayer& player, bool extension);

// The Negotiate Contract screen for the team and the player (extension: talks
// about extending his current contract), created, run and deleted. Says that
// talks are not open yet and changes nothing.
void RunNegotiateContractScreen(CTeam* team, CPlayer* player, bool extension);
