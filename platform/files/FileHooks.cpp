/*
 * Holds one function pointer per hook, null until a layer above sets it, and passes the file
 * layer's calls on to it; while one is null, its notice or report does nothing.
 */
#include "platform/files/FileHooks.h"

// Outside the unnamed namespace because the inline MayChangeFile in the header reads it directly.
LeagueWriteCheck g_leagueWriteCheck = nullptr;

namespace {
RewriteFailedReport g_rewriteFailed = nullptr;
RewritePlaceCheck g_rewritePlace = nullptr;
FileOpenNotice g_openNotice = nullptr;
}  // namespace

LeagueWriteCheck SetLeagueWriteCheck(LeagueWriteCheck check) {
    const LeagueWriteCheck previous = g_leagueWriteCheck;
    g_leagueWriteCheck = check;
    return previous;
}

void SetRewriteFailedReport(RewriteFailedReport report) { g_rewriteFailed = report; }

void ReportRewriteFailed(const char* path) {
    if (g_rewriteFailed) g_rewriteFailed(path);
}

void SetRewritePlaceCheck(RewritePlaceCheck check) { g_rewritePlace = check; }

// With no check installed this is false and realPath stays as it was.
bool FreeRewritePlace(const char* path, std::string& realPath) { return g_rewritePlace && g_rewritePlace(path, realPath); }

void SetFileOpenNotice(FileOpenNotice notice) { g_openNotice = notice; }

void NoticeFileOpen(const char* path) {
    if (g_openNotice) g_openNotice(path);
}

namespace {
DiskWaitNotice g_diskWait = nullptr;
}  // namespace

void SetDiskWaitNotice(DiskWaitNotice notice) { g_diskWait = notice; }

void NoticeDiskWait(int fd, const char* folder) {
    if (g_diskWait) g_diskWait(fd, folder);
}
