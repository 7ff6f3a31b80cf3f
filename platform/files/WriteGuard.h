#pragma once

#include <string>

// Every change to the open league's files is made inside a save unit
// (SaveUnit.h), so that a kill or a failed write leaves the league whole.
// While a league is open, the file layer asks here before every change it
// makes (FileHooks.h): a file of the guarded folder opened for writing,
// made, copied in, moved or removed while no unit is open is reported. Reads
// are free, and so is everything outside the folder. The check runs only
// when no unit is open: a season's writes cost one compare each.

// The folder to guard, given by its system path when a league is opened
// (read at a start or a switch), none with null or "" when it is closed. It
// is held as an absolute path from then on: the working folder may change.
void SetGuardedFolder(const char* systemFolder);

// Told of a write outside a save: the real path and what was done. The
// program logs it (a user is never stopped by it); a test fails. Returns the
// report it replaces; null restores the log.
using WriteOutsideSaveReport = void (*)(const std::string& realPath, const char* what);
WriteOutsideSaveReport SetWriteOutsideSaveReport(WriteOutsideSaveReport report);
