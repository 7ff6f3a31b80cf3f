#pragma once

#include "platform/text/CObject.h"
#include "ui/toolkit/Button.h"

class CTeam;

// The BULLPEN window over the lineup screen: the club's pitchers warming up,
// each with the state of his warm-up.
class CBullpenPanel : public CObject {
public:
    explicit CBullpenPanel(CTeam* team);
    ~CBullpenPanel() override;
    void Draw();
    int Run();
    void FocusNext();
    void FocusPrev();
    void PressFocused();
    void CheckClick();

    CButtonArray m_buttons;
    CTeam* m_team;
    int m_focusIndex = 0;
};
