/*
 * Marks players as hot or cold by their latest games, measures how long the streak has lasted, and
 * shows both lineups with the starting pitchers before a game. The marking pass leaves three
 * things on a player: the mark, the number of streak games, and a work line (m_batting or
 * m_pitching) summed over just those games. The screen only reads them, so ComputeHotColdStreaks
 * must run before the screen is built, and nothing may sum other games into the work lines in
 * between. The screen draws itself on construction; Run then waits for PLAY BALL or the way back.
 */
#include "gamescreen/PregameShow.h"

#include "game/Game.h"
#include "gamescreen/GameScreen.h"
#include "ui/helpers/Helpers.h"
#include "ui/helpers/NameTables.h"
#include "ui/toolkit/Display.h"
#include "ui/toolkit/Drawing.h"
#include "ui/toolkit/Mouse.h"
#include "ui/toolkit/Screen.h"

namespace {

// Sums the last games into the player's work line and reads the rate from there. The side effect
// matters: each call replaces what m_pitching or m_batting held, and callers use the other totals
// of that line afterwards.
double RecentValue(CPlayer* player, bool pitcher, int games) {
    if (pitcher) {
        player->SumRecentPitching(games);
        return player->m_pitching.m_era;
    }
    player->SumRecentBatting(games);
    return player->m_batting.m_average;
}

}  // namespace

// Tries windows one game longer each time, up to the whole log, and keeps the longest that did not
// miss. Misses add up and are not reset by a later good window. A hot batter with .400 over 5
// games, .410 over 6, .390 over 7, .420 over 8 and .415 over 9 misses at 7 and 9, so the result is
// 8.
int FindStreakLength(CPlayer* player, bool pitcher, bool hot) {
    int n = pitcher ? 3 : 5;
    const int games = pitcher ? player->PitchingLogCount() : player->BattingLogCount();
    double best = RecentValue(player, pitcher, n);
    int misses = 0;
    for (int k = n + 1; k <= games; ++k) {
        const double v = RecentValue(player, pitcher, k);
        // A batter's streak is his average, a pitcher's his ERA: the better
        // direction is up for one and down for the other.
        const bool higherIsBetter = pitcher ? !hot : hot;
        // An equal value is no miss, so it lengthens the streak. For a cold player the test is
        // turned round: his streak goes on while his figures stay as bad or get worse.
        const bool miss = higherIsBetter ? v < best : v > best;
        if (miss) {
            if (++misses == 2) break;
        } else {
            best = v;
            n = k;
        }
    }
    // The last window tried may be longer than n, so the work line is summed again. The screen
    // prints its hits, home runs or innings as those of the streak.
    RecentValue(player, pitcher, n);
    player->m_streakGames = static_cast<int16_t>(n);
    return n;
}

void CGame::ComputeHotColdStreaks() {
    for (int side = 0; side < 2; ++side) {
        CTeam* team = m_teams[side];
        if (!team) continue;
        for (int spot = 0; spot < 9; ++spot) {
            const int id = team->m_battingOrder[spot].m_playerId;
            CPlayer* p = id ? team->FindPlayer(id) : nullptr;
            // Pitchers in the batting order are left out, since m_hotCold and m_streakGames of a
            // pitcher belong to his pitching. More than 7 logged games also guarantees the 5 that
            // the first window needs.
            if (!p || p->BattingLogCount() <= 7 || p->m_isPitcher) continue;
            const double rated = p->m_battingRatings[CPlayer::RATINGS_OVERALL].m_average;
            const double last5 = RecentValue(p, false, 5);
            // With a rated average of .250 a batter is hot above .300 and cold below .175; from
            // .175 to .300 he gets no mark here.
            if (last5 > 1.2 * rated)
                p->m_hotCold = 1;
            else if (last5 < 0.7 * rated)
                p->m_hotCold = 2;
            else
                continue;
            FindStreakLength(p, false, p->m_hotCold == 1);
        }
        CPlayer* starter = team->m_fielders[0];
        if (!starter || starter->PitchingLogCount() <= 4) continue;
        const double rated = starter->m_pitchingRatings[CPlayer::RATINGS_OVERALL].m_era;
        const double era3 = RecentValue(starter, true, 3);
        // Wins and losses are those of the last 3 games, because RecentValue has just summed these
        // into m_pitching. Reading them before that call would give other totals.
        const int wins = starter->m_pitching.m_wins;
        const int losses = starter->m_pitching.m_losses;
        // With a rated ERA of 3.00 a hot starter needs less than 2.70 and at least two wins in
        // three games; a rating of 4.00 would allow 3.60, but the fixed limit of 3.5 applies. Cold
        // starts above 4.80 for that rating.
        if (wins > losses && wins > 1 && era3 < 3.5 && era3 < 0.9 * rated)
            starter->m_hotCold = 1;
        else if (losses > wins && era3 > 1.2 * rated)
            starter->m_hotCold = 2;
        else
            continue;
        FindStreakLength(starter, true, starter->m_hotCold == 1);
    }
}


CPregameShowScreen::CPregameShowScreen(CGame* game) : m_game(game) { Draw(); }

CPregameShowScreen::~CPregameShowScreen() { m_buttons.DeleteAll(); }

namespace {

CSurface* BlockPicture(int mark) { return mark == 1 ? g_bmpPreback2 : (mark == 2 ? g_bmpPreback3 : g_bmpPreback1); }

CString Letter(char c) { return CString(c ? c : ' ', 1); }

// A block's name starts 30 pixels in; a batter's ends before his position
// at 220, a pitcher's before the block's edge at 270.
constexpr int kNameAt = 30, kBatterNameEnd = 216, kPitcherNameEnd = 266;

// The hand, two blanks and the player's name in at most width pixels of the
// current font: a long name gives its first name as the initial, and a last
// name still too long is cut short.
CString BlockName(char hand, const CPlayer& p, int width) {
    const CString head = Letter(hand) + "  ";
    const CString full = head + p.FirstName() + " " + p.LastName();
    if (TextWidthOf(full) <= width) return full;
    return FitText(head + p.FirstName().Left(1) + ". ", p.LastName(), "", width);
}

// The streak line is black and without shadow on the cold picture.
void StreakText(int x, int y, const CString& text, bool cold) {
    SelectFontIndex(7);
    if (cold) {
        SetTextColorIndex(0);
        DrawTextAt(x, y, text);
    } else {
        SetTextColorIndex(100);
        DrawShadowText(x, y, text);
    }
}

}  // namespace

void CPregameShowScreen::DrawBatterBlock(int x, int y, int spot, CPlayer* p, int position) {
    // A starter who also bats may carry a mark from his pitching; it must not turn his batting
    // line into a streak line.
    const int mark = p->m_isPitcher ? 0 : p->m_hotCold;
    BlitSurface(BlockPicture(mark), x, y, 270, 40, 1000);
    SetTextAlignment(0);
    SelectFontIndex(5);
    SetTextColorIndex(6);
    DrawShadowText(x + 10, y + 2, IntToText(spot) + ") ");
    SetTextColorIndex(100);
    DrawShadowText(x + kNameAt, y + 2, BlockName(p->m_bats, *p, kBatterNameEnd - kNameAt));
    SetTextColorIndex(mark == 2 ? 6 : 7);
    DrawShadowText(x + 220, y + 2, PositionAbbrev(position));
    if (mark == 0) {
        StreakText(x + 30, y + 22,
                   "Season : " + FormatFixed(p->m_seasonBatting.m_average, 3) + ", " +
                       IntToText(p->m_seasonBatting.m_homeRuns) + " HR, " + IntToText(p->m_seasonBatting.m_rbi) + " RBI.",
                   false);
    } else {
        // Holds the totals of exactly m_streakGames games, as FindStreakLength left them. The
        // unmarked case reads the season line instead, since m_batting may hold just a 5-game sum.
        const CBattingLine& r = p->m_batting;
        StreakText(x + 30, y + 22,
                   "Last " + IntToText(p->m_streakGames) + " games: " + IntToText(r.m_hits) + "-" + IntToText(r.m_atBats) +
                       ", " + FormatFixed(r.m_average, 3) + ", " + IntToText(r.m_homeRuns) + " HR, " + IntToText(r.m_rbi) +
                       " RBI.",
                   mark == 2);
    }
}

void CPregameShowScreen::DrawPitcherBlock(int x, int y, CPlayer* p) {
    const int mark = p->m_hotCold;
    BlitSurface(BlockPicture(mark), x, y, 270, 40, 1000);
    SetTextAlignment(0);
    SelectFontIndex(5);
    SetTextColorIndex(100);
    DrawShadowText(x + kNameAt, y + 2, BlockName(p->m_throws, *p, kPitcherNameEnd - kNameAt));
    if (mark == 0) {
        StreakText(x + 30, y + 22,
                   "Season : " + IntToText(p->m_seasonPitching.m_wins) + "-" + IntToText(p->m_seasonPitching.m_losses) +
                       ", " + FormatFixed(p->m_seasonPitching.m_era, 2) + " ERA.",
                   false);
    } else {
        const CPitchingLine& r = p->m_pitching;
        StreakText(x + 30, y + 22,
                   "Last " + IntToText(p->m_streakGames) + " games: " + IntToText(r.m_wins) + "-" + IntToText(r.m_losses) +
                       ", " + FormatFixed(r.m_era, 2) + " ERA, " + IntToText(r.m_innings) + "." + IntToText(r.m_thirds) +
                       " IP.",
                   mark == 2);
    }
}

void CPregameShowScreen::Draw() {
    HideMouse();
    BeginOffscreen();
    g_colorIndex = 0;
    DrawGameTitleBlock("PREGAME SHOW");
    m_buttons.DeleteAll();
    m_buttons.Add(new CButton(340, 555, 460, 585, ID_PLAY_BALL, 0, "PLAY BALL !"));
    // The way back from the game before its first pitch, as Esc.
    m_buttons.Add(new CButton(700, 570, 800, 600, ID_BACK, 0, "Back"));
    for (int side = 0; side < 2; ++side) {
        m_team = m_game->m_teams[side];
        if (!m_team) continue;
        const int x = side == 0 ? 75 : 450;
        int y = 85;
        g_colorIndex = 1;
        FillRectangle(x + 20, y - 30, x + 250, y - 3);
        SelectFontIndex(5);
        SetTextColorIndex(6);
        SetTextAlignment(0);
        DrawShadowText(x + 25, y - 30, GameTeamName(m_team) + " Lineup:");
        for (int spot = 0; spot < 9; ++spot) {
            const int id = m_team->m_battingOrder[spot].m_playerId;
            CPlayer* p = id ? m_team->FindPlayer(id) : nullptr;
            if (p) DrawBatterBlock(x, y, spot + 1, p, m_team->m_battingOrder[spot].m_position);
            // Moves on even when the spot has no player, so the others keep their rows. Blocks are
            // 40 high with a gap of 2; nine of them from 85 end the rows at 463, the pitcher's
            // block starts at 503 and ends at 543, above the button at 555.
            y += 42;
        }
        y += 10;
        g_colorIndex = 1;
        FillRectangle(x + 20, y, x + 250, y + 27);
        SelectFontIndex(5);
        SetTextColorIndex(6);
        SetTextAlignment(0);
        DrawShadowText(x + 30, y, "Starting Pitcher :");
        y += 30;
        if (m_team->m_fielders[0]) DrawPitcherBlock(x, y, m_team->m_fielders[0]);
    }
    m_focusIndex = 0;
    PresentBackBuffer();
    // PLAY BALL was added first, so index 0 gives it the focus, in step with m_focusIndex.
    m_buttons[0]->ShowFocus();
    ShowMouse();
}

bool CPregameShowScreen::Run() {
    do {
        g_pressedCommand = 0;
        PollMouse();
        if (MouseButtonDown()) CheckClick();
        HandleButtonKey(TakeKeyDown(), m_buttons, m_focusIndex);
    } while (g_pressedCommand != ID_BACK && g_pressedCommand != ID_PLAY_BALL);
    const bool play = g_pressedCommand == ID_PLAY_BALL;
    // The command is global, so it is cleared here lest the caller's own loop take it for a new
    // press.
    g_pressedCommand = 0;
    return play;
}

void CPregameShowScreen::FocusNext() { FocusNextButton(m_buttons, m_focusIndex); }
void CPregameShowScreen::FocusPrev() { FocusPrevButton(m_buttons, m_focusIndex); }
void CPregameShowScreen::PressFocused() { PressFocusedButton(m_buttons, m_focusIndex); }
void CPregameShowScreen::CheckClick() { CheckClickButtons(m_buttons); }

bool RunPregameShow(CGame* game) {
    CPregameShowScreen* screen = new CPregameShowScreen(game);
    const bool play = screen->Run();
    delete screen;
    return play;
}
