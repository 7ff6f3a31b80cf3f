/*
 * Composes a scouting report on one player from tables of sentences and writes it to a text file.
 * WriteScoutingReport empties the shared buffers and branches on pitcher or position player; the
 * functions below it pick sentences by value, grade or rating and hand them to AppendScoutingText.
 * That function wraps the words into g_scoutingLine and moves full lines to g_scoutingLines, so
 * the order of the calls is the order of the sentences. Both buffers are global, so one report has
 * to be finished before another begins.
 */
#include "players/Scouting.h"

#include <cstring>

#include "data/Globals.h"
#include "data/Player.h"
#include "platform/files/File.h"
#include "players/ScoutingTexts.h"
#include "ui/helpers/Helpers.h"

CScoutingLine* g_scoutingLine = nullptr;
CScoutingLineArray g_scoutingLines;

namespace {

unsigned Value(const CPlayer* p) { return p->m_valueRatings[CPlayer::VALUE_OVERALL]; }
unsigned FutureValue(const CPlayer* p) { return p->m_valueRatings[CPlayer::VALUE_TALENT]; }

// A text of the tables with its marks filled in.
CString Fill(const char* text, const CPlayer* p, const CString& role = CString(), const CString& noun = CString()) {
    CString out;
    for (const char* c = text; *c; ++c) {
        // Testing c[1] first keeps c[2] from being read past the terminator. A known mark skips
        // two characters here and the third by the loop's own step; an unknown one, such as {X},
        // is copied as it stands.
        if (c[0] == '{' && c[1] && c[2] == '}') {
            switch (c[1]) {
            case 'N': out += ScoutingFullName(p); c += 2; continue;
            case 'F': out += ScoutingFirstName(p); c += 2; continue;
            case 'R': out += role; c += 2; continue;
            case 'P': out += noun; c += 2; continue;
            default: break;
            }
        }
        out += *c;
    }
    return out;
}

// Rows have to run from the highest threshold down, since the first one exceeded wins. The cast to
// a signed type matters: compared as unsigned, a bound of -1 would become the largest number and
// catch nothing, not even a value of 0.
template <size_t N>
const char* ByThreshold(const CThresholdText (&table)[N], unsigned value) {
    for (const CThresholdText& row : table)
        if (static_cast<long>(value) > row.above) return row.text;
    return table[N - 1].text;
}

// Both ends of a row are inclusive. A grade that no row covers gives null, which AppendIf turns
// into no sentence at all.
template <size_t N>
const char* ByGrade(const CGradeText (&table)[N], int grade) {
    for (const CGradeText& row : table)
        if (grade >= row.lo && grade <= row.hi) return row.text;
    return nullptr;
}

void AppendIf(const char* text, const CPlayer* p, const CString& noun = CString()) {
    if (text) AppendScoutingText(Fill(text, p, CString(), noun));
}

// The platoon sentence: the first ratio above its bound chooses. A divisor of
// 0 counts as above every bound when the dividend is positive.
bool RatioAbove(double dividend, double divisor, double bound) {
    if (divisor == 0) return dividend > 0;
    return dividend / divisor > bound;
}

// Adds one sentence at most. The strong bound is tested before the mild one because a ratio above
// the first is above the second too. With a pitcher's bounds of 1.15 and 1.07, ratings of 110
// against left and 100 against right give 1.10, the mild sentence; two zeros give none.
void AppendPlatoon(const CPlayer* p, double strong, double mild) {
    const double left = p->m_valueRatings[CPlayer::VALUE_VS_LEFT];
    const double right = p->m_valueRatings[CPlayer::VALUE_VS_RIGHT];
    if (RatioAbove(left, right, strong)) AppendScoutingText("He much more effective against lefties than righties.");
    else if (RatioAbove(left, right, mild)) AppendScoutingText("Righties give him more trouble than lefties.");
    else if (RatioAbove(right, left, strong)) AppendScoutingText("He much more effective against righties than lefties.");
    else if (RatioAbove(right, left, mild)) AppendScoutingText("Lefties give him more trouble than righties.");
}

// The length is capped at the field's size, so a name that fills its field without a terminator is
// not read beyond it.
CString NameField(const char* field) { return CString(field, static_cast<int>(strnlen(field, CPlayer::NAME_SIZE))); }

}  // namespace

void AppendScoutingText(const CString& text) {
    // Only a report in progress has a line; a stray call starts one rather than crash.
    if (!g_scoutingLine) g_scoutingLine = new CScoutingLine(" ");
    const CString all = text + " ";
    int n = 0;
    CString word = ScoutingWord(n, all);
    do {
        // The length is tested before a word is added, so a finished line runs past 60 characters
        // by up to its last word. The newline is added here, as the line is closed; the line still
        // being filled has none.
        if (g_scoutingLine->m_text.GetLength() > 60) {
            g_scoutingLine->m_text += "\n";
            g_scoutingLines.Add(g_scoutingLine);
            g_scoutingLine = new CScoutingLine(" ");
        }
        g_scoutingLine->m_text += word + " ";
        word = ScoutingWord(++n, all);
    } while (!word.IsEmpty());
}

// Returns word n, counted from 0, by cutting off n words at their blanks. A word counts only if a
// blank follows it, hence the blank the caller appends. Past the end the result is empty, which
// stops the caller's loop; two blanks in a row also yield an empty word, so texts must be
// single-spaced.
CString ScoutingWord(int n, const CString& text) {
    CString rest = text;
    for (int i = 0; i < n; ++i) {
        int blank = rest.Find(' ');
        if (blank >= 0) rest = rest.Mid(blank + 1);
    }
    int blank = rest.Find(' ');
    return blank >= 0 ? rest.Left(blank) : CString();
}

CString ScoutingFullName(const CPlayer* p) { return NameField(p->m_firstName) + " " + NameField(p->m_lastName); }
CString ScoutingFirstName(const CPlayer* p) { return NameField(p->m_firstName); }

bool IsValueOver450(const CPlayer* p) { return Value(p) > 450; }
bool IsValue401To450(const CPlayer* p) { return Value(p) >= 401 && Value(p) <= 450; }
bool IsValue351To400(const CPlayer* p) { return Value(p) >= 351 && Value(p) <= 400; }
bool IsValue321To350(const CPlayer* p) { return Value(p) >= 321 && Value(p) <= 350; }

// Either condition is enough: a man of 30 with an experience of 1 is still a prospect.
bool IsScoutingProspect(const CPlayer* p) { return p->m_age < 24 || p->m_experience < 2; }

// The bands join without gaps from 321 up; a value of 320 or less adds nothing.
void AppendCurrentAbility(const CPlayer* p, bool pitcher) {
    if (IsValueOver450(p)) AppendScoutingText("He could already be a star in the big leagues.");
    else if (IsValue401To450(p))
        AppendScoutingText(pitcher ? "He will already pitch excellent at the big league level."
                                   : "He will already play excellent at the big league level.");
    else if (IsValue351To400(p))
        AppendScoutingText(pitcher ? "He will already fare pretty good against big league hitters."
                                   : "He will already fare pretty good against big league pitchers.");
    else if (IsValue321To350(p))
        AppendScoutingText(pitcher ? "Already he will pitch rather good against big leaguers."
                                   : "He will play rather good in the big leagues to date.");
}

// ---- Pitchers -------------------------------------------------------------

void ScoutStarter(const CPlayer* p) {
    if (!IsScoutingProspect(p)) {
        AppendScoutingText(Fill(ByThreshold(kStarterOutlook, Value(p)), p));
        ScoutPitcherStuff(p);
    } else {
        AppendScoutingText(Fill(ByThreshold(kStarterProspectOutlook, FutureValue(p)), p));
        // A prospect at 330 or below is described by his future alone, without today's ability or
        // his grades.
        if (Value(p) > 330) {
            AppendCurrentAbility(p, true);
            ScoutPitcherStuff(p);
        }
    }
    ScoutPitcherFielding(p);
}

// One table serves both bullpen roles by scaling its base thresholds; a role other than 2 is
// treated as a closer. Unlike a starter, a prospect here gets no sentence on his present ability
// or his pitching grades.
void ScoutReliever(const CPlayer* p) {
    const bool middle = p->m_pitcherRole == 2;
    const CString role = middle ? "reliever" : "closer";
    const double factor = middle ? 0.6 : 0.7;
    const bool prospect = IsScoutingProspect(p);
    const CReliefText* table = prospect ? kRelieverProspectOutlook : kRelieverOutlook;
    // The row counts must match the array sizes declared in ScoutingTexts.h, as the pointer no
    // longer carries them. The last row is the default and is never compared.
    const int rows = prospect ? 20 : 27;
    const char* text = table[rows - 1].text;
    for (int i = 0; i < rows - 1; ++i) {
        const double product = table[i].base * factor;
        // The overall value against the rounded product, the future value
        // against the product itself.
        bool exceeds = prospect ? FutureValue(p) > product : static_cast<int>(Value(p)) > RoundHalfUp(product);
        // The rounding can decide a case: a base of 401 for a middle reliever makes 240.6, so a
        // future value of 241 exceeds it, while an overall value of 241 does not exceed the
        // rounded 241.
        if (exceeds) {
            text = table[i].text;
            break;
        }
    }
    AppendScoutingText(Fill(text, p, role));
    if (!prospect) ScoutPitcherStuff(p);
    ScoutPitcherFielding(p);
}

void ScoutPitcherStuff(const CPlayer* p) {
    const uint8_t* overall = p->m_pitchingGrades + 1;  // average, doubles, triples, home runs, strikeouts, walks
    AppendIf(ByGrade(kPitcherHits, overall[CPlayer::RATING_AVG]), p);
    AppendIf(ByGrade(kPitcherHomeRuns, overall[CPlayer::RATING_HR]), p);
    AppendIf(ByGrade(kPitcherControl, overall[CPlayer::RATING_BB]), p);
    AppendIf(ByGrade(kPitcherStrikeouts, overall[CPlayer::RATING_K]), p);
    AppendPlatoon(p, 1.15, 1.07);
}

void ScoutPitcherFielding(const CPlayer* p) {
    // The sentence arrays have six entries and are indexed by the rating itself, so 0 and anything
    // above 5 must be kept out.
    if (p->m_holdRunners >= 1 && p->m_holdRunners <= 5) AppendScoutingText(kHoldRunners[p->m_holdRunners]);
    const int fielding = p->m_positionRatings[1];
    if (fielding >= 1 && fielding <= 5) AppendScoutingText(kPitcherFielding[fielding]);
    if (p->m_sacrificeBunt > 3) AppendScoutingText("Bunting is no problem for " + ScoutingFirstName(p) + ".");
}

// ---- Position players -------------------------------------------------------

CString PositionNoun(const CPlayer* p) {
    static const char* const kNouns[11] = {"", "", "catcher", "first baseman", "second baseman", "third baseman",
                                           "shortstop", "left fielder", "center fielder", "right fielder",
                                           "designated hitter"};
    // The two empty names at the front let the position number serve as the index. Other positions
    // give an empty noun.
    return p->m_position >= 2 && p->m_position <= 10 ? CString(kNouns[p->m_position]) : CString();
}

void ScoutHitterBody(const CPlayer* p) {
    const CString noun = PositionNoun(p);
    if (!IsScoutingProspect(p)) {
        AppendScoutingText(Fill(ByThreshold(kHitterOutlook, Value(p)), p, CString(), noun));
        ScoutHitterBatting(p);
    } else {
        AppendScoutingText(Fill(ByThreshold(kHitterProspectOutlook, FutureValue(p)), p, CString(), noun));
        if (Value(p) > 330) {
            AppendCurrentAbility(p, false);
            ScoutHitterBatting(p);
        }
    }
    ScoutHitterRunningAndDefense(p);
}

void ScoutHitterBatting(const CPlayer* p) {
    const uint8_t* overall = p->m_battingGrades[CPlayer::GRADES_OVERALL];
    AppendIf(ByGrade(kHitterAverage, overall[CPlayer::RATING_AVG]), p);
    AppendIf(ByGrade(kHitterPower, overall[CPlayer::RATING_HR]), p);
    AppendIf(ByGrade(kHitterWalks, overall[CPlayer::RATING_BB]), p);
    AppendIf(ByGrade(kHitterStrikeouts, overall[CPlayer::RATING_K]), p);
    AppendPlatoon(p, 1.2, 1.1);
}

void ScoutHitterRunningAndDefense(const CPlayer* p) {
    // Both ratings are checked before the lookup because this table starts at 0, unlike the
    // sentence arrays below, which are indexed from 1.
    if (p->m_speed >= 1 && p->m_speed <= 5 && p->m_stealing >= 1 && p->m_stealing <= 5)
        AppendScoutingText(kRunning[p->m_speed - 1][p->m_stealing - 1]);
    const CString noun = PositionNoun(p);
    int rating = 0;
    const char* const* sentences = nullptr;
    // Positions 3 to 9 are judged by the rating at their own position, the catcher by his arm.
    if (p->m_position >= 3 && p->m_position <= 9) {
        rating = p->m_positionRatings[p->m_position];
        sentences = kRangeSentence;
    } else if (p->m_position <= 2) {
        rating = p->m_catcherArm;
        sentences = kArmSentence;
    }
    // A designated hitter has no position of his own to be judged at: no sentence.
    if (sentences && rating >= 1 && rating <= 5) AppendIf(sentences[rating], p, noun);
}

// ---- The report file --------------------------------------------------------

void ScoutPitcher(const CPlayer* p) {
    if (p->m_pitcherRole == 1) ScoutStarter(p);
    else ScoutReliever(p);
}

void ScoutHitter(const CPlayer* p) { ScoutHitterBody(p); }

void WriteScoutingReport(const CPlayer* p) {
    // Clears what an earlier stray AppendScoutingText call may have left, so that it cannot run
    // into this report.
    g_scoutingLines.DeleteAll();
    delete g_scoutingLine;
    g_scoutingLine = new CScoutingLine(" ");
    FILE* file = FileOpen(ShownFilePath("scouting.txt"), "w");
    if (p->m_isPitcher) ScoutPitcher(p);
    else ScoutHitter(p);
    // The last line is still open and must be added by hand. The array owns it from here, so the
    // pointer is reset; otherwise the next report would delete it a second time.
    g_scoutingLines.Add(g_scoutingLine);
    g_scoutingLine = nullptr;
    // A report that cannot be written is left out silently, as every other
    // report writer of the player screen does; the lines are freed either way.
    if (file) {
        std::fputs("5Scouting Report on " + ScoutingFullName(p) + " : \n", file);
        std::fputs("\n", file);
        for (int i = 0; i < g_scoutingLines.GetSize(); ++i) std::fputs(g_scoutingLines[i]->m_text, file);
        std::fclose(file);
    }
    g_scoutingLines.DeleteAll();
}
