#pragma once

#include "platform/video/Surface.h"

// Writes the surface as a 24-bit PNG file (screenshots for tests and for
// looking at screens). The path goes through the path resolver.
bool WritePng(const CSurface& surface, const char* path);
