/*
 * Plays computer picks by calling MakePick, FinishRound and FinishDraft directly, and checks on
 * its own how DraftNeed names a team's weakest group. A pick test creates free agents, writes a
 * draft.dat, opens a CDraftScreen that reads it and fills the global g_draftPool with
 * BuildDraftPool. That order matters, because the state and the players have to exist before the
 * screen and the pool are built from them. Results are read back from the player's free-agent
 * flag, the team's organisation, the news files and the screen's m_state.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "draft/DraftScreen.h"
#include "platform/files/Path.h"
#include "tests/draft/DraftTestSupport.h"
#include "tests/support/HeadlessScreen.h"
#include "tests/support/CallerSave.h"
#include "ui/Comparators.h"

namespace {

class DraftPicks : public HeadlessScreenTest {
protected:
    DraftLeague league;

    void SetUp() override {
        HeadlessScreenTest::SetUp();
        PaintPanel(g_bmpEcke, 0x0010, 0xFFE0);
        PaintPanel(g_bmpEcke2, 0x18C6, 0x8410);
        PaintPanel(g_bmpSchedb1, 0xE71C, 0x8410);
        league.SetCity(1, "Rivertown");
        league.SetCity(2, "Bolton");
        league.SetCity(3, "Capston");
        league.SetCity(4, "Dunmore");
    }
    void TearDown() override {
        // The pool is global and outlives the test, so players left in it would still be there
        // when the next one starts.
        g_draftPool.RemoveAll();
        HeadlessScreenTest::TearDown();
    }

    // A draft.dat for teams 1..4 in order, at the given round.
    static void WriteState(int round, int rounds, bool rookie, bool career) {
        CDraftState s;
        // m_order counts from 0 but m_pick from 1: pick 1 belongs to m_order[0], which is team 1
        // here.
        for (int k = 0; k < 4; ++k) s.m_order[k] = k + 1;
        s.m_round = round;
        s.m_pick = 1;
        s.m_rounds = rounds;
        s.m_rookieDraft = rookie;
        s.m_careerDraft = career;
        InCallerSave([&] { s.Save(); });
    }

    // Zeroes the organisation and the four roster lists, 0 being an empty slot, and saves the team
    // under the number it was loaded from, so a test starts from a team that owns nobody.
    static void EmptyOrganisation(int number) {
        CTeam team;
        team.Load(number);
        for (uint16_t& id : team.m_organization) id = 0;
        for (uint16_t& id : team.m_activeRoster) id = 0;
        for (uint16_t& id : team.m_aaaRoster) id = 0;
        for (uint16_t& id : team.m_aaRoster) id = 0;
        for (uint16_t& id : team.m_aRoster) id = 0;
        InCallerSave([&] { team.Save(number); });
    }
};

TEST(DraftNeed, NamesTheFirstGroupShortOfYoungPlayers) {
    // Players of a working list: position, role, age.
    struct Profile {
        int position, role, age;
    };
    // Builds one CPlayer for each profile, hands the pointers to a local team and returns what
    // DraftNeed says of it. Only position 1 counts as a pitcher, so the role means nothing for the
    // others.
    auto needOf = [](std::vector<Profile> profiles) {
        CTeam team;
        std::vector<CPlayer*> owned;
        for (const Profile& s : profiles) {
            auto* p = new CPlayer;
            p->m_position = static_cast<int16_t>(s.position);
            p->m_isPitcher = s.position == 1;
            p->m_pitcherRole = static_cast<uint8_t>(s.role);
            p->m_age = static_cast<int16_t>(s.age);
            owned.push_back(p);
            team.m_roster.Add(p);
        }
        const int need = DraftNeed(team);
        // The roster holds plain pointers to these players; emptying it first means it never
        // points at deleted ones.
        team.m_roster.RemoveAll();
        for (CPlayer* p : owned) delete p;
        return need;
    };
    // The cases below edit this list by index: 0 to 15 are two players for each position 2 to 9,
    // 16 to 21 six pitchers of role 1, 22 to 26 five of role 2, and 27 the single one of role 3.
    std::vector<Profile> full;
    for (int pos = 2; pos <= 9; ++pos) full.push_back({pos, 0, 25}), full.push_back({pos, 0, 25});
    for (int i = 0; i < 6; ++i) full.push_back({1, 1, 25});
    for (int i = 0; i < 5; ++i) full.push_back({1, 2, 25});
    full.push_back({1, 3, 25});
    // 15 is the answer when no group is short. An empty list is short everywhere and gives 2, the
    // first group looked at.
    EXPECT_EQ(needOf(full), 15);
    EXPECT_EQ(needOf({}), 2);

    std::vector<Profile> oldCatchers = full;
    oldCatchers[0].age = 36;
    oldCatchers[1].age = 40;
    EXPECT_EQ(needOf(oldCatchers), 2);  // players of 36 and over do not count

    std::vector<Profile> fiveStarters = full;
    // Index 16 is the first pitcher of role 1; five of the six remain, and one missing is enough
    // for 11.
    fiveStarters.erase(fiveStarters.begin() + 16);
    EXPECT_EQ(needOf(fiveStarters), 11);

    std::vector<Profile> noCloser = full;
    noCloser.pop_back();
    EXPECT_EQ(needOf(noCloser), 13);

    std::vector<Profile> oneShortstop = full;
    // Positions come in pairs from 2 up, so position 6 sits at (6 - 2) * 2 = 8 and at 9.
    oneShortstop.erase(oneShortstop.begin() + 9);  // one of the two shortstops
    EXPECT_EQ(needOf(oneShortstop), 6);
}

TEST_F(DraftPicks, LateRoundPickTakesTheBestOfTheRankingAndRecordsIt) {
    league.FreeAgent("Bo", "Second", 3, 400);
    CPlayer* best = league.FreeAgent("Al", "Amateur", 6, 450);
    // Without this rating Al's 450 would stand behind Cy's 500.
    best->m_valueRatings[8] = 900;  // value plus talent ranks him first
    league.FreeAgent("Cy", "Third", 1, 500, 0, 2);
    WriteState(40, 40, false, true);
    CDraftScreen screen;
    BuildDraftPool();
    screen.MakePick(false);
    EXPECT_EQ(best->m_isFreeAgent, 0);
    CTeam team;
    team.Load(1);
    bool inOrganisation = false;
    for (uint16_t id : team.m_organization) inOrganisation |= id == best->m_id;
    EXPECT_TRUE(inOrganisation);
    // One pick is recorded twice: in the draft log under the team's name, and in the team's own
    // file, this1.txt for team 1, under the round.
    EXPECT_EQ(league.Lines("news\\draftlog.txt").back(), "1    Rivertown pick:  SS Al Amateur");
    EXPECT_EQ(league.Lines("news\\this1.txt").back(), "1    Round 40 pick:  SS Al Amateur");
    EXPECT_EQ(screen.m_state->m_pick, 2);
    EXPECT_EQ(g_draftPool.GetSize(), 2);
}

TEST_F(DraftPicks, EarlyRoundOfAnAllPlayersDraftTakesOneOfTheTopThree) {
    g_league->m_draftInProgress = 1;
    EmptyOrganisation(1);
    league.FreeAgent("A", "First", 2, 900, 5);
    CPlayer* second = league.FreeAgent("B", "Second", 3, 800, 5);
    league.FreeAgent("C", "Third", 4, 700, 5);
    league.FreeAgent("D", "Fourth", 5, 600, 5);
    WriteState(1, 40, false, false);
    CDraftScreen screen;
    BuildDraftPool();
    // Makes a roll among three come out as the second. It is scripted right before the pick, so
    // nothing earlier can use it up.
    ScriptRandomValues({RFor(3, 2)});
    screen.MakePick(false);
    EXPECT_EQ(ScriptedRandomValuesLeft(), 0);
    EXPECT_EQ(second->m_isFreeAgent, 0);
    EXPECT_EQ(league.Lines("news\\draftlog.txt").back(), "1    Rivertown pick:  1B B Second");
    const auto history = league.Lines("news\\this1.txt");
    // Stops the test before size() - 2 could wrap round on a shorter history.
    ASSERT_GE(history.size(), 2u);
    EXPECT_EQ(history[history.size() - 2], "6 Draft Picks :");
    EXPECT_EQ(history.back(), "1    Round 1 pick:  1B B Second");
}

TEST_F(DraftPicks, ComputerPickShowsItsMessageAndFinishDraftEmptiesThePool) {
    // Six players run out in mid-round: one goes to MakePick, three to the rest of round 40, and
    // the last two to picks 1 and 2 of round 41, which leaves m_pick at 3.
    for (int i = 0; i < 6; ++i) league.FreeAgent("Ed", "Rookie", 2 + i, 300 + i);
    WriteState(40, 41, false, true);
    CDraftScreen screen;
    BuildDraftPool();
    // Queued beforehand, because MakePick(true) waits for a key on its message.
    backend.Key(VK_RETURN);
    screen.MakePick(true);
    EXPECT_TRUE(backend.ScriptDone());
    screen.FinishRound();  // picks 2..4 of round 40
    EXPECT_EQ(screen.m_state->m_round, 41);
    EXPECT_EQ(screen.m_state->m_finished, 0);
    screen.FinishDraft();  // two players left: the draft ends in mid-round
    EXPECT_EQ(screen.m_state->m_finished, 1);
    EXPECT_EQ(screen.m_state->m_pick, 3);
    EXPECT_TRUE(IsDraftPoolEmpty());
    const auto log = league.Lines("news\\draftlog.txt");
    // Four picks of round 40, a blank line, the heading of round 41 and its two picks make eight.
    ASSERT_EQ(log.size(), 8u);
    EXPECT_EQ(log[4], "");
    EXPECT_EQ(log[5], "6 Round 41 :");
}

TEST_F(DraftPicks, RookieDraftDropsACandidateFromAFullGroupAndLooksForACatcher) {
    g_league->m_rookieDraftPending = 1;
    // Team 1's organisation already holds 19 starters.
    CTeam team;
    team.Load(1);
    int added = 0;
    for (uint16_t& id : team.m_organization) {
        // Only empty slots are filled, so players the team already has stay.
        if (id != 0) continue;
        CPlayer* p = league.FreeAgent("S", "Starter", 1, 100, 3, 1);
        // Takes the starter out of free agency, or he would be a candidate in the pool himself.
        p->m_isFreeAgent = 0;
        id = static_cast<uint16_t>(p->m_id);
        if (++added == 19) break;
    }
    InCallerSave([&] { team.Save(1); });
    // At 900 against 200 the ace would win on value; he is passed over because he is one more
    // starter for a full group.
    CPlayer* ace = league.FreeAgent("Ace", "Arm", 1, 900, 0, 1);
    CPlayer* catcher = league.FreeAgent("Cal", "Catcher", 2, 200);
    WriteState(2, 5, true, true);
    CDraftScreen screen;
    BuildDraftPool();
    screen.MakePick(false);
    EXPECT_EQ(ace->m_isFreeAgent, 1);
    EXPECT_EQ(catcher->m_isFreeAgent, 0);
}

TEST_F(DraftPicks, ADamagedDraftFileStopsThePicksWithAMessage) {
    league.FreeAgent("Al", "Amateur", 6, 450);
    CDraftState s;
    s.m_order[0] = 1;
    s.m_order[1] = 99;  // no such team
    s.m_round = 1;
    s.m_pick = 1;
    s.m_rounds = 3;
    InCallerSave([&] { s.Save(); });
    CDraftScreen screen;
    // Moves the draft on to m_order[1], the slot that holds team 99.
    screen.m_state->m_pick = 2;
    BuildDraftPool();
    backend.Key(VK_RETURN);
    screen.FinishDraft();
    EXPECT_TRUE(backend.ScriptDone());
    EXPECT_EQ(screen.m_state->m_pick, 2);
    screen.m_state->m_pick = 71;
    backend.Key(VK_RETURN);
    EXPECT_FALSE(screen.MakePick(false));
    EXPECT_EQ(g_draftPool.GetSize(), 1);
}

}  // namespace

// A draft.dat in round 2 as the draft writes it, with nobody left to pick:
// the computer's pick is "NO PICK !!!" and the draft goes on.
TEST_F(DraftPicks, AComputerPickWithNoEligiblePlayerIsNoPick) {
    std::ifstream in(std::string(DAMAGED_FILES_DIR) + "/draft-empty-pool.dat", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    // A file that cannot be opened reads as an empty string, so it fails here and not in a later
    // check.
    ASSERT_EQ(bytes.size(), 300u);
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the screen below reads draft.dat.
    std::ofstream(ResolvePath(LeagueFilePath("draft.dat")).c_str(), std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    CDraftScreen screen;
    const int pick = screen.m_state->m_pick;
    BuildDraftPool();
    ASSERT_TRUE(IsDraftPoolEmpty());
    // True, unlike the false for a damaged draft: having nobody to take still uses up the pick.
    EXPECT_TRUE(screen.MakePick(false));
    EXPECT_EQ(league.Lines("news\\draftlog.txt").back(), "1    NO PICK !!!");
    EXPECT_NE(screen.m_state->m_pick, pick);
}
