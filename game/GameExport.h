#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

#include "data/MoveNews.h"
#include "data/RecordCodec.h"
#include "data/StatisticsLines.h"
#include "platform/text/CObject.h"
#include "records/RecordBook.h"

// One player's line of the game exchange file (128 bytes): his batting and
// pitching lines of this game, his id and his injury of this game. One object
// serves every player of a file.
class CGameExchangeLine : public CObject {
public:
    static constexpr int kSize = 128;

    // The outlook the news of his injury gave in the copy that played the
    // game, so that every copy writes the same words.
    enum {
        OUTLOOK_UNKNOWN = 0,
        OUTLOOK_OUT_FOR_ABOUT = 1,
        OUTLOOK_OK_IN_ABOUT = 2,
        OUTLOOK_DAY_TO_DAY = 3,
        OUTLOOK_OUT_FOR_SEASON = 4,
        OUTLOOK_CAREER_OVER = 5,
    };

    CBattingLine m_battingLine;    // 0
    CPitchingLine m_pitchingLine;  // 48
    int32_t m_playerId = 0;        // 112
    uint32_t m_injurySituation = 0;  // 116 zero-extended 16-bit situation
    uint8_t m_injuredInGame = 0;   // 120
    uint8_t m_injuryOutlook = 0;   // 121 OUTLOOK_...; 0 in files that do not say
    int16_t m_reportedInjuryDays = 0;  // 122 his days out as the news gave them
    uint32_t m_seasonMark = 0;     // 124 the league's m_seasonMark; 0 in files that do not say

    CGameExchangeLine() = default;
    ~CGameExchangeLine() override = default;

    template <class V>
    void Layout(V& v) {
        v.Block(0, m_battingLine);
        v.Block(48, m_pitchingLine);
        v.Field(112, m_playerId);
        v.Field(116, m_injurySituation);
        v.Field(120, m_injuredInGame);
        v.Field(121, m_injuryOutlook);
        v.Field(122, m_reportedInjuryDays);
        v.Field(124, m_seasonMark);
    }
};

// The result that closes a game exchange file (24 bytes).
struct CExchangeTrailer {
    static constexpr int kSize = 24;

    int32_t m_homeRuns = 0;
    int32_t m_awayRuns = 0;
    int32_t m_winningPitcherId = 0;
    int32_t m_losingPitcherId = 0;
    int32_t m_inningsPlayed = 0;
    uint8_t m_restarted = 0;
    // When the file was written: the day its copy of the league was on, and
    // the low byte of its year. Its records have been through the ends of
    // that copy's days before it, and no others. 0 in files that do not say.
    // WRITTEN_ANEW marks a file of a game played ahead of its day that its
    // copy wrote again at the end of a day: that day's standings counted it.
    static constexpr uint16_t WRITTEN_ANEW = 0x8000;
    uint16_t m_writtenDay = 0;
    uint8_t m_writtenYear = 0;

    int WrittenDay() const { return m_writtenDay & 0x1FF; }
    bool WrittenAnew() const { return (m_writtenDay & WRITTEN_ANEW) != 0; }

    template <class V>
    void Layout(V& v) {
        v.Field(0, m_homeRuns);
        v.Field(4, m_awayRuns);
        v.Field(8, m_winningPitcherId);
        v.Field(12, m_losingPitcherId);
        v.Field(16, m_inningsPlayed);
        v.Field(20, m_restarted);
        v.Field(21, m_writtenDay);
        v.Field(23, m_writtenYear);
    }
};

// After the trailer of a file written by an internet league's copy: the
// sub-league records as that copy's day found them when it played the game,
// which the game's news of records is told against. A copy that takes the
// file only after it has ended that day finds them otherwise, and tells the
// news against these. A tag and the length of what follows lead it, so that
// a reader that does not know it can pass it by.
struct CExchangeDayFound {
    static constexpr char kTag[4] = {'D', 'A', 'Y', 'F'};
    static constexpr int kBodySize = 8 + DAY_FOUND_ENTRIES * DAY_FOUND_ENTRY_SIZE;
    static constexpr int kSize = 8 + kBodySize;

    int32_t m_year = 0;      // the day the entries are as found on
    int32_t m_dayOrder = 0;  // DayOrder of that day
    CRecordAsTheDayFoundIt m_entries[DAY_FOUND_ENTRIES];

    template <class V>
    void Layout(V& v) {
        v.Field(8, m_year);
        v.Field(12, m_dayOrder);
        v.Array(16, DAY_FOUND_ENTRY_SIZE, m_entries);
    }
};

// The section as it is written, its tag and length in place.
std::vector<unsigned char> DayFoundBytes(const CExchangeDayFound& found);

enum class CDayFoundRead {
    None,    // the file carries none (a file of a league not in internet mode, or written before files carried it)
    Sound,
    Unsound  // its tag with a length or values its writer never writes
};
// The section at offset at of a game file (just after its trailer), read
// into found.
CDayFoundRead ReadDayFound(const std::vector<unsigned char>& bytes, size_t at, CExchangeDayFound& found);

// A man's lines of his farm team's game, played beside his club's game
// (120 bytes): what that game changed of his minor-league split of its level
// (level 1 AAA, 2 AA, 3 A), count by count, each count's change wrapping
// over as its width does; the rates 0.
class CFarmGameLine {
public:
    static constexpr int kSize = 120;

    CBattingLine m_battingLine;    // 0
    CPitchingLine m_pitchingLine;  // 48
    int32_t m_playerId = 0;        // 112
    int32_t m_level = 0;           // 116

    template <class V>
    void Layout(V& v) {
        v.Block(0, m_battingLine);
        v.Block(48, m_pitchingLine);
        v.Field(112, m_playerId);
        v.Field(116, m_level);
    }
};

// After the trailer of a file written by an internet league's copy, and
// after the records as its day found them: the lines of the farm teams'
// games played beside the game, a man's line for each level he played at.
// A tag and the length of the lines lead it. A file without it (written
// before files carried it) says nothing of the farm games.
struct CExchangeFarmGames {
    static constexpr char kTag[4] = {'F', 'A', 'R', 'M'};
    static constexpr int kHeadSize = 8;
};

// The section as it is written, its tag and length in place.
std::vector<unsigned char> FarmGamesBytes(const std::vector<CFarmGameLine>& lines);

enum class CFarmGamesRead {
    None,    // the file carries none
    Sound,
    Unsound  // its tag with a length or lines its writer never writes
};
// The section of a game file whose trailer ends at tailAt (after the
// records as the day found them, where the file carries them), read into
// lines: at most mostLines, each of a man of the league at a level 1 to 3,
// no man twice at one level.
CFarmGamesRead ReadFarmGames(const std::vector<unsigned char>& bytes, size_t tailAt, size_t mostLines,
                             std::vector<CFarmGameLine>& lines);

// After the farm games' lines of a file written by an internet league's
// copy, where its clubs' managers wrote any: the lines of the roster passes
// they made around the game (a catcher called up before it, the injured
// men's moves and the rosters made again after it) on the league's and the
// clubs' transactions pages, which the copies that take the file write as
// its copy did, each under the day its copy wrote it on: a game played
// ahead of its day writes them under the day it was played on, which the
// copy that takes the file after that day's end writes them under too. A
// tag and the length of the lines (data/MoveNews.h: PutNewsLines, with their
// days) lead it. A file without it carries no such lines, as files did
// before they carried them; one of the older tag carries them without their
// days, and they are written under the day they are taken on.
struct CExchangeRosterNews {
    static constexpr char kTag[4] = {'N', 'E', 'W', 'D'};
    static constexpr char kUndatedTag[4] = {'N', 'E', 'W', 'S'};
    static constexpr int kHeadSize = 8;
};

// The section as it is written, its tag and length in place.
std::vector<unsigned char> RosterNewsBytes(const std::vector<CMoveNewsLine>& lines);

enum class CRosterNewsRead {
    None,    // the file carries none
    Sound,
    Unsound  // its tag with a length or lines its writer never writes
};
// The section of a game file whose trailer ends at tailAt (after the farm
// games' lines), read into lines: lines of no move, each of the league's
// page or of one of clubs' pages, and dated no later than the file
// (trailer's written day), nor before the season's first day.
CRosterNewsRead ReadRosterNews(const std::vector<unsigned char>& bytes, size_t tailAt, const int (&clubs)[2],
                               const CExchangeTrailer& trailer, std::vector<CMoveNewsLine>& lines);

// Whether what follows the trailer of a game file (ending at tailAt) is as
// its writer leaves it: nothing (a file of a league not in internet mode, or
// written before files carried more), the records as the day found them,
// those and the farm games' lines, or those and the roster passes' news,
// each whole, and nothing after the last. A
// file without its check may be one an earlier copy wrote in place over a
// longer one, whose bytes after the trailer are that file's: they are not
// looked at unless a part lies where its writer puts it.
bool IsGameFileTailAsWritten(const std::vector<unsigned char>& bytes, size_t tailAt, bool checked);

// Each count of a line moved by the same count of another (added, or taken
// away), wrapping over as its width does. Adding leaves the rates as the
// line has them; taking away leaves them 0.
template <class Line>
class CLineCountsStep : public CRecordWalker<CLineCountsStep<Line>> {
public:
    CLineCountsStep(Line& line, const Line& by, bool add)
        : m_line(reinterpret_cast<unsigned char*>(&line)), m_by(reinterpret_cast<const unsigned char*>(&by)), m_add(add) {
        line.Layout(*this);
    }
    template <class T>
    void Field(int, const T& v) {
        const size_t at = static_cast<size_t>(reinterpret_cast<const unsigned char*>(&v) - m_line);
        if constexpr (std::is_integral_v<T>) {
            using U = std::make_unsigned_t<T>;
            U a, b;
            std::memcpy(&a, m_line + at, sizeof a);
            std::memcpy(&b, m_by + at, sizeof b);
            const U moved = static_cast<U>(m_add ? a + b : a - b);
            std::memcpy(m_line + at, &moved, sizeof moved);
        } else if (!m_add) {
            const T none{};
            std::memcpy(m_line + at, &none, sizeof none);
        }
    }
    void Text(int, const char*, int) {}
    void Raw(int, const void*, int) {}

private:
    unsigned char* m_line;
    const unsigned char* m_by;
    bool m_add;
};

// What a game changed of a line's counts; and a line with such a change made.
template <class Line>
Line LineCountsChange(const Line& before, const Line& after) {
    Line change = after;
    CLineCountsStep<Line>(change, before, false);
    return change;
}
template <class Line>
Line WithCountsChange(const Line& before, const Line& change) {
    Line after = before;
    CLineCountsStep<Line>(after, change, true);
    return after;
}
