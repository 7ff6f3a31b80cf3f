#pragma once

class CPlayer;

// Stand-ins for the roster rules that the minor-league game, the player
// generator and development, the draft and the reports all ask for, until the
// roster part that owns them is built. One definition each, here, so that
// every caller gets the same answer.

// The position group of a player: 11 starter, 12 middle reliever, 13 closer
// (pitchers by role; a pitcher without a role counts as a middle reliever),
// otherwise his primary position 2..10.
int PositionGroup(const CPlayer* player);

// Whether the player is good enough for the level (1 active, 2 AAA, 3 AA,
// 4 A) by his overall value: active and A take anyone, AAA and AA ask a value
// above a bar by role (relievers and closers at a share of the starters' bar).
bool QualifiesForLevel(int level, const CPlayer& player);
