// A league folder the program may not write into: the save says it failed,
// the simulation stops, and the files keep the last complete save.

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/files/SaveUnit.h"
#include "season/ScheduleScreen.h"
#include "tests/season/SeasonFixture.h"

namespace {

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// What the child reports by its exit code.
enum ChildResult { SAID_AND_STOPPED = 0, NOT_SAID = 1, COULD_NOT_DROP_RIGHTS = 2, STILL_WRITABLE = 3 };

// Takes away this process's right to write into the folder. The superuser
// writes into a folder whatever its mode says, so he becomes the user who
// owns no files (65534) instead; any other user has his write bit taken.
bool LoseWriteRight(const std::string& folder) {
    if (::geteuid() == 0) return ::setresgid(65534, 65534, 65534) == 0 && ::setresuid(65534, 65534, 65534) == 0;
    return ::chmod(folder.c_str(), 0555) == 0;
}

}  // namespace

TEST_F(SeasonTest, ASaveIntoAFolderThatCannotBeWrittenIsSaidAndLosesNothing) {
    LoadSmallLeague();
    Generate(20, 3, false);
    CrtSrand(3);
    CLeagueCalendarScreen screen;
    screen.SimulateDay();
    const int day = g_league->m_currentDay;
    const char* files[] = {"schedule.dat", "Teams.dat", "players.dat", "league.dat", "records.dat"};
    std::vector<std::string> before;
    for (const char* f : files) before.push_back(Bytes(m_league->PathOf(f)));
    const std::string leagueFolder = std::filesystem::path(m_league->PathOf("league.dat")).parent_path().string();
    // Other users may go into the program folder and read its files, nothing more.
    ASSERT_EQ(::chmod(m_league->ProgramFolder().c_str(), 0755), 0);

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (!LoseWriteRight(leagueFolder)) ::_exit(COULD_NOT_DROP_RIGHTS);
        if (::access(leagueFolder.c_str(), W_OK) == 0) ::_exit(STILL_WRITABLE);
        // One game: its save fails and the message is answered.
        screen.m_shownDay = day;
        backend.Key(VK_RETURN);
        screen.PlayGame(0, 1);
        if (!backend.ScriptDone()) ::_exit(NOT_SAID);
        // A day: it stops at the message (no answer is scripted).
        bool said = false;
        try {
            screen.SimulateDay();
        } catch (const std::exception& e) {
            said = std::string(e.what()).find("CMessageBox") != std::string::npos;
        }
        ::_exit(said ? SAID_AND_STOPPED : NOT_SAID);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ::chmod(leagueFolder.c_str(), 0755);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), SAID_AND_STOPPED) << "1: no message, 2: rights not dropped, 3: folder writable";
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(Bytes(m_league->PathOf(files[i])), before[i]) << files[i];
    EXPECT_FALSE(std::filesystem::exists(m_league->PathOf(kJournalName)));
}
