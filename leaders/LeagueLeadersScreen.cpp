/*
 * Lets the user browse league leader boards by turning the current choice of group, page, list,
 * position, scope and qualification into the text file ll.txt, which the text pane loads and
 * draws. Run collects a command from mouse or keyboard, ExecuteCommand changes the choice, and
 * Rewrite writes the file before it redraws. Inside a write, Gather refills m_players team by
 * team, copies in a split line where one is wanted and keeps whoever passes Qualifies; WriteList
 * then sorts and prints them. Gather and the split steps pass the number of games to Qualifies
 * through m_teamGames, so their order matters.
 */
#include "leaders/LeagueLeadersScreen.h"

#include <cstring>

#include "data/Globals.h"
#include "data/League.h"
#include "data/Team.h"
#include "leaders/LeaderLists.h"
#include "platform/files/File.h"
#include "platform/input/InputSource.h"
#include "ui/Comparators.h"
#include "ui/helpers/Helpers.h"
#include "ui/helpers/NameTables.h"
#include "ui/toolkit/Display.h"
#include "ui/toolkit/Drawing.h"
#include "ui/toolkit/Mouse.h"
#include "ui/toolkit/Screen.h"

namespace {

// The command is the number ExecuteCommand receives when the button is pressed; ID_BACK is the
// exception, since Run ends on it instead.
struct Control {
    int command;
    const char* caption;
    int left, top, right, bottom;
};

// Commands 1 to 3 select m_group 0 to 2. Draw adds these buttons first, so Batting is m_buttons[0]
// and takes the focus after a redraw.
const Control kGroupButtons[] = {
    {1, "Batting", 0, 570, 200, 600},
    {2, "Pitching", 200, 570, 400, 600},
    {3, "Fielding", 400, 570, 600, 600},
    {ID_BACK, "Back", 600, 570, 800, 600},
};

const Control kPaneButtons[] = {
    {1001, "Pg Up", 725, 151, 795, 171},   {1002, "Up", 725, 173, 795, 193},
    {1003, "Down", 725, 200, 795, 220},    {1004, "Pg Down", 725, 222, 795, 242},
    {1005, "HTML Ex.", 725, 445, 795, 465},
};

// Indexed by page number, two rows of four. Pitching has seven pages and leaves the last rectangle
// unused.
const int kPageRects[8][4] = {
    {225, 60, 350, 80},  {351, 60, 475, 80},  {476, 60, 600, 80},  {601, 60, 725, 80},
    {225, 81, 350, 101}, {351, 81, 475, 101}, {476, 81, 600, 101}, {601, 81, 725, 101},
};
// A caption's index is the value of m_page, which ListButtonsFor, Qualifies and the writers all
// switch on, so a caption cannot be moved without changing them too.
const char* const kBattingPages[8] = {"Overall",   "Overall 2",  "vs LHP/RHP",    "Weekly/Monthly ",
                                      "Home/Road", "C/L + RISP", "Pinch Hitting", "Streaks/Records"};
const char* const kPitchingPages[7] = {"Overall",        "Overall 2", "Overall 3",      "vs LHB/RHB",
                                       "Weekly/Monthly", "Home/Road", "Streaks/Records"};

// The list number becomes m_list and is sent as command 200 + list, so it has to stay below 100.
struct ListButton {
    int list;
    const char* caption;
};
struct ListRows {
    std::vector<ListButton> first;
    std::vector<ListButton> second;
};

// Numbers captions consecutively from the given start: Numbered(9, {"RTO", "RTO%", "PB"}) yields
// lists 9, 10 and 11.
std::vector<ListButton> Numbered(int from, std::initializer_list<const char*> captions) {
    std::vector<ListButton> row;
    for (const char* c : captions) row.push_back({from++, c});
    return row;
}

ListRows ListButtonsFor(int group, int page, int position) {
    if (group == 2) {
        ListRows rows{Numbered(0, {"GS", "G", "PO", "A", "TC", "DP", "E", "PCT", "Def.In."}), {}};
        // Position 2 is the catcher (command 12), the one position with a second row of fielding
        // lists.
        if (position == 2) rows.second = Numbered(9, {"RTO", "RTO%", "PB"});
        return rows;
    }
    if (group == 0) {
        switch (page) {
            case 0:
                return {Numbered(0, {"AVG", "AB", "Hits", "2B", "3B", "HR", "RBI", "R", "BB", "SO"}),
                        Numbered(10, {"G", "PA", "HBP", "SF", "SH", "IW", "GDP", "SB", "CS", "SB%"})};
            case 1:
                return {Numbered(0, {"GS", "CI", "EBH", "TB", "OBP", "SLG", "RC", "RC/27", "TAVG", "ISO"}),
                        Numbered(10, {"OPS", "GW"})};
            case 7:
                return {Numbered(0, {"LHS", "CHS", "LRS", "CRS", "LRBIS", "CRBIS", "LHRS", "CHRS", "H/G", "HR/G"}),
                        Numbered(10, {"RBI/G", "R/G"})};
            // Shared by the split pages 2 to 6. The second row starts at 11, not 10, which makes
            // OBP list 12 and SLG list 13, the numbers Qualifies tests for these pages.
            default:
                return {Numbered(0, {"AVG", "AB", "Hits", "2B", "3B", "HR", "RBI", "R", "BB", "SO"}),
                        Numbered(11, {"PA", "OBP", "SLG", "SF", "SH"})};
        }
    }
    switch (page) {
        case 0:
            return {Numbered(0, {"ERA", "G", "GS", "W", "L", "SV", "IP", "HA", "R", "ER"}),
                    Numbered(10, {"BB", "HP", "K", "2B", "3B", "HR", "BF", "OAVG", "OOBP", "OSLG"})};
        case 1:
            return {Numbered(0, {"CG", "CG%", "SHO", "QS", "QS%", "HLD", "SVO", "BSV", "SV%", "GF"}),
                    Numbered(10, {"RA", "RL", "RLS", "RLS%", "IR", "IRS", "IRS%"})};
        case 2:
            // The first row ends at 8 and the second starts at 10, so no button sends list 9.
            // Qualifies relies on the rate lists being 10 to 16.
            return {Numbered(0, {"BF", "AB", "SF", "SH", "WP", "BK", "SB", "CS", "DP"}),
                    Numbered(10, {"R/9", "H/9", "HR/9", "BB/9", "K/9", "CERA", "RS/G"})};
        case 3:
            return {Numbered(0, {"AVG", "AB", "Hits", "2B", "3B", "HR", "RBI", "BB", "SO"}), Numbered(9, {"OBP", "SLG"})};
        case 4:
        case 5:
            return {Numbered(0, {"ERA", "G", "GS", "W", "L", "SV", "IP", "HA", "R", "ER"}),
                    Numbered(10, {"BB", "K", "CG", "SHO"})};
        default:
            return {Numbered(0, {"LWS", "CWS", "LLS", "CLS", "LHWS", "CHWS", "LAWS", "CAWS", "LHLS", "CHLS"}),
                    Numbered(10, {"LALS", "CALS", "CSC", "K/G", "BB/G", "HA/G", "RLWS", "RLLS"})};
    }
}

// Text of a fixed-size name field: up to its first zero byte.
CString Bounded(const char* text, size_t size) { return CString(text, static_cast<int>(strnlen(text, size))); }

// The splits of the batting split pages: caption and the line copied.
struct BattingSplit {
    const char* caption;
    int line;  // -1 vs LHP, -2 vs RHP, else an index of m_battingSplits
};
// Indexed by m_page, then m_split. Pages 0 and 1 have no splits, so their rows are empty; page 7
// has no row and must not be looked up here.
const BattingSplit kBattingSplits[7][8] = {
    {}, {},
    {{"vs. LHP", -1}, {"vs. RHP", -2}},
    {{"Current Week", 0}, {"Last Week", 1}, {"in April", 2}, {"in May", 3}, {"in June", 4}, {"in July", 5},
     {"in August", 6}, {"in September/October", 7}},
    {{"at Home", 12}, {"on the Road", 13}},
    {{"in Close/Late Situation", 14}, {"with Runners in Sco/Pos", 15}},
    {{"as Pinch Hitter", 11}},
};

// Puts the split into m_batting, where Qualifies reads the split plate appearances. The season
// figures it also needs come from m_seasonBatting, which stays untouched.
void CopyBattingSplit(CLeagueLeadersScreen& screen, CPlayer& player, const CTeam&) {
    const int line = kBattingSplits[screen.m_page][screen.m_split].line;
    if (line == -1) player.m_batting = player.m_battingVsLeft;
    else if (line == -2) player.m_batting = player.m_battingVsRight;
    else player.m_batting = player.m_battingSplits[line];
}

const char* const kHandSplitNames[2] = {" against RHB ", " against LHB "};
// Split 0 is right-handed batters, in step with kHandSplitNames. The batting page does it the
// other way round, with left-handers first.
void CopyHandSplit(CLeagueLeadersScreen& screen, CPlayer& player, const CTeam&) {
    player.m_pitching = screen.m_split == 0 ? player.m_pitchingVsRight : player.m_pitchingVsLeft;
}

const char* const kPeriodSplitNames[8] = {" This Week ", " Last Week ", " March/April ", " May ",
                                          " June ",      " July ",      " August ",      " September/October "};
const char* const kVenueSplitNames[2] = {" at Home ", " on the Road "};
// The period names and the first eight entries of m_pitchingSplits share one order, so m_split
// serves as the index for both.
void CopyPeriodSplit(CLeagueLeadersScreen& screen, CPlayer& player, const CTeam&) {
    player.m_pitching = player.m_pitchingSplits[screen.m_split];
}
// Besides the pitching line this replaces m_teamGames with the games played at that venue. A team
// with 81 home games is therefore measured against 81, not its full schedule.
void CopyVenueSplit(CLeagueLeadersScreen& screen, CPlayer& player, const CTeam& team) {
    player.m_pitching = player.m_pitchingSplits[screen.m_split == 0 ? 11 : 12];
    screen.m_teamGames = screen.m_split == 0 ? team.m_homeWins + team.m_homeLosses : team.m_awayWins + team.m_awayLosses;
}

bool InList(int list, std::initializer_list<int> lists) {
    for (int l : lists)
        if (l == list) return true;
    return false;
}

}  // namespace

// The file has to be written before Draw, because Draw shows whatever the text pane has loaded.
CLeagueLeadersScreen::CLeagueLeadersScreen() : m_textPane(new CTextPage(20, 25, 150)) {
    g_sortDescending = 1;
    WriteLeadersFile();
    Draw();
}

// Neither writes nor draws, so a caller can set the choice first. The pane is still created
// because WriteLeadersFile loads the result into it.
CLeagueLeadersScreen::CLeagueLeadersScreen(WriterOnly) : m_textPane(new CTextPage(20, 25, 150)) { g_sortDescending = 1; }

// The buttons are created with new in Draw and deleted here, while the player list is only emptied
// of its pointers.
CLeagueLeadersScreen::~CLeagueLeadersScreen() {
    m_buttons.DeleteAll();
    m_players.RemoveAll();
    delete m_textPane;
}

CString CLeagueLeadersScreen::LeadersFilePath() { return ShownFilePath("ll.txt"); }

// Decides whether a player enters the current list. Gather must have set m_teamGames and run the
// split step first, because the limits scale with the games and the split pages test the copied
// split line.
bool CLeagueLeadersScreen::Qualifies(CPlayer* player) {
    const CPlayer& p = *player;
    // The position filter comes before the qualification test, so it also applies when the mode is
    // ALL. Pitching ignores it, and position 0 means all positions.
    if (m_group != 1 && m_position != 0 && p.m_position != m_position) return false;
    if (m_qualify == 0) return true;
    const double g = m_teamGames;
    if (m_group == 2) {
        const CFieldingLine& line = (m_position >= 1 && m_position <= 9) ? p.m_seasonFielding[m_position] : CFieldingLine{};
        if (line.m_games == 0) return false;
        if (m_list == 7) {
            // Only PCT needs a minimum beyond one game. Over 162 games a pitcher needs more than
            // 30.78 chances, so 31, and other fielders more than 100.44 games, so 101.
            if (m_position == 1) return static_cast<double>(line.m_totalChances) > 0.19 * g;
            return static_cast<double>(line.m_games) > 0.62 * g;
        }
        return true;
    }
    if (m_group == 0) {
        const double seasonPa = p.m_seasonBatting.m_plateAppearances;
        const double splitPa = p.m_batting.m_plateAppearances;
        // Averages need more than 3.1 plate appearances per team game: 162 games give 502.2, so
        // 503 qualify. Counting lists such as HR take everyone.
        if (m_page == 0 && m_list == 0) return seasonPa > 3.1 * g;
        // These are OBP, SLG, RC/27, ISO and OPS, the lists of this page held to the same limit.
        if (m_page == 1 && InList(m_list, {4, 5, 7, 9, 10})) return seasonPa > 3.1 * g;
        if (m_page < 2 || m_page > 6 || !InList(m_list, {0, 12, 13})) return true;
        switch (m_page) {
            // The season limit is divided between the hands, one third against left and two thirds
            // against right. After 162 games that is about 165.7 and 331.5 plate appearances.
            case 2: return m_split == 0 ? splitPa > g * 0.33 * 3.1 : splitPa > g * 0.66 * 3.1;
            case 3:
                if (m_split == 0) return splitPa > g_league->m_weekday * 3.1;
                // Last week is a fixed six games' worth, 6 * 3.1 = 18.6.
                if (m_split == 1) return splitPa > 18.6;
                // Split 2 is April, so m_split + 2 is the calendar month. A finished month asks
                // for 28 * 3.1 = 86.8; the month in progress, handled below, asks for 3.1 per day
                // so far, or 31 on the 10th.
                if (m_split + 2 < g_league->m_month) return splitPa > 86.8;
                return splitPa > g_league->m_dayOfMonth * 3.1;
            case 4: return splitPa > g * 0.5 * 3.1;
            // Situational at-bats are rarer, so the bar is lower: over 162 games, more than 50.22
            // in close and late situations and more than 100.44 with runners in scoring position.
            case 5: return m_split == 0 ? splitPa > g * 0.31 : splitPa > g * 0.62;
            default: return splitPa > g * 0.15;
        }
    }
    // Pitching: whole innings only; relief innings may be negative.
    const double innings = p.m_seasonPitching.m_innings;
    const double starter = p.m_seasonPitching.m_starterInnings;
    const double splitInnings = p.m_pitching.m_innings;
    // A reliever needs innings outside his starts of at least a third of the team's games: 53.46
    // for 162 games, so 54 whole innings.
    const bool relief = innings - starter >= 0.33 * g;
    switch (m_page) {
        case 0:
            // ERA, OAVG, OOBP and OSLG ask starters for one inning per team game. In this mode the
            // other lists let everyone in, whereas the reliever mode filters every list of the
            // page.
            if (m_qualify == 1 && InList(m_list, {0, 17, 18, 19})) return innings >= g;
            return m_qualify == 2 ? relief : true;
        case 1: return m_qualify == 2 ? relief : true;
        case 2:
            if (m_qualify == 1 && m_list >= 10 && m_list <= 16) return innings >= g;
            return m_qualify == 2 ? relief : true;
        case 3:
            // The limit is on season innings, not on innings against one hand, so the same
            // pitchers qualify in both splits.
            if (m_qualify == 1 && InList(m_list, {0, 9, 10})) return innings >= g;
            return m_qualify == 2 ? relief : true;
        case 4:
            if (m_list != 0 || (m_qualify != 1 && m_qualify != 2)) return true;
            // Replaces the team's games with days taken from the calendar. The value stays in
            // m_teamGames for the next player, so g and relief may no longer reflect the team's
            // games here and this case uses neither. For May (split 3) it is 25 once June begins,
            // and 12 on May 12.
            if (m_split == 0) m_teamGames = g_league->m_weekday - 1;
            else if (m_split == 1) m_teamGames = 6;
            else m_teamGames = g_league->m_month > m_split + 2 ? 25 : g_league->m_dayOfMonth;
            if (m_qualify == 1) return splitInnings >= m_teamGames;
            return splitInnings - starter >= 0.33 * m_teamGames;
        case 5:
            if (m_list != 0 || (m_qualify != 1 && m_qualify != 2)) return true;
            if (m_qualify == 1) return splitInnings >= g;
            return splitInnings - starter >= 0.33 * g;
        default: return true;
    }
}

// Leaves the line open: the split name, if there is one, and the list title follow on the same
// line.
void CLeagueLeadersScreen::WriteHeading(FILE* file) const {
    if (m_scope == 0) {
        fputs("6 Combined League Leaders ", file);
        return;
    }
    const CSubLeague& sub = g_league->m_subLeagues[m_scope == 1 ? 0 : 1];
    const CString heading = "6 " + Bounded(sub.m_name, sizeof sub.m_name) + " League Leaders ";
    fputs(heading, file);
}

// Rebuilds m_players from the teams in scope. The split step runs before Qualifies, which depends
// on what it copies; with everyone set, the qualification and position tests are skipped
// altogether.
void CLeagueLeadersScreen::Gather(void (*splitStep)(CLeagueLeadersScreen&, CPlayer&, const CTeam&), bool everyone) {
    m_players.RemoveAll();
    int first = 1;
    int last = g_league->m_teamCount;
    // Scope 0 keeps the full range of teams set above; 1 and 2 narrow it to the first or second
    // subleague.
    if (m_scope == 1 || m_scope == 2) {
        const CSubLeague& sub = g_league->m_subLeagues[m_scope - 1];
        first = sub.m_firstTeam;
        last = sub.m_lastTeam;
    }
    for (int number = first; number <= last; ++number) {
        auto* team = new CTeam;
        team->Load(number);
        // Reset for each team, since limits are measured against the player's own team and a split
        // step or Qualifies may have changed the value.
        m_teamGames = team->m_gamesPlayed;
        team->LoadOrganization();
        for (int i = 0; i < team->m_roster.GetSize(); ++i) {
            CPlayer* player = team->m_roster[i];
            if (player == nullptr) continue;
            if (splitStep != nullptr) splitStep(*this, *player, *team);
            // Zero bytes become spaces so that the abbreviation always fills five columns: A, B, C
            // and two zeros become "ABC" and two spaces.
            for (int k = 0; k < 5; ++k)
                player->m_teamAbbreviation[k] = team->m_abbreviation[k] == '\0' ? ' ' : team->m_abbreviation[k];
            if (everyone || Qualifies(player)) m_players.Add(player);
        }
        // m_players still points at these players and is sorted and printed after the team is
        // gone, so the roster must let go of them before the delete.
        team->m_roster.RemoveAll();
        delete team;
    }
}

// Prints title, blank line, column header and the ranked players. With no qualifiers the title and
// header still appear.
void CLeagueLeadersScreen::WriteList(FILE* file, const CLeaderList& list, const char* titleTail) {
    CString title = list.title;
    // Split pages add their caption to the title; fielding adds the position name and the closing
    // parenthesis.
    if (titleTail != nullptr) title = title + titleTail + ":";
    else if (m_group == 2) title = title + PositionName(m_position) + ") :";
    fputs(title + "\n", file);
    fputs("\n", file);
    fputs(list.header + "\n", file);
    m_players.Sort(list.comparator);
    for (int i = 0; i < m_players.GetSize(); ++i) {
        fputs(LeaderPlayerLine(list, *m_players[i], i + 1), file);
        // Tested after printing, so a setting of 10 prints ranks 1 to 10.
        if (i + 1 == m_showTop) break;
    }
}

void CLeagueLeadersScreen::WriteBattingPage(FILE* file) {
    WriteHeading(file);
    Gather(nullptr, false);
    const CLeaderList* list = FindLeaderList(m_page == 0 ? BattingOverallLists() : BattingOverall2Lists(), m_list);
    if (list != nullptr) WriteList(file, *list);
}

void CLeagueLeadersScreen::WriteBattingSplits(FILE* file) {
    int splits = m_page == 6 ? 1 : 2;
    // Two week splits plus one for each month begun since April: in June (6) that makes five, up
    // to "in June". The cap of 8 puts October in the September/October split, and before April
    // only the weeks are shown.
    if (m_page == 3 && g_league->m_month > 3) splits = g_league->m_month - 1 > 8 ? 8 : g_league->m_month - 1;
    const CLeaderList* list = FindLeaderList(BattingSplitLists(), m_list);
    for (int s = 0; s < splits; ++s) {
        // CopyBattingSplit and Qualifies both read the split from the member, so it has to be set
        // before Gather.
        m_split = s;
        if (s > 0) fputs("~\n", file);
        WriteHeading(file);
        Gather(CopyBattingSplit, false);
        if (list != nullptr) WriteList(file, *list, kBattingSplits[m_page][s].caption);
    }
}

void CLeagueLeadersScreen::WriteSimplePage(FILE* file, int, const CLeaderList* list, bool everyone) {
    WriteHeading(file);
    Gather(nullptr, everyone);
    if (list != nullptr) WriteList(file, *list);
}

// Opening for writing empties the file, and batting pages 0 to 6 are written here. The three
// writers called afterwards return without touching the file unless the group and page are theirs,
// so one writer fills it.
void CLeagueLeadersScreen::WriteLeadersFile() {
    const CString path = LeadersFilePath();
    FILE* file = FileOpen(path, "wt");
    if (file != nullptr && m_group == 0) {
        if (m_page == 0 || m_page == 1) WriteBattingPage(file);
        else if (m_page >= 2 && m_page <= 6) WriteBattingSplits(file);
    }
    // Closed before the other writers open the same path and before the pane reads it, so that
    // buffered text is on disk.
    if (file != nullptr) fclose(file);
    WriteLeadersBattingStreaksAndPitching();
    WriteLeadersPitchingSplits();
    WriteLeadersStreaksAndFielding();
    m_textPane->LoadFile(path);
    // A new list starts at the top, whatever the scroll position was in the previous one.
    m_textPane->m_firstLine = 0;
}

void CLeagueLeadersScreen::WriteLeadersBattingStreaksAndPitching() {
    const CLeaderPage* page = nullptr;
    bool everyone = false;
    if (m_group == 0 && m_page == 7) {
        page = &BattingStreakLists();
        everyone = true;
    } else if (m_group == 1 && m_page == 0) {
        page = &PitchingOverallLists();
    } else if (m_group == 1 && m_page == 1) {
        page = &PitchingOverall2Lists();
    }
    if (page == nullptr) return;
    FILE* file = FileOpen(LeadersFilePath(), "wt");
    if (file == nullptr) return;
    WriteSimplePage(file, 0, FindLeaderList(*page, m_list), everyone);
    fclose(file);
}

void CLeagueLeadersScreen::WriteLeadersPitchingSplits() {
    if (m_group != 1 || m_page < 2 || m_page > 5) return;
    FILE* file = FileOpen(LeadersFilePath(), "wt");
    if (file == nullptr) return;
    if (m_page == 2) {
        WriteSimplePage(file, 0, FindLeaderList(PitchingOverall3Lists(), m_list), false);
    } else if (m_page == 3) {
        const CLeaderList* list = FindLeaderList(PitchingHandLists(), m_list);
        // The hand page leaves m_split alone; the split lives here.
        const int keptSplit = m_split;
        for (int s = 0; s < 2; ++s) {
            if (s > 0) fputs("~\n", file);
            WriteHeading(file);
            fputs(kHandSplitNames[s], file);
            m_split = s;
            Gather(CopyHandSplit, false);
            if (list != nullptr) WriteList(file, *list);
        }
        m_split = keptSplit;
    } else {
        int splits = 2;
        // Same count as on the batting page: two weeks, then the months from April, at most 8 in
        // total. The home and road page keeps its two splits.
        if (m_page == 4 && g_league->m_month >= 4) splits = g_league->m_month - 1 > 8 ? 8 : g_league->m_month - 1;
        const CLeaderList* list = FindLeaderList(PitchingPeriodLists(), m_list);
        for (int s = 0; s < splits; ++s) {
            if (s > 0) fputs("~\n", file);
            WriteHeading(file);
            fputs(m_page == 4 ? kPeriodSplitNames[s] : kVenueSplitNames[s], file);
            m_split = s;
            Gather(m_page == 4 ? CopyPeriodSplit : CopyVenueSplit, false);
            if (list != nullptr) WriteList(file, *list);
        }
    }
    fclose(file);
}

void CLeagueLeadersScreen::WriteLeadersStreaksAndFielding() {
    if (m_group == 1 && m_page == 6) {
        FILE* file = FileOpen(LeadersFilePath(), "wt");
        if (file == nullptr) return;
        WriteSimplePage(file, 0, FindLeaderList(PitchingStreakLists(), m_list), false);
        fclose(file);
        return;
    }
    if (m_group != 2) return;
    FILE* file = FileOpen(LeadersFilePath(), "wt");
    if (file == nullptr) return;
    // The fielding columns take the position from this setting, not from the screen, so it must be
    // made before any line is formatted.
    SetLeaderFieldingPosition(m_position);
    WriteSimplePage(file, 0, FindLeaderList(FieldingLists(), m_list), false);
    fclose(file);
}

namespace {

void Panel(int x, int y, int width, int height) { BlitSurface(g_bmpSchedb1, x, y, width, height, 0); }

// Alignment, font and colour are shared drawing state that other text on the screen changes, so
// they are set again for each value.
void ValueText(int x, int y, const CString& text) {
    SetTextAlignment(6);
    SelectFontIndex(1);
    SetTextColorIndex(1);
    DrawTextAt(x, y, text);
}

void PanelHeading(int x, int y, const char* text) {
    SetTextAlignment(0);
    SelectFontIndex(5);
    SetTextColorIndex(2);
    DrawTextAt(x, y, text);
}

}  // namespace

// Composes the whole screen off screen from the current choice and presents it once. The button
// list is rebuilt every time, since the pages, lists and positions offered depend on the group.
void CLeagueLeadersScreen::Draw() {
    BeginOffscreen();
    g_colorIndex = 0;
    BlitSurface(g_backgroundSurface, 0, 0, 800, 600, 1000);
    BlitSurface(g_bmpEcke, 0, 0, 300, 50, 0);
    BlitSurface(g_bmpEcke2, 301, 0, 499, 50, 1000);
    g_colorIndex = 19;
    DrawLine(0, 50, 800, 50);
    DrawLine(300, 0, 300, 50);
    SetTextAlignment(6);
    SelectFontIndex(2);
    SetTextColorIndex(6);
    DrawShadowText(150, 10, "LEAGUE LEADERS");
    const CString date = "Current date :  " + WeekdayName(g_league->m_weekday) + ", " + IntToText(g_league->m_month) + "/" +
                         IntToText(g_league->m_dayOfMonth) + "/" + IntToText(g_league->m_year);
    DrawShadowText(530, 10, date);

    m_buttons.DeleteAll();
    auto add = [this](int l, int t, int r, int b, int command, const CString& caption) {
        m_buttons.Add(new CButton(l, t, r, b, command, 0, caption));
    };
    for (const Control& c : kGroupButtons) add(c.left, c.top, c.right, c.bottom, c.command, c.caption);

    Panel(25, 485, 200, 30);
    add(30, 490, 130, 510, 4, "Direction :");
    ValueText(180, 490, g_sortDescending == 1 ? "Decending" : "Ascending");

    Panel(25, 520, 200, 30);
    add(30, 525, 130, 545, 5, "League :");
    CString scope = "Combined";
    if (m_scope == 1 || m_scope == 2) {
        const CSubLeague& sub = g_league->m_subLeagues[m_scope - 1];
        scope = Bounded(sub.m_abbreviation, sizeof sub.m_abbreviation);
    }
    ValueText(180, 525, scope);

    Panel(250, 485, 200, 30);
    add(255, 490, 365, 510, 6, "Qualify :");
    // Batting and fielding show any mode other than 0 as Yes, including a 2 carried over from
    // pitching's Relievers.
    CString qualify = m_qualify == 0 ? "ALL" : "Yes";
    if (m_group == 1) qualify = m_qualify == 0 ? "ALL" : (m_qualify == 1 ? "Starters" : "Relievers");
    ValueText(405, 490, qualify);

    Panel(250, 520, 200, 30);
    add(255, 525, 365, 545, 7, "Show Top :");
    ValueText(405, 525, IntToText(m_showTop));

    if (m_group != 1) {
        Panel(480, 485, 230, 65);
        struct Pos {
            int command;
            const char* caption;
            int x, y;
        };
        std::vector<Pos> positions;
        if (m_group == 0) {
            positions = {{10, "All", 485, 490}, {11, "P", 520, 490}, {12, "C", 555, 490}, {13, "1B", 590, 490}, {14, "2B", 625, 490}};
        } else {
            // Fielding has no All or DH, so the first row moves one place to the left.
            positions = {{11, "P", 485, 490}, {12, "C", 520, 490}, {13, "1B", 555, 490}, {14, "2B", 590, 490}};
        }
        const Pos second[] = {{15, "3B", 485, 525}, {16, "SS", 520, 525}, {17, "LF", 555, 525}, {18, "CF", 590, 525}, {19, "RF", 625, 525}};
        for (const Pos& p : second) positions.push_back(p);
        if (m_group == 0) positions.push_back({20, "DH", 660, 508});
        for (const Pos& p : positions) {
            add(p.x, p.y, p.x + 30, p.y + 20, p.command, p.caption);
            if (p.command - 10 == m_position) {
                g_colorIndex = 2;
                DrawFrame(p.x - 1, p.y - 1, p.x + 29, p.y + 20);
            }
        }
    }

    for (const Control& c : kPaneButtons) add(c.left, c.top, c.right, c.bottom, c.command, c.caption);

    if (m_group != 2) {
        Panel(25, 60, 195, 40);
        PanelHeading(35, 67, m_group == 0 ? " Batting Categories :" : "Pitching Categories :");
        const int pages = m_group == 0 ? 8 : 7;
        for (int page = 0; page < pages; ++page) {
            const int* r = kPageRects[page];
            add(r[0], r[1], r[2], r[3], 100 + page, m_group == 0 ? kBattingPages[page] : kPitchingPages[page]);
            if (page == m_page) {
                g_colorIndex = 9;
                DrawFrame(r[0] - 1, r[1] - 1, r[2], r[3]);
            }
        }
    }

    Panel(25, 110, 195, 40);
    PanelHeading(35, 117, " Choose Leader Board :");
    const ListRows rows = ListButtonsFor(m_group, m_page, m_position);
    const std::vector<ListButton>* both[2] = {&rows.first, &rows.second};
    for (int row = 0; row < 2; ++row) {
        const int top = row == 0 ? 110 : 131;
        const int bottom = row == 0 ? 130 : 151;
        for (size_t c = 0; c < both[row]->size(); ++c) {
            const ListButton& b = (*both[row])[c];
            const int column = static_cast<int>(c);
            // Columns are 50 apart with a one-pixel gap: column 0 spans 225 to 275, column 1 spans
            // 276 to 325 and column 9 ends at 725.
            int left = column == 0 ? 225 : 226 + 50 * column;
            int right = 275 + 50 * column;
            // The defensive innings caption takes two columns.
            if (m_group == 2 && b.list == 8) right = 725;
            add(left, top, right, bottom, 200 + b.list, b.caption);
        }
    }

    m_textPane->Draw();
    PresentBackBuffer();
    // The old focus index may not exist in the rebuilt list, so the focus returns to the first
    // button.
    m_focus = 0;
    m_buttons[0]->ShowFocus();
    ShowMouse();
}

void CLeagueLeadersScreen::FocusNext() { FocusNextButton(m_buttons, m_focus); }
void CLeagueLeadersScreen::FocusPrev() { FocusPrevButton(m_buttons, m_focus); }
void CLeagueLeadersScreen::PressFocused() { PressFocusedButton(m_buttons, m_focus); }
void CLeagueLeadersScreen::CheckClick() { CheckClickButtons(m_buttons); }

void CLeagueLeadersScreen::Rewrite() {
    WriteLeadersFile();
    Draw();
}

// Commands come in ranges: 10 to 20 set the position, 100 to 199 the page and 200 to 299 the list.
// A new group or page resets m_list to 0, because list numbers mean something different on each
// page.
void CLeagueLeadersScreen::ExecuteCommand(int command) {
    switch (command) {
        case 1:
        case 2:
            m_group = command - 1;
            m_page = 0;
            m_list = 0;
            Rewrite();
            return;
        case 3:
            m_group = 2;
            // Fielding always needs a real position, as it picks the season line and completes the
            // title, so it opens on the pitcher.
            m_position = 1;
            g_leaderPosition = 1;
            m_page = 0;
            m_list = 0;
            Rewrite();
            return;
        case 4:
            g_sortDescending = g_sortDescending == 1 ? 0 : 1;
            Rewrite();
            return;
        case 5:
            ++m_scope;
            // With two subleagues the scope runs 0, 1, 2 and back to 0, the combined league.
            if (m_scope > g_league->m_subLeagueCount) m_scope = 0;
            Rewrite();
            return;
        case 6:
            // Fielding shows the mode as ALL or Yes and cycles it like batting.
            if (m_group == 1) m_qualify = m_qualify + 1 > 2 ? 0 : m_qualify + 1;
            else m_qualify = m_qualify + 1 > 1 ? 0 : m_qualify + 1;
            Rewrite();
            return;
        case 7:
            // Steps through 10, 15, 30, 50 and 100; 100 or any other value goes to 10.
            switch (m_showTop) {
                case 10: m_showTop = 15; break;
                case 15: m_showTop = 30; break;
                case 30: m_showTop = 50; break;
                case 50: m_showTop = 100; break;
                default: m_showTop = 10; break;
            }
            Rewrite();
            return;
        // The pane draws its own page in place.
        case 1001: m_textPane->PageUp(); return;
        case 1002: m_textPane->LineUp(); return;
        case 1003: m_textPane->LineDown(); return;
        case 1004: m_textPane->PageDown(); return;
        case 1005:
            m_textPane->ExportHtml();
            Draw();
            return;
        default:
            if (command >= 10 && command <= 20) {
                m_position = command - 10;
                g_leaderPosition = m_position;
                Rewrite();
            } else if (command >= 100 && command <= 199) {
                m_page = command - 100;
                m_list = 0;
                Rewrite();
            } else if (command >= 200 && command <= 299) {
                m_list = command - 200;
                Rewrite();
            }
            return;
    }
}

void CLeagueLeadersScreen::Run() {
    CWaitingScreen waiting("CLeagueLeadersScreen");
    // Waits out the click that opened the screen, so that it does not also press a button here.
    WaitMouseRelease();
    do {
        g_pressedCommand = 0;
        PollMouse();
        if (MouseButtonDown()) CheckClick();
        switch (TakeKeyDown()) {
            case VK_RETURN: PressFocused(); break;
            case VK_ESCAPE: g_pressedCommand = ID_BACK; break;
            case VK_LEFT: FocusPrev(); break;
            case VK_RIGHT: FocusNext(); break;
            case VK_UP: m_textPane->LineUp(); break;
            case VK_DOWN: m_textPane->LineDown(); break;
            case VK_PRIOR: m_textPane->PageUp(); break;
            case VK_NEXT: m_textPane->PageDown(); break;
            default: break;
        }
        // The command is run only after the click check has returned, since executing it may
        // delete and rebuild the buttons.
        const int command = g_pressedCommand;
        if (command != 0 && command != ID_BACK) {
            ExecuteCommand(command);
            // A dialog's own loop may leave its Esc behind; it must not close the screen.
            if (command == 1005) g_pressedCommand = 0;
        }
    } while (g_pressedCommand != ID_BACK);
}

void ShowLeagueLeaders() {
    auto* screen = new CLeagueLeadersScreen;
    screen->Run();
    delete screen;
    // Clears the ID_BACK that ended Run, so the calling screen does not take it as its own.
    g_pressedCommand = 0;
}
