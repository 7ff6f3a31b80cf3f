/*
 * Holds helpers that work on lists of players: one keeps a club's only spare catcher out of a
 * list, one sorts by a chosen value, and one ranks the leaders of eight statistics within each
 * sub-league. The sorts share the global g_sortDescending, which has to be set before a list is
 * sorted.
 */
#include "game/Game.h"
#include "game/GameServices.h"
#include "team/ClubManager.h"
#include "ui/Comparators.h"
#include "ui/helpers/Helpers.h"

// Gives a man only when exactly one is left: with none there is nobody to keep, and with two
// either may be used. He must have a catcher's rating, be out of the batting order and be fit to
// play or day to day.
CPlayer* LastBenchCatcher(CTeam* team) {
    if (!ClubManager().KeepsTheLastBenchCatcher()) return nullptr;
    CPlayer* last = nullptr;
    int catchers = 0;
    for (int i = 0; i < team->m_roster.GetSize(); ++i) {
        CPlayer* p = team->m_roster[i];
        if (!p || p->m_isPitcher || p->m_positionRatings[POS_C] == 0 || IsInBattingOrder(p->m_id, team)) continue;
        if (p->m_gameStatus != STATUS_AVAILABLE && p->m_gameStatus != STATUS_DAY_TO_DAY) continue;
        last = p;
        ++catchers;
    }
    return catchers == 1 ? last : nullptr;
}

void KeepTheLastBenchCatcher(CPlayerArray& list, CTeam* team) {
    CPlayer* last = LastBenchCatcher(team);
    if (!last) return;
    // Runs backwards because RemoveAt moves the later entries down.
    for (int i = list.GetSize() - 1; i >= 0; --i)
        if (list[i] == last) list.RemoveAt(i);
}

// Entries without a case of their own, such as 0 and 3, sort by the overall value. The sort
// direction is left descending.
void SortPlayersByValue(CPlayerArray& list, int valueEntry) {
    g_sortDescending = 1;
    switch (valueEntry) {
        case 1: list.Sort(LessByValueVsLeft); break;
        case 2: list.Sort(LessByValueVsRight); break;
        case 4: list.Sort(LessByBattingValueVsLeft); break;
        case 5: list.Sort(LessByBattingValueVsRight); break;
        case 6: list.Sort(LessByRunningValue); break;
        default: list.Sort(LessByValue); break;
    }
}

namespace {

struct RankCategory {
    int (*comparator)(CPlayer*, CPlayer*);
    bool ascending;
};

// The index is the category number used by CategoryValue, Qualifies and m_categoryRanks, so the
// order must stay the same in all of them. Only the earned run average ranks the lowest first.
const RankCategory CATEGORIES[8] = {
    {LessByBattingAverage, false}, {LessByDoubles, false}, {LessByHomeRuns, false}, {LessByRbi, false},
    {LessByEra, true},             {LessByWins, false},    {LessByLosses, false},   {LessBySaves, false},
};

double CategoryValue(const CPlayer* p, int category) {
    switch (category) {
        case 0: return p->m_seasonBatting.m_average;
        case 1: return p->m_seasonBatting.m_doubles;
        case 2: return p->m_seasonBatting.m_homeRuns;
        case 3: return p->m_seasonBatting.m_rbi;
        case 4: return p->m_seasonPitching.m_era;
        case 5: return p->m_seasonPitching.m_wins;
        case 6: return p->m_seasonPitching.m_losses;
        default: return p->m_seasonPitching.m_saves;
    }
}

// The at-bats needed for the batting average grow with the season: more than 310 after 100 games,
// but after 6 games 3.1 * 6 rounds to 19 and the floor of 20 decides.
bool Qualifies(const CPlayer* p, int category, int teamGames) {
    if (category == 0) return p->m_seasonBatting.m_atBats > RoundHalfUp(teamGames * 3.1) && p->m_seasonBatting.m_atBats > 20;
    if (category <= 3) return p->m_seasonBatting.m_atBats > 20;
    if (category == 4) return p->m_seasonPitching.m_innings >= teamGames && teamGames > 5;
    return p->m_seasonPitching.m_games > 3;
}

}  // namespace

void CGame::ComputeCategoryRanks() {
    CPlayerArray candidates;
    for (int category = 0; category < 8; ++category) {
        for (int sub = 0; sub < g_league->m_subLeagueCount && sub < 2; ++sub) {
            const CSubLeague& subLeague = g_league->m_subLeagues[sub];
            candidates.RemoveAll();
            // A first team below 1 gives an empty range, so that sub-league has no candidates and
            // is passed over.
            for (int number = subLeague.m_firstTeam; number >= 1 && number <= subLeague.m_lastTeam; ++number) {
                CTeam* team = new CTeam;
                team->Load(number);
                team->LoadOrganization();
                for (int i = 0; i < team->m_roster.GetSize(); ++i) {
                    CPlayer* p = team->m_roster[i];
                    if (p && Qualifies(p, category, team->m_gamesPlayed)) candidates.Add(p);
                }
                delete team;
            }
            if (candidates.GetSize() == 0) continue;
            g_sortDescending = CATEGORIES[category].ascending ? 0 : 1;
            candidates.Sort(CATEGORIES[category].comparator);
            // Put back to descending, as the ascending sort is needed for this one category alone.
            g_sortDescending = 1;
            for (int place = 1; place <= 10 && place <= candidates.GetSize(); ++place) {
                CPlayer* p = candidates[place - 1];
                int rank = place;
                // Equal values share the rank of the man before, and the next man takes his own
                // place: 30, 28, 28, 25 home runs rank 1, 2, 2, 4.
                if (place > 1) {
                    CPlayer* before = candidates[place - 2];
                    if (CategoryValue(before, category) == CategoryValue(p, category))
                        rank = before->m_categoryRanks[category];
                }
                p->m_categoryRanks[category] = static_cast<int16_t>(rank);
            }
        }
    }
}
