/*
 * Plays complete games on a built league and checks that the box score and the log agree with the
 * game's own counters. The helpers read the written files back as text and ReadBoxScore turns a
 * box score into numbers per side, which the first test compares with the runs, hits and errors
 * held in CGame. The second test blocks the log folder and expects the game to finish regardless.
 * Each game runs inside a CCallerSave, and its players' game lines are cleared before the game is
 * deleted.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/League.h"
#include "game/Game.h"
#include "platform/crt/Random.h"
#include "scorebook/GameNotes.h"
#include "tests/fixtures/LeagueFixture.h"
#include "tests/support/CallerSave.h"

namespace {

// A file that cannot be opened gives an empty string, the same as an empty file, so callers must
// check for content before they index lines.
std::string ReadLeagueFile(const std::string& name) {
    CString path = g_appFolder + g_leagueFolder + "\\" + name.c_str();
    FILE* file = FileOpen(path, "r");
    if (!file) return std::string();
    std::string text;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof(buffer), file)) > 0) text.append(buffer, n);
    fclose(file);
    return text;
}

// The final newline adds no empty line, so the last element is the last line written. The log
// checks count back from the end and depend on that.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// An X in the line score becomes 0 rather than being skipped, so the number of innings still comes
// out right. Another word that is no number makes std::stoi throw.
std::vector<int> Numbers(const std::string& text) {
    std::vector<int> numbers;
    std::istringstream in(text);
    for (std::string word; in >> word;) numbers.push_back(word == "X" ? 0 : std::stoi(word));
    return numbers;
}

// sums adds up the player lines and totals holds the printed totals line, both in the column order
// AB, R, H, BI, BB, K. Keeping them apart lets the test compare one with the other.
struct BoxSide {
    std::vector<int> inningRuns;
    int runs = 0, hits = 0, errors = 0;
    int sums[6] = {};
    std::vector<int> totals;
    int battingLines = 0;
};

// Reads the line score and the batting tables of a box score.
void ReadBoxScore(const std::vector<std::string>& lines, BoxSide sides[2]) {
    // table is -1 before the first batting heading, then 0 for the visitors and 1 for the home
    // team, and 2 once both are read. lineScore lets just the first two matching rows through.
    int lineScore = 0, table = -1;
    for (const std::string& line : lines) {
        if (line.rfind("3  ", 0) == 0 && lineScore < 2) {
            std::vector<int> n = Numbers(line.substr(19));
            // A failed ASSERT returns from this function alone and the calling test runs on, with
            // the sides as far as they were filled.
            ASSERT_GE(n.size(), 3u);
            BoxSide& side = sides[lineScore++];
            side.errors = n.back();
            side.hits = n[n.size() - 2];
            side.runs = n[n.size() - 3];
            // The last three numbers are runs, hits and errors; those before them are innings. For
            // 0 2 1 3 7 0 the innings are 0 2 1, with 3 runs, 7 hits and no errors.
            side.inningRuns.assign(n.begin(), n.end() - 3);
        } else if (line.rfind("6  ", 0) == 0 && line.find("  AB  R  H BI BB  K   AVG") != std::string::npos) {
            ++table;
        } else if (table >= 0 && table < 2 && line.rfind("\xA7", 0) == 0) {
            // Reads from the end of the name column to the last space, which cuts off the average:
            // std::stoi would throw on a word such as .333.
            std::vector<int> n = Numbers(line.substr(34, line.rfind(' ') - 34));
            ASSERT_EQ(n.size(), 6u) << line;
            for (int c = 0; c < 6; ++c) sides[table].sums[c] += n[c];
            ++sides[table].battingLines;
        } else if (table >= 0 && table < 2 && line.rfind("  Totals:", 0) == 0) {
            sides[table].totals = Numbers(line.substr(21));
            // Closes the reading after the home totals, so later rows with the same marker are not
            // added to the batting sums.
            if (table == 1) table = 2;
        }
    }
}

}  // namespace

TEST(WholeGames, BoxScoresAndLogsAddUpOverManySeeds) {
    CBuiltLeague built;
    ASSERT_TRUE(built.Built());
    built.Load();
    g_league->m_writeGameLogs = 1;
    // Two matchups, each played both ways round. The index is seed % 4, so seed 1 takes the second
    // pair and the twelve seeds use each pair three times.
    const int pairs[4][2] = {{2, 1}, {1, 2}, {4, 3}, {3, 4}};
    for (int seed = 1; seed <= 12; ++seed) {
        // Seeding before the game is built makes its construction repeatable too, so a failing
        // seed can be played again.
        CrtSrand(seed);
        // Numbers 101 to 112 give each seed its own files, so one game cannot be checked against
        // another's output.
        const int gameNumber = 100 + seed;
        CCallerSave day;  // the save of the day the game is played on
        CGame* game = new CGame(pairs[seed % 4][0], pairs[seed % 4][1], true, false, gameNumber);
        ASSERT_TRUE(game->m_ready) << seed;
        game->PlayGame();
        ASSERT_TRUE(game->m_gameOver) << seed;
        // The log is read back below; lines still held in an open file's buffer could be missing
        // from it.
        game->m_logFile.Close();
        game->UpdateTeamResults();
        game->WriteBoxScore(true);
        game->WritePostGameHighlights();

        const std::vector<std::string> box = Lines(ReadLeagueFile("box\\box" + std::to_string(gameNumber) + ".txt"));
        ASSERT_FALSE(box.empty()) << seed;
        EXPECT_EQ(box[0], "1   Game No. : " + std::to_string(gameNumber) + ".");
        BoxSide sides[2];
        ReadBoxScore(box, sides);
        int creditedRuns[2] = {};
        for (int side = 0; side < 2; ++side) {
            const BoxSide& s = sides[side];
            const std::string label = "seed " + std::to_string(seed) + " side " + std::to_string(side);
            // Holds for a home half that was not played as well, because its X was read as an
            // inning of 0.
            EXPECT_EQ(static_cast<int>(s.inningRuns.size()), game->m_innings) << label;
            int inningSum = 0;
            for (int r : s.inningRuns) inningSum += r;
            EXPECT_EQ(inningSum, s.runs) << label;
            EXPECT_EQ(s.runs, game->m_runs[side]) << label;
            EXPECT_EQ(s.hits, game->m_hits[side]) << label;
            EXPECT_EQ(s.errors, game->m_errors[side]) << label;
            ASSERT_EQ(s.totals.size(), 6u) << label;
            for (int c = 0; c < 6; ++c) EXPECT_EQ(s.totals[c], s.sums[c]) << label << " column " << c;
            EXPECT_EQ(s.totals[1], s.runs) << label << " runs";
            EXPECT_EQ(s.totals[2], s.hits) << label << " hits";
            // Goes through each player listed for a batting spot, not just the last, so runs
            // scored by a man who was replaced still count towards the side's total.
            for (auto& spot : game->m_spotHistory[side])
                for (int i = 0; i < spot.GetSize(); ++i) creditedRuns[side] += spot[i]->m_gameBatting.m_runs;
            EXPECT_EQ(creditedRuns[side], game->m_runs[side]) << label;
        }

        const std::vector<std::string> log = Lines(ReadLeagueFile("box\\log" + std::to_string(gameNumber) + ".txt"));
        // The index log.size() - 2 below is unsigned and would wrap round on a shorter log.
        ASSERT_GE(log.size(), 4u) << seed;
        EXPECT_EQ(log[0], "~");
        EXPECT_EQ(log[log.size() - 1], "~");
        EXPECT_EQ(log[log.size() - 2].rfind("5  Game over. Score : ", 0), 0u) << seed;
        int headers = 0, summaries = 0;
        for (const std::string& line : log) {
            if (line.rfind("5  Batting : ", 0) == 0) ++headers;
            if (line.rfind("5  Inning over ... ", 0) == 0) ++summaries;
            if (!line.empty() && line != "~") {
                EXPECT_TRUE(line.rfind("1   ", 0) == 0 || line.rfind("5  ", 0) == 0) << line;
            }
        }
        // Every half inning begun has its header and every one that did not end
        // the game its summary; a top half that leaves the home team ahead has
        // both and is followed directly by the game-over block.
        const bool endedAfterSummary = log.size() >= 5 && log[log.size() - 5] == "~";
        // A nine-inning game that ends while the home team bats has 18 headers and 17 summaries.
        // If the home team leads after the top of the ninth there are 17 of each.
        EXPECT_EQ(summaries, headers - (endedAfterSummary ? 0 : 1)) << seed;

        // The teams come back under later seeds, and old game lines would be added to the next box
        // score. The rosters are reached through the game, so this has to come before the delete.
        for (int side = 0; side < 2; ++side)
            for (int i = 0; i < game->m_teams[side]->m_roster.GetSize(); ++i) game->m_teams[side]->m_roster[i]->ClearGameLines();
        delete game;
    }
    ClearGameNotes();
}

TEST(WholeGames, AGameWithoutItsLogFileGoesOnWithoutALog) {
    CBuiltLeague built;
    ASSERT_TRUE(built.Built());
    built.Load();
    g_league->m_writeGameLogs = 1;
    // A file where the folder of logs would be: no log can be opened, nor
    // its folder made by the day's save.
    std::filesystem::remove_all(built.PathOf("BOX"));
    // The unnamed stream is closed at the end of this statement, so the blocking file is complete
    // before the game starts.
    std::ofstream(built.PathOf("BOX")) << "not a folder";
    CrtSrand(3);
    {
        // The inner block ends the save before the folder is checked below, so anything done at
        // its end is covered too.
        CCallerSave day;  // the save of the day the game is played on
        CGame* game = new CGame(2, 1, true, false, 5);
        ASSERT_TRUE(game->m_ready);
        game->PlayGame();
        EXPECT_TRUE(game->m_gameOver);
        // The box score belongs in the same blocked folder, so this call too has to get by without
        // its file.
        game->WriteBoxScore(true);
        for (int side = 0; side < 2; ++side)
            for (int i = 0; i < game->m_teams[side]->m_roster.GetSize(); ++i)
                game->m_teams[side]->m_roster[i]->ClearGameLines();
        delete game;
    }
    // The game has to leave the blocking file in place and not put a folder where it stood.
    EXPECT_FALSE(std::filesystem::is_directory(built.PathOf("BOX")));
    ClearGameNotes();
}
