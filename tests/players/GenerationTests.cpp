#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/Globals.h"
#include "platform/input/Messages.h"
#include "players/NameLists.h"
#include "players/PlayerGeneration.h"
#include "tests/players/PlayersTestSupport.h"
#include "tests/support/HeadlessScreen.h"

namespace {

std::string Last(const CPlayer* p) { return std::string(p->LastName()); }

void WriteNameLists(const CBuiltLeague& league) {
    WriteWholeFile(league.ProgramFolder() + "/names.dat", "BAKER 3\nFISHER 2\nMILLER 1\n#\n");
    WriteWholeFile(league.ProgramFolder() + "/fnames.dat", "TOM 1\nJIM 1\n#\n");
}

class GenerationTest : public ::testing::Test {
protected:
    void SetUp() override {
        league.Load();
        WriteNameLists(league);
        CrtSrand(17);
        // Men are made inside the save of the change that makes them.
        save.emplace();
    }
    void TearDown() override {
        save.reset();
        g_lastNames.DeleteAll();
        g_firstNames.DeleteAll();
        ClearRandomScript();
        g_generatedPlayer = nullptr;
    }
    void LoadNames() {
        LoadLastNames();
        LoadFirstNames();
    }
    // The stored record of an id, read back from players.dat.
    std::string StoredLastName(int id) {
        CPlayer stored;
        stored.Load(id);
        return std::string(stored.LastName());
    }
    CBuiltLeague league;
    std::optional<CCallerSave> save;
};

TEST(BirthMonthTest, DaysInEachMonth) {
    const int expected[14] = {30, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31, 30};
    for (int month = 0; month <= 13; ++month) EXPECT_EQ(DaysInBirthMonth(month), expected[month]) << month;
}

TEST_F(GenerationTest, RookiesAreYoungFreeAgentsStoredUnderNewIds) {
    const int before = g_allPlayers.GetSize();
    ASSERT_EQ(ReadPlayerCount(), before);
    const int year = g_league->m_year;
    GenerateRookies();
    ASSERT_EQ(g_allPlayers.GetSize(), before + 5 * g_league->m_teamCount);
    EXPECT_EQ(ReadPlayerCount(), g_allPlayers.GetSize());
    EXPECT_EQ(g_lastNames.GetSize(), 0);  // the lists are freed after the batch
    for (int id = before + 1; id <= g_allPlayers.GetSize(); ++id) {
        const CPlayer* p = g_allPlayers[id - 1];
        EXPECT_EQ(p->m_id, id);
        EXPECT_EQ(p->m_experience, 0);
        EXPECT_EQ(p->m_isFreeAgent, 1);
        EXPECT_EQ(p->m_realLifeRegular, 1);
        EXPECT_TRUE(p->m_birthYear >= year - 23 && p->m_birthYear <= year - 18) << p->m_birthYear;
        EXPECT_TRUE(p->m_birthDay >= 1 && p->m_birthDay <= DaysInBirthMonth(p->m_birthMonth));
        EXPECT_FALSE(p->m_birthMonth == 2 && p->m_birthDay == 29);
        std::string last = Last(p);
        EXPECT_TRUE(last == "Baker" || last == "Fisher" || last == "Miller") << last;
        EXPECT_EQ(StoredLastName(id), last);
    }
}

TEST_F(GenerationTest, ARetiredPlayersSlotIsReused) {
    LoadNames();
    const int size = g_allPlayers.GetSize();
    const int count = ReadPlayerCount();
    g_allPlayers[6]->m_retired = 1;
    CPlayer* p = GenerateRandomPlayer();
    EXPECT_EQ(p->m_id, 7);
    EXPECT_EQ(g_allPlayers[6], p);
    EXPECT_EQ(g_allPlayers.GetSize(), size);
    EXPECT_EQ(ReadPlayerCount(), count);
    EXPECT_EQ(StoredLastName(7), Last(p));

    g_allPlayers[size - 1]->m_retired = 1;
    CPlayer* q = GenerateTeamPlayer(6, 2);
    EXPECT_EQ(q->m_id, size);
    EXPECT_EQ(g_allPlayers[size - 1], q);
    EXPECT_EQ(q->m_position, 6);
    EXPECT_EQ(q->m_experience, 0);

    CPlayer* r = GenerateTeamPlayer(11, 1);
    EXPECT_EQ(r->m_id, size + 1);
    EXPECT_EQ(ReadPlayerCount(), size + 1);
    EXPECT_EQ(r->m_isPitcher, 1);
    EXPECT_EQ(r->m_pitcherRole, 1);
}

TEST_F(GenerationTest, FillInPlayerIsNeitherNamedNorStored) {
    const int size = g_allPlayers.GetSize();
    const int count = ReadPlayerCount();
    for (int code : {4, 12}) {
        CPlayer* p = GenerateFillInPlayer(2, code, 999);
        EXPECT_EQ(p->m_id, 999);
        EXPECT_EQ(p->m_lastName[0], '\0');
        EXPECT_EQ(p->m_experience, 0);
        EXPECT_EQ(p->m_isPitcher, code > 9 ? 1 : 0);
        EXPECT_EQ(p->m_position, code > 9 ? 1 : 4);
        delete p;
    }
    EXPECT_EQ(g_allPlayers.GetSize(), size);
    EXPECT_EQ(ReadPlayerCount(), count);
}

// A minor game's fill-in is drawn alike whatever the program made before it:
// the copies of an internet league play the minor games each by itself, and
// one that made a young man (a reliever of a club's minor teams, or a rookie
// at the move to the next season) must rate its fill-ins as one freshly
// started does.
TEST_F(GenerationTest, AFillInIsTheSameWhateverWasMadeBefore) {
    LoadNames();
    for (int code : {4, 12}) {
        CPlayer* made[2] = {};
        for (int before : {6, 13}) {
            GenerateTeamPlayer(before, 2);  // a shortstop, then a young reliever
            CrtSrand(40 + code);
            made[before == 13] = GenerateFillInPlayer(2, code, 999);
        }
        auto ratings = [](const CPlayer* p) {
            const CBattingLine& hit = p->m_battingRatings[CPlayer::RATINGS_OVERALL];
            const CPitchingLine& pitch = p->m_pitchingRatings[CPlayer::RATINGS_OVERALL];
            return std::vector<double>{hit.m_average, hit.m_onBasePct, hit.m_sluggingPct, double(hit.m_hits),
                                       double(hit.m_strikeouts), double(hit.m_totalBases), pitch.m_era,
                                       pitch.m_averageAgainst, pitch.m_sluggingAgainst, double(pitch.m_strikeouts)};
        };
        EXPECT_EQ(ratings(made[0]), ratings(made[1])) << "fill-in of code " << code;
        for (CPlayer* p : made) delete p;
    }
}

TEST_F(GenerationTest, LeaguePlayersAreEstablishedAndUnderContract) {
    GenerateLeaguePlayers(2);
    EXPECT_EQ(ReadPlayerCount(), 84);
    EXPECT_EQ(g_league->m_freeAgencyOpen, 0);
    for (int id = 1; id <= 84; ++id) {
        CPlayer p;
        p.Load(id);
        EXPECT_EQ(p.m_id, id);
        EXPECT_GE(p.m_experience, 1);
        EXPECT_GE(p.m_contract.m_years, 1);
        EXPECT_EQ(p.m_isFreeAgent, 1);
        EXPECT_NE(p.m_lastName[0], '\0');
        EXPECT_TRUE(p.m_position >= 1 && p.m_position <= 9);
        // The seasons of his experience are behind him, one history row each
        // and none of this year: a man of two seasons or more is no rookie.
        int rows = 0;
        for (const CBattingHistoryRow& row : p.m_battingHistory) rows += row.m_year != 0;
        EXPECT_EQ(rows, std::min<int>(p.m_experience, CPlayer::HISTORY_ROWS - 1));
        EXPECT_EQ(p.m_battingHistory[0].m_year, g_league->m_year - 1 - rows);
        if (p.m_experience >= 2) {
            if (p.m_isPitcher) EXPECT_GT(p.CareerInnings(), 25);
            else EXPECT_GE(p.CareerAtBats(), 130);
        }
    }
}

// The entry points that ask the user, on the headless screen.
using GenerationScreenTest = HeadlessScreenTest;

TEST_F(GenerationScreenTest, ChosenPlayerAtAPositionWithTheRookieQuestion) {
    CBuiltLeague league;
    league.Load();
    WriteNameLists(league);
    CrtSrand(5);
    const int size = g_allPlayers.GetSize();
    g_allPlayers[2]->m_retired = 1;  // never reused here
    DrawBackgroundScreen();
    backend.Click(471 + 5, 365);  // CF
    backend.Key(VK_RIGHT).Key(VK_RETURN);  // No: a normal free agent
    CPlayer* p = GenerateChosenPlayer(true);
    EXPECT_EQ(p->m_id, size + 1);
    EXPECT_EQ(g_allPlayers[size], p);
    EXPECT_EQ(ReadPlayerCount(), size + 1);
    EXPECT_EQ(p->m_position, 8);
    EXPECT_EQ(p->m_experience, 1);  // a youngster answered No
    CPlayer stored;
    stored.Load(size + 1);
    EXPECT_EQ(stored.m_experience, 1);
    Screenshot("generating_player");

    backend.Key(VK_RETURN);  // Yes: into the rookie draft
    CPlayer* q = GeneratePlayerAtPosition(false, 1);
    EXPECT_EQ(q->m_id, size + 2);
    EXPECT_EQ(q->m_isPitcher, 1);
    EXPECT_EQ(q->m_experience, 0);
    EXPECT_TRUE(backend.ScriptDone());
    g_lastNames.DeleteAll();
    g_firstNames.DeleteAll();
}

TEST_F(GenerationScreenTest, MissingMinorLeaguersAreGeneratedLevelByLevel) {
    CBuiltLeague league;
    league.Load();
    CCallerSave save;  // League Setup's change around the pass
    WriteNameLists(league);
    CrtSrand(9);
    CTeam team;
    team.Load(1);
    // Empty A level; AA keeps its players.
    for (uint16_t& id : team.m_aRoster) id = 0;
    const int size = g_allPlayers.GetSize();
    const int aa = team.CountAa();
    GenerateMissingTeamPlayers(&team);
    // The A pass comes first: its level lacked 4 starters, 4 middle relievers,
    // a closer and one player of each position 2..9, made in that order.
    ASSERT_GE(g_allPlayers.GetSize(), size + 17);
    const int groups[17] = {11, 11, 11, 11, 12, 12, 12, 12, 13, 2, 3, 4, 5, 6, 7, 8, 9};
    for (int i = 0; i < 17; ++i) {
        const CPlayer* p = g_allPlayers[size + i];
        const int group = p->m_isPitcher ? 10 + p->m_pitcherRole : p->m_position;
        EXPECT_EQ(group, groups[i]) << i;
        EXPECT_EQ(p->m_isFreeAgent, 0);
        EXPECT_EQ(p->m_experience, 0);
    }
    int organisation = 0;
    for (uint16_t id : team.m_organization)
        if (id > size) ++organisation;
    EXPECT_EQ(organisation, g_allPlayers.GetSize() - size);
    EXPECT_GE(team.CountAa(), aa);
    EXPECT_EQ(g_lastNames.GetSize(), 0);
}

}  // namespace
