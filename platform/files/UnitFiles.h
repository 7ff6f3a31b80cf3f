#pragma once

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/files/FolderNames.h"
#include "platform/files/PendingWrites.h"

// Internal to the save layer (platform/files): nothing outside it includes
// this.
//
// The open save unit and its files: what it holds of each file of its
// folder (whole, or the writes kept for a large file), reads and writes
// through it, and the changes a save collects from it; the unit's state that
// the other parts share, and the paths they name files by. Not the journal
// (Journal.h), writing in place (PageWriter.h), side files (SideFiles.h), nor
// the unit's beginning, end and settling (SaveUnit.cpp).

namespace saving {

struct FileMap;

struct UnitFile {
    std::string real;  // the resolved path
    std::string name;  // the name within the unit's folder, as the journal keeps it
    bool whole = false;
    long long diskLength = 0;
    long long length = 0;
    std::vector<unsigned char> original;  // whole files: what the disk holds
    std::vector<unsigned char> image;     // whole files: what the unit made of it
    // Other files: writes not yet made in place (kept for the next try when
    // a save fails: the journal holds them meanwhile), and the stretches
    // (offset, size) of them not yet in the journal, which may overlap.
    CPendingWrites written;
    std::vector<std::pair<long long, long long>> fresh;
    // The file's map as this unit first found it (see UnitMap), and the
    // maps' epoch it was looked up in (0: not yet).
    FileMap* map = nullptr;
    unsigned long long mapEpoch = 0;
    // Other files are read many times in a unit (the move to the next season
    // reads every player again): they are opened for it once.
    int readFd = -1;

    UnitFile() = default;
    UnitFile(const UnitFile&) = delete;
    UnitFile& operator=(const UnitFile&) = delete;
    ~UnitFile() {
        if (readFd >= 0) ::close(readFd);
    }
};

// Looks up the caller's path without copying it into a string first.
struct PathHash {
    using is_transparent = void;
    size_t operator()(std::string_view path) const { return std::hash<std::string_view>()(path); }
};

struct Unit {
    int depth = 0;
    UnitFolder folder;
    std::map<std::string, std::unique_ptr<UnitFile>> files;  // by resolved path
    std::unordered_map<std::string, UnitFile*, PathHash, std::equal_to<>> byPath;  // by the caller's path
    // The last path asked for and its file: a day's save names the player
    // file thousands of times in a row.
    std::string lastPath;
    UnitFile* lastFile = nullptr;
    // A save failed and has not been settled yet; whether its changes
    // reached the journal.
    bool unsettled = false;
    bool failureJournaled = false;
    // The changes of a failed save that the journal holds and that could not
    // be put in place: until a save lands them, every read and write of the
    // folder's files goes through them, so that nothing reads the files half
    // written.
    bool holding = false;
};

struct Change {
    UnitFile* file;
    long long offset;
    const unsigned char* bytes;
    long long size;
};

extern Unit g_unit;

// The program-folder path of the file whose write failed last.
extern std::string g_lastFailedSave;
extern bool g_durable;  // the save under way waits for the disk

std::string ProgramPath(const UnitFile& file);

// The unit's files are looked up again by path, as when it began.
void ForgetPaths();

// What the unit holds of a file (resolved path) goes: it reads the file
// again from the disk when asked.
void ForgetUnitFile(const std::string& real);

// The changes a save of the unit makes, file by file, in file order.
std::vector<Change> CollectChanges();

// The unit's files go; their tables of writes serve the next unit.
void ForgetUnitFiles();

// Whether reads and writes of the unit's folder go through the unit: while
// it is open, and while it holds a failed save's changes (see Unit::holding).
inline bool Holding() { return g_unit.depth > 0 || g_unit.holding; }

}  // namespace saving
