#include "data/ClubMoves.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <iterator>
#include <memory>

#include "data/League.h"
#include "data/Player.h"
#include "data/Team.h"

namespace {

bool InInternetLeague() { return g_league && g_league->m_internetLeague; }

template <class T, size_t N>
void CopyArray(const T (&from)[N], T (&to)[N]) {
    std::copy(std::begin(from), std::end(from), std::begin(to));
}

int32_t Clamped(long long value) {
    return static_cast<int32_t>(std::clamp<long long>(value, INT32_MIN, INT32_MAX));
}

size_t PlaceIn(const CTeam& club, const void* member) {
    return static_cast<size_t>(static_cast<const unsigned char*>(member) - reinterpret_cast<const unsigned char*>(&club));
}

template <class T>
CClubScreenField Screened(const CTeam& probe, const char* name, const T& member,
                          bool (*leaves)(const CTeam&) = nullptr) {
    return {name, PlaceIn(probe, &member), sizeof member, leaves};
}

// A name the options screen typed: never empty (an empty answer keeps the
// old one), at most so many characters, zeros to the end of its field.
template <size_t N>
bool TypedName(const char (&text)[N], size_t longest) {
    const size_t length = strnlen(text, N);
    return length >= 1 && length <= longest && std::all_of(text + length, text + N, [](char c) { return c == 0; });
}

// The tendencies the options screen steps: stealing, hit and run, sacrifice
// bunt, hook and pitching around; no screen sets the sixth.
constexpr int kSteppedTendencies = 5;

bool RotationSlot(int value) { return value >= 1 && value <= CTeam::kRotationSlots; }

std::vector<CClubScreenField> ListScreenFields() {
    const auto probe = std::make_unique<CTeam>();
    const CTeam& t = *probe;
    const CTeamFinances& books = t.m_finances;
    return {
        // The options screen; the abbreviation is three letters. (The
        // record's own checks hold the tendencies, the market and the fans'
        // loyalty to the ranges their screens step them through.)
        Screened(t, "city", t.m_city, [](const CTeam& c) { return TypedName(c.m_city, sizeof c.m_city); }),
        Screened(t, "nickname", t.m_nickname, [](const CTeam& c) { return TypedName(c.m_nickname, sizeof c.m_nickname); }),
        Screened(t, "abbreviation", t.m_abbreviation, [](const CTeam& c) { return TypedName(c.m_abbreviation, 3); }),
        Screened(t, "manager", t.m_manager, [](const CTeam& c) { return TypedName(c.m_manager, sizeof c.m_manager); }),
        Screened(t, "controlled by", t.m_isHuman),
        Screened(t, "home park", t.m_homePark, [](const CTeam& c) { return c.m_homePark != 0; }),
        {"tendencies", PlaceIn(t, t.m_strategy), kSteppedTendencies, nullptr},
        // The staff, lineup and depth chart screens. The rotation's button
        // turns it through its sizes, the automatic staff names fewer men
        // when the club has fewer starters; a cut rotation leaves the next
        // starter where he stood, and the day's games move him on.
        Screened(t, "pitching staff", t.m_pitchingStaff),
        Screened(t, "spot starter's chance", t.m_spotStarterChance),
        Screened(t, "rotation size", t.m_rotationSize, [](const CTeam& c) { return RotationSlot(c.m_rotationSize); }),
        Screened(t, "next starter", t.m_nextStarter, [](const CTeam& c) { return RotationSlot(c.m_nextStarter); }),
        Screened(t, "depth charts", t.m_depthCharts),
        Screened(t, "lineups", t.m_lineups),
        // The front office: this year's market, loyalty, ticket price and
        // cash, and every figure of last year.
        Screened(t, "market", t.m_market),
        Screened(t, "fan loyalty", t.m_fanLoyalty),
        Screened(t, "ticket price", books.m_ticketPrice,
                 [](const CTeam& c) { return CTeam::kTicketPrices.Holds(c.m_finances.m_ticketPrice); }),
        Screened(t, "cash", books.m_cash),
        Screened(t, "last year's attendance", books.m_lastYearAttendance),
        Screened(t, "last year's attendance revenue", books.m_lastYearAttendanceRevenue),
        Screened(t, "last year's broadcasting", books.m_lastYearBroadcastRevenue),
        Screened(t, "last year's merchandising", books.m_lastYearMerchandisingRevenue),
        Screened(t, "last year's payroll", books.m_lastYearPayroll),
        Screened(t, "last year's play-off revenue", books.m_lastYearPlayoffRevenue),
        // The transactions.
        Screened(t, "organisation", t.m_organization),
        Screened(t, "active roster", t.m_activeRoster),
        Screened(t, "AAA roster", t.m_aaaRoster),
        Screened(t, "AA roster", t.m_aaRoster),
        Screened(t, "A roster", t.m_aRoster),
        Screened(t, "disabled list", t.m_disabledList),
    };
}

// What a field of the record is to a team file.
enum class ClubFieldRole { Fixed, Screens, Games, Own };

struct CClubSpan {
    size_t at, size;
};

// Each field of the record as its layout lists it, where it lies in the
// record and in the object, with its role.
class CClubFieldLister : public CRecordWalker<CClubFieldLister> {
public:
    struct Entry {
        int record;
        int width;
        size_t object;
        ClubFieldRole role = ClubFieldRole::Fixed;
        size_t screen = 0;  // which of ClubScreenFields
    };
    explicit CClubFieldLister(const CTeam& probe) : m_probe(probe) {}
    std::vector<Entry> entries;

    template <class T>
    void Field(int offset, const T& v) { Add(offset, &v, sizeof(T)); }
    void Text(int offset, const char* text, int size) { Add(offset, text, static_cast<size_t>(size)); }
    void Raw(int offset, const void* data, int size) { Add(offset, data, static_cast<size_t>(size)); }

private:
    void Add(int offset, const void* at, size_t size) {
        entries.push_back({m_base + offset, static_cast<int>(size), PlaceIn(m_probe, at)});
    }
    const CTeam& m_probe;
};

const std::vector<CClubFieldLister::Entry>& JudgedFields() {
    static const std::vector<CClubFieldLister::Entry> judged = [] {
        const auto probe = std::make_unique<CTeam>();
        const CTeam& t = *probe;
        CClubFieldLister lister(t);
        const_cast<CTeam&>(t).Layout(lister);
        const CTeamFinances& books = t.m_finances;
        // What the day's games change: the standings, the season's totals
        // and this year's books, the player expenses among them.
        const CClubSpan games[] = {
            {PlaceIn(t, &t.m_standings), sizeof t.m_standings},
            {PlaceIn(t, &t.m_battingTotals), sizeof t.m_battingTotals},
            {PlaceIn(t, &t.m_pitchingTotals), sizeof t.m_pitchingTotals},
            {PlaceIn(t, &t.m_fieldingTotals), sizeof t.m_fieldingTotals},
            {PlaceIn(t, &books.m_merchandisingRevenue), sizeof books.m_merchandisingRevenue},
            {PlaceIn(t, &books.m_broadcastRevenue), sizeof books.m_broadcastRevenue},
            {PlaceIn(t, &books.m_attendanceRevenue), sizeof books.m_attendanceRevenue},
            {PlaceIn(t, &books.m_attendance), sizeof books.m_attendance},
            {PlaceIn(t, &books.m_playoffRevenue), sizeof books.m_playoffRevenue},
        };
        // What each copy keeps for itself or reckons: its news memos, the
        // count of the club's moves (a file with fewer is refused before it
        // is judged), their charges and the player expenses the import
        // reckons from them, never taking the file's.
        const CClubSpan own[] = {
            {PlaceIn(t, &books.m_playerExpenses), sizeof books.m_playerExpenses},
            {PlaceIn(t, &t.m_moveCount), sizeof t.m_moveCount},
            {PlaceIn(t, &t.m_moveCharges), sizeof t.m_moveCharges},
            {PlaceIn(t, &t.m_lastInjuryNewsDay), sizeof t.m_lastInjuryNewsDay},
            {PlaceIn(t, &t.m_lastNewsDay), sizeof t.m_lastNewsDay},
            {PlaceIn(t, &t.m_lastTransactionNewsDay), sizeof t.m_lastTransactionNewsDay},
            {PlaceIn(t, &t.m_lastDevelopmentNewsDay), sizeof t.m_lastDevelopmentNewsDay},
        };
        auto within = [](const CClubFieldLister::Entry& e, size_t at, size_t size) {
            return e.object >= at && e.object + static_cast<size_t>(e.width) <= at + size;
        };
        const std::vector<CClubScreenField>& screens = ClubScreenFields();
        for (CClubFieldLister::Entry& e : lister.entries) {
            for (size_t i = 0; i < screens.size(); ++i)
                if (within(e, screens[i].at, screens[i].size)) {
                    e.role = ClubFieldRole::Screens;
                    e.screen = i;
                }
            for (const CClubSpan& span : games)
                if (within(e, span.at, span.size)) e.role = ClubFieldRole::Games;
            for (const CClubSpan& span : own)
                if (within(e, span.at, span.size)) e.role = ClubFieldRole::Own;
        }
        return lister.entries;
    }();
    return judged;
}

}  // namespace

const std::vector<CClubScreenField>& ClubScreenFields() {
    static const std::vector<CClubScreenField> fields = ListScreenFields();
    return fields;
}

bool ChangesOnlyWhatItsScreensMay(const CTeam& sent, const CTeam& here, bool playsToday) {
    const std::vector<unsigned char> file = EncodeRecord(sent, CTeam::kSize), own = EncodeRecord(here, CTeam::kSize);
    const std::vector<CClubScreenField>& screens = ClubScreenFields();
    std::vector<bool> changed(screens.size(), false);
    for (const CClubFieldLister::Entry& e : JudgedFields()) {
        if (std::equal(file.begin() + e.record, file.begin() + e.record + e.width, own.begin() + e.record)) continue;
        switch (e.role) {
        case ClubFieldRole::Screens: changed[e.screen] = true; break;
        case ClubFieldRole::Games:
            if (!playsToday) return false;
            break;
        case ClubFieldRole::Own: break;
        case ClubFieldRole::Fixed: return false;
        }
    }
    for (size_t i = 0; i < screens.size(); ++i)
        if (changed[i] && screens[i].leaves && !screens[i].leaves(sent)) return false;
    return true;
}

bool ChargesOnlyItsReleases(const CTeam& sent, const CTeam& here) {
    // A file older than the club here is refused for that.
    if (sent.m_moveCount < here.m_moveCount) return true;
    const long long charged = static_cast<long long>(sent.m_moveCharges) - here.m_moveCharges;
    if (charged == 0) return true;
    if (charged < 0) return false;
    long long most = 0;
    for (uint16_t id : here.m_organization) {
        if (id == 0 || id > g_allPlayers.GetSize() || !g_allPlayers[id - 1]) continue;
        if (std::find(std::begin(sent.m_organization), std::end(sent.m_organization), id) != std::end(sent.m_organization))
            continue;
        // A release charges the rest of this season's salary and that of
        // each year after it.
        const CContractTerms& terms = g_allPlayers[id - 1]->m_contract;
        most += static_cast<long long>(std::max(terms.m_salary, 0)) * std::max(terms.m_years, 1);
    }
    return charged <= most;
}

namespace {

// The clubs a season's row names: a text of the clubs' abbreviations, zeros
// to the end of its field.
template <size_t N>
bool ClubsText(const char (&text)[N]) {
    const size_t length = strnlen(text, N);
    return std::all_of(text, text + length, [](char c) { return static_cast<unsigned char>(c) >= 0x20 && c != 0x7F; }) &&
           std::all_of(text + length, text + N, [](char c) { return c == 0; });
}

// The rows of a man's history as a move leaves them: the season being
// played (the first row without a year here) names clubs; the others are
// as here.
template <class Row, size_t N>
bool HistoryAsMovesLeaveIt(const Row (&sent)[N], const Row (&here)[N]) {
    bool current = false;
    for (size_t row = 0; row < N; ++row) {
        const bool open = !current && here[row].m_year == 0;
        current = current || open;
        if (open ? !ClubsText(sent[row].m_teams)
                 : std::memcmp(sent[row].m_teams, here[row].m_teams, sizeof here[row].m_teams) != 0)
            return false;
    }
    return true;
}

// Terms as a negotiation or a call-up leaves them: a big league's or a
// minor league's contract of at most ten years at a salary, the bytes it
// keeps zero.
bool NegotiatedTerms(const CContractTerms& terms) {
    return terms.m_bigLeague <= 1 && terms.m_reserved0 == 0 && terms.m_reserved2[0] == 0 && terms.m_reserved2[1] == 0 &&
           terms.m_years >= 0 && terms.m_years <= 10 && terms.m_salary >= 0;
}

}  // namespace

bool ChangesOnlyWhatMovesMay(const CPlayer& sent, const CPlayer& here) {
    // No screen of a club makes an offer to its own man; his offer is
    // as here, or cleared.
    const std::vector<unsigned char> offer = EncodeRecord(sent.m_freeAgentOffer, CContractTerms::SIZE);
    const bool offerKept = offer == EncodeRecord(here.m_freeAgentOffer, CContractTerms::SIZE) ||
                           std::all_of(offer.begin(), offer.end(), [](unsigned char c) { return c == 0; });
    // A man put on the disabled list has its fifteen days; one taken off
    // it, none.
    const bool dlDaysKept = sent.m_dlDays == here.m_dlDays || sent.m_dlDays == 15 || sent.m_dlDays == 0;
    // A negotiation leaves a contract of a few years at a salary; no move
    // counts a season unsigned.
    const bool termsSound = NegotiatedTerms(sent.m_contract) && NegotiatedTerms(sent.m_extension);
    const bool unsignedKept = sent.m_seasonsUnsigned == here.m_seasonsUnsigned || sent.m_seasonsUnsigned == 0;
    return offerKept && dlDaysKept && termsSound && unsignedKept && !sent.m_isFreeAgent && HistoryAsMovesLeaveIt(sent.m_battingHistory, here.m_battingHistory) &&
           HistoryAsMovesLeaveIt(sent.m_pitchingHistory, here.m_pitchingHistory);
}

void NoteClubMove(CTeam& club) {
    if (InInternetLeague()) ++club.m_moveCount;
}

void NoteReleaseCharge(CTeam& club, long long charge) {
    if (InInternetLeague()) club.m_moveCharges = Clamped(club.m_moveCharges + charge);
}

void TakeClubMoves(const CTeam& sent, CTeam& club) {
    // Each field is plain bytes of the object (numbers and arrays of them).
    for (const CClubScreenField& field : ClubScreenFields())
        std::memcpy(reinterpret_cast<unsigned char*>(&club) + field.at,
                    reinterpret_cast<const unsigned char*>(&sent) + field.at, field.size);
    club.m_playerExpenses = Clamped(static_cast<long long>(club.m_playerExpenses) + sent.m_moveCharges - club.m_moveCharges);
    club.m_moveCharges = sent.m_moveCharges;
    club.m_moveCount = sent.m_moveCount;
}

void TakeManMoves(const CPlayer& sent, CPlayer& man) {
    man.m_contract = sent.m_contract;
    man.m_extension = sent.m_extension;
    man.m_freeAgentOffer = sent.m_freeAgentOffer;
    man.m_isFreeAgent = sent.m_isFreeAgent;
    man.m_seasonsUnsigned = sent.m_seasonsUnsigned;
    man.m_dlDays = sent.m_dlDays;
    for (int row = 0; row < CPlayer::HISTORY_ROWS; ++row) {
        CopyArray(sent.m_battingHistory[row].m_teams, man.m_battingHistory[row].m_teams);
        CopyArray(sent.m_pitchingHistory[row].m_teams, man.m_pitchingHistory[row].m_teams);
    }
}

void ReleaseAsHisClubDid(CPlayer& man) {
    man.m_contract = CContractTerms();
    man.m_isFreeAgent = 1;
}
