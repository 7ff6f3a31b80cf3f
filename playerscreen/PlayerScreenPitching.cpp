// The pitching statistics tab with its sub-tabs, and the fielding tab.

#include "data/League.h"
#include "data/Player.h"
#include "playerscreen/PlayerScreen.h"
#include "playerscreen/StatColumns.h"
#include "ui/helpers/NameTables.h"
#include "ui/toolkit/Display.h"

namespace {

// The caller picks the precision: the tables here ask for 3 decimals for averages such as AVG, 2
// for ERA and CERA, and 1 for per-nine rates and percentages.
CString Rate(double x, int decimals) { return FormatFixed(x, decimals); }

using SP = CSeasonPitching;
using PL = CPitchingLine;

// The season record has too many figures for one row, so three tables share it, and DrawOverall
// stacks them. Each entry pairs a position with a function that picks one field, so headers and
// values cannot drift apart. As x is where the text ends, a wide value needs its room to the left:
// IP ends 50 pixels after S, while plain counts such as W and L are 25 apart.
const StatColumns<SP>& SeasonFirstTable() {
    // Built on the first call and kept, so the returned reference stays valid and repeated drawing
    // does not rebuild the list. That works because no function captures anything: the line to
    // read is passed in on each use.
    static const StatColumns<SP> columns = {
        {"G", 100, [](const SP& s) { return Count(s.m_games); }},
        {"GS", 125, [](const SP& s) { return Count(s.m_gamesStarted); }},
        {"W", 150, [](const SP& s) { return Count(s.m_wins); }},
        {"L", 175, [](const SP& s) { return Count(s.m_losses); }},
        {"S", 200, [](const SP& s) { return Count(s.m_saves); }},
        {"IP", 250, [](const SP& s) { return InningsText(s.m_innings, s.m_thirds); }},
        {"HA", 290, [](const SP& s) { return Count(s.m_hits); }},
        {"R", 330, [](const SP& s) { return Count(s.m_runs); }},
        {"ER", 370, [](const SP& s) { return Count(s.m_earnedRuns); }},
        {"ERA", 420, [](const SP& s) { return Rate(s.m_era, 2); }},
        {"BB", 460, [](const SP& s) { return Count(s.m_walks); }},
        {"K", 500, [](const SP& s) { return Count(s.m_strikeouts); }},
        {"2B", 525, [](const SP& s) { return Count(s.m_doubles); }},
        {"3B", 550, [](const SP& s) { return Count(s.m_triples); }},
        {"HR", 575, [](const SP& s) { return Count(s.m_homeRuns); }},
        {"AVG", 625, [](const SP& s) { return Rate(s.m_averageAgainst, 3); }},
        {"OBP", 675, [](const SP& s) { return Rate(s.m_onBasePctAgainst, 3); }},
        {"SLG", 725, [](const SP& s) { return Rate(s.m_sluggingAgainst, 3); }},
    };
    return columns;
}

// The figures are read ready-made from the season record; nothing is worked out here. R/9 is
// filled from m_baserunnersPer9, so its R differs from the R column of the first table, which is
// m_runs. The per-nine columns are 50 pixels apart, from 435 to 635, since they need more room
// than the counts.
const StatColumns<SP>& SeasonSecondTable() {
    static const StatColumns<SP> columns = {
        {"BF", 110, [](const SP& s) { return Count(s.m_battersFaced); }},
        {"HP", 135, [](const SP& s) { return Count(s.m_hitBatsmen); }},
        {"CI", 160, [](const SP& s) { return Count(s.m_catcherInterference); }},
        {"SF", 185, [](const SP& s) { return Count(s.m_sacrificeFlies); }},
        {"SH", 210, [](const SP& s) { return Count(s.m_sacrificeHits); }},
        {"WP", 235, [](const SP& s) { return Count(s.m_wildPitches); }},
        {"BK", 260, [](const SP& s) { return Count(s.m_balks); }},
        {"SB", 310, [](const SP& s) { return Count(s.m_stolenBasesAllowed); }},
        {"CS", 335, [](const SP& s) { return Count(s.m_caughtStealing); }},
        {"GDP", 375, [](const SP& s) { return Count(s.m_doublePlaysInduced); }},
        {"R/9", 435, [](const SP& s) { return Rate(s.m_baserunnersPer9, 1); }},
        {"H/9", 485, [](const SP& s) { return Rate(s.m_hitsPer9, 1); }},
        {"BB/9", 535, [](const SP& s) { return Rate(s.m_walksPer9, 1); }},
        {"K/9", 585, [](const SP& s) { return Rate(s.m_strikeoutsPer9, 1); }},
        {"HR/9", 635, [](const SP& s) { return Rate(s.m_homeRunsPer9, 1); }},
        {"CERA", 685, [](const SP& s) { return Rate(s.m_componentEra, 2); }},
        {"RS/G", 735, [](const SP& s) { return Rate(s.m_runSupportPerGame, 1); }},
    };
    return columns;
}

// SV% is the one column scaled here: m_savePct is multiplied by 100, so 0.85 shows as 85.0. The
// other percentages in this table print as stored, so check the scale of a field before adding a
// column for it.
const StatColumns<SP>& SeasonThirdTable() {
    static const StatColumns<SP> columns = {
        {"RL", 110, [](const SP& s) { return Count(s.m_runnersLeft); }},
        {"RLS", 150, [](const SP& s) { return Count(s.m_runnersLeftScored); }},
        {"RLS%", 195, [](const SP& s) { return Rate(s.m_runnersLeftScoredPct, 1); }},
        {"IR", 235, [](const SP& s) { return Count(s.m_inheritedRunners); }},
        {"IRS", 275, [](const SP& s) { return Count(s.m_inheritedRunnersScored); }},
        {"IRS%", 320, [](const SP& s) { return Rate(s.m_inheritedRunnersScoredPct, 1); }},
        {"SVO", 360, [](const SP& s) { return Count(s.m_saveOpportunities); }},
        {"BS", 385, [](const SP& s) { return Count(s.m_blownSaves); }},
        {"SV%", 425, [](const SP& s) { return Rate(s.m_savePct * 100, 1); }},
        {"HLD", 460, [](const SP& s) { return Count(s.m_holds); }},
        {"RA", 485, [](const SP& s) { return Count(s.m_reliefAppearances); }},
        {"GF", 510, [](const SP& s) { return Count(s.m_gamesFinished); }},
        {"CG", 535, [](const SP& s) { return Count(s.m_completeGames); }},
        {"CG%", 575, [](const SP& s) { return Rate(s.m_completeGamePct, 1); }},
        {"SHO", 615, [](const SP& s) { return Count(s.m_shutouts); }},
        {"QS", 640, [](const SP& s) { return Count(s.m_qualityStarts); }},
        {"QS%", 680, [](const SP& s) { return Rate(s.m_qualityStartPct, 1); }},
    };
    return columns;
}

// Works on CPitchingLine, not on the season record, so that one table serves the left-handed and
// right-handed panels and the reference line of each.
const StatColumns<PL>& HandSplitColumns() {
    static const StatColumns<PL> columns = {
        {"BF", 100, [](const PL& s) { return Count(s.m_battersFaced); }},
        {"AB", 140, [](const PL& s) { return Count(s.m_atBatsAgainst); }},
        {"H", 180, [](const PL& s) { return Count(s.m_hits); }},
        {"2B", 205, [](const PL& s) { return Count(s.m_doubles); }},
        {"3B", 230, [](const PL& s) { return Count(s.m_triples); }},
        {"HR", 255, [](const PL& s) { return Count(s.m_homeRuns); }},
        {"RBI", 295, [](const PL& s) { return Count(s.m_rbiAgainst); }},
        {"K", 335, [](const PL& s) { return Count(s.m_strikeouts); }},
        {"BB", 375, [](const PL& s) { return Count(s.m_walks); }},
        {"HP", 400, [](const PL& s) { return Count(s.m_hitBatsmen); }},
        {"SH", 425, [](const PL& s) { return Count(s.m_sacrificeHits); }},
        {"SF", 450, [](const PL& s) { return Count(s.m_sacrificeFlies); }},
        {"AVG", 500, [](const PL& s) { return Rate(s.m_averageAgainst, 3); }},
        {"OBP", 550, [](const PL& s) { return Rate(s.m_onBasePctAgainst, 3); }},
        {"SLG", 600, [](const PL& s) { return Rate(s.m_sluggingAgainst, 3); }},
    };
    return columns;
}

// The line columns of sub-tab 2 (shift 0) and of sub-tabs 4 and 8 (shift 10).
StatColumns<PL> LineColumns(int shift) {
    // Returned by value because the positions depend on shift; callers hold the result in a local
    // while they draw. The shift moves the columns alike and keeps their spacing: G ends at 130
    // with shift 0 and at 140 with shift 10, SHO at 630 and at 640.
    return {
        {"G", 130 + shift, [](const PL& s) { return Count(s.m_games); }},
        {"GS", 155 + shift, [](const PL& s) { return Count(s.m_gamesStarted); }},
        {"W", 180 + shift, [](const PL& s) { return Count(s.m_wins); }},
        {"L", 205 + shift, [](const PL& s) { return Count(s.m_losses); }},
        {"S", 230 + shift, [](const PL& s) { return Count(s.m_saves); }},
        {"IP", 280 + shift, [](const PL& s) { return InningsText(s.m_innings, s.m_thirds); }},
        {"HA", 320 + shift, [](const PL& s) { return Count(s.m_hits); }},
        {"R", 345 + shift, [](const PL& s) { return Count(s.m_runs); }},
        {"ER", 370 + shift, [](const PL& s) { return Count(s.m_earnedRuns); }},
        {"ERA", 420 + shift, [](const PL& s) { return Rate(s.m_era, 2); }},
        {"BB", 460 + shift, [](const PL& s) { return Count(s.m_walks); }},
        {"K", 500 + shift, [](const PL& s) { return Count(s.m_strikeouts); }},
        {"AVG", 550 + shift, [](const PL& s) { return Rate(s.m_averageAgainst, 3); }},
        {"CG", 590 + shift, [](const PL& s) { return Count(s.m_completeGames); }},
        {"SHO", 630 + shift, [](const PL& s) { return Count(s.m_shutouts); }},
    };
}

// The three season tables sit in one panel at steps of 55 pixels: headers at 95, 150 and 205, this
// season's row 20 lower and the reference row 15 below that. For the first table this gives 95,
// 115 and 130. A panel has to be drawn before its text, or the picture would cover it.
void DrawOverall(const CPlayer* p) {
    StatsTitle("Overall Pitching Stats and L/R Splits");
    Panel(10, 70, 790, 200);
    RowLabel(20, 75, "Overall pitching stats :");
    DrawHeaders(SeasonFirstTable(), 95);
    DrawPair(SeasonFirstTable(), 20, 115, p->m_seasonPitching, p->m_referencePitching);
    DrawHeaders(SeasonSecondTable(), 150);
    DrawPair(SeasonSecondTable(), 20, 170, p->m_seasonPitching, p->m_referencePitching);
    DrawHeaders(SeasonThirdTable(), 205);
    DrawPair(SeasonThirdTable(), 20, 225, p->m_seasonPitching, p->m_referencePitching);

    // The two hand panels have the same inner layout, the second 100 pixels lower, so a change to
    // one offset belongs in both. Each pair needs its own reference line, not the season's
    // reference record.
    Panel(10, 280, 790, 90);
    RowLabel(20, 285, "Versus LHB:");
    DrawHeaders(HandSplitColumns(), 305);
    DrawPair(HandSplitColumns(), 20, 325, p->m_pitchingVsLeft, p->m_referencePitchingVsLeft);
    Panel(10, 380, 790, 90);
    RowLabel(20, 385, "Versus RHB:");
    DrawHeaders(HandSplitColumns(), 405);
    DrawPair(HandSplitColumns(), 20, 425, p->m_pitchingVsRight, p->m_referencePitchingVsRight);
}

// Lays out ten splits in three panels from a table, without reference rows, so each split takes a
// single line. The same columns head each panel.
void DrawSituational(const CPlayer* p) {
    StatsTitle("Situational Pitching Stats");
    const StatColumns<PL> columns = LineColumns(0);
    // The split value is an index into m_pitchingSplits, which ties a label to its line whatever
    // the order of the rows.
    struct Row {
        const char* label;
        int y;
        int split;
    };
    // The panel height is set by hand and does not follow from the rows. A block with more rows
    // needs a larger panelH, and the blocks below it need new positions: the months panel runs
    // from 140 to 265, with its last row at 240.
    struct Block {
        int panelY, panelH;
        std::vector<Row> rows;
    };
    const Block blocks[] = {
        {70, 60, {{"This Week", 90, CPlayer::SPLIT_THIS_WEEK}, {"Last Week", 105, CPlayer::SPLIT_LAST_WEEK}}},
        {140, 125,
         {{"Mar/Apr", 165, CPlayer::SPLIT_MAR_APR}, {"May", 180, CPlayer::SPLIT_MAY}, {"June", 195, CPlayer::SPLIT_JUNE},
          {"July", 210, CPlayer::SPLIT_JULY}, {"August", 225, CPlayer::SPLIT_AUGUST},
          {"Sep/Oct", 240, CPlayer::SPLIT_SEP_OCT}}},
        {275, 60, {{"At home", 295, CPlayer::SPLIT_PITCHING_HOME}, {"Away", 310, CPlayer::SPLIT_PITCHING_AWAY}}},
    };
    for (const Block& b : blocks) {
        // The panel goes first because its picture fills the area in which headers and rows are
        // then drawn. Headers stand 5 pixels below its top, at 75, 145 and 280.
        Panel(10, b.panelY, 790, b.panelH);
        DrawHeaders(columns, b.panelY + 5);
        for (const Row& r : b.rows) {
            // RowLabel switches to left alignment and the label colour, and DrawValues sets its
            // own right-aligned style again, so neither call relies on the style left by the
            // other.
            RowLabel(20, r.y, r.label);
            DrawValues(columns, r.y, p->m_pitchingSplits[r.split]);
        }
    }
}

// Only one line exists to show, so DrawValues is used directly instead of DrawPair, which would
// need a reference line and add year labels.
void DrawPostseason(const CPlayer* p) {
    StatsTitle("Postseason Pitching Stats");
    const StatColumns<PL> columns = LineColumns(10);
    Panel(10, 70, 790, 50);
    DrawHeaders(columns, 75);
    RowLabel(20, 95, "Postseason");
    DrawValues(columns, 95, p->m_postseasonPitching);
}

void DrawMinors(const CPlayer* p) {
    StatsTitle("Minor League Pitching Stats");
    const StatColumns<PL> columns = LineColumns(10);
    Panel(10, 70, 790, 90);
    DrawHeaders(columns, 75);
    const char* labels[] = {"AAA", "AA", "A"};
    // Relies on the three minor league splits following one another from SPLIT_MINOR_AAA in the
    // order of the labels. Level 2, for example, draws the label A at y 135 with the split at
    // SPLIT_MINOR_AAA + 2. Changing the order of either the labels or the splits would put numbers
    // beside the wrong level.
    for (int level = 0; level < 3; ++level) {
        const int y = 95 + 20 * level;
        RowLabel(20, y, labels[level]);
        DrawValues(columns, y, p->m_pitchingSplits[CPlayer::SPLIT_MINOR_AAA + level]);
    }
}

void DrawStreaks(const CPlayer* p) {
    StatsTitle("Pitching Streaks");
    // Current and longest streak share a row, so one entry holds both captions and both values,
    // copied from the player when the table is built.
    struct Streak {
        const char* current;
        const char* longest;
        int currentValue;
        int longestValue;
    };
    const Streak streaks[] = {
        {"Current winning streak:", "Longest winning streak :", p->m_winningStreak, p->m_longestWinningStreak},
        {"Current losing streak:", "Longest losing streak :", p->m_losingStreak, p->m_longestLosingStreak},
        {"Current home winning streak:", "Longest home winning streak :", p->m_homeWinningStreak,
         p->m_longestHomeWinningStreak},
        {"Current home losing streak:", "Longest home losing streak :", p->m_homeLosingStreak,
         p->m_longestHomeLosingStreak},
        {"Current away winning streak:", "Longest away winning streak :", p->m_awayWinningStreak,
         p->m_longestAwayWinningStreak},
        {"Current away losing streak:", "Longest away losing streak :", p->m_awayLosingStreak,
         p->m_longestAwayLosingStreak},
    };
    // The bound of 6 has to match the number of entries above. Rows are 40 pixels apart and panels
    // 30 high, which leaves a gap of 10: the last one, k = 5, covers 270 to 300, and the saves
    // panel below carries on the step at 310.
    for (int k = 0; k < 6; ++k) {
        const int y = 75 + 40 * k;
        Panel(10, 70 + 40 * k, 790, 30);
        RowLabel(20, y, streaks[k].current);
        RowLabel(300, y, streaks[k].longest);
        // RowLabel has just selected the label colour, so the value style must be set again before
        // the numbers.
        TextStyle(100, 1, TA_LEFT);
        ScreenText(250, y, Count(streaks[k].currentValue));
        ScreenText(550, y, Count(streaks[k].longestValue));
    }
    Panel(10, 310, 790, 30);
    RowLabel(20, 315, "Consecutive save opportunities converted:");
    TextStyle(100, 1, TA_LEFT);
    ScreenText(320, 315, Count(p->m_consecutiveSaves));
}

// Labels are drawn first in one colour and values afterwards in another, so a row is joined only
// by its y. Label i stands at 90 + 20 * i: BB/Game is i = 3 and lands at 150, where the walks
// value is drawn. Inserting a label means moving the later values by hand.
void DrawRecords(const CPlayer* p) {
    StatsTitle("Awards and personal records");
    Panel(20, 70, 430, 240);
    // Only font and colour change here; the left alignment still comes from StatsTitle.
    SelectFontIndex(5);
    SetTextColorIndex(9);
    ScreenText(40, 70, "Pitching : ");
    SetTextColorIndex(6);
    const char* labels[] = {"Longest winning streak :", "Longest losing streak :", "K/Game :", "BB/Game :",
                            "HA/Game :", "Player Of The Game :", "Player Of The Week :", "Pitcher Of The Month :"};
    for (int i = 0; i < 8; ++i) ScreenText(40, 90 + 20 * i, labels[i]);
    // The award's name comes from the league, as a field of at most 50 characters that may fill
    // its whole length without an ending zero. The line sits one step below the eighth label,
    // which is at 230.
    ScreenText(40, 250, BoundedText(g_league ? g_league->m_pitcherAwardName : "", 50) + " :");
    SetTextColorIndex(100);
    ScreenText(250, 90, Count(p->m_careerLongestWinningStreak) + " consecutive decisions");
    ScreenText(250, 110, Count(p->m_careerLongestLosingStreak) + " consecutive decisions");
    ScreenText(250, 130, Count(p->m_mostStrikeoutsInGame) + " K`s");
    ScreenText(250, 150, Count(p->m_mostWalksAllowedInGame) + " BB`s");
    ScreenText(250, 170, Count(p->m_mostHitsAllowedInGame) + " HA");
    ScreenText(250, 190, Count(p->m_playerOfGameAwards));
    ScreenText(250, 210, Count(p->m_weekAwardsPitching));
    ScreenText(250, 230, Count(p->m_pitcherOfMonthAwards));
    // Collects the years of the award in the order of the history rows, each followed by a space,
    // so wins in 2003 and 2005 read "2003 2005 ". Rows without the award add nothing.
    CString years;
    for (const CPitchingHistoryRow& row : p->m_pitchingHistory)
        if (row.m_wonYearAward) years += Count(row.m_year) + " ";
    ScreenText(50, 270, years);
}

}  // namespace

// Maps the sub-tab number to its drawing function; a number outside 1 to 8 draws nothing. The
// functions above read the player without a null check, so m_player must be set before this is
// called.
void CPlayerScreen::DrawPitchingStatsTab() {
    switch (m_subTab) {
    case 1: DrawOverall(m_player); break;
    case 2: DrawSituational(m_player); break;
    // This case adds the pager buttons and draws no statistics of its own.
    case 3: AddPagerButtons(); break;
    case 4: DrawPostseason(m_player); break;
    case 5: DrawCareerPitching(m_player); break;
    case 6: DrawStreaks(m_player); break;
    case 7: DrawRecords(m_player); break;
    case 8: DrawMinors(m_player); break;
    default: break;
    }
}

void CPlayerScreen::DrawFieldingStatsTab() {
    const CPlayer* p = m_player;
    StatsTitle("Fielding Statistics");
    Panel(150, 70, 550, 25);
    RowLabel(160, 75, "Year");
    using FL = CFieldingLine;
    // Passed balls are left out of this table because they are shown for one position only; the PB
    // header and its values are drawn separately, ending at x 670.
    const StatColumns<FL> columns = {
        {"G", 290, [](const FL& f) { return Count(f.m_games); }},
        {"A", 330, [](const FL& f) { return Count(f.m_assists); }},
        {"PO", 370, [](const FL& f) { return Count(f.m_putouts); }},
        {"DP", 410, [](const FL& f) { return Count(f.m_doublePlays); }},
        {"TC", 450, [](const FL& f) { return Count(f.m_totalChances); }},
        {"E", 490, [](const FL& f) { return Count(f.m_errors); }},
        {"PCT", 530, [](const FL& f) { return Rate(f.m_fieldingPct, 3); }},
        {"Def. Innings", 630, [](const FL& f) { return InningsText(f.m_innings, f.m_thirds); }},
    };
    TextStyle(6, 1, TA_RIGHT);
    ScreenText(250, 75, "POS");
    DrawHeaders(columns, 75);
    TextStyle(6, 1, TA_RIGHT);
    ScreenText(670, 75, "PB");
    // Position numbers index the fielding arrays directly, so entry 0 is not read. Each position
    // takes 40 pixels: position 1 has its rows at 100 and 115, position 9 at 420 and 435, and each
    // panel ends where the next begins.
    for (int pos = 1; pos <= 9; ++pos) {
        const int y = 100 + 40 * (pos - 1);
        Panel(150, y - 5, 550, 40);
        // DrawPair is not used because the position name shares the first row with the year label.
        // Font 0 keeps font 1, chosen for the headers.
        TextStyle(6, 0, TA_LEFT);
        ScreenShadowText(160, y, ThisYearLabel());
        ScreenShadowText(160, y + 15, ReferenceLabel());
        TextStyle(100, 1, TA_RIGHT);
        ScreenText(250, y, PositionAbbrev(pos));
        DrawValues(columns, y, p->m_seasonFielding[pos]);
        DrawValues(columns, y + 15, p->m_referenceFielding[pos]);
        // Position 2 is the catcher, as the panel below also assumes, so the other rows leave the
        // PB column blank.
        if (pos == 2) {
            TextStyle(100, 1, TA_RIGHT);
            ScreenText(670, y, Count(p->m_seasonFielding[pos].m_passedBalls));
            ScreenText(670, y + 15, Count(p->m_referenceFielding[pos].m_passedBalls));
        }
    }
    // This depends on the player's listed position, whereas the PB figures above appear for every
    // player. The panel starts at 455, exactly where the ninth position's panel ends.
    if (p->m_position == 2) {
        const CFieldingLine& c = p->m_seasonFielding[2];
        Panel(150, 455, 550, 40);
        RowLabel(260, 465, "Runners thrown out as catcher :");
        TextStyle(100, 1, TA_LEFT);
        // The percentage is stored as a fraction and scaled here: 8 of 24, stored as 0.333, reads
        // "8 of 24, 33.3 pct."
        ScreenText(500, 465, Count(c.m_runnersThrownOut) + " of " + Count(c.m_stealAttempts) + ", " +
                                 Rate(c.m_caughtStealingPct * 100, 1) + " pct.");
    }
}
