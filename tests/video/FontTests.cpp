#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/video/Gdi.h"

namespace {

const std::string kFonts = "/usr/share/fonts/truetype/liberation2/";

std::unique_ptr<CFont> Make(int height, int weight, bool italic, unsigned family, const char* face) {
    return std::unique_ptr<CFont>(CreateFontA(height, 0, 0, 0, weight, italic, 0, 0, 0, 0, 0, 0, family, face));
}

class FontTest : public ::testing::Test {
protected:
    void SetUp() override {
        RemoveAllFontResources();
        ASSERT_TRUE(AddFontResourceA((kFonts + "LiberationSerif-Regular.ttf").c_str()));
        ASSERT_TRUE(AddFontResourceA((kFonts + "LiberationSans-Regular.ttf").c_str()));
        ASSERT_TRUE(AddFontResourceA((kFonts + "LiberationMono-Regular.ttf").c_str()));
    }
    void TearDown() override { RemoveAllFontResources(); }
};

TEST_F(FontTest, FacesAreFoundByTheirNamesTheFacesTheyStandInForAndTheirFamily) {
    struct Case {
        const char* face;
        unsigned family;
        const char* expected;
    } cases[] = {
        {"Times New Roman", 0, "Liberation Serif"},
        {"times new roman", FF_DECORATIVE, "Liberation Serif"},
        {"Arial", 0, "Liberation Sans"},
        {"Courier New", 0, "Liberation Mono"},
        {"Liberation Mono", 0, "Liberation Mono"},
        {nullptr, FF_ROMAN, "Liberation Serif"},
        {nullptr, FF_SWISS, "Liberation Sans"},
        {nullptr, FF_MODERN, "Liberation Mono"},
        {"No Such Face", FIXED_PITCH, "Liberation Mono"},
    };
    for (const Case& c : cases) {
        auto font = Make(15, 500, false, c.family, c.face);
        ASSERT_TRUE(font) << (c.face ? c.face : "(none)");
        EXPECT_EQ(font->FamilyName(), c.expected) << (c.face ? c.face : "(none)");
    }
}

TEST_F(FontTest, HeightsAreExactCellHeightsAndZeroGivesTheDefault) {
    for (int height : {15, 16, 22, 30}) {
        auto font = Make(height, 500, false, 0, "Times New Roman");
        EXPECT_EQ(font->Height(), height);
        EXPECT_GT(font->Ascent(), font->Descent());
    }
    EXPECT_EQ(Make(0, 500, false, 0, "Times New Roman")->Height(), kDefaultFontCellHeight);
    EXPECT_EQ(Make(0, 500, false, 0, "Courier New")->Height(), kDefaultFontCellHeight);
    // A negative height is the em: the cell is taller.
    EXPECT_GT(Make(-16, 500, false, 0, "Times New Roman")->Height(), 16);
}

TEST_F(FontTest, CourierIsMonospacedAndBoldWeightsAreWider) {
    auto courier = Make(0, 500, false, 0, "Courier New");
    EXPECT_EQ(courier->TextWidth("iiiii", 5), courier->TextWidth("WWWWW", 5));
    EXPECT_EQ(courier->TextWidth("W", 1), 8);  // 85 columns fit a 700-pixel page

    auto regular = Make(16, 500, false, 0, "Times New Roman");
    auto semibold = Make(16, 600, false, 0, "Times New Roman");
    auto bold = Make(16, 700, false, 0, "Times New Roman");
    const char* text = "Heading";
    EXPECT_FALSE(regular->IsBold());
    EXPECT_TRUE(semibold->IsBold());
    EXPECT_GT(semibold->TextWidth(text, 7), regular->TextWidth(text, 7));
    EXPECT_EQ(bold->TextWidth(text, 7), semibold->TextWidth(text, 7));
    EXPECT_TRUE(Make(22, 700, true, FF_ROMAN, nullptr)->IsItalic());
}

// With a family's bold file registered, bold text keeps the advances of the
// regular face where the family's faces share them (the fixed-pitch one), so
// bold column headings stand over regular columns; it is still drawn heavier.
TEST_F(FontTest, TheBoldFileOfAFamilyKeepsItsOwnAdvances) {
    for (const char* file : {"LiberationSerif-Bold.ttf", "LiberationSans-Bold.ttf", "LiberationMono-Bold.ttf"})
        ASSERT_TRUE(AddFontResourceA((kFonts + file).c_str()));
    auto regular = Make(0, 500, false, 0, "Courier New");
    auto bold = Make(0, 700, false, 0, "Courier New");
    ASSERT_TRUE(bold && bold->IsBold());
    const std::string heading = "Name            AB   R   H  RBI  AVG";
    EXPECT_EQ(bold->TextWidth(heading.c_str(), static_cast<int>(heading.size())),
              regular->TextWidth(heading.c_str(), static_cast<int>(heading.size())));
    auto ink = [](const CFont& font) {
        CSurface surface(200, 40);
        font.DrawText(surface, 2, 25, "HHHHHH", 6, ColorRef(255, 255, 255));
        int lit = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 200; ++x) lit += surface.GetPixel(x, y) != 0;
        return lit;
    };
    EXPECT_GT(ink(*bold), ink(*regular));
    // The serif's bold is its own face, not the regular one widened.
    auto serifBold = Make(16, 700, false, 0, "Times New Roman");
    RemoveAllFontResources();
    ASSERT_TRUE(AddFontResourceA((kFonts + "LiberationSerif-Regular.ttf").c_str()));
    auto widened = Make(16, 700, false, 0, "Times New Roman");
    EXPECT_LT(serifBold->TextWidth("Heading", 7), widened->TextWidth("Heading", 7));
}

TEST_F(FontTest, WindowsLatinBytesAreDrawnAsTheirCharacters) {
    EXPECT_EQ(Cp1252ToUnicode('A'), U'A');
    EXPECT_EQ(Cp1252ToUnicode(0xA7), U'\u00A7');  // the link mark
    EXPECT_EQ(Cp1252ToUnicode(0xB4), U'\u00B4');
    EXPECT_EQ(Cp1252ToUnicode(0xE9), U'\u00E9');
    EXPECT_EQ(Cp1252ToUnicode(0x80), U'\u20AC');
    EXPECT_EQ(Cp1252ToUnicode(0x92), U'\u2019');
    EXPECT_EQ(Cp1252ToUnicode(0x81), U'\uFFFD');

    auto font = Make(16, 500, false, 0, "Times New Roman");
    CSurface s(60, 30);
    font->DrawText(s, 5, 20, "\xA7\xE9\x80", 3, ColorRef(255, 255, 255));
    int lit = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 60; ++x) lit += s.GetPixel(x, y) != 0;
    EXPECT_GT(lit, 20);
}

TEST_F(FontTest, BadOrMissingFontFilesAreRefusedAndNoFontsMeansNoFont) {
    EXPECT_FALSE(AddFontResourceA("/no/such/font.ttf"));
    EXPECT_FALSE(AddFontResourceA("/etc/hostname"));
    RemoveAllFontResources();
    EXPECT_EQ(CreateFontA(16, 0, 0, 0, 500, 0, 0, 0, 0, 0, 0, 0, 0, "Arial"), nullptr);
}

}  // namespace

TEST_F(FontTest, TextPartlyOffTheSurfaceDrawsJustItsVisiblePart) {
    // The same words drawn into a large surface and, shifted, into a small
    // one that cuts them on every side: the pixels both hold must agree and
    // nothing may be written outside the small one.
    auto font = Make(24, 700, false, 0, "Arial");
    const char* text = "Yankees 12";
    const COLORREF color = ColorRef(250, 200, 30);
    const uint16_t ground = CSurface::Rgb(0, 40, 90);
    CSurface large(200, 80);
    large.Fill(ground);
    font->DrawText(large, 60, 50, text, 10, color);
    const struct { int dx, dy, width, height; } cases[] = {
        {-70, -40, 60, 20},   // cut on the left and the top
        {-100, -30, 40, 30},  // cut on the right and the bottom
        {-60, -10, 200, 100}, // not cut
        {-300, 0, 20, 20},    // nothing of it shows
    };
    for (const auto& c : cases) {
        CSurface small(c.width, c.height);
        small.Fill(ground);
        font->DrawText(small, 60 + c.dx, 50 + c.dy, text, 10, color);
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                ASSERT_EQ(small.GetPixel(x, y),
                          large.InBounds(x - c.dx, y - c.dy) ? large.GetPixel(x - c.dx, y - c.dy) : ground)
                    << c.dx << "," << c.dy << " at " << x << "," << y;
    }
}

TEST_F(FontTest, TextLooksTheSameWhateverColoursWereDrawnBetween) {
    // Blends are worked out once per colour and a few colours are kept: a
    // colour drawn again after many others must blend as it did at first.
    auto font = Make(20, 400, false, 0, "Times New Roman");
    auto draw = [&](COLORREF color) {
        CSurface s(120, 30);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 120; ++x) s.SetPixel(x, y, static_cast<uint16_t>(x * 531 + y * 97));
        font->DrawText(s, 4, 22, "Sox 3-2", 7, color);
        return std::vector<uint16_t>(s.Pixels(), s.Pixels() + 120 * 30);
    };
    const COLORREF first = ColorRef(250, 200, 30);
    const std::vector<uint16_t> before = draw(first);
    for (int k = 0; k < 12; ++k) {
        const std::vector<uint16_t> other = draw(ColorRef(20 * k, 255 - 20 * k, 7 * k));
        EXPECT_NE(other, before) << "colour " << k << " draws differently";
    }
    EXPECT_EQ(draw(first), before);
}
