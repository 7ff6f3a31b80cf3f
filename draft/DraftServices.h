#pragma once

#include "data/Player.h"
#include "data/Team.h"
#include "platform/text/CString.h"
// The services the draft shares with other areas: the team chooser (setup),
// the roster rules, the contracts and the contract negotiation (team).
#include "data/Contracts.h"
#include "setup/ChooserScreens.h"
#include "team/NegotiateContractScreen.h"
#include "team/PositionGroups.h"
#include "team/RosterLevels.h"
