#pragma once

#include <functional>

// Runs work on the open league as one save (see platform/files/SaveUnit.h):
// every record and file it changes lands together, or none does, and a
// failed save is said. Inside another unit it becomes part of that one.
// Returns whether the save succeeded.
bool RunAsOneSave(const std::function<void()>& work);

// The same for work that changes the league record and the players in
// memory (a reset, a roster pass, an import): they are stored with the rest
// of its changes, as the quit would store them.
bool ChangeLeagueAsOneSave(const std::function<void()>& work);
