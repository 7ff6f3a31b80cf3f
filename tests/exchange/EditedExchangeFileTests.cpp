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

#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "data/ExchangeSeal.h"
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
    e->m_lastInjuryNewsDay = t->m_lastInjuryNewsDay;
    e->m_lastNewsDay = t->m_lastNewsDay;
    e->m_lastTransactionNewsDay = t->m_lastTransactionNewsDay;
    e->m_lastDevelopmentNewsDay = t->m_lastDevelopmentNewsDay;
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

// The first thing a taken team file of club `number` left in the league
// beyond what its screens could have changed; empty when there is none.
std::string WrongAfterTeamFile(const Folder& taken, const Folder& clean, int number) {
    for (const auto& [name, bytes] : clean) {
        const auto found = taken.find(name);
        if (found == taken.end()) return name + " is gone";
        if (found->second == bytes) continue;
        if (name != "Teams.dat" && name != "players.dat") return name + " changed";
    }
    for (const auto& [name, bytes] : taken)
        if (!clean.count(name)) return name + " was written";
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

