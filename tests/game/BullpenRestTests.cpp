#include <gtest/gtest.h>

#include "tests/game/BullpenTestSupport.h"

// A career club's computer manager rests the reliever who has pitched the
// last two days, three times in five or long, as real managers rest theirs,
// and in a game that is not close the man who pitched the day before; with
// the whole bullpen due a rest, the man least worked of late goes in.

// The setup men both pitched the day before: in the eighth of a close game
// one of them goes in, in a game of five runs the middle relievers take it
// and the setup men are kept for a close one.
TEST(BullpenRest, InAGameThatIsNotCloseTheSetupMenOfYesterdayAreKept) {
    for (int margin : {1, 5}) {
        SCOPED_TRACE(testing::Message() << "margin " << margin);
        GameSituation s;
        CGame& g = s.Game();
        g_league->m_replayMode = 0;
        CTeam* team = FreshBullpen(g);
        g.m_inning = 8;
        g.m_runs[0] = 2 + margin;
        for (int slot : {12, 13}) {
            CPlayer* setup = team->FindPlayer(team->m_pitchingStaff[slot]);
            ASSERT_NE(setup, nullptr);
            SetWindow(setup, {0, 0, 0, 0, 15});
        }
        const int chosen = g.PickReliever(2, 2);
        const bool setupGoes = chosen == team->m_pitchingStaff[12] || chosen == team->m_pitchingStaff[13];
        EXPECT_EQ(setupGoes, margin == 1) << chosen;
    }
}

// Every man of the bullpen is due a rest: the one of a single long outing
// yesterday goes ahead of those of two days running, however his ratings
// stand; and a fresh man of the club outside the bullpen's roles goes ahead
// of them all.
TEST(BullpenRest, WithTheWholeBullpenDueARestTheLeastWorkedGoes) {
    GameSituation s;
    CGame& g = s.Game();
    g_league->m_replayMode = 0;
    CTeam* team = FreshBullpen(g);
    std::vector<CPlayer*> relievers;
    for (int i = 0; i < team->m_roster.GetSize(); ++i) {
        CPlayer* p = team->m_roster[i];
        if (p->m_isPitcher && p != g.m_currentPitchers[g.m_fieldingSide] && CTeam::IsNotInRotation(team, p->m_id))
            relievers.push_back(p);
    }
    ASSERT_GE(relievers.size(), 3u);
    // The man the club values least of its bullpen.
    CPlayer* least = relievers[0];
    for (CPlayer* p : relievers)
        if (p->m_valueRatings[0] < least->m_valueRatings[0]) least = p;
    for (CPlayer* p : relievers) SetWindow(p, {0, 0, 0, 20, 20});
    SetWindow(least, {0, 0, 0, 0, 35});
    EXPECT_EQ(g.PickReliever(1, 2), least->m_id);

    // A man of the club out of the bullpen's slots, fresh, goes first.
    CPlayer* spare = nullptr;
    for (CPlayer* p : relievers) {
        bool slotted = false;
        for (int slot = 5; slot <= 17; ++slot) slotted = slotted || team->m_pitchingStaff[slot] == p->m_id;
        if (!slotted && p != least) spare = p;
    }
    if (!spare) {
        spare = relievers[0] == least ? relievers[1] : relievers[0];
        for (int slot = 5; slot <= 17; ++slot)
            if (team->m_pitchingStaff[slot] == spare->m_id) team->m_pitchingStaff[slot] = 0;
    }
    SetWindow(spare, {0, 0, 0, 0, 0});
    EXPECT_EQ(g.PickReliever(1, 2), spare->m_id);
}
