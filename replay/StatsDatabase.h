#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/text/CObject.h"
#include "platform/text/CString.h"
#include "ui/objects/ObjectArray.h"

// The statistics database of real players: master.csv, batting.csv,
// pitching.csv and fielding.csv in one folder the user names. The loader keeps
// the lines the importers need in four lists; the importers search them by
// player ID.

// One line of a database file, without its line end.
class CImportLine : public CObject {
public:
    ~CImportLine() override = default;
    CString m_text;
};

class CImportLineArray : public CTypedObjectArray<CImportLine> {};

// The loaded lines, in file order. Every load empties all four first.
extern CImportLineArray g_importFieldingLines;
extern CImportLineArray g_importMasterLines;
extern CImportLineArray g_importBattingLines;
extern CImportLineArray g_importPitchingLines;

// The runners of every year of the loaded database's batting file, its
// lines kept or not, by year and league code: their steals and the times
// they were caught. A league of a year that kept no count of the caught is
// rated as the runners of the nearest year that did.
struct CRunnersCount {
    long long steals = 0, caught = 0;
};
extern std::map<std::pair<int, std::string>, CRunnersCount> g_importRunners;

// Deletes the lines of all four lists and the runners' counts.
void EmptyImportLines();

// Where a database file could not be read: the file's name, the 1-based
// number of its damaged line (0 when the file could not be opened or read
// to its end) and what is wrong with that line, as the message says it.
struct CStatsDatabaseFault {
    CString file;
    int line = 0;
    CString why;
};

// Reads the database in folder (a text ending with a backslash) for the
// import year. Fielding lines of that year, every master line, and batting
// and pitching lines of the year and the 30 before it (rookies: lines of all
// three of the year and the 30 after it). The whole of each file is checked first; a file that is
// missing, has a line that cannot be read or holds fewer or more columns than
// its header names (a file cut short, a count too many), a last line without
// its line end (a file cut short there), no line after its header, or an
// empty line with lines after it (a file of which the import would take only
// a part), leaves all four lists empty, fills *fault and gives false. Empty
// lines may end a file.
bool ReadStatsDatabase(const CString& folder, int year, bool forRookies, CStatsDatabaseFault* fault);

// The importers' loads: as ReadStatsDatabase, telling the user of a fault in
// the system's message box. True when the lines are loaded.
bool LoadStatsDatabase(const CString& folder, int year);
bool LoadStatsDatabaseForRookies(const CString& folder, int year);
void ShowStatsDatabaseFault(const CStatsDatabaseFault& fault);

// Position numbers (1 P .. 9 RF, 10 DH) of the fielding file's position codes
// ("C", "1B", ... "OF"; anything else 0) and of the batting file's position
// letters ("C", "1" ... "D"; anything else 0).
int FieldingPositionCode(const CString& code);
int PositionLetterCode(const CString& letter);

// True when both texts hold exactly the same characters, case included.
bool TextEquals(const CString& a, const CString& b);

// ---- Reading fields of a database line ----------------------------------

// Field n (from 0) of a line, read as the system's field splitter reads it
// after a comma is appended: the text between the n-th comma and the next,
// one leading and one trailing quote removed from a field of two or more
// characters; empty past the last field.
CString ImportField(const CString& line, int n);
// The same field without a copy, valid while the line is unchanged.
std::string_view ImportFieldView(const CString& line, int n);
// True when field n of the line and the text are equal but for the case of
// their letters: how the importers match a line to a player ID.
bool ImportFieldIsNoCase(const CString& line, int n, const CString& text);
// Every field of a line, by the same rule.
std::vector<CString> ImportFields(const CString& line);
// A field as a whole number: leading blanks, a sign, the digits; no digits
// give 0; values beyond the int range stop at its ends.
int ImportInt(std::string_view field);
inline int ImportInt(const CString& field) { return ImportInt(std::string_view(field.str())); }
inline int ImportInt(const char* field) { return ImportInt(std::string_view(field ? field : "")); }
// A count: as ImportInt, a negative value read as 0.
int ImportCount(std::string_view field);
inline int ImportCount(const CString& field) { return ImportCount(std::string_view(field.str())); }
inline int ImportCount(const char* field) { return ImportCount(std::string_view(field ? field : "")); }
