#pragma once

#include <functional>
#include <tuple>
#include <vector>

#include "data/RecordCodec.h"
#include "data/Startup.h"

// How a screen runs a change as one save
//
// Every change a screen makes to the open league's files is one save
// (platform/files/SaveUnit.h): the records and files it changes land
// together, or none does, and a program stopped anywhere in it leaves the
// league as it was before the change or as the whole change leaves it. The
// one way to do it is RunAsOneSave:
//
//     RunAsOneSave([&] {
//         // change the records: each write goes to the save, not yet to
//         // the disk
//     });
//
// It opens a save of the league folder, runs the work, ends the save and,
// when the save failed, settles it (SettleFailedLeagueSave: undone, or kept
// for the next save) and says its fate in the message box. It returns
// whether the work is saved: a screen goes on only when it is, and uses
// nothing an undone change made. Inside another save the work becomes part
// of that one, which saves it and says its failure: the inner call returns
// true.
//
// What differs between changes is given in a CSaveWay: whether the save
// waits for the disk (the days inside a longer simulation do not), and
// whether a failure is said each time or once (a save that only tries again
// what an earlier, said failure kept). The forms below are RunAsOneSave with
// the rest of a kind of change added, and screens use them for that kind:
//   - ChangeLeagueAsOneSave: the league record and every player are stored
//     with the work, as the quit would store them.
//   - RunAsOneSaveHolding: records a screen holds and writes later go back to
//     what they held when the save is undone.
// and, beside their screens, ChangeTeamAsOneSave (team/TeamScreenCommon.h:
// the club's record with the work, read again when the save fails),
// CDraftScreen::ChangeDraftAsOneSave (the draft's place held, the pool built
// again when undone) and the schedule editor's change (the league record with
// the days).

// When the failure of a save is said.
enum class SayFailure {
    Each,  // every failure: the change the user asked for did not happen
    Once,  // a failure not said yet: a closing save that tries again only
           // what an earlier, said failure kept says it no second time
};

struct CSaveWay {
    // Without, the save is safe from a kill of the program but not from a
    // power cut: each day inside a longer simulation, whose end waits.
    bool waitForDisk = true;
    SayFailure say = SayFailure::Each;
};

// Runs work on the open league as one save, as above. Returns whether the
// save succeeded.
bool RunAsOneSave(const std::function<void()>& work, const CSaveWay& way = {});

// The same for work that changes the league record and the players in
// memory (a reset, a roster pass, an import): they are stored with the rest
// of its changes, as the quit would store them.
bool ChangeLeagueAsOneSave(const std::function<void()>& work);

// The same for a change of the league record alone (a setting, a name, a
// total): the record is stored with it; an undone save reads it again.
bool ChangeLeagueRecordAsOneSave(const std::function<void()>& work);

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
