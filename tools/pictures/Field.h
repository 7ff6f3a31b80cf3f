#pragma once

// The playing field in world feet: home plate at the origin, y toward centre
// field, x toward the first-base side. One shading routine serves both the
// ballpark views (seen in perspective) and the flat field diagrams.

#include "tools/pictures/Paint.h"

namespace pictures {

struct FieldStyle {
    uint32_t seed = 1;
    // Fence distances at -45, -30, -15, 0, 15, 30, 45 degrees (left-field line
    // to right-field line).
    float fence[7] = {330, 360, 385, 400, 385, 360, 330};
    float foulWidth = 45;   // from a foul line to the side wall
    float backstop = 60;    // from home plate to the wall behind it
    float track = 14;       // warning track width
    float skin = 95;        // radius of the infield dirt round the mound
    Rgb grassA, grassB;     // the two mowing shades
    Rgb dirt, track_colour; // infield skin and warning track
    int pattern = 0;        // 0 stripes, 1 checkerboard, 2 diagonal, 3 rings
    float stripe = 15;      // mowing band width in feet
    bool turf = false;      // artificial turf: even colour, cut-outs only
    Rgb light{1, 1, 1};     // overall light on the field
    bool shadow = false;    // a grandstand shadow across part of the field
    float shadowAngle = 0;  // direction of the shadow edge (radians)
    float shadowOffset = 0; // signed distance of the edge from home plate
};

FieldStyle MakeFieldStyle(uint32_t seed);

float DegreesOf(float x, float y);             // 0 toward centre field, + toward right
float FenceDistance(const FieldStyle& s, float degrees);
float BoundaryDistance(const FieldStyle& s, float degrees);  // wall around the whole field
// Where a point outside the field lies relative to the wall it is behind:
// how far beyond the wall (across the rows of seats) and how far along it.
void WallFrame(const FieldStyle& s, float x, float y, float& beyond, float& along);

inline bool InsideField(const FieldStyle& s, float x, float y) {
    return std::hypot(x, y) < BoundaryDistance(s, DegreesOf(x, y));
}

// Colour of the ground at (x, y); footprint is the size of one pixel in feet
// there, so far-away lines and stripes fade instead of flickering.
Rgb ShadeGround(const FieldStyle& s, float x, float y, float footprint);

// One seat of a crowd: row and seat number pick a fan or an empty seat.
Rgb CrowdSeat(int row, int seat, float fracX, float fracY, uint32_t seed, float density, Rgb seatColour);
Rgb CrowdAverage(Rgb seatColour, float density);

// The field seen from straight above, squeezed vertically: the diagrams of
// the game screen and the depth chart. Home plate at (homeX, homeY); one foot
// toward first base moves (ux, uy) pixels, toward third base (-ux, uy).
void PaintFieldDiagram(Image& img, const FieldStyle& s, float homeX, float homeY, float ux, float uy);

}  // namespace pictures
