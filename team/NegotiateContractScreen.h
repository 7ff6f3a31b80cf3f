#pragma once

#include "data/Player.h"
#include "platform/text/CObject.h"
#include "ui/toolkit/Button.h"

class CTeam;

// Contract talks between one team and one player: an extension of his
// contract, a contract for a free agent, or, while the signing period runs,
// an offer that he may keep as his standing offer.
class CNegotiateContractScreen : public CObject {
public:
    CNegotiateContractScreen(CTeam* team, CPlayer* player, bool extension);
    ~CNegotiateContractScreen() override;

    void Run();
    void Draw();
    void ShowAnswer();
    void Submit();
    void FocusNext();
    void FocusPrev();
    void PressFocused();
    void CheckClick();

    CButtonArray m_buttons;
    CTeam* m_team;
    CPlayer* m_player;
    int m_focus = 0;
    bool m_extension;
    bool m_accepted = false;
    bool m_offerMade = false;
    CContractTerms m_offer;
    CString m_words;  // what the player said last
};

// The player already played for this team this season.
bool PlayedForTeamThisSeason(const CPlayer* player, const CTeam* team);

// A typed amount of dollars: digits, with or without the dots that group
// thousands as the screens write them; what follows the number is ignored.
// Held to 2000000000.
int ReadTypedDollars(const CString& text);

// The screen created, run and deleted.
void RunNegotiateContractScreen(CTeam* team, CPlayer* player, bool extension);
