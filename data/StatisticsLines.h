#pragma once

#include <cstdint>

// The fixed layouts a player's statistics and ratings are kept in. Each one is
// stored inside the player record, so every offset and every reserved byte is
// part of players.dat and retired.dat; the Layout tables below are the only
// place that knows them. Reserved bytes are kept in the objects so a record
// read from a file is written back unchanged.
//
// Counts are unsigned. Innings are whole innings plus a count of thirds 0..2.

// ---------------------------------------------------------------------------
// Counter arithmetic shared by every statistics writer.

// Adds to a stored counter without wrapping: a byte-wide season count that
// reaches 255 stays at 255 (and a 16-bit one at 65535) instead of starting
// again at 0; a negative amount stops at 0.
template <class T>
void AddSaturating(T& counter, int amount) {
    static_assert(static_cast<T>(-1) > 0, "only unsigned counters saturate");
    const long long maximum = static_cast<long long>(static_cast<T>(-1));
    long long value = static_cast<long long>(counter) + amount;
    if (value > maximum) value = maximum;
    if (value < 0) value = 0;
    counter = static_cast<T>(value);
}

// Adds outs to an innings count kept as whole innings and thirds: every third
// out raises the whole innings by 1 and returns the thirds to 0.
template <class W, class T>
void AddOutsToInnings(W& innings, T& thirds, int outs) {
    if (outs <= 0) return;
    int total = static_cast<int>(thirds) + outs;
    AddSaturating(innings, total / 3);
    thirds = static_cast<T>(total % 3);
}

// Innings as a number: whole innings + thirds x the given factor (the writers
// use 0.333, 0.3333 or 0.33333 as their rules say).
inline double InningsValue(int innings, int thirds, double thirdFactor) { return innings + thirds * thirdFactor; }

// ---------------------------------------------------------------------------

// This season's or the reference season's batting (104 bytes).
class CSeasonBatting {
public:
    enum { SIZE = 104 };

    double m_average = 0;            // 0   H / AB
    double m_onBasePct = 0;          // 8
    double m_sluggingPct = 0;        // 16  TB / AB
    double m_runsCreated = 0;        // 24
    double m_runsCreatedPer27 = 0;   // 32  runs created per 27 outs
    double m_isolatedPower = 0;      // 40  SLG - AVG
    double m_totalAverage = 0;       // 48
    double m_ops = 0;                // 56  OBP + SLG
    double m_stolenBasePct = 0;      // 64  100 x SB / (SB + CS)
    uint16_t m_plateAppearances = 0; // 72  AB + BB + HBP + SH + SF + CI
    uint16_t m_atBats = 0;           // 74
    uint16_t m_hits = 0;             // 76
    uint16_t m_strikeouts = 0;       // 78
    uint16_t m_totalBases = 0;       // 80
    uint8_t m_singles = 0;           // 82
    uint8_t m_doubles = 0;           // 83
    uint8_t m_triples = 0;           // 84
    uint8_t m_homeRuns = 0;          // 85
    uint8_t m_stolenBases = 0;       // 86
    uint8_t m_caughtStealing = 0;    // 87
    uint8_t m_rbi = 0;               // 88
    uint8_t m_runs = 0;              // 89
    uint8_t m_walks = 0;             // 90
    uint8_t m_intentionalWalks = 0;  // 91
    uint8_t m_hitByPitch = 0;        // 92
    uint8_t m_sacrificeHits = 0;     // 93
    uint8_t m_sacrificeFlies = 0;    // 94
    uint8_t m_catcherInterference = 0;    // 95
    uint8_t m_groundedIntoDoublePlays = 0; // 96
    uint8_t m_games = 0;             // 97
    uint8_t m_gamesStarted = 0;      // 98
    uint8_t m_gameWinningHits = 0;   // 99
    uint8_t m_extraBaseHits = 0;     // 100 2B + 3B + HR
    uint8_t m_reserved101[3] = {};   // 101

    void Clear() { *this = CSeasonBatting(); }

    template <class V>
    void Layout(V& v) {
        v.Field(0, m_average);
        v.Field(8, m_onBasePct);
        v.Field(16, m_sluggingPct);
        v.Field(24, m_runsCreated);
        v.Field(32, m_runsCreatedPer27);
        v.Field(40, m_isolatedPower);
        v.Field(48, m_totalAverage);
        v.Field(56, m_ops);
        v.Field(64, m_stolenBasePct);
        v.Field(72, m_plateAppearances);
        v.Field(74, m_atBats);
        v.Field(76, m_hits);
        v.Field(78, m_strikeouts);
        v.Field(80, m_totalBases);
        v.Field(82, m_singles);
        v.Field(83, m_doubles);
        v.Field(84, m_triples);
        v.Field(85, m_homeRuns);
        v.Field(86, m_stolenBases);
        v.Field(87, m_caughtStealing);
        v.Field(88, m_rbi);
        v.Field(89, m_runs);
        v.Field(90, m_walks);
        v.Field(91, m_intentionalWalks);
        v.Field(92, m_hitByPitch);
        v.Field(93, m_sacrificeHits);
        v.Field(94, m_sacrificeFlies);
        v.Field(95, m_catcherInterference);
        v.Field(96, m_groundedIntoDoublePlays);
        v.Field(97, m_games);
        v.Field(98, m_gamesStarted);
        v.Field(99, m_gameWinningHits);
        v.Field(100, m_extraBaseHits);
        v.Array(101, 1, m_reserved101);
    }
};

// This season's or the reference season's pitching (224 bytes).
class CSeasonPitching {
public:
    enum { SIZE = 224 };

    uint16_t m_innings = 0;          // 0   whole innings
    uint16_t m_starterInnings = 0;   // 2   whole innings while still his side's only pitcher
    uint16_t m_thirds = 0;           // 4   0..2
    uint16_t m_atBatsAgainst = 0;    // 6
    uint16_t m_totalBases = 0;       // 8   total bases allowed
    uint16_t m_hits = 0;             // 10  hits allowed
    uint16_t m_strikeouts = 0;       // 12
    uint16_t m_battersFaced = 0;     // 14
    uint16_t m_runSupport = 0;       // 16
    uint16_t m_walks = 0;            // 18  walks allowed
    uint8_t m_games = 0;             // 20
    uint8_t m_gamesStarted = 0;      // 21
    uint8_t m_reserved22 = 0;        // 22
    uint8_t m_wins = 0;              // 23
    uint8_t m_losses = 0;            // 24
    uint8_t m_saves = 0;             // 25
    uint8_t m_singles = 0;           // 26  singles allowed
    uint8_t m_doubles = 0;           // 27  doubles allowed
    uint8_t m_sacrificeHits = 0;     // 28  sacrifice hits allowed
    uint8_t m_sacrificeFlies = 0;    // 29  sacrifice flies allowed
    uint8_t m_triples = 0;           // 30  triples allowed
    uint8_t m_homeRuns = 0;          // 31  home runs allowed
    uint8_t m_runs = 0;              // 32  runs allowed
    uint8_t m_earnedRuns = 0;        // 33
    uint8_t m_balks = 0;             // 34
    uint8_t m_catcherInterference = 0; // 35
    uint8_t m_intentionalWalks = 0;  // 36
    uint8_t m_wildPitches = 0;       // 37
    uint8_t m_hitBatsmen = 0;        // 38
    uint8_t m_gamesFinished = 0;     // 39
    uint8_t m_doublePlaysInduced = 0; // 40
    uint8_t m_qualityStarts = 0;     // 41
    uint8_t m_runnersLeft = 0;       // 42  left on base when relieved
    uint8_t m_runnersLeftScored = 0; // 43
    uint8_t m_saveOpportunities = 0; // 44
    uint8_t m_blownSaves = 0;        // 45
    uint8_t m_inheritedRunners = 0;  // 46
    uint8_t m_inheritedRunnersScored = 0; // 47
    uint8_t m_reliefAppearances = 0; // 48
    uint8_t m_completeGames = 0;     // 49
    uint8_t m_shutouts = 0;          // 50
    uint8_t m_stolenBasesAllowed = 0; // 51
    uint8_t m_caughtStealing = 0;    // 52  runners caught stealing
    uint8_t m_holds = 0;             // 53
    uint8_t m_reserved54[2] = {};    // 54
    double m_baserunnersPer9 = 0;    // 56  (H + BB + HBP) x 9 / innings
    double m_averageAgainst = 0;     // 64  H / AB
    double m_reserved72 = 0;         // 72
    double m_reserved80 = 0;         // 80
    double m_onBasePctAgainst = 0;   // 88  (H + BB + HBP) / BF
    double m_sluggingAgainst = 0;    // 96
    double m_hitsPer9 = 0;           // 104
    double m_strikeoutsPer9 = 0;     // 112
    double m_homeRunsPer9 = 0;       // 120
    double m_walksPer9 = 0;          // 128
    double m_completeGamePct = 0;    // 136
    double m_componentEra = 0;       // 144
    double m_qualityStartPct = 0;    // 152
    double m_runSupportPerGame = 0;  // 160 run support x 9 / starter innings
    double m_runnersLeftScoredPct = 0; // 168
    double m_savePct = 0;            // 176 saves / save opportunities, a fraction
    double m_reserved184 = 0;        // 184
    double m_inheritedRunnersScoredPct = 0; // 192
    double m_reserved200 = 0;        // 200
    double m_era = 0;                // 208 ER x 9 / innings
    double m_inningsPerStart = 0;    // 216 a replayed man's real innings a start

    void Clear() { *this = CSeasonPitching(); }
    // Adds outs pitched: three thirds make one more whole inning.
    void AddOuts(int outs) { AddOutsToInnings(m_innings, m_thirds, outs); }

    template <class V>
    void Layout(V& v) {
        v.Field(0, m_innings);
        v.Field(2, m_starterInnings);
        v.Field(4, m_thirds);
        v.Field(6, m_atBatsAgainst);
        v.Field(8, m_totalBases);
        v.Field(10, m_hits);
        v.Field(12, m_strikeouts);
        v.Field(14, m_battersFaced);
        v.Field(16, m_runSupport);
        v.Field(18, m_walks);
        v.Field(20, m_games);
        v.Field(21, m_gamesStarted);
        v.Field(22, m_reserved22);
        v.Field(23, m_wins);
        v.Field(24, m_losses);
        v.Field(25, m_saves);
        v.Field(26, m_singles);
        v.Field(27, m_doubles);
        v.Field(28, m_sacrificeHits);
        v.Field(29, m_sacrificeFlies);
        v.Field(30, m_triples);
        v.Field(31, m_homeRuns);
        v.Field(32, m_runs);
        v.Field(33, m_earnedRuns);
        v.Field(34, m_balks);
        v.Field(35, m_catcherInterference);
        v.Field(36, m_intentionalWalks);
        v.Field(37, m_wildPitches);
        v.Field(38, m_hitBatsmen);
        v.Field(39, m_gamesFinished);
        v.Field(40, m_doublePlaysInduced);
        v.Field(41, m_qualityStarts);
        v.Field(42, m_runnersLeft);
        v.Field(43, m_runnersLeftScored);
        v.Field(44, m_saveOpportunities);
        v.Field(45, m_blownSaves);
        v.Field(46, m_inheritedRunners);
        v.Field(47, m_inheritedRunnersScored);
        v.Field(48, m_reliefAppearances);
        v.Field(49, m_completeGames);
        v.Field(50, m_shutouts);
        v.Field(51, m_stolenBasesAllowed);
        v.Field(52, m_caughtStealing);
        v.Field(53, m_holds);
        v.Array(54, 1, m_reserved54);
        v.Field(56, m_baserunnersPer9);
        v.Field(64, m_averageAgainst);
        v.Field(72, m_reserved72);
        v.Field(80, m_reserved80);
        v.Field(88, m_onBasePctAgainst);
        v.Field(96, m_sluggingAgainst);
        v.Field(104, m_hitsPer9);
        v.Field(112, m_strikeoutsPer9);
        v.Field(120, m_homeRunsPer9);
        v.Field(128, m_walksPer9);
        v.Field(136, m_completeGamePct);
        v.Field(144, m_componentEra);
        v.Field(152, m_qualityStartPct);
        v.Field(160, m_runSupportPerGame);
        v.Field(168, m_runnersLeftScoredPct);
        v.Field(176, m_savePct);
        v.Field(184, m_reserved184);
        v.Field(192, m_inheritedRunnersScoredPct);
        v.Field(200, m_reserved200);
        v.Field(208, m_era);
        v.Field(216, m_inningsPerStart);
    }
};

// A batting line (48 bytes): splits, the lines against left- and right-handed
// pitchers, the postseason line, the game line and the batting rating blocks
// (counts per 550 at-bats there).
class CBattingLine {
public:
    enum { SIZE = 48 };

    double m_average = 0;            // 0   H / AB
    double m_onBasePct = 0;          // 8   (H + BB + HBP) / PA
    double m_sluggingPct = 0;        // 16  TB / AB
    uint16_t m_atBats = 0;           // 24
    uint16_t m_hits = 0;             // 26
    uint16_t m_strikeouts = 0;       // 28
    uint16_t m_plateAppearances = 0; // 30
    uint16_t m_reserved32 = 0;       // 32  (the year in a history row)
    uint16_t m_totalBases = 0;       // 34
    uint8_t m_games = 0;             // 36
    uint8_t m_doubles = 0;           // 37
    uint8_t m_triples = 0;           // 38
    uint8_t m_homeRuns = 0;          // 39
    uint8_t m_runs = 0;              // 40
    uint8_t m_rbi = 0;               // 41
    uint8_t m_stolenBases = 0;       // 42
    uint8_t m_caughtStealing = 0;    // 43
    uint8_t m_walks = 0;             // 44
    uint8_t m_sacrificeHits = 0;     // 45
    uint8_t m_sacrificeFlies = 0;    // 46
    uint8_t m_hitByPitch = 0;        // 47

    void Clear() { *this = CBattingLine(); }

    template <class V>
    void Layout(V& v) {
        v.Field(0, m_average);
        v.Field(8, m_onBasePct);
        v.Field(16, m_sluggingPct);
        v.Field(24, m_atBats);
        v.Field(26, m_hits);
        v.Field(28, m_strikeouts);
        v.Field(30, m_plateAppearances);
        v.Field(32, m_reserved32);
        v.Field(34, m_totalBases);
        v.Field(36, m_games);
        v.Field(37, m_doubles);
        v.Field(38, m_triples);
        v.Field(39, m_homeRuns);
        v.Field(40, m_runs);
        v.Field(41, m_rbi);
        v.Field(42, m_stolenBases);
        v.Field(43, m_caughtStealing);
        v.Field(44, m_walks);
        v.Field(45, m_sacrificeHits);
        v.Field(46, m_sacrificeFlies);
        v.Field(47, m_hitByPitch);
    }
};

// A pitching line (64 bytes): splits, the lines against left- and right-handed
// batters, the postseason line, the game line and the pitching rating blocks
// (counts per 550 at-bats against there).
class CPitchingLine {
public:
    enum { SIZE = 64 };

    double m_era = 0;                // 0
    double m_averageAgainst = 0;     // 8   H / AB
    double m_sluggingAgainst = 0;    // 16  TB / AB
    double m_onBasePctAgainst = 0;   // 24  (H + BB + HBP) / BF
    uint16_t m_innings = 0;          // 32  whole innings
    uint16_t m_hits = 0;             // 34  hits allowed
    uint16_t m_strikeouts = 0;       // 36
    uint16_t m_atBatsAgainst = 0;    // 38
    uint16_t m_battersFaced = 0;     // 40
    uint8_t m_reserved42[2] = {};    // 42
    uint8_t m_thirds = 0;            // 44  0..2
    uint8_t m_runs = 0;              // 45  runs allowed
    uint8_t m_earnedRuns = 0;        // 46
    uint8_t m_walks = 0;             // 47  walks allowed
    uint8_t m_wins = 0;              // 48
    uint8_t m_losses = 0;            // 49
    uint8_t m_saves = 0;             // 50
    uint8_t m_balks = 0;             // 51
    uint8_t m_wildPitches = 0;       // 52
    uint8_t m_hitBatsmen = 0;        // 53
    uint8_t m_doubles = 0;           // 54  doubles allowed
    uint8_t m_triples = 0;           // 55  triples allowed
    uint8_t m_homeRuns = 0;          // 56  home runs allowed
    uint8_t m_completeGames = 0;     // 57
    uint8_t m_shutouts = 0;          // 58
    // Three bytes no rule of the record gives a meaning to; some writers keep
    // runs batted in against and sacrifices against in them.
    uint8_t m_rbiAgainst = 0;        // 59
    uint8_t m_sacrificeHits = 0;     // 60
    uint8_t m_sacrificeFlies = 0;    // 61
    uint8_t m_games = 0;             // 62
    uint8_t m_gamesStarted = 0;      // 63

    void Clear() { *this = CPitchingLine(); }
    // Adds outs pitched: three thirds make one more whole inning.
    void AddOuts(int outs) { AddOutsToInnings(m_innings, m_thirds, outs); }

    template <class V>
    void Layout(V& v) {
        v.Field(0, m_era);
        v.Field(8, m_averageAgainst);
        v.Field(16, m_sluggingAgainst);
        v.Field(24, m_onBasePctAgainst);
        v.Field(32, m_innings);
        v.Field(34, m_hits);
        v.Field(36, m_strikeouts);
        v.Field(38, m_atBatsAgainst);
        v.Field(40, m_battersFaced);
        v.Array(42, 1, m_reserved42);
        v.Field(44, m_thirds);
        v.Field(45, m_runs);
        v.Field(46, m_earnedRuns);
        v.Field(47, m_walks);
        v.Field(48, m_wins);
        v.Field(49, m_losses);
        v.Field(50, m_saves);
        v.Field(51, m_balks);
        v.Field(52, m_wildPitches);
        v.Field(53, m_hitBatsmen);
        v.Field(54, m_doubles);
        v.Field(55, m_triples);
        v.Field(56, m_homeRuns);
        v.Field(57, m_completeGames);
        v.Field(58, m_shutouts);
        v.Field(59, m_rbiAgainst);
        v.Field(60, m_sacrificeHits);
        v.Field(61, m_sacrificeFlies);
        v.Field(62, m_games);
        v.Field(63, m_gamesStarted);
    }
};

// One position's fielding (40 bytes), for this season and the reference season.
class CFieldingLine {
public:
    enum { SIZE = 40 };

    double m_fieldingPct = 0;        // 0   (PO + A) / TC
    double m_caughtStealingPct = 0;  // 8   thrown out / attempts, a fraction (catchers)
    uint16_t m_totalChances = 0;     // 16  PO + A + E
    uint16_t m_putouts = 0;          // 18
    uint16_t m_assists = 0;          // 20
    uint16_t m_innings = 0;          // 22  defensive innings, whole
    uint16_t m_thirds = 0;           // 24  defensive innings, thirds
    uint16_t m_stealAttempts = 0;    // 26  stolen-base attempts against him (catchers)
    uint16_t m_runnersThrownOut = 0; // 28  (catchers)
    uint8_t m_games = 0;             // 30
    uint8_t m_gamesStarted = 0;      // 31
    uint8_t m_errors = 0;            // 32
    uint8_t m_doublePlays = 0;       // 33
    uint8_t m_passedBalls = 0;       // 34  (catchers)
    uint8_t m_reserved35[5] = {};    // 35

    void Clear() { *this = CFieldingLine(); }
    // Adds outs played in the field: three thirds make one more whole inning.
    void AddOuts(int outs) { AddOutsToInnings(m_innings, m_thirds, outs); }

    template <class V>
    void Layout(V& v) {
        v.Field(0, m_fieldingPct);
        v.Field(8, m_caughtStealingPct);
        v.Field(16, m_totalChances);
        v.Field(18, m_putouts);
        v.Field(20, m_assists);
        v.Field(22, m_innings);
        v.Field(24, m_thirds);
        v.Field(26, m_stealAttempts);
        v.Field(28, m_runnersThrownOut);
        v.Field(30, m_games);
        v.Field(31, m_gamesStarted);
        v.Field(32, m_errors);
        v.Field(33, m_doublePlays);
        v.Field(34, m_passedBalls);
        v.Array(35, 1, m_reserved35);
    }
};

// One past season at bat (64 bytes). A row whose year is 0 is empty; the first
// empty row is the season in progress, collecting its team abbreviations.
class CBattingHistoryRow {
public:
    enum { SIZE = 64, TEAMS_SIZE = 15 };

    double m_average = 0;            // 0   H / AB
    double m_onBasePct = 0;          // 8   (H + BB) / (AB + BB): no HBP, no SF
    double m_sluggingPct = 0;        // 16  TB / AB
    uint16_t m_atBats = 0;           // 24
    uint16_t m_hits = 0;             // 26
    uint16_t m_strikeouts = 0;       // 28
    uint16_t m_reserved30 = 0;       // 30
    uint16_t m_year = 0;             // 32  0 = empty row
    uint16_t m_totalBases = 0;       // 34
    uint8_t m_games = 0;             // 36  for a pitcher his games pitched
    uint8_t m_doubles = 0;           // 37
    uint8_t m_triples = 0;           // 38
    uint8_t m_homeRuns = 0;          // 39
    uint8_t m_runs = 0;              // 40
    uint8_t m_rbi = 0;               // 41
    uint8_t m_stolenBases = 0;       // 42
    uint8_t m_caughtStealing = 0;    // 43
    uint8_t m_walks = 0;             // 44
    uint8_t m_reserved45 = 0;        // 45
    char m_teams[TEAMS_SIZE] = {};   // 46  abbreviation(s) of the season's team(s)
    uint8_t m_wonYearAward = 0;      // 61  batter of the year that season
    uint8_t m_reserved62[2] = {};    // 62

    bool IsEmpty() const { return m_year == 0; }
    void Clear() { *this = CBattingHistoryRow(); }
    // Fills the counts, rates and year of a finished season from its batting
    // block; for a pitcher the games column takes his games pitched. The team
    // text and the award mark already in the row stay.
    void FillFromSeason(const CSeasonBatting& batting, const CSeasonPitching& pitching, bool isPitcher, int year);

    template <class V>
    void Layout(V& v) {
        v.Field(0, m_average);
        v.Field(8, m_onBasePct);
        v.Field(16, m_sluggingPct);
        v.Field(24, m_atBats);
        v.Field(26, m_hits);
        v.Field(28, m_strikeouts);
        v.Field(30, m_reserved30);
        v.Field(32, m_year);
        v.Field(34, m_totalBases);
        v.Field(36, m_games);
        v.Field(37, m_doubles);
        v.Field(38, m_triples);
        v.Field(39, m_homeRuns);
        v.Field(40, m_runs);
        v.Field(41, m_rbi);
        v.Field(42, m_stolenBases);
        v.Field(43, m_caughtStealing);
        v.Field(44, m_walks);
        v.Field(45, m_reserved45);
        v.Text(46, m_teams, TEAMS_SIZE);
        v.Field(61, m_wonYearAward);
        v.Array(62, 1, m_reserved62);
    }
};

// One past season pitched (48 bytes).
class CPitchingHistoryRow {
public:
    enum { SIZE = 48, TEAMS_SIZE = 15 };

    double m_era = 0;                // 0   ER x 9 / (innings + thirds x 0.33333)
    uint16_t m_innings = 0;          // 8   whole innings
    uint16_t m_hits = 0;             // 10  hits allowed
    uint16_t m_strikeouts = 0;       // 12
    uint16_t m_year = 0;             // 14  0 = empty row
    uint8_t m_thirds = 0;            // 16
    uint8_t m_reserved17 = 0;        // 17
    uint8_t m_earnedRuns = 0;        // 18
    uint8_t m_walks = 0;             // 19  walks allowed
    uint8_t m_wins = 0;              // 20
    uint8_t m_losses = 0;            // 21
    uint8_t m_saves = 0;             // 22
    uint8_t m_completeGames = 0;     // 23
    uint8_t m_shutouts = 0;          // 24
    uint8_t m_games = 0;             // 25
    uint8_t m_homeRuns = 0;          // 26  home runs allowed (written only by the statistics import)
    uint8_t m_wonYearAward = 0;      // 27  pitcher of the year that season
    uint8_t m_reserved28 = 0;        // 28
    char m_teams[TEAMS_SIZE] = {};   // 29  abbreviation(s) of the season's team(s)
    uint8_t m_reserved44[4] = {};    // 44

    bool IsEmpty() const { return m_year == 0; }
    void Clear() { *this = CPitchingHistoryRow(); }
    // Fills the counts, ERA and year of a finished season from its pitching
    // block. Home runs are left alone (only the statistics import writes
    // them), as are the team text and the award mark.
    void FillFromSeason(const CSeasonPitching& pitching, int year);

    template <class V>
    void Layout(V& v) {
        v.Field(0, m_era);
        v.Field(8, m_innings);
        v.Field(10, m_hits);
        v.Field(12, m_strikeouts);
        v.Field(14, m_year);
        v.Field(16, m_thirds);
        v.Field(17, m_reserved17);
        v.Field(18, m_earnedRuns);
        v.Field(19, m_walks);
        v.Field(20, m_wins);
        v.Field(21, m_losses);
        v.Field(22, m_saves);
        v.Field(23, m_completeGames);
        v.Field(24, m_shutouts);
        v.Field(25, m_games);
        v.Field(26, m_homeRuns);
        v.Field(27, m_wonYearAward);
        v.Field(28, m_reserved28);
        v.Text(29, m_teams, TEAMS_SIZE);
        v.Array(44, 1, m_reserved44);
    }
};

// One game at bat in this season's game log (14 bytes).
class CBattingLogRow {
public:
    enum { SIZE = 14 };

    uint8_t m_battingSpot = 0;   // 0  1..9
    uint8_t m_atBats = 0;        // 1
    uint8_t m_runs = 0;          // 2
    uint8_t m_hits = 0;          // 3
    uint8_t m_rbi = 0;           // 4
    uint8_t m_homeRuns = 0;      // 5
    uint8_t m_strikeouts = 0;    // 6
    uint8_t m_walks = 0;         // 7
    uint8_t m_opponent = 0;      // 8  opponent's team number
    uint8_t m_doubles = 0;       // 9
    uint8_t m_triples = 0;       // 10
    uint8_t m_day = 0;           // 11 day of the month
    uint8_t m_month = 0;         // 12
    uint8_t m_playerOfGame = 0;  // 13

    // The counts of one game's line at bat, as its row keeps them.
    void TakeCounts(const CBattingLine& b) {
        m_atBats = static_cast<uint8_t>(b.m_atBats);
        m_hits = static_cast<uint8_t>(b.m_hits);
        m_doubles = b.m_doubles;
        m_triples = b.m_triples;
        m_homeRuns = b.m_homeRuns;
        m_runs = b.m_runs;
        m_rbi = b.m_rbi;
        m_strikeouts = static_cast<uint8_t>(b.m_strikeouts);
        m_walks = b.m_walks;
    }

    template <class V>
    void Layout(V& v) {
        v.Field(0, m_battingSpot);
        v.Field(1, m_atBats);
        v.Field(2, m_runs);
        v.Field(3, m_hits);
        v.Field(4, m_rbi);
        v.Field(5, m_homeRuns);
        v.Field(6, m_strikeouts);
        v.Field(7, m_walks);
        v.Field(8, m_opponent);
        v.Field(9, m_doubles);
        v.Field(10, m_triples);
        v.Field(11, m_day);
        v.Field(12, m_month);
        v.Field(13, m_playerOfGame);
    }
};

// One game pitched in this season's game log (13 bytes).
class CPitchingLogRow {
public:
    enum { SIZE = 13 };
    enum Decision { DECISION_NONE = 0, DECISION_WIN = 1, DECISION_LOSS = 2, DECISION_SAVE = 3 };

    uint8_t m_innings = 0;       // 0  whole innings
    uint8_t m_thirds = 0;        // 1
    uint8_t m_hits = 0;          // 2
    uint8_t m_runs = 0;          // 3
    uint8_t m_earnedRuns = 0;    // 4
    uint8_t m_walks = 0;         // 5
    uint8_t m_strikeouts = 0;    // 6
    uint8_t m_decision = 0;      // 7  Decision
    uint8_t m_day = 0;           // 8  day of the month
    uint8_t m_month = 0;         // 9
    uint8_t m_opponent = 0;      // 10 opponent's team number
    uint8_t m_playerOfGame = 0;  // 11
    uint8_t m_started = 0;       // 12

    // The counts of one game's line pitched, as its row keeps them.
    void TakeCounts(const CPitchingLine& g) {
        m_innings = static_cast<uint8_t>(g.m_innings);
        m_thirds = g.m_thirds;
        m_hits = static_cast<uint8_t>(g.m_hits);
        m_runs = g.m_runs;
        m_earnedRuns = g.m_earnedRuns;
        m_walks = g.m_walks;
        m_strikeouts = static_cast<uint8_t>(g.m_strikeouts);
    }

    template <class V>
    void Layout(V& v) {
        v.Field(0, m_innings);
        v.Field(1, m_thirds);
        v.Field(2, m_hits);
        v.Field(3, m_runs);
        v.Field(4, m_earnedRuns);
        v.Field(5, m_walks);
        v.Field(6, m_strikeouts);
        v.Field(7, m_decision);
        v.Field(8, m_day);
        v.Field(9, m_month);
        v.Field(10, m_opponent);
        v.Field(11, m_playerOfGame);
        v.Field(12, m_started);
    }
};
