#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <string>
#include <initializer_list>
#include <utility>
#include <vector>

#include "replay/Usage.h"
#include "tests/game/GameTestSupport.h"
#include "tests/support/CallerSave.h"

// A replay club's men start their real shares of its games with it, spread
// over the season: its starters their starts, its batters their games at
// each position. The built league's club 2 is made a replay club here, its
// men given real seasons with it as the import of a real year gives them.

namespace {

// A pitcher's real season: his starts with the club he is on, and in all
// his lines.
void RealStarts(CPlayer* p, int withClub, int inAll) {
    p->m_clubGames = static_cast<uint8_t>(std::max(withClub, 1));
    p->m_clubStarts = static_cast<uint8_t>(withClub);
    p->m_clubInnings = static_cast<uint16_t>(6 * withClub + 1);
    p->m_referencePitching.m_games = static_cast<uint8_t>(std::max(inAll, 1));
    p->m_referencePitching.m_gamesStarted = static_cast<uint8_t>(inAll);
    p->m_referencePitching.m_innings = static_cast<uint16_t>(6 * inAll + 1);
    p->m_seasonPitching.Clear();
    p->m_gameStatus = CPlayer::STATUS_AVAILABLE;
}

std::vector<CPlayer*> PitchersOf(const CTeam& team) {
    std::vector<CPlayer*> pitchers;
    for (int i = 0; i < team.m_roster.GetSize(); ++i)
        if (team.m_roster[i]->m_isPitcher) pitchers.push_back(team.m_roster[i]);
    return pitchers;
}

// The built league made a replay league of so many games a club, nobody hurt
// and nobody's decisions asked for.
void MakeAReplayLeagueOf(CBuiltLeague& league, int games) {
    league.Load();
    for (uint8_t& option : g_league->m_jumpInOptions) option = 0;
    g_league->m_replayMode = 1;
    g_league->m_injuriesOn = 0;
    g_league->m_gamesPerSeason = static_cast<int16_t>(games);
}

// Club 2 of a replay league of so many games a club, so many of them played,
// its active roster loaded: its pitchers, each a man of no real start.
std::vector<CPlayer*> PitchersOfClub2(CBuiltLeague& league, CTeam& team, int games, int played) {
    MakeAReplayLeagueOf(league, games);
    team.Load(2);
    team.LoadActiveRoster();
    team.m_gamesPlayed = static_cast<uint8_t>(played);
    std::vector<CPlayer*> pitchers = PitchersOf(team);
    for (CPlayer* p : pitchers) RealStarts(p, 0, 0);
    return pitchers;
}

// A game of club 2 set up and left unplayed, counted as played: everybody
// fresh for the next.
void CountTheGameUnplayed() {
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        g_allPlayers[i]->m_gameStatus = CPlayer::STATUS_AVAILABLE;
        g_allPlayers[i]->ClearGameLines();
    }
    CTeam team;
    team.Load(2);
    ++team.m_gamesPlayed;
    team.Save(2);
}

// A batter of club 2 made a man of a real season with it: his position, his
// at-bats and games with the club (and at-bats of his whole year, more where
// he batted for another club too), his games at each position with it.
struct RealBatterLine {
    const char* name;
    int position, atBats, games;
    std::vector<std::pair<int, int>> played;  // position, real games there with the club
    int yearAtBats = 0;                       // 0: his at-bats with the club
};

// Club 2's batters made the men given, in their order (the organisation's
// others men of one at-bat), its roster made by its computer manager and
// saved, every man's season cleared: the men made, by the lines.
std::vector<CPlayer*> MakeTheClubsBatters(const std::vector<RealBatterLine>& men) {
    CCallerSave save;  // the club's men put in place, and its manager's pass
    std::vector<CPlayer*> made(men.size(), nullptr);
    CTeam team;
    team.Load(2);
    team.LoadOrganization();
    std::vector<CPlayer*> batters;
    for (int i = 0; i < team.m_roster.GetSize(); ++i)
        if (!team.m_roster[i]->m_isPitcher) batters.push_back(team.m_roster[i]);
    EXPECT_GE(batters.size(), men.size());
    for (size_t i = 0; i < batters.size(); ++i) {
        CPlayer* p = batters[i];
        const RealBatterLine* m = i < men.size() ? &men[i] : nullptr;
        p->ClearClubSeason();
        std::fill(std::begin(p->m_positionRatings), std::end(p->m_positionRatings), 0);
        for (CFieldingLine& line : p->m_referenceFielding) line.m_games = 0;
        p->m_position = static_cast<int16_t>(m ? m->position : 3);
        p->m_injuryDays = 0;
        p->m_gameStatus = CPlayer::STATUS_AVAILABLE;
        // The men of the organisation beyond these batted once for the club.
        const int atBats = m ? m->atBats : 1, games = m ? m->games : 1;
        const int year = m && m->yearAtBats ? m->yearAtBats : atBats;
        p->m_clubAtBats = static_cast<uint16_t>(atBats);
        p->m_clubGames = static_cast<uint8_t>(games);
        p->m_referenceBatting.m_atBats = p->m_referenceBatting.m_plateAppearances = static_cast<uint16_t>(year);
        p->m_referenceBatting.m_games = static_cast<uint8_t>(games * year / atBats);
        p->m_realLifeRegular = year >= 300;
        if (!m) continue;
        made[i] = p;
        for (const auto& [position, count] : m->played) {
            p->m_clubPositionGames[position] = static_cast<uint8_t>(count);
            p->m_referenceFielding[position].m_games = static_cast<uint8_t>(count * year / atBats);
            p->m_positionRatings[position] = 3;
        }
    }
    team.m_roster.RemoveAll();
    team.m_useDh = 0;
    team.RunComputerManager();
    team.Save(2);
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) g_allPlayers[i]->m_seasonBatting.Clear();
    for (int i = 0; i < g_allPlayers.GetSize(); ++i)
        for (CFieldingLine& line : g_allPlayers[i]->m_seasonFielding) line.Clear();
    return made;
}

// Club 2's lineups of so many games, each set up and left unplayed (it takes
// back what it credited): each is given to check, then its starts are
// credited here, so many at-bats a start.
void PlayTheClubsLineups(int games, int atBatsAStart,
                         const std::function<void(int game, const std::vector<std::pair<int, int>>&)>& check) {
    for (int game = 1; game <= games; ++game) {
        CrtSrand(static_cast<unsigned>(game));
        CCallerSave save;  // the day's, or the exhibition's
        CGame* g = new CGame(2, 1, true, false, game);
        std::vector<std::pair<int, int>> lineup;
        for (const CBattingOrderEntry& spot : g->m_teams[1]->m_battingOrder) lineup.push_back({spot.m_playerId, spot.m_position});
        delete g;
        if (check) check(game, lineup);
        for (const auto& [id, position] : lineup) {
            if (id <= 0 || position < 2 || position > 10) continue;
            CPlayer* p = g_allPlayers[id - 1];
            ++p->m_seasonBatting.m_gamesStarted;
            p->m_seasonBatting.m_atBats = static_cast<uint16_t>(p->m_seasonBatting.m_atBats + atBatsAStart);
            if (position <= 9) ++p->m_seasonFielding[position].m_gamesStarted;
        }
        ClearGameNotes();
        CountTheGameUnplayed();
    }
}

}  // namespace

// Each man of real starts with his club starts his real share of the starts
// its men on hand made, however many they are: a club of seven men of 15 to
// 30 starts gives each his, the sixth and seventh too; a man of one start
// with this club and 27 with another starts once. A club whose men left it
// (or were placed with another club) gives their starts to the others by
// theirs, but none of them starts more than three beyond his real starts
// of the year: the starts nobody's real season with the club covers go to
// the men of the most room left in their year (a man of thirty starts here
// and forty in all takes them before its ace of thirty-six, all his), and
// are spread over the men who can start, not given to its ace.
TEST(ReplayShares, EveryManOfRealStartsWithHisClubStartsHisShare) {
    struct Case {
        const char* name;
        int games;
        std::vector<std::pair<int, int>> starts;  // with the club, in all, for each pitcher
        std::vector<int> expected;                // his starts, each within one
    };
    const Case cases[] = {
        {"seven men of starts and one of a start here", 159,
         {{30, 30}, {28, 28}, {25, 25}, {22, 22}, {20, 20}, {18, 18}, {15, 15}, {1, 28}, {0, 0}},
         {30, 28, 25, 22, 20, 18, 15, 1, 0}},
        {"a club whose men of twenty starts left it", 160,
         {{36, 36}, {30, 40}, {30, 40}, {30, 40}, {14, 20}},
         {36, 35, 35, 35, 19}},
        {"a club whose ace's club-mates of real starts are placed elsewhere", 160,
         {{34, 34}, {30, 30}, {28, 28}, {26, 26}, {20, 20}},
         {37, 33, 31, 29, 23}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CBuiltLeague league;
        league.Load();
        g_league->m_replayMode = 1;
        g_league->m_gamesPerSeason = static_cast<int16_t>(c.games);
        CTeam team;
        team.Load(2);
        team.LoadActiveRoster();
        const std::vector<CPlayer*> pitchers = PitchersOf(team);
        ASSERT_GE(pitchers.size(), c.starts.size());
        for (CPlayer* p : pitchers) RealStarts(p, 0, 0);
        for (size_t k = 0; k < c.starts.size(); ++k) RealStarts(pitchers[k], c.starts[k].first, c.starts[k].second);
        team.AutoPitchingStaff(false);
        for (int game = 0; game < c.games; ++game) {
            CPlayer* starter = RealShareStarter(&team);
            ASSERT_NE(starter, nullptr);
            ++starter->m_seasonPitching.m_gamesStarted;
        }
        for (size_t k = 0; k < c.expected.size(); ++k)
            EXPECT_NEAR(pitchers[k]->m_seasonPitching.m_gamesStarted, c.expected[k], 1) << "pitcher " << k + 1;
        // The starts left over went to the others, none of them past three
        // beyond his real starts here (none): not all to one man.
        for (size_t k = c.starts.size(); k < pitchers.size(); ++k)
            EXPECT_LE(pitchers[k]->m_seasonPitching.m_gamesStarted, 3) << "pitcher " << k + 1;
    }
}

// A club of a dead-ball year whose starters of 46, 43, 42 and 40 starts of
// the year made most of them with other clubs, beside its ace of 33, all
// with it: the club's real starts cover half its games. The starts its men
// with other clubs made are theirs to make here, so nobody starts more than
// three beyond his real starts of the year, its ace least of all, and the
// men of no start make none.
TEST(ReplayShares, TheStartsOfMenPlacedElsewhereGoToTheMenOfRoomInTheirYear) {
    constexpr int kGames = 140;
    const std::pair<int, int> staff[] = {{33, 33}, {17, 46}, {14, 43}, {2, 42}, {6, 40}};
    CBuiltLeague league;
    league.Load();
    g_league->m_replayMode = 1;
    g_league->m_gamesPerSeason = static_cast<int16_t>(kGames);
    CTeam team;
    team.Load(2);
    team.LoadActiveRoster();
    const std::vector<CPlayer*> pitchers = PitchersOf(team);
    ASSERT_GT(pitchers.size(), std::size(staff));
    for (CPlayer* p : pitchers) RealStarts(p, 0, 0);
    for (size_t k = 0; k < std::size(staff); ++k) RealStarts(pitchers[k], staff[k].first, staff[k].second);
    team.AutoPitchingStaff(false);
    for (int game = 0; game < kGames; ++game) {
        CPlayer* starter = RealShareStarter(&team);
        ASSERT_NE(starter, nullptr);
        ++starter->m_seasonPitching.m_gamesStarted;
    }
    for (size_t k = 0; k < std::size(staff); ++k) {
        const int starts = pitchers[k]->m_seasonPitching.m_gamesStarted;
        EXPECT_LE(starts, staff[k].second + 3) << "pitcher " << k + 1;
        // Each at least his starts with the club.
        EXPECT_GE(starts, staff[k].first) << "pitcher " << k + 1;
    }
    for (size_t k = std::size(staff); k < pitchers.size(); ++k)
        EXPECT_EQ(pitchers[k]->m_seasonPitching.m_gamesStarted, 0) << "pitcher " << k + 1;
}

// The game itself starts a replay club's man furthest behind his share, not
// the next man of its rotation of five: in three weeks of games a club of
// seven men of 15 to 30 real starts has started each of them.
TEST(ReplayShares, AReplayClubsGameStartsItsManFurthestBehindHisShare) {
    CBuiltLeague league;
    MakeAReplayLeagueOf(league, 159);
    const int realStarts[] = {30, 28, 25, 22, 20, 18, 15};
    std::vector<int> ids;
    {
        CCallerSave save;  // the club's staff put in place
        CTeam team;
        team.Load(2);
        team.LoadActiveRoster();
        const std::vector<CPlayer*> pitchers = PitchersOf(team);
        ASSERT_GE(pitchers.size(), std::size(realStarts));
        for (CPlayer* p : pitchers) RealStarts(p, 0, 0);
        for (size_t k = 0; k < std::size(realStarts); ++k) {
            RealStarts(pitchers[k], realStarts[k], realStarts[k]);
            ids.push_back(pitchers[k]->m_id);
        }
        team.AutoPitchingStaff(false);
        team.Save(2);
    }
    std::vector<int> starts(ids.size());
    for (int game = 1; game <= 21; ++game) {
        CrtSrand(static_cast<unsigned>(game));
        CCallerSave save;  // the day's, or the exhibition's
        CGame* g = new CGame(2, 1, true, false, game);
        const CPlayer* starter = g->m_teams[1]->m_fielders[0];
        ASSERT_NE(starter, nullptr);
        const int id = starter->m_id;
        delete g;
        ClearGameNotes();
        const auto at = std::find(ids.begin(), ids.end(), id);
        ASSERT_NE(at, ids.end()) << "game " << game << ": a man of no real starts starts";
        ++starts[at - ids.begin()];
        ++g_allPlayers[id - 1]->m_seasonPitching.m_gamesStarted;
        CountTheGameUnplayed();
    }
    for (size_t k = 0; k < ids.size(); ++k)
        EXPECT_GE(starts[k], 1) << "the man of " << realStarts[k] << " real starts";
}

// A season's lineups of a replay club, game by game: each man starts at each
// position his share of its real games there with the club. A man of 61
// games at second base and 73 at third plays second most, its regular being
// on another club, and third when its men of 51 and 40 games rest; the man
// of one game at second starts there a few times at most; the catcher of
// 112 games is spelled by the men of 25 and 20 games there, one of whom
// plays first base most; nobody at a position is its regular every day.
TEST(ReplayShares, EachMansStartsAtAPositionAreHisShareOfItsRealGamesThere) {
    constexpr int kGames = 150;
    CBuiltLeague league;
    MakeAReplayLeagueOf(league, kGames);
    const std::vector<RealBatterLine> men = {
        {"catcher", 2, 406, 113, {{2, 112}}},
        {"second catcher", 2, 70, 28, {{2, 25}}},
        {"first and catcher", 3, 200, 60, {{3, 38}, {2, 20}}},
        {"first baseman", 3, 480, 130, {{3, 118}}},
        {"second and third", 5, 493, 138, {{4, 61}, {5, 73}}},
        {"one game at second", 4, 7, 3, {{4, 1}}},
        {"third, short", 5, 250, 80, {{5, 51}, {6, 18}, {4, 1}}},
        {"third", 5, 150, 60, {{5, 40}, {4, 1}}},
        {"shortstop", 6, 300, 90, {{6, 85}}},
        {"left fielder", 7, 500, 140, {{7, 138}}},
        {"centre fielder", 8, 540, 148, {{8, 146}}},
        {"right fielder", 9, 510, 142, {{9, 140}}},
        {"outfielder", 9, 120, 50, {{7, 10}, {9, 20}}},
    };
    const int kMen = static_cast<int>(men.size());
    const std::vector<CPlayer*> made = MakeTheClubsBatters(men);
    ASSERT_FALSE(HasFailure());
    // Whoever starts today bats where his real times at the plate a game
    // put him, a spell included.
    PlayTheClubsLineups(kGames, 0, [](int game, const std::vector<std::pair<int, int>>& lineup) {
        double timesUpBefore = 99;
        for (const auto& [id, position] : lineup) {
            if (id <= 0 || position < 2 || position > 10) continue;
            const double timesUp = RealTimesUpAGame(g_allPlayers[id - 1]);
            EXPECT_LE(timesUp, timesUpBefore) << "game " << game;
            timesUpBefore = timesUp;
        }
    });
    auto startsAt = [&](const char* name, int position) {
        for (int i = 0; i < kMen; ++i)
            if (std::string(men[i].name) == name) return static_cast<int>(made[i]->m_seasonFielding[position].m_gamesStarted);
        return -1;
    };
    // Second base: 150 games, most to the man of 61 there; the man of one
    // game there starts no more than about his measure of a few at-bats.
    EXPECT_GE(startsAt("second and third", 4), 100);
    EXPECT_LE(startsAt("one game at second", 4), 15);
    // Third base: what he leaves of it, by the men of 51 and 40 games.
    EXPECT_GT(startsAt("third, short", 5), startsAt("third", 5));
    EXPECT_GE(startsAt("third", 5), 35);
    EXPECT_GE(startsAt("third, short", 5) + startsAt("third", 5), 100);
    // The catcher of 112 real games, spelled by his real spells.
    EXPECT_GE(startsAt("catcher", 2), 0.6 * kGames);
    EXPECT_LE(startsAt("catcher", 2), 0.85 * kGames);
    EXPECT_GE(startsAt("second catcher", 2) + startsAt("first and catcher", 2), 30);
    EXPECT_GE(startsAt("first and catcher", 2), 8);
    // The regulars of the outfield rest now and then; the outfielder of 30
    // games spells them.
    EXPECT_GE(startsAt("outfielder", 7) + startsAt("outfielder", 9), 15);
    for (const char* regular : {"left fielder", "right fielder"})
        EXPECT_LT(startsAt(regular, regular[0] == 'l' ? 7 : 9), kGames) << regular;
}

// A season's lineups of a replay club of everyday men whose real times at
// the plate a game lie close together (4.16 to 4.30): its first spots come up
// more often in a game than its last, as a real order's do (the first four
// of a game of 36 to 40 times up five times in turn, the rest four). Each
// comes to the plate about his real times a game; batting every day in the
// fixed order of their real times a game gave its first man half a time up
// a game more than his year and its eighth a sixth fewer, as the regulars
// who played their games through batted first in the replayed years and
// went past their years' at-bats.
TEST(ReplayShares, EachEverydayMansTimesUpAGameAreHisRealOnes) {
    constexpr int kGames = 150;
    CBuiltLeague league;
    MakeAReplayLeagueOf(league, kGames);
    const std::vector<RealBatterLine> men = {
        {"centre fielder", 8, 645, kGames, {{8, kGames}}}, {"right fielder", 9, 642, kGames, {{9, kGames}}},
        {"first baseman", 3, 639, kGames, {{3, kGames}}},  {"left fielder", 7, 636, kGames, {{7, kGames}}},
        {"third baseman", 5, 633, kGames, {{5, kGames}}},  {"second baseman", 4, 630, kGames, {{4, kGames}}},
        {"shortstop", 6, 627, kGames, {{6, kGames}}},      {"catcher", 2, 624, kGames, {{2, kGames}}},
    };
    const std::vector<CPlayer*> made = MakeTheClubsBatters(men);
    ASSERT_FALSE(HasFailure());
    PlayTheClubsLineups(kGames, 0, [](int game, const std::vector<std::pair<int, int>>& lineup) {
        const int fives = game % 5;  // a game of 36 to 40 times up
        for (size_t spot = 0; spot < lineup.size(); ++spot) {
            const auto& [id, position] = lineup[spot];
            if (id <= 0 || position < 2 || position > 10) continue;
            CSeasonBatting& season = g_allPlayers[id - 1]->m_seasonBatting;
            ++season.m_games;
            season.m_plateAppearances = static_cast<uint16_t>(season.m_plateAppearances + (spot < size_t(fives) ? 5 : 4));
        }
    });
    for (size_t i = 0; i < men.size(); ++i) {
        const CSeasonBatting& season = made[i]->m_seasonBatting;
        ASSERT_GT(season.m_games, 0) << men[i].name;
        const double played = static_cast<double>(season.m_plateAppearances) / season.m_games;
        EXPECT_NEAR(played, RealTimesUpAGame(made[i]), 0.1) << men[i].name << " in " << int(season.m_games) << " games";
    }
}

// When every man of a club is past his season, the work nobody's season
// covers goes to the man furthest under the most he may pitch in, a limit
// that grows with his season: a start to the ace of 40 real starts five
// beyond them before the man of one real start four beyond his; the relief
// to the spare arm of one real game in his eleventh game before the man of
// 60 real games in his 131st, past twice his real games and ten.
TEST(ReplayShares, WorkNobodysSeasonCoversGoesToTheManFurthestUnderHisLimits) {
    CBuiltLeague league;
    CTeam team;
    const std::vector<CPlayer*> pitchers = PitchersOfClub2(league, team, 160, 150);
    ASSERT_GE(pitchers.size(), 4u);
    for (CPlayer* p : pitchers) p->m_seasonPitching.m_gamesStarted = 4;
    CPlayer* ace = pitchers[0];
    CPlayer* spare = pitchers[1];
    RealStarts(ace, 40, 40);
    ace->m_seasonPitching.m_gamesStarted = 45;
    RealStarts(spare, 1, 1);
    spare->m_seasonPitching.m_gamesStarted = 5;
    team.AutoPitchingStaff(false);
    EXPECT_EQ(RealShareStarter(&team), ace);

    CPlayer* busy = pitchers[2];
    CPlayer* spareArm = pitchers[3];
    for (CPlayer* p : {busy, spareArm}) RealStarts(p, 0, 0);
    busy->m_clubGames = busy->m_referencePitching.m_games = 60;
    busy->m_clubInnings = busy->m_referencePitching.m_innings = 80;
    busy->m_seasonPitching.m_games = 130;
    busy->m_seasonPitching.m_innings = 100;
    spareArm->m_seasonPitching.m_games = 11;
    spareArm->m_seasonPitching.m_innings = 12;
    CPlayerArray rested;
    rested.Add(busy);
    rested.Add(spareArm);
    KeepTheLeastWorked(rested, &team);
    ASSERT_EQ(rested.GetSize(), 1);
    EXPECT_EQ(rested[0], spareArm);
}

// Before the last game of a club whose starters are all tired, its rested
// men are its relief ace of two real starts and 65 games, the year's most
// (nobody else of the year pitched in more than 60), and a spare arm of no
// start and one game: the start nobody's real season covers goes to a man
// of real starts before a man of none, but not to the ace once he has
// pitched the year's most games, even when the spare arm is past twice his
// real games and ten, unless nobody else is rested.
TEST(ReplayShares, TheManOfTheYearsMostGamesTakesNoOpenStartWhileAnotherCan) {
    CBuiltLeague league;
    CTeam team;
    const std::vector<CPlayer*> pitchers = PitchersOfClub2(league, team, 162, 161);
    ASSERT_GE(pitchers.size(), 2u);
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        CSeasonPitching& real = g_allPlayers[i]->m_referencePitching;
        real.m_games = std::min<uint8_t>(real.m_games, 60);
    }
    for (CPlayer* p : pitchers) p->m_gameStatus = CPlayer::STATUS_TIRED;
    CPlayer* ace = pitchers[0];
    CPlayer* spare = pitchers[1];
    RealStarts(ace, 2, 2);
    ace->m_clubGames = ace->m_referencePitching.m_games = 65;
    ace->m_clubInnings = ace->m_referencePitching.m_innings = 90;
    ace->m_seasonPitching.m_gamesStarted = 2;
    ace->m_seasonPitching.m_innings = 90;
    RealStarts(spare, 0, 0);
    spare->m_starterStamina = ace->m_starterStamina = 2;
    team.AutoPitchingStaff(false);
    struct Case {
        const char* name;
        int aceGames, spareGames;
        bool spareRested;
        const CPlayer* starts;
    };
    const Case cases[] = {
        {"the ace a game short of the year's most", 64, 3, true, ace},
        {"the ace at the year's most", 65, 3, true, spare},
        {"the ace at the year's most, the spare arm past his season", 65, 12, true, spare},
        {"the ace at the year's most, the spare arm tired", 65, 3, false, ace},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ace->m_seasonPitching.m_games = static_cast<uint8_t>(c.aceGames);
        spare->m_seasonPitching.m_games = static_cast<uint8_t>(c.spareGames);
        spare->m_gameStatus = c.spareRested ? CPlayer::STATUS_AVAILABLE : CPlayer::STATUS_TIRED;
        EXPECT_EQ(RealShareStarter(&team), c.starts);
    }
}

// A club whose left fielder of 500 real at-bats is placed with another club:
// its games in left go to the men who played there, but its man of 300
// at-bats there is no everyday man for them, far past his year; the man of
// 40 at-bats here and 450 with another club, whose year had room for them,
// takes them, and nobody bats past a quarter beyond his real at-bats of the
// year and fifty.
TEST(ReplayShares, AMansAtBatsStayNearHisYearWhenAClubMateIsPlacedElsewhere) {
    constexpr int kGames = 150;
    constexpr int kAtBatsAStart = 4;
    CBuiltLeague league;
    MakeAReplayLeagueOf(league, kGames);
    const std::vector<RealBatterLine> men = {
        {"catcher", 2, 450, 125, {{2, 123}}},
        {"second catcher", 2, 120, 40, {{2, 37}}},
        {"first baseman", 3, 540, 145, {{3, 143}}},
        {"second baseman", 4, 540, 145, {{4, 143}}},
        {"third baseman", 5, 540, 145, {{5, 143}}},
        {"shortstop", 6, 540, 145, {{6, 143}}},
        {"left fielder of 300", 7, 300, 80, {{7, 78}}},
        {"centre fielder", 8, 540, 145, {{8, 143}}},
        {"right fielder", 9, 540, 145, {{9, 143}}},
        {"right fielder's spell", 9, 120, 50, {{9, 40}}},
        {"man of another club", 7, 40, 12, {{7, 10}}, 450},
    };
    const int kMen = static_cast<int>(men.size());
    const std::vector<CPlayer*> made = MakeTheClubsBatters(men);
    ASSERT_FALSE(HasFailure());
    PlayTheClubsLineups(kGames, kAtBatsAStart, nullptr);
    int leftField = 0;
    for (int i = 0; i < kMen; ++i) {
        const int atBats = made[i]->m_seasonBatting.m_atBats;
        const int year = men[i].yearAtBats ? men[i].yearAtBats : men[i].atBats;
        EXPECT_LE(atBats, 1.25 * year + 50) << men[i].name;
        leftField += made[i]->m_seasonFielding[7].m_gamesStarted;
    }
    // Left field is played every game, its man of another club in many.
    EXPECT_EQ(leftField, kGames);
    EXPECT_GE(made[kMen - 1]->m_seasonFielding[7].m_gamesStarted, 20);
}

// A dead-ball club's centre field was played most days by one of its
// pitchers (96 games there, 109 in all, 10 starts on the mound), as the
// early years' clubs used their men of two trades; its corner men played
// 120 and 111 games, its fourth and fifth outfielders 30 and 93. The
// pitcher is one of the club's men for the lineup on the days he does not
// start on the mound: he plays about his real games in centre, never on a
// day he pitches, and the corner men keep to theirs rather than take his. A
// pitcher who never played the field never starts there.
TEST(ReplayShares, APitcherWhoReallyPlayedTheFieldPlaysHisShareOfItBetweenHisStarts) {
    constexpr int kGames = 140;
    CBuiltLeague league;
    MakeAReplayLeagueOf(league, kGames);
    const std::vector<RealBatterLine> men = {
        {"catcher", 2, 400, 115, {{2, 112}}},
        {"second catcher", 2, 100, 35, {{2, 28}}},
        {"first baseman", 3, 500, 135, {{3, 133}}},
        {"second baseman", 4, 500, 135, {{4, 133}}},
        {"third baseman", 5, 500, 135, {{5, 133}}},
        {"shortstop", 6, 500, 135, {{6, 133}}},
        {"left fielder", 7, 480, 123, {{7, 120}}},
        {"right fielder", 9, 470, 115, {{9, 111}}},
        {"fourth outfielder", 8, 110, 34, {{7, 8}, {8, 12}, {9, 10}}},
        {"fifth outfielder", 8, 300, 95, {{7, 20}, {8, 44}, {9, 29}}},
    };
    const std::vector<CPlayer*> made = MakeTheClubsBatters(men);
    ASSERT_FALSE(HasFailure());
    std::vector<CPlayer*> pitchers;
    {
        CTeam team;
        team.Load(2);
        team.LoadActiveRoster();
        pitchers = PitchersOf(team);
    }
    ASSERT_GE(pitchers.size(), 6u);
    // The staff: four men of 30 to 35 starts, the centre fielder of ten and
    // a pitcher of no game in the field.
    const int starts[] = {35, 33, 32, 30};
    for (size_t k = 0; k < pitchers.size(); ++k) {
        RealStarts(pitchers[k], k < 4 ? starts[k] : 0, k < 4 ? starts[k] : 0);
        std::fill(std::begin(pitchers[k]->m_positionRatings) + 2, std::end(pitchers[k]->m_positionRatings), 0);
    }
    CPlayer* twoWay = pitchers[4];
    RealStarts(twoWay, 10, 10);
    twoWay->m_clubGames = 109;
    twoWay->m_clubAtBats = 391;
    twoWay->m_clubInnings = 98;
    twoWay->m_referencePitching.m_games = 13;
    twoWay->m_referencePitching.m_innings = 98;
    twoWay->m_referenceBatting.m_atBats = twoWay->m_referenceBatting.m_plateAppearances = 391;
    twoWay->m_referenceBatting.m_games = 109;
    twoWay->m_clubPositionGames[1] = 13;
    twoWay->m_clubPositionGames[8] = 96;
    twoWay->m_positionRatings[8] = 3;
    CPlayer* pitcherOnly = pitchers[5];
    for (CPlayer* p : {twoWay, pitcherOnly}) p->m_seasonBatting.Clear();
    PlayTheClubsLineups(kGames, 4, [&](int game, const std::vector<std::pair<int, int>>& lineup) {
        int times = 0;
        for (const auto& [id, position] : lineup) times += id == twoWay->m_id;
        EXPECT_LE(times, 1) << "game " << game << ": the pitcher in the field on the day he starts";
    });
    const auto fieldStarts = [](const CPlayer* p) {
        int all = 0;
        for (int position = 2; position <= 9; ++position) all += p->m_seasonFielding[position].m_gamesStarted;
        return all;
    };
    // His real games in centre at his times up a game (3.6 of a whole
    // game's 3.8): 91 starts.
    EXPECT_GE(static_cast<int>(twoWay->m_seasonFielding[8].m_gamesStarted), 80);
    EXPECT_LE(fieldStarts(twoWay), 96) << "left " << twoWay->m_seasonFielding[7].m_gamesStarted << ", right "
                                       << twoWay->m_seasonFielding[9].m_gamesStarted;
    EXPECT_EQ(fieldStarts(pitcherOnly), 0);
    for (size_t i = 0; i < men.size(); ++i) {
        if (men[i].position < 7) continue;
        EXPECT_LE(fieldStarts(made[i]), 1.1 * men[i].games + 10) << men[i].name;
    }
}
