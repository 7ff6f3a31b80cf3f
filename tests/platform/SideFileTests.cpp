// The files a save unit writes beside its folder (box scores, logs, news)
// when the folder they lie in cannot be written: each case runs in a child
// that mounts a small file system of its own on that folder, which it can
// make read-only, as no change of rights does for the superuser.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>

#include <filesystem>
#include <string>

#include "platform/files/SaveUnit.h"
#include "tests/platform/ChildFileSystem.h"
#include "tests/support/TempFolder.h"

namespace {

const unsigned char* U(const char* text) { return reinterpret_cast<const unsigned char*>(text); }

bool RemountBox(bool readOnly) {
    return ::mount(nullptr, "LG/BOX", nullptr, MS_REMOUNT | (readOnly ? MS_RDONLY : 0), nullptr) == 0;
}

}  // namespace

// A day's box score that cannot be taken back when its save fails (BOX made
// read-only meanwhile) never stays beside a league that holds the day
// without it: no save of the folder is made while it is there, each save
// naming it; once BOX can be written again it goes, and the next save lands.
TEST(SideFiles, ABoxScoreThatCannotBeTakenBackStopsTheSavesUntilItGoes) {
    TempFolder temp;
    std::filesystem::create_directories("LG/BOX");
    const std::string ended = InChild([] {
        if (!MountSmallFileSystem("LG/BOX", "512k")) return kNoFileSystem;
        if (!WriteText("LG/a.dat", "0123456789")) return 3;
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit old;
        ::getrlimit(RLIMIT_FSIZE, &old);
        rlimit full = old;
        full.rlim_cur = 16;

        BeginSaveUnit("LG");
        NoteSideFile("LG\\BOX\\box1.txt", true);
        if (!WriteText("LG/BOX/box1.txt", "a box score")) return 3;
        WriteFileBytes("LG\\a.dat", 0, U("day"), 3);
        if (!RemountBox(true)) return kNoFileSystem;
        ::setrlimit(RLIMIT_FSIZE, &full);  // the journal does not fit
        if (EndSaveUnit()) return 4;
        ::setrlimit(RLIMIT_FSIZE, &old);
        if (SettleFailedSave() != FailedSaveFate::Undone) return 5;
        if (!std::filesystem::exists("LG/BOX/box1.txt")) return 3;

        BeginSaveUnit("LG");
        WriteFileBytes("LG\\a.dat", 0, U("trade"), 5);
        if (EndSaveUnit()) return 6;  // saved beside the box score of a day it does not hold
        if (LastFailedSave().find("box1.txt") == std::string::npos) return 7;
        if (SettleFailedSave() != FailedSaveFate::Undone) return 5;

        if (!RemountBox(false)) return 3;
        BeginSaveUnit("LG");
        WriteFileBytes("LG\\a.dat", 0, U("trade"), 5);
        if (!EndSaveUnit()) return 8;
        if (std::filesystem::exists("LG/BOX/box1.txt")) return 9;
        return 0;
    });
    if (ended == "exit " + std::to_string(kNoFileSystem)) GTEST_SKIP() << "no file system of its own for the child";
    EXPECT_EQ(ended, "") << "4: saved on a full disk, 5: not undone, 6: saved beside the box score, 7: another file "
                            "named, 8: not saved once BOX could be written, 9: the box score stayed";
}
