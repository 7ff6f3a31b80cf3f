/*
 * Drives the player screen's statistics tabs as a user would and checks the text drawn at fixed
 * positions. Each test fills the shared player's fields first, builds a screen on him, lines up
 * its clicks and an Escape in the backend, and only then runs the screen, which reads them. The
 * expected strings hold the screen's number formats and row layout as well as its choice of field.
 * Later steps in a test click on to another sub-tab or change a field and draw again, so they
 * depend on the state the steps before them left.
 */
#include <gtest/gtest.h>

#include "platform/input/Messages.h"
#include "tests/playerscreen/PlayerScreenSupport.h"

namespace {

class StatsTabs : public PlayerScreenTest {
protected:
    void SetUp() override {
        PlayerScreenTest::SetUp();
        // Position 2 is the catcher, which the fielding test needs for its catcher panel; a player
        // not retiring gets a line of his own for the current season in the career tables.
        player->m_position = 2;
        player->m_retiring = 0;
        // The career tables place their lines by how many seasons the history holds, so rows left
        // over from the fixture would shift every height the tests read.
        for (auto& row : player->m_battingHistory) row = CBattingHistoryRow();
        for (auto& row : player->m_pitchingHistory) row = CPitchingHistoryRow();
        player->m_seasonBatting = CSeasonBatting();
        player->m_seasonPitching = CSeasonPitching();
    }

    // The input has to be in place before Run, with the Escape last to end it. A subX of 0 means
    // no second click and leaves the tab on the sub-tab it opens with.
    void Open(CPlayerScreen& screen, int tabX, int subX = 0, int subY = 0) {
        backend.Click(tabX, 585);
        if (subX) backend.Click(subX, subY);
        backend.Key(VK_ESCAPE);
        screen.Run();
    }
};

TEST_F(StatsTabs, BattingOverallPairsThisSeasonWithTheReferenceSeason) {
    player->m_seasonBatting.m_games = 12;
    player->m_seasonBatting.m_average = 0.3;
    player->m_referenceBatting.m_homeRuns = 31;
    player->m_seasonBatting.m_runsCreatedPer27 = 0.5;
    player->m_battingVsRight.m_sluggingPct = 1.25;
    CPlayerScreen screen(player, nullptr);
    Open(screen, 120);
    EXPECT_TEXT(320, 15, "Overall Batting Stats and L/R Splits", 0, 1, TA_LEFT);
    EXPECT_TEXT(100, 95, "G", 6, 1, TA_RIGHT);
    EXPECT_TEXT(100, 115, "12", 100, 1, TA_RIGHT);
    // A rate below one loses its leading zero, 0.3 reading .300, while the slugging of 1.25 below
    // keeps its one and reads 1.250.
    EXPECT_EQ(TextAt(670, 115), ".300");
    EXPECT_EQ(TextAt(335, 130), "31");
    EXPECT_EQ(TextAt(150, 170), "0.50");
    EXPECT_EQ(TextAt(640, 370), "1.250");
    EXPECT_TEXT(20, 115, "2000", 6, 1, TA_LEFT);
    EXPECT_EQ(TextAt(20, 130), "1999");
    EXPECT_EQ(TextAt(20, 385), "1999");
    Screenshot("player_batting_overall");

    // In replay mode the reference season's rows are labelled Real in place of the year 1999. No
    // tab changes, so a direct Draw is enough.
    g_league->m_replayMode = 1;
    screen.Draw();
    for (int y : {130, 185, 280, 385}) EXPECT_EQ(TextAt(20, y), "Real") << y;
}

TEST_F(StatsTabs, BattingSubTabsShowSplitsStreaksRecordsAndMinors) {
    player->m_battingSplits[CPlayer::SPLIT_CLOSE_LATE].m_plateAppearances = 14;
    player->m_battingSplits[CPlayer::SPLIT_MINOR_AA].m_homeRuns = 9;
    player->m_hittingStreak = 4;
    player->m_longestHittingStreak = 17;
    player->m_longestHomeRuns[0] = 470;
    player->m_longestHomeRuns[1] = 455;
    player->m_longestHomeRuns[2] = 440;
    player->m_battingHistory[0].m_year = 1998;
    player->m_battingHistory[0].m_wonYearAward = 1;
    // This season has no award, so the list of award years must pass over it and read 1998 and
    // 2001.
    player->m_battingHistory[1].m_year = 1999;
    player->m_battingHistory[2].m_year = 2001;
    player->m_battingHistory[2].m_wonYearAward = 1;
    std::memset(g_league->m_batterAwardName, 0, sizeof g_league->m_batterAwardName);
    // The ten characters are copied without a terminator; clearing the field first keeps the rest
    // of an older name from following them.
    std::memcpy(g_league->m_batterAwardName, "Golden Bat", 10);
    CPlayerScreen screen(player, nullptr);
    Open(screen, 120, 320, 520);  // Situational
    EXPECT_EQ(TextAt(130, 350), "PA");
    EXPECT_EQ(TextAt(130, 370), "14");
    EXPECT_EQ(TextAt(365, 410), "<none>");  // set C has no runs column
    EXPECT_EQ(TextAt(20, 480), "Pinch hitting");
    Screenshot("player_batting_situational");
    // The screen is still on the batting tab from the last run, so one click on the sub-tab is
    // enough, with a new Escape to end this run.
    backend.Click(170, 545).Key(VK_ESCAPE);  // Minors
    screen.Run();
    EXPECT_EQ(screen.m_subTab, 8);
    EXPECT_EQ(TextAt(295, 115), "9");
    EXPECT_EQ(TextAt(20, 135), "A");
    backend.Click(470, 545).Key(VK_ESCAPE);  // Streaks
    screen.Run();
    EXPECT_EQ(TextAt(190, 75), "4");
    EXPECT_EQ(TextAt(400, 75), "17");
    backend.Click(620, 545).Key(VK_ESCAPE);  // Records
    screen.Run();
    EXPECT_TEXT(40, 70, "Batting : ", 9, 5, TA_LEFT);
    EXPECT_EQ(TextAt(250, 110), "470 feet,455 feet,440 feet.");
    EXPECT_EQ(TextAt(40, 250), "Golden Bat :");
    EXPECT_EQ(TextAt(50, 270), "1998 2001 ");
    Screenshot("player_batting_records");
}

TEST_F(StatsTabs, PitchingOverallShowsInningsAndTheSavePercentage) {
    player->m_seasonPitching.m_innings = 45;
    player->m_seasonPitching.m_thirds = 2;
    player->m_seasonPitching.m_era = 3.45;
    player->m_seasonPitching.m_savePct = 0.75;
    player->m_referencePitching.m_innings = 120;
    CPlayerScreen screen(player, nullptr);
    Open(screen, 230);
    // The digit after the point counts thirds of an inning, not tenths: 45 innings and 2 thirds
    // read 45.2.
    EXPECT_EQ(TextAt(250, 115), "45.2");
    EXPECT_EQ(TextAt(250, 130), "120.0");
    EXPECT_EQ(TextAt(420, 115), "3.45");
    // Unlike the averages, the save percentage is drawn as a percentage, 0.75 becoming 75.0.
    EXPECT_EQ(TextAt(425, 225), "75.0");
    EXPECT_EQ(TextAt(20, 240), "1999");
    EXPECT_EQ(TextAt(100, 305), "BF");
    Screenshot("player_pitching_overall");
    backend.Click(620, 520).Key(VK_ESCAPE);  // Postseason
    screen.Run();
    EXPECT_EQ(TextAt(140, 75), "G");
    EXPECT_EQ(TextAt(290, 95), "0.0");
    backend.Click(470, 545).Key(VK_ESCAPE);  // Streaks
    screen.Run();
    EXPECT_EQ(TextAt(20, 315), "Consecutive save opportunities converted:");
    EXPECT_EQ(Find(screen, 21)->Top(), 510);
}

TEST_F(StatsTabs, FieldingShowsNinePositionsAndTheCatcherPanel) {
    // The index is the fielding position, and each position's rows start 40 below the last:
    // position 2 is drawn at 100 + 40 = 140 and position 6 at 100 + 5 * 40 = 300.
    player->m_seasonFielding[2].m_runnersThrownOut = 12;
    player->m_seasonFielding[2].m_stealAttempts = 40;
    player->m_seasonFielding[2].m_caughtStealingPct = 0.3;
    player->m_seasonFielding[2].m_passedBalls = 5;
    player->m_seasonFielding[6].m_fieldingPct = 0.976;
    player->m_seasonFielding[6].m_innings = 80;
    player->m_seasonFielding[6].m_thirds = 1;
    CPlayerScreen screen(player, nullptr);
    Open(screen, 350);
    EXPECT_TEXT(320, 15, "Fielding Statistics", 0, 1, TA_LEFT);
    EXPECT_EQ(TextAt(250, 100), "P ");
    EXPECT_EQ(TextAt(250, 420), "RF");
    EXPECT_EQ(TextAt(160, 435), "1999");
    EXPECT_EQ(TextAt(670, 140), "5");
    EXPECT_EQ(TextAt(530, 300), ".976");
    EXPECT_EQ(TextAt(630, 300), "80.1");
    EXPECT_EQ(TextAt(500, 465), "12 of 40, 30.0 pct.");
    Screenshot("player_fielding");

    // The catching figures stay in place, so only the change of position can take the panel away.
    player->m_position = 6;
    screen.Draw();
    EXPECT_EQ(Text("Runners thrown out as catcher :"), nullptr);
}

TEST_F(StatsTabs, CareerBattingListsSeasonsTheCurrentLineAndTotals) {
    CBattingHistoryRow& a = player->m_battingHistory[0];
    a.m_year = 1998;
    a.m_atBats = 400;
    a.m_hits = 120;
    a.m_walks = 50;
    a.m_totalBases = 200;
    a.m_average = 0.3;
    // Each club takes four characters, a blank and three letters. Past seasons are drawn without
    // the leading blank and with commas between clubs.
    std::memcpy(a.m_teams, " ABC", 4);
    CBattingHistoryRow& b = player->m_battingHistory[1];
    b.m_year = 1999;
    b.m_atBats = 100;
    b.m_hits = 30;
    std::memcpy(b.m_teams, " ABC DEF", 8);
    // This row is given no year: it supplies the clubs for the current season's line, which is
    // drawn with its leading blank.
    std::memcpy(player->m_battingHistory[2].m_teams, " DEF GHI", 8);
    player->m_seasonBatting.m_atBats = 100;
    player->m_seasonBatting.m_hits = 25;
    player->m_seasonBatting.m_games = 30;
    CPlayerScreen screen(player, nullptr);
    Open(screen, 120, 320, 545);
    EXPECT_TEXT(320, 15, "Career Batting Stats", 0, 1, TA_LEFT);
    EXPECT_EQ(TextAt(20, 95), "1998");
    EXPECT_EQ(TextAt(685, 95), "ABC");
    EXPECT_EQ(TextAt(685, 110), "ABC,DEF");
    EXPECT_EQ(TextAt(20, 125), "2000");
    EXPECT_EQ(TextAt(685, 125), " DEF,GHI");
    EXPECT_EQ(TextAt(130, 125), "30");
    // The totals add the current season to the history: at-bats 400 + 100 + 100 = 600 and hits 120
    // + 30 + 25 = 175. Only the first season has walks and total bases, 50 and 200.
    EXPECT_EQ(TextAt(20, 145), "Total");
    EXPECT_EQ(TextAt(170, 145), "600");
    EXPECT_EQ(TextAt(595, 145), ".292");                 // 175 / 600
    EXPECT_EQ(TextAt(635, 145), ".346");                 // 225 / 650
    EXPECT_EQ(TextAt(675, 145), ".333");                 // 200 / 600
    Screenshot("player_career_batting");
}

TEST_F(StatsTabs, CareerTotalsWithoutAtBatsOrInningsHaveNoRates) {
    player->m_retiring = 0;
    CPlayerScreen screen(player, nullptr);
    Open(screen, 120, 320, 545);
    EXPECT_EQ(TextAt(20, 95), "2000");
    EXPECT_EQ(TextAt(20, 115), "Total");
    EXPECT_EQ(TextAt(595, 115), "<none>");

    // Two thirds over two seasons carry into one inning.
    player->m_pitchingHistory[0].m_year = 1999;
    player->m_pitchingHistory[0].m_thirds = 1;
    player->m_seasonPitching.m_thirds = 2;
    player->m_seasonPitching.m_earnedRuns = 1;
    backend.Click(230, 585).Click(320, 545).Key(VK_ESCAPE);
    screen.Run();
    EXPECT_EQ(TextAt(380, 130), "1.0");
    EXPECT_EQ(TextAt(580, 130), "9.00");  // 1 ER in 1 inning

    player->m_seasonPitching.m_thirds = 0;
    // The current season's line goes, but the total stays at 130 and does not move up. The one
    // third left from 1999 reads 0.1 and, short of a whole inning, gets no earned run average.
    player->m_retiring = 1;  // his last season already stands in the history
    screen.Draw();
    EXPECT_EQ(TextAt(20, 110), "<none>");
    EXPECT_EQ(TextAt(20, 130), "Total");
    EXPECT_EQ(TextAt(380, 130), "0.1");
    EXPECT_EQ(TextAt(580, 130), "<none>");
}

}  // namespace
