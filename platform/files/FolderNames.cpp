/*
 * Converts between the spellings of a path by text alone, without looking at the disk.
 * NameBelowFolder cuts the folder off a resolved path and has IsNameBelowFolder judge the rest;
 * ProgramPathOf builds on both for messages.
 */
#include "platform/files/FolderNames.h"

#include <algorithm>

namespace saving {

std::string InFolder(const std::string& realFolder, const std::string& name) {
    return realFolder.empty() || realFolder == "." ? name : realFolder + "/" + name;
}

std::string ProgramPathIn(const std::string& folder, const std::string& name) {
    return folder.empty() ? name : folder + "\\" + name;
}

bool IsNameBelowFolder(const std::string& name) {
    size_t from = 0;
    for (;;) {
        const size_t slash = name.find('/', from);
        const std::string part = name.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
        // An empty part also catches an empty name, a leading or trailing slash and "a//b".
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string::npos) return true;
        from = slash + 1;
    }
}

std::string NameBelowFolder(const UnitFolder& folder, const std::string& real) {
    const std::string& below = folder.real;
    std::string name;
    if (below.empty() || below == ".") {
        if (real.empty() || real[0] == '/') return std::string();
        name = real;
    } else {
        // The slash must follow the prefix: for folder "a/b", "a/b/c/x" gives "c/x" but "a/bc/x"
        // gives nothing.
        if (real.size() <= below.size() + 1 || real.compare(0, below.size(), below) != 0 || real[below.size()] != '/')
            return std::string();
        name = real.substr(below.size() + 1);
    }
    // ReplayJournal stops at a record holding a name over 255 bytes, so none is handed out here.
    return name.size() <= 255 && IsNameBelowFolder(name) ? name : std::string();
}

std::string ProgramPathOf(const UnitFolder& folder, const std::string& real) {
    std::string name = NameBelowFolder(folder, real);
    std::replace(name.begin(), name.end(), '/', '\\');
    return ProgramPathIn(folder.named, name.empty() ? real : name);
}

}  // namespace saving
