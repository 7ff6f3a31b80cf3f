#pragma once

#include "platform/text/CObject.h"
#include "platform/text/CString.h"
#include "ui/toolkit/Button.h"

// The program's own dialog boxes, drawn over whatever screen is showing. The
// box does not restore what it covered: the caller redraws its screen when it
// needs to.

// A two-line message with OK. Returns 1 when OK was pressed (mouse or Enter),
// 0 when Esc closed the box. Pass an empty text for a one-line message.
int ShowMessage(const CString& firstLine, const CString& secondLine);

// Which answer a question opens with its focus on, so that Enter gives it.
// A question whose Yes takes something the user keeps (a season, a club, a
// man, a book) opens on No: Enter pressed once too often keeps everything.
enum class FirstFocus { Yes, No };

// The same box with Yes and No; true only when Yes was pressed.
bool AskYesNo(const CString& firstLine, const CString& secondLine, FirstFocus focus);

// The same question where Esc is an answer of its own, for a question whose
// No goes on as its Yes does: 1 for Yes, 2 for No, 0 after Esc.
int AskYesNoOrEscape(const CString& firstLine, const CString& secondLine, FirstFocus focus);

// Two prompt lines above a one-line text field. Returns the text entered, or an
// empty text when the user pressed Esc.
CString InputBox(const CString& firstLine, const CString& secondLine);

// The same box asked for a new value of something the user keeps: Esc or an
// empty answer keeps the old value. Each returns whether an answer was given,
// and only then sets what it was given (the text typed, or its number).
bool InputAnswer(const CString& firstLine, const CString& secondLine, CString& answer);
bool InputWhole(const CString& firstLine, const CString& secondLine, int& value);
bool InputReal(const CString& firstLine, const CString& secondLine, double& value);

// InputWhole for a number that must lie in lo..hi: one outside keeps the old
// value as well, and is said with the range ("Out of range !", "(lo-hi)").
bool InputWholeWithin(const CString& firstLine, const CString& secondLine, int lo, int hi, int& value);

// The same box for a secret: each character typed shows as "*". False when the
// user pressed Esc; otherwise true with the text entered (which may be empty).
bool InputSecret(const CString& firstLine, const CString& secondLine, CString& text);

// The same box where an empty answer means something of its own: false when
// the user pressed Esc; otherwise true with the text entered (which may be
// empty).
bool InputOrEscape(const CString& firstLine, const CString& secondLine, CString& text);

// The full-screen busy banner put up before long tasks; returns at once and
// stays on screen until something else is drawn.
void ShowPleaseWait(const CString& text);

class CMessageBox : public CObject {
public:
    // Stores the lines and draws the box at once, the focus on Yes (or OK),
    // or on No when asked.
    CMessageBox(const CString& firstLine, const CString& secondLine, bool yesNo, FirstFocus focus = FirstFocus::Yes);
    ~CMessageBox() override;

    void Draw();
    // The id of the pressed button (1 OK or Yes, 2 No), or 0 after Esc.
    int Run();

    void FocusNext();
    void FocusPrev();
    void PressFocused();
    void CheckClick();

private:
    CButtonArray m_buttons;
    CString m_firstLine;
    CString m_secondLine;
    unsigned char m_yesNo;
    int m_firstFocus = 0;
    int m_focus = 0;
};
