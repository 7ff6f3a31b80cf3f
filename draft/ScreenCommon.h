#pragma once

#include "platform/text/CString.h"

// The frame both list screens of the draft area draw first: the park picture,
// the corner panels and their lines.
void DrawDraftAreaFrame();
// Left-aligned and centred text in a font and colour.
void DraftAreaText(int x, int y, const CString& text, int font, int color, bool centred, bool shadow);

#include "ui/toolkit/Button.h"

// The column headers of the pool list on the draft screen (freeAgency
// false) or of the free-agent list: buttons from y 150 to 170 from x 100.
void AddDraftAreaHeaders(CButtonArray& buttons, int mode, bool freeAgency);

// The list's picture covers the header row: the headers are drawn again
// over it after every drawing of the list.
void RedrawDraftAreaHeaders(CButtonArray& buttons);

#include "data/Player.h"

// The comparator of a column id on the two list screens of the draft area
// (the reference season's twin where the list shows it), or null.
CPlayerArray::Comparator DraftAreaComparator(int id, bool reference);
