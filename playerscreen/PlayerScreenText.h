#pragma once

#include <vector>

#include "platform/text/CString.h"
#include "platform/video/DeviceContext.h"
#include "platform/video/WinTypes.h"

// Every text the player screen draws goes through these two, which also keep
// a list of what was drawn where, in which colour, font and alignment: the
// screen's tests read it, and nothing else does.
struct CScreenText {
    int x;
    int y;
    CString text;
    COLORREF color;
    unsigned alignment;
    int font;  // 1..9, 0 when another font was selected
    bool shadow;
};

extern std::vector<CScreenText> g_playerScreenTexts;

void ScreenText(int x, int y, const CString& text);
void ScreenShadowText(int x, int y, const CString& text);
// Colour, font and alignment in one call (font 0 keeps the font).
void TextStyle(int colorIndex, int font, unsigned alignment);
// The panel picture stretched into a rectangle.
void Panel(int x, int y, int width, int height);
// A fixed-length text field read up to its first zero or its end.
CString BoundedText(const char* field, int size);
// Innings as whole innings, a point and the thirds.
CString InningsText(int innings, int thirds);
