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

// The source column under the centre of each of n target columns, counted
// from the first column of the stretched picture.
std::vector<int> StretchColumns(int sw, int width, int first, int n) {
    std::vector<int> columns(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        columns[static_cast<size_t>(i)] = static_cast<int>(((2LL * (first + i) + 1) * sw) / (2LL * width));
    return columns;
}

constexpr long long kKeptStretchPixels = 64 * 1024;

// The last small picture stretched, with the source it was made from: a
// source whose pixels have changed since is stretched again.
struct StretchedPicture {
    int sw = 0, sh = 0, width = 0, height = 0;
    std::vector<uint16_t> source;
    std::vector<uint16_t> pixels;
};

const StretchedPicture& Stretched(const CSurface& source, int width, int height) {
    thread_local StretchedPicture kept;
    const int sw = source.Width();
    const int sh = source.Height();
    const size_t count = static_cast<size_t>(sw) * sh;
    if (kept.sw == sw && kept.sh == sh && kept.width == width && kept.height == height &&
        std::equal(kept.source.begin(), kept.source.end(), source.Pixels()))
        return kept;
    kept.sw = sw;
    kept.sh = sh;
    kept.width = width;
    kept.height = height;
    kept.source.assign(source.Pixels(), source.Pixels() + count);
    kept.pixels.resize(static_cast<size_t>(width) * height);
    const std::vector<int> columns = StretchColumns(sw, width, 0, width);
    for (int row = 0; row < height; ++row) {
        const uint16_t* srow = source.Pixels() + ((2LL * row + 1) * sh) / (2LL * height) * sw;
        uint16_t* out = kept.pixels.data() + static_cast<size_t>(row) * width;
        for (int i = 0; i < width; ++i) out[i] = srow[columns[static_cast<size_t>(i)]];
    }
    return kept;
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
    // Otherwise each target column shows the source column under its centre.
    // A small picture is stretched whole and kept, to be checked against its
    // source next time: lists draw the same bar stretched the same way on
    // every row.
    if (static_cast<long long>(width) * height <= kKeptStretchPixels &&
        static_cast<long long>(sw) * sh <= kKeptStretchPixels) {
        const StretchedPicture& picture = Stretched(source, width, height);
        for (int ty = y0; ty < y1; ++ty)
            MergeRow(picture.pixels.data() + static_cast<size_t>(ty - y) * width + (x0 - x), targetRow(ty), n, colorKey);
        return;
    }
    // A large one goes a line at a time: a source row is stretched once into
    // the line, which then goes over each target row it covers.
    const std::vector<int> columns = StretchColumns(sw, width, x0 - x, n);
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
