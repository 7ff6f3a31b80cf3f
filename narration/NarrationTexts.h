#pragma once

// The announcer's fixed phrases, one table per choice, in the order of the draw
// that picks them (entry 0 for RandomInt 1, or for the first heads of a chain).
// "{}" marks where a name or a number goes. Spelling, grave accents and blanks
// are the broadcast's own and must stay exactly as they are.
namespace narration {

// ---- Name forms and the pitch ------------------------------------------
inline constexpr const char* kExclamations[5] = {"Holy Cow !!", "WOW !", "My, oh my !", "Unbelievable !", "Oh Man !"};

// The first heads of up to four coins; the last entry on the fourth tails.
// Entries 0, 2 and 4 begin with the batter's name form.
inline constexpr const char* kSwingLines[5] = {"{} swings ...", "swung on ...", "{} swings ...", "a swing ...",
                                               "{} swings at it..."};

// Pitch forms 3 to 7: the count, then the batter or the pitcher, in line order.
inline constexpr const char* kPitchForms[5] = {
    "The {} pitch ...",                // 3 count
    "Here is the {} pitch to {} ...",  // 4 count, {batter}
    "The {} pitch to {} ...",          // 5 count, {batter}
    "The {} from {} ...",              // 6 count, {pitcher}
    "{} waits for the {} pitch ...",   // 7 {batter}, count
};

// Where the called third strike was, by RandomInt(100) - 1 up to each bound.
struct CalledStrikePlace {
    int upTo;
    const char* line;
    bool corner;  // takes the "he sends a strike " prefix on the opening heads
};
inline constexpr CalledStrikePlace kCalledStrikePlaces[11] = {
    {19, "on the outside corner ...", true},  {39, "he paints the outside corner ...", false},
    {49, "on the inside corner ...", true},   {59, "he paints the inside corner ...", false},
    {64, "a low-inside strike ...", false},   {69, "a low-outside strike ...", false},
    {74, "a high-inside strike ...", false},  {79, "a high-outside strike ...", false},
    {85, "down the middle ...", false},       {92, "right down the pipe ...", false},
    {99, "right in there ...", false},
};

// Looking: entry 3 names the pitcher, the others the batter (all name forms).
inline constexpr const char* kLookingStrikeouts[6] = {
    "{} goes down looking ...",         "and {} strikes out looking ...",    "and {} is rung up ...",
    "and {} strikes him out looking ...", "and {} heads back to the dugout ...", "{} was fooled by that pitch ...",
};

// Swinging, after the subject ("he " or the batter's name form and a blank).
inline constexpr const char* kSwingAndMiss[4] = {"{}swings and misses !", "{}misses the offering !",
                                                 "{}swings too early.", "{}swings too late."};
inline constexpr const char* kCheckedSwings[3][2] = {
    {"{}tries to hold up ...", "but the ump says he went around."},
    {"{}checks his swing ...", "but the ump says he went to far."},
    {"{}checks his swing ...", "but he went around."},
};
// Joiner first; entry 3 names the pitcher by last name, entry 4 by name form.
inline constexpr const char* kSwingingStrikeouts[5] = {"{}{} goes down swinging ...", "{}{} strikes out ...",
                                                       "{}{} is fanned ...", "{}{} strikes him out ...",
                                                       "{}{} gets the K ..."};

// The pitcher's strikeouts today: {pitcher} and N; N and {pitcher}; full name and N.
inline constexpr const char* kStrikeoutCounts[3] = {"{} has struck out {} today.", "That`s K number {} for {}.",
                                                    "{} has fanned {} men today."};

// ---- Ground-ball pieces --------------------------------------------------
// A chain of words: the first heads decides, the last entry on the last tails.
// One entry is said without a coin; two are a heads/tails pair.
struct WordChain {
    int count;
    const char* words[5];
};

// By contact kind 0..10 (kind 11 depends on the fielder and has its own rule).
inline constexpr WordChain kGroundContact[11] = {
    {5, {"here`s a groundball ...", "ground ball ...", "he hits it on the ground ...", "a bouncing ball ...",
         "here's a tapper ..."}},
    {3, {"it`s a ground ball ...", "a one-hopper ...", "a two-hopper ..."}},
    {2, {"hit on the ground ...", "he hits it on the ground ..."}},
    {2, {"grounded ...", "a bouncer ..."}},
    {1, {"hit hard on the ground ..."}},
    {2, {"grounded hard ...", "it is a hard grounder ..."}},
    {2, {"sharp grounder ...", "hot grounder ..."}},
    {1, {"hot smash on the ground ..."}},
    {2, {"slow bouncer ...", "it`s bounced slowly ..."}},
    {2, {"grounded weakly ...", "a weak ground ball ..."}},
    {1, {"high chopper ..."}},
};
inline constexpr const char* kDribbler = "a dribbler ...";
inline constexpr const char* kSlowRoller = "slow roller ...";
inline constexpr const char* kOddRollers[2] = {"checked-swing roller ...", "a brocken-bat grounder ..."};

// Direction of a ground ball by zone 1..9 (entry 0 unused; zone 5 has its own rule).
inline constexpr WordChain kGroundDirections[10] = {
    {0, {}},
    {2, {"down the third-base line ...", "toward the bag at third ..."}},
    {2, {"to third ...", "to the left side ..."}},
    {3, {"between third and short...", "to the hole in left ...", "into the hole, left side ..."}},
    {2, {"to short ...", "to the left side ..."}},
    {0, {}},
    {2, {"to second ...", "to the right side ..."}},
    {3, {"between first and second ...", "to the hole in right ...", "into the hole, right side ..."}},
    {2, {"to first ...", "to the right side ..."}},
    {2, {"down the first-base line ...", "toward the bag at first ..."}},
};
inline constexpr WordChain kMoundDirections = {3, {"to the mound ...", "left side of the mound ...",
                                                   "right side of the mound ..."}};
inline constexpr const char* kPlateDirection = "in front of the plate ...";
inline constexpr const char* kMiddleDirections[4] = {"up the middle ...", "straight up the middle ...",
                                                     "toward the bag at second ...", "back up the middle ..."};

// The chance for the fielder F, by C 0..10; " ..." follows.
inline constexpr const char* kChanceLines[11] = {
    "routine chance for {}", "{} will have a play",  "no problem for {}",          "easy play for {}",
    "{} has an easy chance", "{} should make the play", "a difficult task for {}", "tough chance for {}",
    "a difficult play for {}", "there is a tough play for {}", "that`s trouble for {}",
};
inline constexpr const char* kDiveMisses[3] = {"but he did not get it ...", "but he has no play ...",
                                               "it's out of his reach ..."};

inline constexpr const char* kComingIn[5] = {"{} comes in fast ...", "{} comes in ...", "{} charges it ...",
                                             "{} goes for it ...", "coming in is {} ..."};
inline constexpr const char* kFieldsIt[8] = {"he fields it ...", "he picks it up ...",     "he has it ...",
                                             "he takes it ...",  "he gloves it ...",       "he fields it cleanly ...",
                                             "he is up with it ...", "he takes it in ..."};

// T 0..7; entry 7 names the first baseman by name form.
inline constexpr const char* kThrowsToFirst[8] = {"the throw to first ...", "and he throws to first ...",
                                                  "fires the ball to first ...", "easy throw to first ...",
                                                  "throws to first ...",  "hard throw to first ...",
                                                  "over to first ...",    "over to {} ..."};
inline constexpr const char* kThrowsToSecond[5] = {"the throw to second ...", "and he flips the ball to second ...",
                                                   "easy throw to second ...", "throws to second ...",
                                                   "over to second ..."};

// The batter at first on an ordinary play, by O 0..4; entries 1, 3 and 4 use
// the name form, 0 and 2 the last name.
inline constexpr const char* kOutsAtFirst[5] = {"and {} is out at first.", "and {} is retired.",
                                                "and {} is out by a couple of steps.", "retiring {}.",
                                                "{} is retired at first."};
inline constexpr bool kOutsAtFirstNameForm[5] = {false, true, false, true, true};

// ---- Ground-ball plays ---------------------------------------------------
inline constexpr const char* kDoublePlayChances[4] = {"could be a double play ...", "a chance for two here ...",
                                                      "maybe a double play ...", "they might get two here ..."};
inline constexpr const char* kRunnerHeld[3] = {"and he looks the runner back to second ...",
                                               "he looks over to second,forcing the runner back ...",
                                               "{} looks the runner back to second ..."};
// Entry 0 takes the full name, 3 and 4 the name form.
inline constexpr const char* kNicePlays[5] = {"That was a nice play by {} !!", "Nice play !", "Outstanding play !",
                                              "Good glovework by {}.", "{} made a good play there."};

// ---- Balls in the air ----------------------------------------------------
// By contact kind 0..9: heads, then tails-heads, then tails-tails.
inline constexpr WordChain kFlyContact[10] = {
    {2, {"hit in the air ...", "this one`s lifted ..."}},
    {2, {"fly ball ...", "here is a flyball ..."}},
    {3, {"hit hard ...", "it`s ripped ...", "there's a shot ..."}},
    {2, {"well hit ...", "this one`s pretty well hit ..."}},
    {3, {"HIGH fly ball ...", "it`s skied ...", "here's a very high flyball ..."}},
    {0, {}},
    {2, {"lazy fly ball ...", "a little flyball ..."}},
    {3, {"hit softly ...", "a looping liner ...", "it's a little looper ..."}},
    {1, {"popped up ..."}},
    {3, {"line drive ...", "it`s lined ...", "here's a line-shot ..."}},
};
inline constexpr const char* kEasyPopUp = "an easy pop-up ...";
inline constexpr const char* kEasyFly = "easy fly ball ...";

inline constexpr const char* kDepthWords[4] = {" ", " short ", " shallow ", " deep "};
// By zone 1..9 (entry 0 unused); "{}" is the depth word.
inline constexpr const char* kFlyDirections[10] = {
    "",
    "down the left field line ...",
    "to{}left field...",
    "to{}left-center ...",
    "to{}center field ...",
    "to{}right-center ...",
    "to{}right field ...",
    "down the right field line ...",
    "to the gap in left-center ...",
    "to the gap in right-center ...",
};

inline constexpr const char* kGoingBackDeep[4] = {" is going back a bit...", " retreats easily ...",
                                                  " steps back ...", " moves back ..."};
inline constexpr const char* kRoutineCatchSpots[5] = {"{} is there ...", "{} is right there ...",
                                                      "{} will be there ...", nullptr, "{} has a routine chance ..."};
inline constexpr const char* kRacingBack[3] = {" is going back ...", " goes back ...", " races back ..."};
inline constexpr const char* kRunningFor[6] = {"{} is after it ...",  "{} is on the run ...",     "{} is in pursuit ...",
                                               "{} goes for it ...",  "{} has a bead on it ...", "here comes {} ..."};
inline constexpr const char* kAlsoCalling[4] = {"also on the move is {} ...", "{} is also going for it ...",
                                                "{} has an eye on it too ...", "also calling for it is {} ..."};
inline constexpr const char* kHardChases[4] = {"{} has to hurry ...", "a long run for {} ...",
                                               "that`s trouble for {} ...", "very tough play for {} ..."};
inline constexpr const char* kRoutineCatches[7] = {"he puts it away.", "and he makes the catch.", "he has it.",
                                                   "and he grabs it.", "and he has it.", "he makes the catch.",
                                                   "and he grabs it."};
inline constexpr const char* kAtTheWall[4] = {"{} is at the track ...", "{} is near the wall ...",  // 1 name form, 0 and 3 last name
                                              "he is at the wall ...", "{} is at the warning track ..."};
inline constexpr const char* kInfieldLinerSpots[10] = {"", "over the bag at third ...", "", "between third and short ...",
                                                       "", "up the middle ...", "", "between first and second ...",
                                                       "", "over the bag at first ..."};

// ---- Errors, close plays, runner advances --------------------------------
inline constexpr const char* kClosePlays[5] = {"close play ...", "OHH, a very close play ...",
                                               "here is a close call ...", "it'll be close ...",
                                               "REAL close call ..."};
inline constexpr const char* kFumbles[4] = {"he bobbles it !", "he cannot handle it !!",
                                            "but he could not get the glove on it !", "he has it ... but he drops it !!"};
inline constexpr const char* kRunnerAdvances[3] = {"{} goes to second.", "{} goes to third.", "{} scores."};

// ---- Hits ------------------------------------------------------------------
inline constexpr const char* kBaseHits[4] = {"there is a base-hit ...", "it`s a base-hit ...", "there`s a single ...",
                                             "here is a single ..."};
inline constexpr const char* kPastTheFielder[5] = {"{} dove but had no play ...", "{} didn`t have a chance ...",
                                                   "no chance there for {} ...", "{} couldn`t reach that one ...",
                                                   "that one was out of the reach of {} ..."};
inline constexpr const char* kOffTheWall[4] = {"it hits the top of the fence ...", "hey, it`s off the wall ...",
                                               "it hits the wall ...", "it`s off the fence ..."};

// An ordinary home run: lines of the plain variants (2, 8, 10 ...) are in code
// where they mix with the track line; the crushed ones are tables of lines,
// with "@" standing for the direction words.
inline constexpr const char* kCrushedHomeRuns[10][9] = {
    {"THAT", "BALL", "IS", "GONE !!", "Man, he chrushed that pitch !"},
    {"and hammered ...", "@", "he got all of that one ...", "this one won`t even come down !!"},
    {"and hammered ...", "@", "oh Lordy, where will this one land ? Hawaii ?", "Back ...", "back ...", "back ...",
     "GONE !", "A monster-shot !"},
    {"and belted ...", "@", "HIGH ...", "DEEP ...", "GONE !", "No doubt about that one !"},
    {"it`s ripped ...", "@", "this will be a souvenir !!"},
    {"there`s a bomb ...", "@", "WAY back ..."},
    {"there it goes ...", "@", "and ...", "he can ...", "TOUCH `EM ALL !!"},
    {"there is a drive ...", "@", "oh man, lets watch this one ...", "going ...", "going ...", "GONE !!!"},
    {"OH OH, watch out !", "he belted it ...", "@", "and it is way out of here !!"},
    {"he chrushes it ...", "@", "A TOWERING SHOT !!", "WAY BACK ...", "kiss it good bye !"},
};
inline constexpr const char* kHomeRunDistances[5] = {
    "That ball landed about {} feet from home plate !", "That one travelled {} feet.",
    "This one is measured at {} feet.", "How far did it go ? {} feet !", "The distance on that one is {} feet.",
};

// ---- Steals ------------------------------------------------------------------
inline constexpr const char* kStealCounts[4] = {"He has stolen {} bases this year.", "That`s steal no. {} for {}.",
                                                "That`s his {} steal on the year.",
                                                "That`s his {} steal of the postseason."};

}  // namespace narration
