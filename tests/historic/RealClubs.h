#pragma once

#include <sstream>
#include <string>
#include <vector>

// The clubs of the major leagues by year, from the public record: the team
// codes of the American League (league code "A") and the National League
// ("N"), as a converted statistics database names them. In 1900 only the
// National League was a major league.
struct RealClubsOfYears {
    int firstYear, lastYear;
    const char* american;
    const char* national;
};

inline constexpr RealClubsOfYears kRealClubs[] = {
    {1900, 1900, "", "BOS BRO CHI CIN NY PHI PIT STL"},
    {1901, 1901, "BAL BOS CHI CLE DET MIL PHI WAS", "BOS BRO CHI CIN NY PHI PIT STL"},
    {1902, 1902, "BAL BOS CHI CLE DET PHI STL WAS", "BOS BRO CHI CIN NY PHI PIT STL"},
    {1903, 1952, "BOS CHI CLE DET NY PHI STL WAS", "BOS BRO CHI CIN NY PHI PIT STL"},
    {1953, 1953, "BOS CHI CLE DET NY PHI STL WAS", "BRO CHI CIN MIL NY PHI PIT STL"},
    {1954, 1954, "BAL BOS CHI CLE DET NY PHI WAS", "BRO CHI CIN MIL NY PHI PIT STL"},
    {1955, 1957, "BAL BOS CHI CLE DET KC NY WAS", "BRO CHI CIN MIL NY PHI PIT STL"},
    {1958, 1960, "BAL BOS CHI CLE DET KC NY WAS", "CHI CIN LA MIL PHI PIT SF STL"},
    {1961, 1961, "BAL BOS CHI CLE DET KC LA MIN NY WAS", "CHI CIN LA MIL PHI PIT SF STL"},
    {1962, 1964, "BAL BOS CHI CLE DET KC LA MIN NY WAS", "CHI CIN HOU LA MIL NY PHI PIT SF STL"},
    {1965, 1965, "BAL BOS CAL CHI CLE DET KC MIN NY WAS", "CHI CIN HOU LA MIL NY PHI PIT SF STL"},
    {1966, 1967, "BAL BOS CAL CHI CLE DET KC MIN NY WAS", "ATL CHI CIN HOU LA NY PHI PIT SF STL"},
    {1968, 1968, "BAL BOS CAL CHI CLE DET MIN NY OAK WAS", "ATL CHI CIN HOU LA NY PHI PIT SF STL"},
    {1969, 1969, "BAL BOS CAL CHI CLE DET KC MIN NY OAK SEA WAS", "ATL CHI CIN HOU LA MON NY PHI PIT SD SF STL"},
    {1970, 1971, "BAL BOS CAL CHI CLE DET KC MIL MIN NY OAK WAS", "ATL CHI CIN HOU LA MON NY PHI PIT SD SF STL"},
    {1972, 1976, "BAL BOS CAL CHI CLE DET KC MIL MIN NY OAK TEX", "ATL CHI CIN HOU LA MON NY PHI PIT SD SF STL"},
    {1977, 1992, "BAL BOS CAL CHI CLE DET KC MIL MIN NY OAK SEA TEX TOR", "ATL CHI CIN HOU LA MON NY PHI PIT SD SF STL"},
    {1993, 1996, "BAL BOS CAL CHI CLE DET KC MIL MIN NY OAK SEA TEX TOR",
     "ATL CHI CIN COL FLA HOU LA MON NY PHI PIT SD SF STL"},
    {1997, 1997, "ANA BAL BOS CHI CLE DET KC MIL MIN NY OAK SEA TEX TOR",
     "ATL CHI CIN COL FLA HOU LA MON NY PHI PIT SD SF STL"},
    {1998, 1998, "ANA BAL BOS CHI CLE DET KC MIN NY OAK SEA TB TEX TOR",
     "ARI ATL CHI CIN COL FLA HOU LA MIL MON NY PHI PIT SD SF STL"},
};

// One club: team code and league code.
struct RealClub {
    std::string code, league;
    bool operator<(const RealClub& other) const {
        return league != other.league ? league < other.league : code < other.code;
    }
    bool operator==(const RealClub& other) const { return code == other.code && league == other.league; }
};

// The clubs of a year from 1900 to 1998, those of league A first, each
// league's in the order of their codes.
inline std::vector<RealClub> RealClubsOf(int year) {
    std::vector<RealClub> clubs;
    for (const RealClubsOfYears& row : kRealClubs) {
        if (year < row.firstYear || year > row.lastYear) continue;
        for (const auto& [codes, league] : {std::pair{row.american, "A"}, std::pair{row.national, "N"}}) {
            std::istringstream words(codes);
            for (std::string code; words >> code;) clubs.push_back({code, league});
        }
    }
    return clubs;
}
