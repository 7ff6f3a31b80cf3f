#include "platform/files/Path.h"

#include <dirent.h>
#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/files/FileHooks.h"

namespace {

bool Exists(const std::string& path) {
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0;
}

std::string Lower(const std::string& name) {
    std::string folded = name;
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return folded;
}

// What a folder held when it was last read: each name by its lower-case
// form, the first in sorted order where several differ only in case. A box
// folder holds thousands of files and gets two new ones each game; reading it
// again for every new name made creating a file cost more than writing it.
// The folder's change time tells when the copy is stale; names this program
// creates are added as it goes, so its own creations keep the copy good.
struct FolderNames {
    ino_t inode = 0;
    timespec modified = {};
    // A change made in the same tick of the file system's clock as the last
    // read leaves the change time as it was; a copy read so soon after a
    // change is used once only.
    bool settled = false;
    std::unordered_map<std::string, std::string> byLowerName;
};

std::unordered_map<std::string, FolderNames>& KnownFolders() {
    static std::unordered_map<std::string, FolderNames> folders;
    return folders;
}

bool SameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

const std::string& FolderKey(const std::string& folder) {
    static const std::string current = ".";
    return folder.empty() ? current : folder;
}

// The names of folder as they are now, read again only when it changed.
const FolderNames* CurrentNames(const std::string& folder) {
    const std::string& key = FolderKey(folder);
    struct stat info;
    if (::stat(key.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        KnownFolders().erase(key);
        return nullptr;
    }
    FolderNames& names = KnownFolders()[key];
    if (names.settled && names.inode == info.st_ino && SameTime(names.modified, info.st_mtim)) return &names;
    DIR* dir = ::opendir(key.c_str());
    if (!dir) {
        KnownFolders().erase(key);
        return nullptr;
    }
    names.byLowerName.clear();
    names.inode = info.st_ino;
    names.modified = info.st_mtim;
    timespec now;
    ::clock_gettime(CLOCK_REALTIME, &now);
    names.settled = now.tv_sec - info.st_mtim.tv_sec > 1;
    while (dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        auto [it, added] = names.byLowerName.emplace(Lower(name), name);
        if (!added && name < it->second) it->second = name;  // the same choice every run
    }
    ::closedir(dir);
    return &names;
}

// Finds an entry of folder whose name equals name without regard to case.
bool FindNoCase(const std::string& folder, const std::string& name, std::string& found) {
    const FolderNames* names = CurrentNames(folder);
    if (!names) return false;
    auto it = names->byLowerName.find(Lower(name));
    if (it == names->byLowerName.end()) return false;
    found = it->second;
    return true;
}

std::string Join(const std::string& base, const std::string& name) {
    if (base.empty()) return name;
    if (base.back() == '/') return base + name;
    return base + "/" + name;
}

// The path with slashes, without empty and "." components: what the
// component-by-component match gives when every component exists as spelled.
std::string Normalized(const std::string& path) {
    std::string result = (!path.empty() && path[0] == '/') ? "/" : "";
    result.reserve(path.size());
    size_t pos = 0;
    while (pos <= path.size()) {
        size_t next = path.find('/', pos);
        if (next == std::string::npos) next = path.size();
        if (next > pos && !(next - pos == 1 && path[pos] == '.')) {
            // As Join does, in place.
            if (!result.empty() && result.back() != '/') result += '/';
            result.append(path, pos, next - pos);
        }
        pos = next + 1;
    }
    return result.empty() ? "." : result;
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

std::string SpelledPath(const char* systemPath) {
    std::string path = systemPath ? systemPath : "";
    std::replace(path.begin(), path.end(), '\\', '/');
    return Normalized(path);
}

namespace {

// spelledMissing: a look just now found nothing as the path is spelled, and
// is not taken again.
std::string Resolve(const char* systemPath, bool* lastMissing, bool spelledMissing = false) {
    std::string path = systemPath ? systemPath : "";
    std::replace(path.begin(), path.end(), '\\', '/');
    if (lastMissing) *lastMissing = false;

    // The program spells its own files as they are: one look settles it.
    std::string exact = Normalized(path);
    if (!spelledMissing && Exists(exact)) return exact;
    // A new file in a folder spelled as it is (a box score, a log): only its
    // own name can match another spelling.
    const size_t slash = exact.rfind('/');
    if (slash != std::string::npos && slash > 0 && exact.compare(slash + 1, std::string::npos, "..") != 0) {
        const std::string parent = exact.substr(0, slash);
        if (const FolderNames* names = CurrentNames(parent)) {
            auto it = names->byLowerName.find(Lower(exact.substr(slash + 1)));
            if (it != names->byLowerName.end()) return Join(parent, it->second);
            if (lastMissing) *lastMissing = true;
            return exact;
        }
    }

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
                if (lastMissing) *lastMissing = pos > path.size();
            }
        }
        result = candidate;
    }
    if (result.empty()) result = ".";
    return result;
}

}  // namespace

std::string ResolvePath(const char* systemPath, bool* lastMissing, const char* what) {
    std::string real = Resolve(systemPath, lastMissing);
    if (MayChangeFile(real, what)) return real;
    if (lastMissing) *lastMissing = false;
    return std::string();
}

std::string ResolvePath(const char* systemPath) { return Resolve(systemPath, nullptr); }

std::string ResolveUnspelledPath(const char* systemPath) { return Resolve(systemPath, nullptr, true); }

namespace {

// A change of this program's own to a folder whose names are known: removed
// goes, added comes (either may be empty), and the copy stays good.
void NoteOwnChange(const std::string& realPath, const std::string& removed, const std::string& added) {
    const size_t slash = realPath.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : realPath.substr(0, slash));
    auto it = KnownFolders().find(folder);
    if (it == KnownFolders().end()) return;
    struct stat info;
    if (::stat(folder.c_str(), &info) != 0 || info.st_ino != it->second.inode) {
        KnownFolders().erase(it);
        return;
    }
    it->second.modified = info.st_mtim;
    it->second.settled = true;
    auto& names = it->second.byLowerName;
    if (!removed.empty()) {
        auto gone = names.find(Lower(removed));
        // Another spelling of the name may still be there: read again.
        if (gone != names.end() && gone->second != removed) {
            KnownFolders().erase(it);
            return;
        }
        if (gone != names.end()) names.erase(gone);
    }
    if (added.empty()) return;
    auto [entry, fresh] = names.emplace(Lower(added), added);
    if (!fresh && added < entry->second) entry->second = added;
}

std::string NameOf(const std::string& realPath) {
    const size_t slash = realPath.rfind('/');
    return slash == std::string::npos ? realPath : realPath.substr(slash + 1);
}

}  // namespace

void NoteCreated(const std::string& realPath) { NoteOwnChange(realPath, "", NameOf(realPath)); }

void NoteMovedInFolder(const std::string& fromRealPath, const std::string& toRealPath) {
    NoteOwnChange(toRealPath, NameOf(fromRealPath), NameOf(toRealPath));
}

void NoteRemoved(const std::string& realPath) { NoteOwnChange(realPath, NameOf(realPath), ""); }

void ForgetNamesAround(const std::string& realPath) {
    const size_t slash = realPath.rfind('/');
    KnownFolders().erase(slash == std::string::npos ? "." : (slash == 0 ? "/" : realPath.substr(0, slash)));
}
