/*
 * Checks the General tab in two ways: by the exact texts and buttons it produces for a prepared
 * player, and by measuring where drawn words fall relative to buttons and columns. Player fields
 * are set before the screen is built, because its constructor already draws. Tests that need the
 * editor queue a click on its switch and an Escape, then call Run, which handles both and returns.
 * The layout helpers work on g_playerScreenTexts, the list of texts that were drawn, and turn each
 * anchor point into pixel edges.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/input/Messages.h"
#include "tests/playerscreen/PlayerScreenSupport.h"

namespace {

using GeneralTab = PlayerScreenTest;

// 255 and 254 are special values, not day counts. From 7 days on the caption counts weeks: 10, 17
// and 24 leave 3 days over and give a range such as 1-2 weeks, while 12, 13 and 20 leave 5 or 6
// and give the whole weeks alone.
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
        // Shown from left to right under the heading 5 4 3 2 1, so index 1 (95) belongs to four
        // days ago and index 4 (104) to the latest day.
        const uint8_t counts[5] = {0, 95, 0, 12, 104};
        std::memcpy(player->m_recentPitchCounts, counts, 5);
        std::memset(player->m_positionRatings, 0, sizeof player->m_positionRatings);
        player->m_positionRatings[1] = 4;
        player->m_positionRatings[2] = 0;
        player->m_positionFieldingPct[1] = 0.976;
        // First base has a percentage but keeps rating 0, which shows that the rating decides
        // whether the percentage is drawn.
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
    // The status block and the pitch counts exclude each other: a healthy pitcher with no
    // disabled-list days and the editor off gets the counts.
    EXPECT_EQ(Text("Status :"), nullptr);
    // Position columns are 40 pixels apart: the letter of position p is centred at 426 + (p - 1) *
    // 40, so the catcher's is at 466 and left field's at 666.
    EXPECT_TEXT(426, 110, "B", 100, 3, TA_CENTER);
    EXPECT_TEXT(466, 110, "*", 100, 3, TA_CENTER);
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
    // The click lands on the Editor switch, and the Escape makes Run return. Both must be queued
    // before Run, which takes its input from the queue.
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
    // The first nine buttons are the tab row, Back and the Editor switch, so the tab's own buttons
    // start at index 9. The order counts as well as the set.
    EXPECT_EQ(Ids(screen, 9), expected);
    const CButton* pb = Find(screen, 121);
    EXPECT_EQ(pb->Left(), 600);
    EXPECT_EQ(pb->Caption(), CString("Passed Balls:"));
    // The position buttons are numbered 110 plus the position, so right field, position 9, is 119.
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
    // Effectiveness is 100 less the penalty: 100 - 15 = 85.
    EXPECT_EQ(TextAt(125, 520), "85 %");
    EXPECT_EQ(TextAt(125, 540), "0 days");
    Screenshot("player_general_injured");
}

// Days on the disabled list are enough to bring up the status block, even with status OK. They are
// printed as a plain count: 12 gives "12 days" here, where InjuryDurationCaption would say "one
// week".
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
        // The font has to be selected before measuring, since the width depends on it. Font 0 is
        // measured as font 1.
        SelectFontIndex(t.font ? t.font : 1);
        const int width = TextWidthOf(t.text);
        // x is the anchor, not the left edge: right-aligned text ends there and centred text has
        // its middle there. A centred text 10 wide at 426 runs from 421 to 431.
        const int left = t.alignment == TA_RIGHT ? t.x - width : t.alignment == TA_CENTER ? t.x - width / 2 : t.x;
        const int right = left + width, top = t.y, bottom = t.y + kTextHeight;
        for (int i = 0; i < buttons.GetSize(); ++i) {
            const CButton* b = buttons[i];
            // Strict comparisons, so edges that only touch do not count: a text with its top at
            // 114 does not meet a button whose bottom is 114. A text wholly inside a button is let
            // through as the label it replaces. One cut by two buttons is listed twice.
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
    EXPECT_TEXT(426, 114, "B", 100, 3, TA_CENTER);
    EXPECT_TEXT(466, 114, "C", 100, 3, TA_CENTER);
    EXPECT_TEXT(666, 114, "A", 100, 3, TA_CENTER);
}

namespace {

// A word drawn on the screen and the middle of the pixels it takes.
struct PlacedWord {
    std::string word;
    int middle;
};

// The words drawn on a row: a text of several words is cut at its blanks,
// each word placed where the font puts it within the text.
std::vector<PlacedWord> WordsOnRow(int y) {
    std::vector<PlacedWord> words;
    for (const CScreenText& t : g_playerScreenTexts) {
        if (t.y != y) continue;
        SelectFontIndex(t.font ? t.font : 1);
        const std::string text = static_cast<const char*>(t.text);
        const int width = TextWidthOf(t.text);
        const int left = t.alignment == TA_RIGHT ? t.x - width : t.alignment == TA_CENTER ? t.x - width / 2 : t.x;
        for (size_t i = 0; i < text.size();) {
            if (text[i] == ' ') {
                ++i;
                continue;
            }
            // find gives npos for the last word, and min turns that into the end of the text.
            const size_t end = std::min(text.find(' ', i), text.size());
            // Measures the text before the word and the text up to its end, so the blanks in front
            // count. With letters 6 wide and the text "P  C" starting at 100, the C runs from 118
            // to 124 and its middle is 121.
            const int from = left + TextWidthOf(CString(text.substr(0, i)));
            const int to = left + TextWidthOf(CString(text.substr(0, end)));
            words.push_back({text.substr(i, end - i), (from + to) / 2});
            i = end;
        }
    }
    return words;
}

// The words of a row whose middles lie from left to right.
std::vector<std::string> WordsWithin(const std::vector<PlacedWord>& row, int left, int right) {
    // Both bounds are inclusive, and the words keep the order in which they were drawn.
    std::vector<std::string> words;
    for (const PlacedWord& w : row)
        if (w.middle >= left && w.middle <= right) words.push_back(w.word);
    return words;
}

}  // namespace

// Each position's letter and fielding percentage stand in its column: under
// its name, or with the editor on under its button. A man rated E in left
// and D in right and nowhere else, and a man rated everywhere.
TEST_F(GeneralTab, EachPositionsLetterAndPercentageStandInItsColumn) {
    static const char* const kNames[10] = {"", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
    static const char* const kLetters[6] = {"*", "E", "D", "C", "B", "A"};
    const struct {
        // Indexed by position number, so entry 0 is unused here as in kNames. The value picks the
        // letter from kLetters.
        const char* what;
        int ratings[10];
    } cases[] = {{"E in left, D in right", {0, 0, 0, 0, 0, 0, 0, 1, 0, 2}},
                 {"rated everywhere", {0, 5, 4, 3, 2, 1, 1, 2, 3, 4}}};
    for (const auto& c : cases) {
        for (int pos = 1; pos <= 9; ++pos) {
            player->m_positionRatings[pos] = static_cast<uint8_t>(c.ratings[pos]);
            // Each position gets a different percentage, so one drawn in the wrong column cannot
            // pass. Third base, position 5, has .955.
            player->m_positionFieldingPct[pos] = 0.9 + pos * 0.011;  // .911, .922, ... .999
        }
        for (const bool editor : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (editor ? ", Editor ON" : ", Editor OFF"));
            // A new screen starts with the editor off, so a single click switches it on whatever
            // the pass before did.
            CPlayerScreen screen(player, nullptr);
            if (editor) {
                backend.Click(630, 25).Key(VK_ESCAPE);
                screen.Run();
            }
            Screenshot(std::string("player_fielding_columns_") + (c.ratings[1] ? "all" : "corners") +
                       (editor ? "_editor" : ""));
            const auto names = WordsOnRow(95), letters = WordsOnRow(editor ? 114 : 110), pcts = WordsOnRow(130);
            for (int pos = 1; pos <= 9; ++pos) {
                SCOPED_TRACE(kNames[pos]);
                int left = 0, right = 0;
                if (editor) {
                    const CButton* button = Find(screen, 110 + pos);
                    ASSERT_NE(button, nullptr);
                    left = button->Left();
                    right = button->Right();
                } else {
                    const auto name = std::find_if(names.begin(), names.end(),
                                                   [&](const PlacedWord& w) { return w.word == kNames[pos]; });
                    ASSERT_NE(name, names.end());
                    // The window is 40 pixels wide, from 20 left of the name's middle to 19 right
                    // of it. That matches the distance between columns, so with a middle of 426 it
                    // covers 406 to 445 and the next column starts at 446.
                    left = name->middle - 20;
                    right = name->middle + 19;
                }
                EXPECT_EQ(WordsWithin(letters, left, right), std::vector<std::string>{kLetters[c.ratings[pos]]});
                const std::vector<std::string> pct = WordsWithin(pcts, left, right);
                // An unrated position still shows its asterisk but has no percentage at all.
                if (c.ratings[pos] > 0)
                    EXPECT_EQ(pct, std::vector<std::string>{"." + std::to_string(900 + pos * 11)});
                else
                    EXPECT_EQ(pct, std::vector<std::string>());
            }
        }
    }
}
