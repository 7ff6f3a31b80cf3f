#pragma once

#include <string>
#include <string_view>

// Text written elsewhere in UTF-8, brought into the program's Windows-1252.

// True when the bytes are well-formed UTF-8: shortest forms only, no
// surrogate halves, nothing past U+10FFFF. Plain ASCII is UTF-8 too.
bool IsUtf8(std::string_view text);

// The character that starts at text[i] and its length in bytes; length 0
// when the bytes there are not a well-formed character.
char32_t DecodeUtf8(std::string_view text, size_t i, int& length);

// The Windows-1252 byte of a character, or -1 when the code page has none.
int Windows1252Byte(char32_t code);

// Well-formed UTF-8 as Windows-1252: every character the code page holds is
// kept, an accented letter it cannot hold becomes its plain letter ("Ł" an
// "L"), a combining accent is dropped, and anything else becomes "?".
std::string Utf8ToWindows1252Closest(std::string_view text);
