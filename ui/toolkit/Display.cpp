/*
 * Owns the display: the DirectDraw object, the visible and off-screen surfaces, the shared drawing
 * context and the pens, brushes and fonts. InitDirectDraw must succeed before LoadGraphics can
 * fill the surfaces it creates. A screen is composed between BeginOffscreen and PresentBackBuffer,
 * which copies it to the visible surface and leaves later drawing going there directly.
 * g_drawingOnPrimary records the chosen target and g_surfaceDC is non-null only while a context is
 * taken. The release functions split the surfaces between them: one frees the bitmaps and the
 * background, the other the two screen surfaces and DirectDraw.
 */
#include "ui/toolkit/Display.h"

#include "platform/video/Blit.h"
#include "platform/video/MessageBox.h"
#include "platform/video/Png.h"
#include "ui/toolkit/Drawing.h"

// Put in front of font and bitmap paths as it stands, so a folder stored here must end with its
// separator.
CString g_appFolder;

CDirectDraw* g_directDraw = nullptr;
CSurface* g_primarySurface = nullptr;
CSurface* g_backBuffer = nullptr;
CSurface* g_backgroundSurface = nullptr;
CSurface* g_bmpSback1 = nullptr;
CSurface* g_bmpLogo = nullptr;
CSurface* g_bmpList1 = nullptr;
CSurface* g_bmpList2 = nullptr;
CSurface* g_bmpList3 = nullptr;
CSurface* g_bmpSback2 = nullptr;
CSurface* g_bmpRat1 = nullptr;
CSurface* g_bmpRat2 = nullptr;
CSurface* g_bmpRat3 = nullptr;
CSurface* g_bmpRat4 = nullptr;
CSurface* g_bmpBuback1 = nullptr;
CSurface* g_bmpBuback2 = nullptr;
CSurface* g_bmpBuback3 = nullptr;
CSurface* g_bmpBuback4 = nullptr;
CSurface* g_bmpDeptho = nullptr;
CSurface* g_bmpEcke = nullptr;
CSurface* g_bmpEcke2 = nullptr;
CSurface* g_bmpSchedb1 = nullptr;
CSurface* g_bmpFieldb1 = nullptr;
CSurface* g_bmpField1 = nullptr;
CSurface* g_bmpScoreb = nullptr;
CSurface* g_bmpPreback1 = nullptr;
CSurface* g_bmpPreback2 = nullptr;
CSurface* g_bmpPreback3 = nullptr;
CSurface* g_bmpHof = nullptr;

// Drives creation, loading and release alike. Each entry gives the bitmap's file name without
// extension, the global that receives the surface, and its size in pixels. An entry with an empty
// name gets a surface but no file is loaded into it. The primary surface is not listed, because it
// is created by a call of its own.
const DisplaySurface kDisplaySurfaces[] = {
    {"", &g_backBuffer, 800, 600},
    {"sback1", &g_bmpSback1, 300, 20},
    {"logo", &g_bmpLogo, 300, 200},
    {"list1", &g_bmpList1, 400, 400},
    {"list2", &g_bmpList2, 400, 400},
    {"list3", &g_bmpList3, 400, 400},
    {"sback2", &g_bmpSback2, 300, 50},
    {"rat1", &g_bmpRat1, 50, 50},
    {"rat2", &g_bmpRat2, 50, 50},
    {"rat3", &g_bmpRat3, 50, 50},
    {"rat4", &g_bmpRat4, 50, 50},
    {"", &g_backgroundSurface, 800, 600},
    {"buback1", &g_bmpBuback1, 200, 100},
    {"buback2", &g_bmpBuback2, 200, 100},
    {"buback3", &g_bmpBuback3, 200, 55},
    {"buback4", &g_bmpBuback4, 200, 55},
    {"deptho", &g_bmpDeptho, 640, 480},
    {"ecke", &g_bmpEcke, 265, 37},
    {"ecke2", &g_bmpEcke2, 500, 50},
    {"schedb1", &g_bmpSchedb1, 200, 65},
    {"fieldb1", &g_bmpFieldb1, 200, 65},
    {"field1", &g_bmpField1, 600, 480},
    {"scoreb", &g_bmpScoreb, 400, 45},
    {"preback1", &g_bmpPreback1, 250, 45},
    {"preback2", &g_bmpPreback2, 250, 45},
    {"preback3", &g_bmpPreback3, 250, 45},
    {"hof", &g_bmpHof, 300, 80},
};
const int kDisplaySurfaceCount = static_cast<int>(sizeof(kDisplaySurfaces) / sizeof(kDisplaySurfaces[0]));

CDeviceContext* g_surfaceDC = nullptr;
// Chooses the surface in CurrentTargetSurface. It keeps its value while no context is taken, so
// giving a context back does not change the target.
int g_drawingOnPrimary = 0;
int g_colorIndex = 0;
// Brushes start at slot 0, pens at 20 and the nine fonts fill 41 to 49. The palette may therefore
// hold at most 20 colours, or the pens would overwrite brushes.
CGdiObject* g_gdiObjects[kGdiObjectCount] = {};

namespace {

// The one context object; g_surfaceDC points at it while a surface's
// context is taken.
CDeviceContext g_context;
// Optional hook, null until SetParkBackgroundLoader is called; LoadGraphics skips it when it is
// not set.
ParkBackgroundLoader g_parkBackgroundLoader = nullptr;

// There is a single context, so taking one surface replaces the previous one. A null surface
// detaches it and clears g_surfaceDC, which drawing code such as DrawCornerTitle tests before
// using it.
void TakeContextOf(CSurface* surface) {
    if (!surface) {
        g_context.Detach();
        g_surfaceDC = nullptr;
        return;
    }
    g_context.Attach(surface);
    g_surfaceDC = &g_context;
}

struct ErrorText {
    HRESULT result;
    const char* text;
};
constexpr ErrorText kErrorTexts[] = {
    {DDERR_UNSUPPORTED, "DDERR_UNSUPPORTED"},
    {DDERR_GENERIC, "DDERR_GENERIC"},
    {DDERR_OUTOFMEMORY, "OUTOFMEMORY"},
    {DDERR_INVALIDPARAMS,
     "An invalid parameter was passed to the returning function, or the object was not in a state that permitted "
     "the function to be called. This value is equal to the E_INVALIDARG standard COM return value."},
    {DDERR_INCOMPATIBLEPRIMARY, "INCOMPATIBLEPRIMARY"},
    {DDERR_INVALIDCAPS, "INVALIDCAPS"},
    {DDERR_INVALIDMODE, "DDERR_INVALIDMODE"},
    {DDERR_INVALIDOBJECT, "INVALIDOBJECT"},
    {DDERR_INVALIDPIXELFORMAT, "INVALIDPIXELFORMAT"},
    {DDERR_LOCKEDSURFACES, "DDERR_LOCKEDSURFACES"},
    {DDERR_NOALPHAHW, "NOALPHAHW"},
    {DDERR_NOCOOPERATIVELEVELSET, "NOCOOPERATIVELEVELSET"},
    {DDERR_NOEXCLUSIVEMODE, "NOEXCLUSIVEMODE"},
    {DDERR_NOFLIPHW, "NOFLIPHW"},
    {DDERR_NOOVERLAYHW, "NOOVERLAYHW"},
    {DDERR_NOZBUFFERHW, "NOZBUFFERHW"},
    {DDERR_OUTOFVIDEOMEMORY, "OUTOFVIDEOMEMORY"},
    {DDERR_SURFACEBUSY, "DDERR_SURFACEBUSY"},
    {DDERR_WASSTILLDRAWING, "DDERR_WASSTILLDRAWING"},
    {DDERR_NODIRECTDRAWHW, "NODIRECTDRAWHW"},
    {DDERR_PRIMARYSURFACEALREADYEXISTS, "PRIMARYSURFACEALREADYEXISTS"},
    {DDERR_NOEMULATION, "NOEMULATION"},
    {DDERR_HWNDSUBCLASSED, "DDERR_HWNDSUBCLASSED"},
    {DDERR_HWNDALREADYSET, "DDERR_HWNDALREADYSET"},
    {DDERR_EXCLUSIVEMODEALREADYSET, "DDERR_EXCLUSIVEMODEALREADYSET "},
    {DDERR_UNSUPPORTEDMODE, "UNSUPPORTEDMODE"},
    {DDERR_NOMIPMAPHW, "NOMIPMAPHW"},
};

// The font files of the graphics folder: the three faces, then their bold
// (and the serif's bold italic), whose advances are those the screens were
// laid out for. Without a bold file its face is emboldened.
constexpr const char* kFontFiles[] = {"graphics\\timesm.ttf",   "graphics\\arialm.ttf",   "graphics\\courm.ttf",
                                      "graphics\\timesmbd.ttf", "graphics\\arialmbd.ttf", "graphics\\courmbd.ttf",
                                      "graphics\\timesmbi.ttf"};

// Fonts 1..9: height, weight, italic, pitch and family, face (null: none).
struct FontSpec {
    // By the Windows CreateFont convention, 0 asks for a default height.
    int height;
    int weight;
    bool italic;
    unsigned pitchAndFamily;
    const char* face;
};
// Entry n is font n + 1 and goes into slot 41 + n, so font 2, the one 30 high, sits in slot 42.
constexpr FontSpec kFonts[9] = {
    {0, 500, false, DEFAULT_PITCH | FF_DONTCARE, "Times New Roman"},
    {30, 500, false, DEFAULT_PITCH | FF_DONTCARE, "Times New Roman"},
    {0, 500, false, DEFAULT_PITCH | FF_DONTCARE, "Courier New"},
    {22, 700, true, FF_ROMAN, nullptr},
    {16, 600, false, FF_DECORATIVE, "Times New Roman"},
    {0, 700, false, DEFAULT_PITCH | FF_DONTCARE, "Courier New"},
    {16, 500, false, DEFAULT_PITCH | FF_DONTCARE, "Times New Roman"},
    {15, 500, false, DEFAULT_PITCH | FF_DONTCARE, "Times New Roman"},
    {15, 500, false, DEFAULT_PITCH | FF_DONTCARE, "Arial"},
};

// Shared by registering and removing, so both use the same path; the app folder must not change
// between the two.
CString FontPath(size_t i) { return g_appFolder + kFontFiles[i]; }

}  // namespace

// Searches the table in order and returns a string constant, which the caller must not free.
const char* DirectXErrorText(HRESULT result) {
    for (const ErrorText& e : kErrorTexts)
        if (e.result == result) return e.text;
    return "Unknown Error !";
}

void ShowDirectXError(HWND window, HRESULT result, const char* caption) {
    MessageBoxA(window, DirectXErrorText(result), caption, MB_OK);
}

// Builds the display step by step and returns false at the first fatal error, after showing it.
// Whatever was created by then stays in the globals for the release functions to free.
bool InitDirectDraw(HWND window) {
    CDirectDraw* first = nullptr;
    HRESULT r = DirectDrawCreate(&first);
    if (r != DD_OK) {
        ShowDirectXError(window, r, "DirectDrawCreate");
        return false;
    }
    r = first->QueryInterface(&g_directDraw);
    if (r != DD_OK) {
        // Nothing else holds the first interface; let it go here.
        first->Release();
        ShowDirectXError(window, r, "QueryInterface lpDD");
        return false;
    }
    // From here on the display object is reached through g_directDraw only.
    first->Release();
    r = g_directDraw->SetCooperativeLevel(window, DDSCL_EXCLUSIVE | DDSCL_FULLSCREEN | DDSCL_NOWINDOWCHANGES);
    if (r != DD_OK) {
        ShowDirectXError(window, r, "SetCooperativeLevel DirectDraw");
        return false;
    }
    // A failed mode change is not fatal: the message appears only if the display is not already
    // 800 wide, and the start goes on either way.
    if (g_directDraw->SetDisplayMode(800, 600, 16) != DD_OK && g_directDraw->DisplayWidth() != 800)
        MessageBoxA(window, "Make sure Windows is in 800*600 screen resolution.", "InitApp", MB_OK);
    r = g_directDraw->CreatePrimarySurface(&g_primarySurface);
    // The primary surface gets a second attempt before the failure is reported.
    if (r != DD_OK) r = g_directDraw->CreatePrimarySurface(&g_primarySurface);
    if (r != DD_OK) {
        ShowDirectXError(window, r, "CreateSurface Primary");
        return false;
    }
    // Each surface is stored through the table's pointer into its global. The caption below is the
    // same for all entries, so it does not tell which one failed.
    for (const DisplaySurface& s : kDisplaySurfaces) {
        r = g_directDraw->CreateSurface(s.width, s.height, s.surface);
        if (r != DD_OK) {
            ShowDirectXError(window, r, "CreateSurface: Backbuffer");
            return false;
        }
    }
    return true;
}

void InitGdiObjects() {
    // Objects made again replace the old ones; the context must not keep
    // the old ones selected.
    if (g_surfaceDC) g_surfaceDC->Attach(g_surfaceDC->Surface());
    // The font files are registered before the fonts are created, so that CreateFontA can find
    // their faces.
    for (size_t i = 0; i < std::size(kFontFiles); ++i) AddFontResourceA(FontPath(i));
    for (int n = 0; n < 9; ++n) {
        const FontSpec& f = kFonts[n];
        // On the first run the slot is null and the delete does nothing; on a later run it frees
        // the object being replaced.
        delete g_gdiObjects[41 + n];
        g_gdiObjects[41 + n] = CreateFontA(f.height, 0, 0, 0, f.weight, f.italic ? 1 : 0, 0, 0, ANSI_CHARSET,
                                           OUT_CHARACTER_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                           f.pitchAndFamily, f.face);
    }
    for (int i = 0; i < kPaletteSize; ++i) {
        delete g_gdiObjects[20 + i];
        g_gdiObjects[20 + i] = new CPen(PaletteColor(i));
        delete g_gdiObjects[i];
        g_gdiObjects[i] = new CBrush(PaletteColor(i));
    }
}

void RemovePrivateFonts() {
    for (size_t i = 0; i < std::size(kFontFiles); ++i) RemoveFontResourceA(FontPath(i));
}

void DeleteGdiObjects() {
    // The context must not keep pointers to what is deleted here.
    if (g_surfaceDC) g_surfaceDC->Attach(g_surfaceDC->Surface());
    // Taken by reference so that the slot itself is cleared; a second call, or a later
    // InitGdiObjects, then does not delete the same object twice.
    for (CGdiObject*& object : g_gdiObjects) {
        delete object;
        object = nullptr;
    }
}

void SetParkBackgroundLoader(ParkBackgroundLoader loader) { g_parkBackgroundLoader = loader; }

// Loads sback1 first, then lets the park hook load its background with argument 0, then loads the
// other named bitmaps. The surfaces must already exist, since they are dereferenced here.
void LoadGraphics() {
    auto load = [](const DisplaySurface& s) {
        LoadBitmapToSurface(*s.surface, s.width, s.height, g_appFolder + "Graphics\\" + s.name + ".bmp");
    };
    const DisplaySurface* first = nullptr;
    // Found by the address of its global rather than by position, so the table can be reordered
    // without changing what loads first.
    for (const DisplaySurface& s : kDisplaySurfaces)
        if (s.surface == &g_bmpSback1) first = &s;
    if (first) load(*first);
    if (g_parkBackgroundLoader) g_parkBackgroundLoader(0);
    for (const DisplaySurface& s : kDisplaySurfaces)
        if (s.name[0] != '\0' && &s != first) load(s);
}

void GetPrimaryDC() {
    TakeContextOf(g_primarySurface);
    g_drawingOnPrimary = 1;
}

// Leaves g_drawingOnPrimary set, so the next TakeSurfaceDC returns to the visible surface.
void ReleasePrimaryDC() { TakeContextOf(nullptr); }

CSurface* CurrentTargetSurface() { return g_drawingOnPrimary ? g_primarySurface : g_backBuffer; }

void GiveBackSurfaceDC() { TakeContextOf(nullptr); }

void TakeSurfaceDC() {
    TakeContextOf(CurrentTargetSurface());
    // Transparent mode keeps text from filling the box behind its letters; it is set again on each
    // take.
    if (g_surfaceDC) g_surfaceDC->SetBkMode(TRANSPARENT);
}

// The flag must change before TakeSurfaceDC, which reads it to pick the surface. From here on
// drawing stays invisible until PresentBackBuffer.
void BeginOffscreen() {
    GiveBackSurfaceDC();
    g_drawingOnPrimary = 0;
    TakeSurfaceDC();
}

void PresentBackBuffer() {
    // The context is given back before its surface is copied, and taken again on the visible
    // surface afterwards. A further hidden composition needs a new BeginOffscreen.
    GiveBackSurfaceDC();
    // Scaled to the primary's real size, which need not be 800 by 600. If either surface is
    // missing only the copy is skipped; the target still switches.
    if (g_backBuffer && g_primarySurface) StretchBlit(*g_backBuffer, *g_primarySurface, 0, 0, g_primarySurface->Width(), g_primarySurface->Height());
    g_drawingOnPrimary = 1;
    TakeSurfaceDC();
    NotifyPresented();
}

// Saves the visible surface, so a picture still being composed off-screen is not in it; false
// without a primary surface.
bool SaveScreenshot(const char* path) { return g_primarySurface && WritePng(*g_primarySurface, path); }

void ReleaseBitmapSurfaces() {
    for (const DisplaySurface& s : kDisplaySurfaces) {
        // The back buffer is in the table too but belongs to ReleaseScreenSurfaces. The other
        // entries are deleted and set to null, so a repeated call does no harm.
        if (s.surface == &g_backBuffer) continue;
        delete *s.surface;
        *s.surface = nullptr;
    }
}

// Order matters: the context lets go of a surface before that surface is deleted, and DirectDraw
// is released last, after the surfaces created from it.
void ReleaseScreenSurfaces() {
    if (g_surfaceDC && (g_surfaceDC->Surface() == g_backBuffer || g_surfaceDC->Surface() == g_primarySurface))
        GiveBackSurfaceDC();
    delete g_backBuffer;
    g_backBuffer = nullptr;
    // Called while the primary surface still exists, since it is handed the pointer that the next
    // line deletes.
    ReleaseVisibleSurface(g_primarySurface);
    delete g_primarySurface;
    g_primarySurface = nullptr;
    // Null when InitDirectDraw failed early or was not run, hence the test.
    if (g_directDraw) g_directDraw->Release();
    g_directDraw = nullptr;
}
