/*
 * Adds lines to the league's text pages, under dated day headings where the caller passes a memo
 * of the last day headed. Today's lines are appended; those of an earlier day go in by reading the
 * whole page, finding or making that day's heading and rewriting the page. A day is found again by
 * its heading's exact text, so HeadingOf, kHeadingStart and HeadingDate must change together.
 */
#include "data/News.h"

#include <cstdio>
#include <string>

#include "data/League.h"
#include "data/MoveNews.h"
#include "platform/files/File.h"
#include "platform/files/SaveUnit.h"
#include "ui/helpers/NameTables.h"

namespace {

const int kMonthLength[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// The league's date on a day of the season: its weekday, month and day of
// the month, counted back from today's a day at a time, as the days' ends
// counted them on.
struct CNewsDate {
    int weekday, month, dayOfMonth;
};
CNewsDate NewsDateOf(int day) {
    CNewsDate date = {g_league->m_weekday, g_league->m_month, g_league->m_dayOfMonth};
    // With today at weekday 1, 5/1, a day two back goes to 7, 4/30, then 6, 4/29. Today and later
    // days skip the loop and get today's date.
    for (int back = g_league->m_currentDay - day; back > 0; --back) {
        date.weekday = date.weekday <= 1 ? 7 : date.weekday - 1;
        if (--date.dayOfMonth < 1) {
            date.month = date.month <= 1 ? 12 : date.month - 1;
            date.dayOfMonth = MonthLength(date.month);
        }
    }
    return date;
}

CString HeadingOf(const CNewsDate& date) {
    CString line;
    line.Format("6 %s %d/%d/%d :", WeekdayName(date.weekday).c_str(), date.month, date.dayOfMonth, g_league->m_year);
    return CString("~\n\n") + line + "\n";
}

// The month and day of the month of a heading's line ("6 Saturday 4/4/2000 :"),
// or false.
bool HeadingDate(const std::string& text, size_t at, int& month, int& dayOfMonth) {
    // Cut to one line first, because sscanf's spaces would skip a line end and take numbers from
    // the next line.
    const size_t end = text.find('\n', at);
    const std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
    char weekday[16] = {};
    int year = 0;
    return std::sscanf(line.c_str(), "6 %15s %d/%d/%d :", weekday, &month, &dayOfMonth, &year) == 4;
}

}  // namespace

// February has 28 days in every year, and a month outside 1 to 12 gets 31.
int MonthLength(int month) { return month >= 1 && month <= 12 ? kMonthLength[month] : 31; }

CString NewsDayHeading() { return NewsDayHeadingOf(g_league->m_currentDay); }

CString NewsDayHeadingOf(int day) { return HeadingOf(NewsDateOf(day)); }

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
    // With the memo at 11 on day 12, the first line writes the heading and sets 12, so the day's
    // later lines go straight below it. A null memo writes no heading.
    if (memo && *memo != g_league->m_currentDay) {
        *memo = g_league->m_currentDay;
        std::fputs(NewsDayHeading(), file);
    }
    std::fputs(text, file);
    std::fputs("\n", file);
    if (!kept) std::fclose(file);
    // NoteNewsLine knows pages by their "NEWS\" names, so it gets name, not path.
    NoteNewsLine(name, text, g_league ? g_league->m_currentDay : 0);
}

namespace {
const std::string kHeadingStart = "~\n\n6 ";
}  // namespace

std::string ReadNewsFile(const char* name) {
    std::string page;
    if (FILE* file = FileOpen(LeagueFilePath(name), "rb")) {
        char buffer[4096];
        for (size_t read; (read = std::fread(buffer, 1, sizeof buffer, file)) > 0;) page.append(buffer, read);
        std::fclose(file);
    }
    return page;
}

// Sets end at the "~" of the next heading, or at the page's end, so text inserted there becomes
// the day's last. Without the heading, begin and end stay as they were.
bool DayLinesAt(const std::string& page, int day, size_t& begin, size_t& end) {
    const std::string heading(static_cast<const char*>(NewsDayHeadingOf(day)));
    const size_t at = page.find(heading);
    if (at == std::string::npos) return false;
    begin = at + heading.size();
    end = page.find(kHeadingStart, begin);
    if (end == std::string::npos) end = page.size();
    return true;
}

void RewriteNewsFile(const char* name, const std::string& page) {
    const CString path = LeagueFilePath(name);
    FILE* file = OpenLeagueFileAnew(path);
    const bool written = file && std::fwrite(page.data(), 1, page.size(), file) == page.size();
    // fclose can fail where fwrite did not, as buffered bytes go out then. The else keeps one
    // failure from being reported twice.
    if (file && std::fclose(file) != 0) SideFileWriteFailed(path);
    else if (!written) SideFileWriteFailed(path);
}

void WriteNewsLinesOfDay(const char* name, int day, const std::vector<CString>& texts, int32_t* memo) {
    if (texts.empty()) return;
    // A day not known (0) is treated as today. AppendNewsLine notes these lines itself, hence the
    // early return.
    if (day <= 0 || day >= g_league->m_currentDay) {
        for (const CString& text : texts) AppendNewsLine(name, text, memo);
        return;
    }
    std::string page = ReadNewsFile(name);
    std::string lines;
    for (const CString& text : texts) lines += std::string(static_cast<const char*>(text)) + "\n";
    size_t begin = 0, end = 0;
    if (DayLinesAt(page, day, begin, end)) {
        page.insert(end, lines);
    } else {
        // A heading of its own, before the first of a later day.
        const CNewsDate date = NewsDateOf(day);
        // For 4/3 on a page headed 4/2 and 4/5, the search passes 4/2 and stops at 4/5. The year
        // is not compared, and a heading that cannot be read is passed over.
        size_t at = page.find(kHeadingStart);
        for (; at != std::string::npos; at = page.find(kHeadingStart, at + 1)) {
            int month = 0, dayOfMonth = 0;
            if (HeadingDate(page, at + 3, month, dayOfMonth) &&
                (month > date.month || (month == date.month && dayOfMonth > date.dayOfMonth)))
                break;
        }
        // The memo moves only forward, for a heading put last on the page. It stays before today,
        // so today's first line still writes its own heading.
        if (at == std::string::npos && memo && *memo < day) *memo = day;
        page.insert(at == std::string::npos ? page.size() : at, std::string(static_cast<const char*>(HeadingOf(date))) + lines);
    }
    RewriteNewsFile(name, page);
    for (const CString& text : texts) NoteNewsLine(name, text, day);
}

void CLeague::AppendNews(const CString& text) { AppendNewsLine("NEWS\\lnews.txt", text, &m_lastNewsDay); }

void CLeague::AppendInjuryNews(const CString& text) { AppendNewsLine("NEWS\\linj.txt", text, &m_lastInjuryNewsDay); }

void CLeague::AppendTransactionNews(const CString& text) {
    AppendNewsLine("NEWS\\ltrans.txt", text, &m_lastTransactionNewsDay);
}

void CLeague::AppendHistory(const CString& text) { AppendNewsLine("NEWS\\lhistory.txt", text, nullptr); }

// These lists have no memo, so no day headings, and their names match no page that NoteNewsLine
// gathers.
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
    // Must come before the open, because "wt" empties the file at once.
    NoteRewrittenFiles({std::string(path)});
    return FileOpen(path, "wt");
}

void EmptyLeagueFiles(const std::vector<CString>& names) {
    std::vector<std::string> paths;
    for (const CString& name : names) paths.emplace_back(static_cast<const char*>(LeagueFilePath(name)));
    // All the paths are noted in one call before the first file is emptied.
    NoteRewrittenFiles(paths);
    for (const std::string& path : paths) {
        FILE* file = FileOpen(path.c_str(), "w");
        if (file) std::fclose(file);
    }
}
