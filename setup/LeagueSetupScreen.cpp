#include "setup/LeagueSetupScreen.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>

#include "data/CommissionerPassword.h"
#include "data/League.h"
#include "data/Player.h"
#include "data/Schedule.h"
#include "data/Team.h"
#include "gamescreen/GameScreen.h"
#include "platform/crt/Convert.h"
#include "replay/Rating.h"
#include "season/ScheduleEditor.h"
#include "setup/ChooserScreens.h"
#include "setup/CommissionerPassword.h"
#include "setup/FindPlayer.h"
#include "setup/FreeAgentPoolScreen.h"
#include "setup/ParkEditorScreen.h"
#include "setup/StructureEditor.h"
#include "ui/OneSave.h"
#include "ui/helpers/Helpers.h"
#include "ui/toolkit/Display.h"
#include "ui/toolkit/Drawing.h"
#include "ui/toolkit/MessageBox.h"
#include "ui/toolkit/Mouse.h"
#include "ui/toolkit/Screen.h"

namespace {

struct CSetupButton {
    int id;
    const char* caption;
    int left, top, right, bottom;
};

const CSetupButton kBottomRow[] = {
    {1, "Reset League", 1, 555, 200, 577},
    {2, "Computer Manager", 200, 555, 400, 577},
    {3, "Reset,Release All,Start Draft", 400, 555, 600, 577},
    {4, "Edit Free Agents", 600, 555, 800, 577},
    {5, "Edit Schedule", 1, 579, 200, 600},
    {6, "Edit Park", 200, 579, 400, 600},
    {7, "Edit League Structure", 400, 579, 600, 600},
    {ID_BACK, "Back", 600, 579, 800, 600},
};

struct CPanel {
    int x, y, width, height;
};

void DrawPanel(const CPanel& p) { BlitSurface(g_bmpSchedb1, p.x, p.y, p.width, p.height, 0); }

void DrawValue(int x, int y, const CString& text, int alignment, int color) {
    SelectFontIndex(1);
    SetTextAlignment(alignment);
    SetTextColorIndex(color);
    DrawTextAt(x, y, text);
}

const char* OnOff(uint8_t flag) { return flag ? "ENABLED" : "DISABLED"; }

// The league totals in the order of their buttons 20 to 27.
struct CTotalRow {
    const char* caption;
    const char* prompt;
    int32_t CLeagueTotals::*field;
};
const CTotalRow kTotals[] = {
    {"At Bats :", "Enter League Total AB:", &CLeagueTotals::m_atBats},
    {"Hits :", "Enter League Total Hits:", &CLeagueTotals::m_hits},
    {"Doubles :", "Enter League Total 2B:", &CLeagueTotals::m_doubles},
    {"Triples :", "Enter League Total 3B:", &CLeagueTotals::m_triples},
    {"Homeruns :", "Enter League Total HR:", &CLeagueTotals::m_homeRuns},
    {"BB :", "Enter League Total BB:", &CLeagueTotals::m_walks},
    {"HBP :", "Enter League Total HBP:", &CLeagueTotals::m_hitByPitch},
    {"Strikeouts :", "Enter League Total K's:", &CLeagueTotals::m_strikeouts},
};

// The Hall of Fame criteria, buttons 400 to 407: six counts and two rates.
struct CHallOfFameRow {
    const char* prompt;
    const char* example;
    int left, top, right, bottom;
};
const CHallOfFameRow kHallOfFame[] = {
    {"Enter number of hits :", "", 330, 440, 370, 460},  {"Enter number of HR :", "", 418, 440, 448, 460},
    {"Enter number of hits :", "", 533, 440, 572, 460},  {"Enter batting AVG :", "Example: 0.310", 650, 440, 685, 460},
    {"Enter number of Wins :", "", 330, 465, 370, 485},  {"Enter number of Saves :", "", 425, 465, 455, 485},
    {"Enter number of Wins :", "", 515, 465, 557, 485},  {"Enter ERA :", "Example : 3.50", 650, 465, 685, 485},
};

// The two sentences of the Hall of Fame panel, their words set into the gaps
// between the value buttons: drawn as one line, the proportional font would
// slide words under the buttons.
struct CHallOfFameWords {
    int x, y;
    const char* text;
};
const CHallOfFameWords kHallOfFameWords[] = {
    {280, 440, "Batter :"}, {374, 440, "Hits or"},  {452, 440, "Homeruns  or"}, {576, 440, "Hits with an"},
    {689, 440, "AVG or higher."}, {280, 465, "Pitcher:"}, {374, 465, "Wins or"}, {459, 465, "Saves or"},
    {561, 465, "Wins with an"}, {689, 465, "ERA or lower."},
};

// The count of rule k (0..7 without 3 and 7) in its slot of the rules array.
int RuleSlot(int k) { return k < 3 ? k : k - 1; }

CString HallOfFameCaption(int k) {
    if (k == 3) return FormatFixed(g_league->m_hallOfFameMinAverage, 3);
    if (k == 7) return FormatFixed(g_league->m_hallOfFameMaxEra, 2);
    return IntToText(g_league->m_hallOfFameRules[RuleSlot(k)]);
}

// A replayed year is played without money; played on as a career league,
// its clubs pay, earn, release and sign from the switch. The games already
// played are booked as the books the clubs were made with have a season go,
// so that the move closes a year of business and not one of nothing: a
// club's next revenue and what it may offer are drawn from that year.
void TakeUpFinances(CLeague& league) {
    league.m_financesOn = 1;
    const int games = league.m_gamesPerSeason > 0 ? league.m_gamesPerSeason : 1;
    for (int number = 1; number <= league.m_teamCount; ++number) {
        auto club = std::make_unique<CTeam>();
        CTeam& team = *club;
        team.Load(number);
        const double share = std::clamp(static_cast<double>(team.m_gamesPlayed) / games, 0.0, 1.0);
        auto part = [share](long long yearly) {
            return static_cast<int32_t>(std::clamp<long long>(RoundHalfUp(static_cast<double>(yearly) * share), INT32_MIN, INT32_MAX));
        };
        team.m_merchandisingRevenue = part(team.m_lastYearMerchandisingRevenue);
        team.m_broadcastRevenue = part(team.m_lastYearBroadcastRevenue);
        team.m_attendanceRevenue = part(team.m_lastYearAttendanceRevenue);
        team.m_attendance = part(team.m_lastYearAttendance);
        team.m_playerExpenses = part(team.GetPayroll());
        team.Save(number);
    }
}

}  // namespace

CLeagueSetupScreen::CLeagueSetupScreen() { Draw(); }

CLeagueSetupScreen::~CLeagueSetupScreen() { m_buttons.DeleteAll(); }

void CLeagueSetupScreen::Draw() {
    CLeague& league = *g_league;
    DrawSetupFrame(FieldString(league.m_name, sizeof league.m_name) + " SETUP", 10);
    m_buttons.DeleteAll();
    auto add = [this](int l, int t, int r, int b, int id, const CString& caption) {
        m_buttons.Add(new CButton(l, t, r, b, id, 0, caption));
    };
    for (const CSetupButton& b : kBottomRow) add(b.left, b.top, b.right, b.bottom, b.id, b.caption);

    DrawPanel({10, 60, 250, 55});
    add(20, 65, 150, 85, 10, "League Mode :");
    DrawValue(200, 65, league.m_replayMode ? "REPLAY" : "CAREER", 6, 1);
    add(20, 90, 150, 110, 11, "Financial System :");
    DrawValue(200, 90, OnOff(league.m_financesOn), 6, 1);
    DrawPanel({10, 120, 250, 30});
    add(20, 125, 175, 145, 12, "Internet League Mode :");
    DrawValue(215, 125, OnOff(league.m_internetLeague), 6, 1);
    DrawPanel({10, 155, 250, 75});
    add(20, 160, 150, 180, 13, "Injuries :");
    DrawValue(200, 160, OnOff(league.m_injuriesOn), 6, 1);
    add(20, 183, 150, 203, 14, "CM Trades :");
    DrawValue(200, 183, OnOff(league.m_computerTradesOn), 6, 1);
    add(20, 206, 150, 226, 15, "Sim Minors :");
    DrawValue(200, 206, OnOff(league.m_simMinors), 6, 1);

    DrawPanel({10, 250, 250, 210});
    DrawValue(135, 250, "LEAGUE TOTALS :", 6, 1);
    for (int k = 0; k < 8; ++k) {
        add(20, 270 + 20 * k, 130, 290 + 20 * k, 20 + k, kTotals[k].caption);
        DrawValue(140, 270 + 20 * k, IntToText(league.m_leagueTotals.*kTotals[k].field), 0, 1);
    }
    add(20, 435, 200, 455, 28, "Recalculate Totals");

    if (league.m_internetLeague) {
        DrawPanel({10, 470, 250, 30});
        add(20, 475, 250, 495, 410, "Enter New Commissioner Password");
    }
    if (league.m_financesOn) {
        DrawPanel({10, 510, 250, 30});
        add(20, 515, 250, 535, 411, "Adjust Team Markets");
        DrawPanel({270, 510, 230, 30});
        add(280, 515, 400, 535, 413, "Cash Maximum :");
        DrawValue(410, 515, "$" + FormatThousands(league.m_cashMaximum), 0, 0);
    }
    DrawPanel({540, 510, 250, 30});
    add(550, 515, 780, 535, 412, "Find Player");

    for (int s = 1; s <= league.m_subLeagueCount && s <= 2; ++s) {
        const CSubLeague& sub = league.m_subLeagues[s - 1];
        const int x = 270 + 265 * (s - 1);
        const CString number = IntToText(s);
        DrawPanel({x, 60, 255, 85});
        add(x + 10, 65, x + 130, 85, 100 * s + 1, "League " + number + " Name :");
        DrawValue(x + 140, 65, FieldString(sub.m_name, sizeof sub.m_name), 0, 1);
        add(x + 10, 90, x + 130, 110, 100 * s + 2, "League " + number + " Abbr. :");
        DrawValue(x + 140, 90, FieldString(sub.m_abbreviation, sizeof sub.m_abbreviation), 0, 1);
        add(x + 10, 115, x + 130, 135, 100 * s + 10, "Designated Hitter :");
        DrawValue(x + 140, 115, sub.m_useDh ? "YES" : "NO", 0, 1);
        DrawPanel({x, 150, 255, 90});
        const int divisions = sub.m_divisionCount < 3 ? sub.m_divisionCount : 3;
        for (int d = 1; d <= divisions; ++d) {
            add(x + 10, 125 + 30 * d, x + 130, 145 + 30 * d, 100 * s + 2 + d, "Division " + IntToText(d) + " Name :");
            DrawValue(x + 140, 125 + 30 * d, FieldString(sub.m_divisionNames[d - 1], 25), 0, 1);
        }
    }
    const int rounds = league.m_playoffRoundCount < 3 ? league.m_playoffRoundCount : 3;
    DrawPanel({270, 250, 400, 30 * rounds});
    for (int r = 1; r <= rounds; ++r) {
        add(280, 225 + 30 * r, 450, 245 + 30 * r, 300 + r, "Play-Off Round " + IntToText(r) + " Name :");
        DrawValue(460, 225 + 30 * r, FieldString(league.m_roundNames[r - 1], 25), 0, 1);
    }
    DrawPanel({270, 350, 400, 60});
    add(280, 355, 450, 375, 310, "Batter Award Name :");
    DrawValue(460, 355, FieldString(league.m_batterAwardName, 50), 0, 1);
    add(280, 380, 450, 400, 311, "Pitcher Award Name :");
    DrawValue(460, 380, FieldString(league.m_pitcherAwardName, 50), 0, 1);

    DrawPanel({270, 420, 520, 70});
    SetTextAlignment(0);
    SetTextColorIndex(0);
    SelectFontIndex(6);
    DrawTextAt(280, 420, "Player enters Hall of Fame with:");
    SelectFontIndex(1);
    for (const CHallOfFameWords& words : kHallOfFameWords) DrawTextAt(words.x, words.y, words.text);
    for (int k = 0; k < 8; ++k) {
        const CHallOfFameRow& row = kHallOfFame[k];
        add(row.left, row.top, row.right, row.bottom, 400 + k, HallOfFameCaption(k));
    }

    PresentBackBuffer();
    m_buttons[0]->ShowFocus();
    m_focusIndex = 0;
    ShowMouse();
}

void CLeagueSetupScreen::Run() {
    while (MouseButtonDown()) PollMouse();
    for (;;) {
        g_pressedCommand = 0;
        PollMouse();
        if (MouseButtonDown()) CheckClick();
        HandleButtonKey(TakeKeyDown(), m_buttons, m_focusIndex);
        if (g_pressedCommand == ID_BACK) return;
        if (g_pressedCommand != 0) RunCommand(g_pressedCommand);
    }
}

void CLeagueSetupScreen::RunCommand(int command) {
    const bool known = RunToggle(command) || RunLeagueCommand(command) || AskTotal(command) || AskName(command) ||
                       AskHallOfFame(command);
    if (!known) return;
    g_pressedCommand = 0;
    Draw();
}

bool CLeagueSetupScreen::RunToggle(int command) {
    CLeague& league = *g_league;
    auto flip = [](uint8_t& flag) { flag = flag == 0 ? 1 : 0; };
    switch (command) {
    case 10:
        // Out of a replay the league takes up money and trades, which the
        // way back does not put down again: the focus rests on No.
        if (league.m_replayMode &&
            !AskYesNo("Play on as a CAREER league ?", "(The replay ends; money and trades start)", FirstFocus::No))
            return true;
        flip(league.m_replayMode);
        // A replay league is made with the computer's trades and its money
        // off so that its year plays as it was; played on as a career league,
        // its clubs trade, pay, release and sign as a career league's do.
        if (league.m_replayMode == 0) league.m_computerTradesOn = 1;
        SetRealStatsFlags();
        ChangeLeagueAsOneSave([&] {
            if (league.m_replayMode == 0 && !league.m_financesOn) TakeUpFinances(league);
            league.ManageComputerTeams();
        });
        return true;
    // Each setting is kept at once, a save of its own.
    case 11: ChangeLeagueRecordAsOneSave([&] { flip(league.m_financesOn); }); return true;
    case 12:
        if (league.m_internetLeague) {
            // Only an internet league plays days ahead of the calendar; out
            // of the mode its days are played in turn, so a result of a later
            // day keeps the mode on until the league reaches that day.
            if (HasResultAfter(league.m_currentDay)) {
                ShowMessage("Games have been played after today !", "(Switch off when that day is reached)");
                return true;
            }
            if (!AskCommissionerPassword()) return true;
        }
        flip(league.m_internetLeague);
        // The league goes out to its participants as copies of its folder,
        // made as soon as the setup is left: the mode is in league.dat by
        // then, not only at the next save. Each day's computer trades run
        // once: the days already ended ran theirs, and the days that held
        // theirs for the next end that weighs the league run them now.
        RunAsOneSave([&] {
            if (league.m_internetLeague)
                league.m_tradesHeldFrom = league.m_currentDay;
            else
                league.RunTradesHeldBeforeToday();
            league.Save();
        });
        return true;
    case 13: ChangeLeagueRecordAsOneSave([&] { flip(league.m_injuriesOn); }); return true;
    case 14: ChangeLeagueRecordAsOneSave([&] { flip(league.m_computerTradesOn); }); return true;
    case 15: ChangeLeagueRecordAsOneSave([&] { flip(league.m_simMinors); }); return true;
    case 110:
    case 210: {
        CSubLeague& sub = league.m_subLeagues[command / 100 - 1];
        flip(sub.m_useDh);
        ChangeLeagueAsOneSave([&] {
            for (int t = sub.m_firstTeam; t >= 1 && t <= sub.m_lastTeam; ++t) {
                auto team = std::make_unique<CTeam>();
                team->Load(t);
                TakeTheDhRuleOf(*team, sub);
                team->Save(t);
            }
        });
        return true;
    }
    default: return false;
    }
}

bool CLeagueSetupScreen::RunLeagueCommand(int command) {
    CLeague& league = *g_league;
    switch (command) {
    // The focus rests on the reset: one key must not take a season.
    case 1:
        if (!AskYesNo("Reset the league ?", "(The season starts again)", FirstFocus::No)) return true;
        ShowPleaseWait("RESETTING LEAGUE ...");
        ChangeLeagueAsOneSave([&] { league.ResetSeason(false, true); });
        return true;
    case 2:
        ShowPleaseWait("RUNNING AUTOMANAGER ...");
        ChangeLeagueAsOneSave([&] { league.ManageComputerTeams(); });
        return true;
    case 3:
        if (!AskYesNo("Reset the league, release all", "players and start a draft ?", FirstFocus::No)) return true;
        ShowPleaseWait("PREPARING LEAGUE ...");
        if (!ChangeLeagueAsOneSave([&] { league.StartAllPlayersDraft(); })) return true;
        ShowMessage("You can now start your draft !", "(Select 'Continue League')");
        return true;
    case 5: {
        auto editor = std::make_unique<CScheduleEditorScreen>();
        editor->Run();
        return true;
    }
    case 4: OpenFreeAgentPoolEditor(); return true;
    case 6: OpenParkEditor(); return true;
    case 7: {
        auto editor = std::make_unique<CLeagueStructureScreen>();
        editor->Run();
        return true;
    }
    case 410: ChangeCommissionerPassword(); return true;
    case 412: {
        auto finder = std::make_unique<CFindPlayerScreen>();
        finder->Run();
        return true;
    }
    case 411:
        ShowPleaseWait("ADJUSTING");
        ChangeLeagueAsOneSave([&] { league.SetNewLeagueFinances(); });
        return true;
    case 413: {
        int cash = 0;
        if (InputWhole("Enter Maximum Cash :", "(Cash > 0)", cash) && cash > 0)
            ChangeLeagueRecordAsOneSave([&] { league.m_cashMaximum = cash; });
        return true;
    }
    case 28: ChangeLeagueRecordAsOneSave([&] { league.RecalculateTotals(); }); return true;
    default: return false;
    }
}

bool CLeagueSetupScreen::AskTotal(int command) {
    if (command < 20 || command > 27) return false;
    CLeagueTotals& totals = g_league->m_leagueTotals;
    int value = 0;
    // An empty answer must not zero a total that the engine divides by.
    if (!InputWhole(kTotals[command - 20].prompt, "", value)) return true;
    ChangeLeagueRecordAsOneSave([&] {
        totals.*kTotals[command - 20].field = value;
        if ((command == 20 || command == 21) && totals.m_atBats > 0)
            totals.m_average = static_cast<double>(totals.m_hits) / totals.m_atBats;
        if (command == 20 || command == 25 || command == 26)
            totals.m_plateAppearances = totals.m_atBats + totals.m_walks + totals.m_hitByPitch;
    });
    return true;
}

bool CLeagueSetupScreen::AskName(int command) {
    CLeague& league = *g_league;
    char* field = nullptr;
    int width = 25;
    CString first = "Enter new name :";
    CString second;
    const int s = command / 100;
    const int rest = command % 100;
    if ((s == 1 || s == 2) && rest >= 1 && rest <= 5) {
        CSubLeague& sub = league.m_subLeagues[s - 1];
        if (rest == 1) field = sub.m_name;
        else if (rest == 2) {
            field = sub.m_abbreviation;
            width = 3;
            first = "Enter new abbreviation :";
            second = "(Max. 3 characters)";
        } else {
            if (rest - 2 > sub.m_divisionCount) return false;
            field = sub.m_divisionNames[rest - 3];
        }
    } else if (command >= 301 && command <= 303) {
        field = league.m_roundNames[command - 301];
    } else if (command == 310 || command == 311) {
        field = command == 310 ? league.m_batterAwardName : league.m_pitcherAwardName;
        width = 50;
    } else {
        return false;
    }
    CString answer;
    if (InputAnswer(first, second, answer)) ChangeLeagueRecordAsOneSave([&] { CopyToField(answer, field, width); });
    return true;
}

bool CLeagueSetupScreen::AskHallOfFame(int command) {
    if (command < 400 || command > 407) return false;
    const int k = command - 400;
    CString answer;
    if (!InputAnswer(kHallOfFame[k].prompt, kHallOfFame[k].example, answer)) return true;
    ChangeLeagueRecordAsOneSave([&] {
        if (k == 3) g_league->m_hallOfFameMinAverage = CrtAtof(answer);
        else if (k == 7) g_league->m_hallOfFameMaxEra = CrtAtof(answer);
        else g_league->m_hallOfFameRules[RuleSlot(k)] = CrtAtoi(answer);
    });
    return true;
}

void CLeagueSetupScreen::FocusNext() { FocusNextButton(m_buttons, m_focusIndex); }
void CLeagueSetupScreen::FocusPrev() { FocusPrevButton(m_buttons, m_focusIndex); }
void CLeagueSetupScreen::PressFocused() { PressFocusedButton(m_buttons, m_focusIndex); }
void CLeagueSetupScreen::CheckClick() { CheckClickButtons(m_buttons); }

void OpenLeagueSetup() {
    auto screen = std::make_unique<CLeagueSetupScreen>();
    screen->Run();
}

void SetRealStatsFlags() {
    const bool career = g_league->m_replayMode == 0;
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        CPlayer* p = g_allPlayers[i];
        p->m_realLifeRegular = (career || RealSeasonMadeARegular(*p)) ? 1 : 0;
    }
}
