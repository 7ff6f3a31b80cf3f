#pragma once

// The ballpark pictures: a park seen from high behind home plate, with its
// field, walls, stands, scoreboard, light towers, sky and surroundings. Each
// park number gets its own shape, colours, time of day and scenery.

#include "tools/pictures/Field.h"

namespace pictures {

enum class TimeOfDay { Day, Dusk, Night };
enum class Scenery { City, Hills, Trees, Mountains, Water };

struct ParkStyle {
    uint32_t seed = 1;
    TimeOfDay time = TimeOfDay::Day;
    bool dome = false;
    FieldStyle field;
    // Camera: height and distance behind home plate in feet, sideways offset,
    // turn in radians, focal length and horizon row in pixels.
    float camHeight = 85, camBack = 130, camSide = 0, yaw = 0, focal = 600, horizon = 160;
    float wallHeight = 9;       // outfield fence
    float monsterDegrees = 0;   // a tall wall in part of the outfield (0: none)
    float monsterHeight = 0;
    float foulWallHeight = 4;
    int decks = 2;              // grandstand decks along the lines
    float grandstandFrom = 40;  // degrees from centre where the grandstand starts
    float bleacherDepth = 60;   // outfield seats (0: a grass bank instead)
    bool roof = true;
    bool wallAds = true;
    float crowd = 0.8f;
    Rgb wall, wallTrim, seats, upperSeats, facade, roofColour, accent;
    Scenery scenery = Scenery::City;
    float scoreboardDegrees = 0, scoreboardWidth = 110, scoreboardHeight = 55;
    int towers = 6;
};

ParkStyle MakeParkStyle(int park);
void PaintPark(Image& img, const ParkStyle& style);

// The game screen's own backdrop: a crowded grandstand at night.
ParkStyle GameBackdropStyle();

}  // namespace pictures
