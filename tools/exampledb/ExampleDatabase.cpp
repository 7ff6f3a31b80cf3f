#include "tools/exampledb/ExampleDatabase.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "tools/exampledb/DatabaseFiles.h"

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

// What a fielder of 1961 made in a game at a position, and the fielding
// percentages of its fielders, from the worst regular's to the best's. A
// pitcher's counts are per inning.
struct PositionRates {
    const char* code;  // the fielding file's
    double putouts, assists, doublePlays;
    int lowestPct, highestPct;  // in thousandths
};
const PositionRates kPositionRates[] = {
    {"P", 0.06, 0.20, 0.015, 920, 1000}, {"C", 6.0, 0.55, 0.08, 980, 996}, {"1B", 9.0, 0.65, 0.9, 985, 996},
    {"2B", 2.3, 2.9, 0.7, 970, 988},     {"3B", 0.95, 2.05, 0.2, 940, 970}, {"SS", 1.85, 3.0, 0.65, 950, 975},
    {"LF", 1.9, 0.06, 0.01, 970, 992},   {"CF", 2.5, 0.07, 0.02, 975, 995},  {"RF", 1.9, 0.08, 0.02, 970, 992},
};

const PositionRates& RatesOf(const char* code) {
    for (const PositionRates& rates : kPositionRates)
        if (std::string(rates.code) == code) return rates;
    return kPositionRates[0];
}

// A fielding line of a season at a position, of a man of so many games (and
// a pitcher's innings, 0 for a batter): put-outs, assists and double plays in
// proportion to his games there (a pitcher's innings), each within a sixth of
// the position's rate, and the errors of a fielding percentage in the
// position's range.
void WriteFielding(CDatabaseFiles& files, Numbers& n, const std::string& id, const char* code, int year,
                   const Club& club, int games, int innings) {
    const PositionRates& rates = RatesOf(code);
    // A batter only batted or ran in up to a tenth of his games; a pitcher
    // fielded in all of his. Each line takes five of the example's numbers,
    // a pitcher's too, so that the seasons that follow it stay as they were.
    const int fielded = games - n.Range(0, innings > 0 ? 0 : games / 10);
    const int measure = innings > 0 ? innings : fielded;
    auto count = [&](double rate) { return static_cast<int>(measure * rate * n.Range(85, 115) / 100 + 0.5); };
    const int putouts = count(rates.putouts), assists = count(rates.assists);
    const int pct = n.Range(rates.lowestPct, rates.highestPct);
    const int errors = static_cast<int>((putouts + assists) * (1000.0 / pct - 1) + 0.5);
    files.fielding << "1," << id << "," << code << "," << year << "," << club.code << "," << club.league << "," << fielded
                   << "," << putouts << "," << assists << "," << errors << "," << count(rates.doublePlays) << "\r\n";
}

// A batter's season; the games he played.
int WriteBatting(CDatabaseFiles& files, Numbers& n, const std::string& line, bool regular, char letter) {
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
    return games;
}

// A pitcher's season; his games and his innings.
std::pair<int, int> WritePitcher(CDatabaseFiles& files, Numbers& n, const std::string& line, bool starter) {
    const int games = starter ? n.Range(28, 38) : n.Range(35, 62);
    const int started = starter ? games - n.Range(0, 3) : n.Range(0, 3);
    const int thirds = starter ? n.Range(540, 780) : n.Range(170, 330);
    const int wins = starter ? n.Range(7, 20) : n.Range(1, 8), losses = starter ? n.Range(6, 16) : n.Range(1, 7);
    const int innings = thirds / 3;
    files.pitching << "1," << line << wins << "," << losses << "," << games << "," << started << ","
                   << (starter ? n.Range(2, 14) : 0) << "," << (starter ? n.Range(0, 4) : 0) << ","
                   << (starter ? 0 : n.Range(0, 22)) << "," << InningsText(thirds) << "," << innings * n.Range(85, 110) / 100
                   << "," << innings * n.Range(30, 48) / 100 << "," << innings * n.Range(6, 12) / 100 << ","
                   << innings * n.Range(25, 45) / 100 << "," << innings * n.Range(45, 85) / 100 << "\r\n";
    // His turns at bat.
    const int atBats = starter ? n.Range(50, 90) : n.Range(5, 25);
    const int hits = atBats * n.Range(8, 20) / 100;
    files.batting << "1," << line << games << "," << atBats << "," << hits / 2 << "," << hits << "," << hits << ",0,0,0,"
                  << hits / 2 << "," << n.Range(0, 9) << ",0,0,0," << n.Range(0, 5) << ",0,0," << atBats * 4 / 10
                  << ",P\r\n";
    return {games, innings};
}

}  // namespace

bool WriteExampleDatabase(const std::string& folder) {
    CDatabaseFiles files;
    if (!files.Open(folder)) return false;

    Numbers n;
    int serial = 0;
    for (const Club& club : kClubs) {
        for (int k = 0; k < kExamplePlayersPerClub; ++k) {
            ++serial;
            // No two men of the example share a name.
            const CInventedPlayer player = InventedPlayer(kFirstNames, kLastNames, serial);
            const std::string& id = player.id;
            const bool pitcher = k >= kBatterCount;
            const int birthYear = n.Range(1925, 1939);
            const int firstYear = std::min(1961, birthYear + n.Range(20, 23));
            const char* const hands[] = {"R", "L", "B"};
            // Drawn in the order of the line.
            const char* const bats = hands[n.Range(0, pitcher ? 1 : 2)];
            const char* const throws = hands[n.Range(0, 1)];
            const int birthMonth = n.Range(1, 12);
            const int birthDay = n.Range(1, 28);
            WriteMasterLine(files.master, player, bats, throws, birthMonth, birthDay, birthYear, firstYear);
            // A season of 1960 with the same club for the older men.
            const int firstSeason = firstYear < 1961 ? 1960 : 1961;
            for (int year = firstSeason; year <= 1961; ++year) {
                const std::string line =
                    id + "," + std::to_string(year) + "," + club.code + "," + club.league + ",";
                if (pitcher) {
                    const auto [games, innings] = WritePitcher(files, n, line, k < kBatterCount + kStarters);
                    WriteFielding(files, n, id, "P", year, club, games, innings);
                } else {
                    const Spot& spot = kBatters[k];
                    const int games = WriteBatting(files, n, line, k < 8, spot.letter);
                    WriteFielding(files, n, id, spot.fielding, year, club, games, 0);
                }
            }
        }
    }
    return files.Close();
}
