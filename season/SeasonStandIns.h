#pragma once

// What the league hub calls of parts of the program that are not here yet:
// season events (awards, all-star game, contracts), rosters and trades,
// player development, the team and draft screens, leaders, history and the
// record book screen, the report writers and the HTML site. Each does the
// least the hub needs and is replaced by the real routine when its part lands.

#include "platform/text/CString.h"

class CPlayer;
class CTeam;

// Season events.
void EraseSchedule();
void SelectPlayersOfTheWeek();
void SelectPlayersOfTheMonth();
void SelectPlayersOfTheYear();
void PrepareAllStarGame();
void OfferContractExtensions();
void RunComputerTransactions();
void ProceedToNextYear();

// Rosters, daily status and trades.
void TeamDailyUpdate(CTeam* team);
void TeamActivateHealedPlayers(CTeam* team);
void TeamRunComputerManager(CTeam* team);
void PlayerCountDownInjury(CPlayer* player);
void PlayerUpdatePitcherFatigue(CPlayer* player);
void PlayerAgeOnBirthday(CPlayer* player);
void ExpireTradeOffers();
void RunComputerTrades();
int ShowTradeOffers(int team);

// Player development of a career league.
void DevelopPitcher(CPlayer* player, CTeam* team);
void DevelopBatter(CPlayer* player, CTeam* team);

// A team number to the team's name (its city) as Teams.dat holds it.
CString GetTeamName(int team);
// The team chooser: the number of the team picked (no cancel).
int ChooseTeam(const CString& title);

// Screens and reports of other parts, opened from the league screen.
void RunTeamScreen(CTeam* team);
void RunLeagueLeadersScreen();
void RunLeagueHistoryScreen();
void RunHallOfFameScreen();
void RunRecordBookScreen();
void RunDraftScreen();
void RunFreeAgentRoundScreen();
// The stored box score (or game log) of a game in a report viewer.
void ShowStoredGameFile(int gameNumber, bool boxScore, const char* title);
void WriteLeagueBattingReport();
void WriteLeaguePitchingReport();
void WriteLeagueFieldingReport();
void WriteStandingsReport();
void WriteLeagueFinancialReport();
// 1000 when the user chose to export, else 0.
int RunHtmlExportOptionsScreen();
void ExportHtmlSite();
