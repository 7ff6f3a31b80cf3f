#include "data/Player.h"

#include <algorithm>
#include <bit>
#include <string>
#include <cstring>
#include <utility>
#include <vector>

#include "data/BlockHash.h"
#include "data/Globals.h"
#include "data/RecordChecks.h"
#include "data/RecordCodec.h"
#include "platform/files/File.h"
#include "platform/files/Folder.h"
#include "platform/files/SaveUnit.h"
#include "ui/helpers/Helpers.h"

CPlayerArray g_allPlayers;
CPlayerArray g_retiredPlayers;

namespace {

// The count operations name the player file one way and the record operations
// the other; the path resolver matches either against the file that exists.
const char* const kPlayerCountFile = "Players.dat";
const char* const kPlayerRecordFile = "players.dat";
const char* const kRetiredFile = "retired.dat";

// Record n fills slot n of the file; slot 0 holds the count. A number below 1
// would write over the count, so it reads and writes nothing.
bool ValidRecordNumber(int n) { return n >= 1; }

// What players.dat holds of each player, as hashes of its 64-byte blocks: a
// save writes only the bytes that changed. A simulated day changes about a
// hundred bytes of each of two thousand players, in a few places of his
// record; whole records moved twenty megabytes a day, and the blocks around
// the changes still three times the bytes changed, which each day's save
// writes twice (to the journal, then in place). The hashes find the changed
// blocks without looking at the others; the changed ones are compared with
// what the file holds.
const int kBlock = kHashBlock;
const int kBlocks = (CPlayer::RECORD_SIZE + kBlock - 1) / kBlock;
// Unchanged bytes fewer than this between two changes are written with them:
// one write instead of two, each of which costs the journal a header of
// about this size.
const int kJoinGap = 32;
std::vector<uint64_t> g_savedBlocks;  // kBlocks per record number
std::vector<uint8_t> g_savedKnown;    // by record number
std::string g_savedPath;              // the file they describe

// The kept hashes describe one file; another league's file starts unknown.
void KeepSavedFor(const CString& path) {
    if (g_savedPath == path.str()) return;
    g_savedKnown.clear();
    g_savedBlocks.clear();
    g_savedPath = path.str();
}

// Notes record n as the file holds it after a save; with changed, lists the
// blocks whose bytes differ from what was noted and returns their count.
int NoteSavedRecord(int n, const unsigned char* bytes, int* changed) {
    if (static_cast<int>(g_savedKnown.size()) <= n) {
        g_savedKnown.resize(static_cast<size_t>(n) + 1, 0);
        g_savedBlocks.resize(g_savedKnown.size() * kBlocks, 0);
    }
    const bool known = g_savedKnown[n] != 0;
    uint64_t* saved = &g_savedBlocks[static_cast<size_t>(n) * kBlocks];
    // The noted hashes are compared once the record is hashed: they are
    // asked for from memory meanwhile.
    for (size_t at = 0; at < sizeof(uint64_t) * kBlocks; at += 64)
        __builtin_prefetch(reinterpret_cast<const char*>(saved) + at);
    uint64_t hashes[kBlocks];
    HashBlocks(bytes, CPlayer::RECORD_SIZE, hashes);
    int count = 0;
    for (int b = 0; b < kBlocks; ++b) {
        if (changed && (!known || hashes[b] != saved[b])) changed[count++] = b;
        saved[b] = hashes[b];
    }
    g_savedKnown[n] = 1;
    return count;
}

// A player record whose changed blocks are known and not yet written.
struct ChangedRecord {
    int n = 0;
    const unsigned char* bytes = nullptr;
    bool known = false;
    int count = 0;
    int changed[kBlocks];
};

// Notes record n of players.dat (path) and finds its changed blocks.
void FindChanges(const CString& path, int n, const unsigned char* bytes, ChangedRecord& record) {
    KeepSavedFor(path);
    record.n = n;
    record.bytes = bytes;
    record.known = n < static_cast<int>(g_savedKnown.size()) && g_savedKnown[n];
    record.count = NoteSavedRecord(n, bytes, record.changed);
}

bool WriteChanges(const CString& path, const ChangedRecord& record) {
    const long long start = static_cast<long long>(record.n) * CPlayer::RECORD_SIZE;
    bool ok = true;
    if (!record.known) {
        ok = WriteFileBytes(path, start, record.bytes, CPlayer::RECORD_SIZE);
    } else if (record.count > 0) {
        ok = WriteChangedFileBytes(path, start, record.bytes, CPlayer::RECORD_SIZE, record.changed, record.count,
                                   kBlock, kJoinGap);
    }
    // A failed write leaves the disk unknown: the next save writes it whole.
    if (!ok) g_savedKnown[record.n] = 0;
    return ok;
}

// path is the league's file of that name.
bool WriteRecordBytes(const char* fileName, const CString& path, int n, const unsigned char* bytes) {
    if (!ValidRecordNumber(n)) return false;
    if (std::strcmp(fileName, kPlayerRecordFile) != 0)
        return WriteFileBytes(path, static_cast<long long>(n) * CPlayer::RECORD_SIZE, bytes, CPlayer::RECORD_SIZE);
    ChangedRecord record;
    FindChanges(path, n, bytes, record);
    return WriteChanges(path, record);
}

// The player's record as one stretch of the object's own bytes, or null when
// it must be encoded.
const unsigned char* RecordInPlace(const CPlayer& player) {
    const CRecordStretchLister* stretches = RecordStretches(player);
    if (stretches && stretches->stretches.size() == 1 && stretches->stretches[0].record == 0 &&
        stretches->stretches[0].size == CPlayer::RECORD_SIZE)
        return reinterpret_cast<const unsigned char*>(&player) + stretches->stretches[0].object;
    return nullptr;
}

// Writes a player as record n. Where the object holds the whole record as
// one stretch of its own bytes, those are the record; otherwise he is encoded
// into a buffer kept for it.
bool WritePlayerRecord(const char* fileName, const CString& path, int n, const CPlayer& player) {
    if (const unsigned char* bytes = RecordInPlace(player)) return WriteRecordBytes(fileName, path, n, bytes);
    static std::vector<unsigned char> buffer(CPlayer::RECORD_SIZE);
    std::fill(buffer.begin(), buffer.end(), 0);
    EncodeRecordInto(player, buffer.data(), CPlayer::RECORD_SIZE);
    return WriteRecordBytes(fileName, path, n, buffer.data());
}

bool WritePlayerRecord(const char* fileName, int n, const CPlayer& player) {
    return WritePlayerRecord(fileName, LeagueFilePath(fileName), n, player);
}

int ReadCount(const char* fileName) {
    unsigned char bytes[4] = {};
    if (ReadFileBytes(LeagueFilePath(fileName), 0, bytes, 4) < 4) return 0;
    int32_t count = 0;
    CRecordDecoder(bytes, 4).Field(0, count);
    if (count < 0) return 0;
    return count > MAX_PLAYER_ID ? MAX_PLAYER_ID : count;
}

void WriteCount(const char* fileName, int count) {
    unsigned char bytes[4] = {};
    CRecordEncoder(bytes, 4).Field(0, static_cast<int32_t>(count));
    // Only a count that changed is written: a save of a league as it was read
    // (the one a switch of leagues makes) then has nothing to write, and
    // needs no room on the disk.
    WriteChangedFileBytes(LeagueFilePath(fileName), 0, bytes, 4, nullptr, 0, 4, 0);
}

}  // namespace

// Reads record n of a player file over the object's record part. The object is
// encoded first and the file's bytes read over that, so bytes the file lacks
// keep the object's values.
bool ReadPlayerRecord(const char* fileName, int n, CPlayer& player) {
    if (!ValidRecordNumber(n)) return false;
    std::vector<unsigned char> bytes(CPlayer::RECORD_SIZE, 0);
    const int got = ReadFileBytes(LeagueFilePath(fileName), static_cast<long long>(n) * CPlayer::RECORD_SIZE,
                                  bytes.data(), CPlayer::RECORD_SIZE);
    if (got <= 0) return false;
    if (got == CPlayer::RECORD_SIZE && std::strcmp(fileName, kPlayerRecordFile) == 0) {
        KeepSavedFor(LeagueFilePath(fileName));
        NoteSavedRecord(n, bytes.data(), nullptr);
    }
    if (got < CPlayer::RECORD_SIZE) {
        // A record cut short by the end of the file keeps what the player
        // held beyond it.
        std::vector<unsigned char> held = EncodeRecord(player, CPlayer::RECORD_SIZE);
        std::copy(held.begin() + got, held.end(), bytes.begin() + got);
    }
    DecodeRecord(player, bytes.data(), CPlayer::RECORD_SIZE);
    player.ClampLogCounts();
    return true;
}

CPlayer::CPlayer() {
    // Every byte of the record is named by the layout table, reserved bytes
    // included, so decoding a zero record zeroes the whole stored part.
    static const std::vector<unsigned char> zeros(RECORD_SIZE, 0);
    DecodeRecord(*this, zeros.data(), RECORD_SIZE);
    m_gameBatting.Clear();
    m_batting.Clear();
    m_gamePitching.Clear();
    m_pitching.Clear();
    ClearGameLines();
    for (auto& table : m_gameExtraBaseHits)
        for (auto& event : table) event = CExtraBaseHitEvent();
    // Left to their users, but never left undefined.
    m_pitcherOfRecord = nullptr;
    m_previousLevel = 0;
    std::memset(m_teamAbbreviation, 0, sizeof(m_teamAbbreviation));
}

std::vector<unsigned char> CPlayer::RecordBytes() const { return EncodeRecord(*this, RECORD_SIZE); }

void CPlayer::ReadRecordBytes(const unsigned char* bytes) {
    DecodeRecord(*this, bytes, RECORD_SIZE);
    ClampLogCounts();
}

void ForgetSavedPlayers() {
    g_savedKnown.clear();
    g_savedBlocks.clear();
    g_savedPath.clear();
}

CSavedPlayersAside::CSavedPlayersAside()
    : m_blocks(std::move(g_savedBlocks)), m_known(std::move(g_savedKnown)), m_path(std::move(g_savedPath)) {
    ForgetSavedPlayers();
}

CSavedPlayersAside::~CSavedPlayersAside() {
    g_savedBlocks = std::move(m_blocks);
    g_savedKnown = std::move(m_known);
    g_savedPath = std::move(m_path);
}

void CPlayer::Save(int n) {
    CheckWrittenPlayer(*this, n);
    WritePlayerRecord(kPlayerRecordFile, n, *this);
}

void SaveAllPlayers() {
    const CString path = LeagueFilePath(kPlayerRecordFile);
    // Another program may have cut the file short since the last save: the
    // kept hashes then tell of records it no longer holds, and only changed
    // blocks would be written over the zeros the file grows back with. The
    // records it does not hold whole are written whole.
    KeepSavedFor(path);
    const long long held = FileLength(path) / CPlayer::RECORD_SIZE;
    for (long long n = std::max(1LL, held); n < static_cast<long long>(g_savedKnown.size()); ++n) g_savedKnown[n] = 0;
    // Each player's changed blocks are compared with what the file holds a
    // few players after they are found: the file's bytes, which the day has
    // pushed out of the caches, are asked for meanwhile.
    const int kAhead = 4;
    ChangedRecord ahead[kAhead];
    int found = 0, written = 0;
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        CheckWrittenPlayer(*g_allPlayers[i], i + 1);
        const unsigned char* bytes = RecordInPlace(*g_allPlayers[i]);
        if (!bytes) {
            WritePlayerRecord(kPlayerRecordFile, path, i + 1, *g_allPlayers[i]);
            continue;
        }
        if (found - written == kAhead) WriteChanges(path, ahead[written++ % kAhead]);
        ChangedRecord& record = ahead[found++ % kAhead];
        FindChanges(path, i + 1, bytes, record);
        if (record.known && record.count > 0)
            PrefetchFileBytes(path, static_cast<long long>(i + 1) * CPlayer::RECORD_SIZE, record.changed, record.count,
                              kBlock);
    }
    while (written < found) WriteChanges(path, ahead[written++ % kAhead]);
}

void CPlayer::Load(int n) { ReadPlayerRecord(kPlayerRecordFile, n, *this); }

int ReadPlayerCount() { return ReadCount(kPlayerCountFile); }

void WritePlayerCount(int count) { WriteCount(kPlayerCountFile, count); }

void SaveRetiredPlayer(int n, CPlayer* player) {
    if (player) WritePlayerRecord(kRetiredFile, n, *player);
}

void LoadRetiredPlayer(int n, CPlayer* player) {
    if (player) ReadPlayerRecord(kRetiredFile, n, *player);
}

int ReadRetiredCount() { return ReadCount(kRetiredFile); }

void WriteRetiredCount(int count) { WriteCount(kRetiredFile, count); }

int AppendRetiredPlayer(CPlayer* player) {
    if (!player) return 0;
    int n = ReadRetiredCount() + 1;
    if (n > MAX_PLAYER_ID) return 0;
    int16_t id = player->m_id;
    player->m_id = static_cast<int16_t>(n);
    SaveRetiredPlayer(n, player);
    WriteRetiredCount(n);
    player->m_id = id;
    return n;
}

bool ReadAllRetiredPlayers() {
    g_retiredPlayers.DeleteAll();
    const int count = ReadRetiredCount();
    // The count is read as 0 when it is below 0 and held to the highest id
    // above it: the raw value must be what the file says.
    unsigned char raw[4] = {};
    ReadFileBytes(LeagueFilePath(kRetiredFile), 0, raw, 4);
    int32_t stored = 0;
    CRecordDecoder(raw, 4).Field(0, stored);
    unsigned char last = 0;
    const long long end = (static_cast<long long>(count) + 1) * CPlayer::RECORD_SIZE - 1;
    const bool held = count == 0 || ReadFileBytes(LeagueFilePath(kRetiredFile), end, &last, 1) == 1;
    if (stored != count || !held) return false;
    for (int n = 1; n <= count; ++n) {
        auto* player = new CPlayer;
        LoadRetiredPlayer(n, player);
        g_retiredPlayers.Add(player);
        MendEarlierBuildsFieldingPcts(*player);
        if (!IsSoundRetiredRecord(*player)) {
            g_retiredPlayers.DeleteAll();
            return false;
        }
    }
    return true;
}

bool IsRetiredFileSound() {
    const bool sound = ReadAllRetiredPlayers();
    g_retiredPlayers.DeleteAll();
    return sound;
}

void WriteAllRetiredPlayers() {
    for (int i = 0; i < g_retiredPlayers.GetSize(); ++i) SaveRetiredPlayer(i + 1, g_retiredPlayers[i]);
}

// ---------------------------------------------------------------------------

namespace {
CString BoundedText(const char* field, int size) { return CString(field, static_cast<int>(strnlen(field, size))); }
}  // namespace

CString CPlayer::LastName() const { return BoundedText(m_lastName, NAME_SIZE); }
CString CPlayer::FirstName() const { return BoundedText(m_firstName, NAME_SIZE); }
CString CPlayer::Nickname() const { return BoundedText(m_nickname, NAME_SIZE); }

int CPlayer::MonthSplit(int month) {
    if (month < 4) month = 4;
    if (month > 9) month = 9;
    return SPLIT_MAR_APR + (month - 4);
}

void CPlayer::StartNewWeek() {
    m_battingSplits[SPLIT_LAST_WEEK] = m_battingSplits[SPLIT_THIS_WEEK];
    m_battingSplits[SPLIT_THIS_WEEK].Clear();
    m_pitchingSplits[SPLIT_LAST_WEEK] = m_pitchingSplits[SPLIT_THIS_WEEK];
    m_pitchingSplits[SPLIT_THIS_WEEK].Clear();
}

// ---------------------------------------------------------------------------

void CPlayer::ClearGameLines() {
    m_gameBatting.Clear();
    m_gamePitching.Clear();
    m_gameErrors = 0;
    m_gamePassedBalls = 0;
    m_strikesThrown = 0;
    m_pitchCount = 0;
    std::memset(m_positionsPlayed, 0, sizeof(m_positionsPlayed));
    m_pitchLimit = 0;
    m_hotCold = 0;
    m_streakGames = 0;
    std::memset(m_categoryRanks, 0, sizeof(m_categoryRanks));
    m_bullpenPitches = 0;
    m_gameInjurySituation = 0;
    m_reportedInjuryDays = 0;
    m_injuryOutlook = 0;
    m_reachedOnError = 0;
    m_inSaveSituation = 0;
    m_logHeaderWritten = 0;
    m_introduced = 0;
    std::memset(m_gameNoteFlags, 0, sizeof(m_gameNoteFlags));
    m_inHoldSituation = 0;
    m_warm = 0;
    m_warmingUp = 0;
    m_injuredInGame = 0;
    m_gameScore = 0;
}

void CPlayer::ClearStreaks() {
    uint8_t* streaks[STREAKS_SIZE] = {
        &m_hittingStreak,        &m_longestHittingStreak,     &m_longestRbiStreak,      &m_rbiStreak,
        &m_longestHomeRunStreak, &m_homeRunStreak,            &m_longestRunStreak,      &m_runStreak,
        &m_longestWinningStreak, &m_winningStreak,            &m_longestLosingStreak,   &m_losingStreak,
        &m_longestHomeWinningStreak, &m_homeWinningStreak,    &m_longestHomeLosingStreak, &m_homeLosingStreak,
        &m_longestAwayWinningStreak, &m_awayWinningStreak,    &m_longestAwayLosingStreak, &m_awayLosingStreak,
        &m_consecutiveSaves,
    };
    for (uint8_t* streak : streaks) *streak = 0;
}

namespace {

// The award counts (11540..11553) and the game bests (11592..11607) as the
// bytes of the record, for the snapshots that keep them at the rollover.
struct CAwardCounts {
    CPlayer& p;
    template <class V>
    void Layout(V& v) {
        v.Field(0, p.m_pitcherOfMonthAwards);
        v.Field(2, p.m_batterOfMonthAwards);
        v.Field(4, p.m_weekAwardsPitching);
        v.Field(6, p.m_weekAwardsBatting);
        v.Field(8, p.m_yearAwards);
        v.Field(10, p.m_reserved11550);
        v.Field(12, p.m_playerOfGameAwards);
    }
};

struct CGameBests {
    CPlayer& p;
    template <class V>
    void Layout(V& v) {
        v.Field(0, p.m_mostRunsInGame);
        v.Field(1, p.m_mostHitsInGame);
        v.Field(2, p.m_mostRbiInGame);
        v.Field(3, p.m_mostHomeRunsInGame);
        v.Field(4, p.m_mostWalksAllowedInGame);
        v.Field(5, p.m_mostStrikeoutsInGame);
        v.Field(6, p.m_careerLongestHittingStreak);
        v.Field(7, p.m_mostHitsAllowedInGame);
        v.Field(8, p.m_careerLongestLosingStreak);
        v.Field(9, p.m_careerLongestWinningStreak);
        v.Array(10, 2, p.m_longestHomeRuns);
    }
};

}  // namespace

void CPlayer::CopySeasonToReference() {
    m_referenceBatting = m_seasonBatting;
    m_referencePitching = m_seasonPitching;
    m_referenceBattingVsLeft = m_battingVsLeft;
    m_referenceBattingVsRight = m_battingVsRight;
    m_referencePitchingVsLeft = m_pitchingVsLeft;
    m_referencePitchingVsRight = m_pitchingVsRight;
    for (int position = 1; position <= 9; ++position) m_referenceFielding[position] = m_seasonFielding[position];
    // What he did with his club was part of the real season just replaced.
    ClearClubSeason();
}

void CPlayer::ClearClubSeason() {
    m_clubAtBats = 0;
    m_clubGames = 0;
    m_clubStarts = 0;
    m_clubInnings = 0;
    m_leagueGames = 0;
    m_leagueStarts = 0;
    std::fill(std::begin(m_clubPositionGames), std::end(m_clubPositionGames), 0);
}

void CPlayer::TakeRolloverSnapshots() {
    CAwardCounts awards{*this};
    CRecordEncoder awardEncoder(m_awardsSnapshot, AWARDS_SIZE);
    awards.Layout(awardEncoder);
    CGameBests bests{*this};
    CRecordEncoder bestEncoder(m_gameBestsSnapshot, GAME_BESTS_SIZE);
    bests.Layout(bestEncoder);
}

void CPlayer::RestoreRolloverSnapshots() {
    CAwardCounts awards{*this};
    CRecordDecoder awardDecoder(m_awardsSnapshot, AWARDS_SIZE);
    awards.Layout(awardDecoder);
    CGameBests bests{*this};
    CRecordDecoder bestDecoder(m_gameBestsSnapshot, GAME_BESTS_SIZE);
    bests.Layout(bestDecoder);
}

void CPlayer::ClearSeasonStatistics() {
    m_seasonBatting.Clear();
    m_seasonPitching.Clear();
    m_battingVsLeft.Clear();
    m_battingVsRight.Clear();
    m_pitchingVsLeft.Clear();
    m_pitchingVsRight.Clear();
    m_postseasonBatting.Clear();
    m_postseasonPitching.Clear();
    for (auto& line : m_battingSplits) line.Clear();
    for (auto& line : m_pitchingSplits) line.Clear();
    for (auto& line : m_seasonFielding) line.Clear();
    for (auto& row : m_battingLog) row = CBattingLogRow();
    for (auto& row : m_pitchingLog) row = CPitchingLogRow();
    m_battingLogCount = 0;
    m_pitchingLogCount = 0;
    ClearStreaks();
    std::memset(m_recentPitchCounts, 0, sizeof(m_recentPitchCounts));
    std::memset(m_reserved11710, 0, sizeof(m_reserved11710));
}

// ---------------------------------------------------------------------------

namespace {

template <class Row, int N>
Row& FirstEmptyRow(Row (&rows)[N]) {
    for (Row& row : rows)
        if (row.IsEmpty()) return row;
    // Every row holds a season: drop the oldest so the newest seasons stay.
    for (int i = 0; i + 1 < N; ++i) rows[i] = rows[i + 1];
    rows[N - 1].Clear();
    return rows[N - 1];
}

// Appends an abbreviation to a team text of 15 bytes, cut at its end.
void AppendTeamText(char* field, int size, const char* abbreviation) {
    CString text = BoundedText(field, size);
    text += abbreviation;
    CopyToField(text, field, size);
}

template <class Row, int N>
void AppendLogRow(Row (&rows)[N], int32_t& count, const Row& row) {
    if (count < 0) count = 0;
    if (count >= N) {
        // A full log keeps the latest games: the oldest row gives way.
        for (int i = 0; i + 1 < N; ++i) rows[i] = rows[i + 1];
        count = N - 1;
    }
    rows[count] = row;
    ++count;
}

int HeldCount(int32_t count, int size) {
    if (count < 0) return 0;
    return count > size ? size : count;
}

}  // namespace

CBattingHistoryRow& CPlayer::CurrentBattingHistoryRow() { return FirstEmptyRow(m_battingHistory); }

CPitchingHistoryRow& CPlayer::CurrentPitchingHistoryRow() { return FirstEmptyRow(m_pitchingHistory); }

void CPlayer::AddHistoryTeam(const char* abbreviation) {
    AppendTeamText(CurrentBattingHistoryRow().m_teams, CBattingHistoryRow::TEAMS_SIZE, abbreviation);
    AppendTeamText(CurrentPitchingHistoryRow().m_teams, CPitchingHistoryRow::TEAMS_SIZE, abbreviation);
}

void CPlayer::WriteSeasonTeam(const char* abbreviation) {
    if (m_isPitcher)
        CopyToField(abbreviation, CurrentPitchingHistoryRow().m_teams, CPitchingHistoryRow::TEAMS_SIZE);
    else
        CopyToField(abbreviation, CurrentBattingHistoryRow().m_teams, CBattingHistoryRow::TEAMS_SIZE);
}

void CPlayer::AppendSeasonHistory(int year) {
    if (m_seasonBatting.m_games == 0 && m_seasonPitching.m_games == 0) return;
    CurrentBattingHistoryRow().FillFromSeason(m_seasonBatting, m_seasonPitching, m_isPitcher != 0, year);
    if (m_isPitcher) CurrentPitchingHistoryRow().FillFromSeason(m_seasonPitching, year);
}

int CPlayer::BattingLogCount() const { return HeldCount(m_battingLogCount, BATTING_LOG_ROWS); }

int CPlayer::PitchingLogCount() const { return HeldCount(m_pitchingLogCount, PITCHING_LOG_ROWS); }

void CPlayer::AppendBattingLogRow(const CBattingLogRow& row) { AppendLogRow(m_battingLog, m_battingLogCount, row); }

void CPlayer::AppendPitchingLogRow(const CPitchingLogRow& row) { AppendLogRow(m_pitchingLog, m_pitchingLogCount, row); }

void CPlayer::ClampLogCounts() {
    m_battingLogCount = BattingLogCount();
    m_pitchingLogCount = PitchingLogCount();
}
