#pragma once

#include <vector>

class CPlayer;
class CPlayerArray;
class CTeam;

// In a replay league the computer manager works his pitchers as their real
// season did: the reference season is the real one there. In a career league
// every answer here is no (or nothing), and the game manages as ever.

// A starter whose manager leaves him in this start until he tires, as his
// real manager did in his finished starts: while the starts he has finished
// this season fall short of his real season's share of them (this start
// counted among his starts), so that he finishes the share of his starts he
// really finished, whatever it was, and no share is a step.
bool LeftToFinish(const CPlayer* pitcher);

// A replay club's starter who has finished his real share of his starts
// (this one counted), a share of none included: his manager finishes this
// one with the bullpen, from the ninth inning on, so that he finishes no
// more of his starts than he really did either.
bool HasFinishedHisShare(const CPlayer* pitcher);

// The pitches the limit of a starter left to finish gains to last the whole
// game, beyond the innings his duration (his real innings a start) gives.
int PitchesForHisInnings(const CPlayer* pitcher);

// A pitcher out of the rotation whom the computer no longer sends in first:
// he has pitched twice his real season's share of the innings for the games
// his club has played, or his season is a disaster (an ERA twice his club's
// over ten innings or more).
bool HasHadHisInnings(const CPlayer* pitcher, const CTeam* team);

// A starter of the rotation whom the computer may send in from the bullpen
// when nobody fresh is left there: he relieved in his real season, is
// rested, and does not start the club's next game.
bool MayRelieveBetweenStarts(const CPlayer* pitcher, const CTeam* team);

// A replay club's rotation: its healthy pitchers of real starts, those of
// the most first, at most five; each takes his real share of the club's
// starts (see RealShareStarter). Empty in a career league.
std::vector<CPlayer*> RealRotation(const CPlayerArray& pitchers);

// The starter of a replay club's game: of the men of its rotation rested to
// start, the one whose starts this season are fewest for his real starts
// (his real starts over his starts and a half), so that each starts his
// real share of the club's games, a club of three starters keeps three and
// an ace starts as often as he did. Only when none of them can does a
// rested man of real starts from outside the rotation start, then any
// rested pitcher; nullptr when nobody is rested, or in a career league.
CPlayer* RealShareStarter(CTeam* team);

// A batter's real games at a fielding position 2..9, in a replay league (0
// in a career league). Where his database kept one line for the whole
// outfield, with no line of left or right field, its games count at each of
// the three spots; pooled then says so.
int RealGamesAt(const CPlayer* batter, int position, bool* pooled = nullptr);

// The chances in a hundred, each in its turn, that the men who spell a
// replay club's starter at a position (up to three, in their order) take
// his place in a game: the starter starts his real games' share of the
// club's games, and the men who spell him the rest, each in proportion to
// his real games there (a pooled outfield line's a third at each spot) and
// at most his real games' share. Nothing in a career league.
void RealSpellingShares(const CPlayer* starter, const CPlayer* const spell[], int count, int position, int chances[]);
