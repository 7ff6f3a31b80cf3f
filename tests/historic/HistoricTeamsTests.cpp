/*
 * Checks the tables behind historic leagues, from a year to its clubs. A year goes into the
 * create-league screen, which sets its counts of leagues, divisions and teams. Numbering those
 * teams from 1 gives the slots, a slot and year give a city, and a city gives a team code. The
 * first tests pin single answers of these lookups, while the fixture tests walk the years 1900 to
 * 1998 through the whole chain and end by comparing the built clubs with an independent list by
 * year.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>
#include <string>

#include "setup/CreateLeagueScreen.h"
#include "replay/HistoricSeason.h"
#include "setup/HistoricTeams.h"
#include "tests/historic/RealClubs.h"
#include "tests/support/HeadlessScreen.h"

namespace {

// Slots count from 1 through the whole year, across leagues: 1961 has 10 and 8 clubs, so slot 18
// is the last and slot 19 gives an empty city, as does slot 0. The two ends of the years differ:
// 1850 answers as 1900 does, but 1999 has no cities.
TEST(HistoricTeams, CitiesOfSlotsAndYears) {
    struct Case {
        int slot, year;
        const char* city;
    } const cases[] = {
        {1, 1900, "Boston (N)"},    {8, 1900, "St. Louis"},       {9, 1900, ""},
        {1, 1903, "Boston (A)"},    {8, 1903, "Washington"},      {16, 1903, "St. Louis"},
        {6, 1901, "Milwaukee"},     {7, 1902, "St. Louis (A)"},   {11, 1959, "Los Angeles"},
        {9, 1968, "Oakland"},       {7, 1967, "Kansas City"},
        {7, 1952, "St. Louis (A)"}, {7, 1953, "St. Louis (A)"},   {1, 1953, "Boston"},
        {1, 1954, "Baltimore"},     {14, 1961, "Los Angeles (N)"}, {18, 1961, "St. Louis"},
        {19, 1961, ""},             {14, 1965, "Los Angeles"},     {12, 1969, "Seattle"},
        {30, 1998, "San Francisco"}, {23, 1998, "Milwaukee"},     {29, 1997, ""},
        {1, 1999, ""},              {0, 1961, ""},                 {31, 1998, ""},
        {1, 1850, "Boston (N)"},
    };
    for (const Case& c : cases) EXPECT_EQ(HistoricTeamCity(c.slot, c.year), CString(c.city)) << c.slot << " " << c.year;
}

// The lookup forgives neither case nor a trailing space; an unknown city gives an empty code, not
// an error.
TEST(HistoricTeams, CodesOfCitiesMatchExactly) {
    struct Case {
        const char* city;
        const char* code;
    } const cases[] = {
        {"Kansas City", "KC"},  {"Chicago (N)", "CHI"}, {"chicago (n)", ""}, {"Boston ", ""},
        {"Boston (A)", "BOS"},  {"Brooklyn", "BRO"},    {"San Diego", "SD"}, {"", ""},
        {"Tampa Bay", "TB"},    {"Los Angeles (A)", "LA"},
    };
    for (const Case& c : cases) EXPECT_EQ(CityAbbreviation(c.city), CString(c.code)) << c.city;
}

// The seasons the real major leagues played: their scheduled games, their
// all-star games (the first in 1933, none in 1945) and their postseasons
// (none before 1903, in 1904 or in 1994).
TEST(HistoricTeams, TheRealSeasonOfEachYear) {
    // Neighbouring years bracket a change of rule: 1903 and 1904 the step from 140 to 154 games,
    // 1932 and 1933 the first all-star game.
    struct Case {
        int year, games;
        bool allStar, postseason;
    } const cases[] = {
        {1900, 140, false, false}, {1902, 140, false, false}, {1903, 140, false, true}, {1904, 154, false, false},
        {1905, 154, false, true},  {1918, 128, false, true},  {1919, 140, false, true}, {1932, 154, false, true},
        {1933, 154, true, true},   {1945, 154, false, true},  {1961, 162, true, true},  {1981, 108, true, true},
        {1987, 162, true, true},   {1994, 114, true, false},  {1995, 144, true, true},  {1998, 162, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        EXPECT_EQ(HistoricScheduledGames(c.year), c.games);
        EXPECT_EQ(HistoricAllStarGame(c.year), c.allStar);
        EXPECT_EQ(HistoricPostseason(c.year), c.postseason);
    }
}

// Every club of every year has a code, the year's clubs fill exactly the
// team numbers of the year's structure, and no code repeats within a league.
class HistoricStructureTest : public HeadlessScreenTest {};

TEST_F(HistoricStructureTest, EveryYearsClubsFillItsStructureWithCodes) {
    // One screen serves all 99 years, so each call must overwrite the counts that the year before
    // left in it.
    CCreateLeagueScreen screen;
    for (int year = 1900; year <= 1998; ++year) {
        SCOPED_TRACE(year);
        screen.m_startingYear = year;
        screen.SetHistoricStructure();
        ASSERT_EQ(screen.m_leagueCount, year == 1900 ? 1 : 2);
        // Never reset between leagues: in 1969 the first league takes slots 1 to 12 and the second
        // starts at 13.
        int slot = 0;
        for (int l = 0; l < screen.m_leagueCount; ++l) {
            // A new set for each league, because the two may share a code, as both Chicago clubs
            // do with CHI.
            std::set<std::string> codes;
            for (int d = 0; d < screen.m_divisionCount; ++d)
                for (int t = 0; t < screen.m_teamsPerDivision[l][d]; ++t) {
                    const CString city = HistoricTeamCity(++slot, year);
                    ASSERT_FALSE(city.IsEmpty()) << "slot " << slot;
                    const CString code = CityAbbreviation(city);
                    EXPECT_FALSE(code.IsEmpty()) << city;
                    EXPECT_TRUE(codes.insert(std::string(code)).second) << city;
                }
        }
        // The slot now equals the year's number of teams, so a city one past it would mean a club
        // the structure has no place for.
        EXPECT_TRUE(HistoricTeamCity(slot + 1, year).IsEmpty()) << "slot " << slot + 1;
    }
}

TEST_F(HistoricStructureTest, StructureOfTheYear) {
    struct Case {
        int year, leagues, divisions;
        int teams[2][3];
    } const cases[] = {
        {1900, 1, 1, {{8, 0, 0}, {0, 0, 0}}},   {1901, 2, 1, {{8, 0, 0}, {8, 0, 0}}},
        {1961, 2, 1, {{10, 0, 0}, {8, 0, 0}}},  {1968, 2, 1, {{10, 0, 0}, {10, 0, 0}}},
        {1969, 2, 2, {{6, 6, 0}, {6, 6, 0}}},   {1977, 2, 2, {{7, 7, 0}, {6, 6, 0}}},
        {1993, 2, 2, {{7, 7, 0}, {7, 7, 0}}},   {1994, 2, 3, {{5, 5, 4}, {5, 5, 4}}},
        {1998, 2, 3, {{5, 5, 4}, {5, 6, 5}}},
    };
    for (const Case& c : cases) {
        CCreateLeagueScreen screen;
        screen.m_startingYear = c.year;
        screen.SetHistoricStructure();
        EXPECT_EQ(screen.m_leagueCount, c.leagues) << c.year;
        EXPECT_EQ(screen.m_divisionCount, c.divisions) << c.year;
        // Runs over the full 2 by 3 array, not the year's counts, so unused places must be 0 too:
        // in 1900 that is the whole second league.
        for (int l = 0; l < 2; ++l)
            for (int d = 0; d < 3; ++d) EXPECT_EQ(screen.m_teamsPerDivision[l][d], c.teams[l][d]) << c.year;
    }
    // Outside the real years every count is 0 and the rest stays.
    CCreateLeagueScreen screen;
    screen.m_startingYear = 1999;
    // Set beforehand so that the 3 expected below shows the call left it alone.
    screen.m_divisionCount = 3;
    screen.SetHistoricStructure();
    EXPECT_EQ(screen.m_divisionCount, 3);
    for (int l = 0; l < 2; ++l)
        for (int d = 0; d < 3; ++d) EXPECT_EQ(screen.m_teamsPerDivision[l][d], 0);
}

// The clubs a historic league of each year is built with, as the database
// names them (team code and league code), are the real clubs of the year.
TEST_F(HistoricStructureTest, TheClubsOfEveryYearAreTheRealOnes) {
    for (int year = 1900; year <= 1998; ++year) {
        SCOPED_TRACE(year);
        CCreateLeagueScreen screen;
        screen.m_startingYear = year;
        screen.SetHistoricStructure();
        std::vector<RealClub> built;
        for (const CImportClub& club : screen.HistoricClubs()) built.push_back({club.code.str(), club.league.str()});
        // Both lists are sorted by league, then code, so slot order does not matter, but a missing
        // or doubled club still does.
        std::sort(built.begin(), built.end());
        std::vector<RealClub> real = RealClubsOf(year);
        std::sort(real.begin(), real.end());
        // Joined as "BAL/A BOS/A ..." so that a failure prints both full lists of the year.
        std::string builtText, realText;
        for (const RealClub& c : built) builtText += c.code + "/" + c.league + " ";
        for (const RealClub& c : real) realText += c.code + "/" + c.league + " ";
        EXPECT_EQ(builtText, realText);
    }
}

}  // namespace
