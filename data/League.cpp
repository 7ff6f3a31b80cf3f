/*
 * Moves the open league and its HTML export options between memory and their files, and the league
 * folder's name to and from setup.dat. League paths are built from g_leagueFolder, so LoadSetup or
 * another setter has to fill it before Load or Save. Records pass through the Layout-driven codec
 * in the header, and the byte helpers at the end hand the reads and writes to the file layer.
 */
#include "data/League.h"

#include <algorithm>
#include <cstring>

#include "platform/files/File.h"
#include "platform/files/SaveUnit.h"
#include "ui/helpers/Helpers.h"

// The two switches are references into this object's own sub-league blocks, so saving the blocks
// saves them: in league.dat they are bytes 522 + 169 = 691 and 522 + 174 + 169 = 865.
CLeague::CLeague()
    : m_injuriesOn(m_subLeagues[0].m_option), m_computerTradesOn(m_subLeagues[1].m_option) {
    m_htmlBoxScoreDays = 7;
    std::memset(m_htmlInclude, 1, sizeof m_htmlInclude);
}

// The references bind to the new object's blocks; a memberwise copy would leave them pointing into
// other.
CLeague::CLeague(const CLeague& other)
    : CLeagueRecord(other),
      m_injuriesOn(m_subLeagues[0].m_option),
      m_computerTradesOn(m_subLeagues[1].m_option) {}

// References cannot be reseated, so only the record part is assigned; the switch values arrive
// with the sub-league blocks.
CLeague& CLeague::operator=(const CLeague& other) {
    CLeagueRecord::operator=(other);
    return *this;
}

// The HTML options have no place in CLeagueRecord's Layout, so they need their own load. If
// league.dat is missing, the stored fields keep their values, because LoadRecordAt starts from an
// encoding of them.
void CLeague::Load() {
    LoadHtmlOptions();
    LoadRecordAt(LeagueFilePath("league.dat"), 0, static_cast<CLeagueRecord&>(*this), kSize);
}

namespace {

const char kHtmlOptionsFile[] = "html.dat";

// html.dat as it stands, or false when it is missing or not whole.
bool ReadHtmlOptions(CHtmlOptionsRecord& options) {
    // One byte beyond the record is asked for, so a file that is too long reads as 97 and fails
    // the size test just as a short one does.
    std::vector<unsigned char> bytes(CHtmlOptionsRecord::kSize + 1, 0);
    const int held = ReadFileBytes(LeagueFilePath(kHtmlOptionsFile), 0, bytes.data(), CHtmlOptionsRecord::kSize + 1);
    if (held != CHtmlOptionsRecord::kSize) return false;
    DecodeRecord(options, bytes.data(), CHtmlOptionsRecord::kSize);
    return std::memcmp(options.m_mark, CHtmlOptionsRecord::kMark, sizeof options.m_mark) == 0;
}

}  // namespace

bool IsHtmlOptionsFileSound() {
    if (UnitFileLength(LeagueFilePath(kHtmlOptionsFile)) < 0) return true;
    CHtmlOptionsRecord options;
    return ReadHtmlOptions(options);
}

// Every default is set first, so the early return still leaves a complete set.
void CLeague::LoadHtmlOptions() {
    CopyToField("#000000", m_htmlColors[0], 10);
    CopyToField("#EFEFDF", m_htmlColors[1], 10);
    CopyToField("#0000FF", m_htmlColors[2], 10);
    CopyToField("TREBANESITE", m_htmlFolder, 40);  // in the program folder
    m_htmlBoxScoreDays = 7;
    std::memset(m_htmlInclude, 1, sizeof m_htmlInclude);
    CHtmlOptionsRecord options;
    if (!ReadHtmlOptions(options)) return;
    std::memcpy(m_htmlColors, options.m_colors, sizeof m_htmlColors);
    std::memcpy(m_htmlFolder, options.m_folder, sizeof m_htmlFolder);
    // A count no screen would take (a file written elsewhere) is read as the
    // nearest the export can show: a site of two thousand million days never
    // ends.
    m_htmlBoxScoreDays = std::clamp(options.m_boxScoreDays, 0, CHtmlOptionsRecord::kMostBoxScoreDays);
    std::memcpy(m_htmlInclude, options.m_include, sizeof m_htmlInclude);
}

bool CLeague::SaveHtmlOptions() const {
    CHtmlOptionsRecord options;
    std::memcpy(options.m_mark, CHtmlOptionsRecord::kMark, sizeof options.m_mark);
    std::memcpy(options.m_colors, m_htmlColors, sizeof m_htmlColors);
    std::memcpy(options.m_folder, m_htmlFolder, sizeof m_htmlFolder);
    options.m_boxScoreDays = m_htmlBoxScoreDays;
    std::memcpy(options.m_include, m_htmlInclude, sizeof m_htmlInclude);
    return SaveRecordAt(LeagueFilePath(kHtmlOptionsFile), 0, options, CHtmlOptionsRecord::kSize);
}

void CLeague::Save() {
    SaveRecordAt(LeagueFilePath("league.dat"), 0, static_cast<const CLeagueRecord&>(*this), kSize);
}

void SaveSetup() {
    unsigned char field[100];
    CopyToField(g_leagueFolder, reinterpret_cast<char*>(field), 100);
    WriteRecordBytes(g_appFolder + "setup.dat", 0, field, 100);
}

void LoadSetup() {
    CString path = g_appFolder + "setup.dat";
    if (!FileExists(path)) return;
    // Zeroed so that a name from a short file ends where its bytes do.
    unsigned char field[100] = {};
    ReadRecordBytes(path, 0, field, 100);
    // A 100-character name fills the field without a terminator.
    int length = 0;
    while (length < 100 && field[length] != 0) ++length;
    g_leagueFolder = CString(reinterpret_cast<const char*>(field), length);
}

bool WriteRecordBytes(const char* path, long long offset, const unsigned char* bytes, int size) {
    return WriteFileBytes(path, offset, bytes, size);
}

void ReadRecordBytes(const char* path, long long offset, unsigned char* bytes, int size) {
    ReadFileBytes(path, offset, bytes, size);
}
