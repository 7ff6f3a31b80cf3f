// Two copies of an internet league, alike byte for byte: a game played and
// exported in one, its file imported in the other. Afterwards the two copies
// keep the same players, teams, schedule and record book.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <functional>
#include <iterator>
#include <sstream>
#include <vector>

#include "data/Injury.h"
#include "game/Game.h"
#include "game/InjuryText.h"
#include "scorebook/GameNotes.h"
#include "season/ScheduleScreen.h"
#include "team/Roster.h"
#include "tests/exchange/ExchangeFixture.h"
#include "ui/toolkit/PathMessage.h"

namespace fs = std::filesystem;

namespace {

constexpr int kGame = 7;
constexpr int kPlayerBytes = CPlayer::RECORD_SIZE;
constexpr int kTeamBytes = CTeam::kSize;
const char* const kCompared[] = {"players.dat", "Teams.dat", "schedule.dat", "records.dat"};
std::string DateOf(int day);

class TwoCopies : public ExchangeTest {
protected:
    int m_day = 0;
    int m_game = kGame;               // the game of slot 0 of m_day
    int m_teams[2] = {1, 2};          // its away and home team
    fs::path m_folder, m_kept;
    std::string m_file;  // the exchange file of the copy that played

    // Today's two games, the day left open by the second; the computer runs
    // both clubs of the first, so its managers handle their injuries.
    void PutTodaysGames() {
        m_day = g_league->m_currentDay;
        PutGame(m_day, 0, kGame, 2, 1);
        PutGame(m_day, 1, kGame + 1, 4, 3);
        for (int number : {1, 2}) {
            CTeam team;
            team.Load(number);
            team.m_isHuman = 0;
            InCallerSave([&] { team.Save(number); });
        }
    }

    void SetUp() override {
        ExchangeTest::SetUp();
        PutTodaysGames();
        m_folder = ResolvePath(g_appFolder + g_leagueFolder);
        m_kept = m_folder.parent_path() / "kept";
    }
    void TearDown() override {
        ClearGameNotes();
        ExchangeTest::TearDown();
    }

    // Injuries on, from the list the program comes with.
    static void UseShippedInjuries() {
        fs::copy_file(fs::path(TREBANE_SOURCE_DIR) / "assets" / "injury.txt", ResolvePath(g_appFolder + "injury.txt"),
                      fs::copy_options::overwrite_existing);
        LoadInjuryTypes();
        ASSERT_GT(g_injuryTypes.GetSize(), 0);
        g_league->m_injuriesOn = 1;
    }

    // The league as it now stands is the one both copies start from.
    void KeepLeague() {
        InCallerSave([] {
            g_league->Save();
            for (int i = 0; i < g_allPlayers.GetSize(); ++i) g_allPlayers[i]->Save(i + 1);
        });
        fs::remove_all(m_kept);
        fs::copy(m_folder, m_kept, fs::copy_options::recursive);
    }
    // A copy made from it byte for byte, and opened.
    void OpenCopy() {
        fs::remove_all(m_folder);
        fs::copy(m_kept, m_folder, fs::copy_options::recursive);
        g_league->Load();
        for (int i = 0; i < g_allPlayers.GetSize(); ++i) g_allPlayers[i]->Load(i + 1);
    }
    // The copy takes the league folder of another, as its user copies it in.
    void TakeFolder(const fs::path& from) {
        fs::remove_all(m_folder);
        fs::copy(from, m_folder, fs::copy_options::recursive);
        g_league->Load();
        for (int i = 0; i < g_allPlayers.GetSize(); ++i) g_allPlayers[i]->Load(i + 1);
    }
    // The first game of day played from the schedule screen, simulated, and
    // exported: the file of game id.
    std::string PlayFirstGameOf(int day, int id) {
        CLeagueCalendarScreen screen;
        screen.m_shownDay = day;
        backend.Key(VK_RETURN).Key(VK_RETURN);  // "Export the results to a file ?": Yes; "Results saved to"
        screen.PlayGame(0, 1);
        ClearGameNotes();
        EXPECT_TRUE(backend.ScriptDone());
        return Read(("EXPIMP\\GAME" + std::to_string(id) + ".EXP").c_str());
    }
    // A day without games, for every club.
    static void ClearDay(int day) {
        CScheduleDay record;
        record.Load(day);
        for (CScheduledGame& game : record.m_games) game = CScheduledGame();
        InCallerSave([&] { record.Save(day); });
    }
    // Every news line of a record, with the file it is in, sorted.
    static std::vector<std::string> RecordNews() {
        std::vector<std::string> lines;
        for (const auto& [name, bytes] : LeagueFiles()) {
            if (name.rfind("NEWS", 0) != 0) continue;
            std::istringstream text(bytes);
            for (std::string line; std::getline(text, line);)
                if (line.find(" sets a new ") != std::string::npos) lines.push_back(name + ": " + line);
        }
        std::sort(lines.begin(), lines.end());
        return lines;
    }
    static void SavePlayers() {
        InCallerSave([] {
            for (int i = 0; i < g_allPlayers.GetSize(); ++i) g_allPlayers[i]->Save(i + 1);
        });
    }
    // Today's two games put in one sub-league, so that their men meet in its
    // records: of each the first man of its away club (1, then 3) and his
    // at-bats of the game, in the game's file.
    static int DaysMan(int g) { return CraftedGame::Member(g == 0 ? 1 : 3, 0); }
    static void PutTheDaysGamesInOneSubLeague() {
        for (int number : {3, 4}) {
            CTeam team;
            team.Load(number);
            team.m_subLeague = 0;
            InCallerSave([&] { team.Save(number); });
        }
    }
    static std::vector<unsigned char> DaysGame(int g, int atBats) {
        CraftedGame game(g == 0 ? 1 : 3, g == 0 ? 2 : 4);
        game.Add(0, g_allPlayers[DaysMan(g) - 1]).m_battingLine.m_atBats = atBats;
        return game.Bytes();
    }
    // A copy of the kept league takes the day's two files, in the games'
    // order or the later first.
    void TakeTheDaysGames(const std::vector<unsigned char> files[2], bool laterFirst) {
        OpenCopy();
        for (int k = 0; k < 2; ++k) {
            const int g = laterFirst ? 1 - k : k;
            CraftedGame::WriteFile(kGame + g, files[g]);
            ImportGameResult(kGame + g, false, m_day);
            EXPECT_TRUE(backend.ScriptDone());
            EXPECT_EQ(Slot(m_day, g).m_played, 1);
        }
    }
    static std::map<std::string, std::string> Compared() {
        std::map<std::string, std::string> files;
        for (const char* name : kCompared) files[name] = Read(name);
        return files;
    }
    // The same with the league record, for copies whose days' ends agree.
    static std::map<std::string, std::string> ComparedWithTheLeague() {
        auto files = Compared();
        files["league.dat"] = Read("league.dat");
        return files;
    }

    // The file of today's first game, written where the import reads it, is
    // taken without a refusal and the game is played here.
    void ExpectTaken(const std::vector<unsigned char>& bytes) {
        CraftedGame::WriteFile(kGame, bytes);
        EXPECT_TRUE(GameFileRefusalBoxes(bytes, kGame, m_day).empty());
        ImportGameResult(kGame, false, m_day);
        ASSERT_TRUE(backend.ScriptDone());
        EXPECT_EQ(Slot(m_day, 0).m_played, 1);
        SavePlayers();
    }

    // Copy A: the game played from the schedule screen, simulated or
    // watched, and exported at its end.
    void PlayInA(unsigned seed, bool watched) {
        OpenCopy();
        CrtSrand(seed);
        CLeagueCalendarScreen screen;
        screen.m_shownDay = m_day;
        if (watched) {
            // The screens before the first pitch, then Enter for every pause
            // of the play-by-play; the box score shown at the end pages up
            // with the spare ones, and is closed.
            backend.Key(VK_RETURN).Key(VK_RETURN);  // CONTINUE, PLAY BALL !
            for (int i = 0; i < 4; ++i) backend.Key(VK_ESCAPE);
            for (int i = 0; i < 4000; ++i) backend.Key(VK_RETURN);
            backend.Key(VK_ESCAPE);
        }
        backend.Key(VK_RETURN).Key(VK_RETURN);  // "Export the results to a file ?": Yes; "Results saved to"
        screen.PlayGame(0, watched ? 0 : 1);
        EXPECT_TRUE(backend.ScriptDone());
        ClearGameNotes();
        ASSERT_EQ(Slot(m_day, 0).m_played, 1);
        m_file = Read(("EXPIMP\\GAME" + std::to_string(m_game) + ".EXP").c_str());
        ASSERT_FALSE(m_file.empty()) << "the game was not exported";
    }
    // Copy B: the league as it was, and A's file imported.
    void ImportInB() {
        OpenCopy();
        CraftedGame::WriteFile(m_game, std::vector<unsigned char>(m_file.begin(), m_file.end()));
        backend.Key(VK_RETURN);  // "Import complete !"
        ImportGameResult(m_game, true, m_day);
        EXPECT_TRUE(backend.ScriptDone()) << "the import was refused";
    }

    // A's file imported in B once more, called directly as Import All never
    // would: refused, and the league folder as it was.
    void ExpectImportedAgainRefused() {
        const std::vector<unsigned char> bytes(m_file.begin(), m_file.end());
        EXPECT_STREQ(GameFileRefusal(bytes, m_game, m_day), "This game has been played here already :");
        const auto before = LeagueFiles();
        backend.Key(VK_RETURN);
        ImportGameResult(m_game, true, m_day);
        EXPECT_TRUE(backend.ScriptDone()) << "the refusal alone, no \"Import complete !\"";
        EXPECT_TRUE(LeagueFiles() == before);
        EXPECT_EQ(Slot(m_day, 0).m_timesPlayed, 1);
    }

    // Where the result of a file lies, after the two clubs' sections.
    static size_t TrailerAt(const std::string& file) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(file.data());
        size_t at = 0;
        for (int side = 0; side < 2; ++side) {
            int32_t n = 0;
            CRecordDecoder(bytes + at + kTeamBytes, 4).Field(0, n);
            at += kTeamBytes + 4 + static_cast<size_t>(n) * (kPlayerBytes + CGameExchangeLine::kSize);
        }
        return at;
    }

    // The lines of A's file, side by side.
    struct Sent {
        std::vector<CGameExchangeLine> lines[2];
    };
    Sent ReadSent() const {
        Sent sent;
        const auto* bytes = reinterpret_cast<const unsigned char*>(m_file.data());
        size_t at = 0;
        for (int side = 0; side < 2; ++side) {
            int32_t n = 0;
            CRecordDecoder(bytes + at + kTeamBytes, 4).Field(0, n);
            at += kTeamBytes + 4 + static_cast<size_t>(n) * kPlayerBytes;
            for (int i = 0; i < n; ++i, at += CGameExchangeLine::kSize) {
                CGameExchangeLine line;
                DecodeRecord(line, bytes + at, CGameExchangeLine::kSize);
                sent.lines[side].push_back(line);
            }
        }
        return sent;
    }

    // A's game with the first seed that shows what the case is about, B's
    // import of its file, and the two copies' files compared.
    void RunBothCopies(bool watched, const std::function<bool()>& shows, const char* what) {
        bool shown = false;
        for (unsigned seed = 1; seed <= 200 && !shown; ++seed) {
            PlayInA(seed, watched);
            if (HasFatalFailure()) return;
            shown = shows();
        }
        ASSERT_TRUE(shown) << "no game of 200 seeds with " << what;
        const auto a = Compared();
        ImportInB();
        ExpectTheSame(a, Compared());
    }

    // Both copies' files, the same but for the news memos of the game's two
    // teams.
    // (Those of every team, after a day's end, which heads each team's news
    // with the copy's own days, and the lines of a roster pass of a game
    // taken after it.)
    void ExpectTheSame(std::map<std::string, std::string> a, std::map<std::string, std::string> b,
                       bool everyTeam = false) const {
        ASSERT_EQ(a.size(), b.size());
        std::vector<int> teams(std::begin(m_teams), std::end(m_teams));
        if (everyTeam)
            for (int number = 1; number <= g_league->m_teamCount; ++number) teams.push_back(number);
        const int memosEnd = everyTeam ? kNewsMemosEnd + 4 : kNewsMemosEnd;
        for (std::string* file : {&a["Teams.dat"], &b["Teams.dat"]})
            for (int number : teams)
                for (int i = kNewsMemosAt; i < memosEnd; ++i)
                    if (static_cast<size_t>(number * kTeamBytes + i) < file->size()) (*file)[number * kTeamBytes + i] = 0;
        const std::map<std::string, int> sizes = {{"players.dat", kPlayerBytes},
                                                  {"Teams.dat", kTeamBytes},
                                                  {"schedule.dat", CScheduleDay::kSize},
                                                  {"records.dat", 1 << 30},
                                                  {"league.dat", 1 << 30}};
        for (const auto& [name, bytes] : a)
            EXPECT_TRUE(bytes == b[name]) << name << " differs:" << RecordDifferences(bytes, b[name], sizes.at(name));
    }
};

// A man hurt for longer than the disabled list's days: the copy that played
// puts him there and makes its rosters again; the file carries all of it. The
// game simulated from the schedule, and the game watched on the game screen.
TEST_F(TwoCopies, AGameWithAnInjuryForTheDisabledListLeavesBothCopiesTheSame) {
    UseShippedInjuries();
    KeepLeague();
    // A man the game hurt is on his team's disabled list in A.
    auto onTheList = [&] {
        const Sent sent = ReadSent();
        for (int side = 0; side < 2; ++side) {
            CTeam team;
            team.Load(side == 0 ? 1 : 2);
            for (const CGameExchangeLine& line : sent.lines[side])
                for (uint16_t id : team.m_disabledList)
                    if (line.m_injuredInGame && id == line.m_playerId) return true;
        }
        return false;
    };
    for (bool watched : {false, true}) {
        SCOPED_TRACE(watched ? "watched" : "simulated");
        RunBothCopies(watched, onTheList, "a man on the disabled list");
        const CScheduledGame slot = Slot(m_day, 0);
        EXPECT_EQ(slot.m_started, 1);
        EXPECT_EQ(slot.m_timesPlayed, 1);
    }
}

// A game without injuries in a league whose book is empty, as in its first
// season: men of the game reach the same at-bats, the records tie, and both
// copies name the same holders.
TEST_F(TwoCopies, AGameWhoseRecordsTieLeavesBothCopiesTheSame) {
    InCallerSave([&] { CRecordBook().Save(); });
    KeepLeague();
    // Two men of one team with the most at-bats of the game.
    auto tied = [&] {
        const Sent sent = ReadSent();
        for (int side = 0; side < 2; ++side) {
            int most = 0, reaching = 0;
            for (const CGameExchangeLine& line : sent.lines[side]) {
                const int atBats = line.m_battingLine.m_atBats;
                if (atBats > most) most = atBats, reaching = 0;
                if (atBats == most) ++reaching;
            }
            if (reaching >= 2) return true;
        }
        return false;
    };
    for (bool watched : {false, true}) {
        SCOPED_TRACE(watched ? "watched" : "simulated");
        RunBothCopies(watched, tied, "a tie for the at-bats record");
    }
}

// A game of a playoff series. In the postseason the game takes no record of
// its plays and none of the pitchers' season figures, which it does not add
// to; only the hitting streaks it extends. The copy that imports its file
// checks the same, credits the series win once as the copy that played did,
// and ends the day as it did.
TEST_F(TwoCopies, AGameOfAPlayoffSeriesLeavesBothCopiesTheSame) {
    // As in a first season: any count of the game would take a record.
    InCallerSave([&] { CRecordBook().Save(); });
    InCallerSave([] { g_league->StartPostseason(); });  // in the save of the season's last day
    ASSERT_EQ(g_league->m_inPostseason, 1);
    const int round = g_league->m_playoffRound;
    ASSERT_EQ(round, 1);
    // The series' first game, played on its day.
    int first = 0;
    for (int d = m_day + 1; d <= m_day + 5 && !first; ++d)
        if (Slot(d, 0).m_gameId > 0) first = d;
    ASSERT_GT(first, 0) << "no playoff game was scheduled";
    while (g_league->m_currentDay < first) InCallerSave([] { g_league->AdvanceDay(); });
    m_day = first;
    const CScheduledGame slot = Slot(m_day, 0);
    m_game = slot.m_gameId;
    m_teams[0] = slot.m_visitorTeam;
    m_teams[1] = slot.m_homeTeam;
    for (int number : m_teams) {
        CTeam team;
        team.Load(number);
        team.m_isHuman = 0;
        InCallerSave([&] { team.Save(number); });
    }
    KeepLeague();
    // The series' wins, both teams', as a copy's league record holds them.
    auto seriesWins = [&] {
        CLeague league;
        league.Load();
        int wins = 0;
        for (int s = 0; s < 4; ++s) wins += league.m_seriesWins[s][round - 1] + league.m_seriesWins[s][4 + round - 1];
        return wins;
    };
    for (bool watched : {false, true}) {
        SCOPED_TRACE(watched ? "watched" : "simulated");
        PlayInA(1, watched);
        if (HasFatalFailure()) return;
        const auto a = Compared();
        const std::string leagueA = Read("league.dat");
        EXPECT_EQ(seriesWins(), 1);
        ImportInB();
        ExpectTheSame(a, Compared());
        EXPECT_EQ(seriesWins(), 1);
        EXPECT_TRUE(Read("league.dat") == leagueA) << "league.dat differs:" << RecordDifferences(leagueA, Read("league.dat"), 1 << 30);
        EXPECT_EQ(g_league->m_currentDay, m_day + 1);
        // Its file again: the series keeps its one win.
        ExpectImportedAgainRefused();
        EXPECT_EQ(seriesWins(), 1);
    }
}

// A playoff day whose every game one copy played ahead: the day before it
// ends in each copy (by its last game played there, or by its file taken)
// and leaves the copy on a day nothing more ends. Each copy is told that Sim
// Day ends it; Sim Day in each ends it alike, and the copies stay one league.
TEST_F(TwoCopies, APlayoffDayPlayedAheadIsEndedBySimDayInEachCopy) {
    InCallerSave([&] { CRecordBook().Save(); });
    InCallerSave([] { g_league->StartPostseason(); });  // in the save of the season's last day
    ASSERT_EQ(g_league->m_inPostseason, 1);
    int first = 0;
    for (int d = m_day + 1; d <= m_day + 5 && !first; ++d)
        if (Slot(d, 0).m_gameId > 0) first = d;
    ASSERT_GT(first, 0) << "no playoff game was scheduled";
    while (g_league->m_currentDay < first) InCallerSave([] { g_league->AdvanceDay(); });
    const int next = first + 1;
    // The day before is to be ended by its games: no games of other days.
    CScheduleDay days[2];
    days[0].Load(first);
    days[1].Load(next);
    std::vector<int> slots[2];
    for (int k = 0; k < 2; ++k)
        for (int slot = 0; slot < CScheduleDay::kSlots; ++slot)
            if (days[k].m_games[slot].m_gameId > 0) slots[k].push_back(slot);
    ASSERT_FALSE(slots[0].empty());
    ASSERT_FALSE(slots[1].empty()) << "the series has no game on the next day";
    for (int k = 0; k < 2; ++k)
        for (int slot : slots[k])
            for (int number : {days[k].m_games[slot].m_homeTeam, days[k].m_games[slot].m_visitorTeam}) {
                CTeam team;
                team.Load(number);
                team.m_isHuman = 0;
                InCallerSave([&] { team.Save(number); });
            }
    KeepLeague();
    const std::string date = DateOf(next);
    auto play = [&](int day, int slot) {
        CLeagueCalendarScreen screen;
        screen.m_shownDay = day;
        backend.Key(VK_RETURN).Key(VK_RETURN);  // "Export the results to a file ?": Yes; "Results saved to"
        screen.PlayGame(slot, 1);
        ClearGameNotes();
    };
    auto simDay = [&] {
        CLeagueCalendarScreen screen;
        screen.SimulateDay();
        ClearGameNotes();
    };
    // Copy A: the next day's games ahead, then the day's; the last of them
    // ends the day and tells how the next one ends.
    OpenCopy();
    CrtSrand(7);
    std::map<int, std::string> files;
    for (int k : {1, 0})
        for (int slot : slots[k]) {
            const bool last = k == 0 && slot == slots[0].back();
            if (last) backend.Key(VK_RETURN);  // what ends the next day
            play(k == 0 ? first : next, slot);
            ASSERT_TRUE(backend.ScriptDone());
            const int id = days[k].m_games[slot].m_gameId;
            files[id] = Read(("EXPIMP\\GAME" + std::to_string(id) + ".EXP").c_str());
        }
    ASSERT_EQ(g_league->m_currentDay, next);
    EXPECT_TRUE(MessageBoxShows(("Every game of " + date + " was played ahead :").c_str(), "Sim Day ends that day !"));
    simDay();
    EXPECT_GT(g_league->m_currentDay, next);
    SavePlayers();
    auto a = ComparedWithTheLeague();

    // Copy B takes the files, the next day's first: the last one ends the
    // day and tells the same.
    OpenCopy();
    for (int k : {1, 0})
        for (int slot : slots[k]) {
            const int id = days[k].m_games[slot].m_gameId;
            const std::vector<unsigned char> bytes(files[id].begin(), files[id].end());
            CraftedGame::WriteFile(id, bytes);
            const int shown = k == 0 ? first : next;
            ASSERT_TRUE(GameFileRefusalBoxes(bytes, id, shown).empty()) << "game " << id;
            const bool last = k == 0 && slot == slots[0].back();
            if (last) backend.Key(VK_RETURN);
            ImportGameResult(id, false, shown);
            ASSERT_TRUE(backend.ScriptDone());
        }
    ASSERT_EQ(g_league->m_currentDay, next);
    EXPECT_TRUE(MessageBoxShows(("Every game of " + date + " was played ahead :").c_str(), "Sim Day ends that day !"));
    simDay();
    SavePlayers();
    auto b = ComparedWithTheLeague();
    ExpectTheSame(a, b, true);
}

// A reliever whose starts of the season tie his sub-league's record: the game
// added none to them, and neither copy gives him the record. The starters,
// who made theirs, stay below it.
TEST_F(TwoCopies, ARelieverTakesNoRecordOfGamesStartedInEitherCopy) {
    KeepLeague();
    const int outsider = CraftedGame::Member(3, 0);
    std::vector<int> starters, relievers;
    for (unsigned seed = 1; seed <= 50 && relievers.empty(); ++seed) {
        PlayInA(seed, false);
        if (HasFatalFailure()) return;
        starters.clear();
        for (const auto& lines : ReadSent().lines)
            for (const CGameExchangeLine& line : lines) {
                if (line.m_pitchingLine.m_gamesStarted == 1) starters.push_back(line.m_playerId);
                else if (line.m_pitchingLine.m_games == 1) relievers.push_back(line.m_playerId);
            }
        if (relievers.empty()) continue;
        // The same game again from a league where the relievers have made 12
        // starts, the starters 3, and another man holds the record of 12.
        OpenCopy();
        for (int id : starters) g_allPlayers[id - 1]->m_seasonPitching.m_gamesStarted = 3;
        for (int id : relievers) g_allPlayers[id - 1]->m_seasonPitching.m_gamesStarted = 12;
        CRecordBook book;
        book.Load();
        for (CLeagueRecords& block : book.m_leagueRecords) {
            CRecordEntry& entry = block[REC_GAMES_STARTED];
            entry.m_value = 12;
            entry.m_holderId = outsider;
            CopyToField("Earlier Holder", entry.m_holderName, 40);
        }
        InCallerSave([&] { book.Save(); });
        KeepLeague();
        const std::string first = m_file;
        PlayInA(seed, false);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(m_file.substr(TrailerAt(m_file), CExchangeTrailer::kSize) ==
                    first.substr(TrailerAt(first), CExchangeTrailer::kSize))
            << "the game went otherwise";
    }
    ASSERT_FALSE(relievers.empty()) << "no game of 50 seeds with a reliever";
    const auto a = Compared();
    ImportInB();
    ExpectTheSame(a, Compared());
    for (const char* copy : {"played", "imported"}) {
        SCOPED_TRACE(copy);
        const auto& files = copy[0] == 'p' ? a : Compared();
        CRecordBook book;
        DecodeRecord(book, reinterpret_cast<const unsigned char*>(files.at("records.dat").data()),
                     static_cast<int>(files.at("records.dat").size()));
        for (const CLeagueRecords& block : book.m_leagueRecords) {
            EXPECT_EQ(block[REC_GAMES_STARTED].m_holderId, outsider);
            EXPECT_EQ(block[REC_GAMES_STARTED].m_value, 12);
        }
    }
}

// An injury that ends a career: at the game's end the computer's manager
// lets the man go. The file carries his record, a free agent's, with his old
// team's players, and the other copy lets him go as well instead of refusing
// the file for a man left without a team.
TEST_F(TwoCopies, AManReleasedForGoodByHisInjuryGoesWithTheFile) {
    KeepLeague();
    OpenCopy();
    CrtSrand(1);
    int released = 0;
    {
        CCallerSave day;  // the save of the day the game is played on
        CGame game(2, 1, true, false, kGame);
        ASSERT_TRUE(game.m_readyToPlay);
        game.PlayGame();
        ASSERT_TRUE(game.m_gameOver);
        // The away starter hurt on his last pitch, as the injury roll leaves a
        // career-ending injury.
        CPlayer* pitcher = game.m_pitchersUsed[0][0];
        ASSERT_NE(pitcher, nullptr);
        pitcher->m_injuryDays = CPlayer::INJURY_CAREER_OVER;
        pitcher->m_gameStatus = STATUS_INJURED;
        pitcher->m_injuredInGame = 1;
        pitcher->m_gameInjurySituation = 6;
        game.m_injuryOccurred[0] = 1;
        released = pitcher->m_id;
        backend.Key(VK_RETURN).Key(VK_RETURN);  // "Export the results to a file ?": Yes; "Results saved to"
    }
    ClearGameNotes();
    EXPECT_TRUE(backend.ScriptDone());
    CTeam team;
    team.Load(1);
    ASSERT_EQ(std::count(team.m_organization, team.m_organization + CTeam::kOrganizationSlots, released), 0);
    ASSERT_EQ(g_allPlayers[released - 1]->m_isFreeAgent, 1);
    m_file = Read("EXPIMP\\GAME7.EXP");
    // The game was played outside the schedule screen: its slot holds no
    // result in A, and the import's in B is left out.
    auto a = Compared();
    a.erase("schedule.dat");
    ImportInB();
    auto b = Compared();
    b.erase("schedule.dat");
    ExpectTheSame(a, b);
    EXPECT_EQ(g_allPlayers[released - 1]->m_isFreeAgent, 1);
}

// A computer club whose men up who can catch are hurt, kept up for a few
// days as its manager keeps a man who has another at his position, calls a
// fit catcher of its minors up before its game, and its farm clubs play
// without the men it called up. Every man who batted for it keeps his line
// of the game in the file, which the other copy takes.
TEST_F(TwoCopies, AGameOfAClubThatCalledUpACatcherForItLeavesBothCopiesTheSame) {
    g_league->m_simMinors = 1;
    constexpr int kHome = 2;
    CTeam club;
    club.Load(kHome);
    ASSERT_FALSE(club.m_isHuman);
    std::vector<int> hurt;
    int minorCatcher = 0;
    for (uint16_t id : club.m_organization) {
        if (id == 0) continue;
        CPlayer* man = g_allPlayers[id - 1];
        if (man->m_isPitcher || man->m_positionRatings[POS_C] == 0) continue;
        const int level = club.GetPlayerLevel(id);
        if (level == LEVEL_ACTIVE) {
            man->m_gameStatus = STATUS_INJURED;
            man->m_injuryDays = 5;
            hurt.push_back(id);
        } else if (level >= LEVEL_AAA && level <= LEVEL_A && man->m_gameStatus != STATUS_INJURED) {
            minorCatcher = id;
        }
    }
    ASSERT_FALSE(hurt.empty());
    ASSERT_NE(minorCatcher, 0) << "the club's minors hold a fit catcher";
    KeepLeague();
    PlayInA(1, false);
    if (HasFatalFailure()) return;
    CTeam played;
    played.Load(kHome);
    // The club's batters came to the plate as often as the visitors'
    // pitchers faced a batter, and the other way round.
    const Sent sent = ReadSent();
    int batters[2] = {}, faced[2] = {};
    for (int side = 0; side < 2; ++side)
        for (const CGameExchangeLine& line : sent.lines[side]) {
            batters[side] += line.m_battingLine.m_plateAppearances;
            faced[side] += line.m_pitchingLine.m_battersFaced;
        }
    EXPECT_GT(batters[1], 0);
    EXPECT_EQ(batters[1], faced[0]) << "the home club's men lost their lines of the game";
    EXPECT_EQ(batters[0], faced[1]);
    bool calledUp = false;
    for (uint16_t id : played.m_activeRoster)
        if (id != 0 && std::find(hurt.begin(), hurt.end(), id) == hurt.end() && !g_allPlayers[id - 1]->m_isPitcher &&
            g_allPlayers[id - 1]->m_positionRatings[POS_C] > 0)
            calledUp = true;
    EXPECT_TRUE(calledUp) << "no fit catcher came up";
    const auto a = Compared();
    ImportInB();
    ExpectTheSame(a, Compared());
}

// In an internet league a game of a later day may be played ahead of it: it
// is of its own day all the same, in its box score, the players' game logs
// and the records it sets, as in the copies that import it on that day.
TEST_F(TwoCopies, AGamePlayedAheadOfItsDayIsDatedByIt) {
    InCallerSave([&] { CRecordBook().Save(); });
    const int ahead = m_day + 1;
    PutGame(ahead, 0, kGame + 2, 2, 1);
    CScheduleDay today, next;
    today.Load(m_day);
    next.Load(ahead);
    ASSERT_NE(next.m_dayOfMonth, today.m_dayOfMonth);
    KeepLeague();
    CrtSrand(5);
    CLeagueCalendarScreen screen;
    screen.m_shownDay = ahead;
    backend.Key(VK_RETURN).Key(VK_RETURN);  // "Export the results to a file ?": Yes; "Results saved to"
    screen.PlayGame(0, 1);
    EXPECT_TRUE(backend.ScriptDone());
    ASSERT_EQ(Slot(ahead, 0).m_played, 1);
    EXPECT_EQ(g_league->m_currentDay, m_day);

    const std::string date = std::to_string(next.m_month) + "/" + std::to_string(next.m_dayOfMonth) + "/" +
                             std::to_string(g_league->m_year);
    const std::vector<std::string> box = Lines("BOX\\box9.txt");
    ASSERT_GE(box.size(), 2u);
    EXPECT_EQ(box[1], "1   " + date + ": ");
    // Every batter's log ends with this game's row.
    m_file = Read("EXPIMP\\GAME9.EXP");
    int batters = 0;
    for (const CGameExchangeLine& line : ReadSent().lines[1]) {
        if (line.m_battingLine.m_atBats == 0) continue;
        ++batters;
        const CPlayer* batter = g_allPlayers[line.m_playerId - 1];
        const CBattingLogRow& row = batter->m_battingLog[batter->BattingLogCount() - 1];
        EXPECT_EQ(row.m_month, next.m_month);
        EXPECT_EQ(row.m_day, next.m_dayOfMonth);
    }
    EXPECT_GE(batters, 9);
    // A record of one game, taken in the empty book.
    CTeam home;
    home.Load(2);
    CRecordBook book;
    book.Load();
    const CRecordEntry& atBats = book.m_leagueRecords[home.m_subLeague][REC_GAME_AT_BATS];
    ASSERT_GT(atBats.m_value, 0);
    EXPECT_EQ(atBats.m_month, next.m_month);
    EXPECT_EQ(atBats.m_day, next.m_dayOfMonth);

    // The copy that imports it ahead of its day dates it alike.
    const auto a = Compared();
    m_game = kGame + 2;
    m_day = ahead;
    ImportInB();
    ExpectTheSame(a, Compared());
}

// Fifteen games of the seeds in a row, with injuries and from an empty book:
// the copies agree after every one, whatever the game held; and, should none
// of the fifteen go past nine innings, the next seeds' games until one does,
// a game in extra innings being one the copies must agree on too. (The tests
// above each hold one case: an injury, ties, a playoff game, a game ahead of
// its day.)
TEST_F(TwoCopies, FifteenSeededGamesLeaveBothCopiesTheSame) {
    UseShippedInjuries();
    InCallerSave([&] { CRecordBook().Save(); });
    KeepLeague();
    // About one game in ten goes to extra innings: none in sixty is a fault.
    constexpr unsigned kSeeds = 15, kMostSeeds = 60;
    int extraInnings = 0;
    for (unsigned seed = 1; seed <= kMostSeeds && (seed <= kSeeds || extraInnings == 0); ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        PlayInA(seed, false);
        if (HasFatalFailure()) return;
        if (Slot(m_day, 0).m_innings > 9) ++extraInnings;
        const auto a = Compared();
        ImportInB();
        ExpectTheSame(a, Compared());
    }
    EXPECT_GT(extraInnings, 0) << "no game of the first " << kMostSeeds << " seeds went past nine innings";
}

// A game of the day imported, and its file imported again: the copy holds
// the game once.
TEST_F(TwoCopies, AGameHeldAlreadyIsNotImportedAgain) {
    KeepLeague();
    PlayInA(1, false);
    if (HasFatalFailure()) return;
    ImportInB();
    ExpectImportedAgainRefused();
}

// A week's end that is an off day for every club: the clubs' development,
// the computer's roster moves and trades and the rested clubs' next
// starters. Two copies of an internet league, each started at its own time,
// end the day alike; each copy's own stream goes on afterwards where it was,
// for the games it plays.
TEST_F(TwoCopies, TwoCopiesOfAnInternetLeagueEndADayAlike) {
    g_league->m_computerTradesOn = 1;
    g_league->m_weekday = 7;
    ClearDay(m_day);
    KeepLeague();
    std::map<std::string, std::string> first;
    for (unsigned stream : {11u, 12u}) {
        SCOPED_TRACE("stream " + std::to_string(stream));
        OpenCopy();
        CrtSrand(stream);
        InCallerSave([] { g_league->AdvanceDay(); });
        EXPECT_EQ(CrtRandState(), stream);
        const auto files = ComparedWithTheLeague();
        if (first.empty())
            first = files;
        else
            ExpectTheSame(first, files, true);
    }
}

// A copy that holds a game ahead of the others ends the day with that
// game's clubs and men otherwise than they do. The rest of the league comes
// out of a week's end the same all the same: each man's week of development,
// each club's daily update and roster moves draw on their own. (The
// computer's trades and signings weigh every club's men together; they are
// off here.)
TEST_F(TwoCopies, AClubHeldOtherwiseDrawsNothingDifferentlyForTheRestAtAWeeksEnd) {
    g_league->m_computerTradesOn = 0;
    g_league->m_weekday = 7;
    ClearDay(m_day);
    KeepLeague();
    std::map<std::string, std::string> copies[2];
    std::vector<int> organisation;
    for (int k = 0; k < 2; ++k) {
        OpenCopy();
        CTeam club;
        club.Load(1);
        for (uint16_t id : club.m_organization)
            if (id != 0) organisation.push_back(id);
        if (k == 1) {
            // Club 1's men hurt, as a game of theirs played ahead may leave them.
            club.LoadActiveRoster();
            for (int i = 0; i < club.m_roster.GetSize(); ++i) {
                club.m_roster[i]->m_gameStatus = STATUS_INJURED;
                club.m_roster[i]->m_injuryDays = 20;
            }
            club.m_roster.RemoveAll();
        }
        CrtSrand(11);
        InCallerSave([] { g_league->AdvanceDay(); });
        SavePlayers();
        copies[k] = ComparedWithTheLeague();
        CTeam after;
        after.Load(1);
        for (uint16_t id : after.m_organization)
            if (id != 0) organisation.push_back(id);
    }
    // Club 1 and every man of its organisation, before or after, aside.
    for (auto& files : copies) {
        std::string& players = files["players.dat"];
        for (int id : organisation)
            std::fill_n(players.begin() + static_cast<long>(id) * kPlayerBytes, kPlayerBytes, '\0');
        std::fill_n(files["Teams.dat"].begin() + kTeamBytes, kTeamBytes, '\0');
    }
    ExpectTheSame(copies[0], copies[1], true);
}

// Every copy plays the all-star game itself, each from its own stream:
// simulated in one and watched in the other, it is the same game in both,
// its result in the schedule and its box score alike.
TEST_F(TwoCopies, EveryCopyPlaysTheSameAllStarGame) {
    const int allStar = m_day + 1;
    ClearDay(m_day);
    PutGame(allStar, 0, CScheduledGame::kAllStarGameId, 0, 0);
    g_league->m_allStarDay = allStar;
    KeepLeague();
    std::map<std::string, std::string> copies[2];
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(k == 0 ? "simulated" : "watched");
        OpenCopy();
        CrtSrand(11 + k);
        InCallerSave([] { g_league->AdvanceDay(); });  // the evening before: the all-star teams
        ASSERT_EQ(g_league->m_currentDay, allStar);
        CLeagueCalendarScreen screen;
        if (k == 0) {
            screen.SimulateDay();
        } else {
            // The screens before the first pitch, then Enter for every pause
            // of the play-by-play; the box score shown at the end is closed.
            backend.Key(VK_RETURN).Key(VK_RETURN);  // CONTINUE, PLAY BALL !
            for (int i = 0; i < 4; ++i) backend.Key(VK_ESCAPE);
            for (int i = 0; i < 4000; ++i) backend.Key(VK_RETURN);
            backend.Key(VK_ESCAPE);
            screen.PlayGame(0, 0);
        }
        ClearGameNotes();
        ASSERT_EQ(Slot(allStar, 0).m_played, 1);
        EXPECT_EQ(g_league->m_currentDay, allStar + 1);
        SavePlayers();
        copies[k] = ComparedWithTheLeague();
        copies[k]["box5000.txt"] = Read("BOX\\box5000.txt");
        EXPECT_FALSE(copies[k]["box5000.txt"].empty());
    }
    EXPECT_TRUE(copies[0]["box5000.txt"] == copies[1]["box5000.txt"]) << copies[0]["box5000.txt"] << "\n----\n"
                                                                      << copies[1]["box5000.txt"];
    for (auto& files : copies) files.erase("box5000.txt");
    ExpectTheSame(copies[0], copies[1], true);
}

// The move to the next season draws in the copy that makes it: it says
// that the other copies take its folder. A file of the season before is
// then refused as what it is, and leaves the folder as it was.
TEST_F(TwoCopies, TheMoveToTheNextSeasonSaysTheOtherCopiesTakeItsFolder) {
    KeepLeague();
    PlayInA(1, false);
    if (HasFatalFailure()) return;
    const std::vector<unsigned char> lastSeason(m_file.begin(), m_file.end());
    const int year = g_league->m_year;
    EXPECT_THROW(g_league->ProceedToNextYear(), CScriptExhausted);
    EXPECT_TRUE(MessageBoxShows("The other copies take this league folder after its",
                                "draft and free agency, before they play on !"));
    ASSERT_EQ(g_league->m_year, year + 1);
    const int day = g_league->m_currentDay;
    CraftedGame::WriteFile(kGame, lastSeason);
    const auto boxes = GameFileRefusalBoxes(lastSeason, kGame, day);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(std::string(boxes[0].first), "This file is of another season :");
    EXPECT_EQ(std::string(boxes[1].first), "It was written in " + std::to_string(year) + ", and this league");
    EXPECT_EQ(std::string(boxes[1].second), "plays " + std::to_string(year + 1) + ".");
    const auto before = LeagueFiles();
    backend.Key(VK_RETURN).Key(VK_RETURN);
    ImportGameResult(kGame, false, day);
    EXPECT_TRUE(backend.ScriptDone());
    EXPECT_TRUE(LeagueFiles() == before);
}

// Both copies move to the next season, the second against the box that
// told it to take the first's folder: each made its own rookies and its own
// free agency. The first's game files of the new season are refused as of
// another move to it, saying to take the other's folder; the second takes
// the first's folder as it stood before the game, and the file comes in.
TEST_F(TwoCopies, ACopyThatMovedToTheSeasonByItselfIsToldToTakeTheOthersFolder) {
    KeepLeague();
    const int year = g_league->m_year;
    const fs::path moved = m_folder.parent_path() / "moved";
    auto moveOn = [&](unsigned seed) {
        OpenCopy();
        CrtSrand(seed);
        EXPECT_THROW(g_league->ProceedToNextYear(), CScriptExhausted);
        ASSERT_EQ(g_league->m_year, year + 1);
        PutTodaysGames();
    };
    auto keep = [&](const fs::path& to) {
        SavePlayers();
        InCallerSave([&] { g_league->Save(); });
        fs::remove_all(to);
        fs::copy(m_folder, to, fs::copy_options::recursive);
    };
    // The first copy moves on and plays a game of the new season.
    moveOn(21);
    if (HasFatalFailure()) return;
    keep(moved);
    CrtSrand(3);
    const std::string file = PlayFirstGameOf(m_day, kGame);
    ASSERT_FALSE(file.empty());
    SavePlayers();
    auto a = ComparedWithTheLeague();

    // The second moves on by itself.
    moveOn(22);
    if (HasFatalFailure()) return;
    const std::vector<unsigned char> bytes(file.begin(), file.end());
    CraftedGame::WriteFile(kGame, bytes);
    const auto boxes = GameFileRefusalBoxes(bytes, kGame, m_day);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(std::string(boxes[0].first), "This file is of another move to this season :");
    EXPECT_EQ(std::string(boxes[1].first), "Both copies moved to this season: one copy");
    EXPECT_EQ(std::string(boxes[1].second), "takes the other's league folder, then plays on.");
    const auto before = LeagueFiles();
    backend.Key(VK_RETURN).Key(VK_RETURN);
    ImportGameResult(kGame, false, m_day);
    EXPECT_TRUE(backend.ScriptDone());
    EXPECT_TRUE(LeagueFiles() == before);

    // The advice followed: the first's folder, and its file comes in.
    TakeFolder(moved);
    ASSERT_NO_FATAL_FAILURE(ExpectTaken(bytes));
    ExpectTheSame(a, ComparedWithTheLeague());
}

// A man hurt in the game for a stay whose words change as his days are
// counted down at the game's end: the copy that imports the game writes his
// outlook in the words the copy that played it wrote.
TEST_F(TwoCopies, TheNewsOfAnInjuryReadsTheSameInBothCopies) {
    UseShippedInjuries();
    KeepLeague();
    // The outlook lines of the league's injury news, which both copies
    // start from alike.
    auto outlooks = [&] {
        std::vector<std::string> lines;
        for (const std::string& line : Lines("NEWS\\linj.txt"))
            if (line.find("He ") != std::string::npos || line.find("This is a career") != std::string::npos)
                lines.push_back(line);
        return lines;
    };
    auto wordsChanged = [&] {
        const std::vector<std::string> lines = outlooks();
        for (const auto& side : ReadSent().lines)
            for (const CGameExchangeLine& line : side) {
                if (!line.m_injuredInGame) continue;
                const CPlayer* man = g_allPlayers[line.m_playerId - 1];
                const std::string now = InjuryDurationText(man->m_injuryDays).c_str();
                for (const std::string& text : lines)
                    if (text.find("about ") != std::string::npos && text.find("about " + now + ".") == std::string::npos)
                        return true;
            }
        return false;
    };
    bool shown = false;
    for (unsigned seed = 1; seed <= 300 && !shown; ++seed) {
        PlayInA(seed, false);
        if (HasFatalFailure()) return;
        shown = wordsChanged();
    }
    ASSERT_TRUE(shown) << "no game of 300 seeds with such an injury";
    // The copy that played wrote them as the men were hurt, the other in the
    // order of the file's lines.
    std::vector<std::string> played = outlooks();
    ImportInB();
    std::vector<std::string> imported = outlooks();
    std::sort(played.begin(), played.end());
    std::sort(imported.begin(), imported.end());
    EXPECT_EQ(imported, played);
}

// The least value each record of the book is told of from, by its entry; 0
// for the rate records and the indexes that hold none.
int LeastTold(int entry) {
    switch (entry) {
        case REC_AT_BATS: return 30;
        case REC_HITS: case REC_ROOKIE_HITS: case REC_RBI: case REC_ROOKIE_RBI: case REC_WALKS: case REC_STRIKEOUTS:
        case REC_PITCHER_STRIKEOUTS: case REC_GAME_PITCHER_STRIKEOUTS: return 10;
        case REC_DOUBLES: case REC_HOMERUNS: case REC_ROOKIE_HOMERUNS: case REC_STOLEN_BASES:
        case REC_GAME_PITCHER_WALKS: return 5;
        case REC_RUNS: case REC_TRIPLES: case REC_GAME_RUNS: case REC_GAME_RBI: return 3;
        case REC_HITTING_STREAK: case REC_WINS: case REC_GAME_AT_BATS: case REC_GAME_AT_BATS_EXTRA: return 6;
        case REC_GAMES: case REC_GAMES_STARTED: case REC_ROOKIE_WINS: case REC_LOSSES: case REC_SAVES:
        case REC_ROOKIE_SAVES: return 11;
        case REC_PITCHER_WALKS: return 20;
        case REC_ROOKIE_STRIKEOUTS: return 30;
        case REC_GAME_HITS: case REC_GAME_HITS_EXTRA: return 4;
        case REC_GAME_DOUBLES: case REC_GAME_TRIPLES: case REC_GAME_HOMERUNS: case REC_GAME_WALKS:
        case REC_GAME_STRIKEOUTS: case REC_GAME_STOLEN_BASES: return 2;
        default: return 0;
    }
}

// The news of a record reads the same in every copy. A game's men take
// records as their counts grow through it, often tying a record first and
// passing it later in the game; the copy that imports the game sees only each
// man's count at its end. The book holds every record at the least value it
// is told of from, by a man of neither club of an earlier day, so that what
// the games pass is news. Games of five seeds, simulated, and one watched:
// every copy tells of the same records, each with the figure its man ended
// the game on, in the league's news and in his club's (the copy that played
// writes them at the game's end, the other as it takes the file).
TEST_F(TwoCopies, TheNewsOfARecordReadsTheSameInBothCopies) {
    {
        CRecordBook book;
        auto hold = [](CRecordEntry& entry, int index) {
            entry.m_value = LeastTold(index);
            entry.m_holderId = entry.m_value ? 30000 : 0;
            if (entry.m_value) CopyToField("Earlier Holder", entry.m_holderName, 40);
        };
        for (int sub = 0; sub < 2; ++sub)
            for (int index = 0; index < LEAGUE_RECORD_COUNT; ++index) {
                hold(book.m_leagueRecords[sub][index], index);
                CRecordAsTheDayFoundIt& found = book.m_asTheDayFoundThem.m_entries[sub * LEAGUE_RECORD_COUNT + index];
                found.m_value = book.m_leagueRecords[sub][index].m_value;
                found.m_holderId = book.m_leagueRecords[sub][index].m_holderId;
            }
        for (CTeamRecords& block : book.m_teamRecords)
            for (int index = 0; index < TEAM_RECORD_COUNT; ++index) hold(block[index], index);
        InCallerSave([&] { book.Save(); });
    }
    KeepLeague();
    size_t told = 0;
    for (unsigned seed = 1; seed <= 6; ++seed) {
        const bool watched = seed == 6;
        SCOPED_TRACE("seed " + std::to_string(seed) + (watched ? ", watched" : ", simulated"));
        PlayInA(seed, watched);
        if (HasFatalFailure()) return;
        const std::vector<std::string> played = RecordNews();
        ImportInB();
        EXPECT_EQ(RecordNews(), played);
        told += played.size();
    }
    EXPECT_GE(told, 10u) << "the games set too few records worth a line of news";
}

// Two games of one day whose men reach a record alike, met in either order:
// the later game's man holds it in both copies, as a tie within one game
// goes to the later man of its file.
TEST_F(TwoCopies, ATieBetweenGamesOfADayGoesToTheLaterGameWhicheverComesFirst) {
    InCallerSave([&] { CRecordBook().Save(); });
    PutTheDaysGamesInOneSubLeague();
    const std::vector<unsigned char> files[2] = {DaysGame(0, 7), DaysGame(1, 7)};
    KeepLeague();
    std::string books[2];
    for (int order = 0; order < 2; ++order) {
        SCOPED_TRACE(order == 0 ? "in the games' order" : "the later game first");
        TakeTheDaysGames(files, order == 1);
        CRecordBook book;
        book.Load();
        EXPECT_EQ(book.m_leagueRecords[0][REC_GAME_AT_BATS].m_holderId, DaysMan(1));
        EXPECT_EQ(book.m_leagueRecords[0][REC_GAME_AT_BATS].m_value, 7);
        books[order] = Read("records.dat");
    }
    EXPECT_TRUE(books[0] == books[1]) << "records.dat differs:" << RecordDifferences(books[0], books[1], 1 << 30);
}

// Two games of one day whose men reach one record of their sub-league: each
// game's news of it is told against the book as the day found it, so that
// every copy tells the same whichever game it meets first (a man who passes
// the day's mark is told of though the other game's man passed him, and a
// man past his own mark of an earlier day is not).
TEST_F(TwoCopies, TheNewsOfARecordTwoGamesOfADayReachIsTheSameInEitherOrder) {
    PutTheDaysGamesInOneSubLeague();
    const CSubLeague& sub = g_league->m_subLeagues[0];
    const std::string subLeague(sub.m_abbreviation, strnlen(sub.m_abbreviation, sizeof sub.m_abbreviation));
    auto told = [&](int g, int atBats) {
        return "1     " + Abbreviation(g == 0 ? 1 : 3) + ": " + Name(g_allPlayers[DaysMan(g) - 1]) + " sets a new single game " +
               subLeague + "-Record for At-Bats with " + std::to_string(atBats) + " !!!";
    };
    struct Case {
        const char* what;
        int bookValue;  // held since an earlier day
        bool laterHolds;  // by the later game's man; else by a man of neither game
        int atBats[2];  // of the earlier game's man and the later's
        std::vector<int> toldOf;  // the games whose man is told of
    };
    const Case cases[] = {
        {"the later game's man past the earlier's", 6, false, {7, 8}, {0, 1}},
        {"the earlier game's man past the later's", 6, false, {8, 7}, {0, 1}},
        {"a tie between the games", 6, false, {7, 7}, {0, 1}},
        {"the later game's man past his own mark, the earlier's past both", 7, true, {9, 8}, {0}},
        {"the later game's man past his own mark, the earlier's short of it", 7, true, {6, 8}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CRecordBook book;
        {
            CRecordEntry& entry = book.m_leagueRecords[0][REC_GAME_AT_BATS];
            entry.m_value = c.bookValue;
            entry.m_holderId = c.laterHolds ? DaysMan(1) : 30000;
            entry.m_year = g_league->m_year;
            entry.m_gameOrder = GameOrder(g_league->m_month, g_league->m_dayOfMonth, 1) - (1 << 16);
        }
        InCallerSave([&] { book.Save(); });
        const std::vector<unsigned char> files[2] = {DaysGame(0, c.atBats[0]), DaysGame(1, c.atBats[1])};
        KeepLeague();
        std::vector<std::string> expected;
        for (int g : c.toldOf) expected.push_back(told(g, c.atBats[g]));
        std::sort(expected.begin(), expected.end());
        std::string books[2];
        for (int order = 0; order < 2; ++order) {
            SCOPED_TRACE(order == 0 ? "in the games' order" : "the later game first");
            TakeTheDaysGames(files, order == 1);
            std::vector<std::string> news;
            for (const std::string& line : News("news\\lnews.txt"))
                if (line.find(" sets a new ") != std::string::npos) news.push_back(line);
            std::sort(news.begin(), news.end());
            EXPECT_EQ(news, expected);
            books[order] = Read("records.dat");
        }
        EXPECT_TRUE(books[0] == books[1]) << "records.dat differs:" << RecordDifferences(books[0], books[1], 1 << 30);
        OpenCopy();
    }
}

// The copy that plays a game keeps, as the copies that import its file do,
// the best values of the day its men reached of the sub-league records, which
// the next day finds them as: the book of either copy then tells the day's
// later games and the next day's alike.
TEST_F(TwoCopies, BothCopiesKeepTheDaysBestsAGameReached) {
    const int holder = CraftedGame::Member(5, 0);
    CRecordBook book;
    for (CLeagueRecords& block : book.m_leagueRecords)
        for (CRecordEntry& entry : block.m_entries) {
            entry.m_value = 1;
            entry.m_holderId = holder;
            entry.m_year = g_league->m_year;
            entry.m_gameOrder = GameOrder(g_league->m_month, g_league->m_dayOfMonth, 1) - (1 << 16);
        }
    InCallerSave([&] { book.Save(); });
    KeepLeague();
    PlayInA(1, false);
    if (HasFatalFailure()) return;
    const std::string played = Read("records.dat");
    book.Load();
    EXPECT_GT(book.m_asTheDayFoundThem.m_bestCount, 3) << "the game reached too few records";
    for (const CRecordAsTheDayFoundIt& found : book.m_asTheDayFoundThem.m_entries) EXPECT_EQ(found.m_holderId, holder);
    ImportInB();
    const std::string imported = Read("records.dat");
    EXPECT_TRUE(imported == played) << "records.dat differs:" << RecordDifferences(played, imported, 1 << 30);
}

// A club as the cards of the schedule name it.
std::string Nickname(int team) {
    CTeam t;
    t.Load(team);
    return std::string(t.m_nickname, strnlen(t.m_nickname, sizeof t.m_nickname));
}

std::string DateOf(int day) {
    CScheduleDay record;
    record.Load(day);
    return std::to_string(record.m_month) + "/" + std::to_string(record.m_dayOfMonth);
}

// One copy plays a game of the next day ahead of it (game 9) and today's
// games (7 of the same clubs, 8 of two others), in the order given; the day
// is the one before a week's end (a game ahead waits for a week's end). The
// other copy meets their files in the order given, before or after its own
// day's end, and does what each refusal says: it imports the file named
// first, takes the file its copy wrote anew, or waits for its own day's end.
// It ends holding every game once, as the copy that played them: the same
// players, teams, schedule, records and league.
TEST_F(TwoCopies, TheFilesOfAGamePlayedAheadAndOfTheGamesBeforeItComeInInAnyOrder) {
    const int ahead = m_day + 1;
    PutGame(ahead, 0, kGame + 2, 2, 1);
    PutGame(ahead, 1, kGame + 3, 4, 3);  // that day stays open
    g_league->m_weekday = 6;
    // Club 3 in the division of clubs 1 and 2, so that the day's standings
    // place a club of another game against the clubs of the game ahead.
    {
        CSubLeague& first = g_league->m_subLeagues[0];
        CSubLeague& second = g_league->m_subLeagues[1];
        ASSERT_EQ(first.m_divisionTeams[0][2], 0);
        first.m_divisionTeams[0][2] = 3;
        first.m_lastTeam = 3;
        std::fill(std::begin(second.m_divisionTeams[0]), std::end(second.m_divisionTeams[0]), 0);
        second.m_divisionTeams[0][0] = 4;
        second.m_firstTeam = 4;
        CTeam three;
        three.Load(3);
        three.m_subLeague = 0;
        InCallerSave([&] { three.Save(3); });
    }
    KeepLeague();
    auto dayOf = [&](int id) { return id == kGame + 2 ? ahead : m_day; };
    auto slotOf = [&](int id) { return id == kGame + 1 ? 1 : 0; };
    const std::string gameNine = "Game 9 of " + DateOf(ahead) + ", " + Nickname(1) + " at " + Nickname(2) + " :";
    const std::string gameSeven = "Game 7 of " + DateOf(m_day) + ", " + Nickname(1) + " at " + Nickname(2) + " :";
    using Box = std::pair<std::string, std::string>;
    const struct {
        const char* name;
        std::vector<int> played, arriving;
        std::vector<Box> said;  // the boxes of the refusals met, after their first
        // The other copy ends the day without the game played ahead: its
        // standings of the day then must place club 3 otherwise than with it.
        bool dayEndsWithout;
    } cases[] = {
        {"ahead first, its file first", {9, 7, 8}, {9, 7, 8}, {}, false},
        {"ahead first, today's files first", {9, 7, 8}, {7, 8, 9}, {{gameNine, "Import its file GAME9.EXP first !"}}, false},
        {"today first, the ahead file first", {7, 9, 8}, {9, 7, 8}, {{gameSeven, "Import its file GAME7.EXP first !"}}, false},
        {"today first, the ahead file next, before the day's end", {7, 9, 8}, {7, 9, 8}, {}, false},
        {"today first, the ahead file after the day's end",
         {7, 9, 8},
         {7, 8, 9},
         {{"Its copy writes it anew when it ends a day :", "import the one it wrote on " + DateOf(ahead) + " !"}},
         true},
        {"played on its day, its file before the day's end",
         {7, 8, 9},
         {9, 7, 8},
         {{"Its copy had ended " + DateOf(m_day) + " : import it", "when this copy has ended that day too !"}},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The copy that plays, and its files as it wrote them and as it
        // has them at the end. Where the other ends the day without the game
        // ahead, the first seed by which one club wins both its games and
        // club 3 wins its own: the day's standings then place club 3
        // otherwise with that game and without it.
        std::map<int, std::string> written, atTheEnd;
        auto visitorWon = [&](int id) {
            const CScheduledGame game = Slot(dayOf(id), slotOf(id));
            return game.m_visitorRuns > game.m_homeRuns;
        };
        bool shown = false;
        for (unsigned seed = 3; seed < 60 && !shown; ++seed) {
            OpenCopy();
            CrtSrand(seed);
            for (int id : c.played) {
                CLeagueCalendarScreen screen;
                screen.m_shownDay = dayOf(id);
                backend.Key(VK_RETURN).Key(VK_RETURN);  // "Export the results to a file ?": Yes; "Results saved to"
                screen.PlayGame(slotOf(id), 1);
                ClearGameNotes();
                ASSERT_TRUE(backend.ScriptDone());
                ASSERT_EQ(Slot(dayOf(id), slotOf(id)).m_played, 1);
                written[id] = Read(("EXPIMP\\GAME" + std::to_string(id) + ".EXP").c_str());
            }
            shown = !c.dayEndsWithout || (visitorWon(kGame) == visitorWon(kGame + 2) && visitorWon(kGame + 1));
        }
        ASSERT_TRUE(shown);
        ASSERT_EQ(g_league->m_currentDay, ahead);
        for (int id : c.played) atTheEnd[id] = Read(("EXPIMP\\GAME" + std::to_string(id) + ".EXP").c_str());
        // The file of the game ahead is written anew at the day's end,
        // unless a file of the day counts it (every copy then takes it
        // before that one, on that day, as it was written), or it was
        // played on its own day.
        const bool writtenAnew = c.played.front() == kGame && c.played.back() == kGame + 1;
        EXPECT_EQ(atTheEnd[kGame + 2] == written[kGame + 2], !writtenAnew);
        // Each copy's men as it holds them: a day's end leaves the week's
        // lines in memory until the players are next written.
        SavePlayers();
        auto a = ComparedWithTheLeague();

        // The other copy.
        OpenCopy();
        std::deque<std::pair<int, bool>> arriving;  // the game, and whether its file is the one written anew
        for (int id : c.arriving) arriving.push_back({id, false});
        std::vector<Box> said;
        for (int turn = 0; !arriving.empty(); ++turn) {
            ASSERT_LT(turn, 20) << "the files never all came in";
            const auto [id, anew] = arriving.front();
            arriving.pop_front();
            if (Slot(dayOf(id), slotOf(id)).m_played) continue;
            const std::string& file = anew ? atTheEnd[id] : written[id];
            const std::vector<unsigned char> bytes(file.begin(), file.end());
            CraftedGame::WriteFile(id, bytes);
            const auto boxes = GameFileRefusalBoxes(bytes, id, dayOf(id));
            if (boxes.empty()) {
                ImportGameResult(id, false, dayOf(id));
                ASSERT_TRUE(backend.ScriptDone());
                ASSERT_EQ(Slot(dayOf(id), slotOf(id)).m_played, 1);
                continue;
            }
            const std::string reason(boxes[0].first);
            for (size_t k = 1; k < boxes.size(); ++k) said.push_back({std::string(boxes[k].first), std::string(boxes[k].second)});
            if (reason == "This file counts a game not imported here :") {
                ASSERT_EQ(boxes.size(), 2u);
                arriving.push_front({id, anew});
                arriving.push_front({NamedGame(std::string(boxes[1].second)), false});
            } else if (reason == "This file was written before a day's end here :") {
                arriving.push_front({id, true});
            } else if (reason == "This file was written on a later day :") {
                arriving.push_back({id, anew});
            } else {
                FAIL() << "game " << id << ": " << reason << " / " << std::string(boxes.size() > 1 ? boxes[1].first : "");
            }
        }
        EXPECT_EQ(g_league->m_currentDay, ahead);
        std::string saidText;
        for (const Box& box : said) saidText += "\n  " + box.first + " / " + box.second;
        EXPECT_TRUE(said == c.said) << "said:" << saidText;
        SavePlayers();
        auto b = ComparedWithTheLeague();
        ExpectTheSame(a, b, true);
        for (int id : c.played) EXPECT_EQ(Slot(dayOf(id), slotOf(id)).m_timesPlayed, 1) << "game " << id;
    }
}

// A game of the next day played ahead that hurts a man of a computer club,
// whose manager then makes its rosters, depth charts and lineups again, and
// after it the club's game of today. The other copy meets today's file
// first: it carries what the game ahead left of the club, and is asked to
// wait for that game's file (not refused as damaged); taken after it, it
// leaves the copy as the one that played both.
TEST_F(TwoCopies, TodaysFileAfterAGameAheadThatHurtAManWaitsForThatGame) {
    UseShippedInjuries();
    const int ahead = m_day + 1;
    PutGame(ahead, 0, kGame + 2, 2, 1);
    PutGame(ahead, 1, kGame + 3, 4, 3);  // that day stays open
    g_league->m_weekday = 6;
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) g_allPlayers[i]->m_injuryProneness = 2;
    KeepLeague();
    // The depth charts of the game's clubs as they stand.
    const auto charts = [] {
        std::string held;
        for (int number : {1, 2}) {
            CTeam club;
            club.Load(number);
            held.append(reinterpret_cast<const char*>(&club.m_depthCharts), sizeof club.m_depthCharts);
        }
        return held;
    };
    const std::string chartsBefore = charts();
    // The first seed whose game ahead hurts a man and has his club's
    // manager make its depth charts again, and whose game of today hurts
    // nobody.
    std::string files[2];  // today's game, the game ahead
    unsigned seed = 1;
    for (; seed <= 200 && files[0].empty(); ++seed) {
        OpenCopy();
        CrtSrand(seed);
        const std::string aheadFile = PlayFirstGameOf(ahead, kGame + 2);
        if (News("NEWS\\linj.txt").empty() || charts() == chartsBefore) continue;
        // Today's game hurts nobody.
        const size_t hurt = News("NEWS\\linj.txt").size();
        const std::string todaysFile = PlayFirstGameOf(m_day, kGame);
        if (News("NEWS\\linj.txt").size() != hurt) continue;
        files[1] = aheadFile;
        files[0] = todaysFile;
    }
    ASSERT_FALSE(files[0].empty()) << "no game of 200 seeds hurt a man whose club made its depth charts again, and none after it";
    SCOPED_TRACE("seed " + std::to_string(seed - 1));
    SavePlayers();
    const auto a = ComparedWithTheLeague();

    OpenCopy();
    const std::vector<unsigned char> today(files[0].begin(), files[0].end());
    CraftedGame::WriteFile(kGame, today);
    const auto boxes = GameFileRefusalBoxes(today, kGame, m_day);
    std::string said;
    for (const auto& box : boxes) said += " / " + std::string(box.first) + " " + std::string(box.second);
    ASSERT_EQ(boxes.size(), 2u) << said;
    EXPECT_EQ(std::string(boxes[0].first), "This file counts a game not imported here :") << said;
    EXPECT_EQ(NamedGame(std::string(boxes[1].second)), kGame + 2) << said;
    for (int g : {1, 0}) {
        const std::vector<unsigned char> bytes(files[g].begin(), files[g].end());
        const int day = g == 1 ? ahead : m_day;
        CraftedGame::WriteFile(kGame + 2 * g, bytes);
        ASSERT_TRUE(GameFileRefusalBoxes(bytes, kGame + 2 * g, day).empty()) << "game " << kGame + 2 * g;
        ImportGameResult(kGame + 2 * g, false, day);
        ASSERT_TRUE(backend.ScriptDone());
    }
    SavePlayers();
    ExpectTheSame(a, ComparedWithTheLeague(), true);
}

// A game of the next day that hurts a man, played ahead of an ordinary day's
// end on which no club plays: the copy that played it wrote the injury in the
// league's news before that end, and the other writes it as it takes the
// file, before its own end or after it. Each heads its news with its own days,
// and both store the same league record all the same.
TEST_F(TwoCopies, AnInjuryOfAGamePlayedAheadLeavesBothCopiesTheSameLeagueRecord) {
    UseShippedInjuries();
    ClearDay(m_day);
    const int ahead = m_day + 1;
    PutGame(ahead, 0, kGame + 2, 2, 1);
    PutGame(ahead, 1, kGame + 3, 4, 3);  // that day stays open
    g_league->m_weekday = 3;
    int kind = 0, month = 0, dayOfMonth = 0;
    ASSERT_EQ(g_league->LeagueWideEndBefore(ahead, kind, month, dayOfMonth), 0);
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) g_allPlayers[i]->m_injuryProneness = 2;
    KeepLeague();
    auto endTheDay = [] { InCallerSave([] { g_league->AdvanceDay(); }); };
    // The first seed whose game ahead hurts a man.
    std::string written;
    for (unsigned seed = 1; seed <= 100 && written.empty(); ++seed) {
        OpenCopy();
        CrtSrand(seed);
        const std::string file = PlayFirstGameOf(ahead, kGame + 2);
        if (!News("NEWS\\linj.txt").empty()) written = file;
    }
    ASSERT_FALSE(written.empty()) << "no game of 100 seeds hurt a man";
    endTheDay();
    ASSERT_EQ(g_league->m_currentDay, ahead);
    const std::string writtenAnew = Read("EXPIMP\\GAME9.EXP");
    SavePlayers();
    const auto a = ComparedWithTheLeague();
    for (bool afterItsEnd : {false, true}) {
        SCOPED_TRACE(afterItsEnd ? "taken after the other's day's end" : "taken before the other's day's end");
        OpenCopy();
        if (afterItsEnd) endTheDay();
        const std::string& file = afterItsEnd ? writtenAnew : written;
        const std::vector<unsigned char> bytes(file.begin(), file.end());
        CraftedGame::WriteFile(kGame + 2, bytes);
        ASSERT_TRUE(GameFileRefusalBoxes(bytes, kGame + 2, ahead).empty());
        ImportGameResult(kGame + 2, false, ahead);
        ASSERT_TRUE(backend.ScriptDone());
        if (!afterItsEnd) endTheDay();
        ASSERT_EQ(g_league->m_currentDay, ahead);
        SavePlayers();
        ExpectTheSame(a, ComparedWithTheLeague(), true);
    }
}

// A file carries, after its result, the sub-league records as its copy's day
// found them. The other copy refuses a checked file whose part its writer
// never writes, and leaves its folder as it was; a file without the part,
// as copies wrote them before, is taken. A part whose tag is spoiled, or a
// part after the last, is refused, with the check or without it, rather
// than read as a file of a copy that wrote fewer parts; an unchecked file
// whose bytes after its result are no part, as an older file written over
// a longer one keeps them, is taken.
TEST_F(TwoCopies, AFileCarriesTheRecordsAsItsCopysDayFoundThem) {
    KeepLeague();
    PlayInA(1, false);
    if (HasFatalFailure()) return;
    CRecordBook book;
    book.Load();
    const std::vector<unsigned char> file(m_file.begin(), m_file.end());
    // The farm games' lines close the file, their tag and length before
    // them; the records as the day found them come before those.
    const size_t farmAt = FarmGamesPartAt(file);
    ASSERT_GT(farmAt, static_cast<size_t>(CExchangeDayFound::kSize));
    const size_t at = farmAt - CExchangeDayFound::kSize;
    std::vector<CFarmGameLine> farmLines;
    ASSERT_EQ(ReadFarmGames(file, at, 200, farmLines), CFarmGamesRead::Sound);
    ASSERT_GE(farmLines.size(), 2u) << "the farm teams played";
    const size_t firstLine = farmAt + CExchangeFarmGames::kHeadSize;
    CExchangeDayFound found;
    ASSERT_EQ(ReadDayFound(file, at, found), CDayFoundRead::Sound);
    EXPECT_EQ(found.m_year, g_league->m_year);
    EXPECT_EQ(found.m_dayOrder, DayOrder(g_league->m_month, g_league->m_dayOfMonth));
    for (int i = 0; i < DAY_FOUND_ENTRIES; ++i) {
        EXPECT_EQ(found.m_entries[i].m_value, book.m_asTheDayFoundThem.m_entries[i].m_value) << i;
        EXPECT_EQ(found.m_entries[i].m_holderId, book.m_asTheDayFoundThem.m_entries[i].m_holderId) << i;
    }
    const auto putWord = [](std::vector<unsigned char>& bytes, size_t offset, int32_t value) {
        for (int k = 0; k < 4; ++k) bytes[offset + static_cast<size_t>(k)] = static_cast<unsigned char>(value >> (8 * k));
    };
    const auto flip = [](std::vector<unsigned char>& bytes, size_t offset) { bytes[offset] ^= 0x01; };
    const auto addPart = [](std::vector<unsigned char>& bytes) {
        const unsigned char part[] = {'N', 'E', 'X', 'T', 4, 0, 0, 0, 1, 2, 3, 4};
        bytes.insert(bytes.end(), std::begin(part), std::end(part));
    };
    const struct {
        const char* what;
        std::function<void(std::vector<unsigned char>&)> change;
        bool taken;
        bool checked = true;  // else the file's check is zeroed
    } cases[] = {
        {"as written", [](std::vector<unsigned char>&) {}, true},
        {"without the part", [&](std::vector<unsigned char>& bytes) { bytes.resize(at); }, true},
        {"cut short", [&](std::vector<unsigned char>& bytes) { bytes.resize(farmAt - 1); }, false},
        {"another length", [&](std::vector<unsigned char>& bytes) { putWord(bytes, at + 4, 8); }, false},
        {"no day", [&](std::vector<unsigned char>& bytes) { putWord(bytes, at + 12, 0); }, false},
        {"a value below zero", [&](std::vector<unsigned char>& bytes) { putWord(bytes, at + 16 + 8 * 5, -1); }, false},
        {"a holder beyond every man's id",
         [&](std::vector<unsigned char>& bytes) { putWord(bytes, at + 16 + 8 * 93 + 4, MAX_PLAYER_ID + 1); }, false},
        // The farm games' lines after them.
        {"without the farm games' lines", [&](std::vector<unsigned char>& bytes) { bytes.resize(farmAt); }, true},
        {"farm games' lines cut short", [](std::vector<unsigned char>& bytes) { bytes.pop_back(); }, false},
        {"farm games' lines of another length", [&](std::vector<unsigned char>& bytes) { putWord(bytes, farmAt + 4, 8); },
         false},
        {"a farm game at a fourth level", [&](std::vector<unsigned char>& bytes) { putWord(bytes, firstLine + 116, 4); },
         false},
        {"a farm game of no man", [&](std::vector<unsigned char>& bytes) { putWord(bytes, firstLine + 112, 0); }, false},
        {"a man's farm game twice",
         [&](std::vector<unsigned char>& bytes) {
             std::copy_n(bytes.begin() + static_cast<long>(firstLine), CFarmGameLine::kSize,
                         bytes.begin() + static_cast<long>(firstLine + CFarmGameLine::kSize));
         },
         false},
        // A spoiled or unknown part, where a file of fewer parts ends.
        {"the farm games' tag spoiled", [&](std::vector<unsigned char>& bytes) { flip(bytes, farmAt + 3); }, false},
        {"the records' tag spoiled", [&](std::vector<unsigned char>& bytes) { flip(bytes, at); }, false},
        {"a part after the farm games' lines", addPart, false},
        {"a part after the records in place of the farm games' lines",
         [&](std::vector<unsigned char>& bytes) {
             bytes.resize(farmAt);
             addPart(bytes);
         },
         false},
        {"as written, the check zeroed", [](std::vector<unsigned char>&) {}, true, false},
        {"without the farm games' lines, the check zeroed",
         [&](std::vector<unsigned char>& bytes) { bytes.resize(farmAt); }, true, false},
        {"an older file's bytes after the result, the check zeroed",
         [&](std::vector<unsigned char>& bytes) {
             bytes.resize(at);
             bytes.insert(bytes.end(), 300, 0xAB);
         },
         true, false},
        {"the farm games' tag spoiled, the check zeroed",
         [&](std::vector<unsigned char>& bytes) { flip(bytes, farmAt + 3); }, false, false},
        {"the records' tag spoiled, the check zeroed", [&](std::vector<unsigned char>& bytes) { flip(bytes, at); },
         false, false},
        {"a part after the farm games' lines, the check zeroed", addPart, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<unsigned char> bytes = file;
        c.change(bytes);
        SealExchangeBytes(bytes);
        if (!c.checked) ClearExchangeSeal(bytes.data());
        OpenCopy();
        CraftedGame::WriteFile(m_game, bytes);
        const char* refusal = GameFileRefusal(bytes, m_game, m_day);
        if (c.taken) {
            EXPECT_EQ(refusal, nullptr);
            continue;
        }
        EXPECT_STREQ(refusal, "Not a valid game file :");
        const auto before = LeagueFiles();
        backend.Key(VK_RETURN);
        ImportGameResult(m_game, false, m_day);
        EXPECT_TRUE(backend.ScriptDone());
        EXPECT_TRUE(LeagueFiles() == before);
    }
}

// A game of the next day played ahead (game 9) is told of against the
// sub-league records as the day its copy played it on found them. Today's
// one game (7, by hand) has a man of its own sub-league past every
// single-game mark, so that the next day finds them far above. The other
// copy takes the file of the game ahead on the day it was played, or only
// after it has ended that day (the file its copy wrote anew at the day's
// end): either way it tells the records of both games as the copy that
// played the game ahead does.
TEST_F(TwoCopies, TheNewsOfAGamePlayedAheadIsTheSameWhenItsFileComesAfterTheDaysEnd) {
    InCallerSave([&] { CRecordBook().Save(); });
    ClearDay(m_day);
    PutGame(m_day, 0, kGame, 2, 1);
    const int ahead = m_day + 1, aheadGame = kGame + 2;
    PutGame(ahead, 0, aheadGame, 4, 3);
    PutGame(ahead, 1, kGame + 3, 2, 1);  // that day stays open
    PutTheDaysGamesInOneSubLeague();
    g_league->m_weekday = 6;
    CraftedGame today(1, 2);
    CBattingLine& batting = today.Add(0, g_allPlayers[CraftedGame::Member(1, 0) - 1]).m_battingLine;
    for (auto* count : {&batting.m_doubles, &batting.m_triples, &batting.m_homeRuns, &batting.m_stolenBases,
                        &batting.m_rbi, &batting.m_runs, &batting.m_walks})
        *count = 9;
    batting.m_atBats = batting.m_hits = batting.m_strikeouts = 9;
    CPitchingLine& pitching = today.Add(1, g_allPlayers[CraftedGame::Member(2, 0) - 1]).m_pitchingLine;
    pitching.m_strikeouts = pitching.m_walks = 30;
    pitching.m_battersFaced = 60;
    const std::vector<unsigned char> todaysFile = today.Bytes();
    KeepLeague();
    auto take = [&](int id, int day, const std::vector<unsigned char>& bytes) {
        CraftedGame::WriteFile(id, bytes);
        const auto boxes = GameFileRefusalBoxes(bytes, id, day);
        ASSERT_TRUE(boxes.empty()) << "game " << id << ": " << std::string(boxes[0].first);
        ImportGameResult(id, false, day);
        ASSERT_TRUE(backend.ScriptDone());
        ASSERT_EQ(Slot(day, 0).m_played, 1) << "game " << id;
    };

    // The copy that plays the game ahead, then takes today's.
    OpenCopy();
    CrtSrand(5);
    const std::string written = PlayFirstGameOf(ahead, aheadGame);
    ASSERT_EQ(Slot(ahead, 0).m_played, 1);
    take(kGame, m_day, todaysFile);
    if (HasFatalFailure()) return;
    ASSERT_EQ(g_league->m_currentDay, ahead);
    const std::string anew = Read(("EXPIMP\\GAME" + std::to_string(aheadGame) + ".EXP").c_str());
    ASSERT_NE(anew, written) << "the file of the game ahead was not written anew at the day's end";
    const std::vector<std::string> played = RecordNews();
    const std::string ofTheGameAhead[] = {"1     " + Abbreviation(3) + ": ", "1     " + Abbreviation(4) + ": "};
    EXPECT_GE(std::count_if(played.begin(), played.end(),
                            [&](const std::string& line) {
                                return line.find(ofTheGameAhead[0]) != std::string::npos ||
                                       line.find(ofTheGameAhead[1]) != std::string::npos;
                            }),
              1)
        << "the game ahead set no record worth a line of news";

    const struct {
        const char* what;
        bool afterTheDaysEnd;
    } orders[] = {{"the file of the game ahead on the day it was played", false},
                  {"the file of the game ahead after the day's end", true}};
    for (const auto& order : orders) {
        SCOPED_TRACE(order.what);
        OpenCopy();
        if (order.afterTheDaysEnd) {
            take(kGame, m_day, todaysFile);
            take(aheadGame, ahead, std::vector<unsigned char>(anew.begin(), anew.end()));
        } else {
            take(aheadGame, ahead, std::vector<unsigned char>(written.begin(), written.end()));
            take(kGame, m_day, todaysFile);
        }
        if (HasFatalFailure()) return;
        EXPECT_EQ(RecordNews(), played);
    }
}

// Two copies each play a game of the same clubs without the other's: one
// plays tomorrow's ahead of its day, the other today's. Neither file can
// come in where the other game is held; each is refused, naming the game it
// would take back as the schedule shows it, and saying what to do.
TEST_F(TwoCopies, GamesOfTheSameClubsPlayedApartAreRefusedNamingTheGameTakenBack) {
    const int ahead = m_day + 1;
    PutGame(ahead, 0, kGame + 2, 2, 1);
    KeepLeague();
    const int games[2] = {kGame, kGame + 2}, days[2] = {m_day, ahead};
    // Each copy plays its game from the league as it was.
    auto play = [&](int k) {
        OpenCopy();
        CrtSrand(3 + k);
        CLeagueCalendarScreen screen;
        screen.m_shownDay = days[k];
        backend.Key(VK_RETURN).Key(VK_RETURN);  // "Export the results to a file ?": Yes; "Results saved to"
        screen.PlayGame(0, 1);
        ClearGameNotes();
        EXPECT_TRUE(backend.ScriptDone());
        return Read(("EXPIMP\\GAME" + std::to_string(games[k]) + ".EXP").c_str());
    };
    const std::string files[2] = {play(0), play(1)};
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE("the copy of game " + std::to_string(games[k]));
        play(k);
        // The other copy's file, in this one.
        const int other = games[1 - k];
        ASSERT_FALSE(files[1 - k].empty());
        const std::vector<unsigned char> bytes(files[1 - k].begin(), files[1 - k].end());
        CraftedGame::WriteFile(other, bytes);
        const auto boxes = GameFileRefusalBoxes(bytes, other, days[1 - k]);
        ASSERT_EQ(boxes.size(), 3u);
        EXPECT_EQ(std::string(boxes[0].first), "This file would take back a game :");
        EXPECT_EQ(std::string(boxes[1].first), "Game " + std::to_string(games[k]) + " of " + DateOf(days[k]) + ", " +
                                                   Nickname(1) + " at " + Nickname(2) + ",");
        EXPECT_EQ(std::string(boxes[1].second), "played here after this file was written.");
        EXPECT_EQ(std::string(boxes[2].first), "Both were played without the other: one copy");
        EXPECT_EQ(std::string(boxes[2].second), "takes the other's league folder, then plays on.");
        const auto before = LeagueFiles();
        backend.Key(VK_RETURN).Key(VK_RETURN).Key(VK_RETURN);
        ImportGameResult(other, false, days[1 - k]);
        EXPECT_TRUE(backend.ScriptDone());
        EXPECT_TRUE(LeagueFiles() == before);
    }
}

// The same two games played apart, and the copy that played today's ends
// the day before the other's file comes: that file, written before the day's
// end there, is refused as taking back today's game with the advice to join
// the copies, not sent to wait for a file its copy will never write. The
// advice followed: that copy takes the other's league folder, the game left
// unplayed is played there, and its file comes in where the folder was
// taken from.
TEST_F(TwoCopies, AGamePlayedApartIsNotSentToWaitForADayItsCopyWillNeverEnd) {
    const int ahead = m_day + 1;
    PutGame(ahead, 0, kGame + 2, 2, 1);
    PutGame(ahead, 1, kGame + 3, 4, 3);  // that day stays open
    KeepLeague();
    auto play = [&](int day, int slot, int id) {
        CLeagueCalendarScreen screen;
        screen.m_shownDay = day;
        backend.Key(VK_RETURN).Key(VK_RETURN);  // "Export the results to a file ?": Yes; "Results saved to"
        screen.PlayGame(slot, 1);
        ClearGameNotes();
        EXPECT_TRUE(backend.ScriptDone());
        return Read(("EXPIMP\\GAME" + std::to_string(id) + ".EXP").c_str());
    };
    const fs::path copyA = m_folder.parent_path() / "copyA";
    auto keepA = [&] {
        SavePlayers();
        InCallerSave([&] { g_league->Save(); });
        fs::remove_all(copyA);
        fs::copy(m_folder, copyA, fs::copy_options::recursive);
    };
    auto openA = [&] {
        fs::remove_all(m_folder);
        fs::copy(copyA, m_folder, fs::copy_options::recursive);
        g_league->Load();
        for (int i = 0; i < g_allPlayers.GetSize(); ++i) g_allPlayers[i]->Load(i + 1);
    };
    // Copy A plays tomorrow's game of clubs 1 and 2 ahead of its day.
    OpenCopy();
    CrtSrand(3);
    const std::string nine = play(ahead, 0, kGame + 2);
    ASSERT_FALSE(nine.empty());
    keepA();
    // Copy B plays today's games, that of clubs 1 and 2 among them, and so
    // ends the day.
    OpenCopy();
    CrtSrand(4);
    play(m_day, 0, kGame);
    play(m_day, 1, kGame + 1);
    ASSERT_EQ(g_league->m_currentDay, ahead);
    const std::vector<unsigned char> bytes(nine.begin(), nine.end());
    CraftedGame::WriteFile(kGame + 2, bytes);
    const auto boxes = GameFileRefusalBoxes(bytes, kGame + 2, ahead);
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(std::string(boxes[0].first), "This file would take back a game :");
    EXPECT_EQ(std::string(boxes[1].first),
              "Game " + std::to_string(kGame) + " of " + DateOf(m_day) + ", " + Nickname(1) + " at " + Nickname(2) + ",");
    EXPECT_EQ(std::string(boxes[2].first), "Both were played without the other: one copy");
    EXPECT_EQ(std::string(boxes[2].second), "takes the other's league folder, then plays on.");

    // B takes A's league folder, plays today's game of clubs 1 and 2 again,
    // and A takes its file, as one league.
    openA();
    CrtSrand(5);
    const std::string seven = play(m_day, 0, kGame);
    ASSERT_FALSE(seven.empty());
    SavePlayers();
    auto b = ComparedWithTheLeague();
    openA();
    ASSERT_NO_FATAL_FAILURE(ExpectTaken(std::vector<unsigned char>(seven.begin(), seven.end())));
    ExpectTheSame(ComparedWithTheLeague(), b);
}

// The game a file would take back is the one its men lack, not the last game
// of their clubs held here: one copy plays a game of the clubs two days ahead
// (11), which the other imports, and then tomorrow's (9); the other plays
// today's (7) meanwhile. Game 9's file counts game 11 and lacks game 7.
TEST_F(TwoCopies, AFileRefusedForTakingBackAGameNamesTheGameItsMenLack) {
    const int ahead = m_day + 1, later = m_day + 2;
    PutGame(ahead, 0, kGame + 2, 2, 1);
    PutGame(later, 0, kGame + 4, 1, 2);
    KeepLeague();
    auto play = [&](int day, int id) { return PlayFirstGameOf(day, id); };
    OpenCopy();
    CrtSrand(5);
    const std::string eleven = play(later, kGame + 4);
    const std::string nine = play(ahead, kGame + 2);
    ASSERT_FALSE(eleven.empty());
    ASSERT_FALSE(nine.empty());

    OpenCopy();
    CrtSrand(6);
    CraftedGame::WriteFile(kGame + 4, std::vector<unsigned char>(eleven.begin(), eleven.end()));
    ImportGameResult(kGame + 4, false, later);
    ASSERT_TRUE(backend.ScriptDone());
    ASSERT_EQ(Slot(later, 0).m_played, 1);
    play(m_day, kGame);
    const std::vector<unsigned char> bytes(nine.begin(), nine.end());
    CraftedGame::WriteFile(kGame + 2, bytes);
    const auto boxes = GameFileRefusalBoxes(bytes, kGame + 2, ahead);
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(std::string(boxes[0].first), "This file would take back a game :");
    EXPECT_EQ(std::string(boxes[1].first),
              "Game " + std::to_string(kGame) + " of " + DateOf(m_day) + ", " + Nickname(1) + " at " + Nickname(2) + ",");
}

}  // namespace

// Both copies finish the season; one moves on to the next and plays its
// first game there. The copy left in the old season is told what the file
// is, with the season it was written in, and to take the moved copy's
// league folder; the folder stays as it was. Followed, the advice joins the
// copies: the moved copy's folder as the move left it, the file comes in,
// and both copies are the same.
TEST_F(TwoCopies, TheCopyLeftInTheOldSeasonIsToldToTakeTheMovedCopysFolder) {
    g_league->m_seasonOver = 1;
    KeepLeague();
    const int year = g_league->m_year;
    const fs::path moved = m_folder.parent_path() / "moved";
    // The first copy moves on, as it is told keeps its folder for the
    // others, and plays a game of the new season.
    OpenCopy();
    CrtSrand(21);
    EXPECT_THROW(g_league->ProceedToNextYear(), CScriptExhausted);
    ASSERT_EQ(g_league->m_year, year + 1);
    PutTodaysGames();
    SavePlayers();
    InCallerSave([&] { g_league->Save(); });
    fs::remove_all(moved);
    fs::copy(m_folder, moved, fs::copy_options::recursive);
    CrtSrand(3);
    const std::string file = PlayFirstGameOf(m_day, kGame);
    ASSERT_FALSE(file.empty());
    SavePlayers();
    const auto a = ComparedWithTheLeague();
    const int newDay = m_day;

    // The second copy, its season over, judges the file.
    OpenCopy();
    ASSERT_TRUE(g_league->m_seasonOver);
    const int oldDay = g_league->m_currentDay;
    const std::vector<unsigned char> bytes(file.begin(), file.end());
    CraftedGame::WriteFile(kGame, bytes);
    const auto boxes = GameFileRefusalBoxes(bytes, kGame, oldDay);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(std::string(boxes[0].first), "This file is of the next season :");
    EXPECT_EQ(std::string(boxes[1].first), "Its copy moved on to " + std::to_string(year + 1) + " : this copy");
    EXPECT_EQ(std::string(boxes[1].second), "takes that copy's league folder, then plays on.");
    const auto before = LeagueFiles();
    backend.Key(VK_RETURN).Key(VK_RETURN);
    ImportGameResult(kGame, false, oldDay);
    EXPECT_TRUE(backend.ScriptDone());
    EXPECT_TRUE(MessageBoxShows(boxes[1].first.c_str(), boxes[1].second.c_str()));
    EXPECT_TRUE(LeagueFiles() == before);
    // A man of the file whom this copy has never seen, as a rookie of the
    // moved copy's draft: the same.
    std::vector<unsigned char> withRookie = bytes;
    int32_t men = 0;
    CRecordDecoder(withRookie.data() + kTeamBytes, 4).Field(0, men);
    const int rookie = g_allPlayers.GetSize() + 1;
    const size_t idAt = kTeamBytes + 4 + 1958, lineIdAt = kTeamBytes + 4 + static_cast<size_t>(men) * kPlayerBytes + 112;
    withRookie[idAt] = static_cast<unsigned char>(rookie & 0xFF);
    withRookie[idAt + 1] = static_cast<unsigned char>(rookie >> 8);
    withRookie[lineIdAt] = static_cast<unsigned char>(rookie & 0xFF);
    withRookie[lineIdAt + 1] = static_cast<unsigned char>(rookie >> 8);
    SealExchangeBytes(withRookie);
    EXPECT_TRUE(GameFileRefusalBoxes(withRookie, kGame, oldDay) == boxes);

    // The advice followed.
    TakeFolder(moved);
    ASSERT_EQ(m_day, newDay);
    ASSERT_NO_FATAL_FAILURE(ExpectTaken(bytes));
    ExpectTheSame(a, ComparedWithTheLeague());
}

// A file of a copy some days ahead of this one names the day that copy had
// ended, the same on every day this copy ends on its way there.
TEST_F(TwoCopies, AFileOfACopyDaysAheadNamesTheDayItsCopyHadEnded) {
    KeepLeague();
    OpenCopy();
    CrtSrand(3);
    std::string file = PlayFirstGameOf(m_day, kGame);
    ASSERT_GE(file.size(), TrailerAt(file) + CExchangeTrailer::kSize);
    // Its copy stood on m_day + 6: it had ended m_day + 5.
    const size_t writtenAt = TrailerAt(file) + 21;
    const int written = m_day + 6;
    file[writtenAt] = static_cast<char>(written & 0xFF);
    file[writtenAt + 1] = static_cast<char>(written >> 8);
    std::vector<unsigned char> bytes(file.begin(), file.end());
    SealExchangeBytes(bytes);
    OpenCopy();
    for (int here = m_day; here < m_day + 3; ++here) {
        SCOPED_TRACE("this copy on day " + std::to_string(here));
        g_league->m_currentDay = here;
        const auto boxes = GameFileRefusalBoxes(bytes, kGame, m_day);
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_EQ(std::string(boxes[0].first), "This file was written on a later day :");
        EXPECT_EQ(std::string(boxes[1].first), "Its copy had ended " + DateOf(m_day + 5) + " : import it");
    }
}

// The copy left in the old season is told the same of a team file of the
// moved copy as of its game files, also where the club holds a rookie of
// that copy's draft; the folder stays as it was.
TEST_F(TwoCopies, TheCopyLeftInTheOldSeasonIsToldItsStepForATeamFileToo) {
    g_league->m_seasonOver = 1;
    // A season played: the clubs drew their crowds and earned.
    for (int number = 1; number <= g_league->m_teamCount; ++number) {
        CTeam team;
        team.Load(number);
        team.m_attendance = 1000000 + 1000 * number;
        team.m_attendanceRevenue = 7 * team.m_attendance;
        team.m_broadcastRevenue = 3000000 + number;
        team.m_merchandisingRevenue = 800000 + number;
        InCallerSave([&] { team.Save(number); });
    }
    KeepLeague();
    const int year = g_league->m_year;
    OpenCopy();
    CrtSrand(21);
    EXPECT_THROW(g_league->ProceedToNextYear(), CScriptExhausted);
    ASSERT_EQ(g_league->m_year, year + 1);
    CTeam moved;
    moved.Load(1);
    backend.Key(VK_RETURN);  // "Export done :"
    moved.Export();
    ASSERT_TRUE(backend.ScriptDone());
    const std::string file = Read("EXPIMP\\TEAM1.EXP");
    ASSERT_GT(file.size(), static_cast<size_t>(kTeamBytes));
    // The same club holding a man this copy has never numbered.
    std::vector<unsigned char> withRookie(file.begin(), file.end());
    const size_t slotAt = 2038 + 2 * (CTeam::kOrganizationSlots - 1);
    const int rookie = g_allPlayers.GetSize() + 1;
    withRookie[slotAt] = static_cast<unsigned char>(rookie & 0xFF);
    withRookie[slotAt + 1] = static_cast<unsigned char>(rookie >> 8);
    SealExchangeBytes(withRookie);
    for (const std::string& sent : {file, std::string(withRookie.begin(), withRookie.end())}) {
        OpenCopy();
        ASSERT_TRUE(g_league->m_seasonOver);
        {
            std::ofstream out(m_folder / "EXPIMP" / "TEAM1.EXP", std::ios::binary | std::ios::trunc);
            out.write(sent.data(), static_cast<std::streamsize>(sent.size()));
        }
        const auto before = LeagueFiles();
        CTeam here;
        here.Load(1);
        backend.Key(VK_RETURN).Key(VK_RETURN);
        here.Import();
        EXPECT_TRUE(backend.ScriptDone());
        EXPECT_TRUE(MessageBoxShows(("Its copy moved on to " + std::to_string(year + 1) + " : this copy").c_str(),
                                    "takes that copy's league folder, then plays on."));
        InCallerSave([&] { here.Save(1); });  // as its screen does when it closes
        EXPECT_TRUE(LeagueFiles() == before);
    }
}

// A file without its check, four figures of a man's row of an earlier game
// both copies hold lost to zeros: it is damaged, and said so, never sent
// to take the other copy's folder for a game it would take back. The same
// file whole goes in.
TEST_F(TwoCopies, AFileWithoutItsCheckAndADamagedLogRowIsSaidDamaged) {
    const int before = m_day - 1;
    PutGame(before, 0, kGame + 5, 1, 2);
    {
        CScheduleDay record;
        record.Load(before);
        record.m_games[0].m_played = 1;
        record.m_games[0].m_visitorRuns = 3;
        record.m_games[0].m_homeRuns = 2;
        InCallerSave([&] { record.Save(before); });
    }
    CScheduleDay earlier;
    earlier.Load(before);
    for (int side = 0; side < 2; ++side) {
        CTeam team;
        team.Load(m_teams[side]);
        for (uint16_t id : team.m_organization) {
            if (id == 0) continue;
            CBattingLogRow row;
            row.m_battingSpot = 3;
            row.m_atBats = 4;
            row.m_runs = 1;
            row.m_hits = 2;
            row.m_opponent = static_cast<uint8_t>(m_teams[1 - side]);
            row.m_day = static_cast<uint8_t>(earlier.m_dayOfMonth);
            row.m_month = static_cast<uint8_t>(earlier.m_month);
            g_allPlayers[id - 1]->AppendBattingLogRow(row);
        }
    }
    KeepLeague();
    OpenCopy();
    CrtSrand(3);
    const std::string file = PlayFirstGameOf(m_day, kGame);
    ASSERT_FALSE(file.empty());
    std::string unchecked = file;
    std::fill(unchecked.begin() + kExchangeSealAt, unchecked.begin() + kExchangeSealAt + kExchangeSealBytes, '\0');
    // The first man of the away club with both games in his log.
    int32_t men = 0;
    CRecordDecoder(reinterpret_cast<const unsigned char*>(file.data()) + kTeamBytes, 4).Field(0, men);
    std::string damaged = unchecked;
    bool found = false;
    for (int i = 0; i < men && !found; ++i) {
        const size_t at = kTeamBytes + 4 + static_cast<size_t>(i) * kPlayerBytes;
        CPlayer sent;
        sent.ReadRecordBytes(reinterpret_cast<const unsigned char*>(file.data()) + at);
        if (sent.BattingLogCount() < 2) continue;
        // His at-bats, runs, hits and runs batted in of that game.
        std::fill(damaged.begin() + static_cast<long>(at) + 7041, damaged.begin() + static_cast<long>(at) + 7045, '\0');
        found = true;
    }
    ASSERT_TRUE(found);
    OpenCopy();
    const std::vector<unsigned char> bytes(damaged.begin(), damaged.end());
    CraftedGame::WriteFile(kGame, bytes);
    const auto boxes = GameFileRefusalBoxes(bytes, kGame, m_day);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(std::string(boxes[0].first), "This file is damaged :");
    EXPECT_EQ(std::string(boxes[1].first), "It is not as its copy wrote it : copy");
    const auto held = LeagueFiles();
    backend.Key(VK_RETURN).Key(VK_RETURN);
    ImportGameResult(kGame, false, m_day);
    EXPECT_TRUE(backend.ScriptDone());
    EXPECT_TRUE(LeagueFiles() == held);
    ASSERT_NO_FATAL_FAILURE(ExpectTaken(std::vector<unsigned char>(unchecked.begin(), unchecked.end())));
}

namespace {

// A club's team file written after its copy played the club's game of the
// day comes to the other copy before the game's file or after it: taken
// either way (what the game changed of the club is the game file's to
// bring), and the two copies are one league. Games of four seeds, the last
// watched.
TEST_F(TwoCopies, ATeamFileWrittenAfterItsCopysGameIsTakenBeforeOrAfterTheGame) {
    KeepLeague();
    for (unsigned seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        PlayInA(seed, seed == 4);
        if (HasFatalFailure()) return;
        CTeam club;
        club.Load(1);
        backend.Key(VK_RETURN);  // "Export done :"
        club.Export();
        EXPECT_TRUE(backend.ScriptDone());
        const auto played = Compared();
        const std::string file = Read("EXPIMP\\TEAM1.EXP");
        for (bool teamFileFirst : {true, false}) {
            SCOPED_TRACE(teamFileFirst ? "the team file first" : "the game's file first");
            OpenCopy();
            auto takeTeamFile = [&] {
                std::ofstream(ResolvePath(g_appFolder + g_leagueFolder + "\\EXPIMP\\TEAM1.EXP"),
                              std::ios::binary | std::ios::trunc)
                    << file;
                CTeam here;
                here.Load(1);
                backend.Key(VK_RETURN);  // "Import done !"
                here.Import();
                EXPECT_TRUE(backend.ScriptDone());
                EXPECT_TRUE(MessageBoxShows("Import done !", MessagePathLine("", here.ExchangeFilePath()).str().c_str()));
            };
            if (teamFileFirst) takeTeamFile();
            CraftedGame::WriteFile(m_game, std::vector<unsigned char>(m_file.begin(), m_file.end()));
            backend.Key(VK_RETURN);  // "Import complete !"
            ImportGameResult(m_game, true, m_day);
            EXPECT_TRUE(backend.ScriptDone()) << "the game's import was refused";
            if (!teamFileFirst) takeTeamFile();
            ExpectTheSame(played, Compared());
        }
    }
}

}  // namespace
