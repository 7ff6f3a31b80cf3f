#include "exchange/GameFileFields.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <type_traits>
#include <memory>
#include <set>
#include <utility>

#include "data/ClubMoves.h"
#include "data/ExchangeSeal.h"
#include "data/League.h"
#include "data/Player.h"
#include "data/RecordCodec.h"
#include "data/Team.h"
#include "game/GameExport.h"
#include "team/RosterLevels.h"
#include "ui/helpers/Helpers.h"

namespace {

constexpr int kTeamBytes = CTeam::kSize;
constexpr int kPlayerBytes = CPlayer::RECORD_SIZE;
constexpr int kLineBytes = CGameExchangeLine::kSize;
// The rotation a computer club's manager sets.
constexpr int kComputersRotation = 5;

// The member of an object that the field at a record's offset fills, found
// from the record's layout table.
class CFieldFinder : public CRecordWalker<CFieldFinder> {
public:
    explicit CFieldFinder(int offset) : m_offset(offset) {}
    const void* field = nullptr;

    template <class T>
    void Field(int offset, const T& v) { Add(&v, offset, static_cast<int>(sizeof(T))); }
    void Text(int offset, const char* text, int size) { Add(text, offset, size); }
    void Raw(int offset, const void* data, int size) { Add(data, offset, size); }

private:
    void Add(const void* at, int offset, int size) {
        const int record = m_base + offset;
        if (!field && m_offset >= record && m_offset < record + size)
            field = static_cast<const unsigned char*>(at) + (m_offset - record);
    }
    int m_offset;
};

template <class Record>
const void* FieldAt(Record& record, int offset) {
    CFieldFinder finder(offset);
    record.Layout(finder);
    return finder.field;
}

// A part of a record named as a refusal names it.
struct CNamedPart {
    const void* member;
    size_t size;
    const char* name;
};

template <class Member>
CNamedPart Part(const Member& member, const char* name) {
    return {&member, sizeof(Member), name};
}

const char* NameOf(const void* field, std::initializer_list<CNamedPart> parts, const char* whole) {
    const auto* at = static_cast<const unsigned char*>(field);
    for (const CNamedPart& part : parts) {
        const auto* first = static_cast<const unsigned char*>(part.member);
        if (at >= first && at < first + part.size) return part.name;
    }
    return whole;
}

const char* TeamPartName(CTeam& t, int offset) {
    return NameOf(FieldAt(t, offset),
                  {Part(t.m_city, "name"), Part(t.m_nickname, "name"), Part(t.m_aAffiliate, "affiliates"),
                   Part(t.m_aaAffiliate, "affiliates"), Part(t.m_aaaAffiliate, "affiliates"),
                   Part(t.m_manager, "manager"), Part(t.m_abbreviation, "abbreviation"),
                   Part(t.m_depthCharts, "depth charts"), Part(t.m_lineups, "lineups"),
                   Part(t.m_pitchingStaff, "pitching staff"), Part(t.m_spotStarterChance, "rotation"),
                   Part(t.m_rotationSize, "rotation"), Part(t.m_nextStarter, "rotation"),
                   Part(t.m_standings, "standings"), Part(t.m_useDh, "designated hitter"),
                   Part(t.m_isHuman, "manager"), Part(t.m_battingTotals, "season totals"),
                   Part(t.m_pitchingTotals, "season totals"), Part(t.m_fieldingTotals, "season totals"),
                   Part(t.m_strategy, "strategy"), Part(t.m_market, "front office"),
                   Part(t.m_fanLoyalty, "front office"), Part(t.m_finances, "finances"),
                   Part(t.m_homePark, "park"), Part(t.m_organization, "organisation"),
                   Part(t.m_activeRoster, "rosters"), Part(t.m_aRoster, "rosters"), Part(t.m_aaRoster, "rosters"),
                   Part(t.m_aaaRoster, "rosters"), Part(t.m_disabledList, "rosters")},
                  "record");
}

const char* PlayerPartName(CPlayer& p, int offset) {
    return NameOf(FieldAt(p, offset),
                  {Part(p.m_seasonBatting, "season lines"), Part(p.m_referenceBatting, "last season's lines"),
                   Part(p.m_battingVsLeft, "lines by hand"), Part(p.m_battingVsRight, "lines by hand"),
                   Part(p.m_referenceBattingVsLeft, "last season's lines"),
                   Part(p.m_referenceBattingVsRight, "last season's lines"), Part(p.m_seasonPitching, "season lines"),
                   Part(p.m_referencePitching, "last season's lines"), Part(p.m_pitchingVsLeft, "lines by hand"),
                   Part(p.m_pitchingVsRight, "lines by hand"), Part(p.m_referencePitchingVsLeft, "last season's lines"),
                   Part(p.m_referencePitchingVsRight, "last season's lines"), Part(p.m_seasonFielding, "fielding"),
                   Part(p.m_referenceFielding, "last season's lines"), Part(p.m_lastName, "name"),
                   Part(p.m_firstName, "name"), Part(p.m_nickname, "name"), Part(p.m_injuryDays, "injury"),
                   Part(p.m_injuryKind, "injury"), Part(p.m_dlDays, "injury"), Part(p.m_injuryPenalty, "injury"),
                   Part(p.m_dayToDay, "injury"), Part(p.m_postseasonBatting, "postseason lines"),
                   Part(p.m_postseasonPitching, "postseason lines"), Part(p.m_battingSplits, "splits"),
                   Part(p.m_pitchingSplits, "splits"), Part(p.m_battingHistory, "history"),
                   Part(p.m_pitchingHistory, "history"), Part(p.m_battingLog, "game logs"),
                   Part(p.m_battingLogCount, "game logs"), Part(p.m_pitchingLog, "game logs"),
                   Part(p.m_pitchingLogCount, "game logs"), Part(p.m_valueRatings, "value ratings"),
                   Part(p.m_contract, "contract"), Part(p.m_extension, "contract"),
                   Part(p.m_freeAgentOffer, "free-agent offer"), Part(p.m_recentPitchCounts, "rest")},
                  "ratings and record");
}

// The first byte at which a record as the file has it differs from the
// record expected, or -1.
int FirstDifference(const unsigned char* sent, const std::vector<unsigned char>& expected) {
    const auto at = std::mismatch(expected.begin(), expected.end(), sent);
    return at.first == expected.end() ? -1 : static_cast<int>(at.first - expected.begin());
}

// One side of the file as the checks read it.
struct CSide {
    int number = 0;
    std::unique_ptr<CTeam> sent, own;
    std::vector<std::unique_ptr<CPlayer>> men;  // as the file has them
    std::vector<CGameExchangeLine> lines;
    bool bringsMoves = false;  // the file's club holds moves this copy lacks
    bool injured = false;      // a man of the side was hurt in the game
};

void ReadSide(const std::vector<unsigned char>& bytes, const CGameFileFieldsSide& place, CSide& side) {
    side.sent = std::make_unique<CTeam>();
    DecodeRecord(*side.sent, bytes.data() + place.teamAt, kTeamBytes);
    side.number = side.sent->m_number;
    side.own = std::make_unique<CTeam>();
    side.own->Load(side.number);
    side.bringsMoves = side.sent->m_moveCount > side.own->m_moveCount;
    for (int i = 0; i < place.players; ++i) {
        auto man = std::make_unique<CPlayer>();
        man->ReadRecordBytes(bytes.data() + place.playersAt + static_cast<long long>(i) * kPlayerBytes);
        side.men.push_back(std::move(man));
        CGameExchangeLine line;
        DecodeRecord(line, bytes.data() + place.linesAt + static_cast<long long>(i) * kLineBytes, kLineBytes);
        side.injured = side.injured || line.m_injuredInGame != 0;
        side.lines.push_back(line);
    }
}


template <class T>
void Take(T& member, const T& sent) {
    std::memcpy(&member, &sent, sizeof(T));
}

// The club as this copy holds it, with what the game may change as the file
// has it: its standings and season totals, this year's money of the game,
// the next starter, the days of its news, and the rosters a computer club
// makes again around a man hurt in the game.
std::unique_ptr<CTeam> ExpectedClub(const CSide& side) {
    auto club = std::make_unique<CTeam>();
    const std::vector<unsigned char> own = EncodeRecord(*side.own, kTeamBytes);
    DecodeRecord(*club, own.data(), kTeamBytes);
    const CTeam& sent = *side.sent;
    if (side.bringsMoves) TakeClubMoves(sent, *club);
    Take(club->m_standings, sent.m_standings);
    Take(club->m_battingTotals, sent.m_battingTotals);
    Take(club->m_pitchingTotals, sent.m_pitchingTotals);
    Take(club->m_fieldingTotals, sent.m_fieldingTotals);
    club->m_merchandisingRevenue = sent.m_merchandisingRevenue;
    club->m_broadcastRevenue = sent.m_broadcastRevenue;
    club->m_attendanceRevenue = sent.m_attendanceRevenue;
    club->m_attendance = sent.m_attendance;
    club->m_playerExpenses = sent.m_playerExpenses;
    club->m_playoffRevenue = sent.m_playoffRevenue;
    club->m_nextStarter = sent.m_nextStarter;
    club->m_lastNewsDay = sent.m_lastNewsDay;
    club->m_lastInjuryNewsDay = sent.m_lastInjuryNewsDay;
    club->m_lastTransactionNewsDay = sent.m_lastTransactionNewsDay;
    club->m_lastDevelopmentNewsDay = sent.m_lastDevelopmentNewsDay;
    // A computer club's manager sets its levels, staff, rotation, depth
    // charts and lineups for its games, and again around a man hurt in one.
    if (!club->m_isHuman) {
        Take(club->m_depthCharts, sent.m_depthCharts);
        Take(club->m_lineups, sent.m_lineups);
        Take(club->m_pitchingStaff, sent.m_pitchingStaff);
        club->m_spotStarterChance = sent.m_spotStarterChance;
        if (sent.m_rotationSize == kComputersRotation) club->m_rotationSize = sent.m_rotationSize;
        Take(club->m_activeRoster, sent.m_activeRoster);
        Take(club->m_aRoster, sent.m_aRoster);
        Take(club->m_aaRoster, sent.m_aaRoster);
        Take(club->m_aaaRoster, sent.m_aaaRoster);
        Take(club->m_disabledList, sent.m_disabledList);
    }
    // A club whose organisation holds other men carries a trade, or lets
    // go a man whose career its game ended: the check of the organisations
    // has judged it, and its rosters follow it.
    auto men = [](const CTeam& t) {
        std::set<int> ids(std::begin(t.m_organization), std::end(t.m_organization));
        ids.erase(0);
        return ids;
    };
    if (men(sent) != men(*club)) {
        Take(club->m_organization, sent.m_organization);
        Take(club->m_activeRoster, sent.m_activeRoster);
        Take(club->m_aRoster, sent.m_aRoster);
        Take(club->m_aaRoster, sent.m_aaRoster);
        Take(club->m_aaaRoster, sent.m_aaaRoster);
        Take(club->m_disabledList, sent.m_disabledList);
    }
    return club;
}

// The man as this copy holds him, with what the game and the day's status
// may change as the file has it: his lines of this season and its
// postseason, his splits, fielding and game logs, his streaks and bests, the
// player of the game, his rest and his injury; and where his computer club
// made its rosters again around a man hurt in the game, his place on the
// disabled list or, his career over, his release.
void ExpectMan(const CPlayer& sent, const CSide& side, CPlayer& man) {
    if (side.bringsMoves) TakeManMoves(sent, man);
    Take(man.m_seasonBatting, sent.m_seasonBatting);
    Take(man.m_battingVsLeft, sent.m_battingVsLeft);
    Take(man.m_battingVsRight, sent.m_battingVsRight);
    Take(man.m_seasonPitching, sent.m_seasonPitching);
    Take(man.m_pitchingVsLeft, sent.m_pitchingVsLeft);
    Take(man.m_pitchingVsRight, sent.m_pitchingVsRight);
    Take(man.m_seasonFielding, sent.m_seasonFielding);
    Take(man.m_postseasonBatting, sent.m_postseasonBatting);
    Take(man.m_postseasonPitching, sent.m_postseasonPitching);
    Take(man.m_battingSplits, sent.m_battingSplits);
    Take(man.m_pitchingSplits, sent.m_pitchingSplits);
    Take(man.m_battingLog, sent.m_battingLog);
    man.m_battingLogCount = sent.m_battingLogCount;
    Take(man.m_pitchingLog, sent.m_pitchingLog);
    man.m_pitchingLogCount = sent.m_pitchingLogCount;
    const size_t bests = reinterpret_cast<const unsigned char*>(&sent.m_gameBestsSnapshot) -
                         reinterpret_cast<const unsigned char*>(&sent.m_mostRunsInGame);
    std::memcpy(&man.m_mostRunsInGame, &sent.m_mostRunsInGame, bests);
    const size_t streaks = reinterpret_cast<const unsigned char*>(&sent.m_reserved11645) -
                           reinterpret_cast<const unsigned char*>(&sent.m_hittingStreak);
    std::memcpy(&man.m_hittingStreak, &sent.m_hittingStreak, streaks);
    man.m_playerOfGameAwards = sent.m_playerOfGameAwards;
    man.m_injuryDays = sent.m_injuryDays;
    man.m_injuryKind = sent.m_injuryKind;
    man.m_injuryPenalty = sent.m_injuryPenalty;
    man.m_dayToDay = sent.m_dayToDay;
    man.m_dlDays = sent.m_dlDays;
    // A position he has started at long enough is learned with the day.
    for (int position = 1; position <= 9; ++position)
        if (man.m_positionRatings[position] == 0) man.m_positionRatings[position] = sent.m_positionRatings[position];
    Take(man.m_recentPitchCounts, sent.m_recentPitchCounts);
    man.m_gamePosition = sent.m_gamePosition;
    man.m_gameStatus = sent.m_gameStatus;
    if (side.injured && !side.sent->m_isHuman) {
        man.m_isFreeAgent = sent.m_isFreeAgent;
        man.m_contract = sent.m_contract;
    }
    // A man his computer club called up to its active roster for the game
    // signs the big league's contract there.
    const CTeam& club = *side.sent;
    if (!club.m_isHuman && !man.m_contract.m_bigLeague && sent.m_contract.m_bigLeague &&
        std::find(std::begin(club.m_activeRoster), std::end(club.m_activeRoster), sent.m_id) != std::end(club.m_activeRoster))
        GiveCallUpContract(man.m_contract);
}

CString TeamLabel(const CTeam& club) { return CString(club.m_city) + " " + club.m_nickname; }

CExchangeRefusal Differs(const CString& who, const char* what) {
    return {"This file is damaged :",
            {{"It is not as its copy wrote it : copy", "the file from that copy again !"},
             {who + " : " + what, "is not as its game leaves it here."}}};
}

}  // namespace

CExchangeRefusal ChangedBeyondItsGame(const std::vector<unsigned char>& bytes, const CGameFileFieldsSide sides[2]) {
    CSide read[2];
    for (int side = 0; side < 2; ++side) ReadSide(bytes, sides[side], read[side]);
    for (int side = 0; side < 2; ++side) {
        const CSide& s = read[side];
        const std::unique_ptr<CTeam> club = ExpectedClub(s);
        std::vector<unsigned char> sent(bytes.begin() + sides[side].teamAt,
                                        bytes.begin() + sides[side].teamAt + kTeamBytes);
        // The check's bytes are the file's, not the club's.
        if (side == 0) ClearExchangeSeal(sent.data());
        const int at = FirstDifference(sent.data(), EncodeRecord(*club, kTeamBytes));
        if (at >= 0) return Differs(TeamLabel(*s.own), TeamPartName(*club, at));
    }
    for (int side = 0; side < 2; ++side) {
        const CSide& s = read[side];
        for (size_t i = 0; i < s.men.size(); ++i) {
            const CPlayer& sent = *s.men[i];
            auto man = std::make_unique<CPlayer>(*g_allPlayers[sent.m_id - 1]);
            ExpectMan(sent, s, *man);
            const unsigned char* file = bytes.data() + sides[side].playersAt + static_cast<long long>(i) * kPlayerBytes;
            const int at = FirstDifference(file, man->RecordBytes());
            if (at >= 0) return Differs(sent.FirstName() + " " + sent.LastName(), PlayerPartName(*man, at));
        }
    }
    return {};
}
