#include <gtest/gtest.h>

#include "data/ExchangeSeal.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "data/Startup.h"
#include "tests/exchange/ExchangeFixture.h"

namespace {

std::string DamagedBytes(const char* name) {
    std::ifstream in(std::string(DAMAGED_FILES_DIR) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

// The team exports of the built league with damage in them: a value out of
// its range is refused with the message and Teams.dat stays as it was. The
// file of empty lineup spots was written from another league's club, whose
// standings and results it would put in place of this club's: a team file
// never changes a club's past, so it is refused as damaged (two boxes), and
// the import no longer reaches the lineup repair that once hung on it.
TEST_F(ExchangeTest, DamagedTeamExportsAreRefusedOrTakenWhole) {
    struct Case {
        const char* file;
        int team;
        bool taken;
        int boxes;
    } cases[] = {{"team_import-ticket-price.exp", 1, false, 1}, {"team_import-reformdefense-hang.exp", 4, false, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string bytes = DamagedBytes(c.file);
        ASSERT_EQ(bytes.size(), 3000u);
        CTeam team;
        team.Load(c.team);
        // With the check of its whole, as a copy holding such a record
        // writes it: its values alone decide.
        std::vector<unsigned char> file(bytes.begin(), bytes.end());
        SealExchangeBytes(file);
        std::ofstream(ResolvePath(team.ExchangeFilePath()), std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
        const std::string before = Read("Teams.dat");
        for (int box = 0; box < c.boxes; ++box) backend.Key(VK_RETURN);
        team.Import();
        EXPECT_TRUE(backend.ScriptDone());
        EXPECT_EQ(EncodeRecord(team, CTeam::kSize) == std::vector<unsigned char>(bytes.begin(), bytes.end()), c.taken);
        EXPECT_TRUE(Read("Teams.dat") == before);
    }
}

namespace {
class DamagedStartup : public HeadlessScreenTest {};
}  // namespace

// Start-up with players.dat cut to its count: the message box names the
// file, nothing is loaded, and the shut-down that follows writes nothing.
TEST_F(DamagedStartup, ACutPlayerFileIsRefusedWithAMessageAndLeftAsItWas) {
    CBuiltLeague league;
    ASSERT_TRUE(league.Built());
    std::filesystem::resize_file(league.PathOf("players.dat"), 4);
    backend.Key(VK_RETURN);
    EXPECT_FALSE(ReadLeague());
    EXPECT_TRUE(backend.ScriptDone());
    EXPECT_EQ(g_league, nullptr);
    EXPECT_EQ(g_allPlayers.GetSize(), 0);
    EXPECT_EQ(std::filesystem::file_size(league.PathOf("players.dat")), 4u);
}
