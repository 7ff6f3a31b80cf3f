#include <memory>

#include "data/Globals.h"
#include "setup/ChooserScreens.h"
#include "platform/crt/Convert.h"
#include "platform/input/InputSource.h"
#include "platform/input/Messages.h"
#include "records/RecordBookReport.h"
#include "records/RecordBookScreen.h"
#include "records/RecordBookScreenPages.h"
#include "data/Team.h"
#include "ui/ReportViewer.h"
#include "ui/helpers/Helpers.h"
#include "ui/toolkit/MessageBox.h"
#include "ui/toolkit/Mouse.h"
#include "ui/toolkit/Screen.h"

void CRecordBookScreen::Run() {
    CWaitingScreen waiting("CRecordBookScreen");
    // The click that opened the screen is not one of its commands.
    WaitMouseRelease();
    do {
        g_pressedCommand = 0;
        PollMouse();
        if (g_mouseCursor.IsLeftDown()) CheckClick();
        switch (TakeKeyDown()) {
        case VK_RETURN: PressFocused(); break;
        case VK_ESCAPE: g_pressedCommand = ID_BACK; break;
        case VK_LEFT: FocusPrev(); break;
        case VK_RIGHT: FocusNext(); break;
        default: break;
        }
        if (g_pressedCommand >= 1 && g_pressedCommand <= 500) RunCommand(g_pressedCommand);
    } while (g_pressedCommand != ID_BACK);
}

void CRecordBookScreen::RunCommand(int command) {
    switch (command) {
    case 1: m_view = 0; break;
    case 2: m_view = 2; break;
    case 3: ClearBook(); break;
    case 4: m_view = 0; break;
    case 5: m_view = 1; break;
    case 6: m_kind = 0; break;
    case 7: m_kind = 1; break;
    case 8: m_kind = 2; break;
    case 9:
        if (const int team = ChooseTeam("Choose Team"); team != 0) m_team = team;
        break;
    case 500: ShowBookReport(); break;
    default:
        if (!PageOfCommand(command)) return;
        EditField(command);
        break;
    }
    // A dialog or the viewer may have ended its own loop on ID_BACK; that
    // must not close this screen.
    g_pressedCommand = 0;
    Draw();
}

void CRecordBookScreen::EditField(int command) {
    const RecordPage* page = PageOfCommand(command);
    const int panel = (command - page->base) / 4;
    const int field = (command - page->base) % 4;
    const int index = page->panels[panel].entry;

    // The answer is asked first, so the box appears whatever the page; where
    // it goes is settled afterwards.
    // Esc or an empty answer keeps the record as it was.
    CString answer;
    bool given = false;
    switch (field) {
    case 0: given = InputAnswer("Enter Record :", "", answer); break;
    case 1: given = InputAnswer("Enter Name : ", "", answer); break;
    case 2: given = InputAnswer("Enter Team : ", "", answer); break;
    default:
        given = page->dated ? InputAnswer("Enter Date (M,D,Y) :", "Example : 4,13,1951", answer)
                            : InputAnswer("Enter Year :", "", answer);
        break;
    }
    if (!given) return;

    CRecordEntry* entry = nullptr;
    if (page->teamBlock) {
        // A team beyond the book's forty blocks has nowhere to keep an answer.
        CTeamRecords* block = m_recordBook->TeamBlock(m_team);
        if (block) entry = &(*block)[index];
    } else {
        CLeagueRecords* block = m_recordBook->SubLeagueBlock(m_view);
        if (block) entry = &(*block)[index];
    }
    if (!entry) return;

    switch (field) {
    case 0:
        if (index == REC_BATTING_AVERAGE || index == REC_ROOKIE_AVERAGE || index == REC_ERA)
            entry->m_average = CrtAtof(answer);
        else
            entry->m_value = CrtAtoi(answer);
        break;
    case 1: CopyToField(answer, entry->m_holderName, 40); break;
    case 2: CopyToField(answer, entry->m_teamName, 20); break;
    default:
        if (page->dated) {
            // The year is the last field, and a field needs its comma.
            const CString line = answer + ",";
            entry->m_month = CrtAtoi(CsvField(0, line));
            entry->m_day = CrtAtoi(CsvField(1, line));
            entry->m_year = CrtAtoi(CsvField(2, line));
        } else {
            entry->m_year = CrtAtoi(answer);
        }
        break;
    }
}

void CRecordBookScreen::ClearBook() {
    if (!AskYesNo("Do you want to clear", "the entire record book ?", FirstFocus::No)) return;
    delete m_recordBook;
    m_recordBook = new CRecordBook;
}

void CRecordBookScreen::ShowBookReport() {
    // The report reads records.dat, so it shows the book as last saved.
    WriteRecordBookReport();
    auto viewer = std::make_unique<CReportViewer>(ShownFilePath("report.txt"), "RECORDS");
    viewer->Run();
}

void CRecordBookScreen::FocusNext() {
    m_buttons[m_focused]->HideFocus();
    m_focused = m_focused + 1 < m_buttons.GetSize() ? m_focused + 1 : 0;
    m_buttons[m_focused]->ShowFocus();
}

void CRecordBookScreen::FocusPrev() {
    m_buttons[m_focused]->HideFocus();
    m_focused = m_focused > 0 ? m_focused - 1 : m_buttons.GetSize() - 1;
    m_buttons[m_focused]->ShowFocus();
}

void CRecordBookScreen::PressFocused() { m_buttons[m_focused]->PressByKey(); }

void CRecordBookScreen::CheckClick() { CheckClickButtons(m_buttons); }

void RunRecordBookScreen() {
    auto screen = std::make_unique<CRecordBookScreen>();
    // The book is written when the screen is deleted, also when the program
    // is closed on it.
    RunLeavingOnQuit([&] { screen->Run(); }, [&] { screen.reset(); });
}
