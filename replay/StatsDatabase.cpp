#include "replay/StatsDatabase.h"

#include <climits>
#include <cstdlib>

#include <cstdio>

#include "platform/files/File.h"
#include "platform/text/Utf8Text.h"
#include "ui/helpers/Helpers.h"
#include "ui/toolkit/MessageBox.h"
#include "ui/toolkit/PathMessage.h"

CImportLineArray g_importFieldingLines;
CImportLineArray g_importMasterLines;
CImportLineArray g_importBattingLines;
CImportLineArray g_importPitchingLines;
std::map<std::pair<int, std::string>, CRunnersCount> g_importRunners;

void EmptyImportLines() {
    g_importFieldingLines.DeleteAll();
    g_importMasterLines.DeleteAll();
    g_importBattingLines.DeleteAll();
    g_importPitchingLines.DeleteAll();
    g_importRunners.clear();
}

// ---- Fields ---------------------------------------------------------------

namespace {

// The quotes the field splitter takes off: the last one, then the first, of a
// field with more than one character.
std::string_view Unquoted(std::string_view field) {
    if (field.size() > 1) {
        if (field.back() == '"') field.remove_suffix(1);
        if (!field.empty() && field.front() == '"') field.remove_prefix(1);
    }
    return field;
}

// The raw fields of a line with a comma appended: a line of k commas has
// k + 1 fields.
void SplitRawFields(std::string_view text, std::vector<std::string_view>& fields) {
    fields.clear();
    for (;;) {
        const size_t comma = text.find(',');
        fields.push_back(text.substr(0, comma));
        if (comma == std::string_view::npos) return;
        text.remove_prefix(comma + 1);
    }
}

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

}  // namespace

std::string_view ImportFieldView(const CString& line, int n) {
    if (n < 0) return {};
    std::string_view text = line.str();
    for (int i = 0; i < n; ++i) {
        const size_t comma = text.find(',');
        if (comma == std::string_view::npos) return {};
        text.remove_prefix(comma + 1);
    }
    const size_t comma = text.find(',');
    // The last field, which no comma follows, is read as if one did.
    return Unquoted(text.substr(0, comma));
}

CString ImportField(const CString& line, int n) { return CString(std::string(ImportFieldView(line, n))); }

bool ImportFieldIsNoCase(const CString& line, int n, const CString& text) {
    const std::string_view field = ImportFieldView(line, n);
    const std::string& wanted = text.str();
    if (field.size() != wanted.size()) return false;
    for (size_t i = 0; i < field.size(); ++i)
        if (LowerAscii(field[i]) != LowerAscii(wanted[i])) return false;
    return true;
}

std::vector<CString> ImportFields(const CString& line) {
    std::vector<std::string_view> raw;
    SplitRawFields(line.str(), raw);
    std::vector<CString> fields;
    fields.reserve(raw.size());
    for (std::string_view field : raw) fields.emplace_back(std::string(Unquoted(field)));
    return fields;
}

int ImportInt(std::string_view field) {
    size_t i = 0;
    while (i < field.size() && (field[i] == ' ' || field[i] == '\t')) ++i;
    bool negative = false;
    if (i < field.size() && (field[i] == '+' || field[i] == '-')) negative = field[i++] == '-';
    long long value = 0;
    for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i) {
        value = value * 10 + (field[i] - '0');
        if (value > INT_MAX) value = static_cast<long long>(INT_MAX) + 1;  // stays past the range
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

int ImportCount(std::string_view field) {
    const int value = ImportInt(field);
    return value < 0 ? 0 : value;
}

// ---- Position codes and texts -------------------------------------------

namespace {

struct CPositionCode {
    const char* text;
    int position;
};

template <size_t N>
int PositionOf(const CString& text, const CPositionCode (&codes)[N]) {
    for (const CPositionCode& entry : codes)
        if (TextEquals(text, entry.text)) return entry.position;
    return 0;
}

}  // namespace

int FieldingPositionCode(const CString& code) {
    static const CPositionCode kCodes[] = {{"C", 2},  {"1B", 3}, {"2B", 4}, {"3B", 5}, {"SS", 6},
                                           {"LF", 7}, {"CF", 8}, {"RF", 9}, {"P", 1},  {"OF", 8}};
    return PositionOf(code, kCodes);
}

// There is no letter of center field: "C" is the catcher.
int PositionLetterCode(const CString& letter) {
    static const CPositionCode kLetters[] = {{"C", 2}, {"1", 3}, {"2", 4}, {"3", 5}, {"S", 6},
                                             {"L", 7}, {"R", 9}, {"P", 1}, {"O", 8}, {"D", 10}};
    return PositionOf(letter, kLetters);
}

bool TextEquals(const CString& a, const CString& b) { return a == b; }

// ---- The loader -----------------------------------------------------------

namespace {

// What a file holds and which of its lines are kept.
struct CDatabaseFile {
    const char* name;
    CImportLineArray* list;
    int idColumn;
    int yearColumn;                // -1: every line is kept (the master file)
    std::vector<int> numberColumns;  // whole numbers or empty
    int inningsColumn;             // -1: none
};

const std::vector<CDatabaseFile>& DatabaseFiles() {
    static const std::vector<CDatabaseFile> files = {
        {"fielding.csv", &g_importFieldingLines, 1, 3, {3, 6, 7, 8, 9, 10}, -1},
        {"master.csv", &g_importMasterLines, 0, -1, {5, 6, 7, 8}, -1},
        {"batting.csv", &g_importBattingLines, 1, 2, {2, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}, -1},
        {"pitching.csv", &g_importPitchingLines, 1, 2, {2, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17}, 12},
    };
    return files;
}

bool IsBlank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool IsDigits(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

bool IsWholeNumber(std::string_view field) {
    std::string_view text = Trimmed(field);
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) text.remove_prefix(1);
    return IsDigits(text);
}

// Innings as the database writes them: whole innings, a point and three
// digits ("201.333"). Anything else would be read as a wrong number.
bool IsInningsText(std::string_view field) {
    const std::string_view text = Trimmed(field);
    if (text.size() < 5 || text[text.size() - 4] != '.') return false;
    return IsDigits(text.substr(0, text.size() - 4)) && IsDigits(text.substr(text.size() - 3));
}

// What is wrong with a data line, as the message's second line says it, or
// empty for a line the importers can read: no control bytes, quotes only
// around a whole field (a quoted comma would shift every column after it),
// an ID, a year, numbers where numbers belong, and every column the header
// names (a line cut short would read its missing counts as 0).
CString LineFault(std::string_view line, int number, const CDatabaseFile& file, size_t columns,
                  std::vector<std::string_view>& fields) {
    const CString at = "Line " + IntToText(number);
    for (char c : line)
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t') return at + " holds a control character.";
    SplitRawFields(line, fields);
    for (std::string_view field : fields) {
        const size_t quote = field.find('"');
        if (quote == std::string_view::npos) continue;
        if (field.size() < 2 || quote != 0 || field.back() != '"' || field.find('"', 1) != field.size() - 1)
            return at + " has a quote inside a field.";
    }
    auto column = [&fields](int n) { return n < static_cast<int>(fields.size()) ? Unquoted(fields[n]) : std::string_view(); };
    auto numbered = [&](const char* what, int n) { return at + ", column " + IntToText(n) + ": " + what; };
    if (fields.size() < columns)
        return at + " is cut short: " + IntToText(static_cast<int>(fields.size())) + " of " +
               IntToText(static_cast<int>(columns)) + " columns.";
    // An empty column after the last is a comma at the line's end, as a
    // spreadsheet writes one: no column.
    if (fields.size() == columns + 1 && Trimmed(fields.back()).empty()) fields.pop_back();
    // A column more than the header names shifts every count after it into
    // the next one's place, and all of them still read as numbers.
    if (fields.size() > columns)
        return at + " has " + IntToText(static_cast<int>(fields.size())) + " columns, its header " +
               IntToText(static_cast<int>(columns)) + ".";
    if (Trimmed(column(file.idColumn)).empty()) return numbered("no ID.", file.idColumn);
    if (file.yearColumn >= 0 && !IsWholeNumber(column(file.yearColumn)))
        return numbered("the year is no number.", file.yearColumn);
    for (int n : file.numberColumns)
        if (!Trimmed(column(n)).empty() && !IsWholeNumber(column(n))) return numbered("no number.", n);
    if (file.inningsColumn >= 0 && !Trimmed(column(file.inningsColumn)).empty() &&
        !IsInningsText(column(file.inningsColumn)))
        return numbered("innings not as 201.333.", file.inningsColumn);
    return CString();
}

bool KeepsLine(const std::vector<std::string_view>& fields, const CDatabaseFile& file, int year, bool forRookies) {
    if (file.yearColumn < 0) return true;
    const long long lineYear =
        file.yearColumn < static_cast<int>(fields.size()) ? ImportInt(Unquoted(fields[file.yearColumn])) : 0;
    // A rookie's fielding of the years after his first names his position.
    if (forRookies) return lineYear >= year && lineYear <= static_cast<long long>(year) + 30;
    if (file.list == &g_importFieldingLines) return lineYear == year;
    return lineYear >= static_cast<long long>(year) - 30 && lineYear <= year;
}

// The whole file; false when it cannot be opened or not read to its end: a
// folder of the file's name opens and reads nothing, which must not pass for
// a file without lines, nor may a file whose reading broke off pass for a
// shorter one.
bool ReadWholeFile(const CString& path, std::string& text) {
    FILE* in = FileOpen(path, "r");
    if (!in) return false;
    char buffer[65536];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, in)) > 0) text.append(buffer, got);
    const bool whole = std::ferror(in) == 0;
    std::fclose(in);
    return whole;
}

// Reads one file into its list; false with the fault filled when it cannot.
bool ReadDatabaseFile(const CString& folder, const CDatabaseFile& file, int year, bool forRookies, CStatsDatabaseFault* fault) {
    std::string text;
    if (!ReadWholeFile(folder + file.name, text)) {
        *fault = {file.name, 0, CString()};
        return false;
    }
    std::string_view rest = text;
    // A byte-order mark before the header is no part of it.
    if (rest.substr(0, 3) == "\xEF\xBB\xBF") rest.remove_prefix(3);
    // Names come in UTF-8 or in the program's own Windows-1252: a master file
    // that is well-formed UTF-8 is read as such and brought into the code page.
    std::string converted;
    if (file.list == &g_importMasterLines && IsUtf8(rest)) {
        converted = Utf8ToWindows1252Closest(rest);
        rest = converted;
    }
    std::vector<std::string_view> fields;
    size_t columns = 0;
    int number = 1;
    for (; !rest.empty(); ++number) {
        const size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Empty lines end the file; one with lines after it would leave them
        // out of the league unsaid.
        if (IsBlank(line)) {
            if (rest.find_first_not_of(" \t\r\n") == std::string_view::npos) break;
            *fault = {file.name, number, "Line " + IntToText(number) + " is empty, and lines follow it."};
            return false;
        }
        // The first line names the columns and is never data; the master
        // file keeps it as its line 0, the others' year column reads 0.
        if (number == 1) {
            SplitRawFields(line, fields);
            // A spreadsheet ends its header with a comma as well.
            if (fields.size() > 1 && Trimmed(fields.back()).empty()) fields.pop_back();
            columns = fields.size();
        } else if (const CString why = LineFault(line, number, file, columns, fields); !why.IsEmpty()) {
            *fault = {file.name, number, why};
            return false;
        }
        // A last line without its line end, as many editors save a file, is
        // whole when it holds every column: one cut in the middle lacks some,
        // and was refused above. A line is kept without the comma at its end,
        // so that it reads as every other line.
        line = line.substr(0, static_cast<size_t>(fields.back().data() + fields.back().size() - line.data()));
        // The runners are counted over the whole file: the years kept may
        // hold none that counted the caught.
        if (number > 1 && file.list == &g_importBattingLines && fields.size() > 17) {
            CRunnersCount& runners = g_importRunners[{ImportInt(Unquoted(fields[2])), std::string(Unquoted(fields[4]))}];
            runners.steals += ImportCount(Unquoted(fields[16]));
            runners.caught += ImportCount(Unquoted(fields[17]));
        }
        if (!KeepsLine(fields, file, year, forRookies)) continue;
        CImportLine* kept = new CImportLine;
        kept->m_text = CString(std::string(line));
        file.list->Add(kept);
    }
    // A file of no line, or of its header alone, is no part of a database a
    // league can be made of: its players would come without their lines.
    if (number <= 2) {
        *fault = {file.name, number,
                  number == 1 ? CString("Line 1 is missing: the file is empty.") : CString("Line 2 is missing: the file holds its header alone.")};
        return false;
    }
    return true;
}

}  // namespace

bool ReadStatsDatabase(const CString& folder, int year, bool forRookies, CStatsDatabaseFault* fault) {
    EmptyImportLines();
    CStatsDatabaseFault found;
    for (const CDatabaseFile& file : DatabaseFiles()) {
        if (!ReadDatabaseFile(folder, file, year, forRookies, &found)) {
            EmptyImportLines();
            if (fault) *fault = found;
            return false;
        }
    }
    return true;
}

void ShowStatsDatabaseFault(const CStatsDatabaseFault& fault) {
    if (fault.line == 0)
        ShowMessage("Could not open " + fault.file + " !", "");
    else
        ShowMessage("Could not read " + fault.file + " !", fault.why);
}

namespace {

bool LoadWithMessage(const CString& folder, int year, bool forRookies) {
    CStatsDatabaseFault fault;
    if (ReadStatsDatabase(folder, year, forRookies, &fault)) return true;
    // A file missing from the folder typed is told by its path.
    if (fault.line == 0)
        ShowPathMessage("Could not open " + fault.file + " !", "", folder + fault.file);
    else
        ShowStatsDatabaseFault(fault);
    return false;
}

}  // namespace

bool LoadStatsDatabase(const CString& folder, int year) { return LoadWithMessage(folder, year, false); }

bool LoadStatsDatabaseForRookies(const CString& folder, int year) { return LoadWithMessage(folder, year, true); }
