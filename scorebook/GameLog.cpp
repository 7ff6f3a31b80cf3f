// The game log: one line per play, headed per half inning and per batter,
// fed with every play-event code before the narration of the same code.

#include "scorebook/GameLog.h"

#include "data/League.h"
#include "game/Game.h"
#include "narration/PlayEvents.h"
#include "scorebook/RecordCheck.h"
#include "ui/helpers/Helpers.h"
#include "ui/helpers/NameTables.h"

namespace {

// The type that asks for the batter header once more; no other part of the
// program emits it yet, so it has no name among the play-event types.
constexpr int kBatterHeaderAgain = 63;
// The pick-off throw.
constexpr int kPickOff = 40;

using LogWriter = void (CGame::*)();

// Pairs a play-event type with the member function that logs it. A null writer is allowed and
// means the type is known but writes no line of its own.
struct LogWriterEntry {
    int type;
    LogWriter writer;
};

// Searched from the top by WriteGameLogEntry, which stops at the first match, so a second entry
// for the same type would never run. A type that is absent here still brings out any pending
// headers.
const LogWriterEntry kLogWriters[] = {
    {PLAY_STRIKEOUT, &CGame::LogStrikeout},
    {PLAY_WALK, &CGame::LogWalk},
    {PLAY_SINGLE, &CGame::LogSingle},
    {PLAY_DOUBLE, &CGame::LogDouble},
    {PLAY_TRIPLE, &CGame::LogTriple},
    {PLAY_HOME_RUN, &CGame::LogHomeRun},
    {PLAY_GROUND_OUT, &CGame::LogGroundOut},
    {PLAY_FLY_OUT, &CGame::LogFlyOut},
    {PLAY_RUNNER_ADVANCE, &CGame::LogRunnerAdvance},
    {PLAY_TRIPLE_PLAY, &CGame::LogTriplePlay},
    {PLAY_DOUBLE_PLAY, &CGame::LogDoublePlay},
    {PLAY_FORCE_AT_SECOND, &CGame::LogFieldersChoiceAtSecond},
    {PLAY_DOUBLE_PLAY_TRY, &CGame::LogDoublePlayTry},
    {PLAY_FORCE_AT_THIRD, &CGame::LogFieldersChoiceAtThird},
    {PLAY_RUNNER_HIT_BY_BALL, &CGame::LogRunnerHitByBall},
    {PLAY_SEND_RUNNER, &CGame::LogTagUpOrThrowHome},
    {PLAY_THROWN_OUT_STRETCHING, &CGame::LogThrownOutStretching},
    {PLAY_FORCE_AT_HOME, &CGame::LogFieldersChoiceAtHome},
    {PLAY_ADVANCE_ON_THROW, &CGame::LogAdvanceOnThrowHome},
    {PLAY_ERROR, &CGame::LogReachOnError},
    {PLAY_DROPPED_BALL, &CGame::LogReachOnErrorExtraBase},
    {PLAY_THROWING_ERROR, &CGame::LogThrowingErrorOnAdvance},
    {PLAY_STEAL_SECOND, &CGame::LogStealOfSecond},
    {PLAY_DOUBLED_OFF, &CGame::LogLineDriveDoublePlay},
    {PLAY_STEAL_THIRD, &CGame::LogStealOfThird},
    {PLAY_SACRIFICE_BUNT, &CGame::LogBunt},
    {PLAY_BUNT_FIELDERS_CHOICE, &CGame::LogBuntFieldersChoice},
    {PLAY_BUNT_FOR_HIT, &CGame::LogBuntForHit},
    {PLAY_SQUEEZE, &CGame::LogSqueeze},
    {PLAY_HIT_AND_RUN_MISSED, &CGame::LogMissedHitAndRun},
    {PLAY_WILD_PITCH, &CGame::LogWildPitch},
    {PLAY_PASSED_BALL, &CGame::LogPassedBall},
    {kPickOff, &CGame::LogPickOff},
    {PLAY_PITCHING_CHANGE, &CGame::LogPitchingChange},
    {PLAY_DEFENSIVE_CHANGE, &CGame::LogDefensiveChange},
    {PLAY_PINCH_HITTER, &CGame::LogPinchHitter},
    {PLAY_END_OF_HALF_INNING, &CGame::LogInningSummary},
    {PLAY_GAME_OVER, &CGame::LogGameOver},
    {kBatterHeaderAgain, &CGame::LogBatterHeader},
    {PLAY_INJURY, &CGame::LogInjury},
};

// Slot 0 is a filler, so that positions 1 to 9 index the table directly.
const char* const kPositionPhrases[10] = {
    "", "the pitcher", "the catcher", "the first baseman", "the second baseman", "the third baseman",
    "the shortstop", "the leftfielder", "the centerfielder", "the rightfielder",
};

// The plural text must bring its own leading space, as it is joined straight to the number: 3 with
// " runs, " gives "3 runs, ". The phrases for none and one stand alone.
CString CountPhrase(int n, const char* none, const char* one, const char* many) {
    if (n == 0) return none;
    if (n == 1) return one;
    return IntToText(n) + many;
}

}  // namespace

// Positions outside 1 to 9 give an empty text, which also keeps the table index in range.
CString LogPositionName(int position) {
    if (position < 1 || position > 9) return CString();
    return kPositionPhrases[position];
}

// Entry point for each play-event code. The code is split into m_eventType and m_eventDigits
// first, since the lookup goes by the type. Headers come before the play's own line, half inning
// first and then batter, so that the play stands under both. Key prompts return before the split
// and leave both members as they were.
void CGame::WriteGameLogEntry(int code) {
    if (!g_league || !g_league->m_writeGameLogs || code == PLAY_KEY_PROMPT) return;
    SplitPlayEventCode(code, m_eventType, m_eventDigits);
    WriteHalfInningHeaderIfPending();
    // The flag is kept on the batter himself, so his later plays add lines without a new header
    // while it stays set. The kBatterHeaderAgain entry calls LogBatterHeader through the table and
    // does not look at the flag.
    if (m_batter && !m_batter->m_logHeaderWritten) {
        LogBatterHeader();
        m_batter->m_logHeaderWritten = 1;
    }
    for (const LogWriterEntry& entry : kLogWriters) {
        if (entry.type != m_eventType) continue;
        if (entry.writer) (this->*entry.writer)();
        return;
    }
}

// The argument is not used. A missing team or pitcher leaves the name blank, but both lines are
// still written.
void CGame::LogHalfInningHeader(int) {
    CTeam* batting = m_teams[m_battingSide];
    CString line = "5  Batting : ";
    if (batting) line += FieldText(batting->m_city, sizeof(batting->m_city));
    line += m_battingSide == 1 ? ", bottom of " : ", top of ";
    line += IntToText(m_inning) + OrdinalSuffix(m_inning) + ".";
    WriteLogLine(line);
    WriteLogLine("1    Pitching : " + (m_pitcher ? PlayerFullName(m_pitcher) : CString()));
}

void CGame::WriteHalfInningHeaderIfPending() {
    if (!m_halfHeaderPending) return;
    m_halfHeaderPending = 0;
    LogHalfInningHeader(0);
    // A pitching change held back for the fielding side is logged only now, so that it appears
    // beneath the new half inning's header. The reference lets the mark be cleared in place, so
    // the change is logged once.
    uint8_t& change = m_pitchingChangeToLog[m_fieldingSide];
    if (change) {
        change = 0;
        LogPitchingChange();
    }
}

// The blank line is written even when there is no batter.
void CGame::LogBatterHeader() {
    WriteLogLine("");
    if (!m_batter) return;
    CTeam* batting = m_teams[m_battingSide];
    // Stays 0 when the team is missing or the spot lies outside the nine places of the batting
    // order; PositionAbbrev is then asked for position 0.
    int position = 0;
    int spot = m_battingSpot[m_battingSide];
    if (batting && spot >= 0 && spot < 9) position = batting->m_battingOrder[spot].m_position;
    WriteLogLine("5  " + PositionAbbrev(position) + " " + PlayerFullName(m_batter) + " :");
}

// The depth words carry a space on both sides because they are set between "to" and the field:
// zone 4 with depth 3 gives "to deep center field.", with depth 0 "to center field.". Zones 1, 7,
// 8 and 9 take no depth, and an unknown zone gives an empty text.
CString CGame::FlyBallDirectionText() {
    static const char* const kDepth[4] = {" ", " short ", " shallow ", " deep "};
    CString depth = (m_ballDepth >= 0 && m_ballDepth <= 3) ? kDepth[m_ballDepth] : "";
    switch (m_flyBallZone) {
        case 1: return "down the left field line.";
        case 2: return "to" + depth + "left field.";
        case 3: return "to" + depth + "left-center.";
        case 4: return "to" + depth + "center field.";
        case 5: return "to" + depth + "right-center.";
        case 6: return "to" + depth + "right field.";
        case 7: return "down the right field line.";
        case 8: return "to the gap in left-center.";
        case 9: return "to the gap in right-center.";
        default: return CString();
    }
}

// Zones 1, 2 and 9 come back with a full stop and zones 3 to 8 without one, which matters to
// whatever text is joined on behind. An unknown zone gives an empty text.
CString CGame::GroundBallDirectionText() {
    switch (m_groundBallZone) {
        case 1: return "down the third-base line.";
        case 2: return "to left.";
        case 3:
        case 4: return "to left";
        case 5: return "to center";
        case 6:
        case 7:
        case 8: return "to right";
        case 9: return "down the first-base line.";
        default: return CString();
    }
}

// Runs and hits are read for the batting side but errors for the fielding side, the way
// CreditFielding stores them. It must therefore run before the inning or the sides change. 2 runs,
// 1 hit and no errors read "2 runs, one hit, no errors."
void CGame::LogInningSummary() {
    const int inning = m_inning;
    const int runs = m_inningRuns[inning][m_battingSide];
    const int hits = m_inningHits[inning][m_battingSide];
    const int errors = m_inningErrors[inning][m_fieldingSide];
    WriteLogLine("");
    WriteLogLine("5  Inning over ... " + CountPhrase(runs, "no runs, ", "one run, ", " runs, ") +
                 CountPhrase(hits, "no hits", "one hit", " hits") + ", " +
                 CountPhrase(errors, "no errors.", "one error.", " errors."));
    // The leading side is named first. Whenever Leads(0) is false, side 1 takes that place.
    int first = Leads(0) ? 0 : 1;
    int second = 1 - first;
    auto city = [this](int side) {
        return m_teams[side] ? FieldText(m_teams[side]->m_city, sizeof(m_teams[side]->m_city)) : CString();
    };
    WriteLogLine("5  Score : " + city(first) + " " + IntToText(m_runs[first]) + ", " + city(second) + " " +
                 IntToText(m_runs[second]));
    WriteLogLine("~");
}

// Orders the two sides as LogInningSummary does, but sets a "~" line before the score as well as
// after it.
void CGame::LogGameOver() {
    int first = Leads(0) ? 0 : 1;
    int second = 1 - first;
    auto city = [this](int side) {
        return m_teams[side] ? FieldText(m_teams[side]->m_city, sizeof(m_teams[side]->m_city)) : CString();
    };
    WriteLogLine("");
    WriteLogLine("~");
    WriteLogLine("5  Game over. Score : " + city(first) + " " + IntToText(m_runs[first]) + ", " + city(second) +
                 " " + IntToText(m_runs[second]));
    WriteLogLine("~");
}
