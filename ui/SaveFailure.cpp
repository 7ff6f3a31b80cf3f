#include "ui/SaveFailure.h"

#include "data/Globals.h"
#include "platform/files/SaveUnit.h"
#include "ui/toolkit/MessageBox.h"

void SayFailedSave() {
    // Named from the program folder, as the league folder is.
    CString file(LastFailedSave().c_str());
    if (g_appFolder.GetLength() > 0 && file.Left(g_appFolder.GetLength()) == g_appFolder)
        file = file.Mid(g_appFolder.GetLength());
    ShowMessage("Could not save the league !", file);
}

bool EndSaveUnitOrSay(bool waitForDisk) {
    if (EndSaveUnit(waitForDisk)) return true;
    SayFailedSave();
    return false;
}
