#pragma once

#include <cstddef>
#include <string>

// What the file layer asks of, and tells, the layers above it without
// knowing them: the file layer knows nothing of leagues or saves, and those
// who do install the answers.

// Whether a change may be made. What holds the open league's files to their
// rule (WriteGuard.h) installs the check while a league is open; nothing is
// asked while none is.
//
// A change is any of: a file opened for writing (made, written over, added
// to), a folder made, a file copied in, a folder moved or removed. realPath
// is the path as ResolvePath (Path.h) gave it; what says which change, for
// the report ("written", "made", "copied", "moved", "removed").
using LeagueWriteCheck = bool (*)(const std::string& realPath, const char* what);

// Installs the check (null: every change may be made). Returns the one it
// replaces.
LeagueWriteCheck SetLeagueWriteCheck(LeagueWriteCheck check);

extern LeagueWriteCheck g_leagueWriteCheck;

// Asked by the file layer before each change: false refuses it, and the
// file layer then makes none of it.
inline bool MayChangeFile(const std::string& realPath, const char* what) {
    return !g_leagueWriteCheck || g_leagueWriteCheck(realPath, what);
}

// Told when a file written anew (FileOpenRewrite, File.h), named as its
// caller named it, could not be written whole. The save layer installs it:
// the work of the save that file belongs to is not whole.
using RewriteFailedReport = void (*)(const char* path);
void SetRewriteFailedReport(RewriteFailedReport report);
void ReportRewriteFailed(const char* path);

// Asked by FileOpenRewrite before it looks for the file: the save layer,
// which has just looked at the place of a file it noted as written anew and
// found nothing there, or moved the page that was there aside, gives its
// path as ResolvePath would (realPath), once: the file is then made there
// without another look. An empty realPath: the page there could not be moved
// aside, and is not to be touched. False: the file is looked for as any
// other.
using RewritePlaceCheck = bool (*)(const char* path, std::string& realPath);
void SetRewritePlaceCheck(RewritePlaceCheck check);
bool FreeRewritePlace(const char* path, std::string& realPath);

// Told by every opener of the file layer (FileOpen, FileOpenRewrite,
// CFile::Open, FileLength, CopyFileTo) of the file it is about to open or
// look at, named as its caller named it: the save layer holds lines it adds
// to files of that name in memory for a while (see UnitAppendFile), and puts
// them in the file first.
using FileOpenNotice = void (*)(const char* path);
void SetFileOpenNotice(FileOpenNotice notice);
void NoticeFileOpen(const char* path);

// Told after each wait for the disk the file layer makes: fd names the file
// it waited for, or is -1 when it waited for the whole file system that
// holds folder. A test that plays a power cut installs it: what the disk
// holds changes at these moments only.
using DiskWaitNotice = void (*)(int fd, const char* folder);
void SetDiskWaitNotice(DiskWaitNotice notice);
void NoticeDiskWait(int fd, const char* folder);
