#include "data/League.h"

#include <cstring>

#include "platform/files/File.h"
#include "platform/files/SaveUnit.h"
#include "ui/helpers/Helpers.h"

CLeague::CLeague()
    : m_injuriesOn(m_subLeagues[0].m_option), m_computerTradesOn(m_subLeagues[1].m_option) {
    m_htmlBoxScoreDays = 7;
    std::memset(m_htmlInclude, 1, sizeof m_htmlInclude);
}

CLeague::CLeague(const CLeague& other)
    : CLeagueRecord(other),
      m_injuriesOn(m_subLeagues[0].m_option),
      m_computerTradesOn(m_subLeagues[1].m_option) {}

CLeague& CLeague::operator=(const CLeague& other) {
    CLeagueRecord::operator=(other);
    return *this;
}

void CLeague::Load() {
    CopyToField("#000000", m_htmlColors[0], 10);
    CopyToField("#EFEFDF", m_htmlColors[1], 10);
    CopyToField("#0000FF", m_htmlColors[2], 10);
    CopyToField("TREBANESITE", m_htmlFolder, 40);  // in the program folder
    LoadRecordAt(LeagueFilePath("league.dat"), 0, static_cast<CLeagueRecord&>(*this), kSize);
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
