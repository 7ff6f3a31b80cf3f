#include "platform/video/Blit.h"

#include <algorithm>
#include <vector>

namespace {

// Puts a row of pixels over a target row, keyed ones left out. Written
// without a branch so that the compiler does it several pixels at a time.
void MergeRow(const uint16_t* s, uint16_t* d, int n, int colorKey) {
    if (colorKey < 0 || colorKey > 0xFFFF) {
        std::copy(s, s + n, d);
        return;
    }
    const uint16_t key = static_cast<uint16_t>(colorKey);
    for (int i = 0; i < n; ++i) {
        const uint16_t p = s[i];
        const uint16_t under = d[i];
        d[i] = p == key ? under : p;
    }
}

}  // namespace

void StretchBlit(const CSurface& source, CSurface& target, int x, int y, int width, int height, int colorKey) {
    if (&source == &target) {
        // A surface blitted onto itself shows itself as it stood before.
        const CSurface before = source;
        StretchBlit(before, target, x, y, width, height, colorKey);
        return;
    }
    const int sw = source.Width();
    const int sh = source.Height();
    if (width <= 0 || height <= 0 || sw <= 0 || sh <= 0) return;
    const long long right = std::min(static_cast<long long>(x) + width, static_cast<long long>(target.Width()));
    const long long bottom = std::min(static_cast<long long>(y) + height, static_cast<long long>(target.Height()));
    const int x0 = std::max(x, 0);
    const int y0 = std::max(y, 0);
    const int x1 = static_cast<int>(std::max<long long>(right, x0));
    const int y1 = static_cast<int>(std::max<long long>(bottom, y0));
    if (x1 <= x0 || y1 <= y0) return;
    const int n = x1 - x0;
    const uint16_t* src = source.Pixels();
    uint16_t* dst = target.Pixels();
    const auto sourceRow = [&](int ty) { return src + ((2LL * (ty - y) + 1) * sh) / (2LL * height) * sw; };
    const auto targetRow = [&](int ty) { return dst + static_cast<long long>(ty) * target.Width() + x0; };
    // At the source's own width each target column shows the source column
    // under it: the rows go over as they stand. Every screen's background
    // goes this way once or more a frame.
    if (width == sw) {
        for (int ty = y0; ty < y1; ++ty) MergeRow(sourceRow(ty) + (x0 - x), targetRow(ty), n, colorKey);
        return;
    }
    // Otherwise each target column shows the source column under its centre:
    // a source row is stretched once into a line, which then goes over each
    // target row it covers.
    std::vector<int> columns(static_cast<size_t>(n));
    for (int tx = x0; tx < x1; ++tx)
        columns[static_cast<size_t>(tx - x0)] = static_cast<int>(((2LL * (tx - x) + 1) * sw) / (2LL * width));
    std::vector<uint16_t> line(static_cast<size_t>(n));
    const uint16_t* stretched = nullptr;
    for (int ty = y0; ty < y1; ++ty) {
        const uint16_t* srow = sourceRow(ty);
        if (srow != stretched) {
            for (int i = 0; i < n; ++i) line[static_cast<size_t>(i)] = srow[columns[static_cast<size_t>(i)]];
            stretched = srow;
        }
        MergeRow(line.data(), targetRow(ty), n, colorKey);
    }
}

void CopyRect(const CSurface& source, int sx, int sy, int width, int height, CSurface& target, int tx, int ty,
              int colorKey) {
    // Clip the rectangle against the source and then against the target.
    if (sx < 0) { width += sx; tx -= sx; sx = 0; }
    if (sy < 0) { height += sy; ty -= sy; sy = 0; }
    if (tx < 0) { width += tx; sx -= tx; tx = 0; }
    if (ty < 0) { height += ty; sy -= ty; ty = 0; }
    width = std::min({width, source.Width() - sx, target.Width() - tx});
    height = std::min({height, source.Height() - sy, target.Height() - ty});
    if (width <= 0 || height <= 0) return;
    for (int row = 0; row < height; ++row) {
        const uint16_t* s = source.Pixels() + static_cast<size_t>(sy + row) * source.Width() + sx;
        uint16_t* d = target.Pixels() + static_cast<size_t>(ty + row) * target.Width() + tx;
        MergeRow(s, d, width, colorKey);
    }
}
