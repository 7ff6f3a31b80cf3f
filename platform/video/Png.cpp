/*
 * Converts a surface of 16-bit pixels to 8-bit RGB and streams it to disk through libpng, row by
 * row in one reused buffer. Any libpng error after the setjmp jumps back to it, so the failures of
 * all later calls share one cleanup path that returns false.
 */
#include "platform/video/Png.h"

#include <png.h>

#include <cstdio>
#include <vector>

#include "platform/files/File.h"

bool WritePng(const CSurface& surface, const char* path) {
    if (!path || surface.Width() <= 0 || surface.Height() <= 0) return false;
    FILE* file = FileOpen(path, "wb");
    if (!file) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return false;
    }
    // Built before the setjmp, so that an error jump doesn't skip the vector's destructor. Three
    // bytes a pixel: a width of 640 takes 1920.
    std::vector<png_byte> row(static_cast<size_t>(surface.Width()) * 3);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(surface.Width()), static_cast<png_uint_32>(surface.Height()), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < surface.Height(); ++y) {
        for (int x = 0; x < surface.Width(); ++x) {
            const uint16_t p = surface.GetPixel(x, y);
            row[static_cast<size_t>(x) * 3] = static_cast<png_byte>(CSurface::Red(p));
            row[static_cast<size_t>(x) * 3 + 1] = static_cast<png_byte>(CSurface::Green(p));
            row[static_cast<size_t>(x) * 3 + 2] = static_cast<png_byte>(CSurface::Blue(p));
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Closing flushes what stdio still buffers, so a failed last write may show only here.
    return std::fclose(file) == 0;
}
