#pragma once

#include "platform/text/CObject.h"
#include "team/TradeProposal.h"
#include "team/Trades.h"
#include "ui/toolkit/Button.h"

// The box that shows one stored computer offer to the user of the receiving
// team: the players offered, the players asked for, and the three answers.
class CTradeOfferScreen : public CObject {
public:
    explicit CTradeOfferScreen(CTradeProposal* proposal);
    ~CTradeOfferScreen() override;
    CTradeOfferScreen(const CTradeOfferScreen&) = delete;
    CTradeOfferScreen& operator=(const CTradeOfferScreen&) = delete;

    void Draw();
    // 1 Accept Offer, 2 Decline Offer, 0 Check Later Again or Esc.
    int Run();

    CButtonArray m_buttons;
    CTradeProposal* m_proposal;  // the caller's
    int m_focus = 0;
};

// Lets the user answer every open offer to the team; returns the record
// count of Trade.dat.
int ShowTradeOffers(int team);
