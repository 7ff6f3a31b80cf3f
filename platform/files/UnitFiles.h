#pragma once

#include <unistd.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/files/PendingWrites.h"

// Internal to the save layer (platform/files): nothing outside it includes
// this.
//
// The open save unit's files: what it holds of each file of its folder
// (whole, or the writes kept for a large file), reads and writes through
// it, and the changes a save collects from it. Owns the files and the tables
// they are looked up in; not the unit's folder, nor whether it is open
// (SaveUnit.cpp), the journal (Journal.h), writing in place (PageWriter.h),
// nor side files (SideFiles.h).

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

struct Change {
    UnitFile* file;
    long long offset;
    const unsigned char* bytes;
    long long size;
};

// The unit's copy of a file of realFolder (the unit's folder, resolved), read
// on the first call for it; null for a file elsewhere.
UnitFile* UnitFileFor(const char* path, const std::string& realFolder);

// ReadFileBytes, PrefetchFileBytes and UnitFileLength (SaveUnit.h) of a file
// the unit holds.
int ReadHeld(UnitFile& file, long long offset, unsigned char* bytes, int size);
void PrefetchHeld(UnitFile& file, long long offset, const int* blocks, int blockCount, int blockSize);
long long HeldLength(const UnitFile& file);

// A write the open unit holds until its end.
void AddToUnit(UnitFile& file, long long offset, const unsigned char* bytes, long long size);

// WriteChangedFileBytes (SaveUnit.h) of a large file the unit holds, where
// the file's map still holds what the disk does: false when it does not, and
// nothing is written.
bool WriteChangedThroughMap(UnitFile& file, long long offset, const unsigned char* bytes, int size,
                            const int* blocks, int blockCount, int blockSize, int joinGap);

// Straight to the file, as outside a unit: the bytes read, or whether all
// were written (missing: the file is made).
int ReadDirect(const std::string& real, long long offset, unsigned char* bytes, int size);
bool WriteDirect(const std::string& real, bool missing, long long offset, const unsigned char* bytes, int size);

// The unit's files are looked up again by path, as when it began.
void ForgetPaths();

// What the unit holds of a file (resolved path) goes: it reads the file
// again from the disk when asked.
void ForgetUnitFile(const std::string& real);

// The changes a save of the unit makes, file by file, in file order.
std::vector<Change> CollectChanges();

// Each of the unit's files, in file order.
void ForEachUnitFile(const std::function<void(UnitFile&)>& f);

// The unit's files go; their tables of writes serve the next unit.
void ForgetUnitFiles();

}  // namespace saving
