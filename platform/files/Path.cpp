#include "platform/files/Path.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <vector>

namespace {

bool Exists(const std::string& path) {
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0;
}

// Finds an entry of folder whose name equals name without regard to case.
bool FindNoCase(const std::string& folder, const std::string& name, std::string& found) {
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return false;
    std::vector<std::string> matches;
    while (dirent* entry = ::readdir(dir)) {
        if (SameNameNoCase(entry->d_name, name)) matches.emplace_back(entry->d_name);
    }
    ::closedir(dir);
    if (matches.empty()) return false;
    std::sort(matches.begin(), matches.end());  // the same choice every run
    found = matches.front();
    return true;
}

std::string Join(const std::string& base, const std::string& name) {
    if (base.empty()) return name;
    if (base.back() == '/') return base + name;
    return base + "/" + name;
}

}  // namespace

bool SameNameNoCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        unsigned char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x += 32;
        if (y >= 'A' && y <= 'Z') y += 32;
        if (x != y) return false;
    }
    return true;
}

bool IsPlainName(const char* name) {
    if (!name || !*name) return false;
    const std::string text = name;
    if (text == "." || text == "..") return false;
    return text.find_first_of("/\\") == std::string::npos;
}

std::string ResolvePath(const char* systemPath) {
    std::string path = systemPath ? systemPath : "";
    std::replace(path.begin(), path.end(), '\\', '/');

    std::string result = (!path.empty() && path[0] == '/') ? "/" : "";
    bool matching = true;  // once a component is missing, nothing below it can exist
    size_t pos = 0;
    while (pos <= path.size()) {
        size_t next = path.find('/', pos);
        if (next == std::string::npos) next = path.size();
        std::string component = path.substr(pos, next - pos);
        pos = next + 1;
        if (component.empty() || component == ".") continue;
        if (component == "..") {
            result = Join(result, component);
            continue;
        }
        std::string candidate = Join(result, component);
        if (matching && !Exists(candidate)) {
            std::string found;
            if (FindNoCase(result, component, found)) {
                candidate = Join(result, found);
            } else {
                matching = false;
            }
        }
        result = candidate;
    }
    if (result.empty()) result = ".";
    return result;
}
