#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>

#include "data/Startup.h"
#include "game/Game.h"
#include "gamescreen/BoxScoreViewer.h"
#include "platform/files/SaveUnit.h"
#include "scorebook/GameNotes.h"
#include "tests/exchange/ExchangeFixture.h"

namespace fs = std::filesystem;

namespace {

CRecordBook LoadBook() {
    CRecordBook book;
    book.Load();
    return book;
}

int32_t Int32At(const std::string& bytes, size_t at) {
    int32_t v = 0;
    CRecordDecoder(reinterpret_cast<const unsigned char*>(bytes.data()) + at, 4).Field(0, v);
    return v;
}

}  // namespace

// A game played and exported by the engine in one copy of the league is
// imported into a second copy made from the same files before the game.
TEST_F(ExchangeTest, AGameExportedByTheEngineLandsInAnotherCopy) {
    const int day = g_league->m_currentDay;
    PutGame(day, 0, 7, 2, 1);
    PutGame(day, 1, 8, 4, 3);
    // Every player of the two teams stands one hit short of 2000, his past
    // hits all in his first season: a man past 2000 already would otherwise
    // need fewer than none there.
    InCallerSave([] {
        for (int team : {1, 2}) {
            CTeam t;
            t.Load(team);
            for (uint16_t id : t.m_organization) {
                if (id == 0) continue;
                CPlayer* p = g_allPlayers[id - 1];
                for (CBattingHistoryRow& row : p->m_battingHistory) row.m_hits = 0;
                p->m_battingHistory[0].m_hits = static_cast<uint16_t>(1999 - p->m_seasonBatting.m_hits);
                ASSERT_EQ(p->CareerHits(), 1999) << id;
                p->Save(id);
            }
        }
        g_league->Save();
    });
    const fs::path folder = ResolvePath(g_appFolder + g_leagueFolder);
    const fs::path copy = folder.parent_path() / "copy";
    fs::copy(folder, copy, fs::copy_options::recursive);

    // The machine that plays: a counted game, exported at its end.
    CrtSrand(11);
    {
        CCallerSave day;  // the save of the day the game is played on
        CGame game(2, 1, true, false, 7);
        ASSERT_TRUE(game.m_readyToPlay);
        game.PlayGame();
        ASSERT_TRUE(game.m_gameOver);
        backend.Key(VK_RETURN);  // "Export the results to a file ?": Yes
        backend.Key(VK_RETURN);  // "Results saved to"
    }
    ClearGameNotes();
    ASSERT_TRUE(backend.ScriptDone());
    const std::string file = Read("EXPIMP\\GAME7.EXP");
    ASSERT_GT(file.size(), 2u * 3004u + 24u);

    // The other machine: the league as it was before the game, and the file.
    fs::remove_all(folder);
    fs::copy(copy, folder, fs::copy_options::recursive);
    CraftedGame::WriteFile(7, std::vector<unsigned char>(file.begin(), file.end()));
    g_league->Load();
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) g_allPlayers[i]->Load(i + 1);
    const std::string otherTeams = Read("Teams.dat");

    backend.Key(VK_RETURN);  // "Import complete !"
    ImportGameResult(7, true, day);
    EXPECT_TRUE(backend.ScriptDone());
    EXPECT_EQ(g_importedGameLines[0].GetSize() + g_importedGameLines[1].GetSize(), 0);

    // Walk the file: every record landed in players.dat and in memory.
    const std::string players = Read("players.dat");
    const std::string teams = Read("Teams.dat");
    size_t at = 0;
    CExchangeTrailer trailer;
    std::vector<CGameExchangeLine> lines[2];
    for (int side = 0; side < 2; ++side) {
        CTeam sent;
        DecodeRecord(sent, reinterpret_cast<const unsigned char*>(file.data()) + at, 3000);
        EXPECT_EQ(sent.m_number, side == 0 ? 1 : 2);
        // The team record as sent, but for the news memos the import's news
        // set and the file's check, which the first record carries.
        const std::string stored = teams.substr(sent.m_number * 3000, 3000);
        std::string record = file.substr(at, 3000);
        if (side == 0) std::fill(record.begin() + 305, record.begin() + 313, '\0');
        EXPECT_TRUE(stored.substr(0, 2980) == record.substr(0, 2980));
        EXPECT_TRUE(stored.substr(2988) == file.substr(at + 2988, 12));
        EXPECT_FALSE(stored.substr(0, 2980) == otherTeams.substr(sent.m_number * 3000, 2980));
        const int n = Int32At(file, at + 3000);
        ASSERT_GT(n, 20);
        at += 3004;
        for (int i = 0; i < n; ++i) {
            const std::string record = file.substr(at + i * 11736, 11736);
            int16_t id = 0;
            CRecordDecoder(reinterpret_cast<const unsigned char*>(record.data()), 11736).Field(1958, id);
            ASSERT_TRUE(id >= 1 && id <= g_allPlayers.GetSize());
            EXPECT_TRUE(players.substr(static_cast<size_t>(id) * 11736, 11736) == record) << id;
            const auto inMemory = g_allPlayers[id - 1]->RecordBytes();
            EXPECT_TRUE(std::string(inMemory.begin(), inMemory.end()) == record) << id;
        }
        at += n * 11736;
        for (int i = 0; i < n; ++i) {
            CGameExchangeLine line;
            DecodeRecord(line, reinterpret_cast<const unsigned char*>(file.data()) + at + i * 128, 128);
            lines[side].push_back(line);
        }
        at += n * 128;
    }
    DecodeRecord(trailer, reinterpret_cast<const unsigned char*>(file.data()) + at, 24);

    // The result is in the slot; the day is not over while game 8 waits.
    const CScheduledGame slot = Slot(day, 0);
    EXPECT_EQ(slot.m_played, 1);
    EXPECT_EQ(slot.m_homeRuns, trailer.m_homeRuns);
    EXPECT_EQ(slot.m_visitorRuns, trailer.m_awayRuns);
    EXPECT_EQ(slot.m_innings, trailer.m_inningsPlayed);
    EXPECT_EQ(slot.m_winningPitcher, trailer.m_winningPitcherId);
    EXPECT_EQ(slot.m_losingPitcher, trailer.m_losingPitcherId);
    EXPECT_NE(trailer.m_winningPitcherId, 0);
    EXPECT_EQ(Slot(day, 1).m_played, 0);
    EXPECT_EQ(g_league->m_currentDay, day);

    // Every batter with a hit reached 2000, away team first, in file order.
    std::vector<std::string> expected;
    for (int side = 0; side < 2; ++side)
        for (const CGameExchangeLine& line : lines[side])
            if (line.m_battingLine.m_hits > 0)
                expected.push_back("1    " + Abbreviation(side == 0 ? 1 : 2) + ": " +
                                   Name(g_allPlayers[line.m_playerId - 1]) + " gets his 2000th career hit !!");
    ASSERT_FALSE(expected.empty());
    std::vector<std::string> milestones;
    for (const std::string& line : News("news\\lnews.txt"))
        if (line.find("career hit") != std::string::npos) milestones.push_back(line);
    EXPECT_EQ(milestones, expected);

    // The record book: each team's at-bats record is the highest season
    // at-bats of its batters, held by the last of them in the file to reach it.
    const CRecordBook book = LoadBook();
    for (int side = 0; side < 2; ++side) {
        int best = 0, holder = 0;
        for (const CGameExchangeLine& line : lines[side]) {
            if (line.m_battingLine.m_atBats == 0) continue;
            const int v = g_allPlayers[line.m_playerId - 1]->m_seasonBatting.m_atBats;
            if (v >= best) best = v, holder = line.m_playerId;
        }
        const CRecordEntry& entry = book.m_teamRecords[side == 0 ? 0 : 1][REC_AT_BATS];
        EXPECT_EQ(entry.m_value, best);
        EXPECT_EQ(entry.m_holderId, holder);
        EXPECT_EQ(std::string(entry.m_teamName, strnlen(entry.m_teamName, 20)), City(side == 0 ? 1 : 2).substr(0, 20));
    }
}

// Every damage to a sound file is refused with a message, before anything is
// written: files, the player array and the import's lists stay as they were.
TEST_F(ExchangeTest, DamagedFilesChangeNothing) {
    const int day = g_league->m_currentDay;
    PutGame(day, 0, 3, 2, 1);
    CraftedGame game(1, 2);
    for (int side = 0; side < 2; ++side)
        for (int slot = 0; slot < 3; ++slot) {
            CPlayer* p = g_allPlayers[CraftedGame::Member(side == 0 ? 1 : 2, slot) - 1];
            game.Add(side, p).m_battingLine.m_atBats = 4;  // written with the game's at-bats in his lines
        }
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) g_allPlayers[i]->Load(i + 1);
    // Without its check: the checks of its fields come first.
    const std::vector<unsigned char> sound = game.UncheckedBytes();
    const size_t homeAt = 3004 + 3 * (11736 + 128);
    const size_t firstPlayer = 3004;
    const size_t firstLine = 3004 + 3 * 11736;
    const int players = g_allPlayers.GetSize();

    auto put32 = [](std::vector<unsigned char>& b, size_t at, int32_t v) {
        for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(static_cast<uint32_t>(v) >> (8 * i));
    };
    auto put16 = [](std::vector<unsigned char>& b, size_t at, int16_t v) {
        b[at] = static_cast<unsigned char>(v & 0xFF);
        b[at + 1] = static_cast<unsigned char>((v >> 8) & 0xFF);
    };
    struct Damage {
        const char* what;
        std::function<void(std::vector<unsigned char>&)> apply;
    };
    const std::vector<Damage> damages = {
        {"empty", [](auto& b) { b.clear(); }},
        {"cut inside the first team record", [](auto& b) { b.resize(2999); }},
        {"cut inside a player record", [&](auto& b) { b.resize(firstPlayer + 5000); }},
        {"cut inside the home lines", [&](auto& b) { b.resize(b.size() - 24 - 60); }},
        {"cut inside the trailer", [](auto& b) { b.resize(b.size() - 1); }},
        {"away team number 0", [](auto& b) { b[405] = 0; }},
        {"home team number beyond the league", [&](auto& b) { b[homeAt + 405] = 5; }},
        {"both teams one number", [&](auto& b) { b[homeAt + 405] = 1; }},
        {"sub-league 2", [](auto& b) { b[2037] = 2; }},
        {"negative player count", [&](auto& b) { put32(b, 3000, -1); }},
        {"player count past the file", [&](auto& b) { put32(b, 3000, 4); }},
        {"huge player count", [&](auto& b) { put32(b, 3000, 0x7FFFFFFF); }},
        {"player id 0", [&](auto& b) { put16(b, firstPlayer + 1958, 0); }},
        {"player id past the array", [&](auto& b) { put16(b, firstPlayer + 1958, static_cast<int16_t>(players + 1)); }},
        {"negative player id", [&](auto& b) { put16(b, firstPlayer + 11736 + 1958, -3); }},
        {"line of another player", [&](auto& b) { put32(b, firstLine + 112, b[firstLine + 112] % players + 1); }},
        {"winning pitcher past the array", [&](auto& b) { put32(b, b.size() - 24 + 8, players + 1); }},
        {"organisation id past the array", [](auto& b) { b[2038] = 0xFF, b[2039] = 0x7F; }},
        // One changed byte of a value: the top byte of a pitching rating's
        // average against (a double), a ticket price.
        {"rating out of range", [&](auto& b) { b[firstPlayer + 11736 + 3152 + 8 + 7] = 0x7F; }},
        {"rating not a number", [&](auto& b) { b[firstPlayer + 3152 + 8 + 7] = 0x7F, b[firstPlayer + 3152 + 8 + 6] = 0xF8; }},
        {"position rating 9", [&](auto& b) { b[firstPlayer + 2098 + 6] = 9; }},
        {"ticket price of a million", [&](auto& b) { b[homeAt + 2022] = 0x12; }},
        {"garbage", [](auto& b) {
             unsigned x = 12345;
             for (auto& c : b) c = static_cast<unsigned char>((x = x * 1103515245 + 12345) >> 16);
         }},
        {"garbage of its own length", [](auto& b) {
             std::vector<unsigned char> g(b.size());
             for (size_t i = 0; i < g.size(); ++i) g[i] = static_cast<unsigned char>(i * 7 + 3);
             b = g;
         }},
    };

    std::vector<std::vector<unsigned char>> memory;
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) memory.push_back(g_allPlayers[i]->RecordBytes());
    const std::string playersDat = Read("players.dat"), teamsDat = Read("Teams.dat"), schedule = Read("schedule.dat");
    bool shot = false;
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.what);
        std::vector<unsigned char> bytes = sound;
        damage.apply(bytes);
        CraftedGame::WriteFile(3, bytes);
        g_importedGameLines[0].Add(new CGameExchangeLine);  // left over from nowhere: emptied all the same
        // A file refused as damaged has what to do in a second box.
        for (size_t box = 0; box < GameFileRefusalBoxes(bytes, 3, day).size(); ++box) backend.Key(VK_RETURN);
        if (!shot) {
            // Look once at the box that refuses the file.
            DrawBackgroundScreen();
        }
        ImportGameResult(3, false, day);
        EXPECT_TRUE(backend.ScriptDone());  // the refusal was shown, nothing more
        if (!shot) {
            Screenshot("exchange_refused_file");
            shot = true;
        }
        EXPECT_TRUE(Read("players.dat") == playersDat);
        EXPECT_TRUE(Read("Teams.dat") == teamsDat);
        EXPECT_TRUE(Read("schedule.dat") == schedule);
        EXPECT_EQ(Read("records.dat"), "");
        EXPECT_EQ(Read("news\\lnews.txt"), "");
        for (int i = 0; i < g_allPlayers.GetSize(); ++i) EXPECT_TRUE(g_allPlayers[i]->RecordBytes() == memory[i]) << i;
        EXPECT_EQ(g_importedGameLines[0].GetSize() + g_importedGameLines[1].GetSize(), 0);
    }

    // The sound file itself goes in, whole as its copy wrote it before files
    // carried their check; bytes left behind the trailer by an earlier,
    // longer export are not looked at.
    CraftedGame whole(1, 2);
    const int atBats = g_allPlayers[CraftedGame::Member(1, 0) - 1]->m_seasonBatting.m_atBats;
    for (int side = 0; side < 2; ++side)
        for (int slot = 0; slot < 3; ++slot) {
            CPlayer* p = g_allPlayers[CraftedGame::Member(side == 0 ? 1 : 2, slot) - 1];
            p->m_battingVsRight.m_atBats += 4;
            whole.Add(side, p).m_battingLine.m_atBats = 4;
        }
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) g_allPlayers[i]->Load(i + 1);
    whole.AddTheRestOfTheClubs();
    std::vector<unsigned char> tailed = whole.UncheckedBytes();
    tailed.insert(tailed.end(), 500, 0xAB);
    CraftedGame::WriteFile(3, tailed);
    backend.Key(VK_RETURN);
    ImportGameResult(3, true, day);
    EXPECT_TRUE(backend.ScriptDone());
    EXPECT_EQ(Slot(day, 0).m_played, 1);
    EXPECT_EQ(g_allPlayers[CraftedGame::Member(1, 0) - 1]->m_seasonBatting.m_atBats, atBats + 4);
}

TEST_F(ExchangeTest, AMissingFileIsReportedWhateverTheFlagSays) {
    const int day = g_league->m_currentDay;
    PutGame(day, 0, 12, 2, 1);
    const std::string schedule = Read("schedule.dat");
    backend.Key(VK_RETURN);
    ImportGameResult(12, false, day);
    EXPECT_TRUE(backend.ScriptDone());
    EXPECT_TRUE(Read("schedule.dat") == schedule);
    EXPECT_EQ(g_league->m_currentDay, day);
}

// The day's slots and the end of the day.
TEST_F(ExchangeTest, TheLastGameOfTheCurrentDayEndsItOnce) {
    const int day = g_league->m_currentDay;
    PutGame(day, 0, 5, 2, 1);
    PutGame(day, 3, 6, 4, 3);
    CraftedGame first(1, 2), second(3, 4);
    first.Add(0, g_allPlayers[CraftedGame::Member(1, 0) - 1]);
    second.Add(1, g_allPlayers[CraftedGame::Member(4, 0) - 1]);
    second.trailer.m_awayRuns = 2;
    second.trailer.m_homeRuns = 3;
    second.trailer.m_inningsPlayed = 9;
    first.Write(5);
    second.Write(6);

    // Shown on another day, the import fills that day and never ends one.
    PutGame(day + 1, 0, 5, 2, 1);
    ImportGameResult(5, false, day + 1);
    EXPECT_EQ(Slot(day + 1, 0).m_played, 1);
    EXPECT_EQ(g_league->m_currentDay, day);

    // The game's file as its copy writes it against the records as they
    // now stand.
    CraftedGame again(1, 2);
    again.Add(0, g_allPlayers[CraftedGame::Member(1, 0) - 1]);
    again.Write(5);
    ImportGameResult(5, false, day);
    EXPECT_EQ(g_league->m_currentDay, day);
    // The next day's only game is in already: nothing but Sim Day ends it,
    // and the copy is told so.
    backend.Key(VK_RETURN);
    ImportGameResult(6, false, day);
    EXPECT_TRUE(backend.ScriptDone());
    EXPECT_EQ(g_league->m_currentDay, day + 1);
    EXPECT_EQ(Slot(day, 3).m_played, 1);
    EXPECT_EQ(Slot(day, 3).m_homeRuns, 3);
    EXPECT_EQ(Slot(day, 3).m_visitorRuns, 2);
}

TEST_F(ExchangeTest, ImportAllTakesTheUnplayedGamesAndARestartIsReported) {
    const int day = g_league->m_currentDay;
    PutGame(day, 0, 5, 2, 1);
    PutGame(day, 1, 6, 4, 3);
    PutGame(day, 2, 9, 3, 1);
    {
        CScheduleDay record;
        record.Load(day);
        record.m_games[2].m_played = 1;  // imported before: its file is not read again
        record.m_games[2].m_homeRuns = 42;
        InCallerSave([&] { record.Save(day); });
    }
    CraftedGame first(1, 2), second(3, 4);
    first.trailer.m_restarted = 1;
    first.Write(5);
    second.Write(6);
    // Game 9 has no file; a missing file would show one more box.
    backend.Key(VK_RETURN);  // "The game ... @ ..." / "was RESTARTED !!!"
    backend.Key(VK_RETURN);  // "All found games have" / "been imported !"
    ImportAllGameResults(day);
    EXPECT_TRUE(backend.ScriptDone());
    EXPECT_EQ(Slot(day, 0).m_played, 1);
    EXPECT_EQ(Slot(day, 1).m_played, 1);
    EXPECT_EQ(Slot(day, 2).m_homeRuns, 42);
    EXPECT_EQ(g_league->m_currentDay, day + 1);
}

TEST_F(ExchangeTest, APostseasonTieCreditsTheHomeTeam) {
    const int day = g_league->m_currentDay;
    g_league->m_inPostseason = 1;
    g_league->m_playoffRound = 1;
    g_league->m_seriesTeams[0][0] = 2;
    g_league->m_seriesTeams[0][1] = 1;
    PutGame(day, 0, 5, 2, 1);
    CraftedGame game(1, 2);
    game.trailer.m_awayRuns = 4;
    game.trailer.m_homeRuns = 4;
    game.Write(5);
    ImportGameResult(5, false, day);
    EXPECT_EQ(g_league->m_seriesWins[0][0], 1);
    EXPECT_EQ(g_league->m_seriesWins[0][1], 0);
    g_league->m_inPostseason = 0;
}

// Only the stored record of a player changes; his state in a game stays.
TEST_F(ExchangeTest, APlayerKeepsHisInGameState) {
    const int day = g_league->m_currentDay;
    CPlayer* p = g_allPlayers[CraftedGame::Member(1, 0) - 1];
    CraftedGame game(1, 2);
    p->m_seasonBatting.m_homeRuns = 0;
    CBattingLine& line = game.Add(0, p).m_battingLine;
    line.m_atBats = line.m_hits = line.m_homeRuns = 17;  // the file's season is the game's
    p->m_gameBatting.m_hits = 3;
    p->m_pitchCount = 77;
    PutGame(day, 0, 5, 2, 1);
    game.Write(5);
    ImportGameResult(5, false, day);
    EXPECT_EQ(p->m_seasonBatting.m_homeRuns, 17);
    EXPECT_EQ(p->m_gameBatting.m_hits, 3);
    EXPECT_EQ(p->m_pitchCount, 77);
    EXPECT_EQ(g_importedGameLines[0].GetSize(), 0);
}

namespace {

// The bytes of a file of another league folder of the program folder.
std::string FolderFile(const char* folder, const char* name) {
    std::ifstream in(ResolvePath(g_appFolder + folder + "\\" + name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A game file as the copy of another league folder would write it: its two
// teams' records and the first players of their organisations.
CraftedGame GameOfFolder(const char* folder, int away, int home, int players) {
    CraftedGame game(away, home);
    const std::string teams = FolderFile(folder, "Teams.dat");
    const std::string records = FolderFile(folder, "players.dat");
    const int numbers[2] = {away, home};
    for (int side = 0; side < 2; ++side) {
        const std::string team = teams.substr(static_cast<size_t>(numbers[side]) * 3000, 3000);
        game.teams[side].assign(team.begin(), team.end());
        CTeam decoded;
        DecodeRecord(decoded, game.teams[side].data(), 3000);
        for (int k = 0; k < players; ++k) {
            const int id = decoded.m_organization[k];
            const std::string record = records.substr(static_cast<size_t>(id) * 11736, 11736);
            game.players[side].emplace_back(record.begin(), record.end());
            CGameExchangeLine line;
            line.m_playerId = id;
            line.m_battingLine.m_atBats = 4;
            game.lines[side].push_back(line);
        }
    }
    return game;
}

}  // namespace

// A sound file that is not this game's result in this league: of another
// league (a second small league of the program folder, with the same team
// numbers and player ids), or of another game of this league copied under
// this game's name. Each is refused with the reason before anything is
// written; a player moved to another team by a trade still goes in, and the
// imported game's box score and log say where they are kept.
TEST_F(ExchangeTest, AFileOfAnotherLeagueOrAnotherGameIsRefused) {
    CLeaguePlan otherPlan = CBuiltLeague::SmallPlan(99);
    otherPlan.folder = "OTHER.LG";
    ASSERT_TRUE(BuildLeague(otherPlan));

    const int day = g_league->m_currentDay;
    PutGame(day, 0, 1, 4, 3);  // game 1: team 3 at team 4
    PutGame(day, 1, 4, 2, 1);  // game 4: team 1 at team 2
    // Game 4's players, one of them a man of team 3 whom a trade sent to
    // team 1 in the copy that played the game.
    auto ownGame = [] {
        CraftedGame game(1, 2);
        for (int side = 0; side < 2; ++side)
            for (int k = 0; k < 3; ++k)
                game.Add(side, g_allPlayers[CraftedGame::Member(side == 0 ? 1 : 2, k) - 1]).m_battingLine.m_atBats = 4;
        return game;
    };
    const int traded = CraftedGame::Member(3, 0);

    struct Case {
        const char* what;
        std::function<std::vector<unsigned char>()> file;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"another league's game of other teams", [] { return GameOfFolder("OTHER.LG", 3, 4, 3).Bytes(); },
         "The teams are not this game's :"},
        {"another league's game of the slot's teams", [] { return GameOfFolder("OTHER.LG", 1, 2, 3).Bytes(); },
         "The players are not this league's :"},
        {"game 1's file under game 4's name",
         [] {
             CraftedGame game(3, 4);
             game.Add(0, g_allPlayers[CraftedGame::Member(3, 0) - 1]);
             game.Add(1, g_allPlayers[CraftedGame::Member(4, 0) - 1]);
             return game.Bytes();
         },
         "The teams are not this game's :"},
        {"home and away the other way round", [] { return CraftedGame(2, 1).Bytes(); },
         "The teams are not this game's :"},
        {"a player of another birth date",
         [&] {
             CraftedGame game = ownGame();
             CPlayer other;
             other.ReadRecordBytes(g_allPlayers[CraftedGame::Member(2, 1) - 1]->RecordBytes().data());
             other.m_birthDay = static_cast<int16_t>(other.m_birthDay % 28 + 1);
             game.players[1][1] = other.RecordBytes();
             return game.Bytes();
         },
         "The players are not this league's :"},
        {"a player of another name",
         [&] {
             CraftedGame game = ownGame();
             CPlayer other;
             other.ReadRecordBytes(g_allPlayers[CraftedGame::Member(1, 2) - 1]->RecordBytes().data());
             other.m_lastName[0] = other.m_lastName[0] == 'Q' ? 'Z' : 'Q';
             game.players[0][2] = other.RecordBytes();
             return game.Bytes();
         },
         "The players are not this league's :"},
    };

    // The other league is not this one: the same ids name other men.
    const std::string otherPlayers = FolderFile("OTHER.LG", "players.dat");
    CPlayer stranger;
    stranger.ReadRecordBytes(reinterpret_cast<const unsigned char*>(otherPlayers.data()) +
                             static_cast<size_t>(CraftedGame::Member(1, 0)) * 11736);
    ASSERT_NE(Name(&stranger), Name(g_allPlayers[CraftedGame::Member(1, 0) - 1]));

    std::vector<std::vector<unsigned char>> memory;
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) memory.push_back(g_allPlayers[i]->RecordBytes());
    bool shot = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<unsigned char> bytes = c.file();
        ASSERT_TRUE(IsSoundGameExchangeFile(bytes)) << "a sound file, refused only for whose it is";
        const char* reason = GameFileRefusal(bytes, 4, day);
        ASSERT_NE(reason, nullptr);
        EXPECT_STREQ(reason, c.reason);
        CraftedGame::WriteFile(4, bytes);
        const auto before = LeagueFiles();
        // The refusal; for another league's men, the first who differs as
        // the file and this league have him.
        const size_t boxes = GameFileRefusalBoxes(bytes, 4, day).size();
        EXPECT_EQ(boxes, std::string(c.reason) == "The players are not this league's :" ? 3u : 1u);
        for (size_t k = 0; k < boxes; ++k) backend.Key(VK_RETURN);
        if (!shot) DrawBackgroundScreen();
        ImportGameResult(4, true, day);
        EXPECT_TRUE(backend.ScriptDone()) << "the refusal alone, no \"Import complete !\"";
        if (!shot) {
            Screenshot("exchange_foreign_file");
            shot = true;
        }
        EXPECT_TRUE(LeagueFiles() == before);
        for (int i = 0; i < g_allPlayers.GetSize(); ++i) EXPECT_TRUE(g_allPlayers[i]->RecordBytes() == memory[i]) << i;
        EXPECT_EQ(g_importedGameLines[0].GetSize() + g_importedGameLines[1].GetSize(), 0);
        EXPECT_EQ(g_league->m_currentDay, day);
    }

    // Not on the day shown: nothing to check the file's teams against.
    CraftedGame::WriteFile(4, ownGame().Bytes());
    EXPECT_STREQ(GameFileRefusal(ownGame().Bytes(), 4, day + 1), "This game is not on this day :");
    backend.Key(VK_RETURN);
    ImportGameResult(4, false, day + 1);
    EXPECT_TRUE(backend.ScriptDone());
    EXPECT_EQ(Slot(day, 1).m_played, 0);

    // The trade: the man of team 3 plays for team 1, whose organisation
    // names him in the copy that played the game and, once the team files of
    // the trade came in, in this copy too. A box score of an earlier
    // season's game 4 is still in the folder.
    {
        std::ofstream stale(ResolvePath(g_appFolder + g_leagueFolder + "\\BOX\\box4.txt"));
        stale << "1Rivals 3 @ Stars 5, last season\n";
    }
    CraftedGame game = ownGame();
    game.Add(0, g_allPlayers[traded - 1]).m_battingLine.m_atBats = 3;
    {
        CTeam away;
        DecodeRecord(away, game.teams[0].data(), 3000);
        for (uint16_t& id : away.m_organization)
            if (id == 0) {
                id = static_cast<uint16_t>(traded);
                break;
            }
        game.teams[0] = EncodeRecord(away, CTeam::kSize);
        InCallerSave([&] { away.Save(1); });
        CTeam giver;
        giver.Load(3);
        for (uint16_t& id : giver.m_organization)
            if (id == traded) id = 0;
        InCallerSave([&] { giver.Save(3); });
    }
    EXPECT_EQ(GameFileRefusal(game.Bytes(), 4, day), nullptr);
    game.Write(4);
    backend.Key(VK_RETURN);  // "Import complete !"
    ImportGameResult(4, true, day);
    EXPECT_TRUE(backend.ScriptDone());
    EXPECT_EQ(Slot(day, 1).m_played, 1);
    EXPECT_EQ(Slot(day, 0).m_played, 0);

    // Box and Log of the imported game, as the schedule screen opens them.
    for (bool box : {true, false}) {
        SCOPED_TRACE(box ? "box score" : "game log");
        CBoxScoreViewer viewer(4, box, box ? "BOX SCORES" : "GAME LOG");
        std::string page;
        for (int i = 0; i < viewer.m_textPage->LineCount(); ++i) page += viewer.m_textPage->m_lines.GetAt(i)->Text();
        EXPECT_NE(page.find("Game 4 was imported from the file GAME4.EXP."), std::string::npos) << page;
        EXPECT_NE(page.find("Its box score and game log are kept by the copy\nof the league that played the game."),
                  std::string::npos)
            << page;
        EXPECT_EQ(page.find("last season"), std::string::npos);
        if (box) Screenshot("exchange_imported_box_score");
    }
}

namespace {

// Puts the league folder's files back as contents holds them, removing the
// others.
void PutLeagueFilesBack(const std::map<std::string, std::string>& contents) {
    const fs::path folder = ResolvePath(g_appFolder + g_leagueFolder);
    std::vector<fs::path> extra;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && !contents.count(fs::relative(entry.path(), folder).string()))
            extra.push_back(entry.path());
    for (const fs::path& path : extra) fs::remove(path);
    for (const auto& [name, bytes] : contents)
        std::ofstream(folder / name, std::ios::binary | std::ios::trunc).write(bytes.data(), bytes.size());
}

// How a child's import ends.
enum class ImportEnd {
    Clean,   // "Import complete !"
    Failed,  // the failed save said, without "Import complete !"
    Killed,  // the system ended it at the first write past the limit
    Other
};

// Runs an import in a child, the file system taking no file past limit bytes
// (none with 0): a write past it fails, or ends the child as a kill would.
// The import's work says whether its saves landed; the child's journal sizes
// come back through journal.
ImportEnd ImportInChild(CHeadlessBackend& backend, rlim_t limit, bool killed, const std::function<bool()>& work,
                        long long* journal = nullptr) {
    int pipe[2];
    if (::pipe(pipe) != 0) return ImportEnd::Other;
    const pid_t child = ::fork();
    if (child < 0) return ImportEnd::Other;
    if (child == 0) {
        ::close(pipe[0]);
        ::signal(SIGXFSZ, killed ? SIG_DFL : SIG_IGN);
        if (limit) {
            rlimit small;
            ::getrlimit(RLIMIT_FSIZE, &small);
            small.rlim_cur = limit;
            ::setrlimit(RLIMIT_FSIZE, &small);
        }
        TakeJournalSizes();
        backend.Key(VK_RETURN);  // the closing box, or the failed save's
        bool saved = false;
        try {
            saved = work();
        } catch (...) {
            ::_exit(3);
        }
        const long long size = TakeJournalSizes().journal;
        if (::write(pipe[1], &size, sizeof size) != sizeof size) ::_exit(3);
        if (!backend.ScriptDone()) ::_exit(3);
        ::_exit(saved ? 0 : 1);
    }
    ::close(pipe[1]);
    int status = 0;
    ::waitpid(child, &status, 0);
    long long size = 0;
    const bool sent = ::read(pipe[0], &size, sizeof size) == sizeof size;
    ::close(pipe[0]);
    if (journal && sent) *journal = size;
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) return ImportEnd::Killed;
    if (!WIFEXITED(status)) return ImportEnd::Other;
    return WEXITSTATUS(status) == 0 ? ImportEnd::Clean : WEXITSTATUS(status) == 1 ? ImportEnd::Failed : ImportEnd::Other;
}

}  // namespace

// A game's import, with the end of the day it completes, is one save: a
// write that fails, or a kill, at any point of it leaves the league with the
// whole game or none of it, once the next start has finished what reached the
// journal; never players credited with a game the schedule does not hold as
// played, which a second import would count again. A failure is said as
// every failed save is, without "Import complete !". Imported again after a
// save that did not land, the game leaves the bytes of one clean import.
TEST_F(ExchangeTest, AGameImportIsOneSave) {
    const int today = g_league->m_currentDay;
    const std::string journalPath = ResolvePath(g_appFolder + g_leagueFolder + "\\" + kJournalName);
    struct Import {
        const char* what;
        int day;
        bool inPlace;  // its last change lies past its journal's end
    };
    // A limit at the journal's end lets the journal be written and fails
    // the save in place only where a change lies past it: the schedule day
    // of a game of the season's last days, played ahead of its day, lies
    // past the journal of its import. (The player file, a large file written
    // in place through its map, reaches no limit: the men the day's end
    // changes lie far into it.)
    const Import imports[] = {{"the day's last game, with the end of day", today, false},
                              {"a game of the season's end ahead of its day", 360, true}};
    for (const Import& import : imports) {
        SCOPED_TRACE(import.what);
        PutGame(import.day, 0, 5, 2, 1);
        CraftedGame game(1, 2);
        game.day = import.day;
        for (int side = 0; side < 2; ++side)
            for (int k = 0; k < 3; ++k) {
                CGameExchangeLine& line = game.Add(side, g_allPlayers[CraftedGame::Member(side == 0 ? 1 : 2, k) - 1]);
                line.m_battingLine.m_atBats = 4;
                line.m_battingLine.m_hits = static_cast<uint16_t>(k);
            }
        game.Write(5);
        const auto before = LeagueFiles();

        const auto importIt = [&] { return ImportGameResult(5, true, import.day); };
        long long journal = 0;
        ASSERT_EQ(ImportInChild(backend, 0, false, importIt, &journal), ImportEnd::Clean);
        const auto whole = LeagueFiles();
        ASSERT_FALSE(whole.count(kJournalName));
        ASSERT_TRUE(whole != before);
        long long lastChange = 0;
        for (const auto& [name, bytes] : whole) {
            const auto found = before.find(name);
            if (name == "players.dat" || found == before.end() || found->second == bytes) continue;
            for (size_t i = std::min(bytes.size(), found->second.size()); i-- > 0;)
                if (bytes[i] != found->second[i]) {
                    lastChange = std::max(lastChange, static_cast<long long>(i));
                    break;
                }
        }
        ASSERT_GT(journal, 64);
        ASSERT_EQ(lastChange > journal, import.inPlace) << lastChange << " " << journal;
        PutLeagueFilesBack(before);

        struct Case {
            const char* what;
            rlim_t limit;
            bool killed;
            bool journalWhole;  // the save reached its journal whole
        };
        const rlim_t all = static_cast<rlim_t>(journal);
        const Case cases[] = {
            {"the disk takes nothing", 64, false, false},
            {"the journal cut short", all / 2, false, false},
            {"the save refused in place", all, false, true},
            {"killed at the journal's start", 64, true, false},
            {"killed within the journal", all / 2, true, false},
            {"killed in place", all, true, true},
        };
        for (const Case& c : cases) {
            if (c.journalWhole && !import.inPlace) continue;
            SCOPED_TRACE(c.what);
            const ImportEnd end = ImportInChild(backend, c.limit, c.killed, importIt);
            EXPECT_EQ(end, c.killed ? ImportEnd::Killed : ImportEnd::Failed);
            if (!c.killed && !c.journalWhole) {
                EXPECT_TRUE(LeagueFiles() == before) << "the folder changed although the save was refused";
            }
            // Asked before the recovery, which removes the journal.
            const JournalRecovery expected = c.journalWhole            ? JournalRecovery::Replayed
                                             : fs::exists(journalPath) ? JournalRecovery::Dropped
                                                                       : JournalRecovery::None;
            EXPECT_EQ(RecoverJournal(g_appFolder + g_leagueFolder), expected);
            if (c.journalWhole) {
                EXPECT_TRUE(LeagueFiles() == whole) << "the journal did not finish the import";
            } else {
                EXPECT_TRUE(LeagueFiles() == before) << "something of the import was left";
                EXPECT_EQ(ImportInChild(backend, 0, false, importIt), ImportEnd::Clean);
                EXPECT_TRUE(LeagueFiles() == whole) << "imported again, the game differs from one clean import";
            }
            PutLeagueFilesBack(before);
        }
    }
}

// A game whose import fails is undone, in memory as on the disk: what comes
// after it (another game of the day, the same file imported again, the quit)
// never writes a part of it, nor counts it twice. The league ends as one
// clean import of the game that came after leaves it.
TEST_F(ExchangeTest, AFailedImportIsUndoneAndNeverWrittenLater) {
    struct Case {
        const char* what;
        bool postseason;
        int then;  // the game imported after the failed one
    };
    const Case cases[] = {{"another game of the day", false, 6}, {"the same file again, in the postseason", true, 5}};
    const int day = g_league->m_currentDay;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_league->m_inPostseason = c.postseason ? 1 : 0;
        g_league->m_playoffRound = 1;
        g_league->m_seriesTeams[0][0] = 2;
        g_league->m_seriesTeams[0][1] = 1;
        InCallerSave([] { g_league->Save(); });
        PutGame(day, 0, 5, 2, 1);
        PutGame(day, 1, 6, 4, 3);
        CraftedGame first(1, 2), second(3, 4);
        for (int side = 0; side < 2; ++side) {
            first.Add(side, g_allPlayers[CraftedGame::Member(side == 0 ? 1 : 2, 0) - 1]).m_battingLine.m_hits = 2;
            second.Add(side, g_allPlayers[CraftedGame::Member(side == 0 ? 3 : 4, 0) - 1]).m_battingLine.m_hits = 1;
        }
        first.Write(5);
        second.Write(6);
        const auto before = LeagueFiles();
        // "Import complete !" closes the import that comes after.
        const auto thenAndQuit = [&] { return ImportGameResult(c.then, true, day) && WriteLeague(); };
        // One clean import of the later game, and the quit.
        ASSERT_EQ(ImportInChild(backend, 0, false, thenAndQuit), ImportEnd::Clean);
        const auto clean = LeagueFiles();
        PutLeagueFilesBack(before);

        const auto failedFirst = [&] {
            backend.Key(VK_RETURN);  // the failure's box comes first
            rlimit old, full;
            ::getrlimit(RLIMIT_FSIZE, &old);
            full = old;
            full.rlim_cur = 64;
            ::setrlimit(RLIMIT_FSIZE, &full);
            const bool saved = ImportGameResult(5, false, day);
            ::setrlimit(RLIMIT_FSIZE, &old);
            return !saved && thenAndQuit();
        };
        EXPECT_EQ(ImportInChild(backend, 0, false, failedFirst), ImportEnd::Clean);
        EXPECT_TRUE(LeagueFiles() == clean) << "the failed import left a part of it, or counted it twice";
        EXPECT_TRUE(LeagueFiles() != before);
        PutLeagueFilesBack(before);
    }
    g_league->m_inPostseason = 0;
    InCallerSave([] { g_league->Save(); });
}

// Import All makes each game its own save and stops at the first that fails:
// its failure is said once, the games after it are not tried, and "All found
// games have been imported !" is not said.
TEST_F(ExchangeTest, ImportAllStopsAtTheFirstSaveThatFails) {
    const int day = g_league->m_currentDay;
    PutGame(day, 0, 5, 2, 1);
    PutGame(day, 1, 6, 4, 3);
    CraftedGame(1, 2).Write(5);
    CraftedGame(3, 4).Write(6);
    const auto before = LeagueFiles();
    const auto importAll = [&] {
        ImportAllGameResults(day);
        return true;
    };
    EXPECT_EQ(ImportInChild(backend, 64, false, importAll), ImportEnd::Clean);
    EXPECT_TRUE(LeagueFiles() == before);
}
