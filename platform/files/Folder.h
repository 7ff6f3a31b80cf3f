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

// Each change below is asked about first (FileHooks.h), and fails, changing
// nothing, when it is refused.

// Copies a file; with failIfExists an existing destination is left alone and
// the copy fails.
bool CopyFileTo(const char* source, const char* destination, bool failIfExists);

// Creates one folder; fails when it (or a case-insensitive twin) exists.
bool CreateFolder(const char* path);

// Moves a folder made aside under a passing name to its own name at once (one
// rename), its files and folders on the disk first, so that a kill or a power
// cut leaves either no folder of that name or the whole one. Fails, touching
// neither, when to (or a case-insensitive twin) exists.
bool MoveFolderInWhole(const char* from, const char* to);

// Removes a folder and everything under it. A link is removed as a link, never
// followed, and nothing on another file system is entered, so nothing outside
// the folder goes. False, touching nothing, when path is not a folder (a
// link to one included); false as well when something could not be removed.
bool RemoveFolderTree(const char* path);

// Locks the file at path (made when missing) for as long as the process runs.
// False when another process holds it.
bool TakeFolderLock(const char* path);
