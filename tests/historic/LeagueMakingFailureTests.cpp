#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <filesystem>

#include "data/Globals.h"
#include "data/Startup.h"
#include "platform/files/Path.h"
#include "platform/files/SaveUnit.h"
#include "ui/toolkit/PathMessage.h"
#include "setup/LeagueLoading.h"
#include "tests/historic/HistoricLeagueFixture.h"
#include "ui/OneSave.h"
#include "ui/helpers/Helpers.h"

namespace {

// From its construction, no file may be written past bytes: as on a disk with
// that much room for each file. Lifted at its end or by Lift.
class CFileRoom {
public:
    explicit CFileRoom(long long bytes) {
        ::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit room = m_old;
        room.rlim_cur = static_cast<rlim_t>(bytes);
        ::setrlimit(RLIMIT_FSIZE, &room);
    }
    ~CFileRoom() { Lift(); }
    void Lift() { ::setrlimit(RLIMIT_FSIZE, &m_old); }
    CFileRoom(const CFileRoom&) = delete;
    CFileRoom& operator=(const CFileRoom&) = delete;

private:
    rlimit m_old;
};

const CLeagueTemplate kStandard{"2000", {"league.dat", "teams.dat", "schedule.dat", "players.dat", "park.dat"}};

class LeagueMadeOnAFullDisk : public HistoricLeagueTest {
protected:
    // The open league as a start leaves it (the template's build beside it
    // wrote another player file since).
    void SetUp() override {
        HistoricLeagueTest::SetUp();
        ASSERT_TRUE(WriteLeague());
        ASSERT_EQ(ReadLeagueData(), CString());
    }
    // Room for a save of a few changes of the open league (its journal
    // included), not for a save of its whole player file: half of it.
    static long long RoomForAFewChanges() {
        const long long playerFile = FileLength(LeagueFilePath("players.dat"));
        EXPECT_GT(playerFile, 2 << 20) << "too small a league to tell the saves apart";
        return playerFile / 2;
    }
};

// The switch to a league just made saves the open league as any change does:
// only what changed since its last save. Unchanged, it needs a few bytes of
// room, not its whole player file again; the new league is moved in and
// opened.
TEST_F(LeagueMadeOnAFullDisk, TheSwitchSavesOnlyWhatChangedInTheOpenLeague) {
    const long long room = RoomForAFewChanges();
    std::unique_ptr<CFileRoom> full;
    const bool made = MakeLeagueAndSwitch("Tight.lg", kStandard, "Could not create folder", [&] {
        const bool built = RunAsOneSave([] {
            CNewLeagueBuild::ReadPlayers();
            CNewLeagueBuild::SaveLeagueAndPlayers();
        });
        // Room for the new league, not for a save of the whole open league.
        full = std::make_unique<CFileRoom>(room);
        return built;
    });
    full.reset();
    EXPECT_TRUE(made);
    EXPECT_EQ(g_leagueFolder, CString("Tight.lg"));
    ASSERT_TRUE(g_league);
    EXPECT_GT(g_allPlayers.GetSize(), 0);
    EXPECT_TRUE(backend.ScriptDone());
}

// A save of the open league that fails at the switch is said once and leaves
// the open league open, as the failed save of any change leaves it: its
// players as they were in memory, no new league made (which is said, with
// why: a league made over minutes does not vanish unsaid), and no "damaged"
// league. Here a player made since the last save (as the quit's save counts
// them) fits in the journal, not at the end of the player file: he is kept
// for later, and the quit lands him.
TEST_F(LeagueMadeOnAFullDisk, ASaveThatFailsAtTheSwitchLeavesTheOpenLeagueOpen) {
    const int players = g_allPlayers.GetSize();
    const long long room = RoomForAFewChanges();
    auto* added = new CPlayer;
    added->ReadRecordBytes(g_allPlayers[players - 1]->RecordBytes().data());
    added->m_id = static_cast<int16_t>(players + 1);
    CopyToField("Keptlater", added->m_lastName, CPlayer::NAME_SIZE);
    g_allPlayers.Add(added);
    std::unique_ptr<CFileRoom> full;
    backend.Key(VK_RETURN);  // "Could not save yet, kept for later"
    backend.Key(VK_RETURN);  // the new league was not made, and why
    bool made = true;
    try {
        made = MakeLeagueAndSwitch("Tight.lg", kStandard, "Could not create folder", [&] {
            const bool built = RunAsOneSave([] {
                CNewLeagueBuild::ReadPlayers();
                CNewLeagueBuild::SaveLeagueAndPlayers();
            });
            full = std::make_unique<CFileRoom>(room);
            return built;
        });
    } catch (const CScriptExhausted&) {
        ADD_FAILURE() << "a third message after the failed save";
    }
    full.reset();
    EXPECT_FALSE(made);
    EXPECT_TRUE(backend.ScriptDone()) << "the failure, or the league not made, was not said";
    EXPECT_TRUE(MessageLines() == MessageLines("Could not write the new league :", "the open league could not be saved !"))
        << "the last message does not say that the new league was not made, and why";
    EXPECT_NE(LastFailedSave().find("players.dat"), std::string::npos) << LastFailedSave();
    EXPECT_FALSE(IsFolder(g_appFolder + "Tight.lg"));
    EXPECT_FALSE(IsFolder(g_appFolder + "~Tight.lg.making"));
    EXPECT_EQ(g_leagueFolder, m_openFolder);
    ASSERT_TRUE(g_league) << "no league open";
    ASSERT_EQ(g_allPlayers.GetSize(), players + 1);
    EXPECT_EQ(Text(g_allPlayers[players]->m_lastName, CPlayer::NAME_SIZE), CString("Keptlater"));

    // Room made, the quit saves the league, change and all.
    EXPECT_TRUE(WriteLeague());
    EXPECT_EQ(ReadLeagueData(), CString());
    ASSERT_EQ(g_allPlayers.GetSize(), players + 1);
    EXPECT_EQ(Text(g_allPlayers[players]->m_lastName, CPlayer::NAME_SIZE), CString("Keptlater"));
}

// A switch whose save of the open league cannot even start its journal
// (blocked, as on a full disk) keeps the open league's changes that no save
// holds yet, said as kept for later: the quit saves them.
TEST_F(LeagueMadeOnAFullDisk, ASwitchWhoseJournalCannotStartDropsNoChangeOfTheOpenLeague) {
    const int players = g_allPlayers.GetSize();
    auto* added = new CPlayer;
    added->ReadRecordBytes(g_allPlayers[players - 1]->RecordBytes().data());
    added->m_id = static_cast<int16_t>(players + 1);
    CopyToField("Keptlater", added->m_lastName, CPlayer::NAME_SIZE);
    g_allPlayers.Add(added);
    const std::string journal = m_league->PathOf(kJournalName);
    ASSERT_TRUE(std::filesystem::create_directory(journal));
    backend.Key(VK_RETURN);  // "Could not save yet, kept for later"
    backend.Key(VK_RETURN);  // the new league was not made, and why
    const bool made = MakeLeagueAndSwitch("Blocked.lg", kStandard, "Could not create folder", [] {
        return RunAsOneSave([] {
            CNewLeagueBuild::ReadPlayers();
            CNewLeagueBuild::SaveLeagueAndPlayers();
        });
    });
    std::filesystem::remove(journal);
    EXPECT_FALSE(made);
    EXPECT_TRUE(backend.ScriptDone()) << "the failure, or the league not made, was not said";
    EXPECT_FALSE(IsFolder(g_appFolder + "Blocked.lg"));
    EXPECT_EQ(g_leagueFolder, m_openFolder);
    ASSERT_EQ(g_allPlayers.GetSize(), players + 1) << "the open league's unsaved player was dropped";
    EXPECT_EQ(Text(g_allPlayers[players]->m_lastName, CPlayer::NAME_SIZE), CString("Keptlater"));
    EXPECT_TRUE(WriteLeague());
    EXPECT_EQ(ReadLeagueData(), CString());
    ASSERT_EQ(g_allPlayers.GetSize(), players + 1);
    EXPECT_EQ(Text(g_allPlayers[players]->m_lastName, CPlayer::NAME_SIZE), CString("Keptlater"));
}

// An open league with nothing to save leaves for the new one on a disk with
// no room at all: the switch's save of a league read anew writes nothing.
TEST_F(LeagueMadeOnAFullDisk, AnUnchangedLeagueLeavesAFullDisk) {
    std::unique_ptr<CFileRoom> full;
    const bool left = MakeLeagueAndSwitch("Full.lg", kStandard, "Could not create folder", [&] {
        const bool built = RunAsOneSave([] {
            CNewLeagueBuild::ReadPlayers();
            CNewLeagueBuild::SaveLeagueAndPlayers();
        });
        full = std::make_unique<CFileRoom>(0);
        return built;
    });
    full.reset();
    EXPECT_TRUE(left);
    EXPECT_EQ(g_leagueFolder, CString("Full.lg"));
}

}  // namespace

namespace {

// A league whose build cannot be saved (a disk with room for the template's
// files, not for the players generated) is not made, and the message says so
// once, with the league's folder: no promise of a later save for a folder
// that is thrown away. Made again with room, under the same name, it is made
// whole, with nothing of the first attempt in it.
TEST_F(LeagueMadeOnAFullDisk, ALeagueWhoseBuildCannotBeSavedIsNotMadeAndSaysSo) {
    long long largest = 0;
    for (const char* file : {"league.dat", "schedule.dat", "park.dat", "teams.dat"})
        largest = std::max(largest, FileLength(g_appFolder + "create\\2000\\" + file));
    const long long room = std::max(largest, 1LL << 20);
    auto create = [&] {
        CCreateLeagueScreen screen;
        screen.m_leagueCount = 1;
        screen.m_divisionCount = 2;
        screen.m_teamsPerDivision[0][0] = 5;
        screen.m_teamsPerDivision[0][1] = 5;
        screen.m_playersChoice = 1;  // fictional players
        screen.m_blankRecordBook = 1;
        // The name, then OK of the one message that comes.
        backend.Type("Full Disk").Key(VK_RETURN).Key(VK_RETURN);
        screen.CreateCustomLeague();
    };
    {
        CFileRoom full(room);
        try {
            create();
        } catch (const CScriptExhausted&) {
            ADD_FAILURE() << "more was said or asked after the message";
        }
    }
    EXPECT_TRUE(backend.ScriptDone()) << "the failure was not said";
    const std::vector<uint16_t> shown = MessageLines();
    EXPECT_TRUE(shown == MessageLines("Could not write the new league :", MessagePathLine("", g_appFolder + "Full Disk.lg")))
        << "the message does not say that the league could not be made";
    EXPECT_EQ(g_leagueFolder, m_openFolder);
    ASSERT_TRUE(g_league);
    EXPECT_FALSE(IsFolder(g_appFolder + "Full Disk.lg"));
    EXPECT_FALSE(IsFolder(g_appFolder + "~Full Disk.lg.making"));
    EXPECT_FALSE(FailedSaveUnsettled());

    create();
    EXPECT_TRUE(backend.ScriptDone());
    ASSERT_EQ(g_leagueFolder, CString("Full Disk.lg"));
    EXPECT_EQ(g_league->m_teamCount, 10);
    EXPECT_GT(g_allPlayers.GetSize(), 10 * 20);
}


// A build whose journal is written and whose files cannot take it in place (a
// folder in the way of a file it makes) is not kept for later either: the
// next league made under the same name holds nothing of it.
TEST_F(LeagueMadeOnAFullDisk, ABuildSaveThatCannotLandIsNotKeptForTheNextLeagueOfItsName) {
    auto make = [&](bool blocked) {
        return MakeLeagueAndSwitch("Blocked.lg", kStandard, "Could not create folder", [&] {
            if (blocked) {
                EXPECT_TRUE(CreateFolder(LeagueFilePath("extra.dat")));
            }
            return CNewLeagueBuild::SaveAsOne([&] {
                if (blocked) WriteFileBytes(LeagueFilePath("extra.dat"), 0, reinterpret_cast<const unsigned char*>("ab"), 2);
                CNewLeagueBuild::ReadPlayers();
                if (blocked) CopyToField("Leftover", g_allPlayers[0]->m_lastName, CPlayer::NAME_SIZE);
                CNewLeagueBuild::SaveLeagueAndPlayers();
            });
        });
    };
    backend.Key(VK_RETURN);  // OK of the one message
    EXPECT_FALSE(make(true));
    EXPECT_TRUE(backend.ScriptDone()) << "the failure was not said";
    const std::vector<uint16_t> shown = MessageLines();
    EXPECT_TRUE(shown == MessageLines("Could not write the new league :", MessagePathLine("", g_appFolder + "Blocked.lg")));
    EXPECT_FALSE(FailedSaveUnsettled());
    EXPECT_FALSE(IsFolder(g_appFolder + "~Blocked.lg.making"));
    ASSERT_TRUE(make(false));
    EXPECT_EQ(g_leagueFolder, CString("Blocked.lg"));
    EXPECT_FALSE(IsFile(LeagueFilePath("extra.dat")));
    EXPECT_FALSE(IsFolder(LeagueFilePath("extra.dat")));
    ASSERT_GT(g_allPlayers.GetSize(), 0);
    EXPECT_NE(Text(g_allPlayers[0]->m_lastName, CPlayer::NAME_SIZE), CString("Leftover"));
}

}  // namespace

namespace {

// A database whose file opens but cannot be read whole (a folder of its name)
// refuses the league, naming the file: nothing of the league is made, and no
// league of a database short of a file.
TEST_F(HistoricLeagueTest, ADatabaseFileThatCannotBeReadWholeMakesNoLeague) {
    for (const char* file : {"fielding.csv", "batting.csv"}) {
        SCOPED_TRACE(file);
        const std::string folder = m_league->ProgramFolder() + "/unreadable";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directory(folder);
        WriteFixture(folder, false);
        std::filesystem::remove(folder + "/" + file);
        std::filesystem::create_directory(folder + "/" + file);
        CreateHistoric(1961, "Unreadable", "unreadable");  // its last key answers the message
        EXPECT_TRUE(backend.ScriptDone());
        const std::vector<uint16_t> shown = MessageLines();
        EXPECT_TRUE(shown == MessageLines("Could not open " + CString(file) + " !",
                                          MessagePathLine("", "unreadable\\" + CString(file))))
            << "the message does not name the file";
        EXPECT_EQ(g_leagueFolder, m_openFolder);
        EXPECT_FALSE(IsFolder(g_appFolder + "Unreadable.lg"));
        EXPECT_FALSE(IsFolder(g_appFolder + "~Unreadable.lg.making"));
    }
}

}  // namespace

namespace {

// A database file that is not whole (cut in the middle of a line, or an empty
// line with lines after it) refuses the league with the file, the line and
// what is wrong with it: no league of part of the database, and no message of
// clubs short of players for a cut file.
TEST_F(HistoricLeagueTest, ADatabaseFileThatIsNotWholeMakesNoLeagueAndSaysWhere) {
    struct Case {
        const char* what;
        const char* file;
        bool emptyLine;  // an empty line after the first two, else the last line cut in its middle
    } const cases[] = {
        {"fielding.csv cut in a line", "fielding.csv", false},
        {"fielding.csv with an empty line", "fielding.csv", true},
        {"batting.csv cut in a line", "batting.csv", false},
        {"master.csv cut in a line", "master.csv", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string folder = m_league->ProgramFolder() + "/cut";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directory(folder);
        WriteFixture(folder, false);
        const std::string path = folder + "/" + c.file;
        std::ifstream in(path, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), {});
        in.close();
        std::vector<size_t> starts = {0};
        for (size_t at = text.find('\n'); at != std::string::npos && at + 1 < text.size(); at = text.find('\n', at + 1))
            starts.push_back(at + 1);
        const int columns = static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(starts[1]), ',')) + 1;
        CString why;
        if (c.emptyLine) {
            text.insert(starts[2], "\n");
            why = "Line 3 is empty, and lines follow it.";
        } else {
            const size_t last = starts.back();
            text.resize(last + (text.size() - last) / 2);
            const int kept = static_cast<int>(std::count(text.begin() + static_cast<long>(last), text.end(), ',')) + 1;
            why = "Line " + IntToText(static_cast<int>(starts.size())) + " is cut short: " + IntToText(kept) + " of " +
                  IntToText(columns) + " columns.";
        }
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        CreateHistoric(1961, "Cut", "cut");  // its last key answers the message
        EXPECT_TRUE(backend.ScriptDone());
        EXPECT_TRUE(MessageLines() == MessageLines("Could not read " + CString(c.file) + " !", why))
            << "the message does not name the file, the line and what is wrong: " << why;
        EXPECT_EQ(g_leagueFolder, m_openFolder);
        EXPECT_FALSE(IsFolder(g_appFolder + "Cut.lg"));
        EXPECT_FALSE(IsFolder(g_appFolder + "~Cut.lg.making"));
    }
}

}  // namespace
