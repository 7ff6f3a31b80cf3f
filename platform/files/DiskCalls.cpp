/*
 * Wraps the system's write, read and flush calls, looping over partial transfers and keeping
 * running counts. Write and sync counts restart when taken, while the batched bytes only add up,
 * so a caller measures them by the difference of two readings.
 */
#include "platform/files/DiskCalls.h"

#include <fcntl.h>
#include <unistd.h>

#include "platform/files/FileHooks.h"

namespace saving {

namespace {

long long g_writeCalls = 0;
long long g_syncCalls = 0;
long long g_batchedBytes = 0;

}  // namespace

// On false, part of the bytes may already be written, and the failed call is counted too. A size
// of 0 succeeds without a call.
bool WriteAll(int fd, const unsigned char* bytes, size_t size, long long offset) {
    while (size > 0) {
        ++g_writeCalls;
        const ssize_t n = offset < 0 ? ::write(fd, bytes, size) : ::pwrite(fd, bytes, size, offset);
        if (n <= 0) return false;
        bytes += n;
        size -= static_cast<size_t>(n);
        if (offset >= 0) offset += n;
    }
    return true;
}

// A short result means end of file or an error; the two look alike to the caller.
long long ReadAt(int fd, unsigned char* bytes, long long size, long long offset) {
    long long done = 0;
    while (done < size) {
        const ssize_t n = ::pread(fd, bytes + done, static_cast<size_t>(size - done), offset + done);
        if (n <= 0) break;
        done += n;
    }
    return done;
}

void CountWriteCall() { ++g_writeCalls; }

void CountBatchedBytes(long long bytes) { g_batchedBytes += bytes; }

long long BatchedBytes() { return g_batchedBytes; }

long long TakeWriteCallCount() {
    const long long calls = g_writeCalls;
    g_writeCalls = 0;
    return calls;
}

bool SyncFileSystemOf(const std::string& folder) {
    // Counted before the open, so a failed attempt counts as well.
    ++g_syncCalls;
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool ok = fd >= 0 && ::syncfs(fd) == 0;
    if (fd >= 0) ::close(fd);
    if (ok) NoticeDiskWait(-1, folder.empty() ? "." : folder.c_str());
    return ok;
}

bool SyncFile(int fd) {
    ++g_syncCalls;
    // fdatasync may leave out metadata not needed to read the data back, such as the modification
    // time.
    const bool ok = ::fdatasync(fd) == 0;
    if (ok) NoticeDiskWait(fd, nullptr);
    return ok;
}

long long TakeSyncCallCount() {
    const long long calls = g_syncCalls;
    g_syncCalls = 0;
    return calls;
}

}  // namespace saving
