// Division standings, games behind, magic numbers, the completion tests of a
// day and of the regular season, and the league's batting totals.

#include "season/Standings.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "data/League.h"
#include "data/Player.h"
#include "data/Schedule.h"
#include "ui/Comparators.h"
#include "ui/helpers/Helpers.h"

void ComputeDivisionStandings(CTeamArray& teams, bool rankAndSave) {
    const int n = teams.GetSize();
    if (n == 0) return;
    teams.Sort(LessByTeamWinPct);
    CTeam* reference = teams[0];
    reference->m_gamesBehind = 0;
    for (int i = 1; i < n; ++i) {
        CTeam* team = teams[i];
        team->m_gamesBehind = (reference->m_wins - team->m_wins) + (team->m_gamesPlayed - reference->m_gamesPlayed) * 0.5;
    }
    g_sortDescending = 0;
    teams.Sort(LessByGamesBehind);
    // The winning percentage may pick a reference who is not the leader
    // (teams with different games played); measure everyone from the leader.
    const double first = teams[0]->m_gamesBehind;
    if (first < 0)
        for (int i = 0; i < n; ++i) teams[i]->m_gamesBehind += -first;
    if (!rankAndSave) return;
    for (int i = 0; i < n; ++i) {
        CTeam* team = teams[i];
        if (team->m_gamesBehind == 0) {
            // A division of one team has no runner-up: nothing stands
            // between it and the title but its own remaining games.
            const double runnerUp = n > 1 ? teams[1]->m_gamesBehind : 0;
            team->m_magicNumber = static_cast<int16_t>(g_league->m_gamesPerSeason - team->m_gamesPlayed - RoundHalfUp(runnerUp));
            team->m_divisionPosition = 1;
        } else {
            team->m_magicNumber = 1000;
            team->m_divisionPosition = static_cast<uint8_t>(i + 1);
        }
        team->Save(team->m_number);
    }
}

void LoadDivisionTeams(CTeamArray& teams, int subLeague, int division) {
    const CSubLeague& sub = g_league->m_subLeagues[subLeague];
    for (int slot = 0; slot < 10; ++slot) {
        const int number = sub.m_divisionTeams[division][slot];
        if (number == 0) continue;
        CTeam* team = new CTeam;
        team->Load(number);
        teams.Add(team);
    }
}

void UpdateAllStandings() {
    g_sortDescending = 1;
    CTeamArray teams;
    for (int s = 0; s < g_league->m_subLeagueCount && s < 2; ++s) {
        const int divisions = g_league->m_subLeagues[s].m_divisionCount;
        for (int d = 0; d < divisions && d < 4; ++d) {
            teams.DeleteAll();
            LoadDivisionTeams(teams, s, d);
            ComputeDivisionStandings(teams, true);
        }
    }
    teams.DeleteAll();
}

bool IsRegularSeasonComplete() {
    int scheduled[256] = {};
    // Asked at the end of every day: the 365 days are read in one go, each
    // day's record as an empty day where the file ends.
    constexpr int kDays = 365;
    const std::vector<unsigned char> empty = EncodeRecord(CScheduleDay(), CScheduleDay::kSize);
    std::vector<unsigned char> bytes;
    bytes.reserve(static_cast<size_t>(kDays) * CScheduleDay::kSize);
    for (int n = 1; n <= kDays; ++n) bytes.insert(bytes.end(), empty.begin(), empty.end());
    ReadRecordBytes(LeagueFilePath("schedule.dat"), CScheduleDay::kSize, bytes.data(), static_cast<int>(bytes.size()));
    CScheduleDay* day = new CScheduleDay;
    for (int n = 1; n <= kDays; ++n) {
        DecodeRecord(*day, bytes.data() + static_cast<size_t>(n - 1) * CScheduleDay::kSize, CScheduleDay::kSize);
        for (const CScheduledGame& game : day->m_games) {
            if (game.m_gameId == 0) continue;
            ++scheduled[game.m_homeTeam];
            ++scheduled[game.m_visitorTeam];
        }
    }
    delete day;
    bool complete = true;
    for (int number = 1; number <= g_league->m_teamCount && complete; ++number) {
        CTeam* team = new CTeam;
        team->Load(number);
        if (team->m_gamesPlayed < scheduled[number] || scheduled[number] == 0) complete = false;
        delete team;
    }
    return complete;
}

bool AreAllGamesPlayed(const CScheduleDay& day) {
    for (const CScheduledGame& game : day.m_games)
        if (game.m_gameId != 0 && game.m_played == 0) return false;
    return true;
}

bool AnyGameLeftToPlay() {
    CScheduleDay day;
    for (int d = g_league->m_currentDay < 1 ? 1 : g_league->m_currentDay; d <= 365; ++d) {
        day.Load(d);
        if (!AreAllGamesPlayed(day)) return true;
    }
    return false;
}

CLeagueTotals TotalsOfReferenceLines(bool drawnWalks) {
    CLeagueTotals sum;
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        const CPlayer* player = g_allPlayers[i];
        if (!player || player->m_retired) continue;
        const auto& ref = player->m_referenceBatting;
        sum.m_atBats += ref.m_atBats;
        sum.m_hits += ref.m_hits;
        sum.m_doubles += ref.m_doubles;
        sum.m_triples += ref.m_triples;
        sum.m_homeRuns += ref.m_homeRuns;
        sum.m_walks += drawnWalks ? std::max(0, ref.m_walks - ref.m_intentionalWalks) : ref.m_walks;
        sum.m_strikeouts += ref.m_strikeouts;
        sum.m_hitByPitch += ref.m_hitByPitch;
    }
    sum.m_plateAppearances = sum.m_atBats + sum.m_walks + sum.m_hitByPitch;
    if (sum.m_atBats > 0) sum.m_average = static_cast<double>(sum.m_hits) / sum.m_atBats;
    return sum;
}

void CLeague::RecalculateTotals() {
    const CLeagueTotals sum = TotalsOfReferenceLines();
    if (sum.m_atBats <= 0) return;
    m_leagueTotals = sum;
}

// A season is drawn against the totals it began with: a league whose men hit
// .240 against totals of .260 plays .222, and totals taken from that season
// alone would make the next one .260 again, and so on by turns. Each rate
// moved to the geometric mean of the old totals' and the season's is the
// level its men stand at, which the next season plays back.
void CLeague::MoveTotalsTowardPlayedSeason(const CLeagueTotals& played) {
    const CLeagueTotals old = m_leagueTotals;
    if (played.m_atBats <= 0 || old.m_atBats <= 0) return;
    auto between = [&](int32_t before, int32_t season) {
        if (before <= 0 || season <= 0) return season;
        const double rate = std::sqrt(static_cast<double>(before) / old.m_atBats * season / played.m_atBats);
        return static_cast<int32_t>(RoundHalfUp(rate * played.m_atBats));
    };
    m_leagueTotals = CLeagueTotals::CountByCount(played.m_atBats, old, played, between);
}

CTeamArray g_standingsView;

void ComputeStandingsView(bool rank) {
    CTeamArray& teams = g_standingsView;
    const int n = teams.GetSize();
    if (n == 0) return;
    if (n > 1 || !rank) {
        ComputeDivisionStandings(teams, false);
    } else {
        teams[0]->m_gamesBehind = 0;
        g_sortDescending = 0;
    }
    if (!rank) return;
    for (int i = 0; i < n; ++i) {
        CTeam* team = teams[i];
        if (n > 1) {
            team->m_magicNumber = team->m_gamesBehind != 0
                                      ? 1000
                                      : static_cast<int16_t>(g_league->m_gamesPerSeason - team->m_gamesPlayed -
                                                             RoundHalfUp(teams[1]->m_gamesBehind));
        }
        team->m_divisionPosition = static_cast<uint8_t>(team->m_gamesBehind > 0 ? i + 1 : 1);
    }
}

CString TeamShortName(const CTeam* team) {
    CString nickname = FieldText(team->m_nickname, 50);
    return nickname.IsEmpty() ? FieldText(team->m_city, 50) : nickname;
}

CString GamesBehindText(double gamesBehind) {
    if (gamesBehind == 0) return "-";
    CString text = FormatFixed(gamesBehind, 1);
    if (text.Right(1) == "0") text = text.Left(text.GetLength() - 2);
    return text;
}

CString StreakText(int streak) {
    if (streak > 0) return "W" + IntToText(streak);
    if (streak < 0) return "L" + IntToText(-streak);
    return " ";
}
