// The headless road through a league's seasons.

#include "season/SeasonDriver.h"

#include "data/League.h"
#include "draft/DraftScreen.h"
#include "draft/FreeAgency.h"
#include "season/ScheduleScreen.h"
#include "ui/toolkit/MessageBox.h"

bool CSeasonDriver::SimulateUntil(bool stopBeforePlayoffs) {
    const int firstDay = g_league->m_currentDay;
    CLeagueCalendarScreen* screen = new CLeagueCalendarScreen;
    // A simulation stops early when a game cannot be played or a trade offer
    // waits for the user; it goes on from there as a user would press again,
    // as long as the calendar moves.
    for (;;) {
        const int before = g_league->m_currentDay;
        screen->SimulateToEnd(stopBeforePlayoffs);
        const bool done = stopBeforePlayoffs ? (g_league->m_inPostseason || g_league->m_seasonOver) : g_league->m_seasonOver;
        if (done || g_league->m_currentDay == before || g_league->m_currentDay >= 365) break;
    }
    delete screen;
    m_daysSimulated = g_league->m_currentDay - firstDay;
    return stopBeforePlayoffs ? (g_league->m_inPostseason || g_league->m_seasonOver) : g_league->m_seasonOver != 0;
}

bool CSeasonDriver::PlayRegularSeason() { return SimulateUntil(true); }

bool CSeasonDriver::PlayPostseason() { return SimulateUntil(false); }

void CSeasonDriver::ProceedToNextSeason() {
    ShowPleaseWait("PROCEEDING TO NEXT YEAR");
    g_league->ProceedToNextYear();
}

void CSeasonDriver::RunFreeAgency() {
    if (!g_league->m_freeAgencyOpen) return;
    CFreeAgentRoundScreen* screen = new CFreeAgentRoundScreen;
    BuildFreeAgentPool();
    screen->FinishAllRounds();
    delete screen;
    g_freeAgentPool.RemoveAll();
}

void CSeasonDriver::RunRookieDraft() {
    if (!g_league->m_rookieDraftPending && !g_league->m_draftInProgress) return;
    CDraftScreen* screen = new CDraftScreen;
    BuildDraftPool();
    screen->FinishDraft();
    delete screen;
    g_draftPool.RemoveAll();
}

bool CSeasonDriver::PlaySeasonAndRollOver() {
    if (!PlayRegularSeason() || !PlayPostseason()) return false;
    ProceedToNextSeason();
    RunFreeAgency();
    RunRookieDraft();
    return true;
}
