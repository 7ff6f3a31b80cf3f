#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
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
    bool refused;  // outside a save, and inside one of the league
};

std::vector<Writer> Writers() {
    return {
        {"a record written in place", [] { WriteFileBytes("lg.lg\\players.dat", 2, kBytes, 4); }, true},
        {"a new record file", [] { WriteFileBytes("LG.LG\\teams.dat", 0, kBytes, 4); }, true},
        {"a file opened for writing", [] { CFile f; f.Open("LG.LG\\Players.dat", CFile::modeWrite); }, true},
        {"a file emptied", [] { if (FILE* f = FileOpen("LG.LG\\Players.dat", "w")) std::fclose(f); }, true},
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

// Every file and folder under the working folder, with the files' bytes.
std::map<std::string, std::string> Everything() {
    std::map<std::string, std::string> all;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(".")) {
        std::string bytes = "(folder)";
        if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        all[entry.path().string()] = bytes;
    }
    return all;
}

}  // namespace

// Every kind of change to a file of the open league with the plain file calls
// is refused and reported, outside a save and inside one, and changes
// nothing; reads and other folders are free.
TEST_F(WriteGuardTest, APlainChangeToTheLeaguesFilesIsRefusedInsideASaveOrOutside) {
    for (const bool inSave : {false, true}) {
        for (const Writer& w : Writers()) {
            g_reported.clear();
            const auto before = Everything();
            if (inSave) BeginSaveUnit("LG.LG");
            // A record written through the save is the save's own: the plain
            // record call is the one that is refused, and only outside.
            const bool record = std::string(w.name).find("record") != std::string::npos;
            w.run();
            if (inSave) {
                EXPECT_TRUE(EndSaveUnit()) << w.name;
            }
            const bool refused = w.refused && !(inSave && record);
            EXPECT_EQ(g_reported.size(), refused ? 1u : 0u) << w.name << (inSave ? " inside a save" : "");
            if (refused) {
                EXPECT_EQ(Everything(), before) << w.name << (inSave ? " inside a save" : "");
            }
        }
    }
}

// A save of another folder is no save of the league: a record of the league
// written while it is open is refused as outside one.
TEST_F(WriteGuardTest, ASaveOfAnotherFolderLetsNothingOfTheLeagueThrough) {
    std::filesystem::create_directories("OTHER.LG");
    BeginSaveUnit("OTHER.LG");
    EXPECT_FALSE(WriteFileBytes("LG.LG\\players.dat", 0, kBytes, 4));
    WriteFileBytes("OTHER.LG\\players.dat", 0, kBytes, 4);
    EXPECT_TRUE(EndSaveUnit());
    ASSERT_EQ(g_reported.size(), 1u);
    EXPECT_NE(g_reported[0].find("LG.LG/Players.dat"), std::string::npos) << g_reported[0];
    EXPECT_EQ(FileLength("OTHER.LG\\players.dat"), 4);
}

// What the save's work writes straight to the disk (a box score, a news
// line, a file written anew) goes through once the save noted it, and only
// inside that save; a file of no such kind cannot be noted.
TEST_F(WriteGuardTest, AFileTheSaveNotedIsWrittenInsideItAlone) {
    BeginSaveUnit("LG.LG");
    NoteSideFile("LG.LG\\BOX\\box1.txt", true);
    NoteSideFile("LG.LG\\NEWS\\lnews.txt", false);
    NoteSideFile("LG.LG\\news.txt", false);
    NoteRewrittenFiles({"LG.LG\\Players.dat"});
    FileCloseRewrite(FileOpenRewrite("LG.LG\\BOX\\box1.txt"));
    for (const char* news : {"LG.LG\\NEWS\\lnews.txt", "LG.LG\\news.txt"}) {
        if (FILE* f = FileOpen(news, "a")) {
            std::fputs("more\n", f);
            std::fclose(f);
        }
    }
    if (FILE* f = FileOpen("LG.LG\\Players.dat", "w")) std::fclose(f);
    // Noted ones only: a file beside them is still refused.
    if (FILE* f = FileOpen("LG.LG\\BOX\\log1.txt", "w")) std::fclose(f);
    EXPECT_TRUE(EndSaveUnit());
    ASSERT_EQ(g_reported.size(), 2u);
    EXPECT_NE(g_reported[0].find("LG.LG/news.txt"), std::string::npos) << g_reported[0];
    EXPECT_NE(g_reported[1].find("log1.txt"), std::string::npos) << g_reported[1];
    EXPECT_TRUE(IsFile("LG.LG\\BOX\\box1.txt"));
    EXPECT_FALSE(IsFile("LG.LG\\BOX\\log1.txt"));
    EXPECT_EQ(FileLength("LG.LG\\NEWS\\lnews.txt"), 5);
    EXPECT_EQ(FileLength("LG.LG\\news.txt"), 5);
    EXPECT_EQ(FileLength("LG.LG\\Players.dat"), 0);

    // The save that noted them is over: the next change to them is refused.
    g_reported.clear();
    if (FILE* f = FileOpen("LG.LG\\NEWS\\lnews.txt", "a")) std::fclose(f);
    EXPECT_EQ(g_reported.size(), 1u);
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

// The guard judges the file a path reaches, however it is spelled: through
// ".." from another folder, through a link to the league folder or to one of
// its files (a link not yet pointing at a file makes it there), or a second
// name of one of its files elsewhere (a hard link), inside a save and outside
// one. A path that leads out of the folder by the same means is free; the
// folder named through a link is guarded all the same.
TEST_F(WriteGuardTest, EverySpellingOfALeagueFileIsJudgedByTheFileItReaches) {
    namespace fs = std::filesystem;
    fs::create_directories("create/2000");
    fs::create_directory_symlink("LG.LG", "LINK");
    fs::create_directory_symlink("../create/../LG.LG", "create/LEAGUE");
    fs::create_directory_symlink("../..", "create/2000/up");
    fs::create_symlink("LG.LG/Players.dat", "alias.dat");
    fs::create_symlink("LG.LG/fresh.dat", "fresh.dat");
    fs::create_hard_link("LG.LG/Players.dat", "hard.dat");
    fs::create_hard_link("LG.LG/news.txt", "create/2000/news.txt");
    std::ofstream("LG.LG/BOX/2.txt") << "box";
    fs::create_hard_link("LG.LG/BOX/2.txt", "create/2000/box.txt");
    std::ofstream("create/2000/own.txt") << "mine";
    fs::create_hard_link("create/2000/own.txt", "create/own.txt");
    const std::string here = fs::current_path();
    struct Spelling {
        std::string path;
        bool refused;
    } const spellings[] = {
        {"create\\..\\LG.LG\\Players.dat", true},
        {"create/2000/../../lg.lg/players.dat", true},
        {"LG.LG\\BOX\\..\\Players.dat", true},
        {"LG.LG\\..\\LG.LG\\news.txt", true},
        {".\\LG.LG\\.\\Players.dat", true},
        {"LINK\\Players.dat", true},
        {"link\\box\\1.txt", true},
        {"create\\LEAGUE\\Players.dat", true},
        {"create\\2000\\up\\LG.LG\\news.txt", true},
        {"create/2000/up/up/LG.LG/Players.dat", false},  // no "up" in the program folder: nothing made
        {"alias.dat", true},
        {"fresh.dat", true},
        {"hard.dat", true},               // a second name of Players.dat
        {"create\\2000\\news.txt", true},  // of news.txt, from another folder
        {"create\\2000\\box.txt", true},   // of a box score
        {"create\\own.txt", false},       // two names, neither in the league
        {here + "/LINK/Players.dat", true},
        {here + "/create/../LG.LG/Players.dat", true},
        {"LG.LG\\..\\setup.dat", false},
        {"LINK\\..\\setup.dat", false},
        {"create\\2000\\up\\setup.dat", false},
        {"create\\LEAGUE\\..\\create\\new.dat", false},
        {"create\\2000\\x.dat", false},
    };
    for (const bool inSave : {false, true}) {
        for (const Spelling& s : spellings) {
            const std::string what = s.path + (inSave ? " inside a save" : "");
            g_reported.clear();
            const auto before = Everything();
            if (inSave) BeginSaveUnit("LG.LG");
            FILE* file = FileOpen(s.path.c_str(), "ab");
            const bool written = file && std::fwrite(kBytes, 1, 4, file) == 4;
            if (file) std::fclose(file);
            if (inSave) {
                EXPECT_TRUE(EndSaveUnit()) << what;
            }
            EXPECT_EQ(g_reported.size(), s.refused ? 1u : 0u) << what;
            if (s.refused) {
                EXPECT_FALSE(written) << what;
                EXPECT_EQ(Everything(), before) << what;
            }
            // Put back what a free write changed, for the next row.
            std::ofstream("setup.dat", std::ios::trunc) << "LG.LG";
            fs::remove("create/new.dat");
            fs::remove("create/2000/x.dat");
        }
    }

    // Folders made, files copied in and folders removed by another spelling.
    const std::vector<std::function<void()>> changes = {
        [] { CreateFolder("LINK\\EXTRA"); },
        [] { CreateFolder("create\\..\\LG.LG\\EXTRA"); },
        [] { CopyFileTo("setup.dat", "create\\LEAGUE\\copy.dat", false); },
        [] { CopyFileTo("setup.dat", "fresh.dat", false); },
        [] { RemoveFolderTree("create\\2000\\up\\LG.LG\\BOX"); },
        [] { RemoveFolderTree("LINK\\BOX"); },
    };
    for (size_t i = 0; i < changes.size(); ++i) {
        g_reported.clear();
        const auto before = Everything();
        changes[i]();
        EXPECT_EQ(g_reported.size(), 1u) << "change " << i;
        EXPECT_EQ(Everything(), before) << "change " << i;
    }

    // A link of the folder itself is no file of it: removing the link leaves
    // the league as it is; the folder is guarded when named through a link.
    g_reported.clear();
    SetGuardedFolder("link");
    EXPECT_FALSE(WriteFileBytes("LG.LG\\Players.dat", 0, kBytes, 4));
    EXPECT_FALSE(WriteFileBytes("LINK\\Players.dat", 0, kBytes, 4));
    EXPECT_FALSE(WriteFileBytes("create\\..\\LG.LG\\Players.dat", 0, kBytes, 4));
    EXPECT_EQ(g_reported.size(), 3u);
}
