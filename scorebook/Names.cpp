/*
 * Joins a player's first and last name, held in fixed-width fields, into one string with a space
 * between.
 */
#include <string>
#include <utility>

#include "data/Player.h"
#include "scorebook/RecordCheck.h"

CString PlayerFullName(const CPlayer* player) {
    // Built in one piece: logs, box scores and records name players often.
    auto length = [](const char* field, int width) {
        // The scan stops at the field's width, so a name that fills it needs no closing zero.
        int n = 0;
        while (n < width && field[n] != 0) ++n;
        return static_cast<size_t>(n);
    };
    const size_t first = length(player->m_firstName, sizeof(player->m_firstName));
    const size_t last = length(player->m_lastName, sizeof(player->m_lastName));
    std::string name;
    name.reserve(first + 1 + last);
    name.append(player->m_firstName, first).append(1, ' ').append(player->m_lastName, last);
    return CString(std::move(name));
}

