#include "platform/files/SideFiles.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string_view>

#include "platform/files/DiskCalls.h"
#include "platform/files/File.h"
#include "platform/files/Folder.h"
#include "platform/files/Journal.h"
#include "platform/files/Path.h"
#include "platform/files/UnitFiles.h"

namespace saving {

namespace {

// Side files of a failed save that could not be put back (their folder not
// writable): by resolved path, with the length to cut them to (-1 to remove
// them). They are tried again as each unit begins, and no save of their
// league's folder is made while one is left: the league would stand beside
// box scores of a day it does not hold.
std::vector<std::pair<std::string, long long>> g_astray;

// A file a unit wrote beside its folder, taken back off the disk when the
// unit's save failed before its journal: what the unit wrote (the whole file,
// or what it added past the length it had before), put back by the next unit
// of the folder, whose save the kept changes go with.
struct KeptSideFile {
    std::string real;
    long long length = -1;  // before the unit: -1 when written anew from its start
    std::string bytes;
    bool unrestored = false;  // the open unit could not put it back
};

// A file the open unit writes anew beside the journal, as it was before (see
// NoteRewrittenFiles): where the journal holds what it held (size bytes at
// journalAt), or, when its note could not be written, those bytes.
struct PriorFile {
    std::string real;
    bool missing = false;
    long long journalAt = -1;
    size_t size = 0;
    std::string bytes;
    // A page moved aside rather than noted whole (see MovePageAside): where
    // it lies meanwhile (resolved), its length, and whether it becomes a
    // spare once the unit is saved (a page of a folder of side files).
    std::string aside;
    long long asideLength = 0;
    bool spare = false;
};

// A page moved aside by a save that landed without waiting for the disk
// (resolved): what it held is needed until the page that replaced it is on
// the disk, which a power cut before the next wait for the disk finds as it
// was before the save.
struct SparePage {
    std::string real;
};

// The side files noted by the open unit, as the callers named them.
std::vector<std::string> g_sideFileNames;
// Pages the open unit noted as written anew where nothing lies now (missing,
// or moved aside), by the caller's path, with their resolved paths: each is
// made there without another look (see FreeRewritePlace).
std::vector<std::pair<std::string, std::string>> g_freePlaces;
// The folders of new side files found there, or made again: a day's thirty
// box scores and logs look for BOX once.
std::vector<std::string> g_sideFolders;
// Files the unit adds lines to, kept open until its end, by the caller's path
// (see UnitAppendFile), with the last part of that path: every file the
// program opens meanwhile is looked for among them by its name.
struct AppendFile {
    std::string path, name;
    FILE* file;
};
std::vector<AppendFile> g_appendFiles;
// Files written beside the unit (resolved path, length before the unit, -1 to
// remove), put back when its save fails before reaching the journal.
std::vector<std::pair<std::string, long long>> g_sideFiles;
// What units whose saves failed before their journal wrote beside the
// folder, held while their changes wait for the next save (see
// KeepSideFiles), and the first of them the open unit could not put back.
std::vector<KeptSideFile> g_keptSideFiles;
std::string g_unrestored;
// A side file that could not be written whole (a full disk), as the caller
// named it: what its unit did cannot be saved whole, and no save of the
// folder is made until its changes are forgotten (see SettleFailedSave).
std::string g_lostSideFile;
// Files the unit writes anew, as they were before it.
std::vector<PriorFile> g_priorFiles;
// Pages moved aside by units whose save reached the journal and failed
// after it (resolved): the journal removes them when it is replayed, or the
// next save that lands, before it removes the journal.
std::vector<std::string> g_journalAsides;
// The folders of side files in which the open unit moves pages aside, noted
// in the journal (see NoteBeforeMovingAside).
std::vector<std::string> g_asideFolders;
// Pages of the unit's folder that saves which did not wait for the disk
// moved aside, kept once their save landed rather than removed (see
// KeepPagesSetAsideAsSpares): a day inside a longer simulation writes
// dozens of pages over last season's, which the disk holds only once the
// simulation's last save has waited for it. A power cut before then finds
// the pages that replaced them as the disk holds them, empty or cut short,
// and the league as it was before those days: the spare goes back. Each
// is named after its page with the length of the page that replaced it
// (see SpareName), which a start finds on the disk when that page is whole,
// and no unit's note of pages moved aside (kAsideSuffixes) takes it for its
// own.
std::vector<SparePage> g_spares;
const char kSpareSuffix[] = ".spare";
// Whether side files were noted since the last save that waited for the
// disk: such a save flushes the folder's file system before it removes its
// journal. One call takes them all, with their names in their folders: a
// simulated season writes thousands, which a flush of each would make the
// save wait for one at a time.
bool g_sideFilesUnflushed = false;

}  // namespace

// The files a day writes beside the league's, by their names below its
// folder: a game's box score and log ("BOX/box12.txt", "BOX/log12.txt") and
// the news files it adds lines to ("NEWS/lnews.txt"). Putting a side file
// back removes it or cuts it short: no other file is noted as one, and a
// journal's note of any other is not taken.
bool IsSideFileName(const std::string& name) {
    const size_t slash = name.find('/');
    if (slash == std::string::npos || name.find('/', slash + 1) != std::string::npos) return false;
    const std::string folder = name.substr(0, slash), file = name.substr(slash + 1);
    if (file.size() <= 4 || !SameNameNoCase(file.substr(file.size() - 4), ".txt")) return false;
    const std::string stem = file.substr(0, file.size() - 4);
    auto digits = [](const std::string& text) {
        return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    auto lettersAndDigits = [](const std::string& text) {
        return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        });
    };
    if (SameNameNoCase(folder, "NEWS")) return lettersAndDigits(stem);
    if (!SameNameNoCase(folder, "BOX") || stem.size() <= 3) return false;
    const std::string kind = stem.substr(0, 3);
    return (SameNameNoCase(kind, "box") || SameNameNoCase(kind, "log")) && digits(stem.substr(3));
}

// The folders a day writes its side files in.
bool IsSideFolderName(const std::string& name) { return SameNameNoCase(name, "BOX") || SameNameNoCase(name, "NEWS"); }

namespace {

// Notes in the journal a file the unit is about to write beside it, before it
// is written: one small write, not waited for, as a kill is what it guards
// against.
void NoteInJournal(const UnitFolder& folder, const std::string& real, long long length) {
    if (JournalNotesFailed()) return;
    const std::string name = NameBelowFolder(folder, real);
    if (name.empty()) return;
    AddNoteToJournal(folder.real, 8 + 4 + name.size() + 12 + 28, [&](CJournalWriter& note) {
        note.Put(kSideFilesMagic, 8);
        note.Number(name.size(), 4);
        note.Put(name);
        note.Number(static_cast<uint64_t>(length < 0 ? 0 : length), 8);
        note.Number(length < 0 ? kSideRemove : kSideCut, 4);
        note.End(1);
    });
}

// Puts a side file back: removed, or cut to the length it had. Only a plain
// file that no link reaches, in a folder that is no link, is touched: a name
// that links to another file (the player file, say) is not a side file of
// this program and is left as it is. False when the file could not be put
// back.
bool PutSideFileBack(const std::string& path, long long length) {
    const size_t slash = path.rfind('/');
    struct stat folder, info;
    if (slash != std::string::npos && (::lstat(path.substr(0, slash).c_str(), &folder) != 0 || !S_ISDIR(folder.st_mode)))
        return true;
    if (::lstat(path.c_str(), &info) != 0) return errno == ENOENT;
    if (!S_ISREG(info.st_mode)) return true;
    if (length < 0) return ::unlink(path.c_str()) == 0 || errno == ENOENT;
    if (info.st_size <= length) return true;
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    // Another name of the same file would be cut with it.
    const bool ours = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_nlink == 1;
    const bool cut = !ours || ::ftruncate(fd, length) == 0;
    ::close(fd);
    return cut;
}

}  // namespace

// Puts a side file back; one that cannot be is left astray until it can.
void PutSideFileBackOrKeepAstray(const std::string& path, long long length) {
    auto known = std::find_if(g_astray.begin(), g_astray.end(), [&](const auto& a) { return a.first == path; });
    if (PutSideFileBack(path, length)) {
        if (known != g_astray.end()) g_astray.erase(known);
    } else if (known == g_astray.end()) {
        g_astray.emplace_back(path, length);
    }
}

namespace {

// Tries again to put back the side files left astray.
void PutAstrayBack() {
    std::vector<std::pair<std::string, long long>> astray;
    astray.swap(g_astray);
    for (const auto& [path, length] : astray)
        if (!PutSideFileBack(path, length)) g_astray.emplace_back(path, length);
}

class CReplayOfSideFiles : public CSideFileReplay {
public:
    bool IsSideFile(const std::string& name) const override { return IsSideFileName(name); }
    void PutSideFileBack(const std::string& path, long long length) override {
        PutSideFileBackOrKeepAstray(path, length);
    }
    bool PutPriorFileBack(const std::string& realFolder, const std::string& name, bool missing,
                          const unsigned char* bytes, size_t size) override {
        return saving::PutPriorFileBack(realFolder, name, missing, bytes, size);
    }
    bool PutPageBack(const std::string& realFolder, const std::string& name, const std::string& aside,
                     bool saved) override {
        return saving::PutPageBack(realFolder, name, aside, saved);
    }
    bool IsSideFolder(const std::string& name) const override { return IsSideFolderName(name); }
    bool PutPagesOfFolderBack(const std::string& realFolder, const std::string& folderName, int suffix, bool saved,
                              std::string& notBack) override {
        return saving::PutPagesOfFolderBack(realFolder, folderName, suffix, saved, notBack);
    }
};

}  // namespace

CSideFileReplay& SideFileReplay() {
    static CReplayOfSideFiles replay;
    return replay;
}

namespace {

// The first side file left astray below the folder, or null.
const std::string* AstrayIn(const UnitFolder& folder) {
    for (const auto& [path, length] : g_astray)
        if (!NameBelowFolder(folder, path).empty()) return &path;
    return nullptr;
}

// Whether the folders of a name below realFolder are folders of their own,
// none a link to another.
bool FoldersOfNameArePlain(const std::string& realFolder, const std::string& name) {
    for (size_t slash = name.find('/'); slash != std::string::npos; slash = name.find('/', slash + 1)) {
        struct stat info;
        if (::lstat(InFolder(realFolder, name.substr(0, slash)).c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
            return false;
    }
    return true;
}

}  // namespace

// Puts a file of realFolder the unit wrote anew back as it was: removed when
// it was not there, or given its bytes again. As a side file, only a plain
// file that no link reaches, in folders that are no links, is touched: a name
// that reaches another file (the player file, say) is left as it is.
bool PutPriorFileBack(const std::string& realFolder, const std::string& name, bool missing,
                      const unsigned char* bytes, size_t size) {
    if (!FoldersOfNameArePlain(realFolder, name)) return true;
    const std::string path = InFolder(realFolder, name);
    struct stat info;
    const bool there = ::lstat(path.c_str(), &info) == 0;
    if (there && !S_ISREG(info.st_mode)) return true;
    if (missing) {
        // Only this name goes: another name of the file keeps it.
        return !there || ::unlink(path.c_str()) == 0 || errno == ENOENT;
    }
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    // Another name of the same file would be written with it.
    const bool ours = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_nlink == 1;
    // What the unit wrote goes first: on a full disk its room is what the
    // file held before.
    const bool back = !ours || (::ftruncate(fd, 0) == 0 && WriteAll(fd, bytes, size, 0));
    return ::close(fd) == 0 && back;
}

// Puts a page moved aside back by its name, which takes no room on the disk:
// the unit's page goes with it. Or, once the unit is saved, removes it.
// Nothing when it is not there (never moved, or back already), nor through a
// folder that is a link, nor for what is no plain file.
bool PutPageBack(const std::string& realFolder, const std::string& name, const std::string& asideName, bool saved) {
    if (!FoldersOfNameArePlain(realFolder, name)) return true;
    const std::string page = InFolder(realFolder, name), aside = InFolder(realFolder, asideName);
    struct stat info;
    if (::lstat(aside.c_str(), &info) != 0) return errno == ENOENT;
    if (!S_ISREG(info.st_mode)) return true;
    if (saved) {
        if (::unlink(aside.c_str()) != 0) return errno == ENOENT;
        NoteRemoved(aside);
        return true;
    }
    if (::rename(aside.c_str(), page.c_str()) != 0) return false;
    NoteMovedInFolder(aside, page);
    return true;
}

namespace {

// The pages lying aside in a folder of side files with the suffix of
// kAsideSuffixes numbered (-1: either): each page's name below realFolder
// and the name it lies aside by.
std::vector<std::pair<std::string, std::string>> PagesAsideIn(const std::string& realFolder,
                                                              const std::string& folderName, int suffix) {
    std::vector<std::pair<std::string, std::string>> pages;
    DIR* folder = ::opendir(InFolder(realFolder, folderName).c_str());
    if (!folder) return pages;
    while (const dirent* entry = ::readdir(folder)) {
        const std::string file = entry->d_name;
        for (int k = 0; k < 2; ++k) {
            const size_t length = std::strlen(kAsideSuffixes[k]);
            if ((suffix >= 0 && k != suffix) || file.size() <= length ||
                file.compare(file.size() - length, length, kAsideSuffixes[k]) != 0)
                continue;
            const std::string name = folderName + "/" + file.substr(0, file.size() - length);
            if (IsSideFileName(name)) pages.emplace_back(name, folderName + "/" + file);
        }
    }
    ::closedir(folder);
    return pages;
}

}  // namespace

// Puts every page lying aside in a folder of side files back by its name, or
// removes it once its unit is saved: each file there named as a side file of
// the folder with the suffix added.
bool PutPagesOfFolderBack(const std::string& realFolder, const std::string& folderName, int suffix, bool saved,
                          std::string& notBack) {
    bool back = true;
    for (const auto& [name, aside] : PagesAsideIn(realFolder, folderName, suffix)) {
        if (PutPageBack(realFolder, name, aside, saved) || !back) continue;
        back = false;
        notBack = name;
    }
    return back;
}

namespace {

std::string ReadFrom(const std::string& real, long long offset, bool& missing);

// The spares lying in a folder of side files (see g_spares): each page's
// name below realFolder, the spare's name and the length the page that
// replaced it had.
struct SpareFound {
    std::string name, spare;
    long long length;
};
std::vector<SpareFound> SparesIn(const std::string& realFolder, const std::string& folderName) {
    std::vector<SpareFound> spares;
    DIR* folder = ::opendir(InFolder(realFolder, folderName).c_str());
    if (!folder) return spares;
    const size_t suffix = std::strlen(kSpareSuffix);
    while (const dirent* entry = ::readdir(folder)) {
        const std::string file = entry->d_name;
        if (file.size() <= suffix || file.compare(file.size() - suffix, suffix, kSpareSuffix) != 0) continue;
        const std::string stem = file.substr(0, file.size() - suffix);
        const size_t dot = stem.rfind('.');
        if (dot == std::string::npos || dot + 1 == stem.size() || stem.size() - dot > 12 ||
            !std::all_of(stem.begin() + static_cast<long>(dot) + 1, stem.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        const std::string name = folderName + "/" + stem.substr(0, dot);
        if (IsSideFileName(name)) spares.push_back({name, folderName + "/" + file, std::atoll(stem.c_str() + dot + 1)});
    }
    ::closedir(folder);
    return spares;
}

// Whether the page at path is whole on the disk: a plain file of the length
// it was written with (any, but empty, when not known), holding no zero
// byte. A power cut leaves a page the disk had not taken empty, cut short or
// with stretches of zeros; none of the pages is written with a zero byte.
bool PageWholeOnDisk(const std::string& path, long long length) {
    struct stat info;
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    if (length >= 0 ? info.st_size != length : info.st_size <= 0) return false;
    bool missing = false;
    const std::string bytes = ReadFrom(path, 0, missing);
    return !missing && static_cast<long long>(bytes.size()) == info.st_size && bytes.find('\0') == std::string::npos;
}

}  // namespace

// Whatever lies aside once the journal is done with is no unit's: it goes
// where the page that replaced it is whole on the disk, and goes back by its
// name where not (a power cut before the save that replaced it reached the
// disk). What the program wrote before a kill is made to reach the disk
// first.
void RemovePagesLeftAside(const std::string& realFolder) {
    const UnitFolder folder{std::string(), realFolder};
    std::erase_if(g_spares, [&](const SparePage& spare) { return !NameBelowFolder(folder, spare.real).empty(); });
    DIR* league = ::opendir(realFolder.empty() ? "." : realFolder.c_str());
    if (!league) return;
    std::vector<std::string> sideFolders;
    while (const dirent* entry = ::readdir(league))
        if (IsSideFolderName(entry->d_name)) sideFolders.emplace_back(entry->d_name);
    ::closedir(league);
    std::vector<SpareFound> left;
    for (const std::string& sideFolder : sideFolders) {
        for (auto& [name, aside] : PagesAsideIn(realFolder, sideFolder, -1)) left.push_back({name, aside, -1});
        for (SpareFound& spare : SparesIn(realFolder, sideFolder)) left.push_back(std::move(spare));
    }
    // Without the wait, nothing is known of the disk: all stays for the
    // next start.
    if (left.empty() || !SyncFileSystemOf(realFolder)) return;
    for (const SpareFound& page : left)
        PutPageBack(realFolder, page.name, page.spare, PageWholeOnDisk(InFolder(realFolder, page.name), page.length));
}

// The open unit's files written anew, put back as they were before it, from
// the journal that holds what they held (or from memory, when their note
// could not be written there), and its pages moved aside by their names.
std::string PutPriorFilesBack(const UnitFolder& folder) {
    std::string notBack;
    for (const PriorFile& prior : g_priorFiles) {
        if (!prior.aside.empty()) {
            const std::string name = NameBelowFolder(folder, prior.real);
            if (!PutPageBack(folder.real, name, NameBelowFolder(folder, prior.aside), false) && notBack.empty())
                notBack = ProgramPathOf(folder, prior.real);
            continue;
        }
        std::string noted;
        if (prior.journalAt >= 0) {
            noted.resize(prior.size);
            if (ReadFromJournal(reinterpret_cast<unsigned char*>(noted.data()), static_cast<long long>(prior.size),
                       prior.journalAt) != static_cast<long long>(prior.size)) {
                if (notBack.empty()) notBack = ProgramPathOf(folder, prior.real);
                continue;
            }
        }
        const std::string& bytes = prior.journalAt >= 0 ? noted : prior.bytes;
        if (!PutPriorFileBack(folder.real, NameBelowFolder(folder, prior.real), prior.missing,
                              reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()) &&
            notBack.empty())
            notBack = ProgramPathOf(folder, prior.real);
    }
    return notBack;
}

namespace {

// Notes a side file for the open unit, once: its path and its length before
// the unit (-1 to remove it).
void NoteUnitSideFile(const UnitFolder& folder, const std::string& real, long long length) {
    for (const auto& [known, had] : g_sideFiles)
        if (known == real) return;
    g_sideFiles.emplace_back(real, length);
    g_sideFilesUnflushed = true;
    // A file left astray that the unit writes anew is the unit's now: it
    // goes, or stays, with the unit's save.
    auto astray = std::find_if(g_astray.begin(), g_astray.end(), [&](const auto& a) { return a.first == real; });
    if (astray != g_astray.end() && astray->second < 0 && length < 0) g_astray.erase(astray);
    NoteInJournal(folder, real, length);
}

// What a file holds from offset on; empty, and missing set, when there is no
// file.
std::string ReadFrom(const std::string& real, long long offset, bool& missing) {
    std::string bytes;
    const int fd = ::open(real.c_str(), O_RDONLY | O_CLOEXEC);
    missing = fd < 0;
    if (fd < 0) return bytes;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::pread(fd, buffer, sizeof buffer, offset);
        if (n <= 0) break;
        bytes.append(buffer, static_cast<size_t>(n));
        offset += n;
    }
    ::close(fd);
    return bytes;
}

}  // namespace

// A unit whose save failed before its journal keeps its changes for the next
// save, and a day goes to the league with its box scores, logs and news lines
// or not at all: what the unit wrote beside the folder is taken back off the
// disk with them, and its side files put back as they were. A unit that lost
// a side file keeps none: its work is never saved.
void KeepSideFiles(const std::vector<std::pair<std::string, long long>>& sideFiles) {
    std::vector<KeptSideFile> kept;
    for (const auto& side : sideFiles) {
        if (!g_lostSideFile.empty()) continue;
        const std::string& real = side.first;
        const long long length = side.second;
        bool missing = false;
        KeptSideFile file{real, length, ReadFrom(real, length < 0 ? 0 : length, missing)};
        auto earlier = std::find_if(g_keptSideFiles.begin(), g_keptSideFiles.end(),
                                    [&](const KeptSideFile& k) { return k.real == real && k.unrestored; });
        if (earlier != g_keptSideFiles.end()) {
            // Put back at once when it could not be restored: what this unit
            // wrote to it since follows what was kept, or replaces it.
            if (length >= 0) file.bytes = earlier->bytes + file.bytes;
            else if (missing) file.bytes = earlier->bytes;
        } else if (missing || (length >= 0 && file.bytes.empty())) {
            continue;
        }
        kept.push_back(std::move(file));
    }
    g_keptSideFiles = std::move(kept);
    for (const auto& [real, length] : sideFiles) PutSideFileBackOrKeepAstray(real, length);
}

namespace {

void NotePriorFiles(const UnitFolder& folder, const std::vector<std::string>& paths, bool waitForDisk);
// What became of a page the unit was to move aside (see MovePageAside).
enum class Aside { Moved, NotMoved, Refused };
Aside MovePageAside(const UnitFolder& folder, const std::string& real, long long length);

// Whether a file is left astray by a failed save that made it: it is no page
// of the user's, and goes when it can.
bool AstrayToRemove(const std::string& real) {
    return std::any_of(g_astray.begin(), g_astray.end(), [&](const auto& a) { return a.first == real && a.second < 0; });
}

}  // namespace

namespace {

// The open unit writes again what earlier units of its folder kept (see
// KeepSideFiles), as its own side files: the changes they kept go with its
// save. One that cannot be written is put back at once, and the unit's save
// fails.
void RestoreSideFiles(const UnitFolder& folder) {
    for (KeptSideFile& kept : g_keptSideFiles) {
        struct stat info;
        const bool there = ::stat(kept.real.c_str(), &info) == 0;
        const long long length = kept.length < 0 || !there ? -1 : info.st_size;
        // A page the kept work writes over holds what the user kept: it goes
        // back to that, not away, if this unit is not saved either.
        const Aside aside = kept.length < 0 && there && S_ISREG(info.st_mode) && !AstrayToRemove(kept.real)
                                ? MovePageAside(folder, kept.real, info.st_size)
                                : Aside::NotMoved;
        // One that could not be moved aside is not touched, and the unit is
        // not saved.
        if (aside == Aside::Refused) {
            kept.unrestored = true;
            if (g_unrestored.empty()) g_unrestored = ProgramPathOf(folder, kept.real);
            continue;
        }
        const bool moved = aside == Aside::Moved;
        if (!moved) NoteUnitSideFile(folder, kept.real, length);
        const int fd = ::open(kept.real.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (kept.length < 0 ? O_TRUNC : O_APPEND), 0644);
        if (fd >= 0 && moved) NoteCreated(kept.real);
        bool ok = fd >= 0 && WriteAll(fd, reinterpret_cast<const unsigned char*>(kept.bytes.data()), kept.bytes.size(), -1);
        if (fd >= 0 && ::close(fd) != 0) ok = false;
        kept.unrestored = !ok;
        if (ok) continue;
        PutSideFileBackOrKeepAstray(kept.real, length);
        if (g_unrestored.empty()) g_unrestored = ProgramPathOf(folder, kept.real);
    }
}

}  // namespace

// A side file of the open unit, named as the caller named it, that could
// not be written whole.
void LoseSideFile(const std::string& path) {
    if (!g_lostSideFile.empty()) return;
    const std::string real = ResolvePath(path.c_str());
    for (const auto& [known, length] : g_sideFiles)
        if (known == real) g_lostSideFile = path;
}

void NoteSideFileIn(const UnitFolder& unitFolder, const char* path, bool rewritten) {
    // A news file is named again for each of its lines: a name the unit has
    // noted costs no look at the disk.
    const std::string_view asNamed(path);
    for (const std::string& named : g_sideFileNames)
        if (named == asNamed) return;
    g_sideFileNames.emplace_back(path);
    // A file that is there as the program spells it (a news file, last
    // season's box score) takes one look, which tells what it is and its
    // length as well; one that is not takes none more than finding its name.
    struct stat info;
    const std::string spelled = SpelledPath(path);
    const bool asSpelled = ::stat(spelled.c_str(), &info) == 0;
    const std::string real = asSpelled ? spelled : ResolveUnspelledPath(path);
    if (!IsSideFileName(NameBelowFolder(unitFolder, real))) return;
    for (const auto& [known, length] : g_sideFiles)
        if (known == real) return;
    const bool there = asSpelled || (real != spelled && ::stat(real.c_str(), &info) == 0);
    // A page written over (last season's box score of the game's number, the
    // last exhibition's) goes back to what it held when the unit is not
    // saved, as a file written anew does: removing it would lose a page the
    // user kept.
    const Aside aside = rewritten && there && S_ISREG(info.st_mode) && !AstrayToRemove(real)
                            ? MovePageAside(unitFolder, real, info.st_size)
                            : Aside::NotMoved;
    if (aside == Aside::Moved) {
        g_freePlaces.emplace_back(path, real);
        return;
    }
    // A page that could not be moved aside (no room for the name it takes
    // meanwhile) is not written over: the unit's work cannot be saved whole,
    // and its undo finds the page as it was.
    if (aside == Aside::Refused) {
        if (g_lostSideFile.empty()) g_lostSideFile = path;
        g_freePlaces.emplace_back(path, std::string());
        return;
    }
    const long long length = rewritten || !there ? -1 : info.st_size;
    // The folder the day writes it in is made again when it is missing (a
    // user who removed BOX to clear a season's box scores, a copy of the
    // league that left out empty folders); it stays, empty, if the save
    // fails.
    if (length < 0) {
        std::string folder = real.substr(0, real.rfind('/'));
        if (std::find(g_sideFolders.begin(), g_sideFolders.end(), folder) == g_sideFolders.end()) {
            if (::access(folder.c_str(), F_OK) != 0 && ::mkdir(folder.c_str(), 0755) == 0) NoteCreated(folder);
            g_sideFolders.push_back(std::move(folder));
        }
    }
    NoteUnitSideFile(unitFolder, real, length);
    if (rewritten && !there) g_freePlaces.emplace_back(path, real);
}

bool TakeFreeRewritePlace(const char* path, std::string& realPath) {
    auto free = std::find_if(g_freePlaces.begin(), g_freePlaces.end(), [&](const auto& p) { return p.first == path; });
    if (free == g_freePlaces.end()) return false;
    realPath = std::move(free->second);
    g_freePlaces.erase(free);
    return true;
}

namespace {

// The last part of a path, after its last separator.
const char* LastPart(const char* path) {
    const char* last = path;
    for (const char* p = path; *p; ++p)
        if (*p == '\\' || *p == '/') last = p + 1;
    return last;
}

}  // namespace

FILE* AppendFileOfUnit(const char* path) {
    // A day adds thousands of lines to a few dozen files.
    const std::string_view named(path);
    for (const AppendFile& kept : g_appendFiles)
        if (kept.path == named) return kept.file;
    FILE* file = FileOpen(path, "a");
    if (file) g_appendFiles.push_back({std::string(named), LastPart(path), file});
    return file;
}

// A file the unit adds lines to holds them in its stream until the unit's
// end, when they reach the disk in a few calls rather than one a line. A
// file of the same name opened meanwhile (read, emptied, written anew) has
// them first, as it would have had each line at once.
void FlushAppendFileNamed(const char* path) {
    if (g_appendFiles.empty() || !path) return;
    const char* name = LastPart(path);
    const size_t length = std::strlen(name);
    for (const AppendFile& kept : g_appendFiles)
        if (kept.name.size() == length && ::strcasecmp(kept.name.c_str(), name) == 0) std::fflush(kept.file);
}

namespace {

// NoteRewrittenFilesIn; waitForDisk: the note is on the disk before any of
// the files is touched.
void NotePriorFiles(const UnitFolder& folder, const std::vector<std::string>& paths, bool waitForDisk) {
    // What a file holds before it is written anew takes in the lines the
    // unit has added to it.
    for (const std::string& path : paths) FlushAppendFileNamed(path.c_str());
    // The files to note, with the length each held before the unit added
    // lines to it (-1: all it holds).
    struct Noted {
        std::string real, name;
        long long held;
    };
    std::vector<Noted> files;
    for (const std::string& path : paths) {
        const std::string real = ResolvePath(path.c_str());
        const std::string name = NameBelowFolder(folder, real);
        if (name.empty() || name == kJournalFileName) continue;
        // What the unit held of the file is what it holds before it is
        // written anew: the unit reads it again from the disk when asked.
        ForgetUnitFile(real);
        if (std::any_of(g_priorFiles.begin(), g_priorFiles.end(),
                        [&](const PriorFile& p) { return p.real == real; }) ||
            std::any_of(files.begin(), files.end(), [&](const Noted& f) { return f.real == real; }))
            continue;
        auto noted = std::find_if(g_sideFiles.begin(), g_sideFiles.end(),
                                  [&](const std::pair<std::string, long long>& side) { return side.first == real; });
        // A file the unit made is removed when it is not saved anyway.
        if (noted != g_sideFiles.end() && noted->second < 0) continue;
        long long held = -1;
        if (noted != g_sideFiles.end()) {
            // The unit added lines to it already: it held what it held
            // before them, and is kept whole from now on.
            held = noted->second;
            noted->second = -1;
        } else {
            g_sideFiles.emplace_back(real, -1);
            g_sideFilesUnflushed = true;
        }
        files.push_back({real, name, held});
    }
    if (files.empty()) return;
    auto before = [](const Noted& file, PriorFile& prior) {
        std::string bytes = ReadFrom(file.real, 0, prior.missing);
        if (file.held >= 0 && static_cast<long long>(bytes.size()) > file.held) bytes.resize(static_cast<size_t>(file.held));
        return bytes;
    };
    // What each held goes to the journal, read one file at a time: the unit
    // keeps where, and puts them back from there when its save fails.
    std::vector<PriorFile> priors;
    // A season's news files take a few megabytes: the note is written a
    // megabyte at a time.
    const bool noted = AddNoteToJournal(folder.real, size_t(1) << 20, [&](CJournalWriter& note) {
        note.Put(kPriorFilesMagic, 8);
        for (const Noted& file : files) {
            PriorFile prior;
            prior.real = file.real;
            const std::string bytes = before(file, prior);
            note.Number(file.name.size(), 4);
            note.Put(file.name);
            note.Number(prior.missing ? kPriorMissing : kPriorHeld, 8);
            note.Number(bytes.size(), 4);
            prior.journalAt = note.Position();
            prior.size = bytes.size();
            note.Put(bytes);
            priors.push_back(std::move(prior));
        }
        note.End(files.size());
    });
    if (noted) {
        g_priorFiles.insert(g_priorFiles.end(), std::make_move_iterator(priors.begin()),
                                 std::make_move_iterator(priors.end()));
        // On the disk before any of the files is touched: a power cut after
        // their new start would otherwise leave no way back to what they held.
        if (waitForDisk) SyncJournal();
        return;
    }
    // Without a note, a failed save puts them back from memory; none of them
    // has been touched yet.
    for (const Noted& file : files) {
        PriorFile prior;
        prior.real = file.real;
        prior.bytes = before(file, prior);
        g_priorFiles.push_back(std::move(prior));
    }
}

// Notes in the journal where a page of the folder the unit is about to move
// aside (name) lies meanwhile, the note on the disk before the page is
// touched. A side file's page is covered by a note of its folder, once a
// unit: a day moves dozens of pages aside, which a note and a wait of each
// would make the save wait for one at a time. Any other page is noted by its
// two names.
void NoteBeforeMovingAside(const UnitFolder& folder, const std::string& name) {
    if (JournalNotesFailed()) return;
    if (!IsSideFileName(name)) {
        const std::string asideName = name + kAsideSuffix;
        if (AddNoteToJournal(folder.real, 8 + 4 + name.size() + 12 + asideName.size() + 28, [&](CJournalWriter& note) {
                note.Put(kAsideMagic, 8);
                note.EntryHead(name, 0, asideName.size());
                note.Put(asideName);
                note.End(1);
            }))
            SyncJournal();
        return;
    }
    const std::string sideFolder = name.substr(0, name.find('/'));
    if (std::find(g_asideFolders.begin(), g_asideFolders.end(), sideFolder) != g_asideFolders.end()) return;
    g_asideFolders.push_back(sideFolder);
    // What earlier saves moved aside there and left to the journal is never
    // put back, their records being whole in it: it goes before the note,
    // lest a start after a kill put it back as this unit's. The records are
    // on the disk first.
    const std::string prefix = InFolder(folder.real, sideFolder) + "/";
    const auto earlier = [&](const std::string& left) { return left.compare(0, prefix.size(), prefix) == 0; };
    if (std::any_of(g_journalAsides.begin(), g_journalAsides.end(), earlier) && SyncJournalIn(folder.real)) {
        std::erase_if(g_journalAsides, [&](const std::string& left) {
            if (!earlier(left)) return false;
            if (::unlink(left.c_str()) != 0) return errno == ENOENT;
            NoteRemoved(left);
            return true;
        });
    }
    if (AddNoteToJournal(folder.real, 8 + 4 + sideFolder.size() + 12 + 28, [&](CJournalWriter& note) {
            note.Put(kAsideFoldersMagic, 8);
            note.EntryHead(sideFolder, 0, 0);
            note.End(1);
        }))
        SyncJournal();
}

// Moves a page the unit is about to write anew from its start (last season's
// box score of the game's number) aside, so that it goes back by its name,
// whole and without room on the disk, when the unit is not saved: noted in
// the journal first, the note on the disk before the page is touched, so
// that a start after a kill or a power cut puts it back too.
// Where the note cannot be written the page is moved all the same: the
// unit's save fails, and puts it back. Only a plain file is a page (the
// callers look): a folder in its name's place stays, and the page cannot be
// written. NotMoved when it was not moved (not there, or noted otherwise):
// the caller notes it as a side file. Refused when it is there and could not
// be moved (a full disk, which has no room for a folder's longer names): it
// stays as it is, and is not to be written.
Aside MovePageAside(const UnitFolder& folder, const std::string& real, long long length) {
    const std::string name = NameBelowFolder(folder, real);
    if (name.empty() || name == kJournalFileName) return Aside::NotMoved;
    if (std::any_of(g_priorFiles.begin(), g_priorFiles.end(), [&](const PriorFile& p) { return p.real == real; }))
        return Aside::Moved;
    if (std::any_of(g_sideFiles.begin(), g_sideFiles.end(), [&](const auto& side) { return side.first == real; }))
        return Aside::NotMoved;
    // A page of a folder of side files goes aside with the suffix its
    // folder's note names, any other by its note's two names.
    const bool side = IsSideFileName(name);
    const std::string aside = real + kAsideSuffix;
    NoteBeforeMovingAside(folder, name);
    if (::rename(real.c_str(), aside.c_str()) != 0) return errno == ENOENT ? Aside::NotMoved : Aside::Refused;
    // The page is made again at once, and what lies aside goes with the
    // save: a day's dozens of pages read the folder's names again once, when
    // a name is next looked for there, rather than look at it for each move.
    ForgetNamesAround(real);
    // Its new bytes are the unit's: kept with its work when its save fails
    // before the journal, and the page goes back by its name.
    g_sideFiles.emplace_back(real, -1);
    g_sideFilesUnflushed = true;
    PriorFile prior;
    prior.real = real;
    prior.aside = aside;
    prior.asideLength = length;
    prior.spare = side;
    g_priorFiles.push_back(std::move(prior));
    return Aside::Moved;
}

}  // namespace

void NoteRewrittenFilesIn(const UnitFolder& folder, const std::vector<std::string>& paths) {
    NotePriorFiles(folder, paths, true);
}

void BeginUnitSideFiles(const UnitFolder& folder) {
    g_sideFileNames.clear();
    g_freePlaces.clear();
    g_asideFolders.clear();
    g_sideFolders.clear();
    PutAstrayBack();
    RestoreSideFiles(folder);
}

// What the unit added to its files is in them before its save: a failed save
// then puts them back whole. A line the disk did not take leaves a file short
// of the unit's work.
void CloseAppendFiles() {
    for (auto& [path, name, file] : g_appendFiles) {
        const bool written = !std::ferror(file);
        if (std::fclose(file) != 0 || !written) LoseSideFile(path);
    }
    g_appendFiles.clear();
}

std::vector<std::pair<std::string, long long>> TakeUnitSideFiles() {
    g_freePlaces.clear();
    std::vector<std::pair<std::string, long long>> sideFiles;
    sideFiles.swap(g_sideFiles);
    return sideFiles;
}

// Work that lost a side file, or whose kept side files could not be written
// again, is not saved: the league would hold a day without all of its box
// scores, logs and news lines. Nor is work saved while a side file of a
// failed save is left astray.
std::string UnsavableBecause(const UnitFolder& folder) {
    const std::string* astray = AstrayIn(folder);
    std::string why = !g_lostSideFile.empty() ? g_lostSideFile
                      : !g_unrestored.empty()  ? g_unrestored
                      : astray                 ? ProgramPathOf(folder, *astray)
                                               : std::string();
    g_unrestored.clear();
    return why;
}

void ForgetKeptSideFiles() { g_keptSideFiles.clear(); }

void ForgetPriorFiles() { g_priorFiles.clear(); }

void LeaveAsidesToTheJournal() {
    for (const PriorFile& prior : g_priorFiles)
        if (!prior.aside.empty()) g_journalAsides.push_back(prior.aside);
}

void RemovePagesSetAside() {
    for (const PriorFile& prior : g_priorFiles)
        if (!prior.aside.empty()) g_journalAsides.push_back(prior.aside);
    for (const std::string& aside : g_journalAsides)
        if (::unlink(aside.c_str()) == 0) NoteRemoved(aside);
    g_journalAsides.clear();
}

void ForgetJournalAsides() { g_journalAsides.clear(); }

namespace {

// The page a page moved aside was moved from: its path without the suffix,
// or empty.
std::string PageOfAside(const std::string& aside) {
    for (const char* suffix : kAsideSuffixes) {
        const size_t n = std::strlen(suffix);
        if (aside.size() > n && aside.compare(aside.size() - n, n, suffix) == 0) return aside.substr(0, aside.size() - n);
    }
    return std::string();
}

// Keeps a page moved aside as a spare, named after its page with the length
// of the page that replaced it (see g_spares). False when it could not be.
bool KeepAsSpare(const std::string& aside) {
    const std::string page = PageOfAside(aside);
    struct stat info;
    if (page.empty() || ::stat(page.c_str(), &info) != 0) return false;
    const std::string spare = page + "." + std::to_string(info.st_size) + kSpareSuffix;
    if (::rename(aside.c_str(), spare.c_str()) != 0) return false;
    NoteMovedInFolder(aside, spare);
    g_spares.push_back({spare});
    return true;
}

}  // namespace

void KeepPagesSetAsideAsSpares(const std::string& realFolder) {
    std::vector<std::string> asides;
    asides.swap(g_journalAsides);
    for (const PriorFile& prior : g_priorFiles)
        if (!prior.aside.empty()) asides.push_back(prior.aside);
    std::vector<std::string> unkept;
    for (const std::string& aside : asides)
        if (!KeepAsSpare(aside)) unkept.push_back(aside);
    // One that cannot be kept so (no room for its name) goes once the page
    // that replaced it is on the disk.
    if (unkept.empty() || !SyncFileSystemOf(realFolder)) return;
    for (const std::string& aside : unkept)
        if (::unlink(aside.c_str()) == 0) NoteRemoved(aside);
}

void RemoveSpares(bool onDisk) {
    if (g_spares.empty()) return;
    // A spare goes once the page that replaced it is on the disk; without
    // the wait, a start finds it, and what its page holds then.
    const std::string& first = g_spares.front().real;
    if (onDisk || SyncFileSystemOf(first.substr(0, first.rfind('/')))) {
        for (const SparePage& spare : g_spares)
            if (::unlink(spare.real.c_str()) == 0) NoteRemoved(spare.real);
    }
    g_spares.clear();
}

void ForgetSideFilesOfFailedSaves() {
    g_keptSideFiles.clear();
    g_lostSideFile.clear();
}

bool SideFilesUnflushed() { return g_sideFilesUnflushed; }

void SideFilesFlushed() { g_sideFilesUnflushed = false; }

bool IsNotedSideFile(const std::string& realPath) {
    for (const auto& [known, length] : g_sideFiles)
        if (known == realPath) return true;
    return false;
}

bool MakeFolderIn(const UnitFolder& folder, const char* path) {
    const std::string real = ResolvePath(path);
    if (NameBelowFolder(folder, real).empty() || ::mkdir(real.c_str(), 0755) != 0) return false;
    NoteCreated(real);
    return true;
}

}  // namespace saving
