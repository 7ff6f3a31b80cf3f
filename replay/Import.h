#pragma once

#include <cstdint>
#include <vector>

#include "platform/text/CString.h"
#include "replay/Placement.h"

class CPlayer;

// The real players of a historic league and the real rookies of a replay
// league, read from the user's statistics database.

// The clubs of the list to which the import of year from the loaded
// database would give fewer players than a club needs to play a game.
// Uses g_importIds, which is empty between imports, and leaves it empty.
std::vector<CImportClub> ClubsShortOfPlayers(int year, const std::vector<CImportClub>& clubs);
// True when every club gets the players it needs; otherwise the message
// names the clubs that do not, and false.
bool CheckHistoricClubs(int year, const std::vector<CImportClub>& clubs);

// "Enter path of database:"; the folder with a trailing backslash, or an
// empty text when the answer was empty or its master.csv cannot be opened
// (the message then said, naming the file looked for, and *unreadable set).
CString AskStatsDatabaseFolder(bool* unreadable = nullptr);

// Gives an imported player without a position (one the database spells
// otherwise, or none) the position he fielded most in the season: a pitcher
// the mound, one who never fielded the designated hitter.
void SettlePosition(CPlayer& player);

// Empties the database lines and the ID list.
void ClearImportLines();

// The historic league's players from the loaded database: one for every ID
// of the year, with statistics, ratings, contract and team; then the league
// totals, replay mode, finances and the season reset. The league is the new
// historic league, open, with its teams and no players.
void ImportHistoricPlayers(int year);

// The rollover's import of the new year's real rookies (a replay league up
// to 1998): each placed with his real team or left for the rookie draft.
// A historic league is set to hit and err as the real year did: its totals,
// and its share of errors by those a nine innings the season just played
// made (playedErrorsANine; 0 keeps the share). The steals a time on first
// base of the year's real lines come back (FollowRealYearSteals), of the
// leagues whose hitting it plays (those whose pitchers batted, in a league
// without the designated hitter); 0 where no rookies were read.
double ImportRealRookies(double playedErrorsANine = 0);

// A historic league's share of errors (CLeague::m_errorScale, 0 for none
// yet) moved so that men who made `played` errors a nine innings with it
// make the real year's `real`; as it stands where either is not known.
double ErrorScaleToPlayTheYear(double scale, double played, double real);

// A historic league's men stand at the lines of the one year it was made
// from, their luck in it taken for their talent: played on, that year's
// leaders would lead the next as far. At the first move out of that year
// (FoundingMenStandAtTheirYear, read before the move touches the league's
// totals: they still stand at the year's), each man's rated counts are
// taken from his last three seasons, the last weighed most, with a
// league's mean of some at-bats among them, as the men's next seasons
// follow their last ones; his talent levels follow his ratings. Called
// after his season's row is written.
bool FoundingMenStandAtTheirYear();
void RateFoundingMenBySeasons();
