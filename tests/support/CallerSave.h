#pragma once

#include <cstdio>
#include <string>

#include "data/Globals.h"
#include "platform/files/File.h"
#include "platform/files/SaveUnit.h"

// The save a part's caller opens in the program, for a test that drives the
// part alone: a game played without its day, a roster pass without the
// screen's change around it, a record a test puts in place in the open
// league. Every change to the open league's files goes through a save or is
// refused, and a test fails on a refusal: a test opens, around the part, the
// save the part's caller opens around it, and nothing more. Opened on the
// open league's folder when made; ended, so saved, when it goes (or by End).
class CCallerSave {
public:
    CCallerSave() { BeginSaveUnit(g_appFolder + g_leagueFolder); }
    ~CCallerSave() {
        if (m_open) EndSaveUnit();
    }
    CCallerSave(const CCallerSave&) = delete;
    CCallerSave& operator=(const CCallerSave&) = delete;

    // Ends the save now; whether it succeeded.
    bool End() {
        m_open = false;
        return EndSaveUnit();
    }

private:
    bool m_open = true;
};

// Runs work as the part's caller does, inside its save; returns what work
// returns.
template <class Work>
auto InCallerSave(Work&& work) {
    CCallerSave save;
    return work();
}

// A file's bytes ("" when it is missing) as the program's screens read them:
// through its file layer, which puts in a news file the lines the open save
// holds for it before the file is opened.
inline std::string ReadAsTheProgramDoes(const std::string& path) {
    std::string text;
    FILE* file = FileOpen(path.c_str(), "rb");
    if (!file) return text;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, n);
    std::fclose(file);
    return text;
}
