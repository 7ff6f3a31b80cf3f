#pragma once

// Loads the picture of a ballpark into the shared 800 x 600 background
// surface: park number 0 picks one of parks 1..30 at random, any other
// number is the record of Park.dat. A park without a picture, or a picture
// that cannot be loaded, leaves the background as it was.
void LoadParkBackground(int parkNumber);
