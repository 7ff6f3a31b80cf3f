/*
 * Fills table lines in one left-to-right pass; inserted text is not searched for further marks.
 */
#include "narration/NarrationSupport.h"

namespace narration {

CString Fill(const char* line, const CString& a, const CString& b) {
    CString result;
    int used = 0;
    for (const char* p = line; *p; ++p) {
        if (p[0] == '{' && p[1] == '}') {
            // Every mark after the first takes b.
            result += used == 0 ? a : b;
            ++used;
            ++p;
        } else {
            result += *p;
        }
    }
    return result;
}

}  // namespace narration
