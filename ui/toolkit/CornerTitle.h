#pragma once

// A screen's title on its title corner, whose white border runs at x 300
// and y 50: centred at (150, y) in font 2, with its shadow, as DrawTitleText
// draws it in the colour set. A title too wide for the corner is drawn in a
// smaller size of the same face, its middle where the font's would be, so it
// reads in full and stays inside the border. Font 2 stays selected.
void DrawCornerTitle(int y, const char* text);

// The width a title has on the corner in font 2 before it is drawn smaller.
constexpr int kCornerTitleRoom = 300 - 2 * 6 - 2;
