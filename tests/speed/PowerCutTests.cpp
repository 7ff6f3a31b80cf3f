// A power cut and a full disk on a real ext4 file system (a loop image the
// test makes): whatever moment the power goes, and however little room the
// disk has, each of a league's pages (box scores, logs, news files) is found
// by the next start as before the save or as the save left it, never empty,
// cut short or removed.
//
// What a power cut leaves: the disk holds what the program waited for
// (fsync, fdatasync, syncfs), and nothing else for sure. The file layer tells
// of each such wait (SetDiskWaitNotice); between two waits the disk holds
// the same whatever call the program is at, so a cut at each wait, just
// before and just after it, is a cut at every call of the work:
// - just after it: the names of the folder as they stand (ext4's journal of
//   names goes to the disk with any wait), each file's bytes as the last
//   wait that took that file (or the whole file system) left them, and a
//   file no wait took empty, as ext4 leaves a file whose blocks it had not
//   given yet;
// - just before it: the names as they stand (ext4 sends them every few
//   seconds on its own), with the bytes as the wait before left them.

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "data/Globals.h"
#include "platform/files/FileHooks.h"
#include "platform/files/SaveUnit.h"
#include "reports/HtmlSite.h"
#include "season/ScheduleScreen.h"
#include "tests/season/SeasonFixture.h"
#include "tests/speed/LeagueSaves.h"
#include "tests/support/FolderBytes.h"

namespace {

namespace fs = std::filesystem;
using Folder = std::map<std::string, std::string>;

// Puts the folder's files back as files holds them, its folders made, every
// other file removed; a file that holds what it should is not written again.
void PutFolderExactly(const std::string& folder, const Folder& files) {
    const Folder now = FolderBytes(folder);
    for (const auto& [name, bytes] : now)
        if (!files.count(name)) fs::remove(folder + "/" + name);
    for (const auto& [name, bytes] : files) {
        const auto there = now.find(name);
        if (there != now.end() && there->second == bytes) continue;
        fs::create_directories(fs::path(folder + "/" + name).parent_path());
        std::ofstream(folder + "/" + name, std::ios::binary | std::ios::trunc)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
}

// Mounts an ext4 file system of its own, of megabytes, on folder (in a view
// of the mounts the test process keeps to itself) with what the folder held,
// and unmounts it at the end, which shows the folder as it was. Why it could
// not, when it could not.
class CExt4Folder {
public:
    CExt4Folder(const std::string& folder, int megabytes) : m_folder(folder) {
        // The image in memory where the machine has room there: the disk's
        // waits are then the file system's own, not the machine's disk's.
        const std::string images = fs::is_directory("/dev/shm") ? "/dev/shm" : fs::path(folder).parent_path().string();
        const std::string image = images + "/trebane-ext4-" + std::to_string(::getpid()) + ".img";
        const std::string copy = fs::path(folder).parent_path().string() + "/ext4.copy";
        if (::geteuid() != 0) {
            m_why = "mounting a file system takes the rights of root";
            return;
        }
        if (!m_privateMounts) {
            if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
                m_why = "no view of the mounts of its own";
                return;
            }
            m_privateMounts = true;
        }
        fs::remove_all(copy);
        fs::copy(folder, copy, fs::copy_options::recursive);
        // No blocks kept for root (the test runs as root): the room the
        // disk shows is the room the program has.
        const std::string make = "mkfs.ext4 -q -F -m 0 -b 4096 -d '" + copy + "' '" + image + "' " + std::to_string(megabytes) +
                                 "M >/dev/null 2>&1";
        m_image = image;
        if (std::system(make.c_str()) != 0) {
            m_why = "mkfs.ext4 could not make an image";
            return;
        }
        fs::remove_all(copy);
        if (std::system(("mount -o loop '" + image + "' '" + folder + "' >/dev/null 2>&1").c_str()) != 0) {
            m_why = "no loop device to mount an ext4 image on";
            return;
        }
        m_mounted = true;
    }
    ~CExt4Folder() {
        if (m_mounted) ::umount2(m_folder.c_str(), MNT_DETACH);
        if (!m_image.empty()) fs::remove(m_image);
    }
    const std::string& WhyNot() const { return m_why; }

private:
    std::string m_folder, m_image, m_why;
    bool m_mounted = false;
    static inline bool m_privateMounts = false;
};

// The disk as a power cut leaves it, at every moment of a piece of work
// (see the top of the file).
class CPowerCutDisk {
public:
    explicit CPowerCutDisk(const std::string& folder) : m_folder(folder) {
        for (const auto& [name, key] : Names()) m_held[key] = FileBytes(m_folder + "/" + name);
        s_disk = this;
        SetDiskWaitNotice([](int fd, const char*) { s_disk->Waited(fd); });
    }
    ~CPowerCutDisk() {
        SetDiskWaitNotice(nullptr);
        s_disk = nullptr;
    }
    // The folder as each cut leaves it, in order, one of each.
    const std::vector<Folder>& Cuts() const { return m_cuts; }
    int Waits() const { return m_waits; }

private:
    // A file by its inode and its birth: ext4 gives a freed inode's number
    // to the next file it makes.
    using Key = std::pair<unsigned long long, long long>;
    static Key KeyOf(int dirfd, const char* path, int flags) {
        struct statx info;
        if (::statx(dirfd, path, flags, STATX_INO | STATX_BTIME, &info) != 0) return {0, 0};
        return {info.stx_ino, info.stx_btime.tv_sec * 1000000000LL + info.stx_btime.tv_nsec};
    }
    std::map<std::string, Key> Names() const {
        std::map<std::string, Key> names;
        for (const auto& entry : fs::recursive_directory_iterator(m_folder))
            if (entry.is_regular_file() && !entry.is_symlink())
                names[fs::relative(entry.path(), m_folder).string()] = KeyOf(AT_FDCWD, entry.path().c_str(), AT_SYMLINK_NOFOLLOW);
        return names;
    }
    Folder OnDisk(const std::map<std::string, Key>& names) const {
        Folder disk;
        for (const auto& [name, key] : names) {
            const auto held = m_held.find(key);
            disk[name] = held == m_held.end() ? std::string() : held->second;
        }
        return disk;
    }
    void Keep(Folder disk) {
        if (m_cuts.empty() || m_cuts.back() != disk) m_cuts.push_back(std::move(disk));
    }
    void Waited(int fd) {
        ++m_waits;
        const auto names = Names();
        Keep(OnDisk(names));
        if (fd >= 0) {
            m_held[KeyOf(fd, "", AT_EMPTY_PATH)] = FileBytes("/proc/self/fd/" + std::to_string(fd));
        } else {
            for (const auto& [name, key] : names) m_held[key] = FileBytes(m_folder + "/" + name);
        }
        Keep(OnDisk(names));
    }

    std::string m_folder;
    std::map<Key, std::string> m_held;
    std::vector<Folder> m_cuts;
    int m_waits = 0;
    static inline CPowerCutDisk* s_disk = nullptr;
};

// The files the full-disk test below keeps in BOX by hand, named so.
const char kPad[] = "hand";

// Whether a name is one of the league's pages: a box score, a log, a news
// file.
bool IsPage(const std::string& name) {
    return (name.starts_with("BOX/") && !name.starts_with(std::string("BOX/") + kPad)) || name.starts_with("NEWS/");
}

// Whether a name is no page nor league file but what a save leaves on its
// way: its journal, a page lying aside.
bool IsLeftOver(const std::string& name) {
    return name == kJournalName || name.ends_with(".kept") || name.ends_with(".kept2") || name.ends_with(".spare");
}

// A page's bytes in a folder; a missing page reads as an empty one.
std::string PageIn(const Folder& folder, const std::string& name) {
    const auto found = folder.find(name);
    return found == folder.end() ? std::string() : found->second;
}

// The league's own files of a folder: no page, nothing left over. An empty
// file is left out: the program reads it as it reads a missing one (an empty
// record book), and ext4 leaves a file made since the last wait for the disk
// empty.
Folder LeagueFiles(const Folder& folder) {
    Folder files;
    for (const auto& [name, bytes] : folder)
        if (!IsPage(name) && !IsLeftOver(name) && !bytes.empty()) files.emplace(name, bytes);
    return files;
}

struct CutCounts {
    int cuts = 0, waits = 0, before = 0, after = 0, lost = 0;
};

// Plays work on the league folder (on ext4) and, for each power cut of it,
// starts again from what the disk held: the league's files must be as one of
// its saves left them (or as before it), and every page as that same save
// left it. Adds what it found to counts; each failure names the cut.
void CutAtEveryWait(CHeadlessBackend& backend, const std::string& folder, const std::function<void()>& work,
                    bool writesPages, CutCounts& counts) {
    ReadLeagueAgain();
    const Folder before = FolderBytes(folder);
    // The folder as each save of the work left it.
    std::vector<Folder> saved = {before};
    std::vector<Folder> cuts;
    int waits = 0;
    {
        CPowerCutDisk disk(folder);
        long long saves = SucceededSaves();
        backend.WatchPresents([&] {
            if (SucceededSaves() == saves) return;
            saves = SucceededSaves();
            saved.push_back(FolderBytes(folder));
        });
        work();
        backend.WatchPresents(nullptr);
        cuts = disk.Cuts();
        waits = disk.Waits();
    }
    saved.push_back(FolderBytes(folder));
    const Folder& whole = saved.back();
    counts.waits += waits;
    cuts.push_back(whole);  // the power goes once the work is done
    std::vector<std::string> touched;
    for (const auto& [name, bytes] : whole)
        if (IsPage(name) && PageIn(before, name) != bytes) touched.push_back(name);
    for (const auto& [name, bytes] : before)
        if (IsPage(name) && !whole.count(name)) touched.push_back(name);
    EXPECT_EQ(touched.empty(), !writesPages) << "pages written: " << touched.size();
    for (size_t c = 0; c < cuts.size(); ++c) {
        SCOPED_TRACE("power cut " + std::to_string(c + 1) + " of " + std::to_string(cuts.size()) + " (" +
                     std::to_string(waits) + " waits for the disk)");
        ++counts.cuts;
        PutFolderExactly(folder, cuts[c]);
        try {
            ReadLeagueAgain();
        } catch (const std::exception& e) {
            ADD_FAILURE() << "the start stopped: " << e.what() << " [" << LastFailedSave() << "]";
            continue;
        }
        const Folder now = FolderBytes(folder);
        for (const auto& [name, bytes] : now)
            if (IsLeftOver(name)) ADD_FAILURE() << name << " is left after the start";
        // The saves whose league files the start found; the pages must be as
        // one of them left them.
        const Folder league = LeagueFiles(now);
        std::vector<const Folder*> kept;
        for (const Folder& state : saved)
            if (LeagueFiles(state) == league) kept.push_back(&state);
        if (kept.empty()) {
            ADD_FAILURE() << "the league's files are as no save left them";
            continue;
        }
        std::vector<std::string> pages;
        for (const auto& [name, bytes] : now)
            if (IsPage(name)) pages.push_back(name);
        for (const Folder* state : kept)
            for (const auto& [name, bytes] : *state)
                if (IsPage(name) && !now.count(name)) pages.push_back(name);
        const Folder* agrees = nullptr;
        for (const Folder* state : kept) {
            const bool all = std::all_of(pages.begin(), pages.end(),
                                         [&](const std::string& name) { return PageIn(now, name) == PageIn(*state, name); });
            if (all) agrees = state;
        }
        for (const std::string& name : touched) {
            const std::string page = PageIn(now, name);
            if (agrees && page == PageIn(before, name)) {
                ++counts.before;
            } else if (agrees) {
                ++counts.after;
            } else {
                ++counts.lost;
                const bool known = std::any_of(saved.begin(), saved.end(), [&](const Folder& s) { return PageIn(s, name) == page; });
                ADD_FAILURE() << name << " (" << page.size() << " bytes) is "
                              << (known ? "as a save left it, but not the save the league is at" : "as no save left it");
            }
        }
    }
    PutFolderExactly(folder, before);
    ReadLeagueAgain();
}

class Ext4Saves : public SeasonTest {
protected:
    // The small league's second season, its current week's games writing
    // over last season's pages.
    std::string SecondSeason() {
        LoadSmallLeague();
        Generate(20, 3, false);
        MakeTheFirstTwoClubsComputerManaged();
        PutLastSeasonsPagesOfTheDay(*m_league, 3000, 8);
        ReadLeagueAgain();
        return LeagueFolderOf(*m_league);
    }
    // Makes the league's BOX folder (on ext4) anew, its block of names
    // filled to within a name of its end by files kept there by hand: the
    // first page moved aside there, whose name is longer, takes a new block
    // of the disk, as a season's folder of thousands of names often does.
    // (A folder keeps the blocks it took: it is made anew each time.)
    static void FillTheBlockOfNamesOfBox(const std::string& folder) {
        const std::string box = folder + "/BOX";
        const auto size = [&] {
            struct stat info;
            return ::stat(box.c_str(), &info) == 0 ? info.st_size : 0;
        };
        MakeBoxAnew(folder);
        const auto start = size();
        for (int k = 1;; ++k) {
            const std::string pad = box + "/" + kPad + std::to_string(k) + ".txt";
            std::ofstream(pad) << "a page kept by hand\n";
            if (size() == start) continue;
            // One too many: the folder took a new block. Made anew without it.
            fs::remove(pad);
            MakeBoxAnew(folder);
            ASSERT_EQ(size(), start) << "more than one block of names, with " << k - 1 << " kept by hand";
            return;
        }
    }
    static void MakeBoxAnew(const std::string& folder) {
        const std::string box = folder + "/BOX", fresh = folder + "/BOX.new";
        fs::create_directories(fresh);
        for (const auto& entry : fs::directory_iterator(box)) fs::rename(entry.path(), fresh + "/" + entry.path().filename().string());
        fs::remove(box);
        fs::rename(fresh, box);
    }
};

}  // namespace

// Sim Day, Sim Week, a second exhibition and the HTML export of a second
// season, the power cut at every moment of each on ext4: every start finds
// the league as one of the saves left it and each page as that save left
// it, or as before: none empty, cut short or removed.
TEST_F(Ext4Saves, EveryPageIsAsBeforeOrAsTheSaveLeftItWhereverThePowerGoes) {
    const std::string folder = SecondSeason();
    CExt4Folder ext4(folder, 64);
    if (!ext4.WhyNot().empty()) GTEST_SKIP() << ext4.WhyNot();
    ReadLeagueAgain();
    PlayAnExhibition(21);  // the first exhibition's pages, which the second writes over
    const struct {
        const char* what;
        bool writesPages;
        std::function<void()> work;
    } works[] = {
        {"Sim Day", true, [] {
             CrtSrand(7);
             CLeagueCalendarScreen screen;
             screen.SimulateDay();
         }},
        {"Sim Week", true, [] {
             CrtSrand(8);
             CLeagueCalendarScreen screen;
             screen.SimulateWeek();
         }},
        {"a second exhibition", true, [] { PlayAnExhibition(22); }},
        {"the HTML export", false, [&] {
             const std::string site = fs::path(folder).parent_path().string() + "/site";
             std::memset(g_league->m_htmlFolder, 0, sizeof g_league->m_htmlFolder);
             std::memcpy(g_league->m_htmlFolder, site.data(), std::min(site.size(), sizeof g_league->m_htmlFolder - 1));
             ExportHtmlSite();
         }},
    };
    CutCounts total;
    for (const auto& w : works) {
        SCOPED_TRACE(w.what);
        CutCounts counts;
        CutAtEveryWait(backend, folder, w.work, w.writesPages, counts);
        std::printf("%s: %d waits for the disk, %d power cuts: pages %d as before, %d as after, %d lost\n", w.what,
                    counts.waits, counts.cuts, counts.before, counts.after, counts.lost);
        total.cuts += counts.cuts;
        total.before += counts.before;
        total.after += counts.after;
        total.lost += counts.lost;
    }
    std::printf("all: %d power cuts, pages %d as before, %d as after, %d lost\n", total.cuts, total.before, total.after,
                total.lost);
}

// Sim Day of a second season on an ext4 disk filled to leave from nothing to
// a megabyte free: where the day cannot be saved it is undone, and each of
// last season's pages its games wrote over is as it was (or, where the disk
// had no room to put one back, the message says so and the journal keeps
// it until a start with room); a day saved has every page as with room. A
// page that cannot be moved aside (its folder has no room for the longer
// name) is not written over. The fills are spread over the megabyte from a
// new seed each run; TREBANE_EVERY_FILL=1 tries every 4 KB.
TEST_F(Ext4Saves, ADayOnAFullDiskLosesNoPage) {
    const std::string folder = SecondSeason();
    CExt4Folder ext4(folder, 64);
    if (!ext4.WhyNot().empty()) GTEST_SKIP() << ext4.WhyNot();
    ReadLeagueAgain();
    const int day = g_league->m_currentDay;
    auto simulateDay = [] {
        CrtSrand(7);
        CLeagueCalendarScreen screen;
        screen.SimulateDay();
    };
    const Folder before = FolderBytes(folder);
    FillTheBlockOfNamesOfBox(folder);
    simulateDay();
    const Folder whole = FolderBytes(folder);
    // Every page, whether the day writes it or not.
    std::set<std::string> pages;
    for (const Folder* state : {&before, &whole})
        for (const auto& [name, bytes] : *state)
            if (IsPage(name)) pages.insert(name);
    const unsigned seed = std::random_device()();
    std::mt19937 random(seed);
    std::vector<long long> fills;
    const long long kMegabyte = 1 << 20;
    if (std::getenv("TREBANE_EVERY_FILL")) {
        for (long long free = 0; free <= kMegabyte; free += 4096) fills.push_back(free);
    } else {
        fills.push_back(0);
        for (long long from = 0; from < kMegabyte; from += kMegabyte / 16)
            fills.push_back(from + std::uniform_int_distribution<long long>(0, kMegabyte / 16)(random));
    }
    const std::string filler = folder + "/filler.bin";
    int undone = 0, saved = 0, lost = 0;
    for (const long long free : fills) {
        SCOPED_TRACE(std::to_string(free) + " bytes free, seed " + std::to_string(seed));
        fs::remove(filler);
        PutFolderExactly(folder, before);
        FillTheBlockOfNamesOfBox(folder);
        ReadLeagueAgain();
        struct statvfs room;
        ASSERT_EQ(::statvfs(folder.c_str(), &room), 0);
        {
            std::ofstream out(filler, std::ios::binary);
            const std::string block(1 << 20, 'f');
            for (long long left = static_cast<long long>(room.f_bavail) * static_cast<long long>(room.f_frsize) - free;
                 left > 0 && out; left -= static_cast<long long>(block.size()))
                out.write(block.data(), static_cast<std::streamsize>(std::min<long long>(left, static_cast<long long>(block.size()))));
        }
        // OK of the failure, and of a box score the game could not write.
        for (int k = 0; k < 4; ++k) backend.Key(VK_RETURN);
        try {
            simulateDay();
        } catch (const std::exception& e) {
            ADD_FAILURE() << "the day stopped: " << e.what() << " [" << LastFailedSave() << "]";
        }
        backend.DropScript();
        const bool dayKept = g_league->m_currentDay != day;
        const std::string notBack = FileNotPutBack();
        fs::remove(filler);
        std::set<std::string> lostHere;
        for (const bool restarted : {false, true}) {
            if (restarted) ReadLeagueAgain();
            const Folder now = FolderBytes(folder);
            for (const std::string& name : pages) {
                const std::string& expected = PageIn(dayKept ? whole : before, name);
                if (PageIn(now, name) == expected) continue;
                if (!restarted && !dayKept && !notBack.empty() && now.count(kJournalName)) continue;
                lostHere.insert(name);
                ADD_FAILURE() << name << " (" << PageIn(now, name).size() << " bytes) is not as "
                              << (dayKept ? "the day saved left it" : "it was before the undone day")
                              << (restarted ? ", after a start with room" : "");
            }
        }
        lost += static_cast<int>(lostHere.size());
        ++(dayKept ? saved : undone);
    }
    PutFolderExactly(folder, before);
    ReadLeagueAgain();
    std::printf("%zu fills of the ext4 disk (seed %u): %d days undone, %d saved, %d pages lost\n", fills.size(), seed,
                undone, saved, lost);
    EXPECT_GT(undone, 0) << "no fill small enough to undo the day";
}
