/*
 * Edits the pitching staff of one team: who fills the 17 spots, the size of the rotation and the
 * next starter. The screen numbers its spots from 1 to 17, while the team stores players by slot;
 * SlotOfSpot translates, and the methods that read or write m_pitchingStaff go through it. Run
 * hands callbacks to RunSpotEditing, which calls back into these methods, and their changes go
 * straight into the team.
 */
#include "team/PitchingStaffScreen.h"

#include <cstdlib>

#include "data/Team.h"
#include "team/ComputerManager.h"
#include "platform/input/Messages.h"
#include "playerscreen/PlayerScreen.h"
#include "team/TeamListScreen.h"
#include "ui/Comparators.h"
#include "ui/PlayerList.h"
#include "ui/PlayerListColumns.h"
#include "ui/helpers/Helpers.h"
#include "ui/toolkit/Display.h"
#include "ui/toolkit/Drawing.h"
#include "ui/toolkit/MessageBox.h"
#include "ui/toolkit/Mouse.h"
#include "ui/toolkit/Screen.h"

namespace {

// Spot n (1..17): its staff slot and its row top. Slots 14 and 15 (the third
// and fourth setup men) are the computer manager's alone.
struct SpotPlace {
    int slot;
    int top;
};
// One entry more than there are spots, so a spot number is the index itself. Spot and slot part
// ways after the rotation: spot 6 is slot 18, spot 7 is slot 5, and spot 16 is slot 16 again.
const SpotPlace kSpotPlaces[CPitchingStaffScreen::kSpots + 1] = {
    {-1, 0},                                                   // no spot 0
    {0, 80},   {1, 100},  {2, 120},  {3, 140},  {4, 160},      // rotation
    {18, 205},                                                 // spot starter
    {5, 250},  {6, 270},  {7, 290},                            // mop-up
    {8, 335},  {9, 355},  {10, 375}, {11, 395},                // middle relief
    {12, 440}, {13, 460},                                      // setup
    {16, 505}, {17, 525},                                      // closers
};

// A box covers spots consecutive spots from firstSpot on. Its heading takes the first 20 pixels,
// so top + 20 must equal the first spot's top in kSpotPlaces, as with 60 and 80 for the rotation.
struct StaffBox {
    const char* heading;
    int top, bottom;
    int firstSpot, spots;
};
// Together the boxes cover spots 1 to 17 once each; a spot left out here would never be drawn.
const StaffBox kBoxes[] = {
    {"Starting Rotation", 60, 180, 1, 5}, {"Spot Starter", 185, 225, 6, 1},    {"Mopup Pitcher", 230, 310, 7, 3},
    {"Middle Reliever", 315, 415, 10, 4}, {"Setup Reliever", 420, 480, 14, 2}, {"Closer", 485, 545, 16, 2},
};

const ListViewButton kViews[] = {
    {12, "Pitching Stats", 10, 60, 110, 90, 3},  {15, "Pitching Stats 2", 110, 60, 230, 90, 4},
    {13, "Pitching Ratings", 230, 60, 340, 90, 6}, {10, "Batting Stats", 340, 60, 460, 90, 1},
    {14, "General Info", 460, 60, 563, 90, 7},
};
constexpr int kViewCount = sizeof(kViews) / sizeof(kViews[0]);

}  // namespace

// Gives -1 for a number that is no spot. Callers test for it before they index the staff.
int CPitchingStaffScreen::SlotOfSpot(int spot) {
    return spot >= 1 && spot <= kSpots ? kSpotPlaces[spot].slot : -1;
}

int CPitchingStaffScreen::SpotTop(int spot) { return spot >= 1 && spot <= kSpots ? kSpotPlaces[spot].top : 0; }

// The list comes before Draw, which reads it.
CPitchingStaffScreen::CPitchingStaffScreen(CTeam* team) : m_team(team) {
    m_spot = 1;
    m_spare = 0;
    RebuildPlayerList();
    Draw();
}

CPitchingStaffScreen::~CPitchingStaffScreen() {
    m_buttons.DeleteAll();
    delete m_playerList;
}

// Starts with a null pointer from the constructor, which delete accepts, and later replaces the
// list that is there.
void CPitchingStaffScreen::RebuildPlayerList() {
    delete m_playerList;
    m_playerList = new CPlayerList(10, 120, 610, 537, 7, m_team, 0, 0);
    m_playerList->m_mode = 3;
}

// Makes all the buttons anew after deleting the old ones, which puts the focus back on the first.
void CPitchingStaffScreen::Draw() {
    DrawTeamListScreenTop(m_team);
    m_buttons.DeleteAll();
    auto add = [this](int l, int t, int r, int b, int id, const CString& caption) {
        m_buttons.Add(new CButton(l, t, r, b, id, 0, caption));
    };
    add(1, 570, 150, 600, 1, "Insert Player");
    add(151, 570, 300, 600, 2, "Remove Player");
    add(301, 570, 450, 600, 3, "Auto Staff");
    add(451, 570, 600, 600, 4, "Next Starter");
    add(601, 570, 750, 600, 5, "Rotation Size");
    add(751, 570, 800, 600, ID_BACK, "Back");
    AddListViewButtons(m_buttons, kViews, kViewCount);
    add(10, 95, 285, 115, 8, "Reverse Order");
    add(286, 95, 563, 115, 9, SeasonToggleCaption(*m_playerList));
    AddTeamListHeaders(m_buttons, *m_playerList);
    // The strip with rotation size and next starter is painted here and not in DrawStaffPanel, so
    // the commands that step either number call Draw.
    g_colorIndex = 4;
    FillRectangle(10, 520, 562, 555);
    SelectFontIndex(1);
    SetTextColorIndex(0);
    SetTextAlignment(6);
    DrawTextAt(150, 528, "Rotationsize :  " + IntToText(m_team->m_rotationSize) + "         Next Starter : " +
                             IntToText(m_team->m_nextStarter));
    SetTextAlignment(0);
    m_buttons[0]->ShowFocus();
    m_focus = 0;
    ShowMouse();
    m_playerList->Draw();
    RedrawTeamListHeaders(m_buttons, *m_playerList);
    DrawStaffPanel();
    PresentBackBuffer();
}

// Repaints the boxes at the right alone, without touching the buttons or the list.
void CPitchingStaffScreen::DrawStaffPanel() {
    HideMouse();
    SelectFontIndex(1);
    SetTextAlignment(0);
    for (const StaffBox& box : kBoxes) {
        g_colorIndex = 4;
        FillRectangle(605, box.top, 795, box.bottom);
        g_colorIndex = 1;
        DrawFrame(605, box.top, 795, box.bottom);
        for (int i = 0; i < box.spots; ++i) {
            const int top = SpotTop(box.firstSpot + i);
            DrawLine(605, top, 795, top);
        }
        SetTextColorIndex(2);
        DrawTextAt(620, box.top, box.heading);
        for (int i = 0; i < box.spots; ++i) {
            const int spot = box.firstSpot + i;
            const CPlayer* p = m_team->FindPlayer(SpotPlayerId(spot));
            // An empty spot keeps its line but shows no text, not even a number.
            if (!p) continue;
            const CString who = HandLetter(p->m_throws) + "  " + ShortPlayerName(p);
            SetTextColorIndex(0);
            // The spot starter is alone in his box, so he gets his start percentage in place of a
            // number. Other spots are numbered within their box: spot 8, the second mop-up spot,
            // reads 2).
            if (spot == 6)
                DrawTextAt(610, SpotTop(spot), "    " + who + "  " + IntToText(m_team->m_spotStartPct) + "%");
            else
                DrawTextAt(610, SpotTop(spot), IntToText(i + 1) + ")  " + who);
        }
    }
    ShowMouse();
}

// The comparator is picked by column and by the season shown, so it has to be fetched anew for
// each sort.
void CPitchingStaffScreen::SortByColumn(int id) {
    SortTeamList(*m_playerList, id, PitchingStaffComparator(id, m_playerList->m_showReference != 0));
    RedrawTeamListHeaders(m_buttons, *m_playerList);
}

int CPitchingStaffScreen::ChooseSpot() { return ChoosePanelSpot(SpotTop, kSpots, m_spot); }

int CPitchingStaffScreen::SpotAtMouse() const { return SpotAtPointer(SpotTop, kSpots); }

// A number that is no spot, such as 0, gives player 0, the same value an empty slot holds.
int CPitchingStaffScreen::SpotPlayerId(int spot) const {
    const int slot = SlotOfSpot(spot);
    return slot < 0 ? 0 : m_team->m_pitchingStaff[slot];
}

// Overwrites the slot without looking for the player in other slots, so he keeps any spot he
// already has. The spot starter's spot also asks for his percentage; by then the player is already
// entered, so Esc there does not undo the assignment.
void CPitchingStaffScreen::AssignSpot(int spot, int playerId) {
    const int slot = SlotOfSpot(spot);
    if (slot < 0) return;
    m_team->m_pitchingStaff[slot] = static_cast<uint16_t>(playerId);
    if (spot != 6) return;
    // Kept as typed: the byte keeps the low eight bits of the number. Esc
    // keeps the old one.
    int pct = 0;
    if (InputWhole("Enter spot start pct. :", "(1-100)", pct)) m_team->m_spotStartPct = static_cast<uint8_t>(pct);
}

// Clearing the spot starter leaves his percentage stored; the panel just stops showing it while
// the spot has no player.
void CPitchingStaffScreen::ClearSpot(int spot) {
    const int slot = SlotOfSpot(spot);
    if (slot >= 0) m_team->m_pitchingStaff[slot] = 0;
}

// Redraws when RunPlayerScreenFor reports true; otherwise the screen is left as it stands.
void CPitchingStaffScreen::ShowPlayer(int playerId) {
    if (RunPlayerScreenFor(m_team, playerId)) Draw();
}

void CPitchingStaffScreen::FocusNext() { FocusNextButton(m_buttons, m_focus); }
void CPitchingStaffScreen::FocusPrev() { FocusPrevButton(m_buttons, m_focus); }
void CPitchingStaffScreen::PressFocused() { PressFocusedButton(m_buttons, m_focus); }
void CPitchingStaffScreen::CheckClick() { CheckClickButtons(m_buttons); }

void CPitchingStaffScreen::FocusNextSpot() { MoveSpotHighlight(SpotTop, kSpots, m_spot, m_spot + 1); }
void CPitchingStaffScreen::FocusPrevSpot() { MoveSpotHighlight(SpotTop, kSpots, m_spot, m_spot - 1); }

// The callbacks hold this, so the screen must live until RunSpotEditing returns. The command
// callback returns true for commands that change the team and false for those that concern the
// list.
void CPitchingStaffScreen::Run() {
    SpotEditing editing;
    // Passes the spot as it is, because SpotPlayerId takes a spot number here and not an array
    // index.
    editing.spotPlayerAtMouse = [this] { return SpotPlayerId(SpotAtMouse()); };
    editing.chooseSpot = [this] { return ChooseSpot(); };
    editing.insert = [this](int spot, int id) { AssignSpot(spot, id); };
    editing.clear = [this](int spot) { ClearSpot(spot); };
    editing.showPlayer = [this](int id) { ShowPlayer(id); };
    editing.draw = [this] { Draw(); };
    editing.command = [this](int command) {
        switch (command) {
        // The staff is filled first, then the list is built again from the team, and the panel
        // comes last so that it shows the new names.
        case 3:
            AutoPitchingStaff(m_team, 1);
            m_team->LoadOrganization();
            RebuildPlayerList();
            DrawStaffPanel();
            return true;
        case 4:
            // Steps past the end back to 1: with a rotation of 5, starter 5 becomes 6 and then 1.
            // A starter beyond a shortened rotation also returns to 1 here.
            if (++m_team->m_nextStarter > m_team->m_rotationSize) m_team->m_nextStarter = 1;
            Draw();
            return true;
        case 5:
            // kRotationSizes decides which size follows the present one; the cast fits the result
            // to the byte it is kept in.
            m_team->m_rotationSize = static_cast<uint8_t>(CTeam::kRotationSizes.Next(m_team->m_rotationSize));
            Draw();
            return true;
        default:
            // Whatever is left goes to the list: its views, order, season and column headers.
            HandleListCommand(command, *m_playerList, kViews, kViewCount, 139, [this](int id) { SortByColumn(id); },
                              [this] { Draw(); });
            return false;
        }
    };
    RunSpotEditing(m_team, m_buttons, m_focus, *m_playerList, editing);
}
