#include "data/Player.h"
#include "scorebook/RecordCheck.h"

CString FieldText(const char* field, int width) {
    int length = 0;
    while (length < width && field[length] != 0) ++length;
    return CString(field, length);
}

CString PlayerFullName(const CPlayer* player) {
    return FieldText(player->m_firstName, sizeof(player->m_firstName)) + " " +
           FieldText(player->m_lastName, sizeof(player->m_lastName));
}

