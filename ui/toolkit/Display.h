#pragma once

#include "platform/text/CString.h"
#include "platform/video/DeviceContext.h"
#include "platform/video/DirectDraw.h"
#include "platform/video/Gdi.h"
#include "platform/video/Surface.h"
#include "platform/video/WinTypes.h"

// The display: the surfaces, the drawing target and its device context, the
// fonts, pens and brushes, and their set-up and release.

// The program folder, always ending in a backslash ("" until start-up sets it).
extern CString g_appFolder;

extern CDirectDraw* g_directDraw;
extern CSurface* g_primarySurface;     // the screen
extern CSurface* g_backBuffer;         // 800 x 600, the screen being composed
extern CSurface* g_backgroundSurface;  // 800 x 600, a ballpark picture
// The interface bitmaps, each loaded from "Graphics\<name>.bmp".
extern CSurface* g_bmpSback1;
extern CSurface* g_bmpLogo;
extern CSurface* g_bmpList1;
extern CSurface* g_bmpList2;
extern CSurface* g_bmpList3;
extern CSurface* g_bmpSback2;
extern CSurface* g_bmpRat1;
extern CSurface* g_bmpRat2;
extern CSurface* g_bmpRat3;
extern CSurface* g_bmpRat4;
extern CSurface* g_bmpBuback1;
extern CSurface* g_bmpBuback2;
extern CSurface* g_bmpBuback3;
extern CSurface* g_bmpBuback4;
extern CSurface* g_bmpDeptho;
extern CSurface* g_bmpEcke;
extern CSurface* g_bmpEcke2;
extern CSurface* g_bmpSchedb1;
extern CSurface* g_bmpFieldb1;
extern CSurface* g_bmpField1;
extern CSurface* g_bmpScoreb;
extern CSurface* g_bmpPreback1;
extern CSurface* g_bmpPreback2;
extern CSurface* g_bmpPreback3;
extern CSurface* g_bmpHof;

// One off-screen surface of the display, in the order the set-up creates them.
struct DisplaySurface {
    const char* name;  // the bitmap's file name without ".bmp"; "" for no bitmap
    CSurface** surface;
    int width;
    int height;
};
// The back buffer, the interface bitmaps and the background, in creation order.
extern const DisplaySurface kDisplaySurfaces[];
extern const int kDisplaySurfaceCount;

// The device context of the current drawing target (null while given back).
extern CDeviceContext* g_surfaceDC;
// 1 while the target is the primary surface, 0 while it is the back buffer.
extern int g_drawingOnPrimary;
// Palette index of the brush and pen of the next rectangle or line.
extern int g_colorIndex;
// 0..19 brushes, 20..39 pens of palette colours 0..19, 40 empty, 41..49 fonts 1..9.
constexpr int kGdiObjectCount = 50;
extern CGdiObject* g_gdiObjects[kGdiObjectCount];

// Creates the display object and every surface; a failing step shows
// ShowDirectXError with its caption and gives false (what was created stays
// for the release).
bool InitDirectDraw(HWND window);
// A message box with the caption and the text that names the result.
void ShowDirectXError(HWND window, HRESULT result, const char* caption);
const char* DirectXErrorText(HRESULT result);

// Registers the three font files of the graphics folder, creates fonts 1..9,
// then the pen and brush of each palette colour.
void InitGdiObjects();
void RemovePrivateFonts();
// Deletes the fonts, pens and brushes of InitGdiObjects.
void DeleteGdiObjects();

// Loads the interface bitmaps and a random park's picture as the background.
void LoadGraphics();
// The park picture loader of the league data (a park number, 0 for a random
// one); start-up sets it before LoadGraphics. Without it the background keeps
// what it holds.
using ParkBackgroundLoader = void (*)(int parkNumber);
void SetParkBackgroundLoader(ParkBackgroundLoader loader);

// Take the primary surface's context into g_surfaceDC, and give it back.
void GetPrimaryDC();
void ReleasePrimaryDC();

// Drawing goes to the back buffer.
void BeginOffscreen();
// The whole back buffer is copied onto the screen, which becomes the target.
void PresentBackBuffer();

// For every operation that blits onto the current target (the cursor's, the
// blits of the drawing layer): give the target's context back first, take it
// again afterwards. Taking it again leaves it in its default state apart from
// a transparent text background.
void GiveBackSurfaceDC();
void TakeSurfaceDC();
// The surface the current target names (primary or back buffer).
CSurface* CurrentTargetSurface();

// Writes the screen (the primary surface) as a PNG file.
bool SaveScreenshot(const char* path);

// Deletes the background and the interface bitmap surfaces, then the back
// buffer, the primary surface and the display object (each when it exists).
void ReleaseBitmapSurfaces();
void ReleaseScreenSurfaces();
