#pragma once

#include "platform/text/CString.h"

// An injury's length in words: "5 days", "one week", "1-2 weeks", "3 weeks",
// "full season" (255 days), "career over" (254).
CString InjuryDurationText(int days);
