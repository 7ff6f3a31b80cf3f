#pragma once

#include <cstdint>
#include <vector>

#include "data/Team.h"
#include "platform/text/CString.h"
#include "ui/objects/ObjectArray.h"

class CPlayer;

// The real players of a historic league and the real rookies of a replay
// league, read from the user's statistics database.

// One player ID of the database with the league's team he belongs to.
class CImportId : public CObject {
public:
    ~CImportId() override = default;
    CString m_id;
    int32_t m_team = 0;  // 0: no team of the league matched
};

class CImportIdList : public CTypedObjectArray<CImportId> {};

// The IDs of the import under way, in the order they were found; empty
// between imports.
extern CImportIdList g_importIds;
// Every team of the league while the ID list is built; element k is team k + 1.
extern CTeamArray g_importTeams;

// One club of a league as the database names it: the team number, its team
// code and its league's code, and its city for messages.
struct CImportClub {
    int number = 0;
    CString code;
    CString league;
    CString city;
};

// True when no entry of g_importIds carries exactly this ID.
bool IsNewImportId(const CString& id);

// Every player with a batting or pitching line of the year, batting lines
// first, each with the team of his first line of the year.
void CollectSeasonPlayerIds(int year);
// The clubs of the list to which the import of year from the loaded
// database would give fewer players than a club needs to play a game.
// Uses g_importIds, which is empty between imports, and leaves it empty.
std::vector<CImportClub> ClubsShortOfPlayers(int year, const std::vector<CImportClub>& clubs);
// True when every club gets the players it needs; otherwise the message
// names the clubs that do not, and false.
bool CheckHistoricClubs(int year, const std::vector<CImportClub>& clubs);

// Every player whose first season is the league's year, in master file order,
// with the team of his last batting line of the year (else pitching line).
void CollectRookieIds();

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
void ImportRealRookies();
