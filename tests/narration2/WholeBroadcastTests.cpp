#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "data/League.h"
#include "game/Game.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/crt/Clock.h"
#include "platform/input/Messages.h"
#include "platform/crt/Random.h"
#include "scorebook/GameNotes.h"
#include "tests/fixtures/LeagueFixture.h"
#include "tests/support/CallerSave.h"

namespace {

using Texts = std::vector<std::string>;

// Every printed line pauses 600 ticks at normal speed and nothing else
// waits on the clock in a watched game without input, so the first tick of
// each pause belongs to the line just printed: the transcript of the game.
class CTranscriptClock : public CVirtualClock {
public:
    void Idle() override {
        if (game && m_ticksInPause++ % 600 == 0 && game->m_pbpLines.GetSize() > 0) {
            auto* line = static_cast<CPlayByPlayLine*>(game->m_pbpLines.GetAt(game->m_pbpLines.GetSize() - 1));
            lines.emplace_back(static_cast<const char*>(line->m_text));
        }
        CVirtualClock::Idle();
    }
    CGame* game = nullptr;
    Texts lines;

private:
    long m_ticksInPause = 0;
};

bool StartsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }
int Count(const Texts& lines, const std::function<bool(const std::string&)>& test) {
    int n = 0;
    for (const std::string& line : lines) n += test(line) ? 1 : 0;
    return n;
}

// What any broadcast of a whole regular-season game must read like.
void CheckBroadcast(const Texts& lines, int awayRuns, int homeRuns, int halfInningsEnded) {
    ASSERT_GT(lines.size(), 100u);
    // It opens with the welcome of the broadcast.
    EXPECT_TRUE(StartsWith(lines[0], "Welcome to ")) << lines[0];
    // Both starters are introduced, once each.
    EXPECT_EQ(Count(lines, [](const std::string& l) {
                  return l.find(" is starting for ") != std::string::npos || StartsWith(l, "The starting pitcher for ") ||
                         l.find(" gets the start ") != std::string::npos;
              }),
              2);
    // Every half inning that ended on its third out is summed up.
    EXPECT_EQ(Count(lines, [](const std::string& l) {
                  return l == "That`s three down ..." || l == "That retires the side ..." || l == "The inning is over ..." ||
                         (StartsWith(l, "The top of the ") && l.find(" is over ...") != std::string::npos);
              }),
              halfInningsEnded);
    // One closing line, then the final score with the winner's runs first.
    const char* closings[5] = {"That`s the ballgame ...", "The game is over ...", "That`s your ballgame ...",
                               "That`s the end of the game ...", "The game is in the books ..."};
    size_t closing = lines.size();
    int closingsSeen = 0;
    for (size_t i = 0; i < lines.size(); ++i)
        for (const char* c : closings)
            if (lines[i] == c) {
                closing = i;
                ++closingsSeen;
            }
    ASSERT_EQ(closingsSeen, 1);
    ASSERT_LT(closing + 1, lines.size());
    int w = awayRuns > homeRuns ? awayRuns : homeRuns;
    int l = awayRuns > homeRuns ? homeRuns : awayRuns;
    std::string score = std::to_string(w) + " to " + std::to_string(l) + ".";
    const std::string& scoreLine = lines[closing + 1];
    EXPECT_EQ(scoreLine.substr(scoreLine.size() - score.size()), score) << scoreLine;
    // No empty line, and no line that lost a name (two blanks before a
    // stop, or a line that begins with a blank).
    for (const std::string& line : lines) {
        EXPECT_FALSE(line.empty());
        if (line.empty()) continue;
        EXPECT_NE(line[0], ' ') << line;
        EXPECT_EQ(line.find("  ."), std::string::npos) << line;
    }
}

struct PlayedGame {
    Texts lines;
    int awayRuns = 0, homeRuns = 0, halfInningsEnded = 0;
};

PlayedGame WatchGame(unsigned seed) {
    PlayedGame played;
    // The user answers every key prompt of the game; the transcript clock
    // stands in for the backend's own.
    CHeadlessBackend backend;
    backend.Install();
    // Enter goes on from the screens of a watched game's construction
    // (options, pregame show).
    backend.Key(VK_RETURN).Key(VK_RETURN);  // CONTINUE, PLAY BALL !
    for (int i = 0; i < 4; ++i) backend.Key(VK_ESCAPE);
    for (int i = 0; i < 3000; ++i) backend.Key(VK_RETURN);
    CTranscriptClock clock;
    SetClockSource(&clock);
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) g_allPlayers[i]->ClearGameLines();
    CrtSrand(seed);
    {
        CCallerSave day;  // the save of the day the game is played on
        CGame game(2, 1, false, false, 1);
        EXPECT_TRUE(game.m_readyToPlay);
        for (int side = 0; side < 2; ++side) {
            game.m_humanOffense[side] = game.m_humanDefense[side] = 0;
            game.m_humanSubstitutions[side] = game.m_humanBaseRunning[side] = 0;
        }
        game.m_pbpSpeed = 0;
        clock.game = &game;
        game.PlayGame();
        clock.game = nullptr;
        EXPECT_TRUE(game.m_gameOver);
        // The end of the game shows its box score in the viewer: Esc leaves it.
        EXPECT_FALSE(backend.ScriptDone());
        backend.DropScript();
        backend.Key(VK_ESCAPE);
        played.awayRuns = game.m_runs[0];
        played.homeRuns = game.m_runs[1];
        // The home side's last half is never summed up: it is not played,
        // or it ends on the winning run, or the game-over call takes the
        // place of its summary.
        played.halfInningsEnded = 2 * game.m_innings - 1;
    }
    InstallBackend(nullptr);
    SetClockSource(nullptr);
    ClearGameNotes();
    played.lines = clock.lines;
    return played;
}

const char* kTranscript = "tests/narration2/fixtures/watched_game.txt";

TEST(WholeBroadcast, WatchedGamesReadLikeABroadcastFromFirstPitchToLastOut) {
    CBuiltLeague league;
    ASSERT_TRUE(league.Built());
    league.Load();
    for (uint8_t& option : g_league->m_jumpInOptions) option = 0;
    g_league->m_writeGameLogs = 0;
    for (unsigned seed : {3u, 8u, 12u}) {
        SCOPED_TRACE(seed);
        PlayedGame game = WatchGame(seed);
        CheckBroadcast(game.lines, game.awayRuns, game.homeRuns, game.halfInningsEnded);
        // TREBANE_WRITE_TRANSCRIPT=<file> keeps the first game's broadcast.
        if (const char* path = std::getenv("TREBANE_WRITE_TRANSCRIPT"); path && seed == 3u) {
            std::ofstream out(path, std::ios::binary);
            out << game.awayRuns << " " << game.homeRuns << " " << game.halfInningsEnded << "\n";
            for (const std::string& line : game.lines) out << line << "\n";
        }
    }
}

// A kept broadcast: the same checks on what a reader of the game saw.
TEST(WholeBroadcast, KeptTranscriptHoldsTheSameShape) {
    std::ifstream in(std::string(TREBANE_SOURCE_DIR) + "/" + kTranscript, std::ios::binary);
    ASSERT_TRUE(in.good());
    int away = 0, home = 0, halves = 0;
    in >> away >> home >> halves;
    std::string line;
    std::getline(in, line);
    Texts lines;
    while (std::getline(in, line)) lines.push_back(line);
    CheckBroadcast(lines, away, home, halves);
}

}  // namespace
