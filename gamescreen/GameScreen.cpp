// The live game screen: the diamond with its name tags, the batting team's
// lineup, the batter's panel, the line score and the decision menus.

#include "gamescreen/GameScreen.h"

#include "data/Globals.h"
#include "game/Game.h"
#include "ui/helpers/Helpers.h"
#include "ui/helpers/NameTables.h"
#include "ui/toolkit/Display.h"
#include "ui/toolkit/Drawing.h"
#include "ui/toolkit/Mouse.h"

namespace {

// A button's caption, command and vertical range. The horizontal range is not here: menu buttons
// share 1 to 120, the fixed ones take theirs from kFixedLeft and kFixedRight.
struct MenuButton {
    const char* caption;
    int id;
    int top;
    int bottom;
};

// The buttons present under each menu. Their commands are carried out in RunGameScreen itself, and
// DrawGameScreen adds them before any menu button.
const MenuButton kFixedButtons[] = {
    {"Quit", 11, 1, 24},
    {"Simulate", 7, 25, 49},
    {"Box Score", 5, 1, 24},
    {"Replay PbP", 6, 25, 49},
    {"Offensive Roster", 1, 0, 24},
    {"Defensive Roster", 2, 25, 49},
};
// Runs parallel to kFixedButtons, as does kFixedRight: entry i of all three makes one button, so a
// change of order or number has to be made in each, and in the loop bound of DrawGameScreen.
const int kFixedLeft[] = {720, 720, 640, 640, 1, 1};
const int kFixedRight[] = {799, 799, 719, 719, 120, 120};

// The ids are stored in m_alignment as chosen and looked up in kAlignmentNames. Id 38 has no name
// there because RunGameScreen turns it into 0 and a flag.
const MenuButton kAlignmentMenu[] = {
    {"Normal", 36, 200, 224},      {"Guard Lines", 33, 225, 249}, {"Corners In", 35, 250, 274},
    {"Infield In", 30, 275, 299},  {"Outfield In", 31, 300, 324}, {"Back to Pitch", 38, 330, 355},
};

struct AlignmentName {
    int id;
    const char* text;
};
// An alignment of 0, as when the computer manages the defense, matches no entry, and no text is
// drawn.
const AlignmentName kAlignmentNames[] = {
    {36, "Defense : NORMAL"},     {33, "Defense : GUARD LINES"}, {35, "Defense : CORNERS IN"},
    {30, "Defense : INFIELD IN"}, {31, "Defense : OUTFIELD IN"},
};

// A fielder's tag: its position, the anchor of its text and whether it is an
// outfielder's (wider) tag.
struct FielderTag {
    int position;
    int x;
    int y;
};
// The pitcher is missing because his larger tag is drawn separately. The x is the middle of the
// tag. PlayerAtMouse reads the same table, so a tag moved here takes its click area along.
const FielderTag kFielderTags[] = {
    {POS_C, 455, 520}, {POS_1B, 655, 260}, {POS_3B, 255, 270}, {POS_SS, 280, 190},
    {POS_2B, 590, 190}, {POS_LF, 230, 120}, {POS_CF, 430, 80}, {POS_RF, 655, 110},
};

CString ShortName(const CPlayer* p) { return p->FirstName().Left(1) + ". " + p->LastName(); }

// A blank replaces a missing letter, so that no zero character gets into the text.
CString BatsLetter(const CPlayer* p) { return CString(p->m_bats ? p->m_bats : ' ', 1); }

void AddButton(CButtonArray& buttons, int left, int top, int right, int bottom, int id, const char* caption) {
    buttons.Add(new CButton(left, top, right, bottom, id, 0, caption));
}

CString Fixed3(double x) { return FormatFixed(x, 3); }

}  // namespace

// The width bounds the search, so a field filled to its last byte needs no closing zero: four
// letters in a field of four give all four.
CString FieldString(const char* field, int width) {
    int n = 0;
    while (n < width && field[n]) ++n;
    return CString(field, n);
}

// A null team gives an empty text, so callers can draw a side that has no team.
CString GameTeamName(const CTeam* team) {
    if (!team) return CString();
    CString nickname = FieldString(team->m_nickname, sizeof(team->m_nickname));
    return nickname.IsEmpty() ? FieldString(team->m_city, sizeof(team->m_city)) : nickname;
}

// The bands are tested from the bottom up, so each test needs only its upper limit: 4 fails the
// first, passes the second and gets colour 6.
void DrawRatingValue(int x, int y, int value) {
    int color = 10;
    if (value < 3)
        color = 2;
    else if (value <= 5)
        color = 6;
    else if (value <= 8)
        color = 9;
    SetTextColorIndex(color);
    DrawTextAt(x, y, IntToText(value));
}

// Draws the whole screen from the present state of the game and rebuilds its buttons. The Ask
// methods set m_decisionMenu first, then call this, then RunGameScreen, which works on the buttons
// left here. It has to run again after another screen has covered this one.
void CGame::DrawGameScreen() {
    BeginOffscreen();
    g_colorIndex = 0;
    BlitSurface(g_backgroundSurface, 0, 0, 800, 600, 1000);
    BlitSurface(g_bmpField1, 150, 50, 600, 480, 1000);

    // The choice of buttons depends on the bases, the count and the menu, so they are made anew
    // each time. The six fixed ones have to come first: the focus code at the end takes index 6
    // for the first menu button.
    m_widgets.DeleteAll();
    for (int i = 0; i < 6; ++i)
        AddButton(m_widgets, kFixedLeft[i], kFixedButtons[i].top, kFixedRight[i], kFixedButtons[i].bottom,
                  kFixedButtons[i].id, kFixedButtons[i].caption);

    // Menu 0 is the pitcher's options, 1 the alignment, 2 the offense and 3 a mere Continue. Any
    // other value leaves the fixed buttons alone.
    switch (m_decisionMenu) {
    case 0:
        AddButton(m_widgets, 1, 200, 120, 224, OPT_PITCH, "Pitch");
        AddButton(m_widgets, 1, 225, 120, 249, OPT_PITCH_AROUND, "Pitch Around");
        AddButton(m_widgets, 1, 250, 120, 274, OPT_INTENTIONAL_WALK, "Intentional BB");
        if (m_runnerOnFirst || m_runnerOnSecond) AddButton(m_widgets, 1, 275, 120, 299, OPT_HOLD_RUNNER, "Hold Runner");
        break;
    case 1:
        for (const MenuButton& b : kAlignmentMenu) AddButton(m_widgets, 1, b.top, 120, b.bottom, b.id, b.caption);
        break;
    case 2: {
        int y = 200;
        // Takes the next free place from y = 200 down, so options that are not offered leave no
        // gaps.
        auto stack = [&](int id, const char* caption) {
            AddButton(m_widgets, 1, y, 120, y + 24, id, caption);
            y += 25;
        };
        // With two strikes Swing Away is the only play left; each of the others asks for this
        // flag.
        const bool early = m_strikes < 2;
        stack(OPT_SWING_AWAY, "Swing Away");
        if (early && !BasesLoaded()) stack(OPT_BUNT, "Bunt");
        if (early && !BasesEmpty() && !m_hitAndRunOn) stack(OPT_HIT_AND_RUN, "Hit & Run");
        // A steal needs a free base ahead and no earlier try noted in m_stealTried. With runners
        // on first and third, Steal 2nd is offered, but neither Steal 3rd nor the double steal,
        // which both need a runner on second.
        if (early && m_runnerOnFirst && !m_runnerOnSecond && !m_stealTried) stack(OPT_STEAL_SECOND, "Steal 2nd");
        if (early && m_runnerOnSecond && !m_runnerOnThird && !m_stealTried) stack(OPT_STEAL_THIRD, "Steal 3rd");
        if (early && m_runnerOnFirst && m_runnerOnSecond && !m_runnerOnThird && !m_stealTried)
            stack(OPT_DOUBLE_STEAL, "Double Steal");
        // Needs only a runner on third and fewer than two outs, so with the bases loaded it is
        // offered although the plain bunt is not.
        if (early && m_runnerOnThird && m_outs < 2) stack(OPT_SQUEEZE, "Squeeze Bunt");
        y += 5;
        // Offered only when the defense is under human control too, since otherwise no pitching
        // menu was shown to go back to.
        if (m_humanDefense[m_fieldingSide]) AddButton(m_widgets, 1, y, 120, y + 24, 38, "Back to Pitch");
        break;
    }
    // Reuses the id of Pitch merely to end the menu; AskContinue ignores the result.
    case 3: AddButton(m_widgets, 1, 200, 120, 224, OPT_PITCH, "Continue"); break;
    default: break;
    }

    SelectFontIndex(5);
    SetTextColorIndex(7);
    SetTextAlignment(0);
    // Only menus 2 and 3 show the alignment. In menu 1 it is still being chosen, and the last
    // button there covers this place.
    if (m_decisionMenu > 1) {
        for (const AlignmentName& a : kAlignmentNames)
            if (a.id == m_alignment) DrawShadowText(10, 345, a.text);
    }

    // The batting team's lineup.
    CTeam* batting = m_teams[m_battingSide];
    SetTextColorIndex(6);
    DrawTextAt(10, 365, GameTeamName(batting) + " Lineup :");
    g_colorIndex = 11;
    FillRectangle(10, 390, 250, 590);
    g_colorIndex = 1;
    for (int y = 410; y <= 570; y += 20) DrawLine(10, y, 250, y);
    SelectFontIndex(7);
    SetTextColorIndex(0);
    DrawTextAt(20, 392, "Name                 Pos B   Avg  HR  Rbi");
    for (int i = 0; i < 9 && batting; ++i) {
        const int y = 412 + 20 * i;
        SetTextAlignment(0);
        SetTextColorIndex(2);
        DrawTextAt(12, y, IntToText(i + 1) + ")");
        // Player id 0 marks an empty spot. Such a spot, like one whose player is not found on the
        // team, keeps its number but gets no further text.
        CPlayer* p = batting->m_battingOrder[i].m_playerId ? batting->FindPlayer(batting->m_battingOrder[i].m_playerId)
                                                           : nullptr;
        if (!p) continue;
        // The spot now at bat stands out in red.
        SetTextColorIndex(i == m_battingSpot[m_battingSide] ? 2 : 0);
        DrawTextAt(27, y, ShortName(p));
        SetTextColorIndex(3);
        DrawTextAt(120, y, PositionAbbrev(batting->m_battingOrder[i].m_position));
        SetTextColorIndex(0);
        DrawTextAt(146, y, BatsLetter(p));
        SetTextAlignment(2);
        SetTextColorIndex(1);
        DrawTextAt(190, y, Fixed3(p->m_seasonBatting.m_average));
        DrawTextAt(215, y, IntToText(p->m_seasonBatting.m_homeRuns));
        DrawTextAt(240, y, IntToText(p->m_seasonBatting.m_rbi));
    }

    // The batter's panel.
    SetTextAlignment(0);
    SelectFontIndex(7);
    g_colorIndex = 1;
    FillRectangle(620, 390, 795, 590);
    g_colorIndex = 4;
    DrawLine(620, 405, 795, 405);
    DrawLine(620, 422, 795, 422);
    DrawLine(735, 422, 735, 590);
    DrawFrame(620, 390, 795, 590);
    SetTextColorIndex(100);
    DrawTextAt(630, 390, "Batter Stats & Ratings :");
    CPlayer* b = m_batter;
    // The frame and labels are drawn even without a batter; only the values depend on him.
    if (b) {
        SetTextAlignment(6);
        DrawTextAt(705, 405, b->FirstName() + " " + b->LastName() + "  (" + BatsLetter(b) + ")");
    }
    SetTextAlignment(0);
    SelectFontIndex(9);
    SetTextColorIndex(6);
    DrawTextAt(651, 425, IntToText(g_league->m_year));
    SetTextColorIndex(7);
    // The heading of the reference column: the season before, or "Real" in replay mode. The values
    // below come from m_referenceBatting in both cases.
    DrawTextAt(682, 425, g_league->m_replayMode ? CString("Real") : IntToText(g_league->m_year - 1));
    SetTextColorIndex(4);
    DrawTextAt(720, 425, "G");
    // The rows are tied to the labels by number alone: the cases of seasonRow follow kRowLabels,
    // and the grades array follows the first eight of kRatingLabels. Row r lies at y = 440 + 15 *
    // r, so OBP, row 8, is at 560.
    static const char* const kRowLabels[] = {"AVG", "AB", "H", "2B", "3B", "HR", "RBI", "SB", "OBP", "SLG"};
    static const char* const kRatingLabels[] = {"H", "2B", "3B", "HR", "BB", "K", "H vL", "H vR", "BS:", "BH:"};
    SelectFontIndex(7);
    SetTextColorIndex(100);
    for (int r = 0; r < 10; ++r) DrawTextAt(622, 440 + 15 * r, kRowLabels[r]);
    if (b) {
        auto seasonRow = [](const CSeasonBatting& s, int r) -> CString {
            switch (r) {
            case 0: return Fixed3(s.m_average);
            case 1: return IntToText(s.m_atBats);
            case 2: return IntToText(s.m_hits);
            case 3: return IntToText(s.m_doubles);
            case 4: return IntToText(s.m_triples);
            case 5: return IntToText(s.m_homeRuns);
            case 6: return IntToText(s.m_rbi);
            case 7: return IntToText(s.m_stolenBases);
            case 8: return Fixed3(s.m_onBasePct);
            default: return Fixed3(s.m_sluggingPct);
            }
        };
        SetTextAlignment(2);
        for (int r = 0; r < 10; ++r) {
            SetTextColorIndex(6);
            DrawTextAt(680, 440 + 15 * r, seasonRow(b->m_seasonBatting, r));
            SetTextColorIndex(7);
            DrawTextAt(710, 440 + 15 * r, seasonRow(b->m_referenceBatting, r));
        }
        const CBattingLine& g = b->m_gameBatting;
        // Game values exist for rows 1 to 7 only; the three averages have none. The index is
        // therefore one less than the row: RBI is row 6 and gameValues[5].
        const int gameValues[7] = {g.m_atBats, g.m_hits, g.m_doubles, g.m_triples, g.m_homeRuns, g.m_rbi, g.m_stolenBases};
        SetTextColorIndex(4);
        for (int r = 1; r <= 7; ++r) DrawTextAt(730, 440 + 15 * r, IntToText(gameValues[r - 1]));
    }
    SetTextAlignment(0);
    SetTextColorIndex(6);
    DrawTextAt(740, 425, "Ratings :");
    SetTextColorIndex(100);
    for (int r = 0; r < 10; ++r) DrawTextAt(740, 440 + 15 * r, kRatingLabels[r]);
    if (b) {
        SetTextAlignment(2);
        const uint8_t* overall = b->m_battingGrades[CPlayer::GRADES_OVERALL];
        // The first six come from the overall grades; the last two are the average grade against
        // left-handed and right-handed pitchers. The two bunt ratings follow separately because
        // they are shown as letters.
        const int grades[8] = {overall[CPlayer::RATING_AVG],
                               overall[CPlayer::RATING_2B],
                               overall[CPlayer::RATING_3B],
                               overall[CPlayer::RATING_HR],
                               overall[CPlayer::RATING_BB],
                               overall[CPlayer::RATING_K],
                               b->m_battingGrades[CPlayer::GRADES_VS_LEFT][CPlayer::RATING_AVG],
                               b->m_battingGrades[CPlayer::GRADES_VS_RIGHT][CPlayer::RATING_AVG]};
        for (int r = 0; r < 8; ++r) DrawRatingValue(785, 440 + 15 * r, grades[r]);
        SetTextColorIndex(6);
        DrawTextAt(785, 440 + 15 * 8, GradeLetter(b->m_sacrificeBunt));
        DrawTextAt(785, 440 + 15 * 9, GradeLetter(b->m_buntForHit));
    }

    // The batter's tag, on the side of the plate he bats from.
    if (b) {
        // A switch hitter stands opposite the pitcher's arm: on the right-handed side, x = 310,
        // against a left-hander, otherwise at 480. With no pitcher set he also goes to 480.
        const bool right = b->m_bats == 'R' || (b->m_bats == 'S' && m_pitcher && m_pitcher->m_throws == 'L');
        const int left = right ? 310 : 480;
        BlitSurface(g_bmpFieldb1, left, 479, 120, 20, 1000);
        SelectFontIndex(9);
        SetTextAlignment(6);
        SetTextColorIndex(0);
        DrawTextAt(left + 60, 482, ShortName(b));
    }

    // The fielders.
    CTeam* fielding = m_teams[m_fieldingSide];
    for (const FielderTag& tag : kFielderTags) {
        // m_fielders counts from 0, so a position is reduced by one; its first entry is the
        // pitcher. An unfilled position gets no tag.
        CPlayer* f = fielding ? fielding->m_fielders[tag.position - 1] : nullptr;
        if (!f) continue;
        const bool outfielder = tag.position >= POS_LF;
        if (outfielder)
            BlitSurface(g_bmpSchedb1, tag.x - 70, tag.y - 3, 145, 35, 1000);
        else
            BlitSurface(g_bmpSchedb1, tag.x - 60, tag.y - 3, 120, 35, 1000);
        SelectFontIndex(9);
        SetTextAlignment(6);
        SetTextColorIndex(0);
        DrawTextAt(tag.x, tag.y, PositionAbbrev(tag.position) + " " + ShortName(f));
        SetTextColorIndex(1);
        // Unlike m_fielders, the rating and percentage arrays are indexed by the position itself,
        // without taking one off.
        const CString range = GradeLetter(f->m_positionRatings[tag.position]);
        const CString pct = Fixed3(f->m_positionFieldingPct[tag.position]);
        CString line;
        if (tag.position == POS_C)
            line = "Arm: " + GradeLetter(f->m_catcherArm) + "  PB: " + IntToText(f->m_passedBalls);
        else if (outfielder)
            line = "Rng: " + range + "  Arm: " + GradeLetter(f->m_outfieldArm) + "  E: " + pct;
        else
            line = "Range: " + range + "   E: " + pct;
        DrawTextAt(tag.x, tag.y + 15, line);
    }

    // The pitcher.
    CPlayer* pitcher = fielding ? fielding->m_fielders[0] : nullptr;
    if (pitcher) {
        BlitSurface(g_bmpSchedb1, 370, 337, 160, 50, 1000);
        SelectFontIndex(9);
        SetTextAlignment(6);
        // Red once the count has passed the limit; a pitcher exactly at his limit is still shown
        // in the normal colour.
        SetTextColorIndex(pitcher->m_pitchCount > pitcher->m_pitchLimit ? 2 : 0);
        DrawTextAt(450, 340, CString(pitcher->m_throws ? pitcher->m_throws : ' ', 1) + "   " + pitcher->FirstName() + " " +
                                 pitcher->LastName());
        SetTextColorIndex(1);
        // Pitches thrown, then strikes among them: 45 pitches with 30 strikes read "45/30".
        DrawTextAt(450, 355, "ERA: " + FormatFixed(pitcher->m_seasonPitching.m_era, 2) +
                                 ", Pitches: " + IntToText(pitcher->m_pitchCount) + "/" +
                                 IntToText(pitcher->m_strikesThrown));
        // Innings are written with the thirds after the point, not as a decimal fraction: 5
        // innings and 2 thirds read "5.2".
        DrawTextAt(450, 370, "K: " + IntToText(pitcher->m_gamePitching.m_strikeouts) +
                                 ", BB: " + IntToText(pitcher->m_gamePitching.m_walks) +
                                 ", IP: " + IntToText(pitcher->m_gamePitching.m_innings) + "." +
                                 IntToText(pitcher->m_gamePitching.m_thirds));
    }

    // The runners: first, third, second.
    struct RunnerTag {
        CPlayer* runner;
        int x;
        int y;
    };
    // Each tag is centred on x. The click areas in PlayerAtMouse repeat these places as plain
    // numbers, so both have to change together.
    const RunnerTag runners[3] = {{m_runnerOnFirst, 655, 325}, {m_runnerOnThird, 255, 330}, {m_runnerOnSecond, 450, 230}};
    for (const RunnerTag& r : runners) {
        if (!r.runner) continue;
        BlitSurface(g_bmpFieldb1, r.x - 60, r.y - 3, 120, 35, 1000);
        SelectFontIndex(9);
        SetTextAlignment(6);
        SetTextColorIndex(0);
        DrawTextAt(r.x, r.y, ShortName(r.runner));
        SetTextColorIndex(1);
        DrawTextAt(r.x, r.y + 15, "Sp: " + GradeLetter(r.runner->m_speed) + "  Sta: " + GradeLetter(r.runner->m_stealing) +
                                      "  SB: " + IntToText(r.runner->m_seasonBatting.m_stolenBases));
    }

    // Has to come before the back buffer is presented, or the new screen would appear without its
    // score.
    DrawLineScore();
    PresentBackBuffer();

    // Index 6 is the first menu button, so Enter takes the menu's first option. Without a menu the
    // focus falls on the first fixed button.
    if (m_widgets.GetSize() > 6) {
        m_focusIndex = 6;
    } else {
        m_focusIndex = 0;
    }
    m_widgets[m_focusIndex]->ShowFocus();
    ShowMouse();
}

// Draws into the picture that DrawGameScreen is building and presents nothing itself. Index 0 of
// each pair of values is the away team on the upper row, index 1 the home team below.
void CGame::DrawLineScore() {
    BlitSurface(g_bmpScoreb, 230, 1, 405, 50, 1000);
    SetTextAlignment(2);
    SelectFontIndex(7);
    SetTextColorIndex(100);
    DrawTextAt(330, 17, GameTeamName(m_teams[0]));
    DrawTextAt(330, 33, GameTeamName(m_teams[1]));
    // Nine innings fit, so from the tenth on the window slides: in inning 11 it starts at 3 and
    // shows 3 to 11.
    const int first = m_inning <= 9 ? 1 : m_inning - 8;
    SetTextColorIndex(6);
    for (int k = 0; k < 9; ++k) DrawTextAt(350 + 20 * k, 1, IntToText(first + k));
    for (int i = first; i <= m_inning; ++i) {
        const int x = 350 + 20 * (i - first);
        const bool current = i == m_inning;
        const int awayRuns = m_inningRuns[i][0];
        const int homeRuns = m_inningRuns[i][1];
        // A scoreless half in progress stays blank instead of showing 0. While the away team bats,
        // the home cell is blank too, so the whole column can be skipped.
        if (current && m_battingSide == 0 && awayRuns == 0) continue;
        SetTextColorIndex(current && m_battingSide == 0 ? 6 : 100);
        DrawTextAt(x, 17, IntToText(awayRuns));
        // The home cell of the current inning is filled only once the home team is batting and has
        // scored; in earlier innings a 0 is written.
        if (current && (m_battingSide == 0 || homeRuns == 0)) continue;
        SetTextColorIndex(current && m_battingSide == 1 ? 6 : 100);
        DrawTextAt(x, 33, IntToText(homeRuns));
    }
    static const char* const kTotals[3] = {"R", "H", "E"};
    for (int k = 0; k < 3; ++k) {
        const int x = 530 + 20 * k;
        const int* values = k == 0 ? m_runs : (k == 1 ? m_hits : m_errors);
        SetTextColorIndex(6);
        DrawTextAt(x, 1, kTotals[k]);
        SetTextColorIndex(100);
        DrawTextAt(x, 17, IntToText(values[0]));
        DrawTextAt(x, 33, IntToText(values[1]));
    }
    static const char* const kCount[3] = {"B", "S", "O"};
    const int countValues[3] = {m_balls, m_strikes, m_outs};
    const int countX[3] = {590, 605, 620};
    for (int k = 0; k < 3; ++k) {
        SetTextColorIndex(6);
        DrawTextAt(countX[k], 1, kCount[k]);
        SetTextColorIndex(100);
        DrawTextAt(countX[k], 17, IntToText(countValues[k]));
    }
}

// Finds whose row or tag lies under the mouse, or null for none. The areas follow the places used
// in DrawGameScreen, and the first match wins. RunGameScreen asks only after a click that hit no
// button.
CPlayer* CGame::PlayerAtMouse() {
    const int mx = MouseX();
    const int my = MouseY();
    // The borders are excluded: y = 430 lies between the first two lineup rows and belongs to
    // neither.
    auto inside = [mx, my](int a, int b, int c, int d) { return a < mx && mx < b && c < my && my < d; };
    CTeam* batting = m_teams[m_battingSide];
    for (int i = 0; i < 9 && batting; ++i) {
        if (inside(10, 250, 410 + 20 * i, 430 + 20 * i)) {
            const int id = batting->m_battingOrder[i].m_playerId;
            // An empty spot ends the search with null, so a click on it does nothing.
            return id ? batting->FindPlayer(id) : nullptr;
        }
    }
    // Both sides of the plate count, whichever one the batter's tag is on.
    if (inside(310, 430, 479, 499) || inside(480, 600, 479, 499)) return m_batter;
    CTeam* fielding = m_teams[m_fieldingSide];
    for (const FielderTag& tag : kFielderTags) {
        if (inside(tag.x - 60, tag.x + 60, tag.y - 3, tag.y + 32)) return fielding ? fielding->m_fielders[tag.position - 1] : nullptr;
    }
    if (inside(390, 510, 337, 387)) return m_pitcher;
    // A base counts only while it is occupied. The numbers are the runner's tag worked out: 655 -
    // 60 to 655 + 60 across, and 325 - 3 to 325 + 32 down.
    if (m_runnerOnFirst && inside(595, 715, 322, 357)) return m_runnerOnFirst;
    if (m_runnerOnThird && inside(195, 315, 327, 362)) return m_runnerOnThird;
    if (m_runnerOnSecond && inside(390, 510, 227, 262)) return m_runnerOnSecond;
    return nullptr;
}
