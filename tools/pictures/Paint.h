#pragma once

// The small painting kit the picture generator draws with: a floating-point
// RGB canvas, hashed value noise, soft shapes, and the 24-bit BMP writer.
// Everything is deterministic: the same call paints the same pixels.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/crt/SmallRandom.h"

namespace pictures {

struct Rgb {
    float r = 0, g = 0, b = 0;
};

inline Rgb operator+(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
inline Rgb operator-(Rgb a, Rgb b) { return {a.r - b.r, a.g - b.g, a.b - b.b}; }
inline Rgb operator*(Rgb a, float k) { return {a.r * k, a.g * k, a.b * k}; }
inline Rgb operator*(Rgb a, Rgb b) { return {a.r * b.r, a.g * b.g, a.b * b.b}; }
inline Rgb Mix(Rgb a, Rgb b, float t) { return a + (b - a) * t; }
inline Rgb Grey(float v) { return {v, v, v}; }
// Colours are written 0..255 in the tables, kept 0..1 while painting.
inline Rgb C255(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f}; }
inline float Luma(Rgb c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }
inline Rgb Saturate(Rgb c, float k) {
    float l = Luma(c);
    return Mix(Grey(l), c, k);
}

inline float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline float SmoothStep(float e0, float e1, float x) {
    float t = Clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}
inline float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// Integer hash to [0,1): the only source of "randomness" in the pictures.
inline uint32_t Hash3(int32_t x, int32_t y, uint32_t seed) {
    uint32_t h = seed * 0x9E3779B9u;
    h ^= static_cast<uint32_t>(x) * 0x85EBCA6Bu;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<uint32_t>(y) * 0xC2B2AE35u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}
inline float Hash01(int32_t x, int32_t y, uint32_t seed) {
    return (Hash3(x, y, seed) >> 8) * (1.0f / 16777216.0f);
}

// Smooth value noise in 0..1 and its fractal sum.
float ValueNoise(float x, float y, uint32_t seed);
float Fbm(float x, float y, uint32_t seed, int octaves);

// A small deterministic generator for choosing a picture's features.
class Dice : public CSmallRandom {
public:
    explicit Dice(uint32_t seed) : CSmallRandom(seed, 12345u) {}
    float Unit() { return (Next() >> 8) * (1.0f / 16777216.0f); }
    float Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }
    int Pick(int n) { return static_cast<int>(Next() % static_cast<uint32_t>(n)); }
};

class Image {
public:
    Image(int width, int height, Rgb fill = {});
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    Rgb& At(int x, int y) { return m_pixels[static_cast<size_t>(y) * m_width + x]; }
    const Rgb& At(int x, int y) const { return m_pixels[static_cast<size_t>(y) * m_width + x]; }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }
    void Blend(int x, int y, Rgb c, float alpha) {
        if (Inside(x, y) && alpha > 0) At(x, y) = Mix(At(x, y), c, std::min(alpha, 1.0f));
    }
    // Pixels that stay pure black when written: the transparent part of a
    // picture blitted with the black colour key.
    void SetTransparent(int x, int y) {
        if (Inside(x, y)) m_transparent[static_cast<size_t>(y) * m_width + x] = 1;
    }
    bool IsTransparent(int x, int y) const { return m_transparent[static_cast<size_t>(y) * m_width + x] != 0; }

private:
    int m_width;
    int m_height;
    std::vector<Rgb> m_pixels;
    std::vector<uint8_t> m_transparent;
};

// Fills with a vertical gradient through the given stops (positions 0..1).
struct Stop {
    float at;
    Rgb colour;
};
Rgb GradientAt(const std::vector<Stop>& stops, float t);
void FillVertical(Image& img, int x0, int y0, int x1, int y1, const std::vector<Stop>& stops);

// Signed distance to a rounded rectangle (negative inside).
float RoundRectDistance(float px, float py, float x0, float y0, float x1, float y1, float radius);
// Distance from a point to a segment.
float SegmentDistance(float px, float py, float ax, float ay, float bx, float by);

// Light bevel on the top and left edges, shade on the bottom and right;
// raised = false swaps them for the pressed look.
void Bevel(Image& img, int x0, int y0, int x1, int y1, int width, float strength, bool raised);
// A one-pixel outline inside the rectangle.
void Outline(Image& img, int x0, int y0, int x1, int y1, Rgb colour, float alpha);
// Adds fine grain (multiplicative), like printed or brushed material.
void Grain(Image& img, int x0, int y0, int x1, int y1, float amount, uint32_t seed, float sx = 1, float sy = 1);

// The 16-bit pixel the screen layer makes of a 24-bit colour (5-6-5, the low
// bits dropped), and the same with rounding, which some loaders use.
inline uint16_t To565(int r, int g, int b) {
    return static_cast<uint16_t>(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}
inline uint16_t To565Rounded(int r, int g, int b) {
    int r5 = (r * 31 + 127) / 255, g6 = (g * 63 + 127) / 255, b5 = (b * 31 + 127) / 255;
    return static_cast<uint16_t>((r5 << 11) | (g6 << 5) | b5);
}
// The colour-key values the screens use: 0 (black), 1 (one of the standings
// bars) and 1000 (the background and button key).
inline bool IsKeyPixel(uint16_t v) { return v == 0 || v == 1 || v == 1000; }

// Quantizes to 24 bits with a small ordered dither (so gradients do not band
// once the screen drops them to 16 bits) and moves every opaque pixel off the
// colour-key values; only pixels marked transparent are written pure black.
std::vector<uint8_t> Quantize(const Image& img);
bool WriteBmp(const std::string& path, const Image& img);

}  // namespace pictures
