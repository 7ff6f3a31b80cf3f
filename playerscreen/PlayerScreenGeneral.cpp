// The General tab: who the player is and his non-batting abilities.

#include "data/Injury.h"
#include "data/Player.h"
#include "playerscreen/PlayerScreen.h"
#include "playerscreen/PlayerScreenText.h"
#include "ui/helpers/Helpers.h"
#include "ui/helpers/NameTables.h"
#include "ui/toolkit/Display.h"
#include "ui/toolkit/Drawing.h"

// Draws the General tab from the player's record and words the length of an injury. DrawGeneralTab
// lays out fixed panels, personal data on the left and abilities on the right, with Label and
// Value setting the style for each text. With the editor on, the same pass adds a button for each
// item that can be changed. The button ids start at 100 and are the link to EditField, which takes
// the id less 100, so an id changed here must be changed there too.
CString InjuryDurationCaption(int days) {
    // The two special values are tested before any arithmetic, or they would be worded as a number
    // of days.
    if (days == CPlayer::INJURY_OUT_FOR_SEASON) return "Out for season";
    if (days == CPlayer::INJURY_CAREER_OVER) return "Career over !";
    if (days < 7) return IntToText(days) + " days";
    const int weeks = days / 7;
    const int rest = days % 7;
    // A remainder of 3 or 4 days is about half a week and gives a range: 17 days is 2 weeks and 3
    // days, shown as "2-3 weeks". 16 days gives "2 weeks". This comes before the test for one
    // week, so 10 days reads "1-2 weeks".
    if (rest == 3 || rest == 4) return IntToText(weeks) + "-" + IntToText(weeks + 1) + " weeks";
    if (weeks == 1) return "one week";
    return IntToText(weeks) + " weeks";
}

namespace {

void Label(int x, int y, const CString& text) {
    TextStyle(6, 0, TA_LEFT);
    ScreenShadowText(x, y, text);
}

void Value(int x, int y, const CString& text) {
    TextStyle(100, 0, TA_LEFT);
    ScreenShadowText(x, y, text);
}

CString InjuryName(int kind) {
    // Kinds count from 1 and the list from 0, so kind 1 is entry 0. Zero, negative or too large
    // kinds give an empty name and never reach the list.
    if (kind <= 0 || kind > g_injuryTypes.GetSize()) return "";
    return BoundedText(g_injuryTypes[kind - 1]->m_name, sizeof(g_injuryTypes[kind - 1]->m_name));
}

}  // namespace

void CPlayerScreen::DrawGeneralTab() {
    CPlayer* p = m_player;
    const bool editor = m_editorOn != 0;
    TextStyle(0, 1, TA_LEFT);
    ScreenText(320, 15, "General Info And Ratings");

    // Left column: one panel per row, the editor's button over the label.
    struct Row {
        int panelY;
        const char* label;
        CString value;
        int id;
        const char* caption;
    };
    // Id 0 marks a row without a button: the age is shown but cannot be edited here. The values
    // are read again on each draw, so an edit shows the next time the tab is drawn.
    const Row rows[] = {
        {70, "First Name :", p->FirstName(), 100, "First Name:"},
        {105, "Last Name :", p->LastName(), 101, "Last Name:"},
        {140, "Nickname :", p->Nickname(), 102, "Nickname:"},
        {175, "Number :", IntToText(p->m_uniformNumber), 103, "Number:"},
        {220, "Age :", IntToText(p->m_age), 0, nullptr},
        {255, "Birthday :",
         IntToText(p->m_birthMonth) + "/" + IntToText(p->m_birthDay) + "/" + IntToText(p->m_birthYear), 104,
         "Birthday:"},
        {300, "Bats :", HandName(p->m_bats), 105, "Bats:"},
        {335, "Throws :", HandName(p->m_throws), 106, "Throws:"},
        {380, "Position :", PositionName(p->m_position), 107, "Position:"},
        {415, "Role :", PitcherRoleName(p->m_pitcherRole), 108, "Role:"},
    };
    for (const Row& row : rows) {
        // The role row is left out unless the position is 1, the pitcher. It is the last row, so
        // no gap is left in the column.
        if (row.id == 108 && p->m_position != 1) continue;
        const int y = row.panelY + 5;
        Panel(10, row.panelY, 300, 30);
        Label(20, y, row.label);
        if (editor && row.id != 0) AddButton(20, y, 110, y + 20, row.id, row.caption);
        Value(120, y, row.value);
    }

    const bool hurt = p->m_gameStatus == CPlayer::STATUS_INJURED || p->m_gameStatus == CPlayer::STATUS_DAY_TO_DAY;
    // This panel and the status panel both start at y 460, so the pitch counts give way when the
    // player is hurt or the editor is on.
    if (p->m_position == 1 && !hurt && !editor) {
        Panel(10, 460, 300, 95);
        Label(20, 465, "Pitches thrown last 5 days :");
        TextStyle(6, 3, TA_LEFT);
        ScreenShadowText(20, 485, "  5     4     3     2     1");
        static const int kCountX[5] = {51, 111, 170, 230, 290};
        TextStyle(100, 0, TA_RIGHT);
        // Entry 0 lands under the heading 5 and entry 4 under the 1, so the array runs from the
        // earliest day to the latest. The x positions are right edges matched by hand to the
        // blanks in the heading text.
        for (int i = 0; i < 5; ++i) ScreenShadowText(kCountX[i], 500, IntToText(p->m_recentPitchCounts[i]));
    }
    // The editor opens this panel for a healthy player too, as its buttons are the way to give him
    // an injury status.
    if (hurt || editor || p->m_dlDays > 0) {
        Panel(10, 460, 380, 100);
        SelectFontIndex(1);
        Label(20, 460, "Status :");
        if (editor) AddButton(20, 460, 110, 480, 190, "Status:");
        Value(125, 460, p->m_gameStatus == CPlayer::STATUS_INJURED     ? "Injured"
                        : p->m_gameStatus == CPlayer::STATUS_DAY_TO_DAY ? "Day-to-Day"
                                                                        : "OK");
        Label(20, 480, "Diagnosis :");
        if (p->m_injuryKind > 0) Value(125, 480, InjuryName(p->m_injuryKind));
        Label(20, 500, "Recovery Time :");
        if (editor) AddButton(20, 500, 120, 520, 191, "Recovery Time:");
        Value(125, 500, InjuryDurationCaption(p->m_injuryDays));
        // Only a day-to-day player has an effectiveness. The record stores the loss, so a penalty
        // of 30 is shown as 70 %.
        if (p->m_gameStatus == CPlayer::STATUS_DAY_TO_DAY) {
            Label(20, 520, "Effectiveness :");
            if (editor) AddButton(20, 520, 110, 540, 192, "Effectiveness:");
            Value(125, 520, IntToText(100 - p->m_injuryPenalty) + " %");
        }
        Label(20, 540, "Days on DL left :");
        if (editor) AddButton(20, 540, 120, 560, 193, "DL time left:");
        Value(125, 540, IntToText(p->m_dlDays) + " days");
    }

    // Right column: the defensive abilities.
    Panel(400, 70, 390, 80);
    Label(410, 75, "Defensive Range / Fielding Pct.:");
    // Each position has a column 40 pixels wide: its name (or, with the
    // editor on, its button, which names it), its letter and its fielding
    // percentage. The letters and names are drawn one to a column, centred
    // on it: joined into one line by blanks they drift off their columns,
    // the font's letters and blanks being of different widths.
    auto column = [](int pos) { return 426 + 40 * (pos - 1); };
    if (!editor) {
        TextStyle(6, 3, TA_CENTER);
        for (int pos = 1; pos <= 9; ++pos) ScreenShadowText(column(pos), 95, PositionAbbrev(pos).TrimRight());
    }
    // With the editor on, the letters go below the buttons, in the clear.
    TextStyle(100, 3, TA_CENTER);
    for (int pos = 1; pos <= 9; ++pos)
        ScreenShadowText(column(pos), editor ? 114 : 110, GradeLetter(p->m_positionRatings[pos]));
    TextStyle(100, 7, TA_LEFT);
    // The arrays are indexed by position number, so entry 0 is not used here. A position without a
    // rating gets no percentage.
    for (int pos = 1; pos <= 9; ++pos)
        if (p->m_positionRatings[pos] > 0)
            ScreenShadowText(410 + 40 * (pos - 1), 130, FormatFixed(p->m_positionFieldingPct[pos], 3));
    if (editor)
        for (int pos = 1; pos <= 9; ++pos)
            AddButton(410 + 40 * (pos - 1), 93, 442 + 40 * (pos - 1), 112, 110 + pos, PositionAbbrev(pos));

    Panel(400, 155, 390, 30);
    Label(410, 160, "Catcher Arm :");
    if (editor) AddButton(410, 160, 510, 180, 120, "Catcher Arm:");
    Value(520, 160, GradeLetter(p->m_catcherArm));
    // Position 2 is the catcher. Without a rating there, neither the passed balls nor their button
    // appear.
    if (p->m_positionRatings[2] != 0) {
        Label(600, 160, "Passed Balls :");
        if (editor) AddButton(600, 160, 700, 180, 121, "Passed Balls:");
        Value(710, 160, IntToText(p->m_passedBalls));
    }

    Panel(400, 190, 390, 30);
    // Here the button replaces the label instead of covering it. The flag labelOnlyWithEditorOff
    // does the same for a row of the pitcher table.
    if (!editor) Label(410, 195, "Outfielder Arm :");
    if (editor) AddButton(410, 195, 510, 215, 122, "Outfield Arm:");
    Value(520, 195, GradeLetter(p->m_outfieldArm));

    struct RightRow {
        int panelY;
        const char* label;
        CString value;
        int id;
        const char* caption;
        bool labelOnlyWithEditorOff;
    };
    // Depends on m_isPitcher, not on the position the role row tests. For other players the space
    // from y 235 to 370 stays empty, since the rows below have fixed places.
    if (p->m_isPitcher) {
        const RightRow pitcherRows[] = {
            {235, "Duration As Starter :", GradeLetter(p->m_starterStamina), 123, "Duration As Starter :", false},
            {270, "Duration As Reliever :", GradeLetter(p->m_relieverStamina), 124, "Duration as Reliever :", true},
            {305, "Holding Runners :", GradeLetter(p->m_holdRunners), 125, "Holding Runners :", false},
            {340, "Groundball Pct. :", IntToText(p->m_groundballPct), 126, "Groundball Pct. :", false},
        };
        for (const RightRow& row : pitcherRows) {
            const int y = row.panelY + 5;
            Panel(400, row.panelY, 390, 30);
            if (!(row.labelOnlyWithEditorOff && editor)) Label(410, y, row.label);
            if (editor) AddButton(410, y, 550, y + 20, row.id, row.caption);
            Value(560, y, row.value);
        }
    }
    const RightRow everyoneRows[] = {
        {380, "Speed :", GradeLetter(p->m_speed), 127, "Speed :", false},
        {415, "Stealing Ability:", GradeLetter(p->m_stealing), 128, "Stealing Ability :", false},
        {450, "Sacrifice Bunt:", GradeLetter(p->m_sacrificeBunt), 129, "Sacrifice Bunt :", false},
        {485, "Bunt For Hit :", GradeLetter(p->m_buntForHit), 130, "Bunt For Hit :", false},
        {525, "Injury Rating :",
         p->m_injuryProneness == 0 ? "Prone" : p->m_injuryProneness == 1 ? "Normal" : "Durable", 131,
         "Injury Rating :", false},
    };
    for (const RightRow& row : everyoneRows) {
        const int y = row.panelY + 5;
        Panel(400, row.panelY, 390, 30);
        Label(410, y, row.label);
        if (editor) AddButton(410, y, 550, y + 20, row.id, row.caption);
        Value(560, y, row.value);
    }
}
