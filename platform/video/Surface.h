#pragma once

#include <cstdint>
#include <vector>

// An off-screen or visible picture of RGB565 pixels (16-bit colour: red in
// the top 5 bits, green in the middle 6, blue in the low 5), row after row.
class CSurface {
public:
    CSurface() = default;
    CSurface(int width, int height) : m_width(width), m_height(height), m_pixels(static_cast<size_t>(width) * height, 0) {}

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

    static uint16_t Rgb(int r, int g, int b) {
        return static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
    }

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<uint16_t> m_pixels;
};
