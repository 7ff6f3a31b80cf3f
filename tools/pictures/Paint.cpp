/*
 * Does the drawing arithmetic and the file output beneath the picture painters. Painters work on
 * an Image of floating-point colours, which may run past 0..1 because clamping waits until the
 * end. WriteBmp is the way out: it calls Quantize, which dithers to bytes, writes marked pixels as
 * pure black and keeps the others off the colour keys, and then stores the rows in BMP order.
 * Marks set with SetTransparent must therefore be in place before writing.
 */
#include "tools/pictures/Paint.h"

#include <fstream>

namespace pictures {

float ValueNoise(float x, float y, uint32_t seed) {
    // Floor, not a plain cast, keeps the cells even across zero; the smoothed tx and ty flatten
    // the slope at cell corners, which hides the grid.
    float fx = std::floor(x), fy = std::floor(y);
    int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    float tx = x - fx, ty = y - fy;
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    float a = Hash01(ix, iy, seed), b = Hash01(ix + 1, iy, seed);
    float c = Hash01(ix, iy + 1, seed), d = Hash01(ix + 1, iy + 1, seed);
    return Lerp(Lerp(a, b, tx), Lerp(c, d, tx), ty);
}

float Fbm(float x, float y, uint32_t seed, int octaves) {
    float sum = 0, amp = 0.5f, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        // Each octave has its own seed and shifted coordinates, so the lattices do not line up.
        // Dividing by the sum of the weights, 0.875 for three octaves, keeps the result in 0..1;
        // octaves must be at least 1.
        sum += amp * ValueNoise(x, y, seed + i * 101u);
        norm += amp;
        x = x * 2.03f + 17.1f;
        y = y * 2.03f + 5.7f;
        amp *= 0.5f;
    }
    return sum / norm;
}

Image::Image(int width, int height, Rgb fill)
    : m_width(width), m_height(height), m_pixels(static_cast<size_t>(width) * height, fill),
      m_transparent(static_cast<size_t>(width) * height, 0) {}

Rgb GradientAt(const std::vector<Stop>& stops, float t) {
    // The stops must be non-empty and sorted by position. Outside their span the end colours hold;
    // between stops at 0.7 and 1, t = 0.85 gives an even mix.
    if (t <= stops.front().at) return stops.front().colour;
    for (size_t i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].at) {
            float k = (t - stops[i - 1].at) / std::max(1e-6f, stops[i].at - stops[i - 1].at);
            return Mix(stops[i - 1].colour, stops[i].colour, k);
        }
    }
    return stops.back().colour;
}

void FillVertical(Image& img, int x0, int y0, int x1, int y1, const std::vector<Stop>& stops) {
    for (int y = y0; y < y1; ++y) {
        Rgb c = GradientAt(stops, (y - y0 + 0.5f) / std::max(1, y1 - y0));
        for (int x = x0; x < x1; ++x)
            if (img.Inside(x, y)) img.At(x, y) = c;
    }
}

float RoundRectDistance(float px, float py, float x0, float y0, float x1, float y1, float radius) {
    float cx = (x0 + x1) * 0.5f, cy = (y0 + y1) * 0.5f;
    // The box is shrunk by radius and the distance then reduced by it, which rounds the corners.
    // For 0..20 by 0..10 with radius 2, the point (22, 5) gives 4 - 2 = 2. The radius must not
    // exceed half the shorter side.
    float hx = (x1 - x0) * 0.5f - radius, hy = (y1 - y0) * 0.5f - radius;
    float qx = std::fabs(px - cx) - hx, qy = std::fabs(py - cy) - hy;
    float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - radius;
}

float SegmentDistance(float px, float py, float ax, float ay, float bx, float by) {
    float vx = bx - ax, vy = by - ay, wx = px - ax, wy = py - ay;
    float len2 = vx * vx + vy * vy;
    // Clamping t keeps the nearest point on the segment; a segment of no length, as repeated
    // points in a letter's stroke produce, counts as a single point.
    float t = len2 > 0 ? Clamp01((wx * vx + wy * vy) / len2) : 0;
    float dx = wx - t * vx, dy = wy - t * vy;
    return std::sqrt(dx * dx + dy * dy);
}

void Bevel(Image& img, int x0, int y0, int x1, int y1, int width, float strength, bool raised) {
    for (int i = 0; i < width; ++i) {
        float k = strength * (1.0f - static_cast<float>(i) / width);
        Rgb light = Grey(1.0f), dark = Grey(0.0f);
        Rgb topLeft = raised ? light : dark, bottomRight = raised ? dark : light;
        float kTop = raised ? k : k * 0.8f, kBottom = raised ? k * 0.9f : k * 0.35f;
        for (int x = x0 + i; x < x1 - i; ++x) {
            img.Blend(x, y0 + i, topLeft, kTop);
            img.Blend(x, y1 - 1 - i, bottomRight, kBottom);
        }
        // The corners belong to the horizontal runs; starting one pixel in keeps them from being
        // blended twice.
        for (int y = y0 + i + 1; y < y1 - i - 1; ++y) {
            img.Blend(x0 + i, y, topLeft, kTop * 0.85f);
            img.Blend(x1 - 1 - i, y, bottomRight, kBottom);
        }
    }
}

void Outline(Image& img, int x0, int y0, int x1, int y1, Rgb colour, float alpha) {
    for (int x = x0; x < x1; ++x) {
        img.Blend(x, y0, colour, alpha);
        img.Blend(x, y1 - 1, colour, alpha);
    }
    for (int y = y0 + 1; y < y1 - 1; ++y) {
        img.Blend(x0, y, colour, alpha);
        img.Blend(x1 - 1, y, colour, alpha);
    }
}

void Grain(Image& img, int x0, int y0, int x1, int y1, float amount, uint32_t seed, float sx, float sy) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            if (!img.Inside(x, y)) continue;
            float n = ValueNoise(x * sx, y * sy, seed) * 0.6f + Hash01(x, y, seed + 7) * 0.4f;
            // Noise of 0.5 leaves the colour alone; amount 0.1 scales it between 0.9 and 1.1.
            img.At(x, y) = img.At(x, y) * (1.0f + amount * (n - 0.5f) * 2.0f);
        }
}

namespace {

// 4 x 4 ordered dither thresholds, 0..15.
const int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// Here threshold lies between 0 and 1, and step is the width of one 16-bit level in 8-bit units: a
// value of 100 with step 8 comes out between 96 and 104, depending on the pixel's threshold.
int Channel(float v, float threshold, int step) {
    float scaled = Clamp01(v) * 255.0f;
    // Aim at the middle of the 16-bit step the value falls in, then dither
    // across the step edge so the dropped bits still average out.
    int q = static_cast<int>(scaled + (threshold - 0.5f) * step + 0.5f);
    return std::clamp(q, 0, 255);
}

}  // namespace

std::vector<uint8_t> Quantize(const Image& img) {
    std::vector<uint8_t> out(static_cast<size_t>(img.Width()) * img.Height() * 3);
    for (int y = 0; y < img.Height(); ++y)
        for (int x = 0; x < img.Width(); ++x) {
            uint8_t* p = &out[(static_cast<size_t>(y) * img.Width() + x) * 3];
            if (img.IsTransparent(x, y)) {
                p[0] = p[1] = p[2] = 0;
                continue;
            }
            float t = (kBayer[y & 3][x & 3] + 0.5f) / 16.0f;
            const Rgb& c = img.At(x, y);
            int r = Channel(c.r, t, 8), g = Channel(c.g, t, 4), b = Channel(c.b, t, 8);
            // An opaque pixel must never read as a colour key: lift the near
            // blacks to a dark grey and the pixel of key 1000 to a touch of red.
            for (int guard = 0; guard < 3; ++guard) {
                // Tested after dithering, which can itself land on a key. Black becomes (12, 12,
                // 12), or 2145 in 5-6-5; the key-1000 colour (0, 124, 64) becomes (16, 124, 64),
                // whose red level is 2.
                if (!IsKeyPixel(To565(r, g, b)) && !IsKeyPixel(To565Rounded(r, g, b))) break;
                if (std::max({r, g, b}) < 24) {
                    r = std::max(r, 12);
                    g = std::max(g, 12);
                    b = std::max(b, 12);
                } else {
                    r = std::max(r, 16);
                }
            }
            p[0] = static_cast<uint8_t>(r);
            p[1] = static_cast<uint8_t>(g);
            p[2] = static_cast<uint8_t>(b);
        }
    return out;
}

namespace {

// BMP numbers are little-endian, so the low byte goes first whatever the host's own order.
void Put16(std::vector<uint8_t>& v, uint32_t x) {
    v.push_back(static_cast<uint8_t>(x));
    v.push_back(static_cast<uint8_t>(x >> 8));
}
void Put32(std::vector<uint8_t>& v, uint32_t x) {
    Put16(v, x & 0xFFFF);
    Put16(v, x >> 16);
}

}  // namespace

bool WriteBmp(const std::string& path, const Image& img) {
    const int w = img.Width(), h = img.Height();
    // BMP rows are padded to a multiple of four bytes: width 5 has 15 bytes of colour and occupies
    // 16.
    const uint32_t rowBytes = (static_cast<uint32_t>(w) * 3 + 3) & ~3u;
    const uint32_t dataBytes = rowBytes * static_cast<uint32_t>(h);
    std::vector<uint8_t> file;
    file.reserve(54 + dataBytes);
    // File header, then the 40-byte information header of a bottom-up,
    // uncompressed 24-bit picture.
    file.push_back('B');
    file.push_back('M');
    Put32(file, 54 + dataBytes);
    Put32(file, 0);
    Put32(file, 54);
    Put32(file, 40);
    Put32(file, static_cast<uint32_t>(w));
    Put32(file, static_cast<uint32_t>(h));
    Put16(file, 1);
    Put16(file, 24);
    Put32(file, 0);
    Put32(file, dataBytes);
    Put32(file, 2835);
    Put32(file, 2835);
    Put32(file, 0);
    Put32(file, 0);
    std::vector<uint8_t> rgb = Quantize(img);
    // A positive height in the header means the bottom row comes first, and each pixel goes out as
    // blue, green, red.
    for (int y = h - 1; y >= 0; --y) {
        const uint8_t* row = &rgb[static_cast<size_t>(y) * w * 3];
        for (int x = 0; x < w; ++x) {
            file.push_back(row[x * 3 + 2]);
            file.push_back(row[x * 3 + 1]);
            file.push_back(row[x * 3 + 0]);
        }
        for (uint32_t pad = static_cast<uint32_t>(w) * 3; pad < rowBytes; ++pad) file.push_back(0);
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    // False here means the write put the stream in a failed state.
    return static_cast<bool>(out);
}

}  // namespace pictures
