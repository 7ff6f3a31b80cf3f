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
// game, beyond the innings his duration (his real innings a start) gives;
// and those the limit of one who has finished his share loses (a negative
// count) to last as long as his real starts he did not finish, which his
// duration, his finished starts among them, overstates.
int PitchesForHisInnings(const CPlayer* pitcher);

// A pitcher out of the rotation whom the computer no longer sends in first:
// he has pitched twice his real season's share of the innings for the games
// his club has played, or his season is a disaster (an ERA twice his club's
// over ten innings or more).
bool HasHadHisInnings(const CPlayer* pitcher, const CTeam* team);

// Every pitcher of a replay club's active roster out of its rotation has
// had his innings (HasHadHisInnings): its starters' innings are nobody
// else's to take. False in a career league.
bool BullpenHasHadItsInnings(const CTeam* team);

// A starter of the rotation whom the computer may send in from the bullpen
// when nobody fresh is left there: he relieved in his real season, is
// rested, and does not start the club's next game.
bool MayRelieveBetweenStarts(const CPlayer* pitcher, const CTeam* team);

// A replay league's real season of a man with the club he is placed with:
// his lines with it where the import told them apart
// (CPlayer::HasClubSeason), else his whole real season. 0 in a career
// league.
int ClubAtBats(const CPlayer* player);
int ClubStarts(const CPlayer* player);
int ClubInnings(const CPlayer* player);
// His real games in relief with the club: his games pitched but not started.
int ClubReliefGames(const CPlayer* player);
// His real times at the plate a game with the club (his at-bats with it,
// and his walks and hit-by-pitches in their share of his season's): where
// he batted in its order.
double RealTimesUpAGame(const CPlayer* player);

// A replay club's rotation: its healthy pitchers of real starts with it,
// those of the most first, at most five. Every man of real starts takes his
// real share of the club's starts all the same (see RealShareStarter).
// Empty in a career league.
std::vector<CPlayer*> RealRotation(const CPlayerArray& pitchers);

// The starter of a replay club's game: of its men of real starts with it
// rested to start, the one whose starts this season are fewest for his real
// starts with the club (his real starts over his starts and a half), so that
// each starts his real share of the starts its men on hand made, spread
// over the season: a club of three starters keeps three, a man of fifteen
// starts beside five regular starters makes his fifteen, and the starts of
// a man now on another club go to these by theirs. Only when none of them
// can does a man of the rotation on his third day start, then any rested
// pitcher; nullptr when nobody is rested, or in a career league.
CPlayer* RealShareStarter(CTeam* team);

// The weight of each position for a batter in a replay club's lineups: his
// real games there with the club (a line of the whole outfield's games a
// third at each spot), 2..9, and at 10 his games with it at bat only, as a
// designated hitter where it had one. All 0 in a career league.
void RealPositionWeights(const CPlayer* batter, double weights[11]);

// A man's shares of a replay club's games, by position 0..10 (0 and 1 unused).
struct CPositionShares {
    double at[11] = {};
};

// The share of a replay club's games at each position (2..9, and 10 the
// designated hitter when withDh) that each of its men on hand starts: each
// position's games go to the men who really played there, by their real
// games there with the club, the share of a man who is not on hand (on
// another club, in the minors, hurt) to the others by theirs; and nobody
// starts more than every game, so a man of two positions leaves the one he
// cannot cover to the others there. shares[i] for men[i].
void RealPositionShares(const CPlayer* const men[], int count, bool withDh, CPositionShares shares[]);

// Today's starters of a replay club's game, in place of its batting order's
// regulars (team->m_battingOrder, as its lineup gives it): each position
// goes to the healthy man on hand furthest behind his share of its games
// (RealPositionShares) for the games the club has played, this one counted,
// the furthest behind of all placed first, so that the men of a position
// start their shares of its games spread over the season and a man of two
// positions plays each as often as he really did; a position none of them
// played keeps its regular when he is free, else the first free man rated
// there, else any free man. Then the nine bat in the order of their real
// at-bats a game. False, and nothing changed, in a career league.
bool ChooseRealStarters(CTeam* team, bool withDh);

// The chances in a hundred, each in its turn, that the men who spell a
// replay club's starter at a position (in their order) take his place in a
// game, so that each starts his share of the games (shares as
// RealPositionShares gives them).
void SpellingChances(const double shares[], int count, int chances[]);
