#include "data/Injury.h"

#include <cstdio>

#include "data/League.h"
#include "platform/crt/Convert.h"
#include "platform/files/File.h"
#include "ui/helpers/Helpers.h"

CInjuryTypeArray g_injuryTypes;

void LoadInjuryTypes() {
    g_injuryTypes.DeleteAll();
    FILE* file = FileOpen(g_appFolder + "injury.txt", "r");
    if (!file) return;
    ReadTextLine(file);  // header
    CString line = ReadTextLine(file);
    // The second line always makes an entry; the list ends at the first empty line.
    int k = 0;
    do {
        ++k;
        CInjuryType* type = new CInjuryType;
        CopyToField(CsvField(0, line), type->m_name, 50);
        // The penalty is a share of a player's effectiveness: a damaged list
        // cannot take more than all of it, nor give any.
        const int penalty = CrtAtoi(CsvField(1, line));
        type->m_penalty = penalty < 0 ? 0 : (penalty > 100 ? 100 : penalty);
        type->m_minDays = CrtAtoi(CsvField(2, line));
        type->m_maxDays = CrtAtoi(CsvField(3, line));
        for (int i = 0; i < 5; ++i) type->m_situations[i] = CrtAtoi(CsvField(4 + i, line));
        type->m_number = k;
        g_injuryTypes.Add(type);
        line = ReadTextLine(file);
    } while (!line.IsEmpty());
    std::fclose(file);
}
