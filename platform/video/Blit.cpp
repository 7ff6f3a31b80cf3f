#include "platform/video/Blit.h"

#include <algorithm>
#include <vector>

void StretchBlit(const CSurface& source, CSurface& target, int x, int y, int width, int height, int colorKey) {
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
    const uint16_t* src = source.Pixels();
    uint16_t* dst = target.Pixels();
    const auto sourceRow = [&](int ty) { return src + ((2LL * (ty - y) + 1) * sh) / (2LL * height) * sw; };
    const auto targetRow = [&](int ty) { return dst + static_cast<long long>(ty) * target.Width(); };
    // At the source's own width each target column shows the source column
    // under it: the rows are copied as they stand, keyed pixels left out.
    // Every screen's background goes this way once or more a frame.
    if (width == sw) {
        const int n = x1 - x0;
        const bool keyed = colorKey >= 0 && colorKey <= 0xFFFF;
        const uint16_t key = static_cast<uint16_t>(keyed ? colorKey : 0);
        for (int ty = y0; ty < y1; ++ty) {
            const uint16_t* s = sourceRow(ty) + (x0 - x);
            uint16_t* d = targetRow(ty) + x0;
            if (!keyed) {
                std::copy(s, s + n, d);
                continue;
            }
            for (int i = 0; i < n; ++i) {
                const uint16_t p = s[i];
                const uint16_t under = d[i];
                d[i] = p == key ? under : p;
            }
        }
        return;
    }
    // The source column under the centre of each target column.
    std::vector<int> columns(static_cast<size_t>(x1 - x0));
    for (int tx = x0; tx < x1; ++tx)
        columns[static_cast<size_t>(tx - x0)] = static_cast<int>(((2LL * (tx - x) + 1) * sw) / (2LL * width));
    for (int ty = y0; ty < y1; ++ty) {
        const uint16_t* srow = sourceRow(ty);
        uint16_t* drow = targetRow(ty);
        for (int tx = x0; tx < x1; ++tx) {
            const uint16_t p = srow[columns[static_cast<size_t>(tx - x0)]];
            if (static_cast<int>(p) != colorKey) drow[tx] = p;
        }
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
        if (colorKey == kNoColorKey) {
            std::copy(s, s + width, d);
        } else {
            for (int i = 0; i < width; ++i)
                if (static_cast<int>(s[i]) != colorKey) d[i] = s[i];
        }
    }
}
