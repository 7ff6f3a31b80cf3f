#include "tools/exampledb/ExampleDatabase.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The clubs of 1961 by the codes the historic league gives its teams.
struct Club {
    const char* code;
    const char* league;
};
const Club kClubs[] = {{"BAL", "A"}, {"BOS", "A"}, {"CHI", "A"}, {"CLE", "A"}, {"DET", "A"}, {"KC", "A"},
                       {"LA", "A"},  {"MIN", "A"}, {"NY", "A"},  {"WAS", "A"}, {"CHI", "N"}, {"CIN", "N"},
                       {"LA", "N"},  {"MIL", "N"}, {"PHI", "N"}, {"PIT", "N"}, {"SF", "N"},  {"STL", "N"}};

const char* const kFirstNames[] = {"Al",    "Bill",  "Bob",   "Carl",  "Chuck", "Dale",  "Dick",  "Don",
                                   "Earl",  "Ed",    "Frank", "Gene",  "Gus",   "Hal",   "Harry", "Jack",
                                   "Jerry", "Jim",   "Joe",   "Johnny", "Ken",  "Larry", "Lou",   "Mel",
                                   "Mike",  "Norm",  "Pete",  "Ray",   "Roy",   "Sam",   "Ted",   "Vic"};
const char* const kLastNames[] = {"Abbott",  "Barlow",  "Bradley", "Carver",  "Dalton",  "Easton",  "Fenwick", "Garner",
                                  "Hadley",  "Hollis",  "Jarvis",  "Keller",  "Landry",  "Marsh",   "Mercer",  "Nolan",
                                  "Oakes",   "Parrish", "Quinlan", "Radford", "Sawyer",  "Shelton", "Talbot",  "Tanner",
                                  "Underhill", "Vance", "Walsh",   "Weston",  "Whitley", "Yates",   "Ziegler", "Corbin"};

static_assert(sizeof kFirstNames / sizeof kFirstNames[0] == 32 && sizeof kLastNames / sizeof kLastNames[0] == 32);

// The example's own sequence of numbers: the same files on every build.
class Numbers {
public:
    int Range(int low, int high) {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return low + static_cast<int>((m_state >> 33) % static_cast<uint64_t>(high - low + 1));
    }

private:
    uint64_t m_state = 1961;
};

// The batters' spots: the letter of the batting line, the fielding code.
struct Spot {
    char letter;
    const char* fielding;
};
const Spot kBatters[] = {{'C', "C"},  {'1', "1B"}, {'2', "2B"}, {'3', "3B"}, {'S', "SS"}, {'L', "LF"}, {'O', "CF"},
                         {'R', "RF"}, {'C', "C"},  {'1', "1B"}, {'2', "2B"}, {'S', "SS"}, {'O', "CF"}, {'L', "LF"}};
constexpr int kBatterCount = sizeof kBatters / sizeof kBatters[0];
constexpr int kStarters = 5;

std::string Innings(int thirds) {
    char text[32];
    std::snprintf(text, sizeof text, "%d.%s", thirds / 3, thirds % 3 == 0 ? "000" : thirds % 3 == 1 ? "333" : "666");
    return text;
}

struct Files {
    std::ofstream master, batting, pitching, fielding;
};

void WriteBatting(Files& files, Numbers& n, const std::string& line, bool regular, char letter) {
    const int games = regular ? n.Range(120, 155) : n.Range(45, 95);
    const int atBats = regular ? n.Range(420, 600) : n.Range(110, 260);
    const int hits = atBats * n.Range(225, 305) / 1000;
    const int doubles = hits * n.Range(12, 22) / 100, triples = hits * n.Range(0, 5) / 100;
    const int homers = regular ? n.Range(3, 38) : n.Range(0, 9);
    const int walks = atBats * n.Range(6, 14) / 100;
    files.batting << "1," << line << games << "," << atBats << "," << hits * n.Range(40, 60) / 100 << "," << hits << ","
                  << hits + doubles + 2 * triples + 3 * homers << "," << doubles << "," << triples << "," << homers << ","
                  << homers + hits * n.Range(25, 40) / 100 << "," << n.Range(0, 8) << "," << n.Range(0, 6) << ","
                  << n.Range(0, 20) << "," << n.Range(0, 8) << "," << walks << "," << walks / 10 << "," << n.Range(0, 6)
                  << "," << atBats * n.Range(8, 18) / 100 << "," << letter << "\r\n";
}

void WritePitcher(Files& files, Numbers& n, const std::string& line, bool starter) {
    const int games = starter ? n.Range(28, 38) : n.Range(35, 62);
    const int started = starter ? games - n.Range(0, 3) : n.Range(0, 3);
    const int thirds = starter ? n.Range(540, 780) : n.Range(170, 330);
    const int wins = starter ? n.Range(7, 20) : n.Range(1, 8), losses = starter ? n.Range(6, 16) : n.Range(1, 7);
    const int innings = thirds / 3;
    files.pitching << "1," << line << wins << "," << losses << "," << games << "," << started << ","
                   << (starter ? n.Range(2, 14) : 0) << "," << (starter ? n.Range(0, 4) : 0) << ","
                   << (starter ? 0 : n.Range(0, 22)) << "," << Innings(thirds) << "," << innings * n.Range(85, 110) / 100
                   << "," << innings * n.Range(30, 48) / 100 << "," << innings * n.Range(6, 12) / 100 << ","
                   << innings * n.Range(25, 45) / 100 << "," << innings * n.Range(45, 85) / 100 << "\r\n";
    // His turns at bat.
    const int atBats = starter ? n.Range(50, 90) : n.Range(5, 25);
    const int hits = atBats * n.Range(8, 20) / 100;
    files.batting << "1," << line << games << "," << atBats << "," << hits / 2 << "," << hits << "," << hits << ",0,0,0,"
                  << hits / 2 << "," << n.Range(0, 9) << ",0,0,0," << n.Range(0, 5) << ",0,0," << atBats * 4 / 10
                  << ",P\r\n";
}

}  // namespace

bool WriteExampleDatabase(const std::string& folder) {
    Files files;
    files.master.open(folder + "/master.csv", std::ios::binary);
    files.batting.open(folder + "/batting.csv", std::ios::binary);
    files.pitching.open(folder + "/pitching.csv", std::ios::binary);
    files.fielding.open(folder + "/fielding.csv", std::ios::binary);
    if (!files.master || !files.batting || !files.pitching || !files.fielding) return false;
    files.master << "playerID,nameLast,nameFirst,bats,throws,birthMonth,birthDay,birthYear,firstYear\r\n";
    files.batting << "stint,playerID,yearID,teamID,lgID,G,AB,R,H,TB,2B,3B,HR,RBI,SH,SF,SB,CS,BB,IBB,HBP,SO,POS\r\n";
    files.pitching << "stint,playerID,yearID,teamID,lgID,W,L,G,GS,CG,SHO,SV,IP,H,ER,HR,BB,SO\r\n";
    files.fielding << "stint,playerID,POS,yearID,teamID,lgID,G,PO,A,E,DP\r\n";

    Numbers n;
    int serial = 0;
    for (const Club& club : kClubs) {
        for (int k = 0; k < kExamplePlayersPerClub; ++k) {
            ++serial;
            // No two men of the example share a name.
            const std::string first = kFirstNames[serial % 32], last = kLastNames[(serial / 32 + 5 * serial) % 32];
            std::string id;
            for (size_t i = 0; i < last.size() && i < 5; ++i) id += static_cast<char>(last[i] | 0x20);
            id += static_cast<char>(first[0] | 0x20);
            char number[12];  // any int
            std::snprintf(number, sizeof number, "%03d", serial);
            id += number;
            const bool pitcher = k >= kBatterCount;
            const int birthYear = n.Range(1925, 1939);
            const int firstYear = std::min(1961, birthYear + n.Range(20, 23));
            const char* const hands[] = {"R", "L", "B"};
            files.master << id << "," << last << "," << first << "," << hands[n.Range(0, pitcher ? 1 : 2)] << ","
                         << hands[n.Range(0, 1)] << "," << n.Range(1, 12) << "," << n.Range(1, 28) << "," << birthYear
                         << "," << firstYear << "\r\n";
            // A season of 1960 with the same club for the older men.
            const int firstSeason = firstYear < 1961 ? 1960 : 1961;
            for (int year = firstSeason; year <= 1961; ++year) {
                const std::string line =
                    id + "," + std::to_string(year) + "," + club.code + "," + club.league + ",";
                if (pitcher) {
                    WritePitcher(files, n, line, k < kBatterCount + kStarters);
                    files.fielding << "1," << id << ",P," << year << "," << club.code << "," << club.league << ","
                                   << n.Range(30, 60) << "," << n.Range(5, 20) << "," << n.Range(10, 40) << ","
                                   << n.Range(0, 4) << "," << n.Range(0, 4) << "\r\n";
                } else {
                    const Spot& spot = kBatters[k];
                    WriteBatting(files, n, line, k < 8, spot.letter);
                    files.fielding << "1," << id << "," << spot.fielding << "," << year << "," << club.code << ","
                                   << club.league << "," << n.Range(40, 150) << "," << n.Range(60, 1200) << ","
                                   << n.Range(5, 450) << "," << n.Range(2, 25) << "," << n.Range(1, 110) << "\r\n";
                }
            }
        }
    }
    files.master.close();
    files.batting.close();
    files.pitching.close();
    files.fielding.close();
    return files.master && files.batting && files.pitching && files.fielding;
}
