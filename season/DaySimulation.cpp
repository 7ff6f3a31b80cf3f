// Playing the schedule's games: one game, a day, or many days in a row, with
// the SIMULATE screen that shows the standings or the bracket meanwhile.

#include "data/Globals.h"
#include <optional>

#include "data/League.h"
#include "data/Player.h"
#include "data/SharedDraws.h"
#include "data/Team.h"
#include "exchange/GameImport.h"
#include "game/Game.h"
#include "platform/input/InputSource.h"
#include "season/Bracket.h"
#include "season/ScheduleScreen.h"
#include "season/Standings.h"
#include "ui/OneSave.h"
#include "ui/helpers/Helpers.h"
#include "ui/helpers/NameTables.h"
#include "ui/toolkit/Display.h"
#include "ui/toolkit/Drawing.h"
#include "ui/toolkit/MessageBox.h"
#include "ui/toolkit/Mouse.h"
#include "ui/toolkit/Screen.h"

void CLeagueCalendarScreen::StoreResult(CGame* game, CScheduledGame& slot) {
    slot.m_homeTeam = game->m_teams[1]->m_number;
    slot.m_visitorTeam = game->m_teams[0]->m_number;
    slot.m_visitorRuns = static_cast<uint8_t>(game->m_runs[0]);
    slot.m_homeRuns = static_cast<uint8_t>(game->m_runs[1]);
    slot.m_innings = static_cast<uint8_t>(game->m_innings);
    slot.m_winningPitcher = game->m_winningPitcher ? game->m_winningPitcher->m_id : 0;
    slot.m_losingPitcher = game->m_losingPitcher ? game->m_losingPitcher->m_id : 0;
    ++slot.m_timesPlayed;
    slot.m_played = 1;
    if (g_league->m_inPostseason)
        g_league->RecordPlayoffWin(game->Leads(0) ? game->m_teams[0]->m_number : game->m_teams[1]->m_number);
}

namespace {

// Every copy of an internet league plays the all-star game itself, as it
// ends its days itself: the game draws from the day's shared seed, so that
// it is the same game in all of them.
void DrawAllStarGameShared(std::optional<CSharedDraws>& shared, const CScheduledGame& entry) {
    if (g_league->m_internetLeague && entry.m_gameId == CScheduledGame::kAllStarGameId)
        shared.emplace(SharedSeed(g_league->DayEndSeed(), DRAWS_ALL_STAR_GAME, 0));
}

// An internet league's game of a later day waits for every end between
// that weighs the whole league's clubs and men together: the copies that
// end that day without the game would weigh its clubs and men otherwise,
// and the league would part for good. Said, and true, when it waits.
bool SaidGameWaitsForTheLeaguesEnd(int gameDay) {
    if (!g_league->m_internetLeague || gameDay <= g_league->m_currentDay) return false;
    int kind = 0, month = 0, dayOfMonth = 0;
    if (g_league->LeagueWideEndBefore(gameDay, kind, month, dayOfMonth) == 0) return false;
    const CString date = IntToText(month) + "/" + IntToText(dayOfMonth);
    const CString end = kind == CLeague::END_OF_WEEK    ? "The week ends with " + date + " :"
                        : kind == CLeague::END_OF_MONTH ? "The month ends with " + date + " :"
                                                        : "The all-star teams are made after " + date + " :";
    ShowMessage(end, "play this game when that day has ended !");
    return true;
}

}  // namespace

void CLeagueCalendarScreen::PlayGame(int slot, int simulate) {
    if (slot < 0 || slot >= CScheduleDay::kSlots) return;
    if (SaidGameWaitsForTheLeaguesEnd(m_shownDay)) return;
    // A game played from the schedule is saved, all or nothing, when it ends.
    const bool saved = RunAsOneSave([&] {
        CScheduleDay* day = new CScheduleDay;
        day->Load(m_shownDay);
        CScheduledGame& entry = day->m_games[slot];
        std::optional<CSharedDraws> shared;
        DrawAllStarGameShared(shared, entry);
        CGame* game = new CGame(entry.m_homeTeam, entry.m_visitorTeam, simulate != 0, false, entry.m_gameId);
        // An internet league plays games ahead of their day: such a game is of
        // its own day, not of the league's.
        if (m_shownDay != g_league->m_currentDay && day->m_month >= 1 && day->m_month <= 12) {
            game->m_ownMonth = day->m_month;
            game->m_ownDayOfMonth = day->m_dayOfMonth;
        }
        if (g_league->m_internetLeague && entry.m_started == 1) game->m_restarted = 1;
        if (game->m_readyToPlay) {
            entry.m_started = 1;
            day->Save(m_shownDay);
            game->PlayGame();
        }
        if (game->m_readyToPlay && game->m_gameOver)
            StoreResult(game, entry);
        else
            entry.m_played = 0;
        delete game;
        shared.reset();
        day->Save(m_shownDay);
        if (AreAllGamesPlayed(*day) && m_shownDay == g_league->m_currentDay && EndsBeforeTheLastDay(m_shownDay)) {
            g_league->AdvanceDay();
            // The end of the day changes players off the two rosters as well
            // (the week's lines, the free agents): they go with its save.
            SaveAllPlayers();
        }
        delete day;
    });
    if (saved) SayWhenTheDayWasPlayedAhead();
}

void CLeagueCalendarScreen::SimulateDay() {
    m_interrupt = 0;
    const int today = g_league->m_currentDay;
    // Once the season is over, or the calendar has left the schedule's
    // days, there is nothing to play and the day must not move on.
    if (g_league->m_seasonOver || today < 1 || today > 365) {
        m_interrupt = 1;
        return;
    }
    // The day is saved once, all or nothing, at its end: a kill loses at most
    // the day in progress.
    const bool saved = RunAsOneSave(
        [&] {
            CScheduleDay* day = new CScheduleDay;
            day->Load(today);
            for (int slot = 0; slot < CScheduleDay::kSlots; ++slot) {
                CScheduledGame& entry = day->m_games[slot];
                if (entry.m_gameId <= 0 || entry.m_played) continue;
                std::optional<CSharedDraws> shared;
                DrawAllStarGameShared(shared, entry);
                CGame* game = new CGame(entry.m_homeTeam, entry.m_visitorTeam, true, false, entry.m_gameId);
                if (g_league->m_internetLeague && entry.m_started == 1) game->m_restarted = 1;
                if (game->m_readyToPlay) {
                    entry.m_started = 1;
                    day->Save(today);
                    game->PlayGame();
                }
                bool jumpedIn = false;
                if (game->m_readyToPlay && game->m_gameOver) {
                    StoreResult(game, entry);
                    DrawResultLines(game);
                    jumpedIn = game->m_jumpedIn != 0;
                    CheckKeyPressed();
                    if (g_league->m_noticeInjuries) {
                        for (int side = 0; side < 2; ++side) {
                            CTeam* team = game->m_teams[side];
                            if (!game->m_injuryOccurred[side] || !team->m_isHuman) continue;
                            if (AskYesNo("A " + FieldText(team->m_city, 50) + " Player has been injured !", "Stop simulation ?", FirstFocus::Yes))
                                m_interrupt = 1;
                        }
                    }
                } else {
                    m_interrupt = 1;
                }
                delete game;
                shared.reset();
                if (jumpedIn) DrawSimulationProgress();
                if (g_league->m_delayBetweenGames) Delay(500);
                if (g_league->m_stopSimulation) {
                    g_league->m_stopSimulation = 0;
                    m_interrupt = 1;
                }
                if (m_interrupt) break;
            }
            day->Save(today);
            if (AreAllGamesPlayed(*day) && EndsBeforeTheLastDay(today)) g_league->AdvanceDay();
            delete day;
            // The day's changes to the players go with the day's save, so that they
            // agree with the schedule and the standings whenever the program stops:
            // a longer simulation keeps its players in memory, and the end of a day
            // changes players off the rosters that played.
            SaveAllPlayers();
        },
        // Inside a longer simulation the day waits for the operating system
        // only; its end waits for the disk.
        {.waitForDisk = !g_multiDaySim});
    if (!saved) {
        m_interrupt = 1;
        return;
    }
    DrawSimulationProgress();
    if (!m_interrupt) CheckKeyPressed();
}

void CLeagueCalendarScreen::SimulateDays(EndCondition end) {
    g_league->m_stopSimulation = 0;
    DrawSimulationProgress();
    g_multiDaySim = true;
    for (;;) {
        const int day = g_league->m_currentDay;
        SimulateDay();
        if (m_interrupt) break;
        bool done = false;
        switch (end) {
        case EndCondition::Week: done = g_league->m_weekday == 1; break;
        case EndCondition::Month: done = g_league->m_dayOfMonth == 1; break;
        case EndCondition::Postseason: done = g_league->m_inPostseason || g_league->m_seasonOver; break;
        case EndCondition::SeasonOver: done = g_league->m_seasonOver != 0; break;
        }
        // The schedule holds days 1 to 365: a season that cannot finish
        // within them (a team without games) stops at the last day.
        if (g_league->m_currentDay >= 365) done = true;
        // A day that was simulated and did not end (a game the day cannot
        // play or count) would be simulated again without end.
        if (g_league->m_currentDay <= day) done = true;
        if (done) break;
    }
    m_shownDay = g_league->m_currentDay;
    g_multiDaySim = false;
    // A day whose save failed has said so: trying its changes again here
    // does not say it again.
    RunAsOneSave([] { SaveAllPlayers(); }, {.say = SayFailure::Once});
}

void CLeagueCalendarScreen::SimulateWeek() { SimulateDays(EndCondition::Week); }
void CLeagueCalendarScreen::SimulateMonth() { SimulateDays(EndCondition::Month); }
void CLeagueCalendarScreen::SimulateToEnd(bool stopBeforePlayoffs) {
    SimulateDays(stopBeforePlayoffs ? EndCondition::Postseason : EndCondition::SeasonOver);
}

void CLeagueCalendarScreen::CheckKeyPressed() {
    CInputGlance glance;
    m_interrupt = TakeKeyDown() != 0 ? 1 : 0;
}

void CLeagueCalendarScreen::DrawResultLines(CGame* game) {
    HideMouse();
    g_colorIndex = 1;
    FillRectangle(0, 550, 800, 600);
    SelectFontIndex(6);
    SetTextAlignment(0);
    const bool visitorWon = game->Leads(0);
    for (int side = 0; side < 2; ++side) {
        const int y = side == 0 ? 560 : 580;
        CTeam* team = game->m_teams[side];
        const bool won = side == 0 ? visitorWon : !visitorWon;
        SetTextColorIndex(won ? 3 : 2);
        DrawShadowText(10, y, FieldText(team->m_city, 50));
        SetTextColorIndex(kWhite);
        DrawTextAt(200, y, IntToText(game->m_runs[side]));
        SetTextColorIndex(6);
        DrawShadowText(240, y, won ? "W:" : "L:");
        const CPlayer* pitcher = won ? game->m_winningPitcher : game->m_losingPitcher;
        if (pitcher) {
            SetTextColorIndex(kWhite);
            DrawShadowText(265, y,
                           FieldText(pitcher->m_firstName, CPlayer::NAME_SIZE) + " " +
                               FieldText(pitcher->m_lastName, CPlayer::NAME_SIZE) + "  (" +
                               IntToText(pitcher->m_seasonPitching.m_wins) + "-" +
                               IntToText(pitcher->m_seasonPitching.m_losses) + ")");
        }
    }
    ShowMouse();
}

void CLeagueCalendarScreen::DrawSimulationProgress() {
    BeginOffscreen();
    BlitSurface(g_backgroundSurface, 0, 0, 800, 600, 1000);
    BlitSurface(g_bmpEcke, 0, 0, 300, 50, 1000);
    BlitSurface(g_bmpEcke2, 301, 0, 499, 50, 1000);
    g_colorIndex = kWhite;
    DrawLine(0, 50, 800, 50);
    DrawLine(300, 0, 300, 50);
    SelectFontIndex(2);
    SetTextAlignment(6);
    SetTextColorIndex(6);
    DrawShadowText(150, 5, "SIMULATE");
    DrawShadowText(530, 10,
                   "Current date :  " + WeekdayName(g_league->m_weekday) + ", " + IntToText(g_league->m_month) + "/" +
                       IntToText(g_league->m_dayOfMonth) + "/" + IntToText(g_league->m_year));
    SelectFontIndex(1);
    SetTextColorIndex(kWhite);
    DrawTextAt(150, 30, "Press a key to interrupt ...");
    if (g_league->m_inPostseason)
        DrawPlayoffBracket(nullptr, true);
    else
        DrawStandingsProgress();
    PresentBackBuffer();
    ShowMouse();
}

void CLeagueCalendarScreen::DrawStandingsProgress() {
    for (int s = 0; s < g_league->m_subLeagueCount && s < 2; ++s) {
        const int x = s == 0 ? 25 : 425;
        const CSubLeague& sub = g_league->m_subLeagues[s];
        SelectFontIndex(2);
        SetTextAlignment(6);
        SetTextColorIndex(6);
        DrawTextAt(x + 175, 80, FieldText(sub.m_name, 25));
        int y = 80;
        bool first = true;
        for (int d = sub.m_divisionCount - 1; d >= 0; --d) {
            if (d >= 4) continue;
            y += first ? 40 : 30;
            first = false;
            SelectFontIndex(2);
            SetTextAlignment(6);
            SetTextColorIndex(6);
            DrawTextAt(x + 175, y - 10, FieldText(sub.m_divisionNames[d], 25));
            LoadDivisionTeams(g_standingsView, s, d);
            ComputeStandingsView(false);
            for (int i = 0; i < g_standingsView.GetSize(); ++i) {
                y += 21;
                DrawStandingsRow(g_standingsView[i], x, y);
            }
            g_standingsView.DeleteAll();
        }
    }
}
