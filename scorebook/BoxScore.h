#pragma once

#include "platform/text/CString.h"
#include "ui/objects/ObjectArray.h"

// The notes paragraph being built: its completed lines (each ending with a
// line end) and its open line, or none. Empty between paragraphs.
extern CObjectArray g_boxScoreNotes;
extern CString* g_boxScoreNoteLine;

// Appends the words of a note to the notes paragraph, starting a new line
// "1       " once the open line is longer than 80 characters.
void AddBoxScoreNote(const CString& text);
// "1st inning", "2nd inning", "3rd inning", "4th inning" ...; empty for 0 or less.
CString InningName(int inning);
// Appends blanks until the text is as long as the width.
void BoxScorePadRight(CString& text, int width);

// Opens the box score viewer on box score n (the viewer belongs to the game
// screens; until it lands nothing is shown).
void RunBoxScoreViewer(int gameNumber);
