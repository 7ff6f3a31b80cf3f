#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/historic/RealUsageChecks.h"

// The measure of real seasons judges each man's games, starts and at-bats
// against his real year, and its table of checks has to say what its lines
// show: a season whose lines name a man past a limit fails that check, and
// only that one.

namespace {

// A season of men within every limit: an ace, a reliever of the year's most
// games, a spare arm, a regular, a part-timer; the league's complete games
// at the real share.
std::vector<UsageLine> SoundSeason() {
    return {
        {"Ace NYN", 1, true, 35, 33, 100, 36, 36, 110},
        {"Busy CHN", 2, true, 70, 0, 10, 70, 0, 8},
        {"Spare NYN", 1, true, 2, 0, 3, 14, 1, 5},
        {"Regular BSN", 3, false, 0, 0, 500, 0, 0, 675},
        {"Bench BSN", 3, false, 0, 0, 2, 0, 0, 202},
    };
}
constexpr int kMostGames = 70;
constexpr long long kRealComplete = 100, kRealStarts = 200;

UsageChecks Check(const std::vector<UsageLine>& men, long long complete = kRealComplete) {
    return CheckUsage(men, kMostGames, kRealComplete, kRealStarts, complete, kRealStarts);
}

TEST(RealUsageChecks, ASeasonWithinItsLimitsPassesEveryCheck) {
    const UsageChecks checks = Check(SoundSeason());
    for (const UsageCheck& c : checks) EXPECT_TRUE(c.Holds()) << c.what << ": " << (c.men.empty() ? "" : c.men[0]);
    // Within ten per cent either way.
    EXPECT_TRUE(Check(SoundSeason(), 109).completeShare.Holds());
    EXPECT_TRUE(Check(SoundSeason(), 91).completeShare.Holds());
}

// Each case puts one man past one limit (or the league's complete games off
// the real share): that check fails, names him in its lines, and the others
// hold.
TEST(RealUsageChecks, EachCheckFailsOnTheManItsLinesName) {
    struct Case {
        const char* what;
        size_t man;  // of SoundSeason, changed
        int games, starts, atBats;
        long long complete;
        const UsageCheck UsageChecks::*check;
        const char* line;
    };
    const Case cases[] = {
        // The spare arm of 2 real games in 15: past twice them and ten.
        {"spare arm", 2, 15, 1, 5, kRealComplete, &UsageChecks::gamesTwice, "Spare NYN G 2/15"},
        // The busy reliever one above the year's most.
        {"busy reliever", 1, 71, 0, 8, kRealComplete, &UsageChecks::gamesAboveMost, "Busy CHN G 70/71"},
        // The ace of 33 real starts with 37 (1902's Mathewson started 41).
        {"ace", 0, 40, 37, 110, kRealComplete, &UsageChecks::startsBeyond, "Ace NYN GS 33/37"},
        // The regular one at-bat past 1.25 times his 500 and 50.
        {"regular", 3, 0, 0, 676, kRealComplete, &UsageChecks::atBatsBeyond, "Regular BSN AB 500/676"},
        // The part-timer of 2 real at-bats made a platoon man.
        {"part-timer", 4, 0, 0, 203, kRealComplete, &UsageChecks::atBatsBeyond, "Bench BSN AB 2/203"},
        // The league's starters finish a fifth more than real.
        {"complete games", 0, 36, 36, 110, 120, &UsageChecks::completeShare, "complete games 120 of 200"},
    };
    for (const Case& c : cases) {
        std::vector<UsageLine> men = SoundSeason();
        men[c.man].games = c.games;
        men[c.man].starts = c.starts;
        men[c.man].atBats = c.atBats;
        const UsageChecks checks = Check(men, c.complete);
        const UsageCheck& broken = checks.*c.check;
        EXPECT_FALSE(broken.Holds()) << c.what;
        ASSERT_EQ(broken.men.size(), 1u) << c.what;
        EXPECT_EQ(broken.men[0].rfind(c.line, 0), 0u) << c.what << ": " << broken.men[0];
        // The lines the measure prints name him under that check.
        const std::string lines = UsageLines(checks);
        const size_t under = lines.find(broken.what), named = lines.find(broken.men[0]);
        EXPECT_NE(named, std::string::npos) << c.what;
        EXPECT_LT(under, named) << c.what;
        for (const UsageCheck& other : checks)
            if (&other != &broken) {
                EXPECT_TRUE(other.Holds()) << c.what << " breaks " << other.what;
            }
    }
}

}  // namespace
