/*
 * Gives a team's city as its name, loading the team anew on each call.
 */
#include "records/RecordBookStandIns.h"

#include <cstring>

#include "data/League.h"
#include "data/Team.h"

CString GetTeamName(int teamNumber) {
    CTeam* team = new CTeam;
    team->Load(teamNumber);
    // The length is bounded by the field, which may be full without a terminator.
    CString name(team->m_city, static_cast<int>(strnlen(team->m_city, sizeof team->m_city)));
    delete team;
    return name;
}
