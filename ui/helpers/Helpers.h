#pragma once

#include <cstdint>
#include <cstdio>

#include "platform/text/CString.h"

// Numbers
int RandomInt(int n);
bool CoinFlip();
int RoundHalfUp(double x);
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
