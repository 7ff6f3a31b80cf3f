/*
 * Turns numbers into bounded integers and display text, cuts and reads text, and answers simple
 * questions about files and time. The money and rounding functions stop at the ends of the int
 * range, and RoundToHundred builds on RoundHalfUp, which hands large values to RoundHalfUpWide.
 * Nothing here keeps state of its own; random draws and the clock come from the platform layer.
 */
#include "ui/helpers/Helpers.h"

#include <climits>
#include <cmath>
#include <cstring>

#include "platform/crt/Clock.h"
#include "platform/crt/Convert.h"
#include "platform/crt/Random.h"
#include "platform/files/File.h"
#include "platform/files/Folder.h"

bool CoinFlip() { return RandomInt(2) == 1; }

int SaturatingInt(double x) {
    // A damaged rating or price can make any double: beyond the int range the
    // conversion is undefined, so it stops at the ends; NaN counts as 0.
    if (std::isnan(x)) return 0;
    if (x >= 2147483647.0) return INT_MAX;
    if (x <= -2147483648.0) return INT_MIN;
    return static_cast<int>(x);
}

void AddMoney(int32_t& total, int amount) {
    const long long sum = static_cast<long long>(total) + amount;
    total = static_cast<int32_t>(sum > INT32_MAX ? INT32_MAX : (sum < INT32_MIN ? INT32_MIN : sum));
}

int RoundHalfUpWide(double x) {
    double whole = 0.0;
    double fraction = std::modf(x, &whole);
    const int truncated = SaturatingInt(whole);
    // The test against INT_MAX keeps the added 1 from overflowing after SaturatingInt has stopped
    // at the upper end.
    return fraction >= 0.5 && truncated < INT_MAX ? truncated + 1 : truncated;
}

int RoundToHundred(double x) {
    // Multiplied in 64 bits, since a rounding near the int limit times 100 would overflow; 1250
    // gives 12.5, then 13, then 1300.
    const long long rounded = static_cast<long long>(RoundHalfUp(x / 100.0)) * 100;
    return rounded > INT_MAX ? INT_MAX : (rounded < INT_MIN ? INT_MIN : static_cast<int>(rounded));
}

// The lower bound is excluded and the upper included: with bounds 5 and 10, 5 fails and 10 passes.
bool InRange(int x, int lo, int hi) { return lo < x && x <= hi; }

CString IntToText(int n) { return CString(CrtItoa(n)); }

CString FormatFixed(double x, int decimals) {
    int point = 0;
    bool negative = false;
    CString text(FcvtDigits(x, decimals, &point, &negative));
    // Digits "325" with point 1 become "3.25"; digits "5" with point -1 become ".5", then ".05",
    // and with two decimals "0.05".
    text.Insert(point > 0 ? point : 0, '.');
    if (point == -1) text.Insert(1, "0");
    if (point == -2) text.Insert(1, "00");
    if (decimals == 2 && text.GetAt(0) == '.') text.Insert(0, '0');
    return text;
}

int Weekday(int year, int month, int day) {
    static const int offsets[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    // January and February count with the year before, which puts the leap day last. For 1 January
    // 2000 the sum is 1999 + 499 - 19 + 4 + 0 + 1 = 2484, which leaves 6, Saturday. The month must
    // be 1 to 12, as it indexes the offsets.
    if (month < 3) year -= 1;
    // Kept non-negative, so a year typed below zero still gives a weekday.
    const int sunday0 = ((year + year / 4 - year / 100 + year / 400 + offsets[month - 1] + day) % 7 + 7) % 7;
    return sunday0 == 0 ? 7 : sunday0;
}

CString FormatThousands(int n) {
    CString text = IntToText(n);
    CString sign;
    if (text.GetAt(0) == '-') {
        sign = "-";
        text = text.Mid(1);
    }
    if (text.GetLength() > 3) text.Insert(text.GetLength() - 3, '.');
    // The length now includes the first point: 1234567 is "1234.567", 8 long, and becomes
    // "1.234.567".
    if (text.GetLength() >= 8) text.Insert(text.GetLength() - 7, '.');
    return sign + text;
}

// Positions count from 1 with both ends included, so 2 to 4 of "Boston" is "ost"; positions
// outside the text are skipped.
CString SubText(const CString& text, int from, int to) {
    CString result;
    for (int i = from; i <= to; ++i) {
        if (i >= 1 && i <= text.GetLength()) result += text.GetAt(i - 1);
    }
    return result;
}

void CopyToField(const char* text, char* field, int size) {
    int length = text ? static_cast<int>(std::strlen(text)) : 0;
    for (int i = 0; i < size; ++i) field[i] = i < length ? text[i] : '\0';
}

// n counts from 0 and a field needs a comma after it: field 1 of "a,b,c," is "b". Once the commas
// run out the result is empty.
CString CsvField(int n, const CString& line) {
    CString rest = line;
    for (int i = 0; i < n; ++i) {
        int comma = rest.Find(',');
        if (comma >= 0) rest.Delete(0, comma + 1);
    }
    int comma = rest.Find(',');
    CString field = comma >= 0 ? rest.Left(comma) : CString();
    if (field.GetLength() > 1) {
        if (field.GetAt(field.GetLength() - 1) == '"') field.Delete(field.GetLength() - 1);
        if (field.GetAt(0) == '"') field.Delete(0);
    }
    return field;
}

CString ReadTextLine(FILE* file) {
    char buffer[200];
    if (!file || !FileGets(buffer, sizeof buffer, file)) return CString();
    CString line(buffer);
    line.Delete(line.GetLength() - 1);
    return line;
}

CString CurrentFolder() {
    // The system's folder texts use its own separator; the resolver accepts both.
    return GetCurrentFolder();
}

bool FolderExists(const char* path) { return IsFolder(path); }

bool FileExists(const char* path) {
    FILE* file = FileOpen(path, "r");
    if (!file) return false;
    std::fclose(file);
    return true;
}

void Delay(int ms) {
    CClockSource& clock = CurrentClock();
    long start = clock.Ticks();
    while (clock.Ticks() - start < ms) clock.Idle();
}
