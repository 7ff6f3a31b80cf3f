#pragma once

// What the league hub calls of parts of the program that are not here yet:
// season events (awards, all-star game, contracts), trades, the team screen,
// history and hall of fame. Each does the least the hub needs and is replaced
// by the real routine when its part lands.

#include "platform/text/CString.h"

class CPlayer;
class CTeam;

// Season events.
void EraseSchedule();
void SelectPlayersOfTheWeek();
void SelectPlayersOfTheMonth();
void SelectPlayersOfTheYear();
void PrepareAllStarGame();
void ProceedToNextYear();

// Trades.
void ExpireTradeOffers();
void RunComputerTrades();
int ShowTradeOffers(int team);

// Screens of other parts, opened from the league screen.
void RunTeamScreen(CTeam* team);
void RunLeagueHistoryScreen();
void RunHallOfFameScreen();

