#include "team/TeamOptionsScreen.h"

#include "data/ClubMoves.h"
#include "data/Park.h"
#include "data/Team.h"
#include "setup/ChooserScreens.h"
#include "team/TeamScreenCommon.h"
#include "ui/ParkBackground.h"
#include "ui/SaveFailure.h"
#include "ui/helpers/Helpers.h"
#include "ui/toolkit/Display.h"
#include "ui/toolkit/Drawing.h"
#include "ui/toolkit/MessageBox.h"
#include "ui/toolkit/Mouse.h"
#include "ui/toolkit/Screen.h"

namespace {

// A word for each tendency, lowest first.
constexpr int kTendencyWords = CTeam::kTendencies.high - CTeam::kTendencies.low + 1;
const char* const kFrequency[kTendencyWords] = {"Almost Never", "Not Often", "Normal", "Often", "Very Often"};
const char* const kHook[kTendencyWords] = {"Very Quik", "Quik", "Normal", "Slow", "Very Slow"};

// The tendency buttons: id, caption, top, and the strategy byte each shows
// and steps (the sacrifice bunt stands above the hit and run).
struct Tendency {
    int id;
    const char* caption;
    int top;
    int index;
};
const Tendency kTendencies[] = {
    {21, "Stealing :", 325, 0}, {22, "Sac Bunt :", 350, 2}, {23, "Hit&Run :", 375, 1},
    {24, "Hook :", 400, 3},     {25, "Pitch Around :", 425, 4},
};

void ValueText(int y, const CString& text) {
    SelectFontIndex(1);
    SetTextColorIndex(100);
    SetTextAlignment(0);
    DrawShadowText(160, y, text);
}

}  // namespace

CString CTeamOptionsScreen::TendencyLabel(int index, int value) {
    // Presses only ever give the tendencies' range; a value from elsewhere
    // shows as it stands.
    if (!CTeam::kTendencies.Holds(value)) return IntToText(value);
    const int word = value - CTeam::kTendencies.low;
    return index == 3 ? kHook[word] : kFrequency[word];
}

signed char CTeamOptionsScreen::NextTendency(signed char value) {
    return static_cast<signed char>(CTeam::kTendencies.Next(value));
}

CTeamOptionsScreen::CTeamOptionsScreen(CTeam* team) : m_team(team) { Draw(); }

CTeamOptionsScreen::~CTeamOptionsScreen() { m_buttons.DeleteAll(); }

void CTeamOptionsScreen::Draw() {
    DrawTeamScreenFrame("Team Options");
    SetTextAlignment(0);

    m_buttons.DeleteAll();
    auto add = [this](int l, int t, int r, int b, int id, const char* caption) {
        m_buttons.Add(new CButton(l, t, r, b, id, 0, caption));
    };
    add(1, 570, 300, 600, 1, "Export Team");
    add(301, 570, 600, 600, 2, "Import Team");
    add(601, 570, 800, 600, ID_BACK, "Back");
    BlitSurface(g_bmpSback2, 10, 70, 390, 180, 0);
    add(20, 75, 150, 95, 10, "Team Name :");
    add(20, 105, 150, 125, 11, "Nickname :");
    add(20, 135, 150, 155, 12, "Abbreviation :");
    add(20, 165, 150, 185, 13, "Manager :");
    add(20, 195, 150, 215, 14, "Controlled By :");
    add(20, 225, 150, 245, 15, "Home Park :");
    BlitSurface(g_bmpSback2, 10, 300, 390, 155, 0);
    for (const Tendency& t : kTendencies) add(20, t.top, 150, t.top + 20, t.id, t.caption);

    ValueText(75, TeamText(m_team->m_city, sizeof(m_team->m_city)));
    ValueText(105, TeamText(m_team->m_nickname, sizeof(m_team->m_nickname)));
    ValueText(135, TeamText(m_team->m_abbreviation, sizeof(m_team->m_abbreviation)));
    ValueText(165, TeamText(m_team->m_manager, sizeof(m_team->m_manager)));
    ValueText(195, m_team->m_isHuman ? "Human Manager" : "Computer");
    CPark park;
    park.Load(m_team->m_homePark);
    ValueText(225, TeamText(park.m_name, sizeof(park.m_name)));
    for (const Tendency& t : kTendencies) ValueText(t.top, TendencyLabel(t.index, m_team->m_strategy[t.index]));
    SetTextColorIndex(6);
    DrawShadowText(20, 300, "Managerial Tendencies :");

    m_buttons[0]->ShowFocus();
    m_focus = 0;
    ShowMouse();
    PresentBackBuffer();
}

void CTeamOptionsScreen::FocusNext() { FocusNextButton(m_buttons, m_focus); }
void CTeamOptionsScreen::FocusPrev() { FocusPrevButton(m_buttons, m_focus); }
void CTeamOptionsScreen::PressFocused() { PressFocusedButton(m_buttons, m_focus); }
void CTeamOptionsScreen::CheckClick() { CheckClickButtons(m_buttons); }

void CTeamOptionsScreen::Run() {
    struct NameField {
        int id;
        const char* prompt;
        char* field;
        int width;
    };
    for (;;) {
        g_pressedCommand = 0;
        PollMouse();
        if (MouseButtonDown()) CheckClick();
        HandleButtonKey(TakeKeyDown(), m_buttons, m_focus);
        const int command = g_pressedCommand;
        if (command == ID_BACK) break;
        if (command == 0) continue;
        // The abbreviation is three letters over the whole five-byte field,
        // so no letter of a longer old one is left behind the new one.
        const NameField names[] = {
            {10, "Enter New Name :", m_team->m_city, 50},
            {11, "Enter New Nickname :", m_team->m_nickname, 50},
            {12, "Enter New Abbreviation :", m_team->m_abbreviation, 5},
            {13, "Enter New Manager :", m_team->m_manager, 50},
        };
        for (const NameField& n : names) {
            if (n.id != command) continue;
            // Esc or an empty answer keeps the old name.
            CString reply;
            if (!InputAnswer(n.prompt, "", reply)) continue;
            if (n.id == 12) reply = reply.Left(3);
            CopyToField(reply, n.field, n.width);
        }
        for (const Tendency& t : kTendencies)
            if (t.id == command) m_team->m_strategy[t.index] = NextTendency(m_team->m_strategy[t.index]);
        // What the visit changed up to an export is a move of its own: a
        // later export of the same visit carries more moves, so that a copy
        // that took it refuses this one, which would undo the later change.
        // (Leaving the screen counts what follows the last export.)
        if (command == 1) {
            NoteClubMove(*m_team);
            m_team->Export();
        }
        if (command == 2 && !m_team->Import()) SayFailedSave();
        if (command == 14) m_team->m_isHuman = m_team->m_isHuman == 0 ? 1 : 0;
        if (command == 15) {
            // Back leaves the club in its park.
            const int park = ChoosePark();
            if (park != 0) m_team->m_homePark = static_cast<uint8_t>(park);
            LoadParkBackground(m_team->m_homePark);
        }
        Draw();
        g_pressedCommand = 0;
    }
    g_pressedCommand = 0;
}
