#pragma once

#include <fstream>
#include <string>

// The four files of a statistics database as the README lays them out, for
// the invented databases the build and the tests write.
struct CDatabaseFiles {
    std::ofstream master, batting, pitching, fielding;

    // Opens the four files in folder, which must exist, and writes their
    // header lines.
    bool Open(const std::string& folder);
    // True when every line reached its file.
    bool Close();
};

// Innings from outs, as the database writes them: 201.333 for 201 and a third.
std::string InningsText(int thirds);

// An invented player's ID: the first five letters of his last name and the
// first of his first name, lower-cased, then a serial number of three digits.
std::string InventedPlayerId(const std::string& first, const std::string& last, int serial);
