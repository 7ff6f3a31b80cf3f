#include <gtest/gtest.h>

#include "platform/video/Blit.h"

namespace {

constexpr uint16_t kKey1000 = 1000;  // the pixel 0x03E8
const uint16_t kRed = CSurface::Rgb(200, 0, 0);
const uint16_t kBlue = CSurface::Rgb(0, 0, 100);

TEST(StretchBlit, KeyedPixelsShowTheTargetThroughAStretchedCopy) {
    // A 300 x 20 bar whose columns 100..149 carry the key, stretched to
    // 250 x 25 as the main menu does with its text bars.
    CSurface bar(300, 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 300; ++x) bar.SetPixel(x, y, (x >= 100 && x < 150) ? kKey1000 : kRed);
    CSurface screen(800, 600);
    screen.Fill(kBlue);
    StretchBlit(bar, screen, 435, 490, 250, 25, 1000);

    for (int y = 490; y < 515; ++y) {
        for (int x = 435; x < 685; ++x) {
            const int sourceColumn = (2 * (x - 435) + 1) * 300 / 500;
            const bool keyed = sourceColumn >= 100 && sourceColumn < 150;
            ASSERT_EQ(screen.GetPixel(x, y), keyed ? kBlue : kRed) << x << "," << y;
        }
    }
    // The keyed band shrinks with the bar: about 42 of the 250 columns.
    int shown = 0;
    for (int x = 435; x < 685; ++x) shown += screen.GetPixel(x, 500) == kBlue;
    EXPECT_NEAR(shown, 50 * 250 / 300, 1);
    // Nothing outside the rectangle changes.
    EXPECT_EQ(screen.GetPixel(434, 500), kBlue);
    EXPECT_EQ(screen.GetPixel(685, 500), kBlue);
    EXPECT_EQ(screen.GetPixel(500, 489), kBlue);
    EXPECT_EQ(screen.GetPixel(500, 515), kBlue);
}

TEST(StretchBlit, KeyZeroMakesBlackTransparentAndNoKeyCopiesEverything) {
    CSurface logo(2, 1);
    logo.SetPixel(0, 0, 0);
    logo.SetPixel(1, 0, kRed);
    CSurface keyed(4, 2);
    keyed.Fill(kBlue);
    StretchBlit(logo, keyed, 0, 0, 4, 2, 0);
    EXPECT_EQ(keyed.GetPixel(0, 0), kBlue);
    EXPECT_EQ(keyed.GetPixel(1, 1), kBlue);
    EXPECT_EQ(keyed.GetPixel(2, 0), kRed);
    EXPECT_EQ(keyed.GetPixel(3, 1), kRed);

    CSurface plain(4, 2);
    plain.Fill(kBlue);
    StretchBlit(logo, plain, 0, 0, 4, 2);
    EXPECT_EQ(plain.GetPixel(0, 0), 0);
    EXPECT_EQ(plain.GetPixel(3, 0), kRed);
}

TEST(StretchBlit, RectanglesReachingPastTheTargetAreClipped) {
    CSurface source(10, 10);
    source.Fill(kRed);
    CSurface target(20, 20);
    StretchBlit(source, target, 15, -5, 10, 10);
    EXPECT_EQ(target.GetPixel(15, 0), kRed);
    EXPECT_EQ(target.GetPixel(19, 4), kRed);
    EXPECT_EQ(target.GetPixel(19, 5), 0);
    EXPECT_EQ(target.GetPixel(14, 0), 0);
    StretchBlit(source, target, 0, 0, 0, 5);    // empty: nothing
    StretchBlit(source, target, 0, 0, -4, 5);   // negative: nothing
    StretchBlit(source, target, -100, -100, 50, 50);
    EXPECT_EQ(target.GetPixel(0, 0), 0);
}

TEST(StretchBlit, CopiesAtTheSourceWidthShowEachSourcePixelUnderTheCentreRule) {
    // A patterned source with keyed pixels scattered through it, blitted at
    // its own width (rows copied straight) and compared with the rule every
    // stretch follows: the source pixel under the centre of the target's.
    CSurface source(37, 23);
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 37; ++x)
            source.SetPixel(x, y, (x * 7 + y * 3) % 5 == 0 ? kKey1000 : static_cast<uint16_t>(y * 37 + x + 2000));
    const struct { int x, y, height, key; } cases[] = {
        {5, 4, 23, 1000},          // one to one, keyed
        {5, 4, 23, kNoColorKey},   // one to one, plain
        {-9, -3, 40, 1000},        // cut on the left and the top, stretched down
        {30, 10, 11, 1000},        // cut on the right and the bottom, squeezed
        {0, 0, 23, 70000},         // a key no pixel can hold
    };
    for (const auto& c : cases) {
        CSurface target(50, 30);
        target.Fill(kBlue);
        StretchBlit(source, target, c.x, c.y, 37, c.height, c.key);
        for (int ty = 0; ty < 30; ++ty) {
            for (int tx = 0; tx < 50; ++tx) {
                uint16_t want = kBlue;
                if (tx >= c.x && tx < c.x + 37 && ty >= c.y && ty < c.y + c.height) {
                    const uint16_t p = source.GetPixel(tx - c.x, (2 * (ty - c.y) + 1) * 23 / (2 * c.height));
                    if (static_cast<int>(p) != c.key) want = p;
                }
                ASSERT_EQ(target.GetPixel(tx, ty), want) << c.x << "," << c.y << " at " << tx << "," << ty;
            }
        }
    }
}

TEST(CopyRect, CopiesOneToOneClippedOnBothSurfacesWithAnOptionalKey) {
    CSurface source(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) source.SetPixel(x, y, static_cast<uint16_t>(y * 16 + x + 1));
    CSurface target(20, 20);
    target.Fill(kBlue);

    CopyRect(source, 0, 0, 4, 3, target, 18, 18);  // only 2 x 2 fit
    EXPECT_EQ(target.GetPixel(18, 18), 1);
    EXPECT_EQ(target.GetPixel(19, 19), 18);

    source.SetPixel(1, 1, 0);
    CopyRect(source, 0, 0, 3, 3, target, 0, 0, 0);  // black is skipped
    EXPECT_EQ(target.GetPixel(0, 0), 1);
    EXPECT_EQ(target.GetPixel(1, 1), kBlue);
    EXPECT_EQ(target.GetPixel(2, 2), 35);
    EXPECT_EQ(target.GetPixel(3, 0), kBlue);

    CopyRect(source, 14, 14, 5, 5, target, -1, 5);  // source and target edges
    EXPECT_EQ(target.GetPixel(0, 5), static_cast<uint16_t>(14 * 16 + 15 + 1));
    EXPECT_EQ(target.GetPixel(1, 5), kBlue);
}

}  // namespace
