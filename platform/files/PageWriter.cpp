#include "platform/files/PageWriter.h"

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/uio.h>
#include <unistd.h>

#include <list>

#include "platform/files/DiskCalls.h"
#include "platform/files/Folder.h"
#include "platform/files/MapGuard.h"
#include "platform/files/Path.h"

namespace saving {

namespace {

std::list<FileMap> g_maps;
bool g_forgetMapsOnFork = false;
unsigned long long g_mapEpoch = 1;

}  // namespace

unsigned long long MapEpoch() { return g_mapEpoch; }

// The units' files look their maps up again.
void ForgetUnitMaps() { ++g_mapEpoch; }

namespace {

void Unmap(FileMap& map) {
    if (map.bytes) ::munmap(map.bytes, static_cast<size_t>(map.info.st_size));
    map.bytes = nullptr;
}

}  // namespace

void ForgetMaps() {
    ForgetUnitMaps();
    for (FileMap& map : g_maps) Unmap(map);
    g_maps.clear();
}

namespace {

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size && a.st_mode == b.st_mode &&
           a.st_uid == b.st_uid && a.st_gid == b.st_gid;
}

}  // namespace

// The map of a large file as its path names it now, or null: a file that is
// missing or cannot be mapped for writing is written with a call for each
// change.
FileMap* MapOf(const std::string& real) {
    auto known = std::find_if(g_maps.begin(), g_maps.end(), [&](const FileMap& m) { return m.real == real; });
    struct stat info;
    const bool there = ::stat(real.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0;
    if (known != g_maps.end()) {
        if (there && SameFile(known->info, info)) return &*known;
        ForgetUnitMaps();
        Unmap(*known);
        g_maps.erase(known);
    }
    if (!there) return nullptr;
    const int fd = ::open(real.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return nullptr;
    void* bytes = ::fstat(fd, &info) == 0 && info.st_size > 0
                      ? ::mmap(nullptr, static_cast<size_t>(info.st_size), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0)
                      : MAP_FAILED;
    ::close(fd);
    if (bytes == MAP_FAILED) return nullptr;
    if (!g_forgetMapsOnFork) {
        ::pthread_atfork(nullptr, nullptr, [] { ForgetMaps(); });
        g_forgetMapsOnFork = true;
    }
    g_maps.push_back({real, info, static_cast<unsigned char*>(bytes)});
    return &g_maps.back();
}

namespace {

// A map that no save keeps in memory lets its pages go once saves have looked
// at or written a stretch of a few megabytes through it: a unit that changes
// most of a large file (the move to the next season) then does not hold the
// whole file in memory beside its own changes. The pages stay in the
// system's cache, and a later touch takes them back from there. The days of
// a simulation keep their map's pages: each day looks at most of them again.
const long long kMapBytesHeld = 4 << 20;

}  // namespace

void LetPagesGo(FileMap& map, long long offset, long long size) {
    if (map.touchedFrom < 0 || offset < map.touchedFrom) map.touchedFrom = offset;
    map.touchedTo = std::max(map.touchedTo, offset + size);
    if (map.touchedTo - map.touchedFrom < kMapBytesHeld) return;
    if (::madvise(map.bytes, static_cast<size_t>(map.info.st_size), MADV_DONTNEED) != 0) { /* held, as before */ }
    map.touchedFrom = map.touchedTo = -1;
}

namespace {

// Copies the changes into the map.
bool CopyIntoMap(const FileMap& map, const std::vector<Stretch>& changes) {
    return Guarded([&] {
        for (const Stretch& c : changes) std::memcpy(map.bytes + c.offset, c.bytes, static_cast<size_t>(c.size));
    });
}

// Unchanged bytes fewer than this between two changes of a file held whole
// are written in place with them: the unit holds them, and copying a page
// costs less than a call.
const long long kPlaceJoinGap = 4096;

// Files written in place since the last save that waited for the disk: such
// a save flushes them all before it removes its journal.
std::vector<std::string> g_unflushed;

// Writes the changes to a mapped file with calls: changes that lie close
// together go in one, with the map's bytes (what the file holds) between
// them. The pages of the map those calls read go as they go (see
// LetPagesGo).
bool WriteJoinedWithMap(const std::string& real, FileMap& map, const std::vector<Stretch>& changes) {
    if (changes.empty()) return true;
    const int fd = ::open(real.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = true;
    std::vector<iovec> pieces;
    long long runStart = 0, runEnd = -1;
    auto write = [&] {
        size_t first = 0;
        long long at = runStart;
        while (ok && first < pieces.size()) {
            const size_t count = std::min<size_t>(pieces.size() - first, IOV_MAX);
            CountWriteCall();
            ssize_t n = ::pwritev(fd, pieces.data() + first, static_cast<int>(count), at);
            if (n <= 0) {
                ok = false;
                break;
            }
            LetPagesGo(map, at, n);
            at += n;
            for (; n > 0 && first < pieces.size();) {
                if (static_cast<size_t>(n) >= pieces[first].iov_len) {
                    n -= static_cast<ssize_t>(pieces[first].iov_len);
                    ++first;
                } else {
                    pieces[first].iov_base = static_cast<char*>(pieces[first].iov_base) + n;
                    pieces[first].iov_len -= static_cast<size_t>(n);
                    n = 0;
                }
            }
        }
        pieces.clear();
    };
    for (const Stretch& c : changes) {
        if (runEnd >= 0 && c.offset >= runEnd && c.offset - runEnd < kPlaceJoinGap) {
            if (c.offset > runEnd) pieces.push_back({map.bytes + runEnd, static_cast<size_t>(c.offset - runEnd)});
        } else {
            write();
            runStart = c.offset;
        }
        pieces.push_back({const_cast<unsigned char*>(c.bytes), static_cast<size_t>(c.size)});
        runEnd = c.offset + c.size;
    }
    write();
    if (::close(fd) != 0) ok = false;
    return ok;
}

// Whether changes (in file order) touch at least half the pages of a map.
bool TouchMostOf(const FileMap& map, const std::vector<Stretch>& changes) {
    const long long kPage = 4096;
    long long touched = 0, last = -1;
    for (const Stretch& c : changes) {
        if (c.size <= 0) continue;
        const long long end = (c.offset + c.size - 1) / kPage;
        touched += std::max(0LL, end - std::max(last + 1, c.offset / kPage) + 1);
        last = std::max(last, end);
    }
    return touched * 2 >= (map.info.st_size + kPage - 1) / kPage;
}

}  // namespace

bool WriteInPlace(const std::string& real, bool whole, const std::vector<Stretch>& changes, bool durable) {
    if (changes.empty()) return true;
    bool ok = true;
    // What lies inside a large file's map goes through it; what lies past
    // its end makes the file longer with calls.
    std::vector<Stretch> mapped, called;
    if (whole) {
        for (const Stretch& c : changes) {
            const long long end = called.empty() ? 0 : called.back().offset + called.back().size;
            if (!called.empty() && c.offset >= end && c.offset - end < kPlaceJoinGap)
                called.back().size = c.offset + c.size - called.back().offset;
            else
                called.push_back(c);
        }
    } else if (FileMap* map = MapOf(real)) {
        for (const Stretch& c : changes) (c.offset + c.size <= map->info.st_size ? mapped : called).push_back(c);
        // A save that waits for the disk lets the map go after its flush,
        // so its pages need not stay. Where it changes most of them (the
        // move to the next season changes every player), writing through
        // the map would fault each page one at a time: its changes go with
        // calls. A day's save changes fewer, spread out, and writes through
        // the map (and keeps its pages for the next day), where calls would
        // be one a change.
        if (durable && TouchMostOf(*map, mapped)) {
            ok = WriteJoinedWithMap(real, *map, mapped);
        } else {
            ok = CopyIntoMap(*map, mapped);
            map->kept = true;
        }
    } else {
        called = changes;
    }
    if (ok && !called.empty()) {
        const bool missing = ::access(real.c_str(), F_OK) != 0;
        const int fd = ::open(real.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0) return false;
        if (missing) NoteCreated(real);
        for (size_t k = 0; ok && k < called.size(); ++k)
            ok = WriteAll(fd, called[k].bytes, static_cast<size_t>(called[k].size), called[k].offset);
        if (::close(fd) != 0) ok = false;
    }
    // A flush of the file takes what went through its map as well.
    if (ok && std::find(g_unflushed.begin(), g_unflushed.end(), real) == g_unflushed.end())
        g_unflushed.push_back(real);
    return ok;
}

namespace {

// A mapped file is let go before its flush: the flush would otherwise take
// back the right to write each of its pages one at a time, and each write
// after it would fault. The next save maps it again.
void LetMapGo(const std::string& real) {
    auto mapped = std::find_if(g_maps.begin(), g_maps.end(), [&](const FileMap& m) { return m.real == real; });
    if (mapped != g_maps.end()) {
        ForgetUnitMaps();
        Unmap(*mapped);
        g_maps.erase(mapped);
    }
}

// Whether a resolved path lies below a folder (resolved).
bool Below(const std::string& real, const std::string& realFolder) {
    if (realFolder.empty()) return true;  // the program folder's unit
    return real.size() > realFolder.size() && real.compare(0, realFolder.size(), realFolder) == 0 &&
           real[realFolder.size()] == '/';
}

}  // namespace

bool WrittenFilesUnflushedIn(const std::string& realFolder) {
    return std::any_of(g_unflushed.begin(), g_unflushed.end(), [&](const std::string& real) { return Below(real, realFolder); });
}

void LetMapsGoBeforeFlushOf(const std::string& realFolder) {
    for (const std::string& real : g_unflushed)
        if (Below(real, realFolder)) LetMapGo(real);
}

void FlushedWithFileSystemOf(const std::string& realFolder) {
    std::erase_if(g_unflushed, [&](const std::string& real) { return Below(real, realFolder); });
}

bool FlushWrittenFiles() {
    for (size_t i = 0; i < g_unflushed.size(); ++i) {
        LetMapGo(g_unflushed[i]);
        const int fd = ::open(g_unflushed[i].c_str(), O_WRONLY | O_CLOEXEC);
        // A file removed since (a league folder left behind) holds nothing to
        // flush.
        if (fd < 0 && errno == ENOENT) continue;
        const bool ok = fd >= 0 && SyncFile(fd);
        if (fd >= 0) ::close(fd);
        if (!ok) return false;
    }
    g_unflushed.clear();
    return true;
}

}  // namespace saving
