#include "replay/HistoricSeason.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "data/League.h"
#include "replay/StatsDatabase.h"
#include "ui/helpers/Helpers.h"

namespace {

constexpr int kFirstYear = 1900;
constexpr int kLastYear = 1998;
constexpr int kModernGames = 162;

// The scheduled games by ranges of years: each row serves the years up to
// its own after the row before.
struct GamesRow {
    int lastYear;
    int games;
};
const GamesRow kScheduledGames[] = {
    {1903, 140}, {1917, 154},
    {1918, 128},  // the war ended the season on Labor Day
    {1919, 140}, {1960, 154}, {1971, 162},
    {1972, 156},  // the strike took the first week and a half
    {1980, 162},
    {1981, 108},  // the strike took the summer
    {1993, 162},
    {1994, 114},  // the strike ended the season in August
    {1995, 144},  // and took its first three weeks
    {1998, 162},
};

// A median this near the scheduled length is that length: clubs replayed
// their tied games and never made up some rained-out ones.
constexpr int kNearSchedule = 4;

// The most games a kept figure may hold: a season of more would not fit the
// schedule's days.
constexpr int kMostGames = 200;

// Best of nine in 1903 and 1919-1921, seven otherwise; the league series
// best of five until 1984.
int FinalSeriesLength(int year) { return year == 1903 || (year >= 1919 && year <= 1921) ? 9 : 7; }
int LeagueSeriesLength(int year) { return year <= 1984 ? 5 : 7; }

bool HistoricYear(int year) { return year >= kFirstYear && year <= kLastYear; }

}  // namespace

int HistoricScheduledGames(int year) {
    if (!HistoricYear(year)) return kModernGames;
    for (const GamesRow& row : kScheduledGames)
        if (year <= row.lastYear) return row.games;
    return kModernGames;
}

bool HistoricAllStarGame(int year) { return year >= 1933 && year != 1945; }

bool HistoricPostseason(int year) { return year >= 1903 && year != 1904 && year != 1994; }

int ClubGamesOfLines(int year, const std::vector<CImportClub>& clubs) {
    std::vector<int> starts(clubs.size(), 0);
    for (int i = 0; i < g_importPitchingLines.GetSize(); ++i) {
        const CString& line = g_importPitchingLines[i]->m_text;
        if (ImportInt(ImportFieldView(line, 2)) != year) continue;
        const CString team = ImportField(line, 3);
        const CString league = ImportField(line, 4);
        for (size_t c = 0; c < clubs.size(); ++c)
            if (TextEquals(team, clubs[c].code) && TextEquals(league, clubs[c].league)) {
                // No club plays more games than a year has days.
                starts[c] = std::min(starts[c] + ImportCount(ImportFieldView(line, 8)), 1000);
                break;
            }
    }
    std::erase(starts, 0);
    if (starts.empty()) return 0;
    std::sort(starts.begin(), starts.end());
    const size_t middle = starts.size() / 2;
    const double median = starts.size() % 2 ? starts[middle] : (starts[middle - 1] + starts[middle]) / 2.0;
    const int scheduled = HistoricScheduledGames(year);
    if (std::abs(median - scheduled) <= kNearSchedule) return scheduled;
    return std::max(2, 2 * RoundHalfUp(median / 2));
}

void SetHistoricSeasonShape(int year, int games) {
    CLeague& league = *g_league;
    league.m_realSeasonGames = static_cast<int16_t>(games >= 2 && games <= kMostGames ? games : 0);
    league.m_computerTradesOn = 0;
    const int rounds = league.m_playoffRoundCount;
    if (!HistoricPostseason(year)) {
        league.m_playoffRoundCount = 0;
        std::memset(league.m_seriesLength, 0, sizeof league.m_seriesLength);
        std::memset(league.m_roundNames, 0, sizeof league.m_roundNames);
        return;
    }
    if (rounds >= 1 && rounds <= 3) league.m_seriesLength[rounds - 1] = static_cast<uint8_t>(FinalSeriesLength(year));
    if (rounds >= 2 && rounds <= 3) league.m_seriesLength[rounds - 2] = static_cast<uint8_t>(LeagueSeriesLength(year));
}

CScheduleOffer OfferedSchedule() {
    CScheduleOffer offer;
    if (!g_league || !g_league->m_replayMode || !HistoricYear(g_league->m_year)) return offer;
    const int year = g_league->m_year;
    const int kept = g_league->m_realSeasonGames;
    // A league made before the figure was kept holds 0 there: its year's
    // schedule stands in for its database.
    offer.games = kept >= 2 && kept <= kMostGames && kept % 2 == 0 ? kept : HistoricScheduledGames(year);
    offer.allStarBreak = HistoricAllStarGame(year);
    offer.evenOpponents = true;
    return offer;
}
