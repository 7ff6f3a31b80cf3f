#include "ui/SaveFailure.h"

#include "platform/files/SaveUnit.h"
#include "ui/toolkit/MessageBox.h"
#include "ui/toolkit/PathMessage.h"

void SayFailedSave() {
    ShowPathMessage("Could not save the league !", "", LastFailedSave().c_str());
}

bool EndSaveUnitOrSay(bool waitForDisk) {
    if (EndSaveUnit(waitForDisk)) return true;
    SayFailedSave();
    return false;
}
