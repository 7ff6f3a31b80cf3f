#pragma once

#include <fstream>
#include <functional>

// A 24-bit Windows bitmap of width x height whose pixel colours come from
// colour(x, y) as 0xRRGGBB; rows are written bottom-up as the format has them.
inline void WriteBitmapFile(const char* path, int width, int height, const std::function<unsigned(int, int)>& colour) {
    std::ofstream out(path, std::ios::binary);
    auto u16 = [&](unsigned v) { out.put(char(v & 0xFF)).put(char((v >> 8) & 0xFF)); };
    auto u32 = [&](unsigned v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    };
    const int rowBytes = (width * 3 + 3) & ~3;
    out.put('B').put('M');
    u32(54 + rowBytes * height);
    u32(0);
    u32(54);
    u32(40);
    u32(width);
    u32(height);
    u16(1);
    u16(24);
    u32(0);
    u32(rowBytes * height);
    u32(2835);
    u32(2835);
    u32(0);
    u32(0);
    for (int row = height - 1; row >= 0; --row) {
        for (int x = 0; x < width; ++x) {
            unsigned c = colour(x, row);
            out.put(char(c & 0xFF)).put(char((c >> 8) & 0xFF)).put(char((c >> 16) & 0xFF));
        }
        for (int pad = width * 3; pad < rowBytes; ++pad) out.put(0);
    }
}
