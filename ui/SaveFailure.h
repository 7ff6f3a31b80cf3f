#pragma once

#include <string>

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

// For a save of what memory holds and nothing more (the open league stored
// as it stands before another is opened): ends the open save unit; a failure
// the journal does not land leaves memory as it is, the league and its
// players, for the next save to store, and is said as kept for later: the
// user's unsaved changes are not dropped for the files' older state. Returns
// whether the league is saved.
bool EndSaveOfMemoryOrSay();

// What the program does with a change to the open league's files that the
// save refused (platform/files/WriteGuard.h): says "Not changed outside a
// save :" with the file, once a file, so that a user who meets a writer that
// escaped the rule hears of it once and plays on. Installed by the program.
void SayNotChangedOutsideASave(const std::string& realPath, const char* what);
