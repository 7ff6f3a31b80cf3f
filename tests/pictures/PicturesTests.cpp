/*
 * Generates the whole graphics folder once and checks the finished files: sizes, colour keys,
 * brightness behind captions and how far the parks differ. GeneratedFolder::Load sends each file
 * through ReadBitmap, which turns it into a top-down RGB Bitmap, and caches the result for the
 * check functions that follow. Generation must have succeeded before anything is loaded. A
 * separate test skips the files and paints selected pictures twice in memory to compare the
 * results.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/video/Surface.h"
#include "tests/support/TempFolder.h"
#include "tools/pictures/Catalog.h"

namespace {

// Rows are packed without padding, three bytes per pixel in the order red, green, blue, so pixel
// (x, y) starts at (y * width + x) * 3. Neither accessor checks its range; callers must stay
// inside width and height.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;  // top row first
    // Packs the colour with the surface's own function, because colour keys are compared as 16-bit
    // values. Different 24-bit colours can end up as the same value here, so checking the file's
    // bytes would not be enough.
    uint16_t Pixel565(int x, int y) const {
        const uint8_t* p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
        return CSurface::Rgb(p[0], p[1], p[2]);
    }
    // The weights add up to 1, so the result runs from 0 for black to 255 for white; pure yellow
    // comes to about 226.
    double Luma(int x, int y) const {
        const uint8_t* p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
        return 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2];
    }
};

// Little-endian, as BMP headers are. The top byte is made unsigned before the shift, since 128 or
// more shifted by 24 does not fit a signed int. The caller must make sure that four bytes exist at
// the offset.
uint32_t Read32(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
uint16_t Read16(const std::vector<uint8_t>& b, size_t at) { return static_cast<uint16_t>(b[at] | (b[at + 1] << 8)); }

// Reads a generated file and checks it is the plain 24-bit bottom-up BMP the
// screen layer's reader takes.
::testing::AssertionResult ReadBitmap(const std::string& path, Bitmap& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return ::testing::AssertionFailure() << path << " is missing";
    in.seekg(0, std::ios::end);
    std::vector<uint8_t> b(static_cast<size_t>(in.tellg()));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(b.data()), static_cast<std::streamsize>(b.size()));
    // 54 is the 14-byte file header plus the 40-byte info header. This length test comes first so
    // that the header reads below stay inside the buffer.
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return ::testing::AssertionFailure() << path << ": no BMP header";
    int32_t w = static_cast<int32_t>(Read32(b, 18)), h = static_cast<int32_t>(Read32(b, 22));
    // Each BMP row is padded to a multiple of four bytes: a width of 265 needs 795 bytes and takes
    // 796.
    uint32_t offset = Read32(b, 10), rowBytes = (static_cast<uint32_t>(w) * 3 + 3) & ~3u;
    if (Read32(b, 14) != 40 || Read16(b, 26) != 1 || Read16(b, 28) != 24 || Read32(b, 30) != 0)
        return ::testing::AssertionFailure() << path << ": not an uncompressed 24-bit picture";
    // A negative height would mean a top-down BMP, so h <= 0 turns that away too. For a 16 x 16
    // picture the file must be exactly 54 + 48 * 16 = 822 bytes long.
    if (w <= 0 || h <= 0 || Read32(b, 2) != b.size() || offset != 54 || b.size() != 54 + rowBytes * static_cast<uint32_t>(h))
        return ::testing::AssertionFailure() << path << ": sizes in the header do not match the file";
    out.width = w;
    out.height = h;
    out.rgb.resize(static_cast<size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The file stores the bottom row first, so output row 0 comes from file row h - 1. Its
            // pixels are in blue, green, red order, which the three copies below reverse.
            const uint8_t* p = &b[offset + static_cast<size_t>(h - 1 - y) * rowBytes + x * 3];
            uint8_t* q = &out.rgb[(static_cast<size_t>(y) * w + x) * 3];
            q[0] = p[2];
            q[1] = p[1];
            q[2] = p[0];
        }
    return ::testing::AssertionSuccess();
}

// Generating the folder is the slow part, so one run serves every check.
class GeneratedFolder {
public:
    // The pictures live in m_folder and vanish with this object, so it has to outlive every check.
    // Callers test Ok() before the first Load.
    GeneratedFolder() { m_ok = pictures::GeneratePictures(m_folder.Path(), m_error); }
    bool Ok() const { return m_ok; }
    const std::string& Error() const { return m_error; }
    // Each file is read once and kept for the other checks.
    const Bitmap& Load(const std::string& file) const {
        auto it = m_cache.find(file);
        if (it != m_cache.end()) return it->second;
        // Creates the map entry first and decodes straight into it. A std::map never moves its
        // entries, so returned references stay valid while more files are loaded;
        // ParksDifferFromEachOther holds 35 of them at once.
        Bitmap& b = m_cache[file];
        EXPECT_TRUE(ReadBitmap(m_folder.Path() + "/" + file, b));
        return b;
    }

private:
    TempFolder m_folder;
    std::string m_error;
    bool m_ok = false;
    // Mutable so that the const Load can fill it.
    mutable std::map<std::string, Bitmap> m_cache;
};

// The interface bitmaps the drawing layer loads, at the sizes of its surfaces.
const std::map<std::string, std::pair<int, int>> kInterfaceSizes = {
    {"sback1.bmp", {300, 20}},   {"logo.bmp", {300, 200}},    {"list1.bmp", {400, 400}},   {"list2.bmp", {400, 400}},
    {"list3.bmp", {400, 400}},   {"sback2.bmp", {300, 50}},   {"rat1.bmp", {50, 50}},      {"rat2.bmp", {50, 50}},
    {"rat3.bmp", {50, 50}},      {"rat4.bmp", {50, 50}},      {"buback1.bmp", {200, 100}}, {"buback2.bmp", {200, 100}},
    {"buback3.bmp", {200, 55}},  {"buback4.bmp", {200, 55}},  {"deptho.bmp", {640, 480}},  {"ecke.bmp", {265, 37}},
    {"ecke2.bmp", {500, 50}},    {"schedb1.bmp", {200, 65}},  {"fieldb1.bmp", {200, 65}},  {"field1.bmp", {600, 480}},
    {"scoreb.bmp", {400, 45}},   {"preback1.bmp", {250, 45}}, {"preback2.bmp", {250, 45}}, {"preback3.bmp", {250, 45}},
    {"hof.bmp", {300, 80}},
};

void EveryBitmapTheScreensLoadExistsAtItsSize(const GeneratedFolder& g) {
    std::map<std::string, std::pair<int, int>> expected = kInterfaceSizes;
    expected["Mouse.bmp"] = {16, 16};
    expected["bb1.bmp"] = {800, 600};
    for (int park = 1; park <= 35; ++park) {
        char name[16];
        std::snprintf(name, sizeof name, "park%02d.bmp", park);
        expected[name] = {800, 600};
    }
    // A map silently drops a repeated name, so the count catches a duplicate or lost row in the
    // table. The ASSERT leaves only this function; the later checks still run.
    ASSERT_EQ(kInterfaceSizes.size(), 25u);
    for (const auto& [file, size] : expected) {
        SCOPED_TRACE(file);
        const Bitmap& b = g.Load(file);
        EXPECT_EQ(b.width, size.first);
        EXPECT_EQ(b.height, size.second);
    }
}

// Goes through the whole catalog, not just the size table. The values 1000 and 1 are forbidden in
// every picture, while 0 is allowed only where the entry declares black transparent.
void OpaquePixelsNeverMatchAColourKey(const GeneratedFolder& g) {
    // Keys 1000 (background, buttons), 0 (logo, bars, icons) and 1 (a bar of
    // the standings) must only ever hide what is meant to be transparent.
    for (const pictures::PictureEntry& entry : pictures::PictureCatalog()) {
        SCOPED_TRACE(entry.file);
        const Bitmap& b = g.Load(entry.file);
        int keyed1000 = 0, black = 0, one = 0;
        for (int y = 0; y < b.height; ++y)
            for (int x = 0; x < b.width; ++x) {
                uint16_t v = b.Pixel565(x, y);
                keyed1000 += v == 1000;
                black += v == 0;
                one += v == 1;
            }
        EXPECT_EQ(keyed1000, 0);
        EXPECT_EQ(one, 0);
        if (!entry.blackIsTransparent) {
            EXPECT_EQ(black, 0);
        }
    }
}

void TransparentPicturesAreBlackOnlyRoundTheirShape(const GeneratedFolder& g) {
    const Bitmap& mouse = g.Load("Mouse.bmp");
    EXPECT_NE(mouse.Pixel565(0, 0), 0) << "the hot spot is part of the pointer";
    EXPECT_NE(mouse.Pixel565(3, 5), 0);
    EXPECT_EQ(mouse.Pixel565(15, 0), 0);
    EXPECT_EQ(mouse.Pixel565(15, 15), 0);
    for (const char* file : {"logo.bmp", "rat1.bmp", "rat2.bmp", "rat3.bmp", "rat4.bmp"}) {
        SCOPED_TRACE(file);
        const Bitmap& b = g.Load(file);
        int w = b.width, h = b.height;
        // Two opposite corners must be see-through and the centre painted, which catches both a
        // filled background and an empty picture.
        EXPECT_EQ(b.Pixel565(0, 0), 0);
        EXPECT_EQ(b.Pixel565(w - 1, h - 1), 0);
        EXPECT_NE(b.Pixel565(w / 2, h / 2), 0);
    }
    // The list pictures are open where the column headers stand and where
    // screens keep texts and buttons under the list's last rows.
    for (const char* file : {"list1.bmp", "list2.bmp", "list3.bmp"}) {
        SCOPED_TRACE(file);
        const Bitmap& b = g.Load(file);
        // Samples the left edge, the middle and the right edge. The painted part must begin
        // between rows 18 and 21 and end between rows 370 and 373, which leaves the exact edge
        // rows free.
        for (int x : {0, 200, 399}) {
            EXPECT_EQ(b.Pixel565(x, 0), 0);
            EXPECT_EQ(b.Pixel565(x, 18), 0);
            EXPECT_NE(b.Pixel565(x, 21), 0);
            EXPECT_NE(b.Pixel565(x, 370), 0);
            EXPECT_EQ(b.Pixel565(x, 373), 0);
            EXPECT_EQ(b.Pixel565(x, 399), 0);
        }
    }
}

// An empty picture gives 0 / 0, which is NaN and fails the upper limit as well as the lower one.
double MeanLuma(const Bitmap& b) {
    double sum = 0;
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x) sum += b.Luma(x, y);
    return sum / (static_cast<double>(b.width) * b.height);
}

void TextStaysReadableOnEveryBackground(const GeneratedFolder& g) {
    // White and yellow captions sit on the dark pictures, black and dark blue
    // ones on the light cards.
    for (const char* file : {"sback1.bmp", "sback2.bmp", "ecke.bmp", "ecke2.bmp", "list1.bmp", "list2.bmp", "list3.bmp",
                             "buback1.bmp", "buback3.bmp", "hof.bmp", "scoreb.bmp", "preback1.bmp", "preback2.bmp"}) {
        SCOPED_TRACE(file);
        EXPECT_LT(MeanLuma(g.Load(file)), 90.0);
    }
    for (const char* file : {"schedb1.bmp", "fieldb1.bmp"}) {
        SCOPED_TRACE(file);
        EXPECT_GT(MeanLuma(g.Load(file)), 190.0);
    }
    // The ballparks carry captions anywhere: almost no pixel may be as bright
    // as the text itself.
    for (int park = 0; park <= 35; ++park) {
        char name[16];
        // Park 0 stands for bb1.bmp; that format has no conversion, so the extra argument is
        // ignored.
        std::snprintf(name, sizeof name, park ? "park%02d.bmp" : "bb1.bmp", park);
        SCOPED_TRACE(name);
        const Bitmap& b = g.Load(name);
        int bright = 0;
        for (int y = 0; y < b.height; ++y)
            for (int x = 0; x < b.width; ++x) bright += b.Luma(x, y) > 175.0;
        // For 800 x 600 the limit is 4800, so at most 4799 pixels may be brighter than 175.
        EXPECT_LT(bright, b.width * b.height / 100);
    }
}

// Compares each pair once, 35 * 34 / 2 = 595 in all, which is why only a grid of pixels is
// sampled.
void ParksDifferFromEachOther(const GeneratedFolder& g) {
    std::vector<const Bitmap*> parks;
    for (int park = 1; park <= 35; ++park) parks.push_back(&g.Load(pictures::ParkPictureName(park)));
    for (size_t i = 0; i < parks.size(); ++i)
        for (size_t j = i + 1; j < parks.size(); ++j) {
            // Compare a coarse grid of pixels; two parks must differ clearly.
            double diff = 0;
            int n = 0;
            // Rows 5 to 585 and columns 5 to 785 in steps of 20 make 30 x 40 = 1200 samples. The
            // inner loop counts them in n, so the limit applies to the mean difference per sample.
            for (int y = 5; y < 600; y += 20)
                for (int x = 5; x < 800; x += 20, ++n) diff += std::abs(parks[i]->Luma(x, y) - parks[j]->Luma(x, y));
            EXPECT_GT(diff / n, 6.0) << "parks " << i + 1 << " and " << j + 1;
        }
}

TEST(PicturesTest, GraphicsFolderHoldsEveryPictureTheScreensLoad) {
    // One folder is shared by all the blocks below. Each block's trace names the group of checks
    // in a failure message.
    GeneratedFolder g;
    ASSERT_TRUE(g.Ok()) << g.Error();
    {
        SCOPED_TRACE("sizes");
        EveryBitmapTheScreensLoadExistsAtItsSize(g);
    }
    {
        SCOPED_TRACE("colour keys");
        OpaquePixelsNeverMatchAColourKey(g);
        TransparentPicturesAreBlackOnlyRoundTheirShape(g);
    }
    {
        SCOPED_TRACE("readability");
        TextStaysReadableOnEveryBackground(g);
    }
    {
        SCOPED_TRACE("variety");
        ParksDifferFromEachOther(g);
    }
}

TEST(PicturesTest, PaintingIsDeterministic) {
    for (const pictures::PictureEntry& entry : pictures::PictureCatalog()) {
        if (entry.file != "logo.bmp" && entry.file != "park07.bmp" && entry.file != "field1.bmp") continue;
        // Both images start out new and equal, so any difference comes from the painter itself,
        // such as random state carried over from the first run. The comparison is made on the
        // quantized pictures.
        pictures::Image a(entry.width, entry.height), b(entry.width, entry.height);
        entry.paint(a);
        entry.paint(b);
        EXPECT_EQ(pictures::Quantize(a), pictures::Quantize(b)) << entry.file;
    }
}

}  // namespace
