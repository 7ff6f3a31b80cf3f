/*
 * Lets the user delete, add and exchange teams, and add and delete divisions of g_league, from a
 * screen whose buttons report through g_pressedCommand. Team commands work on m_divisionTeams,
 * team objects held by sub-league and division, and end in RenumberTeams, which sorts and numbers
 * those objects, writes them with the league record and hands a map of old to new numbers to the
 * other stores. BeginChange and EndChange bracket the writes and may nest; the outermost pair
 * moves the teams' files. The grid's rows come from freshly loaded teams, not the working ones, so
 * they show a change only once it is written.
 */
#include "setup/StructureEditor.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "data/Globals.h"
#include "data/League.h"
#include "data/Park.h"
#include "data/RecordCodec.h"
#include "data/Startup.h"
#include "data/Park.h"
#include "platform/crt/Convert.h"
#include "setup/ChooserScreens.h"
#include "setup/TeamRenumbering.h"
#include "team/NewClubFinances.h"
#include "platform/files/SaveUnit.h"
#include "ui/Comparators.h"
#include "ui/SaveFailure.h"
#include "ui/helpers/Helpers.h"
#include "ui/toolkit/Display.h"
#include "ui/toolkit/Drawing.h"
#include "ui/toolkit/MessageBox.h"
#include "ui/toolkit/Mouse.h"
#include "ui/toolkit/Screen.h"

namespace {

struct CStructureButton {
    // Ids 1 to 5 are the cases of RunCommand; ID_BACK ends Run.
    int id;
    const char* caption;
    int left, top, right, bottom;
};

const CStructureButton kButtons[] = {
    {1, "Delete Team", 1, 570, 150, 600},       {2, "Add Team", 150, 570, 300, 600},
    {3, "Exchange Teams", 300, 570, 450, 600},  {4, "Add Division", 450, 570, 600, 600},
    {5, "Delete Division", 600, 570, 740, 600}, {ID_BACK, "Back", 740, 570, 800, 600},
};

// The playoff plan by sub-league count and division count.
struct CPlayoffPlan {
    int rounds;
    uint8_t lengths[3];
    // Names a plan leaves out are null, and SetPlayoffPlan skips them.
    const char* names[3];
};
// Entry 0 serves one division, entry 1 two, entry 2 any other count. A single division in a single
// league has nobody to meet, so its plan has no rounds.
const CPlayoffPlan kOneLeaguePlans[] = {
    {0, {0, 0, 0}, {}},
    {1, {7, 0, 0}, {"World Championship"}},
    {2, {0, 7, 7}, {"League Series", "World Championship"}},
};
// Indexed the same way, but even one division on each side gives a round, between the two
// sub-leagues.
const CPlayoffPlan kTwoLeaguePlans[] = {
    {1, {7, 0, 0}, {"World Championship"}},
    {2, {7, 7, 0}, {"League Series", "World Championship"}},
    {3, {5, 7, 7}, {"Divisional Series", "League Series", "World Championship"}},
};

// A whole number loses its decimal: 3.0 is shown as "3", while 1.5 stays "1.5". Zero, the place of
// a leader, becomes a dash.
CString GamesBehindText(double gamesBehind) {
    if (gamesBehind == 0) return "-";
    CString text = FormatFixed(gamesBehind, 1);
    if (text.GetLength() >= 2 && text[text.GetLength() - 1] == '0') text = text.Left(text.GetLength() - 2);
    return text;
}

// The sign carries the kind of streak: 4 gives "W4", -3 gives "L3", and 0 a blank.
CString StreakText(int streak) {
    if (streak == 0) return " ";
    return streak < 0 ? "L" + IntToText(-streak) : "W" + IntToText(streak);
}

void DrawTeamRow(const CTeam& team, int x, int y) {
    BlitSurface(g_bmpSback1, x, y, 350, 20, 1);
    SelectFontIndex(1);
    SetTextColorIndex(100);
    const CString nickname = FieldString(team.m_nickname, sizeof team.m_nickname);
    SetTextAlignment(0);
    // The city stands in for a missing nickname; AddTeam itself fills in only a city.
    DrawShadowText(x + 10, y, nickname.IsEmpty() ? FieldString(team.m_city, sizeof team.m_city) : nickname);
    SetTextAlignment(2);
    DrawShadowText(x + 170, y, IntToText(team.m_standings.m_wins));
    DrawShadowText(x + 200, y, IntToText(team.m_standings.m_losses));
    DrawShadowText(x + 260, y, FormatFixed(team.m_standings.m_winPct, 3));
    DrawShadowText(x + 300, y, GamesBehindText(team.m_standings.m_gamesBehind));
    DrawShadowText(x + 335, y, StreakText(team.m_standings.m_streak));
}

// Every player of the team's organisation goes to the free-agent pool.
void ReleasePlayers(CTeam* team) {
    team->LoadOrganization();
    // The ids are gathered before the first removal, so the walk over the roster cannot be upset
    // by what RemovePlayer does to it.
    std::vector<int> ids;
    for (int k = 0; k < team->m_roster.GetSize(); ++k)
        if (team->m_roster[k] != nullptr) ids.push_back(team->m_roster[k]->m_id);
    for (int id : ids) team->RemovePlayer(id, true);
}

}  // namespace

CLeagueStructureScreen::CLeagueStructureScreen() {
    LoadWorkingTeams();
    Draw();
}

CLeagueStructureScreen::~CLeagueStructureScreen() {
    m_buttons.DeleteAll();
    DeleteWorkingTeams();
}

void CLeagueStructureScreen::LoadWorkingTeams() {
    // The limits 2 and 3 are the sizes of m_divisionTeams, whatever counts the league record
    // holds. Callers that reload empty the arrays first with DeleteWorkingTeams.
    for (int i = 0; i < g_league->m_subLeagueCount && i < 2; ++i) {
        const CSubLeague& sub = g_league->m_subLeagues[i];
        for (int d = 0; d < sub.m_divisionCount && d < 3; ++d) LoadDivisionTeams(sub, d, m_divisionTeams[i][d]);
    }
}

void CLeagueStructureScreen::DeleteWorkingTeams() {
    // Goes through all six arrays rather than the league's current counts, since a division may
    // have been taken out of the record while its array still holds teams.
    for (auto& subLeague : m_divisionTeams)
        for (CTeamArray& teams : subLeague) teams.DeleteAll();
}

// The three places are written only when the team is found, and each may be null. The team stays
// owned by its array; a caller that deletes it has to take it out by the returned index first. A
// team just added has number 0 until RenumberTeams runs.
CTeam* CLeagueStructureScreen::FindWorkingTeam(int number, int* subLeague, int* division, int* index) {
    for (int i = 0; i < 2; ++i)
        for (int d = 0; d < 3; ++d)
            for (int k = 0; k < m_divisionTeams[i][d].GetSize(); ++k) {
                CTeam* team = m_divisionTeams[i][d][k];
                if (team->m_number != number) continue;
                if (subLeague) *subLeague = i;
                if (division) *division = d;
                if (index) *index = k;
                return team;
            }
    return nullptr;
}

int CLeagueStructureScreen::WorkingTeamCount() const {
    int count = 0;
    for (const auto& subLeague : m_divisionTeams)
        for (const CTeamArray& teams : subLeague) count += teams.GetSize();
    return count;
}

void CLeagueStructureScreen::Draw() {
    DrawSetupFrame("LEAGUE " + FieldString(g_league->m_name, sizeof g_league->m_name), 10);
    // Draw runs again after each command, so the old buttons go before the new ones are made.
    m_buttons.DeleteAll();
    for (const CStructureButton& b : kButtons)
        m_buttons.Add(new CButton(b.left, b.top, b.right, b.bottom, b.id, 0, b.caption));
    DrawStructureGrid();
    PresentBackBuffer();
    m_buttons[0]->ShowFocus();
    m_focusIndex = 0;
    ShowMouse();
}

void DrawStructureGrid() {
    // y is a reference and moves on 21 pixels with each team, one more than the height of a row,
    // so rows do not touch.
    WalkDivisionColumns([](int, const CSubLeague& sub, int d, int x, int& y) {
        CChooserScreen::DrawHeading(x + 175, y - 10, FieldString(sub.m_divisionNames[d], 25));
        CTeamArray teams;
        LoadDivisionTeams(sub, d, teams);
        for (int k = 0; k < teams.GetSize(); ++k) {
            y += 21;
            DrawTeamRow(*teams[k], x, y);
        }
        teams.DeleteAll();
    });
}

void CLeagueStructureScreen::Run() {
    WaitMouseRelease();
    for (;;) {
        // Cleared on each pass so that a command is acted on once. Clicks and keys both end up in
        // this variable, and the tests below need not know which it was.
        g_pressedCommand = 0;
        PollMouse();
        if (MouseButtonDown()) CheckClick();
        HandleButtonKey(TakeKeyDown(), m_buttons, m_focusIndex);
        if (g_pressedCommand == ID_BACK) return;
        if (g_pressedCommand >= 1 && g_pressedCommand <= 5) {
            RunCommand(g_pressedCommand);
            g_pressedCommand = 0;
            // The choosers and message boxes have drawn over the screen, and the structure may
            // have changed, so everything is drawn again.
            Draw();
        }
    }
}

void CLeagueStructureScreen::RunCommand(int command) {
    switch (command) {
    case 1: {
        // A league without teams offers nothing to choose.
        const int team = ChooseTeam("Choose Team");
        if (team != 0) DeleteTeam(team);
        break;
    }
    case 2: {
        const int n = ChooseDivision("Choose Division");
        // The chooser packs both indexes into one number, sub-league times ten plus division: 12
        // is sub-league 1, division 2. A negative number means nothing was chosen.
        if (n >= 0) AddTeam(n / 10, n % 10);
        break;
    }
    case 3: {
        const int team1 = ChooseTeam("Choose Team 1");
        // Giving up the first choice skips the second chooser, and team 0 then stops the exchange.
        const int team2 = team1 == 0 ? 0 : ChooseTeam("Choose Team 2");
        if (team2 != 0) ExchangeTeams(team1, team2);
        break;
    }
    case 4: AddDivision(); break;
    case 5: {
        const int n = ChooseDivision("Choose Division");
        if (n >= 0) DeleteDivision(n / 10, n % 10);
        break;
    }
    default: break;
    }
}

void CLeagueStructureScreen::DeleteTeam(int number) {
    if (!AskYesNo("Delete " + GetTeamName(number) + " ?", "", FirstFocus::No)) return;
    int i = 0, d = 0, k = 0;
    CTeam* team = FindWorkingTeam(number, &i, &d, &k);
    if (team == nullptr) return;
    // Begun only after the last early return, so that each BeginChange meets its EndChange. The
    // players are released while the team still has its old number and its place; RenumberTeams,
    // nested in this change, then closes the gap.
    BeginChange();
    ReleasePlayers(team);
    // RemoveAt only takes the pointer out of the array; the object is deleted by hand after it.
    m_divisionTeams[i][d].RemoveAt(k);
    delete team;
    --g_league->m_teamCount;
    RenumberTeams();
    if (EndChange()) ShowMessage("The players have been dumped", "to the free agent pool.");
}

void CLeagueStructureScreen::AddTeam(int subLeague, int division) {
    if (subLeague < 0 || subLeague > 1 || division < 0 || division > 2) return;
    CTeamArray& teams = m_divisionTeams[subLeague][division];
    // Ten is also the room a division has in m_teamNumbers, which RenumberTeams fills by position.
    if (teams.GetSize() >= 10) {
        ShowMessage("Already 10 teams in division !", "");
        return;
    }
    // Team numbers stop at 40: the record book and the results against each
    // team keep no more.
    if (WorkingTeamCount() >= kMaxTeams) {
        ShowMessage(" Too many teams !", "Max. 40 teams are allowed.");
        return;
    }
    CTeam* team = new CTeam;
    CopyToField("New Team", team->m_city, sizeof team->m_city);
    TakeTheDhRuleOf(*team, g_league->m_subLeagues[subLeague]);
    // A place that holds a park in every league the load checks take.
    team->m_homePark = CPark::kMinorLeaguePark;
    team->m_market = CTeam::kNewTeamMarket;
    team->m_fanLoyalty = CTeam::kNewTeamFanLoyalty;
    // Without last season's money the club could sign nobody: it gets what a
    // club of a new league with no players yet would have had.
    CPark park;
    park.Load(team->m_homePark);
    SetNewClubFinances(*team, g_league->m_gamesPerSeason, park.m_capacity, 0, CNewClubDraws());
    // Number 0 marks a team without an old number: RenumberTeams leaves it out of the map, so it
    // inherits no schedule, results or files.
    team->m_number = 0;
    teams.Add(team);
    ++g_league->m_teamCount;
    // RenumberTeams opens and ends a change of its own, which is the outermost one here.
    RenumberTeams();
}

void CLeagueStructureScreen::ExchangeTeams(int team1, int team2) {
    if (!AskYesNo("Exchange " + GetTeamName(team1) + " and " + GetTeamName(team2) + " ?", "", FirstFocus::Yes)) return;
    CTeam* first = FindWorkingTeam(team1);
    CTeam* second = FindWorkingTeam(team2);
    if (first == nullptr || second == nullptr) return;
    if (first != second) {
        // The whole records change places; the objects stay in their arrays.
        const std::vector<unsigned char> firstBytes = EncodeRecord(*first, CTeam::kSize);
        // Both records are encoded before either is decoded, or the second would be a copy of the
        // first. The numbers travel with the records: when teams 3 and 8 change places, the object
        // in the place of 3 now says 8, and the map in RenumberTeams sends old 8 there.
        const std::vector<unsigned char> secondBytes = EncodeRecord(*second, CTeam::kSize);
        DecodeRecord(*first, secondBytes.data(), CTeam::kSize);
        DecodeRecord(*second, firstBytes.data(), CTeam::kSize);
    }
    RenumberTeams();
}

void CLeagueStructureScreen::AddDivision() {
    const CLeague& league = *g_league;
    const CString first = FieldString(league.m_subLeagues[0].m_name, 25);
    const CString prompt = league.m_subLeagueCount >= 2
                               ? "( 1 = " + first + ", 2 = " + FieldString(league.m_subLeagues[1].m_name, 25) + " )"
                               : "( 1 = " + first + " )";
    // The answer counts from 1 and the array from 0. Text that is no number reads as 0 and is
    // refused below, as is 2 in a league with one sub-league.
    const int k = CrtAtoi(InputBox("Choose League :", prompt));
    if (k < 1 || k > (league.m_subLeagueCount >= 2 ? 2 : 1)) return;
    CSubLeague& sub = g_league->m_subLeagues[k - 1];
    if (sub.m_divisionCount > 2) {
        ShowMessage("League has already 3 divisions.", "");
        return;
    }
    // The old count is the index of the first free division, so the name is written before the
    // count goes up.
    CopyToField("New Division", sub.m_divisionNames[sub.m_divisionCount], 25);
    ++sub.m_divisionCount;
    SetPlayoffRoundNames();
}

void CLeagueStructureScreen::DeleteDivision(int subLeague, int division) {
    if (subLeague < 0 || subLeague > 1 || division < 0 || division > 2) return;
    CSubLeague& sub = g_league->m_subLeagues[subLeague];
    if (division >= sub.m_divisionCount) return;
    if (!AskYesNo("Delete " + FieldString(sub.m_divisionNames[division], 25) + " ?", "", FirstFocus::No)) return;
    CTeamArray& teams = m_divisionTeams[subLeague][division];
    BeginChange();
    // Always takes the first team, since RemoveAt moves the others down.
    while (teams.GetSize() > 0) {
        CTeam* team = teams[0];
        ReleasePlayers(team);
        teams.RemoveAt(0);
        delete team;
        --g_league->m_teamCount;
    }
    --sub.m_divisionCount;
    // Later divisions move down one place with their names and team numbers: with division 0 of
    // three deleted, 1 becomes 0 and 2 becomes 1. The last place is then blanked, or it would
    // repeat the one before it.
    for (int d = division; d < 2; ++d) {
        std::memcpy(sub.m_divisionNames[d], sub.m_divisionNames[d + 1], 25);
        std::memcpy(sub.m_teamNumbers[d], sub.m_teamNumbers[d + 1], 10);
    }
    std::memset(sub.m_divisionNames[2], 0, 25);
    std::memset(sub.m_teamNumbers[2], 0, 10);
    // The working arrays still have the old division indexes, so they are loaded again from the
    // shifted lists. This has to come before RenumberTeams, which wipes those lists and fills them
    // from the arrays.
    DeleteWorkingTeams();
    LoadWorkingTeams();
    RenumberTeams();
    SetPlayoffRoundNames();
    // RenumberTeams saved the league before the playoff plan was reset, so it is saved once more.
    g_league->Save();
    if (EndChange()) ShowMessage("The players have been dumped", "to the free agent pool.");
}

// Works in two passes over the same order: the first sorts and builds the map from old to new
// numbers, the second writes the teams under their new numbers. With ten teams and number 4
// deleted, and the order otherwise unchanged, old 4 maps to 0, 5 to 4 and 10 to 9, and the
// all-star teams go from 11 and 12 to 10 and 11.
void CLeagueStructureScreen::RenumberTeams() {
    CLeague& league = *g_league;
    int highestOld = 0;
    for (const auto& subLeague : m_divisionTeams)
        for (const CTeamArray& teams : subLeague)
            for (int k = 0; k < teams.GetSize(); ++k)
                if (teams[k]->m_number > highestOld) highestOld = teams[k]->m_number;
    // Teams that left the working arrays were numbered up to the count the
    // league had before this change.
    for (const auto& sub : league.m_subLeagues)
        if (sub.m_lastTeam > highestOld) highestOld = sub.m_lastTeam;
    // Two more numbers for the all-star teams, which stand right after the
    // league's teams and follow its count.
    std::vector<int> newOfOld(static_cast<size_t>(highestOld) + 3, 0);

    // The city order sorts ascending; whoever sorts next finds the shared
    // direction as it was.
    const int savedDirection = g_sortDescending;
    // Teams are sorted only in this pass; the second one counts through the arrays as they now
    // stand, so both give a team the same number.
    int n = 1;
    for (auto& subLeague : m_divisionTeams)
        for (CTeamArray& teams : subLeague) {
            g_sortDescending = 0;
            teams.Sort(LessByTeamCity);
            for (int k = 0; k < teams.GetSize(); ++k, ++n)
                if (teams[k]->m_number >= 1 && teams[k]->m_number <= highestOld) newOfOld[teams[k]->m_number] = n;
        }
    g_sortDescending = savedDirection;
    const int newCount = n - 1;
    std::unique_ptr<CTeam> allStars[2];
    for (int s = 0; s < 2; ++s) {
        newOfOld[highestOld + 1 + s] = newCount + 1 + s;
        allStars[s] = std::make_unique<CTeam>();
        // Loaded before any team is written: with ten teams and one added, the new number 11 is
        // the very record the first all-star team occupied.
        allStars[s]->Load(highestOld + 1 + s);
    }
    const CTeamNumberMap map(std::move(newOfOld));

    BeginChange();
    for (auto& sub : league.m_subLeagues)
        for (int d = 0; d < 3; ++d) std::memset(sub.m_teamNumbers[d], 0, 10);
    n = 1;
    for (int i = 0; i < 2; ++i) {
        CSubLeague& sub = league.m_subLeagues[i];
        for (int d = 0; d < 3; ++d) {
            CTeamArray& teams = m_divisionTeams[i][d];
            for (int k = 0; k < teams.GetSize(); ++k) {
                CTeam* team = teams[k];
                // Uses the map from old numbers, and every team needs it, not just those whose own
                // number changes, because the results are indexed by opponent.
                RenumberHeadToHead(*team, map);
                team->m_number = static_cast<uint8_t>(n);
                // A team takes the sub-league and the DH rule of its new place.
                team->m_subLeague = static_cast<uint8_t>(i);
                TakeTheDhRuleOf(*team, sub);
                team->Save(n);
                sub.m_teamNumbers[d][k] = static_cast<uint8_t>(n);
                ++n;
            }
        }
        // Each sub-league gets one unbroken range: with 12 and 10 teams it is 1 to 12 and 13 to
        // 22. An empty one ends up with its last number one below its first.
        if (i == 0) {
            sub.m_firstTeam = 1;
            sub.m_lastTeam = static_cast<uint8_t>(n - 1);
        } else {
            sub.m_firstTeam = static_cast<uint8_t>(league.m_subLeagues[0].m_lastTeam + 1);
            sub.m_lastTeam = static_cast<uint8_t>(n - 1);
        }
    }
    for (int s = 0; s < 2; ++s) {
        // An empty city is the sign of a record never filled.
        if (allStars[s]->m_city[0] == 0) continue;  // no all-star team was made
        RenumberHeadToHead(*allStars[s], map);
        allStars[s]->m_number = static_cast<uint8_t>(newCount + 1 + s);
        allStars[s]->Save(newCount + 1 + s);
    }
    // Comes after the teams and all-stars are written, and blanks what is left behind them in
    // Teams.dat when the league has shrunk.
    ClearTeamRecordsPast(newCount, allStars[0]->m_city[0] != 0, allStars[1]->m_city[0] != 0);
    league.m_teamCount = static_cast<int16_t>(newCount);
    // Before the league is saved, because this also changes the playoff teams and the champion in
    // g_league, which it leaves to the caller to write.
    RenumberTeamRecords(map);
    league.Save();
    // Files already moved by an earlier renumbering of this change are
    // moved on from where they went.
    m_pendingFiles = std::make_unique<CTeamNumberMap>(m_pendingFiles ? map.After(*m_pendingFiles) : map);
    m_pendingTeamCount = newCount;
    // Alone, as after AddTeam, this is the outermost end and moves the files; inside DeleteTeam or
    // DeleteDivision it only steps back one level.
    EndChange();
}

// The editor's changes nest (a division deleted deletes its teams, each a
// change of its own) and the outermost moves the teams' files at its end, so
// the editor opens and ends its unit itself rather than through RunAsOneSave.
void CLeagueStructureScreen::BeginChange() {
    ++m_changeDepth;
    BeginSaveUnit(g_appFolder + g_leagueFolder);
}

// The teams' files move with their records, in the same save: a league
// killed in between would give each team the news and history of another.
bool CLeagueStructureScreen::EndChange() {
    // The files are moved while the save unit is still open, so that they are covered by it.
    // Dropping the map afterwards keeps the next change from moving them again.
    if (m_changeDepth == 1 && m_pendingFiles) {
        RenumberTeamFiles(*m_pendingFiles, m_pendingTeamCount);
        m_pendingFiles.reset();
    }
    --m_changeDepth;
    // The count of undone saves is taken before the unit ends and compared after it, which tells a
    // failure that was rolled back from one that was not. Only a rollback makes the working teams
    // stale.
    const long long undone = UndoneLeagueSaves();
    if (EndSaveUnitOrSay()) return true;
    if (UndoneLeagueSaves() == undone) return false;
    // Undone, the league is as its files hold it, and so are the working
    // teams: the next change would otherwise write this one's teams with it.
    DeleteWorkingTeams();
    LoadWorkingTeams();
    return false;
}

void SetPlayoffRoundNames() {
    const int a = g_league->m_subLeagues[0].m_divisionCount;
    const int b = g_league->m_subLeagues[1].m_divisionCount;
    // The smaller side decides: 3 and 2 divisions give the plan for 2. Only g_league in memory is
    // changed; saving is up to the caller.
    SetPlayoffPlan(g_league->m_subLeagueCount, a < b ? a : b);
}

void SetPlayoffPlan(int subLeagueCount, int divisions) {
    CLeague& league = *g_league;
    std::memset(league.m_seriesLength, 0, sizeof league.m_seriesLength);
    std::memset(league.m_reserved62, 0, sizeof league.m_reserved62);
    league.m_playoffRound = 0;
    league.m_playoffRoundCount = 0;
    league.m_reserved66 = 0;
    std::memset(league.m_seriesTeams, 0, sizeof league.m_seriesTeams);
    std::memset(league.m_seriesWins, 0, sizeof league.m_seriesWins);
    // Any count other than 1 takes the plans for two sub-leagues.
    const CPlayoffPlan* plans = subLeagueCount == 1 ? kOneLeaguePlans : kTwoLeaguePlans;
    const CPlayoffPlan& plan = plans[divisions == 1 ? 0 : divisions == 2 ? 1 : 2];
    league.m_playoffRoundCount = static_cast<uint8_t>(plan.rounds);
    std::memcpy(league.m_seriesLength, plan.lengths, 3);
    for (int r = 0; r < 3; ++r)
        if (plan.names[r] != nullptr) CopyToField(plan.names[r], league.m_roundNames[r], 25);
}

void CLeagueStructureScreen::FocusNext() { FocusNextButton(m_buttons, m_focusIndex); }
void CLeagueStructureScreen::FocusPrev() { FocusPrevButton(m_buttons, m_focusIndex); }
void CLeagueStructureScreen::PressFocused() { PressFocusedButton(m_buttons, m_focusIndex); }
void CLeagueStructureScreen::CheckClick() { CheckClickButtons(m_buttons); }
