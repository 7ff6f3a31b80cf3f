#pragma once

#include <cstring>

#include "data/Park.h"
#include "data/Player.h"
#include "platform/text/CString.h"

// Small pieces the narration builds its lines from. A missing player (an empty
// base or an unfilled position) gives an empty name, so a line is printed
// without the name instead of reading through a null pointer.
namespace narration {

// The names of the record are fixed-width fields without a terminator when
// full, so they are always read with their bound.
inline CString BoundedName(const char* field) {
    return CString(field, static_cast<int>(strnlen(field, CPlayer::NAME_SIZE)));
}
inline CString Last(const CPlayer* player) { return player ? BoundedName(player->m_lastName) : CString(); }
inline CString First(const CPlayer* player) { return player ? BoundedName(player->m_firstName) : CString(); }
inline CString Full(const CPlayer* player) { return First(player) + " " + Last(player); }

// Puts the pieces into the "{}" marks of a line of a text table, in order.
CString Fill(const char* line, const CString& a = CString(), const CString& b = CString());

// The home park's wall height in an air-ball zone: the gaps (8, 9) read
// left-center and right-center; an unknown zone or park reads 8 feet.
inline int ParkWallHeight(const CPark* park, int zone) {
    if (zone == 8) zone = 3;
    if (zone == 9) zone = 5;
    if (!park || zone < 1 || zone > 7) return 8;
    return park->m_wallHeights[zone - 1];
}

struct WordChain;
// The words of a chain: the first heads of its coins decides, the last entry
// comes on the last tails; a single entry is said without a coin.
CString ChooseFromChain(const WordChain& chain);

}  // namespace narration
