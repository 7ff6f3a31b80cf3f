#include "records/RecordBook.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

#include "data/RecordChecks.h"

#include "data/RecordCodec.h"
#include "platform/files/File.h"
#include "platform/files/SaveUnit.h"
#include "platform/text/CString.h"
#include "ui/helpers/Helpers.h"

// The folder globals of the league data model.
extern CString g_appFolder;
extern CString g_leagueFolder;

static CString RecordBookPath() { return g_appFolder + g_leagueFolder + "\\records.dat"; }

// Both go through the save unit: a simulated day reads the book from memory
// after its first game and writes it once, at the day's end.
bool CRecordBook::Load() {
    std::vector<unsigned char> bytes = EncodeRecord(*this, RECORD_BOOK_SIZE);
    if (ReadFileBytes(RecordBookPath(), 0, bytes.data(), RECORD_BOOK_SIZE) <= 0) return true;
    auto read = std::make_unique<CRecordBook>();
    DecodeRecord(*read, bytes.data(), RECORD_BOOK_SIZE);
    if (!IsSoundRecordBook(*read)) return false;
    std::copy(std::begin(read->m_leagueRecords), std::end(read->m_leagueRecords), std::begin(m_leagueRecords));
    std::copy(std::begin(read->m_teamRecords), std::end(read->m_teamRecords), std::begin(m_teamRecords));
    return true;
}

void CRecordBook::Save() {
    std::vector<unsigned char> bytes = EncodeRecord(*this, RECORD_BOOK_SIZE);
    WriteFileBytes(RecordBookPath(), 0, bytes.data(), RECORD_BOOK_SIZE);
}

CTeamRecords* CRecordBook::TeamBlock(int teamNumber) {
    if (teamNumber < 1 || teamNumber > RECORD_BOOK_TEAMS) return nullptr;
    return &m_teamRecords[teamNumber - 1];
}

CLeagueRecords* CRecordBook::SubLeagueBlock(int subLeague) {
    if (subLeague < 0 || subLeague > 1) return nullptr;
    return &m_leagueRecords[subLeague];
}
