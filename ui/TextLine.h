#pragma once

#include "platform/text/CObject.h"
#include "ui/objects/ObjectArray.h"

// Size of the read buffer of a text page: one read takes at most 99
// characters, so a line of the file holds at most 98 and its line end.
constexpr int kTextLineSize = 100;

// One line of a styled report text as the text page read it: the text with
// its line end, zero-terminated.
class CTextLine : public CObject {
public:
    CTextLine();

    const char* Text() const { return m_text; }
    // Copies a whole read buffer in; the text is what comes before its zero.
    void SetText(const char* buffer);

    char m_text[kTextLineSize];
    // Set when the read that gave this line started in the middle of a file
    // line (the previous read filled the buffer before the line end). Such a
    // piece carries no style code of its own and is shown as plain text.
    unsigned char m_continued = 0;
};

class CTextLineArray : public CTypedObjectArray<CTextLine> {};
