/*
 * Loads a whole bitmap file into memory, checks its headers against the file's length, and samples
 * its pixels into a new 16-bit surface. Size, depth, palette and pixel range are settled before
 * the first pixel is fetched, because the per-pixel lookup does no bounds checks of its own. Both
 * header layouts are reduced to the same few variables, so everything after them is shared.
 */
#include "platform/video/Bitmap.h"

#include <cstring>
#include <vector>

#include "platform/files/File.h"

namespace {

// No picture of the program is anywhere near this; a header that claims more
// is damaged, and we do not allocate for it.
constexpr int kMaxSide = 8192;
constexpr long long kMaxFileSize = 256LL << 20;

uint32_t Le32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t Le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

struct Rgb8 {
    unsigned char r, g, b;
};

}  // namespace

bool LoadImageA(const char* path, int width, int height, CSurface& image) {
    if (!path || width < 0 || height < 0 || width > kMaxSide || height > kMaxSide) return false;
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary)) return false;
    const long long length = file.GetLength();
    // 26 bytes hold the 14-byte file header and the 12-byte core header, so the fixed reads up to
    // d + 25 stay inside the data. The longer header gets its own length check below.
    if (length < 26 || length > kMaxFileSize) return false;
    std::vector<unsigned char> data(static_cast<size_t>(length));
    if (file.Read(data.data(), static_cast<unsigned>(length)) != static_cast<unsigned>(length)) return false;
    file.Close();

    const unsigned char* d = data.data();
    if (d[0] != 'B' || d[1] != 'M') return false;
    const uint32_t pixelOffset = Le32(d + 10);
    const uint32_t headerSize = Le32(d + 14);
    long long srcW = 0;
    long long srcH = 0;
    int bits = 0;
    uint32_t compression = 0;
    uint32_t paletteCount = 0;
    int paletteEntrySize = 4;
    if (headerSize == 12) {  // the old core header
        srcW = Le16(d + 18);
        srcH = static_cast<int16_t>(Le16(d + 20));
        bits = Le16(d + 24);
        paletteEntrySize = 3;
    } else if (headerSize >= 40 && 14 + static_cast<long long>(headerSize) <= length) {
        srcW = static_cast<int32_t>(Le32(d + 18));
        srcH = static_cast<int32_t>(Le32(d + 22));
        bits = Le16(d + 28);
        compression = Le32(d + 30);
        paletteCount = Le32(d + 46);
    } else {
        return false;
    }
    const bool topDown = srcH < 0;
    // A negative height marks rows stored top first. The value is already widened to 64 bits, so
    // negating even the lowest 32-bit height does not overflow.
    if (topDown) srcH = -srcH;
    if (srcW <= 0 || srcH <= 0 || srcW > kMaxSide || srcH > kMaxSide) return false;
    // Uncompressed only (32-bit bitfields are read as plain BGRX).
    if (!(compression == 0 || (compression == 3 && bits == 32))) return false;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return false;

    std::vector<Rgb8> palette;
    if (bits <= 8) {
        const uint32_t maxEntries = 1u << bits;
        // A count of 0 means a full palette, for example 16 colours at 4 bits.
        if (paletteCount == 0 || paletteCount > maxEntries) paletteCount = maxEntries;
        const long long paletteStart = 14 + static_cast<long long>(headerSize);
        // Counts only the entries that fit between the header and the pixel data, or the end of
        // the file if that comes first.
        const long long available = (std::min<long long>(pixelOffset, length) - paletteStart) / paletteEntrySize;
        if (available <= 0) return false;
        paletteCount = static_cast<uint32_t>(std::min<long long>(paletteCount, available));
        // The table has a slot for every index the depth can express, so a pixel naming a colour
        // the file does not supply reads black instead of running past the end.
        palette.resize(maxEntries, Rgb8{0, 0, 0});
        for (uint32_t i = 0; i < paletteCount; ++i) {
            const unsigned char* e = d + paletteStart + static_cast<long long>(i) * paletteEntrySize;
            palette[i] = Rgb8{e[2], e[1], e[0]};
        }
    }
    // Rows are padded to a multiple of 4 bytes: 3 pixels of 24 bits use 9 bytes but take up 12.
    const long long stride = ((srcW * bits + 31) / 32) * 4;
    if (pixelOffset >= static_cast<uint64_t>(length) || pixelOffset + stride * srcH > length) return false;

    auto sourcePixel = [&](long long x, long long y) -> Rgb8 {
        const long long row = topDown ? y : srcH - 1 - y;
        const unsigned char* line = d + pixelOffset + row * stride;
        switch (bits) {
            case 24: return Rgb8{line[x * 3 + 2], line[x * 3 + 1], line[x * 3]};
            case 32: return Rgb8{line[x * 4 + 2], line[x * 4 + 1], line[x * 4]};
            case 8: return palette[line[x]];
            // The left pixel of a pair sits in the high four bits. One-bit rows likewise start at
            // the top bit of each byte.
            case 4: return palette[(line[x / 2] >> ((x % 2) ? 0 : 4)) & 0x0F];
            default: return palette[(line[x / 8] >> (7 - x % 8)) & 1];
        }
    };

    const int outW = width > 0 ? width : static_cast<int>(srcW);
    const int outH = height > 0 ? height : static_cast<int>(srcH);
    CSurface result(outW, outH);
    for (int y = 0; y < outH; ++y) {
        // Doubling keeps the half-pixel centre in whole numbers: from 4 rows to 2, targets 0 and 1
        // take rows 1 and 3. At equal sizes it gives y itself, and it stays below srcH.
        const long long sy = ((2LL * y + 1) * srcH) / (2LL * outH);
        for (int x = 0; x < outW; ++x) {
            const long long sx = ((2LL * x + 1) * srcW) / (2LL * outW);
            const Rgb8 c = sourcePixel(sx, sy);
            result.SetPixel(x, y, CSurface::Rgb(c.r, c.g, c.b));
        }
    }
    // Only the local result was written until here, which keeps the caller's image unchanged on
    // each false return.
    image = std::move(result);
    return true;
}
