/*
 * Translates the numeric codes and letters of the game's data into words for the screens. Each
 * code function passes its own constant table to Lookup, which does the bounds check and picks the
 * fallback text, so a bad code yields a harmless text instead of a read outside the table. Hand
 * letters and ordinal endings are chosen by switches instead.
 */
#include "ui/helpers/NameTables.h"

#include <array>
#include <initializer_list>

namespace {

// Looks up code in a 1-based table; anything outside gives the default.
template <size_t N>
CString Lookup(const std::array<const char*, N>& table, int code, const char* fallback = "") {
    // Code 1 reads element 0 and code N the last one. The size in a table's type must match its
    // number of texts, because a missing text would be a null pointer that this check does not
    // catch.
    if (code < 1 || code > static_cast<int>(N)) return CString(fallback);
    return CString(table[code - 1]);
}

// One-letter positions carry a trailing blank so that each abbreviation is two characters long.
// The order matches kPositionName, so one code serves both tables.
const std::array<const char*, 12> kPositionAbbrev = {"P ", "C ", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH", "PH", "PR"};
const std::array<const char*, 12> kPositionName = {"Pitcher",    "Catcher",     "First Base",       "Second Base",
                                                   "Third Base", "Shortstop",   "Leftfield",        "Centerfield",
                                                   "Rightfield", "Designated Hitter", "Pinch Hitter", "Pinch Runner"};
const std::array<const char*, 7> kWeekday = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
const std::array<const char*, 12> kMonth = {"JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
                                            "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};
const std::array<const char*, 10> kSize = {"Almost Nonexisting", "Tiny", "Small", "Below Average", "Average",
                                           "Slightly Above Average", "Good", "Big", "Really Big", "HUGE"};
const std::array<const char*, 7> kRating = {"Extremely Poor", "Poor", "Fair", "Average", "Good", "Very Good", "GREAT"};
const std::array<const char*, 5> kGrade = {"E", "D", "C", "B", "A"};
const std::array<const char*, 5> kQuality = {"Poor", "Fair", "Average", "Good", "Brilliant"};
const std::array<const char*, 3> kRoleAbbrev = {"SP", "MR", "CL"};
const std::array<const char*, 3> kRoleName = {"Starter", "Middle Reliever", "Closer"};

}  // namespace

CString PositionAbbrev(int code) { return Lookup(kPositionAbbrev, code); }
CString PositionName(int code) { return Lookup(kPositionName, code); }
CString WeekdayName(int code) { return Lookup(kWeekday, code); }
CString MonthName(int code) { return Lookup(kMonth, code); }
CString SizeWord(int code) { return Lookup(kSize, code); }
CString RatingWord(int code) { return Lookup(kRating, code); }
// Grades rise with the code, from 1 for E to 5 for A; a code outside that range shows as a star.
CString GradeLetter(int code) { return Lookup(kGrade, code, "*"); }
CString QualityWord(int code) { return Lookup(kQuality, code, " "); }
CString PitcherRoleAbbrev(int code) { return Lookup(kRoleAbbrev, code); }
CString PitcherRoleName(int code) { return Lookup(kRoleName, code); }

// The match is case-sensitive, and a letter other than these three gives an empty text.
CString HandName(char letter) {
    switch (letter) {
        case 'L': return "Left";
        case 'R': return "Right";
        case 'S': return "Both";
        default: return "";
    }
}

CString OrdinalSuffix(int n) {
    // Tested before the last digit, which would otherwise turn 11, 12 and 13 into 11st, 12nd and
    // 13rd.
    if (n >= 10 && n <= 19) return "th";
    if (n < 0) return "th";
    switch (n % 10) {
        case 1: return "st";
        case 2: return "nd";
        case 3: return "rd";
        default: return "th";
    }
}
