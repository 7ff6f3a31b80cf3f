// The league history and hall of fame screens, reached from the main menu.

#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <string>

#include "app/MainMenu.h"
#include "platform/files/Path.h"
#include "platform/files/SaveUnit.h"
#include "platform/input/InputSource.h"
#include "season/HallOfFameScreen.h"
#include "season/LeagueHistoryScreen.h"
#include "tests/seasons/SeasonEventsTestSupport.h"
#include "tests/support/CallerSave.h"

namespace {

class SeasonScreenTest : public SeasonEventsTest {
protected:
    // Thirteen retired members: one more than a page holds.
    // Retired at the move to the next year, inside its save.
    void RetireMembers(int count) {
        CCallerSave save;
        for (int i = 0; i < count; ++i) {
            CPlayer copy = *g_allPlayers[i];
            copy.m_retired = 1;
            copy.m_inHallOfFame = 1;
            copy.m_battingHistory[0].m_year = 1990;
            copy.m_battingHistory[0].m_hits = static_cast<uint16_t>(2000 + i);
            copy.m_battingHistory[0].m_atBats = 6500;
            copy.m_pitchingHistory[0].m_year = 1995;
            copy.m_pitchingHistory[0].m_wins = static_cast<uint8_t>(200);
            copy.m_pitchingHistory[0].m_innings = 3000;
            copy.m_pitchingHistory[0].m_earnedRuns = 250;
            AppendRetiredPlayer(&copy);
        }
    }
};

TEST_F(SeasonScreenTest, HistoryAndHallOfFameAreReachedFromTheMainMenu) {
    LoadSmallLeague();
    InCallerSave([] { g_league->WriteSeasonRecap(); });
    RetireMembers(13);
    // Continue League; History (fourth button), End, Back; Hall of Fame
    // (fifth), Next Page, Back; Back from the league screen; Quit.
    backend.Key(VK_RETURN);
    backend.Key(VK_RIGHT).Key(VK_RIGHT).Key(VK_RIGHT).Key(VK_RETURN).Key(VK_END).Key(VK_ESCAPE);
    backend.Key(VK_RIGHT).Key(VK_RIGHT).Key(VK_RIGHT).Key(VK_RIGHT).Key(VK_RETURN).Key(VK_RETURN).Key(VK_ESCAPE);
    backend.Key(VK_ESCAPE).KeyDown(VK_ESCAPE);
    RunMainMenu();
    EXPECT_TRUE(backend.ScriptDone());
    EXPECT_EQ(ReadRetiredCount(), 13) << "the hall of fame writes its players back, and no more";
}

TEST_F(SeasonScreenTest, HistoryScreenShowsEachListFromItsTop) {
    LoadSmallLeague();
    InCallerSave([] { g_league->WriteSeasonRecap(); });
    CLeagueHistoryScreen screen;
    EXPECT_GT(screen.m_page->LineCount(), 30);
    EXPECT_EQ(screen.m_page->m_firstLine, 0);
    Screenshot("league_history");
    // Bottom, then the 50-homer list (none yet: an empty page) and back.
    backend.Key(VK_END).Click(560, 585).Click(50, 585).Key(VK_ESCAPE);
    screen.Run();
    EXPECT_EQ(screen.m_page->m_firstLine, 0);
    EXPECT_GT(screen.m_page->LineCount(), 30);
}

TEST_F(SeasonScreenTest, HallOfFamePagesAndRemovalKeepRetiredDatInItsOrder) {
    LoadSmallLeague();
    RetireMembers(13);
    {
        CHallOfFameScreen screen;
        ASSERT_EQ(screen.m_inducted.GetSize(), 13);
        Screenshot("hall_of_fame");
        // Next Page shows the thirteenth alone; Delete on page 2's only
        // plaque, answered Yes (the question opens on No), returns to page
        // 1 with twelve members.
        backend.Key(VK_RETURN).Key(VK_ESCAPE);
        screen.Run();
        EXPECT_EQ(screen.m_page, 1);
        Screenshot("hall_of_fame_page_2");
        backend.Click(70, 157).Key(VK_LEFT).Key(VK_RETURN).Key(VK_ESCAPE);  // Yes: Left from No
        screen.Run();
        EXPECT_EQ(screen.m_page, 0);
        EXPECT_EQ(screen.m_inducted.GetSize(), 12);
        CRetiredPlayersScreen retired;
        Screenshot("retired_players");
        EXPECT_EQ(retired.m_list->m_rows.GetSize(), 13) << "a removed member stays a retired player";
    }
    for (int n = 1; n <= 13; ++n) {
        CPlayer p;
        LoadRetiredPlayer(n, &p);
        EXPECT_EQ(p.m_id, n);
        EXPECT_EQ(p.m_inHallOfFame, n == 13 ? 0 : 1) << "record " << n;
    }
    EXPECT_EQ(g_retiredPlayers.GetSize(), 0);
}

// Closed (the window, or a termination signal) on the hall of fame, the
// program writes the retired players back as leaving the screen would.
TEST_F(SeasonScreenTest, ClosingTheProgramOnTheHallOfFameKeepsARemoval) {
    LoadSmallLeague();
    RetireMembers(13);
    // Next Page; Delete on page 2's only plaque, Yes (Left from No); then the close.
    backend.Key(VK_RETURN).Click(70, 157).Key(VK_LEFT).Key(VK_RETURN).MoveTo(400, 300).CloseWindowStep();
    EXPECT_THROW(RunHallOfFameScreen(), CQuitRequest);
    EXPECT_TRUE(QuitRequested());
    EndQuitRequest();
    EXPECT_TRUE(backend.ScriptDone());
    CPlayer p;
    LoadRetiredPlayer(13, &p);
    EXPECT_EQ(p.m_inHallOfFame, 0);
    EXPECT_EQ(g_retiredPlayers.GetSize(), 0);
}

// A damaged retired.dat is said and shows an empty hall; nothing is written
// back over it when the screen closes.
TEST_F(SeasonScreenTest, HallOfFameOfADamagedRetiredFileIsSaidAndWritesNothing) {
    LoadSmallLeague();
    RetireMembers(3);
    const std::string path = ResolvePath(LeagueFilePath("retired.dat"));
    std::string bytes;
    {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    ASSERT_EQ(bytes.size(), 4u * CPlayer::RECORD_SIZE);
    bytes[2 * CPlayer::RECORD_SIZE + 1952] = 'X';  // the second retiree bats neither way
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    backend.Key(VK_RETURN);  // OK of the message
    {
        CHallOfFameScreen screen;
        EXPECT_TRUE(backend.ScriptDone()) << "the message was shown";
        EXPECT_EQ(screen.m_inducted.GetSize(), 0);
    }
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(in), {}) == bytes);
}

}  // namespace

// Leaving the hall of fame stores every retired player as one save: a disk
// that takes no more is said, and the next start finds every removal made
// there or none, never some stored and others not.
TEST_F(SeasonScreenTest, RetiredPlayersTheDiskDoesNotTakeAreSaidAndStoredAllOrNone) {
    LoadSmallLeague();
    RetireMembers(3);
    backend.Key(VK_RETURN);  // OK of the message
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit old;
    ::getrlimit(RLIMIT_FSIZE, &old);
    {
        CHallOfFameScreen screen;
        for (int i = 0; i < g_retiredPlayers.GetSize(); ++i) g_retiredPlayers[i]->m_inHallOfFame = 0;
        // The disk takes no more than the first two retirees' records.
        rlimit full = old;
        full.rlim_cur = 3 * CPlayer::RECORD_SIZE;
        ::setrlimit(RLIMIT_FSIZE, &full);
    }
    ::setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_TRUE(backend.ScriptDone()) << "the failure was not said";
    // The next start.
    RecoverJournal(g_appFolder + g_leagueFolder);
    int members = 0;
    for (int n = 1; n <= 3; ++n) {
        CPlayer p;
        LoadRetiredPlayer(n, &p);
        members += p.m_inHallOfFame;
    }
    EXPECT_TRUE(members == 0 || members == 3) << members << " of 3 members left";
}
