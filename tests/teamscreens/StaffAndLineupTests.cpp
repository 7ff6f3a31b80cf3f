/*
 * Exercises the pitching staff and lineup screens, both through their own methods and through
 * whole scripted runs. The direct calls pin down how spots on screen map to fields in the team and
 * which bytes an edit must leave alone. The runs check the question on leaving: Yes writes the
 * team to file, No puts the stored team back, and a visit without edits asks nothing. ScriptDone
 * matters in each run, since leftover input means that an expected question never came.
 */
#include "team/LineupScreen.h"
#include "team/PitchingStaffScreen.h"
#include "tests/support/CallerSave.h"
#include "tests/teamscreens/TeamScreensFixture.h"
#include "ui/PlayerList.h"

TEST_F(TeamScreensTest, StaffSpotsMapToSlotsAndLeaveSlots14And15Alone) {
    // Spot 6, the spot starter, sits out of line in slot 18. The spots after it therefore lag by
    // two (spot 7 is slot 5, spot 15 is slot 13), and skipping slots 14 and 15 brings spots 16 and
    // 17 level with their slots. Anything outside 1 to 17 gives -1.
    const int slots[18] = {-1, 0, 1, 2, 3, 4, 18, 5, 6, 7, 8, 9, 10, 11, 12, 13, 16, 17};
    const int tops[18] = {0, 80, 100, 120, 140, 160, 205, 250, 270, 290, 335, 355, 375, 395, 440, 460, 505, 525};
    for (int spot = 0; spot <= 17; ++spot) {
        EXPECT_EQ(CPitchingStaffScreen::SlotOfSpot(spot), slots[spot]) << spot;
        EXPECT_EQ(CPitchingStaffScreen::SpotTop(spot), tops[spot]) << spot;
    }
    EXPECT_EQ(CPitchingStaffScreen::SlotOfSpot(18), -1);
    // Marker values: assigning and clearing the other spots must not disturb these two slots.
    team->m_pitchingStaff[14] = 1234;
    team->m_pitchingStaff[15] = 4321;
    CPitchingStaffScreen screen(team.get());
    for (int spot = 1; spot <= 17; ++spot) {
        if (spot == 6) continue;  // asks a percentage
        screen.AssignSpot(spot, 7);
        screen.ClearSpot(spot);
    }
    EXPECT_EQ(team->m_pitchingStaff[14], 1234);
    EXPECT_EQ(team->m_pitchingStaff[15], 4321);
}

TEST_F(TeamScreensTest, PitchingStaffEditsAreSavedOnYesAndUndoneOnNo) {
    // 5 is the largest rotation, so a single click shows the wrap back to 3.
    team->m_rotationSize = 5;
    team->m_nextStarter = 5;
    InCallerSave([&] { team->Save(1); });  // as the team's screen saves it
    const std::vector<int> pitchers = Active(true);
    {
        CPitchingStaffScreen screen(team.get());
        Screenshot("pitching_staff");
        const int picked = screen.m_playerList->m_rows[0]->m_id;
        // Insert the first pitcher of the list as spot starter (spot 6) at
        // 30 percent; Rotation Size from 5 gives 3, Next Starter from 5
        // past 3 gives 1; Back and Yes.
        backend.Key(VK_RETURN).Key(VK_RETURN);
        // The cursor starts on spot 1, so five steps down reach spot 6.
        for (int i = 0; i < 5; ++i) backend.Key(VK_DOWN);
        backend.Key(VK_RETURN).Type("30").Key(VK_RETURN);
        // The rotation must shrink first. The next starter then moves on from 5, finds itself past
        // the new size of 3 and starts again at 1; with a rotation of 5 the limit would be another
        // one.
        backend.Click(675, 585).Click(525, 585);
        backend.Click(775, 585).Key(VK_RETURN);
        screen.Run();
        EXPECT_TRUE(backend.ScriptDone());
        const auto stored = LoadTeam(1);
        // Slot 18 is where SlotOfSpot puts spot 6.
        EXPECT_EQ(stored->m_pitchingStaff[18], picked);
        EXPECT_EQ(stored->m_spotStartPct, 30);
        EXPECT_EQ(stored->m_rotationSize, 3);
        EXPECT_EQ(stored->m_nextStarter, 1);
    }
    const std::vector<unsigned char> saved = EncodeRecord(*team, CTeam::kSize);
    {
        // Auto Staff, then Back and No: the team is as stored again.
        CPitchingStaffScreen screen(team.get());
        backend.Click(375, 585).Click(775, 585).KeyDown(VK_ESCAPE);
        screen.Run();
        EXPECT_TRUE(backend.ScriptDone());
        EXPECT_EQ(EncodeRecord(*team, CTeam::kSize), saved);
        EXPECT_GT(team->m_roster.GetSize(), 25) << "the organisation is back in the working list";
    }
    {
        // Only a view and a sort: no question on leaving.
        CPitchingStaffScreen screen(team.get());
        // Nothing is queued after the Back click, so a question at this point would find no answer
        // in the script.
        backend.Click(170, 75).Click(206, 130).Click(775, 585);
        screen.Run();
        EXPECT_TRUE(backend.ScriptDone());
        EXPECT_EQ(g_lastSortColumn, 110) << "BF of Pitching Stats 2";
        EXPECT_EQ(screen.m_playerList->m_mode, 4);
        Screenshot("pitching_staff_stats2");
    }
}

TEST_F(TeamScreensTest, PitchingStaffHeadersStartWithRole) {
    CPitchingStaffScreen screen(team.get());
    const CButton* role = Find(screen.m_buttons, 95);
    // ASSERT stops the test here, because the next lines use the pointer.
    ASSERT_NE(role, nullptr);
    EXPECT_EQ(role->Left(), 10);
    EXPECT_EQ(role->Top(), 120);
    EXPECT_EQ(Find(screen.m_buttons, 20), nullptr);
    screen.m_playerList->m_mode = 4;
    // The header buttons depend on the list's mode, so after changing it by hand the screen must
    // be drawn before looking for the new columns.
    screen.Draw();
    const CButton* bf = Find(screen.m_buttons, 110);
    const CButton* bb9 = Find(screen.m_buttons, 120);
    ASSERT_NE(bf, nullptr);
    ASSERT_NE(bb9, nullptr);
    EXPECT_EQ(bf->Left(), 186);
    EXPECT_EQ(bb9->Right(), 559);
}

TEST_F(TeamScreensTest, LineupHoldsAPlayerAndAPositionOncePerLineup) {
    const std::vector<int> hitters = Active(false);
    ASSERT_GE(hitters.size(), 2u);
    for (auto& lineup : team->m_lineups)
        for (CLineupEntry& e : lineup) e = {0, 0};
    // The position is held in the low byte; 7 in the high byte stands for data that inserting and
    // moving must carry through unchanged.
    team->m_lineups[0][4].m_position = 0x0700;  // a spare byte the screen keeps
    CLineupScreen screen(team.get());
    Screenshot("lineup_empty");
    const int a = hitters[0], b = hitters[1];
    // Situation vs. RHP: the chooser has C..RF and Back, where its focus
    // starts; Right+Enter takes "C", Left+Enter "RF".
    backend.Key(VK_RIGHT).Key(VK_RETURN);
    // InsertPlayer and ClearSpot count spots from 1, while SpotPlayerId, SpotPosition and
    // ExchangeSpots count from 0.
    screen.InsertPlayer(1, a);
    EXPECT_EQ(screen.SpotPlayerId(0), a);
    EXPECT_EQ(screen.SpotPosition(0), 2);
    backend.Key(VK_LEFT).Key(VK_RETURN);
    screen.InsertPlayer(5, a);
    EXPECT_EQ(screen.SpotPlayerId(0), 0) << "moved";
    EXPECT_EQ(screen.SpotPosition(0), 0);
    EXPECT_EQ(screen.SpotPosition(4), 9);
    // Position 9 has gone into the low byte of spot 5 and the spare 7 is still above it.
    EXPECT_EQ(team->m_lineups[0][4].m_position >> 8, 7);
    backend.Key(VK_LEFT).Key(VK_RETURN);
    screen.InsertPlayer(2, b);
    EXPECT_EQ(screen.SpotPosition(4), 0) << "RF is b's now";
    EXPECT_EQ(screen.SpotPosition(1), 9);
    // vs. RHP+DH offers DH as its last button.
    screen.m_situation = 1;
    backend.Key(VK_LEFT).Key(VK_RETURN);
    // Player b already bats in the first lineup; the once-only rule holds within a lineup, so he
    // may also appear in this one.
    screen.InsertPlayer(1, b);
    EXPECT_EQ(screen.SpotPosition(0), 10);
    EXPECT_EQ(screen.m_allowDh, 1);
    for (const CLineupEntry& e : team->m_lineups[2]) EXPECT_EQ(e.m_playerId, 0) << "other lineups untouched";
    // Remove keeps the position; exchange carries it along.
    screen.ClearSpot(1);
    EXPECT_EQ(screen.SpotPlayerId(0), 0);
    EXPECT_EQ(screen.SpotPosition(0), 10);
    // Spot 1 has no player left but still has position 10, so the exchange must move the position
    // even for an empty spot.
    screen.ExchangeSpots(0, 8);
    EXPECT_EQ(screen.SpotPosition(8), 10);
    screen.Draw();
    Screenshot("lineup_dh");
}

TEST_F(TeamScreensTest, LineupRunSavesOnYesAndRestoresOnNo) {
    // Taken from the file, because No has to bring back what is stored there.
    const std::vector<unsigned char> stored = EncodeRecord(*LoadTeam(1), CTeam::kSize);
    {
        // Insert the list's first player into spot 3 at "1B"; Back, No.
        CLineupScreen screen(team.get());
        backend.Key(VK_RETURN).Key(VK_RETURN).Key(VK_DOWN).Key(VK_DOWN).Key(VK_RETURN);
        // From Back, the first Right reaches "C" and the second "1B", which is position 3.
        backend.Key(VK_RIGHT).Key(VK_RIGHT).Key(VK_RETURN);  // "1B", from Back
        // The first Esc acts as Back and raises the question; the second answers No.
        backend.Key(VK_ESCAPE).KeyDown(VK_ESCAPE);
        screen.Run();
        EXPECT_TRUE(backend.ScriptDone());
        EXPECT_EQ(EncodeRecord(*team, CTeam::kSize), stored);
    }
    {
        CLineupScreen screen(team.get());
        const int first = screen.m_playerList->m_rows[0]->m_id;
        backend.Key(VK_RETURN).Key(VK_RETURN).Key(VK_DOWN).Key(VK_DOWN).Key(VK_RETURN);
        backend.Key(VK_RIGHT).Key(VK_RIGHT).Key(VK_RETURN);  // "1B", from Back
        backend.Key(VK_ESCAPE).Key(VK_RETURN);
        screen.Run();
        EXPECT_TRUE(backend.ScriptDone());
        const auto saved = LoadTeam(1);
        EXPECT_EQ(saved->m_lineups[0][2].m_playerId, first);
        // Only the low byte is the position, so the spare byte is masked off before comparing.
        EXPECT_EQ(saved->m_lineups[0][2].m_position & 0xFF, 3);
    }
    {
        // Switching situation and view alone asks nothing.
        CLineupScreen screen(team.get());
        backend.Click(750, 237).Click(170, 75).KeyDown(VK_ESCAPE);
        screen.Run();
        EXPECT_TRUE(backend.ScriptDone());
        EXPECT_EQ(screen.m_situation, 3);
        Screenshot("lineup_lhp_dh_stats2");
    }
}
