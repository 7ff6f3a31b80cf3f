/*
 * Checks the drawing helpers by reading single pixels back from the primary surface. DrawingTest
 * first paints that surface green, so a pixel no helper touched can be told from a drawn one.
 * Shapes take their colour from the global g_colorIndex, while font, alignment and text colour
 * live in the current context g_surfaceDC, so a test sets these before it draws. The tests of
 * BlitSurface, offscreen drawing and PlaySoundStub also check the state in which the context is
 * left, since later drawing depends on it.
 */
#include "tests/toolkit_draw/DisplayFixture.h"

namespace {

// Expected values go through the same conversion to 16 bits as the drawn ones; comparing with
// 24-bit colours would never match.
const uint16_t kWhite = CSurface::Rgb(255, 255, 255);
const uint16_t kBlack = 0;
const uint16_t kGreen = CSurface::Rgb(0, 150, 0);
const uint16_t kRed = CSurface::Rgb(200, 0, 0);

TEST(PaletteColor, GivesTheProgramsColoursAndWhiteForEveryOtherIndex) {
    // Negative and too large indexes are part of the contract: they give white, so a caller need
    // not check the range first.
    struct Case {
        int index;
        COLORREF color;
    } cases[] = {
        {0, ColorRef(0, 0, 0)},       {1, ColorRef(0, 0, 100)},     {2, ColorRef(200, 0, 0)},
        {5, ColorRef(100, 100, 100)}, {6, ColorRef(255, 255, 0)},   {11, ColorRef(247, 239, 222)},
        {13, ColorRef(255, 150, 150)}, {14, ColorRef(0, 100, 50)},  {15, ColorRef(245, 245, 230)},
        {16, ColorRef(255, 255, 255)}, {-1, ColorRef(255, 255, 255)}, {19, ColorRef(255, 255, 255)},
        {100, ColorRef(255, 255, 255)},
    };
    for (const Case& c : cases) EXPECT_EQ(PaletteColor(c.index), c.color) << c.index;
}

class DrawingTest : public DisplayFixture {
protected:
    // The base has to run first, because the fill needs the primary surface it creates.
    void SetUp() override {
        DisplayFixture::SetUp();
        g_primarySurface->Fill(kGreen);
    }
    uint16_t Pixel(int x, int y) const { return g_primarySurface->GetPixel(x, y); }
};

TEST_F(DrawingTest, FillRectangleWithIndex100FillsWhiteInsideABlackOutline) {
    g_colorIndex = 100;
    FillRectangle(250, 270, 550, 290);
    // The right and bottom coordinates are excluded: a rectangle from 250 to 550 covers columns
    // 250 to 549, and its outline is one pixel inside that.
    EXPECT_EQ(Pixel(250, 270), kBlack);
    EXPECT_EQ(Pixel(549, 289), kBlack);
    EXPECT_EQ(Pixel(400, 270), kBlack);
    EXPECT_EQ(Pixel(251, 271), kWhite);
    EXPECT_EQ(Pixel(548, 288), kWhite);
    EXPECT_EQ(Pixel(550, 280), kGreen);
    EXPECT_EQ(Pixel(400, 290), kGreen);
    EXPECT_EQ(g_colorIndex, 100);  // the index itself is kept

    // A negative index draws white too, instead of reaching before the table.
    g_colorIndex = -3;
    FillRectangle(0, 0, 10, 10);
    EXPECT_EQ(Pixel(5, 5), kWhite);
}

TEST_F(DrawingTest, DrawLineLeavesOutItsEndPointAndSelectsTheBlackPenAgain) {
    g_colorIndex = 2;
    // The end point is left out, so a line from 0 to 10 colours the ten pixels 0 to 9.
    DrawLine(0, 0, 10, 0);
    for (int x = 0; x < 10; ++x) EXPECT_EQ(Pixel(x, 0), kRed) << x;
    EXPECT_EQ(Pixel(10, 0), kGreen);
    // The rectangle that follows is outlined in black, whatever its brush.
    FillRectangle(20, 20, 30, 30);
    EXPECT_EQ(Pixel(20, 20), kBlack);
    EXPECT_EQ(Pixel(25, 25), kRed);
}

// Since a line omits its end point, four lines drawn carelessly would leave a corner open. Unlike
// FillRectangle, the frame includes its right and bottom coordinates, here column 20 and row 15,
// and it leaves the inside alone.
TEST_F(DrawingTest, DrawFrameClosesAllFourCorners) {
    g_colorIndex = 2;
    DrawFrame(10, 10, 20, 15);
    for (int x = 10; x <= 20; ++x) {
        EXPECT_EQ(Pixel(x, 10), kRed) << x;
        EXPECT_EQ(Pixel(x, 15), kRed) << x;
    }
    for (int y = 10; y <= 15; ++y) {
        EXPECT_EQ(Pixel(10, y), kRed) << y;
        EXPECT_EQ(Pixel(20, y), kRed) << y;
    }
    EXPECT_EQ(Pixel(15, 12), kGreen);
    EXPECT_EQ(Pixel(21, 15), kGreen);
}

TEST_F(DrawingTest, SelectFontIndexOutsideOneToNineKeepsTheCurrentFont) {
    SelectFontIndex(3);
    const CFont* courier = g_surfaceDC->CurrentFont();
    // Font n is kept in slot 40 + n of g_gdiObjects, so font 3 is slot 43 and font 9 is slot 49.
    ASSERT_EQ(courier, g_gdiObjects[43]);
    SelectFontIndex(0);
    EXPECT_EQ(g_surfaceDC->CurrentFont(), courier);
    SelectFontIndex(10);
    EXPECT_EQ(g_surfaceDC->CurrentFont(), courier);
    SelectFontIndex(9);
    EXPECT_EQ(g_surfaceDC->CurrentFont(), g_gdiObjects[49]);
}

TEST_F(DrawingTest, TheNineFontsHaveTheirFacesHeightsAndWeights) {
    struct Case {
        int n;
        const char* family;
        int height;
        bool bold;
        bool italic;
    } cases[] = {
        {1, "Liberation Serif", kDefaultFontCellHeight, false, false},
        {2, "Liberation Serif", 30, false, false},
        {3, "Liberation Mono", kDefaultFontCellHeight, false, false},
        {4, "Liberation Serif", 22, true, true},
        {5, "Liberation Serif", 16, true, false},
        {6, "Liberation Mono", kDefaultFontCellHeight, true, false},
        {7, "Liberation Serif", 16, false, false},
        {8, "Liberation Serif", 15, false, false},
        {9, "Liberation Sans", 15, false, false},
    };
    for (const Case& c : cases) {
        // The slots hold objects of a common base type; the cast gives null for an empty slot or
        // one that holds something other than a font.
        const auto* font = dynamic_cast<const CFont*>(g_gdiObjects[40 + c.n]);
        ASSERT_TRUE(font) << c.n;
        EXPECT_EQ(font->FamilyName(), c.family) << c.n;
        EXPECT_EQ(font->Height(), c.height) << c.n;
        EXPECT_EQ(font->IsBold(), c.bold) << c.n;
        EXPECT_EQ(font->IsItalic(), c.italic) << c.n;
    }
    // Font numbers start at 1, so the slot for font 0 stays empty.
    EXPECT_EQ(g_gdiObjects[40], nullptr);
}

// The columns that hold a pixel of the given value in rows y0..y1.
std::pair<int, int> ColumnsOf(const CSurface& s, uint16_t value, int y0, int y1) {
    // Both ends stay -1 when no column matches, which the caller has to check before it uses them.
    int first = -1;
    int last = -1;
    for (int x = 0; x < s.Width(); ++x)
        for (int y = y0; y <= y1; ++y)
            if (s.GetPixel(x, y) == value) {
                if (first < 0) first = x;
                last = x;
                // One match is enough for a column, and going on to the next column keeps last at
                // the rightmost match.
                break;
            }
    return {first, last};
}

TEST_F(DrawingTest, ShadowTextDrawsBlackTwoPixelsDownRightThenTheColourAndKeepsIt) {
    SelectFontIndex(2);
    // Alignment 6 is the GDI value TA_CENTER, so x is the middle of the text.
    SetTextAlignment(6);
    SetTextColorIndex(6);
    DrawShadowText(400, 100, "Information");
    const uint16_t yellow = CSurface::Rgb(255, 255, 0);
    // Rows 100 to 140 leave room for the 30-pixel font and the shadow two pixels lower.
    const auto [yFirst, yLast] = ColumnsOf(*g_primarySurface, yellow, 100, 140);
    const auto [bFirst, bLast] = ColumnsOf(*g_primarySurface, kBlack, 100, 140);
    ASSERT_GE(yFirst, 0);
    // Only the right edges are compared, because the text is drawn over the shadow and hides much
    // of its left part.
    EXPECT_EQ(bLast - yLast, 2);  // the shadow's right edge shows past the text
    // The tolerance allows for the blank margins of the first and last letters, which count for
    // the centring but hold no pixels.
    EXPECT_NEAR((yFirst + yLast) / 2.0, 400, 3);  // centred on x
    EXPECT_EQ(g_surfaceDC->GetTextColor(), PaletteColor(6));
}

TEST_F(DrawingTest, MakingTheObjectsAgainLeavesNothingOldSelected) {
    SelectFontIndex(2);
    g_colorIndex = 2;
    // Replaces all objects while font 2 is still selected. The context must let go of the old
    // font, or the next text would use a deleted one; g_colorIndex survives, as the red fill
    // shows.
    InitGdiObjects();
    SetTransparentText();
    DrawTextAt(100, 100, "again");  // with the context's own font, not the deleted one
    FillRectangle(0, 0, 10, 10);
    EXPECT_EQ(Pixel(5, 5), kRed);
    EXPECT_EQ(Pixel(0, 0), kBlack);
    SelectFontIndex(2);
    EXPECT_EQ(g_surfaceDC->CurrentFont(), g_gdiObjects[42]);
}

TEST_F(DrawingTest, TextIsDrawnOnlyWithAContext) {
    // With no context the helpers must do nothing; the corner pixel, which both shapes would have
    // covered, stays green.
    ReleasePrimaryDC();
    DrawTextAt(10, 10, "lost");
    FillRectangle(0, 0, 50, 50);
    DrawLine(0, 0, 50, 0);
    EXPECT_EQ(Pixel(0, 0), kGreen);
    // Takes the context back so that the test ends in the state it was given.
    GetPrimaryDC();
}

TEST_F(DrawingTest, BlitSurfaceStretchesKeyedPixelsThroughAndResetsTheTextState) {
    // sback1 is 300 x 20; a keyed band in the middle.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 300; ++x) g_bmpSback1->SetPixel(x, y, (x >= 100 && x < 200) ? 1000 : kRed);
    SelectFontIndex(2);
    SetTextAlignment(6);
    SetTextColorIndex(6);
    g_colorIndex = 7;
    // The 300 columns shrink to 250, so screen column 560 is 125 into the target and comes from
    // source column 150, inside the keyed band.
    BlitSurface(g_bmpSback1, 435, 490, 250, 25, 1000);
    EXPECT_EQ(Pixel(435, 490), kRed);
    EXPECT_EQ(Pixel(684, 514), kRed);
    EXPECT_EQ(Pixel(560, 500), kGreen);  // the middle third shows the screen
    EXPECT_EQ(Pixel(685, 500), kGreen);
    EXPECT_EQ(Pixel(560, 515), kGreen);
    ASSERT_TRUE(g_surfaceDC);
    // A blit puts back font 1, left alignment, text colour 0 and transparent background. Code that
    // wants another font or alignment must set it after the blit, while g_colorIndex is untouched.
    EXPECT_EQ(g_surfaceDC->CurrentFont(), g_gdiObjects[41]);
    EXPECT_EQ(g_surfaceDC->GetTextAlign(), 0u);
    EXPECT_EQ(g_surfaceDC->GetTextColor(), PaletteColor(0));
    EXPECT_EQ(g_surfaceDC->GetBkMode(), TRANSPARENT);
    EXPECT_EQ(g_colorIndex, 7);

    // With key 0 the key-1000 pixels are drawn like any other.
    BlitSurface(g_bmpSback1, 0, 0, 300, 20, 0);
    // This blit is not scaled, so the pixel read is source pixel (150, 10) itself.
    EXPECT_EQ(Pixel(150, 10), 1000);
}

TEST_F(DrawingTest, OffscreenDrawingReachesTheScreenOnlyWhenPresented) {
    int presented = 0;
    // The hook holds a reference to a local variable, so it has to be removed before the test
    // returns.
    SetPresentHook([&] { ++presented; });
    BeginOffscreen();
    EXPECT_EQ(g_drawingOnPrimary, 0);
    EXPECT_EQ(g_surfaceDC->Surface(), g_backBuffer);
    EXPECT_EQ(g_surfaceDC->GetBkMode(), TRANSPARENT);
    g_colorIndex = 2;
    FillRectangle(0, 0, 800, 600);
    // The rectangle went to the back buffer, so the screen still shows the green from SetUp.
    EXPECT_EQ(Pixel(400, 300), kGreen);
    PresentBackBuffer();
    SetPresentHook(nullptr);
    EXPECT_EQ(presented, 1);
    EXPECT_EQ(g_drawingOnPrimary, 1);
    // Presenting also turns drawing back to the screen; without that, later shapes would land on
    // the hidden buffer.
    EXPECT_EQ(g_surfaceDC->Surface(), g_primarySurface);
    EXPECT_EQ(Pixel(400, 300), kRed);
    EXPECT_EQ(Pixel(0, 0), kBlack);
    EXPECT_EQ(GetVisibleSurface(), g_primarySurface);
}

TEST_F(DrawingTest, SoundHookGivesBackTheContextAndKeepsTransparentText) {
    SelectFontIndex(2);
    PlaySoundStub("start.wav");
    ASSERT_TRUE(g_surfaceDC);
    EXPECT_EQ(g_surfaceDC->Surface(), g_primarySurface);
    EXPECT_EQ(g_surfaceDC->GetBkMode(), TRANSPARENT);
    // The selected font is lost, so a caller has to choose it again after a sound.
    EXPECT_NE(g_surfaceDC->CurrentFont(), g_gdiObjects[42]);  // a fresh context
}

}  // namespace
