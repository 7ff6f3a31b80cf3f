#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/files/Path.h"
#include "tests/game/GameTestSupport.h"

// A pitcher the human brings in during a half inning is named in the game
// log, as the computer's changes are, so the log does not leave the half
// inning to the pitcher its header names.
TEST(GameLogPitchingChange, AHumansPitchingChangeIsLogged) {
    GameSituation s([] { g_league->m_writeGameLogs = 1; });
    CGame& g = s.Game();
    const int side = g.m_fieldingSide;
    g.m_humanSubstitutions[side] = 1;
    CTeam* team = g.m_teams[side];
    CPlayer* reliever = nullptr;
    for (int i = 0; i < team->m_roster.GetSize() && !reliever; ++i) {
        CPlayer* p = team->m_roster[i];
        if (p->m_isPitcher && p != g.m_pitcher && p->m_gameStatus == STATUS_AVAILABLE) reliever = p;
    }
    ASSERT_NE(reliever, nullptr);
    g.m_useChosenReliever = 1;
    g.m_chosenSubstitute = reliever;
    g.ChangePitcher(side);
    ASSERT_EQ(g.m_pitcher, reliever);
    g.m_logFile.Close();
    std::ifstream in(ResolvePath(g_appFolder + g_leagueFolder + "\\BOX\\log1.txt"), std::ios::binary);
    const std::string log(std::istreambuf_iterator<char>(in), {});
    const std::string line = "1   New pitcher : " + std::string(reliever->FirstName()) + " " +
                             std::string(reliever->LastName()) + ".\n";
    EXPECT_NE(log.find(line), std::string::npos) << log;
}
