#pragma once

#include "data/Player.h"
#include "data/Team.h"
#include "platform/text/CString.h"
// The stand-ins the draft shares with other areas, one definition each: the
// roster rules and the contract demand (team), the team name and the team
// chooser (records, gamescreen), the computer trades and the team screen
// (season).
#include "setup/ChooserScreens.h"
#include "records/RecordBookStandIns.h"
#include "season/SeasonStandIns.h"
#include "team/ContractStandIns.h"
#include "team/PositionGroups.h"
#include "team/RosterLevels.h"

// What the draft and the signing period alone need of parts of the program
// that are not built yet. Each does the least the draft asks of it.

// Rosters and contracts.
int EvaluateContractOffer(const CPlayer& player, const CContractTerms& offer, bool extension);
void SubmitFreeAgentOffer(CPlayer& player, const CContractTerms& offer, int teamNumber);
