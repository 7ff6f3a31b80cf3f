#pragma once

#include "platform/text/CString.h"
#include "platform/video/Surface.h"
#include "platform/video/WinTypes.h"

// The drawing operations every screen uses. All draw through g_surfaceDC on
// the current target (Display.h).

constexpr int kPaletteSize = 20;
// Palette index → colour: 0..15 the program's colours, any other index white.
COLORREF PaletteColor(int index);

// A rectangle filled with the brush of g_colorIndex (above 19: 19) and
// outlined with the context's current pen, over left..right-1, top..bottom-1.
void FillRectangle(int left, int top, int right, int bottom);
// A line in the pen of g_colorIndex, end point not set; the black pen is
// selected again afterwards.
void DrawLine(int x1, int y1, int x2, int y2);
// The four edges as DrawLine calls: top, right, bottom, left.
void DrawFrame(int x1, int y1, int x2, int y2);

// Text state: alignment (0 left-top, 2 right, 6 centred), font 1..9 (others
// change nothing), colour by palette index, transparent background.
void SetTextAlignment(unsigned flags);
void SelectFontIndex(int n);
void SetTextColorIndex(int index);
void SetTransparentText();
void ResetColorIndex();

void DrawTextAt(int x, int y, const char* text);
// The text in black at (x + 2, y + 2), then in the text colour at (x, y).
void DrawShadowText(int x, int y, const char* text);
// A screen's title as DrawShadowText draws it with the alignment set, but a
// text too wide to be centred at x without leaving the screen moves in to
// start (or end) 4 pixels from the edge.
void DrawTitleText(int x, int y, const char* text);
// The width in pixels of the text in the current font (0 without a target).
int TextWidthOf(const char* text);
// head + part + tail, with as many characters dropped from the end of part
// as it takes for the whole to be at most width pixels in the current font.
CString FitText(const CString& head, const CString& part, const CString& tail, int width);

// Loads the bitmap file at width x height and copies it to the surface's top
// left corner; a file that cannot be loaded leaves the surface as it was.
void LoadBitmapToSurface(CSurface* surface, int width, int height, const char* path);
// The whole surface stretched into (x, y)-(x + width, y + height) of the
// current target, skipping source pixels equal to colorKey; then the text
// state is reset: transparent, font 1, alignment 0, black.
void BlitSurface(CSurface* surface, int x, int y, int width, int height, int colorKey);
// The sound hook: plays nothing.
void PlaySoundStub(const char* path);
