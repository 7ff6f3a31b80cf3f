/*
 * Lets the user move a club's players between the active roster, the three minor levels and the
 * disabled list, release them, or go on to signing, trading and filling the minors. The
 * constructor builds the five lists and draws; Run then turns clicks and keys into commands and
 * calls the matching move. A move changes the level lists inside one save and rebuilds the list
 * objects, and Run redraws afterwards. Screen lists count from 0 while the team's levels count
 * from 1, so each crossing between them adds or subtracts one.
 */
#include "team/TransactionsScreen.h"

#include <climits>
#include <memory>

#include "data/ClubMoves.h"
#include "data/League.h"
#include "data/Player.h"
#include "data/Team.h"
#include "platform/input/InputSource.h"
#include "platform/input/Messages.h"
#include "players/PlayerGeneration.h"
#include "playerscreen/PlayerScreen.h"
#include "team/FreeAgentScreen.h"
#include "team/Roster.h"
#include "team/TeamScreenCommon.h"
#include "team/TradeScreen.h"
#include "team/TeamChoosers.h"
#include "ui/OneSave.h"
#include "ui/helpers/Helpers.h"
#include "ui/toolkit/Display.h"
#include "ui/toolkit/Drawing.h"
#include "ui/toolkit/MessageBox.h"
#include "ui/toolkit/Mouse.h"
#include "ui/toolkit/Screen.h"

namespace {

struct ListPlace {
    int left, right;
};
const ListPlace kListPlaces[CTransactionsScreen::kLists] = {{10, 165}, {170, 325}, {330, 485}, {490, 645}, {650, 790}};

// Run tells the commands apart by these ids: 1 to 5 ask for a click on a player, the others act at
// once. An id changed here has to change in Run as well.
struct Command {
    int id;
    const char* caption;
    int left, top, right, bottom;
};
const Command kCommands[] = {
    {1, "Promote", 1, 570, 100, 600},          {2, "Demote", 101, 570, 200, 600},
    {3, "Put on DL", 201, 570, 300, 600},      {4, "Activate", 301, 570, 400, 600},
    {5, "Release", 401, 570, 500, 600},        {6, "Sign Free Agent", 501, 570, 630, 600},
    {7, "Trade", 631, 570, 700, 600},          {ID_BACK, "Back", 701, 570, 800, 600},
    {8, "Fill Minors with Fictional Players", 1, 52, 300, 75},
};

CString Name(const CPlayer& p) { return p.FirstName() + " " + p.LastName(); }

// A second title line keeps to its list's width: an affiliate's name as long
// as a town and a nickname make it is cut short before it meets the next.
constexpr int kTitleWidth = 154;

// Sets colour and alignment on every call but leaves the font alone, so the caller must have
// selected one before.
void Centred(int x, int y, const CString& text, int color) {
    SetTextColorIndex(color);
    SetTextAlignment(6);
    DrawShadowText(x, y, text);
}

}  // namespace

// With 162 games in the season, 62 played, a salary of 810,000 and 3 years left, the remaining 100
// games cost 500,000 and the two further years 1,620,000, together 2,120,000.
long long ReleaseCharge(const CTeam& team, int gamesPerSeason, int salary, int yearsLeft) {
    long long charge = 0;
    // A season of no games would divide by zero; the current year then costs nothing.
    if (gamesPerSeason > 0) {
        const long long gamesLeft = gamesPerSeason - team.m_gamesPlayed;
        // The product is formed in long long before the cast: 162 games at 20,000,000 make
        // 3,240,000,000, more than an int holds.
        charge = RoundHalfUp(static_cast<double>(gamesLeft * salary) / gamesPerSeason);
    }
    if (yearsLeft > 1) charge += static_cast<long long>(yearsLeft - 1) * salary;
    return charge;
}

// The lists come first because Draw calls into each of them without a null check.
CTransactionsScreen::CTransactionsScreen(CTeam* team) : m_team(team) {
    RebuildLists();
    Draw();
}

CTransactionsScreen::~CTransactionsScreen() {
    m_buttons.DeleteAll();
    for (CPlayerList*& list : m_lists) {
        delete list;
        list = nullptr;
    }
}

// Frees the old list objects before making new ones; on the first call they are null, which delete
// accepts. It does not draw, so the caller has to follow it with Draw before the change is seen.
void CTransactionsScreen::RebuildLists() {
    for (int i = 0; i < kLists; ++i) {
        delete m_lists[i];
        m_lists[i] = new CPlayerList(kListPlaces[i].left, 150, kListPlaces[i].right, 567, i, m_team, 1, 0);
    }
}

void CTransactionsScreen::Draw() {
    DrawTeamScreenFrame("Transactions");
    // The buttons are made anew on each drawing, so the focus has to return to the first one
    // below.
    m_buttons.DeleteAll();
    for (const Command& c : kCommands) m_buttons.Add(new CButton(c.left, c.top, c.right, c.bottom, c.id, 0, c.caption));
    SelectFontIndex(2);
    SetTextColorIndex(6);
    SetTextAlignment(0);
    DrawShadowText(400, 60, "Rosters :");
    SelectFontIndex(4);
    Centred(87, 125, "Active Roster", 6);
    Centred(87, 140, "(" + IntToText(m_team->CountActive()) + "/" + IntToText(g_league->m_activeRosterLimit) + ")", 6);
    Centred(247, 125, "Minors AAA", 7);
    Centred(247, 140, FitText("", TeamText(m_team->m_aaaAffiliate, 50), "", kTitleWidth), 7);
    Centred(407, 125, "Minors AA", 7);
    Centred(407, 140, FitText("", TeamText(m_team->m_aaAffiliate, 50), "", kTitleWidth), 7);
    Centred(567, 125, "Minors A", 7);
    Centred(567, 140, FitText("", TeamText(m_team->m_aAffiliate, 50), "", kTitleWidth), 7);
    Centred(720, 125, "Disabled List", 2);
    m_buttons[0]->ShowFocus();
    m_focus = 0;
    ShowMouse();
    for (CPlayerList* list : m_lists) list->Draw();
    PresentBackBuffer();
}

// Gives the first nonzero id that a list reports for the click, or 0 when no list was hit; 0 can
// serve for this because it also marks an empty roster slot.
int CTransactionsScreen::ClickedPlayer() {
    for (CPlayerList* list : m_lists)
        if (const int id = list->HandleClick()) return id;
    return 0;
}

void CTransactionsScreen::ShowPlayer(int id) {
    CPlayer* player = m_team->FindPlayer(id);
    if (!player) return;
    ShowPlayerScreen(player, m_team);
    Draw();
}

// Used after the other screens and the player generator may have changed who belongs to the club:
// the organisation is read again first, so that the lists are rebuilt over the current players.
void CTransactionsScreen::Refresh() {
    m_team->LoadOrganization();
    RebuildLists();
    RunAsOneSave([&] { m_team->Save(m_team->m_number); });
}

void CTransactionsScreen::OpenTradeScreen() {
    // Month 7 still passes, so trades stay open through the last day of July.
    if (g_league->m_month >= 8) {
        ShowMessage("The trading deadline is July, 31th.", "Trades aren't allowed anymore !");
        return;
    }
    // The trade is carried out on the teams' records, which are read back
    // afterwards: the moves made here go to the record first, or reading it
    // back would undo them and leave a released player in the lists.
    RunAsOneSave([&] { m_team->Save(m_team->m_number); });
    auto screen = std::make_unique<CTradeScreen>(m_team);
    screen->Run();
    screen.reset();
    // The trade changed the stored record, not this object, so the club is read back before
    // Refresh loads its organisation and saves it.
    m_team->Load(m_team->m_number);
    Refresh();
}

void CTransactionsScreen::Run() {
    CWaitingScreen waiting("CTransactionsScreen");
    for (;;) {
        // Cleared on every pass, so that a command is carried out once and not again on the next
        // turn.
        g_pressedCommand = 0;
        PollMouse();
        if (g_mouseCursor.IsLeftDown()) {
            CheckClickButtons(m_buttons);
            // A click counts as a player click only when no button took it.
            if (g_pressedCommand == 0)
                if (const int id = ClickedPlayer()) ShowPlayer(id);
        }
        HandleButtonKey(TakeKeyDown(), m_buttons, m_focus);
        const int command = g_pressedCommand;
        if (command >= 1 && command <= 5) {
            DrawPromptLine("Click on a player ...");
            WaitForLeftClick();
            // The second click picks the player; a click beside the lists gives 0 and drops the
            // command, leaving only the redraw that removes the prompt.
            const int id = ClickedPlayer();
            if (id != 0) {
                switch (command) {
                case 1: Promote(id); break;
                case 2: Demote(id); break;
                case 3: PutOnDisabledList(id); break;
                case 4: Activate(id); break;
                default: Release(id); break;
                }
            }
            Draw();
        } else if (command == 6) {
            auto screen = std::make_unique<CFreeAgentScreen>(m_team);
            screen->Run();
            screen.reset();
            Refresh();
            Draw();
        } else if (command == 7) {
            OpenTradeScreen();
            Draw();
        } else if (command == 8) {
            if (AskYesNo("Are you sure ?", "", FirstFocus::Yes)) {
                // The players made and the club that takes them in are one save.
                ChangeTeamAsOneSave(m_team, [&] { GenerateMissingTeamPlayers(m_team); });
                Refresh();
            }
            Draw();
        } else if (command == ID_BACK) {
            RunAsOneSave([&] { m_team->Save(m_team->m_number); });
            // Cleared so that the Back press does not stay behind in the shared variable once this
            // screen has closed.
            g_pressedCommand = 0;
            return;
        }
    }
}

bool CTransactionsScreen::IsOnList(int id, int list) const { return !IsNotOnLevel(id, list + 1, m_team); }

// Takes the first slot holding 0. When there is none, the id is silently not stored, so callers
// check HasRoom before they remove the player from his old list.
void CTransactionsScreen::AddToList(int id, int list) {
    uint16_t* ids = TeamLevelList(m_team, list + 1);
    const int count = list == 4 ? CTeam::kDisabledSlots : CTeam::kRosterSlots;
    for (int i = 0; ids && i < count; ++i) {
        if (ids[i] == 0) {
            ids[i] = static_cast<uint16_t>(id);
            return;
        }
    }
}

// Writes 0 over each slot with this id and leaves the gap open; AddToList fills such gaps again.
void CTransactionsScreen::RemoveFromList(int id, int list) {
    uint16_t* ids = TeamLevelList(m_team, list + 1);
    const int count = list == 4 ? CTeam::kDisabledSlots : CTeam::kRosterSlots;
    for (int i = 0; ids && i < count; ++i)
        if (ids[i] == id) ids[i] = 0;
}

// The active roster is measured against the league's limit, the minors against their slots. The
// disabled list always answers false here; PutOnDisabledList does its own count.
bool CTransactionsScreen::HasRoom(int list) const {
    if (list == 0) return m_team->CountActive() < g_league->m_activeRosterLimit;
    // The leading 0 only keeps the index equal to the list number, since list 0 has already been
    // answered.
    const int counts[4] = {0, m_team->CountAaa(), m_team->CountAa(), m_team->CountA()};
    return list >= 1 && list <= 3 && counts[list] < CTeam::kRosterSlots;
}

// A player who is on none of the three minor lists is ignored. From AAA the only way up is the
// active roster, so no chooser appears; from AA or A the chosen level less one is the list, and a
// cancelled choice of 0 becomes -1.
void CTransactionsScreen::Promote(int id) {
    CPlayer* p = m_team->FindPlayer(id);
    int from = -1;
    for (int list = 1; list <= 3; ++list)
        if (IsOnList(id, list)) from = list;
    if (!p || from < 0) return;
    int to = 0;
    if (from == 2) to = ChooseRosterLevel("Promote him to :", true, true, false, false) - 1;
    else if (from == 3) to = ChooseRosterLevel("Promote him to :", true, true, true, false) - 1;
    if (to < 0) return;  // turned back at the chooser
    if (!HasRoom(to)) {
        ShowMessage("Selected Roster is full !", "");
        return;
    }
    // The move, its news and the contract it gives are one save.
    ChangeTeamAsOneSave(m_team, [&] {
        m_team->AppendTransactionNews("1    " + Name(*p) + " was promoted from " + LevelName(from + 1, m_team) + " to " +
                                      LevelName(to + 1, m_team) + ".");
        // A player reaching the active roster without the big league flag gets a one-year contract
        // at 100,000. One who has the flag keeps his terms, and his record needs no save here.
        if (to == 0 && !p->m_contract.m_bigLeague) {
            p->m_contract.m_bigLeague = 1;
            p->m_contract.m_salary = 100000;
            p->m_contract.m_years = 1;
            p->Save(id);
        }
        RemoveFromList(id, from);
        AddToList(id, to);
    });
    RebuildLists();
}

// The mirror of Promote, for lists 0 to 2, with only lower levels offered. The contract is left
// untouched, which is why Release can still charge a demoted player's salary.
void CTransactionsScreen::Demote(int id) {
    CPlayer* p = m_team->FindPlayer(id);
    int from = -1;
    for (int list = 0; list <= 2; ++list)
        if (IsOnList(id, list)) from = list;
    if (!p || from < 0) return;
    int to = 3;
    if (from == 0) to = ChooseRosterLevel("Demote him to :", false, true, true, true) - 1;
    else if (from == 1) to = ChooseRosterLevel("Demote him to :", false, false, true, true) - 1;
    else to = ChooseRosterLevel("Demote him to :", false, false, false, true) - 1;
    if (to < 0) return;  // turned back at the chooser
    if (to < 1 || !HasRoom(to)) {
        ShowMessage("Selected Roster is full !", "");
        return;
    }
    ChangeTeamAsOneSave(m_team, [&] {
        m_team->AppendTransactionNews("1    " + Name(*p) + " was sent down from " + LevelName(from + 1, m_team) + " to " +
                                      LevelName(to + 1, m_team) + ".");
        RemoveFromList(id, from);
        // His assignments with the club are dropped along with the move, as he leaves the level
        // they were made for.
        m_team->ClearAssignments(id);
        AddToList(id, to);
    });
    RebuildLists();
}

void CTransactionsScreen::PutOnDisabledList(int id) {
    CPlayer* p = m_team->FindPlayer(id);
    if (!p) return;
    if (p->m_injuryDays == 0) {
        ShowMessage(p->LastName() + " is not injured ! ", "");
        return;
    }
    if (m_team->CountDisabled() >= CTeam::kDisabledSlots) {
        ShowMessage("DL is full !", "");
        return;
    }
    // A player already on the disabled list, or on no level at all, is left as he is without a
    // message.
    if (IsOnList(id, 4) || m_team->GetPlayerLevel(id) == LEVEL_NONE) return;
    // The move, its news and the days he is out are one save.
    ChangeTeamAsOneSave(m_team, [&] {
        m_team->PutOnDisabledList(id);
        p->Save(id);
    });
    RebuildLists();
}

// The days still to serve are tested before membership, so a player with days left gets that
// message whichever list he is on. Unlike Promote, a full target roster ends this without a
// message.
void CTransactionsScreen::Activate(int id) {
    CPlayer* p = m_team->FindPlayer(id);
    if (!p) return;
    if (p->m_dlDays != 0) {
        ShowMessage(p->LastName() + " cannot be ", "activated yet.");
        return;
    }
    if (!IsOnList(id, 4)) {
        ShowMessage("This player is not on the DL !", "");
        return;
    }
    const int to = ChooseRosterLevel("Activate him to :", true, true, true, true) - 1;
    if (to < 0 || !HasRoom(to)) return;
    ChangeTeamAsOneSave(m_team, [&] {
        RemoveFromList(id, 4);
        m_team->AppendTransactionNews("1    " + Name(*p) + " was activated from the DL.");
        AddToList(id, to);
    });
    RebuildLists();
}

// Both questions start on No, and refusing either leaves the club unchanged. The second one, about
// the money, comes only when the league plays with finances.
void CTransactionsScreen::Release(int id) {
    CPlayer* p = m_team->FindPlayer(id);
    if (!p) return;
    if (!AskYesNo("Do you want to", "release " + Name(*p) + " ?", FirstFocus::No)) return;
    if (g_league->m_financesOn) {
        // The charge is his yearly salary, whether or not his contract flag
        // is set: a player sent down keeps the salary he is paid.
        const long long charge =
            ReleaseCharge(*m_team, g_league->m_gamesPerSeason, p->m_contract.m_salary, p->m_contract.m_years);
        // The formatter takes an int, so a larger charge is shown as the greatest int.
        const CString amount = charge > INT_MAX ? FormatThousands(INT_MAX) : FormatThousands(static_cast<int>(charge));
        if (!AskYesNo("An amount of $" + amount + " will be added", "to you player expenses ! Proceed ?", FirstFocus::No)) return;
        const long long expenses = m_team->m_playerExpenses + charge;
        // The sum is made in long long and held within int32_t, so the expenses stop at the limit
        // instead of wrapping round; NoteReleaseCharge still gets the full charge.
        m_team->m_playerExpenses = static_cast<int32_t>(expenses > INT_MAX ? INT_MAX : expenses < INT_MIN ? INT_MIN : expenses);
        NoteReleaseCharge(*m_team, charge);
    }
    // Copied before the removal, so the news line does not depend on the player object after
    // RemovePlayer has run.
    const CString name = Name(*p);
    // The player, the club without him and the news of it are one save.
    ChangeTeamAsOneSave(m_team, [&] {
        m_team->RemovePlayer(id, true);
        m_team->AppendNews("1    " + name + " has been released.");
    });
    m_team->LoadOrganization();
    RebuildLists();
}
