#pragma once

#include "platform/text/CString.h"

// Messages that name a file or folder.

// head followed by path as the file system spells it (slashes, every
// component that exists in the case it has on the disk), the path losing its
// start to "..." as far as it must for the line to fit inside the message
// box in the box's font. The end of a path says the most: the file and the
// folders it is in.
CString MessagePathLine(const CString& head, const CString& path);

// ShowMessage whose second line is MessagePathLine(head, path).
int ShowPathMessage(const CString& firstLine, const CString& head, const CString& path);

// Whether path (rooted, or else in the current folder) is a league's folder
// or lies in one: anything written there would land in the league outside
// its saves. Says so, naming the league's folder, when it is. The path need
// not exist yet.
bool RefusedInLeagueFolder(const CString& path);
