#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/input/Messages.h"
#include "platform/input/MouseDevice.h"
#include "platform/video/Png.h"
#include "tests/support/TempFolder.h"
#include "ui/helpers/Helpers.h"
#include "ui/toolkit/Button.h"
#include "ui/toolkit/Display.h"
#include "ui/toolkit/Drawing.h"
#include "ui/toolkit/MessageBox.h"
#include "ui/toolkit/Mouse.h"

// Where Screenshot writes its PNG files; a test target may set its own.
#ifndef SCREENSHOT_DIR
#define SCREENSHOT_DIR "screenshots"
#endif

// A display on the headless backend as start-up leaves it, in a fresh program
// folder: every surface, the fonts, the primary surface as the drawing target
// and a visible pointer at (0, 0). The pictures are painted here so that what
// a test sees does not depend on the generated bitmaps. A test scripts its
// input on `backend` (keys, typed text, clicks) and runs a screen; a screen
// left waiting when the script has run out fails the test with its name.
class HeadlessScreenTest : public ::testing::Test {
protected:
    // The fonts as the program folder holds them.
    static constexpr std::pair<const char*, const char*> kStagedFonts[] = {
        {"LiberationSerif-Regular.ttf", "timesm.ttf"},   {"LiberationSans-Regular.ttf", "arialm.ttf"},
        {"LiberationMono-Regular.ttf", "courm.ttf"},     {"LiberationSerif-Bold.ttf", "timesmbd.ttf"},
        {"LiberationSans-Bold.ttf", "arialmbd.ttf"},     {"LiberationMono-Bold.ttf", "courmbd.ttf"},
        {"LiberationSerif-BoldItalic.ttf", "timesmbi.ttf"},
    };
    static constexpr uint16_t kBackgroundPixel = 0x2C45;  // a dark grass green
    static constexpr uint16_t kButtonPixel = 0x1A9F;      // blue button face
    static constexpr uint16_t kPressedPixel = 0x0810;     // darker pressed face

    void SetUp() override {
        namespace fs = std::filesystem;
        fs::create_directories("graphics");
        const fs::path fonts = "/usr/share/fonts/truetype/liberation2";
        for (const auto& [file, staged] : kStagedFonts) fs::copy_file(fonts / file, fs::path("graphics") / staged);
        g_appFolder = CurrentFolder();
        if (g_appFolder.Right(1) != "\\") g_appFolder += "\\";

        backend.Install();
        ASSERT_TRUE(InitDirectDraw(nullptr));
        ASSERT_TRUE(InitMouse(nullptr, nullptr));
        InitGdiObjects();
        GetPrimaryDC();
        SetTransparentText();
        ResetColorIndex();
        PaintPictures();
        g_mouseCursor.Reset();
        CSurface arrow(16, 16);
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x <= y / 2; ++x) arrow.SetPixel(x, y, y == 11 || x == y / 2 ? 0x0001 : 0xFFFF);
        g_mouseCursor.SetCursorPicture(arrow);
        g_mouseCursor.Show();
        g_pressedCommand = 0;
    }

    void TearDown() override {
        ReleaseMouse();
        g_mouseCursor.ReleaseSurfaces();
        g_mouseCursor.Reset();
        ReleasePrimaryDC();
        DeleteGdiObjects();
        RemovePrivateFonts();
        ReleaseBitmapSurfaces();
        ReleaseScreenSurfaces();
        ClearMessageQueue();
        ClearMouseBuffer();
        g_pressedCommand = 0;
        g_colorIndex = 0;
    }

    static void Fill(CSurface* s, uint16_t pixel) {
        for (int y = 0; y < s->Height(); ++y)
            for (int x = 0; x < s->Width(); ++x) s->SetPixel(x, y, pixel);
    }

    // Plain pictures with a lighter rim, so buttons and bars read as such.
    static void PaintPanel(CSurface* s, uint16_t face, uint16_t rim) {
        Fill(s, face);
        for (int x = 0; x < s->Width(); ++x) {
            s->SetPixel(x, 0, rim);
            s->SetPixel(x, s->Height() - 1, rim);
        }
        for (int y = 0; y < s->Height(); ++y) {
            s->SetPixel(0, y, rim);
            s->SetPixel(s->Width() - 1, y, rim);
        }
    }

    void PaintPictures() {
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; ++x)
                g_backgroundSurface->SetPixel(x, y, ((x / 40 + y / 40) % 2) ? kBackgroundPixel : 0x3506);
        PaintPanel(g_bmpBuback1, kButtonPixel, 0x9CFF);
        PaintPanel(g_bmpBuback2, kPressedPixel, 0x4A7F);
        PaintPanel(g_bmpBuback3, kButtonPixel, 0x9CFF);
        PaintPanel(g_bmpBuback4, kPressedPixel, 0x4A7F);
        PaintPanel(g_bmpSback1, 0x18C6, 0x8410);
        PaintPanel(g_bmpLogo, 0x0010, 0xFFE0);
    }

    // Draws a full screen of background on the primary surface, as a screen
    // leaves it before a dialog opens over it.
    void DrawBackgroundScreen() {
        BeginOffscreen();
        BlitSurface(g_backgroundSurface, 0, 0, 800, 600, 1000);
        PresentBackBuffer();
    }

    uint16_t Pixel(int x, int y) const { return g_primarySurface->GetPixel(x, y); }

    static std::string ScreenshotPath(const std::string& name) {
        std::filesystem::create_directories(SCREENSHOT_DIR);
        return std::string(SCREENSHOT_DIR) + "/" + name + ".png";
    }
    void Screenshot(const std::string& name) { EXPECT_TRUE(WritePng(*g_primarySurface, ScreenshotPath(name).c_str())); }

    // True when the message box on the screen shows these two lines: its text
    // rows are compared with a box drawn afresh, and the screen is put back.
    bool MessageBoxShows(const char* first, const char* second) {
        constexpr int kLeft = 251, kTop = 291, kRight = 549, kBottom = 343;
        std::vector<uint16_t> shown;
        for (int y = kTop; y < kBottom; ++y)
            for (int x = kLeft; x < kRight; ++x) shown.push_back(Pixel(x, y));
        { CMessageBox reference(first, second, false); }
        bool same = true;
        size_t i = 0;
        for (int y = kTop; y < kBottom; ++y)
            for (int x = kLeft; x < kRight; ++x, ++i) {
                same = same && Pixel(x, y) == shown[i];
                g_primarySurface->SetPixel(x, y, shown[i]);
            }
        return same;
    }

    // Points the pointer at a spot without any reading of the mouse.
    static void PlacePointer(int x, int y) {
        HideMouse();
        g_mouseCursor.SetX(x);
        g_mouseCursor.SetY(y);
        ShowMouse();
    }

    TempFolder folder;
    CHeadlessBackend backend;
};

using ToolkitTest = HeadlessScreenTest;
