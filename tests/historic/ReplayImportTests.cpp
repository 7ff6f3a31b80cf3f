#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "game/FieldingCheck.h"
#include "replay/Usage.h"
#include "tests/historic/ReplayImport.h"

// What the import of a replayed year reads from a man's real lines: where a
// man of two clubs is placed, how he fields, pitches and bats in each split.

namespace {

// A man who played for more than one club in his year is placed with the
// club of the most of it, whatever the order of his lines: a catcher of 400
// at-bats for Boston between a few games for New York and for Chicago, and
// a pitcher of two starts for Philadelphia before his 36 for Boston, are
// Boston's, with their seasons there; his club-mates play beside him.
TEST_F(ReplayImport, AManOfTwoClubsIsPlacedWithTheClubOfMostOfHisYear) {
    auto insertAround = [](Lines& lines, const char* id, std::vector<std::string> before,
                           std::vector<std::string> after) {
        for (size_t k = 0; k < lines.size(); ++k) {
            if (lines[k].size() < 2 || lines[k][1] != id) continue;
            if (!after.empty()) lines.insert(lines.begin() + static_cast<long>(k) + 1, Fields(after[0]));
            if (!before.empty()) lines.insert(lines.begin() + static_cast<long>(k), Fields(before[0]));
            return;
        }
        FAIL() << id << " has no line";
    };
    ASSERT_NO_FATAL_FAILURE(CreateLeagueEditing({
        {"batting.csv",
         [&](Lines& lines) {
             insertAround(lines, "dimmoa001", {"1,dimmoa001,1900,NY,N,9,30,3,8,9,1,0,0,3,0,,0,,2,,0,3,C"},
                          {"3,dimmoa001,1900,CHI,N,12,40,4,10,12,2,0,0,4,1,,1,,3,,0,4,C"});
             insertAround(lines, "ashdoh013", {"1,ashdoh013,1900,PHI,N,3,6,0,1,1,0,0,0,0,0,,0,,0,,0,2,P"}, {});
         }},
        {"pitching.csv",
         [&](Lines& lines) {
             insertAround(lines, "ashdoh013", {"1,ashdoh013,1900,PHI,N,0,2,3,2,1,0,0,14.000,20,9,1,6,4"}, {});
         }},
    }));
    ASSERT_TRUE(ReplayLeague());
    auto byName = PlayersByName();
    ASSERT_TRUE(byName.count("Amos Dimmock") && byName.count("Horace Ashdown"));
    // A club-mate of one line with Boston.
    int boston = 0;
    for (int i = 0; i < g_allPlayers.GetSize() && !boston; ++i)
        if (g_allPlayers[i] != byName["Amos Dimmock"] && g_allPlayers[i] != byName["Horace Ashdown"] &&
            g_allPlayers[i]->m_referenceBatting.m_atBats == 535)
            boston = TeamOf(*g_allPlayers[i]);
    ASSERT_NE(boston, 0);

    const CPlayer& catcher = *byName["Amos Dimmock"];
    EXPECT_EQ(TeamOf(catcher), boston);
    EXPECT_EQ(catcher.m_referenceBatting.m_atBats, 470);
    EXPECT_EQ(ClubAtBats(&catcher), 400);
    EXPECT_EQ(catcher.m_clubPositionGames[2], 110);

    const CPlayer& pitcher = *byName["Horace Ashdown"];
    EXPECT_EQ(TeamOf(pitcher), boston);
    EXPECT_EQ(pitcher.m_referencePitching.m_gamesStarted, 38);
    EXPECT_EQ(ClubStarts(&pitcher), 36);
    EXPECT_EQ(ClubInnings(&pitcher), 320);
}

// A fielder whose year was split between two clubs goes where his position
// needs him when the club of most of his year can do without him. Floyd
// Nethercott played first base 72 games for Boston, then 66 for New York;
// Boston's own first baseman of 66 games stays with it. New York's other
// 72 games at first were Dell Ormerod's: when the most of his year was with
// Chicago, New York has no man of its own to play first, and Nethercott
// goes there, his year's room covering Ormerod's games; when the most of
// Ormerod's year was New York's, he covers Nethercott's, and Nethercott
// stays with Boston.
TEST_F(ReplayImport, AFielderOfASplitYearGoesWhereHisPositionNeedsHim) {
    struct Case {
        const char* what;
        const char* league;
        const char* ormerodNewYork;
        const char* ormerodChicago;
        bool withNewYork;
    };
    const Case cases[] = {
        {"Ormerod mostly Chicago's", "Needed", "1,ormerd038,1900,NY,N,72,260,37,77,105,11,5,2,33,6,,10,,20,,3,15,1",
         "2,ormerd038,1900,CHI,N,80,300,43,88,120,12,5,3,38,7,,11,,23,,4,17,1", true},
        {"Ormerod mostly New York's", "Covered", "1,ormerd038,1900,NY,N,72,300,43,88,120,12,5,3,38,7,,11,,23,,4,17,1",
         "2,ormerd038,1900,CHI,N,80,260,37,77,105,11,5,2,33,6,,10,,20,,3,15,1", false},
    };
    auto replace = [](Lines& lines, const std::string& id, const std::string& position,
                      const std::vector<std::string>& with) {
        // The man's one line (at the position, in the fielding file) gives
        // way to the lines given.
        for (size_t k = 0; k < lines.size(); ++k) {
            if (lines[k].size() < 3 || lines[k][1] != id || (!position.empty() && lines[k][2] != position)) continue;
            lines.erase(lines.begin() + static_cast<long>(k));
            for (size_t n = 0; n < with.size(); ++n)
                lines.insert(lines.begin() + static_cast<long>(k + n), Fields(with[n]));
            return;
        }
        FAIL() << id << " has no line";
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(CreateLeagueEditing({
            {"batting.csv",
             [&](Lines& lines) {
                 replace(lines, "nethef074", "",
                         {"1,nethef074,1900,BOS,N,72,280,39,80,109,11,5,3,35,6,,10,,21,,4,16,1",
                          "2,nethef074,1900,NY,N,66,255,35,73,100,10,5,2,31,6,,10,,19,,3,14,1"});
                 replace(lines, "frobib002", "",
                         {"1,frobib002,1900,BOS,N,66,255,37,77,104,10,5,2,33,6,,10,,20,,3,14,1"});
                 replace(lines, "ormerd038", "", {c.ormerodNewYork, c.ormerodChicago});
             }},
            {"fielding.csv",
             [&](Lines& lines) {
                 replace(lines, "nethef074", "1B",
                         {"1,nethef074,1B,1900,BOS,N,72,720,39,18,36", "2,nethef074,1B,1900,NY,N,66,660,36,17,34"});
                 replace(lines, "frobib002", "1B", {"1,frobib002,1B,1900,BOS,N,66,660,36,17,33"});
                 replace(lines, "ormerd038", "1B",
                         {"1,ormerd038,1B,1900,NY,N,72,720,39,19,36", "2,ormerd038,1B,1900,CHI,N,80,800,43,21,40"});
             }},
        }, c.league));
        ASSERT_TRUE(ReplayLeague());
        auto byName = PlayersByName();
        ASSERT_TRUE(byName.count("Floyd Nethercott") && byName.count("Barney Frobisher") &&
                    byName.count("Dell Ormerod") && byName.count("Ferd Ingleby") && byName.count("Amos Dimmock"));
        const int boston = TeamOf(*byName["Amos Dimmock"]), newYork = TeamOf(*byName["Ferd Ingleby"]);
        ASSERT_NE(boston, 0);
        ASSERT_NE(newYork, 0);
        ASSERT_NE(boston, newYork);

        const CPlayer& nethercott = *byName["Floyd Nethercott"];
        EXPECT_EQ(TeamOf(nethercott), c.withNewYork ? newYork : boston);
        EXPECT_EQ(nethercott.m_referenceBatting.m_atBats, 535);
        EXPECT_EQ(ClubAtBats(&nethercott), c.withNewYork ? 255 : 280);
        EXPECT_EQ(int{nethercott.m_clubPositionGames[3]}, c.withNewYork ? 66 : 72);
        EXPECT_EQ(TeamOf(*byName["Barney Frobisher"]), boston);
        EXPECT_EQ(TeamOf(*byName["Dell Ormerod"]) == newYork, !c.withNewYork);
    }
}

// A replayed man plays about his real time in the field, so his line's
// percentage is what he errs at in as many games there as it was measured
// in, however few, and on whatever chances the game brings him in them (the
// game's infielders of the dead-ball years have more in play than their
// lines count); only the games beyond his real ones, as when a man of ten
// games plays every day, are his league's. A regular of most of a season and
// a shortstop of ten games of the dead-ball year, each as the season's games
// at short mount, with twice his real chances a game.
TEST_F(ReplayImport, AFielderErrsAsHisLineInHisRealGamesAndAsHisLeagueBeyondThem) {
    CreateDeadBallLeague(kDeadBallYear);
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(ReplayLeague());
    double chances = 0, errors = 0;
    CPlayer* regular = nullptr;
    CPlayer* partTimer = nullptr;
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        CPlayer* p = g_allPlayers[i];
        const CFieldingLine& line = p->m_referenceFielding[6];
        chances += line.m_totalChances;
        errors += line.m_errors;
        if (line.m_totalChances == 0) continue;
        if (!regular || line.m_games > regular->m_referenceFielding[6].m_games) regular = p;
        if (!partTimer || line.m_games < partTimer->m_referenceFielding[6].m_games) partTimer = p;
    }
    ASSERT_GT(chances, 0);
    ASSERT_NE(regular, nullptr);
    ASSERT_NE(partTimer, nullptr);
    ASSERT_LT(partTimer->m_referenceFielding[6].m_games, 20);
    const double league = (chances - errors) / chances;
    for (CPlayer* man : {regular, partTimer}) {
        const CFieldingLine& line = man->m_referenceFielding[6];
        const double own = line.m_fieldingPct;
        SCOPED_TRACE(std::to_string(line.m_games) + " games, " + std::to_string(line.m_totalChances) + " chances at " +
                     std::to_string(own));
        ASSERT_GT(std::abs(own - league), .005) << "his own percentage apart from the league's";
        const int real = line.m_games;
        for (const int played : {0, real / 2, real - 1, real, real + 1, std::min(255, 3 * real)}) {
            CFieldingLine& season = man->m_seasonFielding[6];
            season = CFieldingLine();
            season.m_games = static_cast<uint8_t>(played);
            const int chances = 2 * line.m_totalChances * played / real;
            season.m_putouts = static_cast<uint16_t>(chances / 3);
            season.m_assists = static_cast<uint16_t>(chances - chances / 3);
            CFieldingCheck check;
            EXPECT_NEAR(check.Pct(man, 6), PlayedFieldingPct(played <= real ? own : league, 6), 1e-12)
                << played << " games played";
        }
        man->m_seasonFielding[6] = CFieldingLine();
    }
}

// A replayed pitcher short of a qualifier's innings, who does not lead the
// league in earned runs, keeps each rate of his line that some qualifier
// matched, and only a rate better than every qualifier's is held to the best
// of them. A staff ace of 320 innings with the year's fewest hits and walks
// but not its fewest earned runs sets the bests; a reliever of 60 innings
// below the league in both keeps his own (and his one strikeout), and one
// of 40 innings of .143 and a walk, for all that of more earned runs than
// the leader, is held to the ace's.
TEST_F(ReplayImport, APartTimePitcherKeepsEachRateAQualifierMatchedAndIsHeldOnlyBeyondTheBest) {
    auto setLine = [](Lines& lines, const char* id, const std::vector<std::pair<int, const char*>>& fields) {
        for (std::vector<std::string>& f : lines) {
            if (f.size() < 18 || f[1] != id) continue;
            for (const auto& [column, value] : fields) f[static_cast<size_t>(column)] = value;
            return;
        }
        FAIL() << id << " has no line";
    };
    // Columns of a pitching line: innings, hits, earned runs, home runs,
    // walks, strikeouts.
    enum { IP = 12, H = 13, ER = 14, HR = 15, BB = 16, SO = 17 };
    ASSERT_NO_FATAL_FAILURE(CreateLeagueEditing("pitching.csv", [&](Lines& lines) {
        setLine(lines, "pennij049", {{IP, "320.000"}, {H, "250"}, {BB, "30"}});
        setLine(lines, "oxenfj017", {{IP, "60.000"}, {H, "50"}, {ER, "25"}, {HR, "2"}, {BB, "10"}, {SO, "1"}});
        setLine(lines, "jessaj016", {{IP, "40.000"}, {H, "20"}, {ER, "20"}, {HR, "1"}, {BB, "1"}, {SO, "20"}});
    }));
    ASSERT_TRUE(ReplayLeague());
    const CPlayer *ace = nullptr, *reliever = nullptr, *lucky = nullptr, *fewestRuns = nullptr;
    double fewest = 0;
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        const CPlayer* p = g_allPlayers[i];
        const CSeasonPitching& s = p->m_referencePitching;
        if (s.m_innings == 320 && s.m_hits == 250) ace = p;
        if (s.m_innings == 60) reliever = p;
        if (s.m_innings == 40) lucky = p;
        const double runs = s.m_innings > 0 ? static_cast<double>(s.m_earnedRuns) / s.m_innings : 0;
        if (s.m_innings >= 140 && (!fewestRuns || runs < fewest)) fewestRuns = p, fewest = runs;
    }
    ASSERT_TRUE(ace && reliever && lucky && fewestRuns);
    ASSERT_NE(fewestRuns, ace) << "the ace leads in hits and walks, another man in earned runs";
    // His rates an at-bat against: hits, walks, strikeouts.
    auto rates = [](const CPlayer* p) {
        const CSeasonPitching& s = p->m_referencePitching;
        const double against = 3.0 * s.m_innings + s.m_thirds + s.m_hits;
        return std::tuple<double, double, double>{s.m_hits / against, s.m_walks / against, s.m_strikeouts / against};
    };
    const auto [aceAverage, aceWalks, aceStrikeouts] = rates(ace);
    const auto [ownAverage, ownWalks, ownStrikeouts] = rates(reliever);
    const CPitchingLine& aceRating = ace->m_pitchingRatings[0];
    ASSERT_NEAR(aceRating.m_averageAgainst, aceAverage, .004);
    ASSERT_GT(ownAverage, aceAverage + .005);
    ASSERT_GT(ownWalks, aceWalks * 1.5);
    ASSERT_GT(fewestRuns->m_pitchingRatings[0].m_averageAgainst, ownAverage + .02);
    ASSERT_GT(fewestRuns->m_pitchingRatings[0].m_walks, aceRating.m_walks + (ownWalks - aceWalks) * 550 + 5);

    const CPitchingLine& kept = reliever->m_pitchingRatings[0];
    EXPECT_NEAR(kept.m_averageAgainst, ownAverage, .004) << "his own average against";
    EXPECT_NEAR(kept.m_walks - aceRating.m_walks, (ownWalks - aceWalks) * 550, 1.5) << "his own walks";
    EXPECT_NEAR(kept.m_strikeouts, aceRating.m_strikeouts * ownStrikeouts / aceStrikeouts, 1.5)
        << "his one strikeout, not a stand-in where it did not fall";
    const CPitchingLine& held = lucky->m_pitchingRatings[0];
    EXPECT_NEAR(held.m_averageAgainst, aceRating.m_averageAgainst, .002) << "held to the fewest hits";
    EXPECT_NEAR(held.m_walks, aceRating.m_walks, 1) << "held to the fewest walks";
}

// A reliever qualifies on a third of a starter's innings: a closer of 90
// innings in 50 games, 55 hits and the year's fewest earned runs, keeps his
// own line, though it is better than every starter's (held to the starters'
// best, or the earned-run leader's line, the year's closers allowed 2 to 3
// in a hundred more hits than their lines). A reliever of 25 lucky innings,
// fewer earned runs still, is held to the best relief line, the closer's,
// whole; a starter of 100 innings short of a starter's work, to the best
// starter's average. Each a spare arm of the league's first clubs.
TEST_F(ReplayImport, AReplayedRelieverIsHeldOnlyBeyondTheBestOfTheRelieversAndStartersWhoQualified) {
    // Columns of a pitching line: games, starts, complete games, saves,
    // innings, hits, earned runs, home runs, walks, strikeouts.
    enum { G = 7, GS = 8, CG = 9, SV = 11, IP = 12, H = 13, ER = 14, HR = 15, BB = 16, SO = 17 };
    const std::vector<std::vector<std::pair<int, const char*>>> seasons = {
        {{G, "50"}, {GS, "0"}, {CG, "0"}, {SV, "20"}, {IP, "90.000"}, {H, "55"}, {ER, "12"}, {HR, "2"}, {BB, "20"}, {SO, "70"}},
        {{G, "20"}, {GS, "0"}, {CG, "0"}, {SV, "1"}, {IP, "25.000"}, {H, "8"}, {ER, "1"}, {HR, "0"}, {BB, "3"}, {SO, "30"}},
        {{G, "16"}, {GS, "15"}, {CG, "10"}, {SV, "0"}, {IP, "100.000"}, {H, "62"}, {ER, "20"}, {HR, "1"}, {BB, "15"}, {SO, "50"}},
    };
    ASSERT_NO_FATAL_FAILURE(CreateLeagueEditing("pitching.csv", [&](Lines& lines) {
        size_t next = 0;
        for (std::vector<std::string>& f : lines) {
            if (next == seasons.size() || f.size() <= SO || f[G] != "4" || f[GS] != "1") continue;
            for (const auto& [column, value] : seasons[next]) f[static_cast<size_t>(column)] = value;
            ++next;
        }
        ASSERT_EQ(next, seasons.size());
    }));
    ASSERT_TRUE(ReplayLeague());
    const CPlayer *closer = nullptr, *lucky = nullptr, *starter = nullptr;
    double bestStarter = 1;
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        const CPlayer* p = g_allPlayers[i];
        const CSeasonPitching& s = p->m_referencePitching;
        if (s.m_innings == 90 && s.m_games == 50) closer = p;
        if (s.m_innings == 25 && s.m_games == 20) lucky = p;
        if (s.m_innings == 100 && s.m_gamesStarted == 15) starter = p;
        if (s.m_innings >= 140) bestStarter = std::min(bestStarter, p->m_pitchingRatings[0].m_averageAgainst);
    }
    ASSERT_TRUE(closer && lucky && starter);
    ASSERT_EQ(closer->m_pitcherRole, 3);
    // His line's rates a 550 at-bats against, as the import counts them.
    struct Rates {
        double average, walks, strikeouts;
    };
    auto rates = [](const CPlayer* p) {
        const CSeasonPitching& s = p->m_referencePitching;
        const double against = s.m_atBatsAgainst;
        return Rates{s.m_hits / against, s.m_walks / against * 550, s.m_strikeouts / against * 550};
    };
    const Rates own = rates(closer);
    ASSERT_LT(own.average, bestStarter - .03) << "the closer's line is better than every starter's";

    const CPitchingLine& kept = closer->m_pitchingRatings[0];
    EXPECT_NEAR(kept.m_averageAgainst, own.average, .002) << "his own average against";
    EXPECT_NEAR(kept.m_walks, own.walks, 1.5) << "his own walks";
    EXPECT_NEAR(kept.m_strikeouts, own.strikeouts, 1.5) << "his own strikeouts";
    const CPitchingLine& held = lucky->m_pitchingRatings[0];
    EXPECT_NEAR(held.m_averageAgainst, kept.m_averageAgainst, .002) << "held to the closer's hits";
    EXPECT_NEAR(held.m_walks, kept.m_walks, 1.5) << "held to the closer's walks";
    EXPECT_NEAR(held.m_strikeouts, kept.m_strikeouts, 1.5) << "held to the closer's strikeouts";
    EXPECT_NEAR(starter->m_pitchingRatings[0].m_averageAgainst, bestStarter, .002) << "held to the best starter's";
}

// The dead-ball year kept no count of its intentional walks: its lines hold
// every one among their walks, and its replay's managers give none on top
// while its men pitch.
// A wild staff ace of 200 walks in 320 innings and a sharp one of 30 are
// rated on every walk of their lines, as far apart as they walked.
TEST_F(ReplayImport, AWildPitcherAndASharpOneOfAYearOfNoIntentionalWalksStayAsFarApartAsTheirLines) {
    const std::pair<const char*, const char*> men[] = {{"kettlb067", "200"}, {"pennij049", "30"}};
    ASSERT_NO_FATAL_FAILURE(CreateLeagueEditing("pitching.csv", [&](Lines& lines) {
        for (const auto& [id, walks] : men)
            for (std::vector<std::string>& f : lines)
                if (f.size() >= 18 && f[1] == id) f[16] = walks;
    }));
    ASSERT_TRUE(ReplayLeague());
    const CPlayer *wild = nullptr, *sharp = nullptr;
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        const CPlayer* p = g_allPlayers[i];
        if (p->m_referencePitching.m_innings != 320) continue;
        if (p->m_referencePitching.m_walks == 200) wild = p;
        if (p->m_referencePitching.m_walks == 30) sharp = p;
    }
    ASSERT_TRUE(wild && sharp);
    auto walksPer550 = [](const CPlayer* p) {
        const CSeasonPitching& s = p->m_referencePitching;
        return 550.0 * s.m_walks / (3.0 * s.m_innings + s.m_thirds + s.m_hits);
    };
    const double apart = walksPer550(wild) - walksPer550(sharp);
    ASSERT_GT(apart, 60);
    EXPECT_NEAR(wild->m_pitchingRatings[0].m_walks - sharp->m_pitchingRatings[0].m_walks, apart, 2);
    EXPECT_GE(sharp->m_pitchingRatings[0].m_walks, walksPer550(sharp) - 0.5) << "every walk of his line kept";
    // Marked so: his manager walks nobody intentionally on top while he pitches.
    for (const CPlayer* p : {wild, sharp}) EXPECT_EQ(p->m_walksAllCounted, 1);
}

// A year that counts its intentional walks counts them on its batting lines
// only: its pitching lines hold them among the rest, and its replay's
// managers walk men on purpose on top of what a pitcher's rating gives,
// which the matchup plays at the level of the league's other walks. A wild
// staff ace of 200 walks in 320 innings and a sharp one of 30, in a year
// whose batters were walked on purpose once in five walks: each one's
// rating at the level of the other walks, with the intentional walks his
// runners bring at the league's rate a runner, gives the walks of his line.
// Kept whole, the wild one's rating gave him five and a half walks a 550
// at-bats short of his line and the sharp one four and a half over.
TEST_F(ReplayImport, AStaffAcesWalksOfAYearCountingIntentionalOnesKeepHisLineWithThoseTheManagersAdd) {
    const std::pair<const char*, const char*> men[] = {{"kettlb067", "200"}, {"pennij049", "30"}};
    double hits = 0, walks = 0, intentional = 0;
    ASSERT_NO_FATAL_FAILURE(CreateLeagueEditing({
        {"pitching.csv",
         [&](Lines& lines) {
             for (const auto& [id, given] : men)
                 for (std::vector<std::string>& f : lines)
                     if (f.size() >= 18 && f[1] == id) f[16] = given;
         }},
        {"batting.csv",
         [&](Lines& lines) {
             // stint,playerID,yearID,teamID,lgID,G,AB,R,H,TB,2B,3B,HR,RBI,SH,SF,SB,CS,BB,IBB,...
             for (size_t k = 1; k < lines.size(); ++k) {
                 std::vector<std::string>& f = lines[k];
                 if (f.size() < 20 || f[2] != std::to_string(kDeadBallYear)) continue;
                 const int bb = f[18].empty() ? 0 : std::stoi(f[18]);
                 f[19] = std::to_string(bb / 5);
                 hits += f[8].empty() ? 0 : std::stoi(f[8]), walks += bb, intentional += bb / 5;
             }
         }},
    }));
    ASSERT_TRUE(ReplayLeague());
    ASSERT_GT(intentional, 0.15 * walks);
    const double aRunner = intentional / (hits + walks), level = (walks - intentional) / walks;
    int found = 0;
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        const CPlayer* p = g_allPlayers[i];
        const CSeasonPitching& s = p->m_referencePitching;
        if (s.m_innings != 320 || (s.m_walks != 200 && s.m_walks != 30)) continue;
        ++found;
        const double per550 = 550.0 / s.m_atBatsAgainst;
        const double line = s.m_walks * per550, runners = (s.m_hits + s.m_walks) * per550;
        const double rated = p->m_pitchingRatings[CPlayer::RATINGS_OVERALL].m_walks;
        EXPECT_NEAR(rated * level + runners * aRunner, line, 1.5) << s.m_walks << " walks in 320 innings";
        // His manager still walks men on purpose while he pitches.
        EXPECT_EQ(p->m_walksAllCounted, 0);
    }
    EXPECT_EQ(found, 2);
}

}  // namespace

// The databases keep no splits: the import shares a man's season out to
// them, a third of his at-bats against left-handers. A bench shortstop of 45
// at-bats and .133 has 15 of them there and 30 against right-handers, each
// his own line of the year, and he bats about his 45 in the replayed year:
// his averages stand (neither drawn again in a band of .200 to .240, which
// would make him a hitter of .220 where he hit .133), and so do his doubles
// (not the floor of a split of twenty at-bats or fewer).
TEST_F(ReplayImport, ABenchManOfAFewDozenAtBatsKeepsHisOwnAverageAndDoublesInEachSplit) {
    // Columns of a batting line: team, games, at-bats, runs, hits, total
    // bases, doubles, triples, home runs, walks, strikeouts, the position
    // letter.
    enum { TEAM = 3, G = 5, AB = 6, R = 7, H = 8, TB = 9, D = 10, T = 11, HR = 12, BB = 18, SO = 21, LETTER = 22 };
    ASSERT_NO_FATAL_FAILURE(CreateLeagueEditing("batting.csv", [&](Lines& lines) {
        for (std::vector<std::string>& f : lines)
            if (f.size() > LETTER && f[TEAM] == "PIT" && f[LETTER] == "S" && f[G] == "10") {
                f[G] = "14", f[AB] = "45", f[R] = "3", f[H] = "6", f[TB] = "8", f[D] = "2", f[T] = "0", f[HR] = "0";
                f[BB] = "4", f[SO] = "8";
                return;
            }
        FAIL() << "no bench shortstop of ten games";
    }));
    const CPlayer* man = nullptr;
    for (int i = 0; i < g_allPlayers.GetSize(); ++i)
        if (g_allPlayers[i]->m_referenceBatting.m_atBats == 45 && g_allPlayers[i]->m_referenceBatting.m_hits == 6)
            man = g_allPlayers[i];
    ASSERT_NE(man, nullptr);
    const CBattingLine& overall = man->m_battingRatings[CPlayer::RATINGS_OVERALL];
    EXPECT_NEAR(overall.m_average, 6 / 45.0, .005) << "his own average";
    EXPECT_NEAR(overall.m_doubles, 2 / 45.0 * 550, 1) << "his own doubles";
    for (const CBattingLine* split : {&man->m_referenceBattingVsLeft, &man->m_referenceBattingVsRight}) {
        const CBattingLine& rated = man->m_battingRatings[split == &man->m_referenceBattingVsLeft
                                                              ? CPlayer::RATINGS_VS_LEFT
                                                              : CPlayer::RATINGS_VS_RIGHT];
        SCOPED_TRACE(split->m_atBats);
        EXPECT_NEAR(rated.m_average, split->m_average, .001) << "his line of the split";
    }
}

// A man placed with one club pitches its games alone, and the club's real
// staff stood at his part of the year with it: Horace Ashdown's 36 starts
// for Boston, after a month for Philadelphia far worse or far better than
// them, rate as his Boston line alone does, each rate and his doubles
// (which his earned runs there tell), while his real season holds both.
TEST_F(ReplayImport, APitcherOfTwoClubsIsRatedOnHisPartOfTheYearWithTheClubThatPlaysHim) {
    struct Case {
        const char* what;
        const char* league;
        const char* philadelphia;  // his line before Boston's; none for the man of Boston alone
    };
    const Case cases[] = {
        {"Boston alone", "Alone", nullptr},
        {"worse for Philadelphia", "Worse", "1,ashdoh013,1900,PHI,N,1,5,8,6,1,0,0,40.000,72,38,7,36,6"},
        {"better for Philadelphia", "Better", "1,ashdoh013,1900,PHI,N,5,0,8,6,5,2,0,40.000,16,2,0,3,32"},
    };
    struct Rated {
        int team = 0, games = 0;
        CPitchingLine overall;
    };
    std::vector<Rated> rated;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(CreateLeagueEditing({{"pitching.csv",
                                                      [&](Lines& lines) {
                                                          if (!c.philadelphia) return;
                                                          for (size_t k = 0; k < lines.size(); ++k)
                                                              if (lines[k].size() > 1 && lines[k][1] == "ashdoh013") {
                                                                  lines.insert(lines.begin() + static_cast<long>(k),
                                                                               Fields(c.philadelphia));
                                                                  return;
                                                              }
                                                          FAIL() << "Ashdown has no line";
                                                      }}},
                                                    c.league));
        ASSERT_TRUE(ReplayLeague());
        auto byName = PlayersByName();
        ASSERT_TRUE(byName.count("Horace Ashdown"));
        const CPlayer& man = *byName["Horace Ashdown"];
        rated.push_back({TeamOf(man), man.m_referencePitching.m_games, man.m_pitchingRatings[CPlayer::RATINGS_OVERALL]});
    }
    const Rated& alone = rated[0];
    ASSERT_NE(alone.team, 0);
    for (size_t k = 1; k < rated.size(); ++k) {
        SCOPED_TRACE(cases[k].what);
        const Rated& traded = rated[k];
        EXPECT_EQ(traded.team, alone.team) << "Boston's";
        EXPECT_EQ(traded.games, alone.games + 8) << "his real season whole";
        EXPECT_NEAR(traded.overall.m_averageAgainst, alone.overall.m_averageAgainst, .002);
        EXPECT_NEAR(traded.overall.m_walks, alone.overall.m_walks, 2);
        EXPECT_NEAR(traded.overall.m_homeRuns, alone.overall.m_homeRuns, 1);
        EXPECT_NEAR(traded.overall.m_strikeouts, alone.overall.m_strikeouts, 2);
        EXPECT_NEAR(traded.overall.m_doubles, alone.overall.m_doubles, 1);
    }
}
