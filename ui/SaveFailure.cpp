#include "ui/SaveFailure.h"

#include <string>

#include "platform/files/SaveUnit.h"
#include "ui/toolkit/MessageBox.h"
#include "ui/toolkit/PathMessage.h"

namespace {

// The failure said last, and how many saves had succeeded then.
std::string g_saidFailure;
long long g_saidAfter = -1;

}  // namespace

void SayFailedSave() {
    g_saidFailure = LastFailedSave();
    g_saidAfter = SucceededSaves();
    ShowPathMessage("Could not save the league !", "", LastFailedSave().c_str());
}

void SayFailedSaveOnce() {
    if (g_saidAfter == SucceededSaves() && g_saidFailure == LastFailedSave()) return;
    SayFailedSave();
}

bool EndSaveUnitOrSay(bool waitForDisk) {
    if (EndSaveUnit(waitForDisk)) return true;
    SayFailedSave();
    return false;
}
