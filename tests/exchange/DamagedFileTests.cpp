// Exchange files that came to harm on their way between the copies of a
// league: a changed bit anywhere, a cut file, a byte too many. Each is
// refused as damaged and leaves every file of the league as it was; a file
// written before files carried their check is taken as before.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/ExchangeSeal.h"
#include "game/Game.h"
#include "scorebook/GameNotes.h"
#include "tests/exchange/DamagedFileFixture.h"

namespace fs = std::filesystem;

namespace {

struct Damage {
    const char* name;
    // Where a bit is changed (-1: none), where the file is cut (-1: not),
    // and whether a byte is added at its end.
    long long flipAt;
    long long cutTo;
    bool byteAdded;
};

std::string Damaged(std::string bytes, const Damage& d) {
    if (d.flipAt >= 0) bytes[static_cast<size_t>(d.flipAt)] ^= 0x10;
    if (d.cutTo >= 0) bytes.resize(static_cast<size_t>(d.cutTo));
    if (d.byteAdded) bytes.push_back('\0');
    return bytes;
}

}  // namespace

// A bit changed in every part of a game's file (each team record, the
// player counts, the men's records and their lines, the result, the check
// itself), the file cut or lengthened: refused as damaged, the league folder
// byte for byte as it was. The file as written, and the same file without
// its check (as a copy wrote it before files carried one), go in.
TEST_F(DamagedExchangeFile, ADamagedGameFileIsRefusedAndChangesNothing) {
    const std::string file = PlayedGameFile();
    ASSERT_GT(file.size(), 100000u);
    const long long size = static_cast<long long>(file.size());
    constexpr long long kAwayCount = CTeam::kSize;
    const int awayPlayers = static_cast<int>(static_cast<unsigned char>(file[kAwayCount]));
    const long long awayLines = kAwayCount + 4 + awayPlayers * static_cast<long long>(CPlayer::RECORD_SIZE);
    const long long homeTeam = awayLines + awayPlayers * static_cast<long long>(CGameExchangeLine::kSize);
    const Damage cases[] = {
        {"the away club's name", 3, -1, false},
        {"the away club's roster", 2100, -1, false},
        {"the check", static_cast<long long>(kExchangeSealAt) + 1, -1, false},
        {"the check's complement", static_cast<long long>(kExchangeSealAt) + 6, -1, false},
        {"the away club's count of men", kAwayCount, -1, false},
        {"a man's ratings", kAwayCount + 4 + 3 * CPlayer::RECORD_SIZE + 40, -1, false},
        {"a man's batting history", kAwayCount + 4 + 5 * CPlayer::RECORD_SIZE + 5000, -1, false},
        {"a man's line of the game", awayLines + 2 * CGameExchangeLine::kSize + 8, -1, false},
        {"a man's reserved line bytes", awayLines + CGameExchangeLine::kSize - 2, -1, false},
        {"the home club's depth chart", homeTeam + 500, -1, false},
        {"the home club's check bytes", homeTeam + static_cast<long long>(kExchangeSealAt) + 2, -1, false},
        {"the home club's last man", size - 24 - CGameExchangeLine::kSize - 100, -1, false},
        {"the winning pitcher", size - 24 + 8, -1, false},
        {"the day it was written", size - 24 + 21, -1, false},
        {"cut in its result", -1, size - 10, false},
        {"cut after its away club", -1, homeTeam, false},
        {"cut in a man's record", -1, kAwayCount + 4 + 1000, false},
        {"a byte added", -1, -1, true},
    };
    for (const Damage& d : cases) {
        SCOPED_TRACE(d.name);
        PutLeagueBack();
        const std::string bytes = Damaged(file, d);
        WriteLeagueFile("EXPIMP/GAME7.EXP", bytes);
        const auto before = LeagueFiles();
        const std::vector<unsigned char> read(bytes.begin(), bytes.end());
        const auto boxes = GameFileRefusalBoxes(read, kDamagedGame, g_league->m_currentDay);
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_EQ(std::string(boxes[0].first), "This file is damaged :");
        EXPECT_EQ(std::string(boxes[1].first), "It is not as its copy wrote it : copy");
        EXPECT_EQ(std::string(boxes[1].second), "the file from that copy again !");
        backend.Key(VK_RETURN).Key(VK_RETURN);
        ImportGameResult(kDamagedGame, true, g_league->m_currentDay);
        EXPECT_TRUE(backend.ScriptDone());
        EXPECT_TRUE(LeagueFiles() == before) << "a file of the league changed";
        EXPECT_EQ(Slot(g_league->m_currentDay, 0).m_played, 0);
    }
    for (const std::string& taken : {file, Unsealed(file)}) {
        PutLeagueBack();
        WriteLeagueFile("EXPIMP/GAME7.EXP", taken);
        backend.Key(VK_RETURN);  // "Import complete !"
        ImportGameResult(kDamagedGame, true, g_league->m_currentDay);
        EXPECT_TRUE(backend.ScriptDone());
        EXPECT_EQ(Slot(g_league->m_currentDay, 0).m_played, 1);
        // The check is the file's: the league keeps the club's bytes zero.
        const std::string teams = Read("Teams.dat");
        EXPECT_EQ(teams.substr(CTeam::kSize + kExchangeSealAt, kExchangeSealBytes), std::string(kExchangeSealBytes, '\0'));
    }
}

// A team's file: a bit changed in each part of its record, the check
// included, in a man's contract and in the day it was written, the file cut
// or lengthened, its check cleared: refused as damaged, the league folder as
// it was and the club in memory too. As written it goes in, and so does its
// record alone without its check, as a copy wrote team files before they
// carried one.
TEST_F(DamagedExchangeFile, ADamagedTeamFileIsRefusedAndChangesNothing) {
    CTeam sent;
    sent.Load(3);
    std::memset(sent.m_manager, 0, sizeof sent.m_manager);
    std::memcpy(sent.m_manager, "Ann Other", 9);
    backend.Key(VK_RETURN);  // "Export done :"
    sent.Export();
    ASSERT_TRUE(backend.ScriptDone());
    const std::string file = Read("EXPIMP\\TEAM3.EXP");
    const long long size = static_cast<long long>(file.size());
    ASSERT_GT(size, CTeam::kSize + 4 + CPlayer::RECORD_SIZE);
    const std::string record = file.substr(0, CTeam::kSize);
    const Damage cases[] = {
        {"its city", 10, -1, false},
        {"the check", static_cast<long long>(kExchangeSealAt), -1, false},
        {"the check's complement", static_cast<long long>(kExchangeSealAt) + 7, -1, false},
        {"a depth chart", 700, -1, false},
        {"its strategy", 1944, -1, false},
        {"its organisation", 2200, -1, false},
        {"its last news day", 2990, -1, false},
        {"its count of men", CTeam::kSize, -1, false},
        {"a man's contract", CTeam::kSize + 4 + 11648 + 8, -1, false},
        {"the day it was written", size - 4, -1, false},
        {"cut", -1, size - 1, false},
        {"cut to its record", -1, CTeam::kSize, false},
        {"cut short", -1, 400, false},
        {"a byte added", -1, -1, true},
        {"its check cleared", -1, -1, false},
    };
    for (const Damage& d : cases) {
        SCOPED_TRACE(d.name);
        PutLeagueBack();
        WriteLeagueFile("EXPIMP/TEAM3.EXP", std::string(d.name) == "its check cleared" ? Unsealed(file) : Damaged(file, d));
        const auto before = LeagueFiles();
        CTeam team;
        team.Load(3);
        const std::vector<unsigned char> held = EncodeRecord(team, CTeam::kSize);
        backend.Key(VK_RETURN).Key(VK_RETURN);  // "This file is damaged :", what to do
        team.Import();
        EXPECT_TRUE(backend.ScriptDone());
        EXPECT_TRUE(MessageBoxShows("It is not as its copy wrote it : copy", "the file from that copy again !"));
        EXPECT_TRUE(EncodeRecord(team, CTeam::kSize) == held) << "the club took the file";
        team.Save(3);  // as its screen does when it closes
        EXPECT_TRUE(LeagueFiles() == before) << "a file of the league changed";
    }
    for (const std::string& taken : {file, Unsealed(record)}) {
        PutLeagueBack();
        WriteLeagueFile("EXPIMP/TEAM3.EXP", taken);
        CTeam team;
        team.Load(3);
        backend.Key(VK_RETURN);  // "Import done !"
        team.Import();
        EXPECT_TRUE(backend.ScriptDone());
        EXPECT_STREQ(team.m_manager, "Ann Other");
        EXPECT_EQ(EncodeRecord(team, CTeam::kSize), EncodeRecord(sent, CTeam::kSize));
    }
}
