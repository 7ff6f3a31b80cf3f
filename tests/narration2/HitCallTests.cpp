#include "records/RecordBook.h"
#include "tests/narration2/BroadcastFixture.h"

namespace {

// The batter, Bob Kent, is a veteran in the middle of his season: no first
// hit, no streak, no milestone unless a test makes one.
class HitCallTest : public BroadcastTest {
protected:
    void SetUp() override {
        BroadcastTest::SetUp();
        CPlayer* b = game.m_batter;
        saved = *b;
        b->m_battingHistory[0].m_atBats = 500;
        b->m_battingHistory[0].m_hits = 150;
        b->m_battingHistory[0].m_homeRuns = 20;
        b->m_seasonBatting.m_atBats = 300;
        b->m_seasonBatting.m_hits = 80;
        b->m_seasonBatting.m_homeRuns = 12;
        b->m_seasonBatting.m_doubles = 14;
        b->m_seasonBatting.m_triples = 3;
        b->m_seasonBatting.m_rbi = 40;
        b->m_gameBatting.Clear();
        b->m_gameBatting.m_atBats = 2;
        b->m_gameBatting.m_hits = 1;
        b->m_hittingStreak = 0;
        b->m_careerLongestHittingStreak = 5;
        game.m_inning = 5;
        game.m_battingSide = 0;
        game.m_fieldingSide = 1;
        game.m_runs[0] = 3;
        game.m_runs[1] = 1;
        game.m_homeRunDistance = 380;
        book = game.m_recordBook;
        savedBook = *book;
        // Records out of his reach, unless a test brings one down to him.
        for (auto& block : book->m_leagueRecords)
            for (auto& entry : block.m_entries) entry.m_value = 999;
        for (auto& block : book->m_teamRecords)
            for (auto& entry : block.m_entries) entry.m_value = 999;
    }
    void TearDown() override {
        *game.m_batter = saved;
        *book = savedBook;
        BroadcastTest::TearDown();
    }
    void Hit(int kind, int rbi) {
        game.m_eventDigits[3] = kind;
        game.m_playRbi = rbi;
        game.m_previousOutcome = game.m_lastOutcome;
        game.m_lastOutcome = kind;
    }
    CTeamRecords& TeamBook() { return *book->TeamBlock(game.m_teams[0]->m_number); }
    CLeagueRecords& LeagueBook() { return *book->SubLeagueBlock(game.m_teams[0]->m_subLeague); }

    CPlayer saved;
    CRecordBook* book = nullptr;
    CRecordBook savedBook;
};

TEST_F(HitCallTest, RbiSinglesReadAnRbiAndTwoRunsReadTheNumber) {
    // One run: "an RBI".
    Hit(1, 1);
    Script(Draws().Heads().FullName().Tails().Tails());  // the call, the name; no lead note, no run note
    game.NarrateHitResult();
    EXPECT_EQ(Lines(), (Texts{"An RBI single for Bob Kent !"}));
    EXPECT_TRUE(DrawsUsedUp());
    Script(Draws().Tails().Tails().Tails());
    game.NarrateHitResult();
    EXPECT_EQ(Lines(), (Texts{"That`s an RBI single for Kent."}));
    // Two runs: a blank, the number and "-RBI" or "-run".
    Hit(2, 2);
    Script(Draws().Tails().Tails().FullName().Tails().Tails());
    game.NarrateHitResult();
    EXPECT_EQ(Lines(), (Texts{"That`s a 2-run double for Bob Kent."}));
    Hit(3, 2);
    Script(Draws().Heads().Heads().Tails().Tails());
    game.NarrateHitResult();
    EXPECT_EQ(Lines(), (Texts{"A 2-RBI triple for Kent !"}));
    EXPECT_TRUE(DrawsUsedUp());
}

TEST_F(HitCallTest, RunsThatTieTheGameAlwaysLeadToTheScore) {
    game.m_runs[0] = 1;
    Hit(1, 1);
    game.m_inning = 8;
    Script(Draws().Tails().Heads());
    game.NarrateHitResult();
    EXPECT_EQ(Lines(), (Texts{"That`s an RBI single for Kent.", "And we have a tie ballgame.", "WOW, what a close game ..."}));
    EXPECT_TRUE(DrawsUsedUp());
}

TEST_F(HitCallTest, WalkOffHitsTellTheWinnerAndTheStreakOnly) {
    game.m_battingSide = 1;
    game.m_fieldingSide = 0;
    game.m_inning = 9;
    game.m_runs[0] = 3;
    game.m_runs[1] = 4;
    game.m_batter->m_hittingStreak = 9;
    game.m_batter->m_careerLongestHittingStreak = 20;
    Hit(2, 1);
    Script(Draws().Heads().Int(5, 1).Heads());
    game.NarrateHitResult();
    EXPECT_EQ(Lines(), (Texts{"WOW ! Kent wins it with an RBI double !!", "Holy Cow !!", "Kent extends his hitting streak to 10 games."}));
    EXPECT_TRUE(DrawsUsedUp());
    // A walk-off home run.
    game.m_batter->m_hittingStreak = 0;
    Hit(4, 2);
    Script(Draws().Tails().Int(6, 3).Tails().Heads().Tails());
    game.NarrateHitResult();
    EXPECT_EQ(Lines(), (Texts{"MAN, Kent hits a game-winning two-run bomb !!", "UNBELIEVEABLE !! What a game !"}));
    EXPECT_TRUE(DrawsUsedUp());
}

TEST_F(HitCallTest, GrandSlamSoloAndBackToBack) {
    game.m_lastOutcome = 4;  // the batter before him homered in this half inning
    Hit(4, 4);
    Draws d;
    d.Heads();                 // "-RBI", unused by the slam
    d.Int(6, 2).Tails();       // "shot", kept
    d.Heads();                 // "A GRAND SLAM by ..."
    d.Heads();                 // back to back
    d.Int(4, 4);               // count note
    d.Tails();                 // no run note
    d.Tails();                 // no distance line at 380 feet
    d.Heads();                 // leads it by
    Script(d);
    game.NarrateHitResult();
    EXPECT_EQ(Lines(), (Texts{"A GRAND SLAM by Kent !!", "BACK TO BACK HOMERS !!", "That`s number 12 for him this season!",
                              CityOf(0) + " now leads it by 2."}));
    EXPECT_TRUE(DrawsUsedUp());

    // A solo home run by the first batter after the change of sides: the
    // outcomes were reset, so no back-to-back line.
    game.m_lastOutcome = 10;
    Hit(4, 1);
    d = Draws();
    d.Int(6, 5).Tails().Tails().FullName();  // "longball"; "That`s a ... for" his name
    d.Int(4, 2);                      // count note 2
    d.Tails().Tails();                // no run note, no distance line
    d.Tails().Tails();                // "And ... leads it by"
    Script(d);
    game.NarrateHitResult();
    EXPECT_EQ(Lines(), (Texts{"That`s a solo-longball for Bob Kent!", "He has gone deep 12 times this year.",
                              "And " + CityOf(0) + " leads it by 2."}));
    EXPECT_TRUE(DrawsUsedUp());
}

struct MilestoneCase {
    int careerHomeRuns;
    bool postseason;
    Texts lines;
};

TEST_F(HitCallTest, CareerHomeRunMilestonesAtTheirExactCounts) {
    const MilestoneCase cases[] = {
        {200, false, {"That`s his 200th career homer !!!", "Congratulations ...."}},
        {1000, false, {"That`s his 1000th career homer !!!", "Congratulations ....", "What a career he is having, unbelievable !"}},
        {550, false, {}},
        {1100, false, {}},
        {500, true, {}},
    };
    for (const MilestoneCase& c : cases) {
        CPlayer* b = game.m_batter;
        int earlier = c.careerHomeRuns - b->m_seasonBatting.m_homeRuns;
        for (auto& row : b->m_battingHistory) row.m_homeRuns = 0;
        for (int i = 0; earlier > 0; ++i) {
            int part = earlier > 200 ? 200 : earlier;
            b->m_battingHistory[i].m_homeRuns = static_cast<uint8_t>(part);
            earlier -= part;
        }
        game.m_postseasonGame = c.postseason ? 1 : 0;
        g_league->m_inPostseason = c.postseason ? 1 : 0;
        game.m_lastOutcome = 10;
        Hit(4, 1);
        Draws d;
        d.Int(6, 1).Tails().Heads().Int(4, 1);  // "A solo-homerun by Kent !!", count note 1
        d.Tails();                               // no run note (postseason: the postseason wording)
        if (c.postseason) d.Tails();
        d.Tails().Tails();                       // no distance line; "now has a" lead
        d.Heads();
        Script(d);
        game.NarrateHitResult();
        Texts lines = Lines();
        ASSERT_GE(lines.size(), 2u);
        Texts told(lines.begin() + 2, lines.begin() + 2 + static_cast<long>(c.lines.size()));
        EXPECT_EQ(told, c.lines) << c.careerHomeRuns;
        if (c.lines.empty()) { EXPECT_EQ(lines[2].find("career"), std::string::npos) << c.careerHomeRuns; }
    }
    g_league->m_inPostseason = 0;
}

TEST_F(HitCallTest, RecordNotesAreToldOnceAndClearTheFlag) {
    // His 14 doubles tie his club's record (the credit already wrote him in).
    TeamBook()[REC_DOUBLES].m_value = 14;
    LeagueBook()[REC_DOUBLES].m_value = 40;
    LeagueBook()[REC_GAME_DOUBLES].m_value = 4;
    game.m_recordAnnounced = 1;
    Hit(2, 0);
    Draws d;
    d.Int(3, 2);       // no count note
    d.Int(5, 3);       // the row's exclamation
    d.Int(6, 1).Tails();  // the home-run phrase is drawn anyway
    Script(d);
    game.NarrateHitResult();
    EXPECT_EQ(Lines(), (Texts{"He has set a new team record for doubles in a season !", "My, oh my !"}));
    EXPECT_EQ(game.m_recordAnnounced, 0);
    EXPECT_TRUE(DrawsUsedUp());
    // The next double tells no record: the flag is down.
    Script(Draws().Int(3, 2).Int(6, 1).Tails());
    game.NarrateHitResult();
    EXPECT_TRUE(Lines().empty());
    EXPECT_TRUE(DrawsUsedUp());
}

TEST_F(HitCallTest, AHitWithRunsLeavesTheRecordFlagForTheNextCall) {
    TeamBook()[REC_HITS].m_value = 80;
    LeagueBook()[REC_HITS].m_value = 90;
    game.m_recordAnnounced = 1;
    Hit(1, 1);
    Script(Draws().Tails().Tails().Tails());
    game.NarrateHitResult();
    EXPECT_EQ(Lines(), (Texts{"That`s an RBI single for Kent."}));
    EXPECT_EQ(game.m_recordAnnounced, 1);
    // The next single without runs tells the hits record.
    Hit(1, 0);
    Script(Draws().Int(7, 2).Int(6, 1).Tails().Int(5, 1));
    game.NarrateHitResult();
    EXPECT_EQ(Lines(), (Texts{"He has set a new team record for hits in a season !", "Holy Cow !!"}));
    EXPECT_EQ(game.m_recordAnnounced, 0);
    EXPECT_TRUE(DrawsUsedUp());
}

TEST_F(HitCallTest, RallyNoteOnlyWithTheBatterAloneOnBase) {
    game.m_inning = 9;
    game.m_runs[0] = 2;
    game.m_runs[1] = 4;
    game.m_runnerOnFirst = game.m_batter;
    Hit(1, 0);
    Script(Draws().Int(7, 2).Int(6, 1).Tails());
    game.NarrateHitResult();
    EXPECT_EQ(Lines(), (Texts{CityOf(0) + " could start a rally here."}));
    game.m_runnerOnSecond = m_second.get();
    Script(Draws().Int(7, 2).Int(6, 1).Tails());
    game.NarrateHitResult();
    EXPECT_TRUE(Lines().empty());
    EXPECT_TRUE(DrawsUsedUp());
}

TEST_F(HitCallTest, PostseasonCountsAndRunNotes) {
    game.m_postseasonGame = 1;
    g_league->m_inPostseason = 1;
    game.m_batter->m_postseasonBatting.m_hits = 7;
    game.m_batter->m_postseasonBatting.m_rbi = 5;
    Hit(1, 0);
    Script(Draws().Int(7, 1).Tails().Int(6, 1).Tails());
    game.NarrateHitResult();
    EXPECT_EQ(Lines(), (Texts{"Kent collects hit number 7."}));
    // With a run and no lead note: the postseason wording of the run note.
    Hit(1, 1);
    Script(Draws().Tails().Tails().Tails().Heads());
    game.NarrateHitResult();
    EXPECT_EQ(Lines(), (Texts{"That`s an RBI single for Kent.", "He has driven in 5 runs in postseason."}));
    EXPECT_TRUE(DrawsUsedUp());
    g_league->m_inPostseason = 0;
}

TEST_F(HitCallTest, AfterHitNotes) {
    CPlayer* b = game.m_batter;
    // Two singles and a run: the summary ends in "1 R".
    b->m_gameBatting.m_hits = 2;
    b->m_gameBatting.m_atBats = 3;
    b->m_gameBatting.m_runs = 1;
    Script(Draws().Heads());
    game.NarrateHitMilestones();
    EXPECT_EQ(Lines(), (Texts{"He`s 2 for 3 with 1 R."}));
    // A cycle on four hits, with the good-game line.
    b->m_gameBatting.m_hits = 4;
    b->m_gameBatting.m_atBats = 4;
    b->m_gameBatting.m_doubles = b->m_gameBatting.m_triples = b->m_gameBatting.m_homeRuns = 1;
    b->m_gameBatting.m_rbi = 3;
    Script(Draws().Tails().Int(4, 2));
    game.NarrateHitMilestones();
    EXPECT_EQ(Lines(), (Texts{"He has hit for the cycle !!! UNBELIEVABLE !!", "Kent is 4 for 4 with 1 2B, 1 3B, 1 HR, 3 RBI, 1 R.",
                              "Nice game for him !"}));
    // The 3000th career hit on a later hit of the game.
    b->m_gameBatting = CBattingLine();
    b->m_gameBatting.m_hits = 2;
    b->m_battingHistory[0].m_hits = 2920;
    Script(Draws());
    game.NarrateHitMilestones();
    EXPECT_EQ(Lines(), (Texts{"That`s his 3000th career hit !!!", "Congratulations ....",
                              "What a career he is having, unbelievable !"}));
    // First hit of the game: no milestone.
    b->m_gameBatting.m_hits = 1;
    Script(Draws());
    game.NarrateHitMilestones();
    EXPECT_TRUE(Lines().empty());
    EXPECT_TRUE(DrawsUsedUp());

    // The career-high streak compares the stored streaks.
    b->m_hittingStreak = 8;
    b->m_careerLongestHittingStreak = 7;
    Script(Draws().Tails().Int(5, 2));
    game.NarrateHittingStreak();
    EXPECT_EQ(Lines(), (Texts{"Kent now has a 9 game hitting streak.", "That's his career high !!", "WOW !"}));
    // A second hit repeats no streak note.
    b->m_gameBatting.m_hits = 2;
    b->m_careerLongestHittingStreak = 8;
    Script(Draws());
    game.NarrateHittingStreak();
    EXPECT_TRUE(Lines().empty());

    // A deficit of one run still reads "runs"; four behind says nothing.
    game.m_runs[0] = 2;
    game.m_runs[1] = 3;
    Script(Draws().Heads());
    game.NarrateLeadChange();
    EXPECT_EQ(Lines(), (Texts{CityOf(0) + " still trails by 1 runs."}));
    game.m_runs[1] = 6;
    Script(Draws());
    game.NarrateLeadChange();
    EXPECT_TRUE(Lines().empty());
    // A tie in the second inning prints nothing.
    game.m_runs[1] = 2;
    game.m_inning = 2;
    game.NarrateLeadChange();
    EXPECT_TRUE(Lines().empty());
    EXPECT_TRUE(DrawsUsedUp());
}

}  // namespace
