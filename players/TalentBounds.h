#pragma once

class CPlayer;
class CTeam;

// Rating types of development: 1 average, 2 doubles, 3 triples, 4 home runs,
// 5 walks, 6 strikeouts. The talent arrays keep average, doubles, triples,
// home runs, strikeouts, walks: TalentIndex maps a type to its byte.
int TalentIndex(int type);

// The band of an overall rating for each talent level (type 1 an average).
double BatterRatingMax(int type, int level);
double BatterRatingMin(int type, int level);
double PitcherRatingMax(int type, int level);
double PitcherRatingMin(int type, int level);

// One step of a rating within the band of the player's talent (split blocks
// only; the overall block follows at the next ComputeRatingGrades).
void ImproveBatterRating(int type, double amount, CPlayer* player, CTeam* team);
void WorsenBatterRating(int type, double amount, CPlayer* player, CTeam* team);
void ImprovePitcherRating(int type, double amount, CPlayer* player, CTeam* team);
void WorsenPitcherRating(int type, double amount, CPlayer* player, CTeam* team);

void RaiseTalentLevel(CPlayer* player, int type, CTeam* team);
void LowerTalentLevel(CPlayer* player, int type, CTeam* team);

bool IsWorseThanTalent(const CPlayer* player, int type);
bool IsBetterThanTalent(const CPlayer* player, int type);

// Whether a rating stands short of where a man's development carries it:
// the rate of his real career where it is known (a real rookie's), held
// within the band of his talent level, until the age his decline may begin;
// the bottom of the band otherwise (IsWorseThanTalent).
bool IsShortOfAim(const CPlayer* player, int type);
// Whether a rating is held at a man's career rate (IsShortOfAim), where the
// weeks' random rises do not carry it past; and whether it stands past that
// rate by more than a step, where his development pulls it back.
bool IsHeldAtAim(const CPlayer* player, int type);
bool IsPastAim(const CPlayer* player, int type);
// A man whose aim stands past the band of his level (his best seasons' rate
// at his peak ages, or below his band either side of them) and whose rating
// has reached the band's end toward it takes the next level that way.
void MoveTalentLevelTowardAim(CPlayer* player, int type, CTeam* team);

void RandomTalentDrops(CPlayer* player, CTeam* team);
void RandomTalentRises(CPlayer* player, CTeam* team);
