#pragma once

#include "platform/text/CObject.h"
#include "ui/toolkit/Button.h"

// MASTER HTML EXPORT OPTIONS: the site folder, the page groups, the days of
// box scores and the colour tags, all changed in the league record at once.
class CHtmlExportOptionsScreen : public CObject {
public:
    // An empty button list, then the screen drawn.
    CHtmlExportOptionsScreen();
    ~CHtmlExportOptionsScreen() override;

    void Draw();
    // 1000 for CONTINUE, 0 for Cancel or Esc.
    int Run();

    void FocusNext();
    void FocusPrev();
    void PressFocused();
    void CheckClick();

    const CButtonArray& Buttons() const { return m_buttons; }
    int Focus() const { return m_focus; }

private:
    void Prompt(int command);

    CButtonArray m_buttons;
    int m_focus = 0;
};

// The command that leaves the options screen to export the site.
constexpr int ID_HTML_CONTINUE = 1000;
