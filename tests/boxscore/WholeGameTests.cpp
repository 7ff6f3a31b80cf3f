#include <gtest/gtest.h>

#include "data/League.h"
#include "game/Game.h"
#include "platform/crt/Random.h"
#include "tests/fixtures/LeagueFixture.h"

TEST(WholeGame, Plays) {
    CBuiltLeague built;
    ASSERT_TRUE(built.Built());
    built.Load();
    CrtSrand(5);
    g_league->m_writeGameLogs = 1;
    CGame* game = new CGame(2, 1, true, false, 3);
    ASSERT_TRUE(game->m_ready);
    game->PlayGame();
    EXPECT_TRUE(game->m_gameOver);
    printf("%d-%d in %d\n", game->m_runs[0], game->m_runs[1], game->m_innings);
    delete game;
}
