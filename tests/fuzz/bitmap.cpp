// A picture of the graphics folder (park pictures come from there by name).
#include "platform/video/Bitmap.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzFolder();
    WriteFuzzFile("picture.bmp", data, size);
    CSurface own(1, 1);
    LoadImageA("picture.bmp", 0, 0, own);
    CSurface scaled(64, 48);
    LoadImageA("picture.bmp", 64, 48, scaled);
    return 0;
}
