// Exchange files changed by hand: one bit of one record changed and the
// file's check made anew (what anyone with a hex editor and the check's
// formula does). Each sweep draws a new seed at every run, printed with every
// failure, and changes each record the file carries in turn, at a byte and
// bit drawn within it. Every file is counted: refused with the league folder
// as it was, taken with the league as the clean file leaves it, taken with a
// change the sender could have made honestly (its screens, or its game), or
// taken and wrong. The judge of what may change is written here, from what
// a club's screens and a game do, not from the import's own lists.
//
// TREBANE_EDITED_FILES sets how many files each sweep tries (more than the
// few a test run can afford), TREBANE_EDITED_SEED the seed of a run to
// repeat.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "data/ExchangeSeal.h"
#include "exchange/GameImport.h"
#include "team/TransactionsScreen.h"
#include "tests/exchange/DamagedFileFixture.h"

namespace {

using Folder = std::map<std::string, std::string>;

int FilesToTry(int fallback) {
    const char* set = std::getenv("TREBANE_EDITED_FILES");
    const int n = set ? std::atoi(set) : 0;
    return n > 0 ? n : fallback;
}

// A new seed at every run; TREBANE_EDITED_SEED runs a printed one again.
unsigned FreshSeed() {
    const char* set = std::getenv("TREBANE_EDITED_SEED");
    return set ? static_cast<unsigned>(std::strtoul(set, nullptr, 10)) : std::random_device{}();
}

struct SweepCounts {
    int tried = 0, refused = 0, takenClean = 0, takenHonest = 0, takenWrong = 0;
    std::string Line() const {
        std::ostringstream out;
        out << tried << " tried, " << refused << " refused with the folder as before, " << takenClean
            << " taken equal to the clean import, " << takenHonest << " taken with a change its sender could make, "
            << takenWrong << " taken and wrong";
        return out.str();
    }
};

// The part of a record the changed byte fell on, for the failure's message.
std::string Where(long long recordAt, long long byteAt, int bit) {
    return "byte " + std::to_string(byteAt - recordAt) + " bit " + std::to_string(bit);
}

bool Printable(const char* text, size_t width, size_t longest) {
    const size_t length = strnlen(text, width);
    if (length == 0 || length > longest) return false;
    for (size_t i = 0; i < length; ++i)
        if (static_cast<unsigned char>(text[i]) < 0x20 || text[i] == 0x7F) return false;
    for (size_t i = length; i < width; ++i)
        if (text[i] != 0) return false;
    return true;
}

bool InOrganisation(const CTeam& club, int id) {
    return id == 0 || std::find(std::begin(club.m_organization), std::end(club.m_organization), id) !=
                          std::end(club.m_organization);
}

bool OnDisabledList(const CTeam& club, int id) {
    return std::find(std::begin(club.m_disabledList), std::end(club.m_disabledList), id) != std::end(club.m_disabledList);
}

// The days of a club's news, which each copy reckons for itself.
void TakeNewsMemos(CTeam& expected, const CTeam& taken) {
    expected.m_lastInjuryNewsDay = taken.m_lastInjuryNewsDay;
    expected.m_lastNewsDay = taken.m_lastNewsDay;
    expected.m_lastTransactionNewsDay = taken.m_lastTransactionNewsDay;
    expected.m_lastDevelopmentNewsDay = taken.m_lastDevelopmentNewsDay;
}

template <class T>
void Copy(T& to, const T& from) {
    std::memcpy(&to, &from, sizeof(T));
}

// What the club's own screens can leave in its record, taken from `taken`
// over the clean import's record where the value is one a screen leaves:
// the options screen's names (typed, never empty), control, park and five
// tendencies (stepped from -2 to 2); the staff, lineup and depth chart
// screens' men (the club's own) and the rotation's size (1 to 5) and next
// starter (within it); the front office's market (1 to 10), loyalty (1 to
// 7), ticket price (4 to 10 dollars) and typed figures (whole numbers of
// digits). Its rosters and organisation change only with men who move (no
// single bit makes another man's move), and nothing else of the club changes
// by a team file: its standings, totals, this year's books and player
// expenses, affiliates, sub-league and the bytes it keeps zero.
std::string WrongInClub(const unsigned char* taken, const unsigned char* clean) {
    auto t = std::make_unique<CTeam>(), e = std::make_unique<CTeam>();
    DecodeRecord(*t, taken, CTeam::kSize);
    DecodeRecord(*e, clean, CTeam::kSize);
    if (Printable(t->m_city, 50, 50)) Copy(e->m_city, t->m_city);
    if (Printable(t->m_nickname, 50, 50)) Copy(e->m_nickname, t->m_nickname);
    if (Printable(t->m_manager, 50, 50)) Copy(e->m_manager, t->m_manager);
    if (Printable(t->m_abbreviation, 5, 3)) Copy(e->m_abbreviation, t->m_abbreviation);
    if (t->m_isHuman <= 1) e->m_isHuman = t->m_isHuman;
    if (t->m_homePark >= 1) e->m_homePark = t->m_homePark;
    for (int i = 0; i < 5; ++i)
        if (t->m_strategy[i] >= -2 && t->m_strategy[i] <= 2) e->m_strategy[i] = t->m_strategy[i];
    bool ownMen = true;
    for (uint16_t id : t->m_pitchingStaff) ownMen = ownMen && InOrganisation(*e, id);
    for (const auto& lineup : t->m_lineups)
        for (const CLineupEntry& entry : lineup) ownMen = ownMen && InOrganisation(*e, entry.m_playerId);
    for (const auto& chart : t->m_depthCharts)
        for (const auto& row : chart)
            for (const CDepthChartEntry& entry : row) ownMen = ownMen && InOrganisation(*e, entry.m_playerId);
    if (ownMen) {
        Copy(e->m_pitchingStaff, t->m_pitchingStaff);
        Copy(e->m_lineups, t->m_lineups);
        Copy(e->m_depthCharts, t->m_depthCharts);
    }
    if (t->m_spotStarterChance <= 100) e->m_spotStarterChance = t->m_spotStarterChance;
    if (t->m_rotationSize >= 1 && t->m_rotationSize <= 5) e->m_rotationSize = t->m_rotationSize;
    if (t->m_nextStarter >= 1 && t->m_nextStarter <= e->m_rotationSize) e->m_nextStarter = t->m_nextStarter;
    if (t->m_market >= 1 && t->m_market <= 10) e->m_market = t->m_market;
    if (t->m_fanLoyalty >= 1 && t->m_fanLoyalty <= 7) e->m_fanLoyalty = t->m_fanLoyalty;
    if (t->m_ticketPrice >= 4 && t->m_ticketPrice <= 10) e->m_ticketPrice = t->m_ticketPrice;
    for (int32_t CTeam::*typed : {&CTeam::m_cash, &CTeam::m_lastYearAttendance, &CTeam::m_lastYearAttendanceRevenue,
                                  &CTeam::m_lastYearBroadcasting, &CTeam::m_lastYearMerchandising,
                                  &CTeam::m_lastYearPayroll, &CTeam::m_lastYearPlayoffRevenue})
        if ((*t).*typed >= 0) (*e).*typed = (*t).*typed;
    // The count of moves and the news memos are each copy's own reckoning.
    e->m_moveCount = t->m_moveCount;
    TakeNewsMemos(*e, *t);
    const std::vector<unsigned char> expected = EncodeRecord(*e, CTeam::kSize);
    for (int i = 0; i < CTeam::kSize; ++i)
        if (expected[static_cast<size_t>(i)] != taken[i]) return "club record byte " + std::to_string(i);
    return "";
}

// The clubs the season being played names (its row the first without a
// year), as a trade leaves them: a text.
template <class Row, size_t N>
void CurrentSeasonsClubs(const Row (&taken)[N], Row (&expected)[N]) {
    for (size_t row = 0; row < N; ++row) {
        if (expected[row].m_year != 0) continue;
        if (Printable(taken[row].m_teams, Row::TEAMS_SIZE, Row::TEAMS_SIZE) || taken[row].m_teams[0] == 0)
            Copy(expected[row].m_teams, taken[row].m_teams);
        return;
    }
}

bool SoundTerms(const CContractTerms& terms) {
    return terms.m_bigLeague <= 1 && terms.m_reserved0 == 0 && terms.m_reserved2[0] == 0 && terms.m_reserved2[1] == 0 &&
           terms.m_years >= 0 && terms.m_years <= 10 && terms.m_salary >= 0;
}

// What the club's screens can leave in the record of one of its men: his
// contract and extension as a negotiation leaves them (a few years, a
// salary), his offer as a free agent cleared, his seasons unsigned, his days on the disabled list (up to 15,
// and only while he is on it), and the clubs of his current season (a
// trade's). He stays the club's, not a free agent, and everything else of
// him is as the clean import leaves it: his past seasons above all.
std::string WrongInMan(const unsigned char* taken, const unsigned char* clean, const CTeam& club) {
    auto t = std::make_unique<CPlayer>(), e = std::make_unique<CPlayer>();
    t->ReadRecordBytes(taken);
    e->ReadRecordBytes(clean);
    if (!InOrganisation(club, e->m_id)) return "a man of no club of the file";
    if (SoundTerms(t->m_contract)) e->m_contract = t->m_contract;
    if (SoundTerms(t->m_extension)) e->m_extension = t->m_extension;
    // No screen makes an offer to a man of the club's own; a signing may
    // clear the one he held.
    if (t->m_freeAgentOffer.m_team == 0 && t->m_freeAgentOffer.m_years == 0 && t->m_freeAgentOffer.m_salary == 0 &&
        SoundTerms(t->m_freeAgentOffer))
        e->m_freeAgentOffer = t->m_freeAgentOffer;
    if (t->m_seasonsUnsigned >= 0 && t->m_seasonsUnsigned <= 30) e->m_seasonsUnsigned = t->m_seasonsUnsigned;
    if (t->m_dlDays >= 0 && t->m_dlDays <= 15 && (t->m_dlDays == 0 || OnDisabledList(club, e->m_id)))
        e->m_dlDays = t->m_dlDays;
    CurrentSeasonsClubs(t->m_battingHistory, e->m_battingHistory);
    CurrentSeasonsClubs(t->m_pitchingHistory, e->m_pitchingHistory);
    const std::vector<unsigned char> expected = e->RecordBytes();
    for (int i = 0; i < CPlayer::RECORD_SIZE; ++i)
        if (expected[static_cast<size_t>(i)] != taken[i]) return "man " + std::to_string(e->m_id) + " byte " + std::to_string(i);
    return "";
}

// The first file of the league, beside the clubs' and the men's records,
// that a taken file left otherwise than the clean one: gone, changed or
// written; empty when there is none.
std::string OtherFileWrong(const Folder& taken, const Folder& clean) {
    for (const auto& [name, bytes] : clean) {
        const auto found = taken.find(name);
        if (found == taken.end()) return name + " is gone";
        if (found->second == bytes) continue;
        if (name != "Teams.dat" && name != "players.dat") return name + " changed";
    }
    for (const auto& [name, bytes] : taken)
        if (!clean.count(name)) return name + " was written";
    return "";
}

// The first thing a taken team file of club `number` left in the league
// beyond what its screens could have changed; empty when there is none.
std::string WrongAfterTeamFile(const Folder& taken, const Folder& clean, int number) {
    if (const std::string wrong = OtherFileWrong(taken, clean); !wrong.empty()) return wrong;
    const std::string& teams = taken.at("Teams.dat");
    const std::string& cleanTeams = clean.at("Teams.dat");
    if (teams.size() != cleanTeams.size()) return "Teams.dat's size";
    for (size_t at = 0; at < teams.size(); at += CTeam::kSize) {
        if (teams.compare(at, CTeam::kSize, cleanTeams, at, CTeam::kSize) == 0) continue;
        if (static_cast<int>(at / CTeam::kSize) != number) return "club " + std::to_string(at / CTeam::kSize) + "'s record";
        const std::string wrong = WrongInClub(reinterpret_cast<const unsigned char*>(teams.data() + at),
                                              reinterpret_cast<const unsigned char*>(cleanTeams.data() + at));
        if (!wrong.empty()) return wrong;
    }
    auto club = std::make_unique<CTeam>();
    DecodeRecord(*club, reinterpret_cast<const unsigned char*>(cleanTeams.data()) + number * CTeam::kSize, CTeam::kSize);
    const std::string& men = taken.at("players.dat");
    const std::string& cleanMen = clean.at("players.dat");
    if (men.size() != cleanMen.size()) return "players.dat's size";
    for (size_t at = 0; at < men.size(); at += CPlayer::RECORD_SIZE) {
        if (men.compare(at, CPlayer::RECORD_SIZE, cleanMen, at, CPlayer::RECORD_SIZE) == 0) continue;
        const std::string wrong = WrongInMan(reinterpret_cast<const unsigned char*>(men.data() + at),
                                             reinterpret_cast<const unsigned char*>(cleanMen.data() + at), *club);
        if (!wrong.empty()) return wrong;
    }
    return "";
}

// The fields of a line (a count each, or a rate), as places in its object.
struct LineField {
    size_t at;
    int width;
    bool rate;
};

class LineFieldLister : public CRecordWalker<LineFieldLister> {
public:
    explicit LineFieldLister(const void* probe) : m_probe(static_cast<const unsigned char*>(probe)) {}
    std::vector<LineField> fields;
    template <class T>
    void Field(int, const T& v) {
        fields.push_back({static_cast<size_t>(reinterpret_cast<const unsigned char*>(&v) - m_probe),
                          static_cast<int>(sizeof(T)), std::is_floating_point_v<T>});
    }
    void Text(int, const char*, int) {}
    void Raw(int, const void*, int) {}

private:
    const unsigned char* m_probe;
};

template <class Line>
const std::vector<LineField>& FieldsOf() {
    static const std::vector<LineField> fields = [] {
        auto probe = std::make_unique<Line>();
        LineFieldLister lister(probe.get());
        probe->Layout(lister);
        return lister.fields;
    }();
    return fields;
}

template <class Line>
long long CountOf(const Line& line, const LineField& f) {
    uint64_t value = 0;
    std::memcpy(&value, reinterpret_cast<const unsigned char*>(&line) + f.at, static_cast<size_t>(f.width));
    return static_cast<long long>(value);
}

template <class Line>
bool SameOf(const Line& a, const Line& b, const LineField& f) {
    return std::memcmp(reinterpret_cast<const unsigned char*>(&a) + f.at, reinterpret_cast<const unsigned char*>(&b) + f.at,
                       static_cast<size_t>(f.width)) == 0;
}

// A line that takes some of the game's plays (a line by hand, a split, a
// position's fielding): each count between its value before the game and
// that value with most(count) more; a rate as before or as the clean import
// leaves it (the game's plays set it from the counts). The thirds of an
// innings turn over, 0 to 2.
template <class Line, class Most>
bool WithinTheGame(const Line& taken, const Line& before, const Line& clean, Most most, size_t thirds) {
    for (const LineField& f : FieldsOf<Line>()) {
        if (f.rate) {
            if (!SameOf(taken, before, f) && !SameOf(taken, clean, f)) return false;
            continue;
        }
        const long long value = CountOf(taken, f), was = CountOf(before, f);
        if (f.at == thirds ? value > 2 : value < was || value > was + most(f)) return false;
    }
    return true;
}

// What a game may leave in the record of one of its men beyond what the
// clean file leaves: the lines that take part of its plays (by hand, his
// splits of the big club's games, each position's fielding) anywhere
// between their values before the game and those with all the game's
// counts; everything else as the clean file leaves it: his season's lines
// and logs take the whole game, his splits of the minor levels their farm
// game, and his name, ratings, history, contract and status are no game's.
std::string WrongInGameMan(const unsigned char* taken, const unsigned char* clean, const unsigned char* before,
                           const CGameExchangeLine& game, int innings, long long mostRuns) {
    auto t = std::make_unique<CPlayer>(), e = std::make_unique<CPlayer>(), b = std::make_unique<CPlayer>();
    t->ReadRecordBytes(taken);
    e->ReadRecordBytes(clean);
    b->ReadRecordBytes(before);
    const CBattingLine& batted = game.m_battingLine;
    const CPitchingLine& pitched = game.m_pitchingLine;
    auto byBatting = [&batted](const LineField& f) { return CountOf(batted, f); };
    const CPitchingLine pitchingProbe;
    const size_t pitchingThirds = static_cast<size_t>(reinterpret_cast<const unsigned char*>(&pitchingProbe.m_thirds) -
                                                      reinterpret_cast<const unsigned char*>(&pitchingProbe));
    const bool atBat = std::any_of(FieldsOf<CBattingLine>().begin(), FieldsOf<CBattingLine>().end(),
                                   [&](const LineField& f) { return !f.rate && CountOf(batted, f) != 0; });
    const bool onMound = std::any_of(FieldsOf<CPitchingLine>().begin(), FieldsOf<CPitchingLine>().end(),
                                     [&](const LineField& f) { return !f.rate && CountOf(pitched, f) != 0; });
    // Of a man who pitched, an innings may come of the thirds turning over
    // (and a shutout of the postseason his line does not count).
    auto byPitching = [&pitched, onMound](const LineField& f) { return CountOf(pitched, f) + (onMound ? 1 : 0); };
    const CFieldingLine fieldingProbe;
    const size_t fieldingThirds = static_cast<size_t>(reinterpret_cast<const unsigned char*>(&fieldingProbe.m_thirds) -
                                                      reinterpret_cast<const unsigned char*>(&fieldingProbe));
    const bool played = atBat || onMound;
    const long long outs = played ? 3LL * innings + 3 : 0;
    auto byOuts = [outs](const LineField&) { return outs; };
    constexpr size_t none = static_cast<size_t>(-1);
    auto partial = [&](auto member, auto most, size_t thirds) {
        if (WithinTheGame((*t).*member, (*b).*member, (*e).*member, most, thirds)) (*e).*member = (*t).*member;
    };
    partial(&CPlayer::m_battingVsLeft, byBatting, none);
    partial(&CPlayer::m_battingVsRight, byBatting, none);
    partial(&CPlayer::m_pitchingVsLeft, byPitching, pitchingThirds);
    partial(&CPlayer::m_pitchingVsRight, byPitching, pitchingThirds);
    auto minor = [](int split) {
        return split == CPlayer::SPLIT_MINOR_AAA || split == CPlayer::SPLIT_MINOR_AA || split == CPlayer::SPLIT_MINOR_A;
    };
    for (int split = 0; split < CPlayer::BATTING_SPLITS; ++split)
        if (!minor(split) &&
            WithinTheGame(t->m_battingSplits[split], b->m_battingSplits[split], e->m_battingSplits[split], byBatting, none))
            e->m_battingSplits[split] = t->m_battingSplits[split];
    for (int split = 0; split < CPlayer::PITCHING_SPLITS; ++split)
        if (!minor(split) && WithinTheGame(t->m_pitchingSplits[split], b->m_pitchingSplits[split],
                                           e->m_pitchingSplits[split], byPitching, pitchingThirds))
            e->m_pitchingSplits[split] = t->m_pitchingSplits[split];
    for (int position = 0; position < 10; ++position)
        if (WithinTheGame(t->m_seasonFielding[position], b->m_seasonFielding[position], e->m_seasonFielding[position],
                          byOuts, fieldingThirds))
            e->m_seasonFielding[position] = t->m_seasonFielding[position];
    // His season's rates, where the game moved his season's counts: the
    // game's passes over them run at his plays, and a play credited after
    // his last (a base stolen, a run charged to a pitcher gone from the
    // game) leaves rates that a later pass sets; a rate is then a share of
    // his counts, between none and a thousand.
    auto seasonRates = [](auto& expected, const auto& takenLine, const auto& cleanLine, const auto& beforeLine) {
        using Line = std::remove_reference_t<decltype(expected)>;
        bool moved = false;
        for (const LineField& f : FieldsOf<Line>()) moved = moved || (!f.rate && !SameOf(cleanLine, beforeLine, f));
        if (!moved) return;
        for (const LineField& f : FieldsOf<Line>()) {
            if (!f.rate || f.width != sizeof(double)) continue;
            double value = 0;
            std::memcpy(&value, reinterpret_cast<const unsigned char*>(&takenLine) + f.at, sizeof value);
            if (std::isfinite(value) && value >= 0 && value <= 1000)
                std::memcpy(reinterpret_cast<unsigned char*>(&expected) + f.at, &value, sizeof value);
        }
    };
    seasonRates(e->m_seasonBatting, t->m_seasonBatting, e->m_seasonBatting, b->m_seasonBatting);
    seasonRates(e->m_seasonPitching, t->m_seasonPitching, e->m_seasonPitching, b->m_seasonPitching);
    // The counts of his season that his line of the game does not carry,
    // which the file alone tells: each between its value before the game and
    // that value with the most the game's plays could credit to it.
    auto upTo = [](auto& expected, const auto& takenCount, const auto& beforeCount, long long most) {
        if (takenCount >= beforeCount && takenCount - beforeCount <= most) expected = takenCount;
    };
    if (atBat) {
        CSeasonBatting& eb = e->m_seasonBatting;
        const CSeasonBatting &tb = t->m_seasonBatting, &bb = b->m_seasonBatting;
        upTo(eb.m_singles, tb.m_singles, bb.m_singles, batted.m_hits);  // a hit each
        upTo(eb.m_extraBaseHits, tb.m_extraBaseHits, bb.m_extraBaseHits, batted.m_hits);
        upTo(eb.m_intentionalWalks, tb.m_intentionalWalks, bb.m_intentionalWalks, batted.m_walks);  // a walk each
        upTo(eb.m_catcherInterference, tb.m_catcherInterference, bb.m_catcherInterference, batted.m_plateAppearances);
        upTo(eb.m_groundedIntoDoublePlays, tb.m_groundedIntoDoublePlays, bb.m_groundedIntoDoublePlays, batted.m_atBats);
        upTo(eb.m_gamesStarted, tb.m_gamesStarted, bb.m_gamesStarted, 1);  // one a game
        upTo(eb.m_gameWinningHits, tb.m_gameWinningHits, bb.m_gameWinningHits, 1);
    }
    if (onMound) {
        CSeasonPitching& ep = e->m_seasonPitching;
        const CSeasonPitching &tp = t->m_seasonPitching, &bp = b->m_seasonPitching;
        const long long faced = pitched.m_battersFaced, runners = faced + 3;  // and three on base as he came in
        // One a game.
        upTo(ep.m_gamesFinished, tp.m_gamesFinished, bp.m_gamesFinished, 1);
        upTo(ep.m_qualityStarts, tp.m_qualityStarts, bp.m_qualityStarts, 1);
        upTo(ep.m_saveOpportunities, tp.m_saveOpportunities, bp.m_saveOpportunities, 1);
        upTo(ep.m_blownSaves, tp.m_blownSaves, bp.m_blownSaves, 1);
        upTo(ep.m_reliefAppearances, tp.m_reliefAppearances, bp.m_reliefAppearances, 1);
        upTo(ep.m_holds, tp.m_holds, bp.m_holds, 1);
        // His innings, and one more from the thirds; his side's runs.
        upTo(ep.m_starterInnings, tp.m_starterInnings, bp.m_starterInnings, pitched.m_innings + 1LL);
        upTo(ep.m_runSupport, tp.m_runSupport, bp.m_runSupport, mostRuns);
        // Of the hits he allowed: four bases at most, a single each.
        upTo(ep.m_totalBases, tp.m_totalBases, bp.m_totalBases, 4LL * pitched.m_hits);
        upTo(ep.m_singles, tp.m_singles, bp.m_singles, pitched.m_hits);
        upTo(ep.m_intentionalWalks, tp.m_intentionalWalks, bp.m_intentionalWalks, pitched.m_walks);
        // Of the batters he faced, and the runners on base.
        upTo(ep.m_sacrificeHits, tp.m_sacrificeHits, bp.m_sacrificeHits, faced);
        upTo(ep.m_sacrificeFlies, tp.m_sacrificeFlies, bp.m_sacrificeFlies, faced);
        upTo(ep.m_catcherInterference, tp.m_catcherInterference, bp.m_catcherInterference, faced);
        upTo(ep.m_doublePlaysInduced, tp.m_doublePlaysInduced, bp.m_doublePlaysInduced, faced);
        upTo(ep.m_runnersLeft, tp.m_runnersLeft, bp.m_runnersLeft, 3);
        upTo(ep.m_inheritedRunners, tp.m_inheritedRunners, bp.m_inheritedRunners, 3);
        upTo(ep.m_runnersLeftScored, tp.m_runnersLeftScored, bp.m_runnersLeftScored, runners);
        upTo(ep.m_inheritedRunnersScored, tp.m_inheritedRunnersScored, bp.m_inheritedRunnersScored, runners);
        upTo(ep.m_caughtStealing, tp.m_caughtStealing, bp.m_caughtStealing, runners);
        upTo(ep.m_stolenBasesAllowed, tp.m_stolenBasesAllowed, bp.m_stolenBasesAllowed, 3 * runners);
    }
    // His place in the day's games and his status after them, which his
    // club's next game sets again: a place a game gives (a position, the
    // designated hitter, a pinch hitter or runner: 0 to 12) and a status a
    // game leaves (available to day-to-day: 0 to 6).
    if (t->m_gamePosition <= 12) e->m_gamePosition = t->m_gamePosition;
    if (t->m_gameStatus <= 6) e->m_gameStatus = t->m_gameStatus;
    // His three longest home runs, longest first: a home run of the game
    // that goes past one takes its place at a length no park's ball goes
    // beyond (its deepest fence, 999 feet, and 53 more).
    {
        int kept = 0, added = 0;
        bool sound = true;
        for (const uint16_t length : t->m_longestHomeRuns) {
            if (kept < 3 && length == b->m_longestHomeRuns[kept]) {
                ++kept;
                continue;
            }
            ++added;
            sound = sound && (kept == 3 || length > b->m_longestHomeRuns[kept]) && length <= 999 + 53;
        }
        if (sound && added <= batted.m_homeRuns) Copy(e->m_longestHomeRuns, t->m_longestHomeRuns);
    }
    // His pitches of the day, the last of his recent days', which the file
    // alone tells: for a man who pitched that day (in the game, or in a farm
    // game, which added to his split of its level), any count a byte holds
    // of at least three pitches a strikeout and four a walk.
    long long strikeouts = pitched.m_strikeouts, walks = pitched.m_walks;
    bool pitchedToday = onMound;
    for (int split = CPlayer::SPLIT_MINOR_AAA; split <= CPlayer::SPLIT_MINOR_A; ++split) {
        const CPitchingLine &now = e->m_pitchingSplits[split], &was = b->m_pitchingSplits[split];
        pitchedToday = pitchedToday || std::memcmp(&now, &was, sizeof now) != 0;
        strikeouts += now.m_strikeouts - was.m_strikeouts;
        walks += now.m_walks - was.m_walks;
    }
    if (pitchedToday && t->m_recentPitchCounts[4] >= std::min(3 * strikeouts + 4 * walks, 255LL))
        e->m_recentPitchCounts[4] = t->m_recentPitchCounts[4];
    const std::vector<unsigned char> expected = e->RecordBytes();
    for (int i = 0; i < CPlayer::RECORD_SIZE; ++i)
        if (expected[static_cast<size_t>(i)] != taken[i])
            return "man " + std::to_string(e->m_id) + " byte " + std::to_string(i);
    return "";
}

// What a game may leave in the record of one of its clubs beyond what the
// clean file leaves: the money its copy drew for the game (merchandise and
// broadcasts, a playoff gate, a few thousand dollars either way of the
// clean file's; a crowd of no more than a park holds, at the ticket's price),
// its next starter (one of its rotation: the game's end moves it on or back
// to the first, and a deciding game or the club's screens before the game
// may set it) and the days of its news (each copy's memo). Its standings
// and totals take the game's result and lines, its rosters the moves around
// a man hurt in the game: as the clean file leaves them, and so is every
// field no game changes.
std::string WrongInGameClub(const unsigned char* taken, const unsigned char* clean, const unsigned char* before) {
    auto t = std::make_unique<CTeam>(), e = std::make_unique<CTeam>(), b = std::make_unique<CTeam>();
    DecodeRecord(*t, taken, CTeam::kSize);
    DecodeRecord(*e, clean, CTeam::kSize);
    DecodeRecord(*b, before, CTeam::kSize);
    constexpr long long kDraw = 6000;  // a game's draw of its merchandise or broadcasts spans 5,000 dollars
    for (int32_t CTeam::*drawn : {&CTeam::m_merchandisingRevenue, &CTeam::m_broadcastRevenue, &CTeam::m_playoffRevenue})
        if ((*e).*drawn != (*b).*drawn && std::llabs(static_cast<long long>((*t).*drawn) - (*e).*drawn) <= kDraw)
            (*e).*drawn = (*t).*drawn;
    const long long crowd = static_cast<long long>(t->m_attendance) - b->m_attendance;
    constexpr long long kMostSeats = 60000;
    if (e->m_attendance != b->m_attendance && crowd >= 0 && crowd <= kMostSeats &&
        static_cast<long long>(t->m_attendanceRevenue) - b->m_attendanceRevenue == crowd * b->m_ticketPrice) {
        e->m_attendance = t->m_attendance;
        e->m_attendanceRevenue = t->m_attendanceRevenue;
    }
    if (t->m_nextStarter >= 1 && t->m_nextStarter <= e->m_rotationSize) e->m_nextStarter = t->m_nextStarter;
    // The places in the standings, which a count of every club's wins and
    // losses gives and every day's end counts again.
    e->m_gamesBehind = t->m_gamesBehind;
    e->m_divisionPosition = t->m_divisionPosition;
    e->m_magicNumber = t->m_magicNumber;
    // The count of moves is each copy's own reckoning (as for a team file).
    e->m_moveCount = t->m_moveCount;
    TakeNewsMemos(*e, *t);
    const std::vector<unsigned char> expected = EncodeRecord(*e, CTeam::kSize);
    for (int i = 0; i < CTeam::kSize; ++i)
        if (expected[static_cast<size_t>(i)] != taken[i])
            return "club " + std::to_string(e->m_number) + " byte " + std::to_string(i);
    return "";
}

// The first thing a taken game file left in the league beyond what its game
// could have: the two clubs' records and their men's as the judges above
// allow; every other file (the schedule's result, the record book, the news,
// the pages of the game) and every other club and man as the clean file
// leaves them. lines: the men's lines of the game as the clean file has
// them, by id.
std::string WrongAfterGameFile(const Folder& taken, const Folder& clean, const Folder& before,
                               const std::map<int, CGameExchangeLine>& lines, const int clubs[2], int innings,
                               long long mostRuns) {
    if (const std::string wrong = OtherFileWrong(taken, clean); !wrong.empty()) return wrong;
    const std::string& teams = taken.at("Teams.dat");
    const std::string& cleanTeams = clean.at("Teams.dat");
    const std::string& teamsBefore = before.at("Teams.dat");
    if (teams.size() != cleanTeams.size() || teamsBefore.size() != cleanTeams.size()) return "Teams.dat's size";
    for (size_t at = 0; at < teams.size(); at += CTeam::kSize) {
        if (teams.compare(at, CTeam::kSize, cleanTeams, at, CTeam::kSize) == 0) continue;
        const int number = static_cast<int>(at / CTeam::kSize);
        if (number != clubs[0] && number != clubs[1]) {
            // Another club's places in the standings, counted again.
            auto t = std::make_unique<CTeam>(), e = std::make_unique<CTeam>();
            DecodeRecord(*t, reinterpret_cast<const unsigned char*>(teams.data() + at), CTeam::kSize);
            DecodeRecord(*e, reinterpret_cast<const unsigned char*>(cleanTeams.data() + at), CTeam::kSize);
            e->m_gamesBehind = t->m_gamesBehind;
            e->m_divisionPosition = t->m_divisionPosition;
            e->m_magicNumber = t->m_magicNumber;
            if (EncodeRecord(*e, CTeam::kSize) != EncodeRecord(*t, CTeam::kSize))
                return "club " + std::to_string(number) + "'s record";
            continue;
        }
        auto bytesAt = [at](const std::string& file) { return reinterpret_cast<const unsigned char*>(file.data() + at); };
        const std::string wrong = WrongInGameClub(bytesAt(teams), bytesAt(cleanTeams), bytesAt(teamsBefore));
        if (!wrong.empty()) return wrong;
    }
    const std::string& men = taken.at("players.dat");
    const std::string& cleanMen = clean.at("players.dat");
    const std::string& menBefore = before.at("players.dat");
    if (men.size() != cleanMen.size() || menBefore.size() != cleanMen.size()) return "players.dat's size";
    for (size_t at = 0; at < men.size(); at += CPlayer::RECORD_SIZE) {
        if (men.compare(at, CPlayer::RECORD_SIZE, cleanMen, at, CPlayer::RECORD_SIZE) == 0) continue;
        const int id = static_cast<int>(at / CPlayer::RECORD_SIZE) + 1;
        const auto line = lines.find(id);
        if (line == lines.end()) return "man " + std::to_string(id) + ", of neither club's game";
        auto bytesAt = [at](const std::string& file) { return reinterpret_cast<const unsigned char*>(file.data() + at); };
        const std::string wrong =
            WrongInGameMan(bytesAt(men), bytesAt(cleanMen), bytesAt(menBefore), line->second, innings, mostRuns);
        if (!wrong.empty()) return wrong;
    }
    return "";
}

class EditedExchangeFile : public DamagedExchangeFile {
protected:
    static void Forget(Folder& folder, const std::string& file) { folder.erase(file); }
};

}  // namespace

// Club 3's team file, carrying a man sent down and another called up, with
// one bit of one record changed and its check made anew: the club's record
// and each man's record in turn, at a byte and bit drawn within it. None is
// taken and wrong.
TEST_F(EditedExchangeFile, ATeamFileChangedByHandIsRefusedOrTakenAsItsScreensCouldLeaveIt) {
    const unsigned seed = FreshSeed();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 draw(seed);
    PutLeagueBack();
    {
        CTeam team;
        team.Load(3);
        team.LoadOrganization();
        const int active = team.m_activeRoster[0], minor = team.m_aaaRoster[0];
        ASSERT_TRUE(active && minor);
        CTransactionsScreen screen(&team);
        backend.Key(VK_RIGHT).Key(VK_RETURN);  // the chooser's first level, AAA (from Back)
        screen.Demote(active);
        screen.Promote(minor);
        backend.DropScript();
    }
    std::string file;
    {
        CTeam team;
        team.Load(3);
        backend.Key(VK_RETURN);  // "Export done :"
        team.Export();
        ASSERT_TRUE(backend.ScriptDone());
        file = Read("EXPIMP\\TEAM3.EXP");
    }
    const std::string name = "EXPIMP/TEAM3.EXP";
    auto take = [&](const std::string& bytes) {
        PutLeagueBack();
        WriteLeagueFile(name, bytes);
        CTeam team;
        team.Load(3);
        for (int i = 0; i < 4; ++i) backend.Key(VK_RETURN);
        team.Import();
        backend.DropScript();
        Folder after = LeagueFiles();
        Forget(after, name);
        return after;
    };
    PutLeagueBack();
    Folder before = LeagueFiles();
    Forget(before, name);
    const Folder clean = take(file);
    ASSERT_TRUE(clean != before) << "the clean file was not taken";

    const int32_t men = [&] {
        int32_t n = 0;
        CRecordDecoder(reinterpret_cast<const unsigned char*>(file.data()) + CTeam::kSize, 4).Field(0, n);
        return n;
    }();
    ASSERT_GT(men, 0);
    SweepCounts counts;
    const int files = FilesToTry(60);
    for (int i = 0; i < files; ++i) {
        const int record = i % (men + 1);
        const long long at = record == 0 ? 0 : CTeam::kSize + 4 + static_cast<long long>(record - 1) * CPlayer::RECORD_SIZE;
        const long long size = record == 0 ? CTeam::kSize : CPlayer::RECORD_SIZE;
        const long long byte = at + std::uniform_int_distribution<long long>(0, size - 1)(draw);
        const int bit = std::uniform_int_distribution<int>(0, 7)(draw);
        std::vector<unsigned char> bytes(file.begin(), file.end());
        bytes[static_cast<size_t>(byte)] ^= static_cast<unsigned char>(1 << bit);
        SealExchangeBytes(bytes);
        ++counts.tried;
        const Folder after = take(std::string(bytes.begin(), bytes.end()));
        if (after == before) {
            ++counts.refused;
        } else if (after == clean) {
            ++counts.takenClean;
        } else {
            const std::string wrong = WrongAfterTeamFile(after, clean, 3);
            if (wrong.empty()) {
                ++counts.takenHonest;
            } else {
                ++counts.takenWrong;
                ADD_FAILURE() << "seed " << seed << ": " << (record == 0 ? "the club's record" : "man " + std::to_string(record))
                              << ", " << Where(at, byte, bit) << ", taken and wrong: " << wrong;
            }
        }
    }
    std::printf("team files, seed %u: %s\n", seed, counts.Line().c_str());
    EXPECT_EQ(counts.takenWrong, 0) << counts.Line();
}

// The file of game 7 as its copy wrote it, with one bit of one record
// changed and its check made anew: each club's record, the result and each
// man's record and line of the game in turn (the clubs and the result at
// every sixth file each, the men's records in turn at the others), at a byte
// and bit drawn within it. None is taken and wrong.
TEST_F(EditedExchangeFile, AGameFileChangedByHandIsRefusedOrTakenAsItsGameCouldLeaveIt) {
    const unsigned seed = FreshSeed();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 draw(seed);
    PutLeagueBack();
    const std::string file = PlayedGameFile();
    const std::string name = "EXPIMP/GAME7.EXP";
    const int today = g_league->m_currentDay;
    PutLeagueBack();
    Folder before = LeagueFiles();
    Forget(before, name);
    // The league after the file is offered, and whether it was refused.
    auto take = [&](const std::string& bytes, bool& refused) {
        WriteLeagueFile(name, bytes);
        const auto boxes =
            GameFileRefusalBoxes(std::vector<unsigned char>(bytes.begin(), bytes.end()), kDamagedGame, today);
        refused = !boxes.empty();
        // Its boxes, or "Import complete !" and what the game's news may say.
        for (size_t box = 0; box < boxes.size() + 4; ++box) backend.Key(VK_RETURN);
        ImportGameResult(kDamagedGame, true, today);
        backend.DropScript();
        Folder after = LeagueFiles();
        Forget(after, name);
        return after;
    };
    bool refused = false;
    const Folder clean = take(file, refused);
    ASSERT_FALSE(refused) << "the clean file was refused";
    ASSERT_TRUE(clean != before) << "the clean file was not taken";
    PutLeagueBack();

    const GameFileLayout layout(file);
    const auto* fileBytes = reinterpret_cast<const unsigned char*>(file.data());
    std::map<int, CGameExchangeLine> lines;
    int clubs[2] = {};
    struct Part {
        std::string name;
        long long at, size;
    };
    std::vector<Part> men;
    for (int side = 0; side < 2; ++side) {
        const GameFileLayout::Side& s = layout.sides[side];
        const std::string which = side == 0 ? "the away club's " : "the home club's ";
        auto club = std::make_unique<CTeam>();
        DecodeRecord(*club, fileBytes + s.teamAt, CTeam::kSize);
        clubs[side] = club->m_number;
        const long long n = (s.linesAt - s.menAt) / CPlayer::RECORD_SIZE;
        for (int i = 0; i < n; ++i) {
            CGameExchangeLine line;
            DecodeRecord(line, fileBytes + layout.Line(side, i), CGameExchangeLine::kSize);
            lines[line.m_playerId] = line;
            men.push_back({which + "man " + std::to_string(i), layout.Man(side, i), CPlayer::RECORD_SIZE});
            men.push_back({which + "line " + std::to_string(i), layout.Line(side, i), CGameExchangeLine::kSize});
        }
    }
    const long long tailAt = layout.resultAt + CExchangeTrailer::kSize;
    if (static_cast<long long>(file.size()) > tailAt)
        men.push_back({"the parts after the result", tailAt, static_cast<long long>(file.size()) - tailAt});
    const Part fixed[] = {{"the away club", layout.sides[0].teamAt, CTeam::kSize},
                          {"the home club", layout.sides[1].teamAt, CTeam::kSize},
                          {"the result", layout.resultAt, CExchangeTrailer::kSize}};
    CExchangeTrailer result;
    DecodeRecord(result, fileBytes + layout.resultAt, CExchangeTrailer::kSize);

    SweepCounts counts;
    const int files = FilesToTry(120);
    for (int k = 0; k < files; ++k) {
        const int slot = k % 6;
        const Part& part = slot < 3 ? fixed[slot] : men[static_cast<size_t>(k / 6 * 3 + slot - 3) % men.size()];
        long long byte = 0;
        do byte = part.at + std::uniform_int_distribution<long long>(0, part.size - 1)(draw);
        while (byte >= static_cast<long long>(kExchangeSealAt) &&
               byte < static_cast<long long>(kExchangeSealAt + kExchangeSealBytes));
        const int bit = std::uniform_int_distribution<int>(0, 7)(draw);
        std::vector<unsigned char> bytes(file.begin(), file.end());
        bytes[static_cast<size_t>(byte)] ^= static_cast<unsigned char>(1 << bit);
        SealExchangeBytes(bytes);
        ++counts.tried;
        const Folder after = take(std::string(bytes.begin(), bytes.end()), refused);
        if (after == before) {
            ++counts.refused;
            continue;
        }
        if (refused) {
            ++counts.takenWrong;
            ADD_FAILURE() << "seed " << seed << ": " << part.name << ", " << Where(part.at, byte, bit)
                          << ", refused with the league changed";
        } else if (after == clean) {
            ++counts.takenClean;
        } else {
            const std::string wrong = WrongAfterGameFile(after, clean, before, lines, clubs, result.m_inningsPlayed,
                                                         std::max(result.m_awayRuns, result.m_homeRuns));
            if (wrong.empty()) {
                ++counts.takenHonest;
            } else {
                ++counts.takenWrong;
                ADD_FAILURE() << "seed " << seed << ": " << part.name << ", " << Where(part.at, byte, bit)
                              << ", taken and wrong: " << wrong;
            }
        }
        PutLeagueBack();
    }
    std::printf("game files, seed %u: %s\n", seed, counts.Line().c_str());
    EXPECT_EQ(counts.takenWrong, 0) << counts.Line();
}

// The played game's file with one count or rate of a man changed beyond what
// his game could leave and the check made anew, a kind at a time: a
// pitcher's season count his line of the game does not carry grown past what
// the game credits (intentional walks past his walks, games finished, a
// relief appearance of the starter, run support past his side's runs), a
// rate of a position's fielding, of a farm level's split or of a line by
// hand that its counts do not give, a place in the game, a status or a
// day-to-day mark no game leaves, the fielding line of no position, and
// pitches of recent days no day leaves (a day's pitches of a pitcher who did
// not pitch, or of a man who is no pitcher, more than a reliever's few
// batters take or fewer than the starter's strikeouts and walks take, the
// day's pitches a day back), a count by hand of a man who did not pitch, a
// postseason count in a game of the season, a catcher's count away from
// catcher, a reserved byte of a line, and a longest home run of a man who hit
// none. Each is refused as damaged; the file as written is taken.
TEST_F(EditedExchangeFile, AManChangedBeyondHisGameIsRefusedKindByKind) {
    PutLeagueBack();
    const std::string file = PlayedGameFile();
    PutLeagueBack();
    const GameFileLayout layout(file);
    const auto* bytes = reinterpret_cast<const unsigned char*>(file.data());
    struct Found {
        long long at = -1;
        int index = -1;  // a position or a split; a starter's walks
    };
    Found starter, fielder, farm, batter, reliever, idle, notAPitcher, noHomer;
    for (int side = 0; side < 2; ++side) {
        const long long n = (layout.sides[side].linesAt - layout.sides[side].menAt) / CPlayer::RECORD_SIZE;
        for (int i = 0; i < n; ++i) {
            auto man = std::make_unique<CPlayer>();
            man->ReadRecordBytes(bytes + layout.Man(side, i));
            const CPlayer& here = *g_allPlayers[man->m_id - 1];
            CGameExchangeLine line;
            DecodeRecord(line, bytes + layout.Line(side, i), CGameExchangeLine::kSize);
            if (starter.at < 0 && line.m_pitchingLine.m_gamesStarted > 0)
                starter = {layout.Man(side, i), line.m_pitchingLine.m_walks};
            // The reliever who faced the fewest men.
            const int faced = line.m_pitchingLine.m_battersFaced;
            if (line.m_pitchingLine.m_gamesStarted == 0 && faced > 0 && (reliever.at < 0 || faced < reliever.index))
                reliever = {layout.Man(side, i), faced};
            const bool farmed = std::memcmp(&man->m_pitchingSplits[CPlayer::SPLIT_MINOR_AAA],
                                            &here.m_pitchingSplits[CPlayer::SPLIT_MINOR_AAA],
                                            3 * sizeof(CPitchingLine)) != 0;
            if (idle.at < 0 && man->m_isPitcher && faced == 0 && line.m_pitchingLine.m_innings == 0 &&
                line.m_pitchingLine.m_thirds == 0 && !farmed && man->m_recentPitchCounts[4] == 0)
                idle.at = layout.Man(side, i);
            if (notAPitcher.at < 0 && !man->m_isPitcher) notAPitcher.at = layout.Man(side, i);
            if (noHomer.at < 0 && line.m_battingLine.m_plateAppearances > 0 && line.m_battingLine.m_homeRuns == 0)
                noHomer.at = layout.Man(side, i);
            // A batter with at-bats against a hand, left if any faced a
            // left-hander: a game may bring in none.
            if (line.m_battingLine.m_atBats > 0 && (batter.at < 0 || batter.index == 1)) {
                if (man->m_battingVsLeft.m_atBats > 0)
                    batter = {layout.Man(side, i), 0};
                else if (batter.at < 0 && man->m_battingVsRight.m_atBats > 0)
                    batter = {layout.Man(side, i), 1};
            }
            for (int position = 1; position <= 9 && fielder.at < 0; ++position)
                if (man->m_seasonFielding[position].m_totalChances != here.m_seasonFielding[position].m_totalChances)
                    fielder = {layout.Man(side, i), position};
            for (int split = CPlayer::SPLIT_MINOR_AAA; split <= CPlayer::SPLIT_MINOR_A && farm.at < 0; ++split)
                if (man->m_battingSplits[split].m_atBats != here.m_battingSplits[split].m_atBats)
                    farm = {layout.Man(side, i), split};
        }
    }
    ASSERT_GE(starter.at, 0) << "no starter";
    ASSERT_GE(batter.at, 0) << "no batter with at-bats against a hand";
    ASSERT_GE(fielder.at, 0) << "no man whose chances in the field moved";
    ASSERT_GE(farm.at, 0) << "no man who batted on a farm team";
    ASSERT_GE(reliever.at, 0) << "no reliever";
    ASSERT_LE(reliever.index, 3) << "no reliever who faced a few men";
    ASSERT_GE(idle.at, 0) << "no pitcher who did not pitch";
    ASSERT_GE(notAPitcher.at, 0) << "no man who is no pitcher";
    ASSERT_GE(noHomer.at, 0) << "no man who batted without a home run";
    // The starter's strikeouts and walks, which take three and four pitches.
    const int starterLeast = [&] {
        for (int side = 0; side < 2; ++side) {
            const long long n = (layout.sides[side].linesAt - layout.sides[side].menAt) / CPlayer::RECORD_SIZE;
            for (int i = 0; i < n; ++i) {
                CGameExchangeLine line;
                DecodeRecord(line, bytes + layout.Line(side, i), CGameExchangeLine::kSize);
                if (layout.Man(side, i) == starter.at)
                    return 3 * line.m_pitchingLine.m_strikeouts + 4 * line.m_pitchingLine.m_walks;
            }
        }
        return 0;
    }();
    ASSERT_GT(starterLeast, 0) << "a starter without a strikeout or a walk";
    CExchangeTrailer result;
    DecodeRecord(result, bytes + layout.resultAt, CExchangeTrailer::kSize);
    const struct {
        const char* what;
        long long at;
        std::function<void(CPlayer&)> change;
    } cases[] = {
        {"the starter's intentional walks past his walks", starter.at,
         [&](CPlayer& p) { AddSaturating(p.m_seasonPitching.m_intentionalWalks, starter.index + 1); }},
        {"a game finished by the starter", starter.at, [](CPlayer& p) { AddSaturating(p.m_seasonPitching.m_gamesFinished, 1); }},
        {"a relief appearance of the starter", starter.at,
         [](CPlayer& p) { AddSaturating(p.m_seasonPitching.m_reliefAppearances, 1); }},
        {"the starter's run support past the runs scored", starter.at,
         [&](CPlayer& p) { AddSaturating(p.m_seasonPitching.m_runSupport, result.m_awayRuns + result.m_homeRuns + 1); }},
        {"a fielding rate its counts do not give", fielder.at,
         [&](CPlayer& p) { p.m_seasonFielding[fielder.index].m_fieldingPct += 0.125; }},
        {"a thrown-out share its counts do not give", fielder.at,
         [&](CPlayer& p) { p.m_seasonFielding[fielder.index].m_caughtStealingPct += 0.5; }},
        {"a farm level's average its counts do not give", farm.at,
         [&](CPlayer& p) { p.m_battingSplits[farm.index].m_average += 0.125; }},
        {"a farm level's slugging its counts do not give", farm.at,
         [&](CPlayer& p) { p.m_battingSplits[farm.index].m_sluggingPct += 0.25; }},
        {"an average by hand its counts do not give", batter.at,
         [&](CPlayer& p) { (batter.index == 0 ? p.m_battingVsLeft : p.m_battingVsRight).m_average += 0.125; }},
        {"a place in the game no game gives", fielder.at, [](CPlayer& p) { p.m_gamePosition = 0x80 | p.m_gamePosition; }},
        {"a status no game leaves", fielder.at, [](CPlayer& p) { p.m_gameStatus = 0x40 | p.m_gameStatus; }},
        {"a day-to-day mark no game sets", fielder.at, [](CPlayer& p) { p.m_dayToDay = 0x80 | p.m_dayToDay; }},
        {"the fielding line of no position", fielder.at,
         [](CPlayer& p) { AddSaturating(p.m_seasonFielding[0].m_runnersThrownOut, 1); }},
        {"pitches of the day of a pitcher who did not pitch", idle.at, [](CPlayer& p) { p.m_recentPitchCounts[4] = 64; }},
        {"a byte's most pitches of a reliever who faced a few men", reliever.at,
         [](CPlayer& p) { p.m_recentPitchCounts[4] = 255; }},
        {"the starter's pitches fewer than his strikeouts and walks take", starter.at,
         [&](CPlayer& p) { p.m_recentPitchCounts[4] = static_cast<uint8_t>(starterLeast - 1); }},
        {"the day's pitches put on the day before", starter.at,
         [](CPlayer& p) { std::swap(p.m_recentPitchCounts[3], p.m_recentPitchCounts[4]); }},
        {"pitches of recent days of a man who is no pitcher", notAPitcher.at,
         [](CPlayer& p) { p.m_recentPitchCounts[2] = 30; }},
        {"a strikeout by hand of a pitcher who did not pitch", idle.at,
         [](CPlayer& p) { AddSaturating(p.m_pitchingVsLeft.m_strikeouts, 1); }},
        {"a postseason shutout in a game of the season", starter.at,
         [](CPlayer& p) { AddSaturating(p.m_postseasonPitching.m_shutouts, 1); }},
        {"a steal tried against a man away from catcher", fielder.at,
         [&](CPlayer& p) { AddSaturating(p.m_seasonFielding[fielder.index == 2 ? 1 : fielder.index].m_stealAttempts, 1); }},
        {"a reserved byte of a position's fielding", fielder.at,
         [&](CPlayer& p) { p.m_seasonFielding[fielder.index].m_reserved35[0] ^= 4; }},
        {"a longest home run of a man who hit none, past any park", noHomer.at,
         [](CPlayer& p) { p.m_longestHomeRuns[0] = static_cast<uint16_t>(p.m_longestHomeRuns[0] + 8192); }},
        {"a longest home run of a man who hit none, within a park", noHomer.at,
         [](CPlayer& p) { p.m_longestHomeRuns[0] = static_cast<uint16_t>(std::max<int>(p.m_longestHomeRuns[0], 429) + 1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<unsigned char> edited(file.begin(), file.end());
        auto man = std::make_unique<CPlayer>();
        man->ReadRecordBytes(edited.data() + c.at);
        c.change(*man);
        const std::vector<unsigned char> record = man->RecordBytes();
        std::copy(record.begin(), record.end(), edited.begin() + c.at);
        SealExchangeBytes(edited);
        const auto boxes = GameFileRefusalBoxes(edited, kDamagedGame, g_league->m_currentDay);
        EXPECT_FALSE(boxes.empty()) << "taken";
        if (!boxes.empty()) {
            EXPECT_EQ(std::string(boxes[0].first), "This file is damaged :");
        }
    }
    EXPECT_TRUE(GameFileRefusalBoxes(std::vector<unsigned char>(file.begin(), file.end()), kDamagedGame,
                                     g_league->m_currentDay)
                    .empty());
}

// The played game's file with a club's broadcasts of the game a twentieth
// more or less than their draw, which the game gives only a club of a big
// or middle market past its fortieth game, by its record: early in the
// season, a club's broadcasts are a game's share of last year's and the
// draw, and no more. Each is refused as damaged.
TEST_F(EditedExchangeFile, AClubsBroadcastsPastTheDrawItsRecordGivesAreRefused) {
    PutLeagueBack();
    const std::string file = PlayedGameFile();
    PutLeagueBack();
    ASSERT_TRUE(g_league->m_financesOn);
    const GameFileLayout layout(file);
    const struct {
        const char* what;
        int side;
        double by;
    } cases[] = {
        {"the away club's, a twentieth more", 0, 1.05},
        {"the home club's, a twentieth less", 1, 0.95},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<unsigned char> edited(file.begin(), file.end());
        auto club = std::make_unique<CTeam>();
        DecodeRecord(*club, edited.data() + layout.sides[c.side].teamAt, CTeam::kSize);
        ASSERT_LE(club->m_gamesPlayed, 40);
        CTeam here;
        here.Load(club->m_number);
        // The game's broadcasts as the draw gave them, put a twentieth of the
        // game's share further.
        const double share = static_cast<double>(club->m_lastYearBroadcastRevenue) / g_league->m_gamesPerSeason;
        const long long drawn = static_cast<long long>(club->m_broadcastRevenue) - here.m_broadcastRevenue;
        ASSERT_GT(share * 0.05, 5000) << "a share too small for a twentieth to pass the draw";
        club->m_broadcastRevenue = static_cast<int32_t>(here.m_broadcastRevenue + std::llround(drawn * c.by));
        const std::vector<unsigned char> record = EncodeRecord(*club, CTeam::kSize);
        std::copy(record.begin(), record.end(), edited.begin() + layout.sides[c.side].teamAt);
        SealExchangeBytes(edited);
        const auto boxes = GameFileRefusalBoxes(edited, kDamagedGame, g_league->m_currentDay);
        EXPECT_FALSE(boxes.empty()) << "taken";
        if (!boxes.empty()) {
            EXPECT_EQ(std::string(boxes[0].first), "This file is damaged :");
        }
    }
}
