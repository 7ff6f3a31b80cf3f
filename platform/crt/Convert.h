#pragma once

#include <string>

// The digits of |value| rounded to `decimals` places after the point, as the
// C run-time's _fcvt gives them: no sign, no point; *pointPosition tells where
// the point goes (0 = before the first digit, negative = further left).
// A value that rounds to zero gives `decimals` zeros with the point at 0.
// Ties round away from zero on the exact binary value.
std::string FcvtDigits(double value, int decimals, int* pointPosition, bool* negative);

// atoi and atof of the "C" locale: leading blanks, a sign, digits; whatever
// follows is ignored; no digits give 0.
int CrtAtoi(const char* text);
double CrtAtof(const char* text);

// _itoa with radix 10.
std::string CrtItoa(int value);
