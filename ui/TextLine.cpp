#include "ui/TextLine.h"

#include <cstring>

CTextLine::CTextLine() { std::memset(m_text, ' ', sizeof m_text); }

void CTextLine::SetText(const char* buffer) {
    std::memcpy(m_text, buffer, sizeof m_text);
    // A read buffer always ends in a zero; keep the line bounded even if not.
    m_text[kTextLineSize - 1] = '\0';
}
