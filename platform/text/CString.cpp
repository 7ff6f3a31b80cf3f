/*
 * Cuts, searches, edits, compares and formats a byte string held in one std::string. Positions
 * arrive as ints, so they are checked or clamped before they reach the string, where a negative
 * one would become a huge size_t. Cutting returns new strings, while trimming, case changes and
 * replacing work in place. Searches turn npos into -1.
 */
#include "platform/text/CString.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {
int Clamp(int value, int lo, int hi) { return value < lo ? lo : (value > hi ? hi : value); }
// Only ASCII letters change, whatever the locale, so accented Windows-1252 bytes keep their case.
unsigned char Upper(unsigned char c) { return (c >= 'a' && c <= 'z') ? c - 32 : c; }
unsigned char Lower(unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + 32 : c; }
}  // namespace

char CString::GetAt(int index) const {
    if (index < 0 || index >= GetLength()) return '\0';
    return m_text[index];
}

void CString::SetAt(int index, char ch) {
    if (index >= 0 && index < GetLength()) m_text[index] = ch;
}

CString CString::Left(int count) const {
    return CString(m_text.substr(0, Clamp(count, 0, GetLength())));
}

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int count) const {
    // first is clamped before count because the room left depends on it: on "hello", Mid(3, 10)
    // gives "lo" and Mid(9, 2) gives an empty string.
    first = Clamp(first, 0, GetLength());
    count = Clamp(count, 0, GetLength() - first);
    return CString(m_text.substr(first, count));
}

CString CString::Right(int count) const {
    count = Clamp(count, 0, GetLength());
    return CString(m_text.substr(GetLength() - count));
}

int CString::Find(char ch, int start) const {
    if (start < 0 || start >= GetLength()) return -1;
    auto pos = m_text.find(ch, start);
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::Find(const char* sub, int start) const {
    // Unlike the search for a single byte, start may equal the length here, so an empty sub is
    // found at the very end.
    if (!sub || start < 0 || start > GetLength()) return -1;
    auto pos = m_text.find(sub, start);
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

int CString::ReverseFind(char ch) const {
    auto pos = m_text.rfind(ch);
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

CString& CString::MakeUpper() {
    for (auto& c : m_text) c = static_cast<char>(Upper(static_cast<unsigned char>(c)));
    return *this;
}

CString& CString::MakeLower() {
    for (auto& c : m_text) c = static_cast<char>(Lower(static_cast<unsigned char>(c)));
    return *this;
}

CString& CString::TrimLeft() {
    size_t n = 0;
    while (n < m_text.size() && (m_text[n] == ' ' || m_text[n] == '\t' || m_text[n] == '\r' || m_text[n] == '\n')) ++n;
    m_text.erase(0, n);
    return *this;
}

CString& CString::TrimRight() {
    while (!m_text.empty()) {
        char c = m_text.back();
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') break;
        m_text.pop_back();
    }
    return *this;
}

int CString::Delete(int index, int count) {
    if (index >= 0 && index < GetLength() && count > 0) {
        m_text.erase(index, Clamp(count, 0, GetLength() - index));
    }
    return GetLength();
}

int CString::Insert(int index, char ch) {
    m_text.insert(m_text.begin() + Clamp(index, 0, GetLength()), ch);
    return GetLength();
}

int CString::Insert(int index, const char* text) {
    if (text) m_text.insert(Clamp(index, 0, GetLength()), text);
    return GetLength();
}

int CString::Replace(const char* oldText, const char* newText) {
    // An empty search text would match at every position, so it counts as no match.
    if (!oldText || !*oldText) return 0;
    std::string replacement = newText ? newText : "";
    size_t oldLength = std::strlen(oldText);
    int count = 0;
    size_t pos = 0;
    while ((pos = m_text.find(oldText, pos)) != std::string::npos) {
        m_text.replace(pos, oldLength, replacement);
        // Skips the inserted text so that it is not searched again: replacing "a" with "aa" in
        // "aba" gives "aabaa" and returns 2, where rescanning would never end.
        pos += replacement.size();
        ++count;
    }
    return count;
}

int CString::Compare(const char* other) const {
    return std::strcmp(m_text.c_str(), other ? other : "");
}

int CString::CompareNoCase(const char* other) const {
    const unsigned char* a = reinterpret_cast<const unsigned char*>(m_text.c_str());
    const unsigned char* b = reinterpret_cast<const unsigned char*>(other ? other : "");
    for (;; ++a, ++b) {
        // When one text is a prefix of the other, its terminating 0 meets a larger byte, so the
        // shorter one sorts first.
        int ca = Lower(*a), cb = Lower(*b);
        if (ca != cb) return ca < cb ? -1 : 1;
        if (ca == 0) return 0;
    }
}

void CString::Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    // Measuring uses up a va_list, so it runs on a copy and args stays fresh for the real write. A
    // failed or empty measurement leaves the result empty.
    va_copy(copy, args);
    int needed = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string buffer(needed > 0 ? needed : 0, '\0');
    if (needed > 0) std::vsnprintf(buffer.data(), needed + 1, format, args);
    va_end(args);
    // Assigned last, so an argument that points into this string's own text stays readable while
    // it is formatted.
    m_text = std::move(buffer);
}
