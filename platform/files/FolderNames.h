#pragma once

#include <string>

// Internal to the save layer (platform/files): nothing outside it includes
// this.
//
// The names of a unit's folder and of the files below it: as the program
// names them (with backslashes, for messages), as the system does, and as a
// journal does (with slashes, below the folder). Owns nothing: the folder is
// the unit's (SaveUnit.cpp), handed to whatever needs it.

namespace saving {

// A unit's folder, as the caller named it and resolved.
struct UnitFolder {
    std::string named;
    std::string real;
};

std::string InFolder(const std::string& realFolder, const std::string& name);
std::string ProgramPathIn(const std::string& folder, const std::string& name);

// A name of a file below a folder: parts between slashes, none empty, "." or
// "..".
bool IsNameBelowFolder(const std::string& name);

// The path of a file below the folder as a journal names it (with slashes),
// or empty when it lies elsewhere.
std::string NameBelowFolder(const UnitFolder& folder, const std::string& real);

// The program's path of a file below the folder, for the message that names
// it.
std::string ProgramPathOf(const UnitFolder& folder, const std::string& real);

}  // namespace saving
