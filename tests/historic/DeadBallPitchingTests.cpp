#include <cmath>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/historic/DeadBallLeague.h"

namespace {

// A season of the dead-ball league as its computer managers pitch it, under
// a few seeds of the game's numbers. The real starters of the year finished
// most of their games and a club's spare arm pitched a dozen innings; the
// managers of the replay let each work as his real season did: the
// workhorses pitch their three quarters of the innings, and no spare arm
// becomes his club's workhorse out of the bullpen. Their bullpens came in
// as often as the year's: a man who relieved stayed until he tired, and
// was not batted for at the first chance.
class DeadBallPitching : public DeadBallLeagueTest, public ::testing::WithParamInterface<unsigned> {
protected:
    // The dead-ball database with the earned runs of four clubs' pitchers
    // (the raised) multiplied by one factor and the other four's by another,
    // their hits, walks and home runs as they were: staffs that let in more
    // runs on the same baserunners, as a good defence and a bad one do. Its
    // league made as a user makes it.
    static bool RaisedClub(const std::string& code) {
        return std::set<std::string>{"BRO", "CIN", "NY", "PIT"}.count(code) > 0;
    }
    void CreateLeagueOfUnevenEarnedRuns(unsigned seed, double raisedBy = 7.0 / 6, double othersBy = 0.9) {
        const char* path = "earned1900";
        const std::string folder = m_league->ProgramFolder() + "/" + path;
        if (!IsFolder(g_appFolder + path)) {
            EXPECT_TRUE(CreateFolder(g_appFolder + path));
        }
        ASSERT_TRUE(WriteDeadBallDatabase(folder));
        // A pitching line is stint,playerID,yearID,teamID,lgID,W,L,G,GS,CG,SHO,SV,IP,H,ER,...
        std::ifstream in(folder + "/pitching.csv");
        std::ostringstream out;
        std::string line;
        std::getline(in, line);
        out << line << "\n";
        while (std::getline(in, line)) {
            std::vector<std::string> fields;
            std::stringstream text(line);
            for (std::string field; std::getline(text, field, ',');) fields.push_back(field);
            ASSERT_GT(fields.size(), 14u) << line;
            const double factor = RaisedClub(fields[3]) ? raisedBy : othersBy;
            fields[14] = std::to_string(std::lround(std::stoi(fields[14]) * factor));
            for (size_t k = 0; k < fields.size(); ++k) out << (k ? "," : "") << fields[k];
            out << "\n";
        }
        in.close();
        std::ofstream(folder + "/pitching.csv") << out.str();
        CrtSrand(seed);
        CreateHistoric(kDeadBallYear, "Earned", path);
        EXPECT_TRUE(backend.ScriptDone());
    }
};

TEST_P(DeadBallPitching, StartersFinishTheirGamesRelieversComeInAsOftenAndTheSpareArmStaysSpare) {
    // The seed makes the league's drawn ratings as well as its games.
    const CDeadBallSeason given = CreateDeadBallLeague(GetParam());
    ASSERT_FALSE(HasFailure());
    ASSERT_NO_FATAL_FAILURE(PlayRegularSeasonInANeutralPark(kDeadBallGames, GetParam()));
    const CDeadBallSeason played = Played();
    printf("seed %u: relief appearances a club game %.3f (given %.3f)\n", GetParam(), played.ReliefsAGame(),
           given.ReliefsAGame());
    printf("seed %u: complete games %.1f%% (given %.1f%%), pitchers of under 20 real innings %.2f%% of the innings "
           "(given %.2f%%), of 200 or more %.1f%% (given %.1f%%)\n",
           GetParam(), 100 * played.CompleteGameShare(), 100 * given.CompleteGameShare(), 100 * played.SmallSeasonShare(),
           100 * given.SmallSeasonShare(), 100 * played.WorkhorseShare(), 100 * given.WorkhorseShare());

    // The whole schedule, and any tie-breaker.
    ASSERT_GE(played.teamGames, given.teamGames);
    EXPECT_NEAR(played.CompleteGameShare(), given.CompleteGameShare(), 0.08);
    EXPECT_LE(played.SmallSeasonShare(), 0.03);
    // The clubs' games in relief, a club game, within a sixth of the year's.
    EXPECT_NEAR(played.ReliefsAGame(), given.ReliefsAGame(), given.ReliefsAGame() / 6);
    // The three workhorses of each club start every fourth game, as they
    // did: a rotation of five gave the spare starters as many.
    EXPECT_NEAR(played.WorkhorseShare(), given.WorkhorseShare(), 0.03);
    // Each club's most innings go to a man of a measured season.
    ExpectNoSpareArmLeadsHisClub();
}

// The least-squares slope of y on x.
double Slope(const std::vector<double>& x, const std::vector<double>& y) {
    double mx = 0, my = 0, sxy = 0, sxx = 0;
    for (size_t k = 0; k < x.size(); ++k) mx += x[k] / x.size(), my += y[k] / y.size();
    for (size_t k = 0; k < x.size(); ++k) sxy += (x[k] - mx) * (y[k] - my), sxx += (x[k] - mx) * (x[k] - mx);
    return sxx > 0 ? sxy / sxx : 0;
}

// A pitching line keeps no doubles or triples, and a staff's earned runs
// are what tells how far its hits and walks went: the clubs' earned runs a
// baserunner (a hit or walk allowed) follow their real ones, where a game
// of every staff's hits and walks alike would let in as many a baserunner
// for every club.
TEST_P(DeadBallPitching, StaffsOfMoreEarnedRunsOnTheirBaserunnersLetInAsManyMore) {
    ASSERT_NO_FATAL_FAILURE(CreateLeagueOfUnevenEarnedRuns(GetParam()));
    ASSERT_FALSE(HasFailure());
    ASSERT_NO_FATAL_FAILURE(PlayRegularSeasonInANeutralPark(kDeadBallGames, GetParam()));
    struct Allowed {
        double runs = 0, runners = 0;
    };
    std::vector<Allowed> real(g_league->m_teamCount + 1), played(real.size());
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        const CPlayer& p = *g_allPlayers[i];
        const int club = TeamOf(p);
        if (!p.m_isPitcher || club == 0) continue;
        const std::pair<const CSeasonPitching*, Allowed*> lines[] = {{&p.m_referencePitching, &real[club]},
                                                                     {&p.m_seasonPitching, &played[club]}};
        for (const auto& [line, sum] : lines) {
            sum->runs += line->m_earnedRuns;
            sum->runners += line->m_hits + line->m_walks;
        }
    }
    std::vector<double> realRate, playedRate;
    for (int n = 1; n <= g_league->m_teamCount; ++n) {
        realRate.push_back(real[n].runs / real[n].runners);
        playedRate.push_back(played[n].runs / played[n].runners);
        printf("club %d: earned runs a baserunner %.3f, real %.3f\n", n, playedRate.back(), realRate.back());
    }
    const double slope = Slope(realRate, playedRate);
    printf("seed %u: slope of the clubs' played earned runs a baserunner on their real ones %.2f\n", GetParam(), slope);
    EXPECT_GE(slope, 0.5);
    EXPECT_LE(slope, 1.5);
}

// Each club's staff allows its share of the league's hits as its pitchers'
// ratings give it against the league's batters: a replayed club's defence
// is in its pitchers' real lines, and the game adds no other. Against each
// staff's rated average against on its at-bats, times the rated average of
// the batters it faced (the league's but its own club's) over the league's,
// the clubs' hits allowed stand within the spread of their counts: the sum
// of their squared differences over their variances within two and a half
// times the clubs.
// A range drawn at random for every fielder had a club's staff allow twenty
// and thirty points more or fewer than its ratings.
TEST_P(DeadBallPitching, EachStaffAllowsTheHitsItsRatingsGive) {
    CreateDeadBallLeague(GetParam());
    ASSERT_FALSE(HasFailure());
    ASSERT_NO_FATAL_FAILURE(PlayRegularSeasonInANeutralPark(kDeadBallGames, GetParam()));
    struct Sums {
        double atBatsAgainst = 0, hitsAllowed = 0, ratedHitsAllowed = 0, atBats = 0, ratedHits = 0;
    };
    std::vector<Sums> clubs(g_league->m_teamCount + 1);
    Sums league;
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        const CPlayer& p = *g_allPlayers[i];
        const int club = TeamOf(p);
        if (club == 0) continue;
        for (Sums* sums : {&clubs[club], &league}) {
            const CSeasonPitching& pitched = p.m_seasonPitching;
            sums->atBatsAgainst += pitched.m_atBatsAgainst;
            sums->hitsAllowed += pitched.m_hits;
            sums->ratedHitsAllowed += pitched.m_atBatsAgainst * p.m_pitchingRatings[0].m_averageAgainst;
            sums->atBats += p.m_seasonBatting.m_atBats;
            sums->ratedHits += p.m_seasonBatting.m_atBats * p.m_battingRatings[0].m_average;
        }
    }
    const double level = g_league->m_leagueTotals.m_average;
    ASSERT_GT(level, 0);
    // What the ratings give each club, then the league's hits shared by it:
    // the game's hits beyond the ratings (a tired pitcher's) fall on all.
    std::vector<double> given(clubs.size());
    double allGiven = 0;
    for (int n = 1; n <= g_league->m_teamCount; ++n) {
        const Sums& c = clubs[n];
        ASSERT_GT(c.atBatsAgainst, 0);
        const double faced = (league.ratedHits - c.ratedHits) / (league.atBats - c.atBats);
        allGiven += given[n] = c.ratedHitsAllowed * faced / level;
    }
    double squares = 0;
    for (int n = 1; n <= g_league->m_teamCount; ++n) {
        const Sums& c = clubs[n];
        const double expected = given[n] * league.hitsAllowed / allGiven;
        const double z = (c.hitsAllowed - expected) / std::sqrt(expected * (1 - expected / c.atBatsAgainst));
        squares += z * z;
        printf("club %d: hits allowed %.0f, by the ratings %.0f (%+.1f spreads), average against %.3f by %.3f\n", n,
               c.hitsAllowed, expected, z, c.hitsAllowed / c.atBatsAgainst, expected / c.atBatsAgainst);
    }
    printf("seed %u: squared spreads %.1f over %d clubs\n", GetParam(), squares, g_league->m_teamCount);
    EXPECT_LE(squares, 2.5 * g_league->m_teamCount);
}

// A staff's earned runs tell how far its hits and walks went, and its
// pitchers are rated to allow the doubles and triples a hit that make them.
// In a dead-ball league extra bases are few: a staff that let in three
// tenths more earned runs on its baserunners than the league and one that
// let in three tenths fewer stand well over two of the league's doubles and
// triples a hit apart. Held to between a half and twice the league's, they
// stood one and a half apart and played closer together than their earned
// runs.
TEST_F(DeadBallPitching, StaffsFarApartInEarnedRunsAreRatedAsFarApartInExtraBases) {
    ASSERT_NO_FATAL_FAILURE(CreateLeagueOfUnevenEarnedRuns(1900u, 1.3, 0.7));
    ASSERT_FALSE(HasFailure());
    const ExtraBasesAHit rates = RatedExtraBases();
    ASSERT_GT(rates.hit, 0);
    double raised = 0, others = 0;
    int raisedClubs = 0, otherClubs = 0;
    for (int n = 1; n <= g_league->m_teamCount; ++n) {
        ASSERT_GT(rates.allowed[n], 0) << "club " << n;
        const double share = rates.allowed[n] / rates.hit;
        const std::string code(Text(Team(n)->m_abbreviation, 5));
        printf("club %d %s: rated to allow %.2f of the league's doubles and triples a hit\n", n, code.c_str(), share);
        if (RaisedClub(code))
            raised += share, ++raisedClubs;
        else
            others += share, ++otherClubs;
    }
    ASSERT_EQ(raisedClubs, 4);
    ASSERT_EQ(otherClubs, 4);
    EXPECT_GT(raised / raisedClubs - others / otherClubs, 2.0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, DeadBallPitching, ::testing::Values(1900u, 1901u, 1902u));

}  // namespace
