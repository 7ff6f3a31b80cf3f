/*
 * Builds one line of text in memory and prints it in a single call, after walking the club's
 * organisation and then the whole player list. It changes no game data, and it returns early when
 * the trace is off, a pointer is missing or the catcher has a rating.
 */
#include "game/UnratedCatcherTrace.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "data/Globals.h"
#include "data/League.h"
#include "data/Player.h"
#include "data/Team.h"
#include "team/Roster.h"

namespace {

bool TraceWanted() {
    // The environment is read on the first call only; a later change has no effect.
    static const bool wanted = std::getenv("TREBANE_TRACE_UNRATED_CATCHERS") != nullptr;
    return wanted;
}

bool CanCatch(const CPlayer* p) { return p && !p->m_isPitcher && p->m_positionRatings[2] > 0; }

}  // namespace

void TraceUnratedCatcher(const CTeam* team, const CPlayer* catcher, const char* how) {
    if (!TraceWanted() || !team || !catcher || !g_league || catcher->m_positionRatings[2] > 0) return;
    std::string line;
    // Holds one piece at a time. A piece that is too long is cut off, while the line itself can
    // grow.
    char part[120];
    std::snprintf(part, sizeof part, "unrated catcher %d-%02d-%02d club %d %s man %d pos %d:", g_league->m_year,
                  g_league->m_month, g_league->m_dayOfMonth, team->m_number, how, catcher->m_id, catcher->m_position);
    line = part;
    // Level (0 none, 1 up, 2-4 minors, 5 disabled list), game status, days
    // hurt and days left on the list of each man who can catch.
    for (uint16_t id : team->m_organization) {
        // Player ids start at 1, so id 1 is element 0; ids outside the list are skipped.
        const CPlayer* p = id >= 1 && id <= g_allPlayers.GetSize() ? g_allPlayers[id - 1] : nullptr;
        if (!CanCatch(p)) continue;
        std::snprintf(part, sizeof part, " [%d L%d s%d i%d dl%d r%d]", p->m_id, team->GetPlayerLevel(p->m_id),
                      p->m_gameStatus, p->m_injuryDays, p->m_dlDays, p->m_positionRatings[2]);
        line += part;
    }
    int freeAgents = 0, amateurs = 0;
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        const CPlayer* p = g_allPlayers[i];
        if (!CanCatch(p) || !p->m_isFreeAgent || p->m_retired || p->m_injuryDays != 0) continue;
        // Unsigned men with no experience are counted as amateurs.
        ++(p->m_experience > 0 ? freeAgents : amateurs);
    }
    std::fprintf(stderr, "%s  free agents %d amateurs %d\n", line.c_str(), freeAgents, amateurs);
}
