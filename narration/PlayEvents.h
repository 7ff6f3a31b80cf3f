#pragma once

// Play-event codes: type x 10000 + thousands, hundreds, tens and units detail
// digits. The engine reports every play only through these codes; the game
// log and, in a watched game, the narration turn them into text.
enum PlayEventType {
    PLAY_STRIKEOUT = 0,
    PLAY_WALK = 1,
    PLAY_SINGLE = 4,
    PLAY_DOUBLE = 5,
    PLAY_TRIPLE = 6,
    PLAY_HOME_RUN = 7,
    PLAY_GROUND_OUT = 8,
    PLAY_FLY_OUT = 9,
    PLAY_RUNNER_ADVANCE = 13,
    PLAY_TRIPLE_PLAY = 14,
    PLAY_DOUBLE_PLAY = 15,
    PLAY_FORCE_AT_SECOND = 16,
    PLAY_DOUBLE_PLAY_TRY = 17,
    PLAY_FORCE_AT_THIRD = 18,
    PLAY_RUNNER_HIT_BY_BALL = 19,
    PLAY_SEND_RUNNER = 20,
    PLAY_THROWN_OUT_STRETCHING = 21,
    PLAY_FORCE_AT_HOME = 22,
    PLAY_ADVANCE_ON_THROW = 24,
    PLAY_ERROR = 25,
    PLAY_DROPPED_BALL = 26,
    PLAY_THROWING_ERROR = 27,
    PLAY_STEAL_SECOND = 28,
    PLAY_DOUBLED_OFF = 29,
    PLAY_STEAL_THIRD = 30,
    PLAY_SACRIFICE_BUNT = 32,
    PLAY_BUNT_FIELDERS_CHOICE = 33,
    PLAY_BUNT_FOR_HIT = 34,
    PLAY_SQUEEZE = 35,
    PLAY_HIT_AND_RUN_MISSED = 36,
    PLAY_WILD_PITCH = 37,
    PLAY_PASSED_BALL = 38,
    PLAY_BALK = 39,
    PLAY_FOULED_BUNTS = 41,
    PLAY_THROW_TO_SECOND = 42,
    PLAY_PITCHING_CHANGE = 50,
    PLAY_DEFENSIVE_CHANGE = 51,
    PLAY_PINCH_HITTER = 52,
    PLAY_PINCH_RUNNER = 53,
    PLAY_HIT_RESULT = 60,
    PLAY_END_OF_HALF_INNING = 61,
    PLAY_GAME_OVER = 62,
    PLAY_FIGHT = 65,
    PLAY_INJURY = 70,
};

// The key prompt is not a type: it closes a play of a watched game.
constexpr int PLAY_KEY_PROMPT = 99;

// The code of a type with its four detail digits.
constexpr int PlayEventCode(int type, int thousands = 0, int hundreds = 0, int tens = 0, int units = 0) {
    return type * 10000 + thousands * 1000 + hundreds * 100 + tens * 10 + units;
}

// Splits a code the way both the log writer and the narration do: the type,
// then the thousands, hundreds, tens and units digits by successive division.
inline void SplitPlayEventCode(int code, int& type, int digits[4]) {
    type = code / 10000;
    int rest = code % 10000;
    digits[0] = rest / 1000;
    rest %= 1000;
    digits[1] = rest / 100;
    rest %= 100;
    digits[2] = rest / 10;
    digits[3] = rest % 10;
}
