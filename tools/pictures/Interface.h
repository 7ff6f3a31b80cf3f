#pragma once

// The interface bitmaps: bars, panels, buttons, plates, icons, the logo, the
// field diagrams and the mouse pointer. Each painter fills the whole image it
// is given; the catalogue decides names and sizes.

#include "tools/pictures/Paint.h"

namespace pictures {

void PaintTextBar(Image& img);        // sback1: a row bar under white text
void PaintTextPanel(Image& img);      // sback2: a panel under yellow and white text
void PaintLogo(Image& img);           // logo: transparent round the badge
void PaintListBack(Image& img, int kind);  // list1..3: 0 major, 1 minors, 2 disabled list; open above and below the rows
void PaintRatingBall(Image& img, int level);  // rat1..4: the icon of a rating band
void PaintButton(Image& img, bool large, bool pressed);  // buback1..4
void PaintFieldPicture(Image& img);   // field1: the game screen's field
void PaintDepthField(Image& img);     // deptho: the depth chart's field
void PaintTitleCorner(Image& img);    // ecke
void PaintTitleBar(Image& img);       // ecke2
void PaintCard(Image& img);           // schedb1: a light card under dark text
void PaintTag(Image& img);            // fieldb1: a name tag under dark text
void PaintScoreBar(Image& img);       // scoreb: the line score
void PaintPregameBar(Image& img, int kind);  // preback1..3: season line, hot, cold
void PaintHallPlaque(Image& img);     // hof
void PaintMousePointer(Image& img);   // Mouse: 16 x 16, black is transparent

}  // namespace pictures
