// The schedule generator: its dialog and the generation of a season.

#include "season/ScheduleGenerator.h"

#include "data/League.h"
#include "platform/crt/Convert.h"
#include "season/Standings.h"
#include "replay/HistoricSeason.h"
#include "ui/OneSave.h"
#include "ui/helpers/Helpers.h"
#include "ui/toolkit/Display.h"
#include "ui/toolkit/Drawing.h"
#include "ui/toolkit/MessageBox.h"
#include "ui/toolkit/Mouse.h"
#include "ui/toolkit/Screen.h"

CScheduleGenerator::CScheduleGenerator(bool draw) {
    // A replayed year is offered its own season: 140 games and no all-star
    // break in 1902, not the modern 162 with one.
    const CScheduleOffer offer = OfferedSchedule();
    m_numberOfGames = offer.games;
    m_allStarBreak = offer.allStarBreak ? 1 : 0;
    m_evenOpponents = offer.evenOpponents ? 1 : 0;
    if (draw) Draw();
}

CScheduleGenerator::~CScheduleGenerator() { m_buttons.DeleteAll(); }

void CScheduleGenerator::Draw() {
    HideMouse();
    SetTextColorIndex(6);
    g_colorIndex = 1;
    FillRectangle(300, 170, 550, 210);
    g_colorIndex = 5;
    FillRectangle(300, 210, 550, 450);
    g_colorIndex = kWhite;
    DrawFrame(300, 170, 550, 450);
    SelectFontIndex(3);
    SetTextAlignment(0);
    SetTextColorIndex(6);
    DrawTextAt(330, 180, "GENERATE SCHEDULE");

    m_buttons.DeleteAll();
    m_buttons.Add(new CButton(325, 220, 475, 240, 1, 0, "Number of Games :"));
    m_buttons.Add(new CButton(325, 245, 475, 265, 2, 0, "Typical Series Length :"));
    m_buttons.Add(new CButton(325, 270, 475, 290, 3, 0, "Add Off-Days :"));
    m_buttons.Add(new CButton(325, 295, 475, 315, 4, 0, "Allstar Break :"));
    m_buttons.Add(new CButton(325, 395, 475, 415, 5, 0, "CONTINUE"));
    m_buttons.Add(new CButton(350, 420, 450, 440, ID_BACK, 0, "Cancel"));

    SelectFontIndex(1);
    SetTextAlignment(0);
    SetTextColorIndex(kWhite);
    DrawShadowText(485, 222, IntToText(m_numberOfGames));
    DrawShadowText(485, 247, IntToText(m_typicalSeriesLength));
    DrawShadowText(485, 272, m_addOffDays ? "YES" : "NO");
    DrawShadowText(485, 297, m_allStarBreak ? "YES" : "NO");

    m_focus = 0;
    m_buttons[0]->ShowFocus();
    ShowMouse();
}

void CScheduleGenerator::Run() {
    WaitMouseRelease();
    CWaitingScreen waiting("CScheduleGenerator");
    do {
        g_pressedCommand = 0;
        PollMouse();
        if (g_mouseCursor.IsLeftDown()) CheckClick();
        HandleButtonKey(TakeKeyDown(), m_buttons, m_focus);
        switch (g_pressedCommand) {
        case 1: {
            // Esc keeps the number shown.
            int games = 0;
            if (InputWhole("Enter number of games:", "", games)) {
                if (games % 2 != 0)
                    ShowMessage("Enter an even number, please.", "");
                else
                    m_numberOfGames = games;
            }
            Draw();
            break;
        }
        case 2:
            InputWhole("Enter typical length:", "", m_typicalSeriesLength);
            Draw();
            break;
        case 3:
            m_addOffDays = !m_addOffDays;
            Draw();
            break;
        case 4:
            m_allStarBreak = !m_allStarBreak;
            Draw();
            break;
        case 5:
            GenerateSchedule();
            g_pressedCommand = ID_BACK;
            break;
        default: break;
        }
    } while (g_pressedCommand != ID_BACK);
}

void CScheduleGenerator::FocusNext() { FocusNextButton(m_buttons, m_focus); }
void CScheduleGenerator::FocusPrev() { FocusPrevButton(m_buttons, m_focus); }
void CScheduleGenerator::PressFocused() { PressFocusedButton(m_buttons, m_focus); }
void CScheduleGenerator::CheckClick() { CheckClickButtons(m_buttons); }

int CScheduleGenerator::LeagueWithFreeTeams() {
    if (g_league->m_subLeagueCount < 2) return 0;
    const CSubLeague* subs = g_league->m_subLeagues;
    for (int t = subs[0].m_firstTeam; t <= subs[0].m_lastTeam && t < 70; ++t)
        if (!m_paired[t]) return 0;
    for (int t = subs[1].m_firstTeam; t <= subs[1].m_lastTeam && t < 70; ++t)
        if (!m_paired[t]) return 1;
    return 0;
}

int CScheduleGenerator::DrawTeam(int subLeague) {
    const CSubLeague& sub = g_league->m_subLeagues[subLeague];
    if (subLeague == 0) return RandomInt(sub.m_lastTeam);
    return RandomInt(sub.m_lastTeam - sub.m_firstTeam + 1) + sub.m_firstTeam - 1;
}

namespace {
// A drawn number outside the tables (a damaged structure) is never taken.
bool InTables(int team) { return team >= 0 && team < 70; }
}  // namespace

int CScheduleGenerator::PickHomeTeam(int subLeague) {
    for (int tries = 1; tries <= 5000; ++tries) {
        const int team = DrawTeam(subLeague);
        if (!InTables(team) || m_paired[team]) continue;
        if (m_awayGames[team] >= m_homeGames[team] || tries > 3000) return team;
    }
    // Falling back to team 1 would give team 1 two games on one day (or a
    // game against itself): take the sub-league's first free team instead.
    return FirstFreeTeam(subLeague);
}

int CScheduleGenerator::PickVisitor(int subLeague, int home) {
    for (int tries = 1; tries <= 5000; ++tries) {
        int team = DrawTeam(subLeague);
        if (tries == 1) team = LeastMetOpponent(home, subLeague);
        // Team 0 (no opponent met fewer than 100 times) would leave the home
        // team idle for the day, and in a sub-league of two teams every day
        // after the hundredth meeting, so the season would never fill.
        if (team == 0 || !InTables(team) || m_paired[team]) continue;
        if (m_homeGames[team] >= m_awayGames[team] && (tries > 3000 || UnderMatchupLimit(team, home, subLeague)))
            return team;
    }
    // In a sub-league of two or four teams the only free team may have more
    // away than home games; it plays all the same rather than team 1 a
    // second game that day.
    const int least = LeastMetOpponent(home, subLeague);
    return least != 0 ? least : FirstFreeTeam(subLeague);
}

// The pairings keep home and away even within a sub-league, but the last team
// of a sub-league with an odd number of teams always hosts its visitor from
// the other sub-league, and a late pick may take any free team: left so, a
// team of two sub-leagues of 15 can play two thirds of its games away. The
// pairings stay as drawn (the draws and the spread of opponents rest on
// their counts); the schedule hosts each series at the team of the pair with
// fewer games at home over away so far, the drawn host on a tie.
void CScheduleGenerator::ChooseHosts() {
    for (int row = 0; row < 40; ++row) {
        const int home = m_pairs[row][0];
        const int visitor = m_pairs[row][1];
        m_hostIsVisitor[row] = 0;
        if (home == 0 || visitor == 0 || !InTables(home) || !InTables(visitor)) continue;
        if (m_hosted[visitor] - m_visited[visitor] < m_hosted[home] - m_visited[home]) m_hostIsVisitor[row] = 1;
    }
}

// The turns of a round robin: the sub-league's first team stays, the others
// move a place a turn, and each meets the team across from it; over as many
// turns as a team has opponents every pair meets once. Each round plays the
// turn whose pairs have met the fewest games so far, so that every pair
// meets within a series of every other however the series' lengths fall.
// Drawn pairings fall unevenly: a replayed 1902 club met one rival 35 times
// and another 6, where every pair of the real year met 20 times, so that its
// batters and pitchers met other staffs and lineups than their lines did.
bool CScheduleGenerator::PairInTurns() {
    const int count = g_league->m_subLeagueCount;
    if (count < 1 || count > 2) return false;
    int covered = 0;
    for (int s = 0; s < count; ++s) {
        const CSubLeague& sub = g_league->m_subLeagues[s];
        const int teams = sub.m_lastTeam - sub.m_firstTeam + 1;
        if (teams < 2 || teams % 2 != 0 || sub.m_firstTeam < 1 || sub.m_lastTeam >= 70) return false;
        // A sub-league of divisions met its own division more often.
        if (sub.m_divisionCount > 1) return false;
        covered += teams;
    }
    if (covered != g_league->m_teamCount || covered / 2 > 40) return false;
    int row = 0;
    for (int s = 0; s < count; ++s) {
        const CSubLeague& sub = g_league->m_subLeagues[s];
        const int teams = sub.m_lastTeam - sub.m_firstTeam + 1;
        const auto at = [&](int turn, int place) {
            return place == 0 ? sub.m_firstTeam : sub.m_firstTeam + 1 + (place - 1 + turn) % (teams - 1);
        };
        int turn = 0;
        long long fewest = -1;
        for (int t = 0; t < teams - 1; ++t) {
            long long met = 0;
            for (int place = 0; place < teams / 2; ++place) met += m_timesMet[at(t, place)][at(t, teams - 1 - place)];
            if (fewest < 0 || met < fewest) fewest = met, turn = t;
        }
        for (int place = 0; place < teams / 2; ++place) {
            const int home = at(turn, place), visitor = at(turn, teams - 1 - place);
            // ChooseHosts evens the hosts out over the season.
            m_pairs[row][0] = home;
            m_pairs[row][1] = visitor;
            m_paired[home] = m_paired[visitor] = 1;
            ++row;
        }
    }
    return true;
}

int CScheduleGenerator::FirstFreeTeam(int subLeague) {
    const CSubLeague& sub = g_league->m_subLeagues[subLeague];
    for (int t = sub.m_firstTeam; t <= sub.m_lastTeam && t < 70; ++t)
        if (t > 0 && !m_paired[t]) return t;
    return 0;
}

int CScheduleGenerator::LeastMetOpponent(int team, int subLeague) {
    const CSubLeague& sub = g_league->m_subLeagues[subLeague];
    int best = 0;
    int bestCount = 100;
    for (int t = sub.m_firstTeam; t <= sub.m_lastTeam && t < 70; ++t) {
        if (m_paired[t]) continue;
        if (m_timesMet[t][team] <= bestCount) {
            best = t;
            bestCount = m_timesMet[t][team];
        }
    }
    return best;
}

bool CScheduleGenerator::UnderMatchupLimit(int candidate, int other, int subLeague) {
    const CSubLeague& sub = g_league->m_subLeagues[subLeague];
    const int teams = sub.m_lastTeam - sub.m_firstTeam + 1;
    if (teams <= 0) return true;
    return m_timesMet[candidate][other] <= RoundHalfUp(static_cast<double>(m_games[candidate]) / teams);
}

void CScheduleGenerator::AddGameToDay(int home, int visitor, CScheduleDay* day) {
    for (CScheduledGame& slot : day->m_games) {
        if (slot.m_gameId != 0) continue;
        slot.m_homeTeam = static_cast<uint8_t>(home);
        slot.m_visitorTeam = static_cast<uint8_t>(visitor);
        slot.m_gameId = TakeGameId(*g_league);
        return;
    }
}

bool CScheduleGenerator::AllTeamsPaired() {
    for (int t = 1; t <= g_league->m_teamCount && t < 70; ++t)
        if (!m_paired[t]) return false;
    return true;
}

bool CScheduleGenerator::AllTeamsHaveGames() {
    for (int t = 1; t <= g_league->m_teamCount && t < 70; ++t)
        if (m_games[t] < m_numberOfGames) return false;
    return true;
}

void CScheduleGenerator::GenerateSchedule() {
    ShowPleaseWait("GENERATING SCHEDULE");
    // The old schedule erased, the new one written day by day and the
    // league's season that goes with it are one save: a program stopped
    // halfway keeps the old schedule whole.
    RunAsOneSave([this] {
        WriteSeason();
        g_league->Save();
    });
}

void CScheduleGenerator::WriteSeason() {
    g_league->EraseSchedule();
    // The erased schedule holds no all-star game; a day left standing would
    // wait for a game that never comes. The break below sets it again.
    g_league->m_allStarDay = 0;
    CScheduleDay* day = new CScheduleDay;
    int d = g_league->m_openingDay;
    int played = 0;
    int left = 0;
    bool allStarDone = false;
    const int half = m_numberOfGames / 2;
    // A league whose structure leaves a team unpaired forever, or whose days
    // run out, must not keep the generator busy without end.
    int guard = 0;
    for (;;) {
        // The schedule holds the days of one year: a season that does not fit
        // ends on its last day instead of writing past it.
        if (d > 365) break;
        const bool newRound = left == 0;
        if (newRound) {
            for (auto& pair : m_pairs) pair[0] = pair[1] = 0;
            for (uint8_t& mark : m_paired) mark = 0;
            if (m_allStarBreak && half == played) d += 3;
            left = m_typicalSeriesLength;
            if (RandomInt(5) == 1) ++left;
            if (RandomInt(5) == 1) --left;
            if (m_numberOfGames - played < 5) left = 2;
            if (m_numberOfGames - played < 3) left = 1;
            if (m_allStarBreak) {
                const int h = half - played;
                if (h > 0 && h < 6 && h < left) left = h;
            }
            const int before = played;
            played += left;
            if (played > m_numberOfGames) {
                left = m_numberOfGames - before;
                played = m_numberOfGames;
            }
            int row = 0;
            int pairings = 0;
            const bool inTurns = m_evenOpponents && PairInTurns();
            while (!inTurns && !AllTeamsPaired() && pairings++ < 200) {
                int s = LeagueWithFreeTeams();
                const int home = PickHomeTeam(s);
                m_paired[home] = 1;
                s = LeagueWithFreeTeams();
                const int visitor = PickVisitor(s, home);
                if (InTables(visitor)) m_paired[visitor] = 1;
                if (row < 40) {
                    m_pairs[row][0] = home;
                    m_pairs[row][1] = visitor;
                    ++row;
                }
            }
        }
        // A new round's hosts are chosen once for its series; a round whose
        // series length came out at 0 or less is played again day after day
        // and chooses its hosts afresh each day.
        if (newRound || left <= 0) ChooseHosts();
        *day = CScheduleDay();
        day->Load(d);
        for (int row = 0; row < 40; ++row) {
            const int home = m_pairs[row][0];
            const int visitor = m_pairs[row][1];
            if (home == 0 || visitor == 0) continue;
            const int host = m_hostIsVisitor[row] ? visitor : home;
            const int guest = m_hostIsVisitor[row] ? home : visitor;
            AddGameToDay(host, guest, day);
            ++m_hosted[host];
            ++m_visited[guest];
            ++m_games[home];
            ++m_games[visitor];
            ++m_homeGames[home];
            ++m_awayGames[visitor];
            ++m_timesMet[home][visitor];
            ++m_timesMet[visitor][home];
        }
        day->Save(d);
        --left;
        if (m_allStarBreak && half == played && !allStarDone && d + 2 <= 365) {
            d += 2;
            *day = CScheduleDay();
            day->Load(d);
            if (g_league->m_subLeagueCount == 2) {
                day->m_games[0].m_gameId = CScheduledGame::kAllStarGameId;
                g_league->m_allStarDay = d;
            }
            day->Save(d);
            allStarDone = true;
            ++d;
        }
        ++d;
        if (left == 0 && RandomInt(3) == 1) ++d;
        if (AllTeamsHaveGames() || ++guard > 2000) break;
    }
    delete day;
    g_league->m_gamesPerSeason = static_cast<int16_t>(m_numberOfGames);
}
