#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/video/Gdi.h"
#include "tests/support/TempFolder.h"
#include "ui/toolkit/Display.h"
#include "ui/toolkit/Drawing.h"

// The display set up as start-up does it, in a temporary program folder whose
// graphics folder holds the three fonts (the Liberation faces the program
// ships under those names).
class DisplayFixture : public ::testing::Test {
protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        fs::create_directories(m_folder.Path() + "/graphics");
        const std::string fonts = "/usr/share/fonts/truetype/liberation2/";
        fs::copy_file(fonts + "LiberationSerif-Regular.ttf", m_folder.Path() + "/graphics/timesm.ttf");
        fs::copy_file(fonts + "LiberationSans-Regular.ttf", m_folder.Path() + "/graphics/arialm.ttf");
        fs::copy_file(fonts + "LiberationMono-Regular.ttf", m_folder.Path() + "/graphics/courm.ttf");
        g_appFolder = (m_folder.Path() + "\\").c_str();
        ASSERT_TRUE(InitDirectDraw(nullptr));
        GetPrimaryDC();
        InitGdiObjects();
        SetTransparentText();
        ResetColorIndex();
    }
    void TearDown() override {
        RemovePrivateFonts();
        ReleasePrimaryDC();
        DeleteGdiObjects();
        ReleaseBitmapSurfaces();
        ReleaseScreenSurfaces();
        SetParkBackgroundLoader(nullptr);
        g_drawingOnPrimary = 0;
        g_colorIndex = 0;
        g_appFolder = "";
    }

    TempFolder m_folder;
};
