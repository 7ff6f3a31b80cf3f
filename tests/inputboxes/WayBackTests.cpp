#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/CommissionerPassword.h"
#include "data/Player.h"
#include "data/Team.h"
#include "draft/DraftScreen.h"
#include "draft/DraftState.h"
#include "gamescreen/ExhibitionGame.h"
#include "platform/crt/Random.h"
#include "playerscreen/PlayerScreen.h"
#include "records/RecordBook.h"
#include "records/RecordBookScreen.h"
#include "season/HallOfFameScreen.h"
#include "season/LeagueScreen.h"
#include "season/ScheduleEditor.h"
#include "setup/ChooserScreens.h"
#include "setup/LeagueLoading.h"
#include "setup/LeagueSetupScreen.h"
#include "setup/ParkEditorScreen.h"
#include "setup/StructureEditor.h"
#include "team/FreeAgentScreen.h"
#include "team/TeamChoosers.h"
#include "team/TeamOptionsScreen.h"
#include "team/TradeScreen.h"
#include "team/TransactionsScreen.h"
#include "tests/inputboxes/ScreenTable.h"
#include "tests/support/FolderBytes.h"
#include "ui/OneSave.h"

namespace {

// Every question the program asks before it takes something the user keeps,
// and every chooser and step of a dialog, has a way back that changes
// nothing: a question that would take a season, a club, a man or a book
// opens on No, so that Enter, Esc and a click on No all keep everything; a
// chooser or a step opens on its Back button, so that Enter, Esc and a click
// on Back leave it with nothing chosen. Each is reached through the screen
// that asks it, on a small league.
using WayBack = ScreenTableTest;

enum class Way { Enter, Esc, Click };
const char* WayName(Way way) { return way == Way::Enter ? "Enter" : way == Way::Esc ? "Esc" : "a click on the way back"; }

// Where the way back is clicked.
constexpr int kNoX = 450, kNoY = 360;              // a question's No
constexpr int kBackX = 750, kBackY = 585;          // a full-screen chooser's or step's Back
constexpr int kSmallBackX = 410, kSmallBackY = 373;   // the small choosers' Back (position, level)
constexpr int kReportBackX = 400, kReportBackY = 483; // the team report chooser's Back
constexpr int kMakeBackX = 425, kMakeBackY = 403;     // the new player's position chooser's Back
constexpr int kLeagueReportBackX = 400, kLeagueReportBackY = 466;  // the league report chooser's Back

struct Asked {
    std::string name;
    int x, y;  // where its way back is clicked
    // Runs the command that asks; `reach` scripts the keys that bring the
    // question or chooser up once the screen is drawn, `back` the way back,
    // and the command scripts whatever leaves its screen after it.
    std::function<void(const std::function<void()>& reach, const std::function<void()>& back)> ask;
    std::function<void()> reach = [] {};
    // The ways back it offers: a step of a dialog whose Enter goes on has
    // only Esc and its button.
    std::vector<Way> ways = {Way::Enter, Way::Esc, Way::Click};
};

TEST_F(WayBack, EveryQuestionOpensOnNoAndEveryChooserAndStepHasAWayBackThatChangesNothing) {
    const std::string folder = league.PathOf("");
    std::filesystem::create_directories(league.PathOf("BOX"));
    auto team = std::make_unique<CTeam>();
    team->Load(1);
    team->LoadOrganization();
    const int man = team->m_activeRoster[0];
    ASSERT_NE(man, 0);
    CPlayer* player = g_allPlayers[man - 1];
    player->ComputeRatingLevels();
    player->ComputeRatingGrades();
    player->ComputeValueRatings();

    // A book with a record in it, so that clearing it would show; both
    // exhibition sides managed by the computer, so that the game's steps are
    // the options and the pregame show.
    auto book = std::make_unique<CRecordBook>();
    book->Load();
    CRecordEntry& record = book->m_leagueRecords[0].m_entries[0];
    record.m_value = 61;
    CopyToField("Roger Maris", record.m_holderName, sizeof record.m_holderName);
    record.m_day = 1;
    record.m_month = 10;
    record.m_year = 1961;
    ASSERT_TRUE(RunAsOneSave([&] { book->Save(); }));
    for (int n = 1; n <= 2; ++n) {
        CTeam side;
        side.Load(n);
        side.m_isHuman = 0;
        ASSERT_TRUE(RunAsOneSave([&] { side.Save(n); }));
    }
    team->Load(1);
    // A member of the Hall of Fame, so that taking him out would show.
    {
        CPlayer member;
        member.ReadRecordBytes(g_allPlayers[g_allPlayers.GetSize() - 1]->RecordBytes().data());
        member.m_retired = 1;
        member.m_inHallOfFame = 1;
        ASSERT_TRUE(RunAsOneSave([&] { ASSERT_EQ(AppendRetiredPlayer(&member), 1); }));
    }

    // A command of a screen: its button pressed, the question or chooser
    // answered, then Esc leaves the screen.
    auto pressed = [this](auto make, int command) {
        return [this, make, command](const std::function<void()>& reach, const std::function<void()>& back) {
            auto screen = make();
            Press(screen->m_buttons, command);
            reach();
            back();
            backend.KeyDown(VK_ESCAPE);
            screen->Run();
        };
    };
    auto setup = [] { return std::make_unique<CLeagueSetupScreen>(); };
    auto structure = [] { return std::make_unique<CLeagueStructureScreen>(); };
    auto schedule = [] { return std::make_unique<CScheduleEditorScreen>(); };

    std::vector<Asked> table;
    // ---- The questions that take a season, a club, a man or a book.
    table.push_back({"League Setup: Reset League", kNoX, kNoY, [&](const auto& reach, const auto& back) {
                         CLeagueSetupScreen screen;
                         reach();
                         back();
                         backend.KeyDown(VK_ESCAPE);
                         screen.Run();
                     },
                     // Enter on the screen's first button, where its focus rests.
                     [&] { backend.Key(VK_RETURN); }});
    table.push_back({"League Setup: Reset, release all players and start a draft", kNoX, kNoY, pressed(setup, 3)});
    table.push_back({"Record Book: Clear Recordbook", kNoX, kNoY,
                     pressed([] { return std::make_unique<CRecordBookScreen>(); }, 3)});
    table.push_back({"Transactions: release a man", kNoX, kNoY, [&](const auto& reach, const auto& back) {
                         CTransactionsScreen screen(team.get());
                         reach();
                         back();
                         screen.Release(man);
                     }});
    table.push_back({"Transactions: the release's charge to the expenses", kNoX, kNoY,
                     [&](const auto& reach, const auto& back) {
                         CTransactionsScreen screen(team.get());
                         reach();
                         back();
                         screen.Release(man);
                     },
                     // Yes to the release, so that its charge is asked.
                     [&] { backend.Key(VK_LEFT).Key(VK_RETURN); }});
    table.push_back({"Free Agents: Delete All", kNoX, kNoY,
                     pressed([&] { return std::make_unique<CFreeAgentScreen>(team.get()); }, 3)});
    table.push_back({"League Structure: Delete Team", kNoX, kNoY, [&](const auto& reach, const auto& back) {
                         CLeagueStructureScreen screen;
                         reach();
                         back();
                         screen.DeleteTeam(1);
                     }});
    table.push_back({"League Structure: Delete Division", kNoX, kNoY, [&](const auto& reach, const auto& back) {
                         CLeagueStructureScreen screen;
                         reach();
                         back();
                         screen.DeleteDivision(0, 0);
                     }});
    table.push_back({"Schedule Editor: Clear", kNoX, kNoY, pressed(schedule, 6)});
    table.push_back({"Hall of Fame: Delete a member", kNoX, kNoY, [&](const auto& reach, const auto& back) {
                         CHallOfFameScreen screen;
                         Press(screen.m_buttons, 100000);
                         reach();
                         back();
                         backend.Click(kBackX, kBackY);  // the screen's own Back
                         screen.Run();
                         EXPECT_EQ(screen.m_inducted.GetSize(), 1);
                     }});
    // A career league's season over: Proceed to Next Season stands where a
    // report's OK was. A replay league: its League Mode turns it to CAREER.
    auto whileSet = [](uint8_t& flag, auto ask) {
        return [&flag, ask](const std::function<void()>& reach, const std::function<void()>& back) {
            flag = 1;
            ask(reach, back);
            flag = 0;
        };
    };
    auto leagueScreen = [] { return std::make_unique<CLeagueScreen>(); };
    table.push_back({"League screen: Proceed to Next Season", kNoX, kNoY,
                     whileSet(g_league->m_seasonOver, pressed(leagueScreen, 7))});
    table.push_back({"League Setup: League Mode, from REPLAY to CAREER", kNoX, kNoY,
                     whileSet(g_league->m_replayMode, pressed(setup, 10))});
    table.push_back({"League Setup: remove the commissioner password", kNoX, kNoY,
                     [&](const auto& reach, const auto& back) {
                         // Set for this question alone: the league setup's
                         // other commands would ask for it.
                         ASSERT_TRUE(StoreCommissionerPassword(g_league->m_password, "123"));
                         {
                             CLeagueSetupScreen screen;
                             reach();
                             back();
                             backend.KeyDown(VK_ESCAPE);
                             screen.Run();
                         }
                         EXPECT_TRUE(CommissionerPasswordMatches(g_league->m_password, "123"));
                         std::memset(g_league->m_password, 0, sizeof g_league->m_password);
                     },
                     // The password button, the old password, then an empty
                     // new one twice.
                     [&] { backend.Click(135, 485).Type("123").Key(VK_RETURN).Key(VK_RETURN).Key(VK_RETURN); }});

    // ---- The choosers and the steps of dialogs.
    table.push_back({"Team Options: Home Park", kBackX, kBackY,
                     pressed([&] { return std::make_unique<CTeamOptionsScreen>(team.get()); }, 15)});
    table.push_back({"Exhibition: away team", kBackX, kBackY, [&](const auto& reach, const auto& back) {
                         reach();
                         back();
                         RunExhibitionGame();
                     }});
    table.push_back({"Exhibition: home team", kBackX, kBackY,
                     [&](const auto& reach, const auto& back) {
                         reach();
                         back();
                         RunExhibitionGame();
                     },
                     [&] { backend.Click(145, 150); }});
    table.push_back({"Exhibition: Game Options", kBackX, kBackY,
                     [&](const auto& reach, const auto& back) {
                         reach();
                         back();
                         RunExhibitionGame();
                     },
                     [&] { backend.Click(145, 150).Click(145, 171); },
                     {Way::Esc, Way::Click}});
    table.push_back({"Exhibition: Pregame Show", kBackX, kBackY,
                     [&](const auto& reach, const auto& back) {
                         reach();
                         back();
                         RunExhibitionGame();
                     },
                     // Both teams, then CONTINUE, where the options' focus rests.
                     [&] { backend.Click(145, 150).Click(145, 171).Key(VK_RETURN); },
                     {Way::Esc, Way::Click}});
    table.push_back({"Player editor: a position's rating box", 0, 0,
                     [&](const auto& reach, const auto& back) {
                         reach();
                         back();
                         CPlayerScreen::EditField(13, player);
                     },
                     [] {},
                     {Way::Esc}});
    table.push_back({"Park Editor: the park chooser", kBackX, kBackY, [&](const auto& reach, const auto& back) {
                         reach();
                         back();
                         OpenParkEditor();
                     }});
    table.push_back({"Record Book: Current Team", kBackX, kBackY, [&](const auto& reach, const auto& back) {
                         CRecordBookScreen screen;
                         screen.m_view = 2;
                         screen.Draw();
                         Press(screen.m_buttons, 9);
                         reach();
                         back();
                         backend.KeyDown(VK_ESCAPE);
                         screen.Run();
                         EXPECT_EQ(screen.m_team, 1);
                     }});
    table.push_back({"Trade: Receiving Team", kBackX, kBackY,
                     pressed([&] { return std::make_unique<CTradeScreen>(team.get()); }, 3)});
    for (const auto& [command, what] : std::vector<std::pair<int, std::string>>{
             {1, "Delete Team"}, {2, "Add Team"}, {3, "Exchange Teams"}, {5, "Delete Division"}})
        table.push_back({"League Structure: " + what + "'s chooser", kBackX, kBackY, pressed(structure, command)});
    for (const auto& [command, what] : std::vector<std::pair<int, std::string>>{{3, "Add Game"}, {4, "Add Series"}})
        table.push_back({"Schedule Editor: " + what + "'s visiting team", kBackX, kBackY, pressed(schedule, command)});
    table.push_back({"Transactions: Demote's level", kSmallBackX, kSmallBackY, [&](const auto& reach, const auto& back) {
                         CTransactionsScreen screen(team.get());
                         reach();
                         back();
                         screen.Demote(man);
                     }});
    table.push_back({"Lineups: a spot's position", kSmallBackX, kSmallBackY, [&](const auto& reach, const auto& back) {
                         reach();
                         back();
                         EXPECT_EQ(ChoosePlayerPosition("A. Man", true, true), 0);
                     }});
    table.push_back({"Team screen: Reports", kReportBackX, kReportBackY, [&](const auto& reach, const auto& back) {
                         reach();
                         back();
                         EXPECT_EQ(ChooseTeamReport(), 0);
                     }});
    table.push_back({"Free Agents: Create Player's position", kMakeBackX, kMakeBackY,
                     [&](const auto& reach, const auto& back) {
                         reach();
                         back();
                         CreateFreeAgent();
                     },
                     // Yes to a youngster, where the question's focus rests.
                     [&] { backend.Key(VK_RETURN); }});
    table.push_back({"Free Agents: Create Player's question", 0, 0,
                     [&](const auto& reach, const auto& back) {
                         reach();
                         back();
                         CreateFreeAgent();
                     },
                     // Yes and No each make a man: only Esc leaves it.
                     [] {},
                     {Way::Esc}});
    table.push_back({"League screen: News / Reports", kLeagueReportBackX, kLeagueReportBackY, pressed(leagueScreen, 3)});
    table.push_back({"Load League", kBackX, kBackY, [&](const auto& reach, const auto& back) {
                         reach();
                         back();
                         ChooseAndLoadLeague();
                     }});

    // What any of them may change: the league, the club a screen holds, every
    // man, and the league folder, bytes and times.
    auto state = [&] {
        std::string bytes = Bytes(*g_league) + Bytes(*team) + std::to_string(g_allPlayers.GetSize());
        for (int i = 0; i < g_allPlayers.GetSize(); ++i) bytes += Bytes(*g_allPlayers[i], CPlayer::RECORD_SIZE);
        return bytes;
    };
    const auto files = FolderBytes(folder);
    const auto times = FolderTimes(folder);
    const std::string before = state();
    for (const Asked& asked : table) {
        for (const Way way : asked.ways) {
            SCOPED_TRACE(asked.name + ", " + WayName(way));
            asked.ask(asked.reach, [&] {
                if (way == Way::Enter) backend.Key(VK_RETURN);
                else if (way == Way::Esc) backend.KeyDown(VK_ESCAPE);
                else backend.Click(asked.x, asked.y);
            });
            EXPECT_TRUE(backend.ScriptDone());
            backend.DropScript();
            EXPECT_TRUE(state() == before);
            EXPECT_TRUE(FolderTimes(folder) == times);
            EXPECT_TRUE(FolderBytes(folder) == files);
        }
    }
}

// The draft screen's Reset Draft, after a round of the all-players draft:
// the question opens on No, and Enter, Esc and a click on No keep every
// pick, the league folder byte for byte.
TEST_F(WayBack, ResetDraftAsksBeforeItThrowsAwayTheRoundsPicked) {
    const std::string folder = league.PathOf("");
    CrtSrand(18);
    ASSERT_TRUE(ChangeLeagueAsOneSave([] { g_league->StartAllPlayersDraft(); }));
    {
        CDraftScreen screen;
        BuildDraftPool();
        screen.FinishRound();
    }
    CDraftState picked;
    picked.Load();
    ASSERT_TRUE(picked.m_started);
    ASSERT_GT(picked.m_round, 1) << "a round picked";
    const auto files = FolderBytes(folder);
    for (const Way way : {Way::Enter, Way::Esc, Way::Click}) {
        SCOPED_TRACE(WayName(way));
        {
            CDraftScreen screen;
            Press(screen.m_buttons, 5);
            if (way == Way::Enter) backend.Key(VK_RETURN);
            else if (way == Way::Esc) backend.KeyDown(VK_ESCAPE).KeyUp(VK_ESCAPE);
            else backend.Click(kNoX, kNoY);
            backend.KeyDown(VK_ESCAPE);  // the draft screen's Back
            screen.Run();
        }
        EXPECT_TRUE(backend.ScriptDone());
        backend.DropScript();
        EXPECT_TRUE(FolderBytes(folder) == files);
    }
    g_draftPool.RemoveAll();
}

}  // namespace
