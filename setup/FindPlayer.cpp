/*
 * Searches the player names for a typed text and shows the hits as buttons whose command numbers
 * carry the player ids. The constructor asks for the text and calls Draw, which clears the
 * buttons, searches again and paints the panel. Run waits for a command, turns it back into a
 * position in g_allPlayers, opens that player and then calls Draw, so the matches follow what
 * changed meanwhile.
 */
#include "setup/FindPlayer.h"

#include <memory>

#include "data/League.h"
#include "data/Player.h"
#include "data/Team.h"
#include "gamescreen/GameScreen.h"
#include "playerscreen/PlayerScreen.h"
#include "ui/toolkit/Display.h"
#include "ui/toolkit/Drawing.h"
#include "ui/toolkit/MessageBox.h"
#include "ui/toolkit/Mouse.h"
#include "ui/toolkit/Screen.h"

namespace {

// Player id plus 100 is the command of a match button: id 5 gives 105, which Run turns into index
// 4.
constexpr int kMatchIdBase = 100;

// The caller must pass the text in upper case, since just the name is raised here. First and last
// name are searched as one string, so a text may run across the space: "N SM" finds "John Smith".
bool Matches(const CPlayer& player, const CString& upperText) {
    // An id whose command would reach ID_BACK could not be told from "OK".
    if (player.m_id < 1 || player.m_id + kMatchIdBase >= ID_BACK) return false;
    CString name = player.FirstName() + " " + player.LastName();
    name.MakeUpper();
    return name.Find(upperText) >= 0;
}

CString Caption(const CPlayer& player, const CString& abbreviation) {
    CString caption = player.FirstName().Left(1) + ". " + player.LastName();
    if (!abbreviation.IsEmpty()) caption += ", " + abbreviation;
    return caption;
}

}  // namespace

CFindPlayerScreen::CFindPlayerScreen() {
    m_searchText = InputBox("Enter Name : ", "(Or a part of it)");
    Draw();
}

CFindPlayerScreen::~CFindPlayerScreen() { m_buttons.DeleteAll(); }

// Places run down columns of nine: with ten matches placed, the next is at left 345, top 245. The
// place comes from the size of m_buttons, so a button of another kind added earlier would shift
// it. False after the 27th match tells Draw to stop at once.
bool CFindPlayerScreen::AddMatch(const CPlayer& player, const CString& abbreviation) {
    const int placed = m_buttons.GetSize();
    if (placed >= kMaxMatches) return false;
    const int left = 210 + 135 * (placed / 9);
    const int top = 220 + 25 * (placed % 9);
    m_buttons.Add(new CButton(left, top, left + 130, top + 20, player.m_id + kMatchIdBase, 0, Caption(player, abbreviation)));
    return m_buttons.GetSize() < kMaxMatches;
}

void CFindPlayerScreen::Draw() {
    HideMouse();
    m_buttons.DeleteAll();
    g_colorIndex = 1;
    FillRectangle(200, 170, 620, 210);
    g_colorIndex = 5;
    FillRectangle(200, 210, 620, 470);
    g_colorIndex = 100;
    DrawFrame(200, 170, 620, 470);
    SetTextColorIndex(7);
    SelectFontIndex(3);
    SetTextAlignment(6);
    DrawShadowText(410, 180, "Found Matches");

    m_searchText.MakeUpper();
    if (!m_searchText.IsEmpty()) {
        bool room = true;
        // Free agents come before the teams, so when the places run out it is the teams with high
        // numbers that go unsearched.
        for (int i = 0; room && i < g_allPlayers.GetSize(); ++i) {
            const CPlayer* player = g_allPlayers[i];
            if (player != nullptr && player->m_isFreeAgent && !player->m_retired && Matches(*player, m_searchText))
                room = AddMatch(*player, CString());
        }
        for (int n = 1; room && n <= g_league->m_teamCount; ++n) {
            auto team = std::make_unique<CTeam>();
            team->Load(n);
            team->LoadOrganization();
            const CString abbreviation = FieldString(team->m_abbreviation, sizeof team->m_abbreviation);
            for (int k = 0; room && k < team->m_roster.GetSize(); ++k) {
                const CPlayer* player = team->m_roster[k];
                if (player != nullptr && Matches(*player, m_searchText)) room = AddMatch(*player, abbreviation);
            }
        }
    }

    m_buttons.Add(new CButton(325, 445, 500, 465, ID_BACK, 0, "OK"));
    // Without a match the OK button is element 0 and takes the focus.
    m_buttons[0]->ShowFocus();
    m_focusIndex = 0;
    ShowMouse();
}

void CFindPlayerScreen::Run() {
    for (;;) {
        g_pressedCommand = 0;
        PollMouse();
        if (MouseButtonDown()) CheckClick();
        HandleButtonKey(TakeKeyDown(), m_buttons, m_focusIndex);
        const int command = g_pressedCommand;
        if (command == ID_BACK) return;
        const int index = command - kMatchIdBase - 1;
        if (command > kMatchIdBase && command < ID_BACK && index < g_allPlayers.GetSize()) {
            auto screen = std::make_unique<CPlayerScreen>(g_allPlayers[index], nullptr);
            screen->Run();
            screen.reset();
            g_pressedCommand = 0;
            Draw();
        }
    }
}

void CFindPlayerScreen::FocusNext() { FocusNextButton(m_buttons, m_focusIndex); }
void CFindPlayerScreen::FocusPrev() { FocusPrevButton(m_buttons, m_focusIndex); }
void CFindPlayerScreen::PressFocused() { PressFocusedButton(m_buttons, m_focusIndex); }
void CFindPlayerScreen::CheckClick() { CheckClickButtons(m_buttons); }
