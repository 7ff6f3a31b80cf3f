#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/Player.h"
#include "game/Game.h"
#include "platform/crt/Clock.h"
#include "tests/fixtures/LeagueFixture.h"
#include "tests/support/CallerSave.h"

// The raw random values that make RandomInt and CoinFlip come out as a play
// needs them, in the order the narration draws them.
class Draws {
public:
    Draws& Int(int n, int k);
    Draws& Heads() { return Int(2, 1); }
    Draws& Tails() { return Int(2, 2); }
    Draws& Coin(bool heads) { return Int(2, heads ? 1 : 2); }
    Draws& Coins(std::initializer_list<bool> flips) {
        for (bool heads : flips) Coin(heads);
        return *this;
    }
    // A player without a nickname named by first and last name.
    Draws& FullName() { return Int(10, 2); }
    Draws& Add(const Draws& more) {
        m_values.insert(m_values.end(), more.m_values.begin(), more.m_values.end());
        return *this;
    }
    const std::vector<int>& Values() const { return m_values; }

private:
    std::vector<int> m_values;
};

// A game built on a small league, with a fielding side, batter and runners of
// known names, whose narration is told straight to its line list.
class NarrationTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Scripts the draws (and a sentinel that must be left over) and clears
    // the lines of the play.
    void Script(const Draws& draws);
    // The lines printed since the script was set.
    std::vector<std::string> Lines() const;
    // Every scripted draw was used, and no more.
    bool DrawsUsedUp() const;

    CPlayer* Fielder(int position) { return m_fielders[position - 1].get(); }

    // The draws and lines of the plain pitch preamble the tests start from:
    // one out, the count 1-1, the batter already up, no introduction.
    static Draws Preamble();
    static const char* PreambleLine() { return "The 1-1 pitch ..."; }

    static CGame* s_game;
    CGame& game = *s_game;
    std::unique_ptr<CPlayer> m_fielders[9];
    std::unique_ptr<CPlayer> m_batter, m_first, m_second, m_third;

private:
    static CBuiltLeague* s_league;
    static CCallerSave* s_save;
    static CVirtualClock s_clock;
    CPlayer* m_savedFielders[2][10] = {};
};
