#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/StatisticsLines.h"
#include "platform/text/CObject.h"
#include "platform/text/CString.h"
#include "ui/objects/ObjectArray.h"

class CPark;

// The terms of a contract (16 bytes): the player's contract, an extension, the
// best standing free-agent offer, and a contract demand.
class CContractTerms {
public:
    enum { SIZE = 16 };

    uint8_t m_reserved0 = 0;     // 0
    uint8_t m_bigLeague = 0;     // 1  1 big-league contract, 0 minor-league contract
    uint8_t m_reserved2[2] = {}; // 2
    int32_t m_years = 0;         // 4  years left or offered
    int32_t m_salary = 0;        // 8  yearly salary in dollars
    int32_t m_team = 0;          // 12 offering team in a free-agent offer; 0 in a contract

    void Clear() { *this = CContractTerms(); }

    template <class V>
    void Layout(V& v) {
        v.Field(0, m_reserved0);
        v.Field(1, m_bigLeague);
        v.Array(2, 1, m_reserved2);
        v.Field(4, m_years);
        v.Field(8, m_salary);
        v.Field(12, m_team);
    }
};
using CContract = CContractTerms;

// One double, triple or home run of the current game, kept for the box
// score's notes. Run-time only.
struct CExtraBaseHitEvent {
    int32_t m_pitcherId = 0;  // id of the pitcher who allowed it
    int32_t m_outs = 0;       // outs in the half inning before the play
    int32_t m_runnersOn = 0;  // runners on base before the play
    int32_t m_inning = 0;     // from 1
};

// One player of the league. The stored part is one 11736-byte record, the same
// in players.dat and retired.dat; behind it the object keeps the lines and
// counters of the game in progress, which are never stored.
class CPlayer : public CObject {
public:
    enum {
        RECORD_SIZE = 11736,
        NAME_SIZE = 15,
        HISTORY_ROWS = 25,
        BATTING_LOG_ROWS = 200,
        PITCHING_LOG_ROWS = 130,
        BATTING_SPLITS = 16,
        PITCHING_SPLITS = 13,
        VALUE_RATINGS = 12,
        GAME_BESTS_SIZE = 16,
        AWARDS_SIZE = 14,
        STREAKS_SIZE = 21,
    };
    // Special values of m_injuryDays.
    enum { INJURY_CAREER_OVER = 254, INJURY_OUT_FOR_SEASON = 255 };
    // Blocks of m_battingRatings and m_pitchingRatings.
    enum { RATINGS_OVERALL = 0, RATINGS_VS_LEFT = 1, RATINGS_VS_RIGHT = 2 };
    // Groups of m_battingGrades.
    enum { GRADES_VS_RIGHT = 0, GRADES_OVERALL = 1, GRADES_VS_LEFT = 2 };
    // Entries of m_battingLevels, m_pitchingLevels and each grade group.
    enum { RATING_AVG = 0, RATING_2B = 1, RATING_3B = 2, RATING_HR = 3, RATING_K = 4, RATING_BB = 5 };
    // Indexes of m_battingSplits (m_pitchingSplits shares 0..10 and has
    // SPLIT_PITCHING_HOME and SPLIT_PITCHING_AWAY).
    enum {
        SPLIT_THIS_WEEK = 0,
        SPLIT_LAST_WEEK = 1,
        SPLIT_MAR_APR = 2,
        SPLIT_MAY = 3,
        SPLIT_JUNE = 4,
        SPLIT_JULY = 5,
        SPLIT_AUGUST = 6,
        SPLIT_SEP_OCT = 7,
        SPLIT_MINOR_AAA = 8,
        SPLIT_MINOR_AA = 9,
        SPLIT_MINOR_A = 10,
        SPLIT_PINCH_HITTING = 11,
        SPLIT_HOME = 12,
        SPLIT_AWAY = 13,
        SPLIT_CLOSE_LATE = 14,
        SPLIT_SCORING_POSITION = 15,
        SPLIT_PITCHING_HOME = 11,
        SPLIT_PITCHING_AWAY = 12,
    };
    // Entries of m_valueRatings.
    enum {
        VALUE_OVERALL = 0,
        VALUE_VS_LEFT = 1,
        VALUE_VS_RIGHT = 2,
        VALUE_BATTING = 3,
        VALUE_BATTING_VS_LEFT = 4,
        VALUE_BATTING_VS_RIGHT = 5,
        VALUE_RUNNING = 6,
        VALUE_TALENT = 7,
        VALUE_PLUS_TALENT = 8,
        VALUE_ADJUSTED = 9,
        VALUE_ADJUSTED_VS_RIGHT = 10,
        VALUE_ADJUSTED_VS_LEFT = 11,
    };
    // Tables of m_gameExtraBaseHits.
    enum { EXTRA_BASE_HOME_RUNS = 0, EXTRA_BASE_DOUBLES = 1, EXTRA_BASE_TRIPLES = 2, EXTRA_BASE_EVENTS = 5 };
    // m_gameStatus.
    enum {
        STATUS_AVAILABLE = 0,
        STATUS_IN_GAME = 1,
        STATUS_REMOVED = 2,
        STATUS_OUT_OF_GAME = 3,
        STATUS_TIRED = 4,
        STATUS_INJURED = 5,
        STATUS_DAY_TO_DAY = 6,
    };

    CPlayer();
    ~CPlayer() override = default;

    // ---- Run-time, before the record -------------------------------------
    CPlayer* m_pitcherOfRecord;  // the pitcher charged with him as a runner in this game (not set by the constructor)

    // ---- The stored record (offsets from the start of the record) -------
    CSeasonBatting m_seasonBatting;                       // 0
    CSeasonBatting m_referenceBatting;                    // 104  last season, or the real season in a replay league
    CBattingLine m_battingVsLeft;                         // 208
    CBattingLine m_battingVsRight;                        // 256
    CBattingLine m_referenceBattingVsLeft;                // 304
    CBattingLine m_referenceBattingVsRight;               // 352
    CSeasonPitching m_seasonPitching;                     // 400
    CSeasonPitching m_referencePitching;                  // 624
    CPitchingLine m_pitchingVsLeft;                       // 848
    CPitchingLine m_pitchingVsRight;                      // 912
    CPitchingLine m_referencePitchingVsLeft;              // 976
    CPitchingLine m_referencePitchingVsRight;             // 1040
    CFieldingLine m_seasonFielding[10];                   // 1104 by position 1..9 (entry 0 unused)
    CFieldingLine m_referenceFielding[10];                // 1504
    char m_lastName[NAME_SIZE];                           // 1904
    char m_firstName[NAME_SIZE];                          // 1919
    uint8_t m_reserved1934[3];                            // 1934
    char m_nickname[NAME_SIZE];                           // 1937 empty = none
    char m_bats;                                          // 1952 'R', 'L' or 'S'
    char m_throws;                                        // 1953 'R' or 'L'
    int16_t m_age;                                        // 1954
    int16_t m_position;                                   // 1956 1 P .. 9 RF, 10 DH
    int16_t m_id;                                         // 1958 record number in players.dat (retired.dat: there)
    int16_t m_uniformNumber;                              // 1960
    int16_t m_birthYear;                                  // 1962
    int16_t m_birthDay;                                   // 1964
    int16_t m_birthMonth;                                 // 1966
    int16_t m_injuryProneness;                            // 1968 0, 1 or 2
    int16_t m_injuryDays;                                 // 1970 254 career over, 255 out for the season
    int16_t m_injuryKind;                                 // 1972 1-based entry of the injury table, 0 none
    int16_t m_dlDays;                                     // 1974
    int16_t m_injuryPenalty;                              // 1976 percent while day-to-day
    int16_t m_experience;                                 // 1978 major-league seasons; 0 amateur
    int16_t m_seasonsUnsigned;                            // 1980 rollovers spent without a team
    uint8_t m_isPitcher;                                  // 1982
    uint8_t m_isFreeAgent;                                // 1983
    uint8_t m_dayToDay;                                   // 1984
    // The rates of his best full seasons (m_careerBatting, m_careerPitching
    // have his career's), where his development stands at his peak ages, on
    // the side he develops, each plus one: 0 where none is known, and the
    // career's rate is his aim at every age.
    uint8_t m_peakRates[6];                               // 1985 AVG, 2B, 3B, HR, K, BB
    uint8_t m_reserved1991;                               // 1991
    uint8_t m_battingLevels[6];                           // 1992 AVG, 2B, 3B, HR, K, BB
    // The rates of his real career (a real rookie's, from his first season
    // on) that his development aims at on the side he develops, per 550
    // at-bats (at-bats against), hits for the average, in the order of the
    // talent levels, each plus one: 0 where no career is known, and the
    // bottom of his level's band is the aim.
    uint8_t m_careerBatting[6];                           // 1998 AVG, 2B, 3B, HR, K, BB
    uint8_t m_careerPitching[6];                          // 2004 AVG, 2B, 3B, HR, K, BB
    uint8_t m_reserved2010;                               // 2010
    uint8_t m_battingGrades[3][6];                        // 2011 vs right, overall, vs left
    uint8_t m_realStealTries;                             // 2029 replay: 1 + real tries to steal a 200 times on first; 0 none
    uint8_t m_realPercentages;                            // 2030 1: fielding percentages of real lines
    uint8_t m_speed;                                      // 2031
    uint8_t m_stealing;                                   // 2032
    uint8_t m_buntForHit;                                 // 2033
    uint8_t m_sacrificeBunt;                              // 2034
    uint8_t m_realStealSuccess;                           // 2035 replay: 1 + the hundredths of his tries to steal made good; 0 none
    uint8_t m_walksAllCounted;                            // 2036 replay: 1 rated on every walk of a year that counted no intentional ones
    uint8_t m_pitchingLevels[6];                          // 2037 AVG, 2B, 3B, HR, K, BB
    // The real season with the club he is placed with, where the import of a
    // replay league's year could tell it apart (a man traded during it has a
    // line with each club): his club's share of him. Empty (games 0) for
    // every other player, and after a season played replaces the reference.
    uint8_t m_clubGames;                                  // 2043 his games with the club, at bat or pitching
    uint16_t m_clubAtBats;                                // 2044
    uint8_t m_clubStarts;                                 // 2046 games started as a pitcher
    uint8_t m_clubPositionGames[11];                      // 2047 0 the whole outfield's line, 1..9, 10 designated hitter
    uint16_t m_clubInnings;                               // 2058 whole innings pitched
    // His year's pitching in the lines of his club's league, all of them but
    // those he pitched for a club of the other league (0: not told apart).
    uint8_t m_leagueGames;                                // 2060 games pitched
    uint8_t m_leagueStarts;                               // 2061
    uint8_t m_reserved2062[2];                            // 2062
    uint8_t m_pitchingGrades[20];                         // 2064 ERA; overall x6; vs right x6; spare; vs left x6
    uint8_t m_starterStamina;                             // 2084
    uint8_t m_relieverStamina;                            // 2085
    uint8_t m_groundballPct;                              // 2086
    uint8_t m_holdRunners;                                // 2087
    uint8_t m_reserved2088[3];                            // 2088
    uint8_t m_pitcherRole;                                // 2091 1 starter, 2 reliever, 3 closer
    uint8_t m_reserved2092[4];                            // 2092
    uint8_t m_catcherArm;                                 // 2096 0..5
    uint8_t m_outfieldArm;                                // 2097
    uint8_t m_positionRatings[10];                        // 2098 by position 1..9: 0 cannot play, 1..5
    uint8_t m_passedBalls;                                // 2108 per 162 games (catchers)
    uint8_t m_reserved2109[3];                            // 2109
    double m_positionFieldingPct[10];                     // 2112 by position 1..9
    CBattingLine m_battingRatings[3];                     // 2192 overall, vs left, vs right; per 550 AB
    CBattingLine m_postseasonBatting;                     // 2336
    CBattingLine m_battingSplits[BATTING_SPLITS];         // 2384
    CPitchingLine m_pitchingRatings[3];                   // 3152 overall, vs left, vs right; per 550 AB against
    CPitchingLine m_postseasonPitching;                   // 3344
    CPitchingLine m_pitchingSplits[PITCHING_SPLITS];      // 3408
    CBattingHistoryRow m_battingHistory[HISTORY_ROWS];    // 4240 oldest first
    CPitchingHistoryRow m_pitchingHistory[HISTORY_ROWS];  // 5840 oldest first
    CBattingLogRow m_battingLog[BATTING_LOG_ROWS];        // 7040
    int32_t m_battingLogCount;                            // 9840
    CPitchingLogRow m_pitchingLog[PITCHING_LOG_ROWS];     // 9844
    uint8_t m_reserved11534[2];                           // 11534
    int32_t m_pitchingLogCount;                           // 11536
    // Award counts (11540..11553; copied whole into m_awardsSnapshot).
    int16_t m_pitcherOfMonthAwards;                       // 11540
    int16_t m_batterOfMonthAwards;                        // 11542
    int16_t m_weekAwardsPitching;                         // 11544 Player of the Week, pitching page
    int16_t m_weekAwardsBatting;                          // 11546 Player of the Week, batting page
    int16_t m_yearAwards;                                 // 11548
    int16_t m_reserved11550;                              // 11550
    int16_t m_playerOfGameAwards;                         // 11552
    uint8_t m_awardsSnapshot[AWARDS_SIZE];                // 11554 the award counts at the last rollover
    union {
        uint16_t m_valueRatings[VALUE_RATINGS];           // 11568
        uint16_t m_value;                                 // entry 0, the overall value
    };
    // Personal bests of a game and of the career (the game bests, 11592..11607).
    uint8_t m_mostRunsInGame;                             // 11592
    uint8_t m_mostHitsInGame;                             // 11593
    uint8_t m_mostRbiInGame;                              // 11594
    uint8_t m_mostHomeRunsInGame;                         // 11595
    uint8_t m_mostWalksAllowedInGame;                     // 11596
    uint8_t m_mostStrikeoutsInGame;                       // 11597
    uint8_t m_careerLongestHittingStreak;                 // 11598
    uint8_t m_mostHitsAllowedInGame;                      // 11599
    uint8_t m_careerLongestLosingStreak;                  // 11600
    uint8_t m_careerLongestWinningStreak;                 // 11601
    uint16_t m_longestHomeRuns[3];                        // 11602 feet, longest first
    uint8_t m_gameBestsSnapshot[GAME_BESTS_SIZE];         // 11608 the game bests at the last rollover
    // Streaks of this season (the streaks, 11624..11644). The hitting streak
    // has its current count first; every other streak its longest first.
    uint8_t m_hittingStreak;                              // 11624 current
    uint8_t m_longestHittingStreak;                       // 11625
    uint8_t m_longestRbiStreak;                           // 11626
    uint8_t m_rbiStreak;                                  // 11627
    uint8_t m_longestHomeRunStreak;                       // 11628
    uint8_t m_homeRunStreak;                              // 11629
    uint8_t m_longestRunStreak;                           // 11630
    uint8_t m_runStreak;                                  // 11631
    uint8_t m_longestWinningStreak;                       // 11632
    uint8_t m_winningStreak;                              // 11633
    uint8_t m_longestLosingStreak;                        // 11634
    uint8_t m_losingStreak;                               // 11635
    uint8_t m_longestHomeWinningStreak;                   // 11636
    uint8_t m_homeWinningStreak;                          // 11637
    uint8_t m_longestHomeLosingStreak;                    // 11638
    uint8_t m_homeLosingStreak;                           // 11639
    uint8_t m_longestAwayWinningStreak;                   // 11640
    uint8_t m_awayWinningStreak;                          // 11641
    uint8_t m_longestAwayLosingStreak;                    // 11642
    uint8_t m_awayLosingStreak;                           // 11643
    uint8_t m_consecutiveSaves;                           // 11644 save opportunities converted in a row
    uint8_t m_reserved11645[3];                           // 11645
    CContractTerms m_contract;                            // 11648
    CContractTerms m_extension;                           // 11664 0 years = none
    CContractTerms m_freeAgentOffer;                      // 11680 team 0 = none
    uint8_t m_realLifeRegular;                            // 11696
    uint8_t m_reserved11697[2];                           // 11697
    uint8_t m_retiring;                                   // 11699 retires at the next rollover
    uint8_t m_retired;                                    // 11700 the record is a free slot
    uint8_t m_inHallOfFame;                               // 11701
    uint8_t m_reserved11702[3];                           // 11702
    uint8_t m_recentPitchCounts[5];                       // 11705 oldest first, entry 4 today
    uint8_t m_reserved11710[5];                           // 11710 cleared with the pitch counts
    uint8_t m_gamePosition;                               // 11715 1..10, 11 PH, 12 PR in the current game
    uint8_t m_reserved11716;                              // 11716
    uint8_t m_gameStatus;                                 // 11717 STATUS_...
    uint8_t m_reserved11718[18];                          // 11718

    // ---- Run-time part (never stored) -----------------------------------
    CBattingLine m_gameBatting;         // the current game
    CBattingLine m_batting;             // ratings in effect for the matchup; scratch for sums
    CPitchingLine m_gamePitching;       // the current game
    CPitchingLine m_pitching;           // ratings in effect for the matchup; scratch for sums
    // From here to m_gameScore: the per-game block that ClearGameLines zeroes.
    int16_t m_gameErrors;
    int16_t m_gamePassedBalls;
    uint16_t m_strikesThrown;           // today
    uint16_t m_pitchCount;              // today
    uint16_t m_positionsPlayed[5];      // positions held in this game, in order; 0 empty
    uint16_t m_pitchLimit;              // today's limit
    int16_t m_hotCold;                  // 0 neither, 1 hot, 2 cold
    int16_t m_streakGames;              // games of the hot or cold streak
    int16_t m_categoryRanks[8];         // AVG, 2B, HR, RBI, ERA, W, L, S; 0 not ranked
    uint16_t m_bullpenPitches;          // warm-up counter
    int16_t m_gameInjurySituation;
    int16_t m_reportedInjuryDays;       // his days out as the news of his injury in this game gave them
    uint8_t m_injuryOutlook;            // the outlook those news gave (CGameExchangeLine::OUTLOOK_...)
    uint8_t m_reachedOnError;           // his run is unearned
    uint8_t m_inSaveSituation;
    uint8_t m_logHeaderWritten;
    uint8_t m_introduced;
    uint8_t m_gameNoteFlags[7];         // once-per-game notes: HR, H, RBI, BB allowed, K, R, H allowed
    uint8_t m_inHoldSituation;
    uint8_t m_warm;
    uint8_t m_warmingUp;
    uint8_t m_injuredInGame;
    double m_gameScore;                 // selection score of awards and the player of the game
    // End of the per-game block.
    CExtraBaseHitEvent m_gameExtraBaseHits[3][EXTRA_BASE_EVENTS];  // HR, 2B, 3B of this game
    int32_t m_previousLevel;            // not set by the constructor: 1 active, 2 AAA, 3 AA, 4 A, 5 DL
    char m_teamAbbreviation[5];         // not set by the constructor; the leaders writers fill it

    // ---- The record -------------------------------------------------------
    template <class V>
    void Layout(V& v);

    // The record as its 11736 stored bytes, and the reader of such bytes from
    // another file (exchange files): the game-log counts are held to the logs.
    std::vector<unsigned char> RecordBytes() const;
    void ReadRecordBytes(const unsigned char* bytes);

    // Writes the record as record n of players.dat (n is the player's id).
    void Save(int n);
    // Reads record n of players.dat into the record; the run-time part is not
    // touched. A missing file or a record past the end leaves the object as
    // it was; a record that ends early keeps the bytes it lacks.
    void Load(int n);

    // ---- Season bookkeeping ---------------------------------------------
    // The run-time game lines and the per-game block, zeroed before and
    // after every game.
    void ClearGameLines();
    // This season's streaks (all 21 bytes).
    void ClearStreaks();
    // At the rollover: this season's batting and pitching blocks, the four
    // split lines and fielding 1..9 become the reference season's, and the
    // award counts and game bests are kept in their snapshots; the real
    // season with his club is emptied.
    void CopySeasonToReference();
    void ClearClubSeason();
    // The real season with his club is known (m_clubAtBats and the rest).
    bool HasClubSeason() const { return m_clubGames > 0; }
    void TakeRolloverSnapshots();
    // A reset of the season in progress puts the award counts and game bests
    // back from the snapshots.
    void RestoreRolloverSnapshots();
    // At a new season: this season's blocks, split lines (postseason and
    // minor levels included), fielding, both game logs with their counts, the
    // streaks and the ten bytes from the recent pitch counts.
    void ClearSeasonStatistics();

    // ---- Names -------------------------------------------------------------
    // The name fields as texts, read with their bound: a 15-character name
    // fills its field without a terminator.
    CString LastName() const;
    CString FirstName() const;
    CString Nickname() const;

    // ---- Splits ------------------------------------------------------------
    // The month split of a game played in month 1..12: March and April count
    // in Mar/Apr, September and October (and any later month) in Sep/Oct.
    static int MonthSplit(int month);
    // The weekly pass: This Week becomes Last Week and starts again at zero.
    void StartNewWeek();

    // ---- History rows ----------------------------------------------------
    // The row of the season in progress: the first row whose year is 0. When
    // all 25 rows hold seasons, the oldest season is dropped (rows move up by
    // one) to make the last row free, so a row is always returned.
    CBattingHistoryRow& CurrentBattingHistoryRow();
    CPitchingHistoryRow& CurrentPitchingHistoryRow();
    // Adds a team abbreviation to the team text of the season in progress
    // (both rows; the text keeps its first 15 characters).
    void AddHistoryTeam(const char* abbreviation);
    // The rollover's team text: the abbreviation written over the team text
    // of the season in progress, in the pitching row for a pitcher and the
    // batting row for anyone else.
    void WriteSeasonTeam(const char* abbreviation);
    // The rollover's history rows for a player who played this season: a
    // batting row, and for a pitcher a pitching row, for the given year.
    // Does nothing when he had no games batting or pitching.
    void AppendSeasonHistory(int year);

    // ---- Game logs -------------------------------------------------------
    // Rows in use, held to the size of the log whatever a record says.
    int BattingLogCount() const;
    int PitchingLogCount() const;
    // Appends a row at the log's count, which then rises by 1. A full log
    // drops its oldest row first, so the log always holds the latest games.
    void AppendBattingLogRow(const CBattingLogRow& row);
    void AppendPitchingLogRow(const CPitchingLogRow& row);

    // ---- Derived values (data/PlayerRatings.cpp, data/PlayerRates.cpp) ----
    // Matchup ratings, grades, levels and value numbers from the rating blocks.
    // A closer's rates are lifted in his role unless closerLift is false.
    void PrepareMatchupRatings(bool opponentLeft, bool useOverall, const CPark* park, bool closerLift = true);
    void ComputeRatingGrades();
    void ComputeRatingLevels();
    void ComputeValueRatings();
    // The rates of his real career as his development's aims (m_careerBatting,
    // m_careerPitching), by the entry of the talent levels: kept from rates
    // per 550 at-bats (hits for the average), none for a rate below 0; read
    // back rounded, -1 where none is kept.
    void KeepCareerAims(bool pitching, const double (&rates)[6]);
    int CareerAim(bool pitching, int entry) const;
    // The rates of his best full seasons (m_peakRates) on the side he
    // develops, kept and read as the career's are.
    void KeepPeakRates(const double (&rates)[6]);
    int PeakRate(int entry) const;
    void ComputeEraGrade();
    // Defensive rating at a position 1..10, with the fallbacks for positions
    // he has no rating at.
    int GetPositionRating(int position) const;

    // Rates, and recent form summed into m_batting / m_pitching.
    void UpdateBattingRates();
    void UpdateRealLifePitchingRates();
    void SumRecentBatting(int n);
    void SumRecentPitching(int n);
    void SumBattingVsTeam(int team);
    void SumLastGameBatting();
    // Career totals: the 25 history rows plus this season.
    int CareerAtBats() const;
    int CareerHits() const;
    int CareerDoubles() const;
    int CareerTriples() const;
    int CareerHomeRuns() const;
    int CareerRuns() const;
    int CareerRbi() const;
    int CareerWalks() const;
    int CareerStrikeouts() const;
    int CareerStolenBases() const;
    int CareerHitsAllowed() const;
    int CareerHomeRunsAllowed() const;
    int CareerPitchingStrikeouts() const;
    int CareerWalksAllowed() const;
    int CareerWins() const;
    int CareerLosses() const;
    int CareerSaves() const;
    int CareerEarnedRuns() const;
    int CareerInnings() const;
    double CareerAverage() const;
    double CareerEra() const;
    int CareerOpponentAtBats() const;
    // ---- end of derived values ----

private:
    void ClampLogCounts();
    friend bool ReadPlayerRecord(const char* fileName, int n, CPlayer& player);
};

class CPlayerArray : public CTypedObjectArray<CPlayer> {};

// Every active player, owned for the whole run; id n is element n - 1.
extern CPlayerArray g_allPlayers;
// Retired players, read only while the hall of fame screens run.
extern CPlayerArray g_retiredPlayers;

// The record count in the first four bytes of players.dat (0 when the file is
// missing or shorter than four bytes), and its writer (the file is created
// when missing; the rest of it is kept).
int ReadPlayerCount();
// Makes the next save of every player write his whole record (a league was
// opened, or its player file replaced).
void ForgetSavedPlayers();

// What the saves know of the open league's player file, set aside for a
// while another league's player file is read and written (a new league built
// beside the open one) and put back at the end: the open league's next save
// then writes only the players that changed, not every record again. Nothing
// may write the open league's player file meanwhile.
class CSavedPlayersAside {
public:
    CSavedPlayersAside();
    ~CSavedPlayersAside();
    CSavedPlayersAside(const CSavedPlayersAside&) = delete;
    CSavedPlayersAside& operator=(const CSavedPlayersAside&) = delete;

private:
    std::vector<uint64_t> m_blocks;
    std::vector<uint8_t> m_known;
    std::string m_path;
};

// Saves each player of g_allPlayers as the record of his place in it (the
// first is record 1), as Save does one by one; the records a player file cut
// short by another program no longer holds whole are written whole.
void SaveAllPlayers();
void WritePlayerCount(int count);

// The same operations on retired.dat.
void SaveRetiredPlayer(int n, CPlayer* player);
void LoadRetiredPlayer(int n, CPlayer* player);
int ReadRetiredCount();
void WriteRetiredCount(int count);

// Writes a retiring player as the next record of retired.dat: his id is that
// record number while he is written, the retired count rises to it, and his
// id is then set back to his players.dat id. Returns the record number, or 0
// when the retired count is damaged and nothing was written.
int AppendRetiredPlayer(CPlayer* player);

// The hall of fame's reading of every retired record 1..ReadRetiredCount into
// g_retiredPlayers (emptied first), and its writing of each back to its own
// record number. A damaged retired.dat (a count beyond the records the file
// holds, a record out of range) is read as nothing and false comes back, so
// nothing is written back over it.
bool ReadAllRetiredPlayers();
// Whether retired.dat holds every record its count claims, each sound.
bool IsRetiredFileSound();
void WriteAllRetiredPlayers();

// Player ids are 16-bit: a count outside 0..MAX_PLAYER_ID in a damaged file
// is held to that range when it is read.
enum { MAX_PLAYER_ID = 32767 };

// ---------------------------------------------------------------------------

template <class V>
void CPlayer::Layout(V& v) {
    v.Block(0, m_seasonBatting);
    v.Block(104, m_referenceBatting);
    v.Block(208, m_battingVsLeft);
    v.Block(256, m_battingVsRight);
    v.Block(304, m_referenceBattingVsLeft);
    v.Block(352, m_referenceBattingVsRight);
    v.Block(400, m_seasonPitching);
    v.Block(624, m_referencePitching);
    v.Block(848, m_pitchingVsLeft);
    v.Block(912, m_pitchingVsRight);
    v.Block(976, m_referencePitchingVsLeft);
    v.Block(1040, m_referencePitchingVsRight);
    v.Array(1104, CFieldingLine::SIZE, m_seasonFielding);
    v.Array(1504, CFieldingLine::SIZE, m_referenceFielding);
    v.Text(1904, m_lastName, NAME_SIZE);
    v.Text(1919, m_firstName, NAME_SIZE);
    v.Array(1934, 1, m_reserved1934);
    v.Text(1937, m_nickname, NAME_SIZE);
    v.Field(1952, m_bats);
    v.Field(1953, m_throws);
    v.Field(1954, m_age);
    v.Field(1956, m_position);
    v.Field(1958, m_id);
    v.Field(1960, m_uniformNumber);
    v.Field(1962, m_birthYear);
    v.Field(1964, m_birthDay);
    v.Field(1966, m_birthMonth);
    v.Field(1968, m_injuryProneness);
    v.Field(1970, m_injuryDays);
    v.Field(1972, m_injuryKind);
    v.Field(1974, m_dlDays);
    v.Field(1976, m_injuryPenalty);
    v.Field(1978, m_experience);
    v.Field(1980, m_seasonsUnsigned);
    v.Field(1982, m_isPitcher);
    v.Field(1983, m_isFreeAgent);
    v.Field(1984, m_dayToDay);
    v.Array(1985, 1, m_peakRates);
    v.Field(1991, m_reserved1991);
    v.Array(1992, 1, m_battingLevels);
    v.Array(1998, 1, m_careerBatting);
    v.Array(2004, 1, m_careerPitching);
    v.Field(2010, m_reserved2010);
    for (int group = 0; group < 3; ++group) v.Array(2011 + 6 * group, 1, m_battingGrades[group]);
    v.Field(2029, m_realStealTries);
    v.Field(2030, m_realPercentages);
    v.Field(2031, m_speed);
    v.Field(2032, m_stealing);
    v.Field(2033, m_buntForHit);
    v.Field(2034, m_sacrificeBunt);
    v.Field(2035, m_realStealSuccess);
    v.Field(2036, m_walksAllCounted);
    v.Array(2037, 1, m_pitchingLevels);
    v.Field(2043, m_clubGames);
    v.Field(2044, m_clubAtBats);
    v.Field(2046, m_clubStarts);
    v.Array(2047, 1, m_clubPositionGames);
    v.Field(2058, m_clubInnings);
    v.Field(2060, m_leagueGames);
    v.Field(2061, m_leagueStarts);
    v.Array(2062, 1, m_reserved2062);
    v.Array(2064, 1, m_pitchingGrades);
    v.Field(2084, m_starterStamina);
    v.Field(2085, m_relieverStamina);
    v.Field(2086, m_groundballPct);
    v.Field(2087, m_holdRunners);
    v.Array(2088, 1, m_reserved2088);
    v.Field(2091, m_pitcherRole);
    v.Array(2092, 1, m_reserved2092);
    v.Field(2096, m_catcherArm);
    v.Field(2097, m_outfieldArm);
    v.Array(2098, 1, m_positionRatings);
    v.Field(2108, m_passedBalls);
    v.Array(2109, 1, m_reserved2109);
    v.Array(2112, 8, m_positionFieldingPct);
    v.Array(2192, CBattingLine::SIZE, m_battingRatings);
    v.Block(2336, m_postseasonBatting);
    v.Array(2384, CBattingLine::SIZE, m_battingSplits);
    v.Array(3152, CPitchingLine::SIZE, m_pitchingRatings);
    v.Block(3344, m_postseasonPitching);
    v.Array(3408, CPitchingLine::SIZE, m_pitchingSplits);
    v.Array(4240, CBattingHistoryRow::SIZE, m_battingHistory);
    v.Array(5840, CPitchingHistoryRow::SIZE, m_pitchingHistory);
    v.Array(7040, CBattingLogRow::SIZE, m_battingLog);
    v.Field(9840, m_battingLogCount);
    v.Array(9844, CPitchingLogRow::SIZE, m_pitchingLog);
    v.Array(11534, 1, m_reserved11534);
    v.Field(11536, m_pitchingLogCount);
    v.Field(11540, m_pitcherOfMonthAwards);
    v.Field(11542, m_batterOfMonthAwards);
    v.Field(11544, m_weekAwardsPitching);
    v.Field(11546, m_weekAwardsBatting);
    v.Field(11548, m_yearAwards);
    v.Field(11550, m_reserved11550);
    v.Field(11552, m_playerOfGameAwards);
    v.Array(11554, 1, m_awardsSnapshot);
    v.Array(11568, 2, m_valueRatings);
    v.Field(11592, m_mostRunsInGame);
    v.Field(11593, m_mostHitsInGame);
    v.Field(11594, m_mostRbiInGame);
    v.Field(11595, m_mostHomeRunsInGame);
    v.Field(11596, m_mostWalksAllowedInGame);
    v.Field(11597, m_mostStrikeoutsInGame);
    v.Field(11598, m_careerLongestHittingStreak);
    v.Field(11599, m_mostHitsAllowedInGame);
    v.Field(11600, m_careerLongestLosingStreak);
    v.Field(11601, m_careerLongestWinningStreak);
    v.Array(11602, 2, m_longestHomeRuns);
    v.Array(11608, 1, m_gameBestsSnapshot);
    v.Field(11624, m_hittingStreak);
    v.Field(11625, m_longestHittingStreak);
    v.Field(11626, m_longestRbiStreak);
    v.Field(11627, m_rbiStreak);
    v.Field(11628, m_longestHomeRunStreak);
    v.Field(11629, m_homeRunStreak);
    v.Field(11630, m_longestRunStreak);
    v.Field(11631, m_runStreak);
    v.Field(11632, m_longestWinningStreak);
    v.Field(11633, m_winningStreak);
    v.Field(11634, m_longestLosingStreak);
    v.Field(11635, m_losingStreak);
    v.Field(11636, m_longestHomeWinningStreak);
    v.Field(11637, m_homeWinningStreak);
    v.Field(11638, m_longestHomeLosingStreak);
    v.Field(11639, m_homeLosingStreak);
    v.Field(11640, m_longestAwayWinningStreak);
    v.Field(11641, m_awayWinningStreak);
    v.Field(11642, m_longestAwayLosingStreak);
    v.Field(11643, m_awayLosingStreak);
    v.Field(11644, m_consecutiveSaves);
    v.Array(11645, 1, m_reserved11645);
    v.Block(11648, m_contract);
    v.Block(11664, m_extension);
    v.Block(11680, m_freeAgentOffer);
    v.Field(11696, m_realLifeRegular);
    v.Array(11697, 1, m_reserved11697);
    v.Field(11699, m_retiring);
    v.Field(11700, m_retired);
    v.Field(11701, m_inHallOfFame);
    v.Array(11702, 1, m_reserved11702);
    v.Array(11705, 1, m_recentPitchCounts);
    v.Array(11710, 1, m_reserved11710);
    v.Field(11715, m_gamePosition);
    v.Field(11716, m_reserved11716);
    v.Field(11717, m_gameStatus);
    v.Array(11718, 1, m_reserved11718);
}
