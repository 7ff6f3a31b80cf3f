// The built league's men throw and hold runners as the game's generator
// makes the men its drafts bring in: a league whose first men are made
// otherwise runs a different game once they have retired.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>

#include "data/Player.h"
#include "platform/crt/Random.h"
#include "players/PlayerGeneration.h"
#include "tests/fixtures/LeagueFixture.h"

namespace {

// The shares of the ratings 1..5 (index 0 unused).
using Shares = std::array<double, 6>;

struct Tally {
    void Add(int rating) {
        if (rating >= 1 && rating <= 5) ++counts[rating];
        ++n;
    }
    Shares Of() const {
        Shares s{};
        for (int r = 1; r <= 5; ++r) s[r] = n ? static_cast<double>(counts[r]) / n : 0;
        return s;
    }
    std::array<int, 6> counts{};
    int n = 0;
};

// The rating `of` reads from men the generator makes with `make`, those of
// `keep` counted.
Shares Generated(const std::function<void()>& make, const std::function<bool(const CPlayer&)>& keep,
                 const std::function<int(const CPlayer&)>& of) {
    CrtSrand(1234);
    Tally tally;
    CPlayer* const saved = g_generatedPlayer;
    for (int i = 0; i < 6000; ++i) {
        CPlayer man;
        g_generatedPlayer = &man;
        g_generateYoungster = 0;
        make();
        if (keep(man)) tally.Add(of(man));
    }
    g_generatedPlayer = saved;
    return tally.Of();
}

}  // namespace

// Each pitcher's hold on runners for his hand, and the catchers' and each
// outfield position's arms, in the shares the generator gives them (the
// builder once drew them evenly, holds of 2 to 5 where the generator's
// right-hander holds mostly 2 to 3, and so runners stole more on the men
// who came later).
TEST(BuiltLeague, MenThrowAndHoldRunnersAsTheGeneratorMakesThem) {
    CBuiltLeague built{CLeaguePlan()};  // the default league, as the program stages it
    built.Load();
    struct Case {
        const char* name;
        std::function<void()> make;
        std::function<bool(const CPlayer&)> keep;
        std::function<int(const CPlayer&)> of;
    };
    const auto hold = [](const CPlayer& p) { return static_cast<int>(p.m_holdRunners); };
    const auto catcherArm = [](const CPlayer& p) { return static_cast<int>(p.m_catcherArm); };
    const auto outfieldArm = [](const CPlayer& p) { return static_cast<int>(p.m_outfieldArm); };
    const auto throwing = [](char hand) { return [hand](const CPlayer& p) { return p.m_isPitcher && p.m_throws == hand; }; };
    const auto at = [](int position) { return [position](const CPlayer& p) { return !p.m_isPitcher && p.m_position == position; }; };
    const Case cases[] = {
        {"right-handers' hold", [] { MakePitcher(1); }, throwing('R'), hold},
        {"left-handers' hold", [] { MakePitcher(1); }, throwing('L'), hold},
        {"catchers' arm", MakeCatcher, at(2), catcherArm},
        {"left fielders' arm", MakeLeftFielder, at(7), outfieldArm},
        {"centre fielders' arm", MakeCenterFielder, at(8), outfieldArm},
        {"right fielders' arm", MakeRightFielder, at(9), outfieldArm},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tally league;
        for (int i = 0; i < g_allPlayers.GetSize(); ++i)
            if (c.keep(*g_allPlayers[i])) league.Add(c.of(*g_allPlayers[i]));
        ASSERT_GT(league.n, 100);
        const Shares builtShares = league.Of();
        const Shares made = Generated(c.make, c.keep, c.of);
        double builtMean = 0, madeMean = 0;
        for (int r = 1; r <= 5; ++r) {
            // A few hundred men of the league against thousands of the
            // generator's: a share apart by more than this is another ladder.
            EXPECT_NEAR(builtShares[r], made[r], 0.10) << "rating " << r;
            builtMean += r * builtShares[r];
            madeMean += r * made[r];
        }
        EXPECT_NEAR(builtMean, madeMean, 0.2);
    }
}
