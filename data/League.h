#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "data/Globals.h"
#include "data/RecordCodec.h"
#include "platform/text/CString.h"

// One sub-league: its name, divisions and the team numbers in each division.
// Stored inside league.dat as a 174-byte block.
struct CSubLeague {
    static constexpr int kSize = 174;

    char m_name[25] = {};
    char m_abbreviation[3] = {};  // three characters fill it without a terminator
    char m_divisionNames[4][25] = {};
    union {
        uint8_t m_divisionTeams[4][10];  // team numbers of each division, 0 = empty slot
        uint8_t m_teamNumbers[4][10];
    };
    uint8_t m_useDh = 0;
    uint8_t m_option = 0;  // the league's injuries switch in block 0, its computer-trades switch in block 1
    uint8_t m_divisionCount = 0;
    uint8_t m_reserved171 = 0;
    uint8_t m_lastTeam = 0;
    uint8_t m_firstTeam = 0;

    CSubLeague() : m_divisionTeams{} {}

    template <class V>
    void Layout(V& v) {
        v.Text(0, m_name, 25);
        v.Text(25, m_abbreviation, 3);
        v.Text(28, &m_divisionNames[0][0], 100);
        v.Raw(128, &m_divisionTeams[0][0], 40);
        v.Field(168, m_useDh);
        v.Field(169, m_option);
        v.Field(170, m_divisionCount);
        v.Field(171, m_reserved171);
        v.Field(172, m_lastTeam);
        v.Field(173, m_firstTeam);
    }
};

// League batting totals of the reference season; the plate-appearance engine
// normalises every matchup against them.
struct CLeagueTotals {
    double m_average = 0;
    int32_t m_atBats = 0;
    int32_t m_plateAppearances = 0;  // AB + BB + HBP
    int32_t m_hits = 0;
    int32_t m_doubles = 0;
    int32_t m_triples = 0;
    int32_t m_homeRuns = 0;
    int32_t m_walks = 0;
    int32_t m_strikeouts = 0;
    int32_t m_hitByPitch = 0;
    // 1 when the totals are set to play a real year's rates: a week's
    // development then moves them with the men (TotalsKeptThroughWeek).
    uint8_t m_playsRealYear = 0;
    uint8_t m_reserved45[3] = {};

    // Totals of `atBats` at-bats whose every count is count(a's, b's); the
    // plate appearances and the average follow from them. atBats > 0.
    template <class F>
    static CLeagueTotals CountByCount(int32_t atBats, const CLeagueTotals& a, const CLeagueTotals& b, F count) {
        CLeagueTotals t;
        t.m_atBats = atBats;
        t.m_hits = count(a.m_hits, b.m_hits);
        t.m_doubles = count(a.m_doubles, b.m_doubles);
        t.m_triples = count(a.m_triples, b.m_triples);
        t.m_homeRuns = count(a.m_homeRuns, b.m_homeRuns);
        t.m_walks = count(a.m_walks, b.m_walks);
        t.m_strikeouts = count(a.m_strikeouts, b.m_strikeouts);
        t.m_hitByPitch = count(a.m_hitByPitch, b.m_hitByPitch);
        t.m_plateAppearances = t.m_atBats + t.m_walks + t.m_hitByPitch;
        t.m_average = static_cast<double>(t.m_hits) / t.m_atBats;
        return t;
    }

    template <class V>
    void Layout(V& v) {
        v.Field(0, m_average);
        v.Field(8, m_atBats);
        v.Field(12, m_plateAppearances);
        v.Field(16, m_hits);
        v.Field(20, m_doubles);
        v.Field(24, m_triples);
        v.Field(28, m_homeRuns);
        v.Field(32, m_walks);
        v.Field(36, m_strikeouts);
        v.Field(40, m_hitByPitch);
        v.Field(44, m_playsRealYear);
        v.Raw(45, m_reserved45, 3);
    }
};

// The stored part of the league and its in-memory options, without the two
// switch aliases (see CLeague), so that it copies as a plain record.
struct CLeagueRecord {
    static constexpr int kSize = 1048;

    char m_name[25] = {};
    uint8_t m_reserved25 = 0;
    int16_t m_currentDay = 0;
    int16_t m_gamesPerSeason = 0;
    int16_t m_dayOfMonth = 0;
    int16_t m_month = 0;
    int16_t m_year = 0;
    int16_t m_weekday = 0;
    int16_t m_nextGameId = 0;
    int16_t m_openingDay = 0;
    int16_t m_teamCount = 0;
    int16_t m_subLeagueCount = 0;
    int16_t m_activeRosterLimit = 0;
    int16_t m_championTeam = 0;
    uint8_t m_replayMode = 0;
    uint8_t m_reserved51 = 0;
    uint8_t m_inPostseason = 0;
    uint8_t m_seasonOver = 0;
    uint8_t m_rookieDraftPending = 0;
    uint8_t m_draftInProgress = 0;
    uint8_t m_internetLeague = 0;
    uint8_t m_financesOn = 0;
    uint8_t m_freeAgencyOpen = 0;
    uint8_t m_seriesLength[3] = {};
    uint8_t m_reserved62[2] = {};
    uint8_t m_playoffRound = 0;
    uint8_t m_playoffRoundCount = 0;
    uint8_t m_reserved66 = 0;
    // Series i, round r (1-based): team A at [i][r - 1], team B at [i][4 + r - 1].
    uint8_t m_seriesTeams[4][8] = {};
    uint8_t m_seriesWins[4][8] = {};
    char m_roundNames[4][40] = {};
    char m_password[20] = {};
    char m_pitcherAwardName[50] = {};
    char m_batterAwardName[50] = {};
    // The games a club played in the real year a historic league replays,
    // from the database it was made of; 0 in every other league (and in a
    // historic league made before the figure was kept).
    int16_t m_realSeasonGames = 0;
    // In an internet league, a mark of the copy's own move to this season
    // (its rookies, its retirements, its free agency), which every game file
    // the season's copies write carries: a copy that moved on by itself
    // holds another. 0 before any move that set it.
    uint32_t m_seasonMark = 0;
    // In a historic league played on, the share of the errors its fielders'
    // percentages give that they make, set at each move that takes the real
    // rookies, so that the league errs as the real year did (as its totals
    // set it to hit as the year did). 0 in any other league, and before the
    // first such move: the percentages as they stand.
    double m_errorScale = 0;
    static constexpr double kLeastErrorScale = 0.25, kMostErrorScale = 4;
    // In a league whose totals play a real year's rates, each of its hits,
    // doubles, triples, home runs, walks and strikeouts an at-bat its
    // seasons have played over the rate its men's ratings give against the
    // totals, in ten-thousandths, each season's own weighing half: the move
    // sets the next year's totals by it. 0 before the second move of such a
    // league (and in any other league).
    uint16_t m_playedShares[6] = {};
    // In a league played on from a real year, the steals a time on first
    // base of the real year its kept steals (m_ratedStealsKept) stand for:
    // each move that brings in a year's real rookies moves the kept steals
    // by that year's rate over this one, so that its managers run as the
    // real year's did. 0 where none is known (a league made before it was
    // kept takes it at its next such move).
    double m_realStealRate = 0;
    // The steals a stolen base's chances give the league's men
    // (RatedStealsOfMen), as they stand this season and as they stood after
    // the league's first season: the computer managers give the steal sign
    // as much more often as the men now steal less (in a career league). 0
    // before the first move (and in a league made before they were kept,
    // until its next move).
    double m_ratedSteals = 0;
    double m_ratedStealsKept = 0;
    // In a historic league, the totals of the real year it was made from,
    // the level its men were rated at: the real rookies of each later year
    // are rated at it too. None in any other league (and in a historic league
    // made before the totals were kept).
    CLeagueTotals m_madeFromTotals;
    // In an internet league switched on after the last end that weighs the
    // whole league, the day it was switched on: the days' ends before it ran
    // their computer trades themselves, and the trades held for the next such
    // end begin there. 0 otherwise.
    int16_t m_tradesHeldFrom = 0;
    uint8_t m_jumpInOptions[7] = {};
    uint8_t m_delayBetweenGames = 0;
    uint8_t m_noticeInjuries = 0;
    uint8_t m_noticeTradeOffers = 0;
    uint8_t m_writeGameLogs = 0;
    CSubLeague m_subLeagues[2];
    // In a league played on from a real year, the intentional walks in ten
    // thousand times up of the real year its totals play (of the leagues
    // whose walks they play): its computer managers walk men on purpose as
    // often. 0 where the year counted none, and in any other league.
    uint16_t m_realIntentionalWalks = 0;
    CLeagueTotals m_leagueTotals;
    int32_t m_lastNewsDay = 0;
    int32_t m_lastInjuryNewsDay = 0;
    int32_t m_lastTransactionNewsDay = 0;
    int32_t m_hallOfFameRules[6] = {};
    int32_t m_allStarDay = 0;
    int32_t m_freeAgencyRound = 0;
    int32_t m_groupStrength[15] = {};
    double m_hallOfFameMinAverage = 0;
    double m_hallOfFameMaxEra = 0;
    uint8_t m_simMinors = 0;
    uint8_t m_reserved1041[3] = {};
    int32_t m_cashMaximum = 0;

    // In memory only.
    char m_htmlColors[3][10] = {};
    char m_htmlFolder[40] = {};
    int32_t m_htmlBoxScoreDays = 0;
    uint8_t m_htmlInclude[17] = {};
    uint8_t m_bulkRosterPass = 0;
    uint8_t m_stopSimulation = 0;

    template <class V>
    void Layout(V& v) {
        v.Text(0, m_name, 25);
        v.Field(25, m_reserved25);
        v.Field(26, m_currentDay);
        v.Field(28, m_gamesPerSeason);
        v.Field(30, m_dayOfMonth);
        v.Field(32, m_month);
        v.Field(34, m_year);
        v.Field(36, m_weekday);
        v.Field(38, m_nextGameId);
        v.Field(40, m_openingDay);
        v.Field(42, m_teamCount);
        v.Field(44, m_subLeagueCount);
        v.Field(46, m_activeRosterLimit);
        v.Field(48, m_championTeam);
        v.Field(50, m_replayMode);
        v.Field(51, m_reserved51);
        v.Field(52, m_inPostseason);
        v.Field(53, m_seasonOver);
        v.Field(54, m_rookieDraftPending);
        v.Field(55, m_draftInProgress);
        v.Field(56, m_internetLeague);
        v.Field(57, m_financesOn);
        v.Field(58, m_freeAgencyOpen);
        v.Raw(59, m_seriesLength, 3);
        v.Raw(62, m_reserved62, 2);
        v.Field(64, m_playoffRound);
        v.Field(65, m_playoffRoundCount);
        v.Field(66, m_reserved66);
        v.Raw(67, &m_seriesTeams[0][0], 32);
        v.Raw(99, &m_seriesWins[0][0], 32);
        v.Text(131, &m_roundNames[0][0], 160);
        v.Text(291, m_password, 20);
        v.Text(311, m_pitcherAwardName, 50);
        v.Text(361, m_batterAwardName, 50);
        v.Field(411, m_realSeasonGames);
        v.Field(413, m_seasonMark);
        v.Field(417, m_errorScale);
        for (int k = 0; k < 6; ++k) v.Field(425 + 2 * k, m_playedShares[k]);
        v.Field(437, m_realStealRate);
        v.Field(445, m_ratedSteals);
        v.Field(453, m_ratedStealsKept);
        v.Block(461, m_madeFromTotals);
        v.Field(509, m_tradesHeldFrom);
        v.Raw(511, m_jumpInOptions, 7);
        v.Field(518, m_delayBetweenGames);
        v.Field(519, m_noticeInjuries);
        v.Field(520, m_noticeTradeOffers);
        v.Field(521, m_writeGameLogs);
        v.Array(522, CSubLeague::kSize, m_subLeagues);
        v.Field(870, m_realIntentionalWalks);
        v.Block(872, m_leagueTotals);
        v.Field(920, m_lastNewsDay);
        v.Field(924, m_lastInjuryNewsDay);
        v.Field(928, m_lastTransactionNewsDay);
        v.Array(932, 4, m_hallOfFameRules);
        v.Field(956, m_allStarDay);
        v.Field(960, m_freeAgencyRound);
        v.Array(964, 4, m_groupStrength);
        v.Field(1024, m_hallOfFameMinAverage);
        v.Field(1032, m_hallOfFameMaxEra);
        v.Field(1040, m_simMinors);
        v.Raw(1041, m_reserved1041, 3);
        v.Field(1044, m_cashMaximum);
    }
};

// The league of the run: calendar, modes and options, sub-leagues, playoff
// state, award names, hall of fame rules, league totals and the day memos of
// the league news files. Its first 1048 bytes are league.dat.
// html.dat of the league folder: the HTML export options the user chose for
// this league (the destination, the box-score days, the pages to include and
// the colour tags), written only when one is changed. A league without the
// file has the defaults.
struct CHtmlOptionsRecord {
    static constexpr int kSize = 96;
    static constexpr char kMark[4] = {'H', 'T', 'M', 'L'};
    // The most days of box scores the site can show: the schedule holds 365.
    static constexpr int kMostBoxScoreDays = 365;
    // The most characters of a destination typed on the options screen; the
    // export adds its backslash after them.
    static constexpr int kMostTypedFolder = 30;

    char m_mark[4] = {};
    char m_colors[3][10] = {};
    char m_folder[40] = {};
    int32_t m_boxScoreDays = 0;
    uint8_t m_include[17] = {};
    uint8_t m_reserved95 = 0;

    template <class V>
    void Layout(V& v) {
        v.Text(0, m_mark, 4);
        v.Text(4, &m_colors[0][0], 30);
        v.Text(34, m_folder, 40);
        v.Field(74, m_boxScoreDays);
        v.Raw(78, m_include, 17);
        v.Field(95, m_reserved95);
    }
};

// Whether html.dat of the open league is missing or whole: of its size and
// with its mark. Every text and number of it is one the options screen takes.
bool IsHtmlOptionsFileSound();

class CLeague : public CLeagueRecord {
public:
    // Two switches live in the spare byte of the sub-league blocks.
    uint8_t& m_injuriesOn;
    uint8_t& m_computerTradesOn;

    CLeague();
    CLeague(const CLeague& other);
    CLeague& operator=(const CLeague& other);

    void Load();
    void Save();

    // The HTML export options: set to the defaults, then read from html.dat
    // when the league has a sound one. Load does it.
    void LoadHtmlOptions();
    // Writes them to html.dat; inside the league's save, as every setting.
    bool SaveHtmlOptions() const;

    // News files (news\...): dated appenders start each league day with a heading.
    void AppendNews(const CString& text);
    void AppendInjuryNews(const CString& text);
    void AppendTransactionNews(const CString& text);
    void AppendHistory(const CString& text);

    // The league hub's calendar, standings and postseason (season/).
    void AdvanceDay();
    // What the end of the day draws from in an internet league: the same in
    // every copy of the league on the same day, whoever played its games.
    unsigned DayEndSeed() const;
    // The first day from today to the day before lastDay whose end weighs
    // every club's and man's state together (the computer's signings and
    // releases and the awards of a week's end, the awards and contracts of a
    // month's end, the all-star teams), with the kind of that end and its
    // date; 0 when none lies there. A game played ahead of its day across
    // such an end would have one copy weigh its clubs and men as the game
    // left them and the others as they were without it, for good.
    enum { END_OF_WEEK = 1, END_OF_MONTH, END_BEFORE_ALL_STAR_GAME };
    int LeagueWideEndBefore(int lastDay, int& kind, int& month, int& dayOfMonth) const;
    // The kind of end the end of day (its weekday and date given) is, 0 for
    // an ordinary day's end: the one rule of what weighs the whole league.
    int LeagueWideEndOf(int day, int weekday, int month, int dayOfMonth) const;
    // Whether today's end is such an end (none in the postseason).
    bool TodayEndsLeagueWide() const;
    // At such an end of an internet league, the dates the ends of the days
    // since the last one led to, this one's last, whose computer trades ran
    // there; none at any other end.
    std::vector<std::pair<int, int>> TradeDaysHeldForThisEnd() const;
    // The same dates walked back from today's end (throughToday) or from
    // yesterday's, to the last end that weighs the whole league or the day
    // the mode was switched on.
    std::vector<std::pair<int, int>> TradeDaysHeldBack(bool throughToday) const;
    // On leaving internet mode: the trades held since the last such end run
    // now, each day's once, as that end would have run them.
    void RunTradesHeldBeforeToday();
    void RunWeeklyPass();
    void ManageComputerTeams();
    void RecalculateTotals();
    // Moves the totals toward the season played, `season` its lines'
    // batting (or the rates its men's ratings play, TotalsOfTheMensSeason).
    void MoveTotalsTowardPlayedSeason(const CLeagueTotals& season);
    bool ScheduleTieBreakers();
    void StartPostseason();
    void AdvancePlayoffRound();
    void SeedPlayoffRound();
    bool IsPlayoffRoundComplete();
    void RecordPlayoffWin(int team);

    // The season's events: awards, the all-star teams, the close of the
    // season and the move to the next year (season/).
    void SelectPlayersOfTheWeek();
    void SelectPlayersOfTheMonth();
    void SelectPlayersOfTheYear();
    void PrepareAllStarGame();
    void UpdateSeasonRecordBook();
    void WriteSeasonRecap();
    void ProceedToNextYear();

    // League-wide computer and finance tasks (season/).
    void StartAllPlayersDraft();
    void SetNewLeagueFinances();
    void ProcessFreeAgents();
    void ComputeGroupStrengths();

    // The season reset and the schedule's renumbering and re-pairing (season/).
    void ResetSeason(bool newSeason, bool runManagers);
    void RenumberSchedule();
    void ShuffleScheduleTeams();
    void EraseSchedule();

    // The computer general managers of every team (team/GeneralManager.cpp).
    void OfferContractExtensions();
    void RunComputerTransactions();
    // No star waits out a season unsigned while a club that would play him
    // can pay him: each star among the free agents, the best first, is
    // offered to the computer's clubs from a drawn one on, and the first
    // that can pay what is left of his year and would put him in its lineup
    // or staff (he stands plainly above the man he would replace, and the
    // organisation holds room at his position) signs him at his asking.
    void SignWaitingStars();

private:
    void EndTheDay();
};

extern CLeague* g_league;

// setup.dat in the program folder names the current league folder.
void SaveSetup();
void LoadSetup();

// Fixed-size record files: a write opens the file without truncating it (or
// creates it) and writes the record at offset, a gap being filled with zeros;
// a read does nothing when the file is missing and otherwise reads what is
// there, leaving the rest of the buffer as it was. While a save unit is open
// both work on the unit's copy (platform/files/SaveUnit.h). A write that
// fails returns false.
bool WriteRecordBytes(const char* path, long long offset, const unsigned char* bytes, int size);
void ReadRecordBytes(const char* path, long long offset, unsigned char* bytes, int size);

template <class T>
bool SaveRecordAt(const char* path, long long offset, const T& record, int size) {
    std::vector<unsigned char> bytes = EncodeRecord(record, size);
    return WriteRecordBytes(path, offset, bytes.data(), size);
}

template <class T>
void LoadRecordAt(const char* path, long long offset, T& record, int size) {
    std::vector<unsigned char> bytes = EncodeRecord(record, size);
    ReadRecordBytes(path, offset, bytes.data(), size);
    DecodeRecord(record, bytes.data(), size);
}
