#include "setup/StatsDatabase.h"

#include <climits>
#include <cstdlib>

#include "platform/files/File.h"
#include "ui/helpers/Helpers.h"
#include "ui/toolkit/MessageBox.h"

CImportLineArray g_importFieldingLines;
CImportLineArray g_importMasterLines;
CImportLineArray g_importBattingLines;
CImportLineArray g_importPitchingLines;

void EmptyImportLines() {
    g_importFieldingLines.DeleteAll();
    g_importMasterLines.DeleteAll();
    g_importBattingLines.DeleteAll();
    g_importPitchingLines.DeleteAll();
}

// ---- Fields ---------------------------------------------------------------

namespace {

// The quotes the field splitter takes off: the last one, then the first, of a
// field with more than one character.
CString Unquoted(std::string field) {
    if (field.size() > 1) {
        if (field.back() == '"') field.pop_back();
        if (!field.empty() && field.front() == '"') field.erase(0, 1);
    }
    return CString(std::move(field));
}

// The raw fields of a line with a comma appended: a line of k commas has
// k + 1 fields.
std::vector<std::string> RawFields(const CString& line) {
    std::vector<std::string> fields;
    const std::string& text = line.str();
    size_t start = 0;
    for (;;) {
        const size_t comma = text.find(',', start);
        if (comma == std::string::npos) {
            fields.push_back(text.substr(start));
            return fields;
        }
        fields.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
}

}  // namespace

CString ImportField(const CString& line, int n) {
    if (n < 0) return CString();
    const std::string& text = line.str();
    size_t start = 0;
    for (int i = 0; i < n; ++i) {
        const size_t comma = text.find(',', start);
        if (comma == std::string::npos) return CString();
        start = comma + 1;
    }
    const size_t comma = text.find(',', start);
    return Unquoted(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
}

std::vector<CString> ImportFields(const CString& line) {
    std::vector<CString> fields;
    for (std::string& raw : RawFields(line)) fields.push_back(Unquoted(std::move(raw)));
    return fields;
}

int ImportInt(const CString& field) {
    const char* p = field.c_str();
    while (*p == ' ' || *p == '\t') ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    long long value = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        value = value * 10 + (*p - '0');
        if (value > INT_MAX) value = static_cast<long long>(INT_MAX) + 1;  // stays past the range
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

int ImportCount(const CString& field) {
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

bool IsBlankLine(const CString& line) {
    for (char c : line.str())
        if (c != ' ' && c != '\t') return false;
    return true;
}

CString Trimmed(CString text) {
    text.TrimLeft();
    text.TrimRight();
    return text;
}

bool IsWholeNumber(const CString& field) {
    const CString text = Trimmed(field);
    int i = 0;
    if (i < text.GetLength() && (text[i] == '+' || text[i] == '-')) ++i;
    if (i == text.GetLength()) return false;
    for (; i < text.GetLength(); ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    return true;
}

// Innings as the database writes them: whole innings, a point and three
// digits ("201.333"). Anything else would be read as a wrong number.
bool IsInningsText(const CString& field) {
    const CString text = Trimmed(field);
    const int point = text.GetLength() - 4;
    if (point < 1 || text[point] != '.') return false;
    for (int i = 0; i < text.GetLength(); ++i)
        if (i != point && (text[i] < '0' || text[i] > '9')) return false;
    return true;
}

// A data line the importers can read: no control bytes, quotes only around a
// whole field (a quoted comma would shift every column after it), an ID, a
// year, and numbers where numbers belong.
bool IsSoundLine(const CString& line, const CDatabaseFile& file) {
    for (char c : line.str())
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t') return false;
    const std::vector<std::string> raw = RawFields(line);
    for (const std::string& field : raw) {
        if (field.find('"') == std::string::npos) continue;
        if (field.size() < 2 || field.front() != '"' || field.back() != '"') return false;
        if (field.find('"', 1) != field.size() - 1) return false;
    }
    const std::vector<CString> fields = ImportFields(line);
    auto at = [&fields](int n) { return n < static_cast<int>(fields.size()) ? fields[n] : CString(); };
    if (Trimmed(at(file.idColumn)).IsEmpty()) return false;
    if (file.yearColumn >= 0 && !IsWholeNumber(at(file.yearColumn))) return false;
    for (int n : file.numberColumns) {
        const CString value = at(n);
        if (!Trimmed(value).IsEmpty() && !IsWholeNumber(value)) return false;
    }
    if (file.inningsColumn >= 0) {
        const CString innings = at(file.inningsColumn);
        if (!Trimmed(innings).IsEmpty() && !IsInningsText(innings)) return false;
    }
    return true;
}

bool KeepsLine(const CString& line, const CDatabaseFile& file, int year, bool forRookies) {
    if (file.yearColumn < 0) return true;
    const long long lineYear = ImportInt(ImportField(line, file.yearColumn));
    if (file.list == &g_importFieldingLines) return lineYear == year;
    if (forRookies) return lineYear >= year && lineYear <= static_cast<long long>(year) + 30;
    return lineYear >= static_cast<long long>(year) - 30 && lineYear <= year;
}

// Reads one file into its list; false with the fault filled when it cannot.
bool ReadDatabaseFile(const CString& folder, const CDatabaseFile& file, int year, bool forRookies, CStatsDatabaseFault* fault) {
    CStdioFile in;
    if (!in.Open(folder + file.name, CFile::modeRead | CFile::typeText)) {
        *fault = {file.name, 0};
        return false;
    }
    CString line;
    for (int number = 1; in.ReadString(line); ++number) {
        // A byte-order mark before the header is no part of it.
        if (number == 1 && line.Left(3) == "\xEF\xBB\xBF") line.Delete(0, 3);
        if (IsBlankLine(line)) break;
        // The first line names the columns and is never data; the master
        // file keeps it as its line 0, the others' year column reads 0.
        if (number > 1 && !IsSoundLine(line, file)) {
            *fault = {file.name, number};
            return false;
        }
        if (!KeepsLine(line, file, year, forRookies)) continue;
        CImportLine* kept = new CImportLine;
        kept->m_text = line;
        file.list->Add(kept);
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
        ShowMessage("Could not read " + fault.file + " !", "Line " + IntToText(fault.line) + " is damaged.");
}

namespace {

bool LoadWithMessage(const CString& folder, int year, bool forRookies) {
    CStatsDatabaseFault fault;
    if (ReadStatsDatabase(folder, year, forRookies, &fault)) return true;
    ShowStatsDatabaseFault(fault);
    return false;
}

}  // namespace

bool LoadStatsDatabase(const CString& folder, int year) { return LoadWithMessage(folder, year, false); }

bool LoadStatsDatabaseForRookies(const CString& folder, int year) { return LoadWithMessage(folder, year, true); }
