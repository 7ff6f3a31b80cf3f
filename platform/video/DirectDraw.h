#pragma once

#include <functional>
#include <string>

#include "platform/video/Surface.h"
#include "platform/video/WinTypes.h"

// Our stand-in for the full-screen display: it hands out surfaces (all in
// memory), keeps the one that is visible, and tells the backend when the
// visible surface has been changed as a whole. The backend shows the visible
// surface in its window (or nowhere, headless).

constexpr HRESULT DD_OK = 0;
constexpr HRESULT MakeDirectDrawResult(int code) { return static_cast<HRESULT>(0x88760000u + static_cast<unsigned>(code)); }
constexpr HRESULT E_NOTIMPL = static_cast<HRESULT>(0x80004001u);
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
constexpr HRESULT E_OUTOFMEMORY = static_cast<HRESULT>(0x8007000Eu);
constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);
constexpr HRESULT DDERR_UNSUPPORTED = E_NOTIMPL;
constexpr HRESULT DDERR_GENERIC = E_FAIL;
constexpr HRESULT DDERR_OUTOFMEMORY = E_OUTOFMEMORY;
constexpr HRESULT DDERR_INVALIDPARAMS = E_INVALIDARG;
constexpr HRESULT DDERR_INCOMPATIBLEPRIMARY = MakeDirectDrawResult(95);
constexpr HRESULT DDERR_INVALIDCAPS = MakeDirectDrawResult(100);
constexpr HRESULT DDERR_INVALIDMODE = MakeDirectDrawResult(120);
constexpr HRESULT DDERR_INVALIDOBJECT = MakeDirectDrawResult(130);
constexpr HRESULT DDERR_INVALIDPIXELFORMAT = MakeDirectDrawResult(145);
constexpr HRESULT DDERR_LOCKEDSURFACES = MakeDirectDrawResult(160);
constexpr HRESULT DDERR_NOALPHAHW = MakeDirectDrawResult(180);
constexpr HRESULT DDERR_NOCOOPERATIVELEVELSET = MakeDirectDrawResult(212);
constexpr HRESULT DDERR_NOEXCLUSIVEMODE = MakeDirectDrawResult(225);
constexpr HRESULT DDERR_NOFLIPHW = MakeDirectDrawResult(230);
constexpr HRESULT DDERR_NOOVERLAYHW = MakeDirectDrawResult(260);
constexpr HRESULT DDERR_NOZBUFFERHW = MakeDirectDrawResult(340);
constexpr HRESULT DDERR_OUTOFVIDEOMEMORY = MakeDirectDrawResult(380);
constexpr HRESULT DDERR_SURFACEBUSY = MakeDirectDrawResult(430);
constexpr HRESULT DDERR_WASSTILLDRAWING = MakeDirectDrawResult(540);
constexpr HRESULT DDERR_NODIRECTDRAWHW = MakeDirectDrawResult(563);
constexpr HRESULT DDERR_PRIMARYSURFACEALREADYEXISTS = MakeDirectDrawResult(564);
constexpr HRESULT DDERR_NOEMULATION = MakeDirectDrawResult(565);
constexpr HRESULT DDERR_HWNDSUBCLASSED = MakeDirectDrawResult(570);
constexpr HRESULT DDERR_HWNDALREADYSET = MakeDirectDrawResult(571);
constexpr HRESULT DDERR_EXCLUSIVEMODEALREADYSET = MakeDirectDrawResult(581);
constexpr HRESULT DDERR_UNSUPPORTEDMODE = MakeDirectDrawResult(590);
constexpr HRESULT DDERR_NOMIPMAPHW = MakeDirectDrawResult(591);

constexpr unsigned DDSCL_FULLSCREEN = 0x1;
constexpr unsigned DDSCL_NOWINDOWCHANGES = 0x4;
constexpr unsigned DDSCL_EXCLUSIVE = 0x10;

// The display object. Surfaces it creates are owned by the caller (delete).
class CDirectDraw {
public:
    HRESULT QueryInterface(CDirectDraw** second);
    HRESULT SetCooperativeLevel(HWND window, unsigned flags);
    HRESULT SetDisplayMode(int width, int height, int bitsPerPixel);
    // The primary surface has the display's size and becomes the visible one.
    HRESULT CreatePrimarySurface(CSurface** surface);
    HRESULT CreateSurface(int width, int height, CSurface** surface);
    // Drops one reference (QueryInterface adds one); the last deletes the
    // object. Surfaces stay with their owners.
    void Release();
    int DisplayWidth() const { return m_width; }
    int DisplayHeight() const { return m_height; }

private:
    int m_references = 1;
    int m_width = 800;
    int m_height = 600;
};

HRESULT DirectDrawCreate(CDirectDraw** directDraw);

// The visible surface: the primary surface while it exists (null before and
// after). The backend shows this surface.
CSurface* GetVisibleSurface();
// Forgets the visible surface before its owner deletes it.
void ReleaseVisibleSurface(const CSurface* surface);

// Called after the whole visible surface has been replaced (a presented back
// buffer), so the backend can show it at once. The backend sets it; none by
// default.
void SetPresentHook(std::function<void()> hook);
void NotifyPresented();

// For tests of the set-up's failure paths: the next call of the named
// operation ("DirectDrawCreate", "QueryInterface", "SetCooperativeLevel",
// "SetDisplayMode", "CreatePrimarySurface", "CreateSurface") after `skip`
// successful ones returns `result`, `times` calls in a row. An empty name
// clears the fault.
void SetDirectDrawFault(const std::string& operation, int skip, HRESULT result, int times = 1);
