#include "tools/exampledb/DeadBallDatabase.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tools/exampledb/DatabaseFiles.h"

namespace {

// A club's line-up and staff are the same men in outline; each club hits,
// pitches and fields by its own measure of the league, and wins its share.
struct Club {
    const char* code;
    double offence, pitching, fielding;  // times the league's runs and hits, allowed, errors
    int wins;
};
const Club kClubs[kDeadBallClubs] = {
    {"BOS", 1.00, 0.99, 0.97, 72}, {"BRO", 1.08, 0.94, 0.92, 86}, {"CHI", 0.98, 1.03, 1.10, 64},
    {"CIN", 0.97, 1.00, 0.95, 67}, {"NY", 0.95, 1.06, 0.98, 55},  {"PHI", 1.04, 0.97, 1.05, 77},
    {"PIT", 1.02, 1.05, 1.00, 66}, {"STL", 0.96, 0.96, 1.03, 73},
};

struct Fielding {
    const char* position;  // the fielding file's
    int games, putouts, assists, errors, doublePlays;
};

struct Batter {
    char letter;  // the batting file's position
    int games, atBats, runs, hits, doubles, triples, homeRuns, walks, strikeouts, hitByPitch, steals, sacrifices;
    Fielding field, other;  // other: a second position, or none
};
const Batter kBatters[] = {
    {'C', 112, 400, 48, 108, 13, 4, 2, 31, 30, 6, 8, 10, {"C", 110, 430, 125, 32, 10}, {}},
    {'1', 138, 535, 78, 161, 22, 10, 5, 42, 30, 7, 20, 12, {"1B", 138, 1380, 75, 36, 70}, {}},
    {'2', 134, 515, 71, 147, 18, 9, 4, 44, 30, 6, 25, 15, {"2B", 134, 320, 430, 52, 55}, {}},
    {'3', 134, 505, 66, 142, 18, 8, 4, 40, 34, 6, 18, 12, {"3B", 134, 180, 285, 46, 15}, {}},
    {'S', 137, 515, 68, 140, 17, 8, 3, 38, 38, 6, 22, 14, {"SS", 137, 300, 470, 66, 50}, {}},
    {'L', 136, 535, 86, 166, 22, 12, 7, 48, 26, 5, 30, 10, {"OF", 136, 260, 18, 17, 4}, {}},
    {'O', 137, 550, 91, 173, 21, 13, 6, 54, 27, 5, 35, 12, {"OF", 137, 320, 22, 19, 5}, {}},
    {'R', 135, 530, 82, 163, 24, 10, 7, 44, 31, 6, 25, 10, {"OF", 135, 250, 20, 16, 4}, {}},
    {'C', 45, 150, 14, 36, 4, 1, 0, 10, 14, 1, 2, 4, {"C", 40, 150, 45, 12, 3}, {}},
    {'2', 40, 155, 16, 39, 5, 2, 0, 12, 16, 2, 6, 5, {"2B", 30, 70, 90, 10, 12}, {"3B", 10, 12, 20, 4, 1}},
    {'R', 40, 150, 16, 41, 6, 2, 1, 12, 15, 1, 8, 4, {"OF", 35, 60, 4, 5, 1}, {}},
    // Ten games at short, with nine errors on fifty-two chances before the
    // club's fielding scales them (eight to ten).
    {'S', 10, 35, 3, 7, 1, 0, 0, 2, 5, 0, 1, 1, {"SS", 10, 18, 25, 9, 3}, {}},
};

struct Pitcher {
    int games, starts, complete, shutouts, saves, thirds, hits, earnedRuns, homeRuns, walks, strikeouts;
    int atBats, hitsAtBat;  // his own batting
    char throws;
};
const Pitcher kPitchers[] = {
    {40, 36, 32, 3, 0, 960, 357, 128, 10, 100, 88, 112, 21, 'R'},
    {38, 34, 30, 2, 1, 901, 337, 121, 10, 95, 82, 105, 19, 'L'},
    {38, 35, 31, 3, 0, 932, 345, 124, 10, 97, 84, 108, 20, 'R'},
    {28, 18, 15, 1, 2, 480, 186, 69, 5, 53, 42, 55, 10, 'R'},
    {30, 16, 11, 0, 2, 420, 165, 61, 5, 47, 36, 48, 9, 'L'},
    // The spare arm: four games, one start, twelve innings.
    {4, 1, 0, 0, 0, 36, 18, 9, 1, 6, 3, 4, 1, 'R'},
};

constexpr int kBatterCount = sizeof kBatters / sizeof kBatters[0];
constexpr int kPitcherCount = sizeof kPitchers / sizeof kPitchers[0];
static_assert(kBatterCount + kPitcherCount == kDeadBallPlayersPerClub);

// A club's men: the league's outline, or one of the shapes below.
struct Roster {
    std::vector<Batter> batters;
    std::vector<Pitcher> pitchers;
};

Roster Outline() { return {{std::begin(kBatters), std::end(kBatters)}, {std::begin(kPitchers), std::end(kPitchers)}}; }

// A pitcher's line of so many games, starts, finished starts and thirds of
// an inning, allowing what the outline's first starter allowed an inning.
Pitcher PitcherOf(int games, int starts, int complete, int thirds, char throws) {
    const Pitcher& w = kPitchers[0];
    auto per = [&](int count) { return static_cast<int>(std::lround(1.0 * count * thirds / w.thirds)); };
    const int atBats = std::max(2, per(w.atBats));
    return {games, starts, complete, complete / 8, 0, thirds, per(w.hits), per(w.earnedRuns), per(w.homeRuns),
            per(w.walks), per(w.strikeouts), atBats, per(w.hitsAtBat), throws};
}

// The shapes of the clubs whose real seasons used their men unevenly.
Roster ShapeOf(int club) {
    Roster r = Outline();
    switch (club) {
        case 0:
            // Three starters and a spare arm: the three start all but one of
            // the club's games, two relievers pitch a few innings.
            r.pitchers = {PitcherOf(48, 46, 41, 1215, 'R'), PitcherOf(49, 47, 42, 1245, 'L'),
                          PitcherOf(48, 46, 40, 1200, 'R'), PitcherOf(14, 0, 0, 90, 'R'),
                          PitcherOf(12, 0, 0, 75, 'L'), kPitchers[5]};
            break;
        case 1:
            // A starter who finished exactly half of his starts and one who
            // finished a third.
            r.pitchers[3] = PitcherOf(24, 18, 9, 405, 'R');
            r.pitchers[4] = PitcherOf(28, 15, 5, 360, 'L');
            r.pitchers[5] = PitcherOf(5, 2, 0, 45, 'R');
            break;
        case 2:
            // A first baseman of 140 games, and a man of three at-bats and a
            // home run there.
            r.batters[1].games = 140;
            r.batters[1].field.games = 140;
            r.batters.push_back({'1', 2, 3, 1, 2, 0, 0, 1, 0, 0, 0, 0, 0, {"1B", 1, 9, 0, 0, 1}, {}});
            break;
        case 3:
            // No regular in left or right field: four men of part of a
            // season there, two of them of few at-bats and many home runs.
            r.batters[5] = {'L', 80, 290, 42, 84, 11, 6, 6, 24, 14, 2, 12, 4, {"LF", 78, 150, 9, 9, 2}, {}};
            r.batters[7] = {'R', 100, 360, 50, 102, 14, 6, 6, 28, 20, 3, 12, 6, {"RF", 96, 180, 12, 10, 2}, {}};
            r.batters.push_back({'L', 52, 160, 22, 45, 6, 3, 6, 14, 12, 1, 5, 2, {"LF", 48, 90, 5, 5, 1}, {}});
            r.batters.push_back({'R', 24, 45, 8, 14, 2, 1, 5, 4, 6, 0, 1, 1, {"RF", 18, 30, 2, 2, 0}, {}});
            break;
        case 4:
            // Relievers who finished the games their starters did not, as
            // the clubs of 1902 did: about as many games in relief as
            // starts left unfinished, each of four innings, and a starter's
            // unfinished start of four; a reliever of twelve such games.
            r.pitchers = {PitcherOf(40, 37, 31, 945, 'R'), PitcherOf(39, 36, 30, 918, 'L'),
                          PitcherOf(39, 36, 30, 918, 'R'), PitcherOf(34, 30, 24, 768, 'L'),
                          PitcherOf(12, 0, 0, 144, 'R'), kPitchers[5]};
            break;
        case 5:
            // An outfielder who ran on most of his times on first, and a
            // first baseman who stole twice all season.
            r.batters[6].steals = 65;
            r.batters[1].steals = 2;
            break;
        default:
            break;
    }
    return r;
}

const char* const kFirstNames[] = {"Abner", "Amos",   "Barney", "Burt",  "Cal",    "Clem",  "Dell",   "Elmer",
                                   "Ezra",  "Ferd",   "Floyd",  "Gus",   "Hiram",  "Horace", "Ike",   "Irv",
                                   "Jake",  "Jonas",  "Lew",    "Luther", "Milo",  "Moses", "Ned",    "Orville",
                                   "Otis",  "Percy",  "Rube",   "Silas", "Tully",  "Virgil", "Wilbur", "Zeke"};
const char* const kLastNames[] = {"Abernook",   "Ashdown",     "Birtwhistle", "Bramwell",   "Cotterill", "Dimmock",
                                  "Dunstable",  "Elderkin",    "Entwistle",   "Fothergill", "Frobisher", "Gathercole",
                                  "Greenhalgh", "Haslam",      "Hollingworth", "Ingleby",   "Jessamy",   "Kettlewell",
                                  "Lathbury",   "Mottram",     "Nethercott",  "Oxenford",   "Pennicott", "Quarrington",
                                  "Rushworth",  "Scarisbrick", "Thackwray",   "Uttley",     "Vosper",    "Wetherall",
                                  "Yelverton",  "Ormerod"};
static_assert(sizeof kFirstNames / sizeof kFirstNames[0] == 32 && sizeof kLastNames / sizeof kLastNames[0] == 32);

int Scaled(int count, double factor) { return static_cast<int>(std::lround(count * factor)); }

class Writer {
public:
    Writer(CDatabaseFiles& files, CDeadBallSeason& given, bool caughtCounted)
        : m_files(files), m_given(given), m_caughtCounted(caughtCounted) {}

    void WriteClub(const Club& club, const Roster& roster) {
        m_club = club.code;
        for (const Batter& b : roster.batters) WriteBatter(club, b);
        // The club's wins and losses go to its pitchers by their starts, a
        // relief decision counted for every four games in relief.
        const int games = kDeadBallGames;
        int winsLeft = club.wins, lossesLeft = games - club.wins, decisionsLeft = 0;
        for (const Pitcher& p : roster.pitchers) decisionsLeft += Decisions(p);
        for (const Pitcher& p : roster.pitchers) {
            const int decisions = Decisions(p);
            const int wins = decisionsLeft > 0 ? static_cast<int>(std::lround(1.0 * winsLeft * decisions / decisionsLeft)) : 0;
            const int losses = std::min(decisions - wins, lossesLeft);
            winsLeft -= wins;
            lossesLeft -= losses;
            decisionsLeft -= decisions;
            WritePitcher(club, p, wins, losses);
        }
    }

private:
    static int Decisions(const Pitcher& p) { return p.starts + (p.games - p.starts) / 4; }

    // A new man of the club: his master line; his ID.
    std::string NewPlayer(char bats, char throws) {
        ++m_serial;
        const CInventedPlayer player = InventedPlayer(kFirstNames, kLastNames, m_serial);
        const int birthYear = 1866 + (m_serial * 7) % 14;
        WriteMasterLine(m_files.master, player, std::string(1, bats), std::string(1, throws), 1 + (m_serial * 5) % 12,
                        1 + (m_serial * 11) % 28, birthYear, std::min(kDeadBallYear, birthYear + 21 + m_serial % 4));
        return player.id;
    }

    std::string LineStart(const std::string& id) const {
        return "1," + id + "," + std::to_string(kDeadBallYear) + "," + m_club + ",N,";
    }

    void WriteBattingLine(const std::string& id, int games, int atBats, int runs, int hits, int doubles, int triples,
                          int homeRuns, int walks, int strikeouts, int hitByPitch, int steals, int sacrifices,
                          char letter) {
        // No sacrifice flies or intentional walks were kept, and caught
        // stealing only where counted.
        const int caught = 3 * steals / 4;
        m_files.batting << LineStart(id) << games << "," << atBats << "," << runs << "," << hits << ","
                        << hits + doubles + 2 * triples + 3 * homeRuns << "," << doubles << "," << triples << ","
                        << homeRuns << "," << runs * 9 / 10 << "," << sacrifices << ",," << steals << ","
                        << (m_caughtCounted ? std::to_string(caught) : "") << "," << walks << ",," << hitByPitch << ","
                        << strikeouts << "," << letter << "\r\n";
        m_given.runs += runs;
        m_given.atBats += atBats;
        m_given.hits += hits;
        m_given.steals += steals;
        if (m_caughtCounted) m_given.caught += caught;
    }

    void WriteFielding(const std::string& id, const Fielding& f, double factor) {
        const int errors = Scaled(f.errors, factor);
        m_files.fielding << "1," << id << "," << f.position << "," << kDeadBallYear << "," << m_club << ",N," << f.games
                         << "," << f.putouts << "," << f.assists << "," << errors << "," << f.doublePlays << "\r\n";
        m_given.mostErrors = std::max(m_given.mostErrors, errors);
    }

    void WriteBatter(const Club& club, const Batter& b) {
        const char hands[] = {'R', 'L', 'R', 'B'};
        const std::string id = NewPlayer(hands[m_serial % 4], 'R');
        const double o = club.offence;
        WriteBattingLine(id, b.games, b.atBats, Scaled(b.runs, o), Scaled(b.hits, o), Scaled(b.doubles, o),
                         Scaled(b.triples, o), Scaled(b.homeRuns, o), Scaled(b.walks, o), b.strikeouts, b.hitByPitch,
                         b.steals, b.sacrifices, b.letter);
        WriteFielding(id, b.field, club.fielding);
        if (b.other.position) WriteFielding(id, b.other, club.fielding);
    }

    void WritePitcher(const Club& club, const Pitcher& p, int wins, int losses) {
        const std::string id = NewPlayer(p.throws, p.throws);
        const int hits = p.hitsAtBat;
        WriteBattingLine(id, p.games, p.atBats, hits / 2, hits, hits / 8, hits / 20, 0, p.atBats / 25, p.atBats / 6, 0, 0,
                         p.atBats / 12, 'P');
        const double f = club.pitching;
        const int earnedRuns = Scaled(p.earnedRuns, f), walks = Scaled(p.walks, f), homeRuns = Scaled(p.homeRuns, f);
        m_files.pitching << LineStart(id) << wins << "," << losses << "," << p.games << "," << p.starts << ","
                         << p.complete << "," << p.shutouts << "," << p.saves << "," << InningsText(p.thirds) << ","
                         << Scaled(p.hits, f) << "," << earnedRuns << "," << homeRuns << "," << walks << ","
                         << p.strikeouts << "\r\n";
        WriteFielding(id, {"P", p.games, p.games / 4 + 2, p.games * 2, p.games / 10 + 1, 1}, club.fielding);
        m_given.teamGames += p.starts;
        m_given.outs += p.thirds;
        m_given.earnedRuns += earnedRuns;
        m_given.walks += walks;
        m_given.homeRuns += homeRuns;
        m_given.completeGames += p.complete;
        m_given.reliefs += p.games - p.starts;
        if (p.thirds < 60) m_given.smallSeasonOuts += p.thirds;
        if (p.thirds >= 600) m_given.workhorseOuts += p.thirds;
    }

    CDatabaseFiles& m_files;
    CDeadBallSeason& m_given;
    bool m_caughtCounted;
    std::string m_club;
    int m_serial = 0;
};

}  // namespace

bool WriteDeadBallDatabase(const std::string& folder, CDeadBallSeason* given, bool shapes, bool caughtCounted) {
    CDatabaseFiles files;
    if (!files.Open(folder)) return false;
    CDeadBallSeason sums;
    Writer writer(files, sums, caughtCounted);
    for (int k = 0; k < kDeadBallClubs; ++k) writer.WriteClub(kClubs[k], shapes ? ShapeOf(k) : Outline());
    if (given) *given = sums;
    return files.Close();
}
