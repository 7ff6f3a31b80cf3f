#pragma once

#include <string>

// An invented statistics database in the shape of a dead-ball season: the
// eight National League clubs of 1900 (the year's one major league), each
// with twelve batters and six pitchers. Three starters a club pitch three
// quarters of its innings and finish most of their starts; a spare arm
// pitches a dozen innings in four games; most outfielders carry the batting
// file's left or right field letter and field as the general outfield; a
// shortstop of ten games fields badly on a few dozen chances. The league hits
// and pitches near the real figures of its year. No real player is in it.

constexpr int kDeadBallYear = 1900;
constexpr int kDeadBallClubs = 8;
constexpr int kDeadBallPlayersPerClub = 18;
// The games each club plays: what a schedule of the season should give.
constexpr int kDeadBallGames = 140;

// What the database's lines add up to.
struct CDeadBallSeason {
    long long teamGames = 0;                                    // starts
    long long runs = 0, atBats = 0, hits = 0;                   // batting
    long long outs = 0, earnedRuns = 0, walks = 0, homeRuns = 0; // pitching
    long long completeGames = 0;
    long long reliefs = 0;          // games pitched less starts
    long long smallSeasonOuts = 0;  // pitched by men of under 20 innings
    long long workhorseOuts = 0;    // pitched by men of 200 innings or more
    int mostErrors = 0;             // by one player at one position
    long long steals = 0, caught = 0;  // of the runners; caught 0 where no count was kept

    double RunsPerGame() const { return teamGames > 0 ? static_cast<double>(runs) / teamGames : 0; }
    double Average() const { return atBats > 0 ? static_cast<double>(hits) / atBats : 0; }
    double Per9(long long count) const { return outs > 0 ? count * 27.0 / outs : 0; }
    double Era() const { return Per9(earnedRuns); }
    double CompleteGameShare() const { return teamGames > 0 ? static_cast<double>(completeGames) / teamGames : 0; }
    double ReliefsAGame() const { return teamGames > 0 ? static_cast<double>(reliefs) / teamGames : 0; }
    double SmallSeasonShare() const { return outs > 0 ? static_cast<double>(smallSeasonOuts) / outs : 0; }
    double WorkhorseShare() const { return outs > 0 ? static_cast<double>(workhorseOuts) / outs : 0; }
};

// Writes the four files into folder, which must exist (the same bytes every
// time); given, when not null, receives what they add up to. With shapes,
// six clubs used their men as a fan of a real year would know them: Boston
// had three starters and a spare arm; Brooklyn a starter who finished half
// of his starts and one who finished a third; Chicago a first baseman of 140
// games beside a man of three at-bats and a home run; Cincinnati no regular
// in left or right field, but four men of part of a season there, one of 45
// at-bats and five home runs; New York relievers who finished the games its
// starters did not, four innings an outing; Philadelphia an outfielder of
// 65 steals and a first baseman of two.
// With caughtCounted, the batting lines keep the runners caught as the
// later years do: three for every four steals, as often as the runners of
// 1912's American League were; without it they keep none, as 1900's did.
bool WriteDeadBallDatabase(const std::string& folder, CDeadBallSeason* given = nullptr, bool shapes = false,
                           bool caughtCounted = false);
