#pragma once

#include <cstdint>

#include "data/Player.h"
#include "data/RecordCodec.h"
#include "platform/text/CObject.h"
#include "platform/text/CString.h"

// Blocks of the team record. Each block is also reachable member by member
// on the team itself (team->m_wins as well as team->m_standings.m_wins).

#define TREBANE_TEAM_STANDINGS_FIELDS                                                         \
    uint8_t m_gamesPlayed;                                                                    \
    uint8_t m_wins;                                                                           \
    uint8_t m_losses;                                                                         \
    uint8_t m_homeWins;                                                                       \
    uint8_t m_homeLosses;                                                                     \
    uint8_t m_awayWins;                                                                       \
    uint8_t m_awayLosses;                                                                     \
    uint8_t m_winsVsRight;                                                                    \
    uint8_t m_lossesVsRight;                                                                  \
    uint8_t m_lossesVsLeft; /* losses before wins against left-handed starters */             \
    uint8_t m_winsVsLeft;                                                                     \
    uint8_t m_extraInningLosses;                                                              \
    uint8_t m_extraInningWins;                                                                \
    uint8_t m_oneRunLosses;                                                                   \
    uint8_t m_oneRunWins;                                                                     \
    uint8_t m_divisionPosition;                                                               \
    uint8_t m_lastResults[10]; /* oldest first: 2 win, 1 loss, 0 none */                      \
    uint8_t m_standingsReserved26[2];                                                         \
    uint8_t m_winsVsTeam[41];   /* by team number 1..40 */                                    \
    uint8_t m_lossesVsTeam[41]; /* by team number 1..40; [0] shares its byte with wins[40] */ \
    uint8_t m_standingsReserved109[3];                                                        \
    double m_winPct;                                                                          \
    double m_gamesBehind;                                                                     \
    int16_t m_streak; /* positive wins, negative losses */                                    \
    int16_t m_magicNumber; /* 1000 = none */                                                  \
    uint8_t m_standingsReserved132[4];

struct CTeamStandings {
    TREBANE_TEAM_STANDINGS_FIELDS

    template <class V>
    void Layout(V& v) {
        v.Field(0, m_gamesPlayed);
        v.Field(1, m_wins);
        v.Field(2, m_losses);
        v.Field(3, m_homeWins);
        v.Field(4, m_homeLosses);
        v.Field(5, m_awayWins);
        v.Field(6, m_awayLosses);
        v.Field(7, m_winsVsRight);
        v.Field(8, m_lossesVsRight);
        v.Field(9, m_lossesVsLeft);
        v.Field(10, m_winsVsLeft);
        v.Field(11, m_extraInningLosses);
        v.Field(12, m_extraInningWins);
        v.Field(13, m_oneRunLosses);
        v.Field(14, m_oneRunWins);
        v.Field(15, m_divisionPosition);
        v.Raw(16, m_lastResults, 10);
        v.Raw(26, m_standingsReserved26, 2);
        v.Raw(28, m_winsVsTeam, 41);
        v.Raw(69, m_lossesVsTeam + 1, 40);
        v.Raw(109, m_standingsReserved109, 3);
        v.Field(112, m_winPct);
        v.Field(120, m_gamesBehind);
        v.Field(128, m_streak);
        v.Field(130, m_magicNumber);
        v.Raw(132, m_standingsReserved132, 4);
    }
};

struct CTeamBattingTotals {
    double m_average;
    double m_onBasePct;
    double m_sluggingPct;
    uint16_t m_atBats;
    uint16_t m_hits;
    uint16_t m_strikeouts;
    uint16_t m_reserved30;
    uint16_t m_doubles;
    uint16_t m_triples;
    uint16_t m_homeRuns;
    uint16_t m_runs;
    uint16_t m_rbi;
    uint16_t m_stolenBases;
    uint16_t m_caughtStealing;
    uint16_t m_walks;
    uint8_t m_reserved48[4];
    uint16_t m_hitByPitch;
    uint16_t m_plateAppearances;
    uint8_t m_reserved56[8];

    template <class V>
    void Layout(V& v) {
        v.Field(0, m_average);
        v.Field(8, m_onBasePct);
        v.Field(16, m_sluggingPct);
        v.Field(24, m_atBats);
        v.Field(26, m_hits);
        v.Field(28, m_strikeouts);
        v.Field(30, m_reserved30);
        v.Field(32, m_doubles);
        v.Field(34, m_triples);
        v.Field(36, m_homeRuns);
        v.Field(38, m_runs);
        v.Field(40, m_rbi);
        v.Field(42, m_stolenBases);
        v.Field(44, m_caughtStealing);
        v.Field(46, m_walks);
        v.Raw(48, m_reserved48, 4);
        v.Field(52, m_hitByPitch);
        v.Field(54, m_plateAppearances);
        v.Raw(56, m_reserved56, 8);
    }
};

struct CTeamPitchingTotals {
    double m_era;  // ER x 9 / (innings + thirds x 0.33333)
    double m_avgAgainst;
    uint16_t m_innings;
    uint16_t m_thirds;
    uint16_t m_hits;
    uint16_t m_strikeouts;
    uint16_t m_runs;
    uint16_t m_earnedRuns;
    uint16_t m_walks;
    uint16_t m_wins;
    uint16_t m_losses;
    uint16_t m_saves;
    uint8_t m_reserved36[4];
    uint16_t m_hitBatsmen;
    uint8_t m_reserved42[4];
    uint16_t m_completeGames;
    uint16_t m_shutouts;
    uint16_t m_atBatsAgainst;
    uint16_t m_battersFaced;
    uint16_t m_doubles;
    uint16_t m_triples;
    uint16_t m_homeRuns;
    uint8_t m_reserved60[4];

    template <class V>
    void Layout(V& v) {
        v.Field(0, m_era);
        v.Field(8, m_avgAgainst);
        v.Field(16, m_innings);
        v.Field(18, m_thirds);
        v.Field(20, m_hits);
        v.Field(22, m_strikeouts);
        v.Field(24, m_runs);
        v.Field(26, m_earnedRuns);
        v.Field(28, m_walks);
        v.Field(30, m_wins);
        v.Field(32, m_losses);
        v.Field(34, m_saves);
        v.Raw(36, m_reserved36, 4);
        v.Field(40, m_hitBatsmen);
        v.Raw(42, m_reserved42, 4);
        v.Field(46, m_completeGames);
        v.Field(48, m_shutouts);
        v.Field(50, m_atBatsAgainst);
        v.Field(52, m_battersFaced);
        v.Field(54, m_doubles);
        v.Field(56, m_triples);
        v.Field(58, m_homeRuns);
        v.Raw(60, m_reserved60, 4);
    }
};

struct CTeamFieldingTotals {
    double m_fieldingPct;  // (PO + A) / TC
    uint8_t m_reserved8[8];
    uint16_t m_totalChances;
    uint16_t m_putouts;
    uint16_t m_assists;
    uint8_t m_reserved22[12];
    uint16_t m_errors;
    uint16_t m_doublePlays;
    uint8_t m_reserved38[2];

    template <class V>
    void Layout(V& v) {
        v.Field(0, m_fieldingPct);
        v.Raw(8, m_reserved8, 8);
        v.Field(16, m_totalChances);
        v.Field(18, m_putouts);
        v.Field(20, m_assists);
        v.Raw(22, m_reserved22, 12);
        v.Field(34, m_errors);
        v.Field(36, m_doublePlays);
        v.Raw(38, m_reserved38, 2);
    }
};

// Money in whole dollars; the two attendance members count spectators.
#define TREBANE_TEAM_FINANCE_FIELDS            \
    int32_t m_merchandisingRevenue;            \
    union {                                    \
        int32_t m_broadcastRevenue;            \
        int32_t m_broadcastingRevenue;         \
    };                                         \
    union {                                    \
        int32_t m_lastYearMerchandisingRevenue; \
        int32_t m_lastYearMerchandising;       \
    };                                         \
    union {                                    \
        int32_t m_lastYearBroadcastRevenue;    \
        int32_t m_lastYearBroadcasting;        \
    };                                         \
    int32_t m_attendanceRevenue;               \
    int32_t m_lastYearAttendanceRevenue;       \
    int32_t m_attendance;                      \
    int32_t m_lastYearAttendance;              \
    int32_t m_cash;                            \
    int32_t m_playerExpenses;                  \
    int32_t m_lastYearPayroll;                 \
    int32_t m_financesReserved44[2];           \
    int32_t m_lastYearPlayoffRevenue;          \
    int32_t m_playoffRevenue;                  \
    int32_t m_ticketPrice;                     \
    int32_t m_financesReserved64[3];

struct CTeamFinances {
    TREBANE_TEAM_FINANCE_FIELDS

    template <class V>
    void Layout(V& v) {
        v.Field(0, m_merchandisingRevenue);
        v.Field(4, m_broadcastRevenue);
        v.Field(8, m_lastYearMerchandisingRevenue);
        v.Field(12, m_lastYearBroadcastRevenue);
        v.Field(16, m_attendanceRevenue);
        v.Field(20, m_lastYearAttendanceRevenue);
        v.Field(24, m_attendance);
        v.Field(28, m_lastYearAttendance);
        v.Field(32, m_cash);
        v.Field(36, m_playerExpenses);
        v.Field(40, m_lastYearPayroll);
        v.Array(44, 4, m_financesReserved44);
        v.Field(52, m_lastYearPlayoffRevenue);
        v.Field(56, m_playoffRevenue);
        v.Field(60, m_ticketPrice);
        v.Array(64, 4, m_financesReserved64);
    }
};

// One entry of a depth-chart row: entry 1 the regular, 2 the late-inning
// defensive replacement, 3..5 backups with their share of starts.
struct CDepthChartEntry {
    uint16_t m_playerId;
    uint8_t m_share;  // percent of starts
    uint8_t m_reserved;

    template <class V>
    void Layout(V& v) {
        v.Field(0, m_playerId);
        v.Field(2, m_share);
        v.Field(3, m_reserved);
    }
};

// The whole values a field of a club may be given, both ends included: what
// a club's screen steps the field through, named once for the screens, the
// record checks and the rule of what a team file may change.
struct CClubRange {
    int low;
    int high;
    constexpr bool Holds(long long value) const { return value >= low && value <= high; }
    // The value a screen's button steps to: the next, or the lowest after
    // the highest (a value from elsewhere steps as it stands).
    constexpr int Next(int value) const { return value + 1 > high ? low : value + 1; }
};

// One spot of a stored batting lineup.
struct CLineupEntry {
    uint16_t m_playerId;
    uint16_t m_position;  // 1 P .. 10 DH

    template <class V>
    void Layout(V& v) {
        v.Field(0, m_playerId);
        v.Field(2, m_position);
    }
};

// One spot of the batting order of the game in progress (not stored).
struct CBattingOrderEntry {
    uint16_t m_playerId;
    uint8_t m_position;  // 1 P .. 10 DH, 11 pinch hitter, 12 pinch runner
    uint8_t m_reserved;
};

// The four situations of lineups and depth charts, in stored order.
enum {
    SITUATION_VS_RIGHT = 0,
    SITUATION_VS_RIGHT_DH = 1,
    SITUATION_VS_LEFT = 2,
    SITUATION_VS_LEFT_DH = 3,
};

// One team: record n of Teams.dat, then the run-time lists. A team object is
// built, loaded, worked on, saved and deleted by whoever needs it; its lists
// point into g_allPlayers and never own a player.
class CTeam : public CObject {
public:
    static constexpr int kSize = 3000;
    static constexpr int kOrganizationSlots = 250;
    static constexpr int kRosterSlots = 50;
    static constexpr int kDisabledSlots = 20;
    static constexpr int kStaffSlots = 19;
    // Where the standings block and the organisation stand in the record.
    static constexpr int kStandingsOffset = 1632;
    static constexpr int kOrganizationOffset = 2038;
    // A team made by the program starts in the middle of the market (1..10)
    // and fan loyalty (1..7) ranges: a zero lies outside what a team record
    // may hold.
    static constexpr int kNewTeamMarket = 5;
    static constexpr int kNewTeamFanLoyalty = 4;
    // The front office's market, fan loyalty and ticket price in dollars;
    // the options screen's tendencies (almost never .. very often).
    static constexpr CClubRange kMarkets{1, 10};
    static constexpr CClubRange kFanLoyalties{1, 7};
    static constexpr CClubRange kTicketPrices{4, 10};
    static constexpr CClubRange kTendencies{-2, 2};
    // The staff screen turns the rotation through three to five men; its
    // automatic staff names fewer when the club has fewer starters, never
    // more than the five slots of the rotation.
    static constexpr CClubRange kRotationSizes{3, 5};
    static constexpr int kRotationSlots = kRotationSizes.high;

    char m_city[50];
    char m_nickname[50];
    char m_aAffiliate[50];
    char m_aaAffiliate[50];
    char m_aaaAffiliate[50];
    char m_manager[50];
    char m_abbreviation[5];
    uint8_t m_reserved305[100];
    uint8_t m_number;
    CDepthChartEntry m_depthCharts[4][13][5];  // [situation][position row][entry]
    CLineupEntry m_lineups[4][9];              // [situation][spot]
    // 0..4 rotation, 5..7 long relief, 8..11 middle relief, 12..15 setup,
    // 16..17 closers, 18 spot starter.
    uint16_t m_pitchingStaff[19];
    union {
        uint8_t m_spotStarterChance;
        uint8_t m_spotStartPct;
    };
    uint8_t m_reserved1629;
    uint8_t m_rotationSize;
    uint8_t m_nextStarter;  // 1-based rotation slot
    union {
        CTeamStandings m_standings;
        struct {
            TREBANE_TEAM_STANDINGS_FIELDS
        };
    };
    uint8_t m_useDh;
    uint8_t m_isHuman;
    uint8_t m_reserved1770[6];
    CTeamBattingTotals m_battingTotals;
    union {
        CTeamPitchingTotals m_pitchingTotals;
        struct {
            double m_era;
            double m_avgAgainst;
        };
    };
    CTeamFieldingTotals m_fieldingTotals;
    // Stealing, hit-and-run, sacrifice bunt, hook, pitching around, intentional walks.
    int8_t m_strategy[6];
    uint8_t m_reserved1950[6];
    uint8_t m_market;      // kMarkets
    uint8_t m_fanLoyalty;  // kFanLoyalties
    uint8_t m_reserved1958[2];
    union {
        CTeamFinances m_finances;
        struct {
            TREBANE_TEAM_FINANCE_FIELDS
        };
    };
    uint8_t m_homePark;
    uint8_t m_subLeague;
    uint16_t m_organization[250];
    uint16_t m_activeRoster[50];  // level 1
    uint16_t m_aRoster[50];       // level 4
    uint16_t m_aaRoster[50];      // level 3
    uint16_t m_aaaRoster[50];     // level 2
    uint16_t m_disabledList[20];  // level 5
    // The club's moves in an internet league (data/ClubMoves.h): how many
    // its own screens have made, counted alike in every copy that takes its
    // team files, and what they charged to its player expenses (with
    // m_moveCharges). Zero in a league never played in internet mode.
    uint16_t m_moveCount;
    int32_t m_lastInjuryNewsDay;
    int32_t m_lastNewsDay;
    int32_t m_lastTransactionNewsDay;
    int32_t m_lastDevelopmentNewsDay;
    int32_t m_moveCharges;

    // Run-time part.
    CBattingOrderEntry m_battingOrder[10];
    CPlayerArray m_roster;       // working list filled by the loaders below
    CPlayerArray m_scratchList;  // the computer manager's candidates
    CPlayer* m_fielders[10];     // P, C, 1B, 2B, 3B, SS, LF, CF, RF, DH

    CTeam();
    ~CTeam() override;
    CTeam(const CTeam&) = delete;
    CTeam& operator=(const CTeam&) = delete;

    void Save(int n);
    void Load(int n);
    // Reads only record n's games played and organisation over this team:
    // for a reader of many clubs' men, not of their rosters or standings.
    void LoadGamesPlayedAndOrganization(int n);
    void Export();
    // Reads the team's exchange file over the record. A file whose
    // organisation holds a player of another team of this league comes in
    // only with that team's own file from EXPIMP, which has let him go (a
    // trade carried whole, both records saved at once); else it is refused,
    // naming the player and the team. False only when that save failed: the
    // team and the league's files are then as they were, and the caller says
    // so as for any failed save.
    bool Import();

    void SaveRosterPlayers();
    void ClearGameLines();

    void LoadOrganization();
    void LoadActiveRoster();
    void LoadAaaRoster();
    void LoadAaRoster();
    void LoadARoster();
    void LoadDisabledList();

    int CountActive() const;
    int CountAaa() const;
    int CountAa() const;
    int CountA() const;
    int CountDisabled() const;

    void RemoveFromDisabledList(int id);
    CPlayer* FindPlayer(int id) const;

    static bool IsNotCloser(const CTeam* team, int id);
    static bool IsNotSetupReliever(const CTeam* team, int id);
    static bool IsNotInRotation(const CTeam* team, int id);
    static bool IsNotMiddleReliever(const CTeam* team, int id);

    // News files of the team (news\tnews<n>.txt and so on). The day memos
    // change in this object only: the caller saves the team to keep them.
    void AppendNews(const CString& text);
    void AppendInjuryNews(const CString& text);
    void AppendTransactionNews(const CString& text);
    void AppendDevelopmentNews(const CString& text);
    void AppendHistory(const CString& text);

    // Roster lists and levels (team/Roster.cpp). Level numbers: 1 active,
    // 2 AAA, 3 AA, 4 A, 5 disabled list, 0 none.
    int GetPlayerLevel(int id) const;
    void ClearAssignments(int id);
    void ClearFromLevels(int id, bool includeDisabledList);
    void AddPlayer(int id);
    void RemovePlayer(int id, bool clearContract);
    void PutOnDisabledList(int id);

    // Daily status of the working list (team/DailyStatus.cpp).
    void DailyUpdate(bool playedToday);
    void AutoHandleInjuries();
    void ActivateHealedPlayers();
    // The computer manager's rebuild of levels, staff, depth charts and
    // batting orders (team/ComputerManager.cpp).
    void RunComputerManager();
    // Its steps: the roster levels (team/RosterLevels.cpp), then the staff,
    // depth charts and batting orders from the active roster (reload) or from
    // the working list as the caller filled it.
    void AutoAssignLevels();
    void AutoPitchingStaff(bool reload);
    void AutoDepthCharts(bool reload);
    void AutoBattingOrders(bool reload);
    bool AutoBattingOrder(bool againstLeft, bool withDh, bool reload);
    bool GroupHasProspect(int group, int excludedId) const;

    // Money (team/Finances.cpp): sums in 64 bits, whole dollars.
    long long GetPayroll() const;
    // The cash a club the computer runs counts on when it takes on a salary:
    // only what it holds above a reserve of 15 % of last season's revenue,
    // for revenue and payroll both vary from season to season; a club in debt
    // counts its debt and as much again of the reserve (the whole reserve once
    // it owes that much), so it spends below its revenue until it is out of
    // debt. The human's club counts all its cash, as its budget reads.
    long long CashToCommit() const;
    bool CanAfford(long long newSalary, bool nextSeason) const;
    // CanAfford as the computer judges a salary for its own club, with
    // CashToCommit in place of all the cash.
    bool CanCommit(long long newSalary, bool nextSeason) const;
    long long RemainingBudget(bool nextSeason) const;
    bool MarketShouldGrow() const;
    bool MarketShouldShrink() const;
    void UpdateFanLoyaltyAndMarket();

    // The computer general manager (team/GeneralManager.cpp).
    void OfferContractExtensions();
    void SignFreeAgentForNeed();
    void SignBestFreeAgent();
    void ReleasePlayers();

    // The season's standings and totals back to zero (new season).
    void ClearStandings();
    void ClearSeasonTotals();

    // A team exchange file's bytes are one record of this league: exactly
    // 3000 bytes, a team number 1..40 and no player id beyond g_allPlayers.
    static bool IsSoundExchangeRecord(const unsigned char* bytes, long long length);

    // Path of the team exchange file: EXPIMP\TEAM<n>.EXP in the league folder.
    CString ExchangeFilePath() const;

    template <class V>
    void Layout(V& v) {
        v.Text(0, m_city, 50);
        v.Text(50, m_nickname, 50);
        v.Text(100, m_aAffiliate, 50);
        v.Text(150, m_aaAffiliate, 50);
        v.Text(200, m_aaaAffiliate, 50);
        v.Text(250, m_manager, 50);
        v.Text(300, m_abbreviation, 5);
        v.Raw(305, m_reserved305, 100);
        v.Field(405, m_number);
        for (int s = 0; s < 4; ++s)
            for (int p = 0; p < 13; ++p) v.Array(406 + (s * 13 + p) * 20, 4, m_depthCharts[s][p]);
        for (int s = 0; s < 4; ++s) v.Array(1446 + s * 36, 4, m_lineups[s]);
        v.Array(1590, 2, m_pitchingStaff);
        v.Field(1628, m_spotStarterChance);
        v.Field(1629, m_reserved1629);
        v.Field(1630, m_rotationSize);
        v.Field(1631, m_nextStarter);
        v.Block(kStandingsOffset, m_standings);
        v.Field(1768, m_useDh);
        v.Field(1769, m_isHuman);
        v.Raw(1770, m_reserved1770, 6);
        v.Block(1776, m_battingTotals);
        v.Block(1840, m_pitchingTotals);
        v.Block(1904, m_fieldingTotals);
        v.Array(1944, 1, m_strategy);
        v.Raw(1950, m_reserved1950, 6);
        v.Field(1956, m_market);
        v.Field(1957, m_fanLoyalty);
        v.Raw(1958, m_reserved1958, 2);
        v.Block(1960, m_finances);
        v.Field(2036, m_homePark);
        v.Field(2037, m_subLeague);
        v.Array(kOrganizationOffset, 2, m_organization);
        v.Array(2538, 2, m_activeRoster);
        v.Array(2638, 2, m_aRoster);
        v.Array(2738, 2, m_aaRoster);
        v.Array(2838, 2, m_aaaRoster);
        v.Array(2938, 2, m_disabledList);
        v.Field(2978, m_moveCount);
        v.Field(2980, m_lastInjuryNewsDay);
        v.Field(2984, m_lastNewsDay);
        v.Field(2988, m_lastTransactionNewsDay);
        v.Field(2992, m_lastDevelopmentNewsDay);
        v.Field(2996, m_moveCharges);
    }

private:
    void LoadList(const uint16_t* ids, int count);
};

// Lists of teams (standings, seeding, team choosers); the teams are owned by
// whoever loaded them.
class CTeamArray : public CTypedObjectArray<CTeam> {};

// The name of team n as Teams.dat holds it, read anew at every call; empty
// when the file or the record is missing.
CString GetTeamName(int teamNumber);

struct CSubLeague;

// The designated hitter is a rule of a sub-league, which each of its clubs
// carries in its record: a club takes it from its sub-league wherever the
// rule or the club's place changes, and every game, roster pass and draft
// asks the club.
void TakeTheDhRuleOf(CTeam& team, const CSubLeague& sub);
bool PlaysWithDh(const CTeam& team);
