/*
 * Tests of the draft's state: its 300-byte record, its file in the league folder, the order of
 * picks, the draft log and the pool of eligible players. Most tests set the round, pick and number
 * of rounds by hand, then let AdvancePick move the state on and check the slots, flags or log text
 * it leaves. The league, the player list and the draft pool are globals, so a test adds its
 * players before it advances a pick or builds the pool.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <utility>

#include "draft/DraftState.h"
#include "platform/files/Path.h"
#include "tests/draft/DraftTestSupport.h"
#include "tests/support/CallerSave.h"
#include "ui/helpers/Helpers.h"

namespace {

TEST(DraftRecord, IsThreeHundredBytesWithEveryFieldAtItsOffset) {
    CDraftState s;
    // The low byte of each slot's value is its index, so a shifted slot shows: slot 70 holds
    // 0x01020345, whose first stored byte is 0x45, or 69.
    for (int k = 0; k < CDraftState::kSlots; ++k) s.m_order[k] = 0x01020300 + k;
    s.m_round = 0x11121314;
    s.m_pick = 0x21222324;
    s.m_rounds = 0x31323334;
    s.m_serpentine = 0x41;
    s.m_started = 0x42;
    s.m_reverse = 0x43;
    s.m_finished = 0x44;
    s.m_careerDraft = 0x45;
    s.m_rookieDraft = 0x46;
    const std::vector<unsigned char> b = EncodeRecord(s, CDraftState::kSize);
    ASSERT_EQ(b.size(), 300u);
    EXPECT_EQ(b[0], 0x00);
    EXPECT_EQ(b[3], 0x01);
    EXPECT_EQ(b[4 * 69], 69);  // slot 70
    // The 70 four-byte slots end at 280, where m_round begins. Its low byte 0x14 comes first and
    // its high byte 0x11 last, at 283. The six flags take one byte each from 292, and two zero
    // bytes fill the record to 300.
    const std::pair<int, int> bytes[] = {{280, 0x14}, {283, 0x11}, {284, 0x24}, {288, 0x34}, {292, 0x41},
                                         {293, 0x42}, {294, 0x43}, {295, 0x44}, {296, 0x45}, {297, 0x46},
                                         {298, 0},    {299, 0}};
    for (auto [offset, value] : bytes) EXPECT_EQ(b[offset], value) << offset;
    CDraftState back;
    DecodeRecord(back, b.data(), CDraftState::kSize);
    EXPECT_EQ(back.m_order[69], 0x01020300 + 69);
    EXPECT_EQ(back.m_rounds, 0x31323334);
    EXPECT_EQ(back.m_rookieDraft, 0x46);
}

// The league member is built anew for each test, so files and players left by one test do not
// count in the next.
class DraftStateFile : public ::testing::Test {
protected:
    DraftLeague league;
};

TEST_F(DraftStateFile, SavedStateReloadsAndAMissingOrShortFileKeepsTheRest) {
    CDraftState fresh;
    fresh.m_round = 77;
    fresh.Load();  // no draft.dat yet
    EXPECT_EQ(fresh.m_round, 77);

    CDraftState s;
    s.m_order[0] = 3;
    s.m_order[1] = 1;
    s.m_round = 2;
    s.m_pick = 4;
    s.m_rounds = 5;
    s.m_serpentine = 1;
    s.m_started = 1;
    InCallerSave([&] { s.Save(); });
    EXPECT_EQ(league.File("draft.dat").size(), 300u);
    CDraftState back;
    back.Load();
    // Comparing the encoded bytes covers every stored field at once.
    EXPECT_EQ(EncodeRecord(back, 300), EncodeRecord(s, 300));

    // A damaged, shorter file replaces only the bytes it holds: damage from
    // outside the program, which no save of its own made.
    std::ofstream(ResolvePath(LeagueFilePath("draft.dat")), std::ios::binary | std::ios::trunc)
        .write("\x09\0\0\0\x08\0\0\0", 8);
    // The eight bytes hold two slots, 9 and 8. m_rounds lies at offset 288, past the end of the
    // data, so it must keep its 40.
    CDraftState partial;
    partial.m_rounds = 40;
    partial.Load();
    EXPECT_EQ(partial.m_order[0], 9);
    EXPECT_EQ(partial.m_order[1], 8);
    EXPECT_EQ(partial.m_rounds, 40);
}

// The slot of every pick until the draft ends.
std::vector<int> RunToEnd(CDraftState& s) {
    std::vector<int> slots;
    // The limit of 100 picks ends the loop even if m_finished is never set.
    while (!s.m_finished && slots.size() < 100) {
        slots.push_back(s.m_pick);
        InCallerSave([&] { s.AdvancePick(); });
    }
    return slots;
}

TEST_F(DraftStateFile, StraightAndSerpentineRoundsRunTheirSlots) {
    // Nobody signs this player, so the pool never runs dry and only the round count can end the
    // draft.
    league.FreeAgent("Al", "Amateur", 6, 300);
    struct Case {
        int serpentine, rounds;
        std::vector<int> slots;
    } cases[] = {
        {0, 2, {1, 2, 3, 4, 1, 2, 3, 4}},
        {1, 3, {1, 2, 3, 4, 4, 3, 2, 1, 1, 2, 3, 4}},
        {0, 0, {1}},
        {1, -2, {1}},
    };
    for (const Case& c : cases) {
        // Set again for each case, because advancing the draft clears it.
        g_league->m_rookieDraftPending = 1;
        CDraftState s;
        s.m_round = 1;
        s.m_pick = 1;
        s.m_rounds = c.rounds;
        s.m_serpentine = static_cast<uint8_t>(c.serpentine);
        EXPECT_EQ(RunToEnd(s), c.slots) << c.serpentine << " " << c.rounds;
        EXPECT_EQ(s.m_started, 1);
        EXPECT_EQ(g_league->m_rookieDraftPending, 0);
    }
}

TEST_F(DraftStateFile, LogGetsOneHeaderBeforeEachLaterRound) {
    league.FreeAgent("Al", "Amateur", 6, 300);
    InCallerSave([&] { CDraftState::AppendLog("6  Round 1:"); });
    CDraftState s;
    s.m_round = 1;
    s.m_pick = 1;
    s.m_rounds = 2;
    RunToEnd(s);
    EXPECT_EQ(league.File("news\\draftlog.txt"), "6  Round 1:\n\n6 Round 2 :\n");
    // The round still counts up past the last one, but no header for round 3 is logged.
    EXPECT_EQ(s.m_round, 3);
}

TEST_F(DraftStateFile, PoolRulesForRookieAndAllPlayersDrafts) {
    CPlayer* amateur = league.FreeAgent("Al", "Amateur", 6, 300);
    CPlayer* veteran = league.FreeAgent("Vic", "Veteran", 2, 500, 8);
    CPlayer* retired = league.FreeAgent("Ray", "Retired", 3, 200);
    retired->m_retired = 1;

    g_league->m_draftInProgress = 0;
    BuildDraftPool();
    // A retired player keeps his free-agent flag; no team may draft him.
    ASSERT_EQ(g_draftPool.GetSize(), 1);
    EXPECT_EQ(g_draftPool[0], amateur);
    EXPECT_FALSE(IsDraftPoolEmpty());
    // The pool still holds him, so the emptiness check has to go by his flag and not by the pool's
    // size alone.
    amateur->m_isFreeAgent = 0;
    EXPECT_TRUE(IsDraftPoolEmpty());

    g_league->m_draftInProgress = 1;
    BuildDraftPool();
    ASSERT_EQ(g_draftPool.GetSize(), 1);
    EXPECT_EQ(g_draftPool[0], veteran);
    EXPECT_FALSE(IsDraftPoolEmpty());
    // The pool is global and would otherwise keep pointers to this test's players.
    g_draftPool.RemoveAll();
}

TEST_F(DraftStateFile, TheDraftEndsAsSoonAsNoEligiblePlayerIsLeft) {
    CPlayer* last = league.FreeAgent("Al", "Amateur", 6, 300);
    InCallerSave([&] { CDraftState::AppendLog("6  Round 1:"); });
    CDraftState s;
    s.m_round = 1;
    s.m_pick = 4;
    s.m_rounds = 5;
    last->m_isFreeAgent = 0;
    InCallerSave([&] { s.AdvancePick(); });  // the last pick of round 1 took the last player
    EXPECT_EQ(s.m_finished, 1);
    // The header of round 2 is written even though the draft ends on this same step.
    EXPECT_EQ(league.File("news\\draftlog.txt"), "6  Round 1:\n\n6 Round 2 :\n");
}

TEST_F(DraftStateFile, RandomOrderFillsExactlyTheTeamSlots) {
    CDraftState s;
    s.m_order[10] = 9;
    // Slot 1: 3; slot 2: 3 again (taken), then 1; slot 3: 4; slot 4: 2.
    ScriptRandomValues({RFor(4, 3), RFor(4, 3), RFor(4, 1), RFor(4, 4), RFor(4, 2)});
    s.RandomizeOrder();
    // Five draws fill four slots: the repeated 3 costs one more.
    EXPECT_EQ(ScriptedRandomValuesLeft(), 0);
    EXPECT_EQ(std::vector<int>(s.m_order, s.m_order + 5), (std::vector<int>{3, 1, 4, 2, 0}));
    EXPECT_EQ(s.m_order[10], 0);
    EXPECT_FALSE(s.IsTeamFree(2));
    EXPECT_TRUE(s.IsTeamFree(5));

    // With one team, slot 2 must go from 1 back to 0, so a shorter order leaves nothing of the
    // longer one.
    g_league->m_teamCount = 1;
    s.RandomizeOrder();
    EXPECT_EQ(s.m_order[0], 1);
    EXPECT_EQ(s.m_order[1], 0);
}

}  // namespace
