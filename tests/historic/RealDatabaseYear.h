#pragma once

// One year of a statistics database on disk, read straight from its four
// files for the measures that set a replayed season beside the real one:
// each man's lines of the year summed by club, the leagues' sums and each
// club's wins and losses. The game reads the same files through its own
// importer; this reading stays apart from it, so that the measure checks the
// import rather than repeating it.

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

// A man's lines of the year with one club (two stints with the same club
// add up).
struct RealStint {
    std::string team, league;
    // Batting.
    bool batted = false;
    int games = 0, atBats = 0, runs = 0, hits = 0, homeRuns = 0, intentionalWalks = 0;
    int sacrificeHits = 0;
    int stolenBases = 0, caughtStealing = 0;  // caught 0 where no count was kept
    int battingWalks = 0;
    int doubles = 0, triples = 0, hitByPitch = 0, sacrificeFlies = 0;  // 0 where no count was kept
    char letter = 0;  // the position letter of his first batting line with the club; 0 none
    // Pitching.
    int pitchingGames = 0, starts = 0, complete = 0, outs = 0, earnedRuns = 0, walks = 0, homeRunsAllowed = 0, wins = 0,
        losses = 0;
    int hitsAllowed = 0, strikeouts = 0;
    int saves = 0;
    // Fielding: games by position 1 P .. 9 RF; a line for the whole
    // outfield counts in centre field, as the game's reader takes it.
    int fieldingGames[10] = {};
    int errors = 0;  // at every position
    int errorsAt[10] = {};  // by position, as the games
    int assistsAt[10] = {};  // by position, as the games
    int doublePlays = 0;     // every position's, each man of a play counted

    double Innings() const { return outs / 3.0; }
    void Add(const RealStint& other) {
        batted = batted || other.batted;
        games += other.games;
        atBats += other.atBats;
        runs += other.runs;
        hits += other.hits;
        homeRuns += other.homeRuns;
        intentionalWalks += other.intentionalWalks;
        sacrificeHits += other.sacrificeHits;
        stolenBases += other.stolenBases;
        caughtStealing += other.caughtStealing;
        battingWalks += other.battingWalks;
        doubles += other.doubles;
        triples += other.triples;
        hitByPitch += other.hitByPitch;
        sacrificeFlies += other.sacrificeFlies;
        if (!letter) letter = other.letter;
        pitchingGames += other.pitchingGames;
        starts += other.starts;
        complete += other.complete;
        outs += other.outs;
        earnedRuns += other.earnedRuns;
        walks += other.walks;
        homeRunsAllowed += other.homeRunsAllowed;
        hitsAllowed += other.hitsAllowed;
        strikeouts += other.strikeouts;
        wins += other.wins;
        losses += other.losses;
        saves += other.saves;
        for (int p = 0; p < 10; ++p) fieldingGames[p] += other.fieldingGames[p];
        errors += other.errors;
        for (int p = 0; p < 10; ++p) errorsAt[p] += other.errorsAt[p];
        for (int p = 0; p < 10; ++p) assistsAt[p] += other.assistsAt[p];
        doublePlays += other.doublePlays;
    }
};

// A man with a batting or pitching line of the year.
struct RealMan {
    std::string id, lastName, firstName;
    int birthYear = 0, birthMonth = 0, birthDay = 0;
    bool inMaster = false;
    // His clubs in the order of his lines: batting lines first, then
    // pitching, as the import meets them; the first is the club the import
    // places him with.
    std::vector<RealStint> clubs;

    const RealStint* With(const std::string& team, const std::string& league) const {
        for (const RealStint& s : clubs)
            if (s.team == team && s.league == league) return &s;
        return nullptr;
    }
    RealStint Total() const {
        RealStint total;
        for (const RealStint& s : clubs) total.Add(s);
        return total;
    }
    std::string Name() const { return firstName + " " + lastName; }
};

// What a league's lines add up to.
struct RealSums {
    long long runs = 0, atBats = 0, hits = 0, homeRuns = 0;  // batting
    long long pitchersAtBats = 0;                            // of lines whose position letter is the pitcher's
    long long starts = 0, complete = 0, outs = 0, earnedRuns = 0, walks = 0, homeRunsAllowed = 0;  // pitching
    long long errors = 0;                                                                          // fielding
    long long pitchersAssists = 0, outfieldAssists = 0;  // fielding
    long long doublePlays = 0;  // fielding: every position's, each man of a play counted
    long long intentionalWalks = 0;  // allowed; the databases of the dead-ball era keep none
    long long sacrificeHits = 0;     // batting
    long long sacrificeFlies = 0;    // batting; none where no count was kept
    long long doublePlaysGroundedInto = 0;  // batting; the databases keep none, the game does
    long long stolenBases = 0;       // batting
    long long caughtStealing = 0;    // batting; none where no count was kept
};

class RealDatabaseYear {
public:
    // Reads the year's lines from the folder; false with the reason when a
    // file cannot be opened.
    bool Read(const std::string& folder, int year, std::string* error) {
        m_year = year;
        m_men.clear();
        m_index.clear();
        std::vector<std::string> fields;
        // Batting: stint,playerID,yearID,teamID,lgID,G,AB,R,H,TB,2B,3B,HR,...,POS
        if (!ForEachLine(folder + "/batting.csv", error, [&](const std::string& line) {
                Split(line, fields);
                if (fields.size() < 18 || Int(fields[2]) != year) return;
                RealStint& s = StintOf(fields[1], fields[3], fields[4]);
                if (!s.batted && fields.size() > 22 && !fields[22].empty()) s.letter = fields[22][0];
                s.batted = true;
                s.games += Int(fields[5]);
                s.atBats += Int(fields[6]);
                s.runs += Int(fields[7]);
                s.hits += Int(fields[8]);
                s.homeRuns += Int(fields[12]);
                s.doubles += Int(fields[10]);
                s.triples += Int(fields[11]);
                s.sacrificeFlies += Int(fields[15]);
                if (fields.size() > 20) s.hitByPitch += Int(fields[20]);
                if (fields.size() > 19) s.intentionalWalks += Int(fields[19]);
                s.sacrificeHits += Int(fields[14]);
                s.stolenBases += Int(fields[16]);
                s.caughtStealing += Int(fields[17]);
                if (fields.size() > 18) s.battingWalks += Int(fields[18]);
            }))
            return false;
        // Pitching: stint,playerID,yearID,teamID,lgID,W,L,G,GS,CG,SHO,SV,IP,H,ER,HR,BB,SO
        if (!ForEachLine(folder + "/pitching.csv", error, [&](const std::string& line) {
                Split(line, fields);
                if (fields.size() < 17 || Int(fields[2]) != year) return;
                RealStint& s = StintOf(fields[1], fields[3], fields[4]);
                const int outs = static_cast<int>(std::lround(3 * std::atof(fields[12].c_str())));
                s.wins += Int(fields[5]);
                s.losses += Int(fields[6]);
                s.saves += Int(fields[11]);
                s.pitchingGames += Int(fields[7]);
                s.starts += Int(fields[8]);
                s.complete += Int(fields[9]);
                s.outs += outs;
                s.hitsAllowed += Int(fields[13]);
                s.earnedRuns += Int(fields[14]);
                s.homeRunsAllowed += Int(fields[15]);
                s.walks += Int(fields[16]);
                if (fields.size() > 17) s.strikeouts += Int(fields[17]);
            }))
            return false;
        // Fielding: stint,playerID,POS,yearID,teamID,lgID,G,PO,A,E,...; only men
        // who batted or pitched are men of the year.
        static const std::pair<const char*, int> kPositions[] = {{"P", 1},  {"C", 2},  {"1B", 3}, {"2B", 4}, {"3B", 5},
                                                                 {"SS", 6}, {"LF", 7}, {"CF", 8}, {"RF", 9}, {"OF", 8}};
        if (!ForEachLine(folder + "/fielding.csv", error, [&](const std::string& line) {
                Split(line, fields);
                if (fields.size() < 7 || Int(fields[3]) != year) return;
                const auto man = m_index.find(Lower(fields[1]));
                if (man == m_index.end()) return;
                RealStint& s = StintOf(fields[1], fields[4], fields[5]);
                if (fields.size() > 9) s.errors += Int(fields[9]);
                if (fields.size() > 10) s.doublePlays += Int(fields[10]);
                for (const auto& [code, position] : kPositions)
                    if (fields[2] == code) {
                        s.fieldingGames[position] += Int(fields[6]);
                        if (fields.size() > 8) s.assistsAt[position] += Int(fields[8]);
                        if (fields.size() > 9) s.errorsAt[position] += Int(fields[9]);
                        return;
                    }
            }))
            return false;
        // Master: playerID,nameLast,nameFirst,bats,throws,birthMonth,birthDay,birthYear,firstYear
        return ForEachLine(folder + "/master.csv", error, [&](const std::string& line) {
            Split(line, fields);
            if (fields.size() < 8) return;
            const auto man = m_index.find(Lower(fields[0]));
            if (man == m_index.end() || m_men[man->second].inMaster) return;
            RealMan& m = m_men[man->second];
            m.inMaster = true;
            m.lastName = fields[1];
            m.firstName = fields[2];
            m.birthMonth = Int(fields[5]);
            m.birthDay = Int(fields[6]);
            m.birthYear = Int(fields[7]);
        });
    }

    int Year() const { return m_year; }
    const std::vector<RealMan>& Men() const { return m_men; }
    // The sums of a league code's lines ("A", "N"); those of every league
    // for an empty code.
    RealSums Sums(const std::string& league) const {
        RealSums all;
        for (const RealMan& m : m_men)
            for (const RealStint& s : m.clubs) {
                if (!league.empty() && s.league != league) continue;
                all.runs += s.runs;
                all.atBats += s.atBats;
                all.hits += s.hits;
                all.homeRuns += s.homeRuns;
                if (s.letter == 'P') all.pitchersAtBats += s.atBats;
                all.starts += s.starts;
                all.complete += s.complete;
                all.outs += s.outs;
                all.earnedRuns += s.earnedRuns;
                all.walks += s.walks;
                all.homeRunsAllowed += s.homeRunsAllowed;
                all.errors += s.errors;
                all.pitchersAssists += s.assistsAt[1];
                all.outfieldAssists += s.assistsAt[7] + s.assistsAt[8] + s.assistsAt[9];
                all.doublePlays += s.doublePlays;
                all.intentionalWalks += s.intentionalWalks;
                all.sacrificeHits += s.sacrificeHits;
                all.sacrificeFlies += s.sacrificeFlies;
                all.stolenBases += s.stolenBases;
                all.caughtStealing += s.caughtStealing;
            }
        return all;
    }
    // A club's wins and losses: its pitchers' decisions.
    std::pair<int, int> WonLost(const std::string& team, const std::string& league) const {
        std::pair<int, int> record;
        for (const RealMan& m : m_men)
            if (const RealStint* s = m.With(team, league)) {
                record.first += s->wins;
                record.second += s->losses;
            }
        return record;
    }

private:
    template <class Each>
    static bool ForEachLine(const std::string& path, std::string* error, Each each) {
        std::ifstream in(path);
        if (!in) {
            if (error) *error = "cannot open " + path;
            return false;
        }
        std::string line;
        std::getline(in, line);  // the header
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.empty()) break;
            each(line);
        }
        return true;
    }
    static void Split(const std::string& line, std::vector<std::string>& fields) {
        fields.clear();
        size_t start = 0;
        for (;;) {
            const size_t comma = line.find(',', start);
            std::string field = line.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
            if (field.size() > 1 && field.front() == '"' && field.back() == '"')
                field = field.substr(1, field.size() - 2);
            fields.push_back(field);
            if (comma == std::string::npos) return;
            start = comma + 1;
        }
    }
    static int Int(const std::string& field) { return std::atoi(field.c_str()); }
    static std::string Lower(std::string text) {
        for (char& c : text)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
        return text;
    }
    RealStint& StintOf(const std::string& id, const std::string& team, const std::string& league) {
        const std::string key = Lower(id);
        auto found = m_index.find(key);
        if (found == m_index.end()) {
            found = m_index.emplace(key, m_men.size()).first;
            m_men.push_back(RealMan{});
            m_men.back().id = id;
        }
        RealMan& man = m_men[found->second];
        for (RealStint& s : man.clubs)
            if (s.team == team && s.league == league) return s;
        man.clubs.push_back(RealStint{});
        man.clubs.back().team = team;
        man.clubs.back().league = league;
        return man.clubs.back();
    }

    int m_year = 0;
    std::vector<RealMan> m_men;
    std::map<std::string, size_t> m_index;  // lower-cased ID to its man
};
