#pragma once

#include <cstdio>

#include "data/Player.h"
#include "platform/text/CObject.h"
#include "platform/text/CString.h"
#include "ui/TextPage.h"
#include "ui/toolkit/Button.h"

struct CLeaderList;
class CTeam;

// The LEAGUE LEADERS screen: one leader list of the league (or of one
// sub-league) at a time, chosen by group, page and list buttons, written to
// ll.txt of the program folder (ShownFilePath) and shown from there in the text pane.
class CLeagueLeadersScreen : public CObject {
public:
    // Sets the defaults, writes the leaders file and draws the screen.
    CLeagueLeadersScreen();
    // The state and the pane without writing or drawing anything, for
    // writing the leaders file on its own.
    struct WriterOnly {};
    explicit CLeagueLeadersScreen(WriterOnly);
    ~CLeagueLeadersScreen() override;
    CLeagueLeadersScreen(const CLeagueLeadersScreen&) = delete;
    CLeagueLeadersScreen& operator=(const CLeagueLeadersScreen&) = delete;

    void Draw();
    // Runs until Back or Esc.
    void Run();
    void FocusNext();
    void FocusPrev();
    void PressFocused();
    void CheckClick();

    // Rewrites news\ll.txt for the current selection and loads it into the pane.
    void WriteLeadersFile();
    void WriteLeadersBattingStreaksAndPitching();
    void WriteLeadersPitchingSplits();
    void WriteLeadersStreaksAndFielding();

    // True when the player may be ranked in the list being written. On the
    // pitching weekly page it puts the period's threshold into m_teamGames.
    bool Qualifies(CPlayer* player);

    // The path of the leaders file of the open league.
    static CString LeadersFilePath();

    CButtonArray m_buttons;
    CPlayerArray m_players;  // not owning: the players belong to g_allPlayers
    CTextPage* m_textPane = nullptr;
    int m_list = 0;
    int m_page = 0;
    int m_group = 0;
    int m_scope = 0;
    int m_teamGames = 0;
    int m_split = 0;
    int m_qualify = 1;
    int m_showTop = 15;
    int m_position = 0;
    int m_focus = 0;

private:
    // The steps every list shares.
    void WriteHeading(FILE* file) const;
    // Empties m_players and gathers the scope's organisations team by team.
    // splitStep (may be null) runs first for every player; everyone admits
    // without asking Qualifies.
    void Gather(void (*splitStep)(CLeagueLeadersScreen&, CPlayer&, const CTeam&), bool everyone);
    // Title, empty line, header, sort and player lines of one list;
    // titleTail follows the title when not null (the batting split captions).
    void WriteList(FILE* file, const CLeaderList& list, const char* titleTail = nullptr);
    void WriteBattingPage(FILE* file);
    void WriteBattingSplits(FILE* file);
    void WriteSimplePage(FILE* file, int listCount, const CLeaderList* lists, bool everyone);
    void ExecuteCommand(int command);
    void Rewrite();
};

// Opens the screen, runs it and closes it; the league screen's "League
// Leaders" command calls this and redraws itself afterwards.
void ShowLeagueLeaders();
