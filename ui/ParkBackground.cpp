#include "ui/ParkBackground.h"

#include <cstring>

#include "data/Globals.h"
#include "data/Park.h"
#include "platform/files/Path.h"
#include "ui/helpers/Helpers.h"
#include "ui/toolkit/Display.h"
#include "ui/toolkit/Drawing.h"

void LoadParkBackground(int parkNumber) {
    if (parkNumber == 0) parkNumber = RandomInt(30);
    CPark park;
    park.Load(parkNumber);
    // The name field is zero-padded and has no terminator when full.
    const CString picture(park.m_pictureFile, static_cast<int>(strnlen(park.m_pictureFile, sizeof park.m_pictureFile)));
    // A name that would lead out of the graphics folder is not loaded.
    if (!IsPlainName(picture)) return;
    LoadBitmapToSurface(g_backgroundSurface, 800, 600, g_appFolder + "Graphics\\" + picture);
}
