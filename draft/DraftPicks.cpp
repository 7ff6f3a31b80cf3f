// Computer draft picks and the recording of every pick.
#include <cstring>

#include "data/Globals.h"
#include "data/League.h"
#include "draft/DraftScreen.h"
#include "draft/DraftServices.h"
#include "ui/Comparators.h"
#include "ui/OneSave.h"
#include "ui/helpers/Helpers.h"
#include "ui/helpers/NameTables.h"
#include "ui/toolkit/MessageBox.h"
#include "ui/toolkit/Screen.h"

namespace {

CString Bounded(const char* text, size_t size) { return CString(text, static_cast<int>(strnlen(text, size))); }

CString PickText(const CPlayer& p) {
    return PositionAbbrev(p.m_position) + " " + Bounded(p.m_firstName, sizeof p.m_firstName) + " " +
           Bounded(p.m_lastName, sizeof p.m_lastName);
}

// Counts of the working list by group 2..13 (pitchers by role); a pitcher
// without a role 1..3 counts nowhere.
void CountGroups(const CTeam& team, int have[16], bool youngOnly) {
    for (int g = 0; g < 16; ++g) have[g] = 0;
    for (int i = 0; i < team.m_roster.GetSize(); ++i) {
        const CPlayer* p = team.m_roster[i];
        if (!p || (youngOnly && p->m_age >= 36)) continue;
        if (p->m_isPitcher) {
            if (p->m_pitcherRole >= 1 && p->m_pitcherRole <= 3) ++have[10 + p->m_pitcherRole];
        } else if (p->m_position >= 2 && p->m_position <= 10) {
            ++have[p->m_position];
        }
    }
}

}  // namespace

bool TeamLacksPosition(int position, const CTeam& team) {
    for (int i = 0; i < team.m_roster.GetSize(); ++i)
        if (team.m_roster[i] && team.m_roster[i]->m_position == position) return false;
    return true;
}

int DraftNeed(const CTeam& team) {
    int have[16];
    CountGroups(team, have, true);
    for (int g = 2; g <= 9; ++g)
        if (have[g] == 0) return g;
    if (have[11] < 6) return 11;
    if (have[12] < 5) return 12;
    if (have[13] == 0) return 13;
    for (int g = 2; g <= 9; ++g)
        if (have[g] < 2) return g;
    return 15;
}

void CDraftScreen::RecordPick(CTeam& team, CPlayer& player) {
    const CString city = Bounded(team.m_city, sizeof team.m_city);
    team.AddPlayer(player.m_id);
    CDraftState::AppendLog("1    " + city + " pick:  " + PickText(player));
}

bool CDraftScreen::MakePick(bool showMessage) {
    CDraftState& s = *m_state;
    const int onClock = s.TeamOnClock();
    if (onClock == 0) {
        ShowMessage("The draft file is damaged !", "");
        return false;
    }
    // A pick is one save: the team, the player, the draft's place, its log
    // and the team's history, and at the draft's end the rosters and the
    // league.
    return ChangeDraftAsOneSave([&] { PickForTeamOnClock(onClock, showMessage); });
}

void CDraftScreen::PickForTeamOnClock(int onClock, bool showMessage) {
    CDraftState& s = *m_state;
    m_team = new CTeam;
    CTeam& team = *m_team;
    team.Load(onClock);
    team.LoadOrganization();
    s.SortPool();
    const int noDh = PlaysWithDh(team) ? 0 : 1;
    const int poolSize = g_draftPool.GetSize();
    CPlayer* candidate = nullptr;

    if (s.m_rookieDraft) {
        for (int attempt = 1; attempt <= 100 && !candidate; ++attempt) {
            int index = 0;
            if (attempt >= 27) index = RandomInt(15) - 1;
            if (index >= poolSize) index = RandomInt(poolSize) - 1;
            const int need = DraftNeed(team);
            if (s.m_round == 1 && CoinFlip()) {
                index = 15;
                // Past the end of a small pool the clip just above applies again.
                if (index >= poolSize) index = RandomInt(poolSize) - 1;
            }
            candidate = need == 15 ? g_draftPool[index] : s.BestForNeed(need);
            if (candidate && OrganisationGroupFull(team, PositionGroup(candidate))) candidate = nullptr;
        }
    } else if (s.m_round <= 3) {
        for (int attempt = 1; attempt <= 200 && !candidate; ++attempt) {
            int index = RandomInt(3) - 1;
            if (attempt >= 27) index = RandomInt(10) - 1;
            if (index >= poolSize) index = 0;
            // An empty pool has no player at any index: the draws still run,
            // and the pick falls to the fallback below.
            CPlayer* p = g_draftPool[index];
            if (p && TeamLacksPosition(p->m_position, team)) candidate = p;
        }
        // No player at a missing position in 200 tries: the fallback below.
    } else {
        int have[16];
        CountGroups(team, have, false);
        if (s.m_round <= 19 - noDh) {
            int want[16];
            for (int g = 2; g <= 13; ++g) {
                int base = 1;
                if (g == 2) base = 2;
                if (g == 11 || g == 12) base = 4;
                want[g] = base - have[g];
            }
            for (int draws = 0;;) {
                int g = RandomInt(12) + 1;
                ++draws;
                if (RandomInt(6) == 1 && have[11] < 4) g = 11;
                if (g == 10 && noDh) continue;
                if (g == 12 && have[12] - have[11] >= -2) g = 11;
                if (g == 13 && have[11] < 3) continue;
                if (g == 12 && have[13] == 0) g = 13;
                if (want[g] > 0 || draws > 500) {
                    candidate = s.BestForNeed(g);
                    break;
                }
            }
        } else if (s.m_round <= 32 - noDh) {
            int want[16];
            for (int g = 2; g <= 13; ++g) {
                int base = 2;
                if (g == 2) base = 3;
                if (g == 10) base = 1;
                if (g == 11 || g == 12) base = 6;
                want[g] = base - have[g];
            }
            for (int draws = 0;;) {
                int g = RandomInt(12) + 1;
                ++draws;
                if (g == 10 && noDh) continue;
                if (g == 12 && have[11] < 5) g = 11;
                if (want[g] > 0 || draws > 500) {
                    candidate = s.BestForNeed(g);
                    break;
                }
            }
        } else {
            candidate = s.BestForNeed(15);
        }
    }
    if (!candidate) candidate = s.BestForNeed(15);

    if (candidate) {
        candidate->m_isFreeAgent = 0;
        candidate->Save(candidate->m_id);
        const CString city = Bounded(team.m_city, sizeof team.m_city);
        RecordPick(team, *candidate);
        if (showMessage) ShowMessage(city + " picks", PickText(*candidate));
        if (s.m_round == 1) team.AppendHistory("6 Draft Picks :");
        team.AppendHistory("1    Round " + IntToText(s.m_round) + " pick:  " + PickText(*candidate));
    } else {
        CDraftState::AppendLog("1    NO PICK !!!");
    }
    team.m_roster.RemoveAll();
    team.Save(team.m_number);
    delete m_team;
    m_team = nullptr;
    BuildDraftPool();
    s.AdvancePick();
    s.Save();
}

bool CDraftScreen::ChangeDraftAsOneSave(const std::function<void()>& change) {
    if (RunAsOneSaveHolding(change, *m_state)) return true;
    // Undone, the players are as the files hold them: so is the pool.
    BuildDraftPool();
    return false;
}

// The picks of a round, or of the draft, are one save.
void CDraftScreen::FinishRound() {
    const int round = m_state->m_round;
    ChangeDraftAsOneSave([&] {
        while (!m_state->m_finished && m_state->m_round == round)
            if (!MakePick(false)) break;
    });
}

void CDraftScreen::FinishDraft() {
    ChangeDraftAsOneSave([&] {
        while (!m_state->m_finished)
            if (!MakePick(false)) break;
    });
}

void CDraftScreen::HandPick() {
    CDraftState& s = *m_state;
    if (s.m_finished) return;
    DrawPromptLine("Select a player from the list.");
    const int id = m_list->PickPlayer();
    if (id == 0) return;
    if (id < 1 || id > g_allPlayers.GetSize()) return;
    if (s.TeamOnClock() == 0) {
        ShowMessage("The draft file is damaged !", "");
        return;
    }
    m_team = new CTeam;
    m_team->Load(s.TeamOnClock());
    CPlayer* player = g_allPlayers[id - 1];
    const bool yes = AskYesNo("Sign " + Bounded(player->m_firstName, sizeof player->m_firstName) + " " +
                                  Bounded(player->m_lastName, sizeof player->m_lastName) + " ?",
                              "", FirstFocus::Yes);
    if (yes) {
        ChangeDraftAsOneSave([&] {
            player->m_isFreeAgent = 0;
            player->m_seasonsUnsigned = 0;
            player->Save(player->m_id);
            RecordPick(*m_team, *player);
            if (s.m_round == 1) m_team->AppendHistory("6 Draft Picks :");
            m_team->AppendHistory("1    Round " + IntToText(s.m_round) + " pick:  " + PickText(*player));
            // Written before the pick moves on, so that the end-of-draft
            // roster pass works on this team's new record and is not undone
            // by it.
            m_team->Save(m_team->m_number);
            s.AdvancePick();
            s.Save();
        });
    }
    // Declined, the club is as it was read: nothing of it is written.
    delete m_team;
    m_team = nullptr;
    BuildDraftPool();
    RebuildList();
}
