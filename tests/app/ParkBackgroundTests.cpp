/*
 * Checks that loading a park background spreads the park's picture over the global background
 * surface, and that a picture which cannot be used leaves the surface alone. The fixture builds a
 * small league on disk with two parks told apart by colour, and the tests read single pixels back.
 * The random source is scripted, so the draw made for park 0 is predictable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "data/Globals.h"
#include "data/Park.h"
#include "platform/crt/Random.h"
#include "tests/app/BitmapFile.h"
#include "tests/support/TempFolder.h"
#include "ui/ParkBackground.h"
#include "ui/toolkit/Display.h"

namespace {

namespace fs = std::filesystem;

// A league folder with two parks: park 1 shows a red picture, park 30 a blue
// one; every other record is missing.
class ParkBackground : public ::testing::Test {
protected:
    void SetUp() override {
        g_appFolder = CString(fs::current_path().c_str()) + "\\";
        g_leagueFolder = "LG";
        fs::create_directories("LG");
        fs::create_directories("Graphics");
        WriteBitmapFile("Graphics/red.bmp", 8, 6, [](int, int) { return 0xFF0000u; });
        WriteBitmapFile("Graphics/blue.bmp", 8, 6, [](int, int) { return 0x0000FFu; });
        SavePark(1, "red.bmp");
        SavePark(30, "blue.bmp");
        g_backgroundSurface = new CSurface(800, 600);
    }
    void TearDown() override {
        delete g_backgroundSurface;
        g_backgroundSurface = nullptr;
        ClearRandomScript();
        g_leagueFolder = "";
    }
    static void SavePark(int n, const char* picture) {
        CPark park;
        // Copies at most the size of the field and no terminator, so a name that fills the field
        // exactly stays unterminated, as the twenty-character test needs.
        std::memcpy(park.m_pictureFile, picture, std::min(std::strlen(picture), sizeof park.m_pictureFile));
        park.Save(n);
    }
    uint16_t Shown() const { return g_backgroundSurface->GetPixel(400, 300); }

    TempFolder folder;
};

TEST_F(ParkBackground, ANamedParkShowsItsPictureOverTheWholeScreen) {
    LoadParkBackground(1);
    EXPECT_EQ(Shown(), CSurface::Rgb(255, 0, 0));
    EXPECT_EQ(g_backgroundSurface->GetPixel(799, 599), CSurface::Rgb(255, 0, 0));
    LoadParkBackground(1);  // the same park again reloads the same picture
    EXPECT_EQ(Shown(), CSurface::Rgb(255, 0, 0));
}

TEST_F(ParkBackground, ParkZeroDrawsOneOfThirty) {
    // The draw runs from 1 to 30 with both ends included. The fixture gave pictures to exactly
    // those two parks, so the extreme random values show one colour each.
    ScriptRandomValues({32767});  // RandomInt(30) gives 30
    LoadParkBackground(0);
    EXPECT_EQ(Shown(), CSurface::Rgb(0, 0, 255));
    ScriptRandomValues({0});  // gives 1
    LoadParkBackground(0);
    EXPECT_EQ(Shown(), CSurface::Rgb(255, 0, 0));
    EXPECT_EQ(ScriptedRandomValuesLeft(), 0);
}

TEST_F(ParkBackground, AParkWithoutRecordOrPictureLeavesTheBackgroundAsItWas) {
    LoadParkBackground(1);
    LoadParkBackground(12);  // no such record: a picture name of zeros
    EXPECT_EQ(Shown(), CSurface::Rgb(255, 0, 0));
    SavePark(2, "missing.bmp");
    LoadParkBackground(2);
    EXPECT_EQ(Shown(), CSurface::Rgb(255, 0, 0));
}

TEST_F(ParkBackground, AFullTwentyCharacterNameIsReadWithinItsField) {
    WriteBitmapFile("Graphics/abcdefghijklmnop.bmp", 4, 4, [](int, int) { return 0x00FF00u; });
    SavePark(3, "abcdefghijklmnop.bmp");  // exactly 20 characters, no terminator
    LoadParkBackground(3);
    EXPECT_EQ(Shown(), CSurface::Rgb(0, 255, 0));
}

TEST_F(ParkBackground, APictureNameLeadingOutOfTheGraphicsFolderIsNotLoaded) {
    WriteBitmapFile("outside.bmp", 4, 4, [](int, int) { return 0x00FF00u; });
    // Red goes up first, so a refused name shows as red staying, while green would mean the
    // outside file was read.
    LoadParkBackground(1);
    for (const char* name : {"..\\outside.bmp", "../outside.bmp"}) {
        SavePark(4, name);
        LoadParkBackground(4);
        EXPECT_EQ(Shown(), CSurface::Rgb(255, 0, 0)) << name;
    }
}

}  // namespace
