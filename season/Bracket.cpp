// The standings row and the playoff bracket, shared by the league screen and
// the SIMULATE screen.

#include "season/Bracket.h"

#include <utility>

#include "data/League.h"
#include "data/Team.h"
#include "season/Standings.h"
#include "ui/helpers/Helpers.h"
#include "ui/toolkit/Display.h"
#include "ui/toolkit/Drawing.h"

// Paints one standings line from a team record and lays out the playoff bracket from the league's
// series tables. The bracket makes one walk over rounds and slots for two uses: without a pointer
// position it paints, with one it tests the same row coordinates and returns a team number.
// Sharing the walk keeps the clickable rows on top of the painted ones.
void DrawStandingsRow(const CTeam* team, int x, int y) {
    BlitSurface(g_bmpSback1, x, y, 350, 20, 1);
    SelectFontIndex(1);
    SetTextColorIndex(kWhite);
    SetTextAlignment(0);
    DrawShadowText(x + 10, y, FieldText(team->m_city, 50));
    SetTextAlignment(2);
    DrawShadowText(x + 170, y, IntToText(team->m_wins));
    DrawShadowText(x + 200, y, IntToText(team->m_losses));
    DrawShadowText(x + 260, y, FormatFixed(team->m_winPct, 3));
    DrawShadowText(x + 300, y, GamesBehindText(team->m_gamesBehind));
    DrawShadowText(x + 335, y, StreakText(team->m_streak));
}

namespace {

// The comparisons are strict, so a row's edges miss: at x 20, y 150 and width 180 it answers to x
// 21 to 199 and y 151 to 169.
bool Inside(const CBracketHit* hit, int x, int y, int width) {
    return hit->x > x && hit->x < x + width && hit->y > y && hit->y < y + 20;
}

}  // namespace

int DrawPlayoffBracket(const CBracketHit* hit, bool championByNickname) {
    const CLeague& league = *g_league;
    // Holds the index of the last round walked, not a coordinate; the champion's column is placed
    // from it.
    int lastY = 0;
    for (int r = 0; r < league.m_playoffRound && r < 4; ++r) {
        const int x = 20 + 190 * r;
        if (!hit) {
            SelectFontIndex(5);
            SetTextAlignment(6);
            SetTextColorIndex(12);
            DrawTextAt(x + 90, 70, FieldText(league.m_roundNames[r], 40));
            DrawTextAt(x + 90, 100, "(Best of " + IntToText(r < 3 ? league.m_seriesLength[r] : 0) + ")");
        }
        int y = r == 0 ? 150 : 20 * r + 183;
        const int d = r == 0 ? 0 : 35;
        for (int slot = 0; slot < 4; ++slot) {
            // Rounds 0 to 3 keep one team at r and its opponent at 4 + r, so r must stay below 4.
            const int a = league.m_seriesTeams[slot][r];
            const int b = league.m_seriesTeams[slot][4 + r];
            if (a == 0) continue;
            int rows[2] = {a, b};
            int wins[2] = {league.m_seriesWins[slot][r], league.m_seriesWins[slot][4 + r]};
            // If the first team did not play in this slot a round earlier, it moves to the lower
            // row, and its wins must move with it.
            if (r > 0 && a != league.m_seriesTeams[slot][r - 1] && a != league.m_seriesTeams[slot][4 + r - 1]) {
                std::swap(rows[0], rows[1]);
                std::swap(wins[0], wins[1]);
            }
            // Spacing grows by round: round 0 gives 150 and 185, then 220 for the next pair; round
            // 1 gives 203 and 308, then 378.
            const int rowY[2] = {y, y + 35 * r + d + 35};
            for (int k = 0; k < 2; ++k) {
                if (hit) {
                    if (Inside(hit, x, rowY[k], 180)) return rows[k];
                    continue;
                }
                CTeam* team = new CTeam;
                team->Load(rows[k]);
                BlitSurface(g_bmpSback1, x, rowY[k], 180, 20, 1);
                SelectFontIndex(1);
                SetTextAlignment(0);
                SetTextColorIndex(kWhite);
                DrawShadowText(x + 10, rowY[k], FieldText(team->m_city, 50));
                DrawShadowText(x + 150, rowY[k], IntToText(wins[k]));
                delete team;
            }
            y = rowY[1] + 35 * r + 35;
        }
        lastY = r;
    }
    if (league.m_seasonOver && league.m_championTeam > 0 && league.m_playoffRound == league.m_playoffRoundCount) {
        const int r = lastY;
        // One column past the last round: r = 2 gives x 590 and y 275.
        const int x = 20 + 190 * (r + 1);
        const int y = 70 * r + 135;
        if (hit) return Inside(hit, x, y, 180) ? league.m_championTeam : 0;
        CTeam* team = new CTeam;
        team->Load(league.m_championTeam);
        BlitSurface(g_bmpSback1, x, y, 180, 20, 1);
        SelectFontIndex(6);
        SetTextAlignment(6);
        SetTextColorIndex(6);
        DrawTextAt(x + 90, y, championByNickname ? TeamShortName(team) : FieldText(team->m_city, 50));
        delete team;
    }
    return 0;
}
