// Linked into every test executable: a change to a file of the league a test
// opened (as the program opens one) that the save refused fails the test,
// whoever made it, naming the file and the calls that led there, so that a
// writer that escapes the rule is caught the day it is written rather than by
// a kill long after. A test that drives a part alone opens the save the
// part's caller opens (tests/support/CallerSave.h).
#include <cxxabi.h>
#include <execinfo.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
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

// The files a change to was refused in the running test: each fails it with
// the calls that led there once, as a part that writes a record per player
// would otherwise bury the report in thousands of the same.
std::set<std::string> g_refusedInTest;

// Fails the test on every change refused.
void FailTheTest(const std::string& realPath, const char* what) {
    if (!g_refusedInTest.insert(realPath).second) {
        ADD_FAILURE() << "A league file not " << what << " outside a save, again: " << realPath;
        return;
    }
    void* frames[48];
    const int count = backtrace(frames, 48);
    std::string stack;
    if (char** symbols = backtrace_symbols(frames, count)) {
        for (int i = 1; i < count; ++i) {
            const std::string name = FrameName(symbols[i]);
            stack += "\n    " + name;
        }
        std::free(symbols);
    }
    ADD_FAILURE() << "A league file not " << what << " outside a save: " << realPath << stack;
}

// Each test guards the league it opens itself, not one a test before it
// left open.
class CloseTheGuard : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        SetGuardedFolder(nullptr);
        g_refusedInTest.clear();
    }
};

bool Install() {
    SetWriteOutsideSaveReport(FailTheTest);
    ::testing::UnitTest::GetInstance()->listeners().Append(new CloseTheGuard);
    return true;
}

const bool g_installed = Install();

}  // namespace
