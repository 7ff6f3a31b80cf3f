// All-or-nothing saving: a unit's writes reach the files only at its end,
// through a journal that a later start replays when complete and drops when
// not; a save that cannot be written says so and leaves the last save whole.

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <chrono>
#include <random>

#include "data/Injury.h"
#include "data/Startup.h"
#include "platform/files/SaveUnit.h"
#include "season/ScheduleScreen.h"
#include "tests/season/SeasonFixture.h"

namespace {

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void Put(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

const unsigned char* U(const char* text) { return reinterpret_cast<const unsigned char*>(text); }

class SaveUnitTest : public ::testing::Test {
protected:
    TempFolder m_folder;
    std::string Path(const char* name) const { return m_folder.Path() + "/LG/" + name; }
    void SetUp() override {
        std::filesystem::create_directories("LG");
        Put("LG/a.dat", "0123456789");
    }
    // One unit: two files changed, one of them created.
    void WriteUnit() {
        BeginSaveUnit("LG");
        WriteFileBytes("LG\\A.DAT", 2, U("xy"), 2);
        WriteFileBytes("LG\\b.dat", 4, U("new"), 3);
    }
};

}  // namespace

TEST_F(SaveUnitTest, ChangesReachTheFilesOnlyAtTheEndAndAreReadBackMeanwhile) {
    WriteUnit();
    unsigned char got[8] = {};
    EXPECT_EQ(ReadFileBytes("LG\\a.dat", 0, got, 8), 8);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(got), 8), "01xy4567");
    EXPECT_EQ(ReadFileBytes("LG\\B.dat", 0, got, 8), 7) << "the gap before a write past the end reads as zeros";
    EXPECT_EQ(std::string(reinterpret_cast<char*>(got), 7), std::string(4, '\0') + "new");
    EXPECT_EQ(Bytes(Path("a.dat")), "0123456789");
    EXPECT_FALSE(std::filesystem::exists(Path("b.dat")));
    ASSERT_TRUE(EndSaveUnit());
    EXPECT_EQ(Bytes(Path("a.dat")), "01xy456789");
    EXPECT_EQ(Bytes(Path("b.dat")), std::string(4, '\0') + "new");
    EXPECT_FALSE(std::filesystem::exists(Path(kJournalName)));
}

// A file too large to be held whole keeps only what was written to it: writes
// that overlap, touch and cross one another, over several units some of which
// leave them waiting, read back and land as a plain copy of the file takes them.
TEST_F(SaveUnitTest, WritesToALargeFileReadBackAndLandAsAPlainCopyTakesThem) {
    std::mt19937 random(11);
    std::string model(3 << 20, '\0');
    for (char& c : model) c = static_cast<char>(random());
    Put("LG/big.dat", model);
    for (int unit = 0; unit < 6; ++unit) {
        BeginSaveUnit("LG");
        for (int w = 0; w < 400; ++w) {
            // Most writes near the same few places, so that they meet.
            const long long at = (random() % 2 ? 8192 * (random() % 4) + 4000 : random() % (model.size() - 9000)) +
                                 random() % 300;
            const int size = 1 + static_cast<int>(random() % (w % 10 == 0 ? 9000 : 200));
            std::string bytes(static_cast<size_t>(size), '\0');
            if (w % 3 == 1) {
                // As a day's save does: what is there again, a few bytes changed.
                bytes = model.substr(static_cast<size_t>(at), bytes.size());
                for (int k = 0; k < 3; ++k) bytes[random() % bytes.size()] ^= static_cast<char>(1 + random() % 255);
            } else {
                for (char& c : bytes) c = static_cast<char>(random());
            }
            ASSERT_TRUE(WriteFileBytes("LG\\big.dat", at, U(bytes.c_str()), size));
            model.replace(static_cast<size_t>(at), bytes.size(), bytes);
            const long long from = at - 5000 < 0 ? 0 : at - 5000;
            std::string got(10000, '\0');
            ASSERT_EQ(ReadFileBytes("LG\\big.dat", from, reinterpret_cast<unsigned char*>(got.data()), 10000), 10000);
            ASSERT_EQ(got, model.substr(static_cast<size_t>(from), 10000)) << unit << " " << w;
        }
        ASSERT_TRUE(EndSaveUnit(unit % 3 == 2));
        if (unit % 3 != 2) {
            // Killed now, the next start's replay of the journal makes the file.
            std::filesystem::create_directories("KILLED");
            std::filesystem::copy_file(Path("big.dat"), "KILLED/big.dat", std::filesystem::copy_options::overwrite_existing);
            std::filesystem::copy_file(Path(kJournalName), std::string("KILLED/") + kJournalName);
            ASSERT_EQ(RecoverJournal("KILLED"), JournalRecovery::Replayed) << unit;
            ASSERT_EQ(Bytes("KILLED/big.dat"), model) << unit;
        }
    }
    EXPECT_EQ(Bytes(Path("big.dat")), model);
    EXPECT_FALSE(std::filesystem::exists(Path(kJournalName)));

    // Far past the end, where writes are kept another way.
    const long long far = 1ll << 28;
    BeginSaveUnit("LG");
    ASSERT_TRUE(WriteFileBytes("LG\\big.dat", far - 2, U("far away"), 8));
    ASSERT_TRUE(WriteFileBytes("LG\\big.dat", far + 1, U("AR"), 2));
    unsigned char got[10] = {};
    ASSERT_EQ(ReadFileBytes("LG\\big.dat", far - 3, got, 10), 9);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(got), 9), std::string(1, '\0') + "farARway");
    ASSERT_TRUE(EndSaveUnit());
    std::ifstream in(Path("big.dat"), std::ios::binary);
    in.seekg(far - 2);
    std::string tail(8, '\0');
    in.read(tail.data(), 8);
    EXPECT_EQ(tail, "farARway");
}

// The journal a save leaves when it is killed after writing it: replayed
// whole; cut anywhere short of its end: dropped, the files as they were.
TEST_F(SaveUnitTest, ACompleteJournalIsReplayedAndACutOneDropped) {
    // Make a complete journal by failing the in-place writes: b.dat is a
    // folder, so it cannot be opened as a file.
    std::filesystem::create_directories(Path("b.dat"));
    WriteUnit();
    ASSERT_FALSE(EndSaveUnit());
    const std::string journal = Bytes(Path(kJournalName));
    ASSERT_FALSE(journal.empty());
    std::filesystem::remove(Path("b.dat"));
    BeginSaveUnit("OTHER");  // forgets the changes kept for a retry
    EndSaveUnit();

    for (size_t cut : {size_t{0}, size_t{7}, size_t{30}, journal.size() / 2, journal.size() - 9, journal.size() - 1}) {
        Put("LG/a.dat", "0123456789");
        Put(Path(kJournalName), journal.substr(0, cut));
        EXPECT_EQ(RecoverJournal("LG"), JournalRecovery::Dropped) << cut;
        EXPECT_EQ(Bytes(Path("a.dat")), "0123456789") << cut;
        EXPECT_FALSE(std::filesystem::exists(Path("b.dat"))) << cut;
        EXPECT_FALSE(std::filesystem::exists(Path(kJournalName))) << cut;
    }
    std::string damaged = journal;
    damaged[12] ^= 1;
    Put(Path(kJournalName), damaged);
    EXPECT_EQ(RecoverJournal("LG"), JournalRecovery::Dropped) << "a changed byte";

    Put("LG/a.dat", "0123456789");
    Put(Path(kJournalName), journal);
    EXPECT_EQ(RecoverJournal("LG"), JournalRecovery::Replayed);
    EXPECT_EQ(Bytes(Path("a.dat")), "01xy456789");
    EXPECT_EQ(Bytes(Path("b.dat")), std::string(4, '\0') + "new");
    EXPECT_FALSE(std::filesystem::exists(Path(kJournalName)));
    EXPECT_EQ(RecoverJournal("LG"), JournalRecovery::None);
}

// A journal left by the build before the present one, whose records carry the
// first mark and a checksum taken byte by byte, is replayed all the same.
TEST_F(SaveUnitTest, AJournalOfTheFirstFormatIsReplayed) {
    auto number = [](std::string& out, uint64_t value, int width) {
        for (int i = 0; i < width; ++i) out += static_cast<char>(value >> (8 * i));
    };
    std::string record = "TRBJRNL1";
    number(record, 5, 4);
    record += "a.dat";
    number(record, 3, 8);
    number(record, 2, 4);
    record += "OK";
    number(record, 0xFFFFFFFFu, 4);
    number(record, 1, 8);
    uint64_t hash = 1469598103934665603ull;
    for (unsigned char c : record) hash = (hash ^ c) * 1099511628211ull;
    number(record, hash, 8);
    record += "TRBJEND!";

    std::string damaged = record;
    damaged[20] ^= 1;
    Put(Path(kJournalName), damaged);
    EXPECT_EQ(RecoverJournal("LG"), JournalRecovery::Dropped);
    EXPECT_EQ(Bytes(Path("a.dat")), "0123456789");

    Put(Path(kJournalName), record);
    EXPECT_EQ(RecoverJournal("LG"), JournalRecovery::Replayed);
    EXPECT_EQ(Bytes(Path("a.dat")), "012OK56789");
    EXPECT_FALSE(std::filesystem::exists(Path(kJournalName)));
}

// Read-only folder, and a file system that takes no more bytes (a file size
// limit makes every write past it fail, as a full disk does): the save says
// it failed, nothing changes, and once writing works again the kept changes
// are saved.
TEST_F(SaveUnitTest, AFailedSaveChangesNothingAndIsTriedAgain) {
    if (::geteuid() == 0) {
        // The superuser writes into read-only folders: only the size limit shows the failure.
    } else {
        ::chmod("LG", 0555);
        WriteUnit();
        EXPECT_FALSE(EndSaveUnit());
        EXPECT_NE(LastFailedSave().find(kJournalName), std::string::npos);
        ::chmod("LG", 0755);
        EXPECT_EQ(Bytes(Path("a.dat")), "0123456789");
        BeginSaveUnit("OTHER");
        EndSaveUnit();
    }
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit old;
    ::getrlimit(RLIMIT_FSIZE, &old);
    rlimit tiny = old;
    tiny.rlim_cur = 16;
    ::setrlimit(RLIMIT_FSIZE, &tiny);
    WriteUnit();
    const bool saved = EndSaveUnit();
    ::setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_FALSE(saved);
    EXPECT_EQ(Bytes(Path("a.dat")), "0123456789");
    EXPECT_FALSE(std::filesystem::exists(Path("b.dat")));
    EXPECT_FALSE(std::filesystem::exists(Path(kJournalName)));
    EXPECT_FALSE(std::filesystem::exists(Path("journal.new")));
    // The next unit's end writes what the failed one kept.
    BeginSaveUnit("LG");
    EXPECT_TRUE(EndSaveUnit());
    EXPECT_EQ(Bytes(Path("a.dat")), "01xy456789");
    EXPECT_EQ(Bytes(Path("b.dat")), std::string(4, '\0') + "new");
}

namespace {

struct LeagueCounts {
    int played = 0, teamGames = 0, teamWins = 0, pitcherWins = 0, pitcherLosses = 0;
};

// What the files say: games played in the schedule, in the standings and in
// the pitchers' records.
LeagueCounts CountFromFiles(int lastDay) {
    LeagueCounts c;
    for (int d = 1; d <= lastDay; ++d) {
        CScheduleDay day;
        day.Load(d);
        for (const CScheduledGame& g : day.m_games)
            if (g.m_gameId != 0 && g.m_played) ++c.played;
    }
    for (int t = 1; t <= g_league->m_teamCount; ++t) {
        CTeam team;
        team.Load(t);
        c.teamGames += team.m_gamesPlayed;
        c.teamWins += team.m_wins;
    }
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        c.pitcherWins += g_allPlayers[i]->m_seasonPitching.m_wins;
        c.pitcherLosses += g_allPlayers[i]->m_seasonPitching.m_losses;
    }
    return c;
}

// Runs the whole simulation in a child, killed at once when the delay has
// passed; returns the seconds it ran.
double SimulateInChild(unsigned seed, std::chrono::microseconds killAfter) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child < 0) return -1;
    if (child == 0) {
        CrtSrand(seed);
        try {
            CLeagueCalendarScreen screen;
            screen.SimulateToEnd(false);
        } catch (const std::exception& e) {
            fprintf(stderr, "child: %s [%s]\n", e.what(), LastFailedSave().c_str());
            ::_exit(1);
        }
        ::_exit(0);
    }
    int status = 0;
    for (;;) {
        if (::waitpid(child, &status, WNOHANG) == child) break;
        if (std::chrono::steady_clock::now() - start >= killAfter) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            break;
        }
        ::usleep(1000);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Reads the league again as a new start would.
void ReadLeagueAgain() {
    g_allPlayers.DeleteAll();
    g_injuryTypes.DeleteAll();
    ReadLeague();
}

}  // namespace

// A simulation killed at random moments: each time the league loads with the
// schedule, the standings and the players' records telling the same story.
// The moments are spread over the time the whole simulation takes on this
// build, so that a fast build is killed as often as a slow one.
TEST_F(SeasonTest, AKilledSimulationLeavesTheLeagueAgreeing) {
    LoadSmallLeague();
    Generate(60, 3, false);
    namespace fs = std::filesystem;
    using std::chrono::microseconds;
    fs::path folder = fs::path(m_league->PathOf("")).lexically_normal();
    if (folder.filename().empty()) folder = folder.parent_path();
    const fs::path kept = folder.string() + ".untouched";
    fs::remove_all(kept);
    fs::copy(folder, kept, fs::copy_options::recursive);
    // A simulation left to run (within a minute) shows how long the whole one
    // takes; the league is then put back as it was.
    const double whole = SimulateInChild(999, microseconds(60000000));
    ASSERT_GE(whole, 0);
    fs::remove_all(folder);
    fs::copy(kept, folder, fs::copy_options::recursive);
    fs::remove_all(kept);
    ReadLeagueAgain();
    ASSERT_EQ(g_league->m_inPostseason, 0);
    // Kills a twelfth of it apart at most: a score of them fall inside it.
    const int lowest = std::max(1, static_cast<int>(whole * 1e6 / 100));
    const int highest = std::max(lowest + 1, static_cast<int>(whole * 1e6 / 12));

    std::mt19937 pick(12345);
    int progressed = 0, checked = 0;
    for (int round = 0; round < 24; ++round) {
        ASSERT_GE(SimulateInChild(static_cast<unsigned>(round),
                                  microseconds(std::uniform_int_distribution<int>(lowest, highest)(pick))),
                  0);
        ReadLeagueAgain();
        // The postseason's games count neither in the standings nor in the
        // season's records, while a tie-breaker, played on a day added after
        // the schedule's last, counts in both: every game up to the
        // postseason is compared.
        if (g_league->m_inPostseason || g_league->m_seasonOver) break;
        const LeagueCounts c = CountFromFiles(365);
        EXPECT_EQ(c.teamGames, 2 * c.played) << "round " << round;
        EXPECT_EQ(c.teamWins, c.played) << "round " << round;
        EXPECT_EQ(c.pitcherWins, c.played) << "round " << round;
        EXPECT_EQ(c.pitcherLosses, c.played) << "round " << round;
        progressed = c.played;
        ++checked;
    }
    EXPECT_GT(progressed, 0);
    EXPECT_GE(checked, 3) << "too few kills fell inside the season";
}

namespace {

// Every write of more than a few bytes fails from now on, as on a full disk.
class CFullDisk {
public:
    CFullDisk() {
        ::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit tiny = m_old;
        tiny.rlim_cur = 64;
        ::setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~CFullDisk() { ::setrlimit(RLIMIT_FSIZE, &m_old); }

private:
    rlimit m_old;
};

}  // namespace

// A game or a day that cannot be saved says so and stops; the league on disk
// stays as the last complete save left it.
TEST_F(SeasonTest, ASaveThatFailsIsSaidAndLeavesTheLastSave) {
    LoadSmallLeague();
    Generate(20, 3, false);
    CrtSrand(3);
    CLeagueCalendarScreen screen;
    screen.SimulateDay();
    const int day = g_league->m_currentDay;
    std::vector<std::string> before;
    const char* files[] = {"schedule.dat", "Teams.dat", "players.dat", "league.dat"};
    for (const char* f : files) before.push_back(Bytes(m_league->PathOf(f)));
    {
        CFullDisk full;
        screen.m_shownDay = day;
        backend.Key(VK_RETURN);  // OK of the message
        screen.PlayGame(0, 1);
        EXPECT_TRUE(backend.ScriptDone()) << "the message was shown";
        // A simulation stops at the message that ends its first day.
        bool said = false;
        try {
            screen.SimulateWeek();
        } catch (const std::exception& e) {
            said = std::string(e.what()).find("CMessageBox") != std::string::npos;
        }
        EXPECT_TRUE(said) << "the week went on without the message";
    }
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(Bytes(m_league->PathOf(files[i])), before[i]) << files[i];
    EXPECT_FALSE(std::filesystem::exists(m_league->PathOf(kJournalName)));
}
