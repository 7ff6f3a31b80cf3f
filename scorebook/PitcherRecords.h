#pragma once

#include "game/Game.h"

// The checks of the end of a game, in the order they run.
extern const CGame::SeasonRecordCheck kPitcherSeasonChecks[7];
extern const CGame::SeasonRecordCheck kHittingStreakCheck;

// Whether the news and the league's lists take what a game announces: a game
// that does not count adds nothing to the league's lasting lists.
inline bool GameWritesNews(const CGame& game) { return !game.m_notCounted; }
