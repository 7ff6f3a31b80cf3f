#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "platform/crt/Random.h"
#include "ui/helpers/Helpers.h"

// The raw value of the generator that makes RandomInt(n) give k.
inline int RawFor(int n, int k) {
    for (int r = 0; r <= CRT_RAND_MAX; ++r)
        if (RoundHalfUp(r / static_cast<double>(CRT_RAND_MAX) * (n - 1)) + 1 == k) return r;
    return -1;
}
constexpr int HEADS = 0;             // CoinFlip() true
constexpr int TAILS = CRT_RAND_MAX;  // CoinFlip() false
constexpr int ANY = 16384;           // a draw the test does not look at

inline std::string ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void WriteWholeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

#include "data/League.h"
#include "data/Player.h"
#include "data/Team.h"
#include "tests/fixtures/LeagueFixture.h"
#include "tests/support/CallerSave.h"

// A loaded small league with team 1 at hand, and a player of our own (not in
// the league's array) whose news go to team 1.
class PlayerInLeagueTest : public ::testing::Test {
protected:
    void SetUp() override {
        league.Load();
        // A player develops inside the save of the day his week ends.
        save.emplace();
        team = new CTeam;
        team->Load(1);
        CopyToField("Joe", player.m_firstName, CPlayer::NAME_SIZE);
        CopyToField("Smith", player.m_lastName, CPlayer::NAME_SIZE);
        player.m_age = 30;
    }
    void TearDown() override {
        ClearRandomScript();
        delete team;
        save.reset();
    }
    // Read as the news screen reads it, inside the save of the day.
    std::string DevelopmentNews() const { return ReadAsTheProgramDoes(league.PathOf("NEWS/tdev1.txt")); }
    // The news lines without the day heading.
    std::string NewsLines() const {
        std::string all = DevelopmentNews();
        std::string out;
        size_t start = 0;
        while (start < all.size()) {
            size_t end = all.find('\n', start);
            std::string line = all.substr(start, end - start);
            if (line.rfind("1   ", 0) == 0) out += line + "\n";
            if (end == std::string::npos) break;
            start = end + 1;
        }
        return out;
    }
    CBuiltLeague league;
    std::optional<CCallerSave> save;
    CTeam* team = nullptr;
    CPlayer player;
};
