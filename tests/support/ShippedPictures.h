#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "tools/pictures/Catalog.h"
#include "ui/toolkit/Display.h"
#include "ui/toolkit/Drawing.h"

// The file names of every interface picture the display loads.
inline std::set<std::string> InterfacePictureFiles() {
    std::set<std::string> files;
    for (int i = 0; i < kDisplaySurfaceCount; ++i)
        if (kDisplaySurfaces[i].name[0]) files.insert(std::string(kDisplaySurfaces[i].name) + ".bmp");
    return files;
}

// Paints the given interface pictures and the park's picture as the program
// ships them into the current folder's Graphics folder, loads each into its
// surface and the park as the screens' background, so that screenshots and
// pixel checks see what the user sees.
inline ::testing::AssertionResult InstallShippedPictures(const std::set<std::string>& files, int park) {
    namespace fs = std::filesystem;
    fs::create_directories("Graphics");
    std::set<std::string> wanted = files;
    wanted.insert(pictures::ParkPictureName(park));
    for (const auto& entry : pictures::PictureCatalog()) {
        if (!wanted.count(entry.file)) continue;
        pictures::Image image(entry.width, entry.height);
        entry.paint(image);
        if (!pictures::WriteBmp("Graphics/" + entry.file, image))
            return ::testing::AssertionFailure() << "cannot write " << entry.file;
    }
    for (int i = 0; i < kDisplaySurfaceCount; ++i) {
        const DisplaySurface& s = kDisplaySurfaces[i];
        if (s.name[0] && files.count(std::string(s.name) + ".bmp"))
            LoadBitmapToSurface(*s.surface, s.width, s.height, g_appFolder + "Graphics\\" + s.name + ".bmp");
    }
    LoadBitmapToSurface(g_backgroundSurface, 800, 600, g_appFolder + "Graphics\\" + pictures::ParkPictureName(park).c_str());
    return ::testing::AssertionSuccess();
}
