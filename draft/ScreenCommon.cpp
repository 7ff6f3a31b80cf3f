/*
 * Supplies what the draft area's list screens share: the background frame, positioned text, the
 * row of column headers and the comparator behind each header. Tables give the headers' captions,
 * ids and sizes, and AddDraftAreaHeaders lays out those that fit the list's mode from left to
 * right. A header's id is both the command its button sends and the key DraftAreaComparator turns
 * into a sort order, so the tables and the comparators must agree. The frame is painted off screen
 * first, and the caller presents the page once the rest is drawn.
 */
#include "draft/ScreenCommon.h"

#include "ui/toolkit/Display.h"
#include "ui/toolkit/Drawing.h"
#include "ui/toolkit/Mouse.h"

void DrawDraftAreaFrame() {
    // Leaves the mouse hidden and drawing directed off screen; the caller shows the mouse and
    // presents the buffer, as CFreeAgentRoundScreen::Draw does.
    HideMouse();
    BeginOffscreen();
    ResetColorIndex();
    BlitSurface(g_backgroundSurface, 0, 0, 800, 600, 1000);
    BlitSurface(g_bmpEcke, 0, 0, 300, 50, 0);
    BlitSurface(g_bmpEcke2, 301, 0, 499, 50, 1000);
    g_colorIndex = 100;
    DrawLine(0, 50, 800, 50);
    DrawLine(300, 0, 300, 50);
}

void DraftAreaText(int x, int y, const CString& text, int font, int color, bool centred, bool shadow) {
    // Alignment, font and colour are set on each call, so nothing left by earlier drawing affects
    // this text, but they stay set afterwards.
    SetTextAlignment(centred ? 6 : 0);
    SelectFontIndex(font);
    SetTextColorIndex(color);
    if (shadow) DrawShadowText(x, y, text);
    else DrawTextAt(x, y, text);
}

namespace {

struct Header {
    const char* caption;
    int id;
    // The width is what the button covers and the step is how far right the next one starts, so
    // they may differ. "Role" is 33 wide with a step of 30, and "DR" makes room with an inset of 3
    // and a width of 27. "DS" is 30 wide with a step of 44, leaving a gap of 14 before "P".
    int width;
    int step;
    int inset;  // the button starts this far right of x
};

const Header kTalentBatting[] = {{"Hits", 109, 60, 60, 0},    {"Doubles", 110, 60, 60, 0}, {"Triples", 111, 60, 60, 0},
                                 {"Homers", 112, 60, 60, 0},  {"Walks", 113, 60, 60, 0},   {"Strikeouts", 114, 70, 60, 0}};
const Header kTalentPitching[] = {{"Hits", 115, 60, 60, 0},  {"Doubles", 116, 60, 60, 0}, {"Homers", 117, 60, 60, 0},
                                  {"Walks", 118, 60, 60, 0}, {"Strikeouts", 119, 70, 60, 0}};
const Header kBattingRatings[] = {{"Avg", 70, 30, 30, 0},   {"2B", 71, 30, 30, 0},    {"3B", 72, 30, 30, 0},
                                  {"HR", 73, 30, 30, 0},    {"BB", 74, 30, 30, 0},    {"K", 75, 30, 30, 0},
                                  {"L Avg", 76, 45, 45, 0}, {"L HR", 77, 45, 45, 0},  {"R Avg", 78, 45, 45, 0},
                                  {"R HR", 79, 55, 55, 0}};
const Header kPitchingRatings[] = {{"Era", 80, 30, 30, 0},   {"Avg", 81, 30, 30, 0},  {"2B", 82, 30, 30, 0},
                                   {"HR", 83, 30, 30, 0},    {"BB", 84, 30, 30, 0},   {"K", 85, 30, 30, 0},
                                   {"L Avg", 86, 45, 45, 0}, {"L K", 87, 45, 45, 0},  {"R Avg", 88, 45, 45, 0},
                                   {"R K", 89, 55, 55, 0}};
const Header kGeneral[] = {{"Age", 90, 30, 30, 0}, {"Sp", 91, 30, 30, 0},  {"Sta", 92, 30, 30, 0}, {"BS", 93, 30, 30, 0},
                           {"BH", 94, 30, 30, 0},  {"Role", 95, 33, 30, 0}, {"DR", 96, 27, 30, 3},  {"DS", 97, 30, 44, 0},
                           {"P", 100, 11, 11, 0},  {"C", 101, 11, 11, 0},  {"1", 102, 11, 11, 0},  {"2", 103, 11, 11, 0},
                           {"3", 104, 11, 11, 0},  {"S", 105, 11, 11, 0},  {"L", 106, 11, 11, 0},  {"C", 107, 11, 11, 0},
                           {"R", 108, 11, 11, 0}};
// Columns appear in the order of the table, not of their ids: "Avg" has id 30 but stands before
// "HR" with 28. Moving an entry moves its header, so the list's own columns must keep the same
// order.
const Header kBattingStats[] = {{"Avg", 30, 30, 32, 0}, {"HR", 28, 30, 30, 0}, {"Rbi", 29, 30, 30, 0}, {"H", 25, 30, 30, 0},
                                {"2B", 26, 30, 30, 0},  {"3B", 27, 30, 30, 0}, {"AB", 24, 30, 30, 0},  {"R", 31, 30, 30, 0},
                                {"SB", 32, 30, 30, 0},  {"CS", 33, 30, 30, 0}, {"BB", 34, 30, 30, 0},  {"K", 35, 40, 40, 0}};
const Header kPitchingStats[] = {{"Era", 54, 30, 30, 0}, {"W", 51, 30, 30, 0},     {"L", 52, 30, 30, 0},
                                 {"S", 53, 30, 30, 0},   {"G", 50, 30, 30, 0},     {"IP", 55, 40, 40, 0},
                                 {"HA", 56, 30, 30, 0},  {"BB", 57, 30, 30, 0},    {"K", 58, 30, 30, 0},
                                 {"L Avg", 59, 45, 45, 0}, {"R Avg", 60, 45, 45, 0}};
const Header kHands[] = {{"B", 22, 23, 23, 0}, {"T", 23, 23, 23, 0}};

// Takes x by reference and leaves it after the last step, so the next table continues where this
// one ended.
template <size_t N>
void AddHeaders(CButtonArray& buttons, int& x, const Header (&headers)[N]) {
    for (const Header& h : headers) {
        buttons.Add(new CButton(x + h.inset, 150, x + h.inset + h.width, 170, h.id, 0, h.caption));
        x += h.step;
    }
}

}  // namespace

void AddDraftAreaHeaders(CButtonArray& buttons, int mode, bool freeAgency) {
    int x = 100;
    // Pitching ratings, and pitching talent on the draft screen, head the first column "Role" and
    // sort by id 95 instead of position's 20.
    const bool role = freeAgency ? mode == 6 : (mode == 9 || mode == 6);
    const Header first[] = {{role ? "Role" : "Pos", role ? 95 : 20, 30, 30, 0}, {"Name", 21, 100, 100, 0}};
    // Position and name take 130, so the next table starts at x 230. In the free-agent batting
    // view the statistics take 372 more, which puts the hands at 602.
    AddHeaders(buttons, x, first);
    if (!freeAgency || (mode != 1 && mode != 3)) AddHeaders(buttons, x, kHands);
    // A mode with no case gets no further columns.
    switch (mode) {
        case 1: AddHeaders(buttons, x, kBattingStats); break;
        case 3: AddHeaders(buttons, x, kPitchingStats); break;
        case 5: AddHeaders(buttons, x, kBattingRatings); break;
        case 6: AddHeaders(buttons, x, kPitchingRatings); break;
        case 7: AddHeaders(buttons, x, kGeneral); break;
        case 8: AddHeaders(buttons, x, kTalentBatting); break;
        case 9: AddHeaders(buttons, x, kTalentPitching); break;
        default: break;
    }
    // The statistics views of the free-agent list put the hands last.
    if (freeAgency && (mode == 1 || mode == 3)) AddHeaders(buttons, x, kHands);
}

void RedrawDraftAreaHeaders(CButtonArray& buttons) {
    // Headers are recognised only by their top edge of 150, the value AddHeaders gives them.
    // Another button placed at that height would be redrawn with them, and moving the row means
    // changing both places.
    for (int i = 0; i < buttons.GetSize(); ++i)
        if (buttons[i]->Top() == 150) buttons[i]->Draw();
}

#include "ui/Comparators.h"
#include "ui/PlayerListColumns.h"

CPlayerArray::Comparator DraftAreaComparator(int id, bool reference) {
    // Indexed by id less 109, so the order must follow the talent tables: 112, "Homers", gives
    // entry 3, and 115, the pitchers' "Hits", gives entry 6.
    static const CPlayerArray::Comparator kTalent[] = {
        LessByHitsTalent,         LessByDoublesTalent,         LessByTriplesTalent,         LessByHomeRunTalent,
        LessByWalkTalent,         LessByStrikeoutTalent,       LessByPitchingHitsTalent,    LessByPitchingDoublesTalent,
        LessByPitchingHomeRunTalent, LessByPitchingWalkTalent, LessByPitchingStrikeoutTalent};
    if (id == 22) return LessByBats;
    if (id == 23) return LessByThrows;
    if (id >= 109 && id <= 119) return kTalent[id - 109];
    // The remaining ids go to the general lookup, the only one here that takes the reference
    // season into account. A null result makes SortByColumn leave the rows alone.
    return ColumnComparator(id, reference);
}
