// Paints the pictures of the graphics folder: trebane_pictures <folder>.

#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/pictures/Catalog.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <graphics folder>\n", argv[0]);
        return 2;
    }
    std::error_code ec;
    std::filesystem::create_directories(argv[1], ec);
    std::string error;
    if (!pictures::GeneratePictures(argv[1], error)) {
        std::fprintf(stderr, "trebane_pictures: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
