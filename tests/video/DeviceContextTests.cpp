/*
 * Draws shapes and text through a device context onto small in-memory surfaces and reads the
 * pixels back. Surfaces start in a background colour that the pens, brushes and text do not use,
 * so a changed pixel means something was drawn there. The shape tests share a surface and context
 * from their fixture, while the text tests share a font and build a surface of their own. Text is
 * judged by the extent of its ink or by single pixels, not by a stored picture.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/video/DeviceContext.h"

namespace {

// The text tests need the font file in this folder; without it their setup fails.
const std::string kFonts = "/usr/share/fonts/truetype/liberation2/";
const uint16_t kWhite = CSurface::Rgb(255, 255, 255);
const uint16_t kBlack = 0;
const uint16_t kGreen = CSurface::Rgb(0, 150, 0);

class DeviceContextTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_surface.Fill(kGreen);
        m_dc.Attach(&m_surface);
    }
    // Declared before the context, so it is destroyed after the context that points to it.
    CSurface m_surface{100, 60};
    CDeviceContext m_dc;
};

TEST_F(DeviceContextTest, RectangleIsFilledAndOutlinedWithRightAndBottomExclusive) {
    const CBrush white(ColorRef(255, 255, 255));
    m_dc.SelectObject(&white);
    // Covers columns 10 to 19 and rows 20 to 24, with the black outline lying inside that area.
    m_dc.Rectangle(10, 20, 20, 25);
    for (int x = 10; x < 20; ++x) {
        EXPECT_EQ(m_surface.GetPixel(x, 20), kBlack) << x;
        EXPECT_EQ(m_surface.GetPixel(x, 24), kBlack) << x;
        EXPECT_EQ(m_surface.GetPixel(x, 25), kGreen) << x;
    }
    for (int y = 20; y < 25; ++y) {
        EXPECT_EQ(m_surface.GetPixel(10, y), kBlack) << y;
        EXPECT_EQ(m_surface.GetPixel(19, y), kBlack) << y;
        EXPECT_EQ(m_surface.GetPixel(20, y), kGreen) << y;
    }
    EXPECT_EQ(m_surface.GetPixel(11, 21), kWhite);
    EXPECT_EQ(m_surface.GetPixel(18, 23), kWhite);
    EXPECT_EQ(m_surface.GetPixel(9, 22), kGreen);

    // Corners given the other way round mean the same rectangle.
    CSurface other(100, 60);
    other.Fill(kGreen);
    CDeviceContext dc(&other);
    dc.SelectObject(&white);
    dc.Rectangle(20, 25, 10, 20);
    // 6000 is 100 x 60, so the whole surfaces are compared, not just the rectangles.
    EXPECT_EQ(std::vector<uint16_t>(other.Pixels(), other.Pixels() + 6000),
              std::vector<uint16_t>(m_surface.Pixels(), m_surface.Pixels() + 6000));
}

// A line paints its start but not its end, and leaves the current position at the end even though
// that pixel is unpainted.
TEST_F(DeviceContextTest, LinesLeaveOutTheirEndPoint) {
    m_dc.MoveTo(0, 0);
    m_dc.LineTo(10, 0);
    for (int x = 0; x < 10; ++x) EXPECT_EQ(m_surface.GetPixel(x, 0), kBlack) << x;
    EXPECT_EQ(m_surface.GetPixel(10, 0), kGreen);
    // The end point is the next line's start: a chain of lines closes a frame.
    m_dc.LineTo(10, 10);
    m_dc.LineTo(0, 10);
    m_dc.LineTo(0, 0);
    // The first line left this corner out; the second painted it as its start.
    EXPECT_EQ(m_surface.GetPixel(10, 0), kBlack);
    EXPECT_EQ(m_surface.GetPixel(10, 10), kBlack);
    EXPECT_EQ(m_surface.GetPixel(0, 10), kBlack);
    EXPECT_EQ(m_surface.GetPixel(5, 5), kGreen);
    // A diagonal, backwards.
    m_dc.MoveTo(50, 50);
    m_dc.LineTo(40, 40);
    EXPECT_EQ(m_surface.GetPixel(50, 50), kBlack);
    EXPECT_EQ(m_surface.GetPixel(41, 41), kBlack);
    EXPECT_EQ(m_surface.GetPixel(40, 40), kGreen);
    // A line of no length draws nothing; lines off the surface are clipped.
    m_dc.MoveTo(30, 30);
    m_dc.LineTo(30, 30);
    EXPECT_EQ(m_surface.GetPixel(30, 30), kGreen);
    m_dc.MoveTo(-50, 59);
    m_dc.LineTo(500, 59);
    EXPECT_EQ(m_surface.GetPixel(99, 59), kBlack);
}

TEST_F(DeviceContextTest, PensAndBrushesAreSelectedByKindAndTheContextStartsInItsDefaultState) {
    const CPen red(ColorRef(200, 0, 0));
    const CBrush blue(ColorRef(0, 0, 100));
    // Selecting returns the object of the same kind that was current before, so a pen never
    // displaces the brush.
    EXPECT_EQ(m_dc.SelectObject(&red), StockBlackPen());
    EXPECT_EQ(m_dc.SelectObject(&blue), StockWhiteBrush());
    m_dc.SetTextAlign(TA_CENTER);
    m_dc.SetBkMode(TRANSPARENT);
    m_dc.SetTextColor(ColorRef(1, 2, 3));
    // A 3 x 3 rectangle has a single inner pixel, (1, 1), which shows the brush; the rest is
    // outline.
    m_dc.Rectangle(0, 0, 3, 3);
    EXPECT_EQ(m_surface.GetPixel(0, 0), CSurface::Rgb(200, 0, 0));
    EXPECT_EQ(m_surface.GetPixel(1, 1), CSurface::Rgb(0, 0, 100));

    m_dc.Attach(&m_surface);  // taken again: the default state
    EXPECT_EQ(m_dc.CurrentPen(), StockBlackPen());
    EXPECT_EQ(m_dc.CurrentBrush(), StockWhiteBrush());
    EXPECT_EQ(m_dc.GetTextAlign(), TA_LEFT | TA_TOP);
    EXPECT_EQ(m_dc.GetBkMode(), OPAQUE);
    EXPECT_EQ(m_dc.GetTextColor(), ColorRef(0, 0, 0));
}

// Columns that hold any pixel other than the background.
std::pair<int, int> InkColumns(const CSurface& s, uint16_t background) {
    // Stays -1 when nothing was drawn, so an empty surface gives {-1, -1}.
    int first = -1;
    int last = -1;
    for (int x = 0; x < s.Width(); ++x)
        for (int y = 0; y < s.Height(); ++y)
            if (s.GetPixel(x, y) != background) {
                if (first < 0) first = x;
                last = x;
                // One pixel settles the column; the break leaves only the inner loop.
                break;
            }
    return {first, last};
}

// The same search with the loops exchanged, giving the first and last row that hold ink.
std::pair<int, int> InkRows(const CSurface& s, uint16_t background) {
    int first = -1;
    int last = -1;
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x)
            if (s.GetPixel(x, y) != background) {
                if (first < 0) first = y;
                last = y;
                break;
            }
    return {first, last};
}

class TextOutTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Registered fonts outlast a single test, so earlier ones are cleared to leave exactly one
        // face to choose from.
        RemoveAllFontResources();
        // A failed ASSERT here keeps the test body from running, so the tests can use m_font
        // without a null check.
        ASSERT_TRUE(AddFontResourceA((kFonts + "LiberationSerif-Regular.ttf").c_str()));
        m_font.reset(CreateFontA(16, 0, 0, 0, 500, 0, 0, 0, 0, 0, 0, 0, 0, "Times New Roman"));
        ASSERT_TRUE(m_font);
    }
    void TearDown() override { RemoveAllFontResources(); }
    std::unique_ptr<CFont> m_font;
};

TEST_F(TextOutTest, AlignmentsPlaceTheTextLeftRightOrCentredOnX) {
    const char* text = "Active League";
    const int width = m_font->TextWidth(text, 13);
    // Keeps the three expected positions further apart than the tolerances below, so one alignment
    // cannot pass for another.
    ASSERT_GT(width, 60);
    struct Case {
        unsigned align;
        int expectedLeft;  // where the text's advance box starts
    } cases[] = {{TA_LEFT, 200}, {TA_RIGHT, 200 - width}, {TA_CENTER, 200 - width / 2}};
    for (const Case& c : cases) {
        CSurface s(400, 40);
        s.Fill(kGreen);
        CDeviceContext dc(&s);
        dc.SelectObject(m_font.get());
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextAlign(c.align);
        dc.TextOut(200, 10, text, 13);
        const auto [first, last] = InkColumns(s, kGreen);
        // The ink lies within the advance box, give or take a side bearing.
        EXPECT_NEAR(first, c.expectedLeft, 2) << c.align;
        // The last column is inclusive: a box starting at 200 with a width of 80 ends at 279.
        EXPECT_NEAR(last, c.expectedLeft + width - 1, 3) << c.align;
        // Top alignment: the ink starts below y and stays inside the cell.
        const auto [top, bottom] = InkRows(s, kGreen);
        EXPECT_GE(top, 10);
        EXPECT_LT(bottom, 10 + m_font->Height());
    }
}

TEST_F(TextOutTest, TransparentTextTouchesOnlyItsGlyphsAndOpaqueTextFillsItsCell) {
    CSurface s(200, 40);
    s.Fill(kGreen);
    CDeviceContext dc(&s);
    dc.SelectObject(m_font.get());
    dc.SetTextColor(ColorRef(255, 255, 0));
    dc.SetBkMode(TRANSPARENT);
    dc.TextOut(5, 5, "I", 1);
    int yellow = 0;
    // Only exact matches count, so edge pixels blended with the background are left out.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 200; ++x) yellow += s.GetPixel(x, y) == CSurface::Rgb(255, 255, 0);
    EXPECT_GT(yellow, 5);   // the stem is drawn in the exact text colour
    EXPECT_EQ(s.GetPixel(5, 5), kGreen);  // the cell's corner is not

    dc.SetBkMode(OPAQUE);
    dc.SetBkColor(ColorRef(255, 255, 255));
    // Drawn well to the right of the first letter, so its cell covers untouched background.
    dc.TextOut(100, 5, "I", 1);
    EXPECT_EQ(s.GetPixel(100, 5), kWhite);
    // The cell spans Height() rows from y = 5, so this is its last row and the next one must keep
    // the background.
    EXPECT_EQ(s.GetPixel(100, 5 + m_font->Height() - 1), kWhite);
    EXPECT_EQ(s.GetPixel(100, 5 + m_font->Height()), kGreen);
}

}  // namespace
