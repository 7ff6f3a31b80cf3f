#pragma once

#include <cstdint>
#include <functional>

#include "data/RecordCodec.h"
#include "platform/text/CObject.h"

class CLeague;

// One game slot of a schedule day.
struct CScheduledGame {
    static constexpr int kSize = 24;
    static constexpr int kAllStarGameId = 5000;
    // Game ids come from the league's 16-bit counter.
    static constexpr int kMostGameId = 32767;

    int32_t m_gameId = 0;  // 0 = empty slot
    int32_t m_winningPitcher = 0;
    int32_t m_losingPitcher = 0;
    uint8_t m_homeTeam = 0;
    uint8_t m_visitorTeam = 0;
    uint8_t m_timesPlayed = 0;
    uint8_t m_homeRuns = 0;
    uint8_t m_visitorRuns = 0;
    uint8_t m_innings = 0;
    uint8_t m_started = 0;  // saved just before play; set without a result means a restarted game
    uint8_t m_reserved19 = 0;
    uint8_t m_played = 0;
    uint8_t m_reserved21[3] = {};

    template <class V>
    void Layout(V& v) {
        v.Field(0, m_gameId);
        v.Field(4, m_winningPitcher);
        v.Field(8, m_losingPitcher);
        v.Field(12, m_homeTeam);
        v.Field(13, m_visitorTeam);
        v.Field(14, m_timesPlayed);
        v.Field(15, m_homeRuns);
        v.Field(16, m_visitorRuns);
        v.Field(17, m_innings);
        v.Field(18, m_started);
        v.Field(19, m_reserved19);
        v.Field(20, m_played);
        v.Raw(21, m_reserved21, 3);
    }
};

// One day of the season: record n (1..365) of schedule.dat.
class CScheduleDay : public CObject {
public:
    static constexpr int kSize = 504;
    static constexpr int kSlots = 20;

    CScheduledGame m_games[kSlots];
    int32_t m_weekday = 0;  // 1 Monday .. 7 Sunday
    int32_t m_dayOfMonth = 0;
    int32_t m_month = 0;
    int32_t m_year = 0;
    int32_t m_dayNumber = 0;
    uint8_t m_reserved500 = 0;
    uint8_t m_extraGames = 0;  // postseason or tie-breaker games, dropped at the next season
    uint8_t m_reserved502[2] = {};

    CScheduleDay() = default;
    ~CScheduleDay() override = default;

    void Save(int n);
    void Load(int n);
    // Puts the day in a year: its year, and the weekday its date falls on in
    // that year. A day without a calendar date keeps its weekday.
    void SetYear(int year);

    template <class V>
    void Layout(V& v) {
        v.Array(0, CScheduledGame::kSize, m_games);
        v.Field(480, m_weekday);
        v.Field(484, m_dayOfMonth);
        v.Field(488, m_month);
        v.Field(492, m_year);
        v.Field(496, m_dayNumber);
        v.Field(500, m_reserved500);
        v.Field(501, m_extraGames);
        v.Raw(502, m_reserved502, 2);
    }
};

// The league's schedule.dat holds every day 1..365 and each passes
// IsSoundScheduleDay; only a league without teams may have no schedule.dat.
// Only reads.
bool IsScheduleFileSound(const CLeague& league);

// True when a game of a day after dayNumber has its result in schedule.dat.
bool HasResultAfter(int dayNumber);

// Visits the days first..365 of schedule.dat in order, read in one go, until
// visit returns false.
void VisitScheduleDays(int first, const std::function<bool(int n, const CScheduleDay& day)>& visit);

// The id of a new game: the league's counter, moved on. The all-star game's
// id is never given to another game, and past the counter's top the ids start
// again at 1, so that no game id is ever 0 or below.
int TakeGameId(CLeague& league);
