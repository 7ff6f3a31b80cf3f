#include <filesystem>
#include <functional>
#include <string>

#include "data/Startup.h"
#include "platform/files/SaveUnit.h"
#include "platform/input/InputSource.h"
#include "team/TeamScreen.h"
#include "tests/support/FolderBytes.h"
#include "tests/teamscreens/TeamScreensFixture.h"

namespace {

// A change of a sub-screen of the team whose save is undone (the journal
// cannot be made) is gone from the team the team screen holds: once the cause
// is gone, the team screen's next save of the team writes nothing of it, and
// the folder is byte for byte as before. The pitching staff's change is saved
// when the screen asks "Save changes ?"; the team options' by the team screen
// after it, whose next save comes after the options are opened again.
TEST_F(TeamScreensTest, AnUndoneChangeIsNotWrittenByTheTeamScreenAfterIt) {
    struct Case {
        const char* what;
        std::function<void(CTeamScreen&)> script;
        std::function<bool(const CTeam&, const CTeam&)> same;
    };
    const Case cases[] = {
        {"Rotation Size on the pitching staff",
         [&](CTeamScreen& screen) {
             ClickButton(screen.m_buttons, 1);
             backend.Click(675, 585);                 // Rotation Size
             backend.Click(775, 585).Key(VK_RETURN);  // Back; Yes to "Save changes ?"
             backend.Key(VK_RETURN);                  // OK of "Could not save, so it is undone"
         },
         [](const CTeam& a, const CTeam& b) { return a.m_rotationSize == b.m_rotationSize; }},
        {"Controlled By on the team options",
         [&](CTeamScreen& screen) {
             ClickButton(screen.m_buttons, 7);
             backend.Click(85, 205).Key(VK_ESCAPE);  // Controlled By; Back
             backend.Key(VK_RETURN);                  // OK of "Could not save, so it is undone"
             ClickButton(screen.m_buttons, 7);
             backend.Key(VK_ESCAPE);
         },
         [](const CTeam& a, const CTeam& b) { return a.m_isHuman == b.m_isHuman; }},
    };
    const std::string journal = league.PathOf(kJournalName);
    const std::string folder = std::filesystem::path(journal).parent_path().string();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        team = LoadTeam(1);
        team->LoadOrganization();
        const auto stored = LoadTeam(1);
        const auto before = FolderBytes(folder);
        std::filesystem::create_directory(journal);
        // The cause is gone once the failure is settled, while it is said.
        const long long undone = UndoneLeagueSaves();
        backend.WatchPresents([&] {
            if (UndoneLeagueSaves() != undone) std::filesystem::remove(journal);
        });
        {
            CTeamScreen screen(team.get());
            c.script(screen);
            backend.KeyDown(VK_ESCAPE);  // Back of the team screen
            screen.Run();
        }
        backend.WatchPresents(nullptr);
        std::filesystem::remove(journal);
        EXPECT_TRUE(backend.ScriptDone());
        EXPECT_EQ(UndoneLeagueSaves(), undone + 1) << "the save was not undone once";
        EXPECT_TRUE(c.same(*team, *stored)) << "the team holds the undone change";
        EXPECT_TRUE(FolderBytes(folder) == before) << "the undone change was written later";
    }
}

}  // namespace
