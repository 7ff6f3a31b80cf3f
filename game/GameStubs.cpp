// Every part of a game that once had a stand-in here now lives in its own
// file: the screens in gamescreen/, the narration in narration/, the game log
// and result statistics in scorebook/, the hits, base running, strategy plays,
// injuries, substitutions and the end of the game in game/.

#include "game/GameStubs.h"
