/*
 * Opens, heads and closes the four CSV files of a database, and formats the parts of their lines.
 * Callers stream their own rows into the public members between Open and Close, so each row must
 * keep the column order of the headers written here.
 */
#include "tools/exampledb/DatabaseFiles.h"

#include <cstdio>

bool CDatabaseFiles::Open(const std::string& folder) {
    // Binary mode keeps the written \r\n as it stands; text mode on Windows would make it \r\r\n.
    master.open(folder + "/master.csv", std::ios::binary);
    batting.open(folder + "/batting.csv", std::ios::binary);
    pitching.open(folder + "/pitching.csv", std::ios::binary);
    fielding.open(folder + "/fielding.csv", std::ios::binary);
    if (!master || !batting || !pitching || !fielding) return false;
    master << "playerID,nameLast,nameFirst,bats,throws,birthMonth,birthDay,birthYear,firstYear\r\n";
    batting << "stint,playerID,yearID,teamID,lgID,G,AB,R,H,TB,2B,3B,HR,RBI,SH,SF,SB,CS,BB,IBB,HBP,SO,POS\r\n";
    pitching << "stint,playerID,yearID,teamID,lgID,W,L,G,GS,CG,SHO,SV,IP,H,ER,HR,BB,SO\r\n";
    fielding << "stint,playerID,POS,yearID,teamID,lgID,G,PO,A,E,DP\r\n";
    return true;
}

bool CDatabaseFiles::Close() {
    master.close();
    batting.close();
    pitching.close();
    fielding.close();
    // Tested after closing, since the last buffered bytes may fail only then; an earlier failed
    // write still shows too.
    return master && batting && pitching && fielding;
}

std::string InningsText(int thirds) {
    char text[32];
    // The fraction is cut, not rounded: 605 thirds give 201.666.
    std::snprintf(text, sizeof text, "%d.%s", thirds / 3, thirds % 3 == 0 ? "000" : thirds % 3 == 1 ? "333" : "666");
    return text;
}

namespace {

std::string InventedPlayerId(const std::string& first, const std::string& last, int serial) {
    std::string id;
    // Setting bit 0x20 lower-cases ASCII letters only.
    for (size_t i = 0; i < last.size() && i < 5; ++i) id += static_cast<char>(last[i] | 0x20);
    id += static_cast<char>(first[0] | 0x20);
    char number[12];  // any int
    std::snprintf(number, sizeof number, "%03d", serial);
    return id + number;
}

}  // namespace

CInventedPlayer InventedPlayer(const char* const (&firstNames)[32], const char* const (&lastNames)[32], int serial) {
    // Serials 1 and 33 share first name 1 but take last names 5 and 6: 5 * 32 is a multiple of 32,
    // so only serial / 32 moves the last name on.
    CInventedPlayer player{firstNames[serial % 32], lastNames[(serial / 32 + 5 * serial) % 32], {}};
    player.id = InventedPlayerId(player.first, player.last, serial);
    return player;
}

void WriteMasterLine(std::ostream& master, const CInventedPlayer& player, const std::string& bats,
                     const std::string& throws, int birthMonth, int birthDay, int birthYear, int firstYear) {
    master << player.id << "," << player.last << "," << player.first << "," << bats << "," << throws << ","
           << birthMonth << "," << birthDay << "," << birthYear << "," << firstYear << "\r\n";
}

