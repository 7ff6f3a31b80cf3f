/*
 * Conducts the talks over one contract as a loop of typing, answering and signing. Run reads
 * salary and years into m_offer, and each Draw calls ShowAnswer, which lets the player judge the
 * offer and sets m_accepted. That flag decides whether Draw adds the button that leads to Submit.
 * Submit then records an extension or a new contract together with its news. While free agency is
 * open the player gives no verdict, and Submit hands the offer in instead.
 */
#include "team/NegotiateContractScreen.h"

#include <cctype>
#include <cstring>

#include "data/ClubMoves.h"
#include "data/Contracts.h"
#include "data/League.h"
#include "data/MoveNews.h"
#include "data/Team.h"
#include "platform/input/InputSource.h"
#include "platform/input/Messages.h"
#include "ui/OneSave.h"
#include "ui/helpers/Helpers.h"
#include "ui/helpers/NameTables.h"
#include "ui/toolkit/Display.h"
#include "ui/toolkit/Drawing.h"
#include "ui/toolkit/MessageBox.h"
#include "ui/toolkit/Mouse.h"
#include "ui/toolkit/Screen.h"

namespace {

// Commands start at 1 because Run uses 0 for no command pressed.
enum { CMD_SALARY = 1, CMD_YEARS = 2, CMD_DEAL = 3 };

// Reads a fixed-size character field that may lack a closing zero: strnlen stops at the field's
// end, so a field filled to its last byte gives just its own letters.
CString Text(const char* field, size_t size) { return CString(field, static_cast<int>(strnlen(field, size))); }

// Sets font, colour and alignment on each call, so no text depends on what was written before it.
void Write(int x, int y, const CString& text, int font, int color, int alignment, bool shadow) {
    SelectFontIndex(font);
    SetTextColorIndex(color);
    SetTextAlignment(alignment);
    if (shadow)
        DrawShadowText(x, y, text);
    else
        DrawTextAt(x, y, text);
}

const int LEFT = 0, RIGHT = 2, CENTRED = 6;

// x is the right edge of a column, as heading and value are both written right-aligned to it.
struct Column {
    const char* heading;
    int x;
};

// Shows one season's line: the running season for an extension, the reference season under the
// year before for a new contract. With m_year at 2005 the label is 2005 or 2004; without a league
// it is 0.
void DrawStatistics(const CPlayer* p, bool thisSeason) {
    const int year = g_league ? g_league->m_year - (thisSeason ? 0 : 1) : 0;
    Write(110, 225, IntToText(year), 5, 6, RIGHT, true);
    if (p->m_isPitcher) {
        const CSeasonPitching& s = thisSeason ? p->m_seasonPitching : p->m_referencePitching;
        const Column columns[] = {{"G", 160},  {"GS", 185}, {"W", 210},   {"L", 235},  {"S", 260},  {"IP", 310},
                                  {"HA", 350}, {"R", 390},  {"ER", 430},  {"ERA", 480}, {"BB", 520}, {"K", 560},
                                  {"2B", 585}, {"3B", 610}, {"HR", 635},  {"AVG", 685}};
        // Values pair with the columns by index, so a new column needs its value at the same place
        // here. Innings are joined with their thirds: 182 innings and 1 third read 182.1, which is
        // not a decimal fraction.
        const CString values[] = {IntToText(s.m_games),      IntToText(s.m_gamesStarted),
                                  IntToText(s.m_wins),       IntToText(s.m_losses),
                                  IntToText(s.m_saves),      IntToText(s.m_innings) + "." + IntToText(s.m_thirds),
                                  IntToText(s.m_hits),       IntToText(s.m_runs),
                                  IntToText(s.m_earnedRuns), FormatFixed(s.m_era, 2),
                                  IntToText(s.m_walks),      IntToText(s.m_strikeouts),
                                  IntToText(s.m_doubles),    IntToText(s.m_triples),
                                  IntToText(s.m_homeRuns),   FormatFixed(s.m_averageAgainst, 3)};
        for (size_t i = 0; i < std::size(columns); ++i) {
            Write(columns[i].x, 210, columns[i].heading, 5, 6, RIGHT, true);
            Write(columns[i].x, 225, values[i], 5, 100, RIGHT, true);
        }
    } else {
        // The batter's tables follow the same rule: 15 headings and 15 values in the same order.
        const CSeasonBatting& s = thisSeason ? p->m_seasonBatting : p->m_referenceBatting;
        const Column columns[] = {{"G", 160},  {"GS", 200}, {"PA", 240}, {"AB", 280},  {"H", 320},
                                  {"2B", 345}, {"3B", 370}, {"HR", 395}, {"RBI", 435}, {"R", 475},
                                  {"K", 515},  {"BB", 555}, {"AVG", 605}, {"OBP", 655}, {"SLG", 705}};
        const CString values[] = {IntToText(s.m_games),     IntToText(s.m_gamesStarted), IntToText(s.m_plateAppearances),
                                  IntToText(s.m_atBats),    IntToText(s.m_hits),         IntToText(s.m_doubles),
                                  IntToText(s.m_triples),   IntToText(s.m_homeRuns),     IntToText(s.m_rbi),
                                  IntToText(s.m_runs),      IntToText(s.m_strikeouts),   IntToText(s.m_walks),
                                  FormatFixed(s.m_average, 3), FormatFixed(s.m_onBasePct, 3),
                                  FormatFixed(s.m_sluggingPct, 3)};
        for (size_t i = 0; i < std::size(columns); ++i) {
            Write(columns[i].x, 210, columns[i].heading, 5, 6, RIGHT, true);
            Write(columns[i].x, 225, values[i], 5, 100, RIGHT, true);
        }
    }
}

struct Words {
    const char* first;
    const char* second;  // null: the first always
};

// ShowAnswer uses the result of EvaluateContractOffer as the index, so the rows must stay in the
// order of the OFFER_ values.
const Words kAnswers[] = {
    {"That's a good offer !", "OK, let's make a deal !"},
    {"I want more money !", "The amount of $ is not enough !"},
    {"I don't want so many years !", "I don't want to be tied up so long !"},
    {"I won't last that long anyway ... ", nullptr},
    {"I want more years !", "I want a longer contract !"},
    {"I want to test free agency !", "I would like to test the market next year !"},
    {"I won't sign with your team again.", nullptr},
};

// Without a league the signing period counts as closed.
bool FreeAgencyOpen() { return g_league && g_league->m_freeAgencyOpen; }

}  // namespace

// Looks up the row of the running season, which carries year 0, in the pitching or batting history
// and searches its teams for the club's abbreviation. The abbreviation may stand anywhere in that
// text. Both are put in capitals first, so that case makes no difference.
bool PlayedForTeamThisSeason(const CPlayer* p, const CTeam* team) {
    CString teams;
    if (p->m_isPitcher) {
        for (const CPitchingHistoryRow& row : p->m_pitchingHistory)
            if (row.m_year == 0) {
                teams = Text(row.m_teams, sizeof(row.m_teams));
                break;
            }
    } else {
        for (const CBattingHistoryRow& row : p->m_battingHistory)
            if (row.m_year == 0) {
                teams = Text(row.m_teams, sizeof(row.m_teams));
                break;
            }
    }
    CString abbreviation = Text(team->m_abbreviation, sizeof(team->m_abbreviation));
    // With no row for this season, or no abbreviation, there is nothing to compare, and an empty
    // search text could otherwise count as found.
    if (teams.IsEmpty() || abbreviation.IsEmpty()) return false;
    teams.MakeUpper();
    abbreviation.MakeUpper();
    return teams.Find(abbreviation) >= 0;
}

// Skips leading blanks and all dots and stops at the first other character: " 1.250.000 $" gives
// 1250000. Text that starts with anything else, such as "$ 500" or "-5", gives 0, which Run turns
// down as below the minimum.
int ReadTypedDollars(const CString& text) {
    const char* s = text;
    while (*s == ' ') ++s;
    long long amount = 0;
    for (; *s; ++s) {
        if (*s == '.') continue;
        if (!isdigit(static_cast<unsigned char>(*s))) break;
        amount = amount * 10 + (*s - '0');
        // Holding the amount down after each digit keeps the next multiplication at about 20
        // billion at most, well within long long, however many digits are typed. The result also
        // fits an int.
        if (amount > 2000000000) amount = 2000000000;
    }
    return static_cast<int>(amount);
}

// Zero salary and zero years mean that the number has not been entered yet. They have to be set
// before Draw, which prints them and tests them for the submit button.
CNegotiateContractScreen::CNegotiateContractScreen(CTeam* team, CPlayer* player, bool extension)
    : m_team(team), m_player(player), m_extension(extension) {
    m_offer.m_bigLeague = 1;
    m_offer.m_years = 0;
    m_offer.m_salary = 0;
    Draw();
}

CNegotiateContractScreen::~CNegotiateContractScreen() { m_buttons.DeleteAll(); }

// Repaints everything and makes the buttons anew. As ShowAnswer is part of it, each redraw judges
// the offer again and may word the same answer differently.
void CNegotiateContractScreen::Draw() {
    const CPlayer* p = m_player;
    HideMouse();
    BeginOffscreen();
    ResetColorIndex();
    BlitSurface(g_backgroundSurface, 0, 0, 800, 600, 1000);
    BlitSurface(g_bmpEcke, 0, 0, 300, 50, 0);
    BlitSurface(g_bmpEcke2, 301, 0, 499, 50, 1000);
    g_colorIndex = 100;
    DrawLine(0, 50, 800, 50);
    DrawLine(300, 0, 300, 50);
    Write(150, 10, "Negotiate Contract", 2, 6, CENTRED, true);
    BlitSurface(g_bmpSback2, 200, 70, 400, 40, 1000);
    Write(210, 75, "Player :", 2, 6, LEFT, true);
    Write(350, 75, p->FirstName() + " " + p->LastName(), 2, 100, LEFT, true);
    BlitSurface(g_bmpSback2, 200, 115, 190, 30, 1000);
    BlitSurface(g_bmpSback2, 410, 115, 190, 30, 1000);
    BlitSurface(g_bmpSback2, 200, 150, 190, 30, 1000);
    BlitSurface(g_bmpSback2, 410, 150, 190, 30, 1000);
    BlitSurface(g_bmpSback2, 70, 200, 640, 50, 1000);
    Write(210, 120, "Age :", 5, 6, LEFT, true);
    Write(420, 120, "Experience :", 5, 6, LEFT, true);
    Write(210, 155, "Position :", 5, 6, LEFT, true);
    Write(420, 155, p->m_isPitcher ? "Role :" : "Range :", 5, 6, LEFT, true);
    Write(280, 120, IntToText(p->m_age), 5, 100, LEFT, true);
    Write(515, 120, IntToText(p->m_experience) + " years", 5, 100, LEFT, true);
    Write(280, 155, PositionName(p->m_position), 5, 100, LEFT, true);
    // Pitchers show their role here, others the grade of their rating at their own position. A
    // position outside 1 to 9 is not used as an index and is graded as 0.
    if (p->m_isPitcher)
        Write(480, 155, PitcherRoleName(p->m_pitcherRole), 5, 100, LEFT, true);
    else
        Write(515, 155, GradeLetter(p->m_position >= 1 && p->m_position <= 9 ? p->m_positionRatings[p->m_position] : 0), 5,
              100, LEFT, true);
    DrawStatistics(p, m_extension);

    m_buttons.DeleteAll();
    BlitSurface(g_bmpSchedb1, 250, 260, 300, 30, 1000);
    Write(260, 267, "Available Money :", 5, 1, LEFT, false);
    // The budget is asked for the same case, extension or not, that Submit checks later. An amount
    // of 0 reads NONE; without a team the field stays blank.
    if (m_team) {
        const CString money = FormatThousands(static_cast<int>(m_team->RemainingBudget(m_extension)));
        Write(385, 267, money == "0" ? CString("NONE") : "$ " + money, 5, 0, LEFT, false);
    }
    // Added first, so it is button 0 and takes the focus after each redraw.
    m_buttons.Add(new CButton(350, 550, 450, 570, ID_BACK, 0, "Cancel"));
    BlitSurface(g_bmpSchedb1, 250, 300, 300, 100, 1000);
    Write(260, 305, "Contract Offer :", 5, 1, LEFT, false);
    Write(420, 328, "$ " + FormatThousands(m_offer.m_salary), 5, 1, LEFT, false);
    Write(420, 353, IntToText(m_offer.m_years) + " Years", 5, 1, LEFT, false);
    m_buttons.Add(new CButton(260, 325, 410, 345, CMD_SALARY, 0, "Yearly Salary :"));
    m_buttons.Add(new CButton(260, 350, 410, 370, CMD_YEARS, 0, "Contract Length :"));
    g_colorIndex = 100;
    FillRectangle(200, 420, 600, 470);
    // The box runs from 200 to 600: its texts are centred on its middle, as
    // the longer answers would run out of it from there.
    Write(400, 425, "Player commentary :", 5, 1, CENTRED, false);
    // Has to run before the test of m_accepted below, which it brings up to date for the current
    // offer.
    ShowAnswer();
    // A signing button appears once the player agrees. During free agency no agreement is needed,
    // just both numbers. Both buttons send CMD_DEAL, and Submit works out which case it is.
    if (m_accepted)
        m_buttons.Add(new CButton(300, 510, 500, 540, CMD_DEAL, 0,
                                  CString("SIGN ") + (m_extension ? "EXTENSION" : "CONTRACT")));
    else if (FreeAgencyOpen() && m_offer.m_salary > 0 && m_offer.m_years > 0)
        m_buttons.Add(new CButton(300, 510, 500, 540, CMD_DEAL, 0, "SUBMIT OFFER"));
    // Drawn after the panels, which would otherwise paint over the buttons lying on them.
    for (int i = 0; i < m_buttons.GetSize(); ++i) m_buttons[i]->Draw();
    m_focus = 0;
    m_buttons[0]->ShowFocus();
    ShowMouse();
    PresentBackBuffer();
}

// Says what the player wants until an offer is complete, and during free agency throughout. After
// that it judges m_offer and sets m_accepted afresh, so a changed offer can also lose his
// agreement.
void CNegotiateContractScreen::ShowAnswer() {
    if (!m_offerMade || FreeAgencyOpen()) {
        const CContractTerms demand = GetContractDemand(*m_player, m_extension);
        m_words = "I would like $" + FormatThousands(demand.m_salary) + " per year, over " + IntToText(demand.m_years) +
                  " years.";
    } else {
        int answer = EvaluateContractOffer(*m_player, m_offer, m_extension);
        // This refusal overrides any other answer, even acceptance: a player who was with the club
        // this season takes no new contract there. Extensions are exempt.
        if (!m_extension && m_team && PlayedForTeamThisSeason(m_player, m_team)) answer = OFFER_WONT_SIGN_AGAIN;
        m_accepted = answer == OFFER_ACCEPTED;
        const Words& words = kAnswers[answer];
        // The test for a second wording comes first, so CoinFlip is not called for answers that
        // have just one.
        m_words = words.second && !CoinFlip() ? words.second : words.first;
    }
    Write(400, 445, m_words, 1, 0, CENTRED, false);
}

// Carries out the deal in one of three ways. It does not ask the player again: it relies on Draw
// offering the button when he has agreed or while free agency is open.
void CNegotiateContractScreen::Submit() {
    m_offer.m_bigLeague = 1;
    // Without a team nobody can pay or make the offer: nothing happens.
    if (!m_team) return;
    // The money is checked here and not while typing. On failure nothing is recorded, and Run
    // still closes the screen afterwards.
    if (!m_team->CanAfford(m_offer.m_salary, m_extension)) {
        ShowMessage("You cannot afford this deal !", "");
        return;
    }
    CPlayer* p = m_player;
    const CString name = p->FirstName() + " " + p->LastName();
    const CString city = Text(m_team->m_city, sizeof(m_team->m_city));
    const CString salary = FormatThousands(m_offer.m_salary);
    const CString years = IntToText(m_offer.m_years);
    // Tested before the extension: while signing is open no contract is written here, and the
    // offer is passed on with the team's number.
    if (FreeAgencyOpen()) {
        ShowMessage("Your offer has been submitted !", "");
        SubmitFreeAgentOffer(*p, m_offer, m_team->m_number);
    } else if (m_extension) {
        // The player and the news of his signing are one save.
        RunAsOneSave([&] {
            // Created before the first line of news, with Keep called after the last one; further
            // lines belong between the two.
            CClubMoveNews news;
            // The extension goes into its own field, and the current contract stays untouched.
            p->m_extension = m_offer;
            p->Save(p->m_id);
            NoteClubMove(*m_team);
            m_team->Save(m_team->m_number);
            m_team->AppendTransactionNews("1    " + name + " has been signed to a contract extension,");
            m_team->AppendTransactionNews("1     $" + salary + " per year, for " + years + " years.");
            g_league->AppendTransactionNews("1    " + city + " : " + name + " has been signed to a contract extension,");
            g_league->AppendTransactionNews("1      $" + salary + " per year, for " + years + " years.");
            news.Keep(*m_team);
        });
    } else {
        // The player, his new team and the news of it are one save. The
        // team is the opener's, which writes it later: undone, it goes back
        // to what it held before.
        RunAsOneSaveHolding([&] {
            CClubMoveNews news;
            // Contract, club and free agent flag are all changed before the player is saved, so
            // that his record never holds just part of the move.
            p->m_contract = m_offer;
            m_team->AddPlayer(p->m_id);
            p->m_isFreeAgent = 0;
            p->Save(p->m_id);
            m_team->AppendTransactionNews("1     Free agent " + name + " has been signed to a contract of");
            m_team->AppendTransactionNews("1     $" + salary + " per year, for " + years + " years.");
            g_league->AppendTransactionNews("1     " + city + " : Free agent " + name + " has been signed to a contract of");
            g_league->AppendTransactionNews("1       $" + salary + " per year, for " + years + " years.");
            NoteClubMove(*m_team);
            m_team->Save(m_team->m_number);
            news.Keep(*m_team);
        }, *m_team);
    }
}

void CNegotiateContractScreen::FocusNext() { FocusNextButton(m_buttons, m_focus); }
void CNegotiateContractScreen::FocusPrev() { FocusPrevButton(m_buttons, m_focus); }
void CNegotiateContractScreen::PressFocused() { PressFocusedButton(m_buttons, m_focus); }
void CNegotiateContractScreen::CheckClick() { CheckClickButtons(m_buttons); }

// Handles one command per pass until ID_BACK. Clicks and keys leave their command in
// g_pressedCommand, which is cleared at the top of the pass so that none is carried out twice.
void CNegotiateContractScreen::Run() {
    CWaitingScreen waiting("CNegotiateContractScreen");
    do {
        g_pressedCommand = 0;
        PollMouse();
        if (MouseButtonDown()) CheckClick();
        HandleButtonKey(TakeKeyDown(), m_buttons, m_focus);
        switch (g_pressedCommand) {
            case CMD_SALARY: {
                // Esc leaves the offer as it was.
                CString typed;
                if (InputAnswer("Enter amount of $ :", "", typed)) {
                    const int salary = ReadTypedDollars(typed);
                    // Typing 100.000 passes and 99.999 does not; a refused amount leaves the
                    // earlier salary in the offer.
                    if (salary >= 100000) {
                        m_offer.m_salary = salary;
                        // The offer counts as made when its second number arrives, whichever of
                        // the two that is, so the player never judges half an offer. The flag is
                        // not taken back later.
                        if (m_offer.m_years > 0) m_offerMade = true;
                    } else {
                        ShowMessage("The minimum is $ 100.000 !", "");
                    }
                }
                // Drops whatever command the dialogs may have left, which the loop's condition
                // could otherwise take for ID_BACK.
                g_pressedCommand = 0;
                Draw();
                break;
            }
            case CMD_YEARS: {
                // Esc leaves the offer as it was.
                int years = 0;
                if (InputWhole("Enter Number of Years :", "", years)) {
                    // Zero and negative numbers are turned down, and the years entered before stay
                    // in the offer.
                    if (years > 0) {
                        m_offer.m_years = years;
                        if (m_offer.m_salary > 0) m_offerMade = true;
                    } else {
                        ShowMessage("The minimum is 1 year !", "");
                    }
                }
                g_pressedCommand = 0;
                Draw();
                break;
            }
            case CMD_DEAL:
                // Yes ends the talks whatever Submit makes of the offer; No returns to the screen
                // with the offer unchanged.
                if (AskYesNo("Are you sure ?", "", FirstFocus::Yes)) {
                    Submit();
                    g_pressedCommand = ID_BACK;
                } else {
                    g_pressedCommand = 0;
                    Draw();
                }
                break;
            default: break;
        }
    } while (g_pressedCommand != ID_BACK);
    // Cleared so that the screen underneath does not take this ID_BACK for its own.
    g_pressedCommand = 0;
}

// Does nothing without a player. A missing team is allowed: the screen then shows no budget, and
// Submit does nothing.
void RunNegotiateContractScreen(CTeam* team, CPlayer* player, bool extension) {
    if (!player) return;
    CNegotiateContractScreen* screen = new CNegotiateContractScreen(team, player, extension);
    screen->Run();
    delete screen;
}
