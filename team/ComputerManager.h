#pragma once

#include "data/Team.h"

class CPlayer;

// The computer manager's game-day organisation of a team: pitching staff,
// depth charts and batting orders (members of CTeam, team/ComputerManager.cpp),
// and the defence builder's helpers.

// The defence being built: slots 2..9 catcher to right field, 10 the
// designated hitter.
extern CPlayer* g_defenseSlots[11];
// The depth chart of the situation being built, [position row][entry].
extern CDepthChartEntry g_depthChartScratch[13][5];

bool IsInDefenseSlots(int id);
bool IsDefenseSlotFilled(int n);
int FirstOpenDefenseSlot(bool withDh);
// The builder's own steps of a depth chart, where the club's manager makes
// none himself (ClubManager().MakesHisDepthChart): starters for every
// position by rating from the team's sorted scratch list, false when a
// position stays open and the builder gave up; the backups by rating; and
// the spells of the men who start nowhere.
bool FillDefenseSlots(const CTeam* team, bool withDh);
void TrySwapDefenders(int a, int b);
void SetBackupsByRating(const CTeam* team);
void SetDepthChartShares(const CTeam* team, bool withDh);

// How many starters take the turns of a computer club's rotation in a year
// of its league: four through the seventies, when a club's ace started forty
// games on three days' rest; five from 1980, as clubs have since.
constexpr int kFirstYearOfFiveStarters = 1980;
int RotationOfTheYear(int year);

bool IsInLineupEntries(int id, const CLineupEntry entries[9]);
CPlayer* FirstNotInLineup(CTeam* team, const CLineupEntry entries[9]);

// The team screens' and the minor-league game's names for the builders
// (reload 0: the working list is used as the caller filled it).
inline void AutoPitchingStaff(CTeam* team, int reload) { team->AutoPitchingStaff(reload != 0); }
inline void AutoDepthCharts(CTeam* team, int reload) { team->AutoDepthCharts(reload != 0); }
inline void AutoBattingOrders(CTeam* team, int reload) { team->AutoBattingOrders(reload != 0); }
// The batting orders of the two situations of games with the designated
// hitter (withDh) or of the two without him, for a team that plays only such
// games, from the working list as the caller filled it. The starters of the
// other two situations are prepared and placed at their positions just as
// AutoBattingOrders leaves them; their orders stay as they were.
void AutoBattingOrdersFor(CTeam* team, bool withDh);
