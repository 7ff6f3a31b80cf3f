#include "platform/files/SaveUnit.h"

#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <pthread.h>
#include <setjmp.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstring>
#include <functional>
#include <iterator>
#include <list>
#include <map>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/files/File.h"
#include "platform/files/Folder.h"
#include "platform/files/Path.h"

const char* const kJournalName = "journal.dat";

namespace {

// A record starts with its format's mark: the first format's checksum takes a
// byte at a time, which cost a millisecond for each simulated day's record;
// the second takes eight. Records of both are replayed.
const char kJournalMagic[8] = {'T', 'R', 'B', 'J', 'R', 'N', 'L', '2'};
const char kFirstJournalMagic[8] = {'T', 'R', 'B', 'J', 'R', 'N', 'L', '1'};
const char kJournalEnd[8] = {'T', 'R', 'B', 'J', 'E', 'N', 'D', '!'};
// A record of files a unit writes beside the journal, noted before each is
// written: undone at the next start unless a complete record of changes
// follows it, which is the unit's save reaching the journal.
const char kSideFilesMagic[8] = {'T', 'R', 'B', 'J', 'S', 'I', 'D', '1'};
// How a side file is put back: cut to the length its entry names, or removed.
const uint64_t kSideCut = 0, kSideRemove = 1;
// A record of files a unit is about to write anew from their start beside the
// journal, with what each held (its entries laid out as a save's, at offset
// kPriorHeld, or kPriorMissing and no bytes for a file that was not there):
// put back at the next start unless a complete record of changes follows it.
const char kPriorFilesMagic[8] = {'T', 'R', 'B', 'J', 'P', 'R', 'E', '1'};
const uint64_t kPriorHeld = 0, kPriorMissing = 1;

// Files up to this size are held whole while a unit is open and written in
// place at its end; larger ones (the player file) keep only what was written
// to them, and are written in place through a map: a day changes a few bytes
// of each of two thousand players.
const long long kWholeFileLimit = 1 << 20;

// Unchanged stretches shorter than this between two changes are written with
// them: one write instead of two.
const long long kJoinGap = 512;


// The bytes of the writes a unit keeps lie in blocks taken from the system as
// the unit needs them: kept bytes never move, where one buffer grown to hold a
// move to the next season's writes copied all of them at each doubling, and
// the system gets the blocks back once their unit ends. A few, what a
// simulated day's save needs, serve the next unit as they are.
const size_t kBlockBytes = size_t(1) << 18;
const size_t kSpareBlocks = 2;
std::vector<unsigned char*> g_spareBlocks;

unsigned char* TakeBlock() {
    if (!g_spareBlocks.empty()) {
        unsigned char* block = g_spareBlocks.back();
        g_spareBlocks.pop_back();
        return block;
    }
    void* block = ::mmap(nullptr, kBlockBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (block == MAP_FAILED) throw std::bad_alloc();
    return static_cast<unsigned char*>(block);
}

// Whether a unit needed more blocks than a day's save: the one that gave them
// back gives back the memory its other work left free as well (see
// ForgetUnit).
bool g_largeUnitEnded = false;

void GiveBlockBack(unsigned char* block) {
    if (g_spareBlocks.size() < kSpareBlocks) {
        g_spareBlocks.push_back(block);
        return;
    }
    ::munmap(block, kBlockBytes);
    g_largeUnitEnded = true;
}

// Writes not yet made in place, by 4 KB stretch of the file, in file order
// within each stretch, none overlapping another. A day's save makes thousands
// of small writes to the player file: finding a write's neighbours takes one
// look-up of its stretch and a few steps in memory that lies together, where
// an ordered tree of a season's writes missed the cache at every node. Their
// bytes lie one after another in blocks instead of in an allocation each,
// and a unit's tables serve the next unit (see ForgetUnit).
class CPendingWrites {
public:
    struct Entry {
        long long start;
        unsigned char* bytes;
        size_t size;
        long long End() const { return start + static_cast<long long>(size); }
    };

    CPendingWrites() = default;
    CPendingWrites(CPendingWrites&& other) noexcept { *this = std::move(other); }
    CPendingWrites& operator=(CPendingWrites&& other) noexcept {
        if (this == &other) return *this;
        clear();
        m_near = std::move(other.m_near);
        m_far = std::move(other.m_far);
        m_entries = other.m_entries;
        m_blocks = std::move(other.m_blocks);
        m_used = other.m_used;
        other.m_near.clear();
        other.m_far.clear();
        other.m_entries = 0;
        other.m_blocks.clear();
        other.m_used = kBlockBytes;
        return *this;
    }
    CPendingWrites(const CPendingWrites&) = delete;
    CPendingWrites& operator=(const CPendingWrites&) = delete;
    ~CPendingWrites() { clear(); }

    bool empty() const { return m_entries == 0; }
    void clear() {
        for (std::vector<Entry>& entries : m_near) entries.clear();
        m_far.clear();
        m_entries = 0;
        for (unsigned char* block : m_blocks) GiveBlockBack(block);
        m_blocks.clear();
        m_used = kBlockBytes;
    }

    // A write across stretches is kept as one piece in each.
    void Add(long long offset, const unsigned char* bytes, long long size) {
        while (size > 0) {
            const long long stretch = offset >> kShift;
            const long long piece = std::min(size, ((stretch + 1) << kShift) - offset);
            AddInStretch(Stretch(stretch), offset, bytes, piece);
            offset += piece;
            bytes += piece;
            size -= piece;
        }
    }

    // f(start, bytes, size) for each kept write that overlaps [from, to), in
    // file order.
    template <class F>
    void ForEachIn(long long from, long long to, F f) const {
        if (from >= to) return;
        for (long long stretch = from >> kShift; stretch <= (to - 1) >> kShift; ++stretch) {
            const std::vector<Entry>* entries = Find(stretch);
            if (!entries) continue;
            for (const Entry& e : *entries)
                if (e.start < to && e.End() > from) f(e.start, e.bytes, e.size);
        }
    }

    // Whether a kept write overlaps [from, to).
    bool AnyIn(long long from, long long to) const {
        bool any = false;
        ForEachIn(from, to, [&](long long, const unsigned char*, size_t) { any = true; });
        return any;
    }

    // Asks the memory for the writes kept around offset, which the caller
    // will look at soon.
    void Prefetch(long long offset) const {
        const std::vector<Entry>* entries = Find(offset >> kShift);
        if (entries && !entries->empty()) {
            __builtin_prefetch(entries->data());
            __builtin_prefetch(entries->front().bytes);
        }
    }

    // f(start, bytes, size) for every kept write, in no particular order.
    template <class F>
    void ForEach(F f) const {
        for (const std::vector<Entry>& entries : m_near)
            for (const Entry& e : entries) f(e.start, e.bytes, e.size);
        for (const auto& [stretch, entries] : m_far)
            for (const Entry& e : entries) f(e.start, e.bytes, e.size);
    }

private:
    static constexpr int kShift = 12;
    static_assert((size_t(1) << kShift) <= kBlockBytes, "a stretch's write fits in a block");
    // Stretches below this are found by their number in a table (for the
    // player file, six thousand of them); the rest, which only a damaged
    // record number would reach, by a search.
    static constexpr long long kNear = 1 << 15;

    std::vector<Entry>& Stretch(long long stretch) {
        if (stretch >= kNear) return m_far[stretch];
        if (stretch >= static_cast<long long>(m_near.size())) m_near.resize(static_cast<size_t>(stretch) + 1);
        return m_near[static_cast<size_t>(stretch)];
    }

    const std::vector<Entry>* Find(long long stretch) const {
        if (stretch < kNear) return stretch < static_cast<long long>(m_near.size()) ? &m_near[static_cast<size_t>(stretch)] : nullptr;
        auto found = m_far.find(stretch);
        return found == m_far.end() ? nullptr : &found->second;
    }

    // Room for size bytes (no more than a stretch holds).
    unsigned char* Take(size_t size) {
        if (m_blocks.empty() || kBlockBytes - m_used < size) {
            m_blocks.push_back(TakeBlock());
            m_used = 0;
        }
        unsigned char* at = m_blocks.back() + m_used;
        m_used += size;
        return at;
    }

    void AddInStretch(std::vector<Entry>& entries, long long offset, const unsigned char* bytes, long long size) {
        // The first write that ends at or after offset: the new bytes join it
        // and every later one they overlap or touch. The newest bytes win.
        size_t first = 0;
        while (first < entries.size() && entries[first].End() < offset) ++first;
        size_t last = first;
        long long start = offset, end = offset + size;
        for (; last < entries.size() && entries[last].start <= offset + size; ++last) {
            start = std::min(start, entries[last].start);
            end = std::max(end, entries[last].End());
        }
        if (last == first) {
            unsigned char* at = Take(static_cast<size_t>(size));
            std::memcpy(at, bytes, static_cast<size_t>(size));
            entries.insert(entries.begin() + static_cast<long>(first), Entry{offset, at, static_cast<size_t>(size)});
            ++m_entries;
            return;
        }
        Entry& into = entries[first];
        if (last == first + 1 && into.start == start && into.End() == end) {
            // Most often a record's block saved again: over the bytes it has.
            std::memcpy(into.bytes + (offset - start), bytes, static_cast<size_t>(size));
            return;
        }
        // The joined writes move to new room, which holds them all; the room
        // they leave is taken back when the unit's writes are in place.
        unsigned char* at = Take(static_cast<size_t>(end - start));
        for (size_t k = first; k < last; ++k) std::memcpy(at + (entries[k].start - start), entries[k].bytes, entries[k].size);
        std::memcpy(at + (offset - start), bytes, static_cast<size_t>(size));
        into = Entry{start, at, static_cast<size_t>(end - start)};
        entries.erase(entries.begin() + static_cast<long>(first) + 1, entries.begin() + static_cast<long>(last));
        m_entries -= last - first - 1;
    }

    std::vector<std::vector<Entry>> m_near;
    std::map<long long, std::vector<Entry>> m_far;
    size_t m_entries = 0;
    std::vector<unsigned char*> m_blocks;
    size_t m_used = kBlockBytes;  // of the last block
};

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
    // The file's map as this unit first found it (see UnitMap).
    FileMap* map = nullptr;
    bool mapLooked = false;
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
    std::string folder;      // as the caller named it
    std::string realFolder;  // resolved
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

Unit g_unit;
FailedSaveFate g_lastFate = FailedSaveFate::Undone;

// Side files of a failed save that could not be put back (their folder not
// writable): by resolved path, with the length to cut them to (-1 to remove
// them). They are tried again as each unit begins, and no save of their
// league's folder is made while one is left: the league would stand beside
// box scores of a day it does not hold.
std::vector<std::pair<std::string, long long>> g_astray;

// The tables of writes that units left, emptied, for the next unit's files: a
// day's save fills them again to the same size.
std::vector<CPendingWrites> g_spareWrites;


// The unit's files are looked up again by path, as when it began.
void ForgetPaths() {
    g_unit.byPath.clear();
    g_unit.lastFile = nullptr;
    g_unit.lastPath.clear();
}
std::string g_lastFailedSave;
long long g_succeededSaves = 0;
bool g_durable = true;  // the save under way waits for the disk

long long g_writeCalls = 0;  // see TakeWriteCalls

bool WriteAll(int fd, const unsigned char* bytes, size_t size, long long offset) {
    while (size > 0) {
        ++g_writeCalls;
        const ssize_t n = offset < 0 ? ::write(fd, bytes, size) : ::pwrite(fd, bytes, size, offset);
        if (n <= 0) return false;
        bytes += n;
        size -= static_cast<size_t>(n);
        if (offset >= 0) offset += n;
    }
    return true;
}

long long ReadAt(int fd, unsigned char* bytes, long long size, long long offset) {
    long long done = 0;
    while (done < size) {
        const ssize_t n = ::pread(fd, bytes + done, static_cast<size_t>(size - done), offset + done);
        if (n <= 0) break;
        done += n;
    }
    return done;
}

// Straight to the file, as outside a unit.
int ReadDirect(const std::string& real, long long offset, unsigned char* bytes, int size) {
    const int fd = ::open(real.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    const long long got = offset < 0 ? 0 : ReadAt(fd, bytes, size, offset);
    ::close(fd);
    return static_cast<int>(got);
}

bool WriteDirect(const std::string& real, bool missing, long long offset, const unsigned char* bytes, int size) {
    const int fd = ::open(real.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    if (missing) NoteCreated(real);
    bool ok = offset >= 0 && WriteAll(fd, bytes, static_cast<size_t>(size), offset);
    if (::close(fd) != 0) ok = false;
    return ok;
}

// The unit's copy of a file of its folder, or null for a file elsewhere.
UnitFile* UnitFileFor(const char* path) {
    if (g_unit.lastFile && g_unit.lastPath == path) return g_unit.lastFile;
    auto known = g_unit.byPath.find(std::string_view(path));
    if (known != g_unit.byPath.end()) {
        g_unit.lastPath = path;
        g_unit.lastFile = known->second;
        return known->second;
    }
    const std::string real = ResolvePath(path);
    const size_t slash = real.rfind('/');
    if (slash == std::string::npos || real.compare(0, slash, g_unit.realFolder) != 0 ||
        slash != g_unit.realFolder.size())
        return nullptr;
    auto found = g_unit.files.find(real);
    if (found == g_unit.files.end() && ::access(real.c_str(), F_OK) != 0) {
        // A file this unit created exists only here so far: the resolver
        // cannot match another spelling of its name against the disk.
        for (auto it = g_unit.files.begin(); it != g_unit.files.end(); ++it)
            if (SameNameNoCase(it->second->name, real.substr(slash + 1))) found = it;
    }
    auto& slot = found != g_unit.files.end() ? found->second : g_unit.files[real];
    if (!slot) {
        slot = std::make_unique<UnitFile>();
        UnitFile& file = *slot;
        file.real = real;
        file.name = real.substr(slash + 1);
        struct stat info;
        if (::stat(real.c_str(), &info) == 0) file.diskLength = info.st_size;
        file.length = file.diskLength;
        file.whole = file.diskLength <= kWholeFileLimit;
        if (!file.whole && !g_spareWrites.empty()) {
            file.written = std::move(g_spareWrites.back());
            g_spareWrites.pop_back();
        }
        if (file.whole && file.diskLength > 0) {
            file.original.resize(static_cast<size_t>(file.diskLength));
            const int fd = ::open(real.c_str(), O_RDONLY | O_CLOEXEC);
            const long long got = fd >= 0 ? ReadAt(fd, file.original.data(), file.diskLength, 0) : 0;
            if (fd >= 0) ::close(fd);
            file.original.resize(static_cast<size_t>(got));
            file.diskLength = file.length = got;
        }
        file.image = file.original;
    }
    g_unit.byPath.emplace(path, slot.get());
    return slot.get();
}

struct Change {
    UnitFile* file;
    long long offset;
    const unsigned char* bytes;
    long long size;
};

// Large files (the player file) are written in place through a shared map
// of the file, kept from one save to the next: a day's save changes a few
// bytes in thousands of places of it, and a system call for each cost more
// than the day's games. The map is taken again when the path no longer names
// the file mapped, as it was mapped (its size, owner and rights), and never
// serves a forked process, which takes its own with its own rights. What the
// map holds is what the file holds: a save compares its changes with it to
// find the bytes that differ.
struct FileMap {
    std::string real;
    struct stat info;
    unsigned char* bytes = nullptr;
    // Whether the saves to come find its pages in memory (see LetPagesGo),
    // and the stretch of it saves have looked at or written through since it
    // let them go.
    bool kept = false;
    long long touchedFrom = -1, touchedTo = -1;
};
std::list<FileMap> g_maps;
bool g_forgetMapsOnFork = false;

// The units' files look their maps up again.
void ForgetUnitMaps() {
    for (auto& [real, file] : g_unit.files) {
        file->map = nullptr;
        file->mapLooked = false;
    }
}

void Unmap(FileMap& map) {
    if (map.bytes) ::munmap(map.bytes, static_cast<size_t>(map.info.st_size));
    map.bytes = nullptr;
}

void ForgetMaps() {
    ForgetUnitMaps();
    for (FileMap& map : g_maps) Unmap(map);
    g_maps.clear();
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size && a.st_mode == b.st_mode &&
           a.st_uid == b.st_uid && a.st_gid == b.st_gid;
}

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

// A map that no save keeps in memory lets its pages go once saves have looked
// at or written a stretch of a few megabytes through it: a unit that changes
// most of a large file (the move to the next season) then does not hold the
// whole file in memory beside its own changes. The pages stay in the
// system's cache, and a later touch takes them back from there. The days of
// a simulation keep their map's pages: each day looks at most of them again.
const long long kMapBytesHeld = 4 << 20;

void LetPagesGo(FileMap& map, long long offset, long long size) {
    if (map.touchedFrom < 0 || offset < map.touchedFrom) map.touchedFrom = offset;
    map.touchedTo = std::max(map.touchedTo, offset + size);
    if (map.touchedTo - map.touchedFrom < kMapBytesHeld) return;
    if (::madvise(map.bytes, static_cast<size_t>(map.info.st_size), MADV_DONTNEED) != 0) { /* held, as before */ }
    map.touchedFrom = map.touchedTo = -1;
}

// A large file's map as the open unit first found it: looked up once a unit.
FileMap* UnitMap(UnitFile& file) {
    if (!file.mapLooked) {
        file.map = file.whole ? nullptr : MapOf(file.real);
        file.mapLooked = true;
    }
    return file.map;
}

// A page of a map that the system cannot hold (a hole of the file on a disk
// out of room, a file cut short by another program meanwhile) faults when
// touched. Inside Guarded the fault ends the work, which then fails as a
// failed read or write would, instead of the program; elsewhere it is left
// to whatever took the fault before.
//
// The compiler knows nothing of the fault or of the handler: to it, the work
// never reads the guard, so a plain pointer's store before the work is dead
// and an optimised build drops it. The guard is a lock-free atomic, which a
// handler may read and whose stores are all made, and signal fences keep the
// work's touches of the map between the store that sets it and the one that
// clears it.
std::atomic<sigjmp_buf*> g_mapGuard{nullptr};
static_assert(std::atomic<sigjmp_buf*>::is_always_lock_free);
struct sigaction g_faultBefore;
std::atomic<bool> g_faultHandled{false};

void OnMapFault(int) {
    if (sigjmp_buf* back = g_mapGuard.load(std::memory_order_relaxed)) siglongjmp(*back, 1);
    // Not a map's page: the fault comes again, taken as it was before, and
    // a later guarded work puts the handler back.
    g_faultHandled.store(false, std::memory_order_relaxed);
    ::sigaction(SIGBUS, &g_faultBefore, nullptr);
}

// Points the guard at the work's way back while it runs, and clears it on
// every way out, an exception from the work included: the guard never names
// a frame that has gone.
class CMapGuard {
public:
    CMapGuard() = default;
    CMapGuard(const CMapGuard&) = delete;
    CMapGuard& operator=(const CMapGuard&) = delete;
    void Arm(sigjmp_buf* back) {
        g_mapGuard.store(back, std::memory_order_relaxed);
        std::atomic_signal_fence(std::memory_order_seq_cst);
    }
    ~CMapGuard() {
        std::atomic_signal_fence(std::memory_order_seq_cst);
        g_mapGuard.store(nullptr, std::memory_order_relaxed);
    }
};

// Runs work; false when a page of a map faulted meanwhile. The work holds no
// object whose end the jump out of it would skip.
template <class Work>
bool Guarded(Work work) {
    if (!g_faultHandled.load(std::memory_order_relaxed)) {
        struct sigaction guard = {};
        guard.sa_handler = OnMapFault;
        // The fault is not held back while it is handled: the jump out of
        // the handler leaves nothing to undo, and the mask need not be kept.
        guard.sa_flags = SA_NODEFER;
        sigemptyset(&guard.sa_mask);
        if (::sigaction(SIGBUS, &guard, &g_faultBefore) != 0) return false;
        g_faultHandled.store(true, std::memory_order_relaxed);
    }
    sigjmp_buf back;
    // Made before the mark the jump comes back to, so that the jump skips
    // the end of no object.
    CMapGuard guard;
    if (sigsetjmp(back, 0) != 0) return false;
    guard.Arm(&back);
    work();
    return true;
}

// Copies the changes into the map.
bool CopyIntoMap(const FileMap& map, const std::vector<Change>& changes) {
    return Guarded([&] {
        for (const Change& c : changes) std::memcpy(map.bytes + c.offset, c.bytes, static_cast<size_t>(c.size));
    });
}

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

// Unchanged bytes fewer than this between two changes of a file held whole
// are written in place with them: the unit holds them, and copying a page
// costs less than a call.
const long long kPlaceJoinGap = 4096;

// The first byte from i on where the unit's image differs from the disk, or
// the end of what both hold.
long long NextDifference(const UnitFile& file, long long i) {
    const long long common = std::min(file.length, file.diskLength);
    const long long kChunk = 256;
    while (i + kChunk <= common && std::memcmp(file.image.data() + i, file.original.data() + i, kChunk) == 0) i += kChunk;
    while (i < common && file.image[i] == file.original[i]) ++i;
    return i;
}

// The journal's share of one file's fresh stretches, merged, with the bytes
// the unit holds for them now.
void CollectFresh(UnitFile& file, std::vector<Change>& changes) {
    std::sort(file.fresh.begin(), file.fresh.end());
    const size_t kAhead = 8;
    size_t k = 0;
    while (k < file.fresh.size()) {
        if (k + kAhead < file.fresh.size()) file.written.Prefetch(file.fresh[k + kAhead].first);
        const long long start = file.fresh[k].first;
        long long end = start + file.fresh[k].second;
        for (++k; k < file.fresh.size() && file.fresh[k].first <= end; ++k)
            end = std::max(end, file.fresh[k].first + file.fresh[k].second);
        // Every fresh byte is held by a write not yet in place.
        file.written.ForEachIn(start, end, [&](long long at, const unsigned char* bytes, size_t size) {
            const long long from = std::max(start, at);
            const long long to = std::min(end, at + static_cast<long long>(size));
            changes.push_back({&file, from, bytes + (from - at), to - from});
        });
    }
}

std::vector<Change> CollectChanges() {
    std::vector<Change> changes;
    for (auto& [real, slot] : g_unit.files) {
        UnitFile& file = *slot;
        if (file.whole) {
            // What differs from the disk, in stretches; a stretch takes in
            // the next difference when no more than kJoinGap bytes on.
            const long long n = file.length;
            long long i = NextDifference(file, 0);
            while (i < n) {
                long long lastDiff = i, next = n;
                for (;;) {
                    // Every byte past the disk's end is new.
                    if (lastDiff + 1 >= file.diskLength) {
                        lastDiff = n - 1;
                        next = n;
                        break;
                    }
                    next = NextDifference(file, lastDiff + 1);
                    if (next >= n || next - lastDiff > kJoinGap) break;
                    lastDiff = next;
                }
                changes.push_back({&file, i, file.image.data() + i, lastDiff + 1 - i});
                i = next;
            }
        } else {
            CollectFresh(file, changes);
        }
    }
    return changes;
}

// The first format's checksum.
uint64_t ByteChecksum(const unsigned char* bytes, size_t size) {
    uint64_t hash = 1469598103934665603ull;  // FNV-1a
    for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
    return hash;
}

// The same steps on eight-byte words, in four lanes that the processor works
// on side by side, then on the bytes left over. Each step is a bijection of
// its lane, so a change within one lane's words always shows. Taken as the
// bytes come: a record is written to the journal in parts.
class CChecksum {
public:
    void Add(const unsigned char* bytes, size_t size) {
        m_size += size;
        if (m_pending > 0) {
            const size_t take = std::min(size, sizeof m_chunk - m_pending);
            std::memcpy(m_chunk + m_pending, bytes, take);
            m_pending += take;
            bytes += take;
            size -= take;
            if (m_pending < sizeof m_chunk) return;
            Mix(m_chunk);
            m_pending = 0;
        }
        for (; size >= sizeof m_chunk; bytes += sizeof m_chunk, size -= sizeof m_chunk) Mix(bytes);
        std::memcpy(m_chunk, bytes, size);
        m_pending = size;
    }

    uint64_t Value() const {
        uint64_t hash = m_size;
        for (const uint64_t lane : m_lanes) {
            hash = (hash ^ lane) * kPrime;
            hash ^= hash >> 29;
        }
        for (size_t i = 0; i < m_pending; ++i) hash = (hash ^ m_chunk[i]) * kPrime;
        return hash;
    }

private:
    static constexpr uint64_t kPrime = 1099511628211ull;
    void Mix(const unsigned char* chunk) {
        for (int k = 0; k < 4; ++k) {
            uint64_t word;
            std::memcpy(&word, chunk + 8 * k, 8);
            if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);  // file order
            m_lanes[k] = (m_lanes[k] ^ word) * kPrime;
        }
    }
    uint64_t m_lanes[4] = {1469598103934665603ull, 0x9E3779B97F4A7C15ull, 0xC2B2AE3D27D4EB4Full, 0x165667B19E3779F9ull};
    unsigned char m_chunk[32] = {};
    size_t m_pending = 0;
    uint64_t m_size = 0;
};

uint64_t Checksum(const unsigned char* bytes, size_t size) {
    CChecksum sum;
    sum.Add(bytes, size);
    return sum.Value();
}

// Writes a record to the journal, from a place in it on, as its parts come,
// through a buffer of the record's size (about) up to a megabyte: a move to
// the next season's record of several megabytes is never held whole in
// memory, and a day's record goes in one write. Its checksum is taken on the
// way.
class CJournalWriter {
public:
    CJournalWriter(int fd, long long at, size_t sizeHint)
        : m_buffer(std::min(std::max<size_t>(sizeHint, 64), kBufferBytes)), m_fd(fd), m_at(at) {}
    CJournalWriter(const CJournalWriter&) = delete;
    CJournalWriter& operator=(const CJournalWriter&) = delete;

    void Put(const void* bytes, size_t size) {
        m_sum.Add(static_cast<const unsigned char*>(bytes), size);
        Raw(static_cast<const unsigned char*>(bytes), size);
    }
    void Put(const std::string& text) { Put(text.data(), text.size()); }
    void Number(uint64_t value, int width) {
        unsigned char bytes[8];
        for (int i = 0; i < width; ++i) bytes[i] = static_cast<unsigned char>(value >> (8 * i));
        Put(bytes, static_cast<size_t>(width));
    }
    // A change's head: its file's name (its length, then the name), its
    // offset and its length, put as one piece where the name is short.
    void EntryHead(const std::string& name, uint64_t offset, uint64_t size) {
        unsigned char head[256];
        if (4 + name.size() + 8 + 4 > sizeof head) {
            Number(name.size(), 4);
            Put(name);
            Number(offset, 8);
            Number(size, 4);
            return;
        }
        size_t n = 0;
        const auto number = [&](uint64_t value, int width) {
            for (int i = 0; i < width; ++i) head[n++] = static_cast<unsigned char>(value >> (8 * i));
        };
        number(name.size(), 4);
        std::memcpy(head + n, name.data(), name.size());
        n += name.size();
        number(offset, 8);
        number(size, 4);
        Put(head, n);
    }

    // Ends the record: the end of its entries, their count, the checksum of
    // everything before it and the end mark.
    void End(size_t count) {
        Number(0xFFFFFFFFu, 4);
        Number(count, 8);
        const uint64_t sum = m_sum.Value();
        unsigned char bytes[8];
        for (int i = 0; i < 8; ++i) bytes[i] = static_cast<unsigned char>(sum >> (8 * i));
        Raw(bytes, 8);
        Raw(reinterpret_cast<const unsigned char*>(kJournalEnd), 8);
    }

    // Writes what is left; false when a write failed.
    bool Finish() {
        Flush();
        return m_ok;
    }

    // Where the next byte put goes, in the file and from the record's start.
    long long Position() const { return m_at + Size(); }
    long long Size() const { return m_written + static_cast<long long>(m_used); }

private:
    static constexpr size_t kBufferBytes = size_t(1) << 18;
    // A record is put in many small pieces (each change's name, place and
    // length): a piece that fits is one copy.
    void Raw(const unsigned char* bytes, size_t size) {
        while (size > 0) {
            const size_t take = std::min(size, m_buffer.size() - m_used);
            std::memcpy(m_buffer.data() + m_used, bytes, take);
            m_used += take;
            bytes += take;
            size -= take;
            if (m_used == m_buffer.size()) Flush();
        }
    }
    void Flush() {
        if (m_used == 0) return;
        if (m_ok) m_ok = WriteAll(m_fd, m_buffer.data(), m_used, m_at + m_written);
        m_written += static_cast<long long>(m_used);
        m_used = 0;
    }

    std::vector<unsigned char> m_buffer;
    size_t m_used = 0;
    int m_fd;
    long long m_at;
    long long m_written = 0;
    bool m_ok = true;
    CChecksum m_sum;
};

std::string InFolder(const std::string& realFolder, const std::string& name) {
    return realFolder.empty() || realFolder == "." ? name : realFolder + "/" + name;
}

std::string JournalPath() { return InFolder(g_unit.realFolder, kJournalName); }

std::string ProgramPathIn(const std::string& folder, const std::string& name) {
    return folder.empty() ? name : folder + "\\" + name;
}

std::string ProgramPath(const UnitFile& file) { return ProgramPathIn(g_unit.folder, file.name); }

JournalSizes g_journalSizes;

// Files written in place since the last save that waited for the disk: such
// a save flushes them all before it removes its journal.
std::vector<std::string> g_unflushed;
// Whether side files were noted since the last save that waited for the
// disk: such a save flushes the folder's file system before it removes its
// journal. One call takes them all, with their names in their folders: a
// simulated season writes thousands, which a flush of each would make the
// save wait for one at a time.
bool g_sideFilesUnflushed = false;

// Adds one unit's record to the end of the journal. A record cut short (a
// kill, a full disk) is cut off again or, failing that, ignored by the replay
// with everything after it, so the records before it stay good. A unit that
// has noted side files holds the journal open and adds the record after its
// notes.
bool AppendToJournal(size_t sizeHint, const std::function<void(CJournalWriter&)>& write) {
    const bool held = g_unit.journal >= 0;
    const std::string path = JournalPath();
    const int fd = held ? g_unit.journal : ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    struct stat info;
    const long long end = held ? g_unit.journalEnd : ::fstat(fd, &info) == 0 ? info.st_size : -1;
    long long size = 0;
    bool ok = end >= 0;
    if (ok) {
        CJournalWriter record(fd, end, sizeHint);
        write(record);
        size = record.Size();
        ok = record.Finish() && (!g_durable || ::fdatasync(fd) == 0);
    }
    if (ok) {
        const long long unitEnd = end + size;
        g_journalSizes.journal = std::max(g_journalSizes.journal, unitEnd);
        g_journalSizes.record = std::max(g_journalSizes.record, unitEnd - (held ? g_unit.journalStart : end));
    }
    if (!ok && end > 0) {
        if (::ftruncate(fd, end) != 0) { /* the replay stops at the cut record */ }
    }
    if (held) {
        if (ok) g_unit.journalEnd = end + size;
        return ok;
    }
    if (::close(fd) != 0) ok = false;
    if (!ok && end == 0) ::unlink(path.c_str());
    return ok;
}

// A name of a file below a folder: parts between slashes, none empty, "." or
// "..".
bool IsNameBelowFolder(const std::string& name) {
    size_t from = 0;
    for (;;) {
        const size_t slash = name.find('/', from);
        const std::string part = name.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string::npos) return true;
        from = slash + 1;
    }
}

// The path of a file below the unit's folder as a journal names it (with
// slashes), or empty when it lies elsewhere.
std::string NameBelowFolder(const std::string& real) {
    const std::string& folder = g_unit.realFolder;
    std::string name;
    if (folder.empty() || folder == ".") {
        if (real.empty() || real[0] == '/') return std::string();
        name = real;
    } else {
        if (real.size() <= folder.size() + 1 || real.compare(0, folder.size(), folder) != 0 || real[folder.size()] != '/')
            return std::string();
        name = real.substr(folder.size() + 1);
    }
    return name.size() <= 255 && IsNameBelowFolder(name) ? name : std::string();
}

// The files a day writes beside the league's, by their names below its
// folder: a game's box score and log ("BOX/box12.txt", "BOX/log12.txt") and
// the news files it adds lines to ("NEWS/lnews.txt"). Putting a side file
// back removes it or cuts it short: no other file is noted as one, and a
// journal's note of any other is not taken.
bool IsSideFileName(const std::string& name) {
    const size_t slash = name.find('/');
    if (slash == std::string::npos || name.find('/', slash + 1) != std::string::npos) return false;
    const std::string folder = name.substr(0, slash), file = name.substr(slash + 1);
    if (file.size() <= 4 || !SameNameNoCase(file.substr(file.size() - 4), ".txt")) return false;
    const std::string stem = file.substr(0, file.size() - 4);
    auto digits = [](const std::string& text) {
        return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    auto lettersAndDigits = [](const std::string& text) {
        return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        });
    };
    if (SameNameNoCase(folder, "NEWS")) return lettersAndDigits(stem);
    if (!SameNameNoCase(folder, "BOX") || stem.size() <= 3) return false;
    const std::string kind = stem.substr(0, 3);
    return (SameNameNoCase(kind, "box") || SameNameNoCase(kind, "log")) && digits(stem.substr(3));
}

// Adds a note to the journal the unit holds open from its first note to its
// end. A note that cannot be written is cut off again, and the unit notes no
// more: its own failure still puts its side files back.
bool AddNoteToJournal(size_t sizeHint, const std::function<void(CJournalWriter&)>& write) {
    if (g_unit.sideNotesFailed) return false;
    if (g_unit.journal < 0) {
        // Read as well: a failed save puts files written anew back from it.
        g_unit.journal = ::open(JournalPath().c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        struct stat info;
        if (g_unit.journal < 0 || ::fstat(g_unit.journal, &info) != 0) {
            g_unit.sideNotesFailed = true;
            return false;
        }
        g_unit.journalStart = g_unit.journalEnd = info.st_size;
    }
    CJournalWriter note(g_unit.journal, g_unit.journalEnd, sizeHint);
    write(note);
    const long long size = note.Size();
    if (note.Finish()) {
        g_unit.journalEnd += size;
        return true;
    }
    if (::ftruncate(g_unit.journal, g_unit.journalEnd) != 0) { /* the replay stops at the cut note */ }
    g_unit.sideNotesFailed = true;
    return false;
}

// Notes in the journal a file the unit is about to write beside it, before it
// is written: one small write, not waited for, as a kill is what it guards
// against.
void NoteInJournal(const std::string& real, long long length) {
    if (g_unit.sideNotesFailed) return;
    const std::string name = NameBelowFolder(real);
    if (name.empty()) return;
    AddNoteToJournal(8 + 4 + name.size() + 12 + 28, [&](CJournalWriter& note) {
        note.Put(kSideFilesMagic, 8);
        note.Number(name.size(), 4);
        note.Put(name);
        note.Number(static_cast<uint64_t>(length < 0 ? 0 : length), 8);
        note.Number(length < 0 ? kSideRemove : kSideCut, 4);
        note.End(1);
    });
}

// Puts a side file back: removed, or cut to the length it had. Only a plain
// file that no link reaches, in a folder that is no link, is touched: a name
// that links to another file (the player file, say) is not a side file of
// this program and is left as it is. False when the file could not be put
// back.
bool PutSideFileBack(const std::string& path, long long length) {
    const size_t slash = path.rfind('/');
    struct stat folder, info;
    if (slash != std::string::npos && (::lstat(path.substr(0, slash).c_str(), &folder) != 0 || !S_ISDIR(folder.st_mode)))
        return true;
    if (::lstat(path.c_str(), &info) != 0) return errno == ENOENT;
    if (!S_ISREG(info.st_mode)) return true;
    if (length < 0) return ::unlink(path.c_str()) == 0 || errno == ENOENT;
    if (info.st_size <= length) return true;
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    // Another name of the same file would be cut with it.
    const bool ours = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_nlink == 1;
    const bool cut = !ours || ::ftruncate(fd, length) == 0;
    ::close(fd);
    return cut;
}

// Puts a side file back; one that cannot be is left astray until it can.
void PutSideFileBackOrKeepAstray(const std::string& path, long long length) {
    auto known = std::find_if(g_astray.begin(), g_astray.end(), [&](const auto& a) { return a.first == path; });
    if (PutSideFileBack(path, length)) {
        if (known != g_astray.end()) g_astray.erase(known);
    } else if (known == g_astray.end()) {
        g_astray.emplace_back(path, length);
    }
}

// Tries again to put back the side files left astray.
void PutAstrayBack() {
    std::vector<std::pair<std::string, long long>> astray;
    astray.swap(g_astray);
    for (const auto& [path, length] : astray)
        if (!PutSideFileBack(path, length)) g_astray.emplace_back(path, length);
}

// The first side file left astray below the open unit's folder, or null.
const std::string* AstrayInUnit() {
    for (const auto& [path, length] : g_astray)
        if (!NameBelowFolder(path).empty()) return &path;
    return nullptr;
}

// Whether the folders of a name below realFolder are folders of their own,
// none a link to another.
bool FoldersOfNameArePlain(const std::string& realFolder, const std::string& name) {
    for (size_t slash = name.find('/'); slash != std::string::npos; slash = name.find('/', slash + 1)) {
        struct stat info;
        if (::lstat(InFolder(realFolder, name.substr(0, slash)).c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
            return false;
    }
    return true;
}

// Puts a file of realFolder the unit wrote anew back as it was: removed when
// it was not there, or given its bytes again. As a side file, only a plain
// file that no link reaches, in folders that are no links, is touched: a name
// that reaches another file (the player file, say) is left as it is.
void PutPriorFileBack(const std::string& realFolder, const std::string& name, bool missing,
                      const unsigned char* bytes, size_t size) {
    if (!FoldersOfNameArePlain(realFolder, name)) return;
    const std::string path = InFolder(realFolder, name);
    struct stat info;
    const bool there = ::lstat(path.c_str(), &info) == 0;
    if (there && !S_ISREG(info.st_mode)) return;
    if (missing) {
        // Only this name goes: another name of the file keeps it.
        if (there) ::unlink(path.c_str());
        return;
    }
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) return;
    // Another name of the same file would be written with it.
    const bool ours = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_nlink == 1;
    if (ours && WriteAll(fd, bytes, size, 0) && ::ftruncate(fd, static_cast<off_t>(size)) != 0) { /* left as written */ }
    ::close(fd);
}

// The open unit's files written anew, put back as they were before it, from
// the journal that holds what they held (or from memory, when their note
// could not be written there).
void PutPriorFilesBack() {
    for (const PriorFile& prior : g_unit.priorFiles) {
        std::string noted;
        if (prior.journalAt >= 0) {
            noted.resize(prior.size);
            if (ReadAt(g_unit.journal, reinterpret_cast<unsigned char*>(noted.data()), static_cast<long long>(prior.size),
                       prior.journalAt) != static_cast<long long>(prior.size))
                continue;
        }
        const std::string& bytes = prior.journalAt >= 0 ? noted : prior.bytes;
        PutPriorFileBack(g_unit.realFolder, NameBelowFolder(prior.real), prior.missing,
                         reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    }
}

// The program's path of a file below the unit's folder, for the message that
// names it.
std::string ProgramPathOf(const std::string& real) {
    std::string name = NameBelowFolder(real);
    std::replace(name.begin(), name.end(), '/', '\\');
    return ProgramPathIn(g_unit.folder, name.empty() ? real : name);
}

// Notes a side file for the open unit, once: its path and its length before
// the unit (-1 to remove it).
void NoteUnitSideFile(const std::string& real, long long length) {
    for (const auto& [known, had] : g_unit.sideFiles)
        if (known == real) return;
    g_unit.sideFiles.emplace_back(real, length);
    g_sideFilesUnflushed = true;
    // A file left astray that the unit writes anew is the unit's now: it
    // goes, or stays, with the unit's save.
    auto astray = std::find_if(g_astray.begin(), g_astray.end(), [&](const auto& a) { return a.first == real; });
    if (astray != g_astray.end() && astray->second < 0 && length < 0) g_astray.erase(astray);
    NoteInJournal(real, length);
}

// What a file holds from offset on; empty, and missing set, when there is no
// file.
std::string ReadFrom(const std::string& real, long long offset, bool& missing) {
    std::string bytes;
    const int fd = ::open(real.c_str(), O_RDONLY | O_CLOEXEC);
    missing = fd < 0;
    if (fd < 0) return bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::pread(fd, buffer, sizeof buffer, offset);
        if (n <= 0) break;
        bytes.append(buffer, static_cast<size_t>(n));
        offset += n;
    }
    ::close(fd);
    return bytes;
}

// A unit whose save failed before its journal keeps its changes for the next
// save, and a day goes to the league with its box scores, logs and news lines
// or not at all: what the unit wrote beside the folder is taken back off the
// disk with them, and its side files put back as they were. A unit that lost
// a side file keeps none: its work is never saved.
void KeepSideFiles(const std::vector<std::pair<std::string, long long>>& sideFiles) {
    std::vector<KeptSideFile> kept;
    for (const auto& side : sideFiles) {
        if (!g_unit.lostSideFile.empty()) continue;
        const std::string& real = side.first;
        const long long length = side.second;
        bool missing = false;
        KeptSideFile file{real, length, ReadFrom(real, length < 0 ? 0 : length, missing)};
        auto earlier = std::find_if(g_unit.keptSideFiles.begin(), g_unit.keptSideFiles.end(),
                                    [&](const KeptSideFile& k) { return k.real == real && k.unrestored; });
        if (earlier != g_unit.keptSideFiles.end()) {
            // Put back at once when it could not be restored: what this unit
            // wrote to it since follows what was kept, or replaces it.
            if (length >= 0) file.bytes = earlier->bytes + file.bytes;
            else if (missing) file.bytes = earlier->bytes;
        } else if (missing || (length >= 0 && file.bytes.empty())) {
            continue;
        }
        kept.push_back(std::move(file));
    }
    g_unit.keptSideFiles = std::move(kept);
    for (const auto& [real, length] : sideFiles) PutSideFileBackOrKeepAstray(real, length);
}

// The open unit writes again what earlier units of its folder kept (see
// KeepSideFiles), as its own side files: the changes they kept go with its
// save. One that cannot be written is put back at once, and the unit's save
// fails.
void RestoreSideFiles() {
    for (KeptSideFile& kept : g_unit.keptSideFiles) {
        struct stat info;
        const long long length = kept.length < 0 ? -1 : ::stat(kept.real.c_str(), &info) == 0 ? info.st_size : -1;
        NoteUnitSideFile(kept.real, length);
        const int fd = ::open(kept.real.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (kept.length < 0 ? O_TRUNC : O_APPEND), 0644);
        bool ok = fd >= 0 && WriteAll(fd, reinterpret_cast<const unsigned char*>(kept.bytes.data()), kept.bytes.size(), -1);
        if (fd >= 0 && ::close(fd) != 0) ok = false;
        kept.unrestored = !ok;
        if (ok) continue;
        PutSideFileBackOrKeepAstray(kept.real, length);
        if (g_unit.unrestored.empty()) g_unit.unrestored = ProgramPathOf(kept.real);
    }
}

// A side file of the open unit, named as the caller named it, that could
// not be written whole.
void LoseSideFile(const std::string& path) {
    if (!g_unit.lostSideFile.empty()) return;
    const std::string real = ResolvePath(path.c_str());
    for (const auto& [known, length] : g_unit.sideFiles)
        if (known == real) g_unit.lostSideFile = path;
}

// The unit's end: the journal it held is closed; with cutBack, what the unit
// added to it is cut off first (removed, when the unit made it).
void ReleaseUnitJournal(bool cutBack) {
    if (g_unit.journal >= 0) {
        if (cutBack && g_unit.journalStart == 0) {
            ::unlink(JournalPath().c_str());
        } else if (cutBack) {
            if (::ftruncate(g_unit.journal, g_unit.journalStart) != 0) { /* notes left are undone at the next start */ }
        }
        ::close(g_unit.journal);
    }
    g_unit.journal = -1;
    g_unit.journalStart = g_unit.journalEnd = 0;
    g_unit.sideNotesFailed = false;
}

// Writes the changes to a mapped file with calls: changes that lie close
// together go in one, with the map's bytes (what the file holds) between
// them. The pages of the map those calls read go as they go (see
// LetPagesGo).
bool WriteJoinedWithMap(const std::string& real, FileMap& map, const std::vector<Change>& changes) {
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
            ++g_writeCalls;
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
    for (const Change& c : changes) {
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
bool TouchMostOf(const FileMap& map, const std::vector<Change>& changes) {
    const long long kPage = 4096;
    long long touched = 0, last = -1;
    for (const Change& c : changes) {
        if (c.size <= 0) continue;
        const long long end = (c.offset + c.size - 1) / kPage;
        touched += std::max(0LL, end - std::max(last + 1, c.offset / kPage) + 1);
        last = std::max(last, end);
    }
    return touched * 2 >= (map.info.st_size + kPage - 1) / kPage;
}

bool WriteInPlace(UnitFile& file, const std::vector<Change>& changes) {
    if (changes.empty()) return true;
    bool ok = true;
    // What lies inside a large file's map goes through it; what lies past
    // its end makes the file longer with calls.
    std::vector<Change> mapped, called;
    if (file.whole) {
        for (const Change& c : changes) {
            const long long end = called.empty() ? 0 : called.back().offset + called.back().size;
            if (!called.empty() && c.offset >= end && c.offset - end < kPlaceJoinGap)
                called.back().size = c.offset + c.size - called.back().offset;
            else
                called.push_back({&file, c.offset, file.image.data() + c.offset, c.size});
        }
    } else if (FileMap* map = MapOf(file.real)) {
        for (const Change& c : changes) (c.offset + c.size <= map->info.st_size ? mapped : called).push_back(c);
        // A save that waits for the disk lets the map go after its flush,
        // so its pages need not stay. Where it changes most of them (the
        // move to the next season changes every player), writing through
        // the map would fault each page one at a time: its changes go with
        // calls. A day's save changes fewer, spread out, and writes through
        // the map (and keeps its pages for the next day), where calls would
        // be one a change.
        if (g_durable && TouchMostOf(*map, mapped)) {
            ok = WriteJoinedWithMap(file.real, *map, mapped);
        } else {
            ok = CopyIntoMap(*map, mapped);
            map->kept = true;
        }
    } else {
        called = changes;
    }
    if (ok && !called.empty()) {
        const bool missing = ::access(file.real.c_str(), F_OK) != 0;
        const int fd = ::open(file.real.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0) return false;
        if (missing) NoteCreated(file.real);
        for (size_t k = 0; ok && k < called.size(); ++k)
            ok = WriteAll(fd, called[k].bytes, static_cast<size_t>(called[k].size), called[k].offset);
        if (::close(fd) != 0) ok = false;
    }
    // A flush of the file takes what went through its map as well.
    if (ok && std::find(g_unflushed.begin(), g_unflushed.end(), file.real) == g_unflushed.end())
        g_unflushed.push_back(file.real);
    return ok;
}

// Flushes the file system that holds folder: every file written there is on
// the disk when it returns.
bool SyncFileSystemOf(const std::string& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool ok = fd >= 0 && ::syncfs(fd) == 0;
    if (fd >= 0) ::close(fd);
    return ok;
}

bool FlushWrittenFiles() {
    for (size_t i = 0; i < g_unflushed.size(); ++i) {
        // A mapped file is let go first: the flush would otherwise take back
        // the right to write each of its pages one at a time, and each write
        // after it would fault. The next save maps it again.
        auto mapped = std::find_if(g_maps.begin(), g_maps.end(), [&](const FileMap& m) { return m.real == g_unflushed[i]; });
        if (mapped != g_maps.end()) {
            ForgetUnitMaps();
            Unmap(*mapped);
            g_maps.erase(mapped);
        }
        const int fd = ::open(g_unflushed[i].c_str(), O_WRONLY | O_CLOEXEC);
        // A file removed since (a league folder left behind) holds nothing to
        // flush.
        if (fd < 0 && errno == ENOENT) continue;
        const bool ok = fd >= 0 && ::fdatasync(fd) == 0;
        if (fd >= 0) ::close(fd);
        if (!ok) return false;
    }
    g_unflushed.clear();
    if (g_sideFilesUnflushed) {
        if (!SyncFileSystemOf(g_unit.realFolder)) return false;
        g_sideFilesUnflushed = false;
    }
    return true;
}

// journaled: the unit's changes reached the journal, which replays them at
// the next start if they do not reach their places.
bool Commit(bool& journaled) {
    journaled = false;
    std::vector<Change> changes = CollectChanges();
    if (!changes.empty()) {
        size_t total = 8 + 4 + 8 + 8 + 8;
        for (const Change& c : changes) total += 4 + c.file->name.size() + 8 + 4 + static_cast<size_t>(c.size);
        const bool appended = AppendToJournal(total, [&](CJournalWriter& journal) {
            journal.Put(kJournalMagic, 8);
            for (size_t i = 0; i < changes.size(); ++i) {
                // The bytes of a change lie where their write was kept: ask
                // for them a few changes ahead.
                if (i + 8 < changes.size()) __builtin_prefetch(changes[i + 8].bytes);
                const Change& c = changes[i];
                journal.EntryHead(c.file->name, static_cast<uint64_t>(c.offset), static_cast<uint64_t>(c.size));
                journal.Put(c.bytes, static_cast<size_t>(c.size));
            }
            journal.End(changes.size());
        });
        if (!appended) {
            g_lastFailedSave = g_unit.folder.empty() ? std::string(kJournalName) : g_unit.folder + "\\" + kJournalName;
            return false;
        }
        journaled = true;
        for (auto& [real, file] : g_unit.files) file->fresh.clear();
    }

    // In place, file by file, before the next unit begins: the journal never
    // holds more than the save under way, so a journal lost or damaged after
    // a kill costs at most that save and the files agree without it. A file
    // that fails keeps its changes for the next try, and the journal stays
    // to replay them at the next start.
    bool ok = true;
    for (auto& [real, slot] : g_unit.files) {
        UnitFile& file = *slot;
        std::vector<Change> own;
        if (file.whole) {
            for (const Change& c : changes)
                if (c.file == &file) own.push_back(c);
        } else {
            file.written.ForEach([&](long long offset, const unsigned char* bytes, size_t size) {
                own.push_back({&file, offset, bytes, static_cast<long long>(size)});
            });
        }
        if (WriteInPlace(file, own)) {
            if (file.whole) {
                file.original = file.image;
            } else {
                file.written.clear();
            }
            file.diskLength = file.length;
        } else if (ok) {
            ok = false;
            g_lastFailedSave = ProgramPath(file);
        }
    }
    if (!ok) return false;
    if (g_durable && !FlushWrittenFiles()) {
        g_lastFailedSave = g_unit.folder;
        return false;
    }
    // Everything is in place: the journal has done its work.
    ::unlink(JournalPath().c_str());
    return true;
}

// A write the open unit holds until its end.
void AddToUnit(UnitFile& file, long long offset, const unsigned char* bytes, long long size) {
    file.length = std::max(file.length, offset + size);
    if (file.whole) {
        if (static_cast<long long>(file.image.size()) < file.length) file.image.resize(static_cast<size_t>(file.length), 0);
        std::memcpy(file.image.data() + offset, bytes, static_cast<size_t>(size));
    } else {
        file.written.Add(offset, bytes, size);
        file.fresh.emplace_back(offset, size);
    }
}

void ForgetUnit() {
    for (auto& [real, file] : g_unit.files) {
        if (g_spareWrites.size() >= 4) break;
        file->written.clear();
        g_spareWrites.push_back(std::move(file->written));
    }
    g_unit.files.clear();
    // The files a large unit held whole, its lists and the like leave free
    // memory between what stays: the system takes back its pages.
    if (g_largeUnitEnded) {
#ifdef __GLIBC__
        ::malloc_trim(0);
#endif
        g_largeUnitEnded = false;
    }
    g_unit.keptSideFiles.clear();
    g_unit.lostSideFile.clear();
    // A failed save whose changes go is undone.
    if (g_unit.unsettled) g_lastFate = FailedSaveFate::Undone;
    g_unit.unsettled = g_unit.failureJournaled = g_unit.holding = false;
    ForgetPaths();
}

// Whether reads and writes of the unit's folder go through the unit: while
// it is open, and while it holds a failed save's changes (see Unit::holding).
bool Holding() { return g_unit.depth > 0 || g_unit.holding; }

}  // namespace

int ReadFileBytes(const char* path, long long offset, unsigned char* bytes, int size) {
    if (size <= 0 || offset < 0) return 0;
    UnitFile* file = Holding() ? UnitFileFor(path) : nullptr;
    if (!file) return ReadDirect(ResolvePath(path), offset, bytes, size);
    if (offset >= file->length) return 0;
    const long long got = std::min<long long>(size, file->length - offset);
    if (file->whole) {
        std::memcpy(bytes, file->image.data() + offset, static_cast<size_t>(got));
        return static_cast<int>(got);
    }
    // From the disk, then what the unit added past its end, then its writes.
    const long long fromDisk = std::max<long long>(0, std::min(got, file->diskLength - offset));
    if (fromDisk > 0) {
        if (file->readFd < 0) file->readFd = ::open(file->real.c_str(), O_RDONLY | O_CLOEXEC);
        if (file->readFd >= 0) ReadAt(file->readFd, bytes, fromDisk, offset);
    }
    if (fromDisk < got) std::memset(bytes + fromDisk, 0, static_cast<size_t>(got - fromDisk));
    file->written.ForEachIn(offset, offset + got, [&](long long at, const unsigned char* held, size_t size) {
        const long long from = std::max(offset, at);
        const long long to = std::min(offset + got, at + static_cast<long long>(size));
        std::memcpy(bytes + (from - offset), held + (from - at), static_cast<size_t>(to - from));
    });
    return static_cast<int>(got);
}

bool WriteFileBytes(const char* path, long long offset, const unsigned char* bytes, int size) {
    if (offset < 0 || size < 0) return false;
    UnitFile* file = Holding() ? UnitFileFor(path) : nullptr;
    if (!file) {
        bool missing = false;
        const std::string real = ResolvePath(path, &missing);
        if (WriteDirect(real, missing, offset, bytes, size)) return true;
        g_lastFailedSave = path ? path : "";
        return false;
    }
    AddToUnit(*file, offset, bytes, size);
    return true;
}

void PrefetchFileBytes(const char* path, long long offset, const int* blocks, int blockCount, int blockSize) {
    UnitFile* file = Holding() && offset >= 0 ? UnitFileFor(path) : nullptr;
    const FileMap* map = file && !file->whole ? UnitMap(*file) : nullptr;
    if (!map) return;
    for (int k = 0; k < blockCount; ++k) {
        const long long at = offset + static_cast<long long>(blocks[k]) * blockSize;
        if (at < map->info.st_size) __builtin_prefetch(map->bytes + at);
    }
}

bool WriteChangedFileBytes(const char* path, long long offset, const unsigned char* bytes, int size,
                           const int* blocks, int blockCount, int blockSize, int joinGap) {
    if (offset < 0 || size < 0 || blockSize <= 0) return false;
    UnitFile* file = Holding() ? UnitFileFor(path) : nullptr;
    // A large file the unit has not written there yet: its map holds what
    // the disk does.
    if (file && !file->whole) {
        FileMap* map = UnitMap(*file);
        if (map && offset + size <= map->info.st_size && offset + size <= file->diskLength &&
            !file->written.AnyIn(offset, offset + size)) {
            static std::vector<std::pair<int, int>> spans;
            spans.clear();
            // A page that faults is no longer the file's: what it held is
            // not known, and all is written.
            if (!Guarded([&] {
                    ForEachDifference(map->bytes + offset, bytes, size, blocks, blockCount, blockSize, joinGap,
                                      [&](int from, int to) { spans.emplace_back(from, to); });
                }))
                spans.assign(1, {0, size});
            if (!map->kept) LetPagesGo(*map, offset, size);
            for (const auto& [from, to] : spans) AddToUnit(*file, offset + from, bytes + from, to - from);
            return true;
        }
    }
    static std::vector<unsigned char> held;
    held.assign(static_cast<size_t>(size), 0);
    if (ReadFileBytes(path, offset, held.data(), size) < size) return WriteFileBytes(path, offset, bytes, size);
    bool ok = true;
    ForEachDifference(held.data(), bytes, size, blocks, blockCount, blockSize, joinGap, [&](int from, int to) {
        if (!WriteFileBytes(path, offset + from, bytes + from, to - from)) ok = false;
    });
    return ok;
}

void BeginSaveUnit(const char* folder) {
    const std::string name = folder ? folder : "";
    if (g_unit.depth == 0) {
        const std::string real = ResolvePath(name.c_str());
        // Changes kept from a failed save, and the maps of the files, belong
        // to their own folder only.
        if (real != g_unit.realFolder) {
            ForgetUnit();
            ForgetMaps();
        }
        ForgetPaths();
        ForgetUnitMaps();
        g_unit.sideFileNames.clear();
        g_unit.sideFolders.clear();
        g_unit.folder = name;
        g_unit.realFolder = real;
        PutAstrayBack();
        RestoreSideFiles();
    }
    ++g_unit.depth;
}

bool EndSaveUnit(bool waitForDisk) {
    if (g_unit.depth <= 0) return true;
    if (--g_unit.depth > 0) return true;
    // What the unit added to its files is in them before its save: a failed
    // save then puts them back whole. A line the disk did not take leaves a
    // file short of the unit's work.
    for (auto& [path, file] : g_unit.appendFiles) {
        const bool written = !std::ferror(file);
        if (std::fclose(file) != 0 || !written) LoseSideFile(path);
    }
    g_unit.appendFiles.clear();
    g_durable = waitForDisk;
    std::vector<std::pair<std::string, long long>> sideFiles;
    sideFiles.swap(g_unit.sideFiles);
    bool journaled = false;
    bool saved = false;
    // Work that lost a side file, or whose kept side files could not be
    // written again, is not saved: the league would hold a day without all
    // of its box scores, logs and news lines.
    const std::string* astray = AstrayInUnit();
    if (!g_unit.lostSideFile.empty()) g_lastFailedSave = g_unit.lostSideFile;
    else if (!g_unit.unrestored.empty()) g_lastFailedSave = g_unit.unrestored;
    else if (astray) g_lastFailedSave = ProgramPathOf(*astray);
    else saved = Commit(journaled);
    g_unit.unrestored.clear();
    if (!saved) {
        // Changes that reached the journal are replayed at the next start:
        // their side files stay with them. Work that did not leaves nothing
        // on the disk: its side files are kept in memory with its changes
        // and put back, then their notes cut off the journal.
        if (journaled) g_unit.keptSideFiles.clear();
        else KeepSideFiles(sideFiles);
        if (!journaled) PutPriorFilesBack();
        g_unit.priorFiles.clear();
        ReleaseUnitJournal(!journaled);
        g_unit.unsettled = true;
        g_unit.failureJournaled = journaled;
        return false;
    }
    g_unit.priorFiles.clear();
    ReleaseUnitJournal(false);
    ++g_succeededSaves;
    // Every file is in place: the next unit reads them again and sees any
    // change made meanwhile.
    ForgetUnit();
    return true;
}

bool SaveUnitOpen() { return g_unit.depth > 0; }

JournalSizes TakeJournalSizes() {
    const JournalSizes sizes = g_journalSizes;
    g_journalSizes = JournalSizes();
    return sizes;
}

long long TakeWriteCalls() {
    const long long calls = g_writeCalls;
    g_writeCalls = 0;
    return calls;
}

void NoteSideFile(const char* path, bool rewritten) {
    if (g_unit.depth <= 0 || !path) return;
    // A news file is named again for each of its lines: a name the unit has
    // noted costs no look at the disk.
    for (const std::string& named : g_unit.sideFileNames)
        if (named == path) return;
    g_unit.sideFileNames.emplace_back(path);
    // A file added to that is there as the program spells it (a news file)
    // takes one look, which gives its length as well.
    struct stat info;
    const std::string spelled = rewritten ? std::string() : SpelledPath(path);
    const bool asSpelled = !rewritten && ::stat(spelled.c_str(), &info) == 0;
    const std::string real = asSpelled ? spelled : ResolvePath(path);
    if (!IsSideFileName(NameBelowFolder(real))) return;
    for (const auto& [known, length] : g_unit.sideFiles)
        if (known == real) return;
    const long long length =
        rewritten ? -1 : asSpelled ? info.st_size : ::stat(real.c_str(), &info) == 0 ? info.st_size : -1;
    // The folder the day writes it in is made again when it is missing (a
    // user who removed BOX to clear a season's box scores, a copy of the
    // league that left out empty folders); it stays, empty, if the save
    // fails.
    if (length < 0) {
        std::string folder = real.substr(0, real.rfind('/'));
        if (std::find(g_unit.sideFolders.begin(), g_unit.sideFolders.end(), folder) == g_unit.sideFolders.end()) {
            if (::access(folder.c_str(), F_OK) != 0 && ::mkdir(folder.c_str(), 0755) == 0) NoteCreated(folder);
            g_unit.sideFolders.push_back(std::move(folder));
        }
    }
    NoteUnitSideFile(real, length);
}

void SideFileWriteFailed(const char* path) {
    if (g_unit.depth > 0 && path) LoseSideFile(path);
}

FILE* UnitAppendFile(const char* path) {
    if (g_unit.depth <= 0 || !path) return nullptr;
    for (const auto& [named, file] : g_unit.appendFiles)
        if (named == path) return file;
    FILE* file = FileOpen(path, "a");
    if (file) g_unit.appendFiles.emplace_back(path, file);
    return file;
}

const std::string& LastFailedSave() { return g_lastFailedSave; }

long long SucceededSaves() { return g_succeededSaves; }

namespace {

// RecoverJournal's work on the folder named (resolved to realFolder), with
// what the unit keeps left alone.
JournalRecovery ReplayJournal(const std::string& named, const std::string& realFolder) {
    const std::string path = InFolder(realFolder, kJournalName);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return JournalRecovery::None;
    std::vector<unsigned char> journal;
    unsigned char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0) break;
        journal.insert(journal.end(), buffer, buffer + n);
    }
    ::close(fd);

    auto number = [&](size_t at, int width) {
        uint64_t value = 0;
        for (int i = 0; i < width; ++i) value |= static_cast<uint64_t>(journal[at + i]) << (8 * i);
        return value;
    };
    // One record per save, each complete when it has the magic, entries
    // that fit, the end mark, the count and the checksum of everything
    // before it, and before a save's record the notes of the side files its
    // unit wrote, each a record of its own. The first record that is not
    // complete ends the replay.
    struct Entry {
        std::string name;
        uint64_t offset;
        size_t at, size;
        bool prior = false;  // a file written anew, as it was (see kPriorFilesMagic)
    };
    std::vector<Entry> entries;
    // Side files noted after the last complete save: that save never
    // reached the journal, and they are put back.
    std::vector<Entry> unsaved;
    size_t record = 0;
    bool anyComplete = false;
    for (;;) {
        if (record + 8 > journal.size()) break;
        const bool first = std::memcmp(journal.data() + record, kFirstJournalMagic, 8) == 0;
        const bool side = std::memcmp(journal.data() + record, kSideFilesMagic, 8) == 0;
        const bool prior = std::memcmp(journal.data() + record, kPriorFilesMagic, 8) == 0;
        if (!first && !side && !prior && std::memcmp(journal.data() + record, kJournalMagic, 8) != 0) break;
        auto checksum = first ? ByteChecksum : Checksum;
        std::vector<Entry> found;
        size_t at = record + 8;
        bool complete = true;
        for (;;) {
            if (at + 4 > journal.size()) { complete = false; break; }
            const uint64_t nameLength = number(at, 4);
            if (nameLength == 0xFFFFFFFFu) break;
            if (nameLength == 0 || nameLength > 255 || at + 4 + nameLength + 12 > journal.size()) { complete = false; break; }
            Entry e;
            e.name.assign(reinterpret_cast<const char*>(journal.data() + at + 4), nameLength);
            e.offset = number(at + 4 + nameLength, 8);
            e.size = number(at + 4 + nameLength + 8, 4);
            e.at = at + 4 + nameLength + 12;
            // A side file's entry holds how it is put back, and no bytes.
            const size_t held = side ? 0 : e.size;
            // Only files of this folder (side files below it): a journal
            // never names another place.
            e.prior = prior;
            if (!(side || prior ? IsNameBelowFolder(e.name) : e.name.find('/') == std::string::npos && e.name != "." && e.name != "..") ||
                e.offset > (1ull << 40) || (side && e.size > kSideRemove) || (prior && e.offset > kPriorMissing) ||
                e.at + held > journal.size()) {
                complete = false;
                break;
            }
            at = e.at + held;
            found.push_back(std::move(e));
        }
        complete = complete && at + 4 + 8 + 8 + 8 <= journal.size() && number(at + 4, 8) == found.size() &&
                   number(at + 12, 8) == checksum(journal.data() + record, at + 12 - record) &&
                   std::memcmp(journal.data() + at + 20, kJournalEnd, 8) == 0;
        if (!complete) break;
        if (side) {
            // A note naming a file that no day writes beside the league (the
            // player file, say) is not this program's: it is passed over.
            for (Entry& e : found)
                if (IsSideFileName(e.name)) unsaved.push_back(std::move(e));
        } else if (prior) {
            // What files written anew held: put back as a save's changes
            // would be, unless a complete save follows.
            for (Entry& e : found)
                if (e.name != kJournalName) unsaved.push_back(std::move(e));
        } else {
            entries.insert(entries.end(), found.begin(), found.end());
            unsaved.clear();
            anyComplete = true;
        }
        record = at + 28;
    }
    // Before the journal that notes them goes.
    auto putBackUnsaved = [&] {
        for (const Entry& e : unsaved) {
            if (e.prior)
                PutPriorFileBack(realFolder, e.name, e.offset == kPriorMissing, journal.data() + e.at, e.size);
            else
                PutSideFileBackOrKeepAstray(InFolder(realFolder, e.name),
                                            e.size == kSideRemove ? -1 : static_cast<long long>(e.offset));
        }
    };
    if (!anyComplete) {
        putBackUnsaved();
        ::unlink(path.c_str());
        return JournalRecovery::Dropped;
    }
    // Every file it names is opened before anything is written: a file that
    // cannot be written (or made) leaves them all as they are, and the
    // journal waits for a start at which it can.
    std::map<std::string, int> opened;
    for (const Entry& e : entries) opened.emplace(e.name, -1);
    bool ok = true;
    const bool folderWritable = ::access(realFolder.empty() ? "." : realFolder.c_str(), W_OK) == 0;
    std::vector<std::string> missing;
    for (auto& [name, out] : opened) {
        out = ::open(InFolder(realFolder, name).c_str(), O_WRONLY | O_CLOEXEC);
        if (out < 0 && errno == ENOENT && folderWritable) {
            missing.push_back(name);
        } else if (out < 0 && ok) {
            ok = false;
            g_lastFailedSave = ProgramPathIn(named, name);
        }
    }
    // Files the journal makes are made only once the others are known to open.
    for (size_t i = 0; i < missing.size() && ok; ++i) {
        int& out = opened[missing[i]];
        out = ::open(InFolder(realFolder, missing[i]).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (out < 0) {
            ok = false;
            g_lastFailedSave = ProgramPathIn(named, missing[i]);
        }
    }
    for (size_t i = 0; i < entries.size() && ok; ++i) {
        ok = WriteAll(opened[entries[i].name], journal.data() + entries[i].at, entries[i].size,
                      static_cast<long long>(entries[i].offset));
        if (!ok) g_lastFailedSave = ProgramPathIn(named, entries[i].name);
    }
    for (auto& [name, out] : opened) {
        if (out < 0) continue;
        const bool synced = ::fdatasync(out) == 0;
        const bool written = ::close(out) == 0 && synced;
        if (!written && ok) g_lastFailedSave = ProgramPathIn(named, name);
        ok = ok && written;
    }
    // The side files the replayed saves wrote are on the disk, as the files
    // written in place are, before the journal that covers them goes.
    if (ok && !SyncFileSystemOf(realFolder)) {
        ok = false;
        g_lastFailedSave = named;
    }
    if (!ok) return JournalRecovery::Failed;
    putBackUnsaved();
    ::unlink(path.c_str());
    return JournalRecovery::Replayed;
}

}  // namespace

JournalRecovery RecoverJournal(const char* folder) {
    const std::string named = folder ? folder : "";
    const std::string realFolder = ResolvePath(folder);
    // The league is read again from its files: what a failed save kept of
    // the league as it was in memory goes, with its side files.
    if (g_unit.depth == 0 && realFolder == g_unit.realFolder) ForgetUnit();
    return ReplayJournal(named, realFolder);
}

bool FailedSaveUnsettled() { return g_unit.unsettled && g_unit.depth == 0; }

FailedSaveFate SettleFailedSave() {
    if (!FailedSaveUnsettled()) return g_lastFate;
    const bool journaled = g_unit.failureJournaled;
    const JournalRecovery replay = ReplayJournal(g_unit.folder, g_unit.realFolder);
    g_unit.unsettled = false;
    if (replay == JournalRecovery::Failed) {
        g_unit.holding = true;
        return g_lastFate = FailedSaveFate::Kept;
    }
    ForgetUnit();
    if (journaled && replay == JournalRecovery::Replayed) {
        ++g_succeededSaves;
        return g_lastFate = FailedSaveFate::Landed;
    }
    return g_lastFate = FailedSaveFate::Undone;
}

void NoteRewrittenFiles(const std::vector<std::string>& paths) {
    if (g_unit.depth <= 0) return;
    // The files to note, with the length each held before the unit added
    // lines to it (-1: all it holds).
    struct Noted {
        std::string real, name;
        long long held;
    };
    std::vector<Noted> files;
    for (const std::string& path : paths) {
        const std::string real = ResolvePath(path.c_str());
        const std::string name = NameBelowFolder(real);
        if (name.empty() || name == kJournalName) continue;
        // What the unit held of the file is what it holds before it is
        // written anew: the unit reads it again from the disk when asked.
        if (g_unit.files.erase(real) > 0) ForgetPaths();
        if (std::any_of(g_unit.priorFiles.begin(), g_unit.priorFiles.end(),
                        [&](const PriorFile& p) { return p.real == real; }) ||
            std::any_of(files.begin(), files.end(), [&](const Noted& f) { return f.real == real; }))
            continue;
        auto noted = std::find_if(g_unit.sideFiles.begin(), g_unit.sideFiles.end(),
                                  [&](const std::pair<std::string, long long>& side) { return side.first == real; });
        // A file the unit made is removed when it is not saved anyway.
        if (noted != g_unit.sideFiles.end() && noted->second < 0) continue;
        long long held = -1;
        if (noted != g_unit.sideFiles.end()) {
            // The unit added lines to it already: it held what it held
            // before them, and is kept whole from now on.
            held = noted->second;
            noted->second = -1;
        } else {
            g_unit.sideFiles.emplace_back(real, -1);
            g_sideFilesUnflushed = true;
        }
        files.push_back({real, name, held});
    }
    if (files.empty()) return;
    auto before = [](const Noted& file, PriorFile& prior) {
        std::string bytes = ReadFrom(file.real, 0, prior.missing);
        if (file.held >= 0 && static_cast<long long>(bytes.size()) > file.held) bytes.resize(static_cast<size_t>(file.held));
        return bytes;
    };
    // What each held goes to the journal, read one file at a time: the unit
    // keeps where, and puts them back from there when its save fails.
    std::vector<PriorFile> priors;
    // A season's news files take a few megabytes: the note is written a
    // megabyte at a time.
    const bool noted = AddNoteToJournal(size_t(1) << 20, [&](CJournalWriter& note) {
        note.Put(kPriorFilesMagic, 8);
        for (const Noted& file : files) {
            PriorFile prior;
            prior.real = file.real;
            const std::string bytes = before(file, prior);
            note.Number(file.name.size(), 4);
            note.Put(file.name);
            note.Number(prior.missing ? kPriorMissing : kPriorHeld, 8);
            note.Number(bytes.size(), 4);
            prior.journalAt = note.Position();
            prior.size = bytes.size();
            note.Put(bytes);
            priors.push_back(std::move(prior));
        }
        note.End(files.size());
    });
    if (noted) {
        g_unit.priorFiles.insert(g_unit.priorFiles.end(), std::make_move_iterator(priors.begin()),
                                 std::make_move_iterator(priors.end()));
        // On the disk before any of the files is touched: a power cut after
        // their new start would otherwise leave no way back to what they held.
        if (::fdatasync(g_unit.journal) != 0) { /* a kill is still guarded against */ }
        return;
    }
    // Without a note, a failed save puts them back from memory; none of them
    // has been touched yet.
    for (const Noted& file : files) {
        PriorFile prior;
        prior.real = file.real;
        prior.bytes = before(file, prior);
        g_unit.priorFiles.push_back(std::move(prior));
    }
}

long long UnitFileLength(const char* path) {
    if (const UnitFile* file = Holding() ? UnitFileFor(path) : nullptr)
        return file->length > 0 || ::access(file->real.c_str(), F_OK) == 0 ? file->length : -1;
    return FileLength(path);
}
