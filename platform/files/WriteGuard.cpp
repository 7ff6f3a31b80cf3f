#include "platform/files/WriteGuard.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "platform/files/FileHooks.h"
#include "platform/files/Path.h"
#include "platform/files/SaveUnit.h"

namespace {

// The guarded folder as the program named it and as it really is (every
// link followed), both absolute; empty when none. The program's own paths
// name it the first way, the checks of another spelling find the second.
std::string g_named;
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

std::string Joined(const std::string& folder, const std::string& name) {
    return folder == "/" ? "/" + name : folder + "/" + name;
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == 0 || slash == std::string::npos ? "/" : path.substr(0, slash);
}

// Whether an absolute path steps back through "..": only the disk knows
// where that leads when a link stands before it.
bool StepsBack(const std::string& path) {
    for (size_t at = path.find(".."); at != std::string::npos; at = path.find("..", at + 2))
        if (at > 0 && path[at - 1] == '/' && (at + 2 == path.size() || path[at + 2] == '/')) return true;
    return false;
}

// Where path lies within folder: npos outside it, the folder's length for
// the folder itself (made, moved or removed whole), past the slash after it
// for a file under it.
size_t WithinFolder(const std::string& path, const std::string& folder) {
    if (folder.empty() || path.compare(0, folder.size(), folder) != 0) return std::string::npos;
    if (path.size() == folder.size()) return folder.size();
    if (folder == "/") return 1;
    return path[folder.size()] == '/' ? folder.size() + 1 : std::string::npos;
}

// The folders of paths spelled otherwise than the program spells the league,
// each as it really is, kept by their spelling while the disk shows the same
// folder there: an export of thousands of pages looks its folder up once.
struct KnownFolder {
    dev_t device;
    ino_t inode;
    std::string real;
};
std::unordered_map<std::string, KnownFolder>& KnownFolders() {
    static std::unordered_map<std::string, KnownFolder> known;
    return known;
}

// Where an absolute folder path really leads, every link and ".." followed;
// a part of it not there yet is taken as it would be made. Empty when it
// cannot be reached at all.
std::string RealFolder(const std::string& folder, int depth = 0) {
    struct stat info;
    if (::stat(folder.c_str(), &info) == 0) {
        auto known = KnownFolders().find(folder);
        if (known != KnownFolders().end() && known->second.device == info.st_dev && known->second.inode == info.st_ino)
            return known->second.real;
        char real[PATH_MAX];
        if (!::realpath(folder.c_str(), real)) return std::string();
        if (KnownFolders().size() > 64) KnownFolders().clear();
        KnownFolders()[folder] = {info.st_dev, info.st_ino, real};
        return real;
    }
    if ((errno != ENOENT && errno != ENOTDIR) || folder == "/" || depth > 64) return std::string();
    const size_t slash = folder.rfind('/');
    const std::string above = RealFolder(FolderOf(folder), depth + 1);
    const std::string name = folder.substr(slash + 1);
    if (above.empty() || name.empty() || name == ".") return above;
    return name == ".." ? FolderOf(above) : Joined(above, name);
}

// Where an absolute path really leads: its folder as it really is, then its
// name, itself followed when it is a link and the change goes through links
// (a file opened, made or copied over goes where the link points, even to a
// file not there yet; a folder made, moved or removed is the link itself).
// Through links, reached gets what the disk says of the file reached (its
// count of names 0 when there is none).
std::string RealPlace(const std::string& path, bool throughLink, struct stat& reached) {
    int links = 0;
    for (std::string at = path;;) {
        reached.st_nlink = 0;
        const std::string name = at.substr(at.rfind('/') + 1);
        const bool folderItself = name.empty() || name == "." || name == "..";
        const std::string folder = RealFolder(folderItself ? at : FolderOf(at));
        if (folder.empty()) return folder;
        const std::string real = folderItself ? folder : Joined(folder, name);
        if (!throughLink || folderItself) return real;
        struct stat& info = reached;
        if (::lstat(real.c_str(), &info) != 0) {
            info.st_nlink = 0;
            return real;
        }
        if (!S_ISLNK(info.st_mode)) return real;
        info.st_nlink = 0;
        char target[PATH_MAX];
        const ssize_t length = ::readlink(real.c_str(), target, sizeof target - 1);
        // A link of links without end reaches nothing.
        if (length <= 0 || ++links > 40) return std::string();
        at.assign(target, static_cast<size_t>(length));
        if (at[0] != '/') at = Joined(folder, at);
    }
}

// The file under folder that is the file of this device and inode, by
// whatever name it has there; empty when there is none. The folder's own
// names are read (a box score folder of thousands of pages costs no call a
// page); the folders under it are searched after its files.
std::string FileOfIdentity(const std::string& folder, dev_t device, ino_t inode, int depth) {
    if (depth > 16) return std::string();
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return std::string();
    std::string found;
    std::vector<std::string> below;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        const std::string path = Joined(folder, name);
        if (entry->d_type == DT_DIR) {
            below.push_back(path);
            continue;
        }
        if (entry->d_ino != inode && entry->d_type != DT_UNKNOWN) continue;
        struct stat info;
        if (::lstat(path.c_str(), &info) != 0) continue;
        if (S_ISDIR(info.st_mode)) {
            below.push_back(path);
        } else if (S_ISREG(info.st_mode) && info.st_dev == device && info.st_ino == inode) {
            found = path;
            break;
        }
    }
    ::closedir(dir);
    for (size_t i = 0; found.empty() && i < below.size(); ++i) found = FileOfIdentity(below[i], device, inode, depth + 1);
    return found;
}

// A file outside the guarded folder may be one of its files under a second
// name (a hard link): the same file, which a write through either name
// changes. Its name in the folder, or empty when it is none of them. Only a
// file of more than one name on the folder's device is looked for.
std::string LeagueFileLinkedAs(const struct stat& file) {
    struct stat folder;
    if (file.st_nlink < 2 || !S_ISREG(file.st_mode) || ::stat(g_folder.c_str(), &folder) != 0 ||
        folder.st_dev != file.st_dev)
        return std::string();
    return FileOfIdentity(g_folder, file.st_dev, file.st_ino, 0);
}

void LogWrite(const std::string& realPath, const char* what) {
    std::fprintf(stderr, "trebane: a league file not %s outside a save: %s\n", what, realPath.c_str());
}

bool Is(const char* what, const char* name) { return std::strcmp(what, name) == 0; }

bool MayChangeLeagueFile(const std::string& realPath, const char* what) {
    // The program names the league's files from its absolute folder: the
    // working folder is looked up only for a path named from it.
    const bool absolute = !realPath.empty() && realPath[0] == '/';
    const std::string relativeMadeAbsolute = absolute ? std::string() : Absolute(realPath);
    const std::string& path = absolute ? realPath : relativeMadeAbsolute;
    // The program spells the league's files one way, from the folder as it
    // named it, and they are judged as spelled. Any other spelling is judged
    // by the file it reaches, through "..", a link to the folder or one to a
    // file of it, or a second name of one of its files: a file opened or
    // copied over is the one a link at its place points to, a folder made,
    // moved or removed is the link itself.
    std::string real;
    size_t inside = StepsBack(path) ? std::string::npos : WithinFolder(path, g_named);
    if (inside == std::string::npos) {
        const bool throughLink = Is(what, "written") || Is(what, "copied");
        struct stat reached;
        real = RealPlace(path, throughLink, reached);
        inside = WithinFolder(real, g_folder);
        // A file written or copied over is judged by what it is, not by its
        // name: a second name of a league file elsewhere is the league file.
        if (inside == std::string::npos && throughLink) {
            const std::string linked = LeagueFileLinkedAs(reached);
            if (!linked.empty()) {
                real = linked;
                inside = WithinFolder(real, g_folder);
            }
        }
        const bool whole = Is(what, "moved") || Is(what, "removed");
        if (inside == std::string::npos) {
            // A folder moved or removed whole takes the league with it when
            // the league lies under it.
            if (!(whole && !real.empty() && WithinFolder(g_folder, real) != std::string::npos)) {
                // Folders seen before may stand elsewhere now.
                if (whole) KnownFolders().clear();
                return true;
            }
            inside = real.size();
        }
    }
    const std::string& reached = real.empty() ? path : real;
    if (inside < reached.size() && Exempt(reached.substr(inside))) return true;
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
    KnownFolders().clear();
    g_named = systemFolder && *systemFolder ? Absolute(ResolvePath(systemFolder)) : std::string();
    g_folder = g_named.empty() ? g_named : RealFolder(g_named);
    if (g_folder.empty()) g_folder = g_named;
    SetLeagueWriteCheck(g_named.empty() ? nullptr : MayChangeLeagueFile);
}

WriteOutsideSaveReport SetWriteOutsideSaveReport(WriteOutsideSaveReport report) {
    WriteOutsideSaveReport previous = g_report;
    g_report = report;
    return previous;
}
