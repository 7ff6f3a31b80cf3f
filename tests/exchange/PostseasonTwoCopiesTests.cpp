// Two copies of an internet league through a whole postseason. A season's
// last days leave men whose season rates their last plays did not set
// again (a run charged to a pitcher gone from the game, a base stolen after
// a man's last time at bat); a playoff game sets them again from the same
// counts as it credits its plays to the postseason's lines, and the copy
// that imports its file must take that as the game's doing.

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <map>
#include <optional>
#include <csignal>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "tests/exchange/InternetLeagueFixture.h"
#include "platform/files/FileHooks.h"
#include "platform/files/SaveUnit.h"
#include "tests/support/FolderBytes.h"
#include "ui/OneSave.h"

namespace {

using namespace internet_league;

// What the disk takes while a failing save runs.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t limit) : m_handler(::signal(SIGXFSZ, SIG_IGN)) {
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit small = m_old;
        small.rlim_cur = limit;
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_old);
        ::signal(SIGXFSZ, m_handler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_old{};
    void (*m_handler)(int);
};

class PostseasonOfTwoCopies : public InternetLeague {
protected:
    // Copy 0 plays the season's first days alone, then its schedule ends
    // with the next day: the day's end in each copy begins the postseason.
    void ToTheSeasonsLastDay(int daysPlayed) {
        PlayAlone(daysPlayed, [] {});
        if (HasFatalFailure()) return;
        for (int c = 0; c < 2; ++c) {
            Open(c);
            const int last = g_league->m_currentDay;
            InCallerSave([&] {
                for (int day = last + 1; day <= 365; ++day) {
                    CScheduleDay record;
                    record.Load(day);
                    bool any = false;
                    for (CScheduledGame& game : record.m_games) {
                        any = any || game.m_gameId != 0;
                        game = CScheduledGame();
                    }
                    if (any) record.Save(day);
                }
            });
        }
        ExpectCopiesTheSame("at the season's last day");
    }
    // Copy 0 plays on (both copies sharing each day) to the first day of
    // games of the postseason, or of the season; slots: that day's games.
    void ToTheFirstDayOfGames(bool postseason, std::vector<int>& slots) {
        for (int days = 0;; ++days) {
            Open(0);
            if ((g_league->m_inPostseason != 0) == postseason)
                for (int slot = 0; slot < CScheduleDay::kSlots; ++slot) {
                    const int id = Slot(g_league->m_currentDay, slot).m_gameId;
                    if (id > 0 && id != CScheduledGame::kAllStarGameId) slots.push_back(slot);
                }
            if (!slots.empty()) break;
            ASSERT_LT(days, 10) << "no day of games came";
            CDayPlan plan;
            PlayDay(plan);
            if (HasFatalFailure()) return;
            ASSERT_FALSE(HasFailure());
        }
        ASSERT_GT(slots.size(), 1u) << "one game on day " << g_league->m_currentDay;
    }
    // Copy 0 takes copy 1's file of game id.
    void PutFile(int id) {
        std::ofstream(ResolvePath(GameExchangeFilePath(id)), std::ios::binary | std::ios::trunc) << m_written[1].at(id);
    }
    // Copy c's program quits, its league written as the quit writes it,
    // and starts again from its folder.
    void QuitAndStart(int c, rlim_t limit = 0) {
        Open(c);
        bool written = false;
        {
            std::optional<FileSizeLimit> full;
            if (limit) full.emplace(limit);
            written = WriteLeague();
        }
        if (!limit) {
            ASSERT_TRUE(written);
        }
        m_copies[c].randomState = CrtRandState();
        m_copies[c].league = nullptr;
        m_copies[c].players.clear();
        m_open = -1;
        Start(c);
        Open(c);
    }
};

class PostseasonArrivalOrders : public PostseasonOfTwoCopies, public ::testing::WithParamInterface<int> {};

// The season's last day and the postseason to its champion, each day's
// games shared between the copies, each playing its own and taking the
// other's files as they come: the copy that plays first alternates with
// the parameter, so that each copy meets the other's files before and after
// its own games. After every day the copies hold one league, and both
// crown the same champion.
TEST_P(PostseasonArrivalOrders, TwoCopiesPlayThePostseasonToOneChampion) {
    m_firstToPlay = GetParam();
    SCOPED_TRACE("copy " + std::to_string(m_firstToPlay) + " plays first");
    ToTheSeasonsLastDay(3);
    if (HasFatalFailure()) return;
    int days = 0, games = 0;
    for (;;) {
        Open(0);
        if (g_league->m_seasonOver) break;
        ASSERT_LT(++days, 40) << "the postseason never ended";
        CDayPlan plan;
        PlayDay(plan);
        if (HasFatalFailure() || HasFailure()) return;
        games += plan.games;
    }
    int champion[2] = {};
    for (int c = 0; c < 2; ++c) {
        Open(c);
        EXPECT_EQ(g_league->m_seasonOver, 1) << "copy " << c;
        champion[c] = g_league->m_championTeam;
    }
    EXPECT_GT(champion[0], 0);
    EXPECT_EQ(champion[0], champion[1]);
    std::printf("[ tally    ] %d days, %d games, champion %d\n", days, games, champion[0]);
    EXPECT_EQ(ExpectCopiesTheSame("after the postseason"), 0);
}

INSTANTIATE_TEST_SUITE_P(ArrivalOrders, PostseasonArrivalOrders, ::testing::Values(0, 1));

// What the running program of the open copy holds of its league: the league
// record and every man's record.
std::vector<std::string> HeldInMemory() {
    std::vector<std::string> held;
    const std::vector<unsigned char> league =
        EncodeRecord(static_cast<const CLeagueRecord&>(*g_league), CLeagueRecord::kSize);
    held.emplace_back(league.begin(), league.end());
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        const std::vector<unsigned char> man = g_allPlayers[i]->RecordBytes();
        held.emplace_back(man.begin(), man.end());
    }
    return held;
}

struct FailingImport {
    const char* what;
    const char* name;
    rlim_t limit;          // the largest file the disk takes, in bytes
    bool endsTheDay;       // the day's last game, whose import ends the day
    bool menWrittenFirst;  // the men held in memory written just before
    FailedSaveFate fate;
};
void PrintTo(const FailingImport& c, std::ostream* out) { *out << c.what << " (" << c.limit << " bytes)"; }

// The first bytes where two records differ.
std::string Apart(const std::string& a, const std::string& b) {
    std::string said;
    int n = 0;
    for (size_t i = 0; i < std::min(a.size(), b.size()) && n < 8; ++i)
        if (a[i] != b[i]) said += " " + std::to_string(i), ++n;
    return said;
}

// The open copy holds in memory, and its folder on the disk, what they held
// before an import that was undone.
void ExpectAsBefore(const std::string& folder, const std::map<std::string, std::string>& onDisk,
                    const std::vector<std::string>& inMemory) {
    const std::vector<std::string> heldAfter = HeldInMemory();
    ASSERT_EQ(heldAfter.size(), inMemory.size());
    int menApart = 0;
    for (size_t i = 1; i < heldAfter.size(); ++i) menApart += heldAfter[i] != inMemory[i];
    EXPECT_TRUE(heldAfter[0] == inMemory[0])
        << "the league record in memory is not as before the undone import: bytes" << Apart(heldAfter[0], inMemory[0]);
    EXPECT_EQ(menApart, 0) << "men in memory are not as before the undone import";
    const auto onDiskAfter = FolderBytes(folder);
    for (const auto& [name, bytes] : onDisk) {
        const auto found = onDiskAfter.find(name);
        EXPECT_TRUE(found != onDiskAfter.end() && found->second == bytes) << name << " changed on the disk";
    }
    for (const auto& [name, bytes] : onDiskAfter) EXPECT_TRUE(onDisk.count(name)) << name << " was left on the disk";
}

class PostseasonImportAfterAFailedSave : public PostseasonOfTwoCopies,
                                         public ::testing::WithParamInterface<FailingImport> {};

// A playoff game played in one copy and imported by the other on a disk
// that fails the import's save: the failure is said, and the import is
// undone, in memory as on the disk, or, where its journal was whole, held
// whole in memory until a later save lands it. Imported again once the disk
// takes it (with the day's other games, where it came first), the copy holds
// the league as the copy that played it, record for record.
TEST_P(PostseasonImportAfterAFailedSave, TheRetryLandsAsACleanImport) {
    const FailingImport c = GetParam();
    SCOPED_TRACE(c.what);
    ToTheSeasonsLastDay(3);
    if (HasFatalFailure()) return;
    // The season's last days, to the first day of playoff games.
    std::vector<int> slots;
    ToTheFirstDayOfGames(true, slots);
    if (HasFatalFailure()) return;
    const int day = g_league->m_currentDay;
    // Copy 1 plays every game of the day; copy 0 takes the others before the
    // failing one when that one ends the day, else after it.
    Open(1);
    for (int slot : slots) Play(day, slot);
    if (HasFatalFailure()) return;
    const int slot = c.endsTheDay ? slots.back() : slots.front();
    const int id = Slot(day, slot).m_gameId;
    Open(0);
    const auto importOthers = [&] {
        for (int other : slots) {
            if (other == slot) continue;
            const int otherId = Slot(day, other).m_gameId;
            PutFile(otherId);
            ASSERT_TRUE(ImportGameResult(otherId, false, day));
        }
    };
    if (c.endsTheDay) importOthers();
    if (HasFatalFailure()) return;
    PutFile(id);
    if (c.menWrittenFirst) SavePlayers(0);
    const std::string& file = m_written[1].at(id);
    ASSERT_TRUE(GameFileRefusalBoxes(std::vector<unsigned char>(file.begin(), file.end()), id, day).empty());
    const auto onDisk = FolderBytes(Folder(0).string());
    const std::vector<std::string> inMemory = HeldInMemory();

    backend.Key(VK_RETURN);  // the failed save's box
    {
        FileSizeLimit full(c.limit);
        ASSERT_FALSE(ImportGameResult(id, false, day));
    }
    EXPECT_TRUE(backend.ScriptDone()) << "the failure was not said";
    backend.DropScript();
    const FailedSaveFate fate = SettleFailedSave();
    ASSERT_EQ(FailedSaveFateLine(fate), std::string(FailedSaveFateLine(c.fate)));

    if (fate == FailedSaveFate::Undone) {
        EXPECT_EQ(Slot(day, slot).m_played, 0);
        ExpectAsBefore(Folder(0).string(), onDisk, inMemory);
        EXPECT_TRUE(ImportGameResult(id, false, day));
        EXPECT_TRUE(backend.ScriptDone());
    } else {
        // The game is held: imported again, it is refused as one played here.
        backend.Key(VK_RETURN);
        EXPECT_TRUE(ImportGameResult(id, false, day));
        EXPECT_TRUE(backend.ScriptDone());
    }
    EXPECT_EQ(Slot(day, slot).m_played, 1);
    if (!c.endsTheDay) importOthers();
    EXPECT_EQ(g_league->m_currentDay, day + 1);
    EXPECT_EQ(ExpectCopiesTheSame("after the import tried again"), 0);
}

// The disk fills as the import of one game of an Import All begins: the
// limit goes on when the game's first page is written.
rlim_t g_limitAtGame = 0;
std::string g_limitedGamePage;
std::optional<FileSizeLimit> g_limitOn;
LeagueWriteCheck g_guard = nullptr;
bool LimitAtTheGame(const std::string& realPath, const char* what) {
    if (!g_limitOn && realPath.size() >= g_limitedGamePage.size() &&
        realPath.compare(realPath.size() - g_limitedGamePage.size(), g_limitedGamePage.size(), g_limitedGamePage) == 0)
        g_limitOn.emplace(g_limitAtGame);
    return !g_guard || g_guard(realPath, what);
}

struct FailingRoad {
    const char* what;
    const char* name;
    rlim_t limit;
    bool postseason;  // a playoff day, else a day of the regular season
    bool importAll;   // the day's games in one Import All, the failure in its middle
    int restart;      // 1: the program quits and starts again before the retry; 2: it quits on the full disk
};
void PrintTo(const FailingRoad& c, std::ostream* out) { *out << c.what << " (" << c.limit << " bytes)"; }

class FailingRoads : public PostseasonOfTwoCopies, public ::testing::WithParamInterface<FailingRoad> {};

// A day's games played in one copy and imported by the other, the disk
// filling as the import of the day's middle game is saved, alone or inside
// one Import All: the games before it are in, it and those after it are
// not, and the league in memory and on the disk is as the games before it
// left it. Imported again once the disk takes it, by the same program or
// after the program quit and started again, the copy holds the league as
// the copy that played the games, record for record.
TEST_P(FailingRoads, TheRetryLandsAsACleanImport) {
    const FailingRoad c = GetParam();
    SCOPED_TRACE(c.what);
    if (c.postseason) ToTheSeasonsLastDay(3);
    else PlayAlone(3, [] {});
    if (HasFatalFailure()) return;
    std::vector<int> slots;
    ToTheFirstDayOfGames(c.postseason, slots);
    if (HasFatalFailure()) return;
    const int day = g_league->m_currentDay;
    Open(1);
    for (int slot : slots) Play(day, slot);
    if (HasFatalFailure()) return;
    const size_t middle = slots.size() / 2;
    const int failing = Slot(day, slots[middle]).m_gameId;
    Open(0);
    for (int slot : slots) PutFile(Slot(day, slot).m_gameId);

    std::map<std::string, std::string> onDisk;
    std::vector<std::string> inMemory;
    if (c.importAll) {
        // Import All: the failed save's box, and no other.
        backend.Key(VK_RETURN);
        g_limitAtGame = c.limit;
        g_limitedGamePage = "box" + std::to_string(failing) + ".txt";
        g_guard = SetLeagueWriteCheck(LimitAtTheGame);
        // What the games before the failing one leave is taken as the disk
        // fills: the first page of the failing game is written after them.
        ImportAllGameResults(day);
        SetLeagueWriteCheck(g_guard);
        const bool limited = g_limitOn.has_value();
        g_limitOn.reset();
        ASSERT_TRUE(limited) << "the failing game's import never began";
    } else {
        for (size_t i = 0; i < middle; ++i) ASSERT_TRUE(ImportGameResult(Slot(day, slots[i]).m_gameId, false, day));
        onDisk = FolderBytes(Folder(0).string());
        inMemory = HeldInMemory();
        backend.Key(VK_RETURN);
        FileSizeLimit limit(c.limit);
        ASSERT_FALSE(ImportGameResult(failing, false, day));
    }
    EXPECT_TRUE(backend.ScriptDone()) << "the failure was not said";
    backend.DropScript();
    for (size_t i = 0; i < slots.size(); ++i)
        EXPECT_EQ(Slot(day, slots[i]).m_played, i < middle ? 1 : 0) << "game " << Slot(day, slots[i]).m_gameId;
    EXPECT_EQ(g_league->m_currentDay, day);
    if (!c.importAll) ExpectAsBefore(Folder(0).string(), onDisk, inMemory);
    if (HasFatalFailure()) return;
    if (c.restart) QuitAndStart(0, c.restart == 2 ? c.limit : 0);
    if (HasFatalFailure()) return;
    if (c.importAll) {
        backend.Key(VK_RETURN);  // "All found games have been imported !"
        ImportAllGameResults(day);
        EXPECT_TRUE(backend.ScriptDone());
    } else {
        for (size_t i = middle; i < slots.size(); ++i)
            EXPECT_TRUE(ImportGameResult(Slot(day, slots[i]).m_gameId, false, day));
    }
    backend.DropScript();
    for (int slot : slots) EXPECT_EQ(Slot(day, slot).m_played, 1);
    EXPECT_EQ(g_league->m_currentDay, day + 1);
    EXPECT_EQ(ExpectCopiesTheSame("after the import tried again"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Roads, FailingRoads,
    ::testing::Values(
        FailingRoad{"a playoff game, 64 KB, the program started again", "Playoff64KRestart", 64 * 1024, true, false, 1},
        FailingRoad{"a playoff game, 64 bytes, the program quitting on the full disk", "Playoff64QuitFull", 64, true,
                    false, 2},
        FailingRoad{"a playoff day's Import All, 64 KB", "PlayoffAll64K", 64 * 1024, true, true, 0},
        FailingRoad{"a playoff day's Import All, 64 bytes, the program started again", "PlayoffAll64Restart", 64,
                    true, true, 1},
        FailingRoad{"a regular day's game, 64 bytes, the program started again", "Regular64Restart", 64, false,
                    false, 1},
        FailingRoad{"a regular day's game, 64 KB, the program quitting on the full disk", "Regular64KQuitFull",
                    64 * 1024, false, false, 2},
        FailingRoad{"a regular day's Import All, 64 bytes", "RegularAll64", 64, false, true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    FailingDisks, PostseasonImportAfterAFailedSave,
    ::testing::Values(
        FailingImport{"the day's last game, the disk taking 64 KB", "LastGame64K", 64 * 1024, true, false,
                      FailedSaveFate::Undone},
        FailingImport{"the day's last game, the disk taking 64 bytes", "LastGame64", 64, true, false,
                      FailedSaveFate::Undone},
        FailingImport{"the day's first game, the disk taking 64 KB", "FirstGame64K", 64 * 1024, false, false,
                      FailedSaveFate::Undone},
        FailingImport{"the day's first game, the disk taking 64 bytes", "FirstGame64", 64, false, false,
                      FailedSaveFate::Undone},
        // The journal takes less than 64 KB then: it holds the import
        // whole, and a change that lies past 64 KB into its file fails.
        FailingImport{"the day's last game, its men written before, the disk taking 64 KB", "LastGame64KMenWritten",
                      64 * 1024, true, true, FailedSaveFate::Kept}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
