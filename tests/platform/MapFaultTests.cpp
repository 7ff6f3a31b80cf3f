// A page of a large file's map that the system cannot hold faults when a save
// touches it: the save then fails, or writes whole what it would have
// compared, as a failed write or read would, and the program goes on. Each
// case runs in a child, so that a fault the save lets through ends the child
// and not the tests. The optimised build runs these too: it is where a guard
// the compiler cannot see the use of goes missing.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>

#include "platform/files/SaveUnit.h"
#include "tests/platform/ChildFileSystem.h"
#include "tests/support/TempFolder.h"

namespace {

std::string Bytes(const char* path, long long offset, size_t size) {
    std::ifstream in(path, std::ios::binary);
    in.seekg(offset);
    std::string bytes(size, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(size));
    return bytes;
}

const unsigned char* U(const std::string& text) { return reinterpret_cast<const unsigned char*>(text.data()); }

}  // namespace

// A change copied into a hole of the player file on a disk out of room: the
// page cannot be made. The save fails, naming the file; once there is room,
// the next save writes the change it kept.
TEST(MapFault, ACopyIntoAHoleOnAFullDiskFailsTheSaveAndNotTheProgram) {
    TempFolder temp;
    std::filesystem::create_directories("LG");
    const long long kHole = (1 << 20) + 100;
    const std::string ended = InChild([&] {
        if (!MountSmallFileSystem("LG", "512k")) return kNoFileSystem;
        // 64 KB of bytes, then a hole: a file too large to be held whole.
        if (!WriteText("LG/big.dat", std::string(64 << 10, 'b')) || ::truncate("LG/big.dat", 2 << 20) != 0) return 3;
        // Every page of the disk taken but one, which the journal takes.
        if (!WriteText("LG/room", std::string(4096, 'r'))) return 3;
        const int fill = ::open("LG/fill", O_WRONLY | O_CREAT, 0644);
        const std::string block(4096, 'f');
        while (fill >= 0 && ::write(fill, block.data(), block.size()) > 0) {
        }
        if (fill < 0 || ::close(fill) != 0 || ::unlink("LG/room") != 0) return 3;

        BeginSaveUnit("LG");
        if (!WriteFileBytes("LG\\big.dat", kHole, U("hole"), 4)) return 4;
        if (EndSaveUnit(false)) return 5;  // landed where the disk had no room
        if (LastFailedSave() != "LG\\big.dat") return 6;
        if (::unlink("LG/fill") != 0) return 3;
        BeginSaveUnit("LG");
        if (!EndSaveUnit()) return 7;
        if (Bytes("LG/big.dat", kHole, 4) != "hole") return 8;
        if (std::filesystem::exists("LG/journal.dat")) return 9;
        return 0;
    });
    if (ended == "exit " + std::to_string(kNoFileSystem)) GTEST_SKIP() << "no file system of its own for the child";
    EXPECT_EQ(ended, "") << "3: no disk made, 5: saved, 6: another file named, 7-9: the kept change did not land";
}

// A record compared with a page of the player file that another program cut
// off after the save found the file: it is written whole, and the save lands.
TEST(MapFault, ARecordComparedWithAPageCutOffIsWrittenWhole) {
    TempFolder temp;
    std::filesystem::create_directories("LG");
    const std::string ended = InChild([] {
        std::mt19937 random(3);
        std::string bytes(3 << 20, '\0');
        for (char& c : bytes) c = static_cast<char>(random());
        if (!WriteText("LG/big.dat", bytes)) return 3;
        const int kRecord = 4096, kBlock = 64;
        const int changedBlocks[] = {1, 40};
        auto changed = [&](long long at) {
            std::string record = bytes.substr(static_cast<size_t>(at), kRecord);
            for (int block : changedBlocks) record[static_cast<size_t>(block * kBlock + 5)] ^= 0x21;
            return record;
        };
        const long long near = kRecord, far = static_cast<long long>(bytes.size()) - 2 * kRecord;
        const std::string first = changed(near), last = changed(far);
        BeginSaveUnit("LG");
        if (!WriteChangedFileBytes("LG\\big.dat", near, U(first), kRecord, changedBlocks, 2, kBlock, 32)) return 4;
        if (::truncate("LG/big.dat", static_cast<off_t>(bytes.size() / 2)) != 0) return 3;
        if (!WriteChangedFileBytes("LG\\big.dat", far, U(last), kRecord, changedBlocks, 2, kBlock, 32)) return 4;
        if (!EndSaveUnit(false)) return 5;
        if (Bytes("LG/big.dat", near, kRecord) != first || Bytes("LG/big.dat", far, kRecord) != last) return 6;
        return 0;
    });
    EXPECT_EQ(ended, "") << "5: not saved, 6: a record not as written";
}
