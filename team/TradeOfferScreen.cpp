#include <memory>

#include "data/Globals.h"
#include "data/League.h"
#include "data/Player.h"
#include "platform/input/InputSource.h"
#include "platform/input/Messages.h"
#include "playerscreen/PlayerScreen.h"
#include "data/Team.h"
#include "team/TradeOffers.h"
#include "ui/OneSave.h"
#include "ui/helpers/NameTables.h"
#include "ui/toolkit/Display.h"
#include "ui/toolkit/Drawing.h"
#include "ui/toolkit/MessageBox.h"
#include "ui/toolkit/Mouse.h"
#include "ui/toolkit/Screen.h"

namespace {

CPlayer* PlayerOfId(int id) { return id >= 1 && id <= g_allPlayers.GetSize() ? g_allPlayers[id - 1] : nullptr; }

void CentredShadow(int x, int y, const CString& text, int font, int color) {
    SelectFontIndex(font);
    SetTextColorIndex(color);
    SetTextAlignment(6);
    DrawShadowText(x, y, text);
}

}  // namespace

CTradeOfferScreen::CTradeOfferScreen(CTradeProposal* proposal) : m_proposal(proposal) { Draw(); }

CTradeOfferScreen::~CTradeOfferScreen() { m_buttons.DeleteAll(); }

void CTradeOfferScreen::Draw() {
    HideMouse();
    g_colorIndex = 1;
    FillRectangle(300, 170, 500, 210);
    g_colorIndex = 5;
    FillRectangle(300, 210, 500, 470);
    g_colorIndex = 100;
    DrawFrame(300, 170, 500, 470);
    CentredShadow(400, 180, "TRADE OFFER", 3, 7);
    CentredShadow(400, 215, GetTeamName(m_proposal->m_teamA) + " offers ...", 1, 6);
    m_buttons.DeleteAll();
    int y = 235;
    auto addSide = [&](const int32_t* side) {
        for (int i = 0; i < CTradeProposal::kSideSlots; ++i) {
            const CPlayer* p = PlayerOfId(side[i]);
            if (!p) continue;
            const CString caption = PositionAbbrev(p->m_position) + " " + p->FirstName() + " " + p->LastName();
            m_buttons.Add(new CButton(320, y, 480, y + 20, 100 + side[i], 0, caption));
            y += 21;
        }
    };
    addSide(m_proposal->m_givenByA);
    y += 3;
    CentredShadow(400, y, "For ...", 1, 6);
    y += 20;
    addSide(m_proposal->m_givenByB);
    m_buttons.Add(new CButton(325, 395, 475, 415, 1, 0, "Accept Offer"));
    m_buttons.Add(new CButton(325, 420, 475, 440, 2, 0, "Decline Offer"));
    m_buttons.Add(new CButton(325, 445, 475, 465, ID_BACK, 0, "Check Later Again"));
    m_buttons[0]->ShowFocus();
    m_focus = 0;
    ShowMouse();
}

int CTradeOfferScreen::Run() {
    CWaitingScreen waiting("CTradeOfferScreen");
    for (;;) {
        g_pressedCommand = 0;
        PollMouse();
        if (g_mouseCursor.IsLeftDown()) CheckClickButtons(m_buttons);
        HandleButtonKey(TakeKeyDown(), m_buttons, m_focus);
        const int command = g_pressedCommand;
        if (command == 1 || command == 2) {
            g_pressedCommand = 0;
            return command;
        }
        if (command == ID_BACK) {
            g_pressedCommand = 0;
            return 0;
        }
        // Player buttons carry 100 + the id; nothing else in that range.
        if (CPlayer* p = command > 100 ? PlayerOfId(command - 100) : nullptr) {
            ShowPlayerScreen(p, nullptr);
            Draw();
        }
    }
}

int ShowTradeOffers(int team) {
    int count = 0;
    for (int n = 1; n <= (count = ReadTradeOfferCount()); ++n) {
        auto offer = std::make_unique<CTradeProposal>();
        offer->Load(n);
        if (!offer->m_closed && offer->m_teamB == team) {
            auto screen = std::make_unique<CTradeOfferScreen>(offer.get());
            const int answer = screen->Run();
            screen.reset();
            if (answer == 1) {
                // The offer was judged when it was made; a player who has
                // moved since cannot be traded from where the offer says.
                // The trade and the offer's close are one save: undone, the
                // offer stays open, as the files hold it.
                RunAsOneSaveHolding([&] {
                    if (IsTradeStillPossible(*offer)) ExecuteTrade(*offer);
                    else ShowMessage("This offer cannot be carried out anymore:", "a player has moved since it was made.");
                    offer->m_closed = 1;
                    offer->Save(n);
                }, *offer);
            } else if (answer == 2) {
                // Declined: the offer's close is a save of its own.
                RunAsOneSave([&] {
                    offer->m_closed = 1;
                    offer->Save(n);
                });
            }
        }
        // An offer only read, or not this club's, stays as the file holds
        // it: nothing is written back.
    }
    return count;
}
