#include "platform/files/Journal.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <map>

namespace saving {

// The first format's checksum.
uint64_t ByteChecksum(const unsigned char* bytes, size_t size) {
    uint64_t hash = 1469598103934665603ull;  // FNV-1a
    for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
    return hash;
}

uint64_t Checksum(const unsigned char* bytes, size_t size) {
    CChecksum sum;
    sum.Add(bytes, size);
    return sum.Value();
}

namespace {

JournalPeaks g_journalSizes;

// The journal the open unit holds from its first note to its end, its length
// before the unit and the end of what it holds whole, and whether a note
// could not be written.
int g_journal = -1;
long long g_journalStart = 0, g_journalEnd = 0;
bool g_notesFailed = false;

}  // namespace

std::string JournalPathIn(const std::string& realFolder) { return InFolder(realFolder, kJournalFileName); }

// Adds one unit's record to the end of the journal. A record cut short (a
// kill, a full disk) is cut off again or, failing that, ignored by the replay
// with everything after it, so the records before it stay good. A unit that
// has noted side files holds the journal open and adds the record after its
// notes.
bool AppendToJournal(const std::string& realFolder, bool durable, size_t sizeHint,
                     const std::function<void(CJournalWriter&)>& write) {
    const bool held = g_journal >= 0;
    const std::string path = JournalPathIn(realFolder);
    const int fd = held ? g_journal : ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    struct stat info;
    const long long end = held ? g_journalEnd : ::fstat(fd, &info) == 0 ? info.st_size : -1;
    long long size = 0;
    bool ok = end >= 0;
    if (ok) {
        CJournalWriter record(fd, end, sizeHint);
        write(record);
        size = record.Size();
        ok = record.Finish() && (!durable || SyncFile(fd));
    }
    if (ok) {
        const long long unitEnd = end + size;
        g_journalSizes.journal = std::max(g_journalSizes.journal, unitEnd);
        g_journalSizes.record = std::max(g_journalSizes.record, unitEnd - (held ? g_journalStart : end));
    }
    if (!ok && end > 0) {
        if (::ftruncate(fd, end) != 0) { /* the replay stops at the cut record */ }
    }
    if (held) {
        if (ok) g_journalEnd = end + size;
        return ok;
    }
    if (::close(fd) != 0) ok = false;
    if (!ok && end == 0) ::unlink(path.c_str());
    return ok;
}

// Adds a note to the journal the unit holds open from its first note to its
// end. A note that cannot be written is cut off again, and the unit notes no
// more: its own failure still puts its side files back.
bool AddNoteToJournal(const std::string& realFolder, size_t sizeHint, const std::function<void(CJournalWriter&)>& write) {
    if (g_notesFailed) return false;
    if (g_journal < 0) {
        // Read as well: a failed save puts files written anew back from it.
        g_journal = ::open(JournalPathIn(realFolder).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        struct stat info;
        if (g_journal < 0 || ::fstat(g_journal, &info) != 0) {
            g_notesFailed = true;
            return false;
        }
        g_journalStart = g_journalEnd = info.st_size;
    }
    CJournalWriter note(g_journal, g_journalEnd, sizeHint);
    write(note);
    const long long size = note.Size();
    if (note.Finish()) {
        g_journalEnd += size;
        return true;
    }
    if (::ftruncate(g_journal, g_journalEnd) != 0) { /* the replay stops at the cut note */ }
    g_notesFailed = true;
    return false;
}

// The unit's end: the journal it held is closed; with cutBack, what the unit
// added to it is cut off first (removed, when the unit made it).
void ReleaseUnitJournal(const std::string& realFolder, bool cutBack) {
    if (g_journal >= 0) {
        if (cutBack && g_journalStart == 0) {
            ::unlink(JournalPathIn(realFolder).c_str());
        } else if (cutBack) {
            if (::ftruncate(g_journal, g_journalStart) != 0) { /* notes left are undone at the next start */ }
        }
        ::close(g_journal);
    }
    g_journal = -1;
    g_journalStart = g_journalEnd = 0;
    g_notesFailed = false;
}

bool JournalNotesFailed() { return g_notesFailed; }

long long ReadFromJournal(unsigned char* bytes, long long size, long long offset) {
    return ReadAt(g_journal, bytes, size, offset);
}

bool SyncJournal() { return SyncFile(g_journal); }

bool SyncJournalIn(const std::string& realFolder) {
    if (g_journal >= 0) return SyncJournal();
    const int fd = ::open(JournalPathIn(realFolder).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool synced = SyncFile(fd);
    ::close(fd);
    return synced;
}

void RemoveJournal(const std::string& realFolder) { ::unlink(JournalPathIn(realFolder).c_str()); }

// RecoverJournal's work on the folder named (resolved to realFolder), with
// what the unit keeps left alone.
ReplayResult ReplayJournal(const std::string& named, const std::string& realFolder, CSideFileReplay& sideFiles,
                           std::string& failed) {
    const std::string path = JournalPathIn(realFolder);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return ReplayResult::None;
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
        bool aside = false;  // a page moved aside (see kAsideMagic)
        bool folder = false;  // a folder of pages moved aside (see kAsideFoldersMagic)
        int suffix = 0;       // and the suffix they carry there (kAsideSuffixes)
    };
    std::vector<Entry> entries;
    // Side files noted after the last complete save: that save never
    // reached the journal, and they are put back.
    std::vector<Entry> unsaved;
    // Pages moved aside before a complete save: what they held goes.
    std::vector<Entry> savedAsides;
    size_t record = 0;
    bool anyComplete = false;
    for (;;) {
        if (record + 8 > journal.size()) break;
        const bool first = std::memcmp(journal.data() + record, kFirstJournalMagic, 8) == 0;
        const bool side = std::memcmp(journal.data() + record, kSideFilesMagic, 8) == 0;
        const bool prior = std::memcmp(journal.data() + record, kPriorFilesMagic, 8) == 0;
        const bool aside = std::memcmp(journal.data() + record, kAsideMagic, 8) == 0;
        const bool folders2 = std::memcmp(journal.data() + record, kAsideFoldersMagic2, 8) == 0;
        const bool folders = folders2 || std::memcmp(journal.data() + record, kAsideFoldersMagic, 8) == 0;
        if (!first && !side && !prior && !aside && !folders &&
            std::memcmp(journal.data() + record, kJournalMagic, 8) != 0)
            break;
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
            e.aside = aside;
            e.folder = folders;
            e.suffix = folders2 ? 1 : 0;
            // A page is moved aside to its own name with the suffix, and
            // nowhere else.
            const bool asideNamed = !aside || (e.offset == 0 && e.at + held <= journal.size() &&
                                               std::string(reinterpret_cast<const char*>(journal.data() + e.at), e.size) ==
                                                   e.name + kAsideSuffix);
            // A folder's entry names a folder just below this one, and holds
            // no bytes.
            const bool folderNamed = !folders || (e.name.find('/') == std::string::npos && e.offset == 0 && e.size == 0);
            if (!(side || prior || aside || folders ? IsNameBelowFolder(e.name) : e.name.find('/') == std::string::npos && e.name != "." && e.name != "..") ||
                e.offset > (1ull << 40) || (side && e.size > kSideRemove) || (prior && e.offset > kPriorMissing) ||
                e.at + held > journal.size() || !asideNamed || !folderNamed) {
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
        if (side || aside || folders) {
            // A note naming a file that no day writes beside the league (the
            // player file, say) is not this program's: it is passed over.
            for (Entry& e : found)
                if (folders ? sideFiles.IsSideFolder(e.name) : sideFiles.IsSideFile(e.name))
                    unsaved.push_back(std::move(e));
        } else if (prior) {
            // What files written anew held: put back as a save's changes
            // would be, unless a complete save follows.
            for (Entry& e : found)
                if (e.name != kJournalFileName) unsaved.push_back(std::move(e));
        } else {
            entries.insert(entries.end(), found.begin(), found.end());
            for (Entry& e : unsaved)
                if (e.aside || e.folder) savedAsides.push_back(std::move(e));
            unsaved.clear();
            anyComplete = true;
        }
        record = at + 28;
    }
    // Before the journal that notes them goes: it stays while one of them
    // cannot be put back, as the only place that holds what it held.
    auto putBackUnsaved = [&] {
        bool back = true;
        for (const Entry& e : unsaved) {
            if (e.folder) {
                std::string page;
                if (!sideFiles.PutPagesOfFolderBack(realFolder, e.name, e.suffix, false, page) && back) {
                    back = false;
                    failed = ProgramPathIn(named, page);
                }
            } else if (e.aside) {
                const std::string asideName(reinterpret_cast<const char*>(journal.data() + e.at), e.size);
                if (!sideFiles.PutPageBack(realFolder, e.name, asideName, false) && back) {
                    back = false;
                    failed = ProgramPathIn(named, e.name);
                }
            } else if (e.prior) {
                if (!sideFiles.PutPriorFileBack(realFolder, e.name, e.offset == kPriorMissing, journal.data() + e.at,
                                                e.size) &&
                    back) {
                    back = false;
                    failed = ProgramPathIn(named, e.name);
                }
            } else {
                sideFiles.PutSideFileBack(InFolder(realFolder, e.name),
                                          e.size == kSideRemove ? -1 : static_cast<long long>(e.offset));
            }
        }
        return back;
    };
    if (!anyComplete) {
        if (!putBackUnsaved()) return ReplayResult::Failed;
        ::unlink(path.c_str());
        return ReplayResult::Dropped;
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
            failed = ProgramPathIn(named, name);
        }
    }
    // Files the journal makes are made only once the others are known to open.
    for (size_t i = 0; i < missing.size() && ok; ++i) {
        int& out = opened[missing[i]];
        out = ::open(InFolder(realFolder, missing[i]).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (out < 0) {
            ok = false;
            failed = ProgramPathIn(named, missing[i]);
        }
    }
    for (size_t i = 0; i < entries.size() && ok; ++i) {
        ok = WriteAll(opened[entries[i].name], journal.data() + entries[i].at, entries[i].size,
                      static_cast<long long>(entries[i].offset));
        if (!ok) failed = ProgramPathIn(named, entries[i].name);
    }
    for (auto& [name, out] : opened) {
        if (out < 0) continue;
        const bool synced = SyncFile(out);
        const bool written = ::close(out) == 0 && synced;
        if (!written && ok) failed = ProgramPathIn(named, name);
        ok = ok && written;
    }
    // The side files the replayed saves wrote are on the disk, as the files
    // written in place are, before the journal that covers them goes.
    if (ok && !SyncFileSystemOf(realFolder)) {
        ok = false;
        failed = named;
    }
    if (!ok || !putBackUnsaved()) return ReplayResult::Failed;
    for (const Entry& e : savedAsides) {
        std::string page;
        if (e.folder) sideFiles.PutPagesOfFolderBack(realFolder, e.name, e.suffix, true, page);
        else
            sideFiles.PutPageBack(realFolder, e.name,
                                  std::string(reinterpret_cast<const char*>(journal.data() + e.at), e.size), true);
    }
    ::unlink(path.c_str());
    return ReplayResult::Replayed;
}

JournalPeaks TakeJournalPeaks() {
    const JournalPeaks sizes = g_journalSizes;
    g_journalSizes = JournalPeaks();
    return sizes;
}

}  // namespace saving
