#pragma once

// Kills a child doing a change of the league at a moment that follows the
// child's own progress: after a given number of changes to the league
// folder's files, as the system tells of them.

#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/files/SaveUnit.h"

// Runs work in a child and kills it once `watch` (an inotify descriptor the
// caller has set up) has told of `changes` changes, or lets it end when it
// makes fewer (all of them with -1). Each event told of goes to `told` first.
// Takes `watch` over. Returns the changes seen, or -1 when the child could not
// start, was stuck or failed on its own.
inline int KilledAfterChangesTold(int watch, int changes, const std::function<void()>& work,
                                  const std::function<void(const inotify_event&)>& told) {
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(watch);
        return -1;
    }
    if (child == 0) {
        ::close(watch);
        try {
            work();
        } catch (const std::exception& e) {
            fprintf(stderr, "child: %s [%s]\n", e.what(), LastFailedSave().c_str());
            ::_exit(1);
        }
        ::_exit(0);
    }
    int seen = 0, idle = 0;
    // Counts the changes told of, up to `changes` unless all are asked for.
    auto take = [&](bool all) {
        alignas(inotify_event) char events[4096];
        const ssize_t got = ::read(watch, events, sizeof events);
        for (ssize_t at = 0; at < got && (all || changes < 0 || seen < changes);) {
            const auto* event = reinterpret_cast<const inotify_event*>(events + at);
            told(*event);
            ++seen;
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
        return got > 0;
    };
    bool stuck = false;
    while (changes < 0 || seen < changes) {
        pollfd ready = {watch, POLLIN, 0};
        const int polled = ::poll(&ready, 1, 200);
        if (polled < 0 && errno == EINTR) continue;
        if (polled > 0) {
            idle = 0;
            take(false);
            continue;
        }
        int status = 0;
        if (::waitpid(child, &status, WNOHANG) == child) {
            // Its last changes may still wait to be read.
            while (take(true)) {
            }
            ::close(watch);
            const bool failed = !WIFEXITED(status) || WEXITSTATUS(status) != 0;
            return failed ? -1 : seen;
        }
        // A child that changes nothing for ten minutes is stuck.
        if (++idle > 3000) {
            stuck = true;
            break;
        }
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(watch);
    // A child that ended on its own before the kill failed unless it ended well.
    const bool failed = !(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) && !(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    return stuck || failed ? -1 : seen;
}

// Runs work in a child and kills it once it has made `changes` changes to the
// files of the league folder and of its NEWS and EXPIMP folders, as the system tells of
// them (a line added to a news file, a file emptied, a note or a record added
// to the journal, a file written in place), or lets it end when it makes
// fewer (all of them with -1). The moment follows the child's own progress,
// however fast or busy the machine. Returns the changes seen, or -1 when the
// child could not start, was stuck or failed on its own.
inline int RunInChildKilledAfter(const std::string& folder, int changes, const std::function<void()>& work) {
    const int watch = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    const uint32_t kChanges = IN_MODIFY | IN_CREATE | IN_DELETE;
    if (watch < 0 || ::inotify_add_watch(watch, folder.c_str(), kChanges) < 0 ||
        ::inotify_add_watch(watch, (folder + "/NEWS").c_str(), kChanges) < 0) {
        if (watch >= 0) ::close(watch);
        return -1;
    }
    // The exchange files a change of an internet league writes, where the
    // folder has them: each write of one is a moment to be killed at.
    if (std::filesystem::is_directory(folder + "/EXPIMP")) ::inotify_add_watch(watch, (folder + "/EXPIMP").c_str(), kChanges);
    return KilledAfterChangesTold(watch, changes, work, [](const inotify_event&) {});
}
