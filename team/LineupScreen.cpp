/*
 * Edits the four stored batting lineups of one team in place. Run fills a SpotEditing with
 * callbacks and hands it to RunSpotEditing; the callbacks lead to the edit methods, which write
 * straight into the team's m_lineups, so there is no working copy to store back. m_situation
 * chooses the lineup that both drawing and editing use. Spots count from 1 to 9 on the screen and
 * from 0 to 8 in the arrays, so most calls between the two subtract one. The player list must
 * exist before Draw runs.
 */
#include "team/LineupScreen.h"

#include "data/Team.h"
#include "team/ComputerManager.h"
#include "playerscreen/PlayerScreen.h"
#include "team/TeamChoosers.h"
#include "team/TeamListScreen.h"
#include "ui/Comparators.h"
#include "ui/PlayerList.h"
#include "ui/PlayerListColumns.h"
#include "ui/helpers/Helpers.h"
#include "ui/helpers/NameTables.h"
#include "ui/toolkit/Display.h"
#include "ui/toolkit/Drawing.h"
#include "ui/toolkit/MessageBox.h"
#include "ui/toolkit/Mouse.h"
#include "ui/toolkit/Screen.h"

namespace {


// The mark rectangle is the frame Draw puts round the button of the situation on show; it lies on
// the button's edges or a pixel or two outside them.
struct SituationButton {
    const char* caption;
    int left, top, right, bottom;
    int markLeft, markTop, markRight, markBottom;
};
// The row number is the situation number: it also indexes m_lineups and gives the button its
// command, 200 plus the row. Reordering the rows would therefore show lineups under the wrong
// caption. AskPosition relies on rows 1 and 3 being the ones with a designated hitter.
const SituationButton kSituations[4] = {
    {"vs. RHP", 605, 205, 699, 225, 604, 204, 699, 226},
    {"vs. RHP+DH", 701, 205, 795, 225, 699, 204, 796, 226},
    {"vs. LHP", 605, 227, 699, 247, 604, 226, 699, 247},
    {"vs. LHP+DH", 701, 227, 795, 247, 699, 226, 796, 247},
};

}  // namespace

// Rows are 20 pixels high and start below the caption row at 250: spot 1 is at 270, spot 9 at 430.
int CLineupScreen::SpotTop(int spot) { return spot >= 1 && spot <= 9 ? 250 + 20 * spot : 0; }

// The list is built before the first Draw, which reads it for the headers and the season button.
CLineupScreen::CLineupScreen(CTeam* team) : m_team(team) {
    m_situation = 0;
    m_spot = 1;
    m_allowDh = 0;
    RebuildPlayerList();
    Draw();
}

CLineupScreen::~CLineupScreen() {
    m_buttons.DeleteAll();
    delete m_playerList;
}

// On the first call m_playerList is still null, and deleting null does nothing.
void CLineupScreen::RebuildPlayerList() {
    delete m_playerList;
    m_playerList = new CPlayerList(10, 120, 610, 537, 8, m_team, 0, 0);
    m_playerList->m_mode = 1;
}

int CLineupScreen::SpotPosition(int index) const { return m_team->m_lineups[m_situation][index].m_position & 0xFF; }

// Keeps the high byte: a field of 0x0305 given code 7 becomes 0x0300 | 0x07, that is 0x0307.
void CLineupScreen::SetSpotPosition(int index, int code) {
    uint16_t& field = m_team->m_lineups[m_situation][index].m_position;
    field = static_cast<uint16_t>((field & 0xFF00) | (code & 0xFF));
}

// Rebuilds the whole screen, buttons included. The old buttons are deleted first, as they would
// otherwise pile up with each redraw, and the focus returns to the first button.
void CLineupScreen::Draw() {
    DrawTeamListScreenTop(m_team);
    m_buttons.DeleteAll();
    auto add = [this](int l, int t, int r, int b, int id, const CString& caption) {
        m_buttons.Add(new CButton(l, t, r, b, id, 0, caption));
    };
    add(1, 570, 140, 600, 1, "Insert Player");
    add(141, 570, 280, 600, 2, "Remove Player");
    add(281, 570, 420, 600, 3, "Exchange Players");
    add(421, 570, 560, 600, 4, "Change Defense");
    add(560, 570, 700, 600, 5, "Auto lineup");
    add(701, 570, 800, 600, ID_BACK, "Back");
    AddListViewButtons(m_buttons, kBatterListViews, kBatterListViewCount);
    add(10, 95, 285, 115, 8, "Reverse Order");
    add(286, 95, 563, 115, 9, SeasonToggleCaption(*m_playerList));
    AddTeamListHeaders(m_buttons, *m_playerList);
    // Commands 200 to 203, which Run turns back into situations 0 to 3.
    for (int s = 0; s < 4; ++s) {
        const SituationButton& b = kSituations[s];
        add(b.left, b.top, b.right, b.bottom, 200 + s, b.caption);
    }
    const SituationButton& shown = kSituations[m_situation];
    g_colorIndex = 9;
    DrawFrame(shown.markLeft, shown.markTop, shown.markRight, shown.markBottom);
    m_buttons[0]->ShowFocus();
    m_focus = 0;
    ShowMouse();
    m_playerList->Draw();
    RedrawTeamListHeaders(m_buttons, *m_playerList);
    DrawLineupPanel();
    PresentBackBuffer();
}

// Repaints the lineup panel alone, leaving buttons and list as they are, so a command that changes
// nothing but the lineup need not rebuild the screen.
void CLineupScreen::DrawLineupPanel() {
    HideMouse();
    g_colorIndex = 4;
    FillRectangle(605, 250, 795, 450);
    g_colorIndex = 1;
    DrawFrame(605, 250, 795, 450);
    // Nine lines, from 270 to 430, that fall exactly on the tops SpotTop gives for spots 1 to 9.
    for (int y = 270; y <= 430; y += 20) DrawLine(605, y, 795, y);
    SelectFontIndex(1);
    SetTextAlignment(0);
    SetTextColorIndex(2);
    DrawTextAt(615, 250, CString("Lineup ") + kSituations[m_situation].caption);
    for (int spot = 1; spot <= 9; ++spot) {
        const int top = SpotTop(spot);
        SetTextColorIndex(2);
        DrawTextAt(610, top, IntToText(spot) + ")");
        // A spot whose id finds no player shows its number and nothing else.
        const CPlayer* p = m_team->FindPlayer(SpotPlayerId(spot - 1));
        if (!p) continue;
        SetTextColorIndex(0);
        // The name stops short of the position, a long last name cut.
        DrawTextAt(630, top, FitText(HandLetter(p->m_bats) + "  " + p->FirstName().Left(1) + ". ", p->LastName(), "", 134));
        DrawTextAt(770, top, PositionAbbrev(SpotPosition(spot - 1)));
    }
    ShowMouse();
}

// The comparator depends on the column and on whether the list shows the reference season, so the
// same column can sort differently after the season is switched.
void CLineupScreen::SortByColumn(int id) {
    SortTeamList(*m_playerList, id, LineupComparator(id, m_playerList->m_showReference != 0));
    RedrawTeamListHeaders(m_buttons, *m_playerList);
}

int CLineupScreen::ChooseSpot() { return ChoosePanelSpot(SpotTop, 9, m_spot); }

int CLineupScreen::SpotAtMouse() const { return SpotAtPointer(SpotTop, 9); }

// Takes an array index, not a spot number. Anything outside 0 to 8 gives player 0; that covers the
// -1 which Run's mouse callback makes out of spot 0.
int CLineupScreen::SpotPlayerId(int index) const {
    if (index < 0 || index > 8) return 0;
    return m_team->m_lineups[m_situation][index].m_playerId;
}

// Gives the entry a position that no other entry of this lineup holds. If index 2 has code 6 and 6
// is chosen for index 4, index 2 drops to 0 and its player stays in the order without a position.
// The clearing loop has to come before the write, or it would wipe the new code as well.
void CLineupScreen::AskPosition(int index, const CPlayer* player) {
    m_allowDh = (m_situation == 1 || m_situation == 3) ? 1 : 0;
    const CString name = player ? ShortPlayerName(player) : CString();
    const int code = ChoosePlayerPosition(name, false, m_allowDh != 0);
    if (code == 0) return;  // turned back: the spot keeps its position
    for (int i = 0; i < 9; ++i)
        if (SpotPosition(i) == code) SetSpotPosition(i, 0);
    SetSpotPosition(index, code);
}

// Takes the player out of any spot he already holds, so that he bats once in the lineup, and then
// puts him in the new one. Whoever stood there is overwritten. If the position choice is turned
// back, the player keeps the code the spot had at that moment, which is 0 if he was put back into
// his own spot.
void CLineupScreen::InsertPlayer(int spot, int playerId) {
    if (spot < 1 || spot > 9) return;
    CLineupEntry* lineup = m_team->m_lineups[m_situation];
    for (int i = 0; i < 9; ++i) {
        if (lineup[i].m_playerId != playerId) continue;
        lineup[i].m_playerId = 0;
        SetSpotPosition(i, 0);
    }
    lineup[spot - 1].m_playerId = static_cast<uint16_t>(playerId);
    AskPosition(spot - 1, m_team->FindPlayer(playerId));
}

// Removes the player but leaves the position code in the entry, where the next player inserted
// keeps it if his position choice is turned back.
void CLineupScreen::ClearSpot(int spot) {
    if (spot < 1 || spot > 9) return;
    m_team->m_lineups[m_situation][spot - 1].m_playerId = 0;
}

// Takes array indices, unlike the neighbouring methods, which take spots. Whole entries are
// swapped, so each player brings his position along and no position can become double.
void CLineupScreen::ExchangeSpots(int first, int second) {
    if (first < 0 || first > 8 || second < 0 || second > 8) return;
    CLineupEntry* lineup = m_team->m_lineups[m_situation];
    const CLineupEntry held = lineup[first];
    lineup[first] = lineup[second];
    lineup[second] = held;
}

// Spot 0, meaning nothing was chosen, and spots without a player are left alone.
void CLineupScreen::ChangeSpotPosition(int spot) {
    if (spot < 1 || spot > 9) return;
    const CPlayer* player = m_team->FindPlayer(SpotPlayerId(spot - 1));
    if (player) AskPosition(spot - 1, player);
}

void CLineupScreen::ShowPlayer(int playerId) {
    if (RunPlayerScreenFor(m_team, playerId)) Draw();
}

void CLineupScreen::FocusNext() { FocusNextButton(m_buttons, m_focus); }
void CLineupScreen::FocusPrev() { FocusPrevButton(m_buttons, m_focus); }
void CLineupScreen::PressFocused() { PressFocusedButton(m_buttons, m_focus); }
void CLineupScreen::CheckClick() { CheckClickButtons(m_buttons); }

void CLineupScreen::FocusNextSpot() { MoveSpotHighlight(SpotTop, 9, m_spot, m_spot + 1); }
void CLineupScreen::FocusPrevSpot() { MoveSpotHighlight(SpotTop, 9, m_spot, m_spot - 1); }

// The callbacks capture this, so the screen has to outlive RunSpotEditing. The command callback
// returns true where a lineup may have changed and false where just the view did.
void CLineupScreen::Run() {
    SpotEditing editing;
    editing.spotPlayerAtMouse = [this] { return SpotPlayerId(SpotAtMouse() - 1); };
    editing.chooseSpot = [this] { return ChooseSpot(); };
    editing.insert = [this](int spot, int id) { InsertPlayer(spot, id); };
    editing.clear = [this](int spot) { ClearSpot(spot); };
    editing.showPlayer = [this](int id) { ShowPlayer(id); };
    editing.draw = [this] { Draw(); };
    editing.command = [this](int command) {
        switch (command) {
        // The first spot gets a frame inside its row, for spot 3 from 312 to 328, so it stays
        // marked while the second is chosen. Without a second spot nothing is swapped. Draw at the
        // end removes the frame and the prompt in either case.
        case 3: {
            DrawPromptLine("Choose first spot.");
            const int first = ChooseSpot();
            if (first != 0) {
                DrawLineupPanel();
                HideMouse();
                g_colorIndex = 9;
                DrawFrame(607, SpotTop(first) + 2, 793, SpotTop(first) + 18);
                ShowMouse();
                DrawPromptLine("Choose second spot.");
                const int second = ChooseSpot();
                if (second != 0) ExchangeSpots(first - 1, second - 1);
            }
            Draw();
            return first != 0;
        }
        case 4:
            DrawPromptLine("Choose a spot.");
            ChangeSpotPosition(ChooseSpot());
            Draw();
            return true;
        // The panel is drawn last, when the new orders are in the team and the list has been built
        // from it again.
        case 5:
            AutoBattingOrders(m_team, 1);
            m_team->LoadOrganization();
            RebuildPlayerList();
            DrawLineupPanel();
            return true;
        default:
            // The range check keeps m_situation within the four lineups and the four rows of
            // kSituations.
            if (command >= 200 && command <= 203) {
                m_situation = command - 200;
                Draw();
                return false;
            }
            HandleListCommand(command, *m_playerList, kBatterListViews, kBatterListViewCount, 139,
                              [this](int id) { SortByColumn(id); }, [this] { Draw(); });
            return false;
        }
    };
    RunSpotEditing(m_team, m_buttons, m_focus, *m_playerList, editing);
}
