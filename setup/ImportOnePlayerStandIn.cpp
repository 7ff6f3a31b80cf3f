/*
 * Answers the import command with one message box, reading and writing no league data.
 */
#include "setup/ImportOnePlayerStandIn.h"

#include "ui/toolkit/MessageBox.h"

void ImportOnePlayerStandIn() { ShowMessage("This import is not built yet.", ""); }
