/*
 * Turns codes counted from 1, hand letters and numbers into display words, with a fallback text
 * for unknown codes.
 */
#pragma once

#include "platform/text/CString.h"

CString PositionAbbrev(int code);
CString PositionName(int code);
CString WeekdayName(int code);
CString MonthName(int code);
CString SizeWord(int code);
CString RatingWord(int code);
CString GradeLetter(int code);
CString QualityWord(int code);
CString HandName(char letter);
CString PitcherRoleAbbrev(int code);
CString PitcherRoleName(int code);
CString OrdinalSuffix(int n);
