#pragma once

#include "platform/text/CObject.h"
#include "platform/text/CString.h"
#include "ui/objects/ObjectArray.h"

class CPlayer;

// One line of a scouting report.
class CScoutingLine : public CObject {
public:
    explicit CScoutingLine(const CString& text = CString()) : m_text(text) {}
    CString m_text;
};

class CScoutingLineArray : public CTypedObjectArray<CScoutingLine> {};

// The line being filled and the finished lines of the report being written.
extern CScoutingLine* g_scoutingLine;
extern CScoutingLineArray g_scoutingLines;

// The word wrap: appends a text to the report, closing a line before a word
// once it is longer than 60 characters.
void AppendScoutingText(const CString& text);
CString ScoutingWord(int n, const CString& text);
CString ScoutingFullName(const CPlayer* player);
CString ScoutingFirstName(const CPlayer* player);

bool IsValueOver450(const CPlayer* player);
bool IsValue401To450(const CPlayer* player);
bool IsValue351To400(const CPlayer* player);
bool IsValue321To350(const CPlayer* player);

// A prospect is judged by his future value, an established player by his value.
bool IsScoutingProspect(const CPlayer* player);
// The sentence on what a prospect could do today (pitcher or position player wording).
void AppendCurrentAbility(const CPlayer* player, bool pitcher);

// Pitchers.
void ScoutStarter(const CPlayer* player);
void ScoutReliever(const CPlayer* player);
void ScoutPitcherStuff(const CPlayer* player);
void ScoutPitcherFielding(const CPlayer* player);

// Position players.
CString PositionNoun(const CPlayer* player);
void ScoutHitterBody(const CPlayer* player);
void ScoutHitterBatting(const CPlayer* player);
void ScoutHitterRunningAndDefense(const CPlayer* player);

// The report file "scouting.txt" of the program folder (ShownFilePath).
void ScoutPitcher(const CPlayer* player);
void ScoutHitter(const CPlayer* player);
void WriteScoutingReport(const CPlayer* player);
