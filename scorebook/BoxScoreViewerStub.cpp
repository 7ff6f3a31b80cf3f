// Stand-in for the box score viewer of the game screens: a watched game's box
// score is written, and nothing is shown until the viewer lands.

#include "scorebook/BoxScore.h"

void RunBoxScoreViewer(int) {}
