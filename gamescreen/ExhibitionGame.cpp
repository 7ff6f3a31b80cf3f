#include "gamescreen/ExhibitionGame.h"

#include "game/Game.h"
#include "setup/ChooserScreens.h"
#include "ui/OneSave.h"

void RunExhibitionGame() {
    const int away = ChooseTeam("CHOOSE AWAY TEAM");
    if (away == 0) return;
    const int home = ChooseTeam("CHOOSE HOME TEAM");
    if (home == 0) return;
    // An exhibition counts for nothing, but its game writes its log and box
    // score into the league's BOX folder and may change a lineup on the way:
    // it is one save, as a game of the schedule is inside its day's.
    RunAsOneSave([&] {
        CGame* game = new CGame(home, away, false, true, 0);
        if (game->m_readyToPlay) game->PlayGame();
        // Deleting the game runs the end of the game, whether it was played,
        // quit or never ready.
        delete game;
    });
}
