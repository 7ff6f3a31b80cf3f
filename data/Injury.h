#pragma once

#include <cstdint>

#include "platform/text/CObject.h"
#include "ui/objects/ObjectArray.h"

// One kind of injury, one line of injury.txt in the program folder.
class CInjuryType : public CObject {
public:
    char m_name[50] = {};
    int32_t m_penalty = 0;  // effectiveness penalty in percent while day-to-day; 0 = cannot play
    int32_t m_minDays = 0;
    int32_t m_maxDays = 0;
    // Situation keys 1..8: hit by a pitch, making a catch, throwing, hit by a
    // line drive, collision at home, running the bases, pitching, stealing.
    int32_t m_situations[5] = {};
    int32_t m_number = 0;  // 1-based, in file order; CPlayer::m_injuryKind holds it

    ~CInjuryType() override = default;
};

class CInjuryTypeArray : public CTypedObjectArray<CInjuryType> {};

// Injury kind k is element k - 1. Lives from start-up to shut-down.
extern CInjuryTypeArray g_injuryTypes;

// Fills g_injuryTypes from g_appFolder + "injury.txt".
void LoadInjuryTypes();
