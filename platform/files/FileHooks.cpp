#include "platform/files/FileHooks.h"

LeagueWriteCheck g_leagueWriteCheck = nullptr;

namespace {
RewriteFailedReport g_rewriteFailed = nullptr;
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
