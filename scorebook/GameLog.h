#pragma once

#include "platform/text/CString.h"

// The phrase by which the game log names the fielder at a position 1..9
// ("the shortstop"); empty for any other code.
CString LogPositionName(int position);
