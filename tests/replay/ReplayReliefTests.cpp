#include <string>
#include <vector>

#include "replay/Usage.h"
#include "tests/historic/ReplayImport.h"

// How long a replayed reliever's outings last, as the import reads them
// from his real lines (a start he finished was nine innings, so a man who
// finished every start pitched the rest of his innings in relief, however
// many that was a game), and how his manager keeps him in for them.

namespace {

// Men who finished every start: nine innings each, and the rest of their
// innings over their games in relief. A reliever's manager leaves him in
// until he has pitched that length and a seventh more (the length is his
// outings' mean, some cut short), within half an out, and no longer.
TEST_F(ReplayImport, AManWhoFinishedHisStartsRelievesForTheInningsTheyLeave) {
    const std::vector<Season> seasons = {
        {"five starts and fifteen reliefs of four innings", 20, 5, 105, 4.0},
        {"five starts and twenty reliefs of an inning", 25, 5, 65, 1.0},
        {"ten starts and ten reliefs of two innings", 20, 10, 110, 2.0},
    };
    ASSERT_NO_FATAL_FAILURE(CreateLeagueOf(seasons));
    ASSERT_TRUE(ReplayLeague());
    for (const Season& s : seasons) {
        SCOPED_TRACE(s.what);
        CPlayer* man = ManOf(s);
        ASSERT_NE(man, nullptr);
        EXPECT_NEAR(man->m_referencePitching.m_inningsPerStart, 9.0, 1e-9);
        // Today's outs in relief: from an out short of his length to two
        // beyond it.
        const int length = static_cast<int>(3 * s.reliefLength);
        for (int outs = length - 1; outs <= length + 2; ++outs) {
            man->m_gamePitching = CPitchingLine();
            man->m_gamePitching.AddOuts(outs);
            EXPECT_EQ(StaysForHisRelief(man), outs + 0.5 < 3 * 1.15 * s.reliefLength) << outs << " outs";
        }
    }
}

// The relievers of a dead-ball year as the import rates them: one of four
// innings an outing beside his starts, who relieved between them, and one
// of an inning. The one of four lasts his four: his limit of pitches holds
// them, a run or two more than a man of an inning does not take him out, and
// with innings left to pitch he bats in the eighth though his club trails,
// and in extra innings while it is tied; in the ninth, behind, a turn that
// fails ends the game, and he is batted for. The man of an inning is taken
// out and batted for as the game's own manager does.
TEST_F(ReplayImport, ADeadBallRelieverLastsHisRealOutingAndIsBattedForByWhatHeWouldStillPitch) {
    const Season four = {"six starts and eight reliefs of four innings", 14, 6, 86, 4.0};
    const Season one = {"six starts and eight reliefs of an inning", 14, 6, 62, 1.0};
    ASSERT_NO_FATAL_FAILURE(CreateLeagueOf({four, one}));
    ASSERT_TRUE(ReplayLeague());
    {
        SCOPED_TRACE("his limit of pitches in relief");
        ReliefGame r;
        ASSERT_NO_FATAL_FAILURE(StartRelief(r, four, true, 0, 0));
        for (int day = 1; day <= 4; ++day) r.man->m_recentPitchCounts[day] = 0;
        r.game->m_currentTeam = r.game->m_teams[r.side];
        ASSERT_TRUE(r.game->SetPitchLimit(r.man));
        // Four innings at fifteen pitches an inning at the least.
        EXPECT_GE(r.man->m_pitchLimit, 60);
    }
    struct Change {
        const char* name;
        const Season& season;
        int outs, runs;
        bool changed;
    };
    const Change changes[] = {
        {"four innings an outing, three runs in his first", four, 3, 3, false},
        {"four innings an outing, six runs in his first", four, 3, 6, true},
        {"four innings an outing, three runs in four", four, 12, 3, true},
        {"an inning an outing, three runs in two outs", one, 2, 3, true},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        ReliefGame r;
        ASSERT_NO_FATAL_FAILURE(StartRelief(r, c.season, true, c.outs, c.runs));
        r.game->m_inning = 6;
        r.game->m_runs[0] = r.game->m_runs[1] = 3;
        EXPECT_EQ(r.game->ShouldChangePitcher(r.side), c.changed);
    }
    struct Turn {
        const char* name;
        const Season& season;
        int inning, ownRuns, theirRuns;
        bool battedFor;
    };
    const Turn turns[] = {
        {"four innings an outing, the eighth, behind by two", four, 8, 2, 4, false},
        {"four innings an outing, the tenth, tied", four, 10, 3, 3, false},
        {"four innings an outing, the ninth, behind by one", four, 9, 2, 3, true},
        {"an inning an outing, the eighth, behind by two", one, 8, 2, 4, true},
    };
    for (const Turn& t : turns) {
        SCOPED_TRACE(t.name);
        ReliefGame r;
        ASSERT_NO_FATAL_FAILURE(StartRelief(r, t.season, false, t.season.reliefLength > 1 ? 3 : 2, 0));
        // He came to bat in his reliefs, as the relievers of his year did,
        // and stands behind his at-bats this season.
        r.man->m_clubAtBats = 30;
        r.man->m_seasonPitching.m_innings = 20;
        r.man->m_seasonBatting.m_atBats = 0;
        CGame& g = *r.game;
        g.m_inning = t.inning;
        g.m_runs[r.side] = t.ownRuns;
        g.m_runs[1 - r.side] = t.theirRuns;
        g.m_pitcherSpot[r.side] = g.m_battingSpot[r.side];
        g.BattingTeam()->m_battingOrder[g.m_battingSpot[r.side]].m_position = POS_P;
        EXPECT_EQ(g.ShouldPinchHit(r.side), t.battedFor);
    }
}

// A replayed reliever's outing is not cut short by his manager's own habits:
// the pitches of his last days do not bring his limit under the pitches of
// his outing, and a reliever sent in to save the game pitches his outing
// before the save takes him out after two innings. The man of an inning is
// taken out of a save after two as ever.
TEST_F(ReplayImport, AReplayedRelieverPitchesHisOutingAfterBusyDaysAndInASave) {
    const Season four = {"six starts and eight reliefs of four innings", 14, 6, 86, 4.0};
    const Season one = {"six starts and eight reliefs of an inning", 14, 6, 62, 1.0};
    ASSERT_NO_FATAL_FAILURE(CreateLeagueOf({four, one}));
    ASSERT_TRUE(ReplayLeague());
    for (const int daily : {0, 30, 50}) {
        SCOPED_TRACE(std::to_string(daily) + " pitches on each of his last four days");
        ReliefGame r;
        ASSERT_NO_FATAL_FAILURE(StartRelief(r, four, true, 0, 0));
        for (int day = 1; day <= 4; ++day) r.man->m_recentPitchCounts[day] = static_cast<uint8_t>(daily);
        r.game->m_currentTeam = r.game->m_teams[r.side];
        ASSERT_TRUE(r.game->SetPitchLimit(r.man));
        EXPECT_GE(r.man->m_pitchLimit, PitchesForHisRelief(r.man));
    }
    struct Save {
        const char* name;
        const Season& season;
        int outs;
        bool changed;
    };
    const Save saves[] = {
        {"four innings an outing, two pitched", four, 6, false},
        {"four innings an outing, five pitched", four, 15, true},
        {"an inning an outing, two pitched", one, 6, true},
    };
    for (const Save& c : saves) {
        SCOPED_TRACE(c.name);
        ReliefGame r;
        ASSERT_NO_FATAL_FAILURE(StartRelief(r, c.season, true, c.outs, 0));
        CGame& g = *r.game;
        g.m_inning = 8;
        g.m_runs[r.side] = 4;
        g.m_runs[1 - r.side] = 3;
        g.m_saveSituation[r.side] = 1;
        EXPECT_EQ(g.ShouldChangePitcher(r.side), c.changed);
    }
}

}  // namespace
