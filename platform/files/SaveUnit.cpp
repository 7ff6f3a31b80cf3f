#include "platform/files/SaveUnit.h"

// The unit itself: its beginning and end, the commit that takes its changes
// through the journal to their places, and the settling of a save that
// failed. Owns whether a unit is open, its folder, the failed save waiting to
// be settled and the file whose write failed last. Every call of SaveUnit.h
// starts here; the parts it drives each keep their own file and state, and
// none calls back up: the unit's files and the reads and writes through them
// (UnitFiles), side files and files written anew (SideFiles), the journal and
// its replay (Journal), writing in place (PageWriter and MapGuard), the
// blocks of kept writes (BlockPool, PendingWrites), and below them all the
// counted calls (DiskCalls) and the names of files below a folder
// (FolderNames). What a lower part needs of the unit (its folder, whether the
// save waits for the disk) is handed to it.

#include <unistd.h>

#include <cstdio>

#include "platform/files/BlockPool.h"
#include "platform/files/DiskCalls.h"
#include "platform/files/Folder.h"
#include "platform/files/FileHooks.h"
#include "platform/files/FolderNames.h"
#include "platform/files/Journal.h"
#include "platform/files/PageWriter.h"
#include "platform/files/Path.h"
#include "platform/files/SideFiles.h"
#include "platform/files/UnitFiles.h"

namespace saving {

namespace {

// How deep the open units nest (0: none is open), and the folder of the
// outermost.
int g_depth = 0;
UnitFolder g_folder;
// A save failed and has not been settled yet; whether its changes reached
// the journal.
bool g_unsettled = false;
bool g_failureJournaled = false;
// The changes of a failed save that the journal holds and that could not be
// put in place: until a save lands them, every read and write of the
// folder's files goes through them, so that nothing reads the files half
// written.
bool g_holding = false;
// The program-folder path of the file whose write failed last.
std::string g_lastFailedSave;
bool g_durable = true;  // the save under way waits for the disk

// A file a failed save wrote anew that could not be put back (a full disk),
// as the program names it, and the folder (resolved) whose journal holds what
// it held: that journal stays, each unit of the folder tries the put back
// again as it begins, and none is saved until it is done.
std::string g_notPutBack, g_notPutBackFolder;

FailedSaveFate g_lastFate = FailedSaveFate::Undone;
long long g_succeededSaves = 0;

// Whether reads and writes of the unit's folder go through the unit: while
// it is open, and while it holds a failed save's changes (see g_holding).
bool Holding() { return g_depth > 0 || g_holding; }

// The program-folder path of the folder's journal, for the message.
std::string JournalOfFolder() {
    return g_folder.named.empty() ? std::string(kJournalName) : g_folder.named + "\\" + kJournalName;
}

// journaled: the unit's changes reached the journal, which replays them at
// the next start if they do not reach their places. besideFiles: the unit
// wrote files beside the journal (a box score, an exchange file), which are
// saved when its record reaches the journal, though it changes no record.
bool Commit(bool& journaled, bool besideFiles) {
    journaled = false;
    // A note the journal could not take leaves files written beside it that
    // a kill could not put back: the unit's work is not saved.
    if (JournalNotesFailed()) {
        g_lastFailedSave = JournalOfFolder();
        return false;
    }
    // What the record stands on is on the disk before it: the pages written
    // beside the journal, which a start that replays it keeps, and the files
    // earlier saves that did not wait wrote in place, which it adds its
    // changes to. A power cut after the record then finds them whole with
    // it. One flush of the file system takes them all.
    if (g_durable && (SideFilesUnflushed() || WrittenFilesUnflushedIn(g_folder.real))) {
        LetMapsGoBeforeFlushOf(g_folder.real);
        if (!SyncFileSystemOf(g_folder.real)) {
            g_lastFailedSave = g_folder.named;
            return false;
        }
        SideFilesFlushed();
        FlushedWithFileSystemOf(g_folder.real);
    }
    std::vector<Change> changes = CollectChanges();
    if (!changes.empty() || besideFiles) {
        size_t total = 8 + 4 + 8 + 8 + 8;
        for (const Change& c : changes) total += 4 + c.file->name.size() + 8 + 4 + static_cast<size_t>(c.size);
        const bool appended = AppendToJournal(g_folder.real, g_durable, total, [&](CJournalWriter& journal) {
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
            g_lastFailedSave = JournalOfFolder();
            return false;
        }
        journaled = true;
        ForEachUnitFile([](UnitFile& file) { file.fresh.clear(); });
    }

    // In place, file by file, before the next unit begins: the journal never
    // holds more than the save under way, so a journal lost or damaged after
    // a kill costs at most that save and the files agree without it. A file
    // that fails keeps its changes for the next try, and the journal stays
    // to replay them at the next start.
    bool ok = true;
    ForEachUnitFile([&](UnitFile& file) {
        std::vector<Stretch> own;
        if (file.whole) {
            for (const Change& c : changes)
                if (c.file == &file) own.push_back({c.offset, c.bytes, c.size});
        } else {
            file.written.ForEach([&](long long offset, const unsigned char* bytes, size_t size) {
                own.push_back({offset, bytes, static_cast<long long>(size)});
            });
        }
        if (WriteInPlace(file.real, file.whole, own, g_durable)) {
            if (file.whole) {
                file.original = file.image;
            } else {
                file.written.clear();
            }
            file.diskLength = file.length;
        } else if (ok) {
            ok = false;
            g_lastFailedSave = ProgramPathIn(g_folder.named, file.name);
        }
    });
    if (!ok) return false;
    if (g_durable && !FlushWrittenFiles()) {
        g_lastFailedSave = g_folder.named;
        return false;
    }
    // Everything is in place: the journal has done its work, and the pages
    // it would put back go before it. A save that does not wait for the disk
    // (a day inside a longer simulation) keeps those of its folders of side
    // files instead, until the disk holds the pages that replaced them: the
    // one that waits, at the simulation's end, removes them.
    if (g_durable) {
        RemovePagesSetAside();
        RemoveSpares(true);
    } else {
        KeepPagesSetAsideAsSpares(g_folder.real);
    }
    RemoveJournal(g_folder.real);
    return true;
}

// The journal's replay, as at a start (see RecoverJournal).
JournalRecovery Replay(const std::string& named, const std::string& realFolder) {
    std::string failed;
    switch (ReplayJournal(named, realFolder, SideFileReplay(), failed)) {
        case ReplayResult::None: return JournalRecovery::None;
        case ReplayResult::Replayed: return JournalRecovery::Replayed;
        case ReplayResult::Dropped: return JournalRecovery::Dropped;
        case ReplayResult::Failed: break;
    }
    g_lastFailedSave = failed;
    return JournalRecovery::Failed;
}

// The journal's replay for the folder, which settles a file not put back
// when it is done.
JournalRecovery ReplayFolder(const std::string& named, const std::string& realFolder) {
    const JournalRecovery replay = Replay(named, realFolder);
    // A replay removes the pages its saves moved aside itself, and what else
    // lies aside once it is done.
    if (replay != JournalRecovery::Failed) {
        if (realFolder == g_folder.real) ForgetJournalAsides();
        RemovePagesLeftAside(realFolder);
    }
    if (realFolder == g_notPutBackFolder) {
        if (replay == JournalRecovery::Failed) g_notPutBack = g_lastFailedSave;
        else g_notPutBack.clear(), g_notPutBackFolder.clear();
    }
    return replay;
}

void ForgetUnit() {
    ForgetUnitFiles();
    GiveBackMemoryAfterLargeUnit();
    ForgetSideFilesOfFailedSaves();
    // A failed save whose changes go is undone.
    if (g_unsettled) g_lastFate = FailedSaveFate::Undone;
    g_unsettled = g_failureJournaled = g_holding = false;
    ForgetPaths();
}

}  // namespace

}  // namespace saving

using namespace saving;

const char* const kJournalName = kJournalFileName;

void BeginSaveUnit(const char* folder) {
    const std::string name = folder ? folder : "";
    if (g_depth == 0) {
        const std::string real = ResolvePath(name.c_str());
        // Changes kept from a failed save, and the maps of the files, belong
        // to their own folder only.
        if (real != g_folder.real) {
            RemoveSpares(false);
            ForgetUnit();
            ForgetMaps();
        }
        ForgetPaths();
        ForgetUnitMaps();
        g_folder.named = name;
        g_folder.real = real;
        if (!g_notPutBack.empty() && real == g_notPutBackFolder) ReplayFolder(name, real);
        BeginUnitSideFiles(g_folder);
    }
    ++g_depth;
}

bool EndSaveUnit(bool waitForDisk) {
    if (g_depth <= 0) return true;
    if (--g_depth > 0) return true;
    CloseAppendFiles();
    g_durable = waitForDisk;
    const std::vector<std::pair<std::string, long long>> sideFiles = TakeUnitSideFiles();
    bool journaled = false;
    bool saved = false;
    std::string unsavable = UnsavableBecause(g_folder);
    // A save would follow the notes of the file not put back in the
    // journal, which then no longer puts it back.
    if (unsavable.empty() && g_folder.real == g_notPutBackFolder) unsavable = g_notPutBack;
    if (!unsavable.empty()) g_lastFailedSave = unsavable;
    else saved = Commit(journaled, !sideFiles.empty());
    if (!saved) {
        RemoveSpares(false);
        // Changes that reached the journal are replayed at the next start:
        // their side files stay with them. Work that did not leaves nothing
        // on the disk: its side files are kept in memory with its changes
        // and put back, then their notes cut off the journal, unless a file
        // written anew could not be put back: the journal holds what it
        // held, and stays until it is.
        if (journaled) ForgetKeptSideFiles(), LeaveAsidesToTheJournal();
        else KeepSideFiles(sideFiles);
        const std::string notBack = journaled ? std::string() : PutPriorFilesBack(g_folder);
        ForgetPriorFiles();
        ReleaseUnitJournal(g_folder.real, !journaled && notBack.empty());
        if (!notBack.empty()) {
            g_lastFailedSave = g_notPutBack = notBack;
            g_notPutBackFolder = g_folder.real;
        }
        g_unsettled = true;
        g_failureJournaled = journaled;
        return false;
    }
    ForgetPriorFiles();
    ReleaseUnitJournal(g_folder.real, false);
    ++g_succeededSaves;
    // Every file is in place: the next unit reads them again and sees any
    // change made meanwhile.
    ForgetUnit();
    return true;
}

bool SaveUnitOpen() { return g_depth > 0; }

int ReadFileBytes(const char* path, long long offset, unsigned char* bytes, int size) {
    if (size <= 0 || offset < 0) return 0;
    UnitFile* file = Holding() ? UnitFileFor(path, g_folder.real) : nullptr;
    if (!file) return ReadDirect(ResolvePath(path), offset, bytes, size);
    return ReadHeld(*file, offset, bytes, size);
}

bool WriteFileBytes(const char* path, long long offset, const unsigned char* bytes, int size) {
    if (offset < 0 || size < 0) return false;
    UnitFile* file = Holding() ? UnitFileFor(path, g_folder.real) : nullptr;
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
    if (UnitFile* file = Holding() && offset >= 0 ? UnitFileFor(path, g_folder.real) : nullptr)
        PrefetchHeld(*file, offset, blocks, blockCount, blockSize);
}

bool WriteChangedFileBytes(const char* path, long long offset, const unsigned char* bytes, int size,
                           const int* blocks, int blockCount, int blockSize, int joinGap) {
    if (offset < 0 || size < 0 || blockSize <= 0) return false;
    UnitFile* file = Holding() ? UnitFileFor(path, g_folder.real) : nullptr;
    if (file && WriteChangedThroughMap(*file, offset, bytes, size, blocks, blockCount, blockSize, joinGap))
        return true;
    static std::vector<unsigned char> held;
    held.assign(static_cast<size_t>(size), 0);
    if (ReadFileBytes(path, offset, held.data(), size) < size) return WriteFileBytes(path, offset, bytes, size);
    bool ok = true;
    ForEachDifference(held.data(), bytes, size, blocks, blockCount, blockSize, joinGap, [&](int from, int to) {
        if (!WriteFileBytes(path, offset + from, bytes + from, to - from)) ok = false;
    });
    return ok;
}

long long UnitFileLength(const char* path) {
    if (const UnitFile* file = Holding() ? UnitFileFor(path, g_folder.real) : nullptr) return HeldLength(*file);
    return FileLength(path);
}

void NoteSideFile(const char* path, bool rewritten) {
    if (g_depth > 0 && path) NoteSideFileIn(g_folder, path, rewritten);
}

void SideFileWriteFailed(const char* path) {
    if (g_depth > 0 && path) LoseSideFile(path);
}

bool SaveUnitNoted(const std::string& realPath) { return g_depth > 0 && IsNotedSideFile(realPath); }

bool MakeUnitFolder(const char* path) { return g_depth > 0 && path && MakeFolderIn(g_folder, path); }

// The file layer tells of a box score or log it could not write whole
// without knowing of saves: the unit that noted it hears of it here.
namespace {
const bool g_rewriteFailedTold = (SetRewriteFailedReport(SideFileWriteFailed), true);
const bool g_rewritePlaceTold = (SetRewritePlaceCheck(TakeFreeRewritePlace), true);
const bool g_openTold = (SetFileOpenNotice(FlushAppendFileNamed), true);
}  // namespace

FILE* UnitAppendFile(const char* path) {
    return g_depth > 0 && path ? AppendFileOfUnit(path) : nullptr;
}

void NoteRewrittenFiles(const std::vector<std::string>& paths) {
    if (g_depth > 0) NoteRewrittenFilesIn(g_folder, paths);
}

long long TakeWriteCalls() {
    return TakeWriteCallCount();
}

long long TakeSyncCalls() { return TakeSyncCallCount(); }

long long BytesWrittenUncounted() { return BatchedBytes(); }

bool SavesWriteOnlyTheirPages() { return ManyWritesACall(); }

JournalSizes TakeJournalSizes() {
    const JournalPeaks peaks = TakeJournalPeaks();
    return {peaks.journal, peaks.record};
}

const std::string& LastFailedSave() { return g_lastFailedSave; }

const std::string& FileNotPutBack() { return g_notPutBack; }

long long SucceededSaves() { return g_succeededSaves; }

JournalRecovery RecoverJournal(const char* folder) {
    const std::string named = folder ? folder : "";
    const std::string realFolder = ResolvePath(folder);
    // The league is read again from its files: what a failed save kept of
    // the league as it was in memory goes, with its side files.
    if (g_depth == 0 && realFolder == g_folder.real) ForgetUnit();
    return ReplayFolder(named, realFolder);
}

bool FailedSaveUnsettled() { return g_unsettled && g_depth == 0; }

FailedSaveFate SettleFailedSave() {
    if (!FailedSaveUnsettled()) return g_lastFate;
    const bool journaled = g_failureJournaled;
    const JournalRecovery replay = ReplayFolder(g_folder.named, g_folder.real);
    g_unsettled = false;
    // Work that never reached the journal is undone though a file it wrote
    // anew is not back yet: the journal keeps what that file held.
    if (replay == JournalRecovery::Failed && !journaled && g_folder.real == g_notPutBackFolder) {
        ForgetUnit();
        return g_lastFate = FailedSaveFate::Undone;
    }
    if (replay == JournalRecovery::Failed) {
        g_holding = true;
        return g_lastFate = FailedSaveFate::Kept;
    }
    ForgetUnit();
    if (journaled && replay == JournalRecovery::Replayed) {
        ++g_succeededSaves;
        return g_lastFate = FailedSaveFate::Landed;
    }
    return g_lastFate = FailedSaveFate::Undone;
}
