#include "platform/files/PageWriter.h"

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <linux/aio_abi.h>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <unistd.h>

#include <list>
#include <memory>

#include "platform/files/DiskCalls.h"
#include "platform/files/Folder.h"
#include "platform/files/MapGuard.h"
#include "platform/files/Path.h"

namespace saving {

namespace {

std::list<FileMap> g_maps;
bool g_forgetMapsOnFork = false;
unsigned long long g_mapEpoch = 1;

// The context through which a day's save hands the system many writes with
// one call (see WriteRunsTogether): made at the first such save and kept for
// the process. A forked child has none of its parent's, and makes its own.
aio_context_t g_batchContext = 0;
// Whether the system refused to make one: the saves then join their changes
// into a few calls (see WriteJoinedWithMap).
bool g_batchesRefused = false;

}  // namespace

unsigned long long MapEpoch() { return g_mapEpoch; }

// The units' files look their maps up again.
void ForgetUnitMaps() { ++g_mapEpoch; }

namespace {

void Unmap(FileMap& map) {
    if (map.bytes) ::munmap(map.bytes, static_cast<size_t>(map.info.st_size));
    map.bytes = nullptr;
    if (map.fd >= 0) ::close(map.fd);
    map.fd = -1;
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
                      ? ::mmap(nullptr, static_cast<size_t>(info.st_size), PROT_READ, MAP_SHARED, fd, 0)
                      : MAP_FAILED;
    if (bytes == MAP_FAILED) {
        ::close(fd);
        return nullptr;
    }
    if (!g_forgetMapsOnFork) {
        ::pthread_atfork(nullptr, nullptr, [] {
            ForgetMaps();
            g_batchContext = 0;
            g_batchesRefused = false;
        });
        g_forgetMapsOnFork = true;
    }
    g_maps.push_back({real, info, static_cast<unsigned char*>(bytes), fd});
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

// Unchanged bytes fewer than this between two changes of a file held whole
// are written in place with them: the unit holds them, and copying a page
// costs less than a call.
const long long kPlaceJoinGap = 4096;

// Files written in place since the last save that waited for the disk: such
// a save flushes them all before it removes its journal.
std::vector<std::string> g_unflushed;

// A day's changes to the player file lie a few hundred bytes to a few pages
// apart all through it. Where the system makes no context for many writes
// at once (see WriteRunsTogether), unchanged bytes fewer than this between
// two changes of a mapped file are written with them (the map holds them):
// a call for each stretch of changed pages would be a thousand a day.
const long long kMapJoinGap = 1 << 20;
// Unchanged bytes fewer than this between two changes are copied beside them
// into one piece of a call, so that a call's pieces (at most IOV_MAX) carry
// a few thousand changes; longer ones are a piece of their own, straight
// from the map. At most kStagedBytes are copied for one call.
const long long kPieceJoinGap = 4096;
const size_t kStagedBytes = 4 << 20;

// Writes count pieces, one after another from at, with calls of at most
// IOV_MAX pieces each; the first skip bytes of them are written already.
// wrote(at, n) is told of each call's stretch. False when a call failed.
template <class Wrote>
bool WritePieces(int fd, iovec* pieces, size_t count, long long at, long long skip, Wrote wrote) {
    size_t first = 0;
    // Drops n bytes from the front of the pieces left.
    auto advance = [&](long long n) {
        for (; n > 0 && first < count;) {
            if (static_cast<size_t>(n) >= pieces[first].iov_len) {
                n -= static_cast<long long>(pieces[first].iov_len);
                ++first;
            } else {
                pieces[first].iov_base = static_cast<char*>(pieces[first].iov_base) + n;
                pieces[first].iov_len -= static_cast<size_t>(n);
                n = 0;
            }
        }
    };
    advance(skip);
    at += skip;
    while (first < count) {
        if (pieces[first].iov_len == 0) {
            ++first;
            continue;
        }
        const size_t taken = std::min<size_t>(count - first, IOV_MAX);
        CountWriteCall();
        const ssize_t n = ::pwritev(fd, pieces + first, static_cast<int>(taken), at);
        if (n <= 0) return false;
        wrote(at, n);
        at += n;
        advance(n);
    }
    return true;
}

// Writes the changes (in file order, none overlapping) to a mapped file with
// calls, never through the map: the system cleans the map's pages as it
// writes them out and takes back the right to write each, so that a copy
// into the map faults once for every page it touches again, and a day's save
// (thousands of changes over most of the players' file) spent half of a
// season's processor time in those faults. Changes less than joinGap apart
// go in one call, with the map's bytes (what the file holds) between them.
// Where letPagesGo, the pages of the map those calls read go as they go (see
// LetPagesGo). False when a call failed, or the map's bytes between two
// changes could not be read (a file cut short meanwhile).
bool WriteJoinedWithMap(FileMap& map, const std::vector<Stretch>& changes, long long joinGap, bool letPagesGo) {
    if (changes.empty()) return true;
    // What is copied for the call under way; the pieces point into it. It
    // goes with the save: a save holds none of its changes once written.
    const std::unique_ptr<unsigned char[]> staged(new unsigned char[kStagedBytes]);
    size_t stagedSize = 0;
    bool ok = true;
    std::vector<iovec> pieces;
    // Where the call under way starts, where its pieces end, and whether its
    // last piece lies in staged (and may take more).
    long long runStart = 0, runEnd = -1;
    bool lastStaged = false;
    auto write = [&] {
        ok = ok && WritePieces(map.fd, pieces.data(), pieces.size(), runStart, 0, [&](long long at, long long n) {
                 if (letPagesGo) LetPagesGo(map, at, n);
             });
        pieces.clear();
        stagedSize = 0;
        lastStaged = false;
    };
    // Copies bytes to the end of staged; from the map, false when its page
    // faulted.
    auto stage = [&](const unsigned char* from, size_t size, bool fromMap) {
        unsigned char* to = staged.get() + stagedSize;
        stagedSize += size;
        if (!fromMap) {
            std::memcpy(to, from, size);
            return true;
        }
        return Guarded([&] { std::memcpy(to, from, size); });
    };
    for (const Stretch& c : changes) {
        const long long gap = c.offset - runEnd;
        const size_t size = static_cast<size_t>(c.size);
        // A change is copied into staged when it is small and staged has
        // room for it (and the map's bytes before it, when it joins the
        // piece before); the call under way goes when staged is full.
        const bool small = size <= kStagedBytes / 16;
        const bool beside = runEnd >= 0 && lastStaged && gap >= 0 && gap < kPieceJoinGap;
        const size_t wanted = size + (beside ? static_cast<size_t>(gap) : 0);
        const bool joined = runEnd >= 0 && gap >= 0 && gap < joinGap && pieces.size() + 2 <= IOV_MAX &&
                            (!small || stagedSize + wanted <= kStagedBytes);
        if (!joined) {
            write();
            if (!ok) break;
            runStart = c.offset;
        }
        if (joined && beside && small) {
            if (!stage(map.bytes + runEnd, static_cast<size_t>(gap), true)) ok = false;
            stage(c.bytes, size, false);
            pieces.back().iov_len += wanted;
        } else {
            if (joined && gap > 0) pieces.push_back({map.bytes + runEnd, static_cast<size_t>(gap)});
            if (small) {
                pieces.push_back({staged.get() + stagedSize, size});
                stage(c.bytes, size, false);
            } else {
                pieces.push_back({const_cast<unsigned char*>(c.bytes), size});
            }
            lastStaged = small;
        }
        if (!ok) break;
        runEnd = c.offset + c.size;
    }
    if (ok) write();
    return ok;
}

// The runs of a day's save a call hands the system at most.
const long kRunsACall = 2048;

// Whether saves may hand the system many writes with one call: makes the
// context for it at the first save that asks.
bool BatchesMade() {
    if (g_batchContext == 0 && !g_batchesRefused && ::syscall(SYS_io_setup, kRunsACall, &g_batchContext) != 0) {
        g_batchContext = 0;
        g_batchesRefused = true;
    }
    return g_batchContext != 0;
}

// Writes the changes (in file order, none overlapping) to a mapped file,
// never through the map (see WriteJoinedWithMap), and no page of it that
// none of them touches: a run of changes less than a page apart is one
// write, with the map's bytes between them, and the runs (all through the
// player file) go to the system up to two thousand to a call, each to its
// place. Joined over the unchanged pages between them,
// so that a call took one stretch of the file, the day's changes handed the
// system nearly the whole player file, and had the disk take its unchanged
// pages, every day. A run the system did not take, or took only in part,
// goes on with calls of its own. False when a call failed, or the map's
// bytes between two changes could not be read (a file cut short meanwhile).
bool WriteRunsTogether(FileMap& map, const std::vector<Stretch>& changes) {
    struct Run {
        long long offset;
        size_t first, count;
        long long size;
    };
    std::vector<iovec> pieces;
    pieces.reserve(changes.size() * 2);
    std::vector<Run> runs;
    long long runEnd = -1;
    for (const Stretch& c : changes) {
        if (c.size <= 0) continue;
        const long long gap = c.offset - runEnd;
        const bool joined = !runs.empty() && gap >= 0 && gap < kPlaceJoinGap && runs.back().count + 2 <= IOV_MAX;
        if (!joined) {
            runs.push_back({c.offset, pieces.size(), 0, 0});
        } else if (gap > 0) {
            pieces.push_back({map.bytes + runEnd, static_cast<size_t>(gap)});
            ++runs.back().count;
            runs.back().size += gap;
        }
        pieces.push_back({const_cast<unsigned char*>(c.bytes), static_cast<size_t>(c.size)});
        ++runs.back().count;
        runs.back().size += c.size;
        runEnd = c.offset + c.size;
    }
    const size_t most = std::min<size_t>(runs.size(), kRunsACall);
    std::vector<iocb> blocks(most);
    std::vector<iocb*> listed(most);
    std::vector<io_event> events(most);
    bool ok = true;
    for (size_t from = 0; ok && from < runs.size(); from += most) {
        const size_t count = std::min(most, runs.size() - from);
        for (size_t k = 0; k < count; ++k) {
            const Run& run = runs[from + k];
            blocks[k] = iocb{};
            blocks[k].aio_data = from + k;
            blocks[k].aio_lio_opcode = IOCB_CMD_PWRITEV;
            blocks[k].aio_fildes = static_cast<__u32>(map.fd);
            blocks[k].aio_buf = reinterpret_cast<__u64>(pieces.data() + run.first);
            blocks[k].aio_nbytes = run.count;
            blocks[k].aio_offset = run.offset;
            listed[k] = &blocks[k];
        }
        size_t submitted = 0;
        while (submitted < count) {
            CountWriteCall();
            const long n = ::syscall(SYS_io_submit, g_batchContext, static_cast<long>(count - submitted),
                                     listed.data() + submitted);
            if (n <= 0) break;
            submitted += static_cast<size_t>(n);
        }
        size_t reaped = 0;
        while (reaped < submitted) {
            const long n = ::syscall(SYS_io_getevents, g_batchContext, static_cast<long>(submitted - reaped),
                                     static_cast<long>(submitted - reaped), events.data() + reaped, nullptr);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            reaped += static_cast<size_t>(n);
        }
        if (reaped < submitted) {
            // Writes the system holds and will not tell of: the context
            // goes (its end waits for them), and the save fails.
            ::syscall(SYS_io_destroy, g_batchContext);
            g_batchContext = 0;
            return false;
        }
        // How much of each run the system wrote; the runs it did not take
        // go with calls of their own.
        std::vector<long long> written(count, 0);
        for (size_t k = 0; k < reaped; ++k) {
            const long long res = events[k].res;
            if (res < 0) ok = false;
            else written[events[k].data - from] = res;
        }
        for (size_t k = 0; ok && k < count; ++k) {
            const Run& run = runs[from + k];
            if (written[k] < run.size)
                ok = WritePieces(map.fd, pieces.data() + run.first, run.count, run.offset, written[k],
                                 [](long long, long long) {});
            CountBatchedBytes(std::min(written[k], run.size));
        }
    }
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

bool ManyWritesACall() { return BatchesMade(); }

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
        // so where it changes most of the pages (the move to the next season
        // changes every player) they need not stay: they go as the calls
        // read them. A day's save keeps them for the next day's comparisons.
        const bool letPagesGo = durable && TouchMostOf(*map, mapped);
        if (letPagesGo) ok = WriteJoinedWithMap(*map, mapped, kPlaceJoinGap, true);
        else if (BatchesMade()) ok = WriteRunsTogether(*map, mapped);
        else ok = WriteJoinedWithMap(*map, mapped, kMapJoinGap, false);
        if (!letPagesGo) map->kept = true;
    } else {
        called = changes;
    }
    if (ok && !called.empty()) {
        // Opened as it is, and made only when missing: a save writes the
        // same few files each day.
        int fd = ::open(real.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd < 0 && errno == ENOENT) {
            fd = ::open(real.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            if (fd >= 0) NoteCreated(real);
            else if (errno == EEXIST) fd = ::open(real.c_str(), O_WRONLY | O_CLOEXEC);
        }
        if (fd < 0) return false;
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

// A mapped file is let go before its flush: a save that waits for the disk
// ends a simulation, and the map's pages need not stay in memory after it.
// The next save maps it again.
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
