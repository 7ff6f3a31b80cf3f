/*
 * Fills a player's batting and pitching logs with known rows, has the game write them out, and
 * compares glog.txt line by line. Both writers use that one file name, so each test reads it back
 * right after the writer it checks. The set-up empties both logs and gives teams 2 and 3 short
 * names, which the rows refer to by team number.
 */
#include <gtest/gtest.h>

#include "data/Team.h"
#include "tests/playerscreen/PlayerScreenSupport.h"
#include "tests/support/CallerSave.h"

namespace {

class GameLogs : public PlayerScreenTest {
protected:
    void SetUp() override {
        PlayerScreenTest::SetUp();
        g_league->m_year = 2001;
        CTeam team;
        team.Load(2);
        // The array is cleared first because the copy below brings no terminating zero.
        std::memset(team.m_abbreviation, 0, sizeof team.m_abbreviation);
        std::memcpy(team.m_abbreviation, "BO", 2);
        InCallerSave([&] { team.Save(2); });
        team.Load(3);
        std::memset(team.m_abbreviation, 0, sizeof team.m_abbreviation);
        std::memcpy(team.m_abbreviation, "CAPS", 4);
        InCallerSave([&] { team.Save(3); });
        player->m_battingLogCount = 0;
        player->m_pitchingLogCount = 0;
    }
};

TEST_F(GameLogs, EmptyLogIsSixLines) {
    WriteBattingGameLog(player);
    const std::vector<std::string> expected = {"6  Game-by-Game batting of John Smith :",
                                               "",
                                               "6  DATE       OPP  # AB  R  H BI BB  K HR  PoG",
                                               "",
                                               "  * = Player of the Game",
                                               ""};
    EXPECT_EQ(FileLines("glog.txt"), expected);
}

TEST_F(GameLogs, BattingLinesStandUnderTheirHeaders) {
    CBattingLogRow a;
    a.m_battingSpot = 3;
    a.m_atBats = 4;
    a.m_runs = 1;
    a.m_hits = 2;
    a.m_rbi = 3;
    a.m_walks = 1;
    a.m_strikeouts = 0;
    a.m_homeRuns = 1;
    a.m_opponent = 2;
    a.m_day = 7;
    a.m_month = 4;
    a.m_playerOfGame = 1;
    player->AppendBattingLogRow(a);
    CBattingLogRow b = a;
    b.m_opponent = 3;
    b.m_day = 15;
    b.m_month = 9;
    b.m_atBats = 10;
    b.m_playerOfGame = 0;
    player->AppendBattingLogRow(b);
    WriteBattingGameLog(player);
    const std::vector<std::string> lines = FileLines("glog.txt");
    // Six fixed lines plus two rows; the rows go in after the third line, so they are lines[3] and
    // lines[4].
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[3], "3  04/07/2001 BO   3  4  1  2  3  1  0  1   *");
    // Abbreviations are padded to three characters. CAPS has four, so the rest of this row sits
    // one column further right than in the BO row.
    EXPECT_EQ(lines[4], "3  09/15/2001 CAPS  3  10  1  2  3  1  0  1  ");
    // One-digit values end under their headers' last letters.
    const std::string header = lines[2];
    // The blanks around the 4 keep the search from stopping at the 04 of the date. Both sides come
    // to column 22.
    EXPECT_EQ(header.find("AB") + 1, lines[3].find(" 4 ") + 1);
    EXPECT_EQ(header.find("PoG") + 1, lines[3].find('*'));
}

TEST_F(GameLogs, PitchingLinesCarryStartInningsAndDecision) {
    CPitchingLogRow a;
    a.m_innings = 7;
    a.m_thirds = 0;
    a.m_hits = 5;
    a.m_runs = 2;
    a.m_earnedRuns = 2;
    a.m_walks = 1;
    a.m_strikeouts = 11;
    a.m_decision = 1;
    a.m_day = 7;
    a.m_month = 4;
    a.m_opponent = 2;
    a.m_started = 1;
    a.m_playerOfGame = 1;
    player->AppendPitchingLogRow(a);
    // Value-initialised, so the fields left unset print as 0 and the start as NO.
    CPitchingLogRow b{};
    b.m_innings = 0;
    b.m_thirds = 0;
    b.m_decision = 0;
    b.m_day = 1;
    b.m_month = 5;
    b.m_opponent = 2;
    player->AppendPitchingLogRow(b);
    CPitchingLogRow c{};
    c.m_innings = 6;
    c.m_thirds = 2;
    c.m_decision = 3;
    c.m_day = 2;
    c.m_month = 5;
    c.m_opponent = 2;
    player->AppendPitchingLogRow(c);
    WritePitchingGameLog(player);
    const std::vector<std::string> lines = FileLines("glog.txt");
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0], "6  Game-by-Game pitching of John Smith :");
    EXPECT_EQ(lines[2], "6  DATE       OPP Start  IP HA  R ER BB  K  Dec. PoG");
    EXPECT_EQ(lines[3], "3  04/07/2001 BO   YES    7  5  2  2  1 11   WIN  *");
    EXPECT_EQ(lines[4], "3  05/01/2001 BO    NO    0  0  0  0  0  0        ");
    EXPECT_EQ(lines[5], "3  05/02/2001 BO    NO  6.2  0  0  0  0  0  SAVE  ");
    // The blank after the 7 skips the 07 of the date. Innings without thirds leave the decimal
    // places blank, so the 7 stands at column 26, where 6.2 has its last digit.
    EXPECT_EQ(lines[2].find("IP") + 1, lines[3].find("7 "));
    EXPECT_EQ(lines[2].find("Dec."), lines[3].find("WIN") - 1);
}

// A count above the array is cut to BATTING_LOG_ROWS and a negative one counts as zero, so the
// file holds its six fixed lines and at most a full log.
TEST_F(GameLogs, DamagedCountsNeverReadPastTheLog) {
    player->m_battingLogCount = 5000;
    WriteBattingGameLog(player);
    EXPECT_EQ(FileLines("glog.txt").size(), 6u + CPlayer::BATTING_LOG_ROWS);
    player->m_pitchingLogCount = -3;
    WritePitchingGameLog(player);
    EXPECT_EQ(FileLines("glog.txt").size(), 6u);
}

}  // namespace
