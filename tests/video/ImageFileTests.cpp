/*
 * Builds BMP files byte by byte, loads them and checks the resulting pixels, then writes a PNG and
 * reads it back with libpng. MakeBmp produces a well-formed file, and the damage test changes one
 * thing at a time in copies of it. Files are written under relative names after a TempFolder has
 * been created.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/video/Bitmap.h"
#include "platform/video/Png.h"
#include "tests/support/TempFolder.h"

namespace {

// Stores the low byte first, as BMP files require. The checked at() throws if a field would lie
// outside the file.
void Put16(std::vector<unsigned char>& b, size_t at, uint32_t v) {
    b.at(at) = v & 0xFF;
    b.at(at + 1) = (v >> 8) & 0xFF;
}
void Put32(std::vector<unsigned char>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.at(at + i) = (v >> (8 * i)) & 0xFF;
}

struct Rgb {
    int r, g, b;
};

// A BMP file with a 40-byte header, 24 or 8 bits, rows bottom-up unless
// topDown; for 8 bits the pixels are palette indices into `palette`.
std::vector<unsigned char> MakeBmp(int w, int h, int bits, const std::vector<Rgb>& pixels,
                                   const std::vector<Rgb>& palette = {}, bool topDown = false) {
    // Rows are padded to a multiple of four bytes. Two pixels of 24 bits take 6 bytes: (48 + 31) /
    // 32 = 2 words, so 8 bytes.
    const int stride = ((w * bits + 31) / 32) * 4;
    const int paletteBytes = bits == 8 ? static_cast<int>(palette.size()) * 4 : 0;
    // 54 is the 14-byte file header plus the 40-byte info header; the palette, if any, sits
    // between them and the pixels.
    const int offset = 54 + paletteBytes;
    // The zero fill also supplies the row padding and the header fields not set below, among them
    // compression 0 for plain pixels.
    std::vector<unsigned char> b(offset + stride * h, 0);
    b[0] = 'B';
    b[1] = 'M';
    Put32(b, 2, static_cast<uint32_t>(b.size()));
    Put32(b, 10, offset);
    Put32(b, 14, 40);
    Put32(b, 18, w);
    // A negative height marks rows stored from the top down.
    Put32(b, 22, topDown ? static_cast<uint32_t>(-h) : static_cast<uint32_t>(h));
    Put16(b, 26, 1);
    Put16(b, 28, bits);
    Put32(b, 46, bits == 8 ? static_cast<uint32_t>(palette.size()) : 0);
    for (size_t i = 0; i < palette.size() && bits == 8; ++i) {
        // Palette entries are four bytes in the order blue, green, red and a spare zero.
        b[54 + i * 4] = palette[i].b;
        b[54 + i * 4 + 1] = palette[i].g;
        b[54 + i * 4 + 2] = palette[i].r;
    }
    for (int y = 0; y < h; ++y) {
        // In a bottom-up file the top row of the picture is stored last.
        const int row = topDown ? y : h - 1 - y;
        for (int x = 0; x < w; ++x) {
            const Rgb& p = pixels[y * w + x];
            unsigned char* at = b.data() + offset + row * stride;
            if (bits == 24) {
                at[x * 3] = p.b;
                at[x * 3 + 1] = p.g;
                at[x * 3 + 2] = p.r;
            } else {
                at[x] = static_cast<unsigned char>(p.r);  // the index
            }
        }
    }
    return b;
}

void WriteFile(const char* path, const std::vector<unsigned char>& bytes) {
    FILE* f = std::fopen(path, "wb");
    // ASSERT needs a function returning void and leaves only this helper; the calling test carries
    // on.
    ASSERT_TRUE(f);
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

// A 2 x 2 picture: red, green / blue, the key pixel 0x03E8 (0, 125, 64).
const std::vector<Rgb> kQuad = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {0, 125, 64}};

TEST(LoadImage, ReadsTwentyFourAndEightBitPicturesBottomUpAndTopDown) {
    TempFolder folder;
    WriteFile("quad24.bmp", MakeBmp(2, 2, 24, kQuad));
    WriteFile("quad24td.bmp", MakeBmp(2, 2, 24, kQuad, {}, true));
    // The same colours in the same order as kQuad, so the indices 0 to 3 give the same picture.
    const std::vector<Rgb> palette = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {0, 125, 64}};
    WriteFile("quad8.bmp", MakeBmp(2, 2, 8, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, palette));
    for (const char* name : {"quad24.bmp", "QUAD24TD.BMP", "quad8.bmp"}) {
        CSurface image;
        // A size of 0 x 0 keeps the picture's own size.
        ASSERT_TRUE(LoadImageA(name, 0, 0, image)) << name;
        ASSERT_EQ(image.Width(), 2);
        ASSERT_EQ(image.Height(), 2);
        EXPECT_EQ(image.GetPixel(0, 0), 0xF800) << name;
        EXPECT_EQ(image.GetPixel(1, 0), 0x07E0) << name;
        EXPECT_EQ(image.GetPixel(0, 1), 0x001F) << name;
        // In 5-6-5 bits, green 125 becomes 31 and blue 64 becomes 8, and 31 * 32 + 8 = 1000.
        EXPECT_EQ(image.GetPixel(1, 1), 1000) << name;  // the colour key survives exactly
    }
}

TEST(LoadImage, ScalesToTheAskedSizeLikeTheSystemLoader) {
    TempFolder folder;
    WriteFile("quad.bmp", MakeBmp(2, 2, 24, kQuad));
    CSurface image;
    ASSERT_TRUE(LoadImageA("quad.bmp", 6, 4, image));
    ASSERT_EQ(image.Width(), 6);
    ASSERT_EQ(image.Height(), 4);
    // From 2 x 2 to 6 x 4, a source pixel becomes a block of 3 x 2. The points checked lie at the
    // block edges, where blending would show.
    EXPECT_EQ(image.GetPixel(2, 1), 0xF800);
    EXPECT_EQ(image.GetPixel(3, 1), 0x07E0);
    EXPECT_EQ(image.GetPixel(0, 2), 0x001F);
    EXPECT_EQ(image.GetPixel(5, 3), 1000);
}

TEST(LoadImage, DamagedOrUnsupportedFilesLeaveTheImageAlone) {
    TempFolder folder;
    auto good = MakeBmp(2, 2, 24, kQuad);
    auto truncated = good;
    // The whole file has 54 + 2 * 8 = 70 bytes, so 60 ends inside the first stored row.
    truncated.resize(60);
    auto huge = good;
    // Claims a row of 300000 bytes while the file still holds only 16 bytes of pixels.
    Put32(huge, 18, 100000);
    auto rle = good;
    Put32(rle, 30, 1);
    auto badOffset = good;
    Put32(badOffset, 10, 0xFFFFFF00u);
    auto badMagic = good;
    badMagic[0] = 'X';
    auto fifteenBits = good;
    Put16(fifteenBits, 28, 15);
    auto zeroWidth = good;
    Put32(zeroWidth, 18, 0);
    // The pixels are indices, but no palette entry is stored for them.
    auto paletteless = MakeBmp(2, 2, 8, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, {});
    const std::vector<std::pair<const char*, std::vector<unsigned char>>> files = {
        {"truncated.bmp", truncated}, {"huge.bmp", huge},         {"rle.bmp", rle},
        {"offset.bmp", badOffset},     {"magic.bmp", badMagic},    {"bits.bmp", fifteenBits},
        {"zero.bmp", zeroWidth},       {"nopalette.bmp", paletteless}, {"empty.bmp", {}}};
    for (const auto& [name, bytes] : files) {
        WriteFile(name, bytes);
        // A known size and fill make any change by a failed load visible.
        CSurface image(3, 3);
        image.Fill(7);
        EXPECT_FALSE(LoadImageA(name, 0, 0, image)) << name;
        EXPECT_EQ(image.Width(), 3) << name;
        EXPECT_EQ(image.GetPixel(1, 1), 7) << name;
    }
    CSurface image;
    EXPECT_FALSE(LoadImageA("missing.bmp", 10, 10, image));
}

TEST(WritePng, WritesTheSurfaceAsAnRgbPicture) {
    TempFolder folder;
    CSurface s(3, 2);
    s.SetPixel(0, 0, CSurface::Rgb(255, 255, 255));
    s.SetPixel(2, 1, CSurface::Rgb(200, 0, 0));
    ASSERT_TRUE(WritePng(s, "shot.png"));

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, "shot.png"));
    // Must be set between the two read calls, because the buffer size and the pixel layout depend
    // on it.
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr));
    EXPECT_EQ(image.width, 3u);
    EXPECT_EQ(image.height, 2u);
    EXPECT_EQ(pixels[0], 255);
    EXPECT_EQ(pixels[1], 255);
    EXPECT_EQ(pixels[2], 255);
    // Pixel (2, 1) is number 1 * 3 + 2 = 5, and at three bytes a pixel it starts at byte 15.
    const size_t last = (1 * 3 + 2) * 3;
    // The surface keeps fewer bits than 8 per colour, so the expected red goes through the same
    // packing instead of being 200.
    EXPECT_EQ(pixels[last], CSurface::Red(CSurface::Rgb(200, 0, 0)));
    EXPECT_EQ(pixels[last + 1], 0);
    EXPECT_FALSE(WritePng(s, "no/such/folder/shot.png"));
}

}  // namespace
