#include "platform/files/WriteGuard.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "platform/files/FileHooks.h"
#include "platform/files/Path.h"
#include "platform/files/SaveUnit.h"

namespace {

// The guarded folder's absolute real path; empty when none.
std::string g_folder;
WriteOutsideSaveReport g_report = nullptr;

// The files of a league folder that change outside a save's own calls, each
// for its reason. Names are within the folder, compared without regard to
// case; one ending in "/" stands for everything under it.
struct Exemption {
    const char* name;
};
const Exemption kExempt[] = {
    // The journal is the save's own record of itself: written while a unit
    // ends, and at a start or a settling when there is none.
    {"journal.dat"},
};

bool StartsWithNoCase(const std::string& text, size_t at, const char* prefix) {
    const size_t length = std::strlen(prefix);
    if (text.size() - at < length) return false;
    return SameNameNoCase(text.substr(at, length), prefix);
}

bool Exempt(const std::string& inside) {
    for (const Exemption& e : kExempt) {
        const size_t length = std::strlen(e.name);
        if (e.name[length - 1] == '/' ? StartsWithNoCase(inside, 0, e.name)
                                      : SameNameNoCase(inside, e.name))
            return true;
    }
    return false;
}

std::string Absolute(const std::string& real) {
    if (!real.empty() && real[0] == '/') return real;
    char buffer[4096];
    if (!::getcwd(buffer, sizeof buffer)) return real;
    std::string here = buffer;
    if (real == ".") return here;
    return here == "/" ? "/" + real : here + "/" + real;
}

// Where path lies within the guarded folder: npos outside it, the folder's
// length for the folder itself (made, moved or removed whole), past the
// slash after it for a file under it.
size_t WithinFolder(const std::string& path) {
    const std::string& folder = g_folder;
    if (path.compare(0, folder.size(), folder) != 0) return std::string::npos;
    if (path.size() == folder.size()) return folder.size();
    return path[folder.size()] == '/' ? folder.size() + 1 : std::string::npos;
}

void LogWrite(const std::string& realPath, const char* what) {
    std::fprintf(stderr, "trebane: a league file not %s outside a save: %s\n", what, realPath.c_str());
}

bool MayChangeLeagueFile(const std::string& realPath, const char* what) {
    // The program names the league's files from its absolute folder: the
    // working folder is looked up only for a path named from it.
    const bool absolute = !realPath.empty() && realPath[0] == '/';
    const std::string relativeMadeAbsolute = absolute ? std::string() : Absolute(realPath);
    const std::string& path = absolute ? realPath : relativeMadeAbsolute;
    const size_t inside = WithinFolder(path);
    if (inside == std::string::npos) return true;
    if (inside < path.size() && Exempt(path.substr(inside))) return true;
    // The records a unit changes never come here: it holds them and writes
    // them itself. What its work writes straight to the disk (a box score,
    // a news line, a file written anew) it noted first, so that a failed
    // save puts it back; anything else would land beside the journal.
    if (SaveUnitNoted(realPath)) return true;
    (g_report ? g_report : LogWrite)(realPath, what);
    return false;
}

}  // namespace

void SetGuardedFolder(const char* systemFolder) {
    g_folder = systemFolder && *systemFolder ? Absolute(ResolvePath(systemFolder)) : std::string();
    SetLeagueWriteCheck(g_folder.empty() ? nullptr : MayChangeLeagueFile);
}

WriteOutsideSaveReport SetWriteOutsideSaveReport(WriteOutsideSaveReport report) {
    WriteOutsideSaveReport previous = g_report;
    g_report = report;
    return previous;
}
