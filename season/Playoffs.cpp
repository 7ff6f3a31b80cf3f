// Tie-breakers, the seeding of the postseason, its series and their wins.

#include "season/Playoffs.h"

#include <cstring>

#include "data/League.h"
#include "season/Standings.h"
#include "ui/Comparators.h"

// Decides who plays after the regular season and carries the rounds through to a champion. Tied
// teams can first get an extra game on the current day. StartPostseason then gathers division
// leaders into this pair of lists, and SeedPlayoffRound sorts them and writes the resulting series
// into the schedule days. Wins are counted in the league's series tables, and once a round is
// complete AdvancePlayoffRound refills the lists with its winners and seeds the next one. The
// lists own their teams and serve only while a round is being seeded; m_seriesTeams and
// m_seriesWins carry the state between rounds.
CTeamArray g_playoffQualifiers[2];

namespace {

// The result is one win short of a majority, so callers must compare with "greater than". A length
// of 5 gives 2 and the series is won at 3; a length of 7 gives 3 and it is won at 4.
int WinsNeeded(int length) { return length / 2; }

int RoundLength(int round) { return round >= 1 && round <= 3 ? g_league->m_seriesLength[round - 1] : 0; }

// Every team of the sub-league whose division rank is above 1, ordered.
void LoadNonLeaders(CTeamArray& teams, int subLeague) {
    // A sub-league whose first team is 0 yields an empty list. The caller owns the teams that are
    // kept and must call DeleteAll on the list.
    const CSubLeague& sub = g_league->m_subLeagues[subLeague];
    for (int number = sub.m_firstTeam; number <= sub.m_lastTeam && number > 0; ++number) {
        CTeam* team = new CTeam;
        team->Load(number);
        if (team->m_divisionPosition > 1)
            teams.Add(team);
        else
            delete team;
    }
    ComputeDivisionStandings(teams, false);
}

// Reads the team again by its number, so the copy stays valid after the list it was picked from
// deletes its own teams. Changes made only in memory are not carried over.
CTeam* CopyTeam(const CTeam* team) {
    CTeam* copy = new CTeam;
    copy->Load(team->m_number);
    return copy;
}

}  // namespace

void ScheduleTieBreakerGame(int first, int second) {
    CScheduleDay* day = new CScheduleDay;
    day->Load(g_league->m_currentDay);
    for (int slot = 0; slot < 10; ++slot) {
        CScheduledGame& game = day->m_games[slot];
        // A game id of 0 marks a free slot. The loop stops after filling one, or the same game
        // would go into all the free slots.
        if (game.m_gameId != 0) continue;
        game.m_homeTeam = static_cast<uint8_t>(second);
        game.m_visitorTeam = static_cast<uint8_t>(first);
        game.m_gameId = TakeGameId(*g_league);
        break;
    }
    day->m_extraGames = 1;
    day->Save(g_league->m_currentDay);
    delete day;
}

// Compares team numbers rather than pointers, since the lists hold separately loaded objects for
// the same team.
bool TeamNotInList(const CTeamArray& teams, const CTeam* team) {
    for (int i = 0; i < teams.GetSize(); ++i)
        if (teams[i]->m_number == team->m_number) return false;
    return true;
}

bool CLeague::ScheduleTieBreakers() {
    bool scheduled = false;
    bool wildCardSettled[2] = {false, false};
    const bool threeDivisions = m_subLeagues[0].m_divisionCount == 3;
    g_sortDescending = 1;
    for (int s = 0; s < m_subLeagueCount && s < 2; ++s) {
        CTeamArray nonLeaders;
        LoadNonLeaders(nonLeaders, s);
        // The -1 stands for a sub-league without non-leaders, so that any win total is above it in
        // the comparison below.
        const int bestWins = nonLeaders.GetSize() > 0 ? nonLeaders[0]->m_wins : -1;
        for (int d = 0; d < m_subLeagues[s].m_divisionCount && d < 4; ++d) {
            CTeamArray division;
            LoadDivisionTeams(division, s, d);
            ComputeDivisionStandings(division, true);
            if (division.GetSize() > 1 && division[1]->m_gamesBehind == 0) {
                // With three divisions, a tie for first needs no game when the second team has
                // more wins than the first of the non-leaders. At 95 wins against 90 the wild card
                // counts as settled; at 95 against 95 a game is scheduled. Without three divisions
                // a tie for first place leads to a game.
                if (division[1]->m_wins <= bestWins || !threeDivisions) {
                    ScheduleTieBreakerGame(division[0]->m_number, division[1]->m_number);
                    scheduled = true;
                } else {
                    wildCardSettled[s] = true;
                }
            }
            division.DeleteAll();
            g_sortDescending = 1;
        }
        nonLeaders.DeleteAll();
    }
    if (m_subLeagueCount == 2 && threeDivisions) {
        for (int s = 0; s < 2; ++s) {
            // A sub-league whose wild card was settled by a division tie is passed over here. In
            // the others, a tie between the two best non-leaders gets its own game.
            if (wildCardSettled[s]) continue;
            CTeamArray nonLeaders;
            g_sortDescending = 1;
            LoadNonLeaders(nonLeaders, s);
            if (nonLeaders.GetSize() > 1 && nonLeaders[1]->m_gamesBehind == 0) {
                ScheduleTieBreakerGame(nonLeaders[0]->m_number, nonLeaders[1]->m_number);
                scheduled = true;
            }
            nonLeaders.DeleteAll();
        }
    }
    return scheduled;
}

void CLeague::StartPostseason() {
    // One league has no one to meet; a league of a year that played no
    // postseason has no rounds. Either ends with its regular season.
    if (m_subLeagueCount < 2 || m_playoffRoundCount == 0) {
        SelectPlayersOfTheYear();
        m_seasonOver = 1;
        m_inPostseason = 0;
        return;
    }
    g_sortDescending = 1;
    for (int s = 0; s < 2; ++s) {
        CTeamArray& qualifiers = g_playoffQualifiers[s];
        // Seeding depends on the size of these lists, so leftovers of an earlier round must go
        // first.
        qualifiers.DeleteAll();
        for (int d = 0; d < m_subLeagues[s].m_divisionCount && d < 4; ++d) {
            CTeamArray division;
            LoadDivisionTeams(division, s, d);
            g_sortDescending = 1;
            division.Sort(LessByTeamWinPct);
            if (division.GetSize() > 0) qualifiers.Add(CopyTeam(division[0]));
            division.DeleteAll();
        }
        // Three division leaders need a fourth team to make two pairs. The best winning percentage
        // among the teams not yet qualified fills the place; with two or four leaders the list is
        // left as it is.
        if (qualifiers.GetSize() == 3) {
            CTeamArray others;
            const CSubLeague& sub = m_subLeagues[s];
            for (int number = sub.m_firstTeam; number <= sub.m_lastTeam && number > 0; ++number) {
                CTeam* team = new CTeam;
                team->Load(number);
                if (TeamNotInList(qualifiers, team))
                    others.Add(team);
                else
                    delete team;
            }
            g_sortDescending = 1;
            others.Sort(LessByTeamWinPct);
            if (others.GetSize() > 0) qualifiers.Add(CopyTeam(others[0]));
            others.DeleteAll();
        }
    }
    // The round must be set before seeding, because both the series tables and the first game day
    // are worked out from it.
    m_playoffRound = 1;
    SeedPlayoffRound();
    g_playoffQualifiers[0].DeleteAll();
    g_playoffQualifiers[1].DeleteAll();
    m_inPostseason = 1;
    Save();
}

// Expects the lists to be filled and m_playoffRound to name the round being seeded. After sorting,
// index 0 of a list is its best team.
void CLeague::SeedPlayoffRound() {
    g_sortDescending = 1;
    g_playoffQualifiers[0].Sort(LessByTeamWinPct);
    g_playoffQualifiers[1].Sort(LessByTeamWinPct);
    const int round = m_playoffRound;
    if (round < 1 || round > 4) return;
    for (int slot = 0; slot < 4; ++slot) {
        // Columns 0 to 3 hold one side of a series by round and columns 4 to 7 the other, so round
        // 2 uses columns 1 and 5. The round's columns are cleared in all slots because a team
        // number of 0 marks an unused series.
        m_seriesTeams[slot][round - 1] = m_seriesTeams[slot][4 + round - 1] = 0;
        m_seriesWins[slot][round - 1] = m_seriesWins[slot][4 + round - 1] = 0;
    }
    const int length = RoundLength(round);
    auto setSeries = [&](int slot, const CTeam* a, const CTeam* b) {
        m_seriesTeams[slot][round - 1] = a->m_number;
        m_seriesTeams[slot][4 + round - 1] = b->m_number;
        SchedulePlayoffSeries(a->m_number, b->m_number, length);
    };
    CTeamArray& first = g_playoffQualifiers[0];
    CTeamArray& second = g_playoffQualifiers[1];
    // One team in the first list means the two sub-leagues meet in a single series, kept in slot
    // 0.
    if (first.GetSize() == 1) {
        if (second.GetSize() < 1) return;
        first.Add(CopyTeam(second[0]));
        setSeries(0, second[0], first[0]);
        return;
    }
    for (int s = 0; s < 2; ++s) {
        CTeamArray& q = g_playoffQualifiers[s];
        if (q.GetSize() == 2) {
            setSeries(s, q[1], q[0]);
        } else if (q.GetSize() == 4) {
            // Best meets worst and second meets third. Sub-league 0 takes slots 0 and 1,
            // sub-league 1 takes slots 2 and 3; AdvancePlayoffRound relies on this order to put
            // winners back into the right list.
            setSeries(2 * s, q[3], q[0]);
            setSeries(2 * s + 1, q[2], q[1]);
        }
    }
}

void SchedulePlayoffSeries(int teamA, int teamB, int length) {
    // The first round starts two days after the current day, later rounds one day after. With day
    // 180 as the current day, a first-round series of five falls on days 182, 183, 185, 186 and
    // 187.
    const int d = g_league->m_currentDay + (g_league->m_playoffRound == 1 ? 2 : 1);
    struct Game {
        int offset;
        bool aHome;
    };
    // Team B is the better seed in the pairings within a sub-league. It hosts the last three games
    // of five, and in a series of seven the first two and the last two. Any other length schedules
    // nothing.
    static const Game kFive[] = {{0, true}, {1, true}, {3, false}, {4, false}, {5, false}};
    static const Game kSeven[] = {{0, false}, {1, false}, {3, true}, {4, true}, {5, true}, {7, false}, {8, false}};
    const Game* games = nullptr;
    int count = 0;
    if (length == 5) {
        games = kFive;
        count = 5;
    } else if (length == 7) {
        games = kSeven;
        count = 7;
    }
    CScheduleDay* day = new CScheduleDay;
    for (int i = 0; i < count; ++i) {
        const int n = d + games[i].offset;
        *day = CScheduleDay();
        // Each day is loaded before a game is added and then saved, so games already placed there
        // by another series stay.
        day->Load(n);
        if (games[i].aHome)
            AddPlayoffGameToDay(teamB, teamA, day);
        else
            AddPlayoffGameToDay(teamA, teamB, day);
        day->m_extraGames = 1;
        day->Save(n);
    }
    delete day;
}

void AddPlayoffGameToDay(int visitor, int home, CScheduleDay* day) {
    for (CScheduledGame& slot : day->m_games) {
        if (slot.m_gameId != 0) continue;
        slot.m_homeTeam = static_cast<uint8_t>(home);
        slot.m_visitorTeam = static_cast<uint8_t>(visitor);
        slot.m_gameId = TakeGameId(*g_league);
        return;
    }
}

void CLeague::RecordPlayoffWin(int team) {
    const int round = m_playoffRound;
    if (round < 1 || round > 4) return;
    const int needed = WinsNeeded(RoundLength(round));
    for (int slot = 0; slot < 4; ++slot) {
        if (m_seriesTeams[slot][round - 1] == team) ++m_seriesWins[slot][round - 1];
        if (m_seriesTeams[slot][4 + round - 1] == team) ++m_seriesWins[slot][4 + round - 1];
    }
    for (int slot = 0; slot < 4; ++slot) {
        if (m_seriesTeams[slot][round - 1] != team && m_seriesTeams[slot][4 + round - 1] != team) continue;
        // Once either side has its majority, the games still ahead of this team are removed.
        // Clearing them by one team is enough, since a slot holds both opponents.
        if (m_seriesWins[slot][round - 1] > needed || m_seriesWins[slot][4 + round - 1] > needed)
            DropRemainingSeriesGames(team);
    }
    Save();
}

void DropRemainingSeriesGames(int team) {
    CScheduleDay* day = new CScheduleDay;
    // Five days cover what can be left of a series. A series of seven won in four games ends at
    // offset 4, leaving offsets 5, 7 and 8, which are 1, 3 and 4 days ahead.
    for (int n = g_league->m_currentDay + 1; n <= g_league->m_currentDay + 5; ++n) {
        *day = CScheduleDay();
        day->Load(n);
        for (CScheduledGame& slot : day->m_games) {
            if (slot.m_homeTeam != team && slot.m_visitorTeam != team) continue;
            slot.m_gameId = 0;
            slot.m_homeTeam = 0;
            slot.m_visitorTeam = 0;
            break;
        }
        day->Save(n);
    }
    delete day;
}

bool CLeague::IsPlayoffRoundComplete() {
    const int round = m_playoffRound;
    if (round < 1 || round > 4) return true;
    const int needed = WinsNeeded(RoundLength(round));
    for (int slot = 0; slot < 4; ++slot) {
        // Slots without a team do not hold up the round.
        if (m_seriesTeams[slot][round - 1] == 0) continue;
        if (m_seriesWins[slot][round - 1] <= needed && m_seriesWins[slot][4 + round - 1] <= needed) return false;
    }
    return true;
}

// Call this only when IsPlayoffRoundComplete is true: the number of winners alone decides what
// follows, so an unfinished round could be taken for a smaller one.
void CLeague::AdvancePlayoffRound() {
    const int round = m_playoffRound;
    if (round < 1 || round > 4) return;
    const int needed = WinsNeeded(RoundLength(round));
    g_sortDescending = 1;
    int winners[4] = {};
    int count = 0;
    for (int slot = 0; slot < 4; ++slot) {
        const int a = m_seriesTeams[slot][round - 1];
        const int b = m_seriesTeams[slot][4 + round - 1];
        if (a != 0 && m_seriesWins[slot][round - 1] > needed)
            winners[count++] = a;
        else if (b != 0 && m_seriesWins[slot][4 + round - 1] > needed)
            winners[count++] = b;
    }
    auto loaded = [](int number) {
        CTeam* team = new CTeam;
        team->Load(number);
        return team;
    };
    if (count == 4) {
        // Winners were collected in slot order, so with four of them the first two belong to
        // sub-league 0 and the last two to sub-league 1.
        g_playoffQualifiers[0].Add(loaded(winners[0]));
        g_playoffQualifiers[0].Add(loaded(winners[1]));
        g_playoffQualifiers[1].Add(loaded(winners[2]));
        g_playoffQualifiers[1].Add(loaded(winners[3]));
        ++m_playoffRound;
        SeedPlayoffRound();
    } else if (count == 2) {
        g_playoffQualifiers[0].Add(loaded(winners[0]));
        g_playoffQualifiers[1].Add(loaded(winners[1]));
        ++m_playoffRound;
        SeedPlayoffRound();
    } else if (count == 1) {
        // A single winner means the final is over, and its team becomes champion.
        m_seasonOver = 1;
        m_championTeam = static_cast<int16_t>(winners[0]);
        SelectPlayersOfTheYear();
    }
    g_playoffQualifiers[0].DeleteAll();
    g_playoffQualifiers[1].DeleteAll();
    Save();
}
