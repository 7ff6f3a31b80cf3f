#pragma once

// Ends the open save unit (platform/files/SaveUnit.h); when the save failed,
// says so in the message box with the file that could not be written.
// Returns whether the save succeeded: what was running stops when it did not.
bool EndSaveUnitOrSay(bool waitForDisk = true);

// The same message for a save that already failed.
void SayFailedSave();

// For a save that only tries again what earlier saves kept (the end of a
// simulation, quitting): says its failure unless that failure was said and no
// save has succeeded since.
void SayFailedSaveOnce();
