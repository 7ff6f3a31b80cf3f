#include "ui/SaveFailure.h"

#include <string>

#include "data/Globals.h"
#include "platform/files/SaveUnit.h"
#include "ui/toolkit/MessageBox.h"

namespace {

// The failure said last, and how many saves had succeeded then.
std::string g_saidFailure;
long long g_saidAfter = -1;

}  // namespace

void SayFailedSave() {
    g_saidFailure = LastFailedSave();
    g_saidAfter = SucceededSaves();
    // Named from the program folder, as the league folder is.
    CString file(LastFailedSave().c_str());
    if (g_appFolder.GetLength() > 0 && file.Left(g_appFolder.GetLength()) == g_appFolder)
        file = file.Mid(g_appFolder.GetLength());
    ShowMessage("Could not save the league !", file);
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
