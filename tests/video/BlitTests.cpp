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

// A patterned picture with keyed pixels scattered through it.
CSurface Patterned(int width, int height) {
    CSurface picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.SetPixel(x, y, (x * 7 + y * 3) % 5 == 0 ? kKey1000 : static_cast<uint16_t>(y * width + x + 2000));
    return picture;
}

// Blits onto a blue target and checks every target pixel against the rule
// every stretch follows: the source pixel under the centre of the target's.
void ExpectCentreRule(const CSurface& source, int tw, int th, int x, int y, int width, int height, int key) {
    CSurface target(tw, th);
    target.Fill(kBlue);
    StretchBlit(source, target, x, y, width, height, key);
    for (int ty = 0; ty < th; ++ty) {
        for (int tx = 0; tx < tw; ++tx) {
            uint16_t want = kBlue;
            if (tx >= x && tx < x + width && ty >= y && ty < y + height) {
                const uint16_t p = source.GetPixel((2 * (tx - x) + 1) * source.Width() / (2 * width),
                                                   (2 * (ty - y) + 1) * source.Height() / (2 * height));
                if (static_cast<int>(p) != key) want = p;
            }
            ASSERT_EQ(target.GetPixel(tx, ty), want) << x << "," << y << " " << width << "x" << height << " at " << tx
                                                     << "," << ty;
        }
    }
}

TEST(StretchBlit, EveryWayOfBlittingShowsTheSourcePixelUnderEachCentre) {
    const CSurface small = Patterned(37, 23);
    const struct { int x, y, width, height, key; } cases[] = {
        {5, 4, 37, 23, 1000},          // one to one, keyed
        {5, 4, 37, 23, kNoColorKey},   // one to one, plain
        {-9, -3, 37, 40, 1000},        // at its width, cut on the left and the top, stretched down
        {30, 10, 37, 11, 1000},        // at its width, cut on the right and the bottom, squeezed
        {0, 0, 37, 23, 70000},         // a key no pixel can hold
        {3, 2, 90, 25, 1000},          // stretched wider, as list bars are
        {-20, 5, 90, 25, 1000},        // the same, cut on the left
        {2, 1, 20, 12, kNoColorKey},   // squeezed both ways
    };
    for (const auto& c : cases) ExpectCentreRule(small, 100, 40, c.x, c.y, c.width, c.height, c.key);
    // Pictures too large to keep stretched go a line at a time.
    ExpectCentreRule(Patterned(300, 250), 420, 260, -7, 3, 410, 250, 1000);
}

TEST(StretchBlit, ASourceChangedSinceItsLastStretchShowsItsNewPixels) {
    CSurface bar = Patterned(30, 4);
    ExpectCentreRule(bar, 80, 10, 1, 1, 75, 8, 1000);
    bar.SetPixel(10, 2, kRed);
    bar.SetPixel(11, 2, kKey1000);
    ExpectCentreRule(bar, 80, 10, 1, 1, 75, 8, 1000);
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
