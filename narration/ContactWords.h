#pragma once

#include <cstdint>

#include "platform/text/CString.h"

// Contact words that a ground-ball or fly-ball narration holds back so that
// they come out on one line with the direction words that follow them. The
// dispatcher clears both bytes at every event, so nothing passes from one
// event to the next.
extern CString g_heldContactWords;    // held words, without their closing "..."
extern uint8_t g_contactWordsHeld;    // g_heldContactWords still has to be printed
extern uint8_t g_contactWordsAtOnce;  // no direction words follow: print at once
