#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "data/League.h"
#include "data/Player.h"
#include "data/Team.h"
#include "game/FieldingCheck.h"
#include "platform/crt/Random.h"
#include "replay/Usage.h"
#include "ui/helpers/Helpers.h"

// The choices a replay club's computer manager makes of its men by their
// real year, each asked of a club of a few men made here, in a replay league
// held in memory: who takes the starts nobody's real season covers, who
// starts when a man is past his year's at-bats, who pinch-hits once a man
// has had his games, and the fielding percentage a game's error check reads.

namespace {

constexpr int kSeason = 150;

class ReplayChoice : public testing::Test {
protected:
    void SetUp() override {
        m_saved = g_league;
        m_league.m_replayMode = 1;
        m_league.m_gamesPerSeason = kSeason;
        g_league = &m_league;
        m_team.m_number = 2;
        m_firstOfAll = g_allPlayers.GetSize();
    }
    void TearDown() override {
        while (g_allPlayers.GetSize() > m_firstOfAll) g_allPlayers.RemoveAt(g_allPlayers.GetSize() - 1);
        m_team.m_roster.RemoveAll();
        g_league = m_saved;
    }
    // A man of the club, fresh for today's game.
    CPlayer* Man(bool pitcher) {
        m_men.push_back(std::make_unique<CPlayer>());
        CPlayer* p = m_men.back().get();
        p->m_id = static_cast<int16_t>(1000 + m_men.size());
        p->m_isPitcher = pitcher ? 1 : 0;
        p->m_gameStatus = CPlayer::STATUS_AVAILABLE;
        m_team.m_roster.Add(p);
        return p;
    }
    // A batter of so many at-bats and games with the club in his real year
    // (and of so many at-bats in all of it), rated at left field.
    CPlayer* Batter(int clubAtBats, int clubGames, int yearAtBats) {
        CPlayer* p = Man(false);
        p->m_position = 7;
        p->m_positionRatings[7] = 3;
        p->m_clubAtBats = static_cast<uint16_t>(clubAtBats);
        p->m_clubGames = static_cast<uint8_t>(clubGames);
        p->m_referenceBatting.m_atBats = static_cast<uint16_t>(yearAtBats);
        p->m_referenceBatting.m_games = static_cast<uint8_t>(clubGames);
        return p;
    }
    // A pitcher's real year: his games, starts and innings with the club,
    // and in all his lines.
    CPlayer* Pitcher(int clubGames, int clubStarts, int clubInnings, int games, int starts, int innings) {
        CPlayer* p = Man(true);
        p->m_clubGames = static_cast<uint8_t>(clubGames);
        p->m_clubStarts = static_cast<uint8_t>(clubStarts);
        p->m_clubInnings = static_cast<uint16_t>(clubInnings);
        p->m_referencePitching.m_games = static_cast<uint8_t>(games);
        p->m_referencePitching.m_gamesStarted = static_cast<uint8_t>(starts);
        p->m_referencePitching.m_innings = static_cast<uint16_t>(innings);
        return p;
    }
    // A man of the league's whose real year holds a line at a position.
    CPlayer* Fielder(int position, int games, int chances, int errors) {
        m_men.push_back(std::make_unique<CPlayer>());
        CPlayer* p = m_men.back().get();
        CFieldingLine& line = p->m_referenceFielding[position];
        line.m_games = static_cast<uint8_t>(games);
        line.m_totalChances = static_cast<uint16_t>(chances);
        line.m_errors = static_cast<uint8_t>(errors);
        line.m_fieldingPct = static_cast<double>(chances - errors) / chances;
        p->m_positionFieldingPct[position] = line.m_fieldingPct;
        g_allPlayers.Add(p);
        return p;
    }

    CLeague m_league;
    CLeague* m_saved = nullptr;
    std::vector<std::unique_ptr<CPlayer>> m_men;
    CTeam m_team;
    int m_firstOfAll = 0;
};

}  // namespace

// A club whose men of starts were all placed with other clubs: no start is
// anyone's real start with it. They go first to its man of twenty-five starts
// in his year, all with another club, not to an abler reliever of no start
// in his, who can start too.
TEST_F(ReplayChoice, TheStartsNobodyCoversGoToAManOfStartsInHisYearBeforeAManOfNone) {
    CPlayer* starter = Pitcher(3, 0, 5, 30, 25, 160);
    starter->m_starterStamina = 4;
    starter->m_valueRatings[0] = 40;
    CPlayer* reliever = Pitcher(50, 0, 80, 50, 0, 80);
    reliever->m_starterStamina = 2;
    reliever->m_valueRatings[0] = 60;
    for (int game = 0; game < 10; ++game) {
        CPlayer* chosen = RealShareStarter(&m_team);
        ASSERT_NE(chosen, nullptr);
        ++chosen->m_seasonPitching.m_gamesStarted;
    }
    EXPECT_EQ(starter->m_seasonPitching.m_gamesStarted, 10);
    EXPECT_EQ(reliever->m_seasonPitching.m_gamesStarted, 0);
}

// A hundred games into the season, the left fielder furthest behind his
// share of the games there has batted 450 times, far past his real year of
// 300: the spare man there of 150 real at-bats and 50 so far starts, though
// nearer his share, in the choice by shares and in the day's starters the
// game asks for; with the spare man hurt the regular plays all the same.
TEST_F(ReplayChoice, AManPastHisYearsAtBatsGivesWayToAManRatedThereWhoIsNot) {
    m_team.m_gamesPlayed = 100;
    CPlayer* regular = Batter(300, 80, 300);
    regular->m_seasonBatting.m_atBats = 450;
    regular->m_seasonFielding[7].m_gamesStarted = 60;
    CPlayer* spare = Batter(150, 60, 150);
    spare->m_seasonBatting.m_atBats = 50;
    spare->m_seasonFielding[7].m_gamesStarted = 30;
    {
        SCOPED_TRACE("by their shares of left field");
        CPlayer* const men[] = {regular, spare};
        CPositionShares shares[2];
        shares[0].at[7] = 0.9;
        shares[1].at[7] = 0.3;
        CPlayer* at[11];
        ChooseStartersByRealShares(men, 2, shares, false, true, &m_team, at);
        EXPECT_EQ(at[7], spare);
        // Before the season, nobody is past anything: the regular.
        ChooseStartersByRealShares(men, 2, shares, false, false, &m_team, at);
        EXPECT_EQ(at[7], regular);
    }
    {
        SCOPED_TRACE("the day's starters");
        m_team.m_battingOrder[0] = {static_cast<uint16_t>(regular->m_id), static_cast<uint8_t>(7), 0};
        ASSERT_TRUE(ChooseRealStarters(&m_team, false));
        EXPECT_EQ(m_team.m_battingOrder[0].m_playerId, spare->m_id);
        EXPECT_EQ(m_team.m_battingOrder[0].m_position, 7);
        // With the spare man hurt, the regular plays all the same.
        spare->m_gameStatus = CPlayer::STATUS_INJURED;
        m_team.m_battingOrder[0] = {static_cast<uint16_t>(regular->m_id), static_cast<uint8_t>(7), 0};
        ASSERT_TRUE(ChooseRealStarters(&m_team, false));
        EXPECT_EQ(m_team.m_battingOrder[0].m_playerId, regular->m_id);
    }
}

// A shortstop's spot nobody's share covers: its regular is hurt, and the two
// men rated there besides are everyday men elsewhere, each sharing both of
// his positions with a man further behind his pace, so neither is chosen by
// the shares. The spot goes to the one not past his year's at-bats, whether
// the order names the other there or names the hurt man; with nobody else
// rated there, the man past them plays all the same.
TEST_F(ReplayChoice, AtASpotNoShareCoversAManPastHisYearsAtBatsGivesWayToOneWhoIsNot) {
    constexpr int kFirst = 3, kSecond = 4, kThird = 5, kShort = 6, kLeft = 7;
    m_team.m_gamesPlayed = 100;
    // A man of 130 games with the club, at four times up a game, whose
    // games were at two positions, half each; rated there and at short.
    auto everyday = [&](int a, int b, bool atShort) {
        CPlayer* p = Batter(520, 130, 520);
        p->m_positionRatings[kLeft] = 0;
        for (int position : {a, b}) {
            p->m_positionRatings[position] = 3;
            p->m_clubPositionGames[position] = a == b ? 130 : 65;
        }
        if (atShort) p->m_positionRatings[kShort] = 3;
        p->m_position = static_cast<int16_t>(a);
        return p;
    };
    CPlayer* past = everyday(kSecond, kThird, true);
    past->m_seasonBatting.m_atBats = 480;
    CPlayer* fresh = everyday(kFirst, kLeft, true);
    fresh->m_seasonBatting.m_atBats = 200;
    // Their partners, each further behind his pace at the position.
    for (int position : {kSecond, kThird, kFirst, kLeft}) {
        CPlayer* partner = everyday(position, position, false);
        partner->m_clubPositionGames[position] = 65;
        partner->m_seasonBatting.m_atBats = 200;
        partner->m_seasonFielding[position].m_gamesStarted = 10;
    }
    for (int position : {kSecond, kThird}) past->m_seasonFielding[position].m_gamesStarted = 40;
    for (int position : {kFirst, kLeft}) fresh->m_seasonFielding[position].m_gamesStarted = 40;
    CPlayer* hurt = everyday(kShort, kShort, false);
    hurt->m_gameStatus = CPlayer::STATUS_INJURED;

    for (CPlayer* named : {past, hurt}) {
        SCOPED_TRACE(named == past ? "the order names him" : "the order names the hurt man");
        m_team.m_battingOrder[0] = {static_cast<uint16_t>(named->m_id), static_cast<uint8_t>(kShort), 0};
        ASSERT_TRUE(ChooseRealStarters(&m_team, false));
        EXPECT_EQ(m_team.m_battingOrder[0].m_playerId, fresh->m_id);
        EXPECT_EQ(m_team.m_battingOrder[0].m_position, kShort);
    }
    fresh->m_gameStatus = CPlayer::STATUS_INJURED;
    m_team.m_battingOrder[0] = {static_cast<uint16_t>(hurt->m_id), static_cast<uint8_t>(kShort), 0};
    ASSERT_TRUE(ChooseRealStarters(&m_team, false));
    EXPECT_EQ(m_team.m_battingOrder[0].m_playerId, past->m_id);
}

// A man comes off the bench only while his games stand within a few of his
// real ones at the pace of his club's games, and none past them at the
// season's end: a regular resting on the day his share of the starts sits
// him is no pinch-hitter of the games his real season did not have (the
// 1987 regulars of 400 at-bats and more played 4 in a hundred more games
// than real, their at-bats on their days off).
TEST_F(ReplayChoice, AManBatsOffTheBenchNoFurtherPastHisRealGamesThanAFew) {
    struct Case {
        const char* what;
        int clubGames, realGames, games;
        bool bats;
    };
    const Case cases[] = {
        {"a regular of 140 games with 93 of 100", 100, 140, 93, true},
        {"a regular of 140 games with 96 of 100", 100, 140, 96, false},
        {"a regular of 140 games with 137 of 148", 148, 140, 137, true},
        {"a regular of 140 games with 139 of 148", 148, 140, 139, false},
        {"a bench man of 40 games with 27 of 100", 100, 40, 27, true},
        {"a bench man of 40 games with 29 of 100", 100, 40, 29, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_team.m_gamesPlayed = static_cast<uint8_t>(c.clubGames);
        CPlayer* man = Batter(4 * c.realGames, c.realGames, 4 * c.realGames);
        man->m_seasonBatting.m_games = static_cast<uint8_t>(c.games);
        CPlayer* fresh = Batter(100, 60, 100);
        CPlayerArray list;
        list.Add(man);
        list.Add(fresh);
        KeepTheLeastUsedHitters(list, &m_team, false);
        bool kept = false;
        for (int i = 0; i < list.GetSize(); ++i) kept = kept || list[i] == man;
        list.RemoveAll();
        EXPECT_EQ(kept, c.bats);
    }
}

// A hundred games into the season, a bench man of twelve real games has had
// thirty: he waits while a man of a hundred and twenty real games who has
// had sixty can bat. When every man on the bench has had his games, only
// the pitcher's spot is batted for, by the one least beyond his.
TEST_F(ReplayChoice, ABenchManWhoHasHadHisGamesWaitsAndThenBatsOnlyForThePitcher) {
    m_team.m_gamesPlayed = 100;
    CPlayer* dozen = Batter(40, 12, 40);
    dozen->m_seasonBatting.m_games = 30;
    CPlayer* regular = Batter(450, 120, 450);
    regular->m_seasonBatting.m_games = 60;
    CPlayer* spent = Batter(60, 20, 60);
    spent->m_seasonBatting.m_games = 40;
    auto kept = [&](std::vector<CPlayer*> bench, bool forThePitcher) {
        CPlayerArray list;
        for (CPlayer* p : bench) list.Add(p);
        KeepTheLeastUsedHitters(list, &m_team, forThePitcher);
        std::vector<CPlayer*> men;
        for (int i = 0; i < list.GetSize(); ++i) men.push_back(list[i]);
        list.RemoveAll();
        return men;
    };
    using Men = std::vector<CPlayer*>;
    EXPECT_EQ(kept({dozen, regular}, false), Men{regular});
    EXPECT_EQ(kept({dozen, regular}, true), Men{regular});
    // Nobody left who has not had his games: the man least beyond them
    // (40 of his 20 real games against 30 of 12) bats for the pitcher alone.
    EXPECT_EQ(kept({dozen, spent}, true), Men{spent});
    EXPECT_EQ(kept({dozen, spent}, false), Men{});
    // In a career league the bench is as it was.
    m_league.m_replayMode = 0;
    EXPECT_EQ(kept({dozen, spent}, false), (Men{dozen, spent}));
}

// The error check of a replayed league reads a man's percentage from his
// line of the year, unless the percentage he holds was set otherwise (the
// editor's): that one is read as it stands. A centre fielder whose three
// chances of his two games of his year were all errors, whose percentage
// the import kept as not known, errs in his first two games of the season
// as his line did, however many chances they bring, not at the import's
// stand-in for it, and beyond them as his league's outfielders do.
TEST_F(ReplayChoice, TheErrorCheckReadsAnEditedPercentageAsItStandsAndALineOfErrorsAloneFromTheLine) {
    constexpr int kCentreField = 8;
    // The league's outfielders, about .970.
    Fielder(kCentreField, 150, 350, 7);
    CPlayer* edited = Fielder(kCentreField, 120, 300, 9);
    edited->m_positionFieldingPct[kCentreField] = .990;
    CPlayer* allErrors = Fielder(kCentreField, 2, 3, 3);
    allErrors->m_positionFieldingPct[kCentreField] = .93;  // the import's for a percentage not known
    CPlayer* leagueLike = Fielder(kCentreField, 20, 50, 1);
    CFieldingCheck check;
    EXPECT_DOUBLE_EQ(check.Pct(edited, kCentreField), .990);
    EXPECT_DOUBLE_EQ(check.Pct(leagueLike, kCentreField), 49.0 / 50);
    const double league = (350 + 300 + 3 + 50 - 7 - 9 - 3 - 1) / (350.0 + 300 + 3 + 50);
    for (int games = 0; games <= 3; ++games) {
        allErrors->m_seasonFielding[kCentreField].m_games = static_cast<uint8_t>(games);
        allErrors->m_seasonFielding[kCentreField].m_putouts = static_cast<uint16_t>(3 * games);
        EXPECT_DOUBLE_EQ(check.Pct(allErrors, kCentreField), games <= 2 ? 0.0 : league) << games << " games played";
    }
}

// A replayed man's line stands for the games it was measured in, not for
// its count of chances: the game brings a second baseman of the dead-ball
// years more chances than his line counts (a sixth more in 1912), and read
// as his league's on all those beyond his count he errs nearer his league
// the more he played, so that a club of weak hands errs as seldom as its
// league. In his real games he errs as his line says on every chance they
// bring, and in games beyond them as his league.
TEST_F(ReplayChoice, AReplayedFielderErrsAsHisLineInHisRealGamesWhateverChancesTheyBring) {
    constexpr int kSecondBase = 4;
    Fielder(kSecondBase, 150, 800, 40);
    Fielder(kSecondBase, 150, 700, 14);
    CPlayer* weak = Fielder(kSecondBase, 120, 600, 42);
    const double own = PlayedFieldingPct(558.0 / 600, kSecondBase);
    const double league = PlayedFieldingPct((2100.0 - 96) / 2100, kSecondBase);
    const struct {
        int games, chances;
        bool own;
    } cases[] = {
        {1, 2, true}, {60, 300, true}, {100, 650, true}, {120, 800, true}, {121, 500, false}, {150, 1000, false},
    };
    for (const auto& c : cases) {
        CFieldingLine& played = weak->m_seasonFielding[kSecondBase];
        played.m_games = static_cast<uint8_t>(c.games);
        played.m_putouts = static_cast<uint16_t>(c.chances / 2);
        played.m_assists = static_cast<uint16_t>(c.chances - c.chances / 2);
        CFieldingCheck check;
        EXPECT_DOUBLE_EQ(check.Pct(weak, kSecondBase), c.own ? own : league)
            << c.games << " games, " << c.chances << " chances played";
    }
}

// The game errs on the mound and at first base on 1029 - 1000 f of a
// thousand of the plays its check sees, f the percentage it reads, so a
// reading of 1 still errs on 29: a replayed pitcher of .990 or .995 or of a
// line without an error erred like a .984 one, and the year's pitchers and
// first basemen, many of them that sure, a tenth or more past their lines.
// A sure hand's errors on the plays checked stand to another man's of his
// position as his line's errors a chance do, and a line without one errs
// on none.
TEST_F(ReplayChoice, AReplayedSureHandErrsAsSeldomAsHisLineSays) {
    const struct {
        int position, chances, errors;
    } cases[] = {{1, 200, 2}, {1, 200, 1}, {1, 200, 0}, {3, 1000, 5}, {3, 1000, 2}, {3, 1000, 0}, {6, 500, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "position " << c.position << ", " << c.errors << " errors on " << c.chances);
        // A man of the position whose reading stands under 1.
        const CPlayer* plain = Fielder(c.position, 150, 1000, 50);
        const CPlayer* sure = Fielder(c.position, 150, c.chances, c.errors);
        CFieldingCheck check;
        const double plainChecked = 1.029 - check.Pct(plain, c.position);
        const double sureChecked = 1.029 - check.Pct(sure, c.position);
        ASSERT_GT(plainChecked, 0);
        EXPECT_NEAR(sureChecked / plainChecked, (1.0 * c.errors / c.chances) / .05, 1e-9);
    }
}

// A historic league played on as a career league keeps the real men whose
// percentages its replay read, and rates its later rookies from their real
// lines: its error check reads a real man's percentage as the replay read
// it in his real games, wherever he plays, so that the league does not field
// a tenth better the day after its replayed year. A man the game made (a
// rookie of a year past the database), and every man of a league of the
// game's own, reads his percentage as it stands.
TEST_F(ReplayChoice, AHistoricLeaguePlayedOnErrsAsItsReplayDid) {
    const struct {
        int position, games, chances, errors;
    } cases[] = {
        {1, 40, 80, 4}, {4, 150, 800, 20}, {5, 140, 400, 24}, {6, 150, 700, 42}, {8, 150, 350, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        CPlayer* man = Fielder(c.position, c.games, c.chances, c.errors);
        man->m_realPercentages = 1;
        const double pct = man->m_positionFieldingPct[c.position];
        m_league.m_replayMode = 1;
        m_league.m_madeFromTotals = CLeagueTotals();
        CFieldingCheck replay;
        const double replayed = replay.Pct(man, c.position);
        m_league.m_replayMode = 0;
        CFieldingCheck own;
        EXPECT_DOUBLE_EQ(own.Pct(man, c.position), pct) << "a league of the game's own men";
        m_league.m_madeFromTotals.m_atBats = 5000;
        CFieldingCheck playedOn;
        EXPECT_DOUBLE_EQ(playedOn.Pct(man, c.position), replayed) << "played on";
        // Past his real games, as he did in them: his line has become the
        // season he played.
        man->m_seasonFielding[c.position].m_games = static_cast<uint8_t>(c.games + 10);
        CFieldingCheck later;
        EXPECT_DOUBLE_EQ(later.Pct(man, c.position), replayed) << "played on, past his games";
        if (c.position != 8) {
            EXPECT_LT(replayed, pct);
        }
        // A league played on whose share of errors is set makes that share
        // of them at every check, its real men and its made men alike: a
        // check errs on as many plays of a thousand as the percentage it
        // reads falls short of its mark.
        const double mark = c.position == 4 ? 1.024 : c.position >= 7 ? 1.0 : 1.029;
        m_league.m_errorScale = 0.8;
        CFieldingCheck shared;
        EXPECT_NEAR(mark - shared.Pct(man, c.position), 0.8 * (mark - replayed), 1e-12) << "played on, a share";
        m_league.m_replayMode = 1;
        CFieldingCheck replayShared;
        EXPECT_DOUBLE_EQ(replayShared.Pct(man, c.position), replayed) << "a replay keeps its men's own";
        m_league.m_replayMode = 0;
        m_league.m_madeFromTotals = CLeagueTotals();
        CFieldingCheck ownShared;
        EXPECT_DOUBLE_EQ(ownShared.Pct(man, c.position), pct) << "a league of the game's own men";
        m_league.m_madeFromTotals.m_atBats = 5000;
        man->m_realPercentages = 0;
        CFieldingCheck madeShared;
        EXPECT_NEAR(mark - madeShared.Pct(man, c.position), 0.8 * (mark - pct), 1e-12) << "a made man, a share";
        m_league.m_errorScale = 0;
        CFieldingCheck made;
        EXPECT_DOUBLE_EQ(made.Pct(man, c.position), pct) << "played on, a man the game made";
        g_allPlayers.RemoveAt(g_allPlayers.GetSize() - 1);
    }
}

// A first baseman's spot nobody's share covers today: its regular is hurt,
// and the one man rated there besides, a left fielder of ten real games at
// first, is chosen for left by the shares, being far behind his pace there
// and at his pace at first. The free men played only left field or only
// catcher. He moves to first and a free left fielder plays left, the one not
// past his year's at-bats, rather than a man who never played first
// standing there.
TEST_F(ReplayChoice, AtASpotNoShareCoversAManOfTheDayWhoPlayedThereMovesForAFreeManWhoPlayedHis) {
    constexpr int kCatcher = 2, kFirst = 3, kLeft = 7;
    m_team.m_gamesPlayed = 100;
    // A man of so many real at-bats and games with the club, all of them at
    // one position, and rated only there.
    auto manOf = [&](int position, int atBats, int games) {
        CPlayer* p = Batter(atBats, games, atBats);
        p->m_positionRatings[kLeft] = 0;
        p->m_positionRatings[position] = 3;
        p->m_clubPositionGames[position] = static_cast<uint8_t>(games);
        p->m_position = static_cast<int16_t>(position);
        return p;
    };
    CPlayer* hurt = manOf(kFirst, 500, 130);
    hurt->m_gameStatus = CPlayer::STATUS_INJURED;
    CPlayer* both = Batter(450, 120, 450);
    both->m_positionRatings[kFirst] = 3;
    both->m_clubPositionGames[kLeft] = 110;
    both->m_clubPositionGames[kFirst] = 10;
    both->m_seasonFielding[kFirst].m_gamesStarted = 60;
    manOf(kCatcher, 100, 40);
    // Two free left fielders, the first past his year's at-bats.
    CPlayer* spent = manOf(kLeft, 120, 40);
    spent->m_seasonBatting.m_atBats = 300;
    CPlayer* left = manOf(kLeft, 120, 40);
    for (CPlayer* p : {spent, left}) p->m_seasonFielding[kLeft].m_gamesStarted = 60;
    // A catcher in the field keeps the catcher's spot filled.
    CPlayer* regularCatcher = manOf(kCatcher, 450, 120);
    for (CPlayer* named : {hurt, left}) {
        SCOPED_TRACE(named == hurt ? "the order names the hurt man at first" : "the order names the left fielder at first");
        m_team.m_battingOrder[0] = {static_cast<uint16_t>(named->m_id), static_cast<uint8_t>(kFirst), 0};
        m_team.m_battingOrder[1] = {static_cast<uint16_t>(both->m_id), static_cast<uint8_t>(kLeft), 0};
        m_team.m_battingOrder[2] = {static_cast<uint16_t>(regularCatcher->m_id), static_cast<uint8_t>(kCatcher), 0};
        ASSERT_TRUE(ChooseRealStarters(&m_team, false));
        std::map<int, int> manAt;
        for (int spot = 0; spot < 9; ++spot)
            if (m_team.m_battingOrder[spot].m_playerId) manAt[m_team.m_battingOrder[spot].m_position] = m_team.m_battingOrder[spot].m_playerId;
        EXPECT_EQ(manAt[kFirst], both->m_id);
        EXPECT_EQ(manAt[kLeft], left->m_id);
        EXPECT_EQ(manAt[kCatcher], regularCatcher->m_id);
    }
}

// The game checks a catcher's hands only as he throws on a steal (a throw
// errs when RandomInt(100) reaches the percentage read, in hundredths, less
// four) and on a ball he fields in front of the plate, one in ten games; his
// line counts his errors on all his chances, the strikeouts he holds among
// them. Read as it stands his percentage throws away some five steals in a
// hundred whatever it is: half his errors in a year of few steals, more than
// a sure-handed man's in one. A replayed catcher errs on the plays checked
// as often a game as his line says, as many steals a game as the league's
// season so far has tried against its catchers; in games beyond his line's,
// as often as the league's catchers; until the season has had a few days of
// games, as his percentage says.
TEST_F(ReplayChoice, AReplayedCatcherErrsAsOftenAGameAsHisLineWhateverTheStealsTried) {
    constexpr int kCatcher = 2;
    // The chance a throw on a steal errs at the percentage read.
    auto throwErrs = [](double pct) {
        const int e = RoundHalfUp(pct * 100);
        int errs = 0;
        for (int r = 0; r <= CRT_RAND_MAX; ++r) errs += RoundHalfUp(r / static_cast<double>(CRT_RAND_MAX) * 99) + 1 >= e - 4;
        return static_cast<double>(errs) / (CRT_RAND_MAX + 1);
    };
    // The league's catchers, of 700 chances and 10 errors in 100 games each.
    CPlayer* regulars[4];
    for (CPlayer*& regular : regulars) regular = Fielder(kCatcher, 100, 700, 10);
    const struct {
        const char* year;
        int games, chances, errors;  // his line
        int attempts;                // steals tried against the league's catchers in their 400 games
    } cases[] = {
        {"few steals, a .987 catcher", 120, 780, 10, 200},
        {"few steals, a sure hand", 130, 900, 2, 200},
        {"many steals, a .970 catcher", 110, 700, 21, 600},
        {"many steals, a sure hand", 130, 900, 2, 600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        CPlayer* catcher = Fielder(kCatcher, c.games, c.chances, c.errors);
        for (CPlayer* regular : regulars) {
            regular->m_seasonFielding[kCatcher].m_games = 100;
            regular->m_seasonFielding[kCatcher].m_stealAttempts = static_cast<uint16_t>(c.attempts / 4);
        }
        // His errors a game from the plays checked, at so many of his games
        // this season.
        auto errorsAGame = [&](int games) {
            catcher->m_seasonFielding[kCatcher].m_games = static_cast<uint8_t>(games);
            CFieldingCheck check;
            return throwErrs(check.Pct(catcher, kCatcher)) * (c.attempts / (400.0 + games) + 0.1);
        };
        // The check reads whole hundredths: half of one a play checked.
        const double near = 0.006 * (c.attempts / 400.0 + 0.1);
        EXPECT_NEAR(errorsAGame(c.games), static_cast<double>(c.errors) / c.games, near);
        // Beyond his games, the league's catchers' errors a game.
        EXPECT_NEAR(errorsAGame(c.games + 1), (40.0 + c.errors) / (400 + c.games), near);
        // Before the season has shown its steals, his percentage.
        for (CPlayer* regular : regulars) regular->m_seasonFielding[kCatcher].m_games = 10;
        catcher->m_seasonFielding[kCatcher].m_games = 0;
        CFieldingCheck early;
        EXPECT_DOUBLE_EQ(early.Pct(catcher, kCatcher), catcher->m_positionFieldingPct[kCatcher]);
        g_allPlayers.RemoveAt(g_allPlayers.GetSize() - 1);
    }
}
