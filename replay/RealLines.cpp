#include "replay/RealLines.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>
#include <string>
#include <string_view>

#include "data/League.h"
#include "data/Player.h"
#include "replay/StatsDatabase.h"
#include "ui/helpers/Helpers.h"

namespace {

// ---- Storing numbers read from the database ---------------------------

// A count into a field of any width: beyond the field it stops at the
// field's largest value, below 0 at 0.
template <class T>
void Store(T& field, long long value) {
    const long long maximum = std::numeric_limits<T>::max();
    field = static_cast<T>(value < 0 ? 0 : value > maximum ? maximum : value);
}

template <class T>
void Add(T& field, const CString& text) {
    AddSaturating(field, ImportCount(text));
}

// Innings as the database writes them ("201.333"): the last digit gives the
// thirds (3 one, 6 two), the text before the last three characters the whole
// innings. Three thirds make one more inning.
template <class W, class T>
void AddInnings(W& innings, T& thirds, const CString& text) {
    if (text.IsEmpty()) return;
    int addedThirds = static_cast<int>(thirds);
    const char last = text[text.GetLength() - 1];
    if (last == '3') addedThirds += 1;
    if (last == '6') addedThirds += 2;
    if (addedThirds > 2) {
        AddSaturating(innings, 1);
        addedThirds -= 3;
    }
    thirds = static_cast<T>(addedThirds);
    if (text.GetLength() > 3) AddSaturating(innings, ImportCount(text.Left(text.GetLength() - 3)));
}

// ---- The scan of a list ---------------------------------------------------

// Calls visit(fields) for each line of the player, in file order. The ID is
// compared without regard to case; an empty ID matches no line.
template <class Visit>
void ForEachLineOf(const CImportLineArray& lines, const CString& id, Visit visit) {
    if (id.IsEmpty()) return;
    for (int i = 0; i < lines.GetSize(); ++i) {
        const CString& text = lines[i]->m_text;
        if (!ImportFieldIsNoCase(text, 1, id)) continue;
        if (!visit(ImportFields(text))) return;
    }
}

// Field n of a split line; empty past its end.
const CString& Column(const std::vector<CString>& fields, int n) {
    static const CString kEmpty;
    return n < static_cast<int>(fields.size()) ? fields[n] : kEmpty;
}

// ---- History rows -----------------------------------------------------------

// The rows a scan fills, oldest season first: a new row opens whenever a
// line's year differs from the previous line's. The import keeps the latest
// 25 seasons (a 26th drops the oldest); the rookie import keeps his first 25.
template <class Row>
class CHistoryRows {
public:
    enum Overflow { KEEP_LATEST, KEEP_FIRST };
    CHistoryRows(Row (&rows)[CPlayer::HISTORY_ROWS], Overflow overflow) : m_rows(rows), m_overflow(overflow) {}

    // The row of a line of this year; nullptr when the rows are full and the
    // first seasons are kept.
    Row* RowFor(int year) {
        if (m_index >= 0 && year == m_year) return &m_rows[m_index];
        if (m_index == CPlayer::HISTORY_ROWS - 1) {
            if (m_overflow == KEEP_FIRST) return nullptr;
            for (int i = 1; i < CPlayer::HISTORY_ROWS; ++i) m_rows[i - 1] = m_rows[i];
            m_rows[m_index].Clear();
        } else {
            ++m_index;
        }
        m_year = year;
        Store(m_rows[m_index].m_year, year);
        return &m_rows[m_index];
    }

private:
    Row (&m_rows)[CPlayer::HISTORY_ROWS];
    Overflow m_overflow;
    int m_index = -1;
    int m_year = 0;
};

// The row's team text: what it held, a blank and the line's team code
// upper-cased, cut to the field.
void AppendTeamCode(char (&teams)[15], const CString& code) {
    CString text(teams, static_cast<int>(strnlen(teams, sizeof teams)));
    CString upper = code;
    upper.MakeUpper();
    text += " ";
    text += upper;
    CopyToField(text, teams, sizeof teams);
}

template <class Row>
int FilledRows(const Row (&rows)[CPlayer::HISTORY_ROWS]) {
    int count = 0;
    for (const Row& row : rows) count += !row.IsEmpty();
    return count;
}

// ---- Batting --------------------------------------------------------------

// The columns a history row and the reference season both keep.
template <class Block>
void AddBattingCounts(Block& b, const std::vector<CString>& f) {
    Add(b.m_games, Column(f, 5));
    Add(b.m_atBats, Column(f, 6));
    Add(b.m_runs, Column(f, 7));
    Add(b.m_hits, Column(f, 8));
    Add(b.m_totalBases, Column(f, 9));
    Add(b.m_doubles, Column(f, 10));
    Add(b.m_triples, Column(f, 11));
    Add(b.m_homeRuns, Column(f, 12));
    Add(b.m_rbi, Column(f, 13));
    Add(b.m_stolenBases, Column(f, 16));
    Add(b.m_caughtStealing, Column(f, 17));
    Add(b.m_walks, Column(f, 18));
    Add(b.m_strikeouts, Column(f, 21));
}

void AddBattingHistory(CBattingHistoryRow& row, const std::vector<CString>& f) {
    AddBattingCounts(row, f);
    if (row.m_atBats > 0) {
        row.m_average = static_cast<double>(row.m_hits) / row.m_atBats;
        row.m_sluggingPct = static_cast<double>(row.m_totalBases) / row.m_atBats;
        row.m_onBasePct = static_cast<double>(row.m_hits + row.m_walks) / (row.m_atBats + row.m_walks);
    }
    AppendTeamCode(row.m_teams, Column(f, 3));
}

void AddReferenceBatting(CSeasonBatting& s, const std::vector<CString>& f) {
    AddBattingCounts(s, f);
    Add(s.m_sacrificeHits, Column(f, 14));
    Add(s.m_sacrificeFlies, Column(f, 15));
    Add(s.m_intentionalWalks, Column(f, 19));
    Add(s.m_hitByPitch, Column(f, 20));
    Store(s.m_plateAppearances, static_cast<long long>(s.m_atBats) + s.m_walks + s.m_hitByPitch);
}

// The position column: empty means designated hitter; otherwise one leading
// "/" and then one leading "*" are dropped and the first letter left names
// the position (0 for a letter of no position). Nothing left: -1, no
// position named.
int ColumnPosition(const CString& column) {
    if (column.IsEmpty()) return 10;
    CString text = column;
    if (text[0] == '/') text.Delete(0);
    if (!text.IsEmpty() && text[0] == '*') text.Delete(0);
    return text.IsEmpty() ? -1 : PositionLetterCode(text.Left(1));
}

void ReadPositionColumn(CPlayer* p, const CString& column) {
    const int position = ColumnPosition(column);
    if (position >= 0) p->m_position = static_cast<int16_t>(position);
}

// value / total x share, rounded: a season count scaled to a split's share.
int ShareOf(int value, int total, int share) { return RoundHalfUp(static_cast<double>(value) / total * share); }

// A season's counts shared out to its splits against left- and right-handed
// opponents: a third of the at-bats to left-handers, two thirds to
// right-handers (so the two always add up), each count in proportion.
template <class Season, class Line>
void ShareOutSplits(const Season& s, int atBats, Line& vsRight, Line& vsLeft, uint16_t Line::*splitAtBats,
                    uint16_t Line::*appearances) {
    Line* splits[2] = {&vsRight, &vsLeft};
    const int shares[2] = {RoundHalfUp(atBats / 3.0 + atBats / 3.0), RoundHalfUp(atBats / 3.0)};
    for (int i = 0; i < 2; ++i) {
        Line& line = *splits[i];
        const int share = shares[i];
        Store(line.*splitAtBats, share);
        Store(line.m_homeRuns, ShareOf(s.m_homeRuns, atBats, share));
        Store(line.m_doubles, ShareOf(s.m_doubles, atBats, share));
        Store(line.m_triples, ShareOf(s.m_triples, atBats, share));
        Store(line.m_walks, ShareOf(s.m_walks, atBats, share));
        Store(line.m_strikeouts, ShareOf(s.m_strikeouts, atBats, share));
        Store(line.m_hits, ShareOf(s.m_hits, atBats, share));
        Store(line.*appearances, static_cast<long long>(line.*splitAtBats) + line.m_walks);
    }
}

void DeriveBattingSplits(CPlayer* p) {
    const CSeasonBatting& s = p->m_referenceBatting;
    if (s.m_atBats > 0)
        ShareOutSplits(s, s.m_atBats, p->m_referenceBattingVsRight, p->m_referenceBattingVsLeft, &CBattingLine::m_atBats,
                       &CBattingLine::m_plateAppearances);
    p->UpdateBattingRates();
}

// ---- Pitching -------------------------------------------------------------

// The columns a history row and the reference season both keep.
template <class Block>
void AddPitchingCounts(Block& b, const std::vector<CString>& f) {
    Add(b.m_wins, Column(f, 5));
    Add(b.m_losses, Column(f, 6));
    Add(b.m_games, Column(f, 7));
    Add(b.m_completeGames, Column(f, 9));
    Add(b.m_shutouts, Column(f, 10));
    Add(b.m_saves, Column(f, 11));
    AddInnings(b.m_innings, b.m_thirds, Column(f, 12));
    Add(b.m_hits, Column(f, 13));
    Add(b.m_earnedRuns, Column(f, 14));
    Add(b.m_homeRuns, Column(f, 15));
    Add(b.m_walks, Column(f, 16));
    Add(b.m_strikeouts, Column(f, 17));
}

void AddPitchingHistory(CPitchingHistoryRow& row, const std::vector<CString>& f) {
    AddPitchingCounts(row, f);
    if (row.m_innings + row.m_thirds > 0) row.m_era = row.m_earnedRuns * 9 / (row.m_innings + row.m_thirds * 0.333333);
    AppendTeamCode(row.m_teams, Column(f, 3));
}

void AddReferencePitching(CSeasonPitching& s, const std::vector<CString>& f) {
    AddPitchingCounts(s, f);
    Add(s.m_gamesStarted, Column(f, 8));
    Store(s.m_atBatsAgainst, g_importLeagueSeason.AtBatsAgainst(3LL * s.m_innings + s.m_thirds, s.m_hits));
    Store(s.m_battersFaced, static_cast<long long>(s.m_atBatsAgainst) + s.m_walks + s.m_hitBatsmen);
}

// Pitcher or not, and his role, once his pitching is read.
void DecidePitcher(CPlayer* p, bool setExperience) {
    const CSeasonPitching& s = p->m_referencePitching;
    if (s.m_atBatsAgainst > p->m_referenceBatting.m_atBats) {
        p->m_isPitcher = 1;
        p->m_position = 1;
    }
    if (!p->m_isPitcher) return;
    if (setExperience) p->m_experience = static_cast<int16_t>(FilledRows(p->m_pitchingHistory));
    if (s.m_saves >= 15)
        p->m_pitcherRole = 3;
    else if (s.m_gamesStarted > s.m_games - s.m_gamesStarted)
        p->m_pitcherRole = 1;
    else
        p->m_pitcherRole = 2;
}

}  // namespace

void DerivePitchingSplits(CPlayer* p) {
    const CSeasonPitching& s = p->m_referencePitching;
    if (s.m_atBatsAgainst > 0 && p->m_referencePitchingVsLeft.m_battersFaced == 0 && p->m_referencePitchingVsRight.m_battersFaced == 0)
        ShareOutSplits(s, s.m_atBatsAgainst, p->m_referencePitchingVsRight, p->m_referencePitchingVsLeft,
                       &CPitchingLine::m_atBatsAgainst, &CPitchingLine::m_battersFaced);
    p->UpdateRealLifePitchingRates();
}

namespace {

// ---- Fielding ---------------------------------------------------------------

// A line of the club he is placed with: its team and league codes are the
// club's, exactly; a line that names no team cannot be told apart and counts
// with it.
bool IsClubLine(const CString& team, const CString& league, const CImportPlacing& placing) {
    if (placing.team.IsEmpty()) return false;
    if (team.IsEmpty()) return true;
    return TextEquals(team, placing.team) && TextEquals(league, placing.league);
}

// A line of the league of the club he is placed with (one naming no league
// counts with it).
bool IsLeagueLine(const CString& league, const CImportPlacing& placing) {
    if (placing.team.IsEmpty()) return false;
    return league.IsEmpty() || TextEquals(league, placing.league);
}

void ParseFielding(int year, const CString& id, CPlayer* p, bool raiseSmallSamples, const CImportPlacing& placing = {}) {
    ForEachLineOf(g_importFieldingLines, id, [&](const std::vector<CString>& f) {
        if (ImportInt(Column(f, 3)) != year) return true;
        const int position = FieldingPositionCode(Column(f, 2));
        CFieldingLine& line = p->m_referenceFielding[position];
        Add(line.m_games, Column(f, 6));
        Add(line.m_putouts, Column(f, 7));
        Add(line.m_assists, Column(f, 8));
        Add(line.m_errors, Column(f, 9));
        Add(line.m_doublePlays, Column(f, 10));
        const int chances = line.m_putouts + line.m_assists + line.m_errors;
        Store(line.m_totalChances, chances);
        if (chances > 0) {
            line.m_fieldingPct = static_cast<double>(chances - line.m_errors) / chances;
            double& rating = p->m_positionFieldingPct[position];
            rating = FieldingPctRating(line, position);
            if (raiseSmallSamples && line.m_games < 30 && rating < 0.9) rating = 0.9;
        }
        // The club's games keep a line of the whole outfield apart from one
        // of centre field, which the season's lines hold as one.
        if (position > 0 && IsClubLine(Column(f, 4), Column(f, 5), placing)) {
            CString code = Column(f, 2);
            code.MakeUpper();
            Add(p->m_clubPositionGames[TextEquals(code, "OF") ? 0 : position], Column(f, 6));
        }
        return true;
    });
    for (int position = 1; position <= 9; ++position)
        if (p->m_positionFieldingPct[position] == 0.0) p->m_positionFieldingPct[position] = 0.93;
}

// A career rate per 550 at-bats, truncated, plus a random part.
int Per550(int count, int atBats) { return SaturatingInt(static_cast<double>(count) / atBats * 550); }

}  // namespace

// ---- The import family ----------------------------------------------------

void ParseFieldingLines(int year, const CString& id, CPlayer* player, const CImportPlacing& placing) {
    ParseFielding(year, id, player, true, placing);
}

void ParseBattingLines(int year, const CString& id, CPlayer* player, const CImportPlacing& placing) {
    CHistoryRows<CBattingHistoryRow> rows(player->m_battingHistory, CHistoryRows<CBattingHistoryRow>::KEEP_LATEST);
    // The games of the year's lines at the position of each one's letter.
    long long gamesAt[11] = {};
    int clubGames = 0;
    ForEachLineOf(g_importBattingLines, id, [&](const std::vector<CString>& f) {
        const int lineYear = ImportInt(Column(f, 2));
        if (lineYear < year) {
            AddBattingHistory(*rows.RowFor(lineYear), f);
        } else if (lineYear == year) {
            AddReferenceBatting(player->m_referenceBatting, f);
            ReadPositionColumn(player, Column(f, 22));
            const int position = ColumnPosition(Column(f, 22));
            if (position >= 1) gamesAt[position] += ImportCount(Column(f, 5));
            if (IsClubLine(Column(f, 3), Column(f, 4), placing)) {
                AddSaturating(player->m_clubAtBats, ImportCount(Column(f, 6)));
                clubGames += ImportCount(Column(f, 5));
            }
        }
        return true;
    });
    // A tie keeps the last line's position.
    if (placing.positionOfMostGames && player->m_position >= 1 && player->m_position <= 10)
        for (int position = 1; position <= 10; ++position)
            if (gamesAt[position] > gamesAt[player->m_position]) player->m_position = static_cast<int16_t>(position);
    if (clubGames > 0) {
        Store(player->m_clubGames, clubGames);
        // His games with the club in none of its fielding lines were at bat
        // only: as its designated hitter, where it had one.
        int fielded = 0;
        for (int position = 0; position <= 9; ++position) fielded += player->m_clubPositionGames[position];
        Store(player->m_clubPositionGames[10], clubGames - fielded);
    }
    if (!player->m_isPitcher) player->m_experience = static_cast<int16_t>(FilledRows(player->m_battingHistory));
    DeriveBattingSplits(player);
}

void ParsePitchingLines(int year, const CString& id, CPlayer* player, const CImportPlacing& placing) {
    CHistoryRows<CPitchingHistoryRow> rows(player->m_pitchingHistory, CHistoryRows<CPitchingHistoryRow>::KEEP_LATEST);
    CSeasonPitching club, league;
    ForEachLineOf(g_importPitchingLines, id, [&](const std::vector<CString>& f) {
        const int lineYear = ImportInt(Column(f, 2));
        if (lineYear < year) {
            AddPitchingHistory(*rows.RowFor(lineYear), f);
        } else if (lineYear == year) {
            AddReferencePitching(player->m_referencePitching, f);
            if (IsClubLine(Column(f, 3), Column(f, 4), placing)) AddReferencePitching(club, f);
            if (IsLeagueLine(Column(f, 4), placing)) AddReferencePitching(league, f);
        }
        return true;
    });
    if (club.m_games > 0) {
        player->m_clubStarts = club.m_gamesStarted;
        player->m_clubInnings = club.m_innings;
        player->m_clubGames = std::max(player->m_clubGames, club.m_games);
    }
    if (league.m_games > 0) {
        Store(player->m_leagueGames, league.m_games);
        Store(player->m_leagueStarts, league.m_gamesStarted);
    }
    DecidePitcher(player, true);
    DerivePitchingSplits(player);
}

CSeasonPitching ClubPitchingOfTheYear(int year, const CString& id, const CImportPlacing& placing) {
    CSeasonPitching club;
    ForEachLineOf(g_importPitchingLines, id, [&](const std::vector<CString>& f) {
        if (ImportInt(Column(f, 2)) == year && IsClubLine(Column(f, 3), Column(f, 4), placing))
            AddReferencePitching(club, f);
        return true;
    });
    return club;
}

bool HasSeasonLine(int year, const CString& id) {
    bool found = false;
    auto ofYear = [&](const std::vector<CString>& f) {
        found = ImportInt(Column(f, 2)) == year;
        return !found;
    };
    ForEachLineOf(g_importBattingLines, id, ofYear);
    if (!found) ForEachLineOf(g_importPitchingLines, id, ofYear);
    return found;
}

bool HasCentreFieldLine(int year, const CString& id) {
    bool found = false;
    ForEachLineOf(g_importFieldingLines, id, [&](const std::vector<CString>& f) {
        found = ImportInt(Column(f, 3)) == year && TextEquals(Column(f, 2), "CF");
        return !found;
    });
    return found;
}

int FieldPositionOfYearsBefore(int year, const CString& id) {
    int position = 0, nearest = 0;
    ForEachLineOf(g_importBattingLines, id, [&](const std::vector<CString>& f) {
        const int lineYear = ImportInt(Column(f, 2));
        const int named = ColumnPosition(Column(f, 22));
        if (lineYear < year && lineYear > nearest && named >= 2 && named <= 9) position = named, nearest = lineYear;
        return true;
    });
    return position;
}

CRookiePosition RookiePosition(const CString& id) {
    const int year = g_league->m_year;
    // His games of each season at each place: 0 the whole outfield's line,
    // 2..9 the field positions, 10 the designated hitter.
    std::map<int, std::array<long long, 11>> seasons;
    ForEachLineOf(g_importFieldingLines, id, [&](const std::vector<CString>& f) {
        const int lineYear = ImportInt(Column(f, 3));
        CString code = Column(f, 2);
        code.MakeUpper();
        const int position = TextEquals(code, "OF") ? 0 : FieldingPositionCode(code);
        if (lineYear >= year && position != 1 && position <= 9 && (position >= 2 || TextEquals(code, "OF")))
            seasons[lineYear][position] += ImportCount(Column(f, 6));
        return true;
    });
    ForEachLineOf(g_importBattingLines, id, [&](const std::vector<CString>& f) {
        const int lineYear = ImportInt(Column(f, 2));
        if (lineYear >= year && !Column(f, 22).IsEmpty() && ColumnPosition(Column(f, 22)) == 10)
            seasons[lineYear][10] += ImportCount(Column(f, 5));
        return true;
    });
    // His first five seasons are those a club first had him at: a man moved
    // off his position late in his career played it through the years the
    // league plays him young.
    constexpr int kRookieSeasonsPlaced = 5;
    std::array<long long, 11> games{};
    int counted = 0;
    for (const auto& [lineYear, ofSeason] : seasons) {
        if (counted++ == kRookieSeasonsPlaced) break;
        for (int k = 0; k <= 10; ++k) games[k] += ofSeason[k];
    }
    CRookiePosition placed;
    placed.dhGames = games[10];
    for (int position = 2; position <= 6; ++position)
        if (games[position] > placed.games) placed.position = position, placed.games = games[position];
    const long long outfield = games[0] + games[7] + games[8] + games[9];
    if (outfield > placed.games) {
        placed.games = outfield;
        placed.position = 8;
        for (int spot : {8, 7, 9})
            if (games[spot] > (placed.outfieldSpotKnown ? games[placed.position] : 0))
                placed.position = spot, placed.outfieldSpotKnown = true;
    }
    return placed;
}

namespace {

// One man's year in a league, summed over his lines there.
// The counts of pitching lines, summed line by line.
struct CPitchedSums {
    long long outs = 0, hitsAllowed = 0, earnedRuns = 0, homeRunsAllowed = 0, walksAllowed = 0, strikeoutsMade = 0;
    int games = 0, starts = 0;

    void Add(const CString& line) {
        unsigned innings = 0, thirds = 0;
        AddInnings(innings, thirds, ImportField(line, 12));
        outs += 3LL * innings + thirds;
        games += ImportCount(ImportFieldView(line, 7));
        starts += ImportCount(ImportFieldView(line, 8));
        hitsAllowed += ImportCount(ImportFieldView(line, 13));
        earnedRuns += ImportCount(ImportFieldView(line, 14));
        homeRunsAllowed += ImportCount(ImportFieldView(line, 15));
        walksAllowed += ImportCount(ImportFieldView(line, 16));
        strikeoutsMade += ImportCount(ImportFieldView(line, 17));
    }
};

struct CYearSums : CPitchedSums {
    long long atBats = 0, plateAppearances = 0, hits = 0, doubles = 0, triples = 0, homeRuns = 0, walks = 0,
              strikeouts = 0;
};

std::string LowerId(std::string_view field) {
    std::string id(field);
    for (char& c : id) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    return id;
}

// The best rates of the year's qualifiers of one league code (every code
// when null), into league.bestBatting, league.bestPitching and
// league.bestRelief; and the mean
// of its men's shares of extra bases, into league.meanExtraBaseShare.
void FindBestRates(int year, const char* leagueCode, CLeagueSeason& league) {
    std::map<std::string, CYearSums> men;
    auto other = [leagueCode](const CString& line) {
        return leagueCode && ImportFieldView(line, 4) != std::string_view(leagueCode);
    };
    for (int i = 0; i < g_importBattingLines.GetSize(); ++i) {
        const CString& line = g_importBattingLines[i]->m_text;
        if (ImportInt(ImportFieldView(line, 2)) != year || other(line)) continue;
        CYearSums& m = men[LowerId(ImportFieldView(line, 1))];
        m.atBats += ImportCount(ImportFieldView(line, 6));
        m.hits += ImportCount(ImportFieldView(line, 8));
        m.doubles += ImportCount(ImportFieldView(line, 10));
        m.triples += ImportCount(ImportFieldView(line, 11));
        m.homeRuns += ImportCount(ImportFieldView(line, 12));
        m.walks += ImportCount(ImportFieldView(line, 18)) - ImportCount(ImportFieldView(line, 19));
        m.strikeouts += ImportCount(ImportFieldView(line, 21));
        m.plateAppearances += ImportCount(ImportFieldView(line, 6)) + ImportCount(ImportFieldView(line, 18)) +
                              ImportCount(ImportFieldView(line, 20));
    }
    for (int i = 0; i < g_importPitchingLines.GetSize(); ++i) {
        const CString& line = g_importPitchingLines[i]->m_text;
        if (ImportInt(ImportFieldView(line, 2)) != year || other(line)) continue;
        men[LowerId(ImportFieldView(line, 1))].Add(line);
    }
    CLeagueSeason::CBestRates& bat = league.bestBatting;
    bool batter = false;
    // On the mound each rate's leader too (the fewest hits, home runs and
    // walks an at-bat against, the most strikeouts), and the line of the
    // qualifier of the fewest earned runs an out.
    struct Bests {
        CLeagueSeason::CBestRates& rates;
        CLeagueSeason::CBestRates& leader;
        double& fewestRunsAnOut;
        bool any = false;
        void Take(const CLeagueSeason::CBestRates& line, double runsAnOut) {
            if (!any || runsAnOut < fewestRunsAnOut) leader = line, fewestRunsAnOut = runsAnOut;
            rates.average = any ? std::min(rates.average, line.average) : line.average;
            rates.homeRuns = any ? std::min(rates.homeRuns, line.homeRuns) : line.homeRuns;
            rates.walks = any ? std::min(rates.walks, line.walks) : line.walks;
            rates.strikeouts = std::max(rates.strikeouts, line.strikeouts);
            any = true;
        }
    };
    Bests everyone{league.bestPitching, league.leadingPitcher, league.fewestEarnedRunsAnOut};
    Bests relief{league.bestRelief, league.leadingReliever, league.fewestEarnedRunsAnOutInRelief};
    for (const auto& [id, m] : men) {
        if (m.atBats > 0 && m.plateAppearances >= league.QualifyingPlateAppearances()) {
            const double ab = static_cast<double>(m.atBats);
            const double rates[6] = {m.hits / ab, m.doubles / ab, m.triples / ab, m.homeRuns / ab, m.walks / ab,
                                     m.strikeouts / ab};
            bat.average = std::max(bat.average, rates[0]);
            bat.doubles = std::max(bat.doubles, rates[1]);
            bat.triples = std::max(bat.triples, rates[2]);
            bat.homeRuns = std::max(bat.homeRuns, rates[3]);
            bat.walks = std::max(bat.walks, rates[4]);
            bat.strikeouts = batter ? std::min(bat.strikeouts, rates[5]) : rates[5];
            batter = true;
        }
        const long long against = league.AtBatsAgainst(m.outs, m.hitsAllowed);
        if (against <= 0 || m.outs <= 0) continue;
        const bool qualified = m.outs >= league.QualifyingOuts();
        if (!qualified && !(RelievedMost(m.games, m.starts) && m.outs >= league.QualifyingReliefOuts())) continue;
        const double ab = static_cast<double>(against);
        const CLeagueSeason::CBestRates line{m.hitsAllowed / ab, 0, 0, m.homeRunsAllowed / ab, m.walksAllowed / ab,
                                             m.strikeoutsMade / ab};
        const double runsAnOut = static_cast<double>(m.earnedRuns) / static_cast<double>(m.outs);
        if (qualified) everyone.Take(line, runsAnOut);
        relief.Take(line, runsAnOut);
    }
    // Weighted by their hits, as the doubles and triples they allow are.
    double shares = 0, hits = 0;
    for (const auto& [id, m] : men)
        if (m.outs > 0 && m.hitsAllowed > 0) {
            const double hitsOfHis = static_cast<double>(m.hitsAllowed);
            shares += hitsOfHis * league.ExtraBaseShareOf(hitsOfHis, static_cast<double>(m.homeRunsAllowed),
                                                          static_cast<double>(m.walksAllowed),
                                                          static_cast<double>(m.outs), static_cast<double>(m.earnedRuns));
            hits += hitsOfHis;
        }
    if (shares > 0) league.meanExtraBaseShare = shares / hits;
}

}  // namespace

namespace {

// The innings of an unfinished start and of a game in relief of the year's
// pitching lines of one league code (every code when null), into league:
// the least-squares fit of each line's innings beyond nine a finished start
// to its unfinished starts and its games in relief. Nothing when the lines
// cannot tell the two apart or the fit gives either no innings.
void FitStartAndReliefInnings(int year, const char* leagueCode, CLeagueSeason& league) {
    double uu = 0, ur = 0, rr = 0, uy = 0, ry = 0;
    for (int i = 0; i < g_importPitchingLines.GetSize(); ++i) {
        const CString& line = g_importPitchingLines[i]->m_text;
        if (ImportInt(ImportFieldView(line, 2)) != year ||
            (leagueCode && ImportFieldView(line, 4) != std::string_view(leagueCode)))
            continue;
        const int games = ImportCount(ImportFieldView(line, 7)), starts = ImportCount(ImportFieldView(line, 8));
        const int complete = std::min(ImportCount(ImportFieldView(line, 9)), starts);
        unsigned innings = 0, thirds = 0;
        AddInnings(innings, thirds, ImportField(line, 12));
        const double unfinished = starts - complete, relief = std::max(0, games - starts);
        const double beyond = innings + thirds / 3.0 - 9.0 * complete;
        uu += unfinished * unfinished;
        ur += unfinished * relief;
        rr += relief * relief;
        uy += unfinished * beyond;
        ry += relief * beyond;
    }
    const double determinant = uu * rr - ur * ur;
    if (determinant <= 1e-9 * std::max(1.0, uu * rr)) return;
    const double start = (uy * rr - ry * ur) / determinant, relief = (ry * uu - uy * ur) / determinant;
    if (start <= 0 || relief <= 0) return;
    league.unfinishedStartInnings = start;
    league.reliefInnings = relief;
}

// The share of their tries the runners were caught on where no year of a
// database counts them: that of 1912's American League, the first major
// league whose lines count them, two in five.
constexpr double kFirstCountedCaughtShare = .43;

// The share of the runners' tries that were caught in the year of the
// database nearest to year whose lines count the caught: the steals and
// caught of each of its leagues that counts them, together (of both years
// where one before and one after are as near); kFirstCountedCaughtShare when
// no year's lines count them.
double CaughtShareOfTheNearestCount(int year) {
    int nearest = std::numeric_limits<int>::max();
    for (const auto& [key, runners] : g_importRunners)
        if (runners.caught > 0) nearest = std::min(nearest, std::abs(key.first - year));
    CRunnersCount counted;
    for (const auto& [key, runners] : g_importRunners)
        if (runners.caught > 0 && std::abs(key.first - year) == nearest) {
            counted.steals += runners.steals;
            counted.caught += runners.caught;
        }
    const long long tries = counted.steals + counted.caught;
    return tries > 0 ? static_cast<double>(counted.caught) / tries : kFirstCountedCaughtShare;
}

}  // namespace

CLeagueSeason LeagueSeasonOfLines(int year, const char* leagueCode) {
    CLeagueSeason league;
    auto other = [leagueCode](const CString& line, int column) {
        return leagueCode && ImportFieldView(line, column) != std::string_view(leagueCode);
    };
    for (int i = 0; i < g_importBattingLines.GetSize(); ++i) {
        const CString& line = g_importBattingLines[i]->m_text;
        if (ImportInt(ImportFieldView(line, 2)) != year || other(line, 4)) continue;
        league.atBats += ImportCount(ImportFieldView(line, 6));
        league.hits += ImportCount(ImportFieldView(line, 8));
        league.doubles += ImportCount(ImportFieldView(line, 10));
        league.triples += ImportCount(ImportFieldView(line, 11));
        league.homeRuns += ImportCount(ImportFieldView(line, 12));
        league.walks += ImportCount(ImportFieldView(line, 18));
        league.hitByPitch += ImportCount(ImportFieldView(line, 20));
        league.intentionalWalks += ImportCount(ImportFieldView(line, 19));
        league.caughtStealing += ImportCount(ImportFieldView(line, 17));
        league.stolenBases += ImportCount(ImportFieldView(line, 16));
        league.strikeouts += ImportCount(ImportFieldView(line, 21));
        league.sacrifices += ImportCount(ImportFieldView(line, 14));
        league.mostBattingGames = std::max<int>(league.mostBattingGames, ImportCount(ImportFieldView(line, 5)));
    }
    if (league.caughtStealing == 0) league.eraCaughtShare = CaughtShareOfTheNearestCount(year);
    CPitchedSums pitched;
    for (int i = 0; i < g_importPitchingLines.GetSize(); ++i) {
        const CString& line = g_importPitchingLines[i]->m_text;
        if (ImportInt(ImportFieldView(line, 2)) == year && !other(line, 4)) pitched.Add(line);
    }
    league.outsPitched += pitched.outs;
    league.hitsAllowed += pitched.hitsAllowed;
    league.earnedRuns += pitched.earnedRuns;
    league.homeRunsAllowed += pitched.homeRunsAllowed;
    league.walksAllowed += pitched.walksAllowed;
    FindBestRates(year, leagueCode, league);
    for (int i = 0; i < g_importFieldingLines.GetSize(); ++i) {
        const CString& line = g_importFieldingLines[i]->m_text;
        if (ImportInt(ImportFieldView(line, 3)) != year || other(line, 5)) continue;
        const int position = FieldingPositionCode(ImportField(line, 2));
        const long long errors = ImportCount(ImportFieldView(line, 9));
        const int games = ImportCount(ImportFieldView(line, 6));
        league.chances[position] += ImportCount(ImportFieldView(line, 7)) + ImportCount(ImportFieldView(line, 8)) + errors;
        league.errors[position] += errors;
        league.games[position] += games;
        league.mostGames[position] = std::max(league.mostGames[position], games);
    }
    FitStartAndReliefInnings(year, leagueCode, league);
    return league;
}

std::map<std::string, CYearInLeagues> YearsInLeagues(int year) {
    std::map<std::string, CYearInLeagues> men;
    auto idOf = [](const CString& line) {
        std::string id(ImportFieldView(line, 1));
        for (char& c : id) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
        return id;
    };
    for (int i = 0; i < g_importBattingLines.GetSize(); ++i) {
        const CString& line = g_importBattingLines[i]->m_text;
        if (ImportInt(ImportFieldView(line, 2)) != year) continue;
        men[idOf(line)].atBats[std::string(ImportFieldView(line, 4))] += ImportCount(ImportFieldView(line, 6));
    }
    for (int i = 0; i < g_importPitchingLines.GetSize(); ++i) {
        const CString& line = g_importPitchingLines[i]->m_text;
        if (ImportInt(ImportFieldView(line, 2)) != year) continue;
        unsigned innings = 0, thirds = 0;
        AddInnings(innings, thirds, ImportField(line, 12));
        men[idOf(line)].outs[std::string(ImportFieldView(line, 4))] += 3LL * innings + thirds;
    }
    return men;
}

std::map<std::pair<std::string, std::string>, double> ClubRunnersOverTheLeagues(int year) {
    struct Runners {
        long long onBase = 0, starts = 0;
    };
    std::map<std::pair<std::string, std::string>, Runners> clubs;
    std::map<std::string, Runners> leagues;
    for (int i = 0; i < g_importPitchingLines.GetSize(); ++i) {
        const CString& line = g_importPitchingLines[i]->m_text;
        if (ImportInt(ImportFieldView(line, 2)) != year) continue;
        // stint,playerID,yearID,teamID,lgID,W,L,G,GS,CG,SHO,SV,IP,H,ER,HR,BB,SO
        const long long onBase = ImportCount(ImportFieldView(line, 13)) - ImportCount(ImportFieldView(line, 15)) +
                                 ImportCount(ImportFieldView(line, 16));
        const long long starts = ImportCount(ImportFieldView(line, 8));
        for (Runners* r : {&clubs[{std::string(ImportFieldView(line, 3)), std::string(ImportFieldView(line, 4))}],
                           &leagues[std::string(ImportFieldView(line, 4))]}) {
            r->onBase += onBase;
            r->starts += starts;
        }
    }
    std::map<std::pair<std::string, std::string>, double> over;
    for (const auto& [club, r] : clubs) {
        const Runners& league = leagues[club.second];
        if (r.starts > 0 && r.onBase > 0 && league.starts > 0 && league.onBase > 0)
            over[club] = (static_cast<double>(r.onBase) / r.starts) / (static_cast<double>(league.onBase) / league.starts);
    }
    return over;
}

// ---- The rookie family ----------------------------------------------------

void ParseRookieFieldingLines(const CString& id, CPlayer* player) { ParseFielding(g_league->m_year, id, player, false); }

void ParseRookieBattingLines(const CString& id, CPlayer* player) {
    const int year = g_league->m_year;
    CHistoryRows<CBattingHistoryRow> rows(player->m_battingHistory, CHistoryRows<CBattingHistoryRow>::KEEP_FIRST);
    ForEachLineOf(g_importBattingLines, id, [&](const std::vector<CString>& f) {
        const int lineYear = ImportInt(Column(f, 2));
        CBattingHistoryRow* row = rows.RowFor(lineYear);
        if (!row) return false;
        AddBattingHistory(*row, f);
        if (lineYear == year) AddReferenceBatting(player->m_referenceBatting, f);
        if (player->m_position == 0) ReadPositionColumn(player, Column(f, 22));
        return true;
    });
    const int atBats = player->CareerAtBats();
    if (atBats > 0) {
        CBattingLine& overall = player->m_battingRatings[CPlayer::RATINGS_OVERALL];
        overall.m_average = static_cast<double>(player->CareerHits()) / atBats + RandomInt(10) / 1000.0;
        Store(overall.m_doubles, Per550(player->CareerDoubles(), atBats) + RandomInt(3));
        Store(overall.m_triples, Per550(player->CareerTriples(), atBats));
        Store(overall.m_homeRuns, Per550(player->CareerHomeRuns(), atBats) + RandomInt(3));
        Store(overall.m_walks, Per550(player->CareerWalks(), atBats) + RandomInt(10));
        Store(overall.m_strikeouts, Per550(player->CareerStrikeouts(), atBats));
        player->ComputeRatingLevels();
        for (uint8_t& level : player->m_pitchingLevels) level = 1;
    }
    DeriveBattingSplits(player);
}

void ParseRookiePitchingLines(const CString& id, CPlayer* player, int* careerStarts) {
    const int year = g_league->m_year;
    CHistoryRows<CPitchingHistoryRow> rows(player->m_pitchingHistory, CHistoryRows<CPitchingHistoryRow>::KEEP_FIRST);
    ForEachLineOf(g_importPitchingLines, id, [&](const std::vector<CString>& f) {
        const int lineYear = ImportInt(Column(f, 2));
        CPitchingHistoryRow* row = rows.RowFor(lineYear);
        if (!row) return false;
        AddPitchingHistory(*row, f);
        if (careerStarts) *careerStarts += ImportInt(Column(f, 8));
        if (lineYear == year) AddReferencePitching(player->m_referencePitching, f);
        return true;
    });
    DecidePitcher(player, false);
    const int atBatsAgainst = player->CareerOpponentAtBats();
    if (atBatsAgainst > 0) {
        CPitchingLine& overall = player->m_pitchingRatings[CPlayer::RATINGS_OVERALL];
        overall.m_averageAgainst = static_cast<double>(player->CareerHitsAllowed()) / atBatsAgainst - RandomInt(10) / 1000.0;
        overall.m_doubles = 23;
        overall.m_triples = 5;
        int homeRuns = Per550(player->CareerHomeRunsAllowed(), atBatsAgainst);
        if (homeRuns > 3) homeRuns -= RandomInt(3);
        Store(overall.m_homeRuns, homeRuns);
        int walks = Per550(player->CareerWalksAllowed(), atBatsAgainst);
        if (walks > 10) walks -= RandomInt(10);
        Store(overall.m_walks, walks);
        Store(overall.m_strikeouts, Per550(player->CareerPitchingStrikeouts(), atBatsAgainst));
        player->ComputeRatingLevels();
        if (player->m_isPitcher && player->CareerAtBats() < 100)
            for (uint8_t& level : player->m_battingLevels)
                if (level > 3) level = 3;
    }
    DerivePitchingSplits(player);
}
