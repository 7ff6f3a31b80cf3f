#pragma once

#include "platform/text/CString.h"
#include "ui/objects/ObjectArray.h"

// A completed line of the game notes.
class CGameNoteLine : public CObject {
public:
    explicit CGameNoteLine(const CString& text) : m_text(text) {}
    CString m_text;
};

// The notes of the game in progress: completed lines ("1       " ... "\n") and
// the open line, which the next note continues. Global because the statistics
// credits, the injury reports and the home-run handler add notes without a
// game at hand. The box score prints and empties them.
extern CObjectArray g_gameNotes;
extern CString* g_gameNoteLine;

// The n-th blank-separated word of text, counted from 0.
CString GetWord(const CString& text, int n);
// The word from position up to the next blank, moving position past that
// blank; empty, position unmoved, when no blank follows. Called from 0 on, it
// gives the words GetWord gives for 0, 1, 2, ... without going over the text
// again for each.
CString NextWord(const CString& text, int& position);
// Appends a note, wrapping it into lines of about 80 characters.
void AddGameNote(const CString& text);
// Drops the open line (a new game starts its notes afresh).
void DropOpenGameNote();
// Deletes every completed line and the open line.
void ClearGameNotes();
