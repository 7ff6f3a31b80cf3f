#include "ui/SaveFailure.h"

#include <set>

#include "data/Player.h"
#include "data/Startup.h"
#include "platform/files/SaveUnit.h"
#include "ui/toolkit/MessageBox.h"
#include "ui/toolkit/PathMessage.h"

namespace {

// How many saves had succeeded when a failure was said last.
long long g_saidAfter = -1;

void Say(FailedSaveFate fate) {
    const char* line = FailedSaveFateLine(fate);
    if (!line) return;
    g_saidAfter = SucceededSaves();
    ShowPathMessage(line, "", LastFailedSave().c_str());
}

}  // namespace

void SayFailedSave() { Say(SettleFailedLeagueSave()); }

FailedSaveFate SayFailedSaveOnce() {
    const FailedSaveFate fate = SettleFailedLeagueSave();
    if (g_saidAfter != SucceededSaves()) Say(fate);
    return fate;
}

bool EndSaveUnitOrSay(bool waitForDisk) {
    if (EndSaveUnit(waitForDisk)) return true;
    const FailedSaveFate fate = SettleFailedLeagueSave();
    Say(fate);
    return fate == FailedSaveFate::Landed;
}

bool EndSaveOfMemoryOrSay() {
    if (EndSaveUnit()) return true;
    // The save layer's own settling: the league in memory is not read again
    // from the files.
    const FailedSaveFate fate = SettleFailedSave();
    if (fate == FailedSaveFate::Landed) return true;
    // What the players' saves knew of the files went with the failed save:
    // the next save compares every player with the files again.
    ForgetSavedPlayers();
    Say(FailedSaveFate::Kept);
    return false;
}

void SayNotChangedOutsideASave(const std::string& realPath, const char*) {
    static std::set<std::string> said;
    if (said.insert(realPath).second) ShowPathMessage("Not changed outside a save :", "", realPath.c_str());
}
