#include "records/RecordBookScreen.h"

#include <cstring>
#include <memory>

#include "data/League.h"
#include "data/RecordCodec.h"
#include "records/RecordBookScreenPages.h"
#include "data/Team.h"
#include "ui/OneSave.h"
#include "ui/helpers/Helpers.h"
#include "ui/toolkit/Display.h"
#include "ui/toolkit/Drawing.h"
#include "ui/toolkit/Mouse.h"

namespace {

struct CommonButton {
    const char* caption;
    int left, top, right, bottom, id;
};

const CommonButton kCommonButtons[] = {
    {"League Records", 1, 570, 200, 600, 1},   {"Team Records", 200, 570, 400, 600, 2},
    {"Clear Recordbook", 400, 570, 600, 600, 3}, {"Report", 600, 570, 700, 600, 500},
    {"Back", 700, 570, 800, 600, ID_BACK},
};

// The frames that mark the shown kind: one pixel left of and above its
// button, ending on the button's right and bottom edges.
const int kKindFrameLeft[] = {309, 469, 629};
const int kKindFrameRight[] = {460, 620, 790};

const char* const kPanelButtons[] = {"Record :", "Player :", "Team :", "Year :"};

// A text field holds its characters up to the first zero byte and never more
// than its width: a full field has no terminator.
CString FieldText(const char* field, int width) { return CString(field, static_cast<int>(strnlen(field, width))); }

CString SubLeagueName(int index) {
    if (!g_league) return CString();
    const char* name = g_league->m_subLeagues[index].m_name;
    return FieldText(name, sizeof g_league->m_subLeagues[index].m_name);
}

bool TwoSubLeagues() { return g_league && g_league->m_subLeagueCount == 2; }

}  // namespace

CRecordBookScreen::CRecordBookScreen() : m_recordBook(new CRecordBook) {
    m_recordBook->Load();
    m_readBytes = EncodeRecord(*m_recordBook, RECORD_BOOK_SIZE);
    m_seasonMarks = SeasonRateMarksSoFar();
    m_kind = 0;
    m_view = 0;
    m_team = 1;
    Draw();
}

CRecordBookScreen::~CRecordBookScreen() {
    // The book as edited is one save: a program stopped while it is written
    // never leaves a book of old and new entries, and a save the disk does
    // not take is said. A book only looked at is not written: a league that
    // had none gets none.
    if (EncodeRecord(*m_recordBook, RECORD_BOOK_SIZE) != m_readBytes) RunAsOneSave([this] { m_recordBook->Save(); });
    delete m_recordBook;
    m_buttons.DeleteAll();
}

void CRecordBookScreen::Draw() {
    BeginOffscreen();
    ResetColorIndex();
    BlitSurface(g_backgroundSurface, 0, 0, 800, 600, 1000);
    BlitSurface(g_bmpEcke, 0, 0, 300, 50, 0);
    BlitSurface(g_bmpEcke2, 301, 0, 499, 50, 1000);
    g_colorIndex = 100;
    DrawLine(0, 50, 800, 50);
    DrawLine(300, 0, 300, 50);

    SetTextAlignment(6);
    SetTextColorIndex(6);
    SelectFontIndex(2);
    const CString owner = m_view < 2 ? SubLeagueName(m_view) : GetTeamName(m_team);
    DrawShadowText(150, 10, owner + " Records");

    // The book as the edits leave it, with the season's rate records so far;
    // what is stored and edited stays the book itself.
    std::unique_ptr<CRecordBook> seasonShown;
    CRecordBook* shown = m_recordBook;
    if (!m_seasonMarks.empty()) {
        seasonShown = std::make_unique<CRecordBook>(*m_recordBook);
        EnterSeasonRateMarks(*seasonShown, m_seasonMarks, g_league->m_year);
        shown = seasonShown.get();
    }
    m_buttons.DeleteAll();
    for (const CommonButton& b : kCommonButtons)
        m_buttons.Add(new CButton(b.left, b.top, b.right, b.bottom, b.id, 0, b.caption));

    if (m_view < 2) {
        m_buttons.Add(new CButton(325, 3, 525, 23, 4, 0, SubLeagueName(0)));
        if (TwoSubLeagues()) m_buttons.Add(new CButton(575, 3, 775, 23, 5, 0, SubLeagueName(1)));
        g_colorIndex = 8;
        if (m_view == 0) DrawFrame(324, 2, 525, 23);
        else DrawFrame(574, 2, 775, 23);

        m_buttons.Add(new CButton(310, 26, 460, 46, 6, 0, "Batting Records"));
        m_buttons.Add(new CButton(470, 26, 620, 46, 7, 0, "Pitching Records"));
        m_buttons.Add(new CButton(630, 26, 790, 46, 8, 0, "Single Game Records"));
        g_colorIndex = 8;
        if (m_kind >= 0 && m_kind <= 2) DrawFrame(kKindFrameLeft[m_kind], 25, kKindFrameRight[m_kind], 46);

        const CRecordEntry* block = shown->m_leagueRecords[m_view].m_entries;
        if (m_kind == 0) {
            DrawPage(kSubLeagueBattingPage, block);
        } else if (m_kind == 1) {
            DrawPage(kSubLeaguePitchingPage, block);
        } else if (m_kind == 2) {
            g_colorIndex = 5;
            FillRectangle(5, 52, 595, 75);
            FillRectangle(605, 52, 795, 75);
            SelectFontIndex(1);
            SetTextColorIndex(7);
            SetTextAlignment(0);
            DrawShadowText(10, 53, "BATTING RECORDS");
            DrawShadowText(610, 53, "PITCHING RECORDS");
            DrawPage(kSubLeagueGamePage, block);
        }
    } else {
        m_buttons.Add(new CButton(325, 3, 525, 23, 9, 0, "Current Team :"));
        SelectFontIndex(5);
        SetTextColorIndex(6);
        SetTextAlignment(0);
        DrawShadowText(530, 5, GetTeamName(m_team));

        m_buttons.Add(new CButton(310, 26, 460, 46, 6, 0, "Batting Records"));
        m_buttons.Add(new CButton(470, 26, 620, 46, 7, 0, "Pitching Records"));
        g_colorIndex = 8;
        if (m_kind == 0 || m_kind == 1) DrawFrame(kKindFrameLeft[m_kind], 25, kKindFrameRight[m_kind], 46);

        // A team numbered beyond the book's forty blocks keeps no records of
        // its own: its pages stay empty.
        CTeamRecords* block = shown->TeamBlock(m_team);
        if (block && m_kind == 0) DrawPage(kTeamBattingPage, block->m_entries);
        else if (block && m_kind == 1) DrawPage(kTeamPitchingPage, block->m_entries);
    }

    PresentBackBuffer();
    m_buttons[0]->ShowFocus();
    m_focused = 0;
    ShowMouse();
}

void CRecordBookScreen::DrawPage(const RecordPage& page, const CRecordEntry* block) {
    for (int i = 0; i < page.count; ++i) {
        const RecordPanel& panel = page.panels[i];
        const CRecordEntry& entry = block[panel.entry];
        const int x = 5 + 200 * (i / 4);
        const int y = 80 + 110 * (i % 4);

        BlitSurface(g_bmpSback1, x, y, 190, 105, 0);
        for (int j = 0; j < 4; ++j) {
            const char* caption = (j == 3 && page.dated) ? "Date :" : kPanelButtons[j];
            m_buttons.Add(new CButton(x + 5, y + 20 + 20 * j, x + 75, y + 40 + 20 * j, page.base + 4 * i + j, 0, caption));
        }

        SelectFontIndex(5);
        SetTextAlignment(0);
        SetTextColorIndex(6);
        DrawShadowText(x + 10, y + 2, panel.caption);

        SelectFontIndex(1);
        SetTextColorIndex(100);
        const CString record =
            panel.decimals > 0 ? FormatFixed(entry.m_average, panel.decimals) : IntToText(entry.m_value);
        DrawShadowText(x + 80, y + 20, record);
        DrawShadowText(x + 80, y + 40, FieldText(entry.m_holderName, sizeof entry.m_holderName));
        DrawShadowText(x + 80, y + 60, FieldText(entry.m_teamName, sizeof entry.m_teamName));
        const CString when = page.dated ? IntToText(entry.m_month) + "/" + IntToText(entry.m_day) + "/" +
                                              IntToText(entry.m_year)
                                        : IntToText(entry.m_year);
        DrawShadowText(x + 80, y + 80, when);
    }
}
