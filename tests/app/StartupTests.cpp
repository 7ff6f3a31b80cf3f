#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "app/InitApp.h"
#include "app/MainMenu.h"
#include "data/Globals.h"
#include "data/League.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/files/File.h"
#include "tests/support/TempFolder.h"
#include "ui/toolkit/Display.h"
#include "ui/toolkit/Mouse.h"

namespace {

namespace fs = std::filesystem;

// A 16 x 16 24-bit bitmap: a white arrow on black.
void WriteCursorBitmap(const char* path) {
    std::ofstream out(path, std::ios::binary);
    auto u16 = [&](int v) { out.put(char(v & 0xFF)).put(char((v >> 8) & 0xFF)); };
    auto u32 = [&](int v) { u16(v & 0xFFFF); u16((v >> 16) & 0xFFFF); };
    const int rowBytes = 16 * 3;
    out.put('B').put('M');
    u32(54 + rowBytes * 16);
    u32(0);
    u32(54);
    u32(40);
    u32(16);
    u32(16);
    u16(1);
    u16(24);
    u32(0);
    u32(rowBytes * 16);
    u32(2835);
    u32(2835);
    u32(0);
    u32(0);
    for (int row = 15; row >= 0; --row)
        for (int x = 0; x < 16; ++x) {
            char v = (x <= row / 2 && row < 12) ? char(0xFF) : 0;
            out.put(v).put(v).put(v);
        }
}

// A program folder with the fonts, the pointer's picture and a league folder
// whose league.dat is yet to be written.
class Startup : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories("graphics");
        const fs::path fonts = "/usr/share/fonts/truetype/liberation2";
        fs::copy_file(fonts / "LiberationSerif-Regular.ttf", "graphics/timesm.ttf");
        fs::copy_file(fonts / "LiberationSans-Regular.ttf", "graphics/arialm.ttf");
        fs::copy_file(fonts / "LiberationMono-Regular.ttf", "graphics/courm.ttf");
        WriteCursorBitmap("graphics/Mouse.bmp");
        fs::create_directories("ZOD2000.LG");
        g_mouseCursor.Reset();
        backend.Install();
    }
    void TearDown() override {
        g_mouseCursor.Reset();
        g_leagueFolder = "";
    }

    TempFolder folder;
    CHeadlessBackend backend;
};

TEST_F(Startup, EscOnTheMainMenuQuitsAndTheLeagueIsSaved) {
    {
        std::ofstream setup("setup.dat", std::ios::binary);
        char name[100] = "zod2000.lg";
        setup.write(name, 100);
    }
    backend.Key(VK_ESCAPE);
    EXPECT_EQ(WinMain(nullptr, nullptr, nullptr, 0), 0);
    EXPECT_TRUE(fs::exists("ZOD2000.LG/league.dat"));
    std::ifstream setup("setup.dat", std::ios::binary);
    char name[100] = {};
    setup.read(name, 100);
    EXPECT_STREQ(name, "ZOD2000.LG");
    EXPECT_TRUE(backend.WindowOpen());
    EXPECT_FALSE(backend.SystemCursorShown());
    EXPECT_EQ(g_primarySurface, nullptr);  // everything released
    EXPECT_TRUE(backend.SystemMessages().empty());
}

TEST_F(Startup, NoWindowEndsTheStartWithItsMessageAndWritesNothing) {
    backend.FailWindow(true);
    EXPECT_EQ(WinMain(nullptr, nullptr, nullptr, 0), -1);
    ASSERT_EQ(backend.SystemMessages().size(), 1u);
    EXPECT_EQ(backend.SystemMessages()[0], "InitApp: Error  Init Windows");
    EXPECT_FALSE(fs::exists("setup.dat"));
    EXPECT_FALSE(fs::exists("ZOD2000.LG/league.dat"));
}

TEST_F(Startup, NoMouseWithoutAnInputSourceGivesMinusThree) {
    // The display comes up, the mouse cannot: its step's box, then InitApp's.
    backend.Install();
    SetInputSource(nullptr);
    g_appFolder = CString(fs::current_path().c_str()) + "\\";
    EXPECT_EQ(InitApp(nullptr, 0), -3);
    ShutdownGraphics();
    ASSERT_EQ(backend.SystemMessages().size(), 2u);
    EXPECT_EQ(backend.SystemMessages()[0], "DirectInputCreate: Unknown Error !");
    EXPECT_EQ(backend.SystemMessages()[1], "InitApp: Error InitMouse");
}

TEST_F(Startup, MissingPointerPictureGivesMinusSixWithoutABox) {
    fs::remove("graphics/Mouse.bmp");
    EXPECT_EQ(WinMain(nullptr, nullptr, nullptr, 0), -6);
    EXPECT_TRUE(backend.SystemMessages().empty());
    EXPECT_FALSE(fs::exists("setup.dat"));
    EXPECT_EQ(g_primarySurface, nullptr);
}

}  // namespace
