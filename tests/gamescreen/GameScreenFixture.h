#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "data/League.h"
#include "data/Player.h"
#include "data/Team.h"
#include "game/Game.h"
#include "platform/crt/Random.h"
#include "tests/fixtures/LeagueFixture.h"
#include "tests/support/CallerSave.h"
#include "tests/support/HeadlessScreen.h"
#include "tests/support/ShippedPictures.h"
#include "ui/toolkit/Screen.h"

struct ButtonRect {
    int id, left, top, right, bottom;
    bool operator==(const ButtonRect&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const ButtonRect& r) {
    return os << "{" << r.id << ", " << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
}

// A built league on the headless display, with the interface pictures the
// program ships with, so screenshots look as the user sees them.
class GameScreenTest : public HeadlessScreenTest {
protected:
    void SetUp() override {
        HeadlessScreenTest::SetUp();
        ASSERT_TRUE(league.Built());
        ASSERT_TRUE(InstallShippedPictures(InterfacePictureFiles(), 7));
        league.Load();
        CrtSrand(11);
    }

    // A game built without its screens, then shown: the tests drive its
    // screens one at a time. It lives inside the save its day opens in the
    // program, which ends with the test.
    std::unique_ptr<CGame> ShownGame(int home = 2, int away = 1) {
        if (!m_gameSave) m_gameSave.emplace();
        auto game = std::make_unique<CGame>(home, away, true, true, 0);
        EXPECT_TRUE(game->m_readyToPlay);
        game->m_simulating = 0;
        return game;
    }

    static void SetHuman(CGame& game, int side, bool human) {
        const uint8_t v = human ? 1 : 0;
        game.m_humanOffense[side] = game.m_humanDefense[side] = game.m_humanSubstitutions[side] =
            game.m_humanBaseRunning[side] = v;
    }

    static CPlayer* SpotPlayer(CTeam* team, int entry) {
        return team->FindPlayer(team->m_battingOrder[entry].m_playerId);
    }

    using Rect = ButtonRect;
    // The buttons of an array as (id, left, top, right, bottom) rows.
    static std::vector<Rect> Rects(const CButtonArray& buttons, int from = 0) {
        std::vector<Rect> out;
        for (int i = from; i < buttons.GetSize(); ++i)
            out.push_back({buttons[i]->CommandId(), buttons[i]->Left(), buttons[i]->Top(), buttons[i]->Right(),
                           buttons[i]->Bottom()});
        return out;
    }

    CBuiltLeague league;

private:
    // Ends after the test's games, and before the league goes.
    std::optional<CCallerSave> m_gameSave;
};

