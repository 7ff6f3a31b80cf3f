#pragma once

#include <functional>
#include <tuple>
#include <vector>

#include "data/RecordCodec.h"
#include "data/Startup.h"

// Runs work on the open league as one save (see platform/files/SaveUnit.h):
// every record and file it changes lands together, or none does, and a
// failed save is said. Inside another unit it becomes part of that one.
// Returns whether the save succeeded.
bool RunAsOneSave(const std::function<void()>& work);

// The same for work that changes the league record and the players in
// memory (a reset, a roster pass, an import): they are stored with the rest
// of its changes, as the quit would store them.
bool ChangeLeagueAsOneSave(const std::function<void()>& work);

// The same for work that also changes records a screen holds and writes
// later (the draft's place, the team a signing joins, an offer answered):
// when the save is undone, each goes back to what it held before the work,
// so that nothing of the undone work is written later. A save kept for later
// holds the work: the records keep it too.
template <class... Held>
bool RunAsOneSaveHolding(const std::function<void()>& work, Held&... held) {
    const std::tuple before{EncodeRecord(held, Held::kSize)...};
    const long long undone = UndoneLeagueSaves();
    const bool saved = RunAsOneSave(work);
    if (UndoneLeagueSaves() != undone)
        std::apply([&](const auto&... bytes) { (DecodeRecord(held, bytes.data(), Held::kSize), ...); }, before);
    return saved;
}
