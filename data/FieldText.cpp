/*
 * Copies a fixed-width field that may lack a closing zero.
 */
#include "data/FieldText.h"

CString FieldText(const char* field, int width) {
    int length = 0;
    while (length < width && field[length] != 0) ++length;
    return CString(field, length);
}
