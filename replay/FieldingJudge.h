#pragma once

#include <memory>

#include "data/FieldingJudge.h"

// How a replayed year's fielders err: each man so that he errs on his
// chances there as often as his real line says, his percentage kept and
// shown as it is.
// - A percentage stands for the games it was measured in: a man errs as
//   his line says in as many games there in the season as his line had,
//   and beyond them as his league (every man's line of the year there). A
//   shortstop of forty games at .885, played every day, makes his own
//   errors and, in the games he never played, his league's; a part-timer
//   who plays his part keeps his own.
// - In the infield and on the mound the game errs on more of the plays it
//   checks than a percentage says (PlayedFieldingPct), and a sure hand,
//   whose line errs less than the check's floor, reads above 1 to err as
//   seldom as his line; behind the plate it
//   checks a few plays a game, as many as the league's season so far shows,
//   and a catcher errs on them as often a game as his line says
//   (CCatcherReading).
// - The runners hold on an infielder's fumble, as a real year's did, and
//   where the year erred little an error with runners on and fewer than two
//   out may come behind the play.
// A man the league made (an arm of the minors) has no line of the year and
// reads his percentage as it stands. The league's figures are learnt when
// the judge is made, once a game.
std::unique_ptr<CFieldingJudge> MakeYearsFieldingJudge();
