// The player editor: one item of the record changed per field button.

#include <cstdint>

#include "data/League.h"
#include "data/Player.h"
#include "platform/crt/Convert.h"
#include "playerscreen/PlayerScreen.h"
#include "ui/helpers/Helpers.h"
#include "ui/toolkit/MessageBox.h"

namespace {

// Every box of the editor: Esc or an empty answer keeps what the player held.

// Averages may be typed as thousandths (345 for .345).
void AskAverage(const char* first, const char* second, double& field) {
    // A false return from InputReal, as on Esc or an empty box, leaves before field is touched.
    // Otherwise only answers above 100 are scaled: 267 is stored as 0.267, while 0.267 is stored
    // as typed.
    double value = 0;
    if (!InputReal(first, second, value)) return;
    field = value > 100 ? value / 1000 : value;
}

// A number stored as typed, in the field's own type.
template <class T>
void AskNumber(const char* first, const char* second, T& field) {
    int value = 0;
    if (InputWhole(first, second, value)) field = static_cast<T>(value);
}

// Steps a level up by one and goes back to bottom once it passes top: with 0 to 5 a 5 becomes 0,
// with 1 to 3 a 3 becomes 1. The sum is taken as an int, so the byte cannot wrap before the
// comparison, and a stored value already above top also lands on bottom.
void Cycle(uint8_t& value, int bottom, int top) {
    const int next = value + 1;
    value = static_cast<uint8_t>(next > top ? bottom : next);
}

// The copy is bounded by NAME_SIZE, so the field passed in must have at least that much room. That
// holds the three name fields to one shared size.
void AskText(const char* prompt, char* field) {
    CString answer;
    if (InputAnswer(prompt, "", answer)) CopyToField(answer, field, CPlayer::NAME_SIZE);
}

// Which typed numbers may replace the stored one. ALWAYS is for counts where zero is a real
// rating, WHEN_ABOVE_ZERO drops zero and negatives, and WHEN_NOT_ZERO drops zero alone.
enum Store { ALWAYS, WHEN_ABOVE_ZERO, WHEN_NOT_ZERO };

// Like AskNumber, but the answer must also pass the Store rule. A 0 typed for doubles
// (WHEN_ABOVE_ZERO) leaves the old count, while a 0 typed for home runs (ALWAYS) is stored.
template <class T>
void AskCount(const char* first, const char* second, T& field, Store store) {
    int value = 0;
    if (!InputWhole(first, second, value)) return;
    if (store == ALWAYS || (store == WHEN_ABOVE_ZERO && value > 0) || (store == WHEN_NOT_ZERO && value != 0))
        field = static_cast<T>(value);
}

// Splits one typed line into month, day and year, then works out the age again, since m_age is
// stored beside the birthday and would otherwise disagree with it.
void EditBirthday(CPlayer* p) {
    CString answer;
    if (!InputAnswer("New birthday (MM,DD,YYYY):", "Example : 12,7,1965", answer)) return;
    // Ends the year with a comma too, so that all three parts are closed the same way for
    // CsvField.
    answer += ",";
    p->m_birthMonth = static_cast<int16_t>(CrtAtoi(CsvField(0, answer)));
    p->m_birthDay = static_cast<int16_t>(CrtAtoi(CsvField(1, answer)));
    int year = CrtAtoi(CsvField(2, answer));
    // Short years count from 1900: 65 becomes 1965, while 1965 is left alone. A year of 0 is kept
    // as 0 and not turned into 1900.
    if (year < 1800 && year != 0) year += 1900;
    p->m_birthYear = static_cast<int16_t>(year);
    const int leagueYear = g_league ? g_league->m_year : 0;
    const int month = g_league ? g_league->m_month : 0;
    const int day = g_league ? g_league->m_dayOfMonth : 0;
    // The difference in years is one too many until the birthday has come round. Born 12/7/1965
    // with the league at 6/1/1998 gives 33, and since December is after June the age is 32. On the
    // birthday itself nothing is taken off.
    int age = leagueYear - year;
    if (p->m_birthMonth > month || (p->m_birthMonth == month && p->m_birthDay > day)) --age;
    p->m_age = static_cast<int16_t>(age);
}

// A split batting rating: the codes of a category come in threes (vs left,
// vs right, talent).
void EditBattingCategory(CPlayer* p, int code) {
    // Only the two split blocks are changed here; the overall block is derived from them by
    // ComputeRatingGrades below.
    CBattingLine& left = p->m_battingRatings[CPlayer::RATINGS_VS_LEFT];
    CBattingLine& right = p->m_battingRatings[CPlayer::RATINGS_VS_RIGHT];
    switch (code) {
    case 40: AskAverage("Enter AVG vs. LHP:", "Example : 0.345", left.m_average); break;
    case 41: AskAverage("Enter AVG vs. RHP:", "Example : 0.345", right.m_average); break;
    // Doubles, walks and strikeouts refuse a zero, but triples and home runs accept it, as a
    // batter may well hit none in 550 at bats.
    case 43: AskCount("Enter doubles vs. LHP:", "(Based on 550 AB)", left.m_doubles, WHEN_ABOVE_ZERO); break;
    case 44: AskCount("Enter doubles vs. RHP:", "(Based on 550 AB)", right.m_doubles, WHEN_ABOVE_ZERO); break;
    case 46: AskCount("Enter triples vs. LHP:", "(Based on 550 AB)", left.m_triples, ALWAYS); break;
    case 47: AskCount("Enter triples vs. RHP:", "(Based on 550 AB)", right.m_triples, ALWAYS); break;
    case 49: AskCount("Enter HR vs. LHP:", "(Based on 550 AB)", left.m_homeRuns, ALWAYS); break;
    case 50: AskCount("Enter HR vs. RHP:", "(Based on 550 AB)", right.m_homeRuns, ALWAYS); break;
    case 52: AskCount("Enter BB vs. LHP:", "(Based on 550 PA)", left.m_walks, WHEN_ABOVE_ZERO); break;
    case 53: AskCount("Enter BB vs. RHP:", "(Based on 550 PA)", right.m_walks, WHEN_ABOVE_ZERO); break;
    case 55: AskCount("Enter Ks vs. LHP:", "(Based on 550 AB)", left.m_strikeouts, WHEN_ABOVE_ZERO); break;
    case 56: AskCount("Enter Ks vs. RHP:", "(Based on 550 AB)", right.m_strikeouts, WHEN_ABOVE_ZERO); break;
    // The talent codes 42, 45, 48, 51, 54 and 57 have no case here, because EditField sends them
    // to BattingTalentEntry first. Leaving at once skips the recomputation.
    default: return;
    }
    // Both calls run even if the box was cancelled. The grades come first because they refresh the
    // overall block from the splits just typed.
    p->ComputeRatingGrades();
    p->ComputeRatingLevels();
}

// The pitching twin of EditBattingCategory, with the same threes of codes. It has five categories
// and not six, as there is no box for triples allowed.
void EditPitchingCategory(CPlayer* p, int code) {
    CPitchingLine& left = p->m_pitchingRatings[CPlayer::RATINGS_VS_LEFT];
    CPitchingLine& right = p->m_pitchingRatings[CPlayer::RATINGS_VS_RIGHT];
    switch (code) {
    case 60: AskAverage("Enter AVG vs. LHB:", "Example : 0.267", left.m_averageAgainst); break;
    case 61: AskAverage("Enter AVG vs. RHB:", "Example : 0.267", right.m_averageAgainst); break;
    case 63: AskCount("Enter DA vs. LHB:", "(Based on 550 AB)", left.m_doubles, WHEN_ABOVE_ZERO); break;
    case 64: AskCount("Enter DA vs. RHB:", "(Based on 550 AB)", right.m_doubles, WHEN_ABOVE_ZERO); break;
    case 66: AskCount("Enter HRA vs. LHB:", "(Based on 550 AB)", left.m_homeRuns, ALWAYS); break;
    case 67: AskCount("Enter HRA vs. RHB:", "(Based on 550 AB)", right.m_homeRuns, ALWAYS); break;
    case 69: AskCount("Enter BB vs. LHB:", "(Based on 550 BF)", left.m_walks, WHEN_ABOVE_ZERO); break;
    case 70: AskCount("Enter BB vs. RHB:", "(Based on 550 BF)", right.m_walks, WHEN_ABOVE_ZERO); break;
    case 72: AskCount("Enter Ks vs. LHB:", "(Based on 550 AB)", left.m_strikeouts, WHEN_ABOVE_ZERO); break;
    case 73: AskCount("Enter Ks vs. RHB:", "(Based on 550 AB)", right.m_strikeouts, WHEN_ABOVE_ZERO); break;
    default: return;
    }
    p->ComputeRatingGrades();
    p->ComputeRatingLevels();
}

// The talent cycles: code → entry of the levels.
int BattingTalentEntry(int code) {
    // Each talent code is the third of its group, 42 and then every third one up to 57. The -1
    // tells EditField that the code is a split rating, to be typed and not cycled. The named
    // entries carry the order of the array, so the codes need not follow it.
    switch (code) {
    case 42: return CPlayer::RATING_AVG;
    case 45: return CPlayer::RATING_2B;
    case 48: return CPlayer::RATING_3B;
    case 51: return CPlayer::RATING_HR;
    case 54: return CPlayer::RATING_BB;
    case 57: return CPlayer::RATING_K;
    default: return -1;
    }
}

// With no triples among the pitching codes, the third group is home runs: 68 gives RATING_HR,
// whereas the third batting group, 48, gives RATING_3B.
int PitchingTalentEntry(int code) {
    switch (code) {
    case 62: return CPlayer::RATING_AVG;
    case 65: return CPlayer::RATING_2B;
    case 68: return CPlayer::RATING_HR;
    case 71: return CPlayer::RATING_BB;
    case 74: return CPlayer::RATING_K;
    default: return -1;
    }
}

// For ratings that are not asked by split: one answer goes into the left, right and overall blocks
// alike, so the three agree. The member pointer picks the field, which lets batting and pitching
// lines share the code. A cancelled box changes none of the blocks.
template <class Line, class T>
void AskAllBlocks(Line* blocks, T Line::*field, const char* first, const char* second) {
    int typed = 0;
    if (!InputWhole(first, second, typed)) return;
    const T value = static_cast<T>(typed);
    blocks[CPlayer::RATINGS_VS_LEFT].*field = value;
    blocks[CPlayer::RATINGS_VS_RIGHT].*field = value;
    blocks[CPlayer::RATINGS_OVERALL].*field = value;
}

}  // namespace

// Changes one item, chosen by code, which Run passes as the button's command less 100. Simple
// items are handled in the switch, the split and talent ratings in its default branch, and the
// fielding positions after it. All paths for a non-null player end in the recomputation at the
// bottom.
void CPlayerScreen::EditField(int code, CPlayer* p) {
    if (!p) return;
    int answerWhole = 0;
    switch (code) {
    case 0: AskText("Enter first name :", p->m_firstName); break;
    case 1: AskText("Enter last name :", p->m_lastName); break;
    case 2: AskText("Enter nickname :", p->m_nickname); break;
    case 3: AskNumber("Enter number :", "", p->m_uniformNumber); break;
    case 4: EditBirthday(p); break;
    // Goes R, L, S and back to R; a value that is none of these also becomes R.
    case 5: p->m_bats = p->m_bats == 'R' ? 'L' : p->m_bats == 'L' ? 'S' : 'R'; break;
    case 6: p->m_throws = p->m_throws == 'R' ? 'L' : 'R'; break;
    case 7:
        // Positions run 1 to 10, and 10 goes back to 1. The field is wider than a byte, so Cycle
        // cannot take it. The pitcher flag is set in the same step because it must agree with
        // position 1.
        p->m_position = static_cast<int16_t>(p->m_position + 1 > 10 ? 1 : p->m_position + 1);
        p->m_isPitcher = p->m_position == 1 ? 1 : 0;
        break;
    case 8: Cycle(p->m_pitcherRole, 1, 3); break;
    case 20: Cycle(p->m_catcherArm, 0, 5); break;
    case 21: AskNumber("Enter PB in 162 G :", "", p->m_passedBalls); break;
    case 22: Cycle(p->m_outfieldArm, 0, 5); break;
    case 23: Cycle(p->m_starterStamina, 0, 5); break;
    case 24: Cycle(p->m_relieverStamina, 0, 5); break;
    case 25: Cycle(p->m_holdRunners, 0, 5); break;
    case 26: AskCount("Enter groundball pct. :", "Example : 65", p->m_groundballPct, WHEN_NOT_ZERO); break;
    case 27: Cycle(p->m_speed, 1, 5); break;
    case 28: Cycle(p->m_stealing, 1, 5); break;
    case 29: Cycle(p->m_sacrificeBunt, 1, 5); break;
    case 30: Cycle(p->m_buntForHit, 1, 5); break;
    // Runs 0, 1, 2 and back to 0, written out because this field is not a byte either.
    case 31: p->m_injuryProneness = static_cast<int16_t>(p->m_injuryProneness + 1 > 2 ? 0 : p->m_injuryProneness + 1); break;
    case 58:
        AskAllBlocks(p->m_battingRatings, &CBattingLine::m_hitByPitch, "Enter HBP :", "(Based on 550 PA)");
        break;
    case 75:
        AskAllBlocks(p->m_pitchingRatings, &CPitchingLine::m_hitBatsmen, "Enter HBP :", "(Based on 550 BF)");
        break;
    case 76:
        AskAllBlocks(p->m_pitchingRatings, &CPitchingLine::m_wildPitches, "Enter WP :", "(Based on 550 BF)");
        break;
    case 77: AskAllBlocks(p->m_pitchingRatings, &CPitchingLine::m_balks, "Enter Balks :", "(Based on 550 BF)"); break;
    case 90: {
        // The cycle never stops on status 1: from 0 it goes straight to STATUS_INJURED. From 6 the
        // next value would be 7, which wraps to 0.
        int status = p->m_gameStatus + 1;
        if (status == 1) status = CPlayer::STATUS_INJURED;
        if (status >= 7) status = 0;
        p->m_gameStatus = static_cast<uint8_t>(status);
        break;
    }
    case 91:
        if (!InputWhole("Enter injury length :", "(Number of days)", answerWhole)) break;
        p->m_injuryDays = static_cast<int16_t>(answerWhole);
        // Zero days means he is fit, so the status and the day-to-day mark are cleared with it.
        // Any other length leaves the status as it was; code 90 changes that.
        if (p->m_injuryDays == 0) {
            p->m_gameStatus = 0;
            p->m_dayToDay = 0;
        }
        break;
    case 92:
        // The box asks for what he can still give, but the record keeps what he loses: an answer
        // of 80 is stored as a penalty of 20.
        if (InputWhole("Enter effectiveness pct. :", "(Number of days)", answerWhole))
            p->m_injuryPenalty = static_cast<int16_t>(100 - answerWhole);
        break;
    case 93: AskNumber("Enter DL-days left :", "(Number of days)", p->m_dlDays); break;
    default:
        if (code >= 40 && code <= 57) {
            // Talent codes step a level from 1 to 5 without a box, and the others in the range
            // open one. The talent path does not call ComputeRatingLevels, unlike the split path.
            const int entry = BattingTalentEntry(code);
            if (entry >= 0) {
                Cycle(p->m_battingLevels[entry], 1, 5);
                p->ComputeRatingGrades();
            } else {
                EditBattingCategory(p, code);
            }
        } else if (code >= 60 && code <= 74) {
            const int entry = PitchingTalentEntry(code);
            if (entry >= 0) {
                Cycle(p->m_pitchingLevels[entry], 1, 5);
                p->ComputeRatingGrades();
            } else {
                EditPitchingCategory(p, code);
            }
        }
        break;
    }
    // These codes reach the default branch above but fall outside both of its ranges, so they are
    // handled only here. Code 11 is position 1 and code 19 is position 9.
    if (code >= 11 && code <= 19) {
        const int position = code - 10;
        // Esc in the rating box leaves the edit with both values as they
        // were; an empty answer keeps the rating and goes on to the
        // percentage.
        CString rating;
        if (InputOrEscape("Enter Rating (0-5):", "(0=None,1=F,5=A)", rating)) {
            if (!rating.IsEmpty()) p->m_positionRatings[position] = static_cast<uint8_t>(CrtAtoi(rating));
            double pct = 0;
            // A percentage of 0 counts as no answer and keeps the old one.
            if (InputReal("Enter fielding pct. :", "Example :0.976", pct) && pct != 0) p->m_positionFieldingPct[position] = pct;
        }
    }
    // Runs after any code, even a cancelled box, so the derived grades and values are refreshed
    // before the screen is drawn again.
    p->ComputeRatingGrades();
    p->ComputeValueRatings();
}
