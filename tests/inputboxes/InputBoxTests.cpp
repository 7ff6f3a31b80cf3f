#include <cstring>
#include <filesystem>
#include <map>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/League.h"
#include "data/Player.h"
#include "data/RecordCodec.h"
#include "data/Startup.h"
#include "data/Team.h"
#include "ui/helpers/Helpers.h"
#include "playerscreen/PlayerScreen.h"
#include "reports/HtmlExportOptionsScreen.h"
#include "reports/ReportTeams.h"
#include "draft/DraftScreen.h"
#include "draft/DraftState.h"
#include "season/ScheduleEditor.h"
#include "team/TeamScheduleScreen.h"
#include "season/ScheduleGenerator.h"
#include "setup/CreateLeagueScreen.h"
#include "ui/OneSave.h"
#include "setup/LeagueSetupScreen.h"
#include "setup/ParkEditorScreen.h"
#include "team/DepthChartScreen.h"
#include "team/FrontOfficeScreen.h"
#include "team/NegotiateContractScreen.h"
#include "team/PitchingStaffScreen.h"
#include "team/TeamOptionsScreen.h"
#include "tests/fixtures/LeagueFixture.h"
#include "tests/support/FolderBytes.h"
#include "tests/inputboxes/ScreenTable.h"
#include "tests/support/HeadlessScreen.h"

namespace {

// Every box of the program that asks for a new value of something the user
// keeps: Esc, or Enter on an empty answer, keeps the old value, in memory and
// on disk.
using InputBoxes = ScreenTableTest;

struct Box {
    std::string name;
    int answers;  // boxes one command asks in a row
    // Asks the box through its screen's command; `answer` scripts the
    // answers once the box is on its way.
    std::function<void(const std::function<void()>& answer)> ask;
    // Boxes Esc answers before the command is left: Esc in the first of two
    // leaves both (-1: as many as `answers`).
    int escAnswers = -1;
    // False where an empty answer means something of its own: only Esc is
    // asked to keep the value.
    bool emptyKeeps = true;
    // A file of the league the screen writes again as it is left, with the
    // bytes it held: its time may change, its bytes may not.
    const char* rewrites = nullptr;
};

TEST_F(InputBoxes, EscOrAnEmptyAnswerKeepsTheOldValueInEveryBox) {
    const std::string folder = league.PathOf("");
    auto team = std::make_unique<CTeam>();
    team->Load(1);
    team->LoadOrganization();
    CPlayer* player = g_allPlayers[0];
    // What the editor works out from the ratings after each field, worked
    // out first.
    player->ComputeRatingLevels();
    player->ComputeRatingGrades();
    player->ComputeValueRatings();
    int pitcher = 0;
    for (uint16_t id : team->m_activeRoster)
        if (id != 0 && g_allPlayers[id - 1]->m_isPitcher && pitcher == 0) pitcher = id;
    ASSERT_NE(pitcher, 0);

    std::vector<Box> boxes;
    // The player editor: each field asked by its code.
    const struct {
        int code, answers;
    } editor[] = {{0, 1},  {1, 1},  {2, 1},  {3, 1},  {4, 1},  {21, 1}, {26, 1}, {58, 1}, {75, 1}, {76, 1},
                  {77, 1}, {91, 1}, {92, 1}, {93, 1}, {40, 1}, {41, 1}, {43, 1}, {44, 1}, {46, 1}, {47, 1},
                  {49, 1}, {50, 1}, {52, 1}, {53, 1}, {55, 1}, {56, 1}, {60, 1}, {61, 1}, {63, 1}, {64, 1},
                  {66, 1}, {67, 1}, {69, 1}, {70, 1}, {72, 1}, {73, 1}, {11, 2}, {12, 2}, {13, 2}, {14, 2},
                  {15, 2}, {16, 2}, {17, 2}, {18, 2}, {19, 2}};
    for (const auto& e : editor)
        boxes.push_back({"player editor " + std::to_string(e.code), e.answers,
                         [&, code = e.code](const auto& answer) {
                             answer();
                             CPlayerScreen::EditField(code, player);
                         },
                         // A position's rating box, left with Esc, asks no
                         // fielding percentage after it.
                         e.code >= 11 && e.code <= 19 ? 1 : -1});
    // Team options: names, nickname, abbreviation, manager.
    for (int id : {10, 11, 12, 13})
        boxes.push_back({"team options " + std::to_string(id), 1, [&, id](const auto& answer) {
                             CTeamOptionsScreen screen(team.get());
                             Press(screen.m_buttons, id);
                             answer();
                             backend.KeyDown(VK_ESCAPE);
                             screen.Run();
                         }});
    for (int id : {28, 30, 31, 32, 33, 34, 35})
        boxes.push_back({"front office " + std::to_string(id), 1, [&, id](const auto& answer) {
                             CFrontOfficeScreen screen(team.get());
                             Press(screen.m_buttons, id);
                             answer();
                             backend.KeyDown(VK_ESCAPE);
                             screen.Run();
                         }});
    boxes.push_back({"spot starter's pct", 1, [&](const auto& answer) {
                         answer();
                         CPitchingStaffScreen screen(team.get());
                         screen.AssignSpot(6, screen.SpotPlayerId(6));
                     }});
    boxes.push_back({"depth chart share", 1, [&](const auto& answer) {
                         answer();
                         CDepthChartScreen screen(team.get());
                         screen.m_position = 2;
                         screen.AssignSpot(3, screen.SpotPlayerId(2));
                     }});
    // League Setup: totals, names, awards, Hall of Fame, cash.
    for (int id : {20, 21, 22, 23, 24, 25, 26, 27, 101, 102, 103, 201, 202, 203, 301, 302, 310, 311, 400, 401, 402,
                   403, 404, 405, 406, 407, 413})
        boxes.push_back({"league setup " + std::to_string(id), 1, [&, id](const auto& answer) {
                             CLeagueSetupScreen screen;
                             Press(screen.m_buttons, id);
                             answer();
                             backend.KeyDown(VK_ESCAPE);
                             screen.Run();
                         }});
    for (int id : {1, 8, 15, 16, 17})
        boxes.push_back({"HTML export options " + std::to_string(id), 1, [&, id](const auto& answer) {
                             CHtmlExportOptionsScreen screen;
                             Press(screen.Buttons(), id);
                             answer();
                             backend.KeyDown(VK_ESCAPE);
                             screen.Run();
                         }});

    // The park editor stores its park as it closes.
    for (int id : {1, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 21, 22, 23, 24, 25, 26, 27, 50, 51})
        boxes.push_back({"park editor " + std::to_string(id), 1, [&, id](const auto& answer) {
                             CParkEditorScreen screen(1);
                             Press(screen.m_buttons, id);
                             answer();
                             backend.KeyDown(VK_ESCAPE);
                             screen.Run();
                         }});
    // The screens' own values, held by the screen alone.
    for (int id : {1, 2})
        boxes.push_back({"schedule generator " + std::to_string(id), 1, [&, id](const auto& answer) {
                             CScheduleGenerator screen;
                             const int games = screen.m_numberOfGames, length = screen.m_typicalSeriesLength;
                             Press(screen.m_buttons, id);
                             answer();
                             backend.KeyDown(VK_ESCAPE);
                             screen.Run();
                             EXPECT_EQ(screen.m_numberOfGames, games);
                             EXPECT_EQ(screen.m_typicalSeriesLength, length);
                         }});

    for (int id : {1, 2})
        boxes.push_back({"contract offer " + std::to_string(id), 1, [&, id](const auto& answer) {
                             CPlayer* agent = g_allPlayers[g_allPlayers.GetSize() - 1];
                             const uint8_t wasFree = agent->m_isFreeAgent;
                             agent->m_isFreeAgent = 1;
                             CNegotiateContractScreen screen(team.get(), agent, false);
                             screen.m_offer.m_salary = 1500000;
                             screen.m_offer.m_years = 3;
                             Press(screen.m_buttons, id);
                             answer();
                             backend.KeyDown(VK_ESCAPE);
                             screen.Run();
                             EXPECT_EQ(screen.m_offer.m_salary, 1500000);
                             EXPECT_EQ(screen.m_offer.m_years, 3);
                             agent->m_isFreeAgent = wasFree;
                         }});

    // The draft's number of rounds, held by the draft's state (a draft not
    // started yet, of 5 rounds), which the screen writes as it is left.
    CDraftState draft;
    draft.Load();
    draft.m_rounds = 5;
    draft.m_started = 0;
    ASSERT_TRUE(RunAsOneSave([&] { draft.Save(); }));
    boxes.push_back({"draft rounds", 1,
                     [&](const auto& answer) {
                         {
                             CDraftScreen screen;
                             Press(screen.m_buttons, 6);
                             answer();
                             backend.KeyDown(VK_ESCAPE);
                             screen.Run();
                         }
                         CDraftState after;
                         after.Load();
                         EXPECT_EQ(after.m_rounds, 5);
                     },
                     -1, true, "draft.dat"});
    boxes.push_back({"create league starting year", 1, [&](const auto& answer) {
                         CCreateLeagueScreen screen;
                         screen.m_customShown = 1;
                         screen.Draw();
                         Press(screen.Buttons(), 6);
                         answer();
                         backend.KeyDown(VK_ESCAPE);
                         screen.Run();
                         EXPECT_EQ(screen.m_startingYear, 2000);
                     }});
    // The all-star date: an empty answer is "no date", Esc keeps it.
    g_league->m_allStarDay = DayOfYear(12, 7);
    ASSERT_TRUE(ChangeLeagueRecordAsOneSave([] {}));
    boxes.push_back({"schedule editor all-star date", 1,
                     [&](const auto& answer) {
                         CScheduleEditorScreen screen;
                         Press(screen.m_buttons, 9);
                         answer();
                         backend.KeyDown(VK_ESCAPE);
                         screen.Run();
                         EXPECT_EQ(g_league->m_allStarDay, DayOfYear(12, 7));
                     },
                     -1, false});

    // What each box may change, with the league folder.
    auto state = [&] {
        return Bytes(*g_league) + Bytes(*team) + Bytes(*player, CPlayer::RECORD_SIZE) + Bytes(*g_allPlayers[pitcher - 1], CPlayer::RECORD_SIZE);
    };
    // Any write to a file of the league folder gives it a new time
    // (FolderTimes); the bytes are compared once more at the end.
    const auto files = FolderBytes(folder);
    for (const Box& box : boxes) {
        const auto times = FolderTimes(folder, box.rewrites);
        for (const int key : {VK_ESCAPE, VK_RETURN}) {
            if (key == VK_RETURN && !box.emptyKeeps) continue;
            SCOPED_TRACE(box.name + (key == VK_ESCAPE ? ", Esc" : ", empty answer"));
            const std::string before = state();
            const int answers = key == VK_ESCAPE && box.escAnswers >= 0 ? box.escAnswers : box.answers;
            box.ask([&] {
                for (int k = 0; k < answers; ++k) backend.KeyDown(key);
            });
            EXPECT_TRUE(backend.ScriptDone());
            backend.DropScript();
            EXPECT_TRUE(state() == before);
            EXPECT_TRUE(FolderTimes(folder, box.rewrites) == times);
        }
    }
    EXPECT_TRUE(FolderBytes(folder) == files);
}

}  // namespace

namespace {

// The HTML export options chosen on their screen are the league's: each
// change is saved as it is made, so that a restart (after a clean quit or a
// kill) finds every one of them.
TEST_F(InputBoxes, TheHtmlExportOptionsOutliveARestart) {
    ASSERT_EQ(g_league->m_htmlInclude[1], 1);
    {
        CHtmlExportOptionsScreen screen;
        Press(screen.Buttons(), 3);  // Include League News : NO
        Press(screen.Buttons(), 8);
        backend.Type("5").KeyDown(VK_RETURN);
        Press(screen.Buttons(), 1);
        backend.Type("MYSITE").KeyDown(VK_RETURN);
        Press(screen.Buttons(), 17);
        backend.Type("#00FF00").KeyDown(VK_RETURN);
        backend.KeyDown(VK_ESCAPE);
        EXPECT_EQ(screen.Run(), 0);
        EXPECT_TRUE(backend.ScriptDone());
    }
    // The restart's reading of the league.
    ASSERT_EQ(ReadLeagueData(), CString());
    EXPECT_EQ(g_league->m_htmlInclude[1], 0);
    EXPECT_EQ(g_league->m_htmlInclude[0], 1);
    EXPECT_EQ(g_league->m_htmlBoxScoreDays, 5);
    EXPECT_EQ(FieldText(g_league->m_htmlFolder), CString("MYSITE"));
    EXPECT_EQ(FieldText(g_league->m_htmlColors[2]), CString("#00FF00"));
    EXPECT_EQ(FieldText(g_league->m_htmlColors[0]), CString("#000000"));
}

}  // namespace
