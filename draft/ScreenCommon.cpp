#include "draft/ScreenCommon.h"

#include "ui/toolkit/Display.h"
#include "ui/toolkit/Drawing.h"
#include "ui/toolkit/Mouse.h"

void DrawDraftAreaFrame() {
    HideMouse();
    BeginOffscreen();
    ResetColorIndex();
    BlitSurface(g_backgroundSurface, 0, 0, 800, 600, 1000);
    BlitSurface(g_bmpEcke, 0, 0, 300, 50, 0);
    BlitSurface(g_bmpEcke2, 301, 0, 499, 50, 1000);
    g_colorIndex = 100;
    DrawLine(0, 50, 800, 50);
    DrawLine(300, 0, 300, 50);
}

void DraftAreaText(int x, int y, const CString& text, int font, int color, bool centred, bool shadow) {
    SetTextAlignment(centred ? 6 : 0);
    SelectFontIndex(font);
    SetTextColorIndex(color);
    if (shadow) DrawShadowText(x, y, text);
    else DrawTextAt(x, y, text);
}
