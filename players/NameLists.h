#pragma once

#include <cstdint>

#include "platform/text/CObject.h"
#include "platform/text/CString.h"
#include "ui/objects/ObjectArray.h"

// One name of a weighted name list: the name (15 bytes, zero-padded, not
// terminated when full) and how often it should come up.
class CNameEntry : public CObject {
public:
    enum { NAME_SIZE = 15 };

    char m_name[NAME_SIZE] = {};
    int32_t m_weight = 0;

    ~CNameEntry() override = default;
};

class CNameEntryArray : public CTypedObjectArray<CNameEntry> {};

// The last names of names.dat and the first names of fnames.dat, filled only
// while a batch of players is generated; the owner frees them with DeleteAll.
extern CNameEntryArray g_lastNames;
extern CNameEntryArray g_firstNames;
extern int32_t g_lastNameWeightTotal;
extern int32_t g_firstNameWeightTotal;

// Read names.dat / fnames.dat of the program folder into the lists (which the
// caller has emptied) and set their totals. A missing file leaves the list
// empty and its total 0.
void LoadLastNames();
void LoadFirstNames();

// The reader behind both: lines "NAME weight" up to a line "#" (or the end of
// the file). Returns the sum of the weights read.
int32_t LoadNameList(const char* path, CNameEntryArray& list);

// A name drawn by weight; empty when the list gives none.
CString PickLastName();
CString PickFirstName();

// The walk behind both, for a draw r of 1..total already made.
CString NameAtDraw(const CNameEntryArray& list, int r);
