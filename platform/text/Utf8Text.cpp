#include "platform/text/Utf8Text.h"

namespace {

// The code points of Windows-1252 bytes 0x80..0x9F; 0 where the byte
// stands for nothing.
constexpr char32_t kHighBytes[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
};

// The plain letters of U+0100..U+017F (Latin Extended-A), in order.
constexpr char kExtendedA[] =
    "AaAaAaCcCcCcCcDd"
    "DdEeEeEeEeEeGgGg"
    "GgGgHhHhIiIiIiIi"
    "IiIiJjKkkLlLlLlL"
    "lLlNnNnNnnNnOoOo"
    "OoOoRrRrRrSsSsSs"
    "SsTtTtTtUuUuUuUu"
    "UuUuWwYyYZzZzZzs";

// The plain letters of U+1EA0..U+1EF9, the vowels with two accents of
// Vietnamese, in order.
constexpr char kVietnamese[] =
    "AaAaAaAaAaAaAaAaAaAaAaAa"
    "EeEeEeEeEeEeEeEe"
    "IiIi"
    "OoOoOoOoOoOoOoOoOoOoOoOo"
    "UuUuUuUuUuUuUu"
    "YyYyYyYy";

// A few letters past it that names carry: the comma-accented letters of
// Romanian, the vowels with a caron of romanised Chinese, and the horned
// vowels of Vietnamese.
struct PlainLetter {
    char32_t code;
    char letter;
};
constexpr PlainLetter kMoreLetters[] = {
    {0x0218, 'S'}, {0x0219, 's'}, {0x021A, 'T'}, {0x021B, 't'}, {0x01CD, 'A'}, {0x01CE, 'a'},
    {0x01CF, 'I'}, {0x01D0, 'i'}, {0x01D1, 'O'}, {0x01D2, 'o'}, {0x01D3, 'U'}, {0x01D4, 'u'},
    {0x01A0, 'O'}, {0x01A1, 'o'}, {0x01AF, 'U'}, {0x01B0, 'u'},
};

}  // namespace

char32_t DecodeUtf8(std::string_view text, size_t i, int& length) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    length = 0;
    int extra;
    char32_t code;
    if (lead < 0x80) {
        length = 1;
        return lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        code = lead & 0x07;
    } else {
        return 0;
    }
    if (i + extra >= text.size()) return 0;
    for (int k = 1; k <= extra; ++k) {
        const unsigned char next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) return 0;
        code = (code << 6) | (next & 0x3F);
    }
    static constexpr char32_t kLeast[4] = {0, 0x80, 0x800, 0x10000};
    if (code < kLeast[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    length = extra + 1;
    return code;
}

int Windows1252Byte(char32_t code) {
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<int>(code);
    for (int b = 0; b < 32; ++b)
        if (kHighBytes[b] != 0 && kHighBytes[b] == code) return 0x80 + b;
    return -1;
}

namespace {

// The Windows-1252 form of one character: its byte, its plain letter,
// nothing for a combining accent, else "?".
void AppendClosest(std::string& out, char32_t code) {
    const int byte = Windows1252Byte(code);
    if (byte >= 0) {
        out += static_cast<char>(byte);
        return;
    }
    if (code >= 0x100 && code <= 0x17F) {
        out += kExtendedA[code - 0x100];
        return;
    }
    if (code >= 0x1EA0 && code <= 0x1EF9) {
        out += kVietnamese[code - 0x1EA0];
        return;
    }
    for (const PlainLetter& entry : kMoreLetters)
        if (entry.code == code) {
            out += entry.letter;
            return;
        }
    if (code >= 0x300 && code <= 0x36F) return;
    out += '?';
}

}  // namespace

bool IsUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        int length;
        DecodeUtf8(text, i, length);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

std::string Utf8ToWindows1252Closest(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        int length;
        const char32_t code = DecodeUtf8(text, i, length);
        if (length == 0) {
            // Not UTF-8 after all: the byte stands for itself.
            out += text[i++];
            continue;
        }
        AppendClosest(out, code);
        i += length;
    }
    return out;
}
