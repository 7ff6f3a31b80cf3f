#pragma once

// Two copies of the default league made an internet league, each held as its
// own running program holds it, playing their own games of each day and
// taking the other's files as they arrive.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <set>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "data/Globals.h"
#include "data/Injury.h"
#include "data/League.h"
#include "data/Player.h"
#include "data/Schedule.h"
#include "data/Startup.h"
#include "data/Team.h"
#include "exchange/GameImport.h"
#include "platform/crt/Random.h"
#include "platform/files/Path.h"
#include "scorebook/GameNotes.h"
#include "season/ScheduleEditor.h"
#include "season/ScheduleScreen.h"
#include "season/SeasonDriver.h"
#include "tests/fixtures/LeagueFixture.h"
#include "tests/exchange/ExchangeFixture.h"
#include "tests/support/HeadlessScreen.h"

namespace internet_league {

namespace fs = std::filesystem;

struct Compared {
    const char* name;
    int recordSize;
};
inline const Compared kCompared[] = {{"players.dat", CPlayer::RECORD_SIZE},
                              {"Teams.dat", CTeam::kSize},
                              {"schedule.dat", CScheduleDay::kSize},
                              {"records.dat", 1 << 30},
                              {"league.dat", 1 << 30}};

// The default league of the program folder, with its season.
inline CLeaguePlan DefaultLeague() {
    CLeaguePlan plan;
    plan.scheduleGames = 162;
    return plan;
}

class InternetLeague : public HeadlessScreenTest {
protected:
    // One copy, as its own running program holds it: its folder, its league
    // and its players.
    struct Copy {
        CString folder;
        CLeague* league = nullptr;
        std::vector<CPlayer*> players;
        unsigned randomState = 0;  // its generator while the other runs
    };
    CBuiltLeague m_built{DefaultLeague()};
    Copy m_copies[2];
    int m_open = -1;

    void SetUp() override {
        HeadlessScreenTest::SetUp();
        ASSERT_TRUE(m_built.Built());
        fs::copy_file(fs::path(TREBANE_SOURCE_DIR) / "assets" / "injury.txt", ResolvePath(g_appFolder + "injury.txt"),
                      fs::copy_options::overwrite_existing);
        // Made an internet league; nothing else of its settings changes.
        {
            CLeague league;
            league.Load();
            league.m_internetLeague = 1;
            InCallerSave([&] { league.Save(); });
        }
        const fs::path folder = ResolvePath(g_appFolder + g_leagueFolder);
        fs::copy(folder, folder.parent_path() / "COPYB.LG", fs::copy_options::recursive);
        m_copies[0].folder = g_leagueFolder;
        m_copies[1].folder = "COPYB.LG";
        for (int c = 0; c < 2; ++c) {
            g_leagueFolder = m_copies[c].folder;
            ASSERT_TRUE(ReadLeagueData().IsEmpty());
            Keep(c);
        }
        // Each copy's program was started at its own time.
        const unsigned seed = CopiesSeed();
        m_copies[0].randomState = seed;
        m_copies[1].randomState = seed + 1;
        if (seed != kCopiesSeed) m_seedTrace.emplace(__FILE__, __LINE__, "the copies' seed " + std::to_string(seed));
    }
    // The copies' generators start from 20001 and 20002;
    // TREBANE_COPIES_SEED=fresh draws a new seed for a run (printed with
    // every failure), a number runs a printed one again.
    static constexpr unsigned kCopiesSeed = 20001;
    static unsigned CopiesSeed() {
        const char* set = std::getenv("TREBANE_COPIES_SEED");
        if (!set) return kCopiesSeed;
        if (std::string(set) != "fresh") return static_cast<unsigned>(std::strtoul(set, nullptr, 10));
        const unsigned seed = std::random_device{}() % 2000000000u;
        std::printf("[ seed     ] TREBANE_COPIES_SEED=%u\n", seed);
        return seed;
    }
    std::optional<::testing::ScopedTrace> m_seedTrace;
    void TearDown() override {
        ClearGameNotes();
        ClearRandomScript();
        for (Copy& copy : m_copies) {
            for (CPlayer* player : copy.players) delete player;
            delete copy.league;
        }
        g_allPlayers.RemoveAll();
        g_injuryTypes.DeleteAll();
        g_league = nullptr;
        g_leagueFolder = m_copies[0].folder;
        HeadlessScreenTest::TearDown();
    }

    // The running program of copy c takes its league back from memory.
    void Keep(int c) {
        Copy& copy = m_copies[c];
        copy.league = g_league;
        copy.players.clear();
        for (int i = 0; i < g_allPlayers.GetSize(); ++i) copy.players.push_back(g_allPlayers[i]);
        g_allPlayers.RemoveAll();
        g_league = nullptr;
    }
    void Open(int c) {
        if (m_open == c) return;
        if (m_open >= 0) {
            m_copies[m_open].randomState = CrtRandState();
            Keep(m_open);
        }
        Copy& copy = m_copies[c];
        g_league = copy.league;
        for (CPlayer* player : copy.players) g_allPlayers.Add(player);
        g_leagueFolder = copy.folder;
        CrtSrand(copy.randomState);
        m_open = c;
    }
    static CScheduledGame Slot(int day, int slot) {
        CScheduleDay record;
        record.Load(day);
        return record.m_games[slot];
    }
    fs::path Folder(int c) const { return ResolvePath(g_appFolder + m_copies[c].folder); }

    // The other copy's file of game id, as it wrote it.
    std::string ExportOf(int c, int gameId) const {
        return FileBytes(Folder(c) / "EXPIMP" / ("GAME" + std::to_string(gameId) + ".EXP"));
    }

    // Copy c's players, as its program holds them, written to its folder:
    // a day's end leaves the week's lines and the birthdays in memory until
    // the players are next written.
    void SavePlayers(int c) {
        Open(c);
        InCallerSave([&] { for (int i = 0; i < g_allPlayers.GetSize(); ++i) g_allPlayers[i]->Save(i + 1); });
    }
    // Copy c's program ends; nothing of it stays in memory.
    void Quit(int c) {
        SavePlayers(c);
        m_copies[c].randomState = CrtRandState();
        Keep(c);
        m_open = -1;
        for (CPlayer* player : m_copies[c].players) delete player;
        m_copies[c].players.clear();
        delete m_copies[c].league;
        m_copies[c].league = nullptr;
    }
    // Copy c's program starts, reading its league folder.
    void Start(int c) {
        if (m_open >= 0) {
            m_copies[m_open].randomState = CrtRandState();
            Keep(m_open);
            m_open = -1;
        }
        g_leagueFolder = m_copies[c].folder;
        ASSERT_TRUE(ReadLeagueData().IsEmpty());
        Keep(c);
    }

    // The clubs' transaction news memos (the days of their pages' last
    // headings) are compared too, unless a move's lines were written on
    // another day in the copy that took it, or not at all.
    bool m_clubTransactionMemosApart = false;
    static constexpr int kTransactionMemoAt = 2988, kTransactionMemoEnd = 2992;

    // The copies' files expected the same, the news memos aside; the number
    // of records that differ.
    int ExpectCopiesTheSame(const std::string& when) {
        SavePlayers(0);
        SavePlayers(1);
        int differing = 0;
        for (const Compared& file : kCompared) {
            std::string bytes[2];
            for (int c = 0; c < 2; ++c) {
                bytes[c] = FileBytes(Folder(c) / file.name);
                if (std::string(file.name) == "Teams.dat")
                    for (size_t at = 0; at + kNewsMemosEnd <= bytes[c].size(); at += CTeam::kSize)
                        for (int i = kNewsMemosAt; i < kNewsMemosEnd; ++i) bytes[c][at + static_cast<size_t>(i)] = 0;
                if (std::string(file.name) == "Teams.dat" && m_clubTransactionMemosApart)
                    for (size_t at = 0; at + kTransactionMemoEnd <= bytes[c].size(); at += CTeam::kSize)
                        for (int i = kTransactionMemoAt; i < kTransactionMemoEnd; ++i)
                            bytes[c][at + static_cast<size_t>(i)] = 0;
            }
            EXPECT_TRUE(bytes[0] == bytes[1])
                << when << ": " << file.name << " differs:" << RecordDifferences(bytes[0], bytes[1], file.recordSize);
            const size_t size = static_cast<size_t>(file.recordSize), n = std::max(bytes[0].size(), bytes[1].size());
            for (size_t at = 0; at < n; at += size)
                differing += bytes[0].compare(std::min(at, bytes[0].size()), size, bytes[1], std::min(at, bytes[1].size()), size) != 0;
        }
        return differing;
    }

    // The news files of the league folders (those named as shown) that differ
    // between the copies, each said with the lines one copy holds and the
    // other lacks, counted, and a few of them; the players first written, as
    // their programs hold them.
    std::vector<std::string> NewsPagesApart(const std::function<bool(const std::string&)>& shown) {
        SavePlayers(0);
        SavePlayers(1);
        std::set<std::string> names;
        for (int c : {0, 1})
            for (const auto& entry : fs::directory_iterator(Folder(c) / "NEWS")) {
                const std::string name = entry.path().filename().string();
                if (shown(name)) names.insert(name);
            }
        auto sample = [](const std::vector<std::string>& lines) {
            std::string said;
            for (const std::string& line : lines)
                if (line.size() > 1 && said.size() < 240) said += " \"" + line + "\"";
            return said.empty() ? std::string() : ";" + said;
        };
        std::vector<std::string> said;
        for (const std::string& name : names) {
            const std::string bytes[2] = {FileBytes(Folder(0) / "NEWS" / name), FileBytes(Folder(1) / "NEWS" / name)};
            if (bytes[0] == bytes[1]) continue;
            std::vector<std::string> lines[2];
            for (int c : {0, 1}) {
                size_t from = 0;
                for (size_t at; (at = bytes[c].find('\n', from)) != std::string::npos; from = at + 1)
                    lines[c].push_back(bytes[c].substr(from, at - from));
                std::sort(lines[c].begin(), lines[c].end());
            }
            std::vector<std::string> only[2];
            std::set_difference(lines[0].begin(), lines[0].end(), lines[1].begin(), lines[1].end(),
                                std::back_inserter(only[0]));
            std::set_difference(lines[1].begin(), lines[1].end(), lines[0].begin(), lines[0].end(),
                                std::back_inserter(only[1]));
            said.push_back("NEWS/" + name + " differs: " + std::to_string(only[0].size()) + " lines in copy 0 only, " +
                           std::to_string(only[1].size()) + " in copy 1 only" + sample(only[0]) + sample(only[1]) +
                           (only[0].empty() && only[1].empty() ? " (the same lines in another order)" : ""));
        }
        return said;
    }

    // Every news line of a record in copy c's news files, with its file,
    // sorted: each copy writes the news of the games it plays and imports in
    // its own order.
    std::vector<std::string> RecordNews(int c) const {
        std::vector<std::string> lines;
        for (const auto& entry : fs::directory_iterator(Folder(c) / "NEWS")) {
            std::ifstream in(entry.path());
            for (std::string line; std::getline(in, line);)
                if (line.find(" sets a new ") != std::string::npos)
                    lines.push_back(entry.path().filename().string() + ": " + line);
        }
        std::sort(lines.begin(), lines.end());
        return lines;
    }

    // The files each copy wrote, as it wrote them, by game id; where each game
    // is in the schedule; the files that have reached each copy and wait to
    // be taken, in the order they came (a club's team file as minus its
    // number).
    std::map<int, std::string> m_written[2];
    std::map<int, std::string> m_teamFiles[2];
    std::map<int, std::pair<int, int>> m_where;
    std::deque<int> m_inbox[2];
    std::map<std::string, int> m_refused;
    int m_allStarGames = 0;

    // The open copy plays a game of the schedule, simulated, and exports it.
    void Play(int day, int slot) {
        SCOPED_TRACE("copy " + std::to_string(m_open) + " plays slot " + std::to_string(slot) + " of day " +
                     std::to_string(day));
        CLeagueCalendarScreen screen;
        screen.m_shownDay = day;
        backend.Key(VK_RETURN).Key(VK_RETURN);  // "Export the results to a file ?": Yes; "Results saved to"
        screen.PlayGame(slot, 1);
        ClearGameNotes();
        ASSERT_TRUE(backend.ScriptDone());
        const CScheduledGame game = Slot(day, slot);
        ASSERT_EQ(game.m_played, 1);
        m_where[game.m_gameId] = {day, slot};
        m_written[m_open][game.m_gameId] = ExportOf(m_open, game.m_gameId);
    }

    // The open copy exports the team file of a club, from its options screen.
    void ExportTeam(int number) {
        CTeam team;
        team.Load(number);
        backend.Key(VK_RETURN);  // "Export done :"
        team.Export();
        ASSERT_TRUE(backend.ScriptDone());
        m_teamFiles[m_open][number] = FileBytes(Folder(m_open) / "EXPIMP" / ("TEAM" + std::to_string(number) + ".EXP"));
    }
    // The open copy puts the team files that have reached it into its
    // exchange folder and imports the club's, from its options screen: it
    // comes in with the files of the other clubs of a trade beside it.
    void TakeTeamFile(int number, const std::deque<int>& arrived) {
        const int sender = 1 - m_open;
        for (int entry : arrived)
            if (entry < 0)
                std::ofstream(Folder(m_open) / "EXPIMP" / ("TEAM" + std::to_string(-entry) + ".EXP"),
                              std::ios::binary | std::ios::trunc)
                    << m_teamFiles[sender].at(-entry);
        std::ofstream(Folder(m_open) / "EXPIMP" / ("TEAM" + std::to_string(number) + ".EXP"),
                      std::ios::binary | std::ios::trunc)
            << m_teamFiles[sender].at(number);
        CTeam team;
        team.Load(number);
        for (int i = 0; i < 4; ++i) backend.Key(VK_RETURN);  // "Import done !", "Imported with it :"
        EXPECT_TRUE(team.Import());
        backend.DropScript();
        // Taken: the club counts the moves of its file.
        CTeam sent, stored;
        const std::string& file = m_teamFiles[sender].at(number);
        DecodeRecord(sent, reinterpret_cast<const unsigned char*>(file.data()), CTeam::kSize);
        stored.Load(number);
        EXPECT_EQ(stored.m_moveCount, sent.m_moveCount) << "the team file of club " << number << " was refused";
    }

    // The open copy takes the files that wait for it, in the order they came,
    // and does what each refusal says. A file it is told to wait with stays.
    void TakeFiles() {
        const int c = m_open, sender = 1 - c;
        std::deque<int>& inbox = m_inbox[c];
        std::deque<int> waiting;
        std::set<int> anew;  // games whose sender's latest file is the one to take
        for (int turn = 0; !inbox.empty(); ++turn) {
            ASSERT_LT(turn, 400) << "the files never came in";
            const int id = inbox.front();
            inbox.pop_front();
            if (id < 0) {
                SCOPED_TRACE("copy " + std::to_string(c) + " meets the team file of club " + std::to_string(-id));
                TakeTeamFile(-id, inbox);
                continue;
            }
            const auto [day, slot] = m_where.at(id);
            SCOPED_TRACE("copy " + std::to_string(c) + " meets game " + std::to_string(id) + " of day " +
                         std::to_string(day));
            if (Slot(day, slot).m_played) continue;
            const std::string file = anew.count(id) ? ExportOf(sender, id) : m_written[sender].at(id);
            ASSERT_FALSE(file.empty());
            std::ofstream(ResolvePath(GameExchangeFilePath(id)), std::ios::binary | std::ios::trunc) << file;
            const std::vector<unsigned char> bytes(file.begin(), file.end());
            const auto boxes = GameFileRefusalBoxes(bytes, id, day);
            if (boxes.empty()) {
                ImportGameResult(id, false, day);
                ASSERT_TRUE(backend.ScriptDone());
                ASSERT_EQ(Slot(day, slot).m_played, 1);
                continue;
            }
            const std::string reason(boxes[0].first);
            ++m_refused[reason];
            if (reason == "This file counts a game not imported here :") {
                ASSERT_EQ(boxes.size(), 2u);
                const int named = NamedGame(std::string(boxes[1].second));
                ASSERT_TRUE(m_written[sender].count(named)) << "game " << named << " was not played";
                inbox.push_front(id);
                inbox.push_front(named);
            } else if (reason == "A player would be left without a team :" ||
                       reason == "A player is with another team here :") {
                // A move of its copy: its team files come first, once they
                // have come.
                std::deque<int> teamFiles, games;
                for (int entry : inbox) (entry < 0 ? teamFiles : games).push_back(entry);
                if (teamFiles.empty()) {
                    waiting.push_back(id);
                    continue;
                }
                inbox = teamFiles;
                inbox.push_back(id);
                inbox.insert(inbox.end(), games.begin(), games.end());
            } else if (reason == "This file was written before a day's end here :" && !anew.count(id)) {
                anew.insert(id);
                inbox.push_front(id);
            } else if (reason == "This file was written before a day's end here :" ||
                       reason == "This file was written on a later day :") {
                // Its sender has not yet written it anew, or this copy has
                // not yet ended the day it was written after.
                waiting.push_back(id);
            } else {
                std::string said = reason;
                for (size_t b = 1; b < boxes.size(); ++b)
                    said += " / " + std::string(boxes[b].first) + " " + std::string(boxes[b].second);
                FAIL() << said;
            }
        }
        inbox = waiting;
    }

    // The open copy ends a day without games to exchange: the all-star game,
    // which every copy plays itself, or none.
    void SimulateOwnDay(int day) {
        CLeagueCalendarScreen screen;
        screen.SimulateDay();
        for (const CScheduledGame& game : [&] { CScheduleDay d; d.Load(day); return d; }().m_games)
            if (game.m_gameId == CScheduledGame::kAllStarGameId && game.m_played) ++m_allStarGames;
    }

    // Copy 0 plays so many days alone, as a league that exchanges nothing,
    // each day first told to eachDay; copy 1 quits, takes its folder in place
    // of its own, and starts again: the two start from one league.
    void PlayAlone(int days, const std::function<void()>& eachDay) {
        Open(0);
        g_league->m_internetLeague = 0;
        for (int d = 0; d < days; ++d) {
            eachDay();
            SimulateOwnDay(g_league->m_currentDay);
        }
        g_league->m_internetLeague = 1;
        InCallerSave([&] { g_league->Save(); });
        SavePlayers(0);
        TakeTheFolderOfCopy0("after the days played alone");
    }
    // Copy 1 quits, takes copy 0's league folder in place of its own, and
    // starts again: the copies are the same.
    void TakeTheFolderOfCopy0(const std::string& when) {
        Quit(1);
        fs::remove_all(Folder(1));
        fs::copy(Folder(0), Folder(1), fs::copy_options::recursive);
        Start(1);
        ExpectCopiesTheSame(when);
    }

    struct CDayPlan {
        // On the day before a week's end, which of the four ways a game of the next day is
        // played ahead and met (-1: none): the copy that plays it (1, 0, 1,
        // 0), whether it plays it before its clubs' games of the day (yes,
        // no, no, yes), and whether the other meets its file first (no, yes,
        // no, yes).
        int aheadVariant = -1;
        // Copy 0 plays a game of the next day as soon as it has ended this
        // one, and copy 1 meets its file before it has ended the day.
        bool playTomorrowEarly = false;
        int games = 0;
        int restingClubs = 0;
        int differing = 0;  // records, after the day
    };

    // The copy that plays and sends its files first each day; the other
    // takes them and ends the day first.
    int m_firstToPlay = 1;

    // One day of the league, both copies past it at its end, compared.
    void PlayDay(CDayPlan& plan) {
        Open(0);
        const int day = g_league->m_currentDay;
        SCOPED_TRACE("day " + std::to_string(day));
        CScheduleDay today, tomorrow;
        today.Load(day);
        tomorrow.Load(day + 1);
        int owner[CScheduleDay::kSlots];
        int playing = 0;
        for (int slot = 0; slot < CScheduleDay::kSlots; ++slot) {
            owner[slot] = -1;
            const CScheduledGame& game = today.m_games[slot];
            if (game.m_gameId <= 0 || game.m_gameId == CScheduledGame::kAllStarGameId) continue;
            playing += 2;
            ++plan.games;
            m_where[game.m_gameId] = {day, slot};
            if (!game.m_played) owner[slot] = (slot + day) % 2;
        }
        plan.restingClubs += g_league->m_teamCount - playing;
        // A game of tomorrow played ahead, by the copy that plays every game
        // of its clubs today.
        int aheadCopy = -1, aheadSlot = -1, aheadId = 0;
        bool aheadFirst = false, aheadFileFirst = false;
        if (plan.aheadVariant >= 0) {
            aheadCopy = plan.aheadVariant % 2 == 0 ? 1 : 0;
            aheadFirst = plan.aheadVariant == 0 || plan.aheadVariant == 3;
            aheadFileFirst = plan.aheadVariant == 1 || plan.aheadVariant == 3;
            for (int slot = 0; slot < CScheduleDay::kSlots && aheadSlot < 0; ++slot) {
                const CScheduledGame& game = tomorrow.m_games[slot];
                if (game.m_gameId > 0 && game.m_gameId != CScheduledGame::kAllStarGameId && !game.m_played)
                    aheadSlot = slot;
            }
            ASSERT_GE(aheadSlot, 0);
            const CScheduledGame& ahead = tomorrow.m_games[aheadSlot];
            aheadId = ahead.m_gameId;
            int shared = 0;
            for (int slot = 0; slot < CScheduleDay::kSlots; ++slot) {
                const CScheduledGame& game = today.m_games[slot];
                if (owner[slot] < 0) continue;
                for (int club : {game.m_homeTeam, game.m_visitorTeam})
                    if (club == ahead.m_homeTeam || club == ahead.m_visitorTeam) {
                        owner[slot] = aheadCopy;
                        ++shared;
                    }
            }
            ASSERT_GT(shared, 0) << "the clubs of the game ahead rest today";
        }
        auto play = [&](int c) {
            if (c == aheadCopy && aheadFirst) Play(day + 1, aheadSlot);
            for (int slot = 0; slot < CScheduleDay::kSlots; ++slot)
                if (owner[slot] == c) Play(day, slot);
            if (c == aheadCopy && !aheadFirst) Play(day + 1, aheadSlot);
        };
        // The files of copy c's games reach the other, the day's in the order
        // of the schedule.
        auto send = [&](int c) {
            std::vector<int> files;
            for (int slot = 0; slot < CScheduleDay::kSlots; ++slot)
                if (owner[slot] == c) files.push_back(today.m_games[slot].m_gameId);
            if (c == aheadCopy) files.insert(aheadFileFirst ? files.begin() : files.end(), aheadId);
            for (int id : files) m_inbox[1 - c].push_back(id);
        };
        auto endOfDay = [&] {
            if (playing == 0) SimulateOwnDay(day);
            ASSERT_EQ(g_league->m_currentDay, day + 1) << "copy " << m_open << ": the day did not end";
        };

        const int first = m_firstToPlay, second = 1 - first;
        Open(first);
        play(first);
        send(first);
        Open(second);
        play(second);
        TakeFiles();
        endOfDay();
        if (HasFatalFailure()) return;
        send(second);
        if (plan.playTomorrowEarly) {
            // A game of its own on its new day, played at once.
            int early = -1;
            for (int slot = 0; slot < CScheduleDay::kSlots && early < 0; ++slot) {
                const CScheduledGame& game = tomorrow.m_games[slot];
                if (game.m_gameId > 0 && game.m_gameId != CScheduledGame::kAllStarGameId && !game.m_played &&
                    (slot + day + 1) % 2 == second)
                    early = slot;
            }
            ASSERT_GE(early, 0);
            Play(day + 1, early);
            m_inbox[first].push_front(tomorrow.m_games[early].m_gameId);
        }
        Open(first);
        TakeFiles();
        endOfDay();
        if (HasFatalFailure()) return;
        // Each copy past the day takes what had to wait for it.
        for (int c : {0, 1}) {
            Open(c);
            TakeFiles();
            if (HasFatalFailure()) return;
            EXPECT_TRUE(m_inbox[c].empty()) << "copy " << c << " still waits for " << m_inbox[c].size() << " files";
        }
        plan.differing = ExpectCopiesTheSame("after day " + std::to_string(day));
    }
};

}  // namespace internet_league
