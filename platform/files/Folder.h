#pragma once

#include <vector>

#include "platform/text/CString.h"

// The process's current directory, without a trailing separator.
CString GetCurrentFolder();
bool SetCurrentFolder(const char* path);

// Existence tests that never change the current directory.
bool IsFolder(const char* path);
bool IsFile(const char* path);

// The bytes a file holds on the disk now, -1 when there is none: another
// program may have changed it since this one wrote it.
long long FileLength(const char* path);

struct CFolderEntry {
    CString name;
    bool isFolder = false;
};

// Entries of a folder whose names match the pattern of the last component
// ("*" and "?" wildcards, case-insensitive), sorted by name: "*.lg" lists the
// league folders of the current directory, "create\\*" the templates.
std::vector<CFolderEntry> ListFolder(const char* pattern);

// Copies a file; with failIfExists an existing destination is left alone and
// the copy fails.
bool CopyFileTo(const char* source, const char* destination, bool failIfExists);

// Creates one folder; fails when it (or a case-insensitive twin) exists.
bool CreateFolder(const char* path);

// Locks the file at path (made when missing) for as long as the process runs.
// False when another process holds it.
bool TakeFolderLock(const char* path);
