#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/contracts/OrganisationFixture.h"

// The replay club's roster pass beside the career league's: what holds of
// every club's levels and line-ups, the positions its line-ups fill and the
// rotation its men of real starts make.

namespace {

using RosterLevels = OrganisationTest;

// Whether the healthy non-pitchers can be put round the field so that every
// position 2..9 has a fielder rated above 0 there (a search over the sets of
// positions the players seen so far can fill).
bool EveryPositionCanBeRated(const std::vector<CPlayer*>& players) {
    std::vector<bool> reachable(256, false);
    reachable[0] = true;
    for (const CPlayer* p : players) {
        if (p->m_isPitcher || p->m_gameStatus == CPlayer::STATUS_INJURED) continue;
        std::vector<bool> next = reachable;
        for (int mask = 0; mask < 256; ++mask) {
            if (!reachable[mask]) continue;
            for (int position = 2; position <= 9; ++position)
                if (p->m_positionRatings[position] > 0 && !(mask & (1 << (position - 2)))) next[mask | (1 << (position - 2))] = true;
        }
        reachable = next;
    }
    return reachable[255];
}

// Over many seeded organisations with injuries and disabled players: every
// player stands on one level at most, the disabled list is kept, the active
// roster keeps to the limit, and no fielder plays a position he is not rated
// for while a healthy rated player sits on the bench, or while the fielders
// could be moved round so that every one of them is rated where he plays.
TEST_F(RosterLevels, ComputerManagerInvariantsOverSeededOrganisations) {
    for (unsigned seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        CrtSrand(seed);
        StartAfresh();
        m_league.m_activeRosterLimit = RandomInt(2) == 1 ? 25 : 40;
        m_league.m_replayMode = RandomInt(4) == 1;
        m_team.m_useDh = RandomInt(2) == 1;
        const int batters = 8 + RandomInt(40), pitchers = 3 + RandomInt(40);
        for (int i = 0; i < batters; ++i) {
            CPlayer* p = Batter(RandomInt(9) + 1, RandomInt(400), RandomInt(5));
            for (int position = 2; position <= 9; ++position)
                if (RandomInt(4) == 1) p->m_positionRatings[position] = static_cast<uint8_t>(RandomInt(5));
            p->m_realLifeRegular = RandomInt(3) != 1;
        }
        for (int i = 0; i < pitchers; ++i) {
            CPlayer* p = Pitcher(RandomInt(3), RandomInt(400), RandomInt(6) - 1, RandomInt(6) - 1);
            p->m_realLifeRegular = RandomInt(3) != 1;
        }
        std::set<int> disabled;
        for (int i = 0; i < m_next; ++i) {
            const int roll = RandomInt(12);
            if (roll == 1) P(i + 1)->m_gameStatus = CPlayer::STATUS_INJURED;
            if (roll == 2 && disabled.size() < 20) {
                m_team.m_disabledList[disabled.size()] = static_cast<uint16_t>(i + 1);
                disabled.insert(i + 1);
            }
        }
        m_team.RunComputerManager();

        std::map<int, int> levels;
        for (int level = LEVEL_ACTIVE; level <= LEVEL_DISABLED; ++level)
            for (CPlayer* p : Level(level)) EXPECT_EQ(levels[p->m_id]++, 0) << "player " << p->m_id;
        EXPECT_EQ(Level(LEVEL_DISABLED).size(), disabled.size());
        const auto active = Level(LEVEL_ACTIVE);
        EXPECT_LE(static_cast<int>(active.size()), m_league.m_activeRosterLimit);
        const bool allRated = EveryPositionCanBeRated(active);
        for (int situation = 0; situation < 4; ++situation) {
            std::set<int> lineup;
            for (const CLineupEntry& e : m_team.m_lineups[situation]) lineup.insert(e.m_playerId);
            for (const CLineupEntry& e : m_team.m_lineups[situation]) {
                if (e.m_playerId == 0 || e.m_position > 9) continue;
                const CPlayer* fielder = P(e.m_playerId);
                if (fielder->m_positionRatings[e.m_position] > 0 || fielder->m_position == e.m_position) continue;
                EXPECT_FALSE(allRated) << "situation " << situation << ": " << e.m_playerId << " plays " << e.m_position
                                       << " unrated while the fielders could all be rated";
                for (const CPlayer* p : active) {
                    const bool rated = p->m_positionRatings[e.m_position] > 0 || p->m_position == e.m_position;
                    EXPECT_FALSE(!p->m_isPitcher && p->m_gameStatus != CPlayer::STATUS_INJURED && rated &&
                                 !lineup.count(p->m_id))
                        << "situation " << situation << " player " << p->m_id << " sits while " << e.m_playerId << " plays " << e.m_position;
                }
            }
        }
    }
}

// Whether a fielder may be put at a position: the strict sense is a rating
// above 0 there; the loose one also takes his own position and any position
// the game fields him at with a rating derived from his own.
bool RatedAt(const CPlayer* p, int position) { return p->m_positionRatings[position] > 0; }
bool FitsAt(const CPlayer* p, int position) { return p->m_position == position || p->GetPositionRating(position) > 0; }

// Whether some man of the pool who passes `test` at the slot can be brought
// there: from the bench (the designated hitter counts as bench), or from
// another slot that can in turn be given such a man.
bool Reachable(const std::vector<CPlayer*>& pool, const CPlayer* const at[11], int slot, bool tried[11],
               bool (*test)(const CPlayer*, int)) {
    for (const CPlayer* q : pool) {
        if (!test(q, slot)) continue;
        int holds = 0;
        for (int s = 2; s <= 9; ++s)
            if (at[s] == q) holds = s;
        if (holds == slot || (holds && tried[holds])) continue;
        if (!holds) return true;
        tried[holds] = true;
        if (Reachable(pool, at, holds, tried, test)) return true;
    }
    return false;
}

// Every line-up of the computer's: no fielder stands at a position he is
// not rated at while a rated man could be brought there, and none at a
// position he does not even fit while a fitting one could.
void ExpectNoFielderWhereAnotherBelongs(const CTeam& team, const std::vector<CPlayer*>& active) {
    std::vector<CPlayer*> pool;
    for (CPlayer* p : active)
        if (!p->m_isPitcher && p->m_gameStatus != CPlayer::STATUS_INJURED) pool.push_back(p);
    for (int situation = 0; situation < 4; ++situation) {
        const CPlayer* at[11] = {};
        for (const CLineupEntry& e : team.m_lineups[situation])
            if (e.m_playerId && e.m_position >= 2 && e.m_position <= 10) at[e.m_position] = g_allPlayers[e.m_playerId - 1];
        for (auto test : {RatedAt, FitsAt})
            for (int slot = 2; slot <= 9; ++slot) {
                const CPlayer* fielder = at[slot];
                if (!fielder || test(fielder, slot)) continue;
                const CPlayer* without[11];
                std::copy(at, at + 11, without);
                without[slot] = nullptr;
                bool tried[11] = {};
                tried[slot] = true;
                EXPECT_FALSE(Reachable(pool, without, slot, tried, test))
                    << "situation " << situation << ": player " << fielder->m_id << " at " << slot << " while "
                    << (test == RatedAt ? "a rated" : "a fitting") << " man could be brought there";
            }
    }
}

// Clubs whose best men for a position play elsewhere or sit, in the shapes
// of the historic leagues: the computer's line-ups move them in. A man of the
// last sort in a shape is weaker than every one before him.
TEST_F(RosterLevels, NoFielderStartsWhereHeIsNotRatedWhileTheRatedManCouldComeIn) {
    struct Man {
        const char* name;
        int position, value;
        std::vector<std::pair<int, int>> ratings;  // position, rating; none at his own position when absent
    };
    struct Case {
        const char* shape;
        std::vector<Man> men;                               // besides a catcher and the infield
        std::vector<std::pair<int, const char*>> expected;  // position, the man who starts there
        const char* benched;                                // in no field position
    };
    const Case cases[] = {
        {"an outfielder spread to right field and rated in centre, a first baseman rated 0 there, the right "
         "fielder rated 0 at his own position",
         {{"spread", 9, 500, {{7, 4}, {8, 5}, {9, 3}}},
          {"regular first baseman", 3, 470, {{3, 4}}},
          {"first baseman", 3, 450, {{3, 3}}},
          {"right fielder", 9, 300, {}},
          {"left fielder", 7, 350, {{7, 2}}}},
         {{8, "spread"}, {9, "right fielder"}},
         "first baseman"},
        {"nobody rated at second base, a left fielder rated nowhere free, a shortstop on the bench",
         {{"left fielder", 7, 480, {}},
          {"other left fielder", 7, 490, {{7, 3}}},
          {"centre fielder", 8, 400, {{8, 3}}},
          {"right fielder", 9, 400, {{9, 3}}},
          {"utility shortstop", 6, 150, {{6, 3}}}},
         {{4, "utility shortstop"}, {7, "other left fielder"}},
         "left fielder"},
        {"a spare second baseman in centre field while an outfielder rated there plays left and the left "
         "fielder, rated 0 at his own position, sits",
         {{"second baseman", 4, 290, {{4, 2}}},
          {"centre fielder", 7, 420, {{7, 3}, {8, 4}, {9, 2}}},
          {"left fielder", 7, 250, {}},
          {"right fielder", 9, 400, {{9, 3}}}},
         {{8, "centre fielder"}, {7, "left fielder"}},
         "second baseman"},
    };
    for (const Case& c : cases) {
        for (int replay = 0; replay <= 1; ++replay)
            for (int dh = 0; dh <= 1; ++dh) {
                SCOPED_TRACE(testing::Message() << c.shape << (replay ? ", replay league" : "")
                                                << (dh ? ", designated hitter" : ""));
                StartAfresh();
                m_league.m_activeRosterLimit = 25;
                m_league.m_replayMode = static_cast<uint8_t>(replay);
                m_team.m_useDh = static_cast<uint8_t>(dh);
                Batter(2, 320);
                Batter(2, 200);
                const bool noSecondBase = std::string(c.shape).rfind("nobody rated at second", 0) == 0;
                Batter(3, 300);
                if (!noSecondBase) Batter(4, 300);
                Batter(5, 300);
                Batter(6, 310);
                std::map<std::string, CPlayer*> named;
                for (const Man& m : c.men) {
                    CPlayer* p = Batter(m.position, m.value, 0);
                    for (const auto& [position, rating] : m.ratings) p->m_positionRatings[position] = static_cast<uint8_t>(rating);
                    named[m.name] = p;
                }
                for (int i = 0; i < 11; ++i) Pitcher(i < 5 ? 1 : 2, 300 - i);
                m_team.RunComputerManager();

                const auto active = Level(LEVEL_ACTIVE);
                ExpectNoFielderWhereAnotherBelongs(m_team, active);
                for (int situation = 0; situation < 4; ++situation) {
                    std::map<int, int> at;
                    for (const CLineupEntry& e : m_team.m_lineups[situation]) at[e.m_position] = e.m_playerId;
                    for (const auto& [position, name] : c.expected)
                        EXPECT_EQ(at[position], named[name]->m_id) << "situation " << situation << ", " << name;
                    for (int position = 2; position <= 9; ++position)
                        EXPECT_NE(at[position], named[c.benched]->m_id) << "situation " << situation << ", " << c.benched;
                }
            }
    }
}

// A replay club whose real season had four regular starters: its rotation
// is those four, not a fifth man whose real season made no starter of him
// (a start or two in a handful of games). With three regulars he is the
// fourth; a career league fills five as ever.
TEST_F(RosterLevels, AReplayRotationTakesNoFifthManWithoutARealStartersSeason) {
    struct Case {
        const char* name;
        bool replay;
        int regularStarters;
        int rotation;  // its size
        bool spareStarts;
    };
    const Case cases[] = {
        {"replay, four regular starters", true, 4, 4, false},
        {"replay, three regular starters", true, 3, 4, true},
        {"career, four starters", false, 4, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartAClubOfFielders(c.replay);
        Batter(2, 200);
        for (int i = 0; i < c.regularStarters; ++i) Pitcher(1, 350 - i, 5);
        // The better value of the two non-regulars: his few real innings.
        CPlayer* spare = Pitcher(1, 380, 5);
        spare->m_realLifeRegular = 0;
        Pitcher(2, 370, 1, 5)->m_realLifeRegular = 0;
        for (int i = 0; i < 5; ++i) Pitcher(2, 300 - i, 0);
        m_team.RunComputerManager();
        EXPECT_EQ(m_team.m_rotationSize, c.rotation);
        int filled = 0;
        bool spareIn = false;
        for (int slot = 0; slot < 5; ++slot) {
            filled += m_team.m_pitchingStaff[slot] != 0;
            spareIn = spareIn || m_team.m_pitchingStaff[slot] == spare->m_id;
        }
        EXPECT_EQ(filled, c.rotation);
        EXPECT_EQ(spareIn, c.spareStarts);
    }
}

// A replay club's rotation is its healthy men of real starts, the most
// starts first, at most five, each to start his real share of its games: a
// club of three starters and a spare arm of one start has the four, the
// spare arm last; a man of no real start is in no rotation while men of
// real starts are healthy. A career league's rotation is its five best.
TEST_F(RosterLevels, AReplayRotationIsItsMenOfRealStartsTheMostFirst) {
    struct Case {
        const char* name;
        bool replay;
        int starts[6];  // the real starts of six pitchers, the best valued first
        int injured;    // of them, -1 for none
        std::vector<int> rotation;  // of them, slot by slot
    };
    const Case cases[] = {
        {"replay, three workhorses and two spare starters", true, {36, 35, 34, 18, 16, 0}, -1, {0, 1, 2, 3, 4}},
        {"replay, three starters and a spare arm", true, {1, 46, 47, 46, 0, 0}, -1, {2, 1, 3, 0}},
        {"replay, the best of them hurt", true, {1, 46, 47, 46, 0, 0}, 2, {1, 3, 0}},
        {"replay, six men of starts", true, {10, 20, 30, 25, 15, 5}, -1, {2, 3, 1, 4, 0}},
        {"career, three starters and a spare arm", false, {1, 46, 47, 46, 0, 0}, -1, {0, 1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartAClubOfFielders(c.replay);
        CPlayer* pitchers[6];
        for (int i = 0; i < 6; ++i) {
            pitchers[i] = Pitcher(1, 350 - i, 5);
            CSeasonPitching& real = pitchers[i]->m_referencePitching;
            real.m_games = real.m_gamesStarted = static_cast<uint8_t>(c.starts[i]);
            if (i == c.injured) pitchers[i]->m_gameStatus = CPlayer::STATUS_INJURED;
        }
        for (int i = 0; i < 5; ++i) Pitcher(2, 300 - i, 0);
        m_team.RunComputerManager();
        ASSERT_EQ(m_team.m_rotationSize, c.rotation.size());
        for (int slot = 0; slot < 5; ++slot) {
            const int expected = slot < static_cast<int>(c.rotation.size()) ? pitchers[c.rotation[slot]]->m_id : 0;
            EXPECT_EQ(m_team.m_pitchingStaff[slot], expected) << slot;
        }
    }
}

}  // namespace
