#pragma once

#include "data/Player.h"
#include "data/Team.h"
#include "platform/text/CString.h"
// The services the draft shares with other areas: the roster rules and the
// contracts (team), and the stand-ins for the team name and the team chooser
// (records, gamescreen), the computer trades and the team screen (season).
#include "setup/ChooserScreens.h"
#include "records/RecordBookStandIns.h"
#include "team/Contracts.h"
#include "team/NegotiateContractScreen.h"
#include "team/PositionGroups.h"
#include "team/RosterLevels.h"

