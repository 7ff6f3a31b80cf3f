#include "replay/Placement.h"

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "data/League.h"
#include "data/Player.h"
#include "scorebook/RecordCheck.h"
#include "setup/StatsDatabase.h"
#include "ui/helpers/Helpers.h"

namespace {

// The club a database line belongs to: its team code and league code both
// match, exactly; the last match wins, 0 none.
int LineTeam(const CString& line, const std::vector<CImportClub>& clubs) {
    const CString teamCode = ImportField(line, 3);
    const CString leagueCode = ImportField(line, 4);
    int found = 0;
    for (const CImportClub& club : clubs)
        if (TextEquals(leagueCode, club.league) && TextEquals(teamCode, club.code)) found = club.number;
    return found;
}

// The club of the last of the year's lines of one player that names a club
// of the league; 0 when none does. Every line is read, whatever the order.
int LastYearTeam(const CImportLineArray& lines, int year, const CString& id, const std::vector<CImportClub>& clubs) {
    int team = 0;
    for (int i = 0; i < lines.GetSize(); ++i) {
        const CString& line = lines[i]->m_text;
        if (ImportInt(ImportFieldView(line, 2)) != year || !TextEquals(ImportField(line, 1), id)) continue;
        const int matched = LineTeam(line, clubs);
        if (matched > 0) team = matched;
    }
    return team;
}

}  // namespace

namespace {

// How much of a man's year one of his lines holds: its at-bats, or as a
// pitcher the batters he put out or gave a hit (three an inning and his
// hits), which is what makes a pitcher of him.
int LineWork(const CString& line, bool pitching) {
    if (!pitching) return ImportCount(ImportFieldView(line, 6));
    return 3 * ImportCount(ImportFieldView(line, 12)) + ImportCount(ImportFieldView(line, 13));
}

}  // namespace

// The IDs of the year's batting lines, then of its pitching lines, in the
// order found, each with the club of the league where his lines hold the
// most of his year (a tie to the club of the earlier line). Lines of other
// years may stand anywhere: the database may be ordered by year or by
// player.
void CollectYearIds(int year, const std::vector<CImportClub>& clubs) {
    // Each man's clubs of the league in the order of his lines, with his
    // work there; keyed by his ID in capitals.
    std::unordered_map<std::string, std::vector<std::pair<int, long long>>> work;
    const int known = g_importIds.GetSize();
    for (int i = 0; i < known; ++i) {
        CString key = g_importIds[i]->m_id;
        key.MakeUpper();
        work.try_emplace(key.str());
    }
    for (const bool pitching : {false, true}) {
        const CImportLineArray& lines = pitching ? g_importPitchingLines : g_importBattingLines;
        for (int i = 0; i < lines.GetSize(); ++i) {
            const CString& line = lines[i]->m_text;
            if (ImportInt(ImportFieldView(line, 2)) != year) continue;
            const CString id = ImportField(line, 1);
            CString key = id;
            key.MakeUpper();
            auto [entry, isNew] = work.try_emplace(key.str());
            if (isNew) {
                auto* placed = new CImportId;
                placed->m_id = id;
                g_importIds.Add(placed);
            }
            const int team = LineTeam(line, clubs);
            if (team == 0) continue;
            auto& clubsOf = entry->second;
            auto at = std::find_if(clubsOf.begin(), clubsOf.end(), [team](const auto& c) { return c.first == team; });
            if (at == clubsOf.end()) at = clubsOf.insert(clubsOf.end(), {team, 0});
            at->second += LineWork(line, pitching);
        }
    }
    for (int i = known; i < g_importIds.GetSize(); ++i) {
        CString key = g_importIds[i]->m_id;
        key.MakeUpper();
        const auto& clubsOf = work[key.str()];
        const std::pair<int, long long>* most = nullptr;
        for (const auto& club : clubsOf)
            if (!most || club.second > most->second) most = &club;
        g_importIds[i]->m_team = most ? most->first : 0;
    }
}

void LoadImportTeams() {
    g_importTeams.DeleteAll();
    for (int n = 1; n <= g_league->m_teamCount; ++n) {
        auto* team = new CTeam;
        team->Load(n);
        g_importTeams.Add(team);
    }
}

// The league's clubs as the database names them, from g_importTeams: each
// team of a sub-league with its code and the sub-league's code, in the order
// of the sub-leagues and their team numbers.
std::vector<CImportClub> LeagueClubs() {
    std::vector<CImportClub> clubs;
    for (int s = 0; s < g_league->m_subLeagueCount && s < 2; ++s) {
        const CSubLeague& sub = g_league->m_subLeagues[s];
        const CString leagueCode = FieldText(sub.m_abbreviation, sizeof sub.m_abbreviation);
        for (int n = sub.m_firstTeam < 1 ? 1 : sub.m_firstTeam; n <= sub.m_lastTeam && n <= g_importTeams.GetSize(); ++n) {
            const CTeam& team = *g_importTeams[n - 1];
            clubs.push_back({n, FieldText(team.m_abbreviation, 5), leagueCode, FieldText(team.m_city, sizeof team.m_city)});
        }
    }
    return clubs;
}

void JoinTeam(int number, const CPlayer& player) {
    auto team = std::make_unique<CTeam>();
    team->Load(number);
    team->AddPlayer(player.m_id);
    team->Save(number);
}

void CollectSeasonPlayerIds(int year) {
    LoadImportTeams();
    const std::vector<CImportClub> clubs = LeagueClubs();
    CollectYearIds(year, clubs);
    g_importTeams.DeleteAll();
}

void CollectRookieIds() {
    const int year = g_league->m_year;
    for (int i = 0; i < g_importMasterLines.GetSize(); ++i) {
        const CString& line = g_importMasterLines[i]->m_text;
        if (ImportInt(ImportField(line, 8)) != year) continue;
        auto* entry = new CImportId;
        entry->m_id = ImportField(line, 0);
        g_importIds.Add(entry);
    }
    LoadImportTeams();
    const std::vector<CImportClub> clubs = LeagueClubs();
    for (int i = 0; i < g_importIds.GetSize(); ++i) {
        CImportId* entry = g_importIds[i];
        entry->m_team = LastYearTeam(g_importBattingLines, year, entry->m_id, clubs);
        if (entry->m_team == 0) entry->m_team = LastYearTeam(g_importPitchingLines, year, entry->m_id, clubs);
    }
    g_importTeams.DeleteAll();
}
