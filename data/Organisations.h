#pragma once

#include <vector>

#include "data/Team.h"
#include "platform/text/CString.h"

// Team records from another copy of the league take the place of this copy's
// (a game or team exchange file): afterwards no player may be in two
// organisations, nor drop out of all of them.
struct COrganisationClash {
    int playerId = 0;      // 0: none
    int team = 0;          // the team of this copy whose organisation holds him
    bool dropped = false;  // no incoming team holds him; else an incoming one holds him too
};

// The first clash once the incoming records (distinct team numbers within the
// league) replace the stored ones: a player of an incoming organisation whom
// another team holds here, or whom two incoming teams hold; then, with
// withDropped, a player whom a replaced team holds here and no organisation
// would hold afterwards, unless he is one of the released.
COrganisationClash FindOrganisationClash(const std::vector<const CTeam*>& incoming, bool withDropped,
                                         const std::vector<int>& released = {});

// The two lines that name the player of a clash and what to do:
// "Player 12 Tom Andrews of Highland" / "Import the team file of Highland first !"
// (the second line given as head and tail around the team's name). Both fit
// the message box.
CString ClashPlayerLine(const COrganisationClash& clash);
CString ClashTeamLine(const COrganisationClash& clash, const CString& head, const CString& tail);
