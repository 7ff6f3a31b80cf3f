#include "data/Team.h"

// Stand-in until the computer manager's roster pass exists: it will rebuild
// the level lists, the pitching staff, the depth charts and the batting
// orders of a computer team. Until then the team keeps its lists as they are.
void CTeam::RunComputerManager() {}
