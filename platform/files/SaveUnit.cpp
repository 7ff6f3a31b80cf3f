#include "platform/files/SaveUnit.h"

// The unit itself: its beginning and end, the commit that takes its changes
// through the journal to their places, and the settling of a save that
// failed. The parts it drives each keep their own file: the unit's files and
// the reads and writes through them (UnitFiles), the journal and its replay
// (Journal), writing in place (PageWriter and MapGuard), side files and files
// written anew (SideFiles), the blocks of kept writes (BlockPool,
// PendingWrites).

#include <unistd.h>

#include <cstdio>

#include "platform/files/BlockPool.h"
#include "platform/files/DiskCalls.h"
#include "platform/files/Journal.h"
#include "platform/files/PageWriter.h"
#include "platform/files/Path.h"
#include "platform/files/SideFiles.h"
#include "platform/files/UnitFiles.h"

namespace saving {

namespace {

FailedSaveFate g_lastFate = FailedSaveFate::Undone;
long long g_succeededSaves = 0;

// journaled: the unit's changes reached the journal, which replays them at
// the next start if they do not reach their places.
bool Commit(bool& journaled) {
    journaled = false;
    std::vector<Change> changes = CollectChanges();
    if (!changes.empty()) {
        size_t total = 8 + 4 + 8 + 8 + 8;
        for (const Change& c : changes) total += 4 + c.file->name.size() + 8 + 4 + static_cast<size_t>(c.size);
        const bool appended = AppendToJournal(g_unit.folder.real, g_durable, total, [&](CJournalWriter& journal) {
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
            g_lastFailedSave = g_unit.folder.named.empty() ? std::string(kJournalName) : g_unit.folder.named + "\\" + kJournalName;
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
            g_lastFailedSave = ProgramPath(file);
        }
    }
    if (!ok) return false;
    if (g_durable && !(FlushWrittenFiles() && FlushSideFiles(g_unit.folder.real))) {
        g_lastFailedSave = g_unit.folder.named;
        return false;
    }
    // Everything is in place: the journal has done its work.
    RemoveJournal(g_unit.folder.real);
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

void ForgetUnit() {
    ForgetUnitFiles();
    GiveBackMemoryAfterLargeUnit();
    ForgetSideFilesOfFailedSaves();
    // A failed save whose changes go is undone.
    if (g_unit.unsettled) g_lastFate = FailedSaveFate::Undone;
    g_unit.unsettled = g_unit.failureJournaled = g_unit.holding = false;
    ForgetPaths();
}

}  // namespace

}  // namespace saving

using namespace saving;

const char* const kJournalName = kJournalFileName;

void BeginSaveUnit(const char* folder) {
    const std::string name = folder ? folder : "";
    if (g_unit.depth == 0) {
        const std::string real = ResolvePath(name.c_str());
        // Changes kept from a failed save, and the maps of the files, belong
        // to their own folder only.
        if (real != g_unit.folder.real) {
            ForgetUnit();
            ForgetMaps();
        }
        ForgetPaths();
        ForgetUnitMaps();
        g_unit.folder.named = name;
        g_unit.folder.real = real;
        BeginUnitSideFiles(g_unit.folder);
    }
    ++g_unit.depth;
}

bool EndSaveUnit(bool waitForDisk) {
    if (g_unit.depth <= 0) return true;
    if (--g_unit.depth > 0) return true;
    CloseAppendFiles();
    g_durable = waitForDisk;
    const std::vector<std::pair<std::string, long long>> sideFiles = TakeUnitSideFiles();
    bool journaled = false;
    bool saved = false;
    const std::string unsavable = UnsavableBecause(g_unit.folder);
    if (!unsavable.empty()) g_lastFailedSave = unsavable;
    else saved = Commit(journaled);
    if (!saved) {
        // Changes that reached the journal are replayed at the next start:
        // their side files stay with them. Work that did not leaves nothing
        // on the disk: its side files are kept in memory with its changes
        // and put back, then their notes cut off the journal.
        if (journaled) ForgetKeptSideFiles();
        else KeepSideFiles(sideFiles);
        if (!journaled) PutPriorFilesBack(g_unit.folder);
        ForgetPriorFiles();
        ReleaseUnitJournal(g_unit.folder.real, !journaled);
        g_unit.unsettled = true;
        g_unit.failureJournaled = journaled;
        return false;
    }
    ForgetPriorFiles();
    ReleaseUnitJournal(g_unit.folder.real, false);
    ++g_succeededSaves;
    // Every file is in place: the next unit reads them again and sees any
    // change made meanwhile.
    ForgetUnit();
    return true;
}

bool SaveUnitOpen() { return g_unit.depth > 0; }

void NoteSideFile(const char* path, bool rewritten) {
    if (g_unit.depth > 0 && path) NoteSideFileIn(g_unit.folder, path, rewritten);
}

void SideFileWriteFailed(const char* path) {
    if (g_unit.depth > 0 && path) LoseSideFile(path);
}

FILE* UnitAppendFile(const char* path) {
    return g_unit.depth > 0 && path ? AppendFileOfUnit(path) : nullptr;
}

void NoteRewrittenFiles(const std::vector<std::string>& paths) {
    if (g_unit.depth > 0) NoteRewrittenFilesIn(g_unit.folder, paths);
}

long long TakeWriteCalls() {
    return TakeWriteCallCount();
}

JournalSizes TakeJournalSizes() {
    const JournalPeaks peaks = TakeJournalPeaks();
    return {peaks.journal, peaks.record};
}

const std::string& LastFailedSave() { return g_lastFailedSave; }

long long SucceededSaves() { return g_succeededSaves; }

JournalRecovery RecoverJournal(const char* folder) {
    const std::string named = folder ? folder : "";
    const std::string realFolder = ResolvePath(folder);
    // The league is read again from its files: what a failed save kept of
    // the league as it was in memory goes, with its side files.
    if (g_unit.depth == 0 && realFolder == g_unit.folder.real) ForgetUnit();
    return Replay(named, realFolder);
}

bool FailedSaveUnsettled() { return g_unit.unsettled && g_unit.depth == 0; }

FailedSaveFate SettleFailedSave() {
    if (!FailedSaveUnsettled()) return g_lastFate;
    const bool journaled = g_unit.failureJournaled;
    const JournalRecovery replay = Replay(g_unit.folder.named, g_unit.folder.real);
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
