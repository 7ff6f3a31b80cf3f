/*
 * Draws the narration's key prompts on a display set up for each test and judges them by the
 * pixels left on g_primarySurface. SetUp puts fonts in a temporary program folder, then starts the
 * display, the device context and the GDI objects in that order. A test scripts its draws, calls
 * the narration and counts pixels of one exact colour. The display, fonts and folder are global
 * state, so TearDown has to release or restore them before the next test.
 */
#include <filesystem>
#include <string>

#include "platform/input/Messages.h"
#include "platform/video/Gdi.h"
#include "tests/narration2/BroadcastFixture.h"
#include "tests/support/TempFolder.h"
#include "ui/toolkit/Display.h"
#include "ui/toolkit/Drawing.h"

namespace {

// The display as start-up makes it, with the three fonts in a program folder
// of its own; the league's folder comes back afterwards.
class KeyPromptDrawingTest : public BroadcastTest {
protected:
    void SetUp() override {
        BroadcastTest::SetUp();
        namespace fs = std::filesystem;
        savedFolder = g_appFolder;
        fs::create_directories(folder.Path() + "/graphics");
        const std::string fonts = "/usr/share/fonts/truetype/liberation2/";
        // copy_file throws when its source is missing, so a machine without these fonts fails
        // here, before the display is started.
        fs::copy_file(fonts + "LiberationSerif-Regular.ttf", folder.Path() + "/graphics/timesm.ttf");
        fs::copy_file(fonts + "LiberationSans-Regular.ttf", folder.Path() + "/graphics/arialm.ttf");
        fs::copy_file(fonts + "LiberationMono-Regular.ttf", folder.Path() + "/graphics/courm.ttf");
        g_appFolder = (folder.Path() + "\\").c_str();
        ASSERT_TRUE(InitDirectDraw(nullptr));
        GetPrimaryDC();
        InitGdiObjects();
        SetTransparentText();
        ResetColorIndex();
        SelectFontIndex(7);
    }
    void TearDown() override {
        RemovePrivateFonts();
        ReleasePrimaryDC();
        DeleteGdiObjects();
        ReleaseBitmapSurfaces();
        ReleaseScreenSurfaces();
        g_colorIndex = 0;
        g_appFolder = savedFolder;
        BroadcastTest::TearDown();
    }
    // Counts exact matches; right and bottom are exclusive. The scan goes column by column, so the
    // first hit is also the leftmost one, and firstX stays -1 when nothing matches.
    int CountPixels(uint16_t value, int left, int top, int right, int bottom, int* firstX = nullptr) {
        int n = 0;
        if (firstX) *firstX = -1;
        for (int x = left; x < right; ++x)
            for (int y = top; y < bottom; ++y)
                if (g_primarySurface->GetPixel(x, y) == value) {
                    ++n;
                    if (firstX && *firstX < 0) *firstX = x;
                }
        return n;
    }

    TempFolder folder;
    CString savedFolder;
};

TEST_F(KeyPromptDrawingTest, KeyPromptIsYellowBelowThePaneRowsAndTheColourIsWhiteAgain) {
    const uint16_t yellow = CSurface::Rgb(255, 255, 0);
    Script(Draws());
    game.NarratePlayEvent(99);
    int firstX = -1;
    EXPECT_GT(CountPixels(yellow, 250, 565, 700, 595, &firstX), 50);
    EXPECT_GE(firstX, 260);  // the text starts at x 260, after its first glyph's bearing
    EXPECT_LE(firstX, 270);
    EXPECT_EQ(CountPixels(yellow, 0, 0, 800, 565), 0);
    EXPECT_EQ(g_surfaceDC->GetTextColor(), PaletteColor(100));
    // The prompt exists only as pixels: it adds no narrated line.
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(game.m_eventType, 0);
}

TEST_F(KeyPromptDrawingTest, PinchHitterPromptIsClearedWithThePane) {
    ScopedBackend backend;
    CTeam* team = game.m_teams[0];
    game.m_decisionTeam = team;
    CBattingOrderEntry saved = team->m_battingOrder[1];
    // Spot 1 is filled because m_eventDigits[3] is set to 1 below.
    team->m_battingOrder[1].m_playerId = static_cast<uint16_t>(RosterPlayer(0, 2)->m_id);
    game.m_eventDigits[3] = 1;
    // The key is queued before the call, which uses it up while it runs.
    backend->Key(VK_RETURN);
    Script(Draws());
    game.NarratePinchHitter();
    EXPECT_TRUE(backend->ScriptDone());
    // After the key the pane is its plain dark green again.
    const uint16_t paneGreen = CSurface::FromColorRef(PaletteColor(14));
    // All 358 x 198 = 70884 pixels must match, so a single leftover prompt pixel fails.
    EXPECT_EQ(CountPixels(paneGreen, 256, 391, 614, 589), (614 - 256) * (589 - 391));
    team->m_battingOrder[1] = saved;
}

}  // namespace
