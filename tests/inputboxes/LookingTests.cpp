#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/Team.h"
#include "draft/FreeAgency.h"
#include "leaders/LeagueLeadersScreen.h"
#include "players/Scouting.h"
#include "playerscreen/PlayerScreen.h"
#include "records/RecordBookReport.h"
#include "records/RecordBookScreen.h"
#include "season/HallOfFameScreen.h"
#include "season/LeagueScreen.h"
#include "season/ScheduleEditor.h"
#include "team/TeamScreen.h"
#include "tests/inputboxes/ScreenTable.h"
#include "tests/support/FolderBytes.h"

namespace {

// A screen that only shows writes nothing of the league's folder: neither a
// record of the league (a record book the league never had) nor the report
// it writes to show (the leaders, the league's and a club's reports, a man's
// scouting report and game log, the schedule's report, free agency's best
// offers), nor a man or the Hall of Fame only looked at. Each is opened and
// left on a fresh league.
using Looking = ScreenTableTest;

TEST_F(Looking, EveryScreenThatOnlyShowsLeavesTheLeagueFolderUntouched) {
    const std::string folder = league.PathOf("");
    std::filesystem::remove(league.PathOf("records.dat"));
    std::filesystem::remove(league.PathOf("retired.dat"));
    auto team = std::make_unique<CTeam>();
    team->Load(1);
    team->LoadOrganization();
    CPlayer* man = g_allPlayers[team->m_activeRoster[0] - 1];

    struct Look {
        std::string name;
        std::function<void()> look;
    };
    std::vector<Look> looks = {
        {"the Record Book, left", [&] {
             backend.KeyDown(VK_ESCAPE);
             RunRecordBookScreen();
         }},
        {"the Record Book's report", [&] {
             WriteRecordBookReport();
         }},
        {"League Leaders, opened and left", [&] {
             auto screen = std::make_unique<CLeagueLeadersScreen>();
             backend.KeyDown(VK_ESCAPE);
             screen->Run();
         }},
        {"a man's scouting report", [&] { WriteScoutingReport(man); }},
        {"a man's game logs", [&] {
             WriteBattingGameLog(man);
             WritePitchingGameLog(man);
         }},
        {"the schedule's report, shown and left", [&] {
             CScheduleEditorScreen screen;
             backend.KeyDown(VK_ESCAPE);
             screen.WriteScheduleReport();
         }},
        {"free agency's best offers", [&] { WriteOfferingsReport(); }},
        {"a man's screen, opened and left", [&] {
             backend.KeyDown(VK_ESCAPE);
             ShowPlayerScreen(man, team.get());
         }},
        {"the Hall of Fame, opened and left", [&] {
             backend.KeyDown(VK_ESCAPE);
             RunHallOfFameScreen();
         }},
    };
    // The league screen's reports, each shown in the viewer and left.
    for (int choice = 4; choice <= 8; ++choice)
        looks.push_back({"the league report " + std::to_string(choice), [choice, this] {
                             backend.KeyDown(VK_ESCAPE);
                             ShowLeagueReport(nullptr, choice);
                         }});
    // A club's reports and news, each shown and left.
    for (int report = 1; report <= 10; ++report)
        looks.push_back({"the team report " + std::to_string(report), [&, report] {
                             CTeamScreen screen(team.get());
                             backend.KeyDown(VK_ESCAPE);
                             screen.ShowTeamReports(report);
                         }});

    const auto files = FolderBytes(folder);
    const auto times = FolderTimes(folder);
    for (const Look& look : looks) {
        SCOPED_TRACE(look.name);
        look.look();
        EXPECT_TRUE(backend.ScriptDone());
        backend.DropScript();
        EXPECT_TRUE(FolderTimes(folder) == times);
        EXPECT_TRUE(FolderBytes(folder) == files);
    }
    EXPECT_FALSE(std::filesystem::exists(league.PathOf("records.dat")));
    EXPECT_FALSE(std::filesystem::exists(league.PathOf("retired.dat")));
}

}  // namespace
