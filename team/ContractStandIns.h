#pragma once

#include "data/Player.h"

// Stand-in for the contract rules, until the part that owns them is built: the
// demand that the player generator, the draft and the free-agent signing
// period all ask for. One definition, here, so that each gets the same.

// A player's contract demand (extension: a demand to a team he is under
// contract with), by his value and the league's free-agency round.
CContractTerms GetContractDemand(const CPlayer& player, bool extension);
