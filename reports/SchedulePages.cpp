/*
 * Builds the text of two schedule pages, recent results and coming games, by loading one schedule
 * day at a time and printing its heading and games. Both go to the same report file, so the text
 * of one has to be used before the other is written. The results page also converts the box score
 * and log of each game it lists into the site folder.
 */
#include "reports/SchedulePages.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "data/Globals.h"
#include "data/League.h"
#include "data/Schedule.h"
#include "data/Team.h"
#include "reports/HtmlSite.h"
#include "reports/ReportFile.h"
#include "ui/HtmlConversion.h"
#include "ui/helpers/Helpers.h"
#include "ui/helpers/NameTables.h"

namespace {

// Schedule days are numbered from 1; a day before the first has no record and
// reads as an empty day, like the days past the schedule's end.
std::unique_ptr<CScheduleDay> LoadDay(int day) {
    auto loaded = std::make_unique<CScheduleDay>();
    if (day >= 1) loaded->Load(day);
    return loaded;
}

}  // namespace

CString ScheduleDayHeading(const CScheduleDay& day) {
    return "6  " + WeekdayName(day.m_weekday) + ", " + IntToText(day.m_month) + "/" + IntToText(day.m_dayOfMonth) + "/" +
           IntToText(day.m_year) + "\n";
}

void WriteBoxScoresPage() {
    FILE* file = OpenReportFile();
    if (!file) return;
    // However the count came into the league, the page holds at most the
    // schedule's days: each day further back is one more empty heading.
    const int days = std::min(g_league->m_htmlBoxScoreDays, CHtmlOptionsRecord::kMostBoxScoreDays);
    fputs("2  BOX SCORES, LAST " + IntToText(days) + " DAYS\n", file);
    fputs("\n~\n\n", file);
    const CString leagueBox = g_appFolder + g_leagueFolder + "\\BOX\\";
    const CString site = HtmlSiteFolder();
    // Counts back from the day before the current one, newest first. Early in the schedule d falls
    // below 1, where LoadDay gives an empty day instead of reading a record.
    for (int d = g_league->m_currentDay - 1; d >= g_league->m_currentDay - days - 1; --d) {
        fputs("\n", file);
        auto day = LoadDay(d);
        fputs(ScheduleDayHeading(*day), file);
        for (const CScheduledGame& game : day->m_games) {
            if (!game.m_played) continue;
            const CString id = IntToText(game.m_gameId);
            fputs(LinkOpening("box" + id + ".htm", 10) + "   " + GetTeamName(game.m_visitorTeam) + " " +
                      IntToText(game.m_visitorRuns) + " @ " + GetTeamName(game.m_homeTeam) + " " +
                      IntToText(game.m_homeRuns) + "\xA7\n",
                  file);
            fputs(LinkOpening("log" + id + ".htm", 10) + "    (Game Log)\xA7\n", file);
            // The page names match the two links just written, so a change to either name has to
            // be made in both places.
            ConvertTextToHtml(leagueBox + "box" + id + ".txt", site + "box" + id + ".htm");
            ConvertTextToHtml(leagueBox + "log" + id + ".txt", site + "log" + id + ".htm");
        }
    }
    fclose(file);
}

void WriteUpcomingSchedulePage() {
    FILE* file = OpenReportFile();
    if (!file) return;
    fputs("2  UPCOMING SCHEDULE NEXT 10 DAYS\n", file);
    fputs("\n~\n\n", file);
    // Starts with the current day itself, whose games may be partly played, and goes on to the
    // tenth day after it.
    for (int d = g_league->m_currentDay; d <= g_league->m_currentDay + 10; ++d) {
        fputs("\n", file);
        auto day = LoadDay(d);
        fputs(ScheduleDayHeading(*day), file);
        for (const CScheduledGame& game : day->m_games) {
            // An entry with game id 0 is left out, as its team numbers would otherwise be printed
            // as a game.
            if (game.m_played || game.m_gameId == 0) continue;
            // The all-star game is known by its reserved id and gets a fixed line, without looking
            // up team names.
            if (game.m_gameId == CScheduledGame::kAllStarGameId)
                fputs("   TREBANE ALLSTAR GAME\n", file);
            else
                fputs("   " + GetTeamName(game.m_visitorTeam) + " @ " + GetTeamName(game.m_homeTeam) + " \n", file);
        }
    }
    fclose(file);
}
