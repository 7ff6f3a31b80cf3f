// Stand-ins for the transactions, team schedule and front office screens
// until they are built. Each says so and changes nothing.

#include "team/TeamSubScreens.h"

#include "platform/text/CString.h"
#include "ui/toolkit/MessageBox.h"

namespace {
void NotBuiltYet(const char* what) { ShowMessage(CString(what) + " is not built yet.", ""); }
}  // namespace

void RunTransactionsScreen(CTeam*) { NotBuiltYet("The transactions screen"); }
void RunTeamScheduleScreen(CTeam*) { NotBuiltYet("The team schedule"); }
void RunFrontOfficeScreen(CTeam*) { NotBuiltYet("The front office"); }
