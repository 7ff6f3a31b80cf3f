/*
 * Defines the shared state through which contact words are held back within an event.
 */
#include "narration/ContactWords.h"

CString g_heldContactWords;
uint8_t g_contactWordsHeld = 0;
uint8_t g_contactWordsAtOnce = 1;
