#pragma once

#include <cstdio>
#include <string>
#include <vector>

// Reads and writes at a position in a record file, and the all-or-nothing
// saving of a unit of work (a simulated day, a game, the end of a
// simulation, quitting).
//
// Outside a save unit, reads and writes go straight to the file. While a unit
// is open, files of the unit's folder are held in memory: each is read once,
// reads and writes after that are served from memory, and the end of the
// unit writes every change at once: first all of them to a journal in the
// folder, flushed to the disk, then each in its place, then the journal is
// removed. A kill at any moment leaves either the files as they were before
// the unit, or a complete journal that RecoverJournal replays at the next
// start: never a mix.

// Reads up to size bytes at offset; bytes past the end of the file are left
// as they were. Returns how many bytes the file held there (0 for a missing
// file).
int ReadFileBytes(const char* path, long long offset, unsigned char* bytes, int size);

// Writes size bytes at offset, creating the file when missing; a gap past the
// end reads back as zeros. Outside a unit, false when the write failed.
bool WriteFileBytes(const char* path, long long offset, const unsigned char* bytes, int size);

// Writes, of size bytes at offset, those that differ from what the file holds
// there (with the open unit's writes over it), in stretches that take in
// unchanged stretches shorter than joinGap between two. Only the blocks of
// blockSize bytes listed in blocks (their numbers from offset, in order; all
// when null) are looked at: the others are known to be the same. A large
// file is compared in memory. Where the file holds fewer bytes there, all are
// written. Returns as WriteFileBytes.
bool WriteChangedFileBytes(const char* path, long long offset, const unsigned char* bytes, int size,
                           const int* blocks, int blockCount, int blockSize, int joinGap);

// Asks the memory for what a large file the open unit has mapped holds in
// the listed blocks, which WriteChangedFileBytes is to compare soon.
// Nothing else.
void PrefetchFileBytes(const char* path, long long offset, const int* blocks, int blockCount, int blockSize);

// Opens a save unit over the files of folder. Units nest: only the outermost
// end saves.
void BeginSaveUnit(const char* folder);

// Ends a unit; the outermost end saves. False when the save failed: the files
// hold the last complete save (or a complete journal that replays it), the
// changes stay in memory, and the next unit's end tries again with them,
// unless SettleFailedSave forgets them first. What a unit whose save failed
// before its journal wrote beside the folder (see NoteSideFile) is held in
// memory as well, and the next unit of the folder writes it again when it
// begins. A unit that lost a side file (see SideFileWriteFailed) is not saved,
// nor is any later unit of its folder until its changes are forgotten
// (SettleFailedSave, another folder's unit, RecoverJournal). Nor is a unit
// saved while a side file of a failed save could not be put back (its folder
// not writable): each unit's beginning tries again.
// A unit that wrote files beside the folder (NoteSideFile,
// NoteRewrittenFiles) is a save though it changes no record: it is saved when
// its record, empty, reaches the journal, and fails when the journal cannot
// take it or a note of those files. A save that succeeds is in place and its
// journal removed when it returns,
// so the files agree without any journal. With waitForDisk the save (and
// every earlier one) is on the disk when it returns, safe from a power cut as
// well; without, it is safe from a kill of the program, which is what the days
// inside a longer simulation need: waiting for the disk after each of them
// would cost more than simulating it. Such a save keeps the pages its unit
// wrote over (see NoteSideFile), moved aside, once it lands: a power cut
// before the next wait for the disk finds the league as before its day, and
// them as its pages. A save that waits for the disk has the pages and files
// of the saves before it on the disk before its record reaches the journal;
// it removes those kept then, and one that fails and a unit of another
// folder remove them once they have waited for the disk. A start
// (RecoverJournal) removes any a kill left where the page that replaced it
// is whole on the disk, and puts it back by its name where not.
bool EndSaveUnit(bool waitForDisk = true);

bool SaveUnitOpen();

// Notes a file the open unit's work writes straight to the disk, outside the
// journal (a game's box score and log, a news line), before it is written.
// Only these files, in the folder's BOX and NEWS folders, are noted.
// When the unit's save fails before its changes reach the journal, the file
// goes back to the length it had, or is removed when it was missing; one
// written anew from its start (rewritten) over a file that was there (last
// season's box score of the same number) gets what it held back, as a file
// noted with NoteRewrittenFiles does, so that nothing is left of the work
// that was not saved and nothing the user kept is lost; changes that reached the journal are replayed, and
// their side files stay. The note goes to the journal as well (one small
// write), so that a start after a kill puts the file back the same way unless
// the unit's changes follow it there. A missing BOX or NEWS folder is made
// again for a file the unit writes there anew. Outside a unit, nothing.
void NoteSideFile(const char* path, bool rewritten);

// Tells the open unit that a file noted with NoteSideFile, named as it was
// there, could not be written whole (a full disk): the unit's work can then
// not be saved whole, and is not saved. Outside a unit, or for a file not
// noted, nothing.
void SideFileWriteFailed(const char* path);

// Whether the open unit noted the file at realPath (as ResolvePath gave it)
// as one its work writes straight to the disk (NoteSideFile,
// NoteRewrittenFiles): of the folder's files, the only ones the file layer
// may change while the unit is open (WriteGuard.h). False outside a unit.
bool SaveUnitNoted(const std::string& realPath);

// Makes a missing folder below the open unit's folder for files its work
// writes there anew (NoteRewrittenFiles): the exchange folder a league made
// by hand may lack. It stays, empty, when the save fails, as a side file's
// folder does. False outside a unit, for a folder elsewhere, or when it
// cannot be made.
bool MakeUnitFolder(const char* path);

// A file the open unit adds lines to (a news file), opened for adding once
// and closed at the unit's end, before its save: a simulated day adds
// thousands of lines to a few dozen files. The caller neither flushes nor
// closes it: its lines reach the file in a few calls, at the latest by the
// unit's end, and before the program opens a file of that name (to read it,
// empty it or write it anew). Null outside a unit, or when the file cannot be
// opened.
FILE* UnitAppendFile(const char* path);

// The program-folder path of the file whose write failed last (empty when
// none), for the message that says so.
const std::string& LastFailedSave();

// The program-folder path of a file a failed save wrote anew that could not
// be put back as it was (a full disk), or empty: the folder's journal holds
// what the file held and stays; each unit of the folder as it begins, and a
// start, try again, and no save of the folder is made until it is back.
const std::string& FileNotPutBack();

// How many saves have succeeded so far: a failure after one is a new failure.
long long SucceededSaves();

enum class JournalRecovery { None, Replayed, Dropped, Failed };

// At start-up or when a league is opened: a complete journal left in folder
// by a save that was cut short is written in place and removed; an incomplete
// one is dropped, which leaves the files as the last complete save left them.
// Side files noted after its last complete save are put back (see
// NoteSideFile) before the journal goes; what the replayed saves wrote beside
// the folder is on the disk first. Whatever lies aside in the folder's BOX
// and NEWS folders after that is no unit's, and goes. Changes kept from a failed save of the
// folder's files are forgotten: the league is read again from its files.
// Failed when a file it names cannot be written: when that is known before
// the replay (a file or the folder not writable) nothing is written;
// LastFailedSave names the file, and the journal stays for the next start.
JournalRecovery RecoverJournal(const char* folder);

// The largest journal the saves since the last call left (bytes), and the
// largest single save's record in it; the call starts both again at 0. A
// journal that held more than the save under way would be larger than its
// record.
struct JournalSizes {
    long long journal = 0;
    long long record = 0;
};
JournalSizes TakeJournalSizes();

// The calls that wrote to a file here since the last call (the journal, the
// files written in place, a replay, the writes outside a unit); the call
// starts the count again at 0. A day's save of a large file counts each call
// that hands the system its writes, however many it takes.
long long TakeWriteCalls();

// The bytes the saves of this process handed the system with calls that
// /proc/self/io does not count among those it wrote (its wchar): what a
// day's save writes in place to the player file. Never starts again.
long long BytesWrittenUncounted();

// Whether a day's save hands the system the pages its changes touch, each to
// its place, many to a call; where the system makes no context for such
// calls, it joins its changes with the bytes between them.
bool SavesWriteOnlyTheirPages();

// The waits for the disk to hold what was written here (a file's, or its
// file system's) since the last call; the call starts the count again at 0.
long long TakeSyncCalls();

// What became of a failed save's changes once it is settled.
enum class FailedSaveFate {
    Undone,  // the files hold the save before it: the league is read again from them
    Landed,  // its journal put them in place after all: the save holds
    Kept,    // the journal holds them and cannot put them in place yet: the
             // next save lands them with its own, and meanwhile every read
             // and write of the folder's files goes through them
};

// Whether the last save failed and has not been settled.
bool FailedSaveUnsettled();

// Settles the last failed save, once: a journal it or an earlier save left
// is finished, as at a start (see RecoverJournal); when that cannot be done,
// the changes are kept. Otherwise what the failed save held in memory goes,
// and its work is undone, or landed when its journal held it. A failed save is
// never written later in part. Returns the fate (again, when called again).
FailedSaveFate SettleFailedSave();

// The journal's file name in the league folder.
extern const char* const kJournalName;

// Notes files of the folder the open unit is about to empty or write anew
// from their start outside the journal (a season's news files, emptied for the
// next season), before any of them is touched: what each holds goes to the
// journal, waited for, and they are put back as they were, lines the unit adds
// to them afterwards and all, when the unit is not saved: by its end when its
// save fails before its changes reach the journal, or at the next start after
// a kill. Once the unit is saved they stay as it left them. Outside a unit,
// nothing.
void NoteRewrittenFiles(const std::vector<std::string>& paths);

// The length of a file with the open unit's writes over it (-1 for a
// missing file), or with a kept failed save's (see FailedSaveFate::Kept), as
// its bytes are read; otherwise as FileLength (platform/files/Folder.h).
long long UnitFileLength(const char* path);
