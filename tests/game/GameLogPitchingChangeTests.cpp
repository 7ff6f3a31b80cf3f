#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "narration/PlayEvents.h"
#include "platform/files/Path.h"
#include "tests/game/GameTestSupport.h"

namespace {

CPlayer* RestedReliever(CGame& g, int side) {
    CTeam* team = g.m_teams[side];
    for (int i = 0; i < team->m_roster.GetSize(); ++i) {
        CPlayer* p = team->m_roster[i];
        if (p->m_isPitcher && p != team->m_fielders[0] && p->m_gameStatus == STATUS_AVAILABLE) return p;
    }
    return nullptr;
}

void HumanBringsIn(CGame& g, int side, CPlayer* reliever) {
    g.m_humanSubstitutions[side] = 1;
    g.m_useChosenReliever = 1;
    g.m_chosenSubstitute = reliever;
    g.ChangePitcher(side);
}

std::string LogOf(CGame& g) {
    g.m_logFile.Close();
    std::ifstream in(ResolvePath(g_appFolder + g_leagueFolder + "\\BOX\\log1.txt"), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string FullName(const CPlayer* p) { return std::string(p->FirstName()) + " " + std::string(p->LastName()); }

// The third out ends the half inning and the next batter comes up.
void ChangeSides(CGame& g) {
    g.m_outs = 3;
    g.NextBatter();
}

}  // namespace

// A pitcher the human brings in during a half inning is named in the game
// log, as the computer's changes are, so the log does not leave the half
// inning to the pitcher its header names.
TEST(GameLogPitchingChange, AHumansPitchingChangeIsLogged) {
    GameSituation s([] { g_league->m_writeGameLogs = 1; });
    CGame& g = s.Game();
    const int side = g.m_fieldingSide;
    CPlayer* reliever = RestedReliever(g, side);
    ASSERT_NE(reliever, nullptr);
    HumanBringsIn(g, side, reliever);
    ASSERT_EQ(g.m_pitcher, reliever);
    const std::string log = LogOf(g);
    EXPECT_NE(log.find("1   New pitcher : " + FullName(reliever) + ".\n"), std::string::npos) << log;
}

// A change the human makes between half innings, while his side bats or
// before the first play of its half in the field, is logged under the header
// of that half, and the header names the new pitcher, not the one he replaced.
TEST(GameLogPitchingChange, AChangeBetweenHalfInningsIsLoggedUnderTheNextHeader) {
    enum When { WHILE_BATTING, AFTER_THE_THIRD_OUT };
    for (When when : {WHILE_BATTING, AFTER_THE_THIRD_OUT}) {
        SCOPED_TRACE(when == WHILE_BATTING ? "while batting" : "after the third out");
        GameSituation s([] { g_league->m_writeGameLogs = 1; });
        CGame& g = s.Game();
        const int side = g.m_battingSide;
        CPlayer* starter = g.m_teams[side]->m_fielders[0];
        CPlayer* reliever = RestedReliever(g, side);
        ASSERT_NE(reliever, nullptr);
        ASSERT_NE(starter, nullptr);
        if (when == WHILE_BATTING) HumanBringsIn(g, side, reliever);
        ChangeSides(g);
        ASSERT_EQ(g.m_fieldingSide, side);
        if (when == AFTER_THE_THIRD_OUT) HumanBringsIn(g, side, reliever);
        ASSERT_EQ(g.m_pitcher, reliever);
        g.EmitPlayEvent(PlayEventCode(PLAY_STRIKEOUT));

        const std::string log = LogOf(g);
        const std::string header = "1    Pitching : " + FullName(reliever) + "\n";
        const size_t at = log.find(header);
        ASSERT_NE(at, std::string::npos) << log;
        EXPECT_EQ(log.find("1    Pitching : " + FullName(starter) + "\n"), std::string::npos) << log;
        const std::string change = "1   New pitcher : " + FullName(reliever) + ".\n";
        EXPECT_EQ(log.compare(at + header.size(), change.size(), change), 0) << log;
        EXPECT_EQ(log.find("New pitcher", at + header.size() + change.size()), std::string::npos) << "logged twice:\n" << log;
    }
}
