#pragma once

#include <cstdint>
#include <cstdio>

#include "platform/crt/Random.h"
#include "platform/text/CString.h"

// Numbers
// x rounded to the nearest whole number, halves up. Beyond the int range the
// result is held to its ends. Inline: a game rounds and draws thousands of
// times.
int RoundHalfUpWide(double x);
inline int RoundHalfUp(double x) {
    // Within the int range the whole part is the truncating conversion and
    // the fraction what is left, both exact: no call into the maths library.
    if (x > -2147483648.0 && x < 2147483647.0) {
        const int truncated = static_cast<int>(x);
        return x - truncated >= 0.5 ? truncated + 1 : truncated;
    }
    return RoundHalfUpWide(x);
}
// 1..n, from one draw of the run-time generator.
inline int RandomInt(int n) {
    const int r = CrtRand();
    return RoundHalfUp(r / static_cast<double>(CRT_RAND_MAX) * (n - 1)) + 1;
}
bool CoinFlip();
// x truncated toward zero, held to the int range (NaN gives 0).
int SaturatingInt(double x);
// total + amount, held to the int range: a damaged price or salary cannot
// wrap a team's money round.
void AddMoney(int32_t& total, int amount);
int RoundToHundred(double x);
bool InRange(int x, int lo, int hi);
// Day of the week of a date of the Gregorian calendar, 1 Monday .. 7 Sunday.
int Weekday(int year, int month, int day);

// Text from numbers
CString IntToText(int n);
CString FormatFixed(double x, int decimals);
CString FormatThousands(int n);

// Text
CString SubText(const CString& text, int from, int to);
void CopyToField(const char* text, char* field, int size);
CString CsvField(int n, const CString& line);
CString ReadTextLine(FILE* file);

// Folders, files, time
CString CurrentFolder();
bool FolderExists(const char* path);
bool FileExists(const char* path);
void Delay(int ms);
