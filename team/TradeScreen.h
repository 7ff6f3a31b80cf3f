#pragma once

#include "platform/text/CObject.h"
#include "team/Trades.h"
#include "ui/toolkit/Button.h"

class CTeam;

// The user's own trade: up to five players a side between his team (A) and
// a team he chooses (B), with B's comments on every redraw and "Make Trade"
// while B agrees.
class CTradeScreen : public CObject {
public:
    explicit CTradeScreen(CTeam* offeringTeam);
    ~CTradeScreen() override;
    CTradeScreen(const CTradeScreen&) = delete;
    CTradeScreen& operator=(const CTradeScreen&) = delete;

    void Draw();
    void Run();
    void ShowComments();

    CButtonArray m_buttons;
    CTeam* m_offeringTeam;              // the opener's
    CTeam* m_receivingTeam = nullptr;   // owned; null until one is chosen
    CTradeProposal* m_proposal;         // owned
    int m_focus = 0;

private:
    void AddPlayer(CTeam* team, int32_t* side);
    void ChooseReceivingTeam();
    void DrawSide(const int32_t* side, int x, int clearX, int firstId);
};
