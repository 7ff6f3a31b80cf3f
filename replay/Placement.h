#pragma once

#include <cstdint>
#include <vector>

#include "data/Team.h"
#include "platform/text/CString.h"
#include "ui/objects/ObjectArray.h"

class CImportLineArray;
class CPlayer;

// Where the import places each real man of a historic or replay league: the
// club of the league his lines of the year name.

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
// Every player whose first season is the league's year, in master file order,
// with the team of his last batting line of the year (else pitching line).
void CollectRookieIds();

// The IDs of the year's lines of a batting or pitching list not yet in
// g_importIds, each with the club of its first line of the year.
void CollectYearIds(const CImportLineArray& lines, int year, const std::vector<CImportClub>& clubs);
// The league's teams read into g_importTeams, and its clubs as the database
// names them from there.
void LoadImportTeams();
std::vector<CImportClub> LeagueClubs();
// The player joins team number's roster, saved at once.
void JoinTeam(int number, const CPlayer& player);
