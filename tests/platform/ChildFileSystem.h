#pragma once

// Runs work in a child process, which may take a small file system of its
// own: a fault or a full disk there ends or fills the child and not the
// tests.

#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <string>

// The exit code of a child that could not make a file system of its own.
inline const int kNoFileSystem = 77;

// Runs body in a child: "" when it returned 0, else how it ended.
inline std::string InChild(const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child < 0) return "no child";
    if (child == 0) {
        int code = 1;
        try {
            code = body();
        } catch (...) {
            code = 2;
        }
        ::_exit(code);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFSIGNALED(status)) return "ended by signal " + std::to_string(WTERMSIG(status)) + " (" + strsignal(WTERMSIG(status)) + ")";
    if (WEXITSTATUS(status) == 0) return "";
    return "exit " + std::to_string(WEXITSTATUS(status));
}

inline bool WriteText(const char* path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out.flush());
}

// The child's own view of the mounts (its own user as well where only that
// allows it), in which a small file system in memory is mounted on folder.
inline bool MountSmallFileSystem(const char* folder, const char* size) {
    if (::unshare(CLONE_NEWNS) != 0) {
        const uid_t uid = ::geteuid();
        const gid_t gid = ::getegid();
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
        WriteText("/proc/self/setgroups", "deny");
        if (!WriteText("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !WriteText("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
            return false;
    }
    return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount("trebane", folder, "tmpfs", 0, (std::string("size=") + size).c_str()) == 0;
}
