/*
 * Changes the league's commissioner password through a chain of prompts and checks, each of which
 * returns early on failure, so the stored password is not touched before the last step.
 */
#include "setup/CommissionerPassword.h"

#include "data/CommissionerPassword.h"
#include "data/League.h"
#include "ui/helpers/Helpers.h"
#include "ui/toolkit/MessageBox.h"

void ChangeCommissionerPassword() {
    char* field = g_league->m_password;
    // Read once at the start; it decides both whether the old password is asked for and whether an
    // empty new one counts as a removal.
    const bool isSet = HasCommissionerPassword(field);
    CString typed;
    if (isSet) {
        if (!InputSecret("Enter old Password :", "", typed)) return;
        if (!CommissionerPasswordMatches(field, typed)) {
            ShowMessage("Incorrect Password !", "");
            return;
        }
    }
    CString password;
    if (!InputSecret("Enter new Password :", "", password)) return;
    // Never cut a password short: the user would not know what to type.
    if (password.GetLength() > kCommissionerPasswordMax) {
        ShowMessage("Password too long !", "(Max. " + IntToText(kCommissionerPasswordMax) + " characters)");
        return;
    }
    CString again;
    if (!InputSecret("Please enter it again :", "", again)) return;
    if (again != password) {
        ShowMessage("Verification failed !", "Please try again.");
        return;
    }
    // An empty entry removes the password. The question comes only when there is one to remove,
    // and its focus starts on No.
    if (password.IsEmpty() && isSet && !AskYesNo("Remove the commissioner password ?", "", FirstFocus::No)) return;
    if (!StoreCommissionerPassword(field, password)) {
        ShowMessage("The password could not be stored.", "");
        return;
    }
    ShowMessage("Password accepted !", "");
}
