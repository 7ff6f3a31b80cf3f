#include "ui/Comparators.h"

#include <cstring>
#include <type_traits>

int g_sortDescending = 1;
int g_leaderPosition = 1;
int g_lastSortColumn = 20;

namespace {

// The one rule every comparator follows.
template <class V>
int ByDirection(V first, V second) {
    if (g_sortDescending == 1) return first > second ? -1 : 0;
    if constexpr (std::is_floating_point_v<V>) {
        return first >= second ? 0 : -1;
    } else {
        return first < second ? -1 : 0;
    }
}

enum class Who { Anyone, Pitchers };
constexpr Who Anyone = Who::Anyone;
constexpr Who Pitchers = Who::Pitchers;

// A text field of fixed width, read with its bound.
template <size_t N>
CString FieldText(const char (&field)[N]) {
    return CString(field, static_cast<int>(strnlen(field, N)));
}

int ByText(const CString& first, const CString& second) {
    if (g_sortDescending == 1) return TextLess(second, first) ? -1 : 0;
    return TextLess(first, second) ? -1 : 0;
}

}  // namespace

bool TextLess(const CString& a, const CString& b) {
    const unsigned char* x = reinterpret_cast<const unsigned char*>(a.c_str());
    const unsigned char* y = reinterpret_cast<const unsigned char*>(b.c_str());
    while (*x != 0 && *x == *y) ++x, ++y;
    return *x < *y;
}

double PitchingInnings(int whole, int thirds) { return whole + thirds * 0.333; }
double FieldingInnings(int whole, int thirds) { return whole + thirds * 0.33; }

const CFieldingLine& LeaderFieldingLine(const CPlayer& player) {
    // The leaders screen can name the designated hitter, who has no fielding
    // line: he reads as an empty one.
    static const CFieldingLine kNoLine{};
    if (g_leaderPosition < 1 || g_leaderPosition > 9) return kNoLine;
    return player.m_seasonFielding[g_leaderPosition];
}

#define TREBANE_DEFINE_PLAYER_COMPARATOR(name, who, value)                   \
    int name(CPlayer* first, CPlayer* second) {                            \
        if (who == Pitchers && !first->m_isPitcher) return 0;              \
        auto read = [](const CPlayer& p) { return value; };                \
        return ByDirection(read(*first), read(*second));                   \
    }
TREBANE_PLAYER_COMPARATORS(TREBANE_DEFINE_PLAYER_COMPARATOR)
#undef TREBANE_DEFINE_PLAYER_COMPARATOR

int LessByLastName(CPlayer* first, CPlayer* second) {
    return ByText(FieldText(first->m_lastName), FieldText(second->m_lastName));
}

int LessByPosition(CPlayer* first, CPlayer* second) {
    if (first->m_position == second->m_position) return LessByLastName(first, second);
    return ByDirection<int16_t>(first->m_position, second->m_position);
}

int LessByTeamCity(CTeam* first, CTeam* second) { return ByText(FieldText(first->m_city), FieldText(second->m_city)); }

int LessByTeamWinPct(CTeam* first, CTeam* second) { return ByDirection<double>(first->m_winPct, second->m_winPct); }

int LessByGamesBehind(CTeam* first, CTeam* second) {
    if (first->m_gamesBehind != second->m_gamesBehind) return ByDirection<double>(first->m_gamesBehind, second->m_gamesBehind);
    // Teams level in games behind stand by falling winning percentage,
    // whichever way the games behind are sorted.
    if (first->m_winPct != second->m_winPct) return first->m_winPct > second->m_winPct ? -1 : 0;
    // Teams level in both stand by team number, so the standings show them
    // in the same order at every drawing, whatever order the sort found
    // them in: a click opens the team of the row that was read.
    return first->m_number < second->m_number ? -1 : 0;
}
