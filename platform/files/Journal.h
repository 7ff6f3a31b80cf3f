#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/files/DiskCalls.h"
#include "platform/files/FolderNames.h"

// Internal to the save layer (platform/files): nothing outside it includes
// this.
//
// The journal of a league folder: its records and their format, the writer
// that adds a save's record or a unit's note to it, and its replay at a
// start or when a failed save is settled. Owns the journal's bytes and how
// they are read back, and the journal a unit holds open with its ends; not
// what a save changes (UnitFiles.h), how changes go in place (PageWriter.h),
// nor how side files are put back (SideFiles.h), which a replay asks through
// CSideFileReplay.

namespace saving {

// The journal's file name in a league folder.
inline constexpr char kJournalFileName[] = "journal.dat";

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
// A record of pages a unit is about to write anew that it moves aside first,
// each entry the page's name with the name it is moved to as its bytes: put
// back by that name at the next start unless a complete record of changes
// follows it, and otherwise removed.
const char kAsideMagic[8] = {'T', 'R', 'B', 'J', 'A', 'S', 'D', '1'};
// The name a page is moved aside to: its own with this added.
inline constexpr char kAsideSuffix[] = ".kept";
// A record of folders of side files in which a unit moves pages aside, each
// entry a folder's name and no bytes, on the disk before the unit's first page
// there is moved: every page of those folders that lies aside (its name with
// the suffix) is put back by its name at the next start unless a complete
// record of changes follows it, and otherwise removed. One note and one wait
// for the disk serve all of a day's pages.
const char kAsideFoldersMagic[8] = {'T', 'R', 'B', 'J', 'A', 'S', 'F', '1'};
// The same for pages moved aside to their names with the second suffix. A
// unit moves its pages aside with the suffix that the spares of the saves
// before it (pages they moved aside, kept to be written over rather than
// removed) do not carry: a start puts back only what its unit moved aside,
// and removes the rest.
const char kAsideFoldersMagic2[8] = {'T', 'R', 'B', 'J', 'A', 'S', 'F', '2'};
inline constexpr const char* kAsideSuffixes[2] = {kAsideSuffix, ".kept2"};

// The first format's checksum, and the second's (CChecksum's, of the bytes
// whole).
uint64_t ByteChecksum(const unsigned char* bytes, size_t size);
uint64_t Checksum(const unsigned char* bytes, size_t size);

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

// Writes a record to the journal, from a place in it on, as its parts come,
// through a buffer of the record's size (about) up to a megabyte: a move to
// the next season's record of several megabytes is never held whole in
// memory, and a day's record goes in one write. Its checksum is taken on the
// way.
class CJournalWriter {
public:
    // The buffer is not cleared first: only what is put in it is written.
    CJournalWriter(int fd, long long at, size_t sizeHint)
        : m_capacity(std::min(std::max<size_t>(sizeHint, 64), kBufferBytes)),
          m_buffer(std::make_unique_for_overwrite<unsigned char[]>(m_capacity)),
          m_fd(fd),
          m_at(at) {}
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
            const size_t take = std::min(size, m_capacity - m_used);
            std::memcpy(m_buffer.get() + m_used, bytes, take);
            m_used += take;
            bytes += take;
            size -= take;
            if (m_used == m_capacity) Flush();
        }
    }
    void Flush() {
        if (m_used == 0) return;
        if (m_ok) m_ok = WriteAll(m_fd, m_buffer.get(), m_used, m_at + m_written);
        m_written += static_cast<long long>(m_used);
        m_used = 0;
    }

    size_t m_capacity;
    std::unique_ptr<unsigned char[]> m_buffer;
    size_t m_used = 0;
    int m_fd;
    long long m_at;
    long long m_written = 0;
    bool m_ok = true;
    CChecksum m_sum;
};

// The journal of a folder (resolved).
std::string JournalPathIn(const std::string& realFolder);

// Adds one unit's record to the end of the journal of realFolder; durable:
// on the disk when it returns.
bool AppendToJournal(const std::string& realFolder, bool durable, size_t sizeHint,
                     const std::function<void(CJournalWriter&)>& write);

// Adds a note to the journal of realFolder that the unit holds open from its
// first note to its end; false when it could not be written (the unit notes
// no more).
bool AddNoteToJournal(const std::string& realFolder, size_t sizeHint, const std::function<void(CJournalWriter&)>& write);

// Whether a note of the unit could not be written: no more are tried.
bool JournalNotesFailed();

// Reads size bytes at offset of the journal the unit holds open; how many it
// read.
long long ReadFromJournal(unsigned char* bytes, long long size, long long offset);

// Waits for the disk to hold the notes of the journal the unit holds open;
// false when it fails (a kill is still guarded against).
bool SyncJournal();
// Waits for the disk to hold the journal of realFolder, whether or not the
// unit holds it open; false when it fails or there is none.
bool SyncJournalIn(const std::string& realFolder);

// The unit's end: the journal of realFolder it held is closed; with cutBack,
// what the unit added to it is cut off first.
void ReleaseUnitJournal(const std::string& realFolder, bool cutBack);

// Removes the journal of realFolder once a save has done with it.
void RemoveJournal(const std::string& realFolder);

// The largest journal the saves since the last call left, and the largest
// single record in it (bytes); the call starts both again at 0.
struct JournalPeaks {
    long long journal = 0;
    long long record = 0;
};
JournalPeaks TakeJournalPeaks();

// What a replay asks of the files written beside the journal: which names
// are such files, and how one is put back. Side files (SideFiles.h) answer.
class CSideFileReplay {
public:
    // Whether a name below a league folder is one a day writes beside the
    // league's files.
    virtual bool IsSideFile(const std::string& name) const = 0;
    // Puts a side file back: removed (length -1) or cut to the length it had.
    virtual void PutSideFileBack(const std::string& path, long long length) = 0;
    // Puts a page moved aside back by its name (aside, below realFolder),
    // or removes it there (saved); false when it could not be put back.
    virtual bool PutPageBack(const std::string& realFolder, const std::string& name, const std::string& aside,
                             bool saved) = 0;
    // Whether a name below a league folder is a folder of side files.
    virtual bool IsSideFolder(const std::string& name) const = 0;
    // Puts every page that lies aside in the folder of side files named back
    // by its name (with the suffix of kAsideSuffixes numbered), or removes it
    // there (saved); false, with notBack naming the first, when one could not
    // be put back.
    virtual bool PutPagesOfFolderBack(const std::string& realFolder, const std::string& folderName, int suffix,
                                      bool saved, std::string& notBack) = 0;
    // Puts a file of realFolder written anew back as it was; false when it
    // could not be (a full disk).
    virtual bool PutPriorFileBack(const std::string& realFolder, const std::string& name, bool missing,
                                  const unsigned char* bytes, size_t size) = 0;

protected:
    ~CSideFileReplay() = default;
};

enum class ReplayResult { None, Replayed, Dropped, Failed };

// The replay of the journal of the folder named (resolved to realFolder), as
// at a start: Failed when a file it names cannot be written, or one written
// anew cannot be put back, with failed naming the file as the program names
// it; the journal then stays, for a replay that can.
ReplayResult ReplayJournal(const std::string& named, const std::string& realFolder, CSideFileReplay& sideFiles,
                           std::string& failed);

}  // namespace saving
