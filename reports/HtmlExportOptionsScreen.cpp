/*
 * Shows and edits the league's HTML export options, working directly on g_league. The kButtons
 * table drives it all: Draw makes the buttons and value texts from it, and Run looks up the
 * pressed command in it to flip a flag or call Prompt. Changes go through ChangeOption, which
 * saves them at once, and the screen is then redrawn. Run ends only with Cancel, returning 0, or
 * CONTINUE, returning ID_HTML_CONTINUE.
 */
#include "reports/HtmlExportOptionsScreen.h"

#include <functional>

#include "data/League.h"
#include "platform/crt/Convert.h"
#include "platform/input/InputSource.h"
#include "reports/ReportTeams.h"
#include "ui/OneSave.h"
#include "ui/helpers/Helpers.h"
#include "ui/toolkit/Display.h"
#include "ui/toolkit/Drawing.h"
#include "ui/toolkit/MessageBox.h"
#include "ui/toolkit/Mouse.h"
#include "ui/toolkit/Screen.h"

namespace {

// The kind decides both how ValueText shows an option and what Run does on a press: kFlag flips in
// place, the other kinds with a value ask through Prompt, and kNoValue marks the two buttons that
// leave the screen.
enum ValueKind { kFolder, kFlag, kDays, kColor, kNoValue };

struct OptionButton {
    // Must be unique in the table, since ButtonOf returns the first match. For typed options it
    // must also match an id in kPrompts and the cases in Prompt.
    int id;
    const char* caption;
    int left, top, right, bottom;
    ValueKind kind;
    int element;  // the include flag or the colour tag the button acts on
    // Where Draw puts the current value; not read for kNoValue, hence the zeros there.
    int valueX, valueY;
};

// In the order of the focus: the folder, the player pages, the league column,
// the team column, the three colour tags, CONTINUE, Cancel.
const OptionButton kButtons[] = {
    {1, "Destination Folder : ", 120, 160, 280, 180, kFolder, 0, 290, 162},
    {2, "Generate Player Pages : ", 480, 160, 640, 180, kFlag, 6, 650, 162},
    {3, "Include League News :", 120, 220, 280, 240, kFlag, 1, 290, 222},
    {4, "Include History :", 120, 245, 280, 265, kFlag, 3, 290, 247},
    {5, "Include League Reports :", 120, 270, 280, 290, kFlag, 4, 290, 272},
    {6, "Include League Leaders :", 120, 295, 280, 315, kFlag, 0, 290, 297},
    {7, "Include Record Book :", 120, 320, 280, 340, kFlag, 2, 290, 322},
    {8, "Show Box Scores of :", 120, 345, 280, 365, kDays, 0, 290, 347},
    {9, "Include Team News :", 420, 220, 580, 240, kFlag, 5, 590, 222},
    {10, "Include Team History :", 420, 245, 580, 265, kFlag, 16, 590, 247},
    {11, "Include Team Reports :", 420, 270, 580, 290, kFlag, 15, 590, 272},
    {12, "Include Batting Report :", 420, 295, 580, 315, kFlag, 12, 590, 297},
    {13, "Include Pitching Report :", 420, 320, 580, 340, kFlag, 13, 590, 322},
    {14, "Include Fielding Report :", 420, 345, 580, 365, kFlag, 14, 590, 347},
    {16, "Text Color Tag :", 300, 400, 500, 420, kColor, 0, 510, 402},
    {15, "Background Color Tag :", 300, 425, 500, 445, kColor, 1, 510, 427},
    {17, "Links Color Tag :", 300, 450, 500, 470, kColor, 2, 510, 452},
    {ID_HTML_CONTINUE, "CONTINUE", 200, 490, 350, 510, kNoValue, 0, 0, 0},
    {ID_BACK, "Cancel", 450, 490, 600, 510, kNoValue, 0, 0, 0},
};

// Gives null for a command that belongs to no button in the table, which Run ignores.
const OptionButton* ButtonOf(int id) {
    for (const OptionButton& b : kButtons)
        if (b.id == id) return &b;
    return nullptr;
}

CString ValueText(const OptionButton& b) {
    switch (b.kind) {
    case kFolder: return FieldText(g_league->m_htmlFolder);
    // Zero reads as NO and any other value as YES, the same split that Run uses when it flips the
    // flag.
    case kFlag: return g_league->m_htmlInclude[b.element] ? "YES" : "NO";
    case kDays:
        // A count of 0 shows as NONE, matching the hint in the prompt; 7 shows as "The last 7
        // Days".
        return g_league->m_htmlBoxScoreDays == 0 ? CString("NONE")
                                                 : "The last " + IntToText(g_league->m_htmlBoxScoreDays) + " Days";
    case kColor: return FieldText(g_league->m_htmlColors[b.element]);
    case kNoValue: break;
    }
    return "";
}

// One entry for each option that is typed in. Flags have none, as they are flipped without a
// question.
struct PromptText {
    int id;
    const char* first;
    const char* second;
};
const PromptText kPrompts[] = {
    {1, "Enter Destination Folder :", "Example : C:\\SITE"},
    {8, "Enter Number of Days :", "0 = NONE"},
    {15, "Enter Background Color Tag :", "Example : #000000 = Black"},
    {16, "Enter Text Color Tag :", "Example : #FFFFFF = White"},
    {17, "Enter Links Color Tag :", "Example : #0000FF = Blue"},
};

// Each option changed is one save of the league's html.dat, as every setting
// of the league is: a restart finds it. An undone save reads the options
// back with the league.
void ChangeOption(const std::function<void()>& change) {
    // The change runs before the save, so the new value is what gets written. The lambda captures
    // by reference and relies on being run before RunAsOneSave returns.
    RunAsOneSave([&] {
        change();
        g_league->SaveHtmlOptions();
    });
}

}  // namespace

// Drawing here puts the screen up before Run starts, as Run itself draws only after an option was
// handled.
CHtmlExportOptionsScreen::CHtmlExportOptionsScreen() { Draw(); }

CHtmlExportOptionsScreen::~CHtmlExportOptionsScreen() { m_buttons.DeleteAll(); }

// Repaints the whole panel and rebuilds its buttons, both at the start and after each option
// handled by Run. The mouse is hidden until the painting is done.
void CHtmlExportOptionsScreen::Draw() {
    HideMouse();
    g_colorIndex = 1;
    FillRectangle(100, 100, 700, 515);
    g_colorIndex = 5;
    FillRectangle(100, 100, 700, 140);
    g_colorIndex = 100;
    DrawFrame(100, 100, 700, 515);
    SelectFontIndex(3);
    SetTextColorIndex(6);
    SetTextAlignment(6);
    DrawTextAt(400, 110, "MASTER HTML EXPORT OPTIONS");

    // The buttons of the previous drawing go first; otherwise each redraw would add a second set
    // with the same ids.
    m_buttons.DeleteAll();
    // Added in table order, so an index in m_buttons, and with it m_focus, is also an index in
    // kButtons.
    for (const OptionButton& b : kButtons) m_buttons.Add(new CButton(b.left, b.top, b.right, b.bottom, b.id, 0, b.caption));

    SelectFontIndex(5);
    SetTextAlignment(0);
    SetTextColorIndex(6);
    DrawShadowText(120, 193, "CHOOSE LEAGUE REPORTS :");
    DrawShadowText(420, 193, "CHOOSE TEAM REPORTS :");
    // The buttons leave the text state as they like it; the values need it back.
    SelectFontIndex(5);
    SetTextAlignment(0);
    SetTextColorIndex(100);
    for (const OptionButton& b : kButtons)
        if (b.kind != kNoValue) DrawShadowText(b.valueX, b.valueY, ValueText(b));

    // Each redraw puts the focus back on the first button, the destination folder, even after
    // another option was changed. The highlight and m_focus have to be set together.
    m_buttons[0]->ShowFocus();
    m_focus = 0;
    ShowMouse();
}

// Asks for a new value for one typed option and stores it. A command without an entry in kPrompts
// returns with nothing changed.
void CHtmlExportOptionsScreen::Prompt(int command) {
    const PromptText* prompt = nullptr;
    for (const PromptText& p : kPrompts)
        if (p.id == command) prompt = &p;
    if (!prompt) return;
    // Esc or an empty answer keeps the old value, and so does one the export
    // could not take, which is said.
    if (command == 8) {
        int days = 0;
        // The league is touched only when a whole number from 0 to kMostBoxScoreDays was given;
        // days is a local until then.
        if (InputWholeWithin(prompt->first, prompt->second, 0, CHtmlOptionsRecord::kMostBoxScoreDays, days))
            ChangeOption([&] { g_league->m_htmlBoxScoreDays = days; });
        return;
    }
    CString entry;
    if (!InputAnswer(prompt->first, prompt->second, entry)) return;
    // A folder is kept whole or not at all: a part of it would be another
    // folder.
    if (command == 1 && entry.GetLength() > CHtmlOptionsRecord::kMostTypedFolder) {
        ShowMessage("Folder name too long !", "(Max. " + IntToText(CHtmlOptionsRecord::kMostTypedFolder) + " characters)");
        return;
    }
    // The colour indexes here must agree with the element column of kButtons: 15 is background in
    // slot 1, 16 is text in slot 0, 17 is links in slot 2. If they differed, the screen would show
    // the new tag beside another caption.
    ChangeOption([&] {
        switch (command) {
        case 1: CopyToField(entry, g_league->m_htmlFolder, CHtmlOptionsRecord::kMostTypedFolder); break;
        case 15: CopyToField(entry, g_league->m_htmlColors[1], 10); break;
        case 16: CopyToField(entry, g_league->m_htmlColors[0], 10); break;
        case 17: CopyToField(entry, g_league->m_htmlColors[2], 10); break;
        default: break;
        }
    });
}

int CHtmlExportOptionsScreen::Run() {
    CWaitingScreen waiting("CHtmlExportOptionsScreen");
    for (;;) {
        // Cleared on every pass so that a command already handled is not taken again.
        g_pressedCommand = 0;
        PollMouse();
        // Clicks and keys both report through g_pressedCommand, so the code below need not know
        // which was used.
        if (g_mouseCursor.IsLeftDown()) CheckClick();
        HandleButtonKey(TakeKeyDown(), m_buttons, m_focus);
        const int command = g_pressedCommand;
        if (command == 0) continue;
        // Cancel only leaves the screen; options changed before it have been saved already and
        // stay changed.
        if (command == ID_BACK) return 0;
        if (command == ID_HTML_CONTINUE) return ID_HTML_CONTINUE;
        const OptionButton* button = ButtonOf(command);
        if (!button || button->kind == kNoValue) continue;
        if (button->kind == kFlag) {
            uint8_t& flag = g_league->m_htmlInclude[button->element];
            // The reference points into g_league, so the flip changes the league itself: 0 becomes
            // 1, and any other value becomes 0.
            ChangeOption([&] { flag = flag == 0 ? 1 : 0; });
        } else {
            Prompt(command);
        }
        g_pressedCommand = 0;
        Draw();
    }
}

// These pass this screen's buttons and focus to the shared helpers. Of the four, Run calls only
// CheckClick; its keys go through HandleButtonKey.
void CHtmlExportOptionsScreen::FocusNext() { FocusNextButton(m_buttons, m_focus); }
void CHtmlExportOptionsScreen::FocusPrev() { FocusPrevButton(m_buttons, m_focus); }
void CHtmlExportOptionsScreen::PressFocused() { PressFocusedButton(m_buttons, m_focus); }
void CHtmlExportOptionsScreen::CheckClick() { CheckClickButtons(m_buttons); }
