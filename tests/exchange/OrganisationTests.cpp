#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/Organisations.h"
#include "platform/files/SaveUnit.h"
#include "team/TeamOptionsScreen.h"
#include "tests/exchange/ExchangeFixture.h"
#include "ui/toolkit/Drawing.h"

namespace {

// The message box gives each line this many pixels of its font.
constexpr int kBoxLineWidth = 290;

std::string Text(const CString& text) { return std::string(text.str()); }

// The organisations of every team of the league, as Teams.dat holds them:
// each player who is in one, with the teams that hold him.
std::map<int, std::vector<int>> Holders() {
    std::map<int, std::vector<int>> holders;
    for (int n = 1; n <= g_league->m_teamCount; ++n) {
        CTeam team;
        team.Load(n);
        for (uint16_t id : team.m_organization)
            if (id != 0) holders[id].push_back(n);
    }
    return holders;
}

// A trade of one man for another as a copy's records hold it: each takes
// the other's place in his organisation, on his list and wherever his club
// named him.
void SwapMen(CTeam& team, int a, int b) {
    auto swap = [a, b](uint16_t& id) {
        if (id == a) id = static_cast<uint16_t>(b);
        else if (id == b) id = static_cast<uint16_t>(a);
    };
    for (auto* list : {&team.m_organization[0], &team.m_activeRoster[0], &team.m_aaaRoster[0], &team.m_aaRoster[0],
                       &team.m_aRoster[0], &team.m_disabledList[0], &team.m_pitchingStaff[0]}) {
        const size_t n = list == team.m_organization    ? std::size(team.m_organization)
                         : list == team.m_disabledList  ? std::size(team.m_disabledList)
                         : list == team.m_pitchingStaff ? std::size(team.m_pitchingStaff)
                                                        : std::size(team.m_activeRoster);
        for (size_t i = 0; i < n; ++i) swap(list[i]);
    }
    for (auto& lineup : team.m_lineups)
        for (CLineupEntry& entry : lineup) swap(entry.m_playerId);
    for (auto& chart : team.m_depthCharts)
        for (auto& row : chart)
            for (CDepthChartEntry& entry : row) swap(entry.m_playerId);
}

CString NameOf(int id) { return g_allPlayers[id - 1]->FirstName() + " " + g_allPlayers[id - 1]->LastName(); }

}  // namespace

// Copy A of the league trades a man of team 3 to team 1 for one of team 1's
// and plays a game of team 1; copy B (this one) has not heard of the trade.
// The game file alone would leave the man in two organisations and the other
// in none: it is refused, naming him and the team whose file must come in
// first, and the league folder stays as it was byte for byte. The team files
// of A carry the trade whole, each only with the other beside it; then the
// game goes in, and every player is in one organisation.
TEST_F(ExchangeTest, ATradeOfAnotherCopyComesInByItsTeamFilesBeforeItsGames) {
    const int day = g_league->m_currentDay;
    PutGame(day, 0, 4, 2, 1);  // game 4: team 1 at team 2
    PutGame(day, 1, 5, 4, 3);  // game 5: team 3 at team 4
    const int andrews = CraftedGame::Member(3, 0), harris = CraftedGame::Member(1, 1);
    const std::map<int, std::vector<int>> before = Holders();
    ASSERT_EQ(before.at(andrews), std::vector<int>{3});
    ASSERT_EQ(before.at(harris), std::vector<int>{1});

    // Copy A's records of teams 1 and 3 after the trade.
    auto traded = [&](int number) {
        CTeam* team = new CTeam;
        team->Load(number);
        SwapMen(*team, harris, andrews);
        auto bytes = EncodeRecord(*team, CTeam::kSize);
        delete team;
        return bytes;
    };
    const std::vector<unsigned char> teamOneInA = traded(1), teamThreeInA = traded(3);
    // Game 4 as A exports it: Andrews pitched for team 1.
    auto gameOfA = [&](std::vector<unsigned char> awayRecord) {
        CraftedGame game(1, 2);
        game.teams[0] = std::move(awayRecord);
        game.Add(0, g_allPlayers[andrews - 1]).m_pitchingLine.m_innings = 9;
        game.Add(0, g_allPlayers[CraftedGame::Member(1, 0) - 1]).m_battingLine.m_atBats = 4;
        game.Add(1, g_allPlayers[CraftedGame::Member(2, 0) - 1]).m_battingLine.m_atBats = 4;
        return game.Bytes();
    };
    // Team 1 as A has it when Harris went to team 3 for nothing in return.
    std::vector<unsigned char> teamOneWithoutHarris;
    {
        CTeam team;
        team.Load(1);
        for (uint16_t& id : team.m_organization)
            if (id == harris) id = 0;
        teamOneWithoutHarris = EncodeRecord(team, CTeam::kSize);
    }
    const CString teamOne = GetTeamName(1), teamThree = GetTeamName(3);

    struct Case {
        const char* what;
        std::vector<unsigned char> file;
        std::vector<std::pair<std::string, std::string>> boxes;
    };
    const std::string path = Text(GameExchangeFilePath(4));
    const std::vector<Case> cases = {
        {"the trade's man in the file's team",
         gameOfA(teamOneInA),
         {{"A player is with another team here :", path},
          {Text("Player " + IntToText(andrews) + " " + NameOf(andrews) + " of " + teamThree),
           Text("Import the team file of " + teamThree + " first !")}}},
        {"a man gone from the file's team to no team here",
         [&] {
             CraftedGame game(1, 2);
             game.teams[0] = teamOneWithoutHarris;
             game.Add(0, g_allPlayers[CraftedGame::Member(1, 0) - 1]).m_battingLine.m_atBats = 4;
             return game.Bytes();
         }(),
         {{"A player would be left without a team :", path},
          {Text("Player " + IntToText(harris) + " " + NameOf(harris) + " of " + teamOne),
           Text("Import the team file of " + teamOne + " first !")}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::pair<std::string, std::string>> boxes;
        for (const auto& [first, second] : GameFileRefusalBoxes(c.file, 4, day)) {
            boxes.emplace_back(Text(first), Text(second));
            if (boxes.size() == 1) continue;  // the file's name
            SelectFontIndex(1);
            EXPECT_LE(TextWidthOf(first), kBoxLineWidth) << first.str();
            EXPECT_LE(TextWidthOf(second), kBoxLineWidth) << second.str();
        }
        EXPECT_EQ(boxes, c.boxes);
        CraftedGame::WriteFile(4, c.file);
        const auto folderBefore = LeagueFiles();
        backend.Key(VK_RETURN).Key(VK_RETURN);  // the refusal, then the player
        DrawBackgroundScreen();
        ImportGameResult(4, true, day);
        EXPECT_TRUE(backend.ScriptDone()) << "the two boxes of the refusal, no \"Import complete !\"";
        EXPECT_TRUE(MessageBoxShows(c.boxes[1].first.c_str(), c.boxes[1].second.c_str()));
        Screenshot(c.boxes[0].first == "A player is with another team here :" ? "exchange_game_of_a_trade_refused"
                                                                               : "exchange_game_dropping_a_player_refused");
        EXPECT_TRUE(LeagueFiles() == folderBefore);
        EXPECT_EQ(Slot(day, 0).m_played, 0);
    }

    // Team 3's file of copy A alone: Harris would be in teams 1 and 3.
    // Written as its copy's Export writes it, with its check.
    auto writeTeamFile = [](int number, std::vector<unsigned char> bytes) {
        SealExchangeBytes(bytes);
        CTeam team;
        team.m_number = static_cast<uint8_t>(number);
        std::ofstream(ResolvePath(team.ExchangeFilePath()), std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    };
    writeTeamFile(3, teamThreeInA);
    {
        CTeam three;
        three.Load(3);
        const auto folderBefore = LeagueFiles();
        const auto recordBefore = EncodeRecord(three, CTeam::kSize);
        backend.Key(VK_RETURN).Key(VK_RETURN);
        DrawBackgroundScreen();
        three.Import();
        EXPECT_TRUE(backend.ScriptDone());
        Screenshot("exchange_team_file_of_a_trade_refused");
        EXPECT_TRUE(MessageBoxShows(Text("Player " + IntToText(harris) + " " + NameOf(harris) + " of " + teamOne).c_str(),
                                    Text("The file of " + teamOne + " must come too !").c_str()));
        EXPECT_TRUE(EncodeRecord(three, CTeam::kSize) == recordBefore);
        EXPECT_TRUE(LeagueFiles() == folderBefore);
    }

    // With team 1's file beside it, the trade comes in whole: both records,
    // written at once.
    writeTeamFile(1, teamOneInA);
    {
        CTeam three;
        three.Load(3);
        backend.Key(VK_RETURN).Key(VK_RETURN);  // "Import done !", "Imported with it :"
        three.Import();
        EXPECT_TRUE(backend.ScriptDone());
        CTeam one;
        one.Load(1);
        EXPECT_TRUE(EncodeRecord(one, CTeam::kSize) == teamOneInA);
        CTeam stored;
        stored.Load(3);
        EXPECT_TRUE(EncodeRecord(stored, CTeam::kSize) == teamThreeInA);
        EXPECT_TRUE(EncodeRecord(three, CTeam::kSize) == teamThreeInA);
    }
    EXPECT_EQ(Holders().at(andrews), std::vector<int>{1});
    EXPECT_EQ(Holders().at(harris), std::vector<int>{3});

    // Now the game of copy A goes in, and every player is where A has him.
    EXPECT_TRUE(GameFileRefusalBoxes(gameOfA(teamOneInA), 4, day).empty());
    CraftedGame::WriteFile(4, gameOfA(teamOneInA));
    backend.Key(VK_RETURN);  // "Import complete !"
    ImportGameResult(4, true, day);
    EXPECT_TRUE(backend.ScriptDone());
    EXPECT_EQ(Slot(day, 0).m_played, 1);
    const std::map<int, std::vector<int>> after = Holders();
    EXPECT_EQ(after.size(), before.size());
    for (const auto& [id, teams] : after) EXPECT_EQ(teams.size(), 1u) << id;
}

// The team files that carry a trade are one save, both records or neither.
// The file system takes nothing more (a full disk), or takes the first
// record and refuses the second: the failure is said as any failed save's
// and "Import done !" is not, and the team in memory stays as stored, so
// that its screen writes back what is there. A save refused before its
// journal leaves the folder as it was; one whose journal was written is
// finished by the next start, both records at once.
TEST_F(ExchangeTest, TheTeamFilesOfATradeAreOneSave) {
    const int andrews = CraftedGame::Member(3, 0), harris = CraftedGame::Member(1, 1);
    std::vector<unsigned char> inA[4];
    for (int number : {1, 3}) {
        CTeam team;
        team.Load(number);
        SwapMen(team, harris, andrews);
        inA[number] = EncodeRecord(team, CTeam::kSize);
        // As its copy's Export writes it, with its check.
        std::vector<unsigned char> file = inA[number];
        SealExchangeBytes(file);
        std::ofstream(ResolvePath(team.ExchangeFilePath()), std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(file.data()), CTeam::kSize);
    }
    const std::string journal = ResolvePath(g_appFolder + g_leagueFolder + "\\" + kJournalName);
    struct Case {
        const char* what;
        rlim_t limit;  // bytes of a file the system still writes
    };
    // Team 1's record ends at byte 6000 of Teams.dat, team 3's begins at 9000.
    const Case cases[] = {{"the disk takes nothing", 64}, {"the second record refused", 6000}};
    ::signal(SIGXFSZ, SIG_IGN);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CTeam three;
        three.Load(3);
        const auto recordBefore = EncodeRecord(three, CTeam::kSize);
        const auto folderBefore = LeagueFiles();
        {
            CTeamOptionsScreen screen(&three);
            backend.Click(450, 585).Key(VK_RETURN).KeyDown(VK_ESCAPE);  // Import Team; the failure's box
            rlimit old;
            ::getrlimit(RLIMIT_FSIZE, &old);
            rlimit small = old;
            small.rlim_cur = c.limit;
            ::setrlimit(RLIMIT_FSIZE, &small);
            try {
                screen.Run();
            } catch (const std::exception& e) {
                ADD_FAILURE() << e.what();
            }
            ::setrlimit(RLIMIT_FSIZE, &old);
        }
        // One box, the failure's, which names a file of the league; no "Import done !".
        EXPECT_TRUE(backend.ScriptDone());
        EXPECT_NE(LastFailedSave().find(g_leagueFolder.c_str()), std::string::npos) << LastFailedSave();
        if (!std::filesystem::exists(journal)) {
            // Undone: the team in memory is as stored.
            EXPECT_TRUE(EncodeRecord(three, CTeam::kSize) == recordBefore);
            EXPECT_TRUE(LeagueFiles() == folderBefore) << "the folder changed without a journal to finish it";
            continue;
        }
        // Kept for the next save: the team in memory holds the trade the
        // files will, so that its screen never writes one side of it back.
        EXPECT_TRUE(EncodeRecord(three, CTeam::kSize) == inA[3]);
        // What reached the journal is the whole save: a start finishes it.
        ASSERT_EQ(RecoverJournal(g_appFolder + g_leagueFolder), JournalRecovery::Replayed);
        const std::string teams = Read("Teams.dat");
        EXPECT_TRUE(teams.substr(3000, 3000) == std::string(inA[1].begin(), inA[1].end()));
        EXPECT_TRUE(teams.substr(9000, 3000) == std::string(inA[3].begin(), inA[3].end()));
        EXPECT_EQ(Holders().at(andrews), std::vector<int>{1});
        EXPECT_EQ(Holders().at(harris), std::vector<int>{3});
    }
    ::signal(SIGXFSZ, SIG_DFL);
}

// A game of two teams that traded with each other carries the trade itself:
// both records are in the file.
TEST_F(ExchangeTest, AGameOfTheTwoTeamsOfATradeCarriesIt) {
    const int day = g_league->m_currentDay;
    PutGame(day, 0, 6, 3, 1);  // team 1 at team 3
    const int andrews = CraftedGame::Member(3, 0), harris = CraftedGame::Member(1, 1);
    CraftedGame game(1, 3);
    for (auto& record : game.teams) {
        CTeam team;
        DecodeRecord(team, record.data(), CTeam::kSize);
        SwapMen(team, harris, andrews);
        record = EncodeRecord(team, CTeam::kSize);
    }
    game.Add(0, g_allPlayers[andrews - 1]);
    game.Add(1, g_allPlayers[harris - 1]);
    EXPECT_TRUE(GameFileRefusalBoxes(game.Bytes(), 6, day).empty());
    game.Write(6);
    ImportGameResult(6, false, day);
    EXPECT_EQ(Slot(day, 0).m_played, 1);
    const std::map<int, std::vector<int>> holders = Holders();
    EXPECT_EQ(holders.at(andrews), std::vector<int>{1});
    EXPECT_EQ(holders.at(harris), std::vector<int>{3});
}

// A copy whose commissioner changed a player's name or birthday in the
// player editor: the refusal names the first man who differs, with his id,
// as the file and this copy have him, within the box.
TEST_F(ExchangeTest, TheRefusalOfAnotherLeaguesPlayersNamesTheFirstWhoDiffers) {
    const int day = g_league->m_currentDay;
    PutGame(day, 0, 4, 2, 1);
    const int edited = CraftedGame::Member(2, 1), second = CraftedGame::Member(2, 2);
    CPlayer* own = g_allPlayers[edited - 1];
    own->m_birthMonth = 7, own->m_birthDay = 12, own->m_birthYear = 1965;
    InCallerSave([&] { own->Save(edited); });  // as the player editor saves him
    struct Case {
        const char* what;
        void (*edit)(CPlayer&);
        const char* inFile;  // "First Last" and birthday as the file has them
        const char* born;
    };
    const Case cases[] = {
        {"renamed", [](CPlayer& p) { CopyToField("Quentin", p.m_firstName, 15); }, "Quentin", "7/12/1965"},
        {"another birthday", [](CPlayer& p) { p.m_birthMonth = 12, p.m_birthDay = 7; }, nullptr, "12/7/1965"},
        {"a long name", [](CPlayer& p) {
             CopyToField("Maximilianusss", p.m_firstName, 15);
             CopyToField("Wolfeschlegelst", p.m_lastName, 15);
         }, "Maximilianusss", "7/12/1965"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CraftedGame game(1, 2);
        game.Add(0, g_allPlayers[CraftedGame::Member(1, 0) - 1]);
        CPlayer sent;
        sent.ReadRecordBytes(own->RecordBytes().data());
        c.edit(sent);
        game.players[1].push_back(sent.RecordBytes());
        game.lines[1].emplace_back();
        game.lines[1].back().m_playerId = edited;
        // A second man edited too: only the first is named.
        CPlayer other;
        other.ReadRecordBytes(g_allPlayers[second - 1]->RecordBytes().data());
        other.m_birthYear = static_cast<int16_t>(other.m_birthYear + 1);
        game.players[1].push_back(other.RecordBytes());
        game.lines[1].emplace_back();
        game.lines[1].back().m_playerId = second;
        const std::vector<unsigned char> bytes = game.Bytes();

        const std::string id = std::to_string(edited);
        const std::string ownName = Text(NameOf(edited));
        const std::string sentName = Text(sent.FirstName() + " " + sent.LastName());
        if (c.inFile) { EXPECT_EQ(sentName.rfind(c.inFile, 0), 0u); }
        const std::vector<std::pair<std::string, std::string>> expected = {
            {"The players are not this league's :", Text(GameExchangeFilePath(4))},
            {"Player " + id + " in the file, born " + c.born + " :", sentName},
            {"Player " + id + " here, born 7/12/1965 :", ownName},
        };
        std::vector<std::pair<std::string, std::string>> boxes;
        for (const auto& [first, second] : GameFileRefusalBoxes(bytes, 4, day)) {
            boxes.emplace_back(Text(first), Text(second));
            if (boxes.size() == 1) continue;  // the file's name
            SelectFontIndex(1);
            EXPECT_LE(TextWidthOf(first), kBoxLineWidth) << first.str();
            EXPECT_LE(TextWidthOf(second), kBoxLineWidth) << second.str();
        }
        EXPECT_EQ(boxes, expected);

        CraftedGame::WriteFile(4, bytes);
        const auto folderBefore = LeagueFiles();
        backend.Key(VK_RETURN).Key(VK_RETURN).Key(VK_RETURN);
        DrawBackgroundScreen();
        ImportGameResult(4, true, day);
        EXPECT_TRUE(backend.ScriptDone());
        EXPECT_TRUE(MessageBoxShows(expected[2].first.c_str(), expected[2].second.c_str()));
        if (std::string(c.what) == "a long name") Screenshot("exchange_player_differs_here");
        EXPECT_TRUE(LeagueFiles() == folderBefore);
    }
}
