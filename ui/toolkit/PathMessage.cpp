#include "ui/toolkit/PathMessage.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/files/Folder.h"
#include "platform/files/Path.h"
#include "ui/toolkit/Drawing.h"
#include "ui/toolkit/MessageBox.h"

namespace {
// The message box spans 250..550 and centres its lines in font 1; a line
// keeps 6 pixels (and its shadow) clear of each edge.
constexpr int kLineWidth = 286;
constexpr int kFont = 1;
}  // namespace

CString MessagePathLine(const CString& head, const CString& path) {
    if (path.IsEmpty()) return head;
    const std::string spelled = ResolvePath(path);
    SelectFontIndex(kFont);
    const CString whole = head + spelled.c_str();
    if (TextWidthOf(whole) <= kLineWidth) return whole;
    // Whole folders go first, so that what is left starts with a folder's
    // name; a last name too long for the box loses characters as well.
    size_t from = 0;
    for (size_t slash = spelled.find('/', 1); slash != std::string::npos; slash = spelled.find('/', slash + 1)) {
        from = slash;
        const CString line = head + "..." + spelled.substr(from).c_str();
        if (TextWidthOf(line) <= kLineWidth) return line;
    }
    for (size_t cut = from + 1; cut < spelled.size(); ++cut) {
        const CString line = head + "..." + spelled.substr(cut).c_str();
        if (TextWidthOf(line) <= kLineWidth) return line;
    }
    return head + "...";
}

int ShowPathMessage(const CString& firstLine, const CString& head, const CString& path) {
    return ShowMessage(firstLine, MessagePathLine(head, path));
}

bool RefusedInLeagueFolder(const CString& path) {
    // The path's folders from the root, ".." and "." taken as the file
    // system takes them; the last part may be a file about to be made.
    std::string whole = path.c_str();
    for (char& c : whole)
        if (c == '\\') c = '/';
    if (whole.empty() || whole[0] != '/') whole = std::string(GetCurrentFolder().c_str()) + "/" + whole;
    std::vector<std::string> parts;
    size_t at = 0;
    while (at <= whole.size()) {
        const size_t slash = std::min(whole.find('/', at), whole.size());
        const std::string part = whole.substr(at, slash - at);
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        at = slash + 1;
    }
    std::string folder;
    for (const std::string& part : parts) {
        folder += "/" + part;
        if (!IsFile((folder + "/league.dat").c_str())) continue;
        ShowPathMessage("Choose a folder outside the league !", "", folder.c_str());
        return true;
    }
    return false;
}
