#pragma once

#include "platform/video/Surface.h"

// The surface-to-surface copies of the display: whole-surface stretched blits
// with an optional source colour key, and plain rectangle copies. Every copy
// is clipped to both surfaces; nothing outside them is read or written.

// No source colour key: every source pixel is copied.
constexpr int kNoColorKey = -1;

// Copies the whole source, stretched to width x height, into the target at
// (x, y). Source pixels equal to colorKey (a raw 16-bit pixel value, 0..65535)
// are skipped so the target shows through. Each target pixel takes the source
// pixel its centre falls on (no filtering).
void StretchBlit(const CSurface& source, CSurface& target, int x, int y, int width, int height,
                 int colorKey = kNoColorKey);

// Copies the source rectangle (sx, sy) of width x height to the target at
// (tx, ty), one to one, skipping source pixels equal to colorKey.
void CopyRect(const CSurface& source, int sx, int sy, int width, int height, CSurface& target, int tx,
              int ty, int colorKey = kNoColorKey);
