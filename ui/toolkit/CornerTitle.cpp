/*
 * Draws a screen title centred in the corner and shrinks it when font 2 would make it too wide.
 * The text is measured in font 2 first; a fitting title goes straight to DrawTitleText, while a
 * wider one gets a temporary font of the same face. Without a surface context or a text nothing is
 * drawn.
 */
#include "ui/toolkit/CornerTitle.h"

#include <cstring>
#include <memory>

#include "ui/toolkit/Display.h"
#include "ui/toolkit/Drawing.h"

void DrawCornerTitle(int y, const char* text) {
    constexpr int kCornerWidth = 300;
    constexpr int kRoom = kCornerTitleRoom;  // margins of 6 and the shadow
    constexpr int kFont = 2;
    if (!g_surfaceDC || !text) return;
    SelectFontIndex(kFont);
    SetTextAlignment(6);
    const auto* font = dynamic_cast<const CFont*>(g_surfaceDC->CurrentFont());
    const int length = static_cast<int>(std::strlen(text));
    const int width = TextWidthOf(text);
    if (!font || width <= kRoom) {
        DrawTitleText(kCornerWidth / 2, y, text);
        return;
    }
    // The size the width allows, then smaller while rounding leaves it wide.
    std::unique_ptr<CFont> smaller;
    // Starts at the height that proportion gives: a font 30 high and a title 400 wide start at 30
    // * 286 / 400 = 21. The trial fonts are only measured, not selected, so reset can free the
    // previous one.
    for (int height = font->Height() * kRoom / width; height > 0; --height) {
        smaller.reset(CreateFontA(height, 0, 0, 0, font->IsBold() ? FW_BOLD : FW_NORMAL, font->IsItalic() ? 1 : 0, 0, 0,
                                  ANSI_CHARSET, OUT_CHARACTER_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                  DEFAULT_PITCH | FF_DONTCARE, font->FamilyName().c_str()));
        if (!smaller || smaller->TextWidth(text, length) <= kRoom) break;
    }
    // Still null when the starting height came out as 0 or a font could not be created; the title
    // is then drawn in font 2.
    if (!smaller) {
        DrawTitleText(kCornerWidth / 2, y, text);
        return;
    }
    // Half the height difference moves the text down: from 30 to 21 that is 4 pixels.
    const int middle = y + (font->Height() - smaller->Height()) / 2;
    g_surfaceDC->SelectObject(smaller.get());
    DrawShadowText(kCornerWidth / 2, middle, text);
    // The context must not keep the font freed here.
    SelectFontIndex(kFont);
}
