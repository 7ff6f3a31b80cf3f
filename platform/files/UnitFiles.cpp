#include "platform/files/UnitFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "platform/files/DiskCalls.h"
#include "platform/files/MapGuard.h"
#include "platform/files/PageWriter.h"
#include "platform/files/Path.h"

namespace saving {

namespace {

// Files up to this size are held whole while a unit is open and written in
// place at its end; larger ones (the player file) keep only what was written
// to them, and are written in place through a map: a day changes a few bytes
// of each of two thousand players.
const long long kWholeFileLimit = 1 << 20;

// Unchanged stretches shorter than this between two changes are written with
// them: one write instead of two.
const long long kJoinGap = 512;

// The tables of writes that units left, emptied, for the next unit's files: a
// day's save fills them again to the same size.
std::vector<CPendingWrites> g_spareWrites;

// Looks up the caller's path without copying it into a string first.
struct PathHash {
    using is_transparent = void;
    size_t operator()(std::string_view path) const { return std::hash<std::string_view>()(path); }
};

// The unit's files by resolved path, and by the callers' paths.
std::map<std::string, std::unique_ptr<UnitFile>> g_files;
std::unordered_map<std::string, UnitFile*, PathHash, std::equal_to<>> g_byPath;
// The last path asked for and its file: a day's save names the player file
// thousands of times in a row.
std::string g_lastPath;
UnitFile* g_lastFile = nullptr;

}  // namespace

// The unit's files are looked up again by path, as when it began.
void ForgetPaths() {
    g_byPath.clear();
    g_lastFile = nullptr;
    g_lastPath.clear();
}

void ForgetUnitFile(const std::string& real) {
    if (g_files.erase(real) > 0) ForgetPaths();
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

UnitFile* UnitFileFor(const char* path, const std::string& realFolder) {
    if (g_lastFile && g_lastPath == path) return g_lastFile;
    auto known = g_byPath.find(std::string_view(path));
    if (known != g_byPath.end()) {
        g_lastPath = path;
        g_lastFile = known->second;
        return known->second;
    }
    const std::string real = ResolvePath(path);
    const size_t slash = real.rfind('/');
    if (slash == std::string::npos || real.compare(0, slash, realFolder) != 0 ||
        slash != realFolder.size())
        return nullptr;
    auto found = g_files.find(real);
    struct stat info;
    const bool there = found == g_files.end() && ::stat(real.c_str(), &info) == 0;
    if (found == g_files.end() && !there) {
        // A file this unit created exists only here so far: the resolver
        // cannot match another spelling of its name against the disk.
        for (auto it = g_files.begin(); it != g_files.end(); ++it)
            if (SameNameNoCase(it->second->name, real.substr(slash + 1))) found = it;
    }
    auto& slot = found != g_files.end() ? found->second : g_files[real];
    if (!slot) {
        slot = std::make_unique<UnitFile>();
        UnitFile& file = *slot;
        file.real = real;
        file.name = real.substr(slash + 1);
        if (there) file.diskLength = info.st_size;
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
    g_byPath.emplace(path, slot.get());
    return slot.get();
}

namespace {

// A large file's map as the open unit first found it: looked up once a unit,
// and again when the map it found has gone.
FileMap* UnitMap(UnitFile& file) {
    if (file.mapEpoch != MapEpoch()) {
        file.map = file.whole ? nullptr : MapOf(file.real);
        file.mapEpoch = MapEpoch();
    }
    return file.map;
}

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

}  // namespace

std::vector<Change> CollectChanges() {
    std::vector<Change> changes;
    for (auto& [real, slot] : g_files) {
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

void ForgetUnitFiles() {
    for (auto& [real, file] : g_files) {
        if (g_spareWrites.size() >= 4) break;
        file->written.clear();
        g_spareWrites.push_back(std::move(file->written));
    }
    g_files.clear();
}

int ReadHeld(UnitFile& file, long long offset, unsigned char* bytes, int size) {
    if (offset >= file.length) return 0;
    const long long got = std::min<long long>(size, file.length - offset);
    if (file.whole) {
        std::memcpy(bytes, file.image.data() + offset, static_cast<size_t>(got));
        return static_cast<int>(got);
    }
    // From the disk, then what the unit added past its end, then its writes.
    const long long fromDisk = std::max<long long>(0, std::min(got, file.diskLength - offset));
    if (fromDisk > 0) {
        if (file.readFd < 0) file.readFd = ::open(file.real.c_str(), O_RDONLY | O_CLOEXEC);
        if (file.readFd >= 0) ReadAt(file.readFd, bytes, fromDisk, offset);
    }
    if (fromDisk < got) std::memset(bytes + fromDisk, 0, static_cast<size_t>(got - fromDisk));
    file.written.ForEachIn(offset, offset + got, [&](long long at, const unsigned char* held, size_t size) {
        const long long from = std::max(offset, at);
        const long long to = std::min(offset + got, at + static_cast<long long>(size));
        std::memcpy(bytes + (from - offset), held + (from - at), static_cast<size_t>(to - from));
    });
    return static_cast<int>(got);
}

void PrefetchHeld(UnitFile& file, long long offset, const int* blocks, int blockCount, int blockSize) {
    const FileMap* map = !file.whole ? UnitMap(file) : nullptr;
    if (!map) return;
    for (int k = 0; k < blockCount; ++k) {
        const long long at = offset + static_cast<long long>(blocks[k]) * blockSize;
        if (at < map->info.st_size) __builtin_prefetch(map->bytes + at);
    }
}

bool WriteChangedThroughMap(UnitFile& file, long long offset, const unsigned char* bytes, int size,
                            const int* blocks, int blockCount, int blockSize, int joinGap) {
    // A large file the unit has not written there yet: its map holds what
    // the disk does.
    if (file.whole) return false;
    FileMap* map = UnitMap(file);
    if (!map || offset + size > map->info.st_size || offset + size > file.diskLength ||
        file.written.AnyIn(offset, offset + size))
        return false;
    static std::vector<std::pair<int, int>> spans;
    spans.clear();
    // A page that faults is no longer the file's: what it held is not known,
    // and all is written.
    if (!Guarded([&] {
            ForEachDifference(map->bytes + offset, bytes, size, blocks, blockCount, blockSize, joinGap,
                              [&](int from, int to) { spans.emplace_back(from, to); });
        }))
        spans.assign(1, {0, size});
    if (!map->kept) LetPagesGo(*map, offset, size);
    for (const auto& [from, to] : spans) AddToUnit(file, offset + from, bytes + from, to - from);
    return true;
}

long long HeldLength(const UnitFile& file) {
    return file.length > 0 || ::access(file.real.c_str(), F_OK) == 0 ? file.length : -1;
}

void ForEachUnitFile(const std::function<void(UnitFile&)>& f) {
    for (auto& [real, file] : g_files) f(*file);
}

}  // namespace saving
