/*
 * Lets the user put together a trade between his team and one he chooses, and carry it out. Run
 * turns a button's command into a change of the proposal and then calls Draw, which rebuilds the
 * buttons and has ShowComments ask EvaluateTrade for the other team's view. The proposal is thus
 * judged anew after each change, and "Make Trade" is offered only on an accepted verdict. Cancel
 * or a trade ends Run.
 */
#include "team/TradeScreen.h"

#include <memory>

#include "data/League.h"
#include "data/Player.h"
#include "data/Team.h"
#include "setup/ChooserScreens.h"
#include "platform/input/InputSource.h"
#include "team/ChoosePlayerScreen.h"
#include "team/TeamScreenCommon.h"
#include "ui/helpers/Helpers.h"
#include "ui/helpers/NameTables.h"
#include "ui/toolkit/Display.h"
#include "ui/toolkit/Drawing.h"
#include "ui/toolkit/MessageBox.h"
#include "ui/toolkit/Mouse.h"
#include "ui/toolkit/Screen.h"

namespace {

// Ids start at 1 and index the league's list one lower; 0, an empty slot, gives null.
CPlayer* PlayerOfId(int id) { return id >= 1 && id <= g_allPlayers.GetSize() ? g_allPlayers[id - 1] : nullptr; }

CString Name(const CPlayer& p) { return p.FirstName() + " " + p.LastName(); }

void Text(int x, int y, const CString& text, int color, int align = 0) {
    SelectFontIndex(5);
    SetTextColorIndex(color);
    SetTextAlignment(align);
    DrawTextAt(x, y, text);
}

constexpr int kBlack = 0;
constexpr int kDarkBlue = 1;
constexpr int kRed = 2;

}  // namespace

CTradeScreen::CTradeScreen(CTeam* offeringTeam) : m_offeringTeam(offeringTeam), m_proposal(new CTradeProposal) {
    // The proposal must carry team A's number before EvaluateTrade sees it, as the teams are
    // loaded from these numbers.
    m_proposal->m_teamA = m_offeringTeam->m_number;
    Draw();
}

CTradeScreen::~CTradeScreen() {
    m_buttons.DeleteAll();
    delete m_proposal;
    delete m_receivingTeam;
}

void CTradeScreen::ShowComments() {
    // Without a second team and a player on both sides there is nothing to judge, and so no
    // comment and no "Make Trade".
    if (!m_receivingTeam || m_proposal->CountSide(1) == 0 || m_proposal->CountSide(2) == 0) return;
    const CTradeVerdict verdict = EvaluateTrade(*m_proposal);
    g_colorIndex = 100;
    FillRectangle(200, 300, 600, 450);
    Text(400, 310, TeamText(m_receivingTeam->m_city, 50) + " Comments :", kDarkBlue, 6);
    if (verdict.m_accepted) {
        Text(400, 330, "That's a good offer !", kBlack, 6);
        // Added before Draw adds its own buttons, so it stands first in the array and gets the
        // focus there.
        m_buttons.Add(new CButton(300, 490, 500, 530, 4, 0, "Make Trade"));
    }
    int y = 330;
    auto line = [&](const CString& text) {
        Text(400, y, text, kBlack, 6);
        y += 17;
    };
    if (verdict.m_code == 1) line("This trade would hurt our team !");
    if (verdict.m_code == 2) line("We cannot afford the contracts of the offered players !");
    // m_reasons holds ten entries: 0 to 4 for the slots of side A, 5 to 9 for those of side B.
    for (int i = 0; i < CTradeProposal::kSideSlots; ++i)
        if (verdict.m_reasons[i] == 1)
            if (const CPlayer* p = PlayerOfId(m_proposal->m_givenByA[i])) line("We don't need " + Name(*p) + ".");
    // Two passes, so that the refusals of reason 2 are listed before those of reason 3, whatever
    // their slots.
    for (int reason = 2; reason <= 3; ++reason)
        for (int i = 0; i < CTradeProposal::kSideSlots; ++i)
            if (verdict.m_reasons[5 + i] == reason)
                if (const CPlayer* p = PlayerOfId(m_proposal->m_givenByB[i]))
                    line((reason == 2 ? "We won't trade " : "We cannot trade ") + Name(*p) + ".");
}

// Rows close up over empty slots, but the number and the command keep the slot's index. With slot
// 0 empty, the player of slot 1 stands in the first row as "Player 2" and his Clear button sends
// firstId + 1.
void CTradeScreen::DrawSide(const int32_t* side, int x, int clearX, int firstId) {
    int y = 110;
    for (int i = 0; i < CTradeProposal::kSideSlots; ++i) {
        const CPlayer* p = PlayerOfId(side[i]);
        if (!p) continue;
        Text(x, y, "Player " + IntToText(i + 1) + " :", kBlack);
        Text(x + 68, y, PositionAbbrev(p->m_position) + " " + Name(*p), kDarkBlue);
        m_buttons.Add(new CButton(clearX, y, clearX + 45, y + 20, firstId + i, 0, "Clear"));
        y += 22;
    }
}

void CTradeScreen::Draw() {
    DrawTeamScreenFrame("Player Trade");
    // Has to come before ShowComments, which may add a button of its own.
    m_buttons.DeleteAll();
    ShowComments();

    BlitSurface(g_bmpSchedb1, 100, 80, 280, 180, 0);
    Text(105, 85, "Offering Team :", kBlack);
    Text(230, 85, TeamText(m_offeringTeam->m_city, 50), kDarkBlue);
    g_colorIndex = kRed;
    DrawLine(102, 105, 378, 105);
    DrawSide(m_proposal->m_givenByA, 110, 330, 10);
    m_buttons.Add(new CButton(110, 230, 200, 250, 1, 0, "Add Player"));

    BlitSurface(g_bmpSchedb1, 420, 80, 280, 180, 0);
    m_buttons.Add(new CButton(427, 83, 540, 103, 3, 0, "Receiving Team :"));
    Text(550, 85, m_receivingTeam ? TeamText(m_receivingTeam->m_city, 50) : CString("None Selected !"), kDarkBlue);
    g_colorIndex = kRed;
    DrawLine(422, 105, 698, 105);
    DrawSide(m_proposal->m_givenByB, 430, 650, 20);
    m_buttons.Add(new CButton(430, 230, 540, 250, 2, 0, "Add Player"));
    m_buttons.Add(new CButton(300, 540, 500, 560, ID_BACK, 0, "Cancel"));

    m_buttons[0]->ShowFocus();
    m_focus = 0;
    ShowMouse();
    PresentBackBuffer();
}

// Side is one of the proposal's two id arrays and is changed in place. A cancelled choice, id 0,
// leaves it as it was.
void CTradeScreen::AddPlayer(CTeam* team, int32_t* side) {
    int id = 0;
    {
        auto chooser = std::make_unique<CChoosePlayerScreen>(team);
        id = chooser->Run();
    }
    if (id == 0) return;
    for (int i = 0; i < CTradeProposal::kSideSlots; ++i) {
        if (side[i] == id) {
            ShowMessage("Player is already in the list !", "");
            return;
        }
    }
    // The first empty slot is taken, so a slot cleared in the middle is filled again before later
    // ones. A full side stays unchanged.
    for (int i = 0; i < CTradeProposal::kSideSlots; ++i) {
        if (side[i] == 0) {
            side[i] = id;
            return;
        }
    }
}

void CTradeScreen::ChooseReceivingTeam() {
    const int number = ChooseTeam("Choose Team");
    if (number == m_offeringTeam->m_number) {
        // A trade with oneself would enter every player twice.
        ShowMessage("You cannot trade with your own team !", "");
    } else if (number > 0) {
        // One team object serves for later choices too; it is loaded over and freed in the
        // destructor.
        if (!m_receivingTeam) m_receivingTeam = new CTeam;
        m_receivingTeam->Load(number);
        m_proposal->m_teamB = number;
    }
    // Reached whatever the answer was. Ids picked from one club would not belong to the next, and
    // SoundAgainst would turn such a trade down.
    for (int32_t& id : m_proposal->m_givenByB) id = 0;
}

void CTradeScreen::Run() {
    CWaitingScreen waiting("CTradeScreen");
    for (;;) {
        // Reset on each pass, so that a pass without a click or key reads 0 and falls through to
        // the continue below.
        g_pressedCommand = 0;
        PollMouse();
        if (g_mouseCursor.IsLeftDown()) CheckClickButtons(m_buttons);
        HandleButtonKey(TakeKeyDown(), m_buttons, m_focus);
        const int command = g_pressedCommand;
        if (command == ID_BACK) {
            g_pressedCommand = 0;
            return;
        }
        if (command == 4) {
            // ExecuteTrade loads and saves team objects of its own. m_offeringTeam still holds the
            // roster from before the trade, and the screen closes at once.
            ExecuteTrade(*m_proposal);
            g_pressedCommand = 0;
            return;
        }
        if (command == 1) {
            AddPlayer(m_offeringTeam, m_proposal->m_givenByA);
        } else if (command == 2) {
            if (!m_receivingTeam) ShowMessage("Choose a Team first !", "");
            else AddPlayer(m_receivingTeam, m_proposal->m_givenByB);
        } else if (command == 3) {
            ChooseReceivingTeam();
        } else if (command >= 10 && command <= 14) {
            // Commands 10 to 14 are side A's slots, as DrawSide numbered them: 12 empties slot 2.
            // Side B uses 20 to 24.
            m_proposal->m_givenByA[command - 10] = 0;
        } else if (command >= 20 && command <= 24) {
            m_proposal->m_givenByB[command - 20] = 0;
        } else {
            // Nothing to act on, so no redraw: Draw would load both teams and judge the trade
            // again.
            continue;
        }
        Draw();
    }
}
