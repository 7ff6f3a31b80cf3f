// Linked into every test executable: a file of the league a test opened (as
// the program opens one) changed by a screen outside a save fails the test,
// naming the file and the calls that led there, so that a writer that escapes
// the rule is caught the day it is written rather than by a kill long after.
#include <cxxabi.h>
#include <execinfo.h>
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <string>

#include "platform/files/WriteGuard.h"

namespace {

// "binary(_ZN3Foo3barEv+0x1c) [0x...]" as "Foo::bar()".
std::string FrameName(const char* symbol) {
    const std::string text = symbol;
    const size_t open = text.find('(');
    const size_t plus = text.find('+', open == std::string::npos ? 0 : open);
    if (open == std::string::npos || plus == std::string::npos || plus == open + 1) return text;
    const std::string mangled = text.substr(open + 1, plus - open - 1);
    int status = 0;
    char* plain = abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status);
    std::string name = status == 0 && plain ? plain : mangled;
    std::free(plain);
    return name;
}

// A screen's method, or the main menu: the program doing what a user asked.
bool ScreenFrame(const std::string& name) {
    if (name.rfind("RunMainMenu", 0) == 0) return true;
    const size_t scope = name.find("Screen::");
    if (name.empty() || name[0] != 'C' || scope == std::string::npos) return false;
    for (size_t i = 1; i < scope; ++i)
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
    return true;
}

// Fails the test when a screen made the write. A part of the program a test
// drives alone (a game played without its day, a record a test puts in
// place) runs outside the save its callers open in the program, and is not
// a writer of its own: its callers are held to the rule where they run.
void FailTheTest(const std::string& realPath, const char* what) {
    void* frames[48];
    const int count = backtrace(frames, 48);
    std::string stack;
    bool screen = false;
    if (char** symbols = backtrace_symbols(frames, count)) {
        for (int i = 1; i < count; ++i) {
            const std::string name = FrameName(symbols[i]);
            screen = screen || ScreenFrame(name);
            stack += "\n    " + name;
        }
        std::free(symbols);
    }
    if (!screen) return;
    ADD_FAILURE() << "A league file " << what << " outside a save: " << realPath << stack;
}

// Each test guards the league it opens itself, not one a test before it
// left open.
class CloseTheGuard : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { SetGuardedFolder(nullptr); }
};

bool Install() {
    SetWriteOutsideSaveReport(FailTheTest);
    ::testing::UnitTest::GetInstance()->listeners().Append(new CloseTheGuard);
    return true;
}

const bool g_installed = Install();

}  // namespace
