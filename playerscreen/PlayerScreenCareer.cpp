// The career tables: one line per finished season, the season in progress
// and the career totals.

#include "data/League.h"
#include "data/Player.h"
#include "playerscreen/PlayerScreen.h"
#include "playerscreen/PlayerScreenText.h"
#include "ui/helpers/Helpers.h"
#include "ui/toolkit/Display.h"
#include "ui/toolkit/Drawing.h"

namespace {

// The team text: the blanks between abbreviations become commas; the
// leading blank goes on finished seasons and stays on the current one.
CString TeamText(const char* field, int size, bool currentSeason) {
    // For example, " AAA BBB" becomes "AAA,BBB" for a finished season and " AAA,BBB" for the
    // current one. The loop leaves position 0 alone, so a leading blank never turns into a comma.
    CString text = BoundedText(field, size);
    CString shown;
    for (int i = 0; i < text.GetLength(); ++i) shown += (i >= 1 && text[i] == ' ') ? ',' : text[i];
    if (!currentSeason && shown.GetLength() > 0 && shown[0] == ' ') shown = shown.Mid(1);
    return shown;
}

struct Column {
    const char* header;
    int x;
};

void Headers(const Column* columns, int count) {
    TextStyle(6, 1, TA_RIGHT);
    for (int i = 0; i < count; ++i) ScreenText(columns[i].x, 75, columns[i].header);
}

void YearLabel(int y, const CString& text) {
    TextStyle(6, 0, TA_LEFT);
    ScreenText(20, y, text);
}

// Empty texts are skipped. The total lines use this to leave a rate blank when it cannot be worked
// out.
void Values(const Column* columns, int count, int y, const CString* values) {
    TextStyle(100, 0, TA_RIGHT);
    for (int i = 0; i < count; ++i)
        if (!values[i].IsEmpty()) ScreenText(columns[i].x, y, values[i]);
}

void Team(int x, int y, const CString& text) {
    TextStyle(100, 0, TA_LEFT);
    ScreenText(x, y, text);
}

// The x positions are right edges, since headings and values are right-aligned. The team text is
// the exception: it is left-aligned and drawn by Team at its own x, so it is not among the values.
const Column kBatting[] = {{"G", 130},   {"AB", 170}, {"H", 210},   {"2B", 245},  {"3B", 280},
                           {"HR", 315},  {"RBI", 355}, {"R", 395},  {"K", 435},   {"BB", 475},
                           {"SB", 510},  {"CS", 545}, {"AVG", 595}, {"OBP", 635}, {"SLG", 675},
                           {"Team(s)", 735}};
// Both counts must follow the table above: 16 headings, and 15 values without the team column.
constexpr int kBattingCount = 16;
constexpr int kBattingValueCount = 15;

const Column kPitching[] = {{"G", 130},  {"W", 170},   {"L", 210},  {"S", 250},  {"CG", 290},
                            {"SHO", 330}, {"IP", 380}, {"HA", 420}, {"ER", 460}, {"BB", 500},
                            {"K", 540},  {"ERA", 580}, {"Team(s)", 640}};
constexpr int kPitchingCount = 13;
constexpr int kPitchingValueCount = 12;

// The season's counts in the order of the batting columns G .. CS, then TB.
struct BattingCounts {
    // The 13th entry, total bases, has no column. It is only summed, so that the career slugging
    // can be worked out.
    int v[13];
};

void Frame(const char* title) {
    TextStyle(0, 0, TA_LEFT);
    ScreenText(320, 15, title);
    Panel(10, 70, 790, 405);
}

}  // namespace

void DrawCareerBatting(const CPlayer* p) {
    Frame("Career Batting Stats");
    Headers(kBatting, kBattingCount);
    long total[13] = {};
    int y = 95;
    int currentRow = -1;
    // Draws a season and also adds it to the totals, so it must run exactly once per season.
    auto line = [&](int yy, const BattingCounts& c, double avg, double obp, double slg) {
        CString values[kBattingValueCount];
        for (int i = 0; i < 12; ++i) values[i] = IntToText(c.v[i]);
        values[12] = FormatFixed(avg, 3);
        values[13] = FormatFixed(obp, 3);
        values[14] = FormatFixed(slg, 3);
        Values(kBatting, kBattingValueCount, yy, values);
        for (int i = 0; i < 13; ++i) total[i] += c.v[i];
    };
    for (int r = 0; r < CPlayer::HISTORY_ROWS; ++r) {
        const CBattingHistoryRow& h = p->m_battingHistory[r];
        // The first row with year 0 ends the finished seasons, so the rows must be filled from the
        // front without gaps. That same row already holds the teams of the season in progress.
        if (h.m_year == 0) {
            currentRow = r;
            break;
        }
        YearLabel(y, IntToText(h.m_year));
        line(y, {{h.m_games, h.m_atBats, h.m_hits, h.m_doubles, h.m_triples, h.m_homeRuns, h.m_rbi, h.m_runs,
                  h.m_strikeouts, h.m_walks, h.m_stolenBases, h.m_caughtStealing, h.m_totalBases}},
             h.m_average, h.m_onBasePct, h.m_sluggingPct);
        Team(685, y, TeamText(h.m_teams, sizeof(h.m_teams), false));
        y += 15;
    }
    // For a retiring player the current season is neither drawn nor added, and the total covers
    // the history rows only.
    if (!p->m_retiring) {
        const CSeasonBatting& s = p->m_seasonBatting;
        YearLabel(y, IntToText(g_league ? g_league->m_year : 0));
        line(y, {{s.m_games, s.m_atBats, s.m_hits, s.m_doubles, s.m_triples, s.m_homeRuns, s.m_rbi, s.m_runs,
                  s.m_strikeouts, s.m_walks, s.m_stolenBases, s.m_caughtStealing, s.m_totalBases}},
             s.m_average, s.m_onBasePct, s.m_sluggingPct);
        // With every history row in use no row carries this season's teams.
        if (currentRow >= 0) {
            const CBattingHistoryRow& h = p->m_battingHistory[currentRow];
            Team(685, y, TeamText(h.m_teams, sizeof(h.m_teams), true));
        }
    }
    YearLabel(y + 20, "Total");
    CString values[kBattingValueCount];
    for (int i = 0; i < 12; ++i) values[i] = IntToText(static_cast<int>(total[i]));
    const long ab = total[1], h = total[2], bb = total[9], tb = total[12];
    // Without at bats the three rates stay empty and are not drawn, which also avoids dividing by
    // zero. Otherwise they come from the sums, not from averaging the seasons: 150 hits, 50 walks
    // and 240 total bases in 500 at bats give 0.300, 200 / 550 = 0.364 and 0.480.
    if (ab > 0) {
        values[12] = FormatFixed(static_cast<double>(h) / ab, 3);
        values[13] = FormatFixed(static_cast<double>(h + bb) / (ab + bb), 3);
        values[14] = FormatFixed(static_cast<double>(tb) / ab, 3);
    }
    Values(kBatting, kBattingValueCount, y + 20, values);
}

void DrawCareerPitching(const CPlayer* p) {
    Frame("Career Pitching Stats");
    Headers(kPitching, kPitchingCount);
    // G, W, L, S, CG, SHO, innings, thirds, HA, ER, BB, K
    long total[12] = {};
    int y = 95;
    int currentRow = -1;
    // Twelve counts become eleven texts, because innings and thirds share a column. From index 8
    // on, a count therefore goes one place lower, and the ERA takes the last place.
    auto line = [&](int yy, const int (&c)[12], double era) {
        CString values[kPitchingValueCount];
        for (int i = 0; i < 6; ++i) values[i] = IntToText(c[i]);
        values[6] = InningsText(c[6], c[7]);
        for (int i = 8; i < 12; ++i) values[i - 1] = IntToText(c[i]);
        values[11] = FormatFixed(era, 2);
        Values(kPitching, kPitchingValueCount, yy, values);
        for (int i = 0; i < 12; ++i) total[i] += c[i];
        // Keeps the thirds below 3. One carry per season is enough as long as a season brings at
        // most 2 thirds: 2 + 2 = 4 becomes one more inning and 1 third.
        if (total[7] > 2) {
            total[6] += 1;
            total[7] -= 3;
        }
    };
    // The pitching history is searched for its own first free row, separately from the batting
    // history.
    for (int r = 0; r < CPlayer::HISTORY_ROWS; ++r) {
        const CPitchingHistoryRow& h = p->m_pitchingHistory[r];
        if (h.m_year == 0) {
            currentRow = r;
            break;
        }
        YearLabel(y, IntToText(h.m_year));
        const int c[12] = {h.m_games,   h.m_wins, h.m_losses,     h.m_saves,  h.m_completeGames, h.m_shutouts,
                           h.m_innings, h.m_thirds, h.m_hits, h.m_earnedRuns, h.m_walks,         h.m_strikeouts};
        line(y, c, h.m_era);
        Team(590, y, TeamText(h.m_teams, sizeof(h.m_teams), false));
        y += 15;
    }
    if (!p->m_retiring) {
        const CSeasonPitching& s = p->m_seasonPitching;
        YearLabel(y, IntToText(g_league ? g_league->m_year : 0));
        const int c[12] = {s.m_games,   s.m_wins,   s.m_losses, s.m_saves,      s.m_completeGames, s.m_shutouts,
                           s.m_innings, s.m_thirds, s.m_hits,   s.m_earnedRuns, s.m_walks,         s.m_strikeouts};
        line(y, c, s.m_era);
        if (currentRow >= 0) {
            const CPitchingHistoryRow& h = p->m_pitchingHistory[currentRow];
            Team(590, y, TeamText(h.m_teams, sizeof(h.m_teams), true));
        }
    }
    YearLabel(y + 20, "Total");
    CString values[kPitchingValueCount];
    for (int i = 0; i < 6; ++i) values[i] = IntToText(static_cast<int>(total[i]));
    values[6] = InningsText(static_cast<int>(total[6]), static_cast<int>(total[7]));
    for (int i = 8; i < 12; ++i) values[i - 1] = IntToText(static_cast<int>(total[i]));
    // The thirds count as parts of an inning: 80 earned runs in 200 innings and 1 third give 720 /
    // 200.3333, or 3.59. With no full inning the ERA stays blank.
    if (total[6] > 0) values[11] = FormatFixed(total[9] * 9.0 / (total[6] + total[7] * 0.3333), 2);
    Values(kPitching, kPitchingValueCount, y + 20, values);
}
