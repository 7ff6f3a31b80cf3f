// The two ratings tabs and the contract tab.

#include "data/League.h"
#include "data/Player.h"
#include "playerscreen/PlayerScreen.h"
#include "playerscreen/PlayerScreenText.h"
#include "ui/helpers/Helpers.h"
#include "ui/helpers/NameTables.h"
#include "ui/toolkit/Display.h"
#include "ui/toolkit/Drawing.h"

// Draws one icon per grade point, with the picture changing after 2, 5 and 8. A grade of 7 gives
// two of g_bmpRat1, three of g_bmpRat2 and two of g_bmpRat3. Grades above 10 stop at ten icons,
// and zero or less draws none. Icons are 30 wide but only 15 apart, so each overlaps the one
// before, and a full row is 165 pixels wide.
void DrawRatingIcons(int x, int y, int grade) {
    for (int i = 1; i <= grade && i <= 10; ++i) {
        CSurface* icon = i <= 2 ? g_bmpRat1 : i <= 5 ? g_bmpRat2 : i <= 8 ? g_bmpRat3 : g_bmpRat4;
        BlitSurface(icon, x + 15 * (i - 1), y, 30, 30, 0);
    }
}

namespace {

// Entries of a block of grades, in the order of the rows of the tabs.
enum { K_AVG = 0, K_2B = 1, K_3B = 2, K_HR = 3, K_K = 4, K_BB = 5 };

// The pitching grades: the ERA grade, then overall, vs right and vs left
// blocks of six.
constexpr int kPitchOverall = 1;
constexpr int kPitchVsRight = 7;
constexpr int kPitchVsLeft = 14;

// Takes the bottom as a y position, unlike Panel, which takes a height. The colour for each
// drawing call goes through the global g_colorIndex, which is left at 10 afterwards.
void RatingBox(int top, int bottom) {
    g_colorIndex = 1;
    FillRectangle(5, top, 790, bottom);
    g_colorIndex = 10;
    ::DrawFrame(5, top, 790, bottom);
}

}  // namespace

// One row of a ratings tab. The k field picks the entry within a block of grades and need not
// follow the order on screen: Taking Walks comes before Avoiding K`s although its k is higher.
// Each row uses three button ids from firstId on, so rows must be at least three ids apart.
struct RatingRow {
    const char* label;
    int top;
    int bottom;
    int y;
    int k;
    int firstId;
};

// Draws the box first, since its fill would cover the text, then three groups of icons with their
// number to the right. Ten icons from x 150 end at 315, just before the number at 320; the groups
// at 360 and 570 work the same way.
static void DrawRatingRow(CPlayerScreen& screen, const RatingRow& row, int overall, int vsLeft, int vsRight,
                          int talent, void (*addButton)(CPlayerScreen&, int, int, int, int, int, const CString&)) {
    RatingBox(row.top, row.bottom);
    // Font 5 is selected here because the next TextStyle call passes 0 and so keeps the current
    // font.
    SelectFontIndex(5);
    TextStyle(100, 0, TA_LEFT);
    ScreenShadowText(10, row.y, row.label);
    ScreenShadowText(10, row.y + 25, "Talent : ");
    TextStyle(6, 6, TA_LEFT);
    ScreenShadowText(150, row.y + 28, QualityWord(talent));
    TextStyle(6, 2, TA_LEFT);
    ScreenShadowText(320, row.y, IntToText(overall));
    ScreenShadowText(530, row.y, IntToText(vsLeft));
    ScreenShadowText(740, row.y, IntToText(vsRight));
    DrawRatingIcons(150, row.y, overall);
    DrawRatingIcons(360, row.y, vsLeft);
    DrawRatingIcons(570, row.y, vsRight);
    // In editor mode buttons are laid over the two split numbers and the talent caption, with ids
    // firstId, firstId + 1 and firstId + 2. The overall number gets no button.
    if (screen.m_editorOn) {
        addButton(screen, 530, row.y, 560, row.y + 30, row.firstId, IntToText(vsLeft));
        addButton(screen, 740, row.y, 770, row.y + 30, row.firstId + 1, IntToText(vsRight));
        addButton(screen, 10, row.y + 25, 100, row.y + 45, row.firstId + 2, "Talent :");
    }
    SetTextAlignment(TA_LEFT);
}

// A free function, so that DrawRatingRow can receive it as a plain function pointer. The new
// button is handed to m_buttons and no other pointer to it is kept here.
static void AddScreenButton(CPlayerScreen& screen, int l, int t, int r, int b, int id, const CString& caption) {
    screen.m_buttons.Add(new CButton(l, t, r, b, id, 0, caption));
}

void CPlayerScreen::DrawBattingRatingsTab() {
    const CPlayer* p = m_player;
    TextStyle(0, 1, TA_LEFT);
    ScreenText(320, 15, "Batting ratings");
    static const RatingRow kRows[] = {
        {"Getting Hits :", 55, 130, 80, K_AVG, 140},      {"Hitting Doubles :", 140, 200, 150, K_2B, 143},
        {"Hitting Triples :", 210, 270, 220, K_3B, 146},  {"Hitting Homeruns :", 280, 340, 290, K_HR, 149},
        {"Taking Walks :", 350, 410, 360, K_BB, 152},     {"Avoiding K`s :", 420, 480, 430, K_K, 155},
    };
    // The column headings lie inside the first row's box, which is taller for that reason (55 to
    // 130). They can only be drawn after DrawRatingRow has filled that box.
    bool first = true;
    for (const RatingRow& row : kRows) {
        DrawRatingRow(*this, row, p->m_battingGrades[CPlayer::GRADES_OVERALL][row.k],
                      p->m_battingGrades[CPlayer::GRADES_VS_LEFT][row.k],
                      p->m_battingGrades[CPlayer::GRADES_VS_RIGHT][row.k], p->m_battingLevels[row.k], AddScreenButton);
        if (first) {
            TextStyle(100, 5, TA_LEFT);
            ScreenShadowText(200, 55, "Overall");
            ScreenShadowText(405, 55, "vs. LHP");
            ScreenShadowText(615, 55, "vs. RHP");
            first = false;
        }
    }
    // This is a single rating value, not a grade, so it has no icons, splits or talent word. Its
    // button id 158 follows the last row's 155 to 157.
    RatingBox(490, 550);
    TextStyle(100, 5, TA_LEFT);
    ScreenShadowText(10, 510, "Getting HBP :");
    TextStyle(6, 5, TA_LEFT);
    ScreenShadowText(150, 510, IntToText(p->m_battingRatings[CPlayer::RATINGS_OVERALL].m_hitByPitch));
    if (m_editorOn) AddButton(10, 510, 140, 533, 158, "Getting HBP :");
}

void CPlayerScreen::DrawPitchingRatingsTab() {
    const CPlayer* p = m_player;
    TextStyle(0, 1, TA_LEFT);
    ScreenText(320, 15, "Pitching ratings");
    // Entry 0 of the grades stands outside the blocks and has no left or right values, so this row
    // is drawn by hand. Its box also holds the column headings, so no first-row check is needed in
    // the loop below.
    RatingBox(55, 130);
    TextStyle(100, 5, TA_LEFT);
    ScreenShadowText(10, 80, "Avoiding Runs :");
    ScreenShadowText(300, 55, "Overall");
    ScreenShadowText(505, 55, "vs. LHB");
    ScreenShadowText(715, 55, "vs. RHB");
    TextStyle(6, 2, TA_LEFT);
    ScreenShadowText(320, 80, IntToText(p->m_pitchingGrades[0]));
    DrawRatingIcons(150, 80, p->m_pitchingGrades[0]);

    static const RatingRow kRows[] = {
        {"Avoiding Hits :", 140, 200, 150, K_AVG, 160},       {"Avoiding Doubles:", 210, 270, 220, K_2B, 163},
        {"Avoiding Homeruns :", 280, 340, 290, K_HR, 166},    {"Avoiding Walks :", 350, 410, 360, K_BB, 169},
        {"Getting K`s :", 420, 480, 430, K_K, 172},
    };
    // A grade is found by adding the row's k to the start of a block: the overall grade for
    // Avoiding Homeruns is entry 1 + 3 = 4. Triples have no row on this tab.
    for (const RatingRow& row : kRows)
        DrawRatingRow(*this, row, p->m_pitchingGrades[kPitchOverall + row.k], p->m_pitchingGrades[kPitchVsLeft + row.k],
                      p->m_pitchingGrades[kPitchVsRight + row.k], p->m_pitchingLevels[row.k], AddScreenButton);

    const CPitchingLine& left = p->m_pitchingRatings[CPlayer::RATINGS_VS_LEFT];
    RatingBox(490, 550);
    TextStyle(100, 5, TA_LEFT);
    ScreenShadowText(10, 510, "Hitting Batters :");
    ScreenShadowText(200, 510, "Wild Pitches :");
    ScreenShadowText(350, 510, "Balks :");
    TextStyle(6, 5, TA_LEFT);
    ScreenShadowText(150, 510, IntToText(left.m_hitBatsmen));
    ScreenShadowText(320, 510, IntToText(left.m_wildPitches));
    ScreenShadowText(450, 510, IntToText(left.m_balks));
    if (m_editorOn) {
        AddButton(10, 510, 140, 533, 175, "Hitting Batters :");
        AddButton(200, 510, 310, 533, 176, "Wild Pitches :");
        AddButton(350, 510, 440, 533, 177, "Balks :");
    }
}

// The scouting report button comes before the early return, so it is offered for free agents as
// well.
void CPlayerScreen::DrawContractTab() {
    const CPlayer* p = m_player;
    AddButton(270, 150, 530, 180, ID_SCOUTING_REPORT, "View Scouting Report");
    TextStyle(0, 1, TA_LEFT);
    ScreenText(320, 15, "Contract info");
    Panel(250, 200, 300, 120);
    TextStyle(6, 9, TA_LEFT);
    ScreenShadowText(260, 210, "Contract Type :");
    const bool draftRunning = g_league && g_league->m_draftInProgress;
    // While a draft is in progress a free agent does not stop here but goes on to the contract
    // lines below.
    if (p->m_isFreeAgent && !draftRunning) {
        TextStyle(100, 9, TA_LEFT);
        ScreenShadowText(380, 210, "NONE");
        return;
    }
    // The trailing underscore is needed because signed is a C++ keyword.
    const bool signed_ = p->m_contract.m_bigLeague != 0;
    TextStyle(100, 9, TA_LEFT);
    ScreenShadowText(380, 210, signed_ ? "Big League Contract" : "Minor League Contract");
    if (signed_) {
        TextStyle(6, 9, TA_LEFT);
        ScreenShadowText(260, 230, "Yearly Salary :");
        TextStyle(100, 9, TA_LEFT);
        ScreenShadowText(380, 230, "$ " + FormatThousands(p->m_contract.m_salary));
        TextStyle(6, 9, TA_LEFT);
        ScreenShadowText(260, 250, "Signed Through :");
        TextStyle(100, 9, TA_LEFT);
        // The current season counts as the first contract year: in 2005, three years run through
        // 2007.
        ScreenShadowText(380, 250, IntToText((g_league ? g_league->m_year : 0) + p->m_contract.m_years - 1));
    }
    // An extension can be offered only on a big league contract, with no extension agreed yet,
    // outside the free agency period and with a team set. A salary of 0 marks that there is no
    // extension, so the button and the extension panel below never appear together.
    const bool periodOpen = g_league && g_league->m_freeAgencyOpen;
    if (signed_ && p->m_extension.m_salary == 0 && !periodOpen && m_team)
        AddButton(270, 280, 530, 305, ID_OFFER_EXTENSION, "Offer Extention");
    if (p->m_extension.m_salary > 0) {
        Panel(250, 350, 300, 80);
        TextStyle(6, 9, TA_LEFT);
        ScreenShadowText(370, 350, "EXTENSION :");
        ScreenShadowText(260, 380, "Yearly Salary :");
        TextStyle(100, 9, TA_LEFT);
        ScreenShadowText(380, 380, "$ " + FormatThousands(p->m_extension.m_salary));
        TextStyle(6, 9, TA_LEFT);
        ScreenShadowText(260, 400, "Number of Years :");
        TextStyle(100, 9, TA_LEFT);
        ScreenShadowText(380, 400, IntToText(p->m_extension.m_years));
    }
}
