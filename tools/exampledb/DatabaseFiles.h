#pragma once

#include <fstream>
#include <ostream>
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

// An invented player of a database's serial number: names from its lists of
// 32 first and 32 last names (no two of the first 1,024 share both), and his
// ID: the first five letters of his last name and the first of his first
// name, lower-cased, then the serial number in three digits or more.
struct CInventedPlayer {
    std::string first, last, id;
};
CInventedPlayer InventedPlayer(const char* const (&firstNames)[32], const char* const (&lastNames)[32], int serial);

// His line of the master file: ID, names, bats, throws, birth month, day and
// year, and the year of his first season.
void WriteMasterLine(std::ostream& master, const CInventedPlayer& player, const std::string& bats,
                     const std::string& throws, int birthMonth, int birthDay, int birthYear, int firstYear);
