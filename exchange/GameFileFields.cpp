#include "exchange/GameFileFields.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>
#include <type_traits>
#include <memory>
#include <set>
#include <utility>

#include "data/ClubMoves.h"
#include "data/ExchangeSeal.h"
#include "data/League.h"
#include "data/Park.h"
#include "data/Player.h"
#include "data/RecordChecks.h"
#include "data/RecordCodec.h"
#include "data/Team.h"
#include "game/Game.h"
#include "game/GameExport.h"
#include "game/MinorGame.h"
#include "scorebook/SeasonRates.h"
#include "scorebook/StatLines.h"
#include "scorebook/TeamResults.h"
#include "team/DailyStatus.h"
#include "team/RosterLevels.h"
#include "ui/helpers/Helpers.h"

namespace {

constexpr int kTeamBytes = CTeam::kSize;
constexpr int kPlayerBytes = CPlayer::RECORD_SIZE;
constexpr int kLineBytes = CGameExchangeLine::kSize;
// The rotation a computer club's manager sets: every slot of it.
constexpr int kComputersRotation = CTeam::kRotationSlots;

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
                   Part(p.m_freeAgentOffer, "free-agent offer"), Part(p.m_recentPitchCounts, "pitches of recent days")},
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
    bool calledUp = false;     // its club called a catcher up before the game
    bool movesHeldHere = false;
};

void ReadSide(const std::vector<unsigned char>& bytes, const CGameFileFieldsSide& place, CSide& side) {
    side.sent = std::make_unique<CTeam>();
    DecodeRecord(*side.sent, bytes.data() + place.teamAt, kTeamBytes);
    side.number = side.sent->m_number;
    side.own = std::make_unique<CTeam>();
    side.own->Load(side.number);
    side.bringsMoves = side.sent->m_moveCount > side.own->m_moveCount;
    side.movesHeldHere = place.movesHeldHere;
    side.calledUp = !side.own->m_isHuman && CallsUpACatcherBeforeItsGame(side.own.get());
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

// The money a game books to one of its clubs, as its finances book it: in
// the season each club's merchandise and broadcasts (a game's share of last
// year's, a draw of 2,500 dollars either way, the broadcasts a twentieth
// more or less by the club's market and record), the home club's crowd (no
// more than its park holds, and 24 more) and its gate at the ticket's
// price, and each club's salaries of the game (a game's share of its men's
// big-league salaries); in the postseason a playoff share of last year's
// broadcasts (2,500 to 5,000 dollars more) and the home club's gate of a
// full park, less a hundred seats at most. Without finances, none. Each
// figure of the club takes the file's where it grew by what the game can
// book, and is as here elsewhere (the file is then refused).
void TakeTheGamesMoney(const CSide& side, bool home, CTeam& club) {
    const CTeam& sent = *side.sent;
    const bool finances = g_league->m_financesOn != 0;
    const bool season = !g_league->m_inPostseason;
    const long long games = g_league->m_gamesPerSeason > 0 ? g_league->m_gamesPerSeason : 1;
    auto share = [games](double amount) { return static_cast<long long>(RoundHalfUp(amount / games)); };
    auto round = [](double amount) { return static_cast<long long>(RoundHalfUp(amount)); };
    long long capacity = 0;
    if (home && finances) {
        auto park = std::make_unique<CPark>();
        park->Load(club.m_homePark);
        capacity = std::max<long long>(0, park->m_capacity);
    }
    const long long ticket = club.m_ticketPrice;
    auto take = [](int32_t& figure, int32_t sentFigure, long long low, long long high) {
        const long long grew = static_cast<long long>(sentFigure) - figure;
        if (grew >= low && grew <= high) figure = sentFigure;
    };
    if (!finances) return;
    if (!season) {
        const long long base = round(club.m_lastYearBroadcastRevenue * 0.5 / games);
        long long low = base + 2500, high = base + 4999;
        if (home) {
            low += ticket * std::max<long long>(0, capacity - 99);
            high += ticket * capacity;
        }
        take(club.m_playoffRevenue, sent.m_playoffRevenue, std::min(low, high), std::max(low, high));
        return;
    }
    const long long merchandise = share(club.m_lastYearMerchandisingRevenue);
    take(club.m_merchandisingRevenue, sent.m_merchandisingRevenue, merchandise - 2500, merchandise + 2499);
    // The broadcasts' share past the season's fortieth game: a twentieth
    // less for a losing club of a big or middle market, more for a winning
    // one, by its record after the game (the file's, which its result must
    // give) and its market.
    const long long broadcast = share(club.m_lastYearBroadcastRevenue);
    double by = 1;
    if (sent.m_gamesPlayed > 40) {
        const int market = sent.m_market;
        const double pct = sent.m_winPct;
        if ((market > 5 && pct < .400) || (market >= 2 && market <= 4 && pct < .300))
            by = 0.95;
        else if ((market > 5 && pct > .630) || (market >= 2 && market <= 4 && pct > .500))
            by = 1.05;
    }
    take(club.m_broadcastRevenue, sent.m_broadcastRevenue, round(static_cast<double>(broadcast - 2500) * by),
         round(static_cast<double>(broadcast + 2499) * by));
    if (home) {
        const long long crowd = static_cast<long long>(sent.m_attendance) - club.m_attendance;
        if (crowd >= 0 && crowd <= capacity + 24 &&
            static_cast<long long>(sent.m_attendanceRevenue) - club.m_attendanceRevenue == ticket * crowd) {
            club.m_attendance = sent.m_attendance;
            club.m_attendanceRevenue = sent.m_attendanceRevenue;
        }
    }
    // The men its finances paid are the file's (its organisation's, with a
    // man its game's end released), at their contracts as here; a man his
    // computer club called up after the game signed his big-league contract
    // after it. Where a move of the club's changed a contract, it is paid at
    // one of the two; and the contracts of moves this copy holds have been
    // put over the file's, which say nothing then of what the game paid.
    // A club that called a catcher up before its game paid the men it
    // called up then, and not those called up after.
    long long salaries = 0, most = 0, calledUpShares = 0;
    bool asHere = true;
    for (const auto& man : side.men) {
        const CContractTerms& there = man->m_contract;
        const CContractTerms& here = g_allPlayers[man->m_id - 1]->m_contract;
        const bool calledUp = !here.m_bigLeague && there.m_bigLeague;
        asHere = asHere && (calledUp || (there.m_bigLeague == here.m_bigLeague && there.m_salary == here.m_salary));
        if (here.m_bigLeague) salaries += share(here.m_salary);
        if (calledUp && side.calledUp) calledUpShares += share(std::max<int32_t>(0, there.m_salary));
        long long either = 0;
        for (const CContractTerms* terms : std::initializer_list<const CContractTerms*>{&there, &here})
            if (terms->m_bigLeague) either = std::max(either, share(std::max<int32_t>(0, terms->m_salary)));
        most += either;
    }
    if (side.movesHeldHere)
        club.m_playerExpenses = sent.m_playerExpenses;
    else if (asHere)
        take(club.m_playerExpenses, sent.m_playerExpenses, salaries, salaries + calledUpShares);
    else
        take(club.m_playerExpenses, sent.m_playerExpenses, 0, most);
}

// The club as this copy holds it, with what the game may change as the file
// has it: this year's money of the game, the days of its news, and the
// rosters, staff, lineups and depth charts a computer club's manager makes
// again around a man hurt in the game (or the day's end of a file written
// anew). Its standings, totals and next starter are the game's own
// (AddTheGame).
std::unique_ptr<CTeam> ExpectedClub(const CSide& side, bool home, bool writtenAnew, bool judged) {
    auto club = std::make_unique<CTeam>();
    const std::vector<unsigned char> own = EncodeRecord(*side.own, kTeamBytes);
    DecodeRecord(*club, own.data(), kTeamBytes);
    const CTeam& sent = *side.sent;
    if (side.bringsMoves) TakeClubMoves(sent, *club);
    // Until the result is judged (the men's logs have shown that the file
    // holds this game beyond this copy's and no other), and in a file its
    // copy wrote anew at a day's end, the game's standings, totals and money
    // are the file's; and so is the money of a club whose moves (its
    // contracts, its ticket price) one copy holds and the other did not.
    if (!judged || writtenAnew) {
        Take(club->m_standings, sent.m_standings);
        Take(club->m_battingTotals, sent.m_battingTotals);
        Take(club->m_pitchingTotals, sent.m_pitchingTotals);
        Take(club->m_fieldingTotals, sent.m_fieldingTotals);
    }
    if (!judged || writtenAnew || side.bringsMoves || side.movesHeldHere) {
        club->m_merchandisingRevenue = sent.m_merchandisingRevenue;
        club->m_broadcastRevenue = sent.m_broadcastRevenue;
        club->m_attendanceRevenue = sent.m_attendanceRevenue;
        club->m_attendance = sent.m_attendance;
        club->m_playerExpenses = sent.m_playerExpenses;
        club->m_playoffRevenue = sent.m_playoffRevenue;
    } else {
        TakeTheGamesMoney(side, home, *club);
    }
    club->m_lastNewsDay = sent.m_lastNewsDay;
    club->m_lastInjuryNewsDay = sent.m_lastInjuryNewsDay;
    club->m_lastTransactionNewsDay = sent.m_lastTransactionNewsDay;
    club->m_lastDevelopmentNewsDay = sent.m_lastDevelopmentNewsDay;
    // A club whose organisation holds other men carries a trade, or lets
    // go a man whose career its game ended: the check of the organisations
    // has judged it.
    auto men = [](const CTeam& t) {
        std::set<int> ids(std::begin(t.m_organization), std::end(t.m_organization));
        ids.erase(0);
        return ids;
    };
    const bool otherMen = men(sent) != men(*club);
    // A computer club's manager sets its levels, staff, rotation, depth
    // charts and lineups again around a man hurt in its game, after a
    // trade, and before its game when nobody up can catch; until the result
    // is judged, a game the file holds beyond this copy's (one of the next
    // day played ahead of this one) may have hurt him.
    if (!club->m_isHuman && (side.injured || side.calledUp || writtenAnew || otherMen || !judged)) {
        // Its manager names the men and their shares of each depth chart;
        // the byte beside them is the club's.
        for (int situation = 0; situation < 4; ++situation)
            for (int row = 0; row < 13; ++row)
                for (int e = 0; e < 5; ++e) {
                    CDepthChartEntry& entry = club->m_depthCharts[situation][row][e];
                    entry.m_playerId = sent.m_depthCharts[situation][row][e].m_playerId;
                    entry.m_share = sent.m_depthCharts[situation][row][e].m_share;
                }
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
    // The next starter is one of its rotation: the game's end moves it on,
    // or back to the first when the ace is rested, and a deciding game or
    // the club's own screens before its game may set it.
    const int rotation = std::max<int>(side.own->m_rotationSize, club->m_rotationSize);
    if (sent.m_nextStarter >= 1 && sent.m_nextStarter <= rotation) club->m_nextStarter = sent.m_nextStarter;
    // Its rosters follow its organisation.
    if (otherMen) {
        Take(club->m_organization, sent.m_organization);
        Take(club->m_activeRoster, sent.m_activeRoster);
        Take(club->m_aRoster, sent.m_aRoster);
        Take(club->m_aaRoster, sent.m_aaRoster);
        Take(club->m_aaaRoster, sent.m_aaaRoster);
        Take(club->m_disabledList, sent.m_disabledList);
    }
    return club;
}

// Whether the side's starter, the man of its lines who started the game,
// throws right-handed.
bool StarterThrowsRight(const CSide& side) {
    for (size_t i = 0; i < side.lines.size(); ++i)
        if (side.lines[i].m_pitchingLine.m_gamesStarted > 0) return g_allPlayers[side.men[i]->m_id - 1]->m_throws == 'R';
    return false;
}

// What the game itself adds to its two clubs, from the file's result and
// its men's lines, as the game played here adds it: in the season its
// result goes to their standings and its lines to their season totals, and
// their fielding totals take what their men's fielding took (a postseason
// game adds to none of them, and a file its copy wrote anew at a day's end
// keeps its own).
void AddTheGame(std::unique_ptr<CTeam> (&clubs)[2], const CSide (&read)[2], const CExchangeTrailer& result) {
    if (g_league->m_inPostseason || result.WrittenAnew()) return;
    const int winner = result.m_awayRuns > result.m_homeRuns ? 0 : 1;
    BookGameResult(clubs[winner]->m_standings, clubs[1 - winner]->m_standings, clubs[winner]->m_number,
                   clubs[1 - winner]->m_number, winner == 0, result.m_inningsPlayed > 9,
                   std::abs(result.m_awayRuns - result.m_homeRuns) < 2, StarterThrowsRight(read[1 - winner]),
                   StarterThrowsRight(read[winner]));
    for (int side = 0; side < 2; ++side) {
        CTeam& club = *clubs[side];
        const CSide& s = read[side];
        for (const CGameExchangeLine& line : s.lines) {
            BookBattingLine(club.m_battingTotals, line.m_battingLine);
            BookPitchingLine(club.m_pitchingTotals, line.m_pitchingLine);
        }
        CTeamFieldingTotals& t = club.m_fieldingTotals;
        for (const auto& man : s.men) {
            const CPlayer& own = *g_allPlayers[man->m_id - 1];
            for (int position = 0; position < 10; ++position) {
                const CFieldingLine& now = man->m_seasonFielding[position];
                const CFieldingLine& was = own.m_seasonFielding[position];
                AddCount(t.m_assists, now.m_assists - was.m_assists);
                AddCount(t.m_putouts, now.m_putouts - was.m_putouts);
                AddCount(t.m_errors, now.m_errors - was.m_errors);
                AddCount(t.m_doublePlays, now.m_doublePlays - was.m_doublePlays);
                AddCount(t.m_totalChances, now.m_totalChances - was.m_totalChances);
            }
        }
        if (t.m_totalChances != 0) t.m_fieldingPct = static_cast<double>(t.m_putouts + t.m_assists) / t.m_totalChances;
    }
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
    // Day-to-day is a mark a game sets and a healing clears.
    if (sent.m_dayToDay <= 1) man.m_dayToDay = sent.m_dayToDay;
    man.m_dlDays = sent.m_dlDays;
    // A position he has started at more than 25 times is learned after the
    // game, rated from his primary position as the club's daily pass rates
    // it (on his fielding as the game left it).
    for (int position = 1; position <= 9; ++position)
        if (man.m_positionRatings[position] == 0 && sent.m_positionRatings[position] != 0 &&
            man.m_seasonFielding[position].m_gamesStarted > 25) {
            const int learned = man.GetPositionRating(position);
            man.m_positionRatings[position] = static_cast<uint8_t>(learned > 0 ? learned : 0);
        }
    Take(man.m_recentPitchCounts, sent.m_recentPitchCounts);
    // His place in the day's games and his status after them: a position's
    // code (or a pinch hitter's or runner's) and one of the statuses a game
    // leaves.
    if (sent.m_gamePosition <= POS_PR) man.m_gamePosition = sent.m_gamePosition;
    if (sent.m_gameStatus <= STATUS_DAY_TO_DAY) man.m_gameStatus = sent.m_gameStatus;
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

namespace {

// The first club of the file whose record differs from what its game
// leaves of it here, named with what differs; judged: with the game's
// result, lines and money (AddTheGame, TakeTheGamesMoney).
CExchangeRefusal ClubBeyondItsGame(const std::vector<unsigned char>& bytes, const CGameFileFieldsSide sides[2],
                                   const CSide (&read)[2], const CExchangeTrailer& result, bool judged) {
    std::unique_ptr<CTeam> clubs[2];
    for (int side = 0; side < 2; ++side) clubs[side] = ExpectedClub(read[side], side == 1, result.WrittenAnew(), judged);
    if (judged) AddTheGame(clubs, read, result);
    for (int side = 0; side < 2; ++side) {
        const CSide& s = read[side];
        const std::unique_ptr<CTeam>& club = clubs[side];
        // Rosters made again hold each man of the organisation once.
        if (!RostersAgree(*club) && RostersAgree(*s.own)) return Differs(TeamLabel(*s.own), "rosters");
        std::vector<unsigned char> sent(bytes.begin() + sides[side].teamAt,
                                        bytes.begin() + sides[side].teamAt + kTeamBytes);
        // The check's bytes are the file's, not the club's.
        if (side == 0) ClearExchangeSeal(sent.data());
        const int at = FirstDifference(sent.data(), EncodeRecord(*club, kTeamBytes));
        if (at >= 0) return Differs(TeamLabel(*s.own), TeamPartName(*club, at));
    }
    return {};
}

}  // namespace

CExchangeRefusal ChangedBeyondItsResult(const std::vector<unsigned char>& bytes, const CGameFileFieldsSide sides[2],
                                        const CExchangeTrailer& result) {
    CSide read[2];
    for (int side = 0; side < 2; ++side) ReadSide(bytes, sides[side], read[side]);
    return ClubBeyondItsGame(bytes, sides, read, result, true);
}

CExchangeRefusal ChangedBeyondItsGame(const std::vector<unsigned char>& bytes, const CGameFileFieldsSide sides[2],
                                      const CExchangeTrailer& result) {
    CSide read[2];
    for (int side = 0; side < 2; ++side) ReadSide(bytes, sides[side], read[side]);
    if (CExchangeRefusal refusal = ClubBeyondItsGame(bytes, sides, read, result, false); refusal.reason) return refusal;
    for (int side = 0; side < 2; ++side) {
        const CSide& s = read[side];
        for (size_t i = 0; i < s.men.size(); ++i) {
            const CPlayer& sent = *s.men[i];
            // A man hurt in the game is hurt in the file.
            if (s.lines[i].m_injuredInGame != 0 && sent.m_injuryDays == 0 && sent.m_dayToDay == 0)
                return Differs(sent.FirstName() + " " + sent.LastName(), "injury");
            auto man = std::make_unique<CPlayer>(*g_allPlayers[sent.m_id - 1]);
            ExpectMan(sent, s, *man);
            const unsigned char* file = bytes.data() + sides[side].playersAt + static_cast<long long>(i) * kPlayerBytes;
            const int at = FirstDifference(file, man->RecordBytes());
            if (at >= 0) return Differs(sent.FirstName() + " " + sent.LastName(), PlayerPartName(*man, at));
        }
    }
    return {};
}

namespace {

// A field of a record as its layout lists it: where it lies in the record
// and in the object, its width, and whether it holds a rate (a double) or a
// count.
struct CLaidField {
    int record;
    int width;
    size_t object;
    bool rate;
};

class CLaidFieldLister : public CRecordWalker<CLaidFieldLister> {
public:
    explicit CLaidFieldLister(const void* probe) : m_probe(static_cast<const unsigned char*>(probe)) {}
    std::vector<CLaidField> fields;

    template <class T>
    void Field(int offset, const T& v) {
        fields.push_back({m_base + offset, static_cast<int>(sizeof(T)),
                          static_cast<size_t>(reinterpret_cast<const unsigned char*>(&v) - m_probe),
                          std::is_floating_point_v<T>});
    }
    // Texts and reserved runs hold no count of a game.
    void Text(int, const char*, int) {}
    void Raw(int, const void*, int) {}

private:
    const unsigned char* m_probe;
};

template <class T>
const std::vector<CLaidField>& LaidFields() {
    static const std::vector<CLaidField> fields = [] {
        const auto probe = std::make_unique<T>();
        CLaidFieldLister lister(probe.get());
        probe->Layout(lister);
        return lister.fields;
    }();
    return fields;
}

long long CountAt(const unsigned char* record, const CLaidField& field) {
    uint64_t value = 0;
    for (int i = 0; i < field.width; ++i) value |= static_cast<uint64_t>(record[field.record + i]) << (8 * i);
    return static_cast<long long>(value);
}

bool SameField(const unsigned char* a, const unsigned char* b, const CLaidField& field) {
    return std::memcmp(a + field.record, b + field.record, static_cast<size_t>(field.width)) == 0;
}

template <class T, class Member>
size_t MemberPlace(const T& probe, const Member& member) {
    return static_cast<size_t>(reinterpret_cast<const unsigned char*>(&member) -
                               reinterpret_cast<const unsigned char*>(&probe));
}

// How far each count of a line may grow in the game: at most `most(field)`,
// or exactly `exact(field)` where that gives one (>= 0); the thirds of an
// innings count turn over and are held to 0..2. A rate stays as here unless
// a count of the line moved, or takes the value the game's pass over a
// man's rates gives from the counts as here (rated, the line after that
// pass, where the man played): a play credited elsewhere (a run charged to
// a pitcher gone from the game, a base stolen after a man's last time at
// bat) leaves a rate that his next play sets again, though in the
// postseason no count of his season moves. Returns the record offset of the
// first field beyond that, or -1.
template <class Line, class Most, class Exact>
int LineBeyondGame(const unsigned char* sent, const unsigned char* own, size_t thirds, Most most, Exact exact,
                   const unsigned char* rated = nullptr, const std::vector<const unsigned char*>* passed = nullptr) {
    bool countsMoved = false;
    for (const CLaidField& f : LaidFields<Line>()) {
        if (f.rate || SameField(sent, own, f)) continue;
        countsMoved = true;
        const long long value = CountAt(sent, f), before = CountAt(own, f);
        if (f.object == thirds) {
            if (value > 2) return f.record;
            continue;
        }
        const long long wanted = exact(f);
        if (wanted >= 0 ? value != wanted : value < before || value - before > most(f)) return f.record;
    }
    for (const CLaidField& f : LaidFields<Line>()) {
        if (!f.rate || SameField(sent, own, f) || (rated && SameField(sent, rated, f))) continue;
        if (!countsMoved) return f.record;
        // Where passed is given, a rate is one a pass over its counts left.
        if (passed && std::none_of(passed->begin(), passed->end(),
                                   [&](const unsigned char* line) { return SameField(sent, line, f); }))
            return f.record;
    }
    // A count the game must add to that did not move.
    for (const CLaidField& f : LaidFields<Line>()) {
        if (f.rate || f.object == thirds) continue;
        const long long wanted = exact(f);
        if (wanted >= 0 && CountAt(sent, f) != wanted) return f.record;
    }
    return -1;
}

const CPlayer& PlayerProbe() {
    static const auto probe = std::make_unique<CPlayer>();
    return *probe;
}

// Where a member of the probe (its first field) lies in the record.
int PlayerOffsetOf(const void* member) {
    static const std::map<size_t, int> places = [] {
        std::map<size_t, int> made;
        for (const CLaidField& f : LaidFields<CPlayer>()) made.emplace(f.object, f.record);
        return made;
    }();
    const size_t at = static_cast<size_t>(static_cast<const unsigned char*>(member) -
                                          reinterpret_cast<const unsigned char*>(&PlayerProbe()));
    const auto found = places.find(at);
    return found == places.end() ? -1 : found->second;
}

// The man as the file has him, with every rate as here: what the game's
// passes over his rates start from. A pass sets a rate from the counts or,
// where they give none (no at-bats, no runner thrown out), leaves it as it
// stood.
std::unique_ptr<CPlayer> CountsWithRatesAsHere(const std::vector<unsigned char>& file, const unsigned char* here) {
    std::vector<unsigned char> bytes = file;
    for (const CLaidField& f : LaidFields<CPlayer>())
        if (f.rate) std::memcpy(bytes.data() + f.record, here + f.record, static_cast<size_t>(f.width));
    auto man = std::make_unique<CPlayer>();
    man->ReadRecordBytes(bytes.data());
    return man;
}

// The season's line with the game's counts added, as the game adds them:
// each count the line of the game carries too, by the member of each.
void AddGameCounts(CSeasonBatting& s, const CBattingLine& g) {
    AddSaturating(s.m_atBats, g.m_atBats);
    AddSaturating(s.m_hits, g.m_hits);
    AddSaturating(s.m_strikeouts, g.m_strikeouts);
    AddSaturating(s.m_plateAppearances, g.m_plateAppearances);
    AddSaturating(s.m_totalBases, g.m_totalBases);
    AddSaturating(s.m_games, g.m_games);
    AddSaturating(s.m_doubles, g.m_doubles);
    AddSaturating(s.m_triples, g.m_triples);
    AddSaturating(s.m_homeRuns, g.m_homeRuns);
    AddSaturating(s.m_runs, g.m_runs);
    AddSaturating(s.m_rbi, g.m_rbi);
    AddSaturating(s.m_stolenBases, g.m_stolenBases);
    AddSaturating(s.m_caughtStealing, g.m_caughtStealing);
    AddSaturating(s.m_walks, g.m_walks);
    AddSaturating(s.m_sacrificeHits, g.m_sacrificeHits);
    AddSaturating(s.m_sacrificeFlies, g.m_sacrificeFlies);
    AddSaturating(s.m_hitByPitch, g.m_hitByPitch);
}

void AddGameCounts(CSeasonPitching& s, const CPitchingLine& g) {
    AddSaturating(s.m_hits, g.m_hits);
    AddSaturating(s.m_strikeouts, g.m_strikeouts);
    AddSaturating(s.m_atBatsAgainst, g.m_atBatsAgainst);
    AddSaturating(s.m_battersFaced, g.m_battersFaced);
    AddSaturating(s.m_walks, g.m_walks);
    AddSaturating(s.m_games, g.m_games);
    AddSaturating(s.m_gamesStarted, g.m_gamesStarted);
    AddSaturating(s.m_wins, g.m_wins);
    AddSaturating(s.m_losses, g.m_losses);
    AddSaturating(s.m_saves, g.m_saves);
    AddSaturating(s.m_doubles, g.m_doubles);
    AddSaturating(s.m_triples, g.m_triples);
    AddSaturating(s.m_homeRuns, g.m_homeRuns);
    AddSaturating(s.m_runs, g.m_runs);
    AddSaturating(s.m_earnedRuns, g.m_earnedRuns);
    AddSaturating(s.m_balks, g.m_balks);
    AddSaturating(s.m_wildPitches, g.m_wildPitches);
    AddSaturating(s.m_hitBatsmen, g.m_hitBatsmen);
    AddSaturating(s.m_completeGames, g.m_completeGames);
    AddSaturating(s.m_shutouts, g.m_shutouts);
    s.AddOuts(3 * g.m_innings + g.m_thirds);
}

// A line shaped as the game's line with the game's counts added, as each
// play of the game adds its counts to the game's line and to the splits that
// take the whole game (the week's, and in the season the month's and that of
// the club's side of the field). A base stolen on a called steal goes to the
// game's line and not to the splits: the splits' stolen bases are bounded
// only.
void AddGameCounts(CBattingLine& s, const CBattingLine& g) {
    AddSaturating(s.m_atBats, g.m_atBats);
    AddSaturating(s.m_hits, g.m_hits);
    AddSaturating(s.m_strikeouts, g.m_strikeouts);
    AddSaturating(s.m_plateAppearances, g.m_plateAppearances);
    AddSaturating(s.m_totalBases, g.m_totalBases);
    AddSaturating(s.m_doubles, g.m_doubles);
    AddSaturating(s.m_triples, g.m_triples);
    AddSaturating(s.m_homeRuns, g.m_homeRuns);
    AddSaturating(s.m_runs, g.m_runs);
    AddSaturating(s.m_rbi, g.m_rbi);
    AddSaturating(s.m_caughtStealing, g.m_caughtStealing);
    AddSaturating(s.m_walks, g.m_walks);
    AddSaturating(s.m_sacrificeHits, g.m_sacrificeHits);
    AddSaturating(s.m_sacrificeFlies, g.m_sacrificeFlies);
    AddSaturating(s.m_hitByPitch, g.m_hitByPitch);
}

void AddGameCounts(CPitchingLine& s, const CPitchingLine& g) {
    AddSaturating(s.m_battersFaced, g.m_battersFaced);
    AddSaturating(s.m_atBatsAgainst, g.m_atBatsAgainst);
    AddSaturating(s.m_hits, g.m_hits);
    AddSaturating(s.m_doubles, g.m_doubles);
    AddSaturating(s.m_triples, g.m_triples);
    AddSaturating(s.m_homeRuns, g.m_homeRuns);
    AddSaturating(s.m_runs, g.m_runs);
    AddSaturating(s.m_earnedRuns, g.m_earnedRuns);
    AddSaturating(s.m_walks, g.m_walks);
    AddSaturating(s.m_strikeouts, g.m_strikeouts);
    AddSaturating(s.m_hitBatsmen, g.m_hitBatsmen);
    AddSaturating(s.m_wildPitches, g.m_wildPitches);
    AddSaturating(s.m_balks, g.m_balks);
    s.AddOuts(3 * g.m_innings + g.m_thirds);
}

// Which members of a season's line the game's line gives exactly: those
// AddGameCounts moves when every count of the game is one.
template <class Season, class Line>
std::set<size_t> ExactMembers() {
    Line ones;
    std::vector<unsigned char> bytes = EncodeRecord(ones, Line::SIZE);
    for (const CLaidField& f : LaidFields<Line>())
        if (!f.rate) bytes[static_cast<size_t>(f.record)] = 1;
    DecodeRecord(ones, bytes.data(), Line::SIZE);
    Season zero, added;
    AddGameCounts(added, ones);
    const std::vector<unsigned char> a = EncodeRecord(zero, Season::SIZE), b = EncodeRecord(added, Season::SIZE);
    std::set<size_t> exact;
    for (const CLaidField& f : LaidFields<Season>())
        if (!f.rate && !SameField(a.data(), b.data(), f)) exact.insert(f.object);
    return exact;
}

// What a game can add to the counts of a man's season batting that his line
// of the game does not carry, as the game credits them: a single for each
// hit that went for no extra bases, an extra-base hit for each that did, an
// intentional walk among his walks, the catcher's interference among his
// plate appearances that were no at-bat, walk, hit by pitch or sacrifice, a
// double play grounded into among his at-bats without a hit (in the
// postseason too, the only one of them it counts there), and one game
// started. The game winning hits are no game's. A man out of the order
// gets none.
CSeasonBatting SeasonBattingReach(const CBattingLine& g, bool inOrder, bool post) {
    CSeasonBatting reach;
    if (!inOrder) return reach;
    auto byte = [](long long n) { return static_cast<uint8_t>(std::clamp<long long>(n, 0, 255)); };
    reach.m_groundedIntoDoublePlays = byte(static_cast<long long>(g.m_atBats) - g.m_hits);
    if (post) return reach;
    const long long extraBases = static_cast<long long>(g.m_doubles) + g.m_triples + g.m_homeRuns;
    reach.m_singles = byte(g.m_hits - extraBases);
    reach.m_extraBaseHits = byte(extraBases);
    reach.m_intentionalWalks = g.m_walks;
    reach.m_catcherInterference = byte(static_cast<long long>(g.m_plateAppearances) - g.m_atBats - g.m_walks -
                                       g.m_hitByPitch - g.m_sacrificeHits - g.m_sacrificeFlies);
    reach.m_gamesStarted = 1;
    return reach;
}

// What a game can add to the counts of a pitcher's season that his line of
// the game does not carry, as the game credits them. In the season: to a
// starter the whole innings he pitched while his side's only pitcher (his
// innings, and one more from the thirds turning over), the runs his side
// scored behind him and a quality start (six innings, three earned runs or
// fewer); to a reliever his relief appearance, a save opportunity, a blown
// save and the game finished, one each, and the runners he came in with
// (three at most); to any pitcher the total bases and singles of the hits
// he allowed, the intentional walks among his walks, the sacrifices and the
// catcher's interference among the batters he faced that were no at-bat,
// walk or hit batsman, the runners he left that scored (among the runs
// charged to him), the runners he came in with that scored and those caught
// stealing (the runners on base when he came in and those who reached
// against him), and stolen bases (three a runner at most). The double plays
// he induced (two outs each) and a hold count in the postseason too, and
// nothing else. A man who did not pitch gets none.
CSeasonPitching SeasonPitchingReach(const CPitchingLine& g, bool onMound, bool post, long long sideRuns) {
    CSeasonPitching reach;
    if (!onMound) return reach;
    auto wide = [](long long n) { return static_cast<uint16_t>(std::clamp<long long>(n, 0, 65535)); };
    auto byte = [](long long n) { return static_cast<uint8_t>(std::clamp<long long>(n, 0, 255)); };
    const long long outs = 3LL * g.m_innings + g.m_thirds;
    reach.m_doublePlaysInduced = byte(outs / 2);
    reach.m_holds = 1;
    if (post) return reach;
    const bool started = g.m_gamesStarted > 0;
    const long long extraBases = static_cast<long long>(g.m_doubles) + g.m_triples + g.m_homeRuns;
    const long long runners = 3LL + g.m_battersFaced;
    const long long notAtBat =
        static_cast<long long>(g.m_battersFaced) - g.m_atBatsAgainst - g.m_walks - g.m_hitBatsmen;
    reach.m_totalBases = wide(g.m_hits + extraBases + g.m_triples + 2LL * g.m_homeRuns);
    reach.m_singles = byte(g.m_hits - extraBases);
    reach.m_intentionalWalks = g.m_walks;
    reach.m_sacrificeHits = byte(notAtBat);
    reach.m_sacrificeFlies = byte(notAtBat);
    reach.m_catcherInterference = byte(notAtBat);
    reach.m_runnersLeft = 3;
    reach.m_runnersLeftScored = g.m_runs;
    reach.m_stolenBasesAllowed = byte(3 * runners);
    reach.m_caughtStealing = byte(runners);
    if (started) {
        reach.m_starterInnings = wide(g.m_innings + 1LL);
        reach.m_runSupport = wide(sideRuns);
        reach.m_qualityStarts = g.m_innings >= 6 && g.m_earnedRuns <= 3 ? 1 : 0;
    } else {
        reach.m_reliefAppearances = 1;
        reach.m_saveOpportunities = 1;
        reach.m_blownSaves = 1;
        reach.m_gamesFinished = 1;
        reach.m_inheritedRunners = 3;
        reach.m_inheritedRunnersScored = byte(runners);
    }
    return reach;
}

// A season's (or postseason's) line of the man: this copy's with the game's
// counts added where the game's line carries them, exactly when his logs
// show the game (as every file its copy wrote does), else by no more; every
// other count grown by no more than reach holds of it.
template <class Season, class Line>
int SeasonBeyondGame(const unsigned char* sent, const Season& own, const Line& game, bool exactly, const Season& reach,
                     const unsigned char* rated) {
    static const std::set<size_t> exactMembers = ExactMembers<Season, Line>();
    Season expected = own;
    AddGameCounts(expected, game);
    const std::vector<unsigned char> here = EncodeRecord(own, Season::SIZE),
                                     wanted = EncodeRecord(expected, Season::SIZE),
                                     most = EncodeRecord(reach, Season::SIZE);
    // The thirds are among the counts the game's line gives.
    return LineBeyondGame<Season>(
        sent, here.data(), static_cast<size_t>(-1),
        [&](const CLaidField& f) {
            return exactMembers.count(f.object) ? CountAt(wanted.data(), f) - CountAt(here.data(), f)
                                                : CountAt(most.data(), f);
        },
        [&](const CLaidField& f) {
            return exactly && exactMembers.count(f.object) ? CountAt(wanted.data(), f) : -1LL;
        },
        rated);
}

// A line shaped as the game's line (by hand, a split, the postseason's):
// each count grown by no more than the game's.
template <class Line>
int SplitBeyondGame(const unsigned char* sent, const unsigned char* own, const Line& game,
                    const unsigned char* rated = nullptr, const std::vector<const unsigned char*>* passed = nullptr) {
    const std::vector<unsigned char> gameBytes = EncodeRecord(game, Line::SIZE);
    size_t thirds = static_cast<size_t>(-1), reserved = static_cast<size_t>(-1), reservedEnd = 0;
    if constexpr (std::is_same_v<Line, CPitchingLine>) {
        const CPitchingLine probe;
        thirds = MemberPlace(probe, probe.m_thirds);
        reserved = MemberPlace(probe, probe.m_reserved42);
        reservedEnd = reserved + sizeof probe.m_reserved42;
    }
    // Of a man who pitched, the thirds of the game may carry an innings (and
    // a split may take a shutout of the postseason his line does not); a
    // man who did not pitch gets nothing, and the reserved bytes no play
    // writes stay as here.
    const bool pitched = std::any_of(gameBytes.begin(), gameBytes.end(), [](unsigned char c) { return c != 0; });
    return LineBeyondGame<Line>(
        sent, own, thirds,
        [&](const CLaidField& f) {
            if (f.object >= reserved && f.object < reservedEnd) return 0LL;
            return CountAt(gameBytes.data(), f) + (thirds != static_cast<size_t>(-1) && pitched ? 1 : 0);
        },
        [](const CLaidField&) { return -1LL; }, rated, passed);
}

// A split that takes the whole game: the counts the game's line carries
// are this copy's with the game's added, exactly; the others grow as a
// split's may.
template <class Line>
int WholeSplitBeyondGame(const unsigned char* sent, const unsigned char* own, const Line& game,
                         const unsigned char* rated, const std::vector<const unsigned char*>* passed) {
    if (const int found = SplitBeyondGame(sent, own, game, rated, passed); found >= 0) return found;
    static const std::set<size_t> exact = ExactMembers<Line, Line>();
    Line expected;
    DecodeRecord(expected, own, Line::SIZE);
    AddGameCounts(expected, game);
    const std::vector<unsigned char> wanted = EncodeRecord(expected, Line::SIZE);
    for (const CLaidField& f : LaidFields<Line>())
        if (exact.count(f.object) && !SameField(sent, wanted.data(), f)) return f.record;
    return -1;
}

// A batting line's counts as its game's plays add them: each plate
// appearance ends in an at-bat, a walk, a hit batsman, a sacrifice or the
// catcher's interference, and each hit adds its bases (one, and one more for
// a double, two for a triple, three for a home run). The game's line takes
// every play, so what it holds beyond these (its interferences, and no
// bases beyond its hits') bounds what the game added to a line that takes
// some of its plays: that line's added plate appearances beyond its added
// at-bats, walks, hit batsmen and sacrifices lie between none and the
// game's, and so do its added total bases beyond its added hits' (or the
// line's total is counted again from its hits, as the lines by hand are). A
// line where a count fell, or one of its counts stands at its width's end,
// is judged by the bounds alone. Returns the record offset of the first
// count beyond that, or -1.
int PlaysBeyondGame(const unsigned char* sent, const unsigned char* own, const CBattingLine& game) {
    CBattingLine s, o;
    DecodeRecord(s, sent, CBattingLine::SIZE);
    DecodeRecord(o, own, CBattingLine::SIZE);
    for (const CLaidField& f : LaidFields<CBattingLine>()) {
        if (f.rate) continue;
        const long long value = CountAt(sent, f);
        if (value < CountAt(own, f) || value == (1LL << (8 * f.width)) - 1) return -1;
    }
    auto beyondOuts = [](const CBattingLine& l) {
        return static_cast<long long>(l.m_plateAppearances) - l.m_atBats - l.m_walks - l.m_hitByPitch -
               l.m_sacrificeHits - l.m_sacrificeFlies;
    };
    auto bases = [](const CBattingLine& l) {
        return static_cast<long long>(l.m_hits) + l.m_doubles + 2LL * l.m_triples + 3LL * l.m_homeRuns;
    };
    const CBattingLine probe;
    auto offsetOf = [&probe](const auto& member) {
        const size_t at = MemberPlace(probe, member);
        for (const CLaidField& f : LaidFields<CBattingLine>())
            if (f.object == at) return f.record;
        return -1;
    };
    auto within = [](long long added, long long ofGame) {
        return added >= std::min(ofGame, 0LL) && added <= std::max(ofGame, 0LL);
    };
    if (!within(beyondOuts(s) - beyondOuts(o), beyondOuts(game))) return offsetOf(probe.m_plateAppearances);
    const long long gameBeyondHits = game.m_totalBases - bases(game);
    if (!within(s.m_totalBases - bases(s) - (o.m_totalBases - bases(o)), gameBeyondHits) && s.m_totalBases != bases(s))
        return offsetOf(probe.m_totalBases);
    return -1;
}

// The game's row of a man's logs, as the game writes it from his line: on
// the game's date against the other club; his place in the order, whether
// he started and the player of the game as the file's last row has them,
// within what a row holds.
struct CGameRows {
    CBattingLogRow batting;
    CPitchingLogRow pitching;
    bool battingSound = false, pitchingSound = false;
};

CGameRows GameRows(const CPlayer& sent, const CGameExchangeLine& line, int month, int dayOfMonth, int opponent) {
    CGameRows rows;
    const CBattingLine& b = line.m_battingLine;
    if (sent.BattingLogCount() > 0) {
        const CBattingLogRow& last = sent.m_battingLog[sent.BattingLogCount() - 1];
        CBattingLogRow& row = rows.batting;
        row.m_battingSpot = last.m_battingSpot;
        row.m_playerOfGame = last.m_playerOfGame;
        row.m_opponent = static_cast<uint8_t>(opponent);
        row.TakeCounts(b);
        row.m_day = static_cast<uint8_t>(dayOfMonth);
        row.m_month = static_cast<uint8_t>(month);
        rows.battingSound = last.m_battingSpot >= 1 && last.m_battingSpot <= 9 && last.m_playerOfGame <= 1;
    }
    const CPitchingLine& g = line.m_pitchingLine;
    if (sent.PitchingLogCount() > 0) {
        const CPitchingLogRow& last = sent.m_pitchingLog[sent.PitchingLogCount() - 1];
        CPitchingLogRow& row = rows.pitching;
        row.m_started = last.m_started;
        row.m_playerOfGame = last.m_playerOfGame;
        row.TakeCounts(g);
        row.m_decision = g.m_wins     ? CPitchingLogRow::DECISION_WIN
                         : g.m_losses ? CPitchingLogRow::DECISION_LOSS
                         : g.m_saves  ? CPitchingLogRow::DECISION_SAVE
                                      : CPitchingLogRow::DECISION_NONE;
        row.m_opponent = static_cast<uint8_t>(opponent);
        row.m_day = static_cast<uint8_t>(dayOfMonth);
        row.m_month = static_cast<uint8_t>(month);
        rows.pitchingSound = last.m_started <= 1 && last.m_playerOfGame <= 1;
    }
    return rows;
}

// Whether a log of the file is this copy's, or this copy's with the game's
// row added (rowAdded); false when it is neither.
template <class Row, size_t N>
bool LogAsHereOrWithRow(const Row (&sent)[N], int32_t sentCount, const Row (&own)[N], int32_t ownCount,
                        const Row& row, bool rowSound, void (CPlayer::*append)(const Row&), Row (CPlayer::*log)[N],
                        int32_t CPlayer::*count, const CPlayer& man, bool& rowAdded) {
    auto same = [&](const Row (&rows)[N], int32_t n) {
        return n == sentCount && std::memcmp(rows, sent, sizeof sent) == 0;
    };
    rowAdded = false;
    if (same(own, ownCount)) return true;
    if (!rowSound) return false;
    auto with = std::make_unique<CPlayer>(man);
    (with.get()->*append)(row);
    rowAdded = same(with.get()->*log, with.get()->*count);
    return rowAdded;
}

// The first field of the man's record, among what his game changes, beyond
// what his line of the game gives; -1 when there is none.
// Whether the man is on a minor-league roster of the club.
bool OnAFarm(const CTeam& club, int id) {
    for (const auto* roster : {&club.m_aaaRoster, &club.m_aaRoster, &club.m_aRoster})
        if (std::find(std::begin(*roster), std::end(*roster), id) != std::end(*roster)) return true;
    return false;
}

// The most a count of a farm team's game gives a man: at bat, and on the
// mound, where a pitcher left in through a long outing faces some forty-odd
// men.
constexpr long long kMostOfAFarmGameAtBat = 40;
constexpr long long kMostOfAFarmGamePitched = 50;

// What the file says of a man's farm games: nothing (a file written before
// files carried them), or his lines of them, one a level at most.
struct CFarmGames {
    bool known = false;
    const CFarmGameLine* levels[4] = {};  // by level, 1 to 3
};

// What the file tells of a man's game beyond his lines: his side's passed
// balls (-1 where no line counts them), whether he came to his club after
// its game, and how long a home run of the game's park may go.
struct CWhatTheFileSays {
    long long passedBalls = -1;
    bool cameAfter = false;
    long long shortestHomeRun = 0, longestHomeRun = 0;
};

// The fewest and the most pitches a man's lines of the day give his count
// of the day's pitches. A time at bat's pitches are its count and the last
// pitch: four at least for a walk and three for a strikeout, and at most
// eight (a bunt tried at an empty count and fouled, two; a full count, five;
// the last), and in the big league's game three more for an intentional
// walk. A pitch that gets by (a wild pitch, a passed ball, a balk) counts
// the count it came on again, five at most, on a farm six for a wild pitch
// or passed ball, whose pitch is counted apart. A time at bat the inning's
// or the game's end or his leaving cut short (one an inning he pitched in,
// and the first, the last and the game's end) holds a bunt's two pitches,
// and each time at bat, whole or cut short, three pitches that got by at
// most, one for each base a runner takes: that bounds the passed balls where
// no line counts them (a farm game's, and the postseason's). Only a line
// that shows him pitching counts.
struct CPitchesOfADay {
    long long fewest = 0, most = 0;
};

void AddPitchesOfALine(CPitchesOfADay& day, const CPitchingLine& g, bool bigLeague, long long passedBalls) {
    const long long faced = g.m_battersFaced, cut = g.m_innings + 4LL;
    const long long gotBy = bigLeague ? 5 : 6;
    const long long passed = passedBalls >= 0 ? passedBalls : 3 * (faced + cut);
    day.fewest += 4LL * g.m_walks + 3LL * g.m_strikeouts;
    day.most += 8 * faced + (bigLeague ? 3LL * g.m_walks : 0) + gotBy * (g.m_wildPitches + passed) + 5LL * g.m_balks +
                2 * cut;
}

// The counts a farm game added to a man's split of its level, as the file
// has it beside this copy's.
CPitchingLine CountsAdded(const CPitchingLine& now, const CPitchingLine& was, bool& moved) {
    auto grew = [&moved](long long a, long long b) {
        moved = moved || a != b;
        return std::max(0LL, a - b);
    };
    CPitchingLine added;
    added.m_battersFaced = static_cast<uint16_t>(grew(now.m_battersFaced, was.m_battersFaced));
    added.m_innings = static_cast<uint16_t>(
        grew(3LL * now.m_innings + now.m_thirds, 3LL * was.m_innings + was.m_thirds) / 3);
    added.m_walks = static_cast<uint8_t>(std::min(255LL, grew(now.m_walks, was.m_walks)));
    added.m_strikeouts = static_cast<uint16_t>(grew(now.m_strikeouts, was.m_strikeouts));
    added.m_wildPitches = static_cast<uint8_t>(std::min(255LL, grew(now.m_wildPitches, was.m_wildPitches)));
    added.m_balks = static_cast<uint8_t>(std::min(255LL, grew(now.m_balks, was.m_balks)));
    // The other counts say only whether he pitched.
    const std::vector<unsigned char> a = EncodeRecord(now, CPitchingLine::SIZE), b = EncodeRecord(was, CPitchingLine::SIZE);
    for (const CLaidField& f : LaidFields<CPitchingLine>())
        if (!f.rate && !SameField(a.data(), b.data(), f)) moved = true;
    return added;
}

// Whether a man's pitches of recent days (oldest first, the last his day's)
// are what his day leaves of this copy's. A man who is no pitcher keeps
// them. A pitcher's move on a day at his club's game's end, the day's
// pitches coming last, within the most and fewest his lines give. A file
// its copy wrote anew at a day's end may hold a game played ahead of that
// day: its pitches came before the ends of the days between, which each
// move them on a day with none, so they may stand up to four days back with
// none after them, this copy having ended those days too (its own last days
// then hold none) or not; five days back they are gone. A man who came to
// the club after its game was not moved on there.
bool RecentPitchesAsTheDayLeaves(const uint8_t (&sent)[5], const uint8_t (&own)[5], bool pitcher, bool cameAfter,
                                 bool writtenAnew, const CPitchesOfADay& day) {
    const bool asHere = std::equal(std::begin(sent), std::end(sent), std::begin(own));
    if (!pitcher || (asHere && cameAfter)) return asHere;
    const long long fewest = std::min(day.fewest, 255LL), most = std::min(day.most, 255LL);
    for (int back = 0; back <= (writtenAnew ? 5 : 0); ++back) {
        // Days after his game's with none: this copy ended them too, or not.
        for (const bool endedHere : {true, false}) {
            const int from = endedHere ? 1 : 1 + back;
            if (endedHere && std::any_of(std::begin(own) + 5 - std::min(back, 5), std::end(own), [](uint8_t n) { return n != 0; }))
                continue;
            if (!endedHere && back == 0) continue;
            bool same = true;
            for (int i = 0; i < 5 && same; ++i) {
                if (i == 4 - back) {
                    same = sent[i] >= fewest && sent[i] <= most;
                } else if (i > 4 - back) {
                    same = sent[i] == 0;
                } else {
                    same = from + i <= 4 && sent[i] == own[from + i];
                }
            }
            if (same) return true;
        }
    }
    return false;
}

int ManBeyondGame(const CPlayer& sent, const CPlayer& own, const CGameExchangeLine& line, const std::vector<unsigned char>& file,
                  int month, int dayOfMonth, int opponent, int inningsPlayed, long long sideRuns, bool writtenAnew,
                  bool home, bool onAFarm, const CFarmGames& farmGames,
                  const CWhatTheFileSays& says) {
    const CPlayer& probe = PlayerProbe();
    // His logs: as here, or with the game's row.
    const CGameRows rows = GameRows(sent, line, month, dayOfMonth, opponent);
    bool batted = false, pitched = false;
    if (!LogAsHereOrWithRow(sent.m_battingLog, sent.m_battingLogCount, own.m_battingLog, own.m_battingLogCount,
                            rows.batting, rows.battingSound, &CPlayer::AppendBattingLogRow, &CPlayer::m_battingLog,
                            &CPlayer::m_battingLogCount, own, batted))
        return PlayerOffsetOf(&probe.m_battingLog[0]);
    if (!LogAsHereOrWithRow(sent.m_pitchingLog, sent.m_pitchingLogCount, own.m_pitchingLog, own.m_pitchingLogCount,
                            rows.pitching, rows.pitchingSound, &CPlayer::AppendPitchingLogRow, &CPlayer::m_pitchingLog,
                            &CPlayer::m_pitchingLogCount, own, pitched))
        return PlayerOffsetOf(&probe.m_pitchingLog[0]);

    const std::vector<unsigned char> here = own.RecordBytes();
    const unsigned char* s = file.data();
    const unsigned char* o = here.data();
    auto counts = [](const auto& line) {
        const auto bytes = EncodeRecord(line, std::remove_reference_t<decltype(line)>::SIZE);
        return std::any_of(bytes.begin(), bytes.end(), [](unsigned char c) { return c != 0; });
    };
    // A man the game's line counts at bat or on the mound is in the game's
    // order or among its pitchers, and has the game's row in that log.
    if (!batted && counts(line.m_battingLine)) return PlayerOffsetOf(&probe.m_battingLog[0]);
    if (!pitched && counts(line.m_pitchingLine)) return PlayerOffsetOf(&probe.m_pitchingLog[0]);
    // What he did in the game as the game's lines count it: a game at bat
    // for a man in the order (the line of the game leaves its games at 0);
    // the three bytes of a pitching line that its line of the game does not
    // keep hold no more than the batters he faced (sacrifices) or four runs
    // driven in by each.
    CBattingLine b = line.m_battingLine;
    const bool inOrder = batted || counts(b);
    b.m_games = std::max<uint8_t>(b.m_games, inOrder ? 1 : 0);
    CPitchingLine p = line.m_pitchingLine;
    const bool onMound = pitched || counts(p);
    if (onMound) {
        const uint8_t faced = static_cast<uint8_t>(std::min<int>(p.m_battersFaced, 255));
        p.m_games = std::max<uint8_t>(p.m_games, 1);
        p.m_rbiAgainst = std::max(p.m_rbiAgainst, static_cast<uint8_t>(std::min<int>(4 * p.m_battersFaced, 255)));
        p.m_sacrificeHits = std::max(p.m_sacrificeHits, faced);
        p.m_sacrificeFlies = std::max(p.m_sacrificeFlies, faced);
    }
    const bool inGame = inOrder || onMound;
    const bool post = g_league->m_inPostseason != 0;
    // His record here after the game's pass over the rates of a man at bat
    // and of a man on the mound, from his counts as here.
    std::vector<unsigned char> ratedRecord;
    if (inGame) {
        auto rated = std::make_unique<CPlayer>(own);
        if (inOrder) UpdateSeasonBattingRates(rated.get(), home);
        if (onMound) UpdateSeasonPitchingRates(rated.get(), home);
        ratedRecord = rated->RecordBytes();
    }
    const unsigned char* r = ratedRecord.empty() ? nullptr : ratedRecord.data();
    auto ratedAt = [r](int at) { return r ? r + at : nullptr; };
    // His record from the file after the game's passes over his rates: a
    // line by hand, a split or the postseason's whose counts the game moved
    // has the rates a pass left over its counts. A pass runs at each of his
    // plays; a run charged to a pitcher after he left the game comes to
    // his earned runs after his last pass, so his earned run average may
    // stand at fewer of the game's earned runs.
    std::vector<std::vector<unsigned char>> passedRecords;
    if (inGame) {
        const int lateRuns = onMound ? p.m_earnedRuns : 0;
        for (int late = 0; late <= lateRuns; ++late) {
            auto passed = CountsWithRatesAsHere(file, o);
            if (late > 0) {
                AddCount(passed->m_pitchingVsLeft.m_earnedRuns, -late);
                AddCount(passed->m_pitchingVsRight.m_earnedRuns, -late);
                AddCount(passed->m_postseasonPitching.m_earnedRuns, -late);
                for (CPitchingLine& split : passed->m_pitchingSplits) AddCount(split.m_earnedRuns, -late);
            }
            if (inOrder && late == 0) UpdateSeasonBattingRates(passed.get(), home);
            if (onMound) UpdateSeasonPitchingRates(passed.get(), home);
            passedRecords.push_back(passed->RecordBytes());
        }
    }
    auto passedAt = [&passedRecords](int at) {
        std::vector<const unsigned char*> lines;
        for (const auto& record : passedRecords) lines.push_back(record.data() + at);
        return lines;
    };
    const CBattingLine none;
    const CPitchingLine nonePitched;
    // The season's lines, or the postseason's: what the game gave, and the
    // other as here.
    {
        const int at = PlayerOffsetOf(&probe.m_seasonBatting);
        // (A postseason game still counts a few of its plays in the
        // season's line.)
        const int found = SeasonBeyondGame(s + at, own.m_seasonBatting, post ? none : b, batted,
                                           SeasonBattingReach(line.m_battingLine, inOrder, post), ratedAt(at));
        if (found >= 0) return at + found;
    }
    {
        const int at = PlayerOffsetOf(&probe.m_seasonPitching);
        const int found = SeasonBeyondGame(s + at, own.m_seasonPitching, post ? nonePitched : p, pitched,
                                           SeasonPitchingReach(line.m_pitchingLine, onMound, post, sideRuns), ratedAt(at));
        if (found >= 0) return at + found;
    }
    {
        const int at = PlayerOffsetOf(&probe.m_postseasonBatting);
        const std::vector<unsigned char> g = EncodeRecord(post ? b : none, CBattingLine::SIZE);
        const int found = LineBeyondGame<CBattingLine>(
            s + at, o + at, static_cast<size_t>(-1), [&](const CLaidField& f) { return CountAt(g.data(), f); },
            [](const CLaidField&) { return -1LL; }, ratedAt(at));
        if (found >= 0) return at + found;
    }
    // Lines by hand, splits and the postseason's pitching: within the game's,
    // in the splits of the game's month (or the league's) and its side of the
    // field; the other months and side as here. The splits of the minor
    // levels count the games of the club's farm teams, played beside its own:
    // a man on a farm roster takes one such game's counts at most.
    const int months[2] = {CPlayer::MonthSplit(month), CPlayer::MonthSplit(g_league->m_month)};
    auto monthSplit = [](int split) { return split >= CPlayer::SPLIT_MAR_APR && split <= CPlayer::SPLIT_SEP_OCT; };
    auto minor = [](int split) {
        return split == CPlayer::SPLIT_MINOR_AAA || split == CPlayer::SPLIT_MINOR_AA || split == CPlayer::SPLIT_MINOR_A;
    };
    // With the farm games' lines the file carries, a split of a level is
    // this copy's with the man's line of that level's game, count by count;
    // a level he did not play at is as here.
    auto farm = [&](const auto& member, int split) {
        using Line = std::remove_cv_t<std::remove_reference_t<decltype(member)>>;
        const int at = PlayerOffsetOf(&member);
        size_t thirds = static_cast<size_t>(-1);
        long long most = kMostOfAFarmGameAtBat;
        if constexpr (std::is_same_v<Line, CPitchingLine>) {
            thirds = MemberPlace(member, member.m_thirds);
            most = kMostOfAFarmGamePitched;
        }
        // Its rates are those the farm game's pass over its counts leaves.
        auto rated = CountsWithRatesAsHere(file, o);
        if constexpr (std::is_same_v<Line, CPitchingLine>)
            UpdateMinorPitchingRates(rated.get(), 1 + split - CPlayer::SPLIT_MINOR_AAA);
        else
            UpdateMinorBattingRates(rated.get());
        const std::vector<unsigned char> ratedRecord = rated->RecordBytes();
        const std::vector<const unsigned char*> passes = {ratedRecord.data() + at};
        if (farmGames.known) {
            Line expected;
            DecodeRecord(expected, o + at, Line::SIZE);
            if (const CFarmGameLine* played = farmGames.levels[1 + split - CPlayer::SPLIT_MINOR_AAA]) {
                if constexpr (std::is_same_v<Line, CPitchingLine>)
                    expected = WithCountsChange(expected, played->m_pitchingLine);
                else
                    expected = WithCountsChange(expected, played->m_battingLine);
            }
            const std::vector<unsigned char> wanted = EncodeRecord(expected, Line::SIZE);
            for (const CLaidField& f : LaidFields<Line>())
                if (!f.rate && !SameField(s + at, wanted.data(), f)) return at + f.record;
            const int found = LineBeyondGame<Line>(
                s + at, o + at, thirds, [&](const CLaidField& f) { return CountAt(wanted.data(), f) - CountAt(o + at, f); },
                [](const CLaidField&) { return -1LL; }, nullptr, &passes);
            return found >= 0 ? at + found : -1;
        }
        const int found = LineBeyondGame<Line>(
            s + at, o + at, thirds, [&](const CLaidField&) { return onAFarm ? most : 0LL; },
            [](const CLaidField&) { return -1LL; }, nullptr, &passes);
        return found >= 0 ? at + found : -1;
    };
    auto played = [&](int split, int homeSplit, int awaySplit) {
        if (monthSplit(split)) return split == months[0] || split == months[1];
        if (split == homeSplit || split == awaySplit) return split == (home ? homeSplit : awaySplit);
        return true;
    };
    // The splits that take every play of the game whole: the week's, and in
    // the season the league's month's and that of the club's side of the
    // field. A file written anew at a day's end has been through a week's
    // turn or a month's that this copy judges apart, and is held to the
    // bounds alone.
    auto whole = [&](int split, int homeSplit, int awaySplit) {
        if (writtenAnew) return false;
        if (split == CPlayer::SPLIT_THIS_WEEK) return true;
        return !post && (split == months[1] || split == (home ? homeSplit : awaySplit));
    };
    for (int split = 0; split < CPlayer::BATTING_SPLITS; ++split) {
        const CBattingLine& member = probe.m_battingSplits[split];
        if (minor(split)) {
            if (const int found = farm(member, split); found >= 0) return found;
            continue;
        }
        const int at = PlayerOffsetOf(&member);
        const bool counted = played(split, CPlayer::SPLIT_HOME, CPlayer::SPLIT_AWAY);
        const CBattingLine& gave = counted ? b : none;
        const auto passed = passedAt(at);
        const int found = whole(split, CPlayer::SPLIT_HOME, CPlayer::SPLIT_AWAY)
                              ? WholeSplitBeyondGame(s + at, o + at, gave, ratedAt(at), &passed)
                              : SplitBeyondGame(s + at, o + at, gave, ratedAt(at), &passed);
        if (found >= 0) return at + found;
        if (const int plays = PlaysBeyondGame(s + at, o + at, gave); plays >= 0) return at + plays;
    }
    for (const CBattingLine* member : {&probe.m_battingVsLeft, &probe.m_battingVsRight}) {
        const int at = PlayerOffsetOf(member);
        const auto passed = passedAt(at);
        if (const int found = SplitBeyondGame(s + at, o + at, b, ratedAt(at), &passed); found >= 0) return at + found;
        if (const int plays = PlaysBeyondGame(s + at, o + at, b); plays >= 0) return at + plays;
    }
    {
        const int at = PlayerOffsetOf(&probe.m_postseasonBatting);
        if (const int plays = PlaysBeyondGame(s + at, o + at, post ? b : none); plays >= 0) return at + plays;
    }
    for (int split = 0; split < CPlayer::PITCHING_SPLITS; ++split) {
        const CPitchingLine& member = probe.m_pitchingSplits[split];
        if (minor(split)) {
            if (const int found = farm(member, split); found >= 0) return found;
            continue;
        }
        const int at = PlayerOffsetOf(&member);
        const bool counted = onMound && played(split, CPlayer::SPLIT_PITCHING_HOME, CPlayer::SPLIT_PITCHING_AWAY);
        const CPitchingLine& gave = counted ? p : nonePitched;
        const auto passed = passedAt(at);
        const int found = whole(split, CPlayer::SPLIT_PITCHING_HOME, CPlayer::SPLIT_PITCHING_AWAY)
                              ? WholeSplitBeyondGame(s + at, o + at, gave, ratedAt(at), &passed)
                              : SplitBeyondGame(s + at, o + at, gave, ratedAt(at), &passed);
        if (found >= 0) return at + found;
    }
    // The postseason's pitching takes a game of the postseason only.
    for (const CPitchingLine* member : {&probe.m_pitchingVsLeft, &probe.m_pitchingVsRight, &probe.m_postseasonPitching}) {
        const int at = PlayerOffsetOf(member);
        const auto passed = passedAt(at);
        const bool counted = onMound && (post || member != &probe.m_postseasonPitching);
        if (const int found = SplitBeyondGame(s + at, o + at, counted ? p : nonePitched, ratedAt(at), &passed); found >= 0)
            return at + found;
    }
    // Each position's fielding: within the outs of the game, its rates those
    // its plays set from its counts; the line of no position (the first) as
    // here.
    const CFieldingLine fieldingProbe;
    const size_t fieldingThirds = MemberPlace(fieldingProbe, fieldingProbe.m_thirds);
    // Its reserved bytes, which no play writes, are as here, and so are the
    // catcher's counts (steals tried against him, runners he threw out,
    // passed balls) at any other position.
    const size_t fieldingReserved = MemberPlace(fieldingProbe, fieldingProbe.m_reserved35);
    const std::set<size_t> catchers = {MemberPlace(fieldingProbe, fieldingProbe.m_stealAttempts),
                                       MemberPlace(fieldingProbe, fieldingProbe.m_runnersThrownOut),
                                       MemberPlace(fieldingProbe, fieldingProbe.m_passedBalls)};
    for (int position = 0; position < 10; ++position) {
        const long long outs = inGame && position > 0 ? 3LL * inningsPlayed + 3 : 0;
        CFieldingLine rates = sent.m_seasonFielding[position];
        rates.m_fieldingPct = own.m_seasonFielding[position].m_fieldingPct;
        rates.m_caughtStealingPct = own.m_seasonFielding[position].m_caughtStealingPct;
        SetFieldingPct(rates);
        SetThrownOutShare(rates);
        const std::vector<unsigned char> passed = EncodeRecord(rates, CFieldingLine::SIZE);
        const std::vector<const unsigned char*> passes = {passed.data()};
        const int at = PlayerOffsetOf(&probe.m_seasonFielding[position]);
        const int found = LineBeyondGame<CFieldingLine>(
            s + at, o + at, fieldingThirds,
            [&](const CLaidField& f) {
                return f.object >= fieldingReserved || (position != POS_C && catchers.count(f.object)) ? 0 : outs;
            },
            [](const CLaidField&) { return -1LL; }, nullptr, &passes);
        if (found >= 0) return at + found;
    }
    // The bests of a game only rise, the streaks grow by a game at most, and
    // the player of the game is one more at most; all as here for a man who
    // did not play.
    static const int bestsAt = PlayerOffsetOf(&probe.m_mostRunsInGame),
                     bestsEnd = PlayerOffsetOf(&probe.m_gameBestsSnapshot[0]),
                     streaksAt = PlayerOffsetOf(&probe.m_hittingStreak),
                     streaksLast = PlayerOffsetOf(&probe.m_consecutiveSaves),
                     awardAt = PlayerOffsetOf(&probe.m_playerOfGameAwards),
                     longestAt = PlayerOffsetOf(&probe.m_longestHomeRuns[0]),
                     longestEnd = longestAt + static_cast<int>(sizeof probe.m_longestHomeRuns);
    // His three longest home runs, longest first: each of the game's home
    // runs that goes past one of them takes its place and pushes the shorter
    // down, at a length the park gives.
    {
        int kept = 0, added = 0;
        for (const uint16_t length : sent.m_longestHomeRuns) {
            if (kept < 3 && length == own.m_longestHomeRuns[kept]) {
                ++kept;
                continue;
            }
            ++added;
            if ((kept < 3 && length <= own.m_longestHomeRuns[kept]) || length < says.shortestHomeRun ||
                length > says.longestHomeRun)
                return longestAt;
        }
        if (added > b.m_homeRuns) return longestAt;
    }
    for (const CLaidField& f : LaidFields<CPlayer>()) {
        if (f.record >= longestAt && f.record < longestEnd) continue;
        const bool best = f.record >= bestsAt && f.record < bestsEnd;
        const bool streak = f.record >= streaksAt && f.record <= streaksLast;
        const bool award = f.record == awardAt;
        if (!best && !streak && !award) continue;
        if (SameField(s, o, f)) continue;
        if (!inGame) return f.record;
        const long long value = CountAt(s, f), before = CountAt(o, f);
        if (best && value < before) return f.record;
        if ((streak || award) && value > before + 1) return f.record;
    }
    // A position learned with the day is rated as a man starts, 1 to 5.
    for (int position = 1; position <= 9; ++position)
        if (sent.m_positionRatings[position] != own.m_positionRatings[position] && sent.m_positionRatings[position] > 5)
            return PlayerOffsetOf(&probe.m_positionRatings[position]);
    // His pitches of the day: the game's, as his line of it gives them, and
    // his farm games', as they added to his splits of their levels.
    CPitchesOfADay day;
    if (onMound) AddPitchesOfALine(day, line.m_pitchingLine, true, post ? -1 : says.passedBalls);
    for (int split = CPlayer::SPLIT_MINOR_AAA; split <= CPlayer::SPLIT_MINOR_A; ++split) {
        bool farmed = false;
        const CPitchingLine added = CountsAdded(sent.m_pitchingSplits[split], own.m_pitchingSplits[split], farmed);
        if (farmed) AddPitchesOfALine(day, added, false, -1);
    }
    if (!RecentPitchesAsTheDayLeaves(sent.m_recentPitchCounts, own.m_recentPitchCounts, own.m_isPitcher != 0,
                                     says.cameAfter, writtenAnew, day))
        return PlayerOffsetOf(&probe.m_recentPitchCounts[0]);
    return -1;
}

}  // namespace

std::set<int> MenOnTheFarms(const std::vector<unsigned char>& bytes, const CGameFileFieldsSide sides[2]) {
    std::set<int> farmed;
    auto club = std::make_unique<CTeam>();
    for (int side = 0; side < 2; ++side) {
        DecodeRecord(*club, bytes.data() + sides[side].teamAt, CTeam::kSize);
        for (const auto* roster : {&club->m_aaaRoster, &club->m_aaRoster, &club->m_aRoster})
            for (const auto id : *roster)
                if (id != 0) farmed.insert(id);
    }
    return farmed;
}

CExchangeRefusal ChangedBeyondItsLines(const std::vector<unsigned char>& bytes, const CGameFileFieldsSide sides[2],
                                       int month, int dayOfMonth, int inningsPlayed, bool writtenAnew,
                                       const std::set<int>& farmed, const std::vector<CFarmGameLine>* farmGames) {
    CSide read[2];
    for (int side = 0; side < 2; ++side) ReadSide(bytes, sides[side], read[side]);
    // A home run of the home club's park: a ball crushed goes 416 to 585
    // feet, another from a fence's distance and a foot to 53 feet past it,
    // and one the fence stops goes on past it.
    CWhatTheFileSays park;
    {
        auto home = std::make_unique<CPark>();
        home->Load(read[1].sent->m_homePark);
        const auto [nearest, deepest] =
            std::minmax_element(std::begin(home->m_fenceDistances), std::end(home->m_fenceDistances));
        park.shortestHomeRun = std::min<long long>(416, *nearest + 1LL);
        park.longestHomeRun = std::max<long long>(585, *deepest + 53LL);
    }
    for (int side = 0; side < 2; ++side) {
        const CSide& s = read[side];
        const int opponent = read[1 - side].number;
        // The runs the side scored, as its men's lines of the game count them.
        long long sideRuns = 0;
        for (const CGameExchangeLine& line : s.lines) sideRuns += line.m_battingLine.m_runs;
        // Its pitchers' passed balls, as its catchers' fielding took them
        // (none in the postseason); a count at its byte's end says nothing.
        long long passedBalls = 0;
        for (const auto& man : s.men) {
            const uint8_t now = man->m_seasonFielding[POS_C].m_passedBalls;
            const uint8_t was = g_allPlayers[man->m_id - 1]->m_seasonFielding[POS_C].m_passedBalls;
            if (now == std::numeric_limits<uint8_t>::max()) passedBalls = -1;
            if (passedBalls >= 0 && now > was) passedBalls += now - was;
        }
        for (size_t i = 0; i < s.men.size(); ++i) {
            const CPlayer& sent = *s.men[i];
            const CPlayer& own = *g_allPlayers[sent.m_id - 1];
            const unsigned char* at = bytes.data() + sides[side].playersAt + static_cast<long long>(i) * kPlayerBytes;
            const std::vector<unsigned char> record(at, at + kPlayerBytes);
            const bool farm = farmed.count(sent.m_id) || OnAFarm(*s.sent, sent.m_id) || OnAFarm(*s.own, sent.m_id);
            CFarmGames games;
            games.known = farmGames != nullptr;
            if (farmGames)
                for (const CFarmGameLine& played : *farmGames)
                    if (played.m_playerId == sent.m_id) games.levels[played.m_level] = &played;
            CWhatTheFileSays says = park;
            says.passedBalls = passedBalls;
            says.cameAfter = std::find(std::begin(s.own->m_organization), std::end(s.own->m_organization), sent.m_id) ==
                             std::end(s.own->m_organization);
            const int found = ManBeyondGame(sent, own, s.lines[i], record, month, dayOfMonth, opponent, inningsPlayed,
                                            sideRuns, writtenAnew, side == 1, farm, games, says);
            if (found >= 0) {
                auto man = std::make_unique<CPlayer>(own);
                return Differs(sent.FirstName() + " " + sent.LastName(), PlayerPartName(*man, found));
            }
        }
    }
    return {};
}
