/*
 * Hands out in-memory surfaces and remembers the primary one as the surface on show. Calls that
 * create, query or set a mode first ask whether a test wants them to fail, so a failed step
 * changes no display state. The primary surface takes its size from the mode held when it is
 * created, so SetDisplayMode has to come first. The visible surface, the present hook and the
 * fault are shared by all display objects.
 */
#include "platform/video/DirectDraw.h"

#include <new>

namespace {

CSurface* g_visible = nullptr;
std::function<void()>& PresentHook() {
    static std::function<void()> hook;
    return hook;
}

struct Fault {
    std::string operation;
    int skip = 0;
    HRESULT result = DD_OK;
    int times = 0;
};
Fault& CurrentFault() {
    static Fault fault;
    return fault;
}

// The result a fault set by a test gives this call, or DD_OK.
HRESULT Injected(const char* operation) {
    Fault& f = CurrentFault();
    if (f.operation.empty() || f.operation != operation) return DD_OK;
    if (f.skip > 0) {
        --f.skip;
        return DD_OK;
    }
    const HRESULT result = f.result;
    // With skip 1 and times 2, the first matching call passes, the next two return the result, and
    // clearing the name lets later ones pass.
    if (--f.times <= 0) f.operation.clear();
    return result;
}

HRESULT NewSurface(int width, int height, CSurface** surface) {
    if (width <= 0 || height <= 0) return DDERR_INVALIDPARAMS;
    CSurface* made = new (std::nothrow) CSurface(width, height);
    if (!made) return DDERR_OUTOFMEMORY;
    *surface = made;
    return DD_OK;
}

}  // namespace

HRESULT DirectDrawCreate(CDirectDraw** directDraw) {
    if (!directDraw) return DDERR_INVALIDPARAMS;
    *directDraw = nullptr;
    if (HRESULT r = Injected("DirectDrawCreate"); r != DD_OK) return r;
    *directDraw = new CDirectDraw();
    return DD_OK;
}

HRESULT CDirectDraw::QueryInterface(CDirectDraw** second) {
    if (!second) return DDERR_INVALIDPARAMS;
    *second = nullptr;
    // Checked before the count goes up, so a failed call leaves no extra reference to release.
    if (HRESULT r = Injected("QueryInterface"); r != DD_OK) return r;
    // One object serves both interfaces.
    ++m_references;
    *second = this;
    return DD_OK;
}

HRESULT CDirectDraw::SetCooperativeLevel(HWND, unsigned) { return Injected("SetCooperativeLevel"); }

HRESULT CDirectDraw::SetDisplayMode(int width, int height, int bitsPerPixel) {
    if (HRESULT r = Injected("SetDisplayMode"); r != DD_OK) return r;
    if (width <= 0 || height <= 0 || bitsPerPixel != 16) return DDERR_INVALIDMODE;
    m_width = width;
    m_height = height;
    return DD_OK;
}

HRESULT CDirectDraw::CreatePrimarySurface(CSurface** surface) {
    if (!surface) return DDERR_INVALIDPARAMS;
    *surface = nullptr;
    if (HRESULT r = Injected("CreatePrimarySurface"); r != DD_OK) return r;
    // A second primary is refused until ReleaseVisibleSurface has been called for the first.
    if (g_visible) return DDERR_PRIMARYSURFACEALREADYEXISTS;
    const HRESULT r = NewSurface(m_width, m_height, surface);
    if (r == DD_OK) g_visible = *surface;
    return r;
}

HRESULT CDirectDraw::CreateSurface(int width, int height, CSurface** surface) {
    if (!surface) return DDERR_INVALIDPARAMS;
    *surface = nullptr;
    if (HRESULT r = Injected("CreateSurface"); r != DD_OK) return r;
    return NewSurface(width, height, surface);
}

void CDirectDraw::Release() {
    if (--m_references <= 0) delete this;
}

CSurface* GetVisibleSurface() { return g_visible; }

void ReleaseVisibleSurface(const CSurface* surface) {
    // Any other surface is ignored, so an owner need not know whether its surface is the visible
    // one.
    if (surface && surface == g_visible) g_visible = nullptr;
}

void SetPresentHook(std::function<void()> hook) { PresentHook() = std::move(hook); }

void NotifyPresented() {
    if (PresentHook()) PresentHook()();
}

void SetDirectDrawFault(const std::string& operation, int skip, HRESULT result, int times) {
    CurrentFault() = Fault{operation, skip, result, times};
}
