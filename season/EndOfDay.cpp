// The end of a league day: the teams' daily update, the calendar with its
// monthly and weekly events, the standings, the season's phase, the computer
// teams' business, and the league record written.

#include <algorithm>
#include <cstdint>

#include "data/Globals.h"
#include "data/League.h"
#include "data/News.h"
#include "data/Player.h"
#include "data/Schedule.h"
#include "data/SharedDraws.h"
#include "data/Team.h"
#include "data/TeamFile.h"
#include "exchange/GameImport.h"
#include "game/GameServices.h"
#include "players/Development.h"
#include "records/RecordBook.h"
#include "team/TradeOffers.h"
#include "team/DailyStatus.h"
#include "season/Standings.h"
#include "ui/Comparators.h"

namespace {

// The walks over every player read a field or two of each, far apart in
// memory: asking for those of the player a few places ahead lets the waits
// for memory overlap.
template <class Fields>
void ReadAhead(int index, Fields fields) {
    constexpr int kAhead = 8;
    if (index + kAhead >= g_allPlayers.GetSize()) return;
    if (const CPlayer* ahead = g_allPlayers[index + kAhead]) fields(ahead);
}

}  // namespace

int CLeague::LeagueWideEndOf(int day, int weekday, int month, int dayOfMonth) const {
    return weekday >= 7                    ? END_OF_WEEK
           : dayOfMonth >= MonthLength(month) ? END_OF_MONTH
           : day + 1 == m_allStarDay          ? END_BEFORE_ALL_STAR_GAME
                                              : 0;
}

void CLeague::ManageComputerTeams() {
    for (int number = 1; number <= m_teamCount; ++number) {
        DrawSharedFor(DRAWS_ROSTER_MANAGER, number);
        CTeam* team = new CTeam;
        team->Load(number);
        if (!team->m_isHuman) {
            team->RunComputerManager();
            team->Save(number);
        }
        delete team;
    }
}

void CLeague::RunWeeklyPass() {
    RunWeeklyDevelopment(g_multiDaySim);
    if (!m_inPostseason) {
        ManageComputerTeams();
        DrawSharedFor(DRAWS_TRANSACTIONS, 0);
        RunComputerTransactions();
        KeepLeagueStealsAsItsMenBat(*this);
    }
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        ReadAhead(i, [](const CPlayer* p) {
            __builtin_prefetch(&p->m_battingSplits[CPlayer::SPLIT_THIS_WEEK]);
            __builtin_prefetch(&p->m_battingSplits[CPlayer::SPLIT_LAST_WEEK]);
            __builtin_prefetch(&p->m_pitchingSplits[CPlayer::SPLIT_THIS_WEEK]);
            __builtin_prefetch(&p->m_pitchingSplits[CPlayer::SPLIT_LAST_WEEK]);
        });
        CPlayer* player = g_allPlayers[i];
        if (!player) continue;
        player->m_battingSplits[CPlayer::SPLIT_LAST_WEEK] = player->m_battingSplits[CPlayer::SPLIT_THIS_WEEK];
        player->m_pitchingSplits[CPlayer::SPLIT_LAST_WEEK] = player->m_pitchingSplits[CPlayer::SPLIT_THIS_WEEK];
        player->m_battingSplits[CPlayer::SPLIT_THIS_WEEK] = CBattingLine();
        player->m_pitchingSplits[CPlayer::SPLIT_THIS_WEEK] = CPitchingLine();
    }
}

unsigned CLeague::DayEndSeed() const {
    // The league's name and size, its year and day: nothing of who played
    // which game, nor of when a copy was started.
    uint32_t hash = 2166136261u;
    auto mix = [&hash](uint32_t value) {
        for (int shift = 0; shift < 32; shift += 8) {
            hash ^= (value >> shift) & 0xFFu;
            hash *= 16777619u;
        }
    };
    for (char c : m_name) mix(static_cast<unsigned char>(c));
    mix(static_cast<uint32_t>(m_teamCount));
    mix(static_cast<uint32_t>(m_year));
    mix(static_cast<uint32_t>(m_currentDay));
    return hash;
}

int CLeague::LeagueWideEndBefore(int lastDay, int& kind, int& month, int& dayOfMonth) const {
    // The postseason's ends weigh no club against another: its days develop
    // the men one by one, and make no awards, signings or all-star teams.
    if (m_inPostseason) return 0;
    int weekday = m_weekday, m = m_month, d = m_dayOfMonth;
    for (int day = m_currentDay; day < lastDay && day <= 365; ++day) {
        kind = LeagueWideEndOf(day, weekday, m, d);
        if (kind != 0) {
            month = m;
            dayOfMonth = d;
            return day;
        }
        weekday = weekday % 7 + 1;
        if (++d > MonthLength(m)) {
            d = 1;
            m = m % 12 + 1;
        }
    }
    return 0;
}

bool CLeague::TodayEndsLeagueWide() const {
    int kind = 0, month = 0, dayOfMonth = 0;
    return LeagueWideEndBefore(m_currentDay + 1, kind, month, dayOfMonth) == m_currentDay;
}

void CLeague::AdvanceDay() {
    // Every copy of an internet league ends the day itself: the computer's
    // trades, its roster moves, the players' development and the next
    // starters must come out the same in all of them, or the copies part.
    // The games keep the copy's own stream, taken up again where it was.
    if (!m_internetLeague) {
        EndTheDay();
        return;
    }
    const int ended = m_currentDay;
    const bool weighsEveryClub = TodayEndsLeagueWide();
    {
        CSharedDraws shared(DayEndSeed());
        EndTheDay();
    }
    SaveTheBookAsTheDayFindsIt();
    RewriteFilesOfGamesAhead(ended);
    if (!weighsEveryClub) RewriteTeamFilesOfTheDay(ended);
}

std::vector<std::pair<int, int>> CLeague::TradeDaysHeldForThisEnd() const {
    // An internet league's copies end an ordinary day with whatever games of
    // later days each has played ahead, and the computer's trades weigh every
    // club's healthy men: run there, one copy's trades would part from the
    // others' for good. Each day's trades wait instead for the next end that
    // weighs the whole league together, which no game is played ahead of,
    // and run there in the days' order, each as its own day would have run
    // them. A day's trades are those of the date its end leads to.
    if (!TodayEndsLeagueWide()) return {};
    return TradeDaysHeldBack(true);
}

std::vector<std::pair<int, int>> CLeague::TradeDaysHeldBack(bool throughToday) const {
    std::vector<std::pair<int, int>> held;
    int weekday = m_weekday, m = m_month, d = m_dayOfMonth;
    int ledTo[2] = {d >= MonthLength(m) ? m % 12 + 1 : m, d >= MonthLength(m) ? 1 : d + 1};
    auto back = [&] {
        ledTo[0] = m;
        ledTo[1] = d;
        weekday = weekday <= 1 ? 7 : weekday - 1;
        if (--d < 1) {
            m = m <= 1 ? 12 : m - 1;
            d = MonthLength(m);
        }
    };
    int day = m_currentDay;
    if (!throughToday) {
        --day;
        back();
    }
    // The days before the mode was switched on ran their own (a day of
    // another season's count says nothing of this one's).
    const int from = m_tradesHeldFrom <= m_currentDay ? m_tradesHeldFrom : 0;
    for (; day >= 1 && day >= m_openingDay && day >= from; --day) {
        if (day != m_currentDay && LeagueWideEndOf(day, weekday, m, d) != 0) break;
        held.push_back({ledTo[0], ledTo[1]});
        back();
    }
    std::reverse(held.begin(), held.end());
    return held;
}

void CLeague::RunTradesHeldBeforeToday() {
    // The league leaves internet mode: the days since the last end that
    // weighs it together held their trades for that end, which now runs none.
    const std::vector<std::pair<int, int>> held = TradeDaysHeldBack(false);
    m_tradesHeldFrom = 0;
    if (held.empty()) return;
    CSharedDraws shared(DayEndSeed());
    DrawSharedFor(DRAWS_TRADES, 0);
    for (const auto& [month, dayOfMonth] : held)
        if (month < 8) RunComputerTrades(month, dayOfMonth);
}

void CLeague::EndTheDay() {
    const std::vector<std::pair<int, int>> heldTradeDays =
        m_internetLeague ? TradeDaysHeldForThisEnd() : std::vector<std::pair<int, int>>();
    // From an end that weighs the league together on, every day of the mode
    // holds its trades for the next such end.
    if (m_internetLeague && TodayEndsLeagueWide()) m_tradesHeldFrom = 0;

    // 1. Who played today.
    bool played[256] = {};
    CScheduleDay* day = new CScheduleDay;
    day->Load(m_currentDay);
    for (const CScheduledGame& game : day->m_games) {
        if (game.m_gameId == 0) continue;
        played[game.m_homeTeam] = true;
        played[game.m_visitorTeam] = true;
    }

    // 2. Every team's daily update; teams that rested count their players' day.
    for (int number = 1; number <= m_teamCount; ++number) {
        DrawSharedFor(DRAWS_DAILY_UPDATE, number);
        CTeam* team = new CTeam;
        team->Load(number);
        if (!played[number]) {
            team->LoadOrganization();
            team->DailyUpdate(false);
            if (!g_multiDaySim) team->SaveRosterPlayers();
        }
        team->ActivateHealedPlayers();
        team->Save(number);
        delete team;
    }

    // 3. The calendar.
    ++m_currentDay;
    const int length = MonthLength(m_month);
    ++m_dayOfMonth;
    if (m_dayOfMonth > length) {
        ++m_month;
        m_dayOfMonth = 1;
        if (m_month == 9 && !m_inPostseason) {
            m_activeRosterLimit = 40;
            OfferContractExtensions();
            ManageComputerTeams();
        }
        if (m_month >= 5 && m_month <= 10 && !m_inPostseason) {
            DrawSharedFor(DRAWS_MONTH_AWARDS, 0);
            SelectPlayersOfTheMonth();
        }
    }
    if (m_month > 12) {
        ++m_year;
        m_month = 1;
    }

    // 4. The week.
    ++m_weekday;
    if (m_weekday > 7) {
        m_weekday = 1;
        RunWeeklyPass();
        if (!m_inPostseason) {
            DrawSharedFor(DRAWS_WEEK_AWARDS, 0);
            SelectPlayersOfTheWeek();
        }
    }

    // 5. Standings.
    UpdateAllStandings();

    // 6. The season's phase.
    DrawSharedFor(DRAWS_SEASON_PHASE, 0);
    if (!m_seasonOver) {
        if (m_inPostseason) {
            if (IsPlayoffRoundComplete()) AdvancePlayoffRound();
        } else if (IsRegularSeasonComplete()) {
            if (!ScheduleTieBreakers()) {
                // The season's rates are final with its last game: the book
                // shows them from here, not only from the next season's move.
                // Every copy of an internet league closes its season at this
                // end, with the same men and lines.
                const int sortDescending = g_sortDescending;
                UpdateSeasonRecordBook();
                g_sortDescending = sortDescending;
                m_activeRosterLimit = 25;
                ManageComputerTeams();
                m_inPostseason = 1;
                StartPostseason();
            }
        }
    }

    // 7. Trades.
    DrawSharedFor(DRAWS_TRADES, 0);
    ExpireTradeOffers();
    if (!m_internetLeague) {
        if (m_month < 8) RunComputerTrades();
    } else {
        for (const auto& [month, dayOfMonth] : heldTradeDays)
            if (month < 8) RunComputerTrades(month, dayOfMonth);
    }

    // 8, 9. Free agents rest and heal; birthdays.
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        ReadAhead(i, [](const CPlayer* p) {
            __builtin_prefetch(&p->m_retired);
            __builtin_prefetch(&p->m_isFreeAgent);
        });
        CPlayer* player = g_allPlayers[i];
        if (!player || player->m_retired || !player->m_isFreeAgent) continue;
        CountDownInjury(player);
        UpdatePitcherFatigue(player, false);
    }
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        CPlayer* player = g_allPlayers[i];
        if (!player || player->m_retired) continue;
        AgeOnBirthday(player);
    }

    // 10.
    delete day;

    // 11. The all-star teams are made the evening before their game.
    if (m_currentDay == m_allStarDay) {
        DrawSharedFor(DRAWS_ALL_STAR_TEAMS, 0);
        PrepareAllStarGame();
    }

    // 12. A news memo tells only whether its file has today's heading: the
    // next line opens with one whatever other day the memo holds. An internet
    // league's copies store any other day as the day that ended: a game
    // played ahead of that day wrote its news before this end in the copy
    // that played it, and writes it after this end in the others, and their
    // league records must be the same.
    if (m_internetLeague)
        for (int32_t* memo : {&m_lastNewsDay, &m_lastInjuryNewsDay, &m_lastTransactionNewsDay})
            if (*memo != m_currentDay) *memo = m_currentDay - 1;
    Save();
}
