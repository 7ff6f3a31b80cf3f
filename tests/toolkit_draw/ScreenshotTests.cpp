/*
 * Draws two sample pictures with the drawing helpers and saves them as PNG files to be judged by
 * eye. Each test draws on the back buffer after BeginOffscreen, brings the result to the primary
 * surface with PresentBackBuffer and then saves it. Only the success of the saving is checked, not
 * the look. Colours, font and alignment stay in force until they are changed, so the order of the
 * calls shapes the picture.
 */
#include <filesystem>

#include "platform/video/Png.h"
#include "tests/toolkit_draw/DisplayFixture.h"

namespace {

class ScreenshotTest : public DisplayFixture {};

// Text in every font and colour, on the dark and light panels the screens
// use, with the shapes: written to the build folder to be looked at.
TEST_F(ScreenshotTest, FontsAndShapesSheet) {
    BeginOffscreen();
    g_colorIndex = 14;
    FillRectangle(0, 0, 800, 600);
    g_colorIndex = 1;
    FillRectangle(20, 20, 390, 300);
    g_colorIndex = 15;
    FillRectangle(410, 20, 780, 300);
    g_colorIndex = 100;
    DrawFrame(20, 20, 390, 300);
    const char* names[9] = {"1 Times default", "2 Times 30", "3 Courier default", "4 Roman 22 bold italic",
                            "5 Times 16 semibold", "6 Courier bold", "7 Times 16", "8 Times 15", "9 Arial 15"};
    int y = 25;
    for (int n = 1; n <= 9; ++n) {
        SelectFontIndex(n);
        SetTextAlignment(0);
        // Odd fonts are drawn in white and even ones in yellow, so both text colours appear on the
        // dark panel.
        SetTextColorIndex(n % 2 ? 100 : 6);
        DrawShadowText(30, y, names[n - 1]);
        SetTextColorIndex(0);
        DrawTextAt(420, y, names[n - 1]);
        // The step follows the font height: 34 after the 30-pixel font, 26 after the 22-pixel one
        // and 22 otherwise. The ninth name starts at 217, well inside the panel that ends at 300.
        y += n == 2 ? 34 : (n == 4 ? 26 : 22);
    }
    // A text page: 15-pixel rows of Courier and Times on off-white.
    g_colorIndex = 15;
    // The bottom edge is at 515. The last of the eleven lines starts at 320 + 15 * 11 = 485, which
    // leaves just enough for its 30-pixel font.
    FillRectangle(20, 320, 720, 320 + 15 * 12 + 15);
    SetTextColorIndex(0);
    // The first character of each line is its font number and is not drawn. A hex escape takes in
    // every hex digit that follows it, so those here are each followed by a space.
    const char* lines[] = {"6Monday, 4/3/2000",
                           "3 Boston        4  1  0  .800   -    W3   Caf\xE9 \xA7 \x80 5",
                           "3 New York      3  2  0  .600  1.0   L1",
                           "3Player                AB   R   H  2B  3B  HR  RBI   AVG",
                           "3Ruiz, Pedro          512  88 160  31   4  22   97  .313",
                           "1Times: The quick brown fox jumps over the lazy dog. 0123456789",
                           "5Semibold heading 16",
                           "3123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890",
                           "8Times 15: The quick brown fox jumps over the lazy dog.",
                           "9Arial 15: The quick brown fox jumps over the lazy dog.",
                           "2Large Title 30"};
    int row = 1;
    for (const char* line : lines) {
        // Turns the leading digit into a font number; a character other than 1 to 9 would leave
        // the previous font selected.
        SelectFontIndex(line[0] - '0');
        DrawTextAt(30, 320 + 15 * row, line + 1);
        ++row;
    }
    // Alignments on a marker line.
    g_colorIndex = 2;
    // The line runs through all three rows of text, so each alignment can be judged against x =
    // 400.
    DrawLine(400, 540, 400, 595);
    SelectFontIndex(1);
    SetTextColorIndex(100);
    SetTextAlignment(0);
    DrawShadowText(400, 540, "left at 400");
    SetTextAlignment(2);
    DrawShadowText(400, 558, "right at 400");
    SetTextAlignment(6);
    DrawShadowText(400, 576, "centred at 400");
    // Has to come before the saving, which reads the primary surface and not the back buffer.
    PresentBackBuffer();
    std::filesystem::create_directories(TREBANE_SCREENSHOT_DIR);
    EXPECT_TRUE(WritePng(*g_primarySurface, TREBANE_SCREENSHOT_DIR "/fonts_and_shapes.png"));
}

// A busy picture under the dialogs' panels and shadowed texts, as the screens
// draw them over a ballpark: the texts must stay readable.
TEST_F(ScreenshotTest, PanelsAndShadowTextOverABackground) {
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) {
            // Gives a chequered field of 40 x 30 cells: at y = 210 the cell at x = 0 has the sum 7
            // and is dark, and the one at x = 40 has 8 and is light.
            const bool stripe = ((x / 40) + (y / 30)) % 2 == 0;
            const int sky = y < 200;
            g_backgroundSurface->SetPixel(
                x, y, sky ? CSurface::Rgb(90 + y / 4, 140 + y / 5, 230) : CSurface::Rgb(20, stripe ? 140 : 110, 30));
        }
    for (int x = 0; x < 300; ++x)
        for (int y = 0; y < 20; ++y)
            g_bmpSback1->SetPixel(x, y, (y == 0 || y == 19) ? 0 : CSurface::Rgb(30, 30, 90 + y * 4));
    BeginOffscreen();
    ResetColorIndex();
    BlitSurface(g_backgroundSurface, 0, 0, 800, 600, 1000);
    BlitSurface(g_bmpSback1, 435, 490, 250, 25, 0);
    // Set after the blits because BlitSurface resets the text state. No font is chosen, so the
    // text uses font 1, which the blit selected.
    SetTextAlignment(6);
    SetTextColorIndex(6);
    DrawShadowText(560, 493, "Active League : Zodiac League");
    // The message box's layout.
    g_colorIndex = 1;
    FillRectangle(250, 270, 550, 290);
    g_colorIndex = 5;
    FillRectangle(250, 290, 550, 380);
    g_colorIndex = 100;
    // Drawn last, so that the white frame covers the black outline both rectangles have.
    DrawFrame(250, 270, 550, 380);
    SelectFontIndex(1);
    SetTextAlignment(6);
    SetTextColorIndex(6);
    DrawShadowText(400, 270, "Information");
    SetTextColorIndex(100);
    DrawShadowText(400, 300, "The league has been saved.");
    DrawShadowText(400, 320, "Press OK to go on.");
    // Large and small captions straight on the picture.
    SelectFontIndex(2);
    // Still centred by the alignment set for the message box, so 175 is the middle of each
    // caption.
    DrawShadowText(175, 60, "Continue League");
    SelectFontIndex(6);
    SetTextColorIndex(6);
    DrawShadowText(175, 120, "Please Wait ...");
    SelectFontIndex(4);
    SetTextColorIndex(100);
    DrawShadowText(175, 160, "Hall of Fame");
    PresentBackBuffer();
    std::filesystem::create_directories(TREBANE_SCREENSHOT_DIR);
    EXPECT_TRUE(SaveScreenshot(TREBANE_SCREENSHOT_DIR "/panels_over_background.png"));
}

}  // namespace
