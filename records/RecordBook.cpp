#include "records/RecordBook.h"

#include <vector>

#include "data/RecordCodec.h"
#include "platform/files/File.h"
#include "platform/text/CString.h"
#include "ui/helpers/Helpers.h"

// The folder globals of the league data model.
extern CString g_appFolder;
extern CString g_leagueFolder;

static CString RecordBookPath() { return g_appFolder + g_leagueFolder + "\\records.dat"; }

void CRecordBook::Load() {
    CString path = RecordBookPath();
    if (!FileExists(path)) return;
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary)) return;
    std::vector<unsigned char> bytes = EncodeRecord(*this, RECORD_BOOK_SIZE);
    file.Read(bytes.data(), RECORD_BOOK_SIZE);
    file.Close();
    DecodeRecord(*this, bytes.data(), RECORD_BOOK_SIZE);
}

void CRecordBook::Save() {
    std::vector<unsigned char> bytes = EncodeRecord(*this, RECORD_BOOK_SIZE);
    CString path = RecordBookPath();
    CFile file;
    unsigned flags = CFile::modeWrite | CFile::typeBinary;
    if (!FileExists(path)) flags |= CFile::modeCreate;
    if (!file.Open(path, flags)) return;
    file.Write(bytes.data(), RECORD_BOOK_SIZE);
    file.Close();
}

CTeamRecords* CRecordBook::TeamBlock(int teamNumber) {
    if (teamNumber < 1 || teamNumber > RECORD_BOOK_TEAMS) return nullptr;
    return &m_teamRecords[teamNumber - 1];
}

CLeagueRecords* CRecordBook::SubLeagueBlock(int subLeague) {
    if (subLeague < 0 || subLeague > 1) return nullptr;
    return &m_leagueRecords[subLeague];
}
