#pragma once

#include <cstdint>
#include <vector>

#include "data/Team.h"
#include "platform/text/CString.h"
#include "ui/objects/ObjectArray.h"

class CImportLineArray;
class CPlayer;

// Where the import places each real man of a historic or replay league: the
// club of the league where his lines of the year hold the most of his year,
// or, for a fielder of a split year, the club of his lines that needs his
// positions.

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

// Every player with a batting or pitching line of the year, batting lines
// first, each with the club of the most of his year (CollectYearIds).
void CollectSeasonPlayerIds(int year);
// Every player whose first season is the league's year, in master file order,
// with the team of his last batting line of the year (else pitching line).
void CollectRookieIds();

// The IDs of the year's batting lines, then of its pitching lines, added to
// g_importIds in the order found (an ID there already is not added again),
// each with the club of the list where his lines hold the most of his year:
// his at-bats there, and as a pitcher three an inning and his hits; a tie to
// the club of his earlier line; 0 when no line names a club of the list. A
// man traded early in the year plays for the club he spent it with, and his
// real club-mates cover its games. A fielder whose year was split goes
// instead where his positions need him: to a club of his lines whose games
// there its own men's years cannot cover, when the other club's men can
// cover the games he leaves it (the games spared must pass those of his own
// line he then plays away from his club of most).
void CollectYearIds(int year, const std::vector<CImportClub>& clubs);
// The league's teams read into g_importTeams, and its clubs as the database
// names them from there.
void LoadImportTeams();
std::vector<CImportClub> LeagueClubs();
// The player joins team number's roster, saved at once.
void JoinTeam(int number, const CPlayer& player);
