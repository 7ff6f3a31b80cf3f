/*
 * Gives a test its own working directory: the constructor makes a uniquely named folder and enters
 * it, and the destructor returns to the earlier directory.
 */
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

// A fresh folder for one test, made the current directory while it lives.
class TempFolder {
public:
    TempFolder() {
        char pattern[] = "/tmp/trebane-test-XXXXXX";
        char* made = ::mkdtemp(pattern);
        m_path = made ? made : "/tmp";
        m_previous = std::filesystem::current_path();
        std::filesystem::current_path(m_path);
    }
    ~TempFolder() {
        std::filesystem::current_path(m_previous);
        std::error_code ignored;
        // The error code overload reports failure without throwing, which matters in a destructor.
        std::filesystem::remove_all(m_path, ignored);
    }
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
    std::filesystem::path m_previous;
};
