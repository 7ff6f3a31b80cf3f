/*
 * Builds one game for the whole suite, puts it into the same mid-inning situation before each
 * test, and makes the narration's random choices predictable. A test chains the choices it wants
 * in a Draws, which turns them into raw random numbers, and hands them to Script. It then calls a
 * narration routine on the shared game, which adds its text to m_pbpLines. Lines reads that text
 * back, and DrawsUsedUp tells whether the routine drew as often as planned. The game outlives the
 * tests, so SetUp resets its fields and TearDown takes the test's own players out again.
 */
#include "tests/narration/NarrationFixture.h"

#include <algorithm>
#include <cstring>

#include "narration/ContactWords.h"
#include "platform/crt/Random.h"
#include "ui/helpers/Helpers.h"

CGame* NarrationTest::s_game = nullptr;
CBuiltLeague* NarrationTest::s_league = nullptr;
CCallerSave* NarrationTest::s_save = nullptr;
CVirtualClock NarrationTest::s_clock;

namespace {

// Lies inside the raw range 0 to 32767 that Draws::Int searches, so a routine that draws once too
// often gets an ordinary number and the mistake shows in the count left over.
constexpr int kSentinel = 12345;

// Ids repeat between players: the batter made with position 4 gets 904, as does the fielder at
// position 4. The pitcher is 901.
std::unique_ptr<CPlayer> MakePlayer(const char* first, const char* last, int position) {
    auto player = std::make_unique<CPlayer>();
    std::memcpy(player->m_firstName, first, std::min<size_t>(std::strlen(first), CPlayer::NAME_SIZE));
    std::memcpy(player->m_lastName, last, std::min<size_t>(std::strlen(last), CPlayer::NAME_SIZE));
    std::memset(player->m_nickname, 0, CPlayer::NAME_SIZE);
    player->m_gamePosition = static_cast<uint8_t>(position);
    player->m_introduced = 1;
    player->m_gameBatting.m_plateAppearances = 1;
    player->m_id = static_cast<int16_t>(900 + position);
    return player;
}

}  // namespace

// Finds the smallest raw number that scales to k, so this formula has to stay equal to the one in
// RandomInt. For n = 2 and k = 2, r / 32767 must reach 0.5, which gives 16384; k = 1 gives 0. A k
// outside 1 to n matches nothing: the test is marked failed and no value is added.
Draws& Draws::Int(int n, int k) {
    for (int r = 0; r <= 32767; ++r) {
        if (RoundHalfUp(r / 32767.0 * (n - 1)) + 1 == k) {
            m_values.push_back(r);
            return *this;
        }
    }
    ADD_FAILURE() << "RandomInt(" << n << ") never gives " << k;
    return *this;
}

// Runs before the first fixture object is constructed, so the game reference in each fixture binds
// to a finished game.
void NarrationTest::SetUpTestSuite() {
    SetClockSource(&s_clock);
    s_league = new CBuiltLeague(CBuiltLeague::SmallPlan());
    s_league->Load();
    CrtSrand(5);
    // The game lives inside the save its day opens in the program.
    s_save = new CCallerSave;
    s_game = new CGame(2, 1, true, false, 1);
}

void NarrationTest::TearDownTestSuite() {
    delete s_game;
    s_game = nullptr;
    delete s_save;
    s_save = nullptr;
    delete s_league;
    s_league = nullptr;
    SetClockSource(nullptr);
}

void NarrationTest::SetUp() {
    ASSERT_TRUE(s_game && s_game->m_readyToPlay);
    static const char* const kNames[9][2] = {{"Tom", "Glade"}, {"Carl", "Moss"}, {"Fred", "Ames"},
                                             {"Sam", "Bell"},  {"Ted", "Cole"},  {"Stan", "Dunn"},
                                             {"Lou", "Ford"},  {"Cy", "Hart"},   {"Rick", "Lane"}};
    // The slots are overwritten below with players this fixture owns, so the team's own pointers
    // are kept for TearDown.
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < 10; ++i) m_savedFielders[side][i] = game.m_teams[side]->m_fielders[i];
    game.m_battingSide = 0;
    game.m_fieldingSide = 1;
    for (int position = 1; position <= 9; ++position) {
        m_fielders[position - 1] = MakePlayer(kNames[position - 1][0], kNames[position - 1][1], position);
        game.m_teams[1]->m_fielders[position - 1] = m_fielders[position - 1].get();
    }
    m_batter = MakePlayer("Bob", "Kent", 4);
    m_first = MakePlayer("Al", "Rios", 6);
    m_second = MakePlayer("Ed", "Park", 7);
    m_third = MakePlayer("Gus", "Vance", 8);
    game.m_pitcher = Fielder(1);
    game.m_batter = m_batter.get();
    game.m_runnerOnFirst = game.m_runnerOnSecond = game.m_runnerOnThird = nullptr;
    game.m_eventRunner = nullptr;
    game.m_outs = 1;
    game.m_balls = 1;
    game.m_strikes = 1;
    game.m_inning = 3;
    game.m_battingSpot[0] = 4;
    game.m_inningRuns[3][0] = 1;
    game.m_eventType = 0;
    for (int& digit : game.m_eventDigits) digit = 0;
    game.m_ballFielder = 6;
    game.m_receivingFielder = 0;
    game.m_ballDepth = 0;
    game.m_groundBallZone = 4;
    game.m_ballZone = 4;
    game.m_contactKind = 0;
    game.m_throwBase = 3;
    game.m_battedBallType = 0;
    game.m_outcomeChanged = 0;
    game.m_pitcherCoversFirst = 0;
    game.m_tagsBatter = 0;
    game.m_offenseOption = 21;
    game.m_postseasonGame = 0;
    game.m_notCounted = 0;
    game.m_injuryOnPlay = 0;
    game.m_calledThirdStrike = 0;
    game.m_batterEjected = 0;
    game.m_inningStrikeouts = 0;
    game.m_homeRunDistance = 400;
    game.m_stealPitch[0] = game.m_stealPitch[1] = 0;
    // These are globals outside the game, so words held by one test would otherwise reach the
    // next.
    g_heldContactWords = "";
    g_contactWordsHeld = 0;
    g_contactWordsAtOnce = 0;
}

void NarrationTest::TearDown() {
    ClearRandomScript();
    game.m_pbpLines.DeleteAll();
    // Must happen before the fixture is destroyed, since m_fielders then frees the players these
    // slots point to.
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < 10; ++i) game.m_teams[side]->m_fielders[i] = m_savedFielders[side][i];
    game.m_pitcher = game.m_batter = nullptr;
    game.m_runnerOnFirst = game.m_runnerOnSecond = game.m_runnerOnThird = game.m_eventRunner = nullptr;
}

void NarrationTest::Script(const Draws& draws) {
    game.m_pbpLines.DeleteAll();
    std::vector<int> values = draws.Values();
    values.push_back(kSentinel);
    ClearRandomScript();
    ScriptRandomValues(values);
}

std::vector<std::string> NarrationTest::Lines() const {
    std::vector<std::string> lines;
    for (int i = 0; i < game.m_pbpLines.GetSize(); ++i)
        lines.emplace_back(static_cast<const char*>(static_cast<CPlayByPlayLine*>(game.m_pbpLines.GetAt(i))->m_text));
    return lines;
}

// The one value left is the sentinel: 0 means a draw too many, 2 or more means draws that were
// never made.
bool NarrationTest::DrawsUsedUp() const { return ScriptedRandomValuesLeft() == 1; }

// Fits the state SetUp leaves. With no outs or two outs the preamble draws one more coin, for the
// wording of the outs.
Draws NarrationTest::Preamble() {
    Draws d;
    d.Tails();       // no introduction of the batter
    d.Tails();       // the outs are not told
    d.Int(2, 2);     // count as "1-1"
    d.Int(11, 4);    // pitch form 3
    return d;
}
