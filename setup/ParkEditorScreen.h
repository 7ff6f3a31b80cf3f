#pragma once

#include "platform/text/CObject.h"
#include "platform/text/CString.h"
#include "ui/toolkit/Button.h"

class CPark;

// The commissioner's editor of one ballpark record of Park.dat: name, type,
// surface, capacity, park factors, fences, walls and the two pictures. It
// works on its own copy of the record and writes the whole record back when
// it is deleted; a picture change is written at once as well. When a write
// fails, the copy is read again from the files.
class CParkEditorScreen : public CObject {
public:
    // Loads the record (zeroed when Park.dat is missing), puts the park's
    // picture behind the screen and draws.
    explicit CParkEditorScreen(int parkNumber);
    // Writes the record back.
    ~CParkEditorScreen() override;
    CParkEditorScreen(const CParkEditorScreen&) = delete;
    CParkEditorScreen& operator=(const CParkEditorScreen&) = delete;

    void Draw();
    // Until OK or Esc.
    void Run();

    void FocusNext();
    void FocusPrev();
    void PressFocused();
    void CheckClick();

    CButtonArray m_buttons;
    CPark* m_park = nullptr;
    int m_focusIndex = 0;
    int m_parkNumber = 0;

private:
    void RunCommand(int command);
    void AskNumber(int command);
    void AskPicture(char* field, bool background);
    // The record as the league's files hold it.
    void LoadRecord();
    void SaveRecord();
};

// True when a typed name can be a park picture: one plain file name of at
// most the field's width, naming a picture of the program's graphics folder
// that the bitmap reader reads. Otherwise false, with the two lines of the
// message that refuses it.
bool CheckParkPictureName(const CString& name, CString& first, CString& second);

// The overall factor of a park from its two splits: two thirds against right-
// handed and one third against left-handed opponents, as the ratings of the
// whole league weigh them.
int OverallParkFactor(int vsRight, int vsLeft);

// "Edit Park" of the league setup: a park chosen, then edited.
void OpenParkEditor();
