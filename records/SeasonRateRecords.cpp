/*
 * Collects the players whose season qualifies for a rate record and enters into a book those that
 * beat what stands there. SeasonRateMarks loads the teams by number and sorts each roster twice,
 * by average and by ERA. EnterSeasonRateMarks then takes the marks in that order, each measured
 * against the entries the earlier ones left. The sort direction is a global, so it is set before
 * each sort and put back at the end.
 */
#include "records/SeasonRateRecords.h"

#include <cstring>
#include <memory>

#include "data/League.h"
#include "data/Player.h"
#include "data/Team.h"
#include "ui/Comparators.h"
#include "ui/helpers/Helpers.h"

namespace {

// Leaves m_holderId alone; the caller sets it.
void TakeRecord(CRecordEntry& entry, const SeasonRateMark& mark, int year) {
    entry.m_average = mark.value;
    CopyToField(mark.holder, entry.m_holderName, sizeof entry.m_holderName);
    CopyToField(mark.team, entry.m_teamName, sizeof entry.m_teamName);
    entry.m_year = year;
}

bool Beats(const SeasonRateMark& mark, double record) {
    // A stored 0 counts as no record yet, so a first ERA of 4.10 goes in. Against 2.50, another
    // 2.50 is refused and 2.49 is taken.
    if (mark.index == REC_ERA) return mark.value < record || record == 0;
    return mark.value >= record;
}

}  // namespace

std::vector<SeasonRateMark> SeasonRateMarks(bool byGamesPlayed) {
    std::vector<SeasonRateMark> marks;
    if (!g_league) return marks;
    const int sortDescending = g_sortDescending;
    for (int number = 1; number <= g_league->m_teamCount; ++number) {
        auto team = std::make_unique<CTeam>();
        team->Load(number);
        const int games = byGamesPlayed ? team->m_gamesPlayed : g_league->m_gamesPerSeason;
        // A team yet to play has set nothing: no line to pass, no ERA of 0.
        if (byGamesPlayed && games <= 0) continue;
        // For 162 games 3.1 * 162 = 502.2 becomes 502, and the test below skips 502 itself, so 503
        // at-bats are the fewest that qualify.
        const int atBatsNeeded = RoundHalfUp(3.1 * games);
        const int inningsNeeded = RoundHalfUp(games);
        team->LoadOrganization();
        const CString city(team->m_city, static_cast<int>(strnlen(team->m_city, sizeof team->m_city)));
        auto mark = [&](int index, double value, const CPlayer& p) {
            marks.push_back({index, value, p.FirstName() + " " + p.LastName(), city, team->m_number, team->m_subLeague,
                             p.m_id});
        };
        g_sortDescending = 1;
        team->m_roster.Sort(LessByBattingAverage);
        for (int i = 0; i < team->m_roster.GetSize(); ++i) {
            const CPlayer& p = *team->m_roster[i];
            if (p.m_seasonBatting.m_atBats <= atBatsNeeded) continue;
            mark(REC_BATTING_AVERAGE, p.m_seasonBatting.m_average, p);
            // The difference is his at-bats before this season: 600 in his career with 480 this
            // season leaves 120, still a rookie.
            if (p.CareerAtBats() - p.m_seasonBatting.m_atBats <= 130)
                mark(REC_ROOKIE_AVERAGE, p.m_seasonBatting.m_average, p);
        }
        g_sortDescending = 0;
        team->m_roster.Sort(LessByEra);
        for (int i = 0; i < team->m_roster.GetSize(); ++i) {
            const CPlayer& p = *team->m_roster[i];
            // Unlike the at-bats test, this one lets a man exactly on the line through.
            if (p.m_seasonPitching.m_innings < inningsNeeded) continue;
            mark(REC_ERA, p.m_seasonPitching.m_era, p);
        }
    }
    g_sortDescending = sortDescending;
    return marks;
}

void EnterSeasonRateMarks(CRecordBook& book, const std::vector<SeasonRateMark>& marks, int year) {
    for (const SeasonRateMark& mark : marks) {
        CTeamRecords* teamBlock = book.TeamBlock(mark.teamNumber);
        // A mark that fails here skips the sub-league as well, and so does one whose team has no
        // block in the book.
        if (!teamBlock || !Beats(mark, (*teamBlock)[mark.index].m_average)) continue;
        TakeRecord((*teamBlock)[mark.index], mark, year);
        CLeagueRecords* subBlock = book.SubLeagueBlock(mark.subLeague);
        if (subBlock && Beats(mark, (*subBlock)[mark.index].m_average)) {
            TakeRecord((*subBlock)[mark.index], mark, year);
            (*subBlock)[mark.index].m_holderId = mark.holderId;
        }
        (*teamBlock)[mark.index].m_holderId = mark.holderId;
    }
}

std::vector<SeasonRateMark> SeasonRateMarksSoFar() {
    if (!g_league || g_league->m_inPostseason || g_league->m_seasonOver) return {};
    return SeasonRateMarks(true);
}
