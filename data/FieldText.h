#pragma once

#include "platform/text/CString.h"

// Text of a fixed-length name field: its bytes up to the first zero, never
// more than the field's width.
CString FieldText(const char* field, int width);
