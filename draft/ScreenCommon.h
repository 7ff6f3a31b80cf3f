#pragma once

#include "platform/text/CString.h"

// The frame both list screens of the draft area draw first: the park picture,
// the corner panels and their lines.
void DrawDraftAreaFrame();
// Left-aligned and centred text in a font and colour.
void DraftAreaText(int x, int y, const CString& text, int font, int color, bool centred, bool shadow);
