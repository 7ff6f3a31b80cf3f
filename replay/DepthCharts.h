#pragma once

class CDepthChartHands;
class CPlayer;
class CPlayerArray;
struct CDepthChartEntry;
struct CLineupEntry;

// A replay club's depth charts and batting orders, made by its men's real
// season with it: the replay's manager (Manager.cpp) answers the roster
// pass's builders with them.

// One situation's depth chart out of the men on hand in their order of
// value (count of them), each man's shares of the club's games at each
// position as RealPositionShares gives them. The regulars are the same
// choice as each game's starters, made before any game
// (ChooseStartersByRealShares), so that a man of three at-bats does not start
// ahead of a regular of 140 games however his few at-bats rated him; the
// builder fills the positions nobody's real games reach by rating (hands)
// and moves nobody round, so that the men stay where their real games put
// them, and sets the backups by rating. At each position the men who start
// nowhere and have a share of its games there (and are rated there, but for
// the designated hitter) spell its starter, the largest shares first, three
// at most, each for his share (SpellingChances). at[2..10] and chart as the
// builder lends them; where the builder gives the chart up, no spells.
void MakeRealDepthChart(CPlayer* const men[], int count, bool withDh, CPlayer* at[11], CDepthChartEntry chart[13][5],
                        CDepthChartHands& hands);

// The batting order of the club's starters (each at his m_gamePosition):
// in the order of their real times up a game with it (OrderByRealTimesUp),
// spot by spot into entries.
void BatInRealOrder(CPlayerArray& starters, CLineupEntry entries[9]);
