// The batting statistics tab and its sub-tabs.

#include "data/League.h"
#include "data/Player.h"
#include "playerscreen/PlayerScreen.h"
#include "playerscreen/StatColumns.h"
#include "ui/toolkit/Display.h"

namespace {

// Draws the sub-tabs of the batting statistics straight from the player's record, without changing
// it. DrawBattingStatsTab picks one by m_subTab. A column table ties a caption and an x position
// to a small function that formats one value, and the same table goes to DrawHeaders and then to
// DrawPair or DrawValues, so headings and numbers share their positions. Season records and
// batting lines are different types and need separate tables. Rates such as the average are read
// from the record ready-made, not worked out here.
CString Rate3(double x) { return FormatFixed(x, 3); }

using SB = CSeasonBatting;
using BL = CBattingLine;

// The overall line is split over two tables because its 20 columns here already reach x 770 in a
// panel that starts at 10. DrawOverall draws SeasonSecondTable below it from the same two records.
const StatColumns<SB>& SeasonFirstTable() {
    // Built on the first call and shared by later ones. The lambdas capture nothing, so the table
    // holds no player's data and works for whichever record is passed in.
    static const StatColumns<SB> columns = {
        {"G", 100, [](const SB& s) { return Count(s.m_games); }},
        {"GS", 140, [](const SB& s) { return Count(s.m_gamesStarted); }},
        {"PA", 180, [](const SB& s) { return Count(s.m_plateAppearances); }},
        {"AB", 220, [](const SB& s) { return Count(s.m_atBats); }},
        {"H", 260, [](const SB& s) { return Count(s.m_hits); }},
        {"2B", 285, [](const SB& s) { return Count(s.m_doubles); }},
        {"3B", 310, [](const SB& s) { return Count(s.m_triples); }},
        {"HR", 335, [](const SB& s) { return Count(s.m_homeRuns); }},
        {"RBI", 375, [](const SB& s) { return Count(s.m_rbi); }},
        {"R", 415, [](const SB& s) { return Count(s.m_runs); }},
        {"K", 455, [](const SB& s) { return Count(s.m_strikeouts); }},
        {"BB", 495, [](const SB& s) { return Count(s.m_walks); }},
        {"IW", 520, [](const SB& s) { return Count(s.m_intentionalWalks); }},
        {"HP", 545, [](const SB& s) { return Count(s.m_hitByPitch); }},
        {"SH", 570, [](const SB& s) { return Count(s.m_sacrificeHits); }},
        {"SF", 595, [](const SB& s) { return Count(s.m_sacrificeFlies); }},
        {"CI", 620, [](const SB& s) { return Count(s.m_catcherInterference); }},
        {"AVG", 670, [](const SB& s) { return Rate3(s.m_average); }},
        {"OBP", 720, [](const SB& s) { return Rate3(s.m_onBasePct); }},
        {"SLG", 770, [](const SB& s) { return Rate3(s.m_sluggingPct); }},
    };
    return columns;
}

// The columns that did not fit in the first table. The x positions start again at 100, so they do
// not line up with the captions above, and each heading row belongs only to the values right below
// it.
const StatColumns<SB>& SeasonSecondTable() {
    static const StatColumns<SB> columns = {
        {"RC", 100, [](const SB& s) { return FormatFixed(s.m_runsCreated, 1); }},
        {"RC/27", 150, [](const SB& s) { return FormatFixed(s.m_runsCreatedPer27, 2); }},
        {"ISO", 200, [](const SB& s) { return Rate3(s.m_isolatedPower); }},
        {"TAVG", 250, [](const SB& s) { return Rate3(s.m_totalAverage); }},
        {"OPS", 300, [](const SB& s) { return Rate3(s.m_ops); }},
        {"GW", 330, [](const SB& s) { return Count(s.m_gameWinningHits); }},
        {"GDP", 365, [](const SB& s) { return Count(s.m_groundedIntoDoublePlays); }},
        {"TB", 405, [](const SB& s) { return Count(s.m_totalBases); }},
        {"EBH", 445, [](const SB& s) { return Count(s.m_extraBaseHits); }},
        {"SB", 470, [](const SB& s) { return Count(s.m_stolenBases); }},
        {"CS", 495, [](const SB& s) { return Count(s.m_caughtStealing); }},
        {"SB%", 545, [](const SB& s) { return FormatFixed(s.m_stolenBasePct, 1); }},
    };
    return columns;
}

// The left and right splits are CBattingLine records, so the season tables cannot serve them even
// where the captions are the same. A field added to one type's table does not show up in the
// other.
const StatColumns<BL>& HandSplitColumns() {
    static const StatColumns<BL> columns = {
        {"PA", 100, [](const BL& s) { return Count(s.m_plateAppearances); }},
        {"AB", 140, [](const BL& s) { return Count(s.m_atBats); }},
        {"H", 180, [](const BL& s) { return Count(s.m_hits); }},
        {"2B", 205, [](const BL& s) { return Count(s.m_doubles); }},
        {"3B", 230, [](const BL& s) { return Count(s.m_triples); }},
        {"HR", 255, [](const BL& s) { return Count(s.m_homeRuns); }},
        {"RBI", 295, [](const BL& s) { return Count(s.m_rbi); }},
        {"R", 335, [](const BL& s) { return Count(s.m_runs); }},
        {"K", 375, [](const BL& s) { return Count(s.m_strikeouts); }},
        {"BB", 415, [](const BL& s) { return Count(s.m_walks); }},
        {"HP", 440, [](const BL& s) { return Count(s.m_hitByPitch); }},
        {"SH", 465, [](const BL& s) { return Count(s.m_sacrificeHits); }},
        {"SF", 490, [](const BL& s) { return Count(s.m_sacrificeFlies); }},
        {"AVG", 540, [](const BL& s) { return Rate3(s.m_average); }},
        {"OBP", 590, [](const BL& s) { return Rate3(s.m_onBasePct); }},
        {"SLG", 640, [](const BL& s) { return Rate3(s.m_sluggingPct); }},
    };
    return columns;
}

// The situational column sets: A for game groups, B close and late, C the
// rest (no runs column).
StatColumns<BL> SituationalColumns(char set) {
    // Made anew for each call, unlike the static tables, because the columns depend on the set.
    // Only A and C are tested for, so any other letter gives the columns of B.
    StatColumns<BL> columns;
    // Games and plate appearances share x 130, so a set shows one or the other and the columns
    // after it keep their places.
    if (set == 'A')
        columns.push_back({"G", 130, [](const BL& s) { return Count(s.m_games); }});
    else
        columns.push_back({"PA", 130, [](const BL& s) { return Count(s.m_plateAppearances); }});
    columns.push_back({"AB", 170, [](const BL& s) { return Count(s.m_atBats); }});
    columns.push_back({"H", 210, [](const BL& s) { return Count(s.m_hits); }});
    columns.push_back({"2B", 235, [](const BL& s) { return Count(s.m_doubles); }});
    columns.push_back({"3B", 260, [](const BL& s) { return Count(s.m_triples); }});
    columns.push_back({"HR", 285, [](const BL& s) { return Count(s.m_homeRuns); }});
    columns.push_back({"RBI", 325, [](const BL& s) { return Count(s.m_rbi); }});
    // Set C leaves a gap at x 365 and does not close up, so strikeouts stay at 405 and the blocks
    // line up below each other.
    if (set != 'C') columns.push_back({"R", 365, [](const BL& s) { return Count(s.m_runs); }});
    columns.push_back({"K", 405, [](const BL& s) { return Count(s.m_strikeouts); }});
    columns.push_back({"BB", 445, [](const BL& s) { return Count(s.m_walks); }});
    columns.push_back({"HP", 470, [](const BL& s) { return Count(s.m_hitByPitch); }});
    // Another shared pair of places: steals and caught stealing for A, sacrifice hits and flies
    // for B and C, at x 495 and 520. With that, A and B have 16 columns and C has 15.
    if (set == 'A') {
        columns.push_back({"SB", 495, [](const BL& s) { return Count(s.m_stolenBases); }});
        columns.push_back({"CS", 520, [](const BL& s) { return Count(s.m_caughtStealing); }});
    } else {
        columns.push_back({"SH", 495, [](const BL& s) { return Count(s.m_sacrificeHits); }});
        columns.push_back({"SF", 520, [](const BL& s) { return Count(s.m_sacrificeFlies); }});
    }
    columns.push_back({"AVG", 570, [](const BL& s) { return Rate3(s.m_average); }});
    columns.push_back({"OBP", 620, [](const BL& s) { return Rate3(s.m_onBasePct); }});
    columns.push_back({"SLG", 670, [](const BL& s) { return Rate3(s.m_sluggingPct); }});
    return columns;
}

// The same 16 columns as situational set A, each 10 pixels further right. Both the postseason and
// the minor league tabs use it, so moving a column here changes both.
const StatColumns<BL>& LineColumns() {
    static const StatColumns<BL> columns = {
        {"G", 140, [](const BL& s) { return Count(s.m_games); }},
        {"AB", 180, [](const BL& s) { return Count(s.m_atBats); }},
        {"H", 220, [](const BL& s) { return Count(s.m_hits); }},
        {"2B", 245, [](const BL& s) { return Count(s.m_doubles); }},
        {"3B", 270, [](const BL& s) { return Count(s.m_triples); }},
        {"HR", 295, [](const BL& s) { return Count(s.m_homeRuns); }},
        {"RBI", 335, [](const BL& s) { return Count(s.m_rbi); }},
        {"R", 375, [](const BL& s) { return Count(s.m_runs); }},
        {"K", 415, [](const BL& s) { return Count(s.m_strikeouts); }},
        {"BB", 455, [](const BL& s) { return Count(s.m_walks); }},
        {"HP", 480, [](const BL& s) { return Count(s.m_hitByPitch); }},
        {"SB", 505, [](const BL& s) { return Count(s.m_stolenBases); }},
        {"CS", 530, [](const BL& s) { return Count(s.m_caughtStealing); }},
        {"AVG", 580, [](const BL& s) { return Rate3(s.m_average); }},
        {"OBP", 630, [](const BL& s) { return Rate3(s.m_onBasePct); }},
        {"SLG", 680, [](const BL& s) { return Rate3(s.m_sluggingPct); }},
    };
    return columns;
}

void DrawOverall(const CPlayer* p) {
    StatsTitle("Overall Batting Stats and L/R Splits");
    Panel(10, 70, 790, 135);
    RowLabel(20, 75, "Overall batting stats :");
    DrawHeaders(SeasonFirstTable(), 95);
    // DrawPair takes one y for two records, the player's and the reference line. The next headings
    // are at 150, which leaves 35 pixels below 115 for both.
    DrawPair(SeasonFirstTable(), 20, 115, p->m_seasonBatting, p->m_referenceBatting);
    DrawHeaders(SeasonSecondTable(), 150);
    DrawPair(SeasonSecondTable(), 20, 170, p->m_seasonBatting, p->m_referenceBatting);

    // Both split panels have the same inner layout, with label, headings and values 5, 25 and 45
    // pixels below the panel's top. The second is the first moved down by 105, so a change to one
    // needs the same change in the other.
    Panel(10, 220, 790, 90);
    RowLabel(20, 225, "Versus LHP:");
    DrawHeaders(HandSplitColumns(), 245);
    DrawPair(HandSplitColumns(), 20, 265, p->m_battingVsLeft, p->m_referenceBattingVsLeft);
    Panel(10, 325, 790, 90);
    RowLabel(20, 330, "Versus RHP:");
    DrawHeaders(HandSplitColumns(), 350);
    DrawPair(HandSplitColumns(), 20, 370, p->m_battingVsRight, p->m_referenceBattingVsRight);
}

void DrawSituational(const CPlayer* p) {
    StatsTitle("Situational Batting Stats");
    struct Row {
        const char* label;
        int y;
        int split;
    };
    // One panel with its own heading row. The set letter is passed to SituationalColumns, and all
    // rows of the block use the columns it returns.
    struct Block {
        int panelY, panelH;
        char set;
        std::vector<Row> rows;
    };
    // All positions are absolute. A block ends 10 pixels above the next, for example 140 + 125 =
    // 265 with the next panel at 275, so a row added to one block means moving every block below
    // it. The first row is 20 or 25 pixels under the panel's top, which is why each row states its
    // own y.
    const Block blocks[] = {
        {70, 60, 'A', {{"This Week", 90, CPlayer::SPLIT_THIS_WEEK}, {"Last Week", 105, CPlayer::SPLIT_LAST_WEEK}}},
        {140, 125, 'A',
         {{"Mar/Apr", 165, CPlayer::SPLIT_MAR_APR}, {"May", 180, CPlayer::SPLIT_MAY}, {"June", 195, CPlayer::SPLIT_JUNE},
          {"July", 210, CPlayer::SPLIT_JULY}, {"August", 225, CPlayer::SPLIT_AUGUST},
          {"Sep/Oct", 240, CPlayer::SPLIT_SEP_OCT}}},
        {275, 60, 'A', {{"At home", 295, CPlayer::SPLIT_HOME}, {"Away", 310, CPlayer::SPLIT_AWAY}}},
        {345, 45, 'B', {{"Close/Late", 370, CPlayer::SPLIT_CLOSE_LATE}}},
        {400, 45, 'C', {{"Run. i.s.p.", 425, CPlayer::SPLIT_SCORING_POSITION}}},
        {455, 45, 'C', {{"Pinch hitting", 480, CPlayer::SPLIT_PINCH_HITTING}}},
    };
    for (const Block& b : blocks) {
        // One set of columns per block serves the headings and all its rows.
        const StatColumns<BL> columns = SituationalColumns(b.set);
        Panel(10, b.panelY, 790, b.panelH);
        DrawHeaders(columns, b.panelY + 5);
        for (const Row& r : b.rows) {
            RowLabel(20, r.y, r.label);
            // The row's split is used directly as an index into m_battingSplits, so a new row
            // needs a SPLIT_ value that lies within that array.
            DrawValues(columns, r.y, p->m_battingSplits[r.split]);
        }
    }
}

void DrawPostseason(const CPlayer* p) {
    StatsTitle("Postseason Batting Stats");
    Panel(10, 70, 790, 50);
    DrawHeaders(LineColumns(), 75);
    RowLabel(20, 95, "Postseason");
    DrawValues(LineColumns(), 95, p->m_postseasonBatting);
}

// The minor league lines sit in the same m_battingSplits array as the situational ones, not in a
// field of their own.
void DrawMinors(const CPlayer* p) {
    StatsTitle("Minor League Batting Stats");
    Panel(10, 70, 790, 90);
    DrawHeaders(LineColumns(), 75);
    const char* labels[] = {"AAA", "AA", "A"};
    for (int level = 0; level < 3; ++level) {
        const int y = 95 + 20 * level;
        RowLabel(20, y, labels[level]);
        // Counts on the three minor league splits following each other in the order of the labels:
        // level 2 is SPLIT_MINOR_AAA + 2, labelled A and drawn at y 135.
        DrawValues(LineColumns(), y, p->m_battingSplits[CPlayer::SPLIT_MINOR_AAA + level]);
    }
}

void DrawStreaks(const CPlayer* p) {
    StatsTitle("Batting Streaks");
    struct Streak {
        const char* current;
        const char* longest;
        int currentValue;
        int longestValue;
    };
    const Streak streaks[] = {
        {"Current hitting streak:", "Longest hitting streak :", p->m_hittingStreak, p->m_longestHittingStreak},
        {"Current HR streak:", "Longest HR streak :", p->m_homeRunStreak, p->m_longestHomeRunStreak},
        {"Current RBI streak:", "Longest RBI streak :", p->m_rbiStreak, p->m_longestRbiStreak},
        {"Current R streak:", "Longest R streak :", p->m_runStreak, p->m_longestRunStreak},
    };
    // The 4 must match the length of the streaks array. Each streak has its own panel, 40 pixels
    // below the last: for k = 3 the panel is at 190 and its text at 195.
    for (int k = 0; k < 4; ++k) {
        const int y = 75 + 40 * k;
        Panel(10, 70 + 40 * k, 790, 30);
        RowLabel(20, y, streaks[k].current);
        RowLabel(220, y, streaks[k].longest);
        // Set after the labels, so the two numbers get this style whatever RowLabel has left
        // selected.
        TextStyle(100, 1, TA_LEFT);
        ScreenText(190, y, Count(streaks[k].currentValue));
        ScreenText(400, y, Count(streaks[k].longestValue));
    }
}

// Labels and values are drawn in separate passes and matched only by their y, so a new line has to
// be put in at the same height in both. The hitting streak here is m_careerLongestHittingStreak, a
// different field from the one the streaks tab shows.
void DrawRecords(const CPlayer* p) {
    StatsTitle("Awards and personal records");
    Panel(20, 70, 440, 240);
    SelectFontIndex(5);
    SetTextColorIndex(9);
    ScreenText(40, 70, "Batting : ");
    SetTextColorIndex(6);
    const char* labels[] = {"Longest hitting streak :", "3 longest homeruns :", "R/Game :", "H/Game :",
                            "RBI/Game :", "Player Of The Game :", "Player Of The Week :", "Batter Of The Month :"};
    // The eight fixed labels fill y 90 to 230 in steps of 20. The ninth line, at 250, is drawn
    // separately because its text comes from the league.
    for (int i = 0; i < 8; ++i) ScreenText(40, 90 + 20 * i, labels[i]);
    // With no league loaded the name is empty and only the colon is drawn.
    ScreenText(40, 250, BoundedText(g_league ? g_league->m_batterAwardName : "", 50) + " :");
    SetTextColorIndex(100);
    ScreenText(250, 90, Count(p->m_careerLongestHittingStreak) + " Games");
    // The three distances appear in stored order, with no sorting here.
    ScreenText(250, 110, Count(p->m_longestHomeRuns[0]) + " feet," + Count(p->m_longestHomeRuns[1]) + " feet," +
                             Count(p->m_longestHomeRuns[2]) + " feet.");
    ScreenText(250, 130, Count(p->m_mostRunsInGame) + " Runs");
    ScreenText(250, 150, Count(p->m_mostHitsInGame) + " Hits");
    ScreenText(250, 170, Count(p->m_mostRbiInGame) + " RBI");
    ScreenText(250, 190, Count(p->m_playerOfGameAwards));
    ScreenText(250, 210, Count(p->m_weekAwardsBatting));
    ScreenText(250, 230, Count(p->m_batterOfMonthAwards));
    CString years;
    // Goes through every history row and does not stop at the first unused one as the career table
    // does. It therefore relies on unused rows having the award flag clear, or their year would be
    // listed too.
    for (const CBattingHistoryRow& row : p->m_battingHistory)
        if (row.m_wonYearAward) years += Count(row.m_year) + " ";
    // The years go on the line below the award's name, joined by blanks. If the award was never
    // won, the text is empty.
    ScreenText(50, 270, years);
}

}  // namespace

void CPlayerScreen::DrawBattingStatsTab() {
    // Numbers without a case draw nothing. Case 3 draws no table, it only adds the pager buttons,
    // and case 5 is the career table, which has its own column layout.
    switch (m_subTab) {
    case 1: DrawOverall(m_player); break;
    case 2: DrawSituational(m_player); break;
    case 3: AddPagerButtons(); break;
    case 4: DrawPostseason(m_player); break;
    case 5: DrawCareerBatting(m_player); break;
    case 6: DrawStreaks(m_player); break;
    case 7: DrawRecords(m_player); break;
    case 8: DrawMinors(m_player); break;
    default: break;
    }
}
