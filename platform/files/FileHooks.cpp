#include "platform/files/FileHooks.h"

LeagueWriteCheck g_leagueWriteCheck = nullptr;

namespace {
RewriteFailedReport g_rewriteFailed = nullptr;
RewritePlaceCheck g_rewritePlace = nullptr;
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

bool FreeRewritePlace(const char* path, std::string& realPath) { return g_rewritePlace && g_rewritePlace(path, realPath); }
