/*
 * Checks the functions that turn numeric codes into display words, mostly at valid codes and just
 * outside their ranges. One table of function pointers drives the lookups, while the ordinal
 * endings have a table of their own.
 */
#include <gtest/gtest.h>

#include "ui/helpers/NameTables.h"

TEST(NameTablesTest, CodesAndDefaults) {
    struct Case {
        // Only functions that take an int and return a CString fit here. Codes without an entry
        // mostly give an empty text, but GradeLetter gives a star and QualityWord a single blank.
        CString (*table)(int);
        int code;
        const char* expected;
    } cases[] = {
        {PositionAbbrev, 1, "P "},        {PositionAbbrev, 2, "C "},           {PositionAbbrev, 12, "PR"},
        {PositionAbbrev, 13, ""},         {PositionName, 7, "Leftfield"},      {PositionName, 10, "Designated Hitter"},
        {PositionName, 0, ""},            {WeekdayName, 7, "Sunday"},          {WeekdayName, 8, ""},
        {MonthName, 9, "SEPTEMBER"},      {MonthName, 13, ""},                 {SizeWord, 1, "Almost Nonexisting"},
        {SizeWord, 10, "HUGE"},           {RatingWord, 7, "GREAT"},            {RatingWord, 0, ""},
        {GradeLetter, 5, "A"},            {GradeLetter, 1, "E"},               {GradeLetter, 6, "*"},
        {GradeLetter, 0, "*"},            {QualityWord, 5, "Brilliant"},       {QualityWord, 9, " "},
        {PitcherRoleAbbrev, 3, "CL"},     {PitcherRoleAbbrev, 4, ""},          {PitcherRoleName, 2, "Middle Reliever"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.table(c.code), c.expected) << c.code;
    EXPECT_EQ(HandName('L'), "Left");
    EXPECT_EQ(HandName('S'), "Both");
    EXPECT_EQ(HandName('X'), "");
}

// The exception for 11 to 13 does not extend to 111 to 113, which follow their last digit. Zero
// and -1 take "th".
TEST(NameTablesTest, OrdinalSuffix) {
    struct Case {
        int n;
        const char* expected;
    } cases[] = {{1, "st"},   {2, "nd"},   {3, "rd"},   {4, "th"},   {10, "th"}, {11, "th"}, {12, "th"},
                 {13, "th"},  {19, "th"},  {21, "st"},  {22, "nd"},  {23, "rd"}, {101, "st"}, {111, "st"},
                 {112, "nd"}, {113, "rd"}, {0, "th"},   {-1, "th"}};
    for (const auto& c : cases) EXPECT_EQ(OrdinalSuffix(c.n), c.expected) << c.n;
}
