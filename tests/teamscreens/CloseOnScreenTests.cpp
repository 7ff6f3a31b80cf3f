#include <functional>

#include "platform/input/InputSource.h"
#include "team/PitchingStaffScreen.h"
#include "team/TeamOptionsScreen.h"
#include "team/TeamScreen.h"
#include "tests/support/CallerSave.h"
#include "tests/teamscreens/TeamScreensFixture.h"

namespace {

using CloseOnScreen = TeamScreensTest;

// The program closed (window or termination signal) on a screen of the team
// keeps what leaving the screen by Back would keep: the team screen writes
// the team its sub-screen changed, and a screen that asks "Save changes ?"
// on Back asks on the close too.
TEST_F(CloseOnScreen, ClosingOnATeamScreenKeepsWhatBackWouldKeep) {
    const int rotation = team->m_rotationSize;
    const int nextRotation = rotation + 1 == 6 ? 3 : rotation + 1;
    struct Case {
        const char* what;
        int teamCommand;                               // the team screen's button
        std::function<void(CHeadlessBackend&)> change;  // on the sub-screen, before the close
        std::function<void(CHeadlessBackend&)> answer;  // after the close
        std::function<bool(const CTeam&)> kept;
    };
    const Case cases[] = {
        {"Controlled By on Team Options", 7, [](CHeadlessBackend& b) { b.Click(85, 205); }, [](CHeadlessBackend&) {},
         [](const CTeam& t) { return t.m_isHuman == 1; }},
        {"Rotation Size, then Yes", 1, [](CHeadlessBackend& b) { b.Click(675, 585); },
         [](CHeadlessBackend& b) { b.Key(VK_RETURN); },
         [&](const CTeam& t) { return t.m_rotationSize == nextRotation; }},
        {"Rotation Size, then No", 1, [](CHeadlessBackend& b) { b.Click(675, 585); },
         [](CHeadlessBackend& b) { b.Key(VK_RIGHT).Key(VK_RETURN); },
         [&](const CTeam& t) { return t.m_rotationSize == rotation; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto stored = LoadTeam(1);
        stored->m_isHuman = 0;
        stored->m_rotationSize = static_cast<uint8_t>(rotation);
        InCallerSave([&] { stored->Save(1); });  // as the team's screen saves it
        team = LoadTeam(1);
        {
            CTeamScreen screen(team.get());
            ClickButton(screen.m_buttons, c.teamCommand);
            c.change(backend);
            backend.MoveTo(400, 300);  // the change has been taken
            backend.CloseWindowStep();
            c.answer(backend);
            EXPECT_THROW(screen.Run(), CQuitRequest);
        }
        EXPECT_TRUE(QuitRequested()) << "the close goes on to the quit path";
        EndQuitRequest();
        EXPECT_TRUE(backend.ScriptDone());
        EXPECT_TRUE(c.kept(*LoadTeam(1)));
    }
}

}  // namespace
