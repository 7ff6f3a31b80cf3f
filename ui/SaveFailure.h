#pragma once

#include "platform/files/SaveUnit.h"

// Ends the open save unit (platform/files/SaveUnit.h); when the save failed,
// settles it (SettleFailedLeagueSave) and says in the message box what became
// of the work, with the file that could not be written. Returns whether the
// work is saved: what was running stops when it is not.
bool EndSaveUnitOrSay(bool waitForDisk = true);

// The same for a save that already failed: settles it, and says its fate.
void SayFailedSave();

// For a save that only tries again what earlier saves kept (the end of a
// simulation, quitting): settles it, and says its fate unless a failure was
// said and no save has succeeded since: one failure, one message. Returns
// the fate.
FailedSaveFate SayFailedSaveOnce();
