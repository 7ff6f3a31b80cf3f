#include "platform/files/Folder.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <ftw.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>

#include "platform/files/FileHooks.h"
#include "platform/files/Path.h"

namespace {

unsigned char Fold(unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + 32 : c; }

bool WildcardMatch(const char* pattern, const char* name) {
    if (*pattern == '\0') return *name == '\0';
    if (*pattern == '*') {
        for (const char* p = name;; ++p) {
            if (WildcardMatch(pattern + 1, p)) return true;
            if (*p == '\0') return false;
        }
    }
    if (*name == '\0') return false;
    if (*pattern == '?' || Fold(*pattern) == Fold(*name)) return WildcardMatch(pattern + 1, name + 1);
    return false;
}

}  // namespace

CString GetCurrentFolder() {
    char buffer[4096];
    if (!::getcwd(buffer, sizeof buffer)) return CString();
    return CString(buffer);
}

long long FileLength(const char* path) {
    NoticeFileOpen(path);
    // A file the program spells as it is takes one look.
    struct stat info;
    const bool found = ::stat(SpelledPath(path).c_str(), &info) == 0 || ::stat(ResolvePath(path).c_str(), &info) == 0;
    return found && S_ISREG(info.st_mode) ? static_cast<long long>(info.st_size) : -1;
}

bool SetCurrentFolder(const char* path) {
    return ::chdir(ResolvePath(path).c_str()) == 0;
}

bool IsFolder(const char* path) {
    struct stat info;
    return ::stat(ResolvePath(path).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool IsFile(const char* path) {
    struct stat info;
    return ::stat(ResolvePath(path).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::vector<CFolderEntry> ListFolder(const char* pattern) {
    std::string text = pattern ? pattern : "";
    std::replace(text.begin(), text.end(), '\\', '/');
    size_t slash = text.rfind('/');
    std::string folder = slash == std::string::npos ? "." : ResolvePath(text.substr(0, slash + 1).c_str());
    std::string mask = slash == std::string::npos ? text : text.substr(slash + 1);

    std::vector<CFolderEntry> entries;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return entries;
    while (dirent* entry = ::readdir(dir)) {
        std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        if (!WildcardMatch(mask.c_str(), name.c_str())) continue;
        struct stat info;
        std::string full = folder + "/" + name;
        CFolderEntry item;
        item.name = CString(name);
        item.isFolder = ::stat(full.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
        entries.push_back(item);
    }
    ::closedir(dir);
    std::sort(entries.begin(), entries.end(),
              [](const CFolderEntry& a, const CFolderEntry& b) { return a.name.str() < b.name.str(); });
    return entries;
}

bool CopyFileTo(const char* source, const char* destination, bool failIfExists) {
    NoticeFileOpen(source);
    std::string from = ResolvePath(source);
    bool missing = false;
    std::string to = ResolvePath(destination, &missing, "copied");
    if (to.empty()) return false;
    int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return false;
    int flags = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | (failIfExists ? O_EXCL : 0);
    int out = ::open(to.c_str(), flags, 0644);
    if (out < 0) {
        ::close(in);
        return false;
    }
    char buffer[65536];
    bool ok = true;
    for (;;) {
        ssize_t n = ::read(in, buffer, sizeof buffer);
        if (n < 0) { ok = false; break; }
        if (n == 0) break;
        for (ssize_t done = 0; done < n;) {
            ssize_t w = ::write(out, buffer + done, n - done);
            if (w <= 0) { ok = false; break; }
            done += w;
        }
        if (!ok) break;
    }
    ::close(in);
    if (::close(out) != 0) ok = false;
    if (missing) NoteCreated(to);
    return ok;
}

bool CreateFolder(const char* path) {
    bool missing = false;
    const std::string real = ResolvePath(path, &missing, "made");
    if (real.empty() || ::mkdir(real.c_str(), 0755) != 0) return false;
    if (missing) NoteCreated(real);
    return true;
}

namespace {

// Makes what is written to the file or folder at path stay through a power cut.
bool SyncToDisk(const char* path, bool folder) {
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | (folder ? O_DIRECTORY : 0));
    if (fd < 0) return false;
    const bool synced = ::fsync(fd) == 0;
    if (synced) NoticeDiskWait(fd, nullptr);
    return ::close(fd) == 0 && synced;
}

bool g_walkFailed = false;

int SyncEntry(const char* path, const struct stat*, int kind, FTW*) {
    if (kind == FTW_F || kind == FTW_DP) g_walkFailed = !SyncToDisk(path, kind == FTW_DP) || g_walkFailed;
    return 0;
}

int RemoveEntry(const char* path, const struct stat*, int kind, FTW*) {
    // A folder that could not be read is left, and so is the folder above it.
    if (kind == FTW_DNR || kind == FTW_NS || ::remove(path) != 0) g_walkFailed = true;
    return 0;
}

// nftw without following links, children first, on the folder's own file system.
bool Walk(const std::string& folder, int (*visit)(const char*, const struct stat*, int, FTW*)) {
    g_walkFailed = false;
    return ::nftw(folder.c_str(), visit, 16, FTW_PHYS | FTW_DEPTH | FTW_MOUNT) == 0 && !g_walkFailed;
}

bool IsRealFolder(const std::string& path) {
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string ParentOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

bool MoveFolderInWhole(const char* from, const char* to) {
    const std::string source = ResolvePath(from);
    if (!MayChangeFile(source, "moved")) return false;
    bool missing = false;
    const std::string target = ResolvePath(to, &missing, "made");
    if (!missing || !IsRealFolder(source) || !Walk(source, SyncEntry)) return false;
    // Never over a folder made meanwhile, not even an empty one, which a
    // plain rename would take the place of. A file system that cannot refuse
    // it in the rename itself is looked at just before.
    if (::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) != 0) {
        struct stat info;
        if (errno != EINVAL || ::lstat(target.c_str(), &info) == 0 || ::rename(source.c_str(), target.c_str()) != 0)
            return false;
    }
    NoteCreated(target);
    // The rename itself reaches the disk with its folder; once made, the
    // folder is in place whatever that says.
    SyncToDisk(ParentOf(target).c_str(), true);
    return true;
}

bool RemoveFolderTree(const char* path) {
    const std::string real = ResolvePath(path);
    if (!MayChangeFile(real, "removed")) return false;
    return IsRealFolder(real) && Walk(real, RemoveEntry);
}

bool TakeFolderLock(const char* path) {
    const int fd = ::open(ResolvePath(path).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A folder where the lock file cannot be made is not shared by a second
    // copy that could write there either.
    if (fd < 0) return true;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    return true;  // the descriptor stays open: the lock lasts as long as the process
}
