#pragma once

#include <sys/stat.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>


// Internal to the save layer (platform/files): nothing outside it includes
// this.
//
// The writer of a save's changes in their places, once the journal holds
// them: a file held whole with a call for each stretch, a large file with a
// few calls that hand the system the pages its changes touch, each to its
// place; then the flush of what was written. Owns the maps, the context of
// those calls and the list of files not yet flushed; not the journal, which
// changes a save makes, nor the unit's files (UnitFiles.h), which look their
// maps up here.

namespace saving {

// Large files (the player file) have a shared map of the file, read only,
// kept from one save to the next: a day's save changes a few bytes in
// thousands of places of it, and a system call for each cost more than the
// day's games, so the changes go in a few calls, each taking many writes,
// that take the map's bytes between changes less than a page apart. The map
// is taken again when the path no longer names the file mapped, as it was
// mapped (its size, owner and rights), and never serves a forked process,
// which takes its own with its own rights. What the map holds is what the
// file holds: a save compares its changes with it to find the bytes that
// differ.
struct FileMap {
    std::string real;
    struct stat info;
    unsigned char* bytes = nullptr;
    // The file as mapped, open for the calls that write it (see
    // WriteInPlace): the map is only read.
    int fd = -1;
    // Whether the saves to come find its pages in memory (see LetPagesGo),
    // and the stretch of it saves have looked at or written through since it
    // let them go.
    bool kept = false;
    long long touchedFrom = -1, touchedTo = -1;
};

// A stretch of a file's new bytes: size bytes at offset.
struct Stretch {
    long long offset;
    const unsigned char* bytes;
    long long size;
};

// Changes whenever a map a unit's file may have looked up goes, and when
// ForgetUnitMaps is called: a file that looked its map up at another one
// looks it up again.
unsigned long long MapEpoch();
// The units' files look their maps up again.
void ForgetUnitMaps();
// Lets every map go.
void ForgetMaps();
// The map of a large file as its path names it now, or null.
FileMap* MapOf(const std::string& real);
// Notes that saves looked at or wrote a stretch through a map; lets its pages
// go once that adds up to a few megabytes.
void LetPagesGo(FileMap& map, long long offset, long long size);

// The stretches, within the blocks listed (numbers of blockSize bytes, in
// order; all when blocks is null), where bytes differs from held: f(from, to)
// for each, in order, taking in unchanged stretches shorter than joinGap
// between two.
template <class F>
void ForEachDifference(const unsigned char* held, const unsigned char* bytes, int size, const int* blocks,
                       int blockCount, int blockSize, int joinGap, F f) {
    const int count = blocks ? blockCount : (size + blockSize - 1) / blockSize;
    auto block = [&](int k) { return blocks ? blocks[k] : k; };
    // The held bytes of the blocks lie far apart in memory: all are asked
    // for before the first is compared.
    if (blocks)
        for (int k = 0; k < count; ++k) __builtin_prefetch(held + blocks[k] * blockSize);
    int spanStart = -1, spanEnd = 0;
    auto differs = [&](int first, int last) {
        if (spanStart >= 0 && first - spanEnd >= joinGap) {
            f(spanStart, spanEnd);
            spanStart = -1;
        }
        if (spanStart < 0) spanStart = first;
        spanEnd = last + 1;
    };
    for (int k = 0; k < count; ++k) {
        const int from = block(k) * blockSize, to = std::min(from + blockSize, size);
        if (from >= size) break;
        int at = from;
        // Word by word: the first and the last byte that differ in a word
        // are where its bits of difference start and end.
        for (; at + 8 <= to; at += 8) {
            uint64_t was, now;
            std::memcpy(&was, held + at, 8);
            std::memcpy(&now, bytes + at, 8);
            uint64_t difference = was ^ now;
            if (difference == 0) continue;
            if constexpr (std::endian::native == std::endian::big) difference = __builtin_bswap64(difference);
            differs(at + __builtin_ctzll(difference) / 8, at + 7 - __builtin_clzll(difference) / 8);
        }
        for (; at < to; ++at)
            if (held[at] != bytes[at]) differs(at, at);
    }
    if (spanStart >= 0) f(spanStart, spanEnd);
}

// Puts a file's changes (in file order) in place: real names the file, whole
// says the unit holds it whole (each change's bytes then lie where the
// unit's image of the file holds them, one after another), durable that the
// save waits for the disk. False when a write failed.
bool WriteInPlace(const std::string& real, bool whole, const std::vector<Stretch>& changes, bool durable);

// Whether a day's save hands the system its writes many to a call, each to
// its place: false where the system makes no context for such calls (it
// holds a limited number of them for all its processes), and the save joins
// its changes as it did before.
bool ManyWritesACall();

// Flushes every file written in place since the last save that waited for
// the disk.
bool FlushWrittenFiles();

// Whether files below realFolder were written in place since the last save
// that waited for the disk; their maps let go before a flush of their file
// system takes them (see FlushWrittenFiles), and, once it has, they are
// known to be on the disk.
bool WrittenFilesUnflushedIn(const std::string& realFolder);
void LetMapsGoBeforeFlushOf(const std::string& realFolder);
void FlushedWithFileSystemOf(const std::string& realFolder);

}  // namespace saving
