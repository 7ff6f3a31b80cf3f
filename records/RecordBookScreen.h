#pragma once

#include <vector>

#include "platform/text/CObject.h"
#include "records/RecordBook.h"
#include "records/SeasonRateRecords.h"
#include "ui/toolkit/Button.h"

struct RecordPage;

// The RECORD BOOK screen: one page of the book at a time, the records of a
// sub-league or of one team, each as a panel with four edit buttons. The
// screen holds its own copy of the book from opening to closing and writes it
// to records.dat when it is deleted, so edits and a clear reach the file then.
class CRecordBookScreen : public CObject {
public:
    // Reads records.dat into a new book and draws the first page: the first
    // sub-league's batting records, team 1 chosen for the team view.
    CRecordBookScreen();
    // Writes the book held now to records.dat, whatever happened to it.
    ~CRecordBookScreen() override;
    CRecordBookScreen(const CRecordBookScreen&) = delete;
    CRecordBookScreen& operator=(const CRecordBookScreen&) = delete;

    // The whole screen anew for the current view, kind and team; the buttons
    // rebuilt and the focus on the first.
    void Draw();
    // Until Back or Esc.
    void Run();

    void FocusNext();
    void FocusPrev();
    void PressFocused();
    void CheckClick();

    CButtonArray m_buttons;
    CRecordBook* m_recordBook = nullptr;
    int m_kind = 0;     // 0 batting, 1 pitching, 2 single game
    int m_focused = 0;  // index in m_buttons
    int m_view = 0;     // 0 or 1 a sub-league, 2 one team
    int m_team = 1;     // the team of view 2

private:
    // The book as it was read, so that leaving it unchanged writes nothing.
    std::vector<unsigned char> m_readBytes;
    // The rate records the season's games so far have set, shown over the
    // book's own, which keeps them only from the season's end.
    std::vector<SeasonRateMark> m_seasonMarks;

    void RunCommand(int command);
    void EditField(int command);
    void ClearBook();
    void ShowBookReport();
    void DrawPage(const RecordPage& page, const CRecordEntry* block);
};

// The league screen's Record Book command: builds the screen, runs it until
// the user leaves and deletes it, which saves the book.
void RunRecordBookScreen();
