#include "data/RecordChecks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <utility>

#include "data/League.h"
#include "data/Park.h"
#include "data/Player.h"
#include "data/Schedule.h"
#include "data/Team.h"
#include "records/RecordBook.h"

namespace {

template <class T>
bool Within(T value, long long lo, long long hi) {
    return value >= lo && value <= hi;
}

bool Within(double value, double lo, double hi) { return std::isfinite(value) && value >= lo && value <= hi; }

// The rating lines the game draws its outcomes from: a rate is a share of
// at-bats, slugging at most four bases an at-bat.
bool SoundRatings(const CBattingLine& line) {
    return Within(line.m_average, 0.0, 1.0) && Within(line.m_onBasePct, 0.0, 1.0) &&
           Within(line.m_sluggingPct, 0.0, 4.0);
}

bool SoundRatings(const CPitchingLine& line) {
    return Within(line.m_averageAgainst, 0.0, 1.0) && Within(line.m_onBasePctAgainst, 0.0, 1.0) &&
           Within(line.m_sluggingAgainst, 0.0, 4.0) && Within(line.m_era, 0.0, 1000.0);
}

// The values of a player's record that the game and the screens read.
bool SoundPlayerValues(const CPlayer& p) {
    if (p.m_bats != 'R' && p.m_bats != 'L' && p.m_bats != 'S') return false;
    if (p.m_throws != 'R' && p.m_throws != 'L') return false;
    if (!Within(p.m_position, 1, 10) || !Within(p.m_isPitcher, 0, 1) || !Within(p.m_isFreeAgent, 0, 1)) return false;
    if (!Within(p.m_age, 0, 99) || !Within(p.m_injuryProneness, 0, 2) || !Within(p.m_injuryDays, 0, 255)) return false;
    if (!Within(p.m_pitcherRole, 0, 3) || !Within(p.m_catcherArm, 0, 5)) return false;
    for (int position = 1; position <= 9; ++position) {
        if (!Within(p.m_positionRatings[position], 0, 5)) return false;
        if (!Within(p.m_positionFieldingPct[position], 0.0, 1.0)) return false;
    }
    for (const CBattingLine& line : p.m_battingRatings)
        if (!SoundRatings(line)) return false;
    for (const CPitchingLine& line : p.m_pitchingRatings)
        if (!SoundRatings(line)) return false;
    return p.m_contract.m_salary >= 0 && p.m_contract.m_years >= 0;
}

bool SoundRecordEntry(const CRecordEntry& e) {
    return e.m_value >= 0 && Within(e.m_average, 0.0, 1000.0) && Within(e.m_day, 0, 31) && Within(e.m_month, 0, 12) &&
           Within(e.m_year, 0, 9999) && Within(e.m_holderId, 0, MAX_PLAYER_ID);
}

}  // namespace

bool IsSoundPlayerRecord(const CPlayer& p) {
    if (!Within(p.m_retired, 0, 1)) return false;
    return p.m_retired || SoundPlayerValues(p);
}

void MendEarlierBuildsFieldingPcts(CPlayer& p) {
    for (double& pct : p.m_positionFieldingPct)
        if (pct < 0 && pct > -1) pct = 0;
}

bool IsSoundRetiredRecord(const CPlayer& p) { return Within(p.m_retired, 0, 1) && SoundPlayerValues(p); }

bool IsSoundRecordBook(const CRecordBook& book) {
    for (const CLeagueRecords& block : book.m_leagueRecords)
        for (const CRecordEntry& entry : block.m_entries)
            if (!SoundRecordEntry(entry)) return false;
    for (const CTeamRecords& block : book.m_teamRecords)
        for (const CRecordEntry& entry : block.m_entries)
            if (!SoundRecordEntry(entry)) return false;
    return true;
}

bool IsSoundTeamRecord(const CTeam& t) {
    if (!CTeam::kMarkets.Holds(t.m_market) || !CTeam::kFanLoyalties.Holds(t.m_fanLoyalty) || !Within(t.m_subLeague, 0, 1))
        return false;
    if (!Within(t.m_useDh, 0, 1) || !Within(t.m_isHuman, 0, 1) || !Within(t.m_spotStarterChance, 0, 100)) return false;
    // The automatic staff may leave fewer men in the rotation than its
    // screen's button turns through, and a club made in code none yet.
    if (!Within(t.m_rotationSize, 0, CTeam::kRotationSlots) || !Within(t.m_nextStarter, 0, CTeam::kRotationSlots))
        return false;
    for (int8_t tendency : t.m_strategy)
        if (!CTeam::kTendencies.Holds(tendency)) return false;
    for (const auto& situation : t.m_lineups)
        for (const CLineupEntry& entry : situation)
            if (!Within(entry.m_position, 0, 10)) return false;
    for (const auto& situation : t.m_depthCharts)
        for (const auto& row : situation)
            for (const CDepthChartEntry& entry : row)
                if (!Within(entry.m_share, 0, 100)) return false;
    // Prices and crowds are counted in whole dollars and heads; a ticket
    // beyond a thousand dollars is a damaged byte, not a price.
    return Within(t.m_ticketPrice, 0, 1000) && t.m_attendance >= 0 && t.m_lastYearAttendance >= 0;
}

namespace {

// A fixed text field: its characters, then zeros to its end.
bool ZeroPadded(const char* text, int width) {
    const char* end = std::find(text, text + width, '\0');
    return std::all_of(end, text + width, [](char c) { return c == 0; });
}

}  // namespace

bool RostersAgree(const CTeam& t) {
    std::set<int> organisation;
    for (uint16_t id : t.m_organization)
        if (id != 0 && !organisation.insert(id).second) return false;
    auto held = [&](int id) { return id == 0 || organisation.count(id) != 0; };
    std::set<int> placed;
    const std::pair<const uint16_t*, int> rosters[] = {{t.m_activeRoster, CTeam::kRosterSlots},
                                                       {t.m_aaaRoster, CTeam::kRosterSlots},
                                                       {t.m_aaRoster, CTeam::kRosterSlots},
                                                       {t.m_aRoster, CTeam::kRosterSlots},
                                                       {t.m_disabledList, CTeam::kDisabledSlots}};
    for (const auto& [ids, slots] : rosters)
        for (int i = 0; i < slots; ++i)
            if (ids[i] != 0 && (!held(ids[i]) || !placed.insert(ids[i]).second)) return false;
    // A man joins an organisation on a level, and leaves his level only
    // for another or the disabled list.
    return placed.size() == organisation.size();
}

bool TeamRecordAgrees(const CTeam& t) {
    const std::pair<const char*, int> texts[] = {{t.m_city, 50},     {t.m_nickname, 50},    {t.m_aAffiliate, 50},
                                                 {t.m_aaAffiliate, 50}, {t.m_aaaAffiliate, 50}, {t.m_manager, 50},
                                                 {t.m_abbreviation, 5}};
    for (const auto& [text, width] : texts)
        if (!ZeroPadded(text, width)) return false;
    if (!RostersAgree(t)) return false;
    std::set<int> organisation(std::begin(t.m_organization), std::end(t.m_organization));
    organisation.erase(0);
    auto held = [&](int id) { return id == 0 || organisation.count(id) != 0; };
    for (uint16_t id : t.m_pitchingStaff)
        if (!held(id)) return false;
    for (const auto& situation : t.m_lineups)
        for (const CLineupEntry& entry : situation)
            if (!held(entry.m_playerId)) return false;
    for (const auto& situation : t.m_depthCharts)
        for (const auto& row : situation)
            for (const CDepthChartEntry& entry : row)
                if (!held(entry.m_playerId)) return false;
    const CTeamStandings& s = t.m_standings;
    return s.m_gamesPlayed == s.m_wins + s.m_losses && s.m_homeWins + s.m_awayWins == s.m_wins &&
           s.m_homeLosses + s.m_awayLosses == s.m_losses && s.m_winsVsLeft + s.m_winsVsRight == s.m_wins &&
           s.m_lossesVsLeft + s.m_lossesVsRight == s.m_losses;
}

bool PlayerRecordAgrees(const CPlayer& man) {
    for (const char* name : {man.m_lastName, man.m_firstName, man.m_nickname})
        if (!ZeroPadded(name, CPlayer::NAME_SIZE)) return false;
    const CSeasonBatting& b = man.m_seasonBatting;
    const CBattingLine& bl = man.m_battingVsLeft;
    const CBattingLine& br = man.m_battingVsRight;
    if (b.m_atBats != bl.m_atBats + br.m_atBats || b.m_hits != bl.m_hits + br.m_hits ||
        b.m_homeRuns != bl.m_homeRuns + br.m_homeRuns || b.m_walks != bl.m_walks + br.m_walks ||
        b.m_strikeouts != bl.m_strikeouts + br.m_strikeouts ||
        b.m_plateAppearances != bl.m_plateAppearances + br.m_plateAppearances)
        return false;
    const CSeasonPitching& p = man.m_seasonPitching;
    const CPitchingLine& pl = man.m_pitchingVsLeft;
    const CPitchingLine& pr = man.m_pitchingVsRight;
    if (p.m_hits != pl.m_hits + pr.m_hits || p.m_strikeouts != pl.m_strikeouts + pr.m_strikeouts ||
        p.m_battersFaced != pl.m_battersFaced + pr.m_battersFaced)
        return false;
    auto dated = [](const auto& row) { return row.m_month >= 1 && row.m_day >= 1 && row.m_opponent >= 1; };
    auto batted = [&](const CBattingLogRow& row) { return dated(row) && Within(row.m_battingSpot, 1, 9); };
    const int batting = std::clamp(man.BattingLogCount(), 0, static_cast<int>(CPlayer::BATTING_LOG_ROWS));
    const int pitching = std::clamp(man.PitchingLogCount(), 0, static_cast<int>(CPlayer::PITCHING_LOG_ROWS));
    return std::all_of(man.m_battingLog, man.m_battingLog + batting, batted) &&
           std::all_of(man.m_pitchingLog, man.m_pitchingLog + pitching, dated);
}

bool IsSoundParkRecord(const CPark& park) {
    if (park.IsEmptyPlace()) return true;
    for (int16_t factor : park.m_factors)
        if (!Within(factor, CPark::kMinFactor, CPark::kMaxFactor)) return false;
    for (int zone = 0; zone < 7; ++zone) {
        if (!Within(park.m_fenceDistances[zone], 0, CPark::kMaxFence)) return false;
        if (!Within(park.m_wallHeights[zone], 0, CPark::kMaxWall)) return false;
    }
    return Within(park.m_type, 0, 2) && Within(park.m_surface, 0, 1) && Within(park.m_capacity, 0, CPark::kMaxCapacity);
}

bool IsSoundScheduleDay(const CScheduleDay& day, int dayNumber, const CLeague& league) {
    // A day beyond the end of the file reads as zeros: no date, no games.
    if (!Within(day.m_weekday, 0, 7) || !Within(day.m_dayOfMonth, 0, 31) || !Within(day.m_month, 0, 12)) return false;
    if (!Within(day.m_dayNumber, 0, 365) || !Within(day.m_extraGames, 0, 1)) return false;
    // The structure editor renumbers the schedule with the teams and takes
    // the games of a team that is gone off it.
    const int teams = league.m_teamCount;
    for (const CScheduledGame& game : day.m_games) {
        if (game.m_gameId == 0) continue;
        if (!Within(game.m_gameId, 1, CScheduledGame::kMostGameId)) return false;
        if (!Within(game.m_played, 0, 1) || !Within(game.m_started, 0, 1)) return false;
        if (!Within(game.m_winningPitcher, 0, MAX_PLAYER_ID) || !Within(game.m_losingPitcher, 0, MAX_PLAYER_ID)) return false;
        if (game.m_gameId == CScheduledGame::kAllStarGameId) {
            // Stored with no teams; its result names the two all-star teams
            // after the league's own. The game is always played by them, so
            // a slot of this id between other teams would never be played.
            for (const int team : {game.m_homeTeam, game.m_visitorTeam})
                if (team != 0 && team != teams + 1 && team != teams + 2) return false;
            if (game.m_homeTeam != 0 && game.m_homeTeam == game.m_visitorTeam) return false;
        } else {
            if (!Within(game.m_homeTeam, 1, teams) || !Within(game.m_visitorTeam, 1, teams)) return false;
            if (game.m_homeTeam == game.m_visitorTeam) return false;
        }
        if (game.m_played && dayNumber > league.m_currentDay && !league.m_internetLeague) return false;
    }
    return true;
}

namespace {

int g_uncheckedWrites = 0;
// The league the last reading found sound, while it is open: its records
// are the program's own from then on.
const CLeague* g_checkedLeague = nullptr;

// The checks of written records are made in builds with assertions only.
#ifndef NDEBUG
bool WritesChecked() { return g_league != nullptr && g_league == g_checkedLeague && g_uncheckedWrites == 0; }

void CheckWritten(bool sound, const char* file, int n) {
    if (sound) return;
    std::fprintf(stderr, "%s record %d is written with a value its reader refuses\n", file, n);
    std::abort();
}
#endif

}  // namespace

CUncheckedRecordWrites::CUncheckedRecordWrites() { ++g_uncheckedWrites; }
CUncheckedRecordWrites::~CUncheckedRecordWrites() { --g_uncheckedWrites; }

void CheckWrittenLeagueRecords(const CLeague* league) { g_checkedLeague = league; }

void CheckWrittenTeam(const CTeam& team, int n) {
#ifndef NDEBUG
    // The all-star teams lie past the league's teams, where no reading
    // looks.
    if (!WritesChecked() || n > g_league->m_teamCount) return;
    CheckWritten(n >= 1 && IsSoundTeamRecord(team), "Teams.dat", n);
#else
    (void)team;
    (void)n;
#endif
}

void CheckWrittenPlayer(const CPlayer& player, int n) {
#ifndef NDEBUG
    if (!WritesChecked()) return;
    CheckWritten(n >= 1 && IsSoundPlayerRecord(player), "players.dat", n);
#else
    (void)player;
    (void)n;
#endif
}
