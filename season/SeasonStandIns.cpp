// Stand-ins for what the league hub calls of parts of the program that are
// not here yet. Each does the least the hub needs.

#include "season/SeasonStandIns.h"

#include "data/League.h"
#include "data/Player.h"
#include "data/Schedule.h"
#include "data/Team.h"
#include "players/PlayerGeneration.h"
#include "season/ScheduleScreen.h"
#include "platform/crt/Convert.h"
#include "scorebook/RecordCheck.h"
#include "ui/ReportViewer.h"
#include "ui/helpers/Helpers.h"
#include "ui/toolkit/MessageBox.h"

// No list of real rookies can be read yet: the year's rookies are generated
// as in a later year, so the rookie draft still has a pool.
void ImportRealRookies() { GenerateRookies(); }

