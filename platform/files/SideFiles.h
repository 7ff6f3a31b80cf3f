#pragma once

#include <string>
#include <utility>
#include <vector>

// Internal to the save layer (platform/files): nothing outside it includes
// this.
//
// Side files, which a unit's work writes straight beside the journal (a
// game's box score and log, news lines), and files a unit writes anew from
// their start (a season's news files): their notes in the journal, putting
// them back when the unit is not saved, keeping what a failed save wrote
// there for the next save, and those that could not be put back (astray).
// Owns the side files' and written-anew files' lists; not the journal's
// format (Journal.h), nor the unit's end (SaveUnit.cpp).

namespace saving {

// Whether a name below a league folder is one a day writes beside the
// league's files (a box score, a log, a news file).
bool IsSideFileName(const std::string& name);

// Puts a side file back: removed (length -1) or cut to the length it had; one
// that cannot be is left astray until it can.
void PutSideFileBackOrKeepAstray(const std::string& path, long long length);

// Tries again to put back the side files left astray.
void PutAstrayBack();

// The first side file left astray below the open unit's folder, or null.
const std::string* AstrayInUnit();

// Puts a file of realFolder written anew back as it was: removed when it was
// not there (missing), or given its bytes again.
void PutPriorFileBack(const std::string& realFolder, const std::string& name, bool missing,
                      const unsigned char* bytes, size_t size);

// The open unit's files written anew, put back as they were before it.
void PutPriorFilesBack();

// A failed save before the journal: what its unit wrote beside the folder is
// kept in memory and its side files put back.
void KeepSideFiles(const std::vector<std::pair<std::string, long long>>& sideFiles);

// The open unit writes again what earlier units of its folder kept.
void RestoreSideFiles();

// A side file of the open unit, named as the caller named it, that could not
// be written whole.
void LoseSideFile(const std::string& path);

}  // namespace saving
