#pragma once

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

// Internal to the save layer (platform/files): nothing outside it includes
// this.
//
// Side files, which a unit's work writes straight beside the journal (a
// game's box score and log, news lines), and files a unit writes anew from
// their start (a season's news files): their notes in the journal, putting
// them back when the unit is not saved, keeping what a failed save wrote
// there for the next save, and those that could not be put back (astray).
// Owns the side files' and written-anew files' lists; not the journal's
// format (Journal.h), nor the unit's end (SaveUnit.cpp).

namespace saving {

class CSideFileReplay;
struct UnitFolder;

// Whether a name below a league folder is one a day writes beside the
// league's files (a box score, a log, a news file).
bool IsSideFileName(const std::string& name);

// Puts a side file back: removed (length -1) or cut to the length it had; one
// that cannot be is left astray until it can.
void PutSideFileBackOrKeepAstray(const std::string& path, long long length);

// Puts a file of realFolder written anew back as it was: removed when it was
// not there (missing), or given its bytes again. False when it could not be
// (a full disk): the journal that holds its bytes is then kept.
bool PutPriorFileBack(const std::string& realFolder, const std::string& name, bool missing,
                      const unsigned char* bytes, size_t size);

// Puts a page moved aside (asideName, below realFolder) back by its name, or
// removes it once its unit is saved; false when it could not be put back.
bool PutPageBack(const std::string& realFolder, const std::string& name, const std::string& asideName, bool saved);

// Whether a name below a league folder is a folder a day writes side files
// in, and the pages moved aside there put back by their names, or removed
// once their unit is saved (see kAsideFoldersMagic): false, with notBack
// naming the first, when one could not be put back.
bool IsSideFolderName(const std::string& name);
bool PutPagesOfFolderBack(const std::string& realFolder, const std::string& folderName, int suffix, bool saved,
                          std::string& notBack);

// A start, once the journal of realFolder is replayed: whatever lies aside
// in its folders of side files is no unit's now, the spares of saves before
// the start among it: it goes where the page that replaced it is whole on
// the disk, and goes back by its name where not.
void RemovePagesLeftAside(const std::string& realFolder);

// What a journal's replay asks of side files and files written anew (see
// Journal.h): IsSideFileName, PutSideFileBackOrKeepAstray, PutPriorFileBack.
CSideFileReplay& SideFileReplay();

// The open unit's side files, for the unit of folder, which begins: those
// left astray are tried again, and what earlier units of the folder kept is
// written again as the unit's own (one that cannot be is put back at once,
// and the unit's save fails).
void BeginUnitSideFiles(const UnitFolder& folder);

// NoteSideFile, NoteRewrittenFiles and UnitAppendFile (SaveUnit.h) for the
// open unit of folder.
void NoteSideFileIn(const UnitFolder& folder, const char* path, bool rewritten);
void NoteRewrittenFilesIn(const UnitFolder& folder, const std::vector<std::string>& paths);
FILE* AppendFileOfUnit(const char* path);
// Puts the lines the unit added to its file of that name (see
// UnitAppendFile) in the file, before the file is opened.
void FlushAppendFileNamed(const char* path);

// Where the open unit found nothing, or moved a page aside, for a file it
// noted as written anew by path, given once: empty for a page it could not
// move aside, which is not to be touched (see FreeRewritePlace).
bool TakeFreeRewritePlace(const char* path, std::string& realPath);

// A side file of the open unit, named as the caller named it, that could not
// be written whole.
void LoseSideFile(const std::string& path);

// The unit's end: the files it added lines to are closed (one the disk did
// not take all of is lost), and its side files handed over (resolved path,
// length before the unit, -1 to remove).
void CloseAppendFiles();
std::vector<std::pair<std::string, long long>> TakeUnitSideFiles();

// Why the open unit of folder cannot be saved, as the message names the file
// (a side file lost, one kept that could not be written again, one left
// astray), or empty when it can.
std::string UnsavableBecause(const UnitFolder& folder);

// A failed save before the journal: what its unit wrote beside the folder is
// kept in memory and its side files put back.
void KeepSideFiles(const std::vector<std::pair<std::string, long long>>& sideFiles);

// The open unit's files written anew, put back as they were before it. The
// program-folder path of the first that could not be, or empty.
std::string PutPriorFilesBack(const UnitFolder& folder);

// What is kept of side files goes: of failed saves (with the lost side
// file), or the files the unit wrote anew, once its end is settled.
void ForgetKeptSideFiles();
void ForgetSideFilesOfFailedSaves();
void ForgetPriorFiles();

// Pages the open unit moved aside (see NoteSideFile): left to the journal
// when its save failed after reaching it; removed, with those left to the
// journal before, once a save has landed, before its journal goes; or
// forgotten when the journal was replayed, which removes them itself.
void LeaveAsidesToTheJournal();
void RemovePagesSetAside();
void ForgetJournalAsides();

// A save that did not wait for the disk has landed: the pages its unit
// moved aside in realFolder's folders of side files are kept as spares
// until the simulation's save that waits for the disk, as are those left to
// the journal before: the disk may not hold the pages that replaced them
// yet. RemoveSpares: they go (a save that waits for the disk, onDisk once it
// has waited; one that failed, a unit of another folder, after a wait).
void KeepPagesSetAsideAsSpares(const std::string& realFolder);
void RemoveSpares(bool onDisk);

// Whether side files were noted since the last save that waited for the
// disk, and that a flush of their file system has taken them.
bool SideFilesUnflushed();
void SideFilesFlushed();

// Whether the open unit's work noted the file at realPath as one it writes
// straight to the disk (a side file or a file written anew).
bool IsNotedSideFile(const std::string& realPath);

// Makes a missing folder below the unit's folder, noted as made by the unit.
bool MakeFolderIn(const UnitFolder& folder, const char* path);

}  // namespace saving
