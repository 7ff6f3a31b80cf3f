// Stand-ins for services of areas not built yet; each does the least the
// leaders writers need of it.
#include "leaders/LeaderLists.h"

// The reports area's padding helper.
CString PadLeft(const CString& text, int width) {
    CString padded = text;
    while (padded.GetLength() < width) padded = " " + padded;
    return padded;
}
