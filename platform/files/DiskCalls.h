#pragma once

#include <cstddef>
#include <string>

// Internal to the save layer (platform/files): nothing outside it includes
// this.
//
// The calls every part of the save layer writes and reads with: all of a
// stretch at a place, counted, and the flush of a folder's file system.
// Owns the count of the calls that wrote; nothing of a unit, the journal or
// the maps.

namespace saving {

// Writes all of size bytes at offset (at the file's position when offset is
// negative), counting the calls; false when one failed.
bool WriteAll(int fd, const unsigned char* bytes, size_t size, long long offset);

// Reads up to size bytes at offset; how many it read.
long long ReadAt(int fd, unsigned char* bytes, long long size, long long offset);

// Counts a call that wrote, made other than through WriteAll.
void CountWriteCall();

// The calls that wrote since the last call; starts the count again at 0.
long long TakeWriteCallCount();

// Counts bytes written by calls the system does not count in the bytes a
// process handed it to write (/proc/self/io's wchar): the writes a save
// hands it many at once (PageWriter.h).
void CountBatchedBytes(long long bytes);
long long BatchedBytes();

// Flushes the file system that holds folder: every file written there is on
// the disk when it returns.
bool SyncFileSystemOf(const std::string& folder);

// Waits for the disk to hold what was written to fd; false when it failed.
bool SyncFile(int fd);

// The waits for the disk (SyncFile, SyncFileSystemOf) since the last call;
// starts the count again at 0.
long long TakeSyncCallCount();

}  // namespace saving
