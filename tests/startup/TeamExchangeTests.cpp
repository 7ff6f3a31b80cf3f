#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "data/ExchangeSeal.h"
#include "data/League.h"
#include "data/Player.h"
#include "data/Team.h"
#include "tests/toolkit/ToolkitFixture.h"

namespace {

// The team exchange file of an internet league, with the message box on the
// headless display.
class TeamExchange : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        g_leagueFolder = "X.LG";
        std::filesystem::create_directory("X.LG");
        for (int id = 1; id <= 10; ++id) {
            CPlayer* player = new CPlayer;
            player->m_id = static_cast<int16_t>(id);
            g_allPlayers.Add(player);
        }
    }
    void TearDown() override {
        g_allPlayers.DeleteAll();
        g_leagueFolder = "";
        ToolkitTest::TearDown();
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void Write(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // Runs one exchange operation, answering its message box with Enter.
    template <class F>
    void Answered(F operation) {
        backend.Key(VK_RETURN);
        operation();
        EXPECT_TRUE(backend.ScriptDone()) << "no message box was shown";
    }
    // The values a team record of a league holds (a constructed team has
    // market and fan loyalty 0, which no league has).
    static void MakeSound(CTeam& team) {
        team.m_market = 5;
        team.m_fanLoyalty = 4;
        team.m_ticketPrice = 14;
    }
    static std::string RecordOf(const CTeam& team) {
        auto bytes = EncodeRecord(team, CTeam::kSize);
        return std::string(bytes.begin(), bytes.end());
    }
};

}  // namespace

TEST_F(TeamExchange, ExportWritesTheRecordAndImportTakesItWhole) {
    CTeam source;
    MakeSound(source);
    source.m_number = 7;
    CopyToField("Riverton", source.m_city, 50);
    // A club as a copy writes it: its one man on a level and on its staff.
    source.m_organization[0] = 10;
    source.m_activeRoster[0] = 10;
    source.m_pitchingStaff[16] = 10;
    Answered([&] { source.Export(); });  // the EXPIMP folder is made when missing
    const std::string file = Read("X.LG/EXPIMP/TEAM7.EXP");
    // The record, the one man of its organisation and the day it was
    // written (none: no league is open).
    ASSERT_EQ(file.size(), 3000u + 4 + CPlayer::RECORD_SIZE + 4);
    EXPECT_EQ(file.substr(3000, 4), std::string("\x01\0\0\0", 4));
    std::vector<unsigned char> ten = g_allPlayers[9]->RecordBytes();
    EXPECT_EQ(file.substr(3004, CPlayer::RECORD_SIZE), std::string(ten.begin(), ten.end()));
    EXPECT_EQ(file.substr(3004 + CPlayer::RECORD_SIZE), std::string(4, '\0'));
    // The record, with the file's check in bytes the league keeps zero: a
    // check of the whole file.
    EXPECT_EQ(ReadExchangeSeal(std::vector<unsigned char>(file.begin(), file.end())), ExchangeSeal::Sound);
    std::string record = file.substr(0, 3000);
    std::fill(record.begin() + kExchangeSealAt, record.begin() + kExchangeSealAt + kExchangeSealBytes, '\0');
    EXPECT_EQ(record, RecordOf(source));

    // Imported into the same team number: the whole record.
    CTeam target;
    target.m_number = 7;
    Answered([&] { target.Import(); });
    EXPECT_EQ(RecordOf(target), RecordOf(source));

    // Another team's file under this team's name is refused: saved, the team
    // would take that team's number and record, and both organisations would
    // hold the same players.
    std::filesystem::copy_file("X.LG/EXPIMP/TEAM7.EXP", "X.LG/EXPIMP/TEAM2.EXP");
    CTeam other;
    other.m_number = 2;
    const std::string before = RecordOf(other);
    Answered([&] { other.Import(); });
    EXPECT_EQ(RecordOf(other), before);
}

TEST_F(TeamExchange, MissingFileLeavesTheTeam) {
    CTeam team;
    team.m_number = 4;
    team.m_market = 6;
    const std::string before = RecordOf(team);
    Answered([&] { team.Import(); });
    EXPECT_EQ(RecordOf(team), before);
}

TEST_F(TeamExchange, DamagedFilesAreRefusedAndChangeNothing) {
    CTeam good;
    MakeSound(good);
    good.m_number = 9;
    good.m_organization[5] = 10;
    good.m_aaaRoster[0] = 10;  // a man of the organisation is on one of its rosters
    const std::string record = RecordOf(good);
    struct Case {
        const char* name;
        std::string bytes;
    };
    auto patched = [&](int offset, int value) {
        std::string bytes = record;
        bytes[offset] = static_cast<char>(value & 0xFF);
        bytes[offset + 1] = static_cast<char>(value >> 8);
        return bytes;
    };
    const Case cases[] = {
        {"empty", ""},
        {"one byte short", record.substr(0, 2999)},
        {"one byte long", record + "x"},
        {"organisation id beyond the players", patched(2038 + 2 * 249, 11)},
        {"active id beyond the players", patched(2538, 500)},
        {"disabled id beyond the players", patched(2938 + 38, 65535)},
        {"staff id beyond the players", patched(1590 + 2 * 18, 11)},
        {"lineup id beyond the players", patched(1446 + 4 * 35, 11)},
        {"depth chart id beyond the players", patched(406 + 4 * 259, 11)},
        {"team number 0", patched(404, 0)},
        {"team number 41", std::string(record).replace(405, 1, 1, char(41))},
        {"another team's number", std::string(record).replace(405, 1, 1, char(3))},
        // Values out of their ranges (one changed byte of a real export).
        {"ticket price of 1179662", std::string(record).replace(2022, 1, 1, char(0x12))},
        {"market 0", std::string(record).replace(1956, 1, 1, char(0))},
        {"fan loyalty 8", std::string(record).replace(1957, 1, 1, char(8))},
        {"stealing tendency 3", std::string(record).replace(1944, 1, 1, char(3))},
        {"lineup position 11", patched(1446 + 2, 11)},
        {"sub-league 2", std::string(record).replace(2037, 1, 1, char(2))},
    };
    std::filesystem::create_directory("X.LG/EXPIMP");
    for (const Case& c : cases) {
        Write("X.LG/EXPIMP/TEAM9.EXP", c.bytes);
        CTeam team;
        team.m_number = 9;
        team.m_cash = 123;
        const std::string before = RecordOf(team);
        Answered([&] { team.Import(); });
        EXPECT_TRUE(RecordOf(team) == before) << c.name;
    }
    // The good record itself is taken.
    Write("X.LG/EXPIMP/TEAM9.EXP", record);
    CTeam team;
    team.m_number = 9;
    Answered([&] { team.Import(); });
    EXPECT_TRUE(RecordOf(team) == record);
}
