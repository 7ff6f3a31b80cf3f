/*
 * Stores players as fixed-size records in players.dat and retired.dat and checks the outcome both
 * through the loading calls and in the raw bytes of the files. Record n starts at n times the
 * record size, so slot 0 holds no player and its first four bytes carry the count. The fixture
 * points the two folder globals at a temporary league folder before a test body runs, because the
 * loads and saves find their files through them. The helpers make players, encode them and cut
 * single slots out of a file for comparison.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "data/Globals.h"
#include "data/Player.h"
#include "data/RecordCodec.h"
#include "platform/files/Path.h"
#include "ui/helpers/Helpers.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

const int kSize = CPlayer::RECORD_SIZE;

// A league folder in a fresh temporary program folder.
class PlayerFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directory(m_temp.Path() + "/TEST.LG");
        // Paths are made by plain joining, so the folder has to end with its own backslash.
        g_appFolder = (m_temp.Path() + "\\").c_str();
        g_leagueFolder = "TEST.LG";
    }
    // The globals outlive the fixture; left set, they would hand the next test a folder that is
    // not its own.
    void TearDown() override {
        g_appFolder = "";
        g_leagueFolder = "";
    }
    // The file as the system names it, found without regard to case.
    std::string FilePath(const char* name) const { return ResolvePath((m_temp.Path() + "/TEST.LG/" + name).c_str()); }
    std::string ReadFile(const char* name) const {
        std::ifstream in(FilePath(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Opening for output empties the file first, so exactly the given bytes remain, even when the
    // old file was longer.
    void WriteFile(const char* name, const std::string& bytes) const {
        std::ofstream out(FilePath(name), std::ios::binary);
        out << bytes;
    }
    TempFolder m_temp;
};

// Covers the saved record only; run-time fields such as m_pitchCount do not show in these bytes.
// Comparing bytes also works where random ones form a NaN, which would not equal itself.
std::vector<unsigned char> Bytes(const CPlayer& player) { return EncodeRecord(player, kSize); }

// A player whose record holds varied bytes everywhere (log counts in range).
std::unique_ptr<CPlayer> VariedPlayer(unsigned seed) {
    std::vector<unsigned char> bytes(kSize);
    for (auto& b : bytes) {
        // Unsigned arithmetic wraps, so a seed gives the same bytes on each run. The byte comes
        // from bits 16 to 23, since the low bits of such a generator repeat quickly.
        seed = seed * 1103515245u + 12345u;
        b = static_cast<unsigned char>(seed >> 16);
    }
    auto player = std::make_unique<CPlayer>();
    DecodeRecord(*player, bytes.data(), kSize);
    // Loading holds both counts to the size of their logs, so random ones could come back changed
    // and spoil the byte comparisons.
    player->m_battingLogCount = 17;
    player->m_pitchingLogCount = 4;
    return player;
}

// A retired player whose record holds values in their ranges.
std::unique_ptr<CPlayer> Retiree(int n) {
    // The values have to be in range because ReadAllRetiredPlayers refuses the whole file for one
    // record that is not, which the random bytes of VariedPlayer could cause.
    auto player = std::make_unique<CPlayer>();
    player->m_bats = n % 2 ? 'L' : 'S';
    player->m_throws = 'R';
    // Stays within 1 to 9: n = 3 gives 4 and n = 9 gives 1.
    player->m_position = static_cast<uint8_t>(1 + n % 9);
    player->m_age = static_cast<uint8_t>(30 + n);
    player->m_retired = 1;
    player->m_seasonBatting.m_hits = static_cast<uint16_t>(100 * n);
    CopyToField("Retired", player->m_lastName, 15);
    return player;
}

// The slot must start inside the file, as substr throws beyond the end, so tests check the size
// first. Slot 3 starts at 3 * 11736 = 35208.
std::string Slot(const std::string& file, int n) { return file.substr(static_cast<size_t>(n) * kSize, kSize); }

}  // namespace

TEST_F(PlayerFileTest, SaveThenLoadGivesTheSameRecordBytes) {
    auto saved = VariedPlayer(7);
    saved->Save(3);
    CPlayer loaded;
    loaded.Load(3);
    EXPECT_EQ(Bytes(loaded), Bytes(*saved));

    // The same bytes land in the file at slot 3.
    std::string file = ReadFile("players.dat");
    ASSERT_EQ(file.size(), 4u * kSize);
    auto expected = Bytes(*saved);
    EXPECT_EQ(Slot(file, 3), std::string(expected.begin(), expected.end()));
}

TEST_F(PlayerFileTest, LoadKeepsTheRunTimePart) {
    VariedPlayer(1)->Save(1);
    CPlayer player;
    // Set before the load, because Load fills the record part of an existing object and must leave
    // these fields alone.
    player.m_pitchCount = 77;
    player.m_gameBatting.m_hits = 3;
    player.m_previousLevel = 2;
    player.Load(1);
    EXPECT_EQ(player.m_pitchCount, 77);
    EXPECT_EQ(player.m_gameBatting.m_hits, 3);
    EXPECT_EQ(player.m_previousLevel, 2);
}

TEST_F(PlayerFileTest, MissingFileCountsZeroAndLoadsNothing) {
    EXPECT_EQ(ReadPlayerCount(), 0);
    EXPECT_EQ(ReadRetiredCount(), 0);
    CPlayer player;
    player.m_age = 31;
    player.Load(1);
    LoadRetiredPlayer(1, &player);
    EXPECT_EQ(player.m_age, 31);
    // Reading must not create the file as a side effect.
    EXPECT_FALSE(fs::exists(FilePath("players.dat")));

    // The first save creates the file with zeros before the record.
    auto saved = VariedPlayer(2);
    saved->Save(2);
    std::string file = ReadFile("players.dat");
    ASSERT_EQ(file.size(), 3u * kSize);
    EXPECT_EQ(file.substr(0, 2 * kSize), std::string(2 * kSize, '\0'));
}

TEST_F(PlayerFileTest, SavingPastTheEndExtendsWithZeroRecords) {
    VariedPlayer(1)->Save(1);
    VariedPlayer(2)->Save(2);
    auto fifth = VariedPlayer(5);
    fifth->Save(5);
    std::string file = ReadFile("players.dat");
    ASSERT_EQ(file.size(), 6u * kSize);
    for (int n : {3, 4}) {
        CPlayer player;
        player.Load(n);
        EXPECT_EQ(Bytes(player), std::vector<unsigned char>(kSize, 0)) << "record " << n;
    }
    CPlayer back;
    back.Load(5);
    EXPECT_EQ(Bytes(back), Bytes(*fifth));
}

TEST_F(PlayerFileTest, CountInANewFileAndRecordsPastTheEnd) {
    WritePlayerCount(12);
    // The count alone takes four bytes; the rest of slot 0 is not filled up.
    EXPECT_EQ(ReadFile("players.dat").size(), 4u);
    EXPECT_EQ(ReadPlayerCount(), 12);

    // Record 1 lies past the end of a 4-byte file: the player stays as made.
    CPlayer player;
    player.Load(1);
    EXPECT_EQ(Bytes(player), std::vector<unsigned char>(kSize, 0));
}

TEST_F(PlayerFileTest, CountAndRecordsShareOneFileWhateverTheCase) {
    auto first = VariedPlayer(9);
    first->Save(1);        // creates "players.dat"
    WritePlayerCount(1);   // names it "Players.dat"
    // Where the file system tells case apart, the second spelling could otherwise make a second
    // file and part the count from its records.
    EXPECT_EQ(std::distance(fs::directory_iterator(m_temp.Path() + "/TEST.LG"), fs::directory_iterator()), 1);
    std::string file = ReadFile("players.dat");
    ASSERT_EQ(file.size(), 2u * kSize);
    // The length is passed because the literal contains null bytes; the count is stored low byte
    // first.
    EXPECT_EQ(file.substr(0, 4), std::string("\x01\x00\x00\x00", 4));
    CPlayer back;
    back.Load(1);
    EXPECT_EQ(Bytes(back), Bytes(*first));   // the count did not touch record 1
    EXPECT_EQ(ReadPlayerCount(), 1);
}

TEST_F(PlayerFileTest, ShortFilesReadWhatIsThere) {
    WriteFile("players.dat", std::string("\x05\x00", 2));
    // Two bytes are not a whole four-byte count, so the answer is 0 and not 5.
    EXPECT_EQ(ReadPlayerCount(), 0);

    // Record 1 cut off after its first 2000 bytes: the rest keeps what the
    // object held before the read.
    auto source = VariedPlayer(4);
    auto bytes = Bytes(*source);
    std::string file(kSize, '\0');
    file += std::string(bytes.begin(), bytes.begin() + 2000);
    WriteFile("players.dat", file);
    auto before = VariedPlayer(5);
    auto expected = Bytes(*before);
    // Both log counts lie beyond byte 2000, at 9840 and 11536, so they too must come from the
    // object and not from the file.
    std::copy(bytes.begin(), bytes.begin() + 2000, expected.begin());
    before->Load(1);
    EXPECT_EQ(Bytes(*before), expected);
}

TEST_F(PlayerFileTest, RecordNumberZeroNeverOverwritesTheCount) {
    WritePlayerCount(40);
    // Slot 0 begins with the count, so a record saved there would replace the 40. Both saves must
    // do nothing, and the second must not even create retired.dat.
    VariedPlayer(3)->Save(0);
    SaveRetiredPlayer(0, VariedPlayer(3).get());
    EXPECT_EQ(ReadPlayerCount(), 40);
    EXPECT_EQ(ReadFile("players.dat").size(), 4u);
    EXPECT_FALSE(fs::exists(FilePath("retired.dat")));
}

TEST_F(PlayerFileTest, DamagedLogCountsAreHeldToTheLogs) {
    auto player = VariedPlayer(6);
    player->m_battingLogCount = 5000;
    player->m_pitchingLogCount = -3;
    player->Save(1);
    CPlayer back;
    back.Load(1);
    EXPECT_EQ(back.m_battingLogCount, 200);
    EXPECT_EQ(back.m_pitchingLogCount, 0);
    back.AppendBattingLogRow(CBattingLogRow());
    back.AppendPitchingLogRow(CPitchingLogRow());
    // A full log stays at 200 rows after an append, while the pitching log, held to 0, takes its
    // row and goes to 1.
    EXPECT_EQ(back.m_battingLogCount, 200);
    EXPECT_EQ(back.m_pitchingLogCount, 1);
}

TEST_F(PlayerFileTest, RetiredFileIsSeparateAndWorksTheSame) {
    WritePlayerCount(3);
    auto retiree = VariedPlayer(8);
    retiree->m_id = 1;
    SaveRetiredPlayer(1, retiree.get());
    WriteRetiredCount(1);
    EXPECT_EQ(ReadRetiredCount(), 1);
    EXPECT_EQ(ReadPlayerCount(), 3);
    EXPECT_EQ(ReadFile("retired.dat").size(), 2u * kSize);

    CPlayer back;
    LoadRetiredPlayer(1, &back);
    EXPECT_EQ(Bytes(back), Bytes(*retiree));
    CPlayer fromPlayers;
    fromPlayers.Load(1);
    // Here players.dat is only its four-byte count, so record 1 is past its end and the player
    // stays zero.
    EXPECT_EQ(Bytes(fromPlayers), std::vector<unsigned char>(kSize, 0));
}

TEST_F(PlayerFileTest, GlobalArraysOwnTheirPlayers) {
    for (int id = 1; id <= 3; ++id) {
        auto* player = new CPlayer;
        player->m_id = static_cast<int16_t>(id);
        // The array takes over the player: DeleteAll frees it, so it must not be deleted here as
        // well.
        g_allPlayers.Add(player);
    }
    EXPECT_EQ(g_allPlayers[2]->m_id, 3);
    g_allPlayers.DeleteAll();
    EXPECT_EQ(g_allPlayers.GetSize(), 0);
    EXPECT_EQ(g_retiredPlayers.GetSize(), 0);
}

TEST_F(PlayerFileTest, RetiringPlayerTakesTheNextRetiredRecord) {
    WriteRetiredCount(2);
    auto retiree = VariedPlayer(12);
    retiree->m_id = 417;
    retiree->m_retired = 1;
    // The new number is the old count plus one, 2 + 1 = 3. The id is changed for the stored record
    // only.
    EXPECT_EQ(AppendRetiredPlayer(retiree.get()), 3);
    EXPECT_EQ(retiree->m_id, 417);   // his players.dat id again
    EXPECT_EQ(ReadRetiredCount(), 3);
    CPlayer back;
    LoadRetiredPlayer(3, &back);
    EXPECT_EQ(back.m_id, 3);         // stored under his retired.dat number
    EXPECT_EQ(back.m_retired, 1);
    EXPECT_EQ(back.m_seasonBatting.m_average, retiree->m_seasonBatting.m_average);
}

TEST_F(PlayerFileTest, DamagedCountsAreHeldToTheIdRange) {
    WriteRetiredCount(-6);
    EXPECT_EQ(ReadRetiredCount(), 0);
    WritePlayerCount(1 << 30);
    EXPECT_EQ(ReadPlayerCount(), MAX_PLAYER_ID);
    // No retired record is written past the last possible id.
    WriteRetiredCount(MAX_PLAYER_ID);
    auto retiree = VariedPlayer(13);
    // A result of 0 says that no number was left; the file stays at its four count bytes.
    EXPECT_EQ(AppendRetiredPlayer(retiree.get()), 0);
    EXPECT_EQ(ReadFile("retired.dat").size(), 4u);
}

TEST_F(PlayerFileTest, HallOfFameReadsAndWritesEveryRetiredRecord) {
    for (int n = 1; n <= 3; ++n) AppendRetiredPlayer(Retiree(n).get());
    EXPECT_TRUE(ReadAllRetiredPlayers());
    ASSERT_EQ(g_retiredPlayers.GetSize(), 3);
    EXPECT_EQ(g_retiredPlayers[2]->m_id, 3);
    // The array counts from 0 and the records from 1, so this is record 2, and the one changed
    // byte is 2 * 11736 + 11701 = 35173.
    g_retiredPlayers[1]->m_inHallOfFame = 1;
    std::string before = ReadFile("retired.dat");
    WriteAllRetiredPlayers();
    g_retiredPlayers.DeleteAll();
    std::string after = ReadFile("retired.dat");
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after[2 * kSize + 11701], 1);
    // With the old byte put back, a single comparison covers the rest of the file.
    after[2 * kSize + 11701] = before[2 * kSize + 11701];
    EXPECT_EQ(after, before);   // nothing else changed
}

// A damaged retired.dat is read as nothing, so the hall of fame writes
// nothing back over it.
TEST_F(PlayerFileTest, ADamagedRetiredFileIsReadAsNothing) {
    struct Case {
        const char* damage;
        int count;       // the count written over the file's
        long long at;    // a byte set to 0xFF, or -1
    };
    // Three records are held in each case. The last case keeps the right count and spoils one byte
    // of record 2, so the count check alone would not notice it.
    const Case cases[] = {
        {"a count beyond the records held", 4, -1},
        {"a negative count", -2, -1},
        {"a record out of range (its bats)", 3, 2LL * kSize + 1952},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        // Appending goes on from the count it finds, so the spoilt file has to go before the next
        // three records are made.
        fs::remove(FilePath("retired.dat"));
        for (int n = 1; n <= 3; ++n) AppendRetiredPlayer(Retiree(n).get());
        WriteRetiredCount(c.count);
        std::string bytes = ReadFile("retired.dat");
        if (c.at >= 0) bytes[static_cast<size_t>(c.at)] = '\xFF';
        WriteFile("retired.dat", bytes);
        EXPECT_FALSE(IsRetiredFileSound());
        // One bad record rejects the good ones too; the array stays empty and the write below has
        // nothing to put back.
        EXPECT_FALSE(ReadAllRetiredPlayers());
        EXPECT_EQ(g_retiredPlayers.GetSize(), 0);
        WriteAllRetiredPlayers();
        EXPECT_EQ(ReadFile("retired.dat"), bytes);
    }
    fs::remove(FilePath("retired.dat"));
    EXPECT_TRUE(IsRetiredFileSound()) << "no file is no damage";
}

TEST_F(PlayerFileTest, RecordBytesFromAnotherFileHoldTheLogCounts) {
    auto source = VariedPlayer(30);
    // One more than the 130 rows of the pitching log, so the copy must come out at 130.
    source->m_pitchingLogCount = 131;
    auto bytes = source->RecordBytes();
    CPlayer copy;
    copy.ReadRecordBytes(bytes.data());
    EXPECT_EQ(copy.m_pitchingLogCount, 130);
    EXPECT_EQ(copy.m_battingLogCount, 17);
    EXPECT_EQ(copy.m_id, source->m_id);
}
