#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/video/WinTypes.h"

// An off-screen or visible picture of RGB565 pixels (16-bit colour: red in
// the top 5 bits, green in the middle 6, blue in the low 5), row after row.
class CSurface {
public:
    CSurface() = default;
    CSurface(int width, int height)
        : m_width(width > 0 ? width : 0), m_height(height > 0 ? height : 0),
          m_pixels(static_cast<size_t>(m_width) * m_height, 0) {}

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    uint16_t* Pixels() { return m_pixels.data(); }
    const uint16_t* Pixels() const { return m_pixels.data(); }
    uint16_t GetPixel(int x, int y) const {
        return InBounds(x, y) ? m_pixels[static_cast<size_t>(y) * m_width + x] : 0;
    }
    void SetPixel(int x, int y, uint16_t value) {
        if (InBounds(x, y)) m_pixels[static_cast<size_t>(y) * m_width + x] = value;
    }
    bool InBounds(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }
    void Fill(uint16_t value) { m_pixels.assign(m_pixels.size(), value); }

    // 8-bit channels to a pixel the way the display driver does it: the low
    // bits of each channel are dropped.
    static uint16_t Rgb(int r, int g, int b) {
        return static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
    }
    static uint16_t FromColorRef(COLORREF c) { return Rgb(ColorRefRed(c), ColorRefGreen(c), ColorRefBlue(c)); }
    // A pixel back to 8-bit channels, the top bits repeated into the low ones
    // so that white stays 255.
    static int Red(uint16_t p) { int v = (p >> 11) & 0x1F; return (v << 3) | (v >> 2); }
    static int Green(uint16_t p) { int v = (p >> 5) & 0x3F; return (v << 2) | (v >> 4); }
    static int Blue(uint16_t p) { int v = p & 0x1F; return (v << 3) | (v >> 2); }

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<uint16_t> m_pixels;
};
