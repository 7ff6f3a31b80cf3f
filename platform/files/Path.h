#pragma once

#include <string>

// Turns a path as the system writes it ("ZOD2000.LG\\news\\ll.txt") into one
// that exists on this file system: backslashes become slashes and every
// component is matched without regard to case against what is already there.
// A component that matches nothing keeps the case it was given, so a new file
// or folder is created as named unless a case-insensitive match exists.
// A path that exists exactly as written costs one look at the file system;
// a folder is read only when a name is missing from it and it changed since
// it was last read.
std::string ResolvePath(const char* systemPath);

// The same for a path a look just now did not find as it is spelled (as
// SpelledPath gives it): the answer ResolvePath gives, without that look
// again.
std::string ResolveUnspelledPath(const char* systemPath);

// The same for a writer, telling whether the last component (alone) matched
// nothing: the name a create would add to its folder. Every writer resolves
// its path through this one, so the change (what: "written", "made",
// "copied") is asked about here (FileHooks.h); a reader uses the form
// above. Empty, and lastMissing false, when the change is refused: nothing
// can be opened, made or renamed by that name.
std::string ResolvePath(const char* systemPath, bool* lastMissing, const char* what = "written");

// The path with slashes, without empty and "." components: what ResolvePath
// gives when the path exists exactly as written.
std::string SpelledPath(const char* systemPath);

// Tells the resolver that this program just created realPath (as returned by
// ResolvePath), so that its folder need not be read again for the next name.
void NoteCreated(const std::string& realPath);

// Tells the resolver that this program just renamed a file within its folder
// (from and to as ResolvePath gave them), or removed one: as NoteCreated,
// the folder's names stay known without reading it again.
void NoteMovedInFolder(const std::string& fromRealPath, const std::string& toRealPath);
void NoteRemoved(const std::string& realPath);

// Tells the resolver that this program changes the folder of realPath in
// ways it does not tell one by one (a save that moves dozens of pages aside
// and writes them anew): the folder is read again when a name is next looked
// for there, and the changes meanwhile cost no look at it each.
void ForgetNamesAround(const std::string& realPath);

// True when two names are equal ignoring ASCII case.
bool SameNameNoCase(const std::string& a, const std::string& b);

// True when name is one plain entry of a folder: not empty, no separator of
// either kind, not "." or "..". A folder or file name read from a file must be
// one, so that it cannot reach outside the folder it is looked up in.
bool IsPlainName(const char* name);
