/*
 * Follows a credited plate appearance, out or run from the game into the player's batting and
 * pitching lines, then into the record book and the game notes. Each test builds a GameSituation,
 * credits a play through the game object and compares the figures with those set or copied
 * beforehand. The record tests start from a blank book, so an entry that is still zero shows that
 * no record was taken. The league and the notes are globals, which is why tests put back or clear
 * what they changed.
 */
#include <gtest/gtest.h>

#include "scorebook/GameNotes.h"
#include "scorebook/RecordCheck.h"
#include "tests/game/GameTestSupport.h"

namespace {

// Batting lines of one player, copied before a credit.
struct BattingLines {
    CBattingLine game, week, home, away, month, risp, vsLeft, vsRight, postseason;
    CSeasonBatting season;
};

// Copies by value, so crediting the player afterwards leaves an earlier snapshot alone. The list
// fills BattingLines by position: its order has to follow the member order, and because the first
// nine members share one type, two swapped lines would still compile. The game is needed to find
// the split of the current month.
BattingLines Lines(CGame& g, CPlayer* p) {
    return {p->m_gameBatting,
            p->m_battingSplits[0],
            p->m_battingSplits[12],
            p->m_battingSplits[13],
            p->m_battingSplits[g.MonthSplitIndex()],
            p->m_battingSplits[15],
            p->m_battingVsLeft,
            p->m_battingVsRight,
            p->m_postseasonBatting,
            p->m_seasonBatting};
}

// The sixteen arguments are purely positional. As used in these tests, the first is the plate
// appearance, the second the at bat, the third the hit, the fourth the single, the fifth the
// double, the seventh the home run, the eighth the RBI, the ninth the walk and the last the
// sacrifice fly.
void Walk(CGame& g) { g.CreditBattingStats(1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0); }
void Single(CGame& g) { g.CreditBattingStats(1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0); }
// No RBI is passed with the home run, because runs batted in are a separate argument and do not
// follow from the hit.
void HomeRun(CGame& g) { g.CreditBattingStats(1, 1, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0); }

// Looks through the finished lines first and then the line still being filled, which is null when
// no note is open. Lines are searched one at a time, so a text that was wrapped over two lines is
// not found; NoteCount handles that case.
bool NotesContain(const char* text) {
    for (int i = 0; i < g_gameNotes.GetSize(); ++i)
        if (static_cast<CGameNoteLine*>(g_gameNotes.GetAt(i))->m_text.Find(text) >= 0) return true;
    return g_gameNoteLine && g_gameNoteLine->Find(text) >= 0;
}

int NoteCount(const CString& text) {
    CString all;
    for (int i = 0; i < g_gameNotes.GetSize(); ++i) all += static_cast<CGameNoteLine*>(g_gameNotes.GetAt(i))->m_text;
    if (g_gameNoteLine) all += *g_gameNoteLine;
    // A finished line ends in a newline and the next begins with "1" and seven blanks. Taking out
    // that seam joins a wrapped sentence again, since the blank after the last word stays in front
    // of the newline.
    all.Replace("\n1       ", "");
    int count = 0;
    // The search resumes one character after the last match, not after its end, so overlapping
    // matches would count as well.
    for (int at = all.Find(text); at >= 0; at = all.Find(text, at + 1)) ++count;
    return count;
}

}  // namespace

TEST(BattingCredit, WalkCreditsPlateAppearanceAndWalkEverywhereButNoAtBat) {
    GameSituation s;
    CGame& g = s.Game();
    CPlayer* b = g.m_batter;
    BattingLines before = Lines(g, b);
    Walk(g);
    BattingLines after = Lines(g, b);
    // The pitcher's throwing hand decides which of the two versus lines gets the walk; the other
    // must stay as it was.
    bool right = g.m_pitcher->m_throws == 'R';
    EXPECT_EQ(after.game.m_plateAppearances, before.game.m_plateAppearances + 1);
    EXPECT_EQ(after.game.m_walks, before.game.m_walks + 1);
    EXPECT_EQ(after.game.m_atBats, before.game.m_atBats);
    EXPECT_EQ(after.season.m_plateAppearances, before.season.m_plateAppearances + 1);
    EXPECT_EQ(after.season.m_walks, before.season.m_walks + 1);
    EXPECT_EQ(after.season.m_atBats, before.season.m_atBats);
    EXPECT_EQ(after.week.m_walks, before.week.m_walks + 1);
    EXPECT_EQ(after.away.m_walks, before.away.m_walks + 1);  // the visitors bat first
    EXPECT_EQ(after.home.m_walks, before.home.m_walks);
    EXPECT_EQ(after.month.m_walks, before.month.m_walks + 1);
    EXPECT_EQ(after.risp.m_walks, before.risp.m_walks);
    EXPECT_EQ((right ? after.vsRight : after.vsLeft).m_walks, (right ? before.vsRight : before.vsLeft).m_walks + 1);
    EXPECT_EQ((right ? after.vsLeft : after.vsRight).m_walks, (right ? before.vsLeft : before.vsRight).m_walks);
    EXPECT_EQ(after.postseason.m_walks, before.postseason.m_walks);
}

TEST(BattingCredit, HomeRunCountsFourTotalBasesAndAnExtraBaseHit) {
    GameSituation s;
    CGame& g = s.Game();
    CPlayer* b = g.m_batter;
    BattingLines before = Lines(g, b);
    HomeRun(g);
    BattingLines after = Lines(g, b);
    // The credit call carries no total bases: the four are worked out from the home run argument,
    // as is the extra-base hit.
    EXPECT_EQ(after.game.m_totalBases, before.game.m_totalBases + 4);
    EXPECT_EQ(after.season.m_totalBases, before.season.m_totalBases + 4);
    EXPECT_EQ(after.season.m_extraBaseHits, before.season.m_extraBaseHits + 1);
    EXPECT_EQ(after.season.m_homeRuns, before.season.m_homeRuns + 1);
    EXPECT_EQ(g.m_inningHits[1][0], 1);
}

TEST(BattingCredit, SacrificeFlyAndRbiCorrectionsTakeBackWhatWasCounted) {
    GameSituation s;
    CGame& g = s.Game();
    CPlayer* b = g.m_batter;
    CPlayer* p = g.m_pitcher;
    BattingLines before = Lines(g, b);
    int sacrificeFlies = p->m_seasonPitching.m_sacrificeFlies;
    // The batter is first booked with a plate appearance and an at bat. The second call takes the
    // at bat back with -1 and adds the sacrifice fly, leaving plate appearances +1, at bats +0 and
    // sacrifice flies +1. The last two calls add an RBI and remove it again, so negative amounts
    // have to reach the season and week lines too.
    g.CreditBattingStats(1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    g.CreditBattingStats(0, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);
    g.CreditBattingStats(0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0);
    g.CreditBattingStats(0, 0, 0, 0, 0, 0, 0, -1, 0, 0, 0, 0, 0, 0, 0, 0);
    BattingLines after = Lines(g, b);
    EXPECT_EQ(after.game.m_atBats, before.game.m_atBats);
    EXPECT_EQ(after.season.m_atBats, before.season.m_atBats);
    EXPECT_EQ(after.game.m_sacrificeFlies, before.game.m_sacrificeFlies + 1);
    EXPECT_EQ(after.game.m_plateAppearances, before.game.m_plateAppearances + 1);
    EXPECT_EQ(after.season.m_rbi, before.season.m_rbi);
    EXPECT_EQ(after.week.m_rbi, before.week.m_rbi);
    // One credit serves both sides: the batter's sacrifice fly is also charged to the pitcher on
    // the mound.
    EXPECT_EQ(p->m_seasonPitching.m_sacrificeFlies, sacrificeFlies + 1);
}

TEST(BattingCredit, PostseasonCreditsOnlyTheGameWeekAndPostseasonLines) {
    GameSituation s;
    CGame& g = s.Game();
    // This flag redirects the credit: the season and away lines stand still, the postseason line
    // moves instead, and no record is broken.
    g_league->m_inPostseason = 1;
    CPlayer* b = g.m_batter;
    BattingLines before = Lines(g, b);
    CRecordBook emptyBook = *g.m_recordBook;
    Single(g);
    BattingLines after = Lines(g, b);
    EXPECT_EQ(after.game.m_hits, before.game.m_hits + 1);
    EXPECT_EQ(after.week.m_hits, before.week.m_hits + 1);
    EXPECT_EQ(after.postseason.m_hits, before.postseason.m_hits + 1);
    EXPECT_EQ(after.season.m_hits, before.season.m_hits);
    EXPECT_EQ(after.away.m_hits, before.away.m_hits);
    EXPECT_FALSE(g.m_recordBroken);
    // The league outlives this test. The checks above are non-fatal EXPECTs, so this reset is
    // reached even when one of them fails.
    g_league->m_inPostseason = 0;
}

TEST(PitchingCredit, OutsCarryThirdsIntoWholeInnings) {
    GameSituation s;
    CGame& g = s.Game();
    CPlayer* p = g.m_pitcher;
    // The third argument counts outs. Two outs give 0 innings and 2 thirds; two more make 4
    // thirds, which carry over into 1 inning and 1 third.
    g.CreditPitchingStats(0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, p);
    EXPECT_EQ(p->m_gamePitching.m_innings, 0);
    EXPECT_EQ(p->m_gamePitching.m_thirds, 2);
    g.CreditPitchingStats(0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, p);
    EXPECT_EQ(p->m_gamePitching.m_innings, 1);
    EXPECT_EQ(p->m_gamePitching.m_thirds, 1);
    // The season line may already hold innings from before, so just the limit on thirds is
    // checked, not an exact figure.
    EXPECT_LE(p->m_seasonPitching.m_thirds, 2);
}

TEST(RecordChecks, EmptyBookTakesTeamAndSubLeagueEntriesWithoutAnnouncing) {
    GameSituation s;
    CGame& g = s.Game();
    *g.m_recordBook = CRecordBook();
    CPlayer* b = g.m_batter;
    CTeam* team = g.BattingTeam();
    Walk(g);
    EXPECT_TRUE(g.m_recordBroken);
    // Team numbers start at 1 and the rows at 0, hence the minus one. The sub-league number is
    // used as an index directly.
    const CRecordEntry& T = g.m_recordBook->m_teamRecords[team->m_number - 1][REC_WALKS];
    const CRecordEntry& L = g.m_recordBook->m_leagueRecords[team->m_subLeague][REC_WALKS];
    EXPECT_EQ(T.m_value, b->m_seasonBatting.m_walks);
    EXPECT_EQ(L.m_value, b->m_seasonBatting.m_walks);
    // The holder's name is a fixed field of 40 characters that need not end in a zero, so it is
    // read through FieldText with its width.
    EXPECT_EQ(FieldText(T.m_holderName, 40), PlayerFullName(b));
    EXPECT_EQ(T.m_holderId, b->m_id);
    EXPECT_EQ(L.m_year, g_league->m_year);
    EXPECT_EQ(L.m_day, 0);  // season records are not dated
    const CRecordEntry& gameWalks = g.m_recordBook->m_leagueRecords[team->m_subLeague][REC_GAME_WALKS];
    EXPECT_EQ(gameWalks.m_value, 1);
    // Unlike the season entry above, a single-game record carries the day it was set.
    EXPECT_EQ(gameWalks.m_day, g_league->m_dayOfMonth);
    EXPECT_FALSE(NotesContain("Record for Bases on Balls"));
    ClearGameNotes();
}

TEST(RecordChecks, ATieTakesTheTeamRecordAndIsAnnouncedOnce) {
    GameSituation s;
    CGame& g = s.Game();
    *g.m_recordBook = CRecordBook();
    ClearGameNotes();
    CPlayer* b = g.m_batter;
    CTeam* team = g.BattingTeam();
    // Nine hits plus the single make 10, exactly the team record set below and far from the
    // sub-league's 50.
    b->m_seasonBatting.m_hits = 9;
    CRecordEntry& T = g.m_recordBook->m_teamRecords[team->m_number - 1][REC_HITS];
    CRecordEntry& L = g.m_recordBook->m_leagueRecords[team->m_subLeague][REC_HITS];
    // The old record has to be above zero, because a blank entry is filled without any note. The
    // holder's id is set to a different one so that the change of hands shows even though the
    // value stays 10.
    T.m_value = 10;
    T.m_holderId = b->m_id + 1;
    L.m_value = 50;
    Single(g);
    EXPECT_EQ(T.m_holderId, b->m_id);
    EXPECT_EQ(L.m_value, 50);
    CString note = PlayerFullName(b) + " sets a new season Team-Record for Hits with 10 !!!";
    // NoteCount is used here because the sentence is long enough to be wrapped.
    EXPECT_EQ(NoteCount(note), 1);
    EXPECT_TRUE(g.m_recordAnnounced);
    // The eleventh hit still raises the stored value to 11, but the record was already announced,
    // so no second sentence appears.
    Single(g);
    EXPECT_EQ(T.m_value, 11);
    EXPECT_EQ(NoteCount(PlayerFullName(b) + " sets a new season Team-Record for Hits with 11 !!!"), 0);
    ClearGameNotes();
}

TEST(RecordChecks, PassingTheSubLeagueButNotTheTeamRecordChangesNeither) {
    GameSituation s;
    CGame& g = s.Game();
    *g.m_recordBook = CRecordBook();
    CPlayer* b = g.m_batter;
    CTeam* team = g.BattingTeam();
    // The double makes 5, which beats the sub-league's 3 but not the team's 30. The sub-league
    // entry stays at 3 because falling short of the team record is enough to leave both alone.
    b->m_seasonBatting.m_doubles = 4;
    CRecordEntry& T = g.m_recordBook->m_teamRecords[team->m_number - 1][REC_DOUBLES];
    CRecordEntry& L = g.m_recordBook->m_leagueRecords[team->m_subLeague][REC_DOUBLES];
    T.m_value = 30;
    L.m_value = 3;
    g.CreditBattingStats(1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(T.m_value, 30);
    EXPECT_EQ(L.m_value, 3);
    ClearGameNotes();
}

TEST(RecordChecks, RookieRuleDrawsTheLineAt130PastAtBats) {
    for (int pastAtBats : {129, 130}) {
        SCOPED_TRACE(pastAtBats);
        GameSituation s;
        CGame& g = s.Game();
        *g.m_recordBook = CRecordBook();
        CPlayer* b = g.m_batter;
        // Emptying the whole history first makes row 0 the sole source of past at bats, so the
        // total is exactly 129 or 130.
        for (CBattingHistoryRow& row : b->m_battingHistory) row = CBattingHistoryRow();
        b->m_battingHistory[0].m_atBats = static_cast<uint16_t>(pastAtBats);
        b->m_battingHistory[0].m_year = 1999;
        Single(g);
        const CRecordEntry& rookie =
            g.m_recordBook->m_leagueRecords[g.BattingTeam()->m_subLeague][REC_ROOKIE_HITS];
        // With 129 past at bats he is still a rookie and the hit fills the blank entry; with 130
        // he is not, and it stays zero.
        EXPECT_EQ(rookie.m_value != 0, pastAtBats == 129);
        ClearGameNotes();
    }
}

TEST(RecordChecks, GamesThatDoNotCountNeverTouchTheBook) {
    GameSituation s;
    CGame& g = s.Game();
    *g.m_recordBook = CRecordBook();
    g.m_notCounted = 1;
    int walks = g.m_batter->m_seasonBatting.m_walks;
    Walk(g);
    // The player's own season line still grows; m_notCounted keeps the walk out of the book alone.
    EXPECT_EQ(g.m_batter->m_seasonBatting.m_walks, walks + 1);
    EXPECT_FALSE(g.m_recordBroken);
    EXPECT_EQ(g.m_recordBook->m_leagueRecords[0][REC_WALKS].m_value, 0);
    EXPECT_EQ(g.m_recordBook->m_leagueRecords[1][REC_WALKS].m_value, 0);
}

// A ground ball into a double play with a runner on third: the run scores but
// is batted in by nobody. The book and the career highs count what the box
// score counts, so nothing reaches them.
TEST(RecordChecks, ARunScoredOnADoublePlayIsNoRunBattedInForTheBookEither) {
    GameSituation s;
    CGame& g = s.Game();
    *g.m_recordBook = CRecordBook();
    ClearGameNotes();
    CPlayer* b = g.m_batter;
    CTeam* team = g.BattingTeam();
    // These totals would land in the blank book if the RBI records were checked, and a wrongly
    // credited run would turn them into 3 and 21.
    b->m_gameBatting.m_rbi = 2;
    b->m_seasonBatting.m_rbi = 20;
    b->m_mostRbiInGame = 2;
    // Adding both versus lines spares the test from asking which hand the pitcher throws with.
    const int splits = b->m_battingVsLeft.m_rbi + b->m_battingVsRight.m_rbi;
    g.m_runnerOnFirst = s.Runner(0);
    g.m_runnerOnThird = s.Runner(2);
    g.m_ballFielder = POS_SS;
    g.m_groundBallZone = g.m_ballZone = 4;
    g.m_battedBallType = 0;
    g.m_outs = 0;
    g.m_alignment = OPT_NORMAL_ALIGNMENT;
    // 6-4-3 from the shortstop, no error; the runner on third comes home.
    ScriptRandomValues({HIGHEST, LOWEST, HIGHEST});
    g.PlayDoublePlay();
    g.BookRunsOfPlay(true);
    // All three scripted values must be used up, which shows that the play drew as many random
    // numbers as the script foresees.
    EXPECT_EQ(ScriptedRandomValuesLeft(), 0);
    EXPECT_EQ(g.m_outs, 2);
    EXPECT_EQ(g.m_runsOnPlay, 1);
    EXPECT_EQ(b->m_gameBatting.m_rbi, 2);
    EXPECT_EQ(b->m_seasonBatting.m_rbi, 20);
    EXPECT_EQ(b->m_battingVsLeft.m_rbi + b->m_battingVsRight.m_rbi, splits);
    const int sub = team->m_subLeague;
    EXPECT_EQ(g.m_recordBook->m_leagueRecords[sub][REC_GAME_RBI].m_value, 0);
    EXPECT_EQ(g.m_recordBook->m_leagueRecords[sub][REC_RBI].m_value, 0);
    EXPECT_EQ(g.m_recordBook->m_teamRecords[team->m_number - 1][REC_RBI].m_value, 0);
    EXPECT_EQ(b->m_mostRbiInGame, 2);
    EXPECT_FALSE(NotesContain("RBI"));
    g.m_scoredRunners.RemoveAll();
    ClearGameNotes();
}
