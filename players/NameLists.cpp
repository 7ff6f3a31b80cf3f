#include "players/NameLists.h"

#include <cctype>
#include <climits>

#include "data/Globals.h"
#include "platform/crt/Convert.h"
#include "platform/files/File.h"
#include "ui/helpers/Helpers.h"

CNameEntryArray g_lastNames;
CNameEntryArray g_firstNames;
int32_t g_lastNameWeightTotal = 0;
int32_t g_firstNameWeightTotal = 0;

int32_t LoadNameList(const char* path, CNameEntryArray& list) {
    long long total = 0;
    if (!FileExists(path)) return 0;
    CStdioFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeText)) return 0;
    CString line;
    // A file without its "#" line ends its list at the end of the file.
    while (file.ReadString(line)) {
        if (line == "#") break;
        CNameEntry* entry = new CNameEntry;
        int blank = line.Find(' ');
        CString name = blank >= 0 ? line.Left(blank) : CString();
        CopyToField(name, entry->m_name, CNameEntry::NAME_SIZE);
        for (int i = 1; i < CNameEntry::NAME_SIZE; ++i)
            entry->m_name[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(entry->m_name[i])));
        entry->m_weight = blank >= 0 ? CrtAtoi(static_cast<const char*>(line) + blank) : 0;
        total += entry->m_weight;
        // A damaged file must not carry the total past what a draw can reach.
        if (total > INT_MAX) total = INT_MAX;
        if (total < INT_MIN) total = INT_MIN;
        list.Add(entry);
    }
    file.Close();
    return static_cast<int32_t>(total);
}

void LoadLastNames() { g_lastNameWeightTotal = LoadNameList(g_appFolder + "names.dat", g_lastNames); }

void LoadFirstNames() { g_firstNameWeightTotal = LoadNameList(g_appFolder + "fnames.dat", g_firstNames); }

CString NameAtDraw(const CNameEntryArray& list, int r) {
    // A list whose weights add up to nothing draws 0 or 1 from RandomInt; no
    // entry is reached then, so a weight-0 name is never handed out.
    if (r < 1) return CString();
    long long sum = 0;
    for (int i = 0; i < list.GetSize(); ++i) {
        CNameEntry* entry = list[i];
        sum += entry->m_weight;
        if (sum >= r) {
            char name[CNameEntry::NAME_SIZE + 1] = {};
            for (int c = 0; c < CNameEntry::NAME_SIZE; ++c) name[c] = entry->m_name[c];
            return CString(name);
        }
    }
    return CString();
}

CString PickLastName() { return NameAtDraw(g_lastNames, RandomInt(g_lastNameWeightTotal)); }

CString PickFirstName() { return NameAtDraw(g_firstNames, RandomInt(g_firstNameWeightTotal)); }
