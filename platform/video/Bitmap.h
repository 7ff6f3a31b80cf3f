#pragma once

#include "platform/video/Surface.h"

// Reads a Windows bitmap file (the path goes through the path resolver):
// uncompressed 1, 4, 8, 24 or 32 bits per pixel, bottom-up or top-down rows.
// The picture is scaled to width x height (each target pixel takes the source
// pixel its centre falls on); a width or height of 0 keeps the file's own.
// Colours become RGB565 pixels by dropping each channel's low bits.
// False, with the image left as it was, when the file is missing, damaged,
// compressed or larger than any picture the program shows.
bool LoadImageA(const char* path, int width, int height, CSurface& image);
