/*
 * Converts between numbers and text, with no state of its own kept between calls. FcvtDigits works
 * on printed decimal text rather than by arithmetic, so its rounding sees the exact binary value;
 * the parsers rest on strtol and strtod.
 */
#include "platform/crt/Convert.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

std::string FcvtDigits(double value, int decimals, int* pointPosition, bool* negative) {
    if (decimals < 0) decimals = 0;
    if (decimals > 40) decimals = 40;
    if (negative) *negative = std::signbit(value);
    double magnitude = std::fabs(value);
    if (!std::isfinite(magnitude)) magnitude = 0.0;

    // glibc prints the exact decimal expansion of a double; round it by hand
    // so that a tie goes up, as the old run-time did.
    char buffer[512];
    // The 60 extra places keep printf's own rounding far from the digit tested below. The longest
    // text, 309 digits, the point and 100 places, fits the buffer.
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals + 60, magnitude);
    std::string text = buffer;
    size_t dot = text.find('.');
    std::string whole = text.substr(0, dot);
    std::string fraction = text.substr(dot + 1);
    std::string digits = whole + fraction.substr(0, decimals);
    // 0.125 to 2 places: the digit after "012" is 5, so it becomes "013", then "13" with the point
    // at 0.
    bool roundUp = fraction[decimals] >= '5';
    int point = static_cast<int>(whole.size());
    if (roundUp) {
        int i = static_cast<int>(digits.size()) - 1;
        while (i >= 0 && digits[i] == '9') digits[i--] = '0';
        if (i >= 0) {
            ++digits[i];
        } else {
            // Every digit was a 9: 9.99 to 1 place goes from "99" to "00" to "100", the point
            // moving from 1 to 2.
            digits.insert(digits.begin(), '1');
            ++point;
        }
    }
    // Leading zeros move the point left, as _fcvt reports it.
    size_t firstNonZero = digits.find_first_not_of('0');
    if (firstNonZero == std::string::npos) {
        if (pointPosition) *pointPosition = 0;
        return std::string(decimals, '0');
    }
    digits.erase(0, firstNonZero);
    point -= static_cast<int>(firstNonZero);
    if (pointPosition) *pointPosition = point;
    return digits;
}

int CrtAtoi(const char* text) {
    if (!text) return 0;
    errno = 0;
    long value = std::strtol(text, nullptr, 10);
    // Where long is wider than int, strtol's result can be out of range: it is clamped, not
    // wrapped.
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

double CrtAtof(const char* text) {
    if (!text) return 0.0;
    return std::strtod(text, nullptr);
}

std::string CrtItoa(int value) { return std::to_string(value); }
