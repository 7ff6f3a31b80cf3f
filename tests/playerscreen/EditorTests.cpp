/*
 * Checks the player editor: what an answer or a click does to the fields of the player. Most tests
 * call EditField with an item number, after queuing the keys in the backend, because the call
 * reads its answers from there. Items that step through a range need no queued input. The last
 * test drives the real screen with mouse clicks instead, so it also covers the way from a click to
 * an item. Values carry over between steps of a test, and several checks depend on it.
 */
#include <gtest/gtest.h>

#include "platform/input/Messages.h"
#include "tests/playerscreen/PlayerScreenSupport.h"

namespace {

using PlayerEditor = PlayerScreenTest;

TEST_F(PlayerEditor, BirthdaySetsTheDateAndTheAgeAtTheLeagueDate) {
    // The expected ages fit a league date of June 1, 2000: born on June 1, 1970 he is 30, born a
    // day later still 29. A year of two digits, 72, becomes 1972. The row with the empty answer
    // expects the date of the row before it, so the order matters.
    const struct {
        const char* answer;
        int month, day, year, age;
    } cases[] = {
        {"12,7,1965", 12, 7, 1965, 34},
        {"5,3,72", 5, 3, 1972, 28},
        {"6,1,1970", 6, 1, 1970, 30},
        {"6,2,1970", 6, 2, 1970, 29},
        {"", 6, 2, 1970, 29},  // an empty answer keeps the birthday
    };
    for (const auto& c : cases) {
        backend.Type(c.answer).Key(VK_RETURN);
        CPlayerScreen::EditField(4, player);
        EXPECT_EQ(player->m_birthMonth, c.month) << c.answer;
        EXPECT_EQ(player->m_birthDay, c.day) << c.answer;
        EXPECT_EQ(player->m_birthYear, c.year) << c.answer;
        EXPECT_EQ(player->m_age, c.age) << c.answer;
    }
}

TEST_F(PlayerEditor, SteppedItemsRunThroughTheirRanges) {
    // One call moves an item one step, and the last value wraps to the first: R, L, S and back to
    // R for batting.
    player->m_bats = 'R';
    std::string bats;
    for (int i = 0; i < 3; ++i) {
        CPlayerScreen::EditField(5, player);
        bats += player->m_bats;
    }
    EXPECT_EQ(bats, "LSR");
    player->m_throws = 'R';
    CPlayerScreen::EditField(6, player);
    EXPECT_EQ(player->m_throws, 'L');
    CPlayerScreen::EditField(6, player);
    EXPECT_EQ(player->m_throws, 'R');

    // Position 10 wraps to 1, which also sets the pitcher flag, and the step to 2 clears it again.
    // The pitcher role of 2 survives both.
    player->m_position = 10;
    player->m_isPitcher = 0;
    player->m_pitcherRole = 2;
    CPlayerScreen::EditField(7, player);
    EXPECT_EQ(player->m_position, 1);
    EXPECT_EQ(player->m_isPitcher, 1);
    CPlayerScreen::EditField(7, player);
    EXPECT_EQ(player->m_position, 2);
    EXPECT_EQ(player->m_isPitcher, 0);
    EXPECT_EQ(player->m_pitcherRole, 2);

    // The ranges start at different values: speed wraps from 5 to 1, the catcher's arm from 5 to 0
    // and the injury item from 2 to 0.
    player->m_speed = 5;
    CPlayerScreen::EditField(27, player);
    EXPECT_EQ(player->m_speed, 1);
    player->m_catcherArm = 5;
    CPlayerScreen::EditField(20, player);
    EXPECT_EQ(player->m_catcherArm, 0);
    player->m_injuryProneness = 2;
    CPlayerScreen::EditField(31, player);
    EXPECT_EQ(player->m_injuryProneness, 0);

    // The status does not count up by one: it goes from 0 to 5, then 6, then back to 0.
    player->m_gameStatus = 0;
    std::vector<int> statuses;
    for (int i = 0; i < 3; ++i) {
        CPlayerScreen::EditField(90, player);
        statuses.push_back(player->m_gameStatus);
    }
    EXPECT_EQ(statuses, (std::vector<int>{5, 6, 0}));
}

TEST_F(PlayerEditor, AveragesAndCountsFollowTheirStoringRules) {
    CBattingLine& left = player->m_battingRatings[CPlayer::RATINGS_VS_LEFT];
    // An answer of 345 is taken as thousandths, while 0.345 is stored as typed. The last row
    // relies on the value the row before it stored.
    const struct {
        const char* answer;
        double stored;
    } averages[] = {{"345", 0.345}, {"0.345", 0.345}, {"50", 50}, {"", 50}};  // an empty answer keeps the average
    for (const auto& a : averages) {
        backend.Type(a.answer).Key(VK_RETURN);
        CPlayerScreen::EditField(40, player);
        EXPECT_DOUBLE_EQ(left.m_average, a.stored) << a.answer;
    }
    // Zero is treated differently by item: for doubles it leaves the old 30, for triples it is
    // stored.
    left.m_doubles = 30;
    backend.Type("0").Key(VK_RETURN);
    CPlayerScreen::EditField(43, player);
    EXPECT_EQ(left.m_doubles, 30);
    left.m_triples = 6;
    backend.Type("0").Key(VK_RETURN);
    CPlayerScreen::EditField(46, player);
    EXPECT_EQ(left.m_triples, 0);

    player->m_groundballPct = 55;
    // Escape leaves the field as it was, just as an empty answer does elsewhere.
    backend.Key(VK_ESCAPE);
    CPlayerScreen::EditField(26, player);
    EXPECT_EQ(player->m_groundballPct, 55);
    // Wild pitches have no splits here: one answer goes to all three blocks.
    backend.Type("7").Key(VK_RETURN);
    CPlayerScreen::EditField(76, player);
    for (int block = 0; block < 3; ++block) EXPECT_EQ(player->m_pitchingRatings[block].m_wildPitches, 7);
}

TEST_F(PlayerEditor, SplitEditRecomputesTheTalentLevels) {
    // The 40 homers are written directly, past the editor, so the level of 1 does not follow yet.
    // Cycling gives 2, and the next split edit overwrites that hand-set level with 5, worked out
    // from the ratings.
    player->m_battingRatings[CPlayer::RATINGS_VS_RIGHT].m_homeRuns = 40;
    player->m_battingLevels[CPlayer::RATING_HR] = 1;
    CPlayerScreen::EditField(51, player);  // cycles the talent by hand
    EXPECT_EQ(player->m_battingLevels[CPlayer::RATING_HR], 2);
    backend.Type("30").Key(VK_RETURN);
    CPlayerScreen::EditField(49, player);  // any split edit: levels from the ratings
    EXPECT_EQ(player->m_battingLevels[CPlayer::RATING_HR], 5);
}

TEST_F(PlayerEditor, PositionRatingAndFieldingPercentageChangeOnePositionOnly) {
    player->m_positionRatings[2] = 1;
    player->m_positionRatings[3] = 2;
    player->m_positionFieldingPct[2] = 0.980;
    // This item asks twice, first for the rating and then for the fielding percentage, so two
    // answers must be queued. In the second round a percentage of 0 keeps the stored 0.991 while
    // the rating still changes to 3.
    backend.Type("4").Key(VK_RETURN).Type("0.991").Key(VK_RETURN);
    CPlayerScreen::EditField(12, player);
    EXPECT_EQ(player->m_positionRatings[2], 4);
    EXPECT_DOUBLE_EQ(player->m_positionFieldingPct[2], 0.991);
    EXPECT_EQ(player->m_positionRatings[3], 2);
    backend.Type("3").Key(VK_RETURN).Type("0").Key(VK_RETURN);
    CPlayerScreen::EditField(12, player);
    EXPECT_EQ(player->m_positionRatings[2], 3);
    EXPECT_DOUBLE_EQ(player->m_positionFieldingPct[2], 0.991);
}

TEST_F(PlayerEditor, NamesInjuryAndEffectivenessThroughTheScreen) {
    player->m_gameStatus = 6;
    player->m_dayToDay = 1;
    player->m_position = 8;
    CPlayerScreen screen(player, nullptr);
    // Run() handles the queue in order, so the editor must be switched on before the other clicks,
    // and Escape comes last to leave the screen.
    backend.Click(630, 25);                                             // editor on
    backend.Click(60, 85).Type("Bartholomew-Jones").Key(VK_RETURN);     // first name, cut to 15
    backend.Click(60, 530).Type("90").Key(VK_RETURN);                   // effectiveness
    backend.Click(60, 510).Type("0").Key(VK_RETURN);                    // recovery time 0
    backend.Key(VK_ESCAPE);
    screen.Run();
    // The name can fill all 15 characters, so the length is given here instead of looking for an
    // end mark.
    EXPECT_EQ(std::string(player->m_firstName, 15), "Bartholomew-Jon");
    // The player stores the loss, not the effectiveness: 100 - 90 = 10. A recovery time of 0 also
    // resets the game status from 6 and the day-to-day mark.
    EXPECT_EQ(player->m_injuryPenalty, 10);
    EXPECT_EQ(player->m_injuryDays, 0);
    EXPECT_EQ(player->m_gameStatus, 0);
    EXPECT_EQ(player->m_dayToDay, 0);
    EXPECT_EQ(TextAt(150, 10), "B. Smith");
}

}  // namespace
