#include "gamescreen/ExhibitionGame.h"

#include "game/Game.h"
#include "setup/ChooserScreens.h"

void RunExhibitionGame() {
    const int away = ChooseTeam("CHOOSE AWAY TEAM");
    if (away == 0) return;
    const int home = ChooseTeam("CHOOSE HOME TEAM");
    if (home == 0) return;
    CGame* game = new CGame(home, away, false, true, 0);
    if (game->m_readyToPlay) game->PlayGame();
    // Deleting the game runs the end of the game, whether it was played,
    // quit or never ready.
    delete game;
}
