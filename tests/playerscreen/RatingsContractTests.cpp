/*
 * Checks the rating icons pixel by pixel, then the two ratings tabs and the Contract tab through
 * their texts and buttons. Each screen test prepares the player, builds a screen, queues a click
 * on the tab and an Escape, and calls Run. A screen can be run again after Escape and stays on its
 * tab, which is how the ratings tests switch the editor on in a second step. The contract tests
 * vary one condition at a time to see when an extension may be offered.
 */
#include <gtest/gtest.h>

#include "data/Team.h"
#include "platform/input/Messages.h"
#include "tests/playerscreen/PlayerScreenSupport.h"

namespace {

using RatingsTabs = PlayerScreenTest;

TEST_F(RatingsTabs, RatingIconsStopAtTenAndDrawNothingForZero) {
    BeginOffscreen();
    BlitSurface(g_backgroundSurface, 0, 0, 800, 600, 1000);
    DrawRatingIcons(100, 100, 0);
    DrawRatingIcons(100, 200, 12);
    PresentBackBuffer();
    EXPECT_EQ(Pixel(105, 105), g_backgroundSurface->GetPixel(105, 105));
    // Icons start 15 pixels apart and are 30 wide, so neighbours overlap. x 110 lies in icon 1
    // alone, and x 250 in icon 10 alone because icon 9 ends at 249.
    EXPECT_EQ(Pixel(110, 210), 0xF800);  // icon 1
    EXPECT_EQ(Pixel(150, 210), 0xFFE0);  // icon 3 starts at x 130
    EXPECT_EQ(Pixel(250, 210), 0x001F);  // icon 10 spans 235..264
    EXPECT_EQ(Pixel(264, 228), 0xFFFF);  // its rim
    // An eleventh icon would cover 250 to 279 and so this pixel; a rating of 12 is drawn as 10.
    EXPECT_NE(Pixel(266, 210), 0x001F);  // no eleventh icon
}

TEST_F(RatingsTabs, BattingRatingsShowGradesTalentsAndEditorButtons) {
    // Three different grades, so a mix-up of the columns shows: overall stands at x 320, against
    // left-handers at 530 and against right-handers at 740.
    player->m_battingGrades[CPlayer::GRADES_OVERALL][CPlayer::RATING_AVG] = 7;
    player->m_battingGrades[CPlayer::GRADES_VS_LEFT][CPlayer::RATING_AVG] = 9;
    player->m_battingGrades[CPlayer::GRADES_VS_RIGHT][CPlayer::RATING_AVG] = 6;
    player->m_battingLevels[CPlayer::RATING_AVG] = 5;
    player->m_battingLevels[CPlayer::RATING_K] = 0;
    player->m_battingRatings[CPlayer::RATINGS_OVERALL].m_hitByPitch = 8;
    CPlayerScreen screen(player, nullptr);
    backend.Click(460, 585).Key(VK_ESCAPE);
    screen.Run();
    EXPECT_TEXT(320, 15, "Batting ratings", 0, 1, TA_LEFT);
    EXPECT_TEXT(10, 80, "Getting Hits :", 100, 5, TA_LEFT);
    EXPECT_TEXT(150, 108, "Brilliant", 6, 6, TA_LEFT);
    EXPECT_TEXT(320, 80, "7", 6, 2, TA_LEFT);
    EXPECT_EQ(TextAt(530, 80), "9");
    EXPECT_EQ(TextAt(740, 80), "6");
    EXPECT_EQ(TextAt(150, 458), " ");  // a talent level of 0 has no word
    EXPECT_EQ(TextAt(150, 510), "8");
    EXPECT_EQ(TextAt(405, 55), "vs. LHP");
    EXPECT_EQ(screen.m_buttons.GetSize(), 9);
    Screenshot("player_batting_ratings");

    backend.Click(630, 25).Key(VK_ESCAPE);
    screen.Run();
    // The nine frame buttons plus nineteen for editing. They take the place of the figures they
    // change: button 140 has the caption and the left edge of the 9 drawn at 530 before.
    EXPECT_EQ(screen.m_buttons.GetSize(), 9 + 19);
    const CButton* avgLeft = Find(screen, 140);
    EXPECT_EQ(avgLeft->Caption(), CString("9"));
    EXPECT_EQ(avgLeft->Left(), 530);
    EXPECT_EQ(avgLeft->Bottom(), 110);
    EXPECT_EQ(Find(screen, 157)->Top(), 455);  // strikeout talent, last row
    EXPECT_EQ(Find(screen, 158)->Right(), 140);
}

TEST_F(RatingsTabs, PitchingRatingsHaveTheEraRowAndNoTriples) {
    // Index 0 is a single grade shown in the first row. The others are addressed by an offset plus
    // the rating.
    player->m_pitchingGrades[0] = 4;
    player->m_pitchingGrades[1 + CPlayer::RATING_HR] = 5;   // overall
    // The array has the grades against right-handers (offset 7) before those against left-handers
    // (offset 14), while the screen shows left-handers first, at x 530.
    player->m_pitchingGrades[14 + CPlayer::RATING_HR] = 3;  // vs left-handed batters
    player->m_pitchingGrades[7 + CPlayer::RATING_HR] = 8;   // vs right-handed batters
    player->m_pitchingRatings[CPlayer::RATINGS_VS_LEFT].m_wildPitches = 6;
    CPlayerScreen screen(player, nullptr);
    backend.Click(560, 585).Key(VK_ESCAPE);
    screen.Run();
    EXPECT_EQ(TextAt(320, 80), "4");
    EXPECT_EQ(TextAt(10, 290), "Avoiding Homeruns :");
    EXPECT_EQ(TextAt(320, 290), "5");
    EXPECT_EQ(TextAt(530, 290), "3");
    EXPECT_EQ(TextAt(740, 290), "8");
    EXPECT_EQ(TextAt(320, 510), "6");
    backend.Click(630, 25).Key(VK_ESCAPE);
    screen.Run();
    // One editing button fewer than on the batting tab.
    EXPECT_EQ(screen.m_buttons.GetSize(), 9 + 18);
    EXPECT_EQ(Find(screen, 177)->Left(), 350);
    Screenshot("player_pitching_ratings");
}

class ContractTab : public PlayerScreenTest {
protected:
    // The base set-up must come first, since it loads the league and sets player. What follows
    // describes a signed big league player for whom an extension is possible.
    void SetUp() override {
        PlayerScreenTest::SetUp();
        player->m_isFreeAgent = 0;
        player->m_contract.m_bigLeague = 1;
        player->m_contract.m_years = 3;
        player->m_contract.m_salary = 1250000;
        player->m_extension.Clear();
        g_league->m_freeAgencyOpen = 0;
        g_league->m_draftInProgress = 0;
    }

    // Leaves the screen on the Contract tab and out of its loop, so its texts and buttons can be
    // read and more input queued.
    void OpenContract(CPlayerScreen& screen) {
        backend.Click(680, 585).Key(VK_ESCAPE);
        screen.Run();
    }
};

TEST_F(ContractTab, SignedPlayerSeenFromHisTeamMayBeOfferedAnExtension) {
    CTeam team;
    team.Load(1);
    CPlayerScreen screen(player, &team);
    OpenContract(screen);
    EXPECT_TEXT(320, 15, "Contract info", 0, 1, TA_LEFT);
    EXPECT_TEXT(260, 210, "Contract Type :", 6, 9, TA_LEFT);
    EXPECT_TEXT(380, 210, "Big League Contract", 100, 9, TA_LEFT);
    EXPECT_EQ(TextAt(380, 230), "$ 1.250.000");
    // The last season of the contract, this year included: 2000 + 3 - 1 = 2002.
    EXPECT_EQ(TextAt(380, 250), "2002");
    const CButton* offer = Find(screen, 300);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->Caption(), CString("Offer Extention"));
    EXPECT_EQ(Find(screen, 400)->Caption(), CString("View Scouting Report"));
    Screenshot("player_contract");

    // The negotiation runs with this team and the screen is drawn again.
    backend.Click(400, 290).Key(VK_RETURN).Key(VK_ESCAPE);
    screen.Run();
    EXPECT_EQ(screen.m_tab, 7);
    EXPECT_NE(Find(screen, 300), nullptr);
}

TEST_F(ContractTab, ExtensionButtonNeedsATeamAClosedPeriodAndNoPendingExtension) {
    CTeam team;
    team.Load(1);
    {
        CPlayerScreen screen(player, nullptr);
        OpenContract(screen);
        EXPECT_EQ(Find(screen, 300), nullptr);
    }
    {
        // The team is given from here on, so only the open period can keep the button away. The
        // flag is reset below so that the next case depends on the extension alone.
        g_league->m_freeAgencyOpen = 1;
        CPlayerScreen screen(player, &team);
        OpenContract(screen);
        EXPECT_EQ(Find(screen, 300), nullptr);
        g_league->m_freeAgencyOpen = 0;
    }
    {
        player->m_extension.m_salary = 2000000;
        player->m_extension.m_years = 4;
        CPlayerScreen screen(player, &team);
        OpenContract(screen);
        EXPECT_EQ(Find(screen, 300), nullptr);
        EXPECT_EQ(TextAt(370, 350), "EXTENSION :");
        EXPECT_EQ(TextAt(380, 380), "$ 2.000.000");
        // An extension shows its number of years, unlike the contract above, which shows its last
        // season.
        EXPECT_EQ(TextAt(380, 400), "4");
    }
}

// The draft flag overrides free agency: with it set, the contract type is shown instead of NONE,
// and a cleared m_bigLeague reads as a minor league contract.
TEST_F(ContractTab, FreeAgentShowsNoneExceptWhileADraftRuns) {
    player->m_isFreeAgent = 1;
    player->m_contract.m_bigLeague = 0;
    {
        CPlayerScreen screen(player, nullptr);
        OpenContract(screen);
        EXPECT_EQ(TextAt(380, 210), "NONE");
        EXPECT_EQ(Text("Yearly Salary :"), nullptr);
    }
    g_league->m_draftInProgress = 1;
    CPlayerScreen screen(player, nullptr);
    OpenContract(screen);
    EXPECT_EQ(TextAt(380, 210), "Minor League Contract");
}

}  // namespace
