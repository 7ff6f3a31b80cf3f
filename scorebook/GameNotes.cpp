/*
 * Breaks notes into words and flows them into lines for the game notes. The open line survives
 * between calls, so notes run on in it until it exceeds 80 characters and moves to the completed
 * lines.
 */
#include "scorebook/GameNotes.h"

CObjectArray g_gameNotes;
CString* g_gameNoteLine = nullptr;

static const char* const NOTE_LINE_START = "1       ";

CString GetWord(const CString& text, int n) {
    CString rest = text;
    for (int i = 0; i < n; ++i) {
        int blank = rest.Find(' ');
        if (blank < 0) return CString();
        rest = rest.Mid(blank + 1);
    }
    int blank = rest.Find(' ');
    if (blank < 0) return CString();
    return rest.Left(blank);
}

CString NextWord(const CString& text, int& position) {
    const int blank = text.Find(' ', position);
    if (blank < 0) return CString();
    CString word = text.Mid(position, blank - position);
    position = blank + 1;
    return word;
}

void AddGameNote(const CString& text) {
    // NextWord returns a word only if a blank follows, so the last one needs this blank.
    CString words = text + " ";
    if (!g_gameNoteLine) g_gameNoteLine = new CString(NOTE_LINE_START);
    for (int position = 0;;) {
        CString word = NextWord(words, position);
        if (g_gameNoteLine->GetLength() > 80) {
            *g_gameNoteLine += "\n";
            g_gameNotes.Add(new CGameNoteLine(*g_gameNoteLine));
            *g_gameNoteLine = NOTE_LINE_START;
        }
        *g_gameNoteLine += word;
        *g_gameNoteLine += " ";
        // Tested after appending, so the extra blank sets this note off from the next.
        if (word.IsEmpty()) break;
    }
}

void DropOpenGameNote() {
    delete g_gameNoteLine;
    g_gameNoteLine = nullptr;
}

void ClearGameNotes() {
    g_gameNotes.DeleteAll();
    DropOpenGameNote();
}
