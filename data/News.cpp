#include "data/News.h"

#include <cstdio>

#include "data/League.h"
#include "data/MoveNews.h"
#include "platform/files/File.h"
#include "platform/files/SaveUnit.h"
#include "ui/helpers/NameTables.h"

CString NewsDayHeading() {
    CString date;
    date.Format("6 %s %d/%d/%d :", WeekdayName(g_league->m_weekday).c_str(), g_league->m_month,
                g_league->m_dayOfMonth, g_league->m_year);
    return CString("~\n\n") + date + "\n";
}

void AppendNewsLine(const char* name, const CString& text, int32_t* memo) {
    const CString path = LeagueFilePath(name);
    NoteSideFile(path, false);
    // Inside a save unit the file stays open for the unit's other lines.
    FILE* kept = UnitAppendFile(path);
    FILE* file = kept ? kept : FileOpen(path, "a");
    if (!file) {
        // The day cannot be stored whole without its line.
        SideFileWriteFailed(path);
        return;
    }
    if (memo && *memo != g_league->m_currentDay) {
        *memo = g_league->m_currentDay;
        std::fputs(NewsDayHeading(), file);
    }
    std::fputs(text, file);
    std::fputs("\n", file);
    if (!kept) std::fclose(file);
    NoteNewsLine(name, text);
}

void CLeague::AppendNews(const CString& text) { AppendNewsLine("NEWS\\lnews.txt", text, &m_lastNewsDay); }

void CLeague::AppendInjuryNews(const CString& text) { AppendNewsLine("NEWS\\linj.txt", text, &m_lastInjuryNewsDay); }

void CLeague::AppendTransactionNews(const CString& text) {
    AppendNewsLine("NEWS\\ltrans.txt", text, &m_lastTransactionNewsDay);
}

void CLeague::AppendHistory(const CString& text) { AppendNewsLine("NEWS\\lhistory.txt", text, nullptr); }

void AppendNoHitterList(const CString& text) { AppendNewsLine("NEWS\\lnohit.txt", text, nullptr); }
void AppendThreeHomerGameList(const CString& text) { AppendNewsLine("NEWS\\l3hr.txt", text, nullptr); }
void AppendSixHitGameList(const CString& text) { AppendNewsLine("NEWS\\l6h.txt", text, nullptr); }
void AppendFifteenStrikeoutList(const CString& text) { AppendNewsLine("NEWS\\l15k.txt", text, nullptr); }
void AppendFiftyHomerSeasonList(const CString& text) { AppendNewsLine("NEWS\\l50hr.txt", text, nullptr); }
void AppendTwentyWinSeasonList(const CString& text) { AppendNewsLine("NEWS\\l20w.txt", text, nullptr); }

FILE* OpenLeagueFileToAdd(const char* path) {
    NoteSideFile(path, false);
    return FileOpen(path, "at");
}

FILE* OpenLeagueFileAnew(const char* path) {
    NoteRewrittenFiles({std::string(path)});
    return FileOpen(path, "wt");
}

void EmptyLeagueFiles(const std::vector<CString>& names) {
    std::vector<std::string> paths;
    for (const CString& name : names) paths.emplace_back(static_cast<const char*>(LeagueFilePath(name)));
    NoteRewrittenFiles(paths);
    for (const std::string& path : paths) {
        FILE* file = FileOpen(path.c_str(), "w");
        if (file) std::fclose(file);
    }
}
