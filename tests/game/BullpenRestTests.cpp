#include <gtest/gtest.h>

#include "tests/game/GameTestSupport.h"

// A career club's computer manager rests the reliever who has pitched the
// last two days, three times in five or long, as real managers rest theirs,
// and in a game that is not close the man who pitched the day before; with
// the whole bullpen due a rest, the man least worked of late goes in.

namespace {

// The fielding club of a tied game with every pitcher out of its rotation
// fresh and available, the pitch windows of its men empty.
CTeam* FreshBullpen(CGame& g) {
    CTeam* team = g.m_teams[g.m_fieldingSide];
    for (int i = 0; i < team->m_roster.GetSize(); ++i) {
        CPlayer* p = team->m_roster[i];
        if (!p->m_isPitcher || p == g.m_currentPitchers[g.m_fieldingSide]) continue;
        std::fill(std::begin(p->m_recentPitchCounts), std::end(p->m_recentPitchCounts), 0);
        p->m_gameStatus = CPlayer::STATUS_AVAILABLE;
    }
    g.m_currentTeam = team;
    g.m_runs[0] = g.m_runs[1] = 2;
    g.m_inning = 9;
    return team;
}

void SetWindow(CPlayer* p, std::initializer_list<int> counts) {
    int i = 0;
    for (int n : counts) p->m_recentPitchCounts[i++] = static_cast<uint8_t>(n);
}

}  // namespace

// The closer of a save situation who pitched yesterday goes in again; after
// two days running his club's setup man goes in his place. A replay club
// uses its men by their real seasons, and its closer goes.
TEST(BullpenRest, TheCloserOfTwoDaysRunningRestsInACareerLeague) {
    struct Case {
        const char* what;
        bool replay, twoDays, closerGoes;
    } cases[] = {
        {"career league, closer pitched yesterday", false, false, true},
        {"career league, closer pitched the last two days", false, true, false},
        {"replay league, closer pitched the last two days", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameSituation s;
        CGame& g = s.Game();
        g_league->m_replayMode = c.replay ? 1 : 0;
        CTeam* team = FreshBullpen(g);
        CPlayer* closer = team->FindPlayer(team->m_pitchingStaff[16]);
        ASSERT_NE(closer, nullptr);
        if (c.twoDays)
            SetWindow(closer, {0, 0, 0, 14, 16});
        else
            SetWindow(closer, {0, 0, 0, 0, 16});
        const int chosen = g.PickReliever(3, 2);
        ASSERT_NE(chosen, 0);
        EXPECT_EQ(chosen == closer->m_id, c.closerGoes);
        if (!c.closerGoes) {
            EXPECT_TRUE(chosen == team->m_pitchingStaff[12] || chosen == team->m_pitchingStaff[13]) << chosen;
        }
    }
}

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
