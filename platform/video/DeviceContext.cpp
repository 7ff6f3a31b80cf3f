/*
 * Draws lines, rectangles and text on an attached surface, using state that lasts between calls:
 * pen, brush, font, colours, background mode, alignment and a current position. Attaching a
 * surface resets all of it, so settings have to be made afterwards. The context holds bare
 * pointers to the surface and the selected objects, so each must stay alive while it is in use
 * here. Without a surface the drawing calls paint nothing.
 */
#include "platform/video/DeviceContext.h"

#include <algorithm>
#include <cstdlib>

const CPen* StockBlackPen() {
    static const CPen pen(ColorRef(0, 0, 0));
    return &pen;
}

const CBrush* StockWhiteBrush() {
    static const CBrush brush(ColorRef(255, 255, 255));
    return &brush;
}

const CFont* StockSystemFont() {
    // Made once a font file is registered; kept for the whole run.
    static CFont* font = nullptr;
    // Assigned outside the static's initialiser so that a null result is not kept: the next call
    // tries again.
    if (!font) font = CreateFontA(16, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, VARIABLE_PITCH | FF_SWISS, "Arial");
    return font;
}

void CDeviceContext::Attach(CSurface* surface) {
    m_surface = surface;
    m_pen = StockBlackPen();
    m_brush = StockWhiteBrush();
    m_font = StockSystemFont();
    m_textColor = ColorRef(0, 0, 0);
    m_bkColor = ColorRef(255, 255, 255);
    m_bkMode = OPAQUE;
    m_textAlign = TA_LEFT | TA_TOP;
    m_curX = 0;
    m_curY = 0;
}

// The object's dynamic type picks the slot it replaces. The old object of that kind is returned so
// the caller can select it back. Null or another kind changes nothing and returns null.
const CGdiObject* CDeviceContext::SelectObject(const CGdiObject* object) {
    if (const auto* pen = dynamic_cast<const CPen*>(object)) {
        const CPen* old = m_pen;
        m_pen = pen;
        return old;
    }
    if (const auto* brush = dynamic_cast<const CBrush*>(object)) {
        const CBrush* old = m_brush;
        m_brush = brush;
        return old;
    }
    if (const auto* font = dynamic_cast<const CFont*>(object)) {
        const CFont* old = m_font;
        m_font = font;
        return old;
    }
    return nullptr;
}

COLORREF CDeviceContext::SetTextColor(COLORREF color) {
    const COLORREF old = m_textColor;
    m_textColor = color & 0xFFFFFF;
    return old;
}

COLORREF CDeviceContext::SetBkColor(COLORREF color) {
    const COLORREF old = m_bkColor;
    m_bkColor = color & 0xFFFFFF;
    return old;
}

int CDeviceContext::SetBkMode(int mode) {
    const int old = m_bkMode;
    // An unknown mode is ignored, yet the current one is still returned.
    if (mode == TRANSPARENT || mode == OPAQUE) m_bkMode = mode;
    return old;
}

unsigned CDeviceContext::SetTextAlign(unsigned flags) {
    const unsigned old = m_textAlign;
    m_textAlign = flags;
    return old;
}

void CDeviceContext::MoveTo(int x, int y) {
    m_curX = x;
    m_curY = y;
}

void CDeviceContext::LineTo(int x, int y) {
    if (m_surface && m_pen && !m_pen->IsNull()) {
        const uint16_t pixel = CSurface::FromColorRef(m_pen->Color());
        // Bresenham from the current position; the end point is left out.
        int px = m_curX;
        int py = m_curY;
        const int dx = std::abs(x - px);
        const int dy = -std::abs(y - py);
        const int sx = px < x ? 1 : -1;
        const int sy = py < y ? 1 : -1;
        int err = dx + dy;
        // err weighs the two axes against each other, and one pass may step both. From (0,0) to
        // (3,1), dx is 3, dy is -1 and err starts at 2, which plots (0,0), (1,0) and (2,1).
        while (px != x || py != y) {
            m_surface->SetPixel(px, py, pixel);
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                px += sx;
            }
            if (e2 <= dx) {
                err += dx;
                py += sy;
            }
        }
    }
    // The position moves even when nothing was drawn. A following LineTo starts here and plots the
    // point this one left out.
    m_curX = x;
    m_curY = y;
}

namespace {

// Right and bottom are exclusive. Clipping can leave right below left, so the fill's end is raised
// to left, making the row empty rather than a backwards range.
void FillArea(CSurface& surface, int left, int top, int right, int bottom, uint16_t pixel) {
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, surface.Width());
    bottom = std::min(bottom, surface.Height());
    for (int y = top; y < bottom; ++y)
        std::fill(surface.Pixels() + static_cast<size_t>(y) * surface.Width() + left,
                  surface.Pixels() + static_cast<size_t>(y) * surface.Width() + std::max(left, right), pixel);
}

}  // namespace

void CDeviceContext::Rectangle(int left, int top, int right, int bottom) {
    if (!m_surface) return;
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
    const bool pen = m_pen && !m_pen->IsNull();
    if (m_brush && !m_brush->IsNull()) {
        // With a pen the outline covers the last column and row; without one
        // the fill stops one short of right and bottom, as GDI does.
        const uint16_t fill = CSurface::FromColorRef(m_brush->Color());
        if (pen)
            FillArea(*m_surface, left + 1, top + 1, right - 1, bottom - 1, fill);
        else
            FillArea(*m_surface, left, top, right - 1, bottom - 1, fill);
    }
    // The edges lie inside the exclusive right and bottom: Rectangle(0, 0, 4, 3) outlines columns
    // 0 and 3 and rows 0 and 2, leaving columns 1 and 2 of row 1 to the brush. An empty rectangle
    // gets no outline.
    if (pen && right > left && bottom > top) {
        const uint16_t edge = CSurface::FromColorRef(m_pen->Color());
        FillArea(*m_surface, left, top, right, top + 1, edge);
        FillArea(*m_surface, left, bottom - 1, right, bottom, edge);
        FillArea(*m_surface, left, top, left + 1, bottom, edge);
        FillArea(*m_surface, right - 1, top, right, bottom, edge);
    }
}

int CDeviceContext::TextWidth(const char* text, int length) const {
    if (!m_font || !text || length <= 0) return 0;
    return m_font->TextWidth(text, length);
}

void CDeviceContext::TextOut(int x, int y, const char* text, int length) {
    if (!m_surface || !m_font || !text || length <= 0) return;
    const int width = m_font->TextWidth(text, length);
    // With this flag the passed x and y are ignored and the current position is the anchor.
    if (m_textAlign & TA_UPDATECP) {
        x = m_curX;
        y = m_curY;
    }
    int left = x;
    // TA_CENTER includes the TA_RIGHT bit, so it serves as the mask for the whole horizontal
    // choice. TA_BASELINE does the same for the vertical one.
    switch (m_textAlign & TA_CENTER) {
        case TA_CENTER: left = x - width / 2; break;
        case TA_RIGHT: left = x - width; break;
        default: break;
    }
    int top = y;
    switch (m_textAlign & TA_BASELINE) {
        case TA_BASELINE: top = y - m_font->Ascent(); break;
        case TA_BOTTOM: top = y - m_font->Height(); break;
        default: break;
    }
    // The background box has to be painted before the glyphs, or it would cover them.
    if (m_bkMode == OPAQUE)
        FillArea(*m_surface, left, top, left + width, top + m_font->Height(), CSurface::FromColorRef(m_bkColor));
    m_font->DrawText(*m_surface, left, top + m_font->Ascent(), text, length, m_textColor);
    // Only left-aligned text advances the position, so successive calls run on along one line.
    // Centred and right-aligned text leaves it where it was.
    if ((m_textAlign & TA_UPDATECP) && (m_textAlign & TA_CENTER) == TA_LEFT) m_curX = x + width;
}
