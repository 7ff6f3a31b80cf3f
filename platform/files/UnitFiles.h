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

// A file a unit wrote beside its folder, taken back off the disk when the
// unit's save failed before its journal: what the unit wrote (the whole file,
// or what it added past the length it had before), put back by the next unit
// of the folder, whose save the kept changes go with.
struct KeptSideFile {
    std::string real;
    long long length = -1;  // before the unit: -1 when written anew from its start
    std::string bytes;
    bool unrestored = false;  // the open unit could not put it back
};

// A file the open unit writes anew beside the journal, as it was before (see
// NoteRewrittenFiles): where the journal holds what it held (size bytes at
// journalAt), or, when its note could not be written, those bytes.
struct PriorFile {
    std::string real;
    bool missing = false;
    long long journalAt = -1;
    size_t size = 0;
    std::string bytes;
};

struct Unit {
    int depth = 0;
    UnitFolder folder;
    std::map<std::string, std::unique_ptr<UnitFile>> files;  // by resolved path
    std::unordered_map<std::string, UnitFile*, PathHash, std::equal_to<>> byPath;  // by the caller's path
    std::vector<std::string> sideFileNames;  // the side files noted, as the callers named them
    // The folders of new side files found there, or made again: a day's
    // thirty box scores and logs look for BOX once.
    std::vector<std::string> sideFolders;
    // Files the unit adds lines to, kept open until its end, by the caller's
    // path (see UnitAppendFile).
    std::vector<std::pair<std::string, FILE*>> appendFiles;
    // The last path asked for and its file: a day's save names the player
    // file thousands of times in a row.
    std::string lastPath;
    UnitFile* lastFile = nullptr;
    // Files written beside the unit (resolved path, length before the unit,
    // -1 to remove), put back when its save fails before reaching the
    // journal.
    std::vector<std::pair<std::string, long long>> sideFiles;
    // The journal, open from the unit's first side file to its end, with its
    // length before the unit and the end of what it holds whole.
    int journal = -1;
    long long journalStart = 0, journalEnd = 0;
    bool sideNotesFailed = false;  // a note could not be written: no more are tried
    // What units whose saves failed before their journal wrote beside the
    // folder, held while their changes wait for the next save (see
    // KeepSideFiles), and the first of them the open unit could not put back.
    std::vector<KeptSideFile> keptSideFiles;
    std::string unrestored;
    // A side file that could not be written whole (a full disk), as the
    // caller named it: what its unit did cannot be saved whole, and no save
    // of the folder is made until its changes are forgotten (see
    // SettleFailedSave).
    std::string lostSideFile;
    // A save failed and has not been settled yet; whether its changes
    // reached the journal.
    bool unsettled = false;
    bool failureJournaled = false;
    // The changes of a failed save that the journal holds and that could not
    // be put in place: until a save lands them, every read and write of the
    // folder's files goes through them, so that nothing reads the files half
    // written.
    bool holding = false;
    // Files the unit writes anew, as they were before it.
    std::vector<PriorFile> priorFiles;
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
// Whether side files were noted since the last save that waited for the
// disk: such a save flushes the folder's file system before it removes its
// journal. One call takes them all, with their names in their folders: a
// simulated season writes thousands, which a flush of each would make the
// save wait for one at a time.
extern bool g_sideFilesUnflushed;

std::string JournalPath();
std::string ProgramPath(const UnitFile& file);

// The unit's files are looked up again by path, as when it began.
void ForgetPaths();

// The changes a save of the unit makes, file by file, in file order.
std::vector<Change> CollectChanges();

// The unit's files go; their tables of writes serve the next unit.
void ForgetUnitFiles();

// Whether reads and writes of the unit's folder go through the unit: while
// it is open, and while it holds a failed save's changes (see Unit::holding).
inline bool Holding() { return g_unit.depth > 0 || g_unit.holding; }

}  // namespace saving
