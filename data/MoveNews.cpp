#include "data/MoveNews.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "data/Globals.h"
#include "data/League.h"
#include "data/News.h"
#include "data/Team.h"
#include "platform/files/File.h"

namespace {

// The dated news pages a move writes on: the league's, then a club's.
struct CNewsPage {
    const char* stem;
    int32_t CLeague::*leagueMemo;
    int32_t CTeam::*clubMemo;
};
const CNewsPage kPages[] = {
    {"lnews", &CLeague::m_lastNewsDay, nullptr},
    {"linj", &CLeague::m_lastInjuryNewsDay, nullptr},
    {"ltrans", &CLeague::m_lastTransactionNewsDay, nullptr},
    {"tnews", nullptr, &CTeam::m_lastNewsDay},
    {"tinj", nullptr, &CTeam::m_lastInjuryNewsDay},
    {"ttrans", nullptr, &CTeam::m_lastTransactionNewsDay},
    {"tdev", nullptr, &CTeam::m_lastDevelopmentNewsDay},
};
constexpr int kPageCount = static_cast<int>(sizeof kPages / sizeof kPages[0]);

// The lines of the move being made, when a move's lines are gathered.
std::vector<CMoveNewsLine>* g_gathered = nullptr;

CString PageName(const CMoveNewsLine& line) {
    CString name;
    if (kPages[line.page].leagueMemo) name.Format("NEWS\\%s.txt", kPages[line.page].stem);
    else name.Format("NEWS\\%s%d.txt", kPages[line.page].stem, line.club);
    return name;
}

// The page of a news file's name ("NEWS\ltrans.txt", "NEWS\ttrans3.txt"),
// or false for a file that is none of them.
bool PageOfName(const char* name, CMoveNewsLine& line) {
    if (std::strncmp(name, "NEWS\\", 5) != 0) return false;
    const char* file = name + 5;
    for (int page = 0; page < kPageCount; ++page) {
        const size_t stem = std::strlen(kPages[page].stem);
        if (std::strncmp(file, kPages[page].stem, stem) != 0) continue;
        const char* rest = file + stem;
        int club = 0;
        if (kPages[page].clubMemo) {
            if (*rest < '1' || *rest > '9') continue;
            while (*rest >= '0' && *rest <= '9' && club <= 255) club = club * 10 + (*rest++ - '0');
            if (club > 255) continue;
        }
        if (std::strcmp(rest, ".txt") != 0) continue;
        line.page = static_cast<uint8_t>(page);
        line.club = static_cast<uint8_t>(club);
        return true;
    }
    return false;
}

CString JournalName(int club) {
    CString name;
    name.Format("NEWS\\tmoves%d.txt", club);
    return name;
}

// A news line's text: no longer than a page's line, and no byte that ends
// or cuts a line.
bool IsNewsText(const char* text, size_t length) {
    if (length > static_cast<size_t>(kLongestMoveNewsLine)) return false;
    for (size_t i = 0; i < length; ++i)
        if (text[i] == '\0' || text[i] == '\n' || text[i] == '\r') return false;
    return true;
}

}  // namespace

bool IsNewsPageLine(const CMoveNewsLine& line) {
    if (line.page >= kPageCount) return false;
    if ((kPages[line.page].clubMemo != nullptr) != (line.club != 0)) return false;
    return IsNewsText(line.text, static_cast<size_t>(line.text.GetLength()));
}

bool IsMoveNewsLine(const CMoveNewsLine& line) { return line.move >= 1 && IsNewsPageLine(line); }

void PutInt(std::vector<unsigned char>& bytes, uint32_t value, int width) {
    for (int i = 0; i < width; ++i) bytes.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

uint32_t IntAt(const unsigned char* at, int width) {
    uint32_t value = 0;
    for (int i = 0; i < width; ++i) value |= static_cast<uint32_t>(at[i]) << (8 * i);
    return value;
}

void PutNewsLines(std::vector<unsigned char>& bytes, const std::vector<CMoveNewsLine>& lines, bool withDays) {
    PutInt(bytes, static_cast<uint32_t>(lines.size()), 4);
    for (const CMoveNewsLine& line : lines) {
        PutInt(bytes, static_cast<uint32_t>(line.move), 4);
        PutInt(bytes, line.page, 1);
        PutInt(bytes, line.club, 1);
        if (withDays) PutInt(bytes, static_cast<uint32_t>(line.day), 2);
        PutInt(bytes, static_cast<uint32_t>(line.text.GetLength()), 2);
        const char* text = line.text;
        bytes.insert(bytes.end(), text, text + line.text.GetLength());
    }
}

bool ReadNewsLines(const unsigned char* at, const unsigned char* end, bool counted, std::vector<CMoveNewsLine>& lines,
                   bool withDays) {
    lines.clear();
    if (end - at < 4) return false;
    const uint32_t count = IntAt(at, 4);
    at += 4;
    if (count > static_cast<uint32_t>(kMostMoveNewsLines)) return false;
    for (uint32_t i = 0; i < count; ++i) {
        if (end - at < 8) return false;
        CMoveNewsLine line;
        line.move = static_cast<int32_t>(IntAt(at, 4));
        line.page = at[4];
        line.club = at[5];
        at += 6;
        if (withDays) {
            if (end - at < 2) return false;
            line.day = static_cast<int32_t>(IntAt(at, 2));
            at += 2;
        }
        if (end - at < 2) return false;
        const uint32_t length = IntAt(at, 2);
        at += 2;
        if (static_cast<uint32_t>(end - at) < length) return false;
        line.text = CString(reinterpret_cast<const char*>(at), static_cast<int>(length));
        if (line.text.GetLength() != static_cast<int>(length)) return false;
        if (counted ? !IsMoveNewsLine(line) : line.move != 0 || !IsNewsPageLine(line)) return false;
        at += length;
        lines.push_back(line);
    }
    return at == end;
}

namespace {

// The journal's line of a move's news: its year, move, page and club, "d"
// and its day where known (a text starts with its style digit), then the
// text.
void KeepInJournal(int club, const std::vector<CMoveNewsLine>& lines) {
    for (const CMoveNewsLine& line : lines) {
        CString kept;
        kept.Format("%d %d %d %d ", static_cast<int>(g_league->m_year), line.move, line.page, line.club);
        CString day;
        if (line.day > 0) day.Format("d%d ", line.day);
        AppendNewsLine(JournalName(club), kept + day + line.text, nullptr);
    }
}

// The lines of the users' moves of one day stand on a page in one order in
// every copy, whichever copy made each and in whatever order they came:
// by the club whose journal keeps the move, then its count of moves. A copy
// writes each move's lines as it makes or takes it; where they do not stand
// in that order among the day's other moves, the day's moves are put in it
// where the first of them stands. A move's lines on a page are one run
// (nothing else writes on it meanwhile), found by their text; a day whose
// moves are not all found as the journals hold them is left as it stands.
// The lines of one move on one page and day: the club whose journal keeps
// the move, its count, its text and where it stands on the page.
struct CMoveBlock {
    int club, move;
    std::string text;
    size_t at;
};

// The moves the journals hold on the page of pageOf and day, in the
// journals' order.
std::vector<CMoveBlock> MovesOfTheDay(const CMoveNewsLine& pageOf, int day) {
    std::vector<CMoveBlock> blocks;
    for (int club = 1; club <= g_league->m_teamCount; ++club)
        for (const CMoveNewsLine& line : SeasonMoveNews(club)) {
            if (line.day != day || line.page != pageOf.page || line.club != pageOf.club) continue;
            if (blocks.empty() || blocks.back().club != club || blocks.back().move != line.move)
                blocks.push_back({club, line.move, std::string(), std::string::npos});
            blocks.back().text += std::string(static_cast<const char*>(line.text)) + "\n";
        }
    return blocks;
}

void OrderMovesOfTheDay(const CMoveNewsLine& pageOf, int day) {
    if (day <= 0) return;
    const CString name = PageName(pageOf);
    std::string page = ReadNewsFile(name);
    size_t begin = 0, end = 0;
    if (!DayLinesAt(page, day, begin, end)) return;
    using CBlock = CMoveBlock;
    std::vector<CBlock> blocks = MovesOfTheDay(pageOf, day);
    if (blocks.size() < 2) return;
    for (CBlock& block : blocks) {
        for (size_t at = page.find(block.text, begin); at != std::string::npos && at + block.text.size() <= end;
             at = page.find(block.text, at + 1)) {
            const bool lineStart = at == begin || page[at - 1] == '\n';
            const bool free = std::none_of(blocks.begin(), blocks.end(), [&](const CBlock& other) {
                return other.at != std::string::npos && at < other.at + other.text.size() && other.at < at + block.text.size();
            });
            if (lineStart && free) {
                block.at = at;
                break;
            }
        }
        if (block.at == std::string::npos) return;
    }
    std::vector<const CBlock*> byPlace, byKey;
    for (const CBlock& block : blocks) byPlace.push_back(&block);
    byKey = byPlace;
    std::sort(byPlace.begin(), byPlace.end(), [](const CBlock* a, const CBlock* b) { return a->at < b->at; });
    std::stable_sort(byKey.begin(), byKey.end(), [](const CBlock* a, const CBlock* b) {
        return a->club != b->club ? a->club < b->club : a->move < b->move;
    });
    if (byPlace == byKey) return;
    std::string dayLines = page.substr(begin, byPlace.front()->at - begin);
    for (const CBlock* block : byKey) dayLines += block->text;
    size_t from = byPlace.front()->at;
    for (const CBlock* block : byPlace) {
        dayLines += page.substr(from, block->at - from);
        from = block->at + block->text.size();
    }
    dayLines += page.substr(from, end - from);
    RewriteNewsFile(name, page.substr(0, begin) + dayLines + page.substr(end));
}

// Each page and day of lines, once, in order.
void OrderMovesOfTheirDays(const std::vector<CMoveNewsLine>& lines) {
    for (size_t i = 0; i < lines.size(); ++i) {
        bool seen = false;
        for (size_t j = 0; j < i && !seen; ++j)
            seen = lines[j].page == lines[i].page && lines[j].club == lines[i].club && lines[j].day == lines[i].day;
        if (!seen) OrderMovesOfTheDay(lines[i], lines[i].day);
    }
}

}  // namespace

CGatheredNews::CGatheredNews() {
    if (g_gathered || !g_league || !g_league->m_internetLeague) return;
    m_gathering = true;
    g_gathered = &m_lines;
}

CGatheredNews::~CGatheredNews() {
    if (m_gathering) g_gathered = nullptr;
}

std::vector<CMoveNewsLine> CGatheredNews::Take() {
    if (m_gathering) g_gathered = nullptr;
    m_gathering = false;
    std::vector<CMoveNewsLine> lines;
    lines.swap(m_lines);
    return lines;
}

void CClubMoveNews::Keep(const CTeam& club) {
    std::vector<CMoveNewsLine> lines = m_news.Take();
    for (CMoveNewsLine& line : lines) {
        line.move = club.m_moveCount;
        line.day = g_league->m_currentDay;
    }
    KeepInJournal(club.m_number, lines);
    OrderMovesOfTheirDays(lines);
}

void NoteNewsLine(const char* name, const CString& text, int day) {
    if (!g_gathered) return;
    CMoveNewsLine line;
    if (!PageOfName(name, line)) return;
    line.day = day;
    line.text = text;
    g_gathered->push_back(line);
}

std::vector<CMoveNewsLine> SeasonMoveNews(int club) {
    std::vector<CMoveNewsLine> lines;
    if (!g_league || !g_league->m_internetLeague) return lines;
    const CString path = LeagueFilePath(JournalName(club));
    FILE* file = FileOpen(path, "r");
    if (!file) return lines;
    std::string text;
    char buffer[512];
    for (;;) {
        const bool read = std::fgets(buffer, sizeof buffer, file) != nullptr;
        if (read) text += buffer;
        if (read && (text.empty() || text.back() != '\n')) continue;
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
        int year = 0, move = 0, page = 0, number = 0, used = 0;
        if (std::sscanf(text.c_str(), "%d %d %d %d%n", &year, &move, &page, &number, &used) == 4 &&
            static_cast<size_t>(used) < text.size() && text[static_cast<size_t>(used)] == ' ' &&
            year == g_league->m_year && page >= 0 && page < kPageCount && number >= 0 && number <= 255) {
            CMoveNewsLine line;
            line.move = move;
            line.page = static_cast<uint8_t>(page);
            line.club = static_cast<uint8_t>(number);
            size_t at = static_cast<size_t>(used) + 1;
            // The day, "d" and digits and one space, where the journal keeps it.
            size_t digits = at + 1;
            int day = 0;
            while (text.compare(at, 1, "d") == 0 && digits < text.size() && digits - at <= 5 &&
                   text[digits] >= '0' && text[digits] <= '9')
                day = day * 10 + (text[digits++] - '0');
            if (digits > at + 1 && digits < text.size() && text[digits] == ' ' && day > 0 && day <= 0xFFFF) {
                line.day = day;
                at = digits + 1;
            }
            line.text = CString(text.c_str() + at, static_cast<int>(text.size() - at));
            if (IsMoveNewsLine(line)) lines.push_back(line);
        }
        text.clear();
        if (!read) break;
    }
    std::fclose(file);
    if (lines.size() > static_cast<size_t>(kMostMoveNewsLines))
        lines.erase(lines.begin(), lines.end() - kMostMoveNewsLines);
    return lines;
}

int LastMoveWithNews(int club) {
    int last = 0;
    for (const CMoveNewsLine& line : SeasonMoveNews(club)) last = std::max(last, static_cast<int>(line.move));
    return last;
}

std::vector<CMoveNewsLine> WriteNewsLines(const std::vector<CMoveNewsLine>& lines, const std::vector<CTeam*>& clubs) {
    // The lines of one page and day go in together, in their order; the
    // lines written are told in the order they came.
    std::vector<bool> done(lines.size(), false), taken(lines.size(), false);
    for (size_t i = 0; i < lines.size(); ++i) {
        if (done[i]) continue;
        const CMoveNewsLine& line = lines[i];
        int32_t* memo = nullptr;
        if (kPages[line.page].leagueMemo) {
            memo = &(g_league->*kPages[line.page].leagueMemo);
        } else {
            for (CTeam* club : clubs)
                if (club->m_number == line.club) memo = &(club->*kPages[line.page].clubMemo);
            if (!memo) continue;
        }
        std::vector<CString> texts;
        for (size_t j = i; j < lines.size(); ++j)
            if (!done[j] && lines[j].page == line.page && lines[j].club == line.club && lines[j].day == line.day) {
                done[j] = taken[j] = true;
                texts.push_back(lines[j].text);
            }
        WriteNewsLinesOfDay(PageName(line), line.day, texts, memo);
    }
    std::vector<CMoveNewsLine> written;
    for (size_t i = 0; i < lines.size(); ++i)
        if (taken[i]) written.push_back(lines[i]);
    return written;
}

void PutBeforeTheMovesItLacked(const std::vector<CMoveNewsLine>& written, const std::array<CGameClubMoves, 2>& clubs) {
    if (std::none_of(clubs.begin(), clubs.end(), [](const CGameClubMoves& c) { return c.here > c.sent; })) return;
    const auto ofTheGame = [&clubs](int club) -> const CGameClubMoves* {
        for (const CGameClubMoves& c : clubs)
            if (c.club == club) return &c;
        return nullptr;
    };
    for (size_t i = 0; i < written.size(); ++i) {
        const CMoveNewsLine& pageOf = written[i];
        bool seen = false;
        for (size_t j = 0; j < i && !seen; ++j)
            seen = written[j].page == pageOf.page && written[j].club == pageOf.club && written[j].day == pageOf.day;
        if (seen || pageOf.day <= 0) continue;
        // The game's lines of the page and day, one run after the day's others.
        std::string run;
        for (size_t j = i; j < written.size(); ++j)
            if (written[j].page == pageOf.page && written[j].club == pageOf.club && written[j].day == pageOf.day)
                run += std::string(static_cast<const char*>(written[j].text)) + "\n";
        const CString name = PageName(pageOf);
        std::string page = ReadNewsFile(name);
        size_t begin = 0, end = 0;
        if (!DayLinesAt(page, pageOf.day, begin, end) || end - begin < run.size()) continue;
        const size_t runAt = end - run.size();
        if (page.compare(runAt, run.size(), run) != 0 || (runAt > begin && page[runAt - 1] != '\n')) continue;
        // The moves the game was played without: a club's of the game counted
        // past the file's count of it, and on the page of a club of the game
        // that holds moves here past it, another club's with it (a trade).
        // The first of them on the page is where the game's lines go.
        const CGameClubMoves* pageClub = ofTheGame(pageOf.club);
        size_t first = runAt;
        for (const CMoveBlock& block : MovesOfTheDay(pageOf, pageOf.day)) {
            const CGameClubMoves* journal = ofTheGame(block.club);
            const bool lacked = journal ? block.move > journal->sent : pageClub && pageClub->here > pageClub->sent;
            if (!lacked) continue;
            for (size_t at = page.find(block.text, begin); at != std::string::npos && at + block.text.size() <= runAt;
                 at = page.find(block.text, at + 1))
                if (at == begin || page[at - 1] == '\n') {
                    first = std::min(first, at);
                    break;
                }
        }
        if (first == runAt) continue;
        RewriteNewsFile(name, page.substr(0, first) + run + page.substr(first, runAt - first) + page.substr(end));
    }
}

void WriteTakenMoveNews(int fileClub, const std::vector<CMoveNewsLine>& lines, int heldMoves,
                        const std::vector<CTeam*>& clubs) {
    std::vector<CMoveNewsLine> untaken;
    for (const CMoveNewsLine& line : lines)
        if (line.move > heldMoves) untaken.push_back(line);
    const std::vector<CMoveNewsLine> written = WriteNewsLines(untaken, clubs);
    KeepInJournal(fileClub, written);
    OrderMovesOfTheirDays(written);
}
