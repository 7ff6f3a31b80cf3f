#include "team/TradeProposal.h"
#include "team/Trades.h"
#include "tests/contracts/OrganisationFixture.h"

namespace {

using TradeCover = OrganisationTest;

// The computer asks for or offers a fielder only while two other healthy
// players of his position stay in his organisation; pitchers and the
// designated hitter are not held back.
TEST_F(TradeCover, AFielderIsTradedOnlyWhileTwoHealthyOthersOfHisPositionStay) {
    struct Case {
        const char* name;
        int group;
        int others;          // other players of the group in the organisation
        bool injured;        // the first of them is hurt
        bool disabled;       // the first of them is on the disabled list
        bool picked;
    };
    const Case cases[] = {
        {"two others stay", 8, 2, false, false, true},
        {"one other stays", 8, 1, false, false, false},
        {"none stays", 6, 0, false, false, false},
        {"two others, one hurt", 8, 2, true, false, false},
        {"two others, one on the disabled list", 2, 2, false, true, false},
        {"three others, one hurt", 2, 3, true, false, true},
        {"the only designated hitter", 10, 0, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartAfresh();
        CPlayer* wanted = Batter(c.group, 310);
        for (int i = 0; i < c.others; ++i) {
            CPlayer* other = Batter(c.group, 200);
            if (i > 0) continue;
            if (c.injured) other->m_gameStatus = CPlayer::STATUS_INJURED;
            if (c.disabled) m_team.m_disabledList[0] = static_cast<uint16_t>(other->m_id);
        }
        for (int position = 2; position <= 9; ++position)
            if (position != c.group) Batter(position, 200);
        EXPECT_EQ(PickTradeTarget(c.group, &m_team, 300), c.picked ? wanted->m_id : 0);
    }
}

// A throw-in never takes the last healthy players of a position with him:
// those already named in the proposal count as gone.
TEST_F(TradeCover, AThrowInLeavesTwoHealthyPlayersOfHisPositionBehind) {
    CTeam receiver;
    receiver.m_number = 4;
    CPlayer* star = Batter(8, 400);  // signed for years: the group keeps a signed player
    star->m_contract.m_years = 3;
    CPlayer* traded = Batter(8, 300);
    CPlayer* cheap = Batter(8, 100);
    for (CPlayer* p : {star, traded, cheap}) p->m_age = 25;
    CTradeProposal proposal;
    proposal.m_givenByA[0] = traded->m_id;
    EXPECT_EQ(PickThrowIn(&m_team, &receiver, proposal), 0);

    CPlayer* another = Batter(8, 250);
    another->m_age = 25;
    EXPECT_EQ(PickThrowIn(&m_team, &receiver, proposal), cheap->m_id);
}

}  // namespace
