#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "data/Player.h"
#include "data/RecordCodec.h"

namespace {
std::vector<unsigned char> RecordBytes(const CPlayer& player, int from, int count) {
    auto bytes = EncodeRecord(player, CPlayer::RECORD_SIZE);
    return std::vector<unsigned char>(bytes.begin() + from, bytes.begin() + from + count);
}
}  // namespace

TEST(PlayerSeasonTest, HistoryRowsFillOldestFirstAndDropTheOldestWhenFull) {
    auto player = std::make_unique<CPlayer>();
    player->m_isPitcher = 1;
    player->m_seasonPitching.m_games = 30;
    player->m_seasonPitching.m_innings = 100;
    player->m_seasonBatting.m_atBats = 10;
    for (int year = 1; year <= 25; ++year) player->AppendSeasonHistory(1970 + year);
    EXPECT_EQ(player->m_battingHistory[0].m_year, 1971);
    EXPECT_EQ(player->m_battingHistory[24].m_year, 1995);
    EXPECT_EQ(player->m_pitchingHistory[24].m_year, 1995);

    // A 26th season: the oldest gives way, the newest is the last row.
    player->m_seasonPitching.m_innings = 77;
    player->AppendSeasonHistory(1996);
    EXPECT_EQ(player->m_battingHistory[0].m_year, 1972);
    EXPECT_EQ(player->m_battingHistory[23].m_year, 1995);
    EXPECT_EQ(player->m_battingHistory[24].m_year, 1996);
    EXPECT_EQ(player->m_pitchingHistory[0].m_year, 1972);
    EXPECT_EQ(player->m_pitchingHistory[24].m_year, 1996);
    EXPECT_EQ(player->m_pitchingHistory[24].m_innings, 77);
}

TEST(PlayerSeasonTest, TeamTextCollectsInTheCurrentRow) {
    auto player = std::make_unique<CPlayer>();
    player->m_battingHistory[0].m_year = 2000;
    player->AddHistoryTeam("NY");
    player->AddHistoryTeam("BOS");
    EXPECT_EQ(std::string(player->m_battingHistory[1].m_teams), "NYBOS");
    EXPECT_EQ(std::string(player->m_pitchingHistory[0].m_teams), "NYBOS");
    // The text keeps its first 15 characters, without a terminator when full.
    player->AddHistoryTeam("ATL/CHI/SEA/");
    EXPECT_EQ(std::string(player->m_battingHistory[1].m_teams, 15), "NYBOSATL/CHI/SE");
    EXPECT_EQ(player->m_battingHistory[1].m_year, 0);

    // The rollover fills that row and keeps its text and award mark.
    player->m_battingHistory[1].m_wonYearAward = 1;
    player->m_seasonBatting.m_games = 1;
    player->AppendSeasonHistory(2001);
    EXPECT_EQ(player->m_battingHistory[1].m_year, 2001);
    EXPECT_EQ(player->m_battingHistory[1].m_wonYearAward, 1);
    EXPECT_EQ(std::string(player->m_battingHistory[1].m_teams, 15), "NYBOSATL/CHI/SE");
    EXPECT_EQ(player->m_pitchingHistory[0].m_year, 0);  // no pitching row for a batter
}

TEST(PlayerSeasonTest, NoHistoryRowWithoutGames) {
    auto player = std::make_unique<CPlayer>();
    player->m_seasonBatting.m_atBats = 3;  // no games: nothing is written
    player->AppendSeasonHistory(2001);
    EXPECT_EQ(player->m_battingHistory[0].m_year, 0);
}

TEST(PlayerSeasonTest, GameLogsAppendAtTheCountAndKeepTheLatestGames) {
    auto player = std::make_unique<CPlayer>();
    for (int game = 1; game <= 201; ++game) {
        CBattingLogRow row;
        row.m_day = static_cast<uint8_t>(game % 256);
        row.m_opponent = static_cast<uint8_t>(game / 256 + 1);
        player->AppendBattingLogRow(row);
        if (game == 3) {
            EXPECT_EQ(player->m_battingLog[2].m_day, 3);
        }
    }
    EXPECT_EQ(player->m_battingLogCount, 200);
    EXPECT_EQ(player->m_battingLog[0].m_day, 2);
    EXPECT_EQ(player->m_battingLog[199].m_day, 201);

    for (int game = 1; game <= 135; ++game) {
        CPitchingLogRow row;
        row.m_day = static_cast<uint8_t>(game);
        player->AppendPitchingLogRow(row);
    }
    EXPECT_EQ(player->m_pitchingLogCount, 130);
    EXPECT_EQ(player->m_pitchingLog[0].m_day, 6);
    EXPECT_EQ(player->m_pitchingLog[129].m_day, 135);
    EXPECT_EQ(player->PitchingLogCount(), 130);
}

TEST(PlayerSeasonTest, SnapshotsCopyTheRecordBytesAndPutThemBack) {
    auto player = std::make_unique<CPlayer>();
    player->m_pitcherOfMonthAwards = 2;
    player->m_weekAwardsBatting = 5;
    player->m_playerOfGameAwards = 300;
    player->m_mostHitsInGame = 4;
    player->m_careerLongestWinningStreak = 11;
    player->m_longestHomeRuns[0] = 472;
    player->m_longestHomeRuns[2] = 401;
    player->TakeRolloverSnapshots();
    EXPECT_EQ(RecordBytes(*player, 11554, 14), RecordBytes(*player, 11540, 14));
    EXPECT_EQ(RecordBytes(*player, 11608, 16), RecordBytes(*player, 11592, 16));

    player->m_weekAwardsBatting = 9;
    player->m_longestHomeRuns[0] = 500;
    player->m_mostHitsInGame = 6;
    player->RestoreRolloverSnapshots();
    EXPECT_EQ(player->m_weekAwardsBatting, 5);
    EXPECT_EQ(player->m_longestHomeRuns[0], 472);
    EXPECT_EQ(player->m_mostHitsInGame, 4);
    EXPECT_EQ(player->m_playerOfGameAwards, 300);
}

TEST(PlayerSeasonTest, RolloverCopiesAndNewSeasonClears) {
    auto player = std::make_unique<CPlayer>();
    player->m_seasonBatting.m_hits = 120;
    player->m_seasonPitching.m_wins = 12;
    player->m_battingVsLeft.m_atBats = 90;
    player->m_pitchingVsRight.m_innings = 80;
    player->m_seasonFielding[6].m_games = 140;
    player->m_seasonFielding[0].m_games = 9;   // entry 0 is not copied
    player->CopySeasonToReference();
    EXPECT_EQ(player->m_referenceBatting.m_hits, 120);
    EXPECT_EQ(player->m_referencePitching.m_wins, 12);
    EXPECT_EQ(player->m_referenceBattingVsLeft.m_atBats, 90);
    EXPECT_EQ(player->m_referencePitchingVsRight.m_innings, 80);
    EXPECT_EQ(player->m_referenceFielding[6].m_games, 140);
    EXPECT_EQ(player->m_referenceFielding[0].m_games, 0);

    player->m_battingSplits[15].m_hits = 3;
    player->m_pitchingSplits[12].m_wins = 2;
    player->m_postseasonBatting.m_hits = 4;
    player->AppendBattingLogRow(CBattingLogRow());
    player->AppendPitchingLogRow(CPitchingLogRow());
    player->m_hittingStreak = 8;
    player->m_consecutiveSaves = 5;
    player->m_recentPitchCounts[4] = 99;
    player->m_reserved11710[4] = 1;
    player->m_mostHitsInGame = 5;
    player->m_battingHistory[0].m_year = 2000;
    player->ClearSeasonStatistics();
    EXPECT_EQ(player->m_seasonBatting.m_hits, 0);
    EXPECT_EQ(player->m_seasonPitching.m_wins, 0);
    EXPECT_EQ(player->m_battingSplits[15].m_hits, 0);
    EXPECT_EQ(player->m_pitchingSplits[12].m_wins, 0);
    EXPECT_EQ(player->m_postseasonBatting.m_hits, 0);
    EXPECT_EQ(player->m_seasonFielding[6].m_games, 0);
    EXPECT_EQ(player->m_battingLogCount, 0);
    EXPECT_EQ(player->m_pitchingLogCount, 0);
    EXPECT_EQ(player->m_hittingStreak, 0);
    EXPECT_EQ(player->m_consecutiveSaves, 0);
    EXPECT_EQ(player->m_recentPitchCounts[4], 0);
    EXPECT_EQ(player->m_reserved11710[4], 0);
    // Reference season, career bests and history stay.
    EXPECT_EQ(player->m_referenceBatting.m_hits, 120);
    EXPECT_EQ(player->m_mostHitsInGame, 5);
    EXPECT_EQ(player->m_battingHistory[0].m_year, 2000);
}

TEST(PlayerSeasonTest, ClearGameLinesZeroesTheGameBlockOnly) {
    auto player = std::make_unique<CPlayer>();
    player->m_gameBatting.m_hits = 2;
    player->m_gamePitching.m_strikeouts = 7;
    player->m_gameErrors = 1;
    player->m_pitchCount = 95;
    player->m_positionsPlayed[1] = 6;
    player->m_gameNoteFlags[6] = 1;
    player->m_injuredInGame = 1;
    player->m_gameScore = 4.5;
    player->m_batting.m_hits = 160;     // the ratings in effect stay
    player->m_previousLevel = 3;
    player->m_seasonBatting.m_hits = 9;
    player->ClearGameLines();
    EXPECT_EQ(player->m_gameBatting.m_hits, 0);
    EXPECT_EQ(player->m_gamePitching.m_strikeouts, 0);
    EXPECT_EQ(player->m_gameErrors, 0);
    EXPECT_EQ(player->m_pitchCount, 0);
    EXPECT_EQ(player->m_positionsPlayed[1], 0);
    EXPECT_EQ(player->m_gameNoteFlags[6], 0);
    EXPECT_EQ(player->m_injuredInGame, 0);
    EXPECT_EQ(player->m_gameScore, 0.0);
    EXPECT_EQ(player->m_batting.m_hits, 160);
    EXPECT_EQ(player->m_previousLevel, 3);
    EXPECT_EQ(player->m_seasonBatting.m_hits, 9);
}

TEST(PlayerSeasonTest, StreakBytesInTheirStoredOrder) {
    auto player = std::make_unique<CPlayer>();
    // The hitting streak keeps its current count first, every other streak
    // its longest first.
    player->m_hittingStreak = 1;
    player->m_longestHittingStreak = 2;
    player->m_longestRbiStreak = 3;
    player->m_rbiStreak = 4;
    player->m_consecutiveSaves = 21;
    auto bytes = RecordBytes(*player, 11624, 21);
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(bytes[1], 2);
    EXPECT_EQ(bytes[2], 3);
    EXPECT_EQ(bytes[3], 4);
    EXPECT_EQ(bytes[20], 21);
    player->ClearStreaks();
    EXPECT_EQ(RecordBytes(*player, 11624, 21), std::vector<unsigned char>(21, 0));
}

TEST(PlayerSeasonTest, MonthSplitsAndTheWeeklyPass) {
    const int expected[13] = {0, 2, 2, 2, 2, 3, 4, 5, 6, 7, 7, 7, 7};
    for (int month = 1; month <= 12; ++month) EXPECT_EQ(CPlayer::MonthSplit(month), expected[month]) << month;

    auto player = std::make_unique<CPlayer>();
    player->m_battingSplits[CPlayer::SPLIT_THIS_WEEK].m_hits = 9;
    player->m_battingSplits[CPlayer::SPLIT_LAST_WEEK].m_hits = 4;
    player->m_pitchingSplits[CPlayer::SPLIT_THIS_WEEK].m_wins = 2;
    player->StartNewWeek();
    EXPECT_EQ(player->m_battingSplits[CPlayer::SPLIT_LAST_WEEK].m_hits, 9);
    EXPECT_EQ(player->m_battingSplits[CPlayer::SPLIT_THIS_WEEK].m_hits, 0);
    EXPECT_EQ(player->m_pitchingSplits[CPlayer::SPLIT_LAST_WEEK].m_wins, 2);
    EXPECT_EQ(player->m_pitchingSplits[CPlayer::SPLIT_THIS_WEEK].m_wins, 0);
}

TEST(PlayerSeasonTest, FullNameFieldsReadWithTheirBound) {
    auto player = std::make_unique<CPlayer>();
    std::memcpy(player->m_lastName, "Fitzgeraldsmith", 15);  // no terminator
    std::memcpy(player->m_firstName, "Al", 2);
    player->m_reserved1934[0] = 'X';  // the byte after the first name
    EXPECT_EQ(std::string(player->LastName()), "Fitzgeraldsmith");
    EXPECT_EQ(std::string(player->FirstName()), "Al");
    EXPECT_EQ(std::string(player->Nickname()), "");
}

TEST(PlayerSeasonTest, RolloverTeamTextGoesToTheRowOfTheRole) {
    auto batter = std::make_unique<CPlayer>();
    batter->AddHistoryTeam("OLD");
    batter->WriteSeasonTeam("SEA");
    EXPECT_EQ(std::string(batter->m_battingHistory[0].m_teams), "SEA");
    EXPECT_EQ(std::string(batter->m_pitchingHistory[0].m_teams), "OLD");

    auto pitcher = std::make_unique<CPlayer>();
    pitcher->m_isPitcher = 1;
    pitcher->m_pitchingHistory[0].m_year = 1998;
    pitcher->WriteSeasonTeam("TOR");
    EXPECT_EQ(std::string(pitcher->m_pitchingHistory[1].m_teams), "TOR");
    EXPECT_EQ(pitcher->m_battingHistory[0].m_teams[0], 0);
}
