#pragma once

#include "platform/video/Gdi.h"
#include "platform/video/Surface.h"

// Text alignment flags and background modes, with GDI's values.
constexpr unsigned TA_LEFT = 0;
constexpr unsigned TA_TOP = 0;
constexpr unsigned TA_NOUPDATECP = 0;
constexpr unsigned TA_UPDATECP = 1;
constexpr unsigned TA_RIGHT = 2;
constexpr unsigned TA_CENTER = 6;
constexpr unsigned TA_BOTTOM = 8;
constexpr unsigned TA_BASELINE = 24;
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

// The stock objects a fresh device context starts with.
const CPen* StockBlackPen();
const CBrush* StockWhiteBrush();
// The default font of a fresh context: a bold sans face, 16 pixels, made from
// the registered fonts when first asked for (null while none is registered).
const CFont* StockSystemFont();

// A drawing context on one surface, with GDI's drawing rules:
// - Rectangle fills the inside with the brush and outlines it with the pen;
//   the right and bottom edges are exclusive (left..right-1, top..bottom-1).
// - LineTo draws from the current position up to, but not including, the end
//   point, which becomes the current position.
// - TextOut places the text by the alignment flags (left, right or centre on
//   x; top, baseline or bottom on y), with an opaque or transparent background.
// Taking a context (Attach) always gives the default state: black pen, white
// brush, the system font, black text on an opaque white background,
// alignment left-top, current position (0, 0).
class CDeviceContext {
public:
    CDeviceContext() = default;
    explicit CDeviceContext(CSurface* surface) { Attach(surface); }

    void Attach(CSurface* surface);
    void Detach() { m_surface = nullptr; }
    CSurface* Surface() const { return m_surface; }

    // Selects a pen, brush or font (by the object's kind); returns the object
    // of that kind selected before. Null objects change nothing.
    const CGdiObject* SelectObject(const CGdiObject* object);
    const CPen* CurrentPen() const { return m_pen; }
    const CBrush* CurrentBrush() const { return m_brush; }
    const CFont* CurrentFont() const { return m_font; }

    COLORREF SetTextColor(COLORREF color);
    COLORREF GetTextColor() const { return m_textColor; }
    COLORREF SetBkColor(COLORREF color);
    int SetBkMode(int mode);
    int GetBkMode() const { return m_bkMode; }
    unsigned SetTextAlign(unsigned flags);
    unsigned GetTextAlign() const { return m_textAlign; }

    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void Rectangle(int left, int top, int right, int bottom);
    void TextOut(int x, int y, const char* text, int length);
    // Width and height of the text in the current font.
    int TextWidth(const char* text, int length) const;

private:
    CSurface* m_surface = nullptr;
    const CPen* m_pen = nullptr;
    const CBrush* m_brush = nullptr;
    const CFont* m_font = nullptr;
    COLORREF m_textColor = 0;
    COLORREF m_bkColor = ColorRef(255, 255, 255);
    int m_bkMode = OPAQUE;
    unsigned m_textAlign = 0;
    int m_curX = 0;
    int m_curY = 0;
};
