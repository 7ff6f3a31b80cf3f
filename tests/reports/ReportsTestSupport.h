#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/Globals.h"
#include "data/League.h"
#include "platform/files/Folder.h"
#include "platform/files/Path.h"
#include "reports/ReportFile.h"
#include "tests/fixtures/LeagueFixture.h"

// The lines of a file as they are stored, without their line ends.
inline std::vector<std::string> FileLines(const std::string& path) {
    std::vector<std::string> lines;
    std::ifstream in(path, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

inline std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A small built league, loaded, whose report file is read back by the tests.
class ReportsLeague {
public:
    // The league's news and box folders are made as a played season has them.
    ReportsLeague() : m_built(CBuiltLeague::SmallPlan()) {
        // The folders are the league's before it is opened.
        CreateFolder(g_appFolder + g_leagueFolder + "\\news");
        CreateFolder(g_appFolder + g_leagueFolder + "\\box");
        m_built.Load();
    }
    std::vector<std::string> ReportLines() const { return FileLines(ResolvePath(ReportFilePath())); }
    std::string PathOf(const char* name) const { return m_built.PathOf(name); }
    const std::string& ProgramFolder() const { return m_built.ProgramFolder(); }

private:
    CBuiltLeague m_built;
};
