#include "platform/files/FileHooks.h"

LeagueWriteCheck g_leagueWriteCheck = nullptr;

namespace {
RewriteFailedReport g_rewriteFailed = nullptr;
RewritePlaceCheck g_rewritePlace = nullptr;
RewriteSpareTaker g_spareTaker = nullptr;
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

bool FreeRewritePlace(const char* path, std::string& realPath, bool& intoSpare) {
    intoSpare = false;
    return g_rewritePlace && g_rewritePlace(path, realPath, intoSpare);
}

void SetRewriteSpareTaker(RewriteSpareTaker taker) { g_spareTaker = taker; }

int TakeRewriteSpare(const std::string& realPath, size_t size, long long& length) {
    return g_spareTaker ? g_spareTaker(realPath, size, length) : -1;
}

void SetFileOpenNotice(FileOpenNotice notice) { g_openNotice = notice; }

void NoticeFileOpen(const char* path) {
    if (g_openNotice) g_openNotice(path);
}
