#pragma once

#include <string>

// Every change to the open league's files is made inside a save unit
// (SaveUnit.h), so that a kill or a failed write leaves the league whole.
// While a league is open, the file layer asks here before every change it
// makes (FileHooks.h): a file of the guarded folder opened for writing,
// made, copied in, moved or removed is refused, inside a save or outside
// one, unless the open unit noted it as one its work writes straight to the
// disk (SaveUnitNoted). The records a unit holds never reach the file layer
// until the unit writes them itself, and the journal is the unit's own.
// Reads are free, and so is everything outside the folder.

// The folder to guard, given by its system path when a league is opened
// (read at a start or a switch), none with null or "" when it is closed. It
// is held as an absolute path from then on: the working folder may change.
void SetGuardedFolder(const char* systemFolder);

// Told of a change refused: the real path and what was to be done ("written",
// "made", ...). Nothing of it was made. The program says so (once a file),
// a test fails; without a report it is logged. Returns the report it
// replaces; null restores the log.
using WriteOutsideSaveReport = void (*)(const std::string& realPath, const char* what);
WriteOutsideSaveReport SetWriteOutsideSaveReport(WriteOutsideSaveReport report);
