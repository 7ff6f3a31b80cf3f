#pragma once

// Every picture of the program's graphics folder: its file name, its size
// and the painter that makes it.

#include <functional>
#include <string>
#include <vector>

#include "tools/pictures/Paint.h"

namespace pictures {

struct PictureEntry {
    std::string file;
    int width;
    int height;
    bool blackIsTransparent;  // blitted with the black key and meant to show through
    std::function<void(Image&)> paint;
};

// Park records name their pictures "park01.bmp" .. "park35.bmp".
constexpr int kParkPictureCount = 35;
std::string ParkPictureName(int park);

std::vector<PictureEntry> PictureCatalog();

// Paints every picture into folder (which must exist), using a few threads.
// False with a message when a file cannot be written.
bool GeneratePictures(const std::string& folder, std::string& error);

}  // namespace pictures
