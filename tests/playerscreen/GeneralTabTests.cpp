#include <gtest/gtest.h>

#include "platform/input/Messages.h"
#include "tests/playerscreen/PlayerScreenSupport.h"

namespace {

using GeneralTab = PlayerScreenTest;

TEST(InjuryDuration, WordsTheRemainingTime) {
    const struct {
        int days;
        const char* text;
    } cases[] = {{255, "Out for season"}, {254, "Career over !"}, {0, "0 days"},     {1, "1 days"},
                 {6, "6 days"},           {7, "one week"},      {10, "1-2 weeks"}, {12, "one week"},
                 {13, "one week"},        {14, "2 weeks"},      {17, "2-3 weeks"}, {20, "2 weeks"},
                 {24, "3-4 weeks"}};
    for (const auto& c : cases) EXPECT_EQ(InjuryDurationCaption(c.days), CString(c.text)) << c.days;
}

class GeneralPitcher : public GeneralTab {
protected:
    void SetUp() override {
        GeneralTab::SetUp();
        player->m_position = 1;
        player->m_isPitcher = 1;
        player->m_pitcherRole = 3;
        player->m_gameStatus = 0;
        player->m_dlDays = 0;
        player->m_birthMonth = 7;
        player->m_birthDay = 12;
        player->m_birthYear = 1965;
        player->m_bats = 'S';
        player->m_throws = 'L';
        const uint8_t counts[5] = {0, 95, 0, 12, 104};
        std::memcpy(player->m_recentPitchCounts, counts, 5);
        std::memset(player->m_positionRatings, 0, sizeof player->m_positionRatings);
        player->m_positionRatings[1] = 4;
        player->m_positionRatings[2] = 0;
        player->m_positionFieldingPct[1] = 0.976;
        player->m_positionFieldingPct[3] = 0.990;
        player->m_injuryProneness = 1;
    }
};

TEST_F(GeneralPitcher, ShowsRoleAndPitchCountsButNoPassedBalls) {
    CPlayerScreen screen(player, nullptr);
    EXPECT_TEXT(20, 260, "Birthday :", 6, 1, TA_LEFT);
    EXPECT_TEXT(120, 260, "7/12/1965", 100, 1, TA_LEFT);
    EXPECT_EQ(TextAt(120, 305), "Both");
    EXPECT_EQ(TextAt(120, 340), "Left");
    EXPECT_EQ(TextAt(120, 385), "Pitcher");
    EXPECT_EQ(TextAt(120, 420), "Closer");
    EXPECT_TEXT(20, 485, "  5     4     3     2     1", 6, 3, TA_LEFT);
    EXPECT_TEXT(111, 500, "95", 100, 3, TA_RIGHT);
    EXPECT_EQ(TextAt(290, 500), "104");
    EXPECT_EQ(Text("Status :"), nullptr);
    EXPECT_TEXT(420, 110, "B   *   *   *   *   *   *   *   *", 100, 3, TA_LEFT);
    EXPECT_TEXT(410, 130, ".976", 100, 7, TA_LEFT);
    EXPECT_EQ(At(490, 130), nullptr);  // no rating at first base: no percentage
    EXPECT_EQ(Text("Passed Balls :"), nullptr);
    EXPECT_NE(Text("Duration As Starter :"), nullptr);
    EXPECT_EQ(TextAt(560, 530), "Normal");
    EXPECT_EQ(screen.m_buttons.GetSize(), 9);  // no editor buttons while it is off
}

TEST_F(GeneralPitcher, EditorReplacesPitchCountsByTheInjuryBlockAndAddsItsButtonsInOrder) {
    player->m_positionRatings[2] = 3;  // can catch: passed balls appear
    CPlayerScreen screen(player, nullptr);
    backend.Click(630, 25).Key(VK_ESCAPE);
    screen.Run();
    EXPECT_EQ(Text("Pitches thrown last 5 days :"), nullptr);
    EXPECT_EQ(TextAt(125, 460), "OK");
    EXPECT_EQ(Text("Outfielder Arm :"), nullptr);
    EXPECT_EQ(Text("Duration As Reliever :"), nullptr);
    std::vector<int> expected;
    for (int id = 100; id <= 108; ++id) expected.push_back(id);
    for (int id = 190; id <= 193; ++id) expected.push_back(id);  // 192 only day-to-day
    expected.erase(std::find(expected.begin(), expected.end(), 192));
    for (int id = 111; id <= 131; ++id) expected.push_back(id);
    EXPECT_EQ(Ids(screen, 9), expected);
    const CButton* pb = Find(screen, 121);
    EXPECT_EQ(pb->Left(), 600);
    EXPECT_EQ(pb->Caption(), CString("Passed Balls:"));
    const CButton* rf = Find(screen, 119);
    EXPECT_EQ(rf->Caption(), CString("RF"));
    EXPECT_EQ(rf->Left(), 730);
    EXPECT_EQ(rf->Right(), 762);
    Screenshot("player_general_editor");
}

TEST_F(GeneralTab, PositionPlayerDayToDayShowsInjuryDetails) {
    player->m_position = 6;
    player->m_isPitcher = 0;
    player->m_gameStatus = 6;
    player->m_injuryKind = 0;
    player->m_injuryDays = 10;
    player->m_injuryPenalty = 15;
    player->m_dlDays = 0;
    CPlayerScreen screen(player, nullptr);
    EXPECT_EQ(Text("Role :"), nullptr);
    EXPECT_EQ(Text("Duration As Starter :"), nullptr);
    EXPECT_TEXT(125, 460, "Day-to-Day", 100, 1, TA_LEFT);
    EXPECT_EQ(At(125, 480), nullptr);  // no diagnosis without an injury kind
    EXPECT_EQ(TextAt(125, 500), "1-2 weeks");
    EXPECT_EQ(TextAt(125, 520), "85 %");
    EXPECT_EQ(TextAt(125, 540), "0 days");
    Screenshot("player_general_injured");
}

TEST_F(GeneralTab, HealthyPlayerWithDaysOnTheDisabledListShowsTheBlock) {
    player->m_position = 7;
    player->m_gameStatus = 0;
    player->m_dlDays = 12;
    CPlayerScreen screen(player, nullptr);
    EXPECT_EQ(TextAt(125, 460), "OK");
    EXPECT_EQ(TextAt(125, 540), "12 days");
    EXPECT_EQ(Text("Effectiveness :"), nullptr);
}

}  // namespace

namespace {

// The texts of the tab that a button of the screen covers in part: letters
// left showing between or around a button.
std::vector<std::string> TextsCutByButtons(const CButtonArray& buttons) {
    constexpr int kTextHeight = 12;
    std::vector<std::string> cut;
    for (const CScreenText& t : g_playerScreenTexts) {
        SelectFontIndex(t.font ? t.font : 1);
        const int width = TextWidthOf(t.text);
        const int left = t.alignment == TA_RIGHT ? t.x - width : t.alignment == TA_CENTER ? t.x - width / 2 : t.x;
        const int right = left + width, top = t.y, bottom = t.y + kTextHeight;
        for (int i = 0; i < buttons.GetSize(); ++i) {
            const CButton* b = buttons[i];
            const bool meets = left < b->Right() && right > b->Left() && top < b->Bottom() && bottom > b->Top();
            const bool within = left >= b->Left() && right <= b->Right() && top >= b->Top() && bottom <= b->Bottom();
            if (meets && !within)
                cut.push_back(std::string(static_cast<const char*>(t.text)) + " at " + std::to_string(t.x) + "," +
                              std::to_string(t.y) + " by " + static_cast<const char*>(b->Caption()));
        }
    }
    return cut;
}

}  // namespace

// With the editor on, a button covers no text but the label it stands for,
// wholly: no stray letters between the position buttons, none under them.
TEST_F(GeneralPitcher, EditorButtonsLeaveNoTextHalfCovered) {
    player->m_positionRatings[2] = 3;
    player->m_positionRatings[7] = 5;
    CPlayerScreen screen(player, nullptr);
    backend.Click(630, 25).Key(VK_ESCAPE);
    screen.Run();
    Screenshot("player_general_editor_layout");
    EXPECT_EQ(TextsCutByButtons(screen.m_buttons), std::vector<std::string>());
    // The letters stand clear below the buttons.
    EXPECT_TEXT(420, 114, "B   C   *   *   *   *   A   *   *", 100, 3, TA_LEFT);
}
