#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/files/File.h"
#include "platform/files/Folder.h"
#include "platform/files/SaveUnit.h"
#include "platform/files/WriteGuard.h"
#include "tests/support/TempFolder.h"

namespace {

std::vector<std::string> g_reported;

void Collect(const std::string& realPath, const char*) { g_reported.push_back(realPath); }

// Guards LG.LG in a fresh folder (with a file, a folder and a file outside),
// and collects the reports instead of failing.
class WriteGuardTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories("LG.LG/BOX");
        std::ofstream("LG.LG/Players.dat") << "abcd";
        std::ofstream("LG.LG/news.txt") << "line\n";
        std::ofstream("setup.dat") << "LG.LG";
        g_reported.clear();
        SetGuardedFolder("lg.lg");
        m_previous = SetWriteOutsideSaveReport(Collect);
    }
    void TearDown() override {
        SetWriteOutsideSaveReport(m_previous);
        SetGuardedFolder(nullptr);
    }

    TempFolder m_folder;
    WriteOutsideSaveReport m_previous = nullptr;
};

const unsigned char kBytes[4] = {1, 2, 3, 4};

struct Writer {
    const char* name;
    std::function<void()> run;
    bool reported;  // outside a save
};

std::vector<Writer> Writers() {
    return {
        {"a record written in place", [] { WriteFileBytes("lg.lg\\players.dat", 2, kBytes, 4); }, true},
        {"a new record file", [] { WriteFileBytes("LG.LG\\teams.dat", 0, kBytes, 4); }, true},
        {"a file opened for writing", [] { CFile f; f.Open("LG.LG\\Players.dat", CFile::modeWrite); }, true},
        {"a file made", [] { CFile f; f.Open("LG.LG\\new.dat", CFile::modeCreate | CFile::modeWrite); }, true},
        {"a line added", [] { if (FILE* f = FileOpen("LG.LG\\news.txt", "a")) std::fclose(f); }, true},
        {"a text file written", [] { CStdioFile f; f.Open("LG.LG\\ll.txt", CFile::modeCreate | CFile::modeWrite); }, true},
        {"a box score written anew", [] { FileCloseRewrite(FileOpenRewrite("LG.LG\\BOX\\1.txt")); }, true},
        {"a file copied in", [] { CopyFileTo("setup.dat", "LG.LG\\copy.dat", false); }, true},
        {"a folder made", [] { CreateFolder("LG.LG\\EXTRA"); }, true},
        {"the folder removed", [] { RemoveFolderTree("LG.LG\\BOX"); }, true},
        {"a record read", [] { unsigned char b[4]; ReadFileBytes("LG.LG\\Players.dat", 0, b, 4); }, false},
        {"a file opened for reading", [] { CFile f; f.Open("LG.LG\\Players.dat", CFile::modeRead); }, false},
        {"a stream read", [] { if (FILE* f = FileOpen("LG.LG\\news.txt", "rt")) std::fclose(f); }, false},
        {"a file outside the league", [] { WriteFileBytes("setup.dat", 0, kBytes, 4); }, false},
        {"a league of a longer name", [] { CreateFolder("LG.LG2"); }, false},
    };
}

}  // namespace

// Every kind of change to a file of the open league is reported when no save
// is open, and none inside one; reads and other folders are free.
TEST_F(WriteGuardTest, AChangeToTheLeaguesFilesOutsideASaveIsReported) {
    for (const Writer& w : Writers()) {
        g_reported.clear();
        w.run();
        EXPECT_EQ(g_reported.size(), w.reported ? 1u : 0u) << w.name;
    }
    for (const Writer& w : Writers()) {
        g_reported.clear();
        BeginSaveUnit("LG.LG");
        w.run();
        EndSaveUnit();
        EXPECT_TRUE(g_reported.empty()) << w.name << " inside a save";
    }
}

// No league open, nothing guarded; the journal is the save's own; the folder
// stays guarded where the working folder moves.
TEST_F(WriteGuardTest, NothingIsGuardedWithoutALeagueAndTheJournalIsTheSavesOwn) {
    SetGuardedFolder(nullptr);
    WriteFileBytes("LG.LG\\Players.dat", 0, kBytes, 4);
    EXPECT_TRUE(g_reported.empty());
    SetGuardedFolder("LG.LG");
    WriteFileBytes((std::string("LG.LG\\") + kJournalName).c_str(), 0, kBytes, 4);
    EXPECT_TRUE(g_reported.empty());
    const std::string here = std::filesystem::current_path();
    std::filesystem::current_path("LG.LG");
    WriteFileBytes("players.dat", 0, kBytes, 4);
    std::filesystem::current_path(here);
    EXPECT_EQ(g_reported.size(), 1u);
}
