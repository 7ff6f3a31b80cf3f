#include "replay/Import.h"
#include "replay/HistoricSeason.h"

#include <cctype>
#include <algorithm>
#include <iterator>
#include <climits>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "data/Contracts.h"
#include "data/FieldText.h"
#include "data/League.h"
#include "data/Player.h"
#include "data/Startup.h"
#include "platform/files/File.h"
#include "replay/Rating.h"
#include "replay/RealLines.h"
#include "replay/StatsDatabase.h"
#include "ui/helpers/Helpers.h"
#include "ui/toolkit/MessageBox.h"
#include "ui/toolkit/PathMessage.h"
#include "ui/toolkit/Screen.h"

CImportIdList g_importIds;
CTeamArray g_importTeams;

namespace {

constexpr int kLastImportYear = 1998;
constexpr int kNameWidth = 15;
constexpr double kDefaultFieldingPct = 0.93;
// A club plays with nine in its batting order and a pitcher of its own,
// the designated hitter's lineup included.
constexpr int kFewestClubPlayers = 10;

int16_t Saturated16(long long value) {
    return static_cast<int16_t>(value < INT16_MIN ? INT16_MIN : (value > INT16_MAX ? INT16_MAX : value));
}

// "SMITH" becomes "Smith", at most the name field's width.
void CopyName(const CString& upper, char* field) {
    CString name = upper;
    name.MakeLower();
    CString first = name.Left(1);
    first.MakeUpper();
    CopyToField(first + name.Mid(1), field, kNameWidth);
}

// A hand from the database: an empty field is right-handed and "B" (both)
// a switch hitter. Anything the player record cannot hold reads as right.
char BattingHand(const CString& field) {
    const char c = field.IsEmpty() ? 'R' : field[0];
    if (c == 'B' || c == 'S') return 'S';
    return c == 'L' ? 'L' : 'R';
}

char ThrowingHand(const CString& field) { return !field.IsEmpty() && field[0] == 'L' ? 'L' : 'R'; }

// The master line of an ID, upper-cased; the header line is never taken.
bool FindMasterLine(const CString& id, CString& found) {
    for (int i = 1; i < g_importMasterLines.GetSize(); ++i) {
        CString line = g_importMasterLines[i]->m_text;
        line.MakeUpper();
        if (TextEquals(ImportField(line, 0), id)) {
            found = line;
            return true;
        }
    }
    return false;
}

// A new player from the master line of entry `index` of the ID list: id,
// names, hands, birth date and age at the league's date in year. Null when
// the database has no master line for the ID, when the same ID in another
// case came earlier (one real player is made once), or when the league holds
// all the players it can. The busy banner counts the entries left.
std::unique_ptr<CPlayer> NewImportedPlayer(int index, int year) {
    CImportId& entry = *g_importIds[index];
    entry.m_id.MakeUpper();
    for (int k = 0; k < index; ++k)
        if (TextEquals(g_importIds[k]->m_id, entry.m_id)) return nullptr;
    CString line;
    if (g_allPlayers.GetSize() >= kMostPlayers || !FindMasterLine(entry.m_id, line)) return nullptr;
    const int left = g_importIds.GetSize() - index;
    auto player = std::make_unique<CPlayer>();
    player->m_id = static_cast<int16_t>(g_allPlayers.GetSize() + 1);
    player->m_isFreeAgent = 1;
    // His percentages come from his real lines: a league played on from his
    // year reads them as its replay did (CFieldingCheck).
    player->m_realPercentages = 1;
    // The names, hands and birth date are read without a comma appended: a
    // line that ends with the birth year gives no birth year.
    CopyName(CsvField(1, line), player->m_lastName);
    CopyName(CsvField(2, line), player->m_firstName);
    player->m_bats = BattingHand(CsvField(3, line));
    player->m_throws = ThrowingHand(CsvField(4, line));
    player->m_birthMonth = Saturated16(ImportInt(CsvField(5, line)));
    player->m_birthDay = Saturated16(ImportInt(CsvField(6, line)));
    player->m_birthYear = Saturated16(ImportInt(CsvField(7, line)));

    int age = player->m_birthYear > 1800 ? year - player->m_birthYear : 0;
    if (player->m_birthMonth > g_league->m_month ||
        (player->m_birthMonth == g_league->m_month && player->m_birthDay > g_league->m_dayOfMonth))
        --age;
    // A player record holds ages 0 to 99; a missing or odd birth date must not
    // make the league unreadable.
    player->m_age = static_cast<int16_t>(age < 0 ? 0 : (age > 99 ? 99 : age));

    const CString firstName = FieldText(player->m_firstName, kNameWidth);
    ShowPleaseWait(firstName.Left(1) + "." + FieldText(player->m_lastName, kNameWidth) + " (" + IntToText(left) +
                   " left)");
    return player;
}

// The rates of the leagues a man played his year in, each league's by his
// share of the year there; nothing known where he has no share.
CLeagueRates RatesOfHisLeagues(const std::map<std::string, long long>& weights,
                               const std::map<std::string, CLeagueRates>& leagues) {
    CLeagueRates mix;
    long long total = 0;
    for (const auto& [code, weight] : weights)
        if (weight > 0 && leagues.count(code)) total += weight;
    if (total <= 0) return mix;
    for (const auto& [code, weight] : weights) {
        const auto league = leagues.find(code);
        if (weight <= 0 || league == leagues.end()) continue;
        const double share = static_cast<double>(weight) / static_cast<double>(total);
        const CLeagueRates& r = league->second;
        mix.hits += share * r.hits;
        mix.doubles += share * r.doubles;
        mix.triples += share * r.triples;
        mix.homeRuns += share * r.homeRuns;
        mix.walks += share * r.walks;
        mix.strikeouts += share * r.strikeouts;
    }
    return mix;
}

// The league code of the most of a man's year; "" for none.
std::string LeagueOfMost(const std::map<std::string, long long>& weights) {
    std::string most;
    long long mostWeight = 0;
    for (const auto& [code, weight] : weights)
        if (weight > mostWeight) most = code, mostWeight = weight;
    return most;
}

}  // namespace

// A position letter the database spells otherwise (a "5", say) leaves the
// player without a position, which no player record may hold: he takes the
// position he fielded most in the season, a pitcher the mound, and one who
// never fielded is the designated hitter.
void SettlePosition(CPlayer& player) {
    if (player.m_position >= 1 && player.m_position <= 10) return;
    int best = 0;
    for (int position = 1; position <= 9; ++position)
        if (player.m_referenceFielding[position].m_games > (best ? player.m_referenceFielding[best].m_games : 0))
            best = position;
    player.m_position = static_cast<int16_t>(player.m_isPitcher ? 1 : (best ? best : 10));
}

namespace {

// Whether club number team plays with the designated hitter, the rule of
// its sub-league that the club takes (TakeTheDhRuleOf); for a man of no
// club, whether any club of the league does.
bool ClubNumberPlaysWithDh(int team) {
    bool any = false;
    for (int l = 0; l < g_league->m_subLeagueCount; ++l) {
        const CSubLeague& sub = g_league->m_subLeagues[l];
        if (team > 0 && team >= sub.m_firstTeam && team <= sub.m_lastTeam) return sub.m_useDh != 0;
        any = any || sub.m_useDh;
    }
    return any;
}

// A club without the designated hitter has none: a man his year makes one
// (he only batted, or batted most as one for a club that had one) is shown
// where he fielded most that year, else where his lines of the years before
// name him, else at first base. He stays rated only where he fielded that
// year, so his club's lineups leave him the pinch-hitting he really did.
void PlaceWithoutTheDh(CPlayer& player, int year, const CString& id) {
    if (player.m_position != 10) return;
    int most = 0;
    for (int position = 2; position <= 9; ++position)
        if (player.m_referenceFielding[position].m_games > (most ? player.m_referenceFielding[most].m_games : 0))
            most = position;
    if (!most) most = FieldPositionOfYearsBefore(year, id);
    player.m_position = static_cast<int16_t>(most ? most : 3);
}

// The real percentage, (chances - errors) / chances, of each position where
// he has a line of the year; at an outfield spot without one, the line of
// the whole outfield the databases keep as centre field's.
void StoreRealFieldingPct(CPlayer& player) {
    const CFieldingLine* lines = player.m_referenceFielding;
    for (int position = 1; position <= 9; ++position) {
        const CFieldingLine& line = lines[position].m_totalChances > 0 || position < 7 ? lines[position] : lines[8];
        if (line.m_totalChances > 0) player.m_positionFieldingPct[position] = line.m_fieldingPct;
    }
}

// Positions 1 to 9 without a fielding percentage from the database.
void DefaultFieldingPercentages(CPlayer& player) {
    for (int position = 1; position <= 9; ++position)
        if (player.m_positionFieldingPct[position] == 0.0) player.m_positionFieldingPct[position] = kDefaultFieldingPct;
}

}  // namespace

std::vector<CImportClub> ClubsShortOfPlayers(int year, const std::vector<CImportClub>& clubs) {
    // The players the import makes: one per ID of the year, whatever the
    // case of its letters, that has a master line.
    std::unordered_set<std::string> masterIds;
    for (int i = 1; i < g_importMasterLines.GetSize(); ++i) {
        CString id = ImportField(g_importMasterLines[i]->m_text, 0);
        id.MakeUpper();
        masterIds.insert(id.str());
    }
    // The ID list is empty between imports; it serves the count and is
    // emptied again.
    g_importIds.DeleteAll();
    CollectYearIds(year, clubs);
    std::unordered_set<std::string> counted;
    std::map<int, int> players;
    for (int i = 0; i < g_importIds.GetSize(); ++i) {
        CString id = g_importIds[i]->m_id;
        id.MakeUpper();
        if (masterIds.count(id.str()) && counted.insert(id.str()).second) ++players[g_importIds[i]->m_team];
    }
    g_importIds.DeleteAll();
    std::vector<CImportClub> shortClubs;
    for (const CImportClub& club : clubs)
        if (players[club.number] < kFewestClubPlayers) shortClubs.push_back(club);
    return shortClubs;
}

bool CheckHistoricClubs(int year, const std::vector<CImportClub>& clubs) {
    const std::vector<CImportClub> shortClubs = ClubsShortOfPlayers(year, clubs);
    if (shortClubs.empty()) return true;
    // The message box holds about forty characters a line: the clubs that
    // fit, and how many more there are.
    constexpr int kLineWidth = 40;
    CString names;
    size_t named = 0;
    for (; named < shortClubs.size(); ++named) {
        const CString next = named == 0 ? shortClubs[named].city : names + ", " + shortClubs[named].city;
        const CString more = " and " + IntToText(static_cast<int>(shortClubs.size() - named - 1)) + " more";
        if (named > 0 && next.GetLength() + (named + 1 < shortClubs.size() ? more.GetLength() : 0) > kLineWidth) break;
        names = next;
    }
    if (named < shortClubs.size()) names += " and " + IntToText(static_cast<int>(shortClubs.size() - named)) + " more";
    ShowMessage("Fewer than " + IntToText(kFewestClubPlayers) + " players in the database:", names + " !");
    return false;
}

CString AskStatsDatabaseFolder(bool* unreadable) {
    if (unreadable) *unreadable = false;
    // A question answered with Esc just before leaves Back pressed, which
    // would close the entry field before a key is typed.
    g_pressedCommand = 0;
    CString folder = InputBox("Enter path of database:", "Example : C:\\STATS");
    if (folder.IsEmpty()) return folder;
    if (folder.Right(1) != "\\" && folder.Right(1) != "/") folder += "\\";
    CFile master;
    if (!master.Open(folder + "master.csv", CFile::modeRead)) {
        // A mistyped path is told by the folder and the file looked for.
        ShowPathMessage("Could not open database !", "", folder + "master.csv");
        if (unreadable) *unreadable = true;
        return CString();
    }
    master.Close();
    return folder;
}

void ClearImportLines() {
    // The fielding lines go too: nothing reads them after an import, and
    // lines kept to the end of the run are never freed.
    EmptyImportLines();
    g_importIds.DeleteAll();
}

namespace {

// The steals of a season's lines a time a batter reached first base on his
// own (a single, a walk, a pitch that hit him); 0 where they tell none.
double StealsATimeOnFirst(const CLeagueSeason& s) {
    const long long times = s.hits - s.doubles - s.triples - s.homeRuns + s.walks + s.hitByPitch;
    return times > 0 && s.stolenBases > 0 ? static_cast<double>(s.stolenBases) / times : 0;
}

// A man placed with one club plays its games alone, and the club's real
// staff stood at his part of the year with it, not at his whole year: rated
// on the whole, a pitcher who had pitched worse for the club that traded him
// away made the club that kept him better than it was, and the other way.
// He is rated on his lines with the club where another club's lines share
// his year and his club's hold innings enough to be measured on; else on
// his year. His real season stays whole.
bool RateOnHisClubsPart(const CPlayer& player, const CSeasonPitching& club) {
    return player.m_isPitcher && club.m_games > 0 && club.m_games < player.m_referencePitching.m_games &&
           club.m_innings >= kFewestMeasuredInnings;
}

}  // namespace

void ImportHistoricPlayers(int year) {
    g_nextOutfieldPosition = 7;
    if (year < 1900 || year > kLastImportYear) return;
    ShowPleaseWait("LOADING IDs");
    CollectSeasonPlayerIds(year);
    LoadImportTeams();
    const std::vector<CImportClub> clubs = LeagueClubs();
    g_importTeams.DeleteAll();
    // Each man is rated in the league he played most of his year in (its
    // rates, floors and fielding), then set among all the year's clubs.
    const CLeagueSeason whole = LeagueSeasonOfLines(year);
    const CLeagueRates wholeRates = RatesPerAtBat(whole);
    std::map<std::string, CLeagueSeason> seasons;
    std::map<std::string, CLeagueRates> leagues;
    for (const CImportClub& club : clubs)
        if (!seasons.count(club.league.str())) {
            seasons[club.league.str()] = LeagueSeasonOfLines(year, club.league);
            leagues[club.league.str()] = RatesPerAtBat(seasons[club.league.str()]);
        }
    const std::map<std::string, CYearInLeagues> yearsInLeagues = YearsInLeagues(year);
    const auto clubRunners = ClubRunnersOverTheLeagues(year);
    const int count = g_importIds.GetSize();
    for (int i = 0; i < count; ++i) {
        CImportId& entry = *g_importIds[i];
        std::unique_ptr<CPlayer> player = NewImportedPlayer(i, year);
        if (!player) continue;
        std::string id = entry.m_id.str();
        for (char& c : id) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
        const auto his = yearsInLeagues.find(id);
        const CYearInLeagues inLeagues = his != yearsInLeagues.end() ? his->second : CYearInLeagues();
        const auto own = seasons.find(LeagueOfMost(inLeagues.atBats.empty() ? inLeagues.outs : inLeagues.atBats));
        g_importLeagueSeason = own != seasons.end() && own->second.IsKnown() ? own->second : whole;
        g_importLeagueSeason.replayed = true;
        // The league replays the year: what he did with the club he joins,
        // and the position of his most games, are its to use.
        CImportPlacing placing;
        placing.positionOfMostGames = true;
        for (const CImportClub& club : clubs)
            if (club.number == entry.m_team) placing.team = club.code, placing.league = club.league;
        if (const auto runners = clubRunners.find({placing.team.str(), placing.league.str()}); runners != clubRunners.end())
            g_importLeagueSeason.clubRunners = runners->second;
        ParseFieldingLines(year, entry.m_id, player.get(), placing);
        ParseBattingLines(year, entry.m_id, player.get(), placing);
        ParsePitchingLines(year, entry.m_id, player.get(), placing);
        SettlePosition(*player);
        const CSeasonPitching clubPart = ClubPitchingOfTheYear(year, entry.m_id, placing);
        const bool onHisClubsPart = RateOnHisClubsPart(*player, clubPart);
        const CSeasonPitching wholeYear = player->m_referencePitching;
        const CPitchingLine wholeLeft = player->m_referencePitchingVsLeft;
        const CPitchingLine wholeRight = player->m_referencePitchingVsRight;
        if (onHisClubsPart) {
            player->m_referencePitching = clubPart;
            player->m_referencePitchingVsLeft = CPitchingLine();
            player->m_referencePitchingVsRight = CPitchingLine();
            DerivePitchingSplits(player.get());
        }
        DeriveRatingsFromStats(player.get());
        if (onHisClubsPart) {
            player->m_referencePitching = wholeYear;
            player->m_referencePitchingVsLeft = wholeLeft;
            player->m_referencePitchingVsRight = wholeRight;
            player->UpdateRealLifePitchingRates();
        }
        // A man of a line of centre field plays there; one of the whole
        // outfield's is given its spots in turn.
        DeriveSecondaryRatingsFromStats(player.get(), HasCentreFieldLine(year, entry.m_id) ? 0 : 1);
        if (!ClubNumberPlaysWithDh(entry.m_team)) PlaceWithoutTheDh(*player, year, entry.m_id);
        // A pitcher who never batted batted where he pitched, and the other
        // way round.
        const CLeagueRates batted = RatesOfHisLeagues(inLeagues.atBats, leagues);
        const CLeagueRates pitched =
            RatesOfHisLeagues(onHisClubsPart ? std::map<std::string, long long>{{placing.league.str(), 1}} : inLeagues.outs,
                              leagues);
        RateAmongAllClubs(player.get(), batted.hits > 0 ? batted : pitched, pitched.hits > 0 ? pitched : batted,
                          wholeRates);
        // A fan reads each man's own percentage wherever he has a line of
        // the year; the game's error check reads it as a replayed league
        // plays it.
        StoreRealFieldingPct(*player);
        player->ComputeRatingGrades();
        player->ComputeRatingLevels();
        player->ComputeValueRatings();
        DefaultFieldingPercentages(*player);
        g_league->m_freeAgencyOpen = 1;
        g_league->m_freeAgencyRound = 1;
        player->m_contract = GetContractDemand(*player, false);
        g_league->m_freeAgencyOpen = 0;
        CPlayer* added = player.release();
        g_allPlayers.Add(added);
        // His record before the count: a count never covers a record not
        // yet written.
        added->Save(added->m_id);
        WritePlayerCount(g_allPlayers.GetSize());
        added->m_isFreeAgent = 1;
        if (entry.m_team > 0) JoinTeam(entry.m_team, *added);
    }
    g_importLeagueSeason = CLeagueSeason();
    const int clubGames = ClubGamesOfLines(year, clubs);
    ClearImportLines();

    g_league->RecalculateTotals();
    g_league->m_madeFromTotals = g_league->m_leagueTotals;
    g_league->m_realStealRate = StealsATimeOnFirst(whole);
    g_league->m_replayMode = 1;
    SetHistoricSeasonShape(year, clubGames);
    g_league->SetNewLeagueFinances();
    g_league->ResetSeason(false, true);
    // Every player reaches players.dat now, free agents included, so the new
    // league reads back whole whatever happens next.
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) g_allPlayers[i]->Save(i + 1);
}

namespace {

// The share of a league's at-bats its pitchers took in the year: a league of
// the designated hitter lets them take next to none.
constexpr double kFewestPitcherAtBatShare = 0.01;

// What the majors hit in the year, in the leagues whose pitchers batted when
// the league itself plays with no designated hitter; and the steals a time
// on first of the same leagues, which its managers' sign follows, and their
// intentional walks (of the walks; none in a year that kept no count).
CLeagueTotals RealTotalsOfYear(int year, double* stealsATimeOnFirst, long long* intentionalWalks) {
    bool dh = false;
    for (const CSubLeague& sub : g_league->m_subLeagues) dh = dh || sub.m_useDh != 0;
    // A pitcher pitched in at least half the games he batted in: a
    // fielder who pitched an inning or two (a few a year in the leagues of
    // the designated hitter from the late 1970s) is no pitcher who bats.
    std::unordered_map<std::string_view, long long> pitchedGames, battedGames;
    for (int i = 0; i < g_importPitchingLines.GetSize(); ++i) {
        const CString& line = g_importPitchingLines[i]->m_text;
        if (ImportInt(ImportFieldView(line, 2)) == year)
            pitchedGames[ImportFieldView(line, 1)] += ImportCount(ImportFieldView(line, 7));
    }
    for (int i = 0; i < g_importBattingLines.GetSize(); ++i) {
        const CString& line = g_importBattingLines[i]->m_text;
        if (ImportInt(ImportFieldView(line, 2)) == year)
            battedGames[ImportFieldView(line, 1)] += ImportCount(ImportFieldView(line, 5));
    }
    std::unordered_set<std::string_view> pitchers;
    for (const auto& [id, games] : pitchedGames)
        if (2 * games >= battedGames[id]) pitchers.insert(id);
    struct Counts {
        long long first = 0, second = 0, hitByPitch = 0;  // at-bats, the pitchers' at-bats
    };
    std::map<std::string, Counts> atBats;
    for (int i = 0; i < g_importBattingLines.GetSize(); ++i) {
        const CString& line = g_importBattingLines[i]->m_text;
        if (ImportInt(ImportFieldView(line, 2)) != year) continue;
        auto& counts = atBats[std::string(ImportFieldView(line, 4))];
        const long long ab = ImportCount(ImportFieldView(line, 6));
        counts.first += ab;
        if (pitchers.count(ImportFieldView(line, 1))) counts.second += ab;
        counts.hitByPitch += ImportCount(ImportFieldView(line, 20));
    }
    CLeagueSeason real;
    auto pitchersBat = [](const Counts& counts) {
        return counts.first > 0 && counts.second >= kFewestPitcherAtBatShare * counts.first;
    };
    int batting = 0;
    for (const auto& [code, counts] : atBats) batting += pitchersBat(counts);
    const bool whole = dh || batting == 0 || batting == static_cast<int>(atBats.size());
    long long hitByPitch = 0;
    for (const auto& [code, counts] : atBats)
        if (whole || pitchersBat(counts)) hitByPitch += counts.hitByPitch;
    if (whole) {
        real = LeagueSeasonOfLines(year);
    } else {
        for (const auto& [code, counts] : atBats) {
            if (!pitchersBat(counts)) continue;
            const CLeagueSeason one = LeagueSeasonOfLines(year, code.c_str());
            real.atBats += one.atBats, real.hits += one.hits, real.doubles += one.doubles;
            real.triples += one.triples, real.homeRuns += one.homeRuns, real.walks += one.walks;
            real.strikeouts += one.strikeouts, real.hitByPitch += one.hitByPitch;
            real.stolenBases += one.stolenBases, real.intentionalWalks += one.intentionalWalks;
        }
    }
    *stealsATimeOnFirst = StealsATimeOnFirst(real);
    *intentionalWalks = std::clamp(real.intentionalWalks, 0LL, real.walks);
    if (real.atBats <= 0 || real.hits <= 0) return CLeagueTotals();
    auto count = [](long long value) { return static_cast<int32_t>(std::min<long long>(value, INT32_MAX)); };
    CLeagueTotals totals;
    totals.m_atBats = count(real.atBats);
    totals.m_hits = count(real.hits);
    totals.m_doubles = count(real.doubles);
    totals.m_triples = count(real.triples);
    totals.m_homeRuns = count(real.homeRuns);
    totals.m_walks = count(real.walks);
    totals.m_strikeouts = count(real.strikeouts);
    totals.m_hitByPitch = count(hitByPitch);
    totals.m_plateAppearances = totals.m_atBats + totals.m_walks + totals.m_hitByPitch;
    totals.m_average = static_cast<double>(totals.m_hits) / totals.m_atBats;
    return totals;
}

// Totals per at-bat; none where they count no at-bats.
CLeagueRates RatesOfTotals(const CLeagueTotals& totals) {
    if (totals.m_atBats <= 0) return {};
    const double atBats = totals.m_atBats;
    return {totals.m_hits / atBats,     totals.m_doubles / atBats, totals.m_triples / atBats,
            totals.m_homeRuns / atBats, totals.m_walks / atBats,   totals.m_strikeouts / atBats};
}

// A hitter of rate b against a pitcher of rate p in a league of rate l hits
// b * p / l, so men who stand at the level the totals have moved to (m, the
// last season's geometric mean with its totals) play m * m / l: drawn
// against m * m / r each rate, they play the real year's r.
// The year's totals with the walks its men drew: its managers walked the
// intentional ones, and a league's managers walk theirs on top of what its
// totals draw.
CLeagueTotals DrawnOfTheYear(CLeagueTotals real, long long intentionalWalks) {
    real.m_walks = static_cast<int32_t>(real.m_walks - std::clamp<long long>(intentionalWalks, 0, real.m_walks));
    real.m_plateAppearances = real.m_atBats + real.m_walks + real.m_hitByPitch;
    return real;
}

// The year's intentional walks in ten thousand of its times up.
uint16_t IntentionalWalksATenThousand(const CLeagueTotals& real, long long intentionalWalks) {
    const double timesUp = static_cast<double>(real.m_atBats) + real.m_walks + real.m_hitByPitch;
    if (!(timesUp > 0) || intentionalWalks <= 0) return 0;
    return static_cast<uint16_t>(std::min<long long>(std::llround(10000 * intentionalWalks / timesUp), 10000));
}

CLeagueTotals TotalsToPlayTheYear(const CLeagueTotals& level, const CLeagueTotals& real) {
    if (level.m_atBats <= 0 || real.m_atBats <= 0 || real.m_hits <= 0) return level;
    auto rate = [&](int32_t men, int32_t year) {
        if (men <= 0 || year <= 0) return men;
        const double m = static_cast<double>(men) / level.m_atBats, r = static_cast<double>(year) / real.m_atBats;
        return static_cast<int32_t>(std::llround(m * m / r * level.m_atBats));
    };
    CLeagueTotals totals = CLeagueTotals::CountByCount(level.m_atBats, level, real, rate);
    totals.m_playsRealYear = 1;
    return totals;
}

}  // namespace

double ErrorScaleToPlayTheYear(double scale, double played, double real) {
    if (!(played > 0) || !(real > 0)) return scale;
    const double now = scale >= CLeague::kLeastErrorScale && scale <= CLeague::kMostErrorScale ? scale : 1;
    return std::clamp(now * real / played, CLeague::kLeastErrorScale, CLeague::kMostErrorScale);
}

namespace {

// A real rookie's career rates per 550 at-bats (at-bats against), by the
// entry of the talent levels, as his parsed overall ratings hold them, and
// the rates of his best full seasons, both moved from his year's league
// (year) to the level the league's men were rated at (level); -1 for none: a
// side of no career line, or of no full season, and a pitcher's doubles and
// triples, which the parser sets to the same for every man.
struct CareerRates {
    double batting[6], pitching[6];
    double peakBatting[6], peakPitching[6];
};
// A career shorter than this tells too little of a man to aim his
// development at its rates: 2 home runs in 15 at-bats are 73 a 550, and
// held at his band's top he hit 58-72 a season. Such a man grows to the
// bottom of his levels' bands, as the league's own men do.
constexpr int kCareerToAimAt = 1000;
// A full season's at-bats, and at-bats against (about 150 innings); and how
// many of a man's full seasons make his best: the real leaders of a year
// stood at about the rate of their best three.
constexpr int kFullSeasonAtBats = 400;
constexpr int kFullSeasonAtBatsAgainst = 600;
constexpr size_t kBestSeasons = 3;

// One season's count of a rate and its at-bats (at-bats against).
struct SeasonCount {
    int count, atBats;
};

// The rate per 550 of a man's best seasons of one rate, together; -1 where
// he has no full season. Best is most, or fewest where fewer is better.
double BestSeasonsRate(std::vector<SeasonCount> seasons, bool fewerIsBetter) {
    if (seasons.empty()) return -1;
    std::sort(seasons.begin(), seasons.end(), [&](const SeasonCount& a, const SeasonCount& b) {
        const double x = static_cast<double>(a.count) * b.atBats, y = static_cast<double>(b.count) * a.atBats;
        return fewerIsBetter ? x < y : x > y;
    });
    double count = 0, atBats = 0;
    for (size_t i = 0; i < std::min(seasons.size(), kBestSeasons); ++i) count += seasons[i].count, atBats += seasons[i].atBats;
    return count / atBats * 550;
}

// The best seasons' rates of a man's real seasons at bat, by the entry of
// the talent levels (hits for the average).
void BestBattingRates(const CPlayer& p, double (&rates)[6]) {
    static constexpr uint16_t CBattingHistoryRow::*kWords[] = {&CBattingHistoryRow::m_hits, &CBattingHistoryRow::m_strikeouts};
    static constexpr uint8_t CBattingHistoryRow::*kBytes[] = {&CBattingHistoryRow::m_doubles, &CBattingHistoryRow::m_triples,
                                                              &CBattingHistoryRow::m_homeRuns, &CBattingHistoryRow::m_walks};
    std::vector<SeasonCount> seasons[6];
    for (const CBattingHistoryRow& row : p.m_battingHistory) {
        if (row.IsEmpty() || row.m_atBats < kFullSeasonAtBats) continue;
        const int counts[6] = {row.*kWords[0], row.*kBytes[0], row.*kBytes[1], row.*kBytes[2], row.*kWords[1], row.*kBytes[3]};
        for (int k = 0; k < 6; ++k) seasons[k].push_back({counts[k], row.m_atBats});
    }
    for (int k = 0; k < 6; ++k) rates[k] = BestSeasonsRate(seasons[k], k == CPlayer::RATING_K);
}

// The same of his real seasons pitched; none for doubles and triples.
void BestPitchingRates(const CPlayer& p, double (&rates)[6]) {
    std::vector<SeasonCount> seasons[6];
    for (const CPitchingHistoryRow& row : p.m_pitchingHistory) {
        const int against = 3 * row.m_innings + row.m_thirds + row.m_hits;
        if (row.IsEmpty() || against < kFullSeasonAtBatsAgainst) continue;
        const int counts[6] = {row.m_hits, 0, 0, row.m_homeRuns, row.m_strikeouts, row.m_walks};
        for (int k = 0; k < 6; ++k) seasons[k].push_back({counts[k], against});
    }
    for (int k = 0; k < 6; ++k) rates[k] = k == 1 || k == 2 ? -1 : BestSeasonsRate(seasons[k], k != CPlayer::RATING_K);
}

CareerRates CareerRatesAtLevel(const CPlayer& p, const CLeagueRates& year, const CLeagueRates& level) {
    auto moved = [&](double rate, double CLeagueRates::*k) {
        return rate >= 0 && year.*k > 0 && level.*k > 0 ? rate * level.*k / year.*k : rate;
    };
    static constexpr double CLeagueRates::*kRateOf[6] = {&CLeagueRates::hits,     &CLeagueRates::doubles,
                                                          &CLeagueRates::triples,  &CLeagueRates::homeRuns,
                                                          &CLeagueRates::strikeouts, &CLeagueRates::walks};
    CareerRates career;
    const CBattingLine& b = p.m_battingRatings[CPlayer::RATINGS_OVERALL];
    const bool batted = p.CareerAtBats() >= kCareerToAimAt;
    const double batting[6] = {moved(b.m_average * 550, &CLeagueRates::hits), moved(b.m_doubles, &CLeagueRates::doubles),
                               moved(b.m_triples, &CLeagueRates::triples), moved(b.m_homeRuns, &CLeagueRates::homeRuns),
                               moved(b.m_strikeouts, &CLeagueRates::strikeouts), moved(b.m_walks, &CLeagueRates::walks)};
    const CPitchingLine& q = p.m_pitchingRatings[CPlayer::RATINGS_OVERALL];
    const bool pitched = p.CareerOpponentAtBats() >= kCareerToAimAt;
    const double pitching[6] = {moved(q.m_averageAgainst * 550, &CLeagueRates::hits), -1, -1,
                                moved(q.m_homeRuns, &CLeagueRates::homeRuns),
                                moved(q.m_strikeouts, &CLeagueRates::strikeouts), moved(q.m_walks, &CLeagueRates::walks)};
    double bestBatting[6], bestPitching[6];
    BestBattingRates(p, bestBatting);
    BestPitchingRates(p, bestPitching);
    for (int k = 0; k < 6; ++k) {
        career.batting[k] = batted ? batting[k] : -1;
        career.pitching[k] = pitched ? pitching[k] : -1;
        career.peakBatting[k] = batted ? moved(bestBatting[k], kRateOf[k]) : -1;
        career.peakPitching[k] = pitched ? moved(bestPitching[k], kRateOf[k]) : -1;
    }
    return career;
}

}  // namespace

double ImportRealRookies(double playedErrorsANine) {
    const int year = g_league->m_year;
    g_nextOutfieldPosition = 7;
    g_league->m_rookieDraftPending = 0;
    if (year > kLastImportYear) return 0;
    const bool assign = AskYesNo("Assign players to original teams ?", "(Draft them otherwise)", FirstFocus::Yes);
    const CString folder = AskStatsDatabaseFolder();
    if (folder.IsEmpty()) return 0;
    if (!assign) g_league->m_rookieDraftPending = 1;
    ShowPleaseWait("LOADING DATABASE");
    if (!LoadStatsDatabaseForRookies(folder, year)) {
        g_league->m_rookieDraftPending = 0;
        return 0;
    }
    ShowPleaseWait("LOADING IDs");
    CollectRookieIds();
    // The year plays what the real leagues hit in it: a league that
    // followed only its own seasons would miss every league-wide swing of
    // the real years, which came of the game's rules and parks, not of men.
    // Its totals draw the walks the men drew, and its managers walk men on
    // purpose as often as the year's did; the men's level leaves out the
    // intentional walks of their own season alike (NextYear.cpp).
    double stealsATimeOnFirst = 0;
    long long intentionalWalks = 0;
    const CLeagueTotals real = RealTotalsOfYear(year, &stealsATimeOnFirst, &intentionalWalks);
    const CLeagueRates ofTheYear = RatesOfTotals(real), ofTheMen = RatesOfTotals(g_league->m_madeFromTotals);
    // The first such move (no share of the men's walks kept yet) took their
    // level halfway to a season whose walks held its intentional ones.
    CLeagueTotals level = g_league->m_leagueTotals;
    if (g_league->m_playedShares[4] == 0) {
        long long all = 0, intentional = 0;
        for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
            const CPlayer* p = g_allPlayers[i];
            if (!p || p->m_retired) continue;
            all += p->m_referenceBatting.m_walks;
            intentional += std::min(p->m_referenceBatting.m_intentionalWalks, p->m_referenceBatting.m_walks);
        }
        if (all > 0)
            level.m_walks = static_cast<int32_t>(
                std::llround(level.m_walks * std::sqrt(static_cast<double>(all - intentional) / all)));
    }
    g_league->m_leagueTotals = TotalsToPlayTheYear(level, DrawnOfTheYear(real, intentionalWalks));
    g_league->m_realIntentionalWalks = IntentionalWalksATenThousand(real, intentionalWalks);
    const CLeagueSeason season = LeagueSeasonOfLines(year);
    // And it errs as the year did: its fielders kept their percentages while
    // the real leagues' fielding moved with their gloves and parks.
    if (g_league->m_madeFromTotals.m_atBats > 0) {
        long long errors = 0;
        for (long long e : season.errors) errors += e;
        const double real = season.outsPitched > 0 ? 27.0 * errors / season.outsPitched : 0;
        g_league->m_errorScale = ErrorScaleToPlayTheYear(g_league->m_errorScale, playedErrorsANine, real);
    }
    g_importLeagueSeason = season;
    g_importLeagueSeason.rookies = true;
    const int count = g_importIds.GetSize();
    bool unplaced = false;
    for (int i = 0; i < count; ++i) {
        CImportId& entry = *g_importIds[i];
        std::unique_ptr<CPlayer> player = NewImportedPlayer(i, year);
        if (!player) continue;
        ParseRookieFieldingLines(entry.m_id, player.get());
        ParseRookieBattingLines(entry.m_id, player.get());
        int careerStarts = 0;
        ParseRookiePitchingLines(entry.m_id, player.get(), &careerStarts);
        // The parsers set his talent levels by his real career from this
        // year on; his ratings below come of his first season alone, often a
        // few weeks of it, and stand near the league's.
        uint8_t careerBatting[6], careerPitching[6];
        std::copy(std::begin(player->m_battingLevels), std::end(player->m_battingLevels), careerBatting);
        std::copy(std::begin(player->m_pitchingLevels), std::end(player->m_pitchingLevels), careerPitching);
        // And his career's rates, moved to the league's level as his ratings
        // are (whole, where the ratings' counts draw their fractions): where
        // his development carries him, within his levels' bands.
        const CareerRates career = CareerRatesAtLevel(*player, ofTheYear, ofTheMen);
        // He plays where he fielded in his first seasons: his first line is
        // often a few weeks, and its letter named a corner of the outfield
        // for a centre fielder of ten years, or no position at all for a
        // shortstop, who then stood at first base rated nowhere and sat.
        bool spread = !HasCentreFieldLine(year, entry.m_id);
        const CRookiePosition fielded = RookiePosition(entry.m_id);
        if (!player->m_isPitcher && fielded.position) {
            const bool hitter = ClubNumberPlaysWithDh(entry.m_team) && fielded.dhGames > fielded.games;
            player->m_position = static_cast<int16_t>(hitter ? 10 : fielded.position);
            spread = spread && !fielded.outfieldSpotKnown;
        }
        SettlePosition(*player);
        DeriveRatingsFromStats(player.get());
        DeriveSecondaryRatingsFromStats(player.get(), spread ? 1 : 0);
        // A rookie whose first line was as a designated hitter, coming to a
        // club without one, plays where he fielded: held at a position no
        // lineup of his club has, he sat in the minors through his best
        // years, called up only to fill the roster.
        if (!ClubNumberPlaysWithDh(entry.m_team)) PlaceWithoutTheDh(*player, year, entry.m_id);
        RateRunningByCareer(player.get());
        RateStaminaByCareer(player.get(), careerStarts);
        RateAtTheLeaguesLevel(player.get(), ofTheYear, ofTheMen);
        player->KeepCareerAims(player->m_isPitcher != 0, player->m_isPitcher ? career.pitching : career.batting);
        player->KeepPeakRates(player->m_isPitcher ? career.peakPitching : career.peakBatting);
        player->ComputeRatingGrades();
        // His talent levels are what his development moves his ratings
        // toward: his career's, so that the men who became stars grow into
        // them over his seasons as they did, where levels taken from his
        // first season's ratings held every rookie near the league's middle
        // and a league played on lost its stars. A level his career gave
        // none (a man of no line on that side) is the one his ratings stand
        // at: a man without levels would have his ratings moved to nothing.
        player->ComputeRatingLevels();
        for (int k = 0; k < 6; ++k) {
            if (careerBatting[k] >= 1 && careerBatting[k] <= 5) player->m_battingLevels[k] = careerBatting[k];
            if (careerPitching[k] >= 1 && careerPitching[k] <= 5) player->m_pitchingLevels[k] = careerPitching[k];
        }
        player->ComputeValueRatings();
        DefaultFieldingPercentages(*player);
        player->m_contract.m_bigLeague = 0;
        // The career served the ratings; the rookie has not played it yet.
        for (CBattingHistoryRow& row : player->m_battingHistory) row = CBattingHistoryRow();
        for (CPitchingHistoryRow& row : player->m_pitchingHistory) row = CPitchingHistoryRow();
        // A rookie and a real-life regular before his record is written: the
        // rollover reads every player back from players.dat right after.
        player->m_experience = 0;
        player->m_realLifeRegular = 1;
        CPlayer* added = player.release();
        g_allPlayers.Add(added);
        added->Save(added->m_id);
        WritePlayerCount(g_allPlayers.GetSize());
        if (assign && entry.m_team > 0)
            JoinTeam(entry.m_team, *added);
        else
            unplaced = true;
    }
    g_importLeagueSeason = CLeagueSeason();
    ClearImportLines();
    // A rookie is a free agent with no experience, whom only the rookie draft
    // offers: one without a team is drafted rather than lost.
    if (unplaced) g_league->m_rookieDraftPending = 1;
    return stealsATimeOnFirst;
}

namespace {

// How a man's seasons weigh in what he is taken to be: the last one most,
// the two before it less, and a league's mean of so many at-bats (on the
// same weights) with them, as much luck as a season of a regular's holds.
constexpr double kSeasonWeights[3] = {5, 4, 3};
constexpr double kLeagueAtBatsWeighed = 1200;

// His seasons' counts of one side, weighed: at-bats (against) and the six
// counts by the entry of the talent levels (hits for the average).
struct WeighedSeasons {
    double atBats = 0;
    double counts[6] = {};
    void Add(double weight, double seasonAtBats, const double (&seasonCounts)[6]) {
        atBats += weight * seasonAtBats;
        for (int k = 0; k < 6; ++k) counts[k] += weight * seasonCounts[k];
    }
    // A season of so many at-bats at rates a 550 at-bats.
    void AddRates(double weight, double seasonAtBats, const double (&per550)[6]) {
        double seasonCounts[6];
        for (int k = 0; k < 6; ++k) seasonCounts[k] = per550[k] * seasonAtBats / 550;
        Add(weight, seasonAtBats, seasonCounts);
    }
};

// The weight of a history row of `year` in the move out of `lastYear`; 0
// for one outside the three seasons weighed.
double WeightOfYear(int year, int lastYear) {
    const int back = lastYear - year;
    return back >= 1 && back <= 2 ? kSeasonWeights[back] : 0;
}

void SetCount(CBattingLine& b, int k, double value) {
    const int whole = static_cast<int>(std::lround(std::max(0.0, value)));
    switch (k) {
    case 0:
        b.m_hits = static_cast<uint16_t>(std::min(whole, 550));
        b.m_average = b.m_hits / 550.0;
        break;
    case 1: b.m_doubles = static_cast<uint8_t>(std::min(whole, 255)); break;
    case 2: b.m_triples = static_cast<uint8_t>(std::min(whole, 255)); break;
    case 3: b.m_homeRuns = static_cast<uint8_t>(std::min(whole, 255)); break;
    case 4: b.m_strikeouts = static_cast<uint16_t>(std::min(whole, 550)); break;
    case 5: b.m_walks = static_cast<uint8_t>(std::min(whole, 255)); break;
    default: break;
    }
}

double CountOf(const CBattingLine& b, int k) {
    const double counts[6] = {b.m_average * 550, double(b.m_doubles), double(b.m_triples), double(b.m_homeRuns),
                              double(b.m_strikeouts), double(b.m_walks)};
    return counts[k];
}

void SetCount(CPitchingLine& q, int k, double value) {
    const int whole = static_cast<int>(std::lround(std::max(0.0, value)));
    switch (k) {
    case 0:
        q.m_hits = static_cast<uint16_t>(std::min(whole, 550));
        q.m_averageAgainst = q.m_hits / 550.0;
        break;
    case 3: q.m_homeRuns = static_cast<uint8_t>(std::min(whole, 255)); break;
    case 4: q.m_strikeouts = static_cast<uint16_t>(std::min(whole, 550)); break;
    case 5: q.m_walks = static_cast<uint8_t>(std::min(whole, 255)); break;
    default: break;
    }
}

double CountOf(const CPitchingLine& q, int k) {
    const double counts[6] = {q.m_averageAgainst * 550, double(q.m_doubles), double(q.m_triples), double(q.m_homeRuns),
                              double(q.m_strikeouts), double(q.m_walks)};
    return counts[k];
}

// Each rated count of a side moved to what his seasons weighed say, the
// splits by as much as the overall block; a count he has no time for, or a
// side the parser rates alike for every man, stays.
template <class Line>
void RateBySeasons(Line (&blocks)[3], const WeighedSeasons& seasons, const CLeagueRates& league, bool pitching) {
    if (seasons.atBats <= 0) return;
    const double leagueRates[6] = {league.hits, league.doubles, league.triples, league.homeRuns, league.strikeouts,
                                   league.walks};
    for (int k = 0; k < 6; ++k) {
        if (pitching && (k == 1 || k == 2)) continue;
        if (leagueRates[k] <= 0) continue;
        const double rate = (seasons.counts[k] + kLeagueAtBatsWeighed * leagueRates[k]) /
                            (seasons.atBats + kLeagueAtBatsWeighed);
        const double shift = rate * 550 - CountOf(blocks[CPlayer::RATINGS_OVERALL], k);
        for (Line& block : blocks) SetCount(block, k, CountOf(block, k) + shift);
    }
}

}  // namespace

bool FoundingMenStandAtTheirYear() {
    const CLeagueTotals& now = g_league->m_leagueTotals;
    const CLeagueTotals& made = g_league->m_madeFromTotals;
    return made.m_atBats > 0 && !now.m_playsRealYear && now.m_atBats == made.m_atBats && now.m_hits == made.m_hits &&
           now.m_homeRuns == made.m_homeRuns && now.m_walks == made.m_walks && now.m_strikeouts == made.m_strikeouts;
}

void RateFoundingMenBySeasons() {
    const CLeagueTotals& made = g_league->m_madeFromTotals;
    const CLeagueRates league = RatesOfTotals(made);
    const int year = g_league->m_year;
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        CPlayer* p = g_allPlayers[i];
        if (!p || p->m_retired) continue;
        // The year's line is his rating (his real line at the league's
        // level), at the at-bats he played it in; the two before it as the
        // database gave them.
        WeighedSeasons batting, pitching;
        double yearsAtBats = 0, yearsAtBatsAgainst = 0;
        for (const CBattingHistoryRow& row : p->m_battingHistory)
            if (!row.IsEmpty() && row.m_year == year) yearsAtBats += row.m_atBats;
        for (const CPitchingHistoryRow& row : p->m_pitchingHistory)
            if (!row.IsEmpty() && row.m_year == year) yearsAtBatsAgainst += 3.0 * row.m_innings + row.m_thirds + row.m_hits;
        const CBattingLine& b = p->m_battingRatings[CPlayer::RATINGS_OVERALL];
        const double ratedBatting[6] = {b.m_average * 550, double(b.m_doubles), double(b.m_triples),
                                        double(b.m_homeRuns), double(b.m_strikeouts), double(b.m_walks)};
        batting.AddRates(kSeasonWeights[0], yearsAtBats, ratedBatting);
        for (const CBattingHistoryRow& row : p->m_battingHistory) {
            const double weight = row.IsEmpty() ? 0 : WeightOfYear(row.m_year, year);
            if (weight <= 0 || row.m_atBats == 0) continue;
            const double counts[6] = {double(row.m_hits), double(row.m_doubles), double(row.m_triples),
                                      double(row.m_homeRuns), double(row.m_strikeouts), double(row.m_walks)};
            batting.Add(weight, row.m_atBats, counts);
        }
        const CPitchingLine& q = p->m_pitchingRatings[CPlayer::RATINGS_OVERALL];
        const double ratedPitching[6] = {q.m_averageAgainst * 550, 0, 0, double(q.m_homeRuns), double(q.m_strikeouts),
                                         double(q.m_walks)};
        pitching.AddRates(kSeasonWeights[0], yearsAtBatsAgainst, ratedPitching);
        for (const CPitchingHistoryRow& row : p->m_pitchingHistory) {
            const double weight = row.IsEmpty() ? 0 : WeightOfYear(row.m_year, year);
            const double against = 3.0 * row.m_innings + row.m_thirds + row.m_hits;
            if (weight <= 0 || against <= 0) continue;
            const double counts[6] = {double(row.m_hits), 0, 0, double(row.m_homeRuns), double(row.m_strikeouts),
                                      double(row.m_walks)};
            pitching.Add(weight, against, counts);
        }
        if (p->m_isPitcher) RateBySeasons(p->m_pitchingRatings, pitching, league, true);
        else RateBySeasons(p->m_battingRatings, batting, league, false);
        ForgetRunningOfAShortCareer(p, year);
        p->ComputeRatingGrades();
        p->ComputeRatingLevels();
        p->ComputeValueRatings();
    }
}
