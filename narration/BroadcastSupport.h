#pragma once

#include <cstring>

#include "data/League.h"
#include "data/Team.h"
#include "narration/NarrationSupport.h"
#include "platform/text/CString.h"
#include "ui/helpers/Helpers.h"
#include "ui/helpers/NameTables.h"

// Pieces the broadcast around the plays builds its lines from. A missing team
// or player reads as an empty name, so a line comes out without the name
// rather than reading through a null pointer.
namespace narration {

// A fixed-width text field of a record: it carries no terminator when full.
inline CString Bounded(const char* field, int size) {
    return CString(field, static_cast<int>(strnlen(field, static_cast<size_t>(size))));
}
inline CString City(const CTeam* team) { return team ? Bounded(team->m_city, sizeof team->m_city) : CString(); }
inline CString Nickname(const CTeam* team) {
    return team ? Bounded(team->m_nickname, sizeof team->m_nickname) : CString();
}
inline CString NicknameOf(const CPlayer* player) { return player ? BoundedName(player->m_nickname) : CString(); }
// A number followed by its ordinal ending: "2nd", "23rd", "11th".
inline CString Ord(int n) { return IntToText(n) + OrdinalSuffix(n); }
// The name of round r (1-based) of the playoffs; beyond the four named rounds
// the name is empty.
inline CString RoundName(int round) {
    if (!g_league || round < 1 || round > 4) return CString();
    return Bounded(g_league->m_roundNames[round - 1], sizeof g_league->m_roundNames[0]);
}
// The name of a team's sub-league.
inline CString SubLeagueName(const CTeam* team) {
    if (!g_league || !team || team->m_subLeague > 1) return CString();
    return Bounded(g_league->m_subLeagues[team->m_subLeague].m_name, sizeof g_league->m_subLeagues[0].m_name);
}
// "1 win," / "2 wins," : a count with its word in the singular for one.
inline CString Counted(int n, const char* one, const char* many) { return IntToText(n) + (n == 1 ? one : many); }

// The key prompt below the pane's last row: left-top, yellow, with its
// shadow; the colour is white again afterwards.
void DrawKeyPrompt();

}  // namespace narration
