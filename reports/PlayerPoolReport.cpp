/*
 * Prints the players without a team, either rookies or free agents, into the shared report file.
 * One pass over the global player list gathers the matching pointers, a single sort puts them in
 * order, and two passes over the sorted list print the batters and then the pitchers. Each row
 * comes from one of four line builders, picked by the rookies flag and the player's kind, which
 * share the name cell and the column helpers.
 */
#include "reports/PlayerPoolReport.h"

#include <cstdio>

#include "data/Player.h"
#include "reports/ReportFile.h"
#include "reports/ReportTeams.h"
#include "ui/Comparators.h"
#include "ui/helpers/Helpers.h"
#include "ui/helpers/NameTables.h"

namespace {

// The width covers the link opening, the name and the closing mark; the age comes after it. For
// player 57 the mark and "57.htm" take 7 characters and are padded to 10 before the "$". A cell
// longer than the width is not cut, so the rest of its row moves right.
CString NameCell(const CPlayer& p, int width) {
    CString cell = LinkOpening(IntToText(p.m_id) + ".htm", 10) + "  " + FieldText(p.m_firstName).Left(1) + ". " +
                   FieldText(p.m_lastName) + "\xA7";
    PadRight(cell, width);
    return cell + IntToText(p.m_age) + " ";
}

// The range rating at the player's own position; a designated hitter has
// none and shows the mark of a missing grade.
int OwnRange(const CPlayer& p) {
    return p.m_position >= 1 && p.m_position <= 9 ? p.m_positionRatings[p.m_position] : 0;
}

// The grade, letter and word cells are one character wider than the width they name, because
// ColumnText adds a blank. A width changed in a row builder needs the same change in the heading
// text.
CString Grade(int value, int width) {
    return ColumnText(IntToText(value), width);
}
CString Letter(int value, int width) {
    return ColumnText(GradeLetter(value), width);
}
CString Word(int value) {
    return ColumnText(QualityWord(value), 9);
}

CString FreeAgentBatter(const CPlayer& p) {
    const uint8_t* g = p.m_battingGrades[CPlayer::GRADES_OVERALL];
    return NameCell(p, 35) + PadLeft(PositionAbbrev(p.m_position), 3) + "  " + Grade(g[CPlayer::RATING_AVG], 3) +
           Grade(g[CPlayer::RATING_2B], 2) + Grade(g[CPlayer::RATING_3B], 2) + Grade(g[CPlayer::RATING_HR], 2) +
           Grade(g[CPlayer::RATING_BB], 2) + Grade(g[CPlayer::RATING_K], 2) + Letter(p.m_speed, 3) +
           Letter(p.m_stealing, 4) + Letter(OwnRange(p), 5);
}

// The pitching grades: ERA first, then the overall row AVG, 2B, 3B, HR, K, BB.
CString FreeAgentPitcher(const CPlayer& p) {
    // Starting one element past the ERA lets the RATING_ constants index this row directly.
    const uint8_t* overall = p.m_pitchingGrades + 1;
    return NameCell(p, 35) + PadLeft(PitcherRoleAbbrev(p.m_pitcherRole), 4) + "  " + Grade(p.m_pitchingGrades[0], 3) +
           Grade(overall[CPlayer::RATING_AVG], 3) + Grade(overall[CPlayer::RATING_HR], 2) +
           Grade(overall[CPlayer::RATING_BB], 2) + Grade(overall[CPlayer::RATING_K], 2) + Letter(p.m_starterStamina, 3) +
           Letter(p.m_relieverStamina, 4);
}

CString RookieBatter(const CPlayer& p) {
    const uint8_t* l = p.m_battingLevels;
    return NameCell(p, 28) + PadLeft(PositionAbbrev(p.m_position), 3) + "  " + Word(l[CPlayer::RATING_AVG]) +
           Word(l[CPlayer::RATING_HR]) + Word(l[CPlayer::RATING_BB]) + Letter(p.m_speed, 3) + Letter(p.m_stealing, 4) +
           Letter(OwnRange(p), 5);
}

CString RookiePitcher(const CPlayer& p) {
    const uint8_t* l = p.m_pitchingLevels;
    // The rookie table has a single duration column, so role 1 shows the starter's stamina and
    // every other role the reliever's.
    const int duration = p.m_pitcherRole == 1 ? p.m_starterStamina : p.m_relieverStamina;
    return NameCell(p, 28) + PadLeft(PitcherRoleAbbrev(p.m_pitcherRole), 4) + "  " + Word(l[CPlayer::RATING_AVG]) +
           Word(l[CPlayer::RATING_HR]) + Word(l[CPlayer::RATING_BB]) + Word(l[CPlayer::RATING_K]) +
           Letter(duration, 3);
}

}  // namespace

void WritePlayerPoolReport(unsigned char rookies) {
    FILE* file = OpenReportFile();
    if (!file) return;
    CPlayerArray pool;
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        CPlayer* p = g_allPlayers[i];
        if (!p || !p->m_isFreeAgent || p->m_retired) continue;
        // Experience splits the pool between the two reports: 0 makes a rookie, 1 or more a free
        // agent.
        if (rookies ? p->m_experience == 0 : p->m_experience > 0) pool.Add(p);
    }
    // The direction is a global that other reports set to 0, so it has to be set before the sort.
    g_sortDescending = 1;
    pool.Sort(rookies ? LessByTalentValue : LessByValue);
    fputs(rookies ? "2  ROOKIES :\n" : "2  FREE AGENTS :\n", file);
    fputs("\n~\n", file);
    fputs("6  BATTERS : \n", file);
    if (rookies)
        fputs("6                               TALENT RATINGS          RUNNING  DEF.\n"
              "6  Name         Age Pos       HITS    HOMERS     WALKS  SP  STA RANGE\n",
              file);
    else
        fputs("6                                   ACTUAL RATINGS  RUNNING  DEF.\n"
              "6  Name                Age Pos  AVG 2B 3B HR BB  K  SP  STA RANGE\n",
              file);
    for (int i = 0; i < pool.GetSize(); ++i) {
        const CPlayer& p = *pool.GetAt(i);
        // Skipping the other kind in each pass keeps the sorted order within both tables.
        if (p.m_isPitcher) continue;
        fputs((rookies ? RookieBatter(p) : FreeAgentBatter(p)) + "\n", file);
    }
    fputs("~\n6  PITCHERS : \n", file);
    if (rookies)
        fputs("6                                          TALENT RATINGS          \n"
              "6  Name         Age Role       HITS    HOMERS     WALKS STRIKEOUT DUR\n",
              file);
    else
        fputs("6                                  ACTUAL RATINGS  DURATION\n"
              "6  Name                Age Role  ERA AVG HR BB  K  STA  REL\n",
              file);
    for (int i = 0; i < pool.GetSize(); ++i) {
        const CPlayer& p = *pool.GetAt(i);
        if (!p.m_isPitcher) continue;
        fputs((rookies ? RookiePitcher(p) : FreeAgentPitcher(p)) + "\n", file);
    }
    // The list only borrows the players.
    pool.RemoveAll();
    fclose(file);
}
