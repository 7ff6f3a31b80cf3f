/*
 * Answers which club filled a team slot of the real major leagues in a given year, gives a city's
 * abbreviation, and takes the effect out of a park's factors. Two constant tables do the lookups:
 * one has a row of cities for each span of years with the same line-up, the other pairs city names
 * with codes. Both spell the cities alike, marks such as "(A)" included, so a name from
 * HistoricTeamCity can go straight to CityAbbreviation. A lookup that finds nothing gives an empty
 * text. The park function uses neither table and works on a stored park record.
 */
#include "setup/HistoricTeams.h"

#include <cstring>

#include "data/Park.h"

namespace {

// The row of 1998 uses all 30 slots. The number is both the length of each row and the bound
// HistoricTeamCity checks, so a larger league needs it raised first.
constexpr int kMostSlots = 30;

// The cities of one range of years, slot 1 first; the rest of the row is
// empty.
struct CityRow {
    // A year from 1955 to 1957, for example, lands in the row marked 1957, because the one before
    // it ends at 1954.
    int lastYear;  // the row serves every year up to this one after the row before
    // Slots a row does not name are null pointers: the row of 1961 names 18 clubs, so elements 18
    // to 29 are null. HistoricTeamCity tests for this.
    const char* cities[kMostSlots];
};

// Rows must stay in ascending order of lastYear, since the lookup stops at the first one that
// reaches the year. Within a row the American League's clubs come before the National League's,
// and from 1969 on the clubs of a division stand together. The position is the slot number, so
// moving a name gives its club another slot. The marks are part of the name, and a plain name does
// not mean a single club in that city: 1902 has "St. Louis (A)" beside "St. Louis".
const CityRow kCityRows[] = {
    // The National League alone was a major league in 1900: one league of
    // eight clubs.
    {1900,
     {"Boston (N)", "Brooklyn", "Chicago (N)", "Cincinnati", "New York (N)", "Philadelphia (N)", "Pittsburgh",
      "St. Louis"}},
    {1901,
     {"Baltimore", "Boston (A)", "Chicago (A)", "Cleveland", "Detroit", "Milwaukee", "Philadelphia (A)", "Washington",
      "Boston (N)", "Brooklyn", "Chicago (N)", "Cincinnati", "New York (N)", "Philadelphia (N)", "Pittsburgh",
      "St. Louis"}},
    {1902,
     {"Baltimore", "Boston (A)", "Chicago (A)", "Cleveland", "Detroit", "Philadelphia (A)", "St. Louis (A)",
      "Washington", "Boston (N)", "Brooklyn", "Chicago (N)", "Cincinnati", "New York (N)", "Philadelphia (N)",
      "Pittsburgh", "St. Louis"}},
    {1952,
     {"Boston (A)", "Chicago (A)", "Cleveland", "Detroit", "New York (A)", "Philadelphia (A)", "St. Louis (A)",
      "Washington", "Boston (N)", "Brooklyn", "Chicago (N)", "Cincinnati", "New York (N)", "Philadelphia (N)",
      "Pittsburgh", "St. Louis"}},
    {1953,
     {"Boston", "Chicago (A)", "Cleveland", "Detroit", "New York (A)", "Philadelphia (A)", "St. Louis (A)",
      "Washington", "Brooklyn", "Chicago (N)", "Cincinnati", "Milwaukee", "New York (N)", "Philadelphia (N)",
      "Pittsburgh", "St. Louis (N)"}},
    {1954,
     {"Baltimore", "Boston", "Chicago (A)", "Cleveland", "Detroit", "New York (A)", "Philadelphia (A)", "Washington",
      "Brooklyn", "Chicago (N)", "Cincinnati", "Milwaukee", "New York (N)", "Philadelphia (N)", "Pittsburgh",
      "St. Louis (N)"}},
    {1957,
     {"Baltimore", "Boston", "Chicago (A)", "Cleveland", "Detroit", "Kansas City", "New York (A)", "Washington",
      "Brooklyn", "Chicago (N)", "Cincinnati", "Milwaukee", "New York (N)", "Philadelphia", "Pittsburgh",
      "St. Louis"}},
    {1960,
     {"Baltimore", "Boston", "Chicago (A)", "Cleveland", "Detroit", "Kansas City", "New York (A)", "Washington",
      "Chicago (N)", "Cincinnati", "Los Angeles", "Milwaukee", "Philadelphia", "Pittsburgh", "San Francisco",
      "St. Louis"}},
    {1961,
     {"Baltimore", "Boston", "Chicago (A)", "Cleveland", "Detroit", "Kansas City", "Los Angeles (A)", "Minnesota",
      "New York (A)", "Washington", "Chicago (N)", "Cincinnati", "Milwaukee", "Los Angeles (N)", "Philadelphia",
      "Pittsburgh", "San Francisco", "St. Louis"}},
    {1964,
     {"Baltimore", "Boston", "Chicago (A)", "Cleveland", "Detroit", "Kansas City", "Los Angeles (A)", "Minnesota",
      "New York (A)", "Washington", "Chicago (N)", "Cincinnati", "Houston", "Los Angeles (N)", "Milwaukee",
      "New York (N)", "Philadelphia", "Pittsburgh", "San Francisco", "St. Louis"}},
    {1965,
     {"Baltimore", "Boston", "California", "Chicago (A)", "Cleveland", "Detroit", "Kansas City", "Minnesota",
      "New York (A)", "Washington", "Chicago (N)", "Cincinnati", "Houston", "Los Angeles", "Milwaukee",
      "New York (N)", "Philadelphia", "Pittsburgh", "San Francisco", "St. Louis"}},
    {1967,
     {"Baltimore", "Boston", "California", "Chicago (A)", "Cleveland", "Detroit", "Kansas City", "Minnesota",
      "New York (A)", "Washington", "Atlanta", "Chicago (N)", "Cincinnati", "Houston", "Los Angeles",
      "New York (N)", "Philadelphia", "Pittsburgh", "San Francisco", "St. Louis"}},
    {1968,
     {"Baltimore", "Boston", "California", "Chicago (A)", "Cleveland", "Detroit", "Minnesota", "New York (A)",
      "Oakland", "Washington", "Atlanta", "Chicago (N)", "Cincinnati", "Houston", "Los Angeles",
      "New York (N)", "Philadelphia", "Pittsburgh", "San Francisco", "St. Louis"}},
    {1969,
     {"Baltimore", "Boston", "Cleveland", "Detroit", "New York (A)", "Washington", "California", "Chicago (A)",
      "Kansas City", "Minnesota", "Oakland", "Seattle", "Chicago (N)", "Montreal", "New York (N)", "Philadelphia",
      "Pittsburgh", "St. Louis", "Atlanta", "Cincinnati", "Houston", "Los Angeles", "San Diego", "San Francisco"}},
    {1971,
     {"Baltimore", "Boston", "Cleveland", "Detroit", "New York (A)", "Washington", "California", "Chicago (A)",
      "Kansas City", "Milwaukee", "Minnesota", "Oakland", "Chicago (N)", "Montreal", "New York (N)", "Philadelphia",
      "Pittsburgh", "St. Louis", "Atlanta", "Cincinnati", "Houston", "Los Angeles", "San Diego", "San Francisco"}},
    {1976,
     {"Baltimore", "Boston", "Cleveland", "Detroit", "Milwaukee", "New York (A)", "California", "Chicago (A)",
      "Kansas City", "Minnesota", "Oakland", "Texas", "Chicago (N)", "Montreal", "New York (N)", "Philadelphia",
      "Pittsburgh", "St. Louis", "Atlanta", "Cincinnati", "Houston", "Los Angeles", "San Diego", "San Francisco"}},
    {1992,
     {"Baltimore", "Boston", "Cleveland", "Detroit", "Milwaukee", "New York (A)", "Toronto", "California",
      "Chicago (A)", "Kansas City", "Minnesota", "Oakland", "Seattle", "Texas", "Chicago (N)", "Montreal",
      "New York (N)", "Philadelphia", "Pittsburgh", "St. Louis", "Atlanta", "Cincinnati", "Houston", "Los Angeles",
      "San Diego", "San Francisco"}},
    {1993,
     {"Baltimore", "Boston", "Cleveland", "Detroit", "Milwaukee", "New York (A)", "Toronto", "California",
      "Chicago (A)", "Kansas City", "Minnesota", "Oakland", "Seattle", "Texas", "Chicago (N)", "Florida", "Montreal",
      "New York (N)", "Philadelphia", "Pittsburgh", "St. Louis", "Atlanta", "Cincinnati", "Colorado", "Houston",
      "Los Angeles", "San Diego", "San Francisco"}},
    {1996,
     {"Baltimore", "Boston", "Detroit", "New York (A)", "Toronto", "Chicago (A)", "Cleveland", "Kansas City",
      "Milwaukee", "Minnesota", "California", "Oakland", "Seattle", "Texas", "Atlanta", "Florida", "Montreal",
      "New York (N)", "Philadelphia", "Chicago (N)", "Cincinnati", "Houston", "Pittsburgh", "St. Louis", "Colorado",
      "Los Angeles", "San Diego", "San Francisco"}},
    {1997,
     {"Baltimore", "Boston", "Detroit", "New York (A)", "Toronto", "Chicago (A)", "Cleveland", "Kansas City",
      "Milwaukee", "Minnesota", "Anaheim", "Oakland", "Seattle", "Texas", "Atlanta", "Florida", "Montreal",
      "New York (N)", "Philadelphia", "Chicago (N)", "Cincinnati", "Houston", "Pittsburgh", "St. Louis", "Colorado",
      "Los Angeles", "San Diego", "San Francisco"}},
    {1998,
     {"Baltimore", "Boston", "New York (A)", "Tampa Bay", "Toronto", "Chicago (A)", "Cleveland", "Kansas City",
      "Detroit", "Minnesota", "Anaheim", "Oakland", "Seattle", "Texas", "Atlanta", "Florida", "Montreal",
      "New York (N)", "Philadelphia", "Chicago (N)", "Cincinnati", "Houston", "Milwaukee", "Pittsburgh", "St. Louis",
      "Arizona", "Colorado", "Los Angeles", "San Diego", "San Francisco"}},
};

struct CityCode {
    const char* city;
    const char* code;
};

// Each spelling used in kCityRows needs an entry here, or its club gets an empty abbreviation. The
// order is free, because names are compared whole and none occurs twice. Clubs of one city share a
// code: both "New York (A)" and "New York (N)" give "NY", so the code alone does not tell them
// apart.
const CityCode kCityCodes[] = {
    {"Anaheim", "ANA"},        {"Atlanta", "ATL"},           {"Arizona", "ARI"},
    {"Baltimore", "BAL"},      {"Boston (A)", "BOS"},        {"Boston (N)", "BOS"},
    {"Boston", "BOS"},         {"Brooklyn", "BRO"},          {"Washington", "WAS"},
    {"Philadelphia", "PHI"},   {"Philadelphia (A)", "PHI"},  {"Philadelphia (N)", "PHI"},
    {"Chicago", "CHI"},        {"Chicago (N)", "CHI"},       {"Chicago (A)", "CHI"},
    {"St. Louis", "STL"},      {"St. Louis (A)", "STL"},     {"St. Louis (N)", "STL"},
    {"Los Angeles", "LA"},     {"Los Angeles (A)", "LA"},    {"Los Angeles (N)", "LA"},
    {"New York", "NY"},        {"New York (A)", "NY"},       {"New York (N)", "NY"},
    {"Cincinnati", "CIN"},     {"Cleveland", "CLE"},         {"Detroit", "DET"},
    {"Colorado", "COL"},       {"Milwaukee", "MIL"},         {"Minnesota", "MIN"},
    {"Montreal", "MON"},       {"Kansas City", "KC"},        {"Oakland", "OAK"},
    {"California", "CAL"},     {"Houston", "HOU"},           {"Florida", "FLA"},
    {"Pittsburgh", "PIT"},     {"Seattle", "SEA"},           {"Tampa Bay", "TB"},
    {"Toronto", "TOR"},        {"Texas", "TEX"},             {"San Francisco", "SF"},
    {"San Diego", "SD"},
};

}  // namespace

// Slot 9 in 1955 passes over the rows up to 1954, takes the row of 1957 and gives element 8,
// "Brooklyn". A year before 1900 is served by the first row, as the table has no lower bound.
CString HistoricTeamCity(int slot, int year) {
    // Checked before the table is touched, because slot - 1 is used as an index.
    if (slot < 1 || slot > kMostSlots) return CString();
    for (const CityRow& row : kCityRows) {
        if (year > row.lastYear) continue;
        const char* city = row.cities[slot - 1];
        // A slot past the year's last club, such as 17 in 1902, gives an empty text.
        return city ? CString(city) : CString();
    }
    // Reached for years after 1998, the end of the last row.
    return CString();
}

// The match is exact, with case and mark: "Boston (A)" gives "BOS", "boston" an empty text.
CString CityAbbreviation(const CString& city) {
    for (const CityCode& entry : kCityCodes)
        if (strcmp(city, entry.city) == 0) return entry.code;
    return CString();
}

// A man's real line already holds the parks he played in, half of his games
// at home and half away: a park that moved the league's figures again would
// count his parks twice (a home-run factor of 109 gives every club of the
// league more home runs than any real year had).
void MakeHistoricHomeParkNeutral(int park) {
    CPark record;
    // The whole record is read first, so that saving it changes the factors and keeps the rest.
    record.Load(park);
    // Factors are percentages: 100 leaves a figure as it is, where 109 would add nine in a
    // hundred.
    for (int16_t& factor : record.m_factors) factor = 100;
    record.Save(park);
}
