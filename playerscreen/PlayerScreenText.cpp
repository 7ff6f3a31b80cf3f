/*
 * Draws the screen's text and notes each string with the colour, font and alignment found on the
 * drawing surface at that moment. TextStyle therefore has to come before the text it is meant for.
 * CurrentFontIndex turns the selected font back into its number.
 */
#include "playerscreen/PlayerScreenText.h"

#include "ui/helpers/Helpers.h"
#include "ui/toolkit/Display.h"
#include "ui/toolkit/Drawing.h"

std::vector<CScreenText> g_playerScreenTexts;

namespace {

// Font n is entry 40 + n of g_gdiObjects, so font 5 is found at entry 45.
int CurrentFontIndex() {
    if (!g_surfaceDC) return 0;
    for (int n = 1; n <= 9; ++n)
        if (g_surfaceDC->CurrentFont() == g_gdiObjects[40 + n]) return n;
    return 0;
}

void Record(int x, int y, const CString& text, bool shadow) {
    if (!g_surfaceDC) return;
    g_playerScreenTexts.push_back(
        {x, y, text, g_surfaceDC->GetTextColor(), g_surfaceDC->GetTextAlign(), CurrentFontIndex(), shadow});
}

}  // namespace

void ScreenText(int x, int y, const CString& text) {
    DrawTextAt(x, y, text);
    Record(x, y, text, false);
}

void ScreenShadowText(int x, int y, const CString& text) {
    DrawShadowText(x, y, text);
    Record(x, y, text, true);
}

void TextStyle(int colorIndex, int font, unsigned alignment) {
    SetTextColorIndex(colorIndex);
    if (font != 0) SelectFontIndex(font);
    SetTextAlignment(alignment);
}

void Panel(int x, int y, int width, int height) { BlitSurface(g_bmpSback2, x, y, width, height, 0); }

// The length is tested before the character is read, so a full field needs no ending zero.
CString BoundedText(const char* field, int size) {
    int n = 0;
    while (n < size && field[n] != 0) ++n;
    return CString(field, n);
}

// The last digit counts thirds: 6 innings and 2 thirds read 6.2.
CString InningsText(int innings, int thirds) { return IntToText(innings) + "." + IntToText(thirds); }
