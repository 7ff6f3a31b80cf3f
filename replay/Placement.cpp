#include "replay/Placement.h"

#include <algorithm>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "data/FieldText.h"
#include "data/League.h"
#include "data/Player.h"
#include "replay/StatsDatabase.h"
#include "ui/helpers/Helpers.h"

namespace {

// The club a database line belongs to: its team code and league code both
// match, exactly; the last match wins, 0 none. The team code is field
// teamField (the fielding file's stands a field later), the league's the next.
int LineTeam(const CString& line, const std::vector<CImportClub>& clubs, int teamField = 3) {
    const CString teamCode = ImportField(line, teamField);
    const CString leagueCode = ImportField(line, teamField + 1);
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

namespace {

// The fielding file's positions as the placement counts them: catcher,
// first, second, third, short, and the outfield as one.
constexpr int kFieldGroups = 6;
int FieldGroup(int position) {
    if (position >= 2 && position <= 6) return position - 2;
    return position >= 7 && position <= 9 ? 5 : -1;
}

// A man's part of the year with one club of the league: his work there (as
// LineWork counts it), his games, and his games at each position, the
// outfield as the more of its one line and its three spots.
struct CClubPart {
    int team = 0;
    bool lined = false;  // a batting or pitching line names the club
    long long work = 0;
    int games = 0;
    int fielded[kFieldGroups] = {};
    int outfieldLine = 0, outfieldSpots = 0;
};

// A man's year: his parts with the league's clubs in the order of his
// lines, his games in all, his games in the field and as a pitcher, and the
// positions he fielded anywhere (where the import rates him).
struct CManYear {
    std::vector<CClubPart> parts;
    int games = 0, fieldGames = 0, pitchGames = 0;
    bool rated[kFieldGroups] = {};
    int team = 0;  // the club he is placed with
    // A man of the field more than of the mound: his placement and the room
    // of his year follow the positions he plays.
    bool Fielder() const { return fieldGames > pitchGames; }
    const CClubPart* PartWith(int club) const {
        for (const CClubPart& part : parts)
            if (part.team == club) return &part;
        return nullptr;
    }
    int GamesWith(int club) const {
        const CClubPart* part = PartWith(club);
        return part ? part->games : 0;
    }
};

CClubPart& PartOf(CManYear& man, int team) {
    for (CClubPart& part : man.parts)
        if (part.team == team) return part;
    man.parts.push_back({});
    man.parts.back().team = team;
    return man.parts.back();
}

// The games of a club at its positions that its men's own lines with it do
// not hold (lines of men placed elsewhere) and that the rest of its men's
// years cannot take, the position of the most open games served first. A
// fielder placed with it may play as much as the computer's usage of a
// replayed man lets him, a tenth past the games of his year and ten more:
// what he has left beyond his own games with the club goes to the positions
// he fielded that year.
constexpr double kShareOfHisYearsGames = 1.1;
constexpr double kSpareGames = 10;
double UncoveredGames(int club, const std::vector<CManYear>& men) {
    double open[kFieldGroups] = {};
    for (const CManYear& man : men) {
        if (man.team == club) continue;
        if (const CClubPart* part = man.PartWith(club))
            for (int g = 0; g < kFieldGroups; ++g) open[g] += part->fielded[g];
    }
    std::vector<std::pair<const CManYear*, double>> room;
    for (const CManYear& man : men) {
        if (man.team != club || !man.Fielder()) continue;
        const double left = kShareOfHisYearsGames * man.games + kSpareGames - man.GamesWith(club);
        if (left > 0) room.push_back({&man, left});
    }
    int order[kFieldGroups];
    for (int g = 0; g < kFieldGroups; ++g) order[g] = g;
    std::stable_sort(order, order + kFieldGroups, [&open](int a, int b) { return open[a] > open[b]; });
    double uncovered = 0;
    for (const int g : order) {
        double need = open[g];
        for (auto& [man, left] : room) {
            if (need <= 0) break;
            if (!man->rated[g]) continue;
            const double taken = std::min(need, left);
            left -= taken;
            need -= taken;
        }
        uncovered += need;
    }
    return uncovered;
}

// A man whose year was split between clubs goes with the club of most of it,
// unless a club of his lines has games at his positions nobody of its own
// can play: then he goes where he leaves the fewer such games, when what he
// spares there passes the games of his own line he gives up beside his club
// of most (a regular whose clubs both cover themselves stays with his club).
// The man of the most spared goes first, then the others as the clubs stand
// after him.
void PlaceWhereNeeded(std::vector<CManYear>& men) {
    for (size_t moves = 0; moves < men.size(); ++moves) {
        CManYear* chosen = nullptr;
        int chosenTeam = 0;
        double most = 0;
        for (CManYear& man : men) {
            if (!man.Fielder() || man.team == 0) continue;
            const int placed = man.team;
            for (const CClubPart& part : man.parts) {
                if (part.team == placed || !part.lined) continue;
                const double before = UncoveredGames(placed, men) + UncoveredGames(part.team, men);
                man.team = part.team;
                const double after = UncoveredGames(placed, men) + UncoveredGames(part.team, men);
                man.team = placed;
                const double spared = before - after - std::max(0, man.GamesWith(placed) - part.games);
                if (spared > most) most = spared, chosen = &man, chosenTeam = part.team;
            }
        }
        if (!chosen) return;
        chosen->team = chosenTeam;
    }
}

}  // namespace

// The IDs of the year's batting lines, then of its pitching lines, in the
// order found, each with the club of the league where his lines hold the
// most of his year (a tie to the club of the earlier line), or where his
// positions need him (PlaceWhereNeeded). Lines of other years may stand
// anywhere: the database may be ordered by year or by player.
void CollectYearIds(int year, const std::vector<CImportClub>& clubs) {
    // Each man's year, keyed by his ID in capitals.
    std::unordered_map<std::string, size_t> index;
    std::vector<CManYear> men;
    auto manOf = [&](const CString& id) -> CManYear& {
        CString key = id;
        key.MakeUpper();
        auto [entry, isNew] = index.try_emplace(key.str(), men.size());
        if (isNew) men.emplace_back();
        return men[entry->second];
    };
    const int known = g_importIds.GetSize();
    for (int i = 0; i < known; ++i) manOf(g_importIds[i]->m_id);
    for (const bool pitching : {false, true}) {
        const CImportLineArray& lines = pitching ? g_importPitchingLines : g_importBattingLines;
        for (int i = 0; i < lines.GetSize(); ++i) {
            const CString& line = lines[i]->m_text;
            if (ImportInt(ImportFieldView(line, 2)) != year) continue;
            const CString id = ImportField(line, 1);
            const size_t before = men.size();
            CManYear& man = manOf(id);
            if (men.size() > before) {
                auto* placed = new CImportId;
                placed->m_id = id;
                g_importIds.Add(placed);
            }
            if (!pitching) man.games += ImportCount(ImportFieldView(line, 5));
            const int team = LineTeam(line, clubs);
            if (team == 0) continue;
            CClubPart& part = PartOf(man, team);
            part.lined = true;
            part.work += LineWork(line, pitching);
            if (!pitching) part.games += ImportCount(ImportFieldView(line, 5));
        }
    }
    for (int i = 0; i < g_importFieldingLines.GetSize(); ++i) {
        const CString& line = g_importFieldingLines[i]->m_text;
        if (ImportInt(ImportFieldView(line, 3)) != year) continue;
        CString key = ImportField(line, 1);
        key.MakeUpper();
        const auto found = index.find(key.str());
        if (found == index.end()) continue;
        CManYear& man = men[found->second];
        const int position = FieldingPositionCode(ImportField(line, 2));
        const int games = ImportCount(ImportFieldView(line, 6));
        const int group = FieldGroup(position);
        if (position == 1) man.pitchGames += games;
        if (group < 0) continue;
        man.fieldGames += games;
        man.rated[group] = true;
        const int team = LineTeam(line, clubs, 4);
        if (team == 0) continue;
        CClubPart& part = PartOf(man, team);
        if (group < 5)
            part.fielded[group] += games;
        else
            (position == 8 && TextEquals(ImportField(line, 2), "OF") ? part.outfieldLine : part.outfieldSpots) += games;
        part.fielded[5] = std::max(part.outfieldLine, part.outfieldSpots);
    }
    for (CManYear& man : men) {
        const CClubPart* most = nullptr;
        for (const CClubPart& part : man.parts)
            if (part.lined && (!most || part.work > most->work)) most = &part;
        man.team = most ? most->team : 0;
    }
    PlaceWhereNeeded(men);
    for (int i = known; i < g_importIds.GetSize(); ++i) g_importIds[i]->m_team = manOf(g_importIds[i]->m_id).team;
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
