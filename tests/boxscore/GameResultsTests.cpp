/*
 * Runs finished games through the scorebook code and checks what it leaves behind: pitching and
 * batting lines, splits, streaks, log rows, the record book, the game notes and the news files.
 * The fixture builds a fresh small league and game, and a test fills in the players and lines it
 * needs before calling CreditGameResultStats or one of the record checks. Tests that need several
 * games call SetUp again, which replaces the game, its record book and both starters, so pointers
 * and references taken earlier must be fetched anew. League settings live in the global g_league,
 * and game notes are global too.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "scorebook/GameNotes.h"
#include "scorebook/PitcherRecords.h"
#include "scorebook/RecordCheck.h"
#include "tests/boxscore/ScorebookTestGame.h"

namespace {

// Plain substring search, so blanks count: shutout and streak lines in the news have four after
// the leading 1, while record and home run lines have five.
bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A finished game Avon (away, "AVO") at Bristol (home, "BRI"), both in
// sub-league "NL"; Bristol wins 4-3 unless a test says otherwise.
class GameResults : public ::testing::Test {
protected:
    // Called by gtest before the test body and again by tests that loop over cases, so it has to
    // give a complete new start by itself.
    void SetUp() override {
        // The old game must be gone before the new one is built. With the assignment alone, the
        // new game would be constructed while the old one still lived, and the old destructor
        // would then clear the global game notes after the new game had started.
        t.reset();
        t = std::make_unique<CScorebookTestGame>(12);
        game = &t->Game();
        CopyToField("AL", g_league->m_subLeagues[0].m_abbreviation, 3);
        CopyToField("NL", g_league->m_subLeagues[1].m_abbreviation, 3);
        // The date shows up again in the expected results: the July split, month 7 and day 4 in
        // the log rows, 7/4/2001 in the no-hitter list and 2001 in a record entry.
        g_league->m_month = 7;
        g_league->m_dayOfMonth = 4;
        g_league->m_year = 2001;
        // The same index 1 picks the "NL" abbreviation set above and the m_leagueRecords[1]
        // entries that the record tests read.
        for (int side = 0; side < 2; ++side) game->m_teams[side]->m_subLeague = 1;
        CopyToField("AVO", game->m_teams[0]->m_abbreviation, 5);
        CopyToField("BRI", game->m_teams[1]->m_abbreviation, 5);
        *game->m_recordBook = CRecordBook();
        game->m_runs[0] = 3;
        game->m_runs[1] = 4;
        game->m_gameOver = 1;
        // The pitcher lists are empty at this point, so the first call for a side makes that
        // side's starter. Ids 20 and 21 are taken from here on; another call with one of them
        // would rename and clear the same player.
        awayStarter = Pitcher(0, 20, "Ed", "Evans");
        homeStarter = Pitcher(1, 21, "Jo", "Jones");
        // The decision is set by hand and does not follow from the runs. A test that turns the
        // score round has to swap these two pointers as well.
        game->m_losingPitcher = awayStarter;
        game->m_winningPitcher = homeStarter;
    }

    // Puts a pitcher into the game in order of appearance: the first call for a side is the
    // starter, the last one the man on the mound at the end. A reliever also gets the default
    // nine-inning line, so tests that depend on his innings overwrite it.
    CPlayer* Pitcher(int side, int id, const char* first, const char* last) {
        CPlayer* p = t->Player(id, first, last);
        p->m_isPitcher = 1;
        game->m_pitchersUsed[side].Add(p);
        game->m_teams[side]->m_roster.Add(p);
        game->m_teams[side]->m_fielders[0] = p;
        p->m_gamePitching.m_innings = 9;
        p->m_gamePitching.m_battersFaced = 36;
        p->m_gamePitching.m_hits = 7;
        p->m_gamePitching.m_runs = 3;
        // The season line already counts this appearance before the result is credited, so one
        // complete game comes out as 1 of 1, or 100 percent.
        p->m_seasonPitching.m_games = 1;
        // The list is read after the Add above, so a size of 1 means this pitcher was the side's
        // first.
        p->m_seasonPitching.m_gamesStarted = game->m_pitchersUsed[side].GetSize() == 1 ? 1 : 0;
        return p;
    }
    // The spot counts from 0, while the game log counts from 1. Calling it twice for one spot
    // makes the second player the substitute of the first. The game line stays empty for the test
    // to fill.
    CPlayer* Batter(int side, int spot, int id, const char* first, const char* last) {
        CPlayer* p = t->Player(id, first, last);
        game->m_spotHistory[side][spot].Add(p);
        game->m_teams[side]->m_roster.Add(p);
        return p;
    }
    // The three readers return the whole file as text, or "<missing>" when it cannot be opened,
    // which tests use to tell that nothing was written.
    std::string LeagueNews() { return t->LeagueFile("news\\lnews.txt"); }
    // Takes the team number, not the side: 2 is Bristol, the home side with index 1. The temporary
    // string lives until the call returns, so passing its c_str() is fine.
    std::string TeamNews(int number) { return t->LeagueFile(("news\\tnews" + std::to_string(number) + ".txt").c_str()); }
    std::string NoHitters() { return t->LeagueFile("news\\lnohit.txt"); }

    std::unique_ptr<CScorebookTestGame> t;
    CGame* game = nullptr;
    CPlayer* awayStarter = nullptr;
    CPlayer* homeStarter = nullptr;
};

}  // namespace

TEST_F(GameResults, StarterShortOfFiveInningsLosesTheWinToHisTeamsSecondPitcher) {
    // Avon wins 6-2 here, so the pitchers' roles are swapped below to match.
    game->m_runs[0] = 6;
    game->m_runs[1] = 2;
    CPlayer* reliever = Pitcher(0, 22, "Fay", "Ford");
    // A third pitcher makes sure the win goes to the second man used and not to the last one.
    Pitcher(0, 23, "Gil", "Gray")->m_gamePitching.m_innings = 4;
    game->m_winningPitcher = awayStarter;
    game->m_losingPitcher = homeStarter;
    // Four innings and two thirds is one out short of the five a starter needs to keep the win.
    awayStarter->m_gamePitching.m_innings = 4;
    awayStarter->m_gamePitching.m_thirds = 2;
    game->CreditGameResultStats();
    // The game's own winning pitcher is replaced too, not just the credited lines.
    EXPECT_EQ(game->m_winningPitcher, reliever);
    EXPECT_EQ(reliever->m_seasonPitching.m_wins, 1);
    EXPECT_EQ(reliever->m_gamePitching.m_wins, 1);
    // One win is counted in several places at once: season, game, this week, the month, and home
    // or away by the pitcher's side. Ford pitches for side 0, so the home split has to stay at 0.
    EXPECT_EQ(reliever->m_pitchingSplits[CPlayer::SPLIT_THIS_WEEK].m_wins, 1);
    EXPECT_EQ(reliever->m_pitchingSplits[CPlayer::SPLIT_JULY].m_wins, 1);
    EXPECT_EQ(reliever->m_pitchingSplits[CPlayer::SPLIT_PITCHING_AWAY].m_wins, 1);
    EXPECT_EQ(reliever->m_pitchingSplits[CPlayer::SPLIT_PITCHING_HOME].m_wins, 0);
    EXPECT_EQ(awayStarter->m_seasonPitching.m_wins, 0);
    EXPECT_EQ(homeStarter->m_seasonPitching.m_losses, 1);
    EXPECT_EQ(homeStarter->m_pitchingSplits[CPlayer::SPLIT_PITCHING_HOME].m_losses, 1);
}

TEST_F(GameResults, StarterWithFiveInningsOrInTheAllStarGameKeepsTheWin) {
    for (int variant = 0; variant < 2; ++variant) {
        // The second variant needs starters without the win from the first, otherwise m_wins would
        // read 2.
        SetUp();
        game->m_runs[0] = 6;
        game->m_runs[1] = 2;
        Pitcher(0, 22, "Fay", "Ford");
        game->m_winningPitcher = awayStarter;
        game->m_losingPitcher = homeStarter;
        // Exactly five innings is the lowest count that keeps the win. The second variant has just
        // one inning, so there only the All-Star game number can save it.
        awayStarter->m_gamePitching.m_innings = variant == 0 ? 5 : 1;
        if (variant == 1) game->m_gameNumber = ALL_STAR_GAME;
        game->CreditGameResultStats();
        EXPECT_EQ(game->m_winningPitcher, awayStarter) << variant;
        EXPECT_EQ(awayStarter->m_seasonPitching.m_wins, 1) << variant;
    }
}

TEST_F(GameResults, PostseasonDecisionSkipsTheMonthAndTheSeasonLines) {
    // Has to come after SetUp, because building the test game sets this flag to 0.
    g_league->m_inPostseason = 1;
    game->CreditGameResultStats();
    EXPECT_EQ(homeStarter->m_postseasonPitching.m_wins, 1);
    EXPECT_EQ(homeStarter->m_seasonPitching.m_wins, 0);
    EXPECT_EQ(homeStarter->m_pitchingSplits[CPlayer::SPLIT_JULY].m_wins, 0);
    // The weekly split takes postseason decisions as well, unlike the month and the season line.
    EXPECT_EQ(homeStarter->m_pitchingSplits[CPlayer::SPLIT_THIS_WEEK].m_wins, 1);
    EXPECT_EQ(homeStarter->m_seasonPitching.m_qualityStarts, 0);
    // The flag belongs to the global league and not to the fixture, so it is put back here.
    g_league->m_inPostseason = 0;
}

// One pitching line for the home starter and the texts it should produce. Batters faced separates
// a perfect game from a no-hitter, since a runner on an error leaves no trace in the hits, walks
// or hit batsmen.
struct CompleteGameCase {
    int innings, runs, hits, walks, hitBatsmen, battersFaced;
    bool counted;
    const char* teamNews;    // expected in Bristol's news, or null for none
    const char* leagueNews;  // expected in the league news, or null
    const char* listLine;    // expected in the no-hitter list, or null
};

TEST_F(GameResults, CompleteGamesShutoutsNoHittersAndPerfectGames) {
    // A perfect game is three batters per inning: 9 innings give 27 and 10 give 30, while 31 in 10
    // is a plain no-hitter. Two hits reach the league news, three only the team news, and six
    // neither. The fourth case allows a run without a hit, so it is a no-hitter but no shutout.
    const CompleteGameCase cases[] = {
        {9, 0, 2, 1, 0, 30, true, "1    Jo Jones pitches a 2-hit shutout against Avon !!",
         "1    BRI: Jo Jones pitches a 2-hit shutout against Avon !!", nullptr},
        {9, 0, 3, 1, 0, 31, true, "1    Jo Jones pitches a 3-hit shutout against Avon !!", nullptr, nullptr},
        {9, 0, 6, 1, 0, 34, true, nullptr, nullptr, nullptr},
        {9, 1, 0, 2, 0, 30, true, "1    Jo Jones pitches a NO-HITTER against Avon !!",
         "1    BRI: Jo Jones pitches a NO-HITTER against Avon !!", "1 7/4/2001, Jo Jones (BRI), 8 K, 2 BB\n"},
        {9, 0, 0, 0, 0, 27, true, "1    Jo Jones pitches a PERFECT GAME against Avon !!",
         "1    BRI: Jo Jones pitches a PERFECT GAME against Avon !!",
         "1 7/4/2001, Jo Jones (BRI), 8 K, 0 BB (PERFECT GAME !)\n"},
        // Ten perfect innings are a perfect game too.
        {10, 0, 0, 0, 0, 30, true, "1    Jo Jones pitches a PERFECT GAME against Avon !!",
         "1    BRI: Jo Jones pitches a PERFECT GAME against Avon !!",
         "1 7/4/2001, Jo Jones (BRI), 8 K, 0 BB (PERFECT GAME !)\n"},
        // Ten hitless innings with a runner on an error.
        {10, 0, 0, 0, 0, 31, true, "1    Jo Jones pitches a NO-HITTER against Avon !!",
         "1    BRI: Jo Jones pitches a NO-HITTER against Avon !!", "1 7/4/2001, Jo Jones (BRI), 8 K, 0 BB\n"},
        // A game that does not count leaves nothing in the league's lists.
        {9, 0, 0, 1, 0, 28, false, nullptr, nullptr, nullptr},
    };
    for (const CompleteGameCase& c : cases) {
        SetUp();
        game->m_notCounted = c.counted ? 0 : 1;
        // Taken after SetUp because homeStarter points into the new league by then. It refers to
        // the player's own line, so it also shows the shutout credited later.
        CPitchingLine& g = homeStarter->m_gamePitching;
        g.m_innings = c.innings;
        g.m_runs = c.runs;
        g.m_hits = c.hits;
        g.m_walks = c.walks;
        g.m_hitBatsmen = c.hitBatsmen;
        g.m_battersFaced = c.battersFaced;
        g.m_strikeouts = 8;
        game->CreditGameResultStats();
        const std::string label = std::to_string(c.innings) + "/" + std::to_string(c.hits) + "/" + std::to_string(c.battersFaced);
        // Checked for the game that does not count as well: that flag keeps the texts out of the
        // news and the list, but the complete game and the shutout are still credited.
        EXPECT_EQ(homeStarter->m_seasonPitching.m_completeGames, 1) << label;
        EXPECT_EQ(homeStarter->m_seasonPitching.m_shutouts, c.runs == 0 ? 1 : 0) << label;
        EXPECT_EQ(g.m_shutouts, c.runs == 0 ? 1 : 0) << label;
        EXPECT_DOUBLE_EQ(homeStarter->m_seasonPitching.m_completeGamePct, 100.0) << label;
        const std::string teamNews = TeamNews(2), leagueNews = LeagueNews(), list = NoHitters();
        // The gtest macros are built so that an else after them still belongs to the outer if,
        // which is why this works without braces.
        if (c.teamNews) EXPECT_TRUE(Has(teamNews, c.teamNews)) << label << "\n" << teamNews;
        else EXPECT_FALSE(Has(teamNews, "pitches a")) << label << "\n" << teamNews;
        if (c.leagueNews) EXPECT_TRUE(Has(leagueNews, c.leagueNews)) << label << "\n" << leagueNews;
        else EXPECT_FALSE(Has(leagueNews, "pitches a")) << label << "\n" << leagueNews;
        // Compares the whole file, so an extra line would fail too. The last case follows one that
        // wrote the list, so its "<missing>" also relies on SetUp having started over without that
        // file.
        if (c.listLine) EXPECT_EQ(list, c.listLine) << label;
        else EXPECT_EQ(list, "<missing>") << label;
    }
}

TEST_F(GameResults, CompleteGameLostOneNothingIsNoShutout) {
    game->m_runs[0] = 1;
    game->m_runs[1] = 0;
    game->m_winningPitcher = awayStarter;
    game->m_losingPitcher = homeStarter;
    // The shutout goes by the runs on each pitcher's own line, so both lines must agree with the
    // 1-0 score; the default line has 3 runs.
    homeStarter->m_gamePitching.m_runs = 1;
    homeStarter->m_gamePitching.m_hits = 4;
    awayStarter->m_gamePitching.m_runs = 0;
    game->CreditGameResultStats();
    EXPECT_EQ(homeStarter->m_seasonPitching.m_completeGames, 1);
    EXPECT_EQ(homeStarter->m_seasonPitching.m_shutouts, 0);
    EXPECT_EQ(awayStarter->m_seasonPitching.m_shutouts, 1);
    EXPECT_EQ(homeStarter->m_seasonPitching.m_losses, 1);
}

TEST_F(GameResults, SavesHoldsAndTheLongSave) {
    // The order of these calls makes Hart the middle man and King the one who finishes the game,
    // which the save and the game finished depend on.
    CPlayer* setup = Pitcher(1, 22, "Hal", "Hart");
    CPlayer* closer = Pitcher(1, 23, "Kim", "King");
    setup->m_inHoldSituation = 1;
    closer->m_inSaveSituation = 1;
    // King qualifies for both a save and a hold, and the save wins. The starter is flagged for a
    // hold as well, but he has the win and gets none.
    closer->m_inHoldSituation = 1;
    homeStarter->m_inHoldSituation = 1;
    game->CreditGameResultStats();
    EXPECT_EQ(game->m_savePitcher, closer);
    EXPECT_EQ(closer->m_seasonPitching.m_saves, 1);
    EXPECT_EQ(closer->m_gamePitching.m_saves, 1);
    EXPECT_EQ(closer->m_pitchingSplits[CPlayer::SPLIT_PITCHING_HOME].m_saves, 1);
    EXPECT_EQ(closer->m_consecutiveSaves, 1);
    EXPECT_EQ(closer->m_seasonPitching.m_gamesFinished, 1);
    EXPECT_EQ(closer->m_seasonPitching.m_holds, 0);
    EXPECT_EQ(setup->m_seasonPitching.m_holds, 1);
    EXPECT_EQ(homeStarter->m_seasonPitching.m_holds, 0);
    // Row 0 is this game, because the fixture empties the logs whenever it prepares a player.
    EXPECT_EQ(closer->m_pitchingLog[0].m_decision, CPitchingLogRow::DECISION_SAVE);
    EXPECT_EQ(homeStarter->m_pitchingLog[0].m_decision, CPitchingLogRow::DECISION_WIN);
    EXPECT_EQ(homeStarter->m_pitchingLog[0].m_started, 1);
    EXPECT_EQ(setup->m_pitchingLog[0].m_started, 0);
    EXPECT_EQ(setup->m_pitchingLog[0].m_opponent, game->m_teams[0]->m_number);

    // Three strong innings to finish a win earn the save without a save situation.
    SetUp();
    CPlayer* longMan = Pitcher(1, 22, "Lee", "Long");
    // Drops the default nine-inning line, so that the three innings, three hits and one earned run
    // below are all he has.
    longMan->m_gamePitching = CPitchingLine();
    longMan->m_gamePitching.m_innings = 3;
    longMan->m_gamePitching.m_hits = 3;
    longMan->m_gamePitching.m_earnedRuns = 1;
    game->CreditGameResultStats();
    // Neither situation flag is set for him here, so the save rests on his pitching line alone.
    EXPECT_EQ(game->m_savePitcher, longMan);
    EXPECT_EQ(longMan->m_seasonPitching.m_saves, 1);
}

TEST_F(GameResults, DecisionStreaksNoteCareerHighsOnlyPastTheirMarks) {
    // Jones goes from 5 to 6, past his career high, and gets a note. Evans goes from 3 to 4, also
    // a career high, but a losing streak of 4 is still too short to be told.
    homeStarter->m_winningStreak = 5;
    homeStarter->m_careerLongestWinningStreak = 5;
    awayStarter->m_losingStreak = 3;
    awayStarter->m_careerLongestLosingStreak = 3;
    // An old winning streak for the loser, to show that the loss sets it back to 0.
    awayStarter->m_winningStreak = 2;
    game->CreditGameResultStats();
    EXPECT_EQ(homeStarter->m_winningStreak, 6);
    EXPECT_EQ(homeStarter->m_homeWinningStreak, 1);
    EXPECT_EQ(awayStarter->m_losingStreak, 4);
    EXPECT_EQ(awayStarter->m_winningStreak, 0);
    EXPECT_EQ(awayStarter->m_careerLongestLosingStreak, 4);
    EXPECT_EQ(awayStarter->m_awayLosingStreak, 1);
    const std::string notes = GameNotesText();
    EXPECT_TRUE(Has(notes, "Jo Jones extends his winning streak to a career high 6 consecutive decisions !")) << notes;
    EXPECT_FALSE(Has(notes, "losing streak")) << notes;

    SetUp();
    // The other side of both marks: a losing streak of 5 is noted, a winning streak of 5 is not.
    // Together with the first half, notes begin at 5 losses and at 6 wins.
    awayStarter->m_losingStreak = 4;
    awayStarter->m_careerLongestLosingStreak = 4;
    homeStarter->m_winningStreak = 4;
    homeStarter->m_careerLongestWinningStreak = 4;
    game->CreditGameResultStats();
    const std::string second = GameNotesText();
    EXPECT_TRUE(Has(second, "Ed Evans's losing streak reaches a career high 5 consecutive decisions.")) << second;
    EXPECT_FALSE(Has(second, "winning streak")) << second;
    // The career high moves up even when no note is written.
    EXPECT_EQ(homeStarter->m_careerLongestWinningStreak, 5);
}

// The streak and career best before the game, the batting line of the game, and the streak
// expected after it.
struct HittingStreakCase {
    int streak, career, atBats, hits, plateAppearances;
    int after;
    const char* note;        // expected in the game notes, or null for no hitting-streak note
    bool leagueNews;
};

TEST_F(GameResults, HittingStreaks) {
    // The cases sit on both sides of each limit. A snapped streak is told at 20 but not at 19, and
    // a running one at 16 but not at 15 unless it is a career high, as with 6 past 5. A plate
    // appearance without an at-bat leaves the streak at 12. Only the 16-game streak reaches the
    // league news.
    const HittingStreakCase cases[] = {
        {20, 25, 3, 0, 3, 0, "Gus Green's hitting streak was snapped at 20 games !", false},
        {19, 25, 3, 0, 3, 0, nullptr, false},
        {12, 25, 0, 0, 1, 12, nullptr, false},
        {15, 30, 4, 1, 4, 16, "Gus Green extends his hitting streak to 16 games !", true},
        {14, 30, 4, 1, 4, 15, nullptr, false},
        {5, 5, 4, 2, 4, 6, "Gus Green extends his hitting streak to a career high 6 games !", false},
    };
    for (const HittingStreakCase& c : cases) {
        SetUp();
        // A book whose records no streak here can reach.
        for (auto& block : game->m_recordBook->m_leagueRecords) block[REC_HITTING_STREAK].m_value = 99;
        for (auto& block : game->m_recordBook->m_teamRecords) block[REC_HITTING_STREAK].m_value = 99;
        CPlayer* green = Batter(1, 0, 30, "Gus", "Green");
        green->m_hittingStreak = c.streak;
        green->m_careerLongestHittingStreak = c.career;
        green->m_gameBatting.m_atBats = c.atBats;
        green->m_gameBatting.m_hits = c.hits;
        green->m_gameBatting.m_plateAppearances = c.plateAppearances;
        game->CreditGameResultStats();
        const std::string label = std::to_string(c.streak);
        EXPECT_EQ(green->m_hittingStreak, c.after) << label;
        const std::string notes = GameNotesText();
        if (c.note) {
            EXPECT_TRUE(Has(notes, c.note)) << label << ": " << notes;
            EXPECT_TRUE(Has(TeamNews(2), std::string("1    ") + c.note)) << label;
        } else {
            EXPECT_FALSE(Has(notes, "hitting streak")) << label << ": " << notes;
        }
        // Looks for the one league line that the table expects, the 16 games; the career high of 6
        // stays in the game notes and the team news.
        EXPECT_EQ(Has(LeagueNews(), "1    BRI: Gus Green extends his hitting streak to 16 games !"), c.leagueNews) << label;
    }
}

TEST_F(GameResults, HittingStreakRecordIsTakenAndAnnouncedWithItsOwnTexts) {
    CPlayer* green = Batter(1, 0, 30, "Gus", "Green");
    green->m_hittingStreak = 6;
    // A career best far above 7 keeps the career-high note out of the way, so the record texts
    // stand alone.
    green->m_careerLongestHittingStreak = 40;
    green->m_gameBatting.m_atBats = 4;
    green->m_gameBatting.m_hits = 1;
    // Team entries are indexed by team number less one, league entries by sub-league index.
    CRecordEntry& team = game->m_recordBook->m_teamRecords[game->m_teams[1]->m_number - 1][REC_HITTING_STREAK];
    CRecordEntry& league = game->m_recordBook->m_leagueRecords[1][REC_HITTING_STREAK];
    // Both held at 6, the least told, by another man: 7 beats them.
    for (CRecordEntry* held : {&team, &league}) held->m_value = 6, held->m_holderId = 999;
    game->CreditGameResultStats();
    EXPECT_EQ(team.m_value, 7);
    EXPECT_EQ(league.m_value, 7);
    EXPECT_EQ(league.m_holderId, green->m_id);
    EXPECT_EQ(game->m_recordBroken, 1);
    const std::string leagueNews = LeagueNews();
    // The same two records are worded by where they appear: the league news puts BRI in front and
    // names the city, while the team news and the notes say Team-Record. The sub-league note has
    // no blank before its exclamation marks, but one after them.
    EXPECT_TRUE(Has(leagueNews, "1     BRI: Gus Green sets a new season NL-Record for Hitting Streak with 7 games !!!\n"));
    EXPECT_TRUE(Has(leagueNews, "1     BRI: Gus Green sets a new season Bristol-Record for Hitting Streak with 7 games !!!\n"));
    const std::string teamNews = TeamNews(2);
    EXPECT_TRUE(Has(teamNews, "1     Gus Green sets a new season NL-Record for Hitting Streak with 7 games !!!\n"));
    EXPECT_TRUE(Has(teamNews, "1     Gus Green sets a new season Team-Record for Hitting Streak with 7 games !!!\n"));
    const std::string notes = GameNotesText();
    EXPECT_TRUE(Has(notes, "Gus Green sets a new season NL-Record for Hitting Streak with 7 games!!! ")) << notes;
    EXPECT_TRUE(Has(notes, "Gus Green sets a new season Team-Record for Hitting Streak with 7 games !!!")) << notes;
    // The sub-league record is announced before the team record.
    EXPECT_LT(leagueNews.find("NL-Record"), leagueNews.find("Bristol-Record"));
}

TEST_F(GameResults, OtherStreaksAndTheHomeRunStreakNews) {
    CPlayer* green = Batter(1, 0, 30, "Gus", "Green");
    green->m_homeRunStreak = 5;
    green->m_runStreak = 3;
    green->m_rbiStreak = 2;
    // His game line has a home run but no runs entered, so the run streak falls from 3 to 0. The
    // streaks go by the separate counts and do not infer a run from the homer.
    green->m_gameBatting.m_plateAppearances = 4;
    green->m_gameBatting.m_atBats = 4;
    green->m_gameBatting.m_hits = 1;
    green->m_gameBatting.m_homeRuns = 1;
    green->m_gameBatting.m_rbi = 1;
    // He has no plate appearance, so his streak stays at 7 and does not end. It is still
    // announced, because the text goes by the length of the streak and not by a homer in this
    // game.
    CPlayer* idle = Batter(1, 1, 31, "Ida", "Idle");
    idle->m_homeRunStreak = 7;
    game->CreditGameResultStats();
    EXPECT_EQ(green->m_homeRunStreak, 6);
    EXPECT_EQ(green->m_longestHomeRunStreak, 6);
    EXPECT_EQ(green->m_runStreak, 0);
    EXPECT_EQ(green->m_rbiStreak, 3);
    EXPECT_EQ(idle->m_homeRunStreak, 7);
    const std::string notes = GameNotesText();
    EXPECT_TRUE(Has(notes, "Gus Green has homered in 6 straight games !"));
    EXPECT_TRUE(Has(notes, "Ida Idle has homered in 7 straight games !"));
    EXPECT_TRUE(Has(TeamNews(2), "1     Gus Green has homered in 6 straight games !\n"));
    EXPECT_TRUE(Has(LeagueNews(), "1     BRI: Ida Idle has homered in 7 straight games !\n"));
}

TEST_F(GameResults, GameLogRowsForEveryPlayerOfEverySpot) {
    CPlayer* starter = Batter(0, 3, 30, "Gus", "Green");
    // Both men share spot index 3, so both get a log row showing spot 4.
    CPlayer* pinch = Batter(0, 3, 31, "Pat", "Pinch");
    starter->m_gameBatting.m_atBats = 2;
    starter->m_gameBatting.m_hits = 1;
    pinch->m_gameBatting.m_atBats = 1;
    pinch->m_gameBatting.m_homeRuns = 1;
    pinch->m_gameBatting.m_hits = 1;
    game->m_playerOfTheGame = pinch;
    CPlayer* reliever = Pitcher(0, 22, "Fay", "Ford");
    game->CreditGameResultStats();
    // Asserted rather than expected, because row 0 means nothing if no row was written.
    ASSERT_EQ(starter->m_battingLogCount, 1);
    ASSERT_EQ(pinch->m_battingLogCount, 1);
    EXPECT_EQ(starter->m_battingLog[0].m_battingSpot, 4);
    EXPECT_EQ(pinch->m_battingLog[0].m_battingSpot, 4);
    EXPECT_EQ(pinch->m_battingLog[0].m_homeRuns, 1);
    EXPECT_EQ(pinch->m_battingLog[0].m_playerOfGame, 1);
    EXPECT_EQ(starter->m_battingLog[0].m_playerOfGame, 0);
    EXPECT_EQ(starter->m_battingLog[0].m_opponent, game->m_teams[1]->m_number);
    EXPECT_EQ(starter->m_battingLog[0].m_month, 7);
    EXPECT_EQ(starter->m_battingLog[0].m_day, 4);
    EXPECT_EQ(reliever->m_pitchingLogCount, 1);
    // A pitcher who is in no batting spot gets a pitching row but no batting row.
    EXPECT_EQ(reliever->m_battingLogCount, 0);
}

// Pitchers' season records: a table of books and values.
TEST_F(GameResults, PitcherSeasonRecordChecks) {
    // The book belongs to the game, which each SetUp builds anew.
    auto teamBook = [this]() -> CTeamRecords& { return game->m_recordBook->m_teamRecords[game->m_teams[1]->m_number - 1]; };
    auto subLeagueBook = [this]() -> CLeagueRecords& { return game->m_recordBook->m_leagueRecords[1]; };
// Macros, so that every use calls the lambda again and reaches the book of the current game. A
// reference kept across a SetUp would point into a deleted game.
#define T teamBook()
#define L subLeagueBook()

    // An empty book: the first pitcher takes the games records silently.
    homeStarter->m_seasonPitching.m_games = 1;
    game->CheckPitcherSeasonRecords();
    EXPECT_EQ(T[REC_GAMES].m_value, 1);
    // The visitors' pitchers are checked first; the home starter ties and takes it.
    EXPECT_EQ(L[REC_GAMES].m_holderId, homeStarter->m_id);
    // The flag is raised for a record taken silently too, so it does not tell whether any news was
    // written.
    EXPECT_EQ(game->m_recordBroken, 1);
    EXPECT_EQ(LeagueNews(), "<missing>");

    // The 12th appearance takes both from another holder of 11, the least
    // told: sub-league first, then team.
    SetUp();
    T[REC_GAMES].m_value = 11;
    T[REC_GAMES].m_holderId = 999;
    L[REC_GAMES].m_value = 11;
    L[REC_GAMES].m_holderId = 999;
    homeStarter->m_seasonPitching.m_games = 12;
    // The value to check is passed in and need not match the season line. In this test entry 0 of
    // the table is games, 1 games started, 2 wins and 3 rookie wins.
    game->CheckRecord(kPitcherSeasonChecks[0], homeStarter, game->m_teams[1], 12);
    // Stops the test here if the line is absent, because substr would throw when given npos.
    ASSERT_NE(LeagueNews().find("1     BRI"), std::string::npos) << LeagueNews();
    // Compares everything from the first record line to the end of the file, which fixes the order
    // and shows that nothing follows.
    EXPECT_EQ(LeagueNews().substr(LeagueNews().find("1     BRI")),
              "1     BRI: Jo Jones sets a new season NL-Record for Games with 12 !!!\n"
              "1     BRI: Jo Jones sets a new season Bristol-Record for Games with 12 !!!\n");
    EXPECT_TRUE(Has(TeamNews(2), "1     Jo Jones sets a new season Team-Record for Games with 12 !!!\n"));
    EXPECT_EQ(std::string(T[REC_GAMES].m_holderName), "Jo Jones");
    EXPECT_EQ(T[REC_GAMES].m_year, 2001);
    // His 13th extends his own records without another word.
    const std::string before = LeagueNews();
    game->CheckRecord(kPitcherSeasonChecks[0], homeStarter, game->m_teams[1], 13);
    EXPECT_EQ(LeagueNews(), before);
    EXPECT_EQ(L[REC_GAMES].m_value, 13);

    // Above the sub-league record but below the team's: nothing changes.
    SetUp();
    // With 9 wins he passes the sub-league's 8 but not the team's 20. The check covers both books,
    // and failing the team entry keeps the sub-league entry from being taken as well.
    T[REC_WINS].m_value = 20;
    L[REC_WINS].m_value = 8;
    game->CheckRecord(kPitcherSeasonChecks[2], homeStarter, game->m_teams[1], 9);
    EXPECT_EQ(L[REC_WINS].m_value, 8);
    EXPECT_EQ(game->m_recordBroken, 0);

    // Games started never look at the team entry.
    SetUp();
    // A team value of 50 would block 12 starts if it were consulted as it is for wins, so the
    // sub-league entry moving from 11 to 12 shows that it is not.
    T[REC_GAMES_STARTED].m_value = 50;
    L[REC_GAMES_STARTED].m_value = 11;
    L[REC_GAMES_STARTED].m_holderId = 999;
    game->CheckRecord(kPitcherSeasonChecks[1], homeStarter, game->m_teams[1], 12);
    EXPECT_EQ(L[REC_GAMES_STARTED].m_value, 12);
    EXPECT_EQ(T[REC_GAMES_STARTED].m_value, 50);
    EXPECT_TRUE(Has(LeagueNews(), "1     BRI: Jo Jones sets a new season NL-Record for Games Started with 12 !!!\n"));

    // Rookies: 25 past innings still a rookie, 30 not. The rookie wins text has
    // no hyphen after the sub-league.
    for (int past : {25, 30}) {
        SetUp();
        // A season before the league's year of 2001, so its innings count as his past.
        homeStarter->m_pitchingHistory[0].m_year = 2000;
        homeStarter->m_pitchingHistory[0].m_innings = past;
        L[REC_ROOKIE_WINS].m_value = 11;
        L[REC_ROOKIE_WINS].m_holderId = 999;
        game->CheckRecord(kPitcherSeasonChecks[3], homeStarter, game->m_teams[1], 12);
        EXPECT_EQ(L[REC_ROOKIE_WINS].m_value, past == 25 ? 12 : 11) << past;
        EXPECT_EQ(Has(LeagueNews(), "1     BRI: Jo Jones sets a new season NLRookie-Record for Wins with 12 !!!\n"),
                  past == 25)
            << past;
    }

    // A game that does not count checks nothing.
    SetUp();
    // 50 games against an empty entry would surely be taken otherwise, so the untouched book is
    // due to this flag.
    game->m_notCounted = 1;
    game->CheckRecord(kPitcherSeasonChecks[0], homeStarter, game->m_teams[1], 50);
    EXPECT_EQ(L[REC_GAMES].m_value, 0);
    EXPECT_EQ(game->m_recordBroken, 0);
}
#undef T
#undef L

// A record is news when it beats a record the book held, one at or above the
// least value it is told of from. The first value an empty entry takes (the
// first batter of a new league to strike out twice in a game), a tie, and a
// value past one the book took below that line (his two past another's one)
// take the entry, and the game's notes tell of it, but none is news in the
// league's or the team's news; a value that beats a record so held is. The
// batters' strikeouts in a game (the sub-league's record, told from 2), the
// batters' hits in a season (the team's and the sub-league's, from 10) and
// the pitchers' games in a season (from 11).
TEST_F(GameResults, ARecordIsNewsOnlyWhenItBeatsOneTheBookHeld) {
    // The number 2 is the least value told of and has to agree with the from column of the table
    // below. There are no team texts, as this check covers the sub-league alone.
    static const RecordCheck kGameStrikeouts = {REC_GAME_STRIKEOUTS, CHECK_SUB_LEAGUE, 2, true, true,
                                                " sets a new single game ", "-Record for Strikeouts with ", nullptr,
                                                nullptr};
    static const RecordCheck kSeasonHits = {REC_HITS, CHECK_TEAM_AND_SUB_LEAGUE, 10, false, true, " sets a new season ",
                                            "-Record for Hits with ", "-Record for Hits with ",
                                            " sets a new season Team-Record for Hits with "};
    // The three checks are started in different ways, so each is wrapped in a function with the
    // same parameters. The lambdas get the game as an argument because SetUp replaces it for each
    // case.
    const struct {
        const char* what;
        int entry;
        int from;  // the least value told of
        bool teamToo;
        std::function<void(CGame&, CPlayer*, int)> run;
    } checks[] = {
        {"strikeouts in a game", REC_GAME_STRIKEOUTS, 2, false,
         [](CGame& g, CPlayer* p, int v) {
             // These two flags belong to this one run and start at 0, so nothing announced in an
             // earlier case can affect it.
             unsigned char broken = 0, announced = 0;
             RunRecordCheck({g.m_recordBook, &broken, &announced, nullptr, 7, 4}, kGameStrikeouts, p, g.m_teams[1], 1, v,
                            true);
         }},
        {"hits in a season", REC_HITS, 10, true,
         [](CGame& g, CPlayer* p, int v) {
             unsigned char broken = 0, announced = 0;
             RunRecordCheck({g.m_recordBook, &broken, &announced, nullptr, 7, 4}, kSeasonHits, p, g.m_teams[1], 1, v,
                            true);
         }},
        {"games in a season", REC_GAMES, 11, true,
         [](CGame& g, CPlayer* p, int v) { g.CheckRecord(kPitcherSeasonChecks[0], p, g.m_teams[1], v); }},
    };
    // Both numbers are offsets from the least value told of. For games, told from 11: held 11 and
    // value 12 is news, held 10 and value 12 is not, and 11 against 11 is a tie. For strikeouts,
    // told from 2, the same three are 2 and 3, 1 and 3, and 2 and 2.
    const struct {
        const char* what;
        bool empty;
        int held;  // above the least value told of, by another man
        int value;
        bool news;
    } cases[] = {{"the first value of an empty entry", true, 0, 0, false},
                 {"a tie", false, 0, 0, false},
                 {"a value past one the book took below the least told", false, -1, 1, false},
                 {"a value that beats the one held", false, 0, 1, true}};
    for (const auto& check : checks) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(check.what) + ", " + c.what);
            SetUp();
            ClearGameNotes();
            CRecordEntry& team = game->m_recordBook->m_teamRecords[game->m_teams[1]->m_number - 1][check.entry];
            CRecordEntry& league = game->m_recordBook->m_leagueRecords[1][check.entry];
            // Both entries are prepared alike, even for the strikeouts, which do not use the team
            // entry; that one is left out of the check further down.
            for (CRecordEntry* held : {&team, &league}) {
                held->m_value = c.empty ? 0 : check.from + c.held;
                held->m_holderId = c.empty ? 0 : 999;
            }
            const int v = check.from + c.value;
            check.run(*game, homeStarter, v);
            // The book takes it as before.
            EXPECT_EQ(league.m_value, v);
            EXPECT_EQ(league.m_holderId, homeStarter->m_id);
            if (check.teamToo) {
                EXPECT_EQ(team.m_holderId, homeStarter->m_id);
            }
            // The note is expected in all four cases, so a silent case is still seen to have run
            // and differs only in the news.
            EXPECT_TRUE(Has(GameNotesText(), "Jo Jones sets a new ")) << GameNotesText();
            EXPECT_EQ(Has(LeagueNews(), "BRI: Jo Jones sets a new "), c.news) << LeagueNews();
            EXPECT_EQ(Has(TeamNews(2), "Jo Jones sets a new "), c.news) << TeamNews(2);
        }
    }
    ClearGameNotes();
}
