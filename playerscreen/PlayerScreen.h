#pragma once

#include "platform/text/CObject.h"
#include "platform/text/CString.h"
#include "ui/toolkit/Button.h"

class CPlayer;
class CTeam;
class CTextPage;

// The modal screen that shows one player. Every player list opens it the same
// way: create it for the player (and the list's team, or none), Run, delete,
// then redraw the list.
class CPlayerScreen : public CObject {
public:
    // The main tabs; 9 is the scouting report view, which has no tab button.
    enum {
        TAB_GENERAL = 1,
        TAB_BATTING_STATS = 2,
        TAB_PITCHING_STATS = 3,
        TAB_FIELDING_STATS = 4,
        TAB_BATTING_RATINGS = 5,
        TAB_PITCHING_RATINGS = 6,
        TAB_CONTRACT = 7,
        TAB_SCOUTING = 9,
    };
    enum {
        ID_EDITOR = 8,
        ID_OFFER_EXTENSION = 300,
        ID_SCOUTING_REPORT = 400,
        ID_PAGE_UP = 1001,
        ID_LINE_UP = 1002,
        ID_LINE_DOWN = 1003,
        ID_PAGE_DOWN = 1004,
        ID_HTML_EXPORT = 1005,
    };

    CPlayerScreen(CPlayer* player, CTeam* team);
    ~CPlayerScreen() override;
    CPlayerScreen(const CPlayerScreen&) = delete;
    CPlayerScreen& operator=(const CPlayerScreen&) = delete;

    void Run();
    void Draw();
    void AddPagerButtons();
    void FocusNext();
    void FocusPrev();
    void PressFocused();
    void CheckClick();
    // Changes one item of the player's record (the editor's field buttons give
    // their command id - 100), then computes his derived values again.
    static void EditField(int code, CPlayer* player);

    CButtonArray m_buttons;
    CPlayer* m_player;
    int m_focus = 0;
    int m_tab = TAB_GENERAL;
    int m_subTab = 1;
    unsigned char m_editorOn = 0;
    CTextPage* m_textPane = nullptr;
    CTeam* m_team;

private:
    void DrawFrame();
    void DrawGeneralTab();
    void DrawBattingRatingsTab();
    void DrawPitchingRatingsTab();
    void DrawContractTab();
    void DrawBattingStatsTab();
    void DrawPitchingStatsTab();
    void DrawFieldingStatsTab();
    void DrawSubTabBar();
    void SwitchEditor();
    void WriteBack();
    void AddButton(int left, int top, int right, int bottom, int id, const char* caption);
};

// The whole round trip of an opener: create, run, delete.
void ShowPlayerScreen(CPlayer* player, CTeam* team);

// The remaining time of an injury as the screen words it.
CString InjuryDurationCaption(int days);
// The grade as a row of up to ten overlapping rating icons.
void DrawRatingIcons(int x, int y, int grade);
// The career tables of the statistics tabs.
void DrawCareerBatting(const CPlayer* player);
void DrawCareerPitching(const CPlayer* player);
// The game-by-game logs, written to glog.txt of the program folder (ShownFilePath).
void WriteBattingGameLog(const CPlayer* player);
void WritePitchingGameLog(const CPlayer* player);
