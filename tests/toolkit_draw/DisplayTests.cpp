/*
 * Tests how the display surfaces are created and released, how a failing DirectDraw step is
 * reported, and how bitmaps get from disk into surfaces. The plain tests call InitDirectDraw
 * themselves and undo it with ReleaseAll, while SetDirectDrawFault makes a chosen step fail and
 * MessageBoxCapture gathers the boxes. The loading tests run on DisplayFixture, write one-colour
 * BMP files into its folder and read pixels back. Surfaces, the fault and the message box hook are
 * global, so a test that changes them has to put them back.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "platform/video/MessageBox.h"
#include "tests/toolkit_draw/DisplayFixture.h"

namespace {

struct Shown {
    std::string text;
    std::string caption;
};

// Collects the system message boxes of one test.
class MessageBoxCapture {
public:
    // The hook keeps this pointer, so the object must stay where it was built: a copy or a move
    // would leave the hook filling the old one.
    MessageBoxCapture() {
        SetMessageBoxHook([this](const std::string& t, const std::string& c) { boxes.push_back({t, c}); });
    }
    // Without this the hook would go on writing to a destroyed object. It clears the hook instead
    // of restoring an earlier one, so two captures cannot be nested.
    ~MessageBoxCapture() { SetMessageBoxHook(nullptr); }
    std::vector<Shown> boxes;
};

// The fault is reset together with the surfaces because both outlive a test.
void ReleaseAll() {
    ReleaseBitmapSurfaces();
    ReleaseScreenSurfaces();
    SetDirectDrawFault("", 0, DD_OK);
}

TEST(InitDirectDraw, CreatesThePrimarySurfaceAndEveryOffscreenSurfaceAtItsSize) {
    MessageBoxCapture capture;
    ASSERT_TRUE(InitDirectDraw(nullptr));
    EXPECT_TRUE(capture.boxes.empty());
    ASSERT_TRUE(g_primarySurface);
    EXPECT_EQ(g_primarySurface->Width(), 800);
    EXPECT_EQ(g_primarySurface->Height(), 600);
    EXPECT_EQ(GetVisibleSurface(), g_primarySurface);
    EXPECT_EQ(kDisplaySurfaceCount, 27);
    // The loop compares the surfaces only with the table itself, so a wrong size in the table
    // would pass here; the literal sizes after it catch that for a few entries.
    for (int i = 0; i < kDisplaySurfaceCount; ++i) {
        const DisplaySurface& s = kDisplaySurfaces[i];
        ASSERT_TRUE(*s.surface) << s.name;
        EXPECT_EQ((*s.surface)->Width(), s.width) << s.name;
        EXPECT_EQ((*s.surface)->Height(), s.height) << s.name;
    }
    EXPECT_EQ(g_bmpSback1->Width(), 300);
    EXPECT_EQ(g_bmpEcke->Width(), 265);
    EXPECT_EQ(g_bmpEcke->Height(), 37);
    EXPECT_EQ(g_bmpHof->Height(), 80);
    ReleaseAll();
    EXPECT_EQ(GetVisibleSurface(), nullptr);
    EXPECT_EQ(g_bmpHof, nullptr);
}

TEST(InitDirectDraw, EachFailingStepShowsItsCaptionAndTheResultText) {
    struct Case {
        const char* operation;
        // The two CreateSurface rows differ in skip but expect the same caption, so the box does
        // not tell which offscreen surface failed.
        int skip;
        HRESULT result;
        const char* caption;
        const char* text;
    } cases[] = {
        {"DirectDrawCreate", 0, DDERR_NODIRECTDRAWHW, "DirectDrawCreate", "NODIRECTDRAWHW"},
        {"QueryInterface", 0, DDERR_GENERIC, "QueryInterface lpDD", "DDERR_GENERIC"},
        {"SetCooperativeLevel", 0, DDERR_EXCLUSIVEMODEALREADYSET, "SetCooperativeLevel DirectDraw",
         "DDERR_EXCLUSIVEMODEALREADYSET "},
        {"CreatePrimarySurface", 0, DDERR_OUTOFMEMORY, "CreateSurface Primary", "OUTOFMEMORY"},
        {"CreateSurface", 0, DDERR_OUTOFVIDEOMEMORY, "CreateSurface: Backbuffer", "OUTOFVIDEOMEMORY"},
        {"CreateSurface", 20, static_cast<HRESULT>(0x80001234u), "CreateSurface: Backbuffer", "Unknown Error !"},
    };
    for (const Case& c : cases) {
        MessageBoxCapture capture;
        // The primary surface is tried twice: one failure is not reported.
        const bool primary = std::string(c.operation) == "CreatePrimarySurface";
        if (primary) {
            SetDirectDrawFault(c.operation, 0, c.result, 1);
            EXPECT_TRUE(InitDirectDraw(nullptr));
            EXPECT_TRUE(capture.boxes.empty());
            ReleaseAll();
        }
        // A count of 2 uses up both tries for the primary surface; the other steps must give up at
        // their first failure.
        SetDirectDrawFault(c.operation, c.skip, c.result, primary ? 2 : 1);
        EXPECT_FALSE(InitDirectDraw(nullptr)) << c.operation;
        ASSERT_EQ(capture.boxes.size(), 1u) << c.operation;
        EXPECT_EQ(capture.boxes[0].caption, c.caption);
        EXPECT_EQ(capture.boxes[0].text, c.text);
        ReleaseAll();
    }
}

TEST(ShowDirectXError, InvalidParametersHaveTheLongExplanation) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(std::string(DirectXErrorText(DDERR_INVALIDPARAMS)).rfind("An invalid parameter was passed", 0), 0u);
    EXPECT_STREQ(DirectXErrorText(DDERR_INVALIDMODE), "DDERR_INVALIDMODE");
    // Success has no text of its own and gets the same answer as an unlisted code.
    EXPECT_STREQ(DirectXErrorText(DD_OK), "Unknown Error !");
}

// A 24-bit BMP of one colour.
void WriteSolidBmp(const std::string& path, int w, int h, int r, int g, int b) {
    // BMP rows are padded to a multiple of four bytes: a width of 3 gives 9 bytes, stored as 12,
    // and a width of 30 gives 90, stored as 92.
    const int stride = ((w * 3 + 3) / 4) * 4;
    // The pixels start after a 14-byte file header and a 40-byte info header. The zero fill
    // supplies the padding and the header fields not set below, such as no compression.
    std::vector<unsigned char> bytes(54 + stride * h, 0);
    // Writes the low byte first, as BMP requires, whatever the byte order of the machine.
    auto put32 = [&](int at, uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes[at + i] = (v >> (8 * i)) & 0xFF;
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(2, static_cast<uint32_t>(bytes.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, w);
    put32(22, h);
    bytes[26] = 1;
    bytes[28] = 24;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // BMP stores each pixel as blue, green, red.
            bytes[54 + y * stride + x * 3] = static_cast<unsigned char>(b);
            bytes[54 + y * stride + x * 3 + 1] = static_cast<unsigned char>(g);
            bytes[54 + y * stride + x * 3 + 2] = static_cast<unsigned char>(r);
        }
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_TRUE(f);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

class LoadGraphicsTest : public DisplayFixture {};

std::vector<std::string> g_loadOrder;
// A nonzero corner pixel is taken as proof that a picture was already loaded, so the test's
// pictures must not be black.
void RecordParkLoad(int park) {
    g_loadOrder.push_back("park " + std::to_string(park) + (g_bmpSback1->GetPixel(0, 0) ? " after sback1" : "") +
                          (g_bmpLogo->GetPixel(0, 0) ? " after logo" : ""));
}

TEST_F(LoadGraphicsTest, LoadsTheBitmapsScaledToTheirSurfacesAndThePark) {
    // The pictures on disk have other sizes than their surfaces; the folder's
    // case differs from the one the program writes.
    std::filesystem::create_directories(m_folder.Path() + "/GRAPHICS");
    // Two rows become twenty here, so red in the last row further down proves stretching and not a
    // plain copy.
    WriteSolidBmp(m_folder.Path() + "/GRAPHICS/sback1.bmp", 30, 2, 255, 0, 0);
    WriteSolidBmp(m_folder.Path() + "/GRAPHICS/Logo.bmp", 3, 2, 0, 0, 255);
    WriteSolidBmp(m_folder.Path() + "/GRAPHICS/hof.bmp", 600, 160, 0, 255, 0);
    g_bmpEcke->Fill(77);
    g_loadOrder.clear();
    SetParkBackgroundLoader(RecordParkLoad);
    LoadGraphics();
    // Pins the order: the park is loaded once, after sback1 and before the logo.
    ASSERT_EQ(g_loadOrder, std::vector<std::string>{"park 0 after sback1"});
    // Surface pixels hold 5 bits of red, 6 of green and 5 of blue, so full red is 0xF800, green
    // 0x07E0 and blue 0x001F.
    EXPECT_EQ(g_bmpSback1->GetPixel(299, 19), 0xF800);
    EXPECT_EQ(g_bmpLogo->GetPixel(150, 100), 0x001F);
    EXPECT_EQ(g_bmpHof->GetPixel(299, 79), 0x07E0);
    EXPECT_EQ(g_bmpEcke->GetPixel(10, 10), 77);  // no file: the surface keeps its picture
}

TEST_F(LoadGraphicsTest, LoadBitmapToSurfaceCopiesToTheTopLeftCorner) {
    WriteSolidBmp(m_folder.Path() + "/pic.bmp", 4, 4, 255, 255, 255);
    CSurface surface(10, 10);
    LoadBitmapToSurface(&surface, 5, 5, "pic.bmp");
    // The 4 x 4 picture reaches pixel (4, 4) only when it is stretched to 5 x 5; (5, 5) lies just
    // outside and keeps its zero.
    EXPECT_EQ(surface.GetPixel(4, 4), 0xFFFF);
    EXPECT_EQ(surface.GetPixel(5, 5), 0);
    LoadBitmapToSurface(&surface, 10, 10, "nothing.bmp");
    EXPECT_EQ(surface.GetPixel(9, 9), 0);
    // Nothing can be checked afterwards: the call only has to return when given no surface.
    LoadBitmapToSurface(nullptr, 10, 10, "pic.bmp");
}

}  // namespace
