/*
 * Draws shapes, text and bitmaps on the current target through the shared context g_surfaceDC.
 * Shapes pick their brush or pen from g_colorIndex through ObjectSlot, while text uses the font,
 * colour and alignment last set in the context, so callers set those first. BlitSurface and
 * PlaySoundStub give the context back and take it again, which drops such settings; BlitSurface
 * then sets a known text state.
 */
#include "ui/toolkit/Drawing.h"

#include <cstring>

#include "platform/video/Bitmap.h"
#include "platform/video/Blit.h"
#include "ui/toolkit/Display.h"

namespace {

constexpr COLORREF kPalette[16] = {
    ColorRef(0, 0, 0),       ColorRef(0, 0, 100),     ColorRef(200, 0, 0),     ColorRef(0, 150, 0),
    ColorRef(200, 200, 200), ColorRef(100, 100, 100), ColorRef(255, 255, 0),   ColorRef(0, 220, 220),
    ColorRef(250, 250, 100), ColorRef(100, 250, 100), ColorRef(0, 150, 255),   ColorRef(247, 239, 222),
    ColorRef(255, 150, 0),   ColorRef(255, 150, 150), ColorRef(0, 100, 50),    ColorRef(245, 245, 230),
};

// The pen and brush slot of the current colour index. Indices above 19 use
// 19 (white); a negative index, which would reach before the table, is white
// as well, as the palette makes every index outside 0..15.
int ObjectSlot() {
    // Colour 100, which callers use for white, gives slot 19: brush 19 for a fill, pen 39 for a
    // line.
    if (g_colorIndex > 19 || g_colorIndex < 0) return 19;
    return g_colorIndex;
}

}  // namespace

COLORREF PaletteColor(int index) {
    if (index >= 0 && index < 16) return kPalette[index];
    return ColorRef(255, 255, 255);
}

void FillRectangle(int left, int top, int right, int bottom) {
    if (!g_surfaceDC) return;
    g_surfaceDC->SelectObject(g_gdiObjects[ObjectSlot()]);
    g_surfaceDC->Rectangle(left, top, right, bottom);
}

void DrawLine(int x1, int y1, int x2, int y2) {
    if (!g_surfaceDC) return;
    g_surfaceDC->SelectObject(g_gdiObjects[20 + ObjectSlot()]);
    g_surfaceDC->MoveTo(x1, y1);
    g_surfaceDC->LineTo(x2, y2);
    // FillRectangle outlines with the pen left selected, so black goes back in to keep this colour
    // off the next rectangle's edge.
    g_surfaceDC->SelectObject(g_gdiObjects[20]);
}

void DrawFrame(int x1, int y1, int x2, int y2) {
    // LineTo leaves out its end point, but the next edge starts there and the last one ends where
    // the first began, so the corners are set too.
    DrawLine(x1, y1, x2, y1);
    DrawLine(x2, y1, x2, y2);
    DrawLine(x2, y2, x1, y2);
    DrawLine(x1, y2, x1, y1);
}

void SetTextAlignment(unsigned flags) {
    if (g_surfaceDC) g_surfaceDC->SetTextAlign(flags);
}

void SelectFontIndex(int n) {
    if (n < 1 || n > 9 || !g_surfaceDC) return;
    g_surfaceDC->SelectObject(g_gdiObjects[40 + n]);
}

void SetTextColorIndex(int index) {
    if (g_surfaceDC) g_surfaceDC->SetTextColor(PaletteColor(index));
}

void SetTransparentText() {
    if (g_surfaceDC) g_surfaceDC->SetBkMode(TRANSPARENT);
}

void ResetColorIndex() { g_colorIndex = 0; }

void DrawTextAt(int x, int y, const char* text) {
    if (!g_surfaceDC || !text) return;
    g_surfaceDC->TextOut(x, y, text, static_cast<int>(std::strlen(text)));
}

void DrawShadowText(int x, int y, const char* text) {
    if (!g_surfaceDC || !text) return;
    const COLORREF color = g_surfaceDC->GetTextColor();
    g_surfaceDC->SetTextColor(PaletteColor(0));
    g_surfaceDC->TextOut(x + 2, y + 2, text, static_cast<int>(std::strlen(text)));
    g_surfaceDC->SetTextColor(color);
    g_surfaceDC->TextOut(x, y, text, static_cast<int>(std::strlen(text)));
}

void DrawTitleText(int x, int y, const char* text) {
    if (!g_surfaceDC || !text) return;
    constexpr int kMargin = 4;
    const int width = TextWidthOf(text);
    int left = x;
    switch (g_surfaceDC->GetTextAlign() & TA_CENTER) {
        case TA_CENTER: left = x - width / 2; break;
        case TA_RIGHT: left = x - width; break;
        default: break;
    }
    // Centred at 700 and 240 wide, a text spans 580 to 820, so x becomes 676 and the text ends at
    // 796. The left edge is tested first: a text too wide for both margins starts at 4.
    if (left < kMargin) x += kMargin - left;
    else if (left + width > 800 - kMargin) x -= left + width - (800 - kMargin);
    DrawShadowText(x, y, text);
}

int TextWidthOf(const char* text) {
    if (!g_surfaceDC || !text) return 0;
    return g_surfaceDC->TextWidth(text, static_cast<int>(std::strlen(text)));
}

CString FitText(const CString& head, const CString& part, const CString& tail, int width) {
    // The joined text is measured again after each dropped character. Once part is used up the
    // loop ends, so head + tail comes back even if wider than width.
    CString kept = part;
    while (!kept.IsEmpty() && TextWidthOf(head + kept + tail) > width) kept = kept.Left(kept.GetLength() - 1);
    return head + kept + tail;
}

void LoadBitmapToSurface(CSurface* surface, int width, int height, const char* path) {
    CSurface image;
    if (!LoadImageA(path, width, height, image) || !surface) return;
    CopyRect(image, 0, 0, image.Width(), image.Height(), *surface, 0, 0);
}

void BlitSurface(CSurface* surface, int x, int y, int width, int height, int colorKey) {
    GiveBackSurfaceDC();
    CSurface* target = CurrentTargetSurface();
    if (surface && target) StretchBlit(*surface, *target, x, y, width, height, colorKey);
    TakeSurfaceDC();
    // The retaken context has lost its font, colour and alignment, so they are set here even when
    // nothing was blitted.
    SetTransparentText();
    SelectFontIndex(1);
    SetTextAlignment(0);
    SetTextColorIndex(0);
}

void PlaySoundStub(const char* /*path*/) {
    GiveBackSurfaceDC();
    TakeSurfaceDC();
}
