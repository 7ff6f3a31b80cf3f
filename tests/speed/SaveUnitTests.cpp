// All-or-nothing saving: a unit's writes reach the files only at its end,
// through a journal that a later start replays when complete and drops when
// not; a save that cannot be written says so and leaves the last save whole.

#include <fcntl.h>
#include <linux/magic.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <poll.h>
#include <sys/inotify.h>
#include <sys/ptrace.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <chrono>
#include <map>
#include <optional>
#include <random>
#include <set>

#include "data/ExchangeSeal.h"
#include "data/Globals.h"
#include "data/Injury.h"
#include "data/Player.h"
#include "data/Startup.h"
#include "data/TeamFile.h"
#include "draft/DraftScreen.h"
#include "draft/DraftState.h"
#include "exchange/GameImport.h"
#include "platform/files/File.h"
#include "platform/files/SaveUnit.h"
#include "platform/files/WriteGuard.h"
#include "season/ScheduleScreen.h"
#include "team/TradeProposal.h"
#include "team/Trades.h"
#include "ui/OneSave.h"
#include "ui/toolkit/MessageBox.h"
#include "ui/toolkit/PathMessage.h"
#include "ui/SaveFailure.h"
#include "game/Game.h"
#include "tests/season/SeasonFixture.h"
#include "tests/platform/ChildFileSystem.h"
#include "tests/support/CallerSave.h"
#include "tests/support/FolderBytes.h"
#include "tests/support/KillAfterChanges.h"
#include "tests/speed/LeagueSaves.h"

namespace {

std::string Bytes(const std::string& path) { return FileBytes(path); }

void Put(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

const unsigned char* U(const char* text) { return reinterpret_cast<const unsigned char*>(text); }

class SaveUnitTest : public ::testing::Test {
protected:
    TempFolder m_folder;
    std::string Path(const char* name) const { return m_folder.Path() + "/LG/" + name; }
    void SetUp() override {
        std::filesystem::create_directories("LG");
        Put("LG/a.dat", "0123456789");
    }
    // LG/big.dat, a file too large to be held whole, of random bytes; returns them.
    static std::string PutLargeFile(std::mt19937& random) {
        std::string bytes(3 << 20, '\0');
        for (char& c : bytes) c = static_cast<char>(random());
        Put("LG/big.dat", bytes);
        return bytes;
    }
    // One unit: two files changed, one of them created.
    void WriteUnit() {
        BeginSaveUnit("LG");
        WriteFileBytes("LG\\A.DAT", 2, U("xy"), 2);
        WriteFileBytes("LG\\b.dat", 4, U("new"), 3);
    }
};

}  // namespace

TEST_F(SaveUnitTest, ChangesReachTheFilesOnlyAtTheEndAndAreReadBackMeanwhile) {
    WriteUnit();
    unsigned char got[8] = {};
    EXPECT_EQ(ReadFileBytes("LG\\a.dat", 0, got, 8), 8);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(got), 8), "01xy4567");
    EXPECT_EQ(ReadFileBytes("LG\\B.dat", 0, got, 8), 7) << "the gap before a write past the end reads as zeros";
    EXPECT_EQ(std::string(reinterpret_cast<char*>(got), 7), std::string(4, '\0') + "new");
    EXPECT_EQ(Bytes(Path("a.dat")), "0123456789");
    EXPECT_FALSE(std::filesystem::exists(Path("b.dat")));
    ASSERT_TRUE(EndSaveUnit());
    EXPECT_EQ(Bytes(Path("a.dat")), "01xy456789");
    EXPECT_EQ(Bytes(Path("b.dat")), std::string(4, '\0') + "new");
    EXPECT_FALSE(std::filesystem::exists(Path(kJournalName)));
}

// A file too large to be held whole keeps only what was written to it: writes
// that overlap, touch and cross one another, over several units, some of which do not
// wait for the disk, read back and land as a plain copy of the file takes them.
TEST_F(SaveUnitTest, WritesToALargeFileReadBackAndLandAsAPlainCopyTakesThem) {
    std::mt19937 random(11);
    std::string model = PutLargeFile(random);
    for (int unit = 0; unit < 6; ++unit) {
        BeginSaveUnit("LG");
        for (int w = 0; w < 400; ++w) {
            // Most writes near the same few places, so that they meet.
            const long long at = (random() % 2 ? 8192 * (random() % 4) + 4000 : random() % (model.size() - 9000)) +
                                 random() % 300;
            const int size = 1 + static_cast<int>(random() % (w % 10 == 0 ? 9000 : 200));
            std::string bytes(static_cast<size_t>(size), '\0');
            if (w % 3 == 1) {
                // As a day's save does: what is there again, a few bytes changed.
                bytes = model.substr(static_cast<size_t>(at), bytes.size());
                for (int k = 0; k < 3; ++k) bytes[random() % bytes.size()] ^= static_cast<char>(1 + random() % 255);
            } else {
                for (char& c : bytes) c = static_cast<char>(random());
            }
            ASSERT_TRUE(WriteFileBytes("LG\\big.dat", at, U(bytes.c_str()), size));
            model.replace(static_cast<size_t>(at), bytes.size(), bytes);
            const long long from = at - 5000 < 0 ? 0 : at - 5000;
            std::string got(10000, '\0');
            ASSERT_EQ(ReadFileBytes("LG\\big.dat", from, reinterpret_cast<unsigned char*>(got.data()), 10000), 10000);
            ASSERT_EQ(got, model.substr(static_cast<size_t>(from), 10000)) << unit << " " << w;
        }
        // Whether or not it waits for the disk, a unit's end leaves its
        // writes in place and no journal.
        ASSERT_TRUE(EndSaveUnit(unit % 3 == 2));
        ASSERT_EQ(Bytes(Path("big.dat")), model) << unit;
        ASSERT_FALSE(std::filesystem::exists(Path(kJournalName))) << unit;
    }
    EXPECT_EQ(Bytes(Path("big.dat")), model);
    EXPECT_FALSE(std::filesystem::exists(Path(kJournalName)));

    // Far past the end, where writes are kept another way.
    const long long far = 1ll << 28;
    BeginSaveUnit("LG");
    ASSERT_TRUE(WriteFileBytes("LG\\big.dat", far - 2, U("far away"), 8));
    ASSERT_TRUE(WriteFileBytes("LG\\big.dat", far + 1, U("AR"), 2));
    unsigned char got[10] = {};
    ASSERT_EQ(ReadFileBytes("LG\\big.dat", far - 3, got, 10), 9);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(got), 9), std::string(1, '\0') + "farARway");
    ASSERT_TRUE(EndSaveUnit());
    std::ifstream in(Path("big.dat"), std::ios::binary);
    in.seekg(far - 2);
    std::string tail(8, '\0');
    in.read(tail.data(), 8);
    EXPECT_EQ(tail, "farARway");
}

// A day's save of the player file changes a few bytes in thousands of places
// of it: they land with a few calls, not one each, in the file the path names
// at each save: after it grew, after another file took its name, after it was
// made read-only (the save then fails and keeps the changes).
TEST_F(SaveUnitTest, ScatteredChangesToALargeFileLandWithFewCalls) {
    namespace fs = std::filesystem;
    std::mt19937 random(5);
    std::string model = PutLargeFile(random);
    enum Before { NOTHING, GROWN, REPLACED, READ_ONLY };
    for (Before before : {NOTHING, NOTHING, GROWN, REPLACED, READ_ONLY}) {
        if (before == GROWN) {
            BeginSaveUnit("LG");
            model += std::string(20000, 'g');
            ASSERT_TRUE(WriteFileBytes("LG\\big.dat", static_cast<long long>(model.size()) - 20000,
                                       U(model.c_str() + model.size() - 20000), 20000));
            ASSERT_TRUE(EndSaveUnit(false));
        }
        if (before == REPLACED) {
            model[100] ^= 1;
            Put(Path("big.new"), model);
            fs::rename(Path("big.new"), Path("big.dat"));
        }
        if (before == READ_ONLY) ::chmod(Path("big.dat").c_str(), 0444);
        TakeWriteCalls();
        BeginSaveUnit("LG");
        for (long long at = 5000; at + 64 < static_cast<long long>(model.size()); at += 1500) {
            std::string bytes = model.substr(static_cast<size_t>(at), 1 + random() % 60);
            for (char& c : bytes) c = static_cast<char>(c + 1);
            ASSERT_TRUE(WriteFileBytes("LG\\big.dat", at, U(bytes.c_str()), static_cast<int>(bytes.size())));
            model.replace(static_cast<size_t>(at), bytes.size(), bytes);
        }
        if (before == READ_ONLY && ::geteuid() != 0) {
            EXPECT_FALSE(EndSaveUnit(false));
            ::chmod(Path("big.dat").c_str(), 0644);
            BeginSaveUnit("LG");
        }
        ASSERT_TRUE(EndSaveUnit(false)) << before;
        EXPECT_LE(TakeWriteCalls(), 4) << before;
        ASSERT_TRUE(Bytes(Path("big.dat")) == model) << "the changes missed the file, before: " << before;
    }
}

// The system cleans a page of a large file once it has written it out, and
// takes back the right to write it through a map: a day's save that copied
// its changes into the player file's map faulted once for each page it
// touched again, every day, and those faults were half of a season's
// processor time. A save after the pages went to the disk lands its changes
// without faulting them again (with a few calls), a kept map's pages and
// all.
TEST_F(SaveUnitTest, ADaysSaveFaultsNoPageOfALargeFileWrittenOutSinceTheDayBefore) {
    std::mt19937 random(9);
    std::string model = PutLargeFile(random);
    const long long pages = static_cast<long long>(model.size()) / 4096;
    auto faults = [] {
        struct rusage usage;
        ::getrusage(RUSAGE_SELF, &usage);
        return static_cast<long long>(usage.ru_minflt) + usage.ru_majflt;
    };
    for (int day = 0; day < 4; ++day) {
        // The day before went to the disk, as another program's flush of the
        // file system would send it.
        const int fd = ::open(Path("big.dat").c_str(), O_RDONLY);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::fsync(fd), 0);
        ::close(fd);
        TakeWriteCalls();
        BeginSaveUnit("LG");
        // A change on every page.
        std::vector<std::string> changes;
        for (long long at = 100 + day; at + 64 < static_cast<long long>(model.size()); at += 2000) {
            std::string bytes = model.substr(static_cast<size_t>(at), 1 + random() % 40);
            for (char& c : bytes) c = static_cast<char>(c ^ 0x21);
            model.replace(static_cast<size_t>(at), bytes.size(), bytes);
            changes.push_back(std::move(bytes));
        }
        long long at = 100 + day;
        for (const std::string& bytes : changes) {
            ASSERT_TRUE(WriteFileBytes("LG\\big.dat", at, U(bytes.c_str()), static_cast<int>(bytes.size())));
            at += 2000;
        }
        const long long before = faults();
        ASSERT_TRUE(EndSaveUnit(false)) << day;
        const long long faulted = faults() - before;
        // The first day may take the memory its save works in. Under the
        // address sanitizer each allocation is fresh memory (freed memory
        // waits in its quarantine) with shadow pages of its own, so the
        // faults count only in the optimised build.
#if !defined(__SANITIZE_ADDRESS__)
        if (day > 0) {
            EXPECT_LT(faulted, pages / 8) << day << ": " << pages << " pages touched";
        }
#else
        (void)faulted, (void)pages;
#endif
        EXPECT_LE(TakeWriteCalls(), 4) << day;
        ASSERT_TRUE(Bytes(Path("big.dat")) == model) << day;
    }
}

// A day's save hands the system the pages of the player file its changes
// touch and none between them, with a few calls: changes on one page in
// eight (one across a page's end), on every other page of a larger file
// (more stretches than one call takes), and a byte in two over a stretch
// of pages (more pieces than one write takes).
TEST_F(SaveUnitTest, ADaysSaveWritesThePagesItChangesAndNoneBetween) {
    // The system holds a limited number of contexts for such calls for all
    // its processes; a machine whose others hold them all gets the joined
    // writes of before.
    if (!SavesWriteOnlyTheirPages()) GTEST_SKIP() << "the system makes no context for many writes a call here";
    struct Case {
        const char* what;
        int megabytes;
        int pageStep;  // a page changed in so many
        int pagesChanged;  // 0: all it steps over
        int byteStep;  // bytes from one change to the next on a changed page
        int changeSize;
    };
    const Case cases[] = {
        {"one page in eight", 3, 8, 0, 1350, 40},
        {"every other page", 20, 2, 0, 4096, 16},
        {"a byte in two", 3, 1, 4, 2, 1},
    };
    auto handed = [] {
        std::ifstream io("/proc/self/io");
        std::string key;
        long long value = 0, wchar = 0;
        while (io >> key >> value)
            if (key == "wchar:") wchar = value;
        return wchar + BytesWrittenUncounted();
    };
    for (const Case& c : cases) {
        std::mt19937 random(11);
        std::string model(static_cast<size_t>(c.megabytes) << 20, '\0');
        for (char& b : model) b = static_cast<char>(random());
        Put(Path("big.dat"), model);
        // A first save maps the file.
        BeginSaveUnit("LG");
        ASSERT_TRUE(WriteFileBytes("LG\\big.dat", 0, U("x"), 1));
        ASSERT_TRUE(EndSaveUnit(false));
        model[0] = 'x';
        std::set<long long> touched;
        BeginSaveUnit("LG");
        const long long pages = static_cast<long long>(model.size()) / 4096;
        const long long last = c.pagesChanged ? c.pagesChanged * c.pageStep : pages;
        for (long long page = 1; page < last; page += c.pageStep) {
            for (long long at = page * 4096 + 7; at < (page + 1) * 4096; at += c.byteStep) {
                // The last change of a page of the first case runs into the next.
                const long long size = std::min<long long>(c.changeSize, static_cast<long long>(model.size()) - at);
                std::string bytes = model.substr(static_cast<size_t>(at), static_cast<size_t>(size));
                for (char& b : bytes) b = static_cast<char>(b ^ 0x5a);
                ASSERT_TRUE(WriteFileBytes("LG\\big.dat", at, U(bytes.c_str()), static_cast<int>(size)));
                model.replace(static_cast<size_t>(at), bytes.size(), bytes);
                touched.insert(at / 4096);
                touched.insert((at + size - 1) / 4096);
            }
        }
        TakeWriteCalls();
        TakeJournalSizes();
        const long long before = handed();
        ASSERT_TRUE(EndSaveUnit(false)) << c.what;
        const long long written = handed() - before;
        const long long journal = TakeJournalSizes().journal;
        EXPECT_LE(written, static_cast<long long>(touched.size()) * 4096 + journal + (64 << 10))
            << c.what << ": " << touched.size() << " pages touched of " << pages << ", journal " << journal;
        EXPECT_LE(TakeWriteCalls(), 4) << c.what;
        ASSERT_TRUE(Bytes(Path("big.dat")) == model) << c.what;
    }
}

// A record saved again writes only the bytes that differ from what the file
// holds, as the open unit holds it: a record written twice in one unit is
// compared with its first write, a byte put back included; a large file's
// page that another program cut off meanwhile fails no worse than a read of
// it would. Outside a unit, against the disk.
TEST_F(SaveUnitTest, ARecordSavedAgainWritesTheBytesThatDifferFromTheFile) {
    namespace fs = std::filesystem;
    std::mt19937 random(17);
    std::string model = PutLargeFile(random);
    const int kRecord = 4096, kBlock = 64, kBlocks = kRecord / kBlock;
    // The blocks a record's change touched, in order.
    struct Marked {
        int blocks[kBlocks];
        int count = 0;
    };
    // Record n with a few bytes changed in each of some blocks; marks them.
    auto changed = [&](const std::string& from, int n, Marked& marked) {
        std::string record = from.substr(static_cast<size_t>(n) * kRecord, kRecord);
        std::set<int> touched;
        for (int k = 0; k < 6; ++k) {
            const int at = static_cast<int>(random() % kRecord);
            record[at] = static_cast<char>(record[at] + 1);
            touched.insert(at / kBlock);
        }
        marked.count = 0;
        for (int b : touched) marked.blocks[marked.count++] = b;
        return record;
    };
    auto save = [&](int n, const std::string& record, const Marked* marked) {
        model.replace(static_cast<size_t>(n) * kRecord, kRecord, record);
        return WriteChangedFileBytes("LG\\big.dat", static_cast<long long>(n) * kRecord, U(record.c_str()), kRecord,
                                     marked ? marked->blocks : nullptr, marked ? marked->count : 0, kBlock, 32);
    };
    for (int unit = 0; unit < 3; ++unit) {
        TakeWriteCalls();
        BeginSaveUnit("LG");
        Marked marked;
        const std::string disk = Bytes(Path("big.dat"));
        for (int n = 1; n < 700; n += 3) ASSERT_TRUE(save(n, changed(model, n, marked), &marked));
        // Written again in the same unit: one byte back as the disk has it,
        // one more changed.
        for (int n = 1; n < 700; n += 30) {
            std::string record = model.substr(static_cast<size_t>(n) * kRecord, kRecord);
            const auto differ = std::mismatch(record.begin(), record.end(), disk.begin() + n * kRecord);
            ASSERT_NE(differ.first, record.end());
            *differ.first = *differ.second;
            record[100] = static_cast<char>(record[100] ^ 0x5a);
            ASSERT_TRUE(save(n, record, nullptr));
        }
        ASSERT_TRUE(EndSaveUnit(false));
        EXPECT_LE(TakeWriteCalls(), 4) << unit;
        ASSERT_TRUE(Bytes(Path("big.dat")) == model) << unit;
    }

    // Cut short by another program after the unit found the file: the
    // records past the cut are written whole, and the save lands.
    BeginSaveUnit("LG");
    Marked marked;
    ASSERT_TRUE(save(2, changed(model, 2, marked), &marked));
    fs::resize_file(Path("big.dat"), model.size() / 2);
    const int beyond = static_cast<int>(model.size() / kRecord) - 3;
    ASSERT_TRUE(save(beyond, changed(model, beyond, marked), &marked));
    EXPECT_TRUE(EndSaveUnit(false));
    const std::string cut = Bytes(Path("big.dat"));
    EXPECT_EQ(cut.substr(2 * kRecord, kRecord), model.substr(2 * kRecord, kRecord));
    EXPECT_EQ(cut.substr(static_cast<size_t>(beyond) * kRecord, kRecord),
              model.substr(static_cast<size_t>(beyond) * kRecord, kRecord));

    // Outside a unit, straight to the file.
    Put("LG/big.dat", model);
    ASSERT_TRUE(save(5, changed(model, 5, marked), &marked));
    EXPECT_TRUE(Bytes(Path("big.dat")) == model);
}

// The news files a unit adds lines to stay open for it: each line is in the
// file at once, a file emptied meanwhile takes the next line at its start,
// and the unit's end lets them go.
TEST_F(SaveUnitTest, AFileAUnitAddsLinesToHoldsEachLineAtOnce) {
    BeginSaveUnit("LG");
    FILE* news = UnitAppendFile("LG\\news.txt");
    ASSERT_NE(news, nullptr);
    std::fputs("first\n", news);
    std::fflush(news);
    EXPECT_EQ(Bytes(Path("news.txt")), "first\n");
    EXPECT_EQ(UnitAppendFile("LG\\news.txt"), news);
    FILE* emptied = FileOpen("LG\\NEWS.TXT", "w");  // as a new season does
    ASSERT_NE(emptied, nullptr);
    std::fclose(emptied);
    std::fputs("second\n", news);
    std::fflush(news);
    EXPECT_EQ(Bytes(Path("news.txt")), "second\n");
    ASSERT_TRUE(EndSaveUnit());
    EXPECT_EQ(UnitAppendFile("LG\\news.txt"), nullptr) << "outside a unit";
    EXPECT_EQ(Bytes(Path("news.txt")), "second\n");
}

// The journal a save leaves when it is killed after writing it: replayed
// whole; cut anywhere short of its end: dropped, the files as they were.
TEST_F(SaveUnitTest, ACompleteJournalIsReplayedAndACutOneDropped) {
    // Make a complete journal by failing the in-place writes: b.dat is a
    // folder, so it cannot be opened as a file.
    std::filesystem::create_directories(Path("b.dat"));
    WriteUnit();
    ASSERT_FALSE(EndSaveUnit());
    const std::string journal = Bytes(Path(kJournalName));
    ASSERT_FALSE(journal.empty());
    std::filesystem::remove(Path("b.dat"));
    BeginSaveUnit("OTHER");  // forgets the changes kept for a retry
    EndSaveUnit();

    for (size_t cut : {size_t{0}, size_t{7}, size_t{30}, journal.size() / 2, journal.size() - 9, journal.size() - 1}) {
        Put("LG/a.dat", "0123456789");
        Put(Path(kJournalName), journal.substr(0, cut));
        EXPECT_EQ(RecoverJournal("LG"), JournalRecovery::Dropped) << cut;
        EXPECT_EQ(Bytes(Path("a.dat")), "0123456789") << cut;
        EXPECT_FALSE(std::filesystem::exists(Path("b.dat"))) << cut;
        EXPECT_FALSE(std::filesystem::exists(Path(kJournalName))) << cut;
    }
    std::string damaged = journal;
    damaged[12] ^= 1;
    Put(Path(kJournalName), damaged);
    EXPECT_EQ(RecoverJournal("LG"), JournalRecovery::Dropped) << "a changed byte";

    Put("LG/a.dat", "0123456789");
    Put(Path(kJournalName), journal);
    EXPECT_EQ(RecoverJournal("LG"), JournalRecovery::Replayed);
    EXPECT_EQ(Bytes(Path("a.dat")), "01xy456789");
    EXPECT_EQ(Bytes(Path("b.dat")), std::string(4, '\0') + "new");
    EXPECT_FALSE(std::filesystem::exists(Path(kJournalName)));
    EXPECT_EQ(RecoverJournal("LG"), JournalRecovery::None);
}

// A journal left by the build before the present one, whose records carry the
// first mark and a checksum taken byte by byte, is replayed all the same.
TEST_F(SaveUnitTest, AJournalOfTheFirstFormatIsReplayed) {
    auto number = [](std::string& out, uint64_t value, int width) {
        for (int i = 0; i < width; ++i) out += static_cast<char>(value >> (8 * i));
    };
    std::string record = "TRBJRNL1";
    number(record, 5, 4);
    record += "a.dat";
    number(record, 3, 8);
    number(record, 2, 4);
    record += "OK";
    number(record, 0xFFFFFFFFu, 4);
    number(record, 1, 8);
    uint64_t hash = 1469598103934665603ull;
    for (unsigned char c : record) hash = (hash ^ c) * 1099511628211ull;
    number(record, hash, 8);
    record += "TRBJEND!";

    std::string damaged = record;
    damaged[20] ^= 1;
    Put(Path(kJournalName), damaged);
    EXPECT_EQ(RecoverJournal("LG"), JournalRecovery::Dropped);
    EXPECT_EQ(Bytes(Path("a.dat")), "0123456789");

    Put(Path(kJournalName), record);
    EXPECT_EQ(RecoverJournal("LG"), JournalRecovery::Replayed);
    EXPECT_EQ(Bytes(Path("a.dat")), "012OK56789");
    EXPECT_FALSE(std::filesystem::exists(Path(kJournalName)));
}

// A journal naming a file that cannot be written (here a folder stands in its
// place) is not replayed at all: no file it names changes or is made, the
// failure names the file, and the journal waits for a start at which every
// file can be written.
TEST_F(SaveUnitTest, AJournalThatCannotBeReplayedWritesNothingAndWaits) {
    namespace fs = std::filesystem;
    fs::create_directories(Path("b.dat"));
    WriteUnit();
    ASSERT_FALSE(EndSaveUnit());
    const std::string journal = Bytes(Path(kJournalName));
    ASSERT_FALSE(journal.empty());
    BeginSaveUnit("OTHER");  // forgets the changes kept for a retry
    EndSaveUnit();

    struct Case {
        const char* blocked;  // the file that cannot be written
        const char* aBefore;  // a.dat's bytes, when there
    };
    for (const Case& c : {Case{"a.dat", nullptr}, Case{"b.dat", "0123456789"}}) {
        fs::remove_all(Path("a.dat"));
        fs::remove_all(Path("b.dat"));
        if (c.aBefore) Put(Path("a.dat"), c.aBefore);
        fs::create_directories(Path(c.blocked));
        EXPECT_EQ(RecoverJournal("LG"), JournalRecovery::Failed) << c.blocked;
        EXPECT_EQ(LastFailedSave(), std::string("LG\\") + c.blocked);
        if (c.aBefore) { EXPECT_EQ(Bytes(Path("a.dat")), c.aBefore); }
        if (!c.aBefore) { EXPECT_FALSE(fs::exists(Path("b.dat"))) << "made by a replay that failed"; }
        EXPECT_EQ(Bytes(Path(kJournalName)), journal) << c.blocked;
    }
    fs::remove_all(Path("b.dat"));
    EXPECT_EQ(RecoverJournal("LG"), JournalRecovery::Replayed);
    EXPECT_EQ(Bytes(Path("a.dat")), "01xy456789");
    EXPECT_EQ(Bytes(Path("b.dat")), std::string(4, '\0') + "new");
    EXPECT_FALSE(fs::exists(Path(kJournalName)));
}

// Read-only folder, and a file system that takes no more bytes (a file size
// limit makes every write past it fail, as a full disk does): the save says
// it failed, nothing changes, and once writing works again the kept changes
// are saved.
TEST_F(SaveUnitTest, AFailedSaveChangesNothingAndIsTriedAgain) {
    if (::geteuid() == 0) {
        // The superuser writes into read-only folders: only the size limit shows the failure.
    } else {
        ::chmod("LG", 0555);
        WriteUnit();
        EXPECT_FALSE(EndSaveUnit());
        EXPECT_NE(LastFailedSave().find(kJournalName), std::string::npos);
        ::chmod("LG", 0755);
        EXPECT_EQ(Bytes(Path("a.dat")), "0123456789");
        BeginSaveUnit("OTHER");
        EndSaveUnit();
    }
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit old;
    ::getrlimit(RLIMIT_FSIZE, &old);
    rlimit tiny = old;
    tiny.rlim_cur = 16;
    ::setrlimit(RLIMIT_FSIZE, &tiny);
    WriteUnit();
    const bool saved = EndSaveUnit();
    ::setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_FALSE(saved);
    EXPECT_EQ(Bytes(Path("a.dat")), "0123456789");
    EXPECT_FALSE(std::filesystem::exists(Path("b.dat")));
    EXPECT_FALSE(std::filesystem::exists(Path(kJournalName)));
    EXPECT_FALSE(std::filesystem::exists(Path("journal.new")));
    // The next unit's end writes what the failed one kept.
    BeginSaveUnit("LG");
    EXPECT_TRUE(EndSaveUnit());
    EXPECT_EQ(Bytes(Path("a.dat")), "01xy456789");
    EXPECT_EQ(Bytes(Path("b.dat")), std::string(4, '\0') + "new");
}

// A failed save, once settled, is never written later in part: refused
// before its journal it is undone and the next save writes nothing of it;
// refused in place, its journal lands it whole when it can, and when it
// cannot yet, its changes are what every read and write of the folder sees
// until the next save lands them with its own.
TEST_F(SaveUnitTest, ASettledFailedSaveIsUndoneLandedOrKeptWhole) {
    namespace fs = std::filesystem;
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit old;
    ::getrlimit(RLIMIT_FSIZE, &old);
    auto limit = [&](rlim_t bytes) {
        rlimit small = old;
        small.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, bytes ? &small : &old);
    };
    struct Case {
        const char* what;
        rlim_t atEnd, atSettle;  // the largest file the system writes (0: any)
        FailedSaveFate fate;
    };
    // The journal takes 81 bytes; the change at byte 250 of c.dat lies past
    // a limit of 100.
    const Case cases[] = {
        {"the journal refused", 16, 0, FailedSaveFate::Undone},
        {"refused in place, then room", 100, 0, FailedSaveFate::Landed},
        {"refused in place, and still no room", 100, 100, FailedSaveFate::Kept},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Put("LG/a.dat", "0123456789");
        Put("LG/c.dat", std::string(300, '.'));
        BeginSaveUnit("LG");
        WriteFileBytes("LG\\a.dat", 2, U("xy"), 2);
        WriteFileBytes("LG\\c.dat", 250, U("z"), 1);
        limit(c.atEnd);
        EXPECT_FALSE(EndSaveUnit());
        limit(c.atSettle);
        EXPECT_TRUE(FailedSaveUnsettled());
        EXPECT_EQ(SettleFailedSave(), c.fate);
        EXPECT_FALSE(FailedSaveUnsettled());
        EXPECT_EQ(SettleFailedSave(), c.fate) << "settled twice";
        unsigned char held[10] = {};
        ReadFileBytes("LG\\a.dat", 0, held, 10);
        const std::string seen(reinterpret_cast<const char*>(held), 10);
        if (c.fate == FailedSaveFate::Kept) {
            EXPECT_TRUE(fs::exists(Path(kJournalName)));
            EXPECT_EQ(seen, "01xy456789");
            WriteFileBytes("LG\\a.dat", 0, U("A"), 1);  // outside a unit
            EXPECT_EQ(Bytes(Path("a.dat")).substr(0, 1), "0") << "written beside the kept changes";
        } else {
            EXPECT_FALSE(fs::exists(Path(kJournalName)));
            EXPECT_EQ(seen, c.fate == FailedSaveFate::Landed ? "01xy456789" : "0123456789");
            EXPECT_EQ(Bytes(Path("a.dat")), seen);
        }
        limit(0);
        BeginSaveUnit("LG");
        EXPECT_TRUE(EndSaveUnit());
        EXPECT_FALSE(fs::exists(Path(kJournalName)));
        const std::string a = Bytes(Path("a.dat")), cFile = Bytes(Path("c.dat"));
        const char* const expected[] = {"0123456789", "01xy456789", "A1xy456789"};
        EXPECT_EQ(a, expected[static_cast<int>(c.fate)]);
        EXPECT_EQ(cFile.substr(250, 1), c.fate == FailedSaveFate::Undone ? "." : "z");
    }
    limit(0);
}

namespace {

struct LeagueCounts {
    int played = 0, teamGames = 0, teamWins = 0, pitcherWins = 0, pitcherLosses = 0;
};

// What the files say: games played in the schedule, in the standings and in
// the pitchers' records.
LeagueCounts CountFromFiles(int lastDay) {
    LeagueCounts c;
    for (int d = 1; d <= lastDay; ++d) {
        CScheduleDay day;
        day.Load(d);
        for (const CScheduledGame& g : day.m_games)
            if (g.m_gameId != 0 && g.m_played) ++c.played;
    }
    for (int t = 1; t <= g_league->m_teamCount; ++t) {
        CTeam team;
        team.Load(t);
        c.teamGames += team.m_gamesPlayed;
        c.teamWins += team.m_wins;
    }
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        c.pitcherWins += g_allPlayers[i]->m_seasonPitching.m_wins;
        c.pitcherLosses += g_allPlayers[i]->m_seasonPitching.m_losses;
    }
    return c;
}

// When a child simulating the season is killed, once it has saved `days`
// days: `fraction` of the time its last day took after that day's save (at
// once when it saves another day first), or, atBoxScore, as soon as it has
// written the box score of a game of a day after them.
struct KillMoment {
    int days;
    double fraction;
    bool atBoxScore = false;
};

// Runs the simulation to the season's end in a child, which tells through a
// pipe each day it has saved (the standings it shows next come after the
// save), and kills it at the moment given: the moment follows the child's own
// pace, so that a busy machine moves the kill with the child. Returns the
// days the child told of, or -1 when it could not start, was stuck or failed
// on its own.
int SimulateInChild(CHeadlessBackend& backend, const std::string& folder, unsigned seed, KillMoment kill) {
    int told[2];
    if (::pipe(told) != 0) return -1;
    // The box scores the child closes, as the system tells of them.
    const int boxes = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    const pid_t child = boxes >= 0 && ::inotify_add_watch(boxes, (folder + "/BOX").c_str(), IN_CLOSE_WRITE) >= 0 ? ::fork() : -1;
    if (child < 0) {
        ::close(told[0]);
        ::close(told[1]);
        if (boxes >= 0) ::close(boxes);
        return -1;
    }
    if (child == 0) {
        ::close(told[0]);
        ::close(boxes);
        long long saves = SucceededSaves();
        backend.WatchPresents([&] {
            if (SucceededSaves() == saves) return;
            saves = SucceededSaves();
            const char day = 1;
            if (::write(told[1], &day, 1) != 1) ::_exit(3);
        });
        CrtSrand(seed);
        try {
            CLeagueCalendarScreen screen;
            screen.SimulateToEnd(false);
        } catch (const std::exception& e) {
            fprintf(stderr, "child: %s [%s]\n", e.what(), LastFailedSave().c_str());
            ::_exit(1);
        }
        ::_exit(0);
    }
    ::close(told[1]);
    using Clock = std::chrono::steady_clock;
    auto lastSaved = Clock::now();
    std::optional<Clock::time_point> killAt;
    int days = 0;
    bool stuck = false;
    for (;;) {
        // A child that tells nothing for ten minutes is stuck: it is killed.
        const long long left = std::max<long long>(
            0, std::chrono::duration_cast<std::chrono::nanoseconds>(killAt ? *killAt - Clock::now() : std::chrono::minutes(10))
                   .count());
        const timespec wait = {static_cast<time_t>(left / 1000000000), static_cast<long>(left % 1000000000)};
        pollfd ready[2] = {{told[0], POLLIN, 0}, {boxes, POLLIN, 0}};
        const int polled = ::ppoll(ready, 2, &wait, nullptr);
        if (polled < 0 && errno == EINTR) continue;
        if (polled <= 0) {  // the moment came, or the child is stuck
            stuck = !killAt;
            break;
        }
        if (ready[1].revents & POLLIN) {
            alignas(inotify_event) char events[4096];
            const ssize_t got = ::read(boxes, events, sizeof events);
            bool boxScore = false;
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(events + at);
                boxScore = boxScore || (event->len > 0 && std::string(event->name).starts_with("box"));
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
            if (kill.atBoxScore && days >= kill.days && boxScore) break;
        }
        if (!(ready[0].revents & (POLLIN | POLLHUP))) continue;
        char day = 0;
        if (::read(told[0], &day, 1) != 1) break;  // the child ended
        ++days;
        if (killAt) break;
        const auto now = Clock::now();
        if (days >= kill.days && !kill.atBoxScore)
            killAt = now + std::chrono::duration_cast<Clock::duration>((now - lastSaved) * kill.fraction);
        lastSaved = now;
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(told[0]);
    ::close(boxes);
    // A child that failed on its own (an exception, a lost pipe) simulated
    // nothing a kill could test.
    const bool failed = WIFEXITED(status) && WEXITSTATUS(status) != 0;
    return stuck || failed ? -1 : days;
}

}  // namespace

// A simulation killed at random moments: each time the league loads with the
// schedule, the standings and the players' records telling the same story.
// The moments fall inside the days after the first few the child saves,
// timed by its own pace, so that a fast build or an idle machine is killed
// inside the season as often as a slow one or a busy one. A journal
// the kill left may then be lost or damaged (a copy of the league without
// it, a disk error): the days before the one being saved are in place all
// the same, and only that day's games may be missing from some files.
TEST_F(SeasonTest, AKilledSimulationLeavesTheLeagueAgreeing) {
    LoadSmallLeague();
    Generate(60, 3, false);
    namespace fs = std::filesystem;
    ASSERT_EQ(g_league->m_inPostseason, 0);
    // Kills inside the second to fourth day of a round, or its save.
    std::uniform_int_distribution<int> days(1, 3);
    std::uniform_real_distribution<double> fraction(0, 1);

    enum JournalFate { KEPT, REMOVED, DAMAGED };
    std::mt19937 pick(12345);
    int progressed = 0, checked = 0;
    LeagueCounts carried;  // how far the files disagree after the last kill
    for (int round = 0; round < 24; ++round) {
        const KillMoment kill = {days(pick), fraction(pick)};
        ASSERT_GE(SimulateInChild(backend, m_league->PathOf(""), static_cast<unsigned>(round), kill), 0);
        const JournalFate fate = static_cast<JournalFate>(round % 3);
        const std::string journal = m_league->PathOf(kJournalName);
        if (fate == REMOVED) fs::remove(journal);
        if (fate == DAMAGED && fs::exists(journal)) {
            std::string bytes = Bytes(journal);
            bytes[bytes.size() / 2] ^= 0x5A;
            Put(journal, bytes);
        }
        ReadLeagueAgain();
        // The postseason's games count neither in the standings nor in the
        // season's records, while a tie-breaker, played on a day added after
        // the schedule's last, counts in both: every game up to the
        // postseason is compared.
        if (g_league->m_inPostseason || g_league->m_seasonOver) break;
        const LeagueCounts c = CountFromFiles(365);
        // Without the journal, the day being saved may be in some files and
        // not in others: at most one game for each pair of teams. What such
        // a kill left stays as it is; a kill with the journal kept adds
        // nothing to it.
        const int slack = fate == KEPT ? 0 : g_league->m_teamCount / 2;
        const int gamesOff = c.teamGames - 2 * c.played, winsOff = c.teamWins - c.played;
        const int pitcherWinsOff = c.pitcherWins - c.played, pitcherLossesOff = c.pitcherLosses - c.played;
        EXPECT_NEAR(gamesOff, carried.teamGames, 2 * slack) << "round " << round << " fate " << fate;
        EXPECT_NEAR(winsOff, carried.teamWins, slack) << "round " << round << " fate " << fate;
        EXPECT_NEAR(pitcherWinsOff, carried.pitcherWins, slack) << "round " << round << " fate " << fate;
        EXPECT_NEAR(pitcherLossesOff, carried.pitcherLosses, slack) << "round " << round << " fate " << fate;
        carried.teamGames = gamesOff;
        carried.teamWins = winsOff;
        carried.pitcherWins = pitcherWinsOff;
        carried.pitcherLosses = pitcherLossesOff;
        progressed = c.played;
        ++checked;
    }
    EXPECT_GT(progressed, 0);
    EXPECT_GE(checked, 3) << "too few kills fell inside the season";
}

namespace {

// Every file under folder, by its path within it, with its bytes.
std::map<std::string, std::string> FolderContents(const std::string& folder) { return FolderBytes(folder); }

// Gives every file of the league folder but the player file to another user
// and forks: the child goes on as that user (or ends with 2 when it cannot),
// the parent gets the child's id (-1 when a step failed).
pid_t ForkAsAnotherUserButForThePlayerFile(const CBuiltLeague& league) {
    const std::string folder = LeagueFolderOf(league);
    if (::chmod(league.ProgramFolder().c_str(), 0755) != 0 || ::chown(folder.c_str(), 65534, 65534) != 0) return -1;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.path().filename() != "players.dat" && ::chown(entry.path().c_str(), 65534, 65534) != 0) return -1;
    const pid_t child = ::fork();
    if (child == 0 && (::setresgid(65534, 65534, 65534) != 0 || ::setresuid(65534, 65534, 65534) != 0)) ::_exit(2);
    return child;
}

// Every write of more than a few bytes fails from now on, as on a full disk.
class CFullDisk {
public:
    CFullDisk() {
        ::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit tiny = m_old;
        tiny.rlim_cur = 64;
        ::setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~CFullDisk() { ::setrlimit(RLIMIT_FSIZE, &m_old); }

private:
    rlimit m_old;
};

// A week simulated in a child that may write every file of the league but
// the player file, whose first failed save is answered once; then, after
// beforeQuit, the quit's save, as quitting makes it. How the child ended: 0
// when the one message was said and no other, 2 when it could not drop its
// rights, 3 when a message came past the one answered, 4 when none came, -1
// when there was no child.
int SimulateWeekAndQuitAsAnotherUser(CHeadlessBackend& backend, const CBuiltLeague& league,
                                     const std::function<void()>& beforeQuit) {
    const pid_t child = ForkAsAnotherUserButForThePlayerFile(league);
    if (child < 0) return -1;
    if (child == 0) {
        backend.Click(400, 360);  // OK of the one message: a key would stop the simulation
        CrtSrand(3);
        try {
            CLeagueCalendarScreen screen;
            screen.SimulateWeek();
            beforeQuit();
            if (!WriteLeague()) SayFailedSaveOnce();
        } catch (const std::exception& e) {
            fprintf(stderr, "child: %s [%s]\n", e.what(), LastFailedSave().c_str());
            ::_exit(3);
        }
        ::_exit(backend.ScriptDone() ? 0 : 4);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

// A game or a day that cannot be saved says so and stops; the league on disk
// stays as the last complete save left it, with nothing of the games it would
// have saved: no box score, no log, no news line.
TEST_F(SeasonTest, ASaveThatFailsIsSaidAndLeavesTheLastSave) {
    LoadSmallLeague();
    Generate(20, 3, false);
    CrtSrand(3);
    CLeagueCalendarScreen screen;
    screen.SimulateDay();
    const int day = g_league->m_currentDay;
    std::vector<std::string> before;
    const char* files[] = {"schedule.dat", "Teams.dat", "players.dat", "league.dat"};
    for (const char* f : files) before.push_back(Bytes(m_league->PathOf(f)));
    const auto folderBefore = FolderContents(LeagueFolderOf(*m_league));
    {
        CFullDisk full;
        screen.m_shownDay = day;
        backend.Key(VK_RETURN);  // OK of the message
        screen.PlayGame(0, 1);
        EXPECT_TRUE(backend.ScriptDone()) << "the message was shown";
        // A simulation stops at the message that ends its first day.
        bool said = false;
        try {
            screen.SimulateWeek();
        } catch (const std::exception& e) {
            said = std::string(e.what()).find("CMessageBox") != std::string::npos;
        }
        EXPECT_TRUE(said) << "the week went on without the message";
    }
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(Bytes(m_league->PathOf(files[i])), before[i]) << files[i];
    EXPECT_FALSE(std::filesystem::exists(m_league->PathOf(kJournalName)));
    const auto folderAfter = FolderContents(LeagueFolderOf(*m_league));
    for (const auto& [name, bytes] : folderAfter) {
        auto found = folderBefore.find(name);
        EXPECT_TRUE(found != folderBefore.end()) << name << " was made (" << bytes.size() << " bytes)";
        if (found != folderBefore.end()) { EXPECT_EQ(bytes.size(), found->second.size()) << name; }
    }
    EXPECT_EQ(folderAfter.size(), folderBefore.size());
}

// Through a month of simulated days the journal never holds more than the
// save under way.
TEST_F(SeasonTest, TheJournalHoldsNoMoreThanTheSaveUnderWay) {
    LoadSmallLeague();
    Generate(60, 3, false);
    CrtSrand(4);
    TakeJournalSizes();
    CLeagueCalendarScreen screen;
    screen.SimulateMonth();
    EXPECT_GT(g_league->m_currentDay, 20);
    const JournalSizes sizes = TakeJournalSizes();
    EXPECT_GT(sizes.record, 0);
    EXPECT_EQ(sizes.journal, sizes.record) << "the journal held more than one save";
    EXPECT_FALSE(std::filesystem::exists(m_league->PathOf(kJournalName)));
}

// A simulated day changes a few bytes in each of hundreds of player records:
// its save writes them with a few calls, not one for each.
TEST_F(SeasonTest, ADaysSaveWritesThePlayersWithFewCalls) {
    LoadSmallLeague();
    Generate(20, 3, false);
    CrtSrand(6);
    CLeagueCalendarScreen screen;
    for (int day = 0; day < 4; ++day) {
        const std::string before = Bytes(m_league->PathOf("players.dat"));
        TakeWriteCalls();
        screen.SimulateDay();
        const long long calls = TakeWriteCalls();
        const std::string after = Bytes(m_league->PathOf("players.dat"));
        int changed = 0;
        for (size_t at = 0; at < std::min(before.size(), after.size()); at += CPlayer::RECORD_SIZE)
            changed += before.compare(at, CPlayer::RECORD_SIZE, after, at, CPlayer::RECORD_SIZE) != 0;
        EXPECT_GT(changed, 100) << day;
        EXPECT_LE(calls, 24) << day;
    }
}

// A league whose journal cannot be replayed, because the player file cannot
// be written, is refused with that file named; nothing is written, and the
// journal is replayed at the first start that can write it.
TEST_F(SeasonTest, ALeagueWhoseJournalCannotBeReplayedIsRefusedUntilItCan) {
    namespace fs = std::filesystem;
    LoadSmallLeague();
    Generate(20, 3, false);
    CrtSrand(3);
    const std::string folder = LeagueFolderOf(*m_league);
    const auto saved = FolderContents(folder);
    const int day = g_league->m_currentDay;
    // A day's save whose journal is complete, cut short before anything was
    // written in place: its last file cannot be written, and the files are
    // then put back as they were.
    BeginSaveUnit(g_appFolder + g_leagueFolder);
    CLeagueCalendarScreen screen;
    screen.SimulateDay();
    SaveAllPlayers();
    fs::create_directories(m_league->PathOf("zz.dat"));
    WriteFileBytes(LeagueFilePath("zz.dat"), 0, U("z"), 1);
    ASSERT_FALSE(EndSaveUnit());
    BeginSaveUnit("OTHER");
    EndSaveUnit();
    fs::remove_all(m_league->PathOf("zz.dat"));
    const std::string journal = Bytes(m_league->PathOf(kJournalName));
    ASSERT_NE(journal.find("players.dat"), std::string::npos);
    for (const auto& [name, bytes] : saved) Put(folder + "/" + name, bytes);
    const auto before = FolderContents(folder);

    // Another user may write every file of the folder but the player file.
    const pid_t child = ForkAsAnotherUserButForThePlayerFile(*m_league);
    ASSERT_GE(child, 0);
    if (child == 0) {
        g_allPlayers.DeleteAll();
        g_injuryTypes.DeleteAll();
        const CString refused = ReadLeagueData();
        const bool named = refused.GetLength() > 0 && refused.str().ends_with("\\players.dat");
        ::_exit(named && g_league == nullptr ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: not refused with the player file named, 2: rights not dropped";
    EXPECT_EQ(FolderContents(folder), before) << "the refused replay wrote";

    // Writable again: replayed, the day in place.
    g_allPlayers.DeleteAll();
    g_injuryTypes.DeleteAll();
    EXPECT_EQ(ReadLeagueData(), CString());
    ASSERT_NE(g_league, nullptr);
    EXPECT_EQ(g_league->m_currentDay, day + 1);
    EXPECT_FALSE(fs::exists(m_league->PathOf(kJournalName)));
}

namespace {

// Writes a file of LG beside the open unit, as a box score or log (anew) or a
// news line (at the end) is written.
void WriteBeside(const char* name, const char* text, bool anew) {
    NoteSideFile((std::string("LG\\") + name).c_str(), anew);
    std::string path = std::string("LG/") + name;
    std::replace(path.begin(), path.end(), '\\', '/');
    std::ofstream(path, std::ios::binary | (anew ? std::ios::trunc : std::ios::app)) << text;
}

}  // namespace

// The files a unit writes beside its save (box scores, logs, news lines) go
// with it: killed before its save reached the journal, the unit leaves none of
// them at the next start, which finds the folder as it was (a save kept from
// before them replayed all the same); once its save is in the journal, a save
// that fails in place keeps them, and so does the replay.
TEST_F(SaveUnitTest, FilesWrittenBesideASaveGoAndStayWithIt) {
    namespace fs = std::filesystem;
    fs::create_directories(Path("NEWS"));
    fs::create_directories(Path("BOX"));
    struct Case {
        bool keptBefore;  // an earlier save, failed in place, waits in the journal
        bool reached;     // the unit's save is in the journal, its in-place writes failed
    };
    for (const Case& c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(std::string(c.keptBefore ? "after a kept save, " : "") + (c.reached ? "in the journal" : "cut short"));
        Put(Path("a.dat"), "0123456789");
        fs::remove_all(Path("b.dat"));
        fs::remove(Path("c.dat"));
        fs::remove_all(Path("d.dat"));
        fs::remove(Path(kJournalName));
        Put(Path("NEWS/n.txt"), "old\n");
        Put(Path("BOX/box1.txt"), "last season\n");
        fs::remove(Path("BOX/log1.txt"));
        if (c.keptBefore) {
            fs::create_directories(Path("b.dat"));
            WriteUnit();
            ASSERT_FALSE(EndSaveUnit());
            fs::remove_all(Path("b.dat"));
            BeginSaveUnit("OTHER");  // forgets the changes kept for a retry
            EndSaveUnit();
        }
        auto expected = FolderContents("LG");
        expected.erase(kJournalName);
        if (c.keptBefore) {
            expected["a.dat"] = "01xy456789";
            expected["b.dat"] = std::string(4, '\0') + "new";
        }

        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) try {
            if (c.reached) fs::create_directories(Path("d.dat"));
            BeginSaveUnit("LG");
            WriteFileBytes("LG\\c.dat", 0, U("cc"), 2);
            WriteBeside("NEWS\\n.txt", "line 1\n", false);
            WriteBeside("BOX\\box1.txt", "box\n", true);
            WriteBeside("BOX\\log1.txt", "log\n", true);
            WriteBeside("NEWS\\n.txt", "line 2\n", false);
            // Killed before its end, or after a save that could not write
            // d.dat in place.
            if (c.reached) {
                WriteFileBytes("LG\\d.dat", 0, U("dd"), 2);
                ::_exit(EndSaveUnit() ? 1 : 0);
            }
            ::_exit(0);
        } catch (...) {
            ::_exit(2);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        ASSERT_TRUE(fs::exists(Path(kJournalName)));
        if (c.reached) {
            fs::remove_all(Path("d.dat"));
            expected["c.dat"] = "cc";
            expected["d.dat"] = "dd";
            expected["NEWS/n.txt"] = "old\nline 1\nline 2\n";
            expected["BOX/box1.txt"] = "box\n";
            expected["BOX/log1.txt"] = "log\n";
            auto failed = FolderContents("LG");
            for (const char* side : {"NEWS/n.txt", "BOX/box1.txt", "BOX/log1.txt"})
                EXPECT_EQ(failed[side], expected[side]) << side << " after the failed save";
        }
        EXPECT_EQ(RecoverJournal("LG"), c.keptBefore || c.reached ? JournalRecovery::Replayed : JournalRecovery::Dropped);
        EXPECT_EQ(FolderContents("LG"), expected);
    }
}

namespace {

// Box scores and logs of games the schedule does not hold as played, and
// played games without theirs.
std::vector<std::string> BoxFilesAstray(const std::string& folder) {
    std::set<int> played;
    for (int d = 1; d <= 365; ++d) {
        CScheduleDay day;
        day.Load(d);
        for (const CScheduledGame& g : day.m_games)
            if (g.m_gameId > 0 && g.m_played) played.insert(g.m_gameId);
    }
    std::vector<std::string> astray;
    std::set<std::string> present;
    for (const auto& entry : std::filesystem::directory_iterator(folder + "/BOX")) {
        const std::string name = entry.path().filename().string();
        present.insert(name);
        int id = 0;
        if ((std::sscanf(name.c_str(), "box%d.txt", &id) == 1 || std::sscanf(name.c_str(), "log%d.txt", &id) == 1) &&
            !played.count(id))
            astray.push_back(name);
    }
    for (const int id : played)
        for (const char* stem : {"box", "log"})
            if (!present.count(stem + std::to_string(id) + ".txt")) astray.push_back("no " + (stem + std::to_string(id)));
    return astray;
}

// The day headings a news file holds more than once, as "file: heading".
std::vector<std::string> RepeatedNewsDays(const std::string& folder) {
    std::vector<std::string> repeated;
    for (const auto& entry : std::filesystem::directory_iterator(folder + "/NEWS")) {
        std::ifstream in(entry.path());
        std::map<std::string, int> headings;
        for (std::string line; std::getline(in, line);)
            if (line.starts_with("6 ") && line.ends_with(" :") && ++headings[line] == 2)
                repeated.push_back(entry.path().filename().string() + ": " + line);
    }
    return repeated;
}

// The files that differ between two contents of a folder: "+" one only the
// second holds, "-" one only the first holds, "~" one whose bytes changed.
std::vector<std::string> Differences(const std::map<std::string, std::string>& from,
                                     const std::map<std::string, std::string>& to) {
    std::vector<std::string> changed;
    for (const auto& [name, bytes] : from) {
        auto found = to.find(name);
        if (found == to.end()) changed.push_back("-" + name);
        else if (found->second != bytes) changed.push_back("~" + name);
    }
    for (const auto& [name, bytes] : to)
        if (!from.count(name)) changed.push_back("+" + name);
    return changed;
}

// Plays the open league's day in a child, from the same draws each time; cut
// short, the child ends as a kill would end it once the day's games have
// written their box scores, logs and news lines, before the day's save.
bool PlayDayInChild(bool cutShort) {
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        CrtSrand(7);
        try {
            // The day's own end closes an inner unit, which saves nothing.
            if (cutShort) BeginSaveUnit(g_appFolder + g_leagueFolder);
            CLeagueCalendarScreen screen;
            screen.SimulateDay();
        } catch (...) {
            ::_exit(1);
        }
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Plays a day of the open league and saves it, so that its news files hold a
// day already, and reads the league again as a start would.
void PlayAFirstDay() {
    CrtSrand(3);
    {
        CLeagueCalendarScreen screen;
        screen.SimulateDay();
    }
    ReadLeagueAgain();
}

}  // namespace

// A day cut short before its save: the next start finds the league folder as
// the last save left it, byte for byte, without the box scores, logs and news
// lines of the day's games, and the day played again leaves the folder as the
// day played once does: no news file holds its heading twice.
TEST_F(SeasonTest, ADayCutShortBeforeItsSaveLeavesNothingOfItsGames) {
    LoadSmallLeague();
    Generate(20, 3, false);
    PlayAFirstDay();
    const std::string folder = LeagueFolderOf(*m_league);
    const auto saved = FolderContents(folder);
    ASSERT_TRUE(PlayDayInChild(false));
    const auto playedOnce = FolderContents(folder);
    PutFolderBack(folder, saved);

    ASSERT_TRUE(PlayDayInChild(true));
    EXPECT_FALSE(BoxFilesAstray(folder).empty()) << "the day cut short wrote no box score";
    ReadLeagueAgain();
    EXPECT_EQ(Differences(saved, FolderContents(folder)), std::vector<std::string>());
    CrtSrand(7);
    CLeagueCalendarScreen screen;
    screen.SimulateDay();
    EXPECT_EQ(Differences(playedOnce, FolderContents(folder)), std::vector<std::string>());
    EXPECT_EQ(RepeatedNewsDays(folder), std::vector<std::string>());
}

// A simulation killed at random moments, each start with the journal the kill
// left: no box score or log of a game the league files do not hold as played,
// every played game with both, and no news file with a day's heading twice,
// however often a lost day is played again.
TEST_F(SeasonTest, AKilledSimulationLeavesNoFileOfADayItLost) {
    namespace fs = std::filesystem;
    LoadSmallLeague();
    Generate(60, 3, false);
    const std::string folder = LeagueFolderOf(*m_league);
    // Kills inside the second to fifth day of a round, timed by the child's
    // own pace: every other one as soon as a game of the day has its box
    // score, the others at any moment of the day, its save included.
    std::uniform_int_distribution<int> days(1, 4);
    std::uniform_real_distribution<double> fraction(0, 1);
    std::mt19937 pick(6789);
    int firstDay = g_league->m_currentDay, checked = 0, cutInADay = 0;
    for (int round = 0; round < 12; ++round) {
        const KillMoment kill = {days(pick), fraction(pick), round % 2 == 0};
        ASSERT_GE(SimulateInChild(backend, folder, static_cast<unsigned>(round), kill), 0);
        // The schedule on disk before the start: box scores of its unplayed
        // games show a kill inside a day.
        if (!BoxFilesAstray(folder).empty()) ++cutInADay;
        ReadLeagueAgain();
        if (g_league->m_inPostseason || g_league->m_seasonOver) break;
        EXPECT_EQ(BoxFilesAstray(folder), std::vector<std::string>()) << "round " << round;
        EXPECT_EQ(RepeatedNewsDays(folder), std::vector<std::string>()) << "round " << round;
        ++checked;
    }
    EXPECT_GT(g_league->m_currentDay, firstDay);
    EXPECT_GE(checked, 6);
    EXPECT_GT(cutInADay, 2) << "too few kills fell inside a day";
}

// A day whose save cannot write the player file in place (another user's)
// keeps its journal for the next start and its box scores, logs and news
// lines with it: the replayed day has them as its games wrote them. The
// failure is said once: not again by the end of the week's simulation nor by
// the save at quitting.
TEST_F(SeasonTest, ADayLeftToItsJournalKeepsItsBoxScoresAndIsSaidOnce) {
    namespace fs = std::filesystem;
    LoadSmallLeague();
    Generate(20, 3, false);
    const std::string folder = LeagueFolderOf(*m_league);
    const int day = g_league->m_currentDay;
    EXPECT_EQ(SimulateWeekAndQuitAsAnotherUser(backend, *m_league, [] {}), 0)
        << "2: rights not dropped, 3: said more than once, 4: not said, -1: no child";
    ASSERT_TRUE(fs::exists(m_league->PathOf(kJournalName)));
    const auto failed = FolderContents(folder);

    g_allPlayers.DeleteAll();
    g_injuryTypes.DeleteAll();
    ASSERT_EQ(ReadLeagueData(), CString());
    EXPECT_EQ(g_league->m_currentDay, day + 1);
    const auto replayed = FolderContents(folder);
    int games = 0;
    for (const CScheduledGame& g : Day(day).m_games) {
        if (g.m_gameId <= 0) continue;
        EXPECT_TRUE(g.m_played) << g.m_gameId;
        for (const char* stem : {"BOX/box", "BOX/log"}) {
            const std::string name = stem + std::to_string(g.m_gameId) + ".txt";
            EXPECT_TRUE(failed.count(name)) << name << " went with the failed save";
        }
        ++games;
    }
    EXPECT_GT(games, 0);
    EXPECT_EQ(BoxFilesAstray(folder), std::vector<std::string>());
    // The replay leaves the box scores, logs and news lines as the games wrote them.
    std::vector<std::string> sideFilesChanged;
    for (const std::string& name : Differences(failed, replayed))
        if (name.find("BOX/") == 1 || name.find("NEWS/") == 1) sideFilesChanged.push_back(name);
    EXPECT_EQ(sideFilesChanged, std::vector<std::string>());
}

namespace {

// A journal's record of one side file's note, as a save unit writes it: the
// file named is put back to length (removed, with remove) unless a complete
// save follows the note.
std::string SideNote(const std::string& name, uint64_t length, bool remove) {
    auto number = [](std::string& out, uint64_t value, int width) {
        for (int i = 0; i < width; ++i) out += static_cast<char>(value >> (8 * i));
    };
    std::string record = "TRBJSID1";
    number(record, name.size(), 4);
    record += name;
    number(record, length, 8);
    number(record, remove ? 1 : 0, 4);
    number(record, 0xFFFFFFFFu, 4);
    number(record, 1, 8);
    // The record's checksum: eight-byte words in four lanes, then the bytes
    // left over.
    const uint64_t kPrime = 1099511628211ull;
    uint64_t lanes[4] = {1469598103934665603ull, 0x9E3779B97F4A7C15ull, 0xC2B2AE3D27D4EB4Full, 0x165667B19E3779F9ull};
    size_t i = 0;
    for (; i + 32 <= record.size(); i += 32)
        for (int k = 0; k < 4; ++k) {
            uint64_t word = 0;
            for (int b = 7; b >= 0; --b) word = (word << 8) | static_cast<unsigned char>(record[i + 8 * k + b]);
            lanes[k] = (lanes[k] ^ word) * kPrime;
        }
    uint64_t hash = record.size();
    for (const uint64_t lane : lanes) {
        hash = (hash ^ lane) * kPrime;
        hash ^= hash >> 29;
    }
    for (; i < record.size(); ++i) hash = (hash ^ static_cast<unsigned char>(record[i])) * kPrime;
    number(record, hash, 8);
    return record + "TRBJEND!";
}

}  // namespace

// Putting a side file back removes it or cuts it short: a start after a kill
// puts back only the files a day writes beside the league (box scores, logs,
// news files), whatever a journal's note names with a checksum that holds,
// and a unit told of another file does not note it.
TEST_F(SaveUnitTest, OnlyTheFilesADayWritesBesideTheLeagueArePutBack) {
    namespace fs = std::filesystem;
    fs::create_directories(Path("BOX"));
    fs::create_directories(Path("NEWS"));
    fs::create_directories(Path("EXPIMP"));
    struct Case {
        const char* name;
        bool putBack;
    };
    const Case cases[] = {
        {"BOX/box12.txt", true},  {"BOX/LOG7.TXT", true},   {"news/lnews.txt", true}, {"NEWS/tnews12.txt", true},
        {"a.dat", false},         {"players.dat", false},   {"BOX/info.dat", false},  {"BOX/boxes.txt", false},
        {"BOX/box.txt", false},   {"NEWS/l.n.txt", false},  {"EXPIMP/log1.txt", false}, {"NEWS/x/lnews.txt", false},
    };
    for (const bool remove : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (remove ? ", to be removed" : ", to be cut"));
            const std::string path = Path(c.name);
            fs::create_directories(fs::path(path).parent_path());
            Put(path, "0123456789");
            Put(Path(kJournalName), SideNote(c.name, 4, remove));
            EXPECT_EQ(RecoverJournal("LG"), JournalRecovery::Dropped);
            EXPECT_FALSE(fs::exists(Path(kJournalName)));
            const std::string left = fs::exists(path) ? Bytes(path) : "(removed)";
            EXPECT_EQ(left, !c.putBack ? "0123456789" : remove ? "(removed)" : "0123");
        }

    // A unit told of files it writes beside the folder, whose save fails
    // before its journal (a folder stands in the journal's place).
    Put(Path("BOX/box1.txt"), "box");
    fs::create_directories(Path(kJournalName));
    BeginSaveUnit("LG");
    NoteSideFile("LG\\a.dat", true);
    NoteSideFile("LG\\BOX\\box1.txt", true);
    ASSERT_TRUE(WriteFileBytes("LG\\c.dat", 0, U("c"), 1));
    EXPECT_FALSE(EndSaveUnit());
    BeginSaveUnit("OTHER");  // forgets the changes kept for a retry
    EndSaveUnit();
    EXPECT_EQ(Bytes(Path("a.dat")), "0123456789");
    // The box score it was to write over holds what it held.
    EXPECT_EQ(Bytes(Path("BOX/box1.txt")), "box");
}

// A note whose name reaches another file through a link (a box score that
// links to the player file, a BOX that links to the league folder, a second
// name of the player file) puts nothing back: the file it reaches keeps
// every byte.
TEST_F(SaveUnitTest, NoNoteIsPutBackThroughALink) {
    namespace fs = std::filesystem;
    fs::create_directories(Path("NEWS"));
    fs::create_directories("ELSEWHERE");
    Put(Path("players.dat"), "0123456789");
    Put(Path("box7.txt"), "0123456789");
    struct Case {
        const char* what;
        const char* name;  // the note's name
        std::function<void()> make;
        const char* reached;  // the file it reaches
    };
    const Case cases[] = {
        {"a box score linked to the player file", "BOX/box7.txt",
         [&] {
             fs::create_directories(Path("BOX"));
             fs::create_symlink("../players.dat", Path("BOX/box7.txt"));
         },
         "players.dat"},
        {"a BOX linked to the league folder", "BOX/box7.txt", [&] { fs::create_directory_symlink(".", Path("BOX")); },
         "box7.txt"},
        {"a news file that is another name of the player file", "NEWS/lnews.txt",
         [&] { fs::create_hard_link(Path("players.dat"), Path("NEWS/lnews.txt")); }, "players.dat"},
    };
    for (const bool remove : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (remove ? ", to be removed" : ", to be cut"));
            fs::remove_all(Path("BOX"));
            fs::remove(Path("NEWS/lnews.txt"));
            c.make();
            Put(Path(kJournalName), SideNote(c.name, 0, remove));
            EXPECT_EQ(RecoverJournal("LG"), JournalRecovery::Dropped);
            EXPECT_EQ(Bytes(Path(c.reached)), "0123456789");
        }
}

// Another program cuts the player file to half between two days of a
// simulation, which holds every player in memory: the next day's save writes
// whole the records the file no longer holds, and the league loads again
// with every player as the simulation left him.
TEST_F(SeasonTest, APlayerFileCutBetweenTwoDaysIsWrittenWholeAgain) {
    LoadSmallLeague();
    Generate(20, 3, false);
    CrtSrand(8);
    const std::string players = m_league->PathOf("players.dat");
    const long long firstSave = SucceededSaves() + 1;
    int cutAfter = 0;
    backend.WatchPresents([&] {
        if (cutAfter || SucceededSaves() != firstSave) return;
        std::filesystem::resize_file(players, std::filesystem::file_size(players) / 2);
        cutAfter = g_league->m_currentDay;
    });
    CLeagueCalendarScreen screen;
    screen.SimulateMonth();
    backend.WatchPresents(nullptr);
    ASSERT_GT(cutAfter, 0);
    ASSERT_GT(g_league->m_currentDay, cutAfter) << "no day was saved after the cut";
    std::vector<std::vector<unsigned char>> simulated;
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) simulated.push_back(g_allPlayers[i]->RecordBytes());
    g_allPlayers.DeleteAll();
    g_injuryTypes.DeleteAll();
    ASSERT_EQ(ReadLeagueData(), CString()) << "the league was refused";
    ASSERT_EQ(g_allPlayers.GetSize(), static_cast<int>(simulated.size()));
    int differ = 0;
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) differ += g_allPlayers[i]->RecordBytes() != simulated[i];
    EXPECT_EQ(differ, 0) << "players read back otherwise than the simulation left them";
}

namespace {

// The league folder's box scores, logs and news files, by their paths in it.
std::map<std::string, std::string> BesideTheLeague(const std::map<std::string, std::string>& contents) {
    std::map<std::string, std::string> beside;
    for (const auto& [name, bytes] : contents)
        if (name.starts_with("BOX/") || name.starts_with("NEWS/")) beside.emplace(name, bytes);
    return beside;
}

}  // namespace

// A day whose save fails before its journal, so that the simulation stops,
// is in the league with every box score, log and news line its games wrote,
// or not at all. Its files are taken off the disk with the failure, and the
// day is undone: the save at quitting stores nothing of it, whether the
// journal could not be made, the disk took no more bytes and a box score was
// cut short, or a box score could not be made.
TEST_F(SeasonTest, ADayWhoseSaveFailedIsStoredWithAllItsFilesOrNotAtAll) {
    namespace fs = std::filesystem;
    LoadSmallLeague();
    Generate(20, 3, false);
    PlayAFirstDay();
    const std::string folder = LeagueFolderOf(*m_league);
    const int day = g_league->m_currentDay;
    const auto saved = FolderContents(folder);
    ASSERT_TRUE(PlayDayInChild(false));
    const auto playedOnce = FolderContents(folder);
    ASSERT_NE(BesideTheLeague(playedOnce), BesideTheLeague(saved));

    // A box score the next day writes, which a folder in its place keeps from
    // being made.
    std::string newBox;
    for (const auto& [name, bytes] : BesideTheLeague(playedOnce))
        if (name.starts_with("BOX/box") && !saved.contains(name) && newBox.empty()) newBox = name;
    ASSERT_FALSE(newBox.empty());

    enum Failure { NO_JOURNAL, FULL_DISK, NO_BOX_SCORE };
    const char* const said[] = {"the journal could not be made", "the disk took no more bytes",
                                "a box score could not be made"};
    for (const Failure failure : {NO_JOURNAL, FULL_DISK, NO_BOX_SCORE}) {
        SCOPED_TRACE(said[failure]);
        PutFolderBack(folder, saved);
        ReadLeagueAgain();
        backend.Click(400, 360);  // OK of the one message: a key would stop the simulation
        {
            // A folder in the journal's place, or a limit on what a file may hold.
            if (failure == NO_JOURNAL) fs::create_directories(m_league->PathOf(kJournalName));
            std::optional<CFullDisk> full;
            if (failure == FULL_DISK) full.emplace();
            if (failure == NO_BOX_SCORE) fs::create_directories(folder + "/" + newBox);
            CrtSrand(7);
            CLeagueCalendarScreen screen;
            try {
                screen.SimulateWeek();
            } catch (const std::exception& e) {
                ADD_FAILURE() << "said more than once: " << e.what();
            }
        }
        EXPECT_TRUE(backend.ScriptDone()) << "the failure was not said";
        EXPECT_EQ(Differences(saved, FolderContents(folder)), std::vector<std::string>()) << "left of the failed day";
        fs::remove_all(m_league->PathOf(kJournalName));
        const bool quitSaved = WriteLeague();
        if (failure == NO_BOX_SCORE) fs::remove(folder + "/" + newBox);
        ASSERT_EQ(ReadLeagueData(), CString());
        // The failed day was undone: the quit, with nothing of it left to
        // write, saves, and the league is as the last save left it.
        EXPECT_TRUE(quitSaved);
        EXPECT_EQ(g_league->m_currentDay, day);
        EXPECT_EQ(Differences(saved, FolderContents(folder)), std::vector<std::string>());
        EXPECT_EQ(BoxFilesAstray(folder), std::vector<std::string>());
    }
}

namespace {

// The pages of a file the system holds in memory that are not yet on the
// disk (dirty or being written), or -1 when the system cannot tell.
long long PagesNotOnTheDisk(const std::string& path) {
    struct Range {
        uint64_t offset, length;
    } range = {0, 0};
    struct Counts {
        uint64_t cached, dirty, writeback, evicted, recentlyEvicted;
    } counts = {};
    const long kCachestat = 451;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return -1;
    const long got = ::syscall(kCachestat, fd, &range, &counts, 0);
    ::close(fd);
    return got == 0 ? static_cast<long long>(counts.dirty + counts.writeback) : -1;
}

}  // namespace

// A save that waits for the disk leaves every file of the league folder on
// it: the files it wrote in place, and the box scores, logs and news lines
// the days before it wrote beside them, whose own saves did not wait. A power
// cut then loses none of them.
TEST_F(SeasonTest, ASaveThatWaitsForTheDiskLeavesTheDaysFilesOnIt) {
    LoadSmallLeague();
    Generate(20, 3, false);
    CrtSrand(9);
    const std::string folder = LeagueFolderOf(*m_league);
    struct statfs system;
    ASSERT_EQ(::statfs(folder.c_str(), &system), 0);
    if (system.f_type == TMPFS_MAGIC) GTEST_SKIP() << "a file system in memory has no disk";
    if (PagesNotOnTheDisk(m_league->PathOf("league.dat")) < 0) GTEST_SKIP() << "the system does not tell what is on the disk";
    CLeagueCalendarScreen screen;
    screen.SimulateWeek();
    std::vector<std::string> notOnTheDisk;
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        ++files;
        if (PagesNotOnTheDisk(entry.path().string()) != 0)
            notOnTheDisk.push_back(std::filesystem::relative(entry.path(), folder).string());
    }
    EXPECT_GT(files, 20);
    EXPECT_EQ(notOnTheDisk, std::vector<std::string>());
}

// A league folder without its BOX and NEWS folders (a user who cleared a
// season's box scores, a copy that left out empty folders) makes them again
// for the day that writes there. A box score or log the disk could not make
// costs its day only: the day is said, naming the file, and undone; once the
// cause is gone, the next day is stored whole, and the league agrees.
TEST_F(SeasonTest, ALostBoxScoreCostsItsDayOnlyAndMissingFoldersAreMadeAgain) {
    namespace fs = std::filesystem;
    LoadSmallLeague();
    Generate(20, 3, false);
    const std::string folder = LeagueFolderOf(*m_league);
    CrtSrand(3);
    CLeagueCalendarScreen screen;
    fs::remove_all(folder + "/BOX");
    fs::remove_all(folder + "/NEWS");
    const int first = g_league->m_currentDay;
    screen.SimulateDay();
    EXPECT_EQ(g_league->m_currentDay, first + 1);
    EXPECT_TRUE(fs::is_directory(folder + "/NEWS"));
    EXPECT_EQ(BoxFilesAstray(folder), std::vector<std::string>());

    const int day = g_league->m_currentDay;
    int gameId = 0;
    for (const CScheduledGame& g : Day(day).m_games)
        if (g.m_gameId > 0 && gameId == 0) gameId = g.m_gameId;
    ASSERT_GT(gameId, 0);
    // A folder that takes the log's name: the log cannot be made.
    const std::string log = folder + "/BOX/log" + std::to_string(gameId) + ".txt";
    fs::create_directory(log);
    backend.Click(400, 360);  // OK of the message: a key would stop the day
    screen.SimulateDay();
    EXPECT_TRUE(backend.ScriptDone()) << "the lost log was not said";
    EXPECT_NE(LastFailedSave().find("log" + std::to_string(gameId) + ".txt"), std::string::npos) << LastFailedSave();
    EXPECT_EQ(g_league->m_currentDay, day) << "the day went on without its log";
    fs::remove(log);
    screen.SimulateDay();
    EXPECT_EQ(g_league->m_currentDay, day + 1) << "no save after the lost log";
    EXPECT_FALSE(fs::exists(m_league->PathOf(kJournalName)));
    ReadLeagueAgain();
    const LeagueCounts c = CountFromFiles(365);
    EXPECT_GT(c.played, 0);
    EXPECT_EQ(c.teamGames, 2 * c.played);
    EXPECT_EQ(c.teamWins, c.played);
    EXPECT_EQ(c.pitcherWins, c.played);
    EXPECT_EQ(BoxFilesAstray(folder), std::vector<std::string>());
}

// A day whose save failed on the player file, then a full disk at the quit:
// one failure, one message.
TEST_F(SeasonTest, OneFailureIsSaidInOneMessage) {
    LoadSmallLeague();
    Generate(20, 3, false);
    std::optional<CFullDisk> full;
    const int ended = SimulateWeekAndQuitAsAnotherUser(backend, *m_league, [&] {
        full.emplace();
        ++g_league->m_year;  // a change the quit's journal has no room for
    });
    EXPECT_EQ(ended, 0) << "2: rights not dropped, 3: said more than once, 4: not said, -1: no child";
}

namespace {

// How a killed change of the league left its folder after the next start.
enum class KilledChange { Undone, Whole, Mixed };

// Kills a child doing work (from the league folder as a start reads it) at
// moments spread over the changes it makes, from its first to its last, each
// time starting again as the program would: the folder is each time as it was
// before the work, or as the work left it uncut, byte for byte. A mixed
// outcome fails with the files that show it; so do kills none of which fell
// before the work's save. Returns how often each outcome came.
std::map<KilledChange, int> KillAtEveryStage(const std::string& folder, const std::function<void()>& work, int kills) {
    std::map<KilledChange, int> outcomes;
    // Each child starts from the league as a start reads it.
    ReadLeagueAgain();
    const auto before = FolderContents(folder);
    const int total = RunInChildKilledAfter(folder, -1, work);
    EXPECT_GT(total, 0) << "the work changed nothing";
    if (total <= 0) return outcomes;
    const auto whole = FolderContents(folder);
    EXPECT_NE(Differences(before, whole), std::vector<std::string>()) << "the work changed nothing";
    for (int kill = 0; kill < kills; ++kill) {
        PutFolderBack(folder, before);
        ReadLeagueAgain();
        // Every stage: from the first change on through the work, then each
        // of its last four changes, where its save writes the journal and
        // the files in place.
        const int spread = kills - 4;
        const int at = kill < spread ? 1 + static_cast<int>(static_cast<long long>(total) * kill / spread)
                                     : std::max(1, total - (kills - kill));
        EXPECT_GE(RunInChildKilledAfter(folder, at, work), 0) << "kill " << kill;
        ReadLeagueAgain();
        const auto after = FolderContents(folder);
        const auto fromBefore = Differences(before, after), fromWhole = Differences(whole, after);
        const KilledChange outcome =
            fromBefore.empty() ? KilledChange::Undone : fromWhole.empty() ? KilledChange::Whole : KilledChange::Mixed;
        ++outcomes[outcome];
        if (outcome != KilledChange::Mixed) continue;
        std::string shown;
        for (const std::string& name : fromBefore.size() < fromWhole.size() ? fromBefore : fromWhole) shown += " " + name;
        ADD_FAILURE() << "killed after " << at << " of " << total << " changes, the folder differs from both:" << shown;
    }
    PutFolderBack(folder, before);
    ReadLeagueAgain();
    EXPECT_GT(outcomes[KilledChange::Undone], 0) << "no kill fell before the work's save";
    std::printf("%d kills after 1 to %d changes: %d undone, %d whole, %d mixed\n", kills, total,
                outcomes[KilledChange::Undone], outcomes[KilledChange::Whole], outcomes[KilledChange::Mixed]);
    return outcomes;
}

// Plays the open league's season to its champion, and reads it again as a
// start would.
void FinishASeason() {
    CrtSrand(3);
    {
        CLeagueCalendarScreen screen;
        screen.SimulateToEnd(false);
    }
    ReadLeagueAgain();
    ASSERT_TRUE(g_league->m_seasonOver);
}

}  // namespace

// The move to the next season killed at every stage of it, its save
// included: the next start has the season finished (to be moved on again) or
// the new one as the whole move leaves it, never a league in between.
TEST_F(SeasonTest, AKilledMoveToTheNextSeasonLeavesTheOldSeasonOrTheNewWhole) {
    LoadSmallLeague();
    Generate(20, 3, false);
    FinishASeason();
    const int year = g_league->m_year;
    KillAtEveryStage(LeagueFolderOf(*m_league), [] {
        CrtSrand(11);
        g_league->ProceedToNextYear();
    }, 16);
    EXPECT_EQ(g_league->m_year, year);
}

// An internet league's day's end writes anew the file of a game its copy
// played ahead of its day, for the copies that end the day without it.
// Killed at every stage, each write of that file included, the next start
// has the day and the file as they were, or both as the day's end leaves
// them: never a cut file, nor a day ended with the file it lost.
TEST_F(SeasonTest, AKilledDayEndLeavesTheFileOfAGamePlayedAheadAsItWasOrWrittenAnewWhole) {
    LoadSmallLeague();
    Generate(20, 3, false);
    g_league->m_internetLeague = 1;
    InCallerSave([] { g_league->Save(); });
    const int today = g_league->m_currentDay;
    int ahead = 0;
    for (int d = today + 1; d <= today + 10 && !ahead; ++d)
        if (Day(d).m_games[0].m_gameId > 0) ahead = d;
    ASSERT_GT(ahead, 0);
    const int id = Day(ahead).m_games[0].m_gameId;
    // Today's games away: the day's end is the work.
    CScheduleDay day = Day(today);
    for (CScheduledGame& game : day.m_games) game = CScheduledGame();
    InCallerSave([&] { day.Save(today); });
    {
        CLeagueCalendarScreen screen;
        screen.m_shownDay = ahead;
        backend.Key(VK_RETURN).Key(VK_RETURN);  // "Export the results to a file ?": Yes; "Results saved to"
        screen.PlayGame(0, 1);
        ClearGameNotes();
        ASSERT_TRUE(backend.ScriptDone());
    }
    const std::string folder = LeagueFolderOf(*m_league);
    const std::string file = folder + "/EXPIMP/GAME" + std::to_string(id) + ".EXP";
    const std::string written = Bytes(file);
    ASSERT_FALSE(written.empty());
    KillAtEveryStage(folder, [] {
        CrtSrand(14);
        CLeagueCalendarScreen screen;
        screen.SimulateDay();
    }, 16);
    // The uncut day's end wrote the file anew.
    CrtSrand(14);
    {
        CLeagueCalendarScreen screen;
        screen.SimulateDay();
    }
    EXPECT_EQ(g_league->m_currentDay, today + 1);
    const std::string anew = Bytes(file);
    EXPECT_EQ(anew.size(), written.size());
    EXPECT_NE(anew, written);
    // Either file is whole, with its check, for the copies that take it.
    for (const std::string* bytes : {&written, &anew}) {
        const std::vector<unsigned char> read(bytes->begin(), bytes->end());
        EXPECT_EQ(ReadExchangeSeal(read), ExchangeSeal::Sound);
        EXPECT_TRUE(IsSoundGameExchangeFile(read));
    }
}

// The rookie draft finished at once, killed at every stage, its end (the
// rosters and the league) and its save included: the next start has the
// draft to make or the draft made, never a pick on a team whose player is
// still in the pool, nor a draft whose place does not match its picks.
TEST_F(SeasonTest, AKilledRookieDraftLeavesItToMakeOrMadeWhole) {
    LoadSmallLeague();
    Generate(20, 3, false);
    CrtSrand(3);
    g_league->ProceedToNextYear();
    ReadLeagueAgain();
    ASSERT_TRUE(g_league->m_rookieDraftPending);
    KillAtEveryStage(LeagueFolderOf(*m_league), [] {
        CrtSrand(12);
        CDraftScreen screen;
        BuildDraftPool();
        screen.FinishDraft();
    }, 12);
}

// A trade killed at every stage, its news and its save included: the next
// start has both teams as they were or both as the trade leaves them.
TEST_F(SeasonTest, AKilledTradeLeavesBothTeamsBeforeOrAfterIt) {
    LoadSmallLeague();
    Generate(20, 3, false);
    auto first = Team(1), second = Team(2);
    CTradeProposal proposal;
    proposal.m_teamA = 1;
    proposal.m_teamB = 2;
    proposal.m_givenByA[0] = first->m_activeRoster[0];
    proposal.m_givenByA[1] = first->m_activeRoster[1];
    proposal.m_givenByB[0] = second->m_activeRoster[0];
    ASSERT_TRUE(IsTradeStillPossible(proposal));
    KillAtEveryStage(LeagueFolderOf(*m_league), [&] {
        CrtSrand(13);
        ExecuteTrade(proposal);
    }, 12);
}

// A change whose save cannot be written (its journal cannot be made) says so
// once, and leaves every file of the league folder as it found them: the news
// files the move to the next season emptied hold their season's lines again,
// and no line, pick or roster of the change stays.
TEST_F(SeasonTest, AChangeThatCannotBeSavedIsSaidAndLeavesTheFilesAsTheyWere) {
    LoadSmallLeague();
    Generate(20, 3, false);
    FinishASeason();
    const std::string folder = LeagueFolderOf(*m_league);
    ASSERT_GT(FolderContents(folder).at("NEWS/lnews.txt").size(), 0u);
    struct Case {
        const char* change;
        std::function<void()> prepare, work;
    } const cases[] = {
        {"the move to the next season", [] {}, [] { g_league->ProceedToNextYear(); }},
        {"the rookie draft", [] { g_league->ProceedToNextYear(); },
         [] {
             CDraftScreen screen;
             BuildDraftPool();
             screen.FinishDraft();
         }},
        {"a trade", [] {},
         [] {
             CTradeProposal proposal;
             proposal.m_teamA = 1;
             proposal.m_teamB = 2;
             proposal.m_givenByA[0] = Team(1)->m_activeRoster[0];
             proposal.m_givenByB[0] = Team(2)->m_activeRoster[0];
             ExecuteTrade(proposal);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        c.prepare();
        ReadLeagueAgain();
        const auto before = FolderContents(folder);
        std::filesystem::create_directory(m_league->PathOf(kJournalName));
        backend.Key(VK_RETURN);  // OK of the message
        c.work();
        EXPECT_TRUE(backend.ScriptDone()) << "the failure was not said";
        EXPECT_NE(LastFailedSave().find(kJournalName), std::string::npos) << LastFailedSave();
        EXPECT_EQ(Differences(before, FolderContents(folder)), std::vector<std::string>());
        std::filesystem::remove(m_league->PathOf(kJournalName));
        // What the failed save kept is forgotten as the league is read again.
        ReadLeagueAgain();
    }
}

// Files a unit writes anew beside the journal go back to what they held when
// its save is not made: at its end when the save fails, and at the next start
// after a kill (a journal holding their note and no save after it). Once the
// save is made they stay as the unit left them.
TEST_F(SaveUnitTest, FilesWrittenAnewGoBackUnlessTheirUnitIsSaved) {
    std::filesystem::create_directories("LG/NEWS");
    const std::string before = "old news\n";
    auto writeAnew = [&] {
        Put("LG/NEWS/lnews.txt", before);
        BeginSaveUnit("LG");
        NoteRewrittenFiles({"LG\\NEWS\\lnews.txt", "LG\\NEWS\\made.txt"});
        Put("LG/NEWS/lnews.txt", "new");
        Put("LG/NEWS/made.txt", "made");
        WriteFileBytes("LG\\a.dat", 0, U("xy"), 2);
    };
    auto expectBefore = [&](const char* when) {
        EXPECT_EQ(Bytes(Path("NEWS/lnews.txt")), before) << when;
        EXPECT_FALSE(std::filesystem::exists(Path("NEWS/made.txt"))) << when;
        EXPECT_EQ(Bytes(Path("a.dat")), "0123456789") << when;
    };

    // Killed before its save: the child ends without it.
    const pid_t child = ::fork();
    if (child == 0) {
        writeAnew();
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_EQ(Bytes(Path("NEWS/lnews.txt")), "new");
    EXPECT_EQ(RecoverJournal("LG"), JournalRecovery::Dropped);
    expectBefore("after a kill");

    // A save the disk does not take.
    {
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit old;
        ::getrlimit(RLIMIT_FSIZE, &old);
        rlimit tiny = old;
        tiny.rlim_cur = 16;
        writeAnew();
        ::setrlimit(RLIMIT_FSIZE, &tiny);
        const bool saved = EndSaveUnit();
        ::setrlimit(RLIMIT_FSIZE, &old);
        EXPECT_FALSE(saved);
    }
    expectBefore("after a failed save");
    BeginSaveUnit("OTHER");  // what the failed save kept is forgotten
    EndSaveUnit();

    writeAnew();
    ASSERT_TRUE(EndSaveUnit());
    EXPECT_EQ(Bytes(Path("NEWS/lnews.txt")), "new");
    EXPECT_EQ(Bytes(Path("NEWS/made.txt")), "made");
    EXPECT_EQ(Bytes(Path("a.dat")), "xy23456789");
    EXPECT_FALSE(std::filesystem::exists(Path(kJournalName)));
}

// ---------------------------------------------------------------------------
// What the team screens, the schedule's screens and the making of a league
// folder change, each killed at every stage of it.

#include "platform/files/Path.h"
#include "players/PlayerGeneration.h"
#include "season/ScheduleEditor.h"
#include "setup/FreeAgentPoolScreen.h"
#include "setup/CreateLeagueScreen.h"
#include "setup/LeagueFolders.h"
#include "setup/LeagueLoading.h"
#include "tests/historic/HistoricLeagueFixture.h"
#include "team/TransactionsScreen.h"
#include "ui/OneSave.h"

namespace {

// Kills a child doing a change at moments spread over the changes it makes,
// from the first on through it and then at each of its last four, each time
// starting again as the program would: the files are each time as before
// the change or as the whole change leaves them, byte for byte; a mixed
// outcome fails with the files that show it. runKilledAfter(k) runs the
// change in a child killed after k changes (uncut with -1) and returns the
// changes seen; state reads the files, putBack puts them back as before the
// change, start is the program's start. A change that writes nothing beside
// its save has the save as its first change, and whether a kill lands
// before its journal is whole is the machine's to say: no outcome is asked
// for. Returns how often each came.
std::map<KilledChange, int> KillThroughout(const std::function<int(int)>& runKilledAfter,
                                           const std::function<std::map<std::string, std::string>()>& state,
                                           const std::function<void()>& putBack, const std::function<void()>& start,
                                           int kills) {
    std::map<KilledChange, int> outcomes;
    start();
    const auto before = state();
    const int total = runKilledAfter(-1);
    EXPECT_GT(total, 0) << "the change changed nothing";
    if (total <= 0) return outcomes;
    start();
    const auto whole = state();
    EXPECT_NE(Differences(before, whole), std::vector<std::string>()) << "the change changed nothing";
    for (int kill = 0; kill < kills; ++kill) {
        putBack();
        start();
        const int spread = kills - 4;
        const int at = kill < spread ? 1 + total * kill / spread : std::max(1, total - (kills - kill));
        EXPECT_GE(runKilledAfter(at), 0) << "kill " << kill;
        start();
        const auto after = state();
        const auto fromBefore = Differences(before, after), fromWhole = Differences(whole, after);
        const KilledChange outcome =
            fromBefore.empty() ? KilledChange::Undone : fromWhole.empty() ? KilledChange::Whole : KilledChange::Mixed;
        ++outcomes[outcome];
        if (outcome != KilledChange::Mixed) continue;
        std::string shown;
        for (const std::string& name : fromBefore.size() < fromWhole.size() ? fromBefore : fromWhole) shown += " " + name;
        ADD_FAILURE() << "killed after " << at << " of " << total << " changes, the files differ from both:" << shown;
    }
    putBack();
    start();
    std::printf("%d kills after 1 to %d changes: %d undone, %d whole, %d mixed\n", kills, total,
                outcomes[KilledChange::Undone], outcomes[KilledChange::Whole], outcomes[KilledChange::Mixed]);
    return outcomes;
}

// Reads the league again as a new start would; a league the start refuses
// fails, with the file it names.
void StartTheLeague() {
    g_allPlayers.DeleteAll();
    g_injuryTypes.DeleteAll();
    const CString refused = ReadLeagueData();
    EXPECT_EQ(std::string(refused.c_str()), "") << "the start refused the league";
}

// The same for a change of the open league's folder, with `kills` kills.
void KillChangeOfTheLeague(const std::string& folder, const std::function<void()>& work, int kills) {
    StartTheLeague();
    const auto before = FolderContents(folder);
    KillThroughout([&](int changes) { return RunInChildKilledAfter(folder, changes, work); },
                   [&] { return FolderContents(folder); }, [&] { PutFolderBack(folder, before); }, StartTheLeague, kills);
}

// In a child: each picture stays on the screen a moment, as a user takes a
// moment to read a question, so that a kill told of the change made just
// before lands while it shows.
void ShowEachPictureAMoment(CHeadlessBackend& backend) {
    backend.WatchPresents([] { ::usleep(3000); });
}

}  // namespace

// Each change of the players and the club that the transactions screen, its
// free-agent screen and the commissioner's free-agent editor make, killed at every stage, a question on the
// screen included: the next start has them as they were or as the whole
// change leaves them, never a count of players beyond the records stored,
// nor a man on no club and in no pool, or on a club and in the pool, nor
// the news of a move the club's record does not hold.
//
// The changes run in two halves side by side: half h takes rows h, h + 2, ...
namespace {
class TeamScreenChangeHalves : public SeasonTest, public ::testing::WithParamInterface<int> {};
}  // namespace

TEST_P(TeamScreenChangeHalves, AKilledChangeOnATeamScreenLeavesThePlayersAndTheClubBeforeOrAfterIt) {
    LoadSmallLeague();
    Generate(20, 3, false);
    Put(m_league->ProgramFolder() + "/names.dat", "BAKER 3\nFISHER 2\n#\n");
    Put(m_league->ProgramFolder() + "/fnames.dat", "TOM 1\nJIM 1\n#\n");
    // With the finances on, a signing of an established player is the
    // contract screen's, one save already. Room on the active roster, as in
    // September.
    g_league->m_financesOn = 0;
    g_league->m_activeRosterLimit = 40;
    CCallerSave setUp;
    g_league->Save();
    // Men for each move of team 1: the one released, one sent down, one
    // injured, one on the disabled list to be activated, one promoted.
    auto team = Team(1);
    const int released = team->m_activeRoster[0], demoted = team->m_activeRoster[1], injured = team->m_activeRoster[2];
    const int healed = team->m_activeRoster[3], promoted = team->m_aaaRoster[0];
    ASSERT_TRUE(released && demoted && injured && healed && promoted);
    g_allPlayers[injured - 1]->m_injuryDays = 10;
    g_allPlayers[injured - 1]->Save(injured);
    g_allPlayers[healed - 1]->m_dlDays = 0;
    g_allPlayers[healed - 1]->Save(healed);
    team->m_activeRoster[3] = 0;
    team->m_disabledList[0] = static_cast<uint16_t>(healed);
    team->Save(1);
    ASSERT_TRUE(setUp.End());
    // The transactions screen of team 1 with steps on it, then Back.
    auto onTransactions = [&](const std::function<void(CTransactionsScreen&)>& steps) {
        return [&, steps] {
            auto opened = Team(1);
            opened->LoadOrganization();  // as the team screen opens it
            CTransactionsScreen screen(opened.get());
            steps(screen);
            backend.Click(750, 585);  // Back
            screen.Run();
        };
    };
    // The commissioner's free-agent editor with clicks and keys on it.
    auto onPoolEditor = [&](const std::function<void()>& steps) {
        return [&, steps] {
            CFreeAgentPoolScreen screen;
            steps();
            backend.Click(700, 585);  // Back
            screen.Run();
        };
    };
    struct Row {
        const char* change;
        std::function<void()> work;
    } const rows[] = {
        // Sign Free Agent, Create Player: an established centre fielder, a
        // normal free agent; then Back.
        {"Create Player",
         onTransactions([&](CTransactionsScreen&) {
             backend.Click(565, 585).Click(350, 585).Click(450, 360).Click(476, 365).Key(VK_ESCAPE).Key(VK_RETURN);
             backend.Click(700, 585);
         })},
        {"Create Player in the free-agent editor",
         onPoolEditor([&] { backend.Click(350, 585).Key(VK_RETURN).Click(476, 365).Key(VK_RETURN).Key(VK_RETURN); })},
        {"Sign Player",
         onTransactions([&](CTransactionsScreen&) { backend.Click(565, 585).Click(50, 585).Key(VK_RETURN).Key(VK_RETURN).Click(700, 585); })},
        // Sign, the first row, the first team (Down from Back), Yes.
        {"Sign Player in the free-agent editor",
         onPoolEditor([&] { backend.Click(50, 585).Key(VK_RETURN).Key(VK_DOWN).Key(VK_RETURN).Key(VK_RETURN); })},
        {"Release",
         onTransactions([&](CTransactionsScreen& screen) {
             backend.Key(VK_LEFT).Key(VK_RETURN);  // Yes (Left from No)
             screen.Release(released);
         })},
        {"Fill Minors with Fictional Players", onTransactions([&](CTransactionsScreen&) { backend.Click(150, 63).Key(VK_RETURN); })},
        {"Promote", onTransactions([&](CTransactionsScreen& screen) { screen.Promote(promoted); })},
        {"Demote",
         onTransactions([&](CTransactionsScreen& screen) {
             backend.Key(VK_RIGHT).Key(VK_RETURN);  // the chooser's first level, AAA (from Back)
             screen.Demote(demoted);
         })},
        {"Put on DL", onTransactions([&](CTransactionsScreen& screen) { screen.PutOnDisabledList(injured); })},
        {"Activate",
         onTransactions([&](CTransactionsScreen& screen) {
             backend.Key(VK_RIGHT).Key(VK_RETURN);  // the chooser's first level, the active roster (from Back)
             screen.Activate(healed);
         })},
    };
    for (size_t r = GetParam(); r < std::size(rows); r += 2) {
        const Row& row = rows[r];
        SCOPED_TRACE(row.change);
        KillChangeOfTheLeague(LeagueFolderOf(*m_league), [&] {
            ShowEachPictureAMoment(backend);
            CrtSrand(15);
            row.work();
        }, 8);
    }
}

INSTANTIATE_TEST_SUITE_P(Halves, TeamScreenChangeHalves, ::testing::Range(0, 2));

// The schedule generator and the editor's commands that touch many days,
// killed at every stage: the next start has the schedule as it was or as the
// whole command leaves it, with the league's next game id and all-star day
// that go with it.
TEST_F(SeasonTest, AKilledScheduleChangeLeavesTheOldScheduleOrTheNewWhole) {
    LoadSmallLeague();
    Generate(20, 3, true);
    ASSERT_NE(g_league->m_allStarDay, 0);
    struct Row {
        const char* change;
        std::function<void()> work;
    } const rows[] = {
        {"Generate Schedule",
         [] {
             CScheduleGenerator generator(false);
             generator.m_numberOfGames = 24;
             generator.GenerateSchedule();
         }},
        {"Add Series",
         [&] {
             CScheduleEditorScreen editor;
             editor.m_displayedDay = 200;
             backend.Click(145, 150).Click(145, 171).Type("60").KeyDown(VK_RETURN);  // team 1 at team 2
             editor.AddSeries();
         }},
        {"Year starts on", [] { CScheduleEditorScreen().CycleYearStartWeekday(); }},
        {"Allstar Date",
         [&] {
             CScheduleEditorScreen editor;
             backend.Type("8/20").Key(VK_RETURN);
             editor.EnterDate(true);
         }},
        {"Clear",
         [&] {
             CScheduleEditorScreen editor;
             backend.Click(550, 585).Key(VK_LEFT).Key(VK_RETURN).KeyDown(VK_ESCAPE);  // Clear, Yes, then leave
             editor.Run();
         }},
    };
    // The league record the whole change leaves agrees with its schedule:
    // every game on it has an id the league gave out already, an all-star
    // game stands on the league's all-star day, and today's weekday is the
    // schedule's.
    auto expectTheLeagueAgreesWithItsSchedule = [] {
        int highest = 0;
        for (int n = 1; n <= 365; ++n)
            for (const CScheduledGame& slot : Day(n).m_games) {
                if (slot.m_gameId == CScheduledGame::kAllStarGameId) EXPECT_EQ(n, g_league->m_allStarDay) << "the all-star game";
                else highest = std::max(highest, static_cast<int>(slot.m_gameId));
            }
        EXPECT_LT(highest, g_league->m_nextGameId) << "a game id the league would give out again";
        EXPECT_EQ(g_league->m_weekday, Day(g_league->m_currentDay).m_weekday) << "today's weekday";
    };
    const std::string folder = LeagueFolderOf(*m_league);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.change);
        auto work = [&] {
            CrtSrand(16);
            row.work();
        };
        StartTheLeague();
        expectTheLeagueAgreesWithItsSchedule();
        const auto before = FolderContents(folder);
        ASSERT_GT(RunInChildKilledAfter(folder, -1, work), 0);
        StartTheLeague();
        expectTheLeagueAgreesWithItsSchedule();
        PutFolderBack(folder, before);
        KillChangeOfTheLeague(folder, work, 10);
    }
}

namespace {

// Every file and folder under folder, by its path within it: a file with its
// bytes, a folder (its name ending in "/") with none.
std::map<std::string, std::string> FilesAndFolders(const std::string& folder) {
    auto entries = FolderContents(folder);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_directory()) entries[std::filesystem::relative(entry.path(), folder).string() + "/"];
    return entries;
}

// Runs work, which makes a league folder in the program folder, in a child,
// and kills it once it has made `changes` changes there as the system tells
// of them (a template file opened to be copied; a folder made, removed or
// renamed in the program folder; a file or folder made, changed or removed
// in a folder made there, watched from the moment it is told of), or lets it
// end (all of them with -1). Returns the changes seen, or -1 when the child
// could not start, was stuck or failed on its own.
// The changes to files of changedFolders (the open league's, which a
// switch to the new league saves) count as well.
int MakeInChildKilledAfter(const std::string& programFolder, const std::string& templateFolder, int changes,
                           const std::function<void()>& work, const std::vector<std::string>& changedFolders = {}) {
    const int watch = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    const int program = watch < 0 ? -1 : ::inotify_add_watch(watch, programFolder.c_str(), IN_CREATE | IN_DELETE | IN_MOVE);
    bool watched = program >= 0 && ::inotify_add_watch(watch, templateFolder.c_str(), IN_OPEN) >= 0;
    for (const std::string& folder : changedFolders)
        watched = watched && ::inotify_add_watch(watch, folder.c_str(), IN_CREATE | IN_MODIFY | IN_DELETE) >= 0;
    if (!watched) {
        if (watch >= 0) ::close(watch);
        return -1;
    }
    // A folder made in the program folder is watched from the moment it is
    // told of.
    return KilledAfterChangesTold(watch, changes, work, [&](const inotify_event& event) {
        if (event.wd == program && (event.mask & IN_CREATE) && (event.mask & IN_ISDIR))
            ::inotify_add_watch(watch, (programFolder + "/" + event.name).c_str(), IN_CREATE | IN_MODIFY | IN_DELETE);
    });
}

const CLeagueTemplate kStandardTemplate = {"2000", {"league.dat", "teams.dat", "schedule.dat", "players.dat", "park.dat", "records.dat"}};

// A build of the new league as the custom league's makes it: the schedule
// erased, players generated for its teams, the league stored, one save.
bool BuildNewLeague() {
    return RunAsOneSave([] {
        g_league->EraseSchedule();
        GenerateLeaguePlayers(g_league->m_teamCount);
        g_league->Save();
    });
}

// The open league is a small built one; the career template lies beside it.
class LeagueFolderTest : public SeasonTest {
protected:
    void SetUp() override {
        SeasonTest::SetUp();
        LoadSmallLeague();
        CLeaguePlan plan = CBuiltLeague::SmallPlan(2000);
        plan.folder = "create\\2000";
        plan.year = 2000;
        plan.scheduleGames = 20;
        ASSERT_TRUE(BuildTemplateLeague(plan));
        m_program = m_league->ProgramFolder();
    }
    // A file of the program folder, as the program spells its name.
    std::string Held(const char* path) const { return Bytes(ResolvePath(g_appFolder + path)); }
    std::string m_program;
};

}  // namespace

// Making a new league's folder, killed at every stage, its build in it
// included: the next start has no folder of that name and nothing left
// aside, or the whole folder as the make leaves it.
TEST_F(LeagueFolderTest, AKilledMakeLeavesNoFolderOrTheWholeOne) {
    struct Row {
        const char* make;
        std::function<bool()> build;
    } const rows[] = {{"a standard league's", nullptr}, {"a custom league's, built in it", BuildNewLeague}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.make);
        auto make = [&] {
            CrtSrand(17);
            if (!MakeLeagueFolder("Made.lg", kStandardTemplate, "Could not create folder", row.build))
                throw std::runtime_error("not made");
        };
        KillThroughout(
            [&](int changes) { return MakeInChildKilledAfter(m_program, m_program + "/create/2000", changes, make); },
            [&] { return FilesAndFolders(m_program); }, [&] { std::filesystem::remove_all(m_program + "/Made.lg"); },
            [] {
                RemoveUnfinishedLeagueFolders();
                StartTheLeague();
            },
            12);
    }
}

// What a make cut short left aside goes at the next start and at the next
// make, which then makes its folder; nothing else goes: not a league folder,
// not the open league's folder whatever its name, not what a link in the
// leftover or a link named as one leads to.
TEST_F(LeagueFolderTest, OnlyWhatACutMakeLeftAsideGoes) {
    namespace fs = std::filesystem;
    const std::string open = LeagueFolderOf(*m_league);
    fs::create_directories(m_program + "/~Made.lg.making/NEWS");
    Put(m_program + "/~Made.lg.making/league.dat", "cut");
    fs::create_directory_symlink(open, m_program + "/~Made.lg.making/NEWS/into the open league");
    fs::create_directory_symlink(open, m_program + "/~Link.lg.making");
    fs::create_directories(m_program + "/Other.lg");
    Put(m_program + "/Other.lg/league.dat", "other");
    Put(m_program + "/~File.making", "a file");
    const auto openBefore = FolderContents(open);

    // The open league under a name such a make would use.
    fs::create_directories(m_program + "/~Odd.lg.making");
    Put(m_program + "/~Odd.lg.making/league.dat", "open");
    const CString openFolder = g_leagueFolder;
    g_leagueFolder = "~ODD.LG.MAKING";
    RemoveUnfinishedLeagueFolders();
    g_leagueFolder = openFolder;
    EXPECT_TRUE(fs::exists(m_program + "/~Odd.lg.making/league.dat"));
    EXPECT_FALSE(fs::exists(m_program + "/~Made.lg.making"));

    fs::create_directories(m_program + "/~Made.lg.making");
    Put(m_program + "/~Made.lg.making/park.dat", "cut");
    ASSERT_TRUE(MakeLeagueFolder("Made.lg", kStandardTemplate, "Could not create folder"));
    EXPECT_FALSE(fs::exists(m_program + "/~Made.lg.making"));
    EXPECT_FALSE(fs::exists(m_program + "/~Odd.lg.making")) << "no longer the open league's";
    EXPECT_EQ(Held("Made.lg\\park.dat"), Held("create\\2000\\park.dat"));
    EXPECT_EQ(Held("Made.lg\\NEWS\\info.txt"), "INFO\n");
    EXPECT_EQ(Differences(openBefore, FolderContents(open)), std::vector<std::string>());
    EXPECT_TRUE(fs::is_symlink(m_program + "/~Link.lg.making"));
    EXPECT_EQ(Bytes(m_program + "/Other.lg/league.dat"), "other");
    EXPECT_EQ(Bytes(m_program + "/~File.making"), "a file");
}

// A new league whose build cannot be saved says so and leaves nothing: no
// folder, nothing aside, and the open league's players in memory as they
// were, not the new league's records read into them as the undone save
// reads its league again.
TEST_F(LeagueFolderTest, ABuildThatCannotBeSavedLeavesNoFolderAndTheOpenLeagueAsItWas) {
    std::vector<std::string> names;
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) names.emplace_back(g_allPlayers[i]->LastName());
    const int players = g_allPlayers.GetSize();
    backend.Key(VK_RETURN);  // OK of the message
    const bool made = MakeLeagueFolder("Made.lg", kStandardTemplate, "Could not create folder", [] {
        std::filesystem::create_directory(ResolvePath(LeagueFilePath(kJournalName)));
        return BuildNewLeague();
    });
    EXPECT_FALSE(made);
    EXPECT_TRUE(backend.ScriptDone()) << "the failure was not said";
    EXPECT_FALSE(std::filesystem::exists(m_program + "/Made.lg"));
    EXPECT_FALSE(std::filesystem::exists(m_program + "/~Made.lg.making"));
    ASSERT_EQ(g_allPlayers.GetSize(), players);
    for (int i = 0; i < players; ++i) EXPECT_EQ(std::string(g_allPlayers[i]->LastName()), names[i]) << "player " << i + 1;
}

namespace {

// The creation screen of the career template, with the fixture database of
// 1961 in the program folder: each kind of new league its command makes,
// named "Made".
class CreationTest : public LeagueFolderTest {
protected:
    void SetUp() override {
        LeagueFolderTest::SetUp();
        ASSERT_TRUE(std::filesystem::create_directory(m_program + "/fixture1961"));
        WriteFixture(m_program + "/fixture1961", false);
        m_openName = g_leagueFolder;
        m_open = LeagueFolderOf(*m_league);
    }

    struct Creation {
        const char* kind;
        std::function<void()> create;  // the command, its answers given first
        std::function<void()> whole;   // checks the open league is the whole new one
        int kills;  // enough to fall among the switch's few changes
    };

    // Each kind, its league's name (and database, or draft) answered, then
    // the answers that follow, told whether the command ends by noting that
    // the schedule is still to be made.
    std::vector<Creation> Creations(const std::function<void(bool)>& then) {
        auto custom = [this, then](int players) {
            return [this, then, players] {
                CCreateLeagueScreen screen;
                screen.m_leagueCount = 1;
                screen.m_divisionCount = 1;
                screen.m_teamsPerDivision[0][0] = 4;
                screen.m_playersChoice = players;
                screen.m_blankRecordBook = 1;
                backend.Type("Made").KeyDown(VK_RETURN);
                then(true);
                screen.CreateCustomLeague();
            };
        };
        // Every player, none on a club, in the pool of the draft of all.
        auto inTheDraftsPool = [](int players) {
            return [players] {
                EXPECT_EQ(g_allPlayers.GetSize(), players);
                EXPECT_EQ(g_league->m_draftInProgress, 1);
                int pooled = 0;
                for (int i = 0; i < g_allPlayers.GetSize(); ++i) pooled += g_allPlayers[i]->m_isFreeAgent;
                EXPECT_EQ(pooled, g_allPlayers.GetSize());
                for (int n = 1; n <= g_league->m_teamCount; ++n) {
                    const auto club = Team(n);
                    for (uint16_t id : club->m_organization) ASSERT_EQ(id, 0) << "club " << n;
                }
            };
        };
        const CString open = g_leagueFolder;
        g_leagueFolder = "create\\2000";
        const int templatePlayers = ReadPlayerCount();
        g_leagueFolder = open;
        // Most of the changes of a league of the template's players copy
        // them: it takes more kills to fall among the switch's.
        return {
            {"a standard career league with the draft",
             [this, then] {
                 CCreateLeagueScreen screen;
                 backend.Type("Made").Key(VK_RETURN).Click(350, 358);  // a draft
                 then(false);
                 screen.CreateStandardLeague(1);
             },
             inTheDraftsPool(templatePlayers), 24},
            {"a custom league of fictional players", custom(1), inTheDraftsPool(4 * 42), 12},
            {"a custom league of the template's players", custom(0), inTheDraftsPool(templatePlayers), 24},
            {"a historic league of 1961",
             [this, then] {
                 CCreateLeagueScreen screen;
                 screen.m_startingYear = 1961;
                 backend.Type("Made").Key(VK_RETURN).Type("fixture1961").KeyDown(VK_RETURN);
                 then(true);
                 screen.CreateHistoricLeague();
             },
             [] {
                 // Every club of the year with the men of its database.
                 EXPECT_EQ(g_league->m_teamCount, 18);
                 for (int n = 1; n <= g_league->m_teamCount; ++n) {
                     const auto club = Team(n);
                     int members = 0;
                     for (uint16_t id : club->m_organization) members += id != 0;
                     EXPECT_GE(members, 10) << "club " << n;
                 }
             },
             12},
        };
    }

    CString m_openName;
    std::string m_open;
};

}  // namespace

// The creation screen's command of each kind, killed at every stage of it:
// the template copied, the new league built aside with its players, the
// open league's save at the switch and the move in. The next start has no
// new league and nothing aside, or the whole new league with its players,
// its draft and its pool; and the open league as it was.
//
// Each kind of creation runs apart, side by side with the others.
namespace {
class CreationKinds : public CreationTest, public ::testing::WithParamInterface<int> {};
}  // namespace

TEST_P(CreationKinds, AKilledCreationLeavesNoNewLeagueOrTheWholeOne) {
    namespace fs = std::filesystem;
    // Answered up to the note that the schedule is still to be made.
    const std::vector<Creation> creations = Creations([&](bool notesNoGames) {
        if (notesNoGames) backend.Key(VK_RETURN);
    });
    ASSERT_EQ(creations.size(), 4u);
    {
        const Creation& creation = creations[GetParam()];
        SCOPED_TRACE(creation.kind);
        auto create = [&] {
            CrtSrand(19);
            creation.create();
            if (!backend.ScriptDone()) throw std::runtime_error("not made as asked");
        };
        StartTheLeague();
        const auto openBefore = FolderContents(m_open);
        int wholeRead = 0;
        auto outcomes = KillThroughout(
            [&](int changes) {
                return MakeInChildKilledAfter(m_program, m_program + "/create/2000", changes, create,
                                              {m_open, m_open + "/NEWS"});
            },
            [&] { return FilesAndFolders(m_program); },
            [&] {
                fs::remove_all(m_program + "/Made.lg");
                PutFolderBack(m_open, openBefore);
            },
            [&] {
                RemoveUnfinishedLeagueFolders();
                if (fs::exists(m_program + "/Made.lg")) {
                    g_leagueFolder = "Made.lg";
                    StartTheLeague();
                    if (g_league) creation.whole();
                    ++wholeRead;
                    g_leagueFolder = m_openName;
                }
                StartTheLeague();
            },
            creation.kills);
        // The move in is the command's last change or nearly: the whole new
        // league is read after the uncut command.
        EXPECT_GT(outcomes[KilledChange::Undone], 0) << "no kill fell before the new league was moved in";
        EXPECT_GT(wholeRead, 0);
        EXPECT_EQ(Differences(openBefore, FolderContents(m_open)), std::vector<std::string>());
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, CreationKinds, ::testing::Range(0, 4));

// A creation whose switch cannot save the open league (its journal cannot be
// made, as on a full disk) says so and leaves no new league, nothing aside,
// and the open league open with its files as they were.
TEST_F(CreationTest, ACreationWhoseSwitchCannotSaveTheOpenLeagueLeavesNoNewLeague) {
    namespace fs = std::filesystem;
    const std::string journal = m_open + "/" + kJournalName;
    // OK of the failed save, then of the note that the new league was not made.
    for (const Creation& creation : Creations([&](bool) { backend.Key(VK_RETURN).Key(VK_RETURN); })) {
        SCOPED_TRACE(creation.kind);
        g_pressedCommand = 0;
        StartTheLeague();
        const auto before = FolderContents(m_open);
        // A change the league holds in memory only: the switch has it to save.
        g_allPlayers[0]->m_age += 1;
        ASSERT_TRUE(fs::create_directory(journal));
        CrtSrand(19);
        creation.create();
        EXPECT_TRUE(backend.ScriptDone()) << "the failure or the league not made was not said";
        backend.DropScript();
        fs::remove(journal);
        EXPECT_FALSE(fs::exists(m_program + "/Made.lg"));
        EXPECT_FALSE(fs::exists(m_program + "/~Made.lg.making"));
        EXPECT_EQ(g_leagueFolder, m_openName);
        EXPECT_NE(g_league, nullptr);
        EXPECT_EQ(Differences(before, FolderContents(m_open)), std::vector<std::string>());
    }
}

// A league as it was read has nothing to save: its switch to another league,
// by Load League or at the end of a creation, writes nothing to it, and goes
// through where its journal cannot be made (as on a full disk).
TEST_F(CreationTest, ASwitchFromALeagueWithNothingToSaveWritesNothingAndGoesThrough) {
    namespace fs = std::filesystem;
    const std::string journal = m_open + "/" + kJournalName;
    std::vector<Creation> creations = Creations([&](bool notesNoGames) {
        if (notesNoGames) backend.Key(VK_RETURN);
    });
    const std::string other = m_program + "/Other.lg";
    fs::copy(m_open, other, fs::copy_options::recursive);
    creations.insert(creations.begin(), Creation{"Load League", [] { EXPECT_TRUE(SwitchToLeague("Other.lg")); }, {}, 0});
    for (const Creation& creation : creations) {
        SCOPED_TRACE(creation.kind);
        g_pressedCommand = 0;
        g_leagueFolder = m_openName;
        StartTheLeague();
        ASSERT_NE(g_league, nullptr);
        const auto before = FolderContents(m_open);
        ASSERT_TRUE(fs::create_directory(journal));
        CrtSrand(19);
        creation.create();
        EXPECT_TRUE(backend.ScriptDone()) << "not made as asked";
        backend.DropScript();
        fs::remove(journal);
        EXPECT_NE(g_leagueFolder, m_openName) << "the switch did not go through";
        EXPECT_NE(g_league, nullptr);
        EXPECT_EQ(Differences(before, FolderContents(m_open)), std::vector<std::string>());
        fs::remove_all(m_program + "/Made.lg");
    }
}

// A day simulated alone, or ended by its last game played from the schedule,
// saves every player it changed with it, not only the men of the games: the
// end of a week turns every player's week into his last week, and a start
// after it finds each player as the day left him.
TEST_F(SeasonTest, ADayPlayedAloneSavesEveryPlayerItChanged) {
    LoadSmallLeague();
    Generate(20, 3, false);
    CrtSrand(3);
    CLeagueCalendarScreen screen;
    auto playersAsStored = [](const char* how) {
        int differ = 0;
        for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
            CPlayer stored;
            stored.Load(i + 1);
            differ += EncodeRecord(stored, CPlayer::RECORD_SIZE) != EncodeRecord(*g_allPlayers[i], CPlayer::RECORD_SIZE);
        }
        EXPECT_EQ(differ, 0) << "players not as stored after the day of " << g_league->m_currentDay - 1 << ", " << how;
    };
    // Two weeks: a day simulated, then a day's games played one by one.
    for (int days = 0; days < 14; ++days) {
        if (days % 2 == 0) {
            screen.SimulateDay();
            playersAsStored("simulated");
            continue;
        }
        const int today = g_league->m_currentDay;
        screen.m_shownDay = today;
        for (int slot = 0; slot < CScheduleDay::kSlots && g_league->m_currentDay == today; ++slot)
            if (Day(today).m_games[slot].m_gameId > 0 && !Day(today).m_games[slot].m_played) screen.PlayGame(slot, 1);
        playersAsStored("its games played one by one");
    }
}

// The draft screen's Reset Draft, killed at every stage: the next start has
// the league as it was, or every club emptied, every player in the pool with
// his demand and the draft made ready, never some clubs emptied and others
// not, nor players on no club who are not in the pool.
TEST_F(SeasonTest, AKilledDraftResetLeavesTheLeagueBeforeOrAfterIt) {
    LoadSmallLeague();
    Generate(20, 3, false);
    KillChangeOfTheLeague(LeagueFolderOf(*m_league), [&] {
        CrtSrand(18);
        CDraftScreen screen;
        backend.Click(650, 585).Click(350, 360).KeyDown(VK_ESCAPE);  // Reset Draft, Yes, then Back
        screen.Run();
    }, 10);
}

// ---------------------------------------------------------------------------
// Saves put back through their own names, and kept saves read whole.

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's count of the bytes allocated and not freed.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

// Files written anew that a start puts back after a kill (their unit's save
// never made) are put back only through their own names: where a name now
// reaches another file through a link (a second name of the player file, a
// link to it, a NEWS that links to another folder), that file keeps every
// byte, whether the file was to be given its lines again or removed.
TEST_F(SaveUnitTest, NoFileWrittenAnewIsPutBackThroughALink) {
    namespace fs = std::filesystem;
    const std::string elsewhere = m_folder.Path() + "/ELSEWHERE";
    struct Case {
        const char* what;
        std::function<void()> make;
        std::vector<std::string> reached;  // the files the names reach
    };
    const Case cases[] = {
        {"a news file that is another name of the player file",
         [&] {
             fs::remove(Path("NEWS/lnews.txt"));
             fs::create_hard_link(Path("players.dat"), Path("NEWS/lnews.txt"));
         },
         {Path("players.dat")}},
        {"a news file linked to the player file",
         [&] {
             fs::remove(Path("NEWS/lnews.txt"));
             fs::create_symlink("../players.dat", Path("NEWS/lnews.txt"));
         },
         {Path("players.dat")}},
        {"a NEWS linked to another folder",
         [&] {
             fs::remove_all(Path("NEWS"));
             fs::create_directory_symlink(elsewhere, Path("NEWS"));
         },
         {elsewhere + "/lnews.txt", elsewhere + "/made.txt"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(Path("NEWS"));
        fs::create_directories(Path("NEWS"));
        fs::create_directories(elsewhere);
        Put(Path("NEWS/lnews.txt"), "old news\n");
        for (const std::string& file : {Path("players.dat"), elsewhere + "/lnews.txt", elsewhere + "/made.txt"})
            Put(file, "0123456789");
        // Killed after writing them anew, before its save.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            BeginSaveUnit("LG");
            NoteRewrittenFiles({"LG\\NEWS\\lnews.txt", "LG\\NEWS\\made.txt"});
            Put(Path("NEWS/lnews.txt"), "new");
            Put(Path("NEWS/made.txt"), "made");
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(fs::exists(Path(kJournalName)));
        c.make();
        EXPECT_EQ(RecoverJournal("LG"), JournalRecovery::Dropped);
        for (const std::string& file : c.reached) EXPECT_EQ(Bytes(file), "0123456789") << file;
    }
}

// A save kept for later is what every reader of the folder's files sees until
// a save lands it: the length of a file it made longer is the kept one, as
// the bytes read there are.
TEST_F(SaveUnitTest, AKeptSaveGivesTheLengthsOfTheFilesItChanged) {
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit old;
    ::getrlimit(RLIMIT_FSIZE, &old);
    Put("LG/c.dat", std::string(300, '.'));
    BeginSaveUnit("LG");
    WriteFileBytes("LG\\c.dat", 300, U("zz"), 2);
    // The journal fits; the write in place past byte 200 does not, then or
    // at the settling.
    rlimit small = old;
    small.rlim_cur = 200;
    ::setrlimit(RLIMIT_FSIZE, &small);
    EXPECT_FALSE(EndSaveUnit());
    EXPECT_EQ(SettleFailedSave(), FailedSaveFate::Kept);
    ::setrlimit(RLIMIT_FSIZE, &old);
    unsigned char end[2] = {};
    EXPECT_EQ(ReadFileBytes("LG\\c.dat", 300, end, 2), 2);
    EXPECT_EQ(UnitFileLength("LG\\c.dat"), 302);
    BeginSaveUnit("LG");
    EXPECT_TRUE(EndSaveUnit());
    EXPECT_EQ(Bytes(Path("c.dat")), std::string(300, '.') + "zz");
    EXPECT_EQ(UnitFileLength("LG\\c.dat"), 302);
}

namespace {

// The kilobytes of memory the process holds of a kind ("RssAnon", "RssFile").
long long ResidentKb(const char* kind) {
    std::ifstream status("/proc/self/status");
    const std::string key = std::string(kind) + ":";
    for (std::string line; std::getline(status, line);)
        if (line.rfind(key, 0) == 0) return std::stoll(line.substr(key.size()));
    return -1;
}

// What the process holds of the memory it allocated, in kilobytes: what it
// holds resident, or, in the sanitizer build, whose allocator keeps freed
// memory aside, what is allocated and not freed.
long long HeldKb() {
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<long long>(__sanitizer_get_current_allocated_bytes() >> 10);
#else
    return ResidentKb("RssAnon");
#endif
}

}  // namespace

// A unit that changes most of a large file (as the move to the next season
// changes every player) holds its changes, not the file: the pages of the
// file it looks at through its map go as it goes on, and once it is saved the
// memory that held its changes goes back to the system; what a day's save
// needs is all that stays.
TEST_F(SaveUnitTest, AUnitThatChangesMostOfALargeFileHoldsNoMoreThanItsChanges) {
    const long long kFile = 16 << 20, kStep = 1024, kChanged = 512;
    Put("LG/big.dat", std::string(static_cast<size_t>(kFile), '.'));
    const std::string changed(static_cast<size_t>(kChanged), 'x');
    std::vector<int> blocks;
    for (int b = 0; b < kStep / 64; ++b) blocks.push_back(b);
    std::string record(static_cast<size_t>(kStep), '.');
    record.replace(0, static_cast<size_t>(kChanged), changed);
    const long long heldBefore = HeldKb(), fileBefore = ResidentKb("RssFile");
    ASSERT_GE(heldBefore, 0);
    long long mostFile = 0;
    BeginSaveUnit("LG");
    for (long long at = 0; at < kFile; at += kStep) {
        ASSERT_TRUE(WriteChangedFileBytes("LG\\big.dat", at, U(record.c_str()), static_cast<int>(kStep), blocks.data(),
                                          static_cast<int>(blocks.size()), 64, 32));
        if (at % (1 << 20) == 0) mostFile = std::max(mostFile, ResidentKb("RssFile") - fileBefore);
    }
    EXPECT_LT(mostFile, 6 << 10) << "kB of the file held while the unit looked at it";
    ASSERT_TRUE(EndSaveUnit());
    EXPECT_LT(HeldKb() - heldBefore, 3 << 10) << "kB of its 8 MB of changes kept after the save";
    unsigned char last[kChanged] = {};
    ReadFileBytes("LG\\big.dat", kFile - kStep, last, static_cast<int>(kChanged));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(last), kChanged), changed);

    // Its journal, written in parts, is whole: a save that cannot write a
    // file in place (a folder in its way) lands from it once it can.
    Put("LG/big.dat", std::string(static_cast<size_t>(kFile), '.'));
    std::filesystem::create_directory("LG/d.dat");
    BeginSaveUnit("LG");
    for (long long at = 0; at < kFile; at += kStep)
        WriteFileBytes("LG\\big.dat", at, U(record.c_str()), static_cast<int>(kChanged));
    WriteFileBytes("LG\\d.dat", 0, U("dd"), 2);
    EXPECT_FALSE(EndSaveUnit());
    std::filesystem::remove("LG/d.dat");
    Put("LG/big.dat", std::string(static_cast<size_t>(kFile), '.'));
    EXPECT_EQ(SettleFailedSave(), FailedSaveFate::Landed);
    std::string expected;
    for (long long at = 0; at < kFile; at += kStep) expected += record;
    EXPECT_TRUE(Bytes(Path("big.dat")) == expected);
    EXPECT_EQ(Bytes(Path("d.dat")), "dd");
}

// Changes undone whole.

#include "draft/FreeAgency.h"
#include "setup/FreeAgentPoolScreen.h"
#include "setup/StructureEditor.h"
#include "team/FreeAgentScreen.h"
#include "team/NegotiateContractScreen.h"
#include "team/TradeOffers.h"

namespace {

// A free agent of the league, neither retired nor in the draft's pool.
CPlayer* AFreeAgent() {
    for (int i = 0; i < g_allPlayers.GetSize(); ++i) {
        CPlayer* p = g_allPlayers[i];
        if (p->m_isFreeAgent && !p->m_retired && p->m_experience > 0) return p;
    }
    return nullptr;
}

}  // namespace

// A change whose save is undone leaves nothing of itself in memory to be
// written later: once the cause of the failure is gone, the screen that made
// the change goes on as its user would (it closes, or makes its next change),
// the quit saves, and the league folder is byte for byte as before the change.
// Neither the players it made (the new season's rookies), a round of free
// agency (whose rounds are one save), the draft's place (a pick, Finish
// Draft), an offer closed by its acceptance, the team a signing joined nor
// teams the structure editor exchanged come back.
TEST_F(SeasonTest, AnUndoneChangeIsWrittenByNothingLater) {
    LoadSmallLeague();
    Generate(20, 3, false);
    FinishASeason();
    const std::string folder = LeagueFolderOf(*m_league);
    const std::string journal = m_league->PathOf(kJournalName);
    auto causeGone = [&] { std::filesystem::remove(journal); };
    auto inTheNewSeason = [] {
        if (g_league->m_rookieDraftPending) return;
        CrtSrand(3);
        g_league->ProceedToNextYear();
    };
    struct Case {
        const char* change;
        std::function<void()> prepare;
        // Makes the change, whose save fails and is said; then, the cause
        // gone, what its screen does next.
        std::function<void()> run;
    } const cases[] = {
        {"the move to the next season", [] {},
         [&] {
             backend.Key(VK_RETURN);  // OK of the message
             const int players = g_allPlayers.GetSize();
             g_league->ProceedToNextYear();
             EXPECT_EQ(g_allPlayers.GetSize(), players) << "the rookies stay";
             causeGone();
         }},
        {"Next Round of free agency", inTheNewSeason,
         [&] {
             ASSERT_TRUE(g_league->m_freeAgencyOpen);
             backend.Key(VK_RETURN);  // OK of the message
             CFreeAgentRoundScreen screen;
             BuildFreeAgentPool();
             screen.MakeComputerOffers();
             screen.NextRound();
             causeGone();
             g_freeAgentPool.RemoveAll();
         }},
        {"Finish All Rounds of free agency", inTheNewSeason,
         [&] {
             backend.Key(VK_RETURN);  // OK of the message
             CFreeAgentRoundScreen screen;
             BuildFreeAgentPool();
             screen.FinishAllRounds();
             causeGone();
             g_freeAgentPool.RemoveAll();
         }},
        {"a pick", inTheNewSeason,
         [&] {
             backend.Key(VK_RETURN);  // OK of the message
             CDraftScreen screen;
             BuildDraftPool();
             screen.MakePick(false);
             causeGone();
         }},
        {"Finish Draft", inTheNewSeason,
         [&] {
             backend.Key(VK_RETURN);  // OK of the message
             CDraftScreen screen;
             BuildDraftPool();
             screen.FinishDraft();
             causeGone();
         }},
        {"an offer accepted", [] {
             CTradeProposal offer;
             offer.m_teamA = 2;
             offer.m_teamB = 1;
             offer.m_day = g_league->m_currentDay;
             offer.m_givenByA[0] = Team(2)->m_activeRoster[0];
             offer.m_givenByB[0] = Team(1)->m_activeRoster[0];
             AppendTradeOffer(offer);
         },
         [&] {
             DrawBackgroundScreen();
             backend.Click(400, 405);  // Accept Offer
             backend.Key(VK_RETURN);   // OK of the message
             // The offer is written back as the offers are gone through.
             ShowTradeOffers(1);
             causeGone();
         }},
        {"a signing on the contract screen",
         [] {
             auto team = Team(1);
             team->m_cash = 50000000;
             team->Save(1);
         },
         [&] {
             CPlayer* player = AFreeAgent();
             ASSERT_TRUE(player);
             g_league->m_freeAgencyOpen = 0;
             CTeam team;
             team.Load(1);
             backend.Key(VK_RETURN);  // OK of the message
             {
                 CNegotiateContractScreen screen(&team, player, false);
                 screen.m_offer.m_salary = 100000;
                 screen.m_offer.m_years = 1;
                 screen.Submit();
             }
             causeGone();
             InCallerSave([&] { team.Save(1); });  // as the screen that opened the talks closes
         }},
        {"teams exchanged in the structure editor", [] {},
         [&] {
             CLeagueStructureScreen editor;
             backend.Key(VK_RETURN).Key(VK_RETURN);  // yes; OK of the message
             editor.ExchangeTeams(1, 3);  // of the two sub-leagues
             causeGone();
             backend.Key(VK_RETURN);  // yes: a team with itself numbers all afresh
             editor.ExchangeTeams(3, 3);
         }},
        // The screens below say the failure and nothing else: no word of a
        // player or a move that is not there.
        {"Create Player on the free-agent screen", [] {},
         [&] {
             auto team = Team(1);
             CFreeAgentScreen screen(team.get());
             // Create Player: an established player, the first position, a
             // normal free agent; OK of the message; Back.
             backend.Click(350, 585).Click(450, 360).Click(476, 365).Key(VK_ESCAPE).Key(VK_RETURN);
             backend.Click(700, 585);
             const int players = g_allPlayers.GetSize();
             screen.Run();
             EXPECT_EQ(g_allPlayers.GetSize(), players) << "the player made stays";
             causeGone();
         }},
        {"Create Player in the free-agent editor", [] {},
         [&] {
             CFreeAgentPoolScreen screen;
             // Create Player: a youngster, the first position, for the rookie
             // draft; OK of the message; Back.
             backend.Click(350, 585).Key(VK_RETURN).Click(476, 365).Key(VK_RETURN).Key(VK_RETURN);
             backend.Click(700, 585);
             screen.Run();
             causeGone();
         }},
        {"a team deleted in the structure editor", [] {},
         [&] {
             CLeagueStructureScreen editor;
             backend.Key(VK_LEFT).Key(VK_RETURN).Key(VK_RETURN);  // yes (Left from No); OK of the message
             editor.DeleteTeam(2);
             causeGone();
         }},
        {"a division deleted in the structure editor", [] {},
         [&] {
             CLeagueStructureScreen editor;
             ASSERT_GE(g_league->m_subLeagues[1].m_divisionCount, 1);
             backend.Key(VK_LEFT).Key(VK_RETURN).Key(VK_RETURN);  // yes (Left from No); OK of the message
             editor.DeleteDivision(1, 0);
             causeGone();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        InCallerSave([&] { c.prepare(); });
        ReadLeagueAgain();
        const auto before = FolderContents(folder);
        std::filesystem::create_directory(journal);
        c.run();
        EXPECT_TRUE(backend.ScriptDone()) << "the failure was not said";
        backend.DropScript();
        EXPECT_NE(LastFailedSave().find(kJournalName), std::string::npos) << LastFailedSave();
        EXPECT_TRUE(WriteLeague());
        EXPECT_EQ(Differences(before, FolderContents(folder)), std::vector<std::string>());
        std::filesystem::remove(journal);
        ReadLeagueAgain();
    }
}

// A failure said once is not said again by the saves that only try it again
// (OneFailureIsSaidInOneMessage), but a failure after a save that worked is a
// new one: a simulation whose first day cannot be saved says so, a day is
// then saved, and the quit whose save fails says so again.
TEST_F(SeasonTest, AFailureAfterASaveThatWorkedIsSaidAgain) {
    LoadSmallLeague();
    Generate(20, 3, false);
    const std::string journal = m_league->PathOf(kJournalName);
    CrtSrand(3);
    CLeagueCalendarScreen screen;
    std::filesystem::create_directory(journal);
    backend.Click(400, 360);  // OK of the one message: a key would stop the simulation
    const int first = g_league->m_currentDay;
    screen.SimulateWeek();
    EXPECT_TRUE(backend.ScriptDone()) << "the failure was not said";
    EXPECT_EQ(g_league->m_currentDay, first);
    std::filesystem::remove(journal);
    screen.SimulateDay();
    ASSERT_EQ(g_league->m_currentDay, first + 1) << "the day was not saved";
    std::filesystem::create_directory(journal);
    ++g_league->m_year;  // a change the quit cannot save
    backend.Key(VK_RETURN);
    if (!WriteLeague()) SayFailedSaveOnce();
    EXPECT_TRUE(backend.ScriptDone()) << "the quit's failure was not said";
}

// A save that waits for the disk and changes a little of every page of a
// large file (as the move to the next season changes every player) puts its
// changes in place with a few calls, not through the file's map page by page;
// the bytes between the changes stay as they were, on either side of a
// stretch it left alone.
TEST_F(SaveUnitTest, AWaitedSaveThatChangesMostOfALargeFileLandsWithFewCalls) {
    const long long kFile = 8 << 20, kPage = 4096;
    std::string model(static_cast<size_t>(kFile), '.');
    for (size_t i = 0; i < model.size(); i += 97) model[i] = static_cast<char>('a' + i % 26);
    Put("LG/big.dat", model);
    BeginSaveUnit("LG");
    for (long long at = 100; at < kFile; at += kPage) {
        if (at > kFile / 2 && at < kFile / 2 + 64 * kPage) continue;
        std::string bytes = model.substr(static_cast<size_t>(at), 16);
        for (char& c : bytes) c = static_cast<char>(c + 1);
        ASSERT_TRUE(WriteFileBytes("LG\\big.dat", at, U(bytes.c_str()), static_cast<int>(bytes.size())));
        model.replace(static_cast<size_t>(at), bytes.size(), bytes);
    }
    TakeWriteCalls();
    ASSERT_TRUE(EndSaveUnit());
    const long long calls = TakeWriteCalls();
    EXPECT_GE(calls, 2) << "the changes went through the map";
    EXPECT_LE(calls, 16);
    EXPECT_TRUE(Bytes(Path("big.dat")) == model);
}

namespace {

}  // namespace

// A day of a second season writes its box scores and logs over the pages of
// last season's games of the same numbers, and a second exhibition over the
// first's. Killed at every stage, the next start has every page as it was
// before the save or as the whole save leaves it: a save taken back puts the
// pages it wrote over back, and removes none.
TEST_F(SeasonTest, AKilledSaveThatWritesOverPagesLeavesThemAsTheyWere) {
    LoadSmallLeague();
    Generate(20, 3, false);
    MakeTheFirstTwoClubsComputerManaged();
    const std::string folder = LeagueFolderOf(*m_league);
    PutLastSeasonsPagesOfTheDay(*m_league);
    {
        SCOPED_TRACE("a day of the second season");
        KillAtEveryStage(folder, [] {
            CrtSrand(7);
            CLeagueCalendarScreen screen;
            screen.SimulateDay();
        }, 8);
    }
    {
        SCOPED_TRACE("a second exhibition");
        PlayAnExhibition(21);
        ASSERT_TRUE(std::filesystem::exists(m_league->PathOf("BOX/log0.txt")));
        KillAtEveryStage(folder, [] { PlayAnExhibition(22); }, 6);
    }
}

// A save that changes no record but writes beside the league (a second
// exhibition's log and box score over the first's, a club's exchange file
// over its last) is a save all the same: with its journal blocked it fails
// and says so, and every file stays as it was. Each message names what
// failed: the journal, or the exchange file that could not be written.
TEST_F(SeasonTest, ASaveThatWritesOnlyBesideTheLeagueFailsWhenItsJournalCannotBeWritten) {
    LoadSmallLeague();
    MakeTheFirstTwoClubsComputerManaged();
    const std::string folder = LeagueFolderOf(*m_league);
    std::filesystem::create_directories(m_league->PathOf("EXPIMP"));
    Put(m_league->PathOf("EXPIMP/TEAM1.EXP"), "an earlier export");
    PlayAnExhibition(21);
    ASSERT_TRUE(std::filesystem::exists(m_league->PathOf("BOX/log0.txt")));
    const CString journal = CString(g_leagueFolder) + "\\" + kJournalName;
    const CString exchangeFile = LeagueFilePath("EXPIMP\\TEAM1.EXP");
    struct Case {
        const char* what;
        std::function<void()> work;
        const char* blocked;  // made a folder, so that it cannot be written
        CString first, second;  // the message
        const char* failed;     // what LastFailedSave names
    } const cases[] = {
        {"a second exhibition", [] { PlayAnExhibition(22); }, kJournalName, "Could not save, so it is undone :",
         MessagePathLine("", g_appFolder + journal), kJournalName},
        // The file was written: what failed is the save, which undid it.
        {"a club's export", [] { Team(1)->Export(); }, kJournalName, "Could not save, so it is undone :",
         MessagePathLine("", g_appFolder + journal), kJournalName},
        {"a club's export over a folder", [] { Team(1)->Export(); }, "EXPIMP/TEAM1.EXP", "Could not create file :",
         MessagePathLine("", exchangeFile), "TEAM1.EXP"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReadLeagueAgain();
        std::filesystem::remove(m_league->PathOf(c.blocked));
        const auto before = FolderContents(folder);
        std::filesystem::create_directory(m_league->PathOf(c.blocked));
        // Looked at while it waits for its OK.
        EXPECT_THROW(c.work(), CScriptExhausted) << "the failure was not said";
        EXPECT_TRUE(MessageBoxShows(c.first, c.second)) << "the message does not name what failed";
        backend.DropScript();
        EXPECT_NE(LastFailedSave().find(c.failed), std::string::npos) << LastFailedSave();
        std::filesystem::remove(m_league->PathOf(c.blocked));
        EXPECT_EQ(Differences(before, FolderContents(folder)), std::vector<std::string>());
    }
}

// A day of a second season on a disk with little room left: its save may fail
// for room at any of its steps, and is undone. Last season's pages its games
// wrote over are then as they were, or, where the disk had no room to put one
// back, the message says so and the journal keeps what it held until a start
// with room puts it back: the league and every page as before the day.
TEST_F(SeasonTest, ADayUndoneOnAFullDiskLosesNoPageItWroteOver) {
    namespace fs = std::filesystem;
    LoadSmallLeague();
    Generate(20, 3, false);
    PutLastSeasonsPagesOfTheDay(*m_league, 9000);
    const std::string folder = LeagueFolderOf(*m_league);
    ReadLeagueAgain();
    const auto before = FolderContents(folder);
    const int day = g_league->m_currentDay;
    const std::string report = folder + "/../report.txt", filler = "filler.bin";
    int undone = 0;
    for (const int freeKb : {16, 32, 48, 80, 112, 160}) {
        SCOPED_TRACE(std::to_string(freeKb) + " KB free");
        fs::remove(report);
        const std::string ended = InChild([&] {
            std::string failures;
            auto fail = [&](const std::string& what) { failures += what + "\n"; };
            if (!MountSmallFileSystem(folder.c_str(), "32m")) return kNoFileSystem;
            for (const auto& [name, bytes] : before) {
                fs::create_directories(fs::path(folder + "/" + name).parent_path());
                Put(folder + "/" + name, bytes);
            }
            struct statvfs room;
            if (::statvfs(folder.c_str(), &room) != 0) return 3;
            const long long fill = static_cast<long long>(room.f_bavail) * room.f_frsize - freeKb * 1024LL;
            Put(folder + "/" + filler, std::string(static_cast<size_t>(std::max(0LL, fill)), 'f'));
            ReadLeagueAgain();
            // OK of the failure, and of a box score the game could not write.
            for (int k = 0; k < 4; ++k) backend.Key(VK_RETURN);
            const size_t scripted = backend.StepsLeft();
            CrtSrand(7);
            try {
                CLeagueCalendarScreen screen;
                screen.SimulateDay();
            } catch (const std::exception& e) {
                WriteText(report.c_str(), std::string("the day stopped: ") + e.what() + " [" + LastFailedSave() + "]");
                return 2;
            }
            auto now = FolderContents(folder);
            now.erase(filler);
            const bool saved = g_league->m_currentDay != day;
            const bool said = backend.StepsLeft() < scripted;
            backend.DropScript();
            if (saved) {
                if (said) fail("a message came for a day saved");
                WriteText(report.c_str(), failures);
                return 10;
            }
            if (!said) fail("the failure was not said");
            const std::string notBack = FileNotPutBack();
            for (const auto& [name, bytes] : before) {
                if (name.rfind("BOX/", 0) != 0 || bytes.find("last season's") == std::string::npos) continue;
                const auto found = now.find(name);
                const bool whole = found != now.end() && found->second == bytes;
                if (!whole && (notBack.empty() || !now.count(kJournalName)))
                    fail(name + " is not as it was (" +
                         std::to_string(found == now.end() ? -1 : static_cast<long long>(found->second.size())) +
                         " bytes), nor is it said and kept in the journal");
            }
            // A start with room.
            fs::remove(folder + "/" + filler);
            ReadLeagueAgain();
            if (!FileNotPutBack().empty()) fail("still not put back: " + FileNotPutBack());
            for (const std::string& name : Differences(before, FolderContents(folder)))
                fail("after a start with room, the league differs: " + name);
            WriteText(report.c_str(), failures);
            return failures.empty() ? (notBack.empty() ? 0 : 11) : 1;
        });
        if (ended == "exit " + std::to_string(kNoFileSystem)) GTEST_SKIP() << "no file system of its own for the child";
        const std::string told = Bytes(report);
        if (ended == "exit 10" && told.empty()) continue;  // the day fitted
        if (ended == "" || ended == "exit 11") {
            ++undone;
            continue;
        }
        ADD_FAILURE() << ended << "\n" << told;
    }
    EXPECT_GT(undone, 0) << "no room small enough to undo the day";
}

namespace {

// Writes a page anew as a game writes its box score, noted first.
void WritePageAnew(const char* path, const std::string& text) {
    NoteSideFile(path, true);
    FILE* file = FileOpenRewrite(path);
    ASSERT_NE(file, nullptr);
    std::fputs(text.c_str(), file);
    ASSERT_TRUE(FileCloseRewrite(file));
}

// The largest file the system writes from now on (0: any).
void LimitFileSize(rlim_t bytes) {
    static rlimit old = [] {
        rlimit first;
        ::getrlimit(RLIMIT_FSIZE, &first);
        ::signal(SIGXFSZ, SIG_IGN);
        return first;
    }();
    rlimit small = old;
    small.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, bytes ? &small : &old);
}

// Kills work, in a child, after kill changes to the files of the league
// folder and its BOX folder (-1: lets it end), then starts as a start does
// (RecoverJournal of LG): whether the folder is as before the work, as the
// work leaves it whole, or a mix of the two, a failure naming the files that
// differ. seen: the changes told, -1 when the child failed.
KilledChange KilledSaveOfPages(const std::string& league, int kill, const std::function<void()>& work,
                               const std::map<std::string, std::string>& before,
                               const std::map<std::string, std::string>& whole, int& seen) {
    const int watch = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    const uint32_t changes = IN_MODIFY | IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO;
    if (::inotify_add_watch(watch, league.c_str(), changes) < 0 ||
        ::inotify_add_watch(watch, (league + "/BOX").c_str(), changes) < 0) {
        ADD_FAILURE() << "no watch of " << league;
        seen = -1;
        return KilledChange::Mixed;
    }
    seen = KilledAfterChangesTold(watch, kill, work, [](const inotify_event&) {});
    if (seen < 0) {
        ADD_FAILURE() << "the work failed";
        return KilledChange::Mixed;
    }
    RecoverJournal("LG");
    const auto after = FolderContents("LG");
    if (after == before) return KilledChange::Undone;
    if (after == whole) return KilledChange::Whole;
    std::string shown;
    for (const std::string& name : Differences(whole, after)) shown += " " + name;
    std::string shownBefore;
    for (const std::string& name : Differences(before, after)) shownBefore += " " + name;
    ADD_FAILURE() << "the folder differs from the whole save by" << shown << ", and from the folder before it by"
                  << shownBefore;
    return KilledChange::Mixed;
}

}  // namespace

// A unit whose save fails before its journal keeps what it wrote over last
// season's page for the next unit, which writes it there again. When that
// unit is not saved either, the page holds last season's bytes again, and
// so it does once the kept work is forgotten: a page the user kept is never
// lost to work that was not saved.
TEST_F(SaveUnitTest, APageKeptForLaterGoesBackToWhatItHeldWhenTheNextUnitFailsToo) {
    namespace fs = std::filesystem;
    fs::create_directories(Path("BOX"));
    Put(Path("BOX/box1.txt"), "last season's box score");
    // A folder stands in the journal's place: no save reaches it.
    fs::create_directories(Path(kJournalName));
    BeginSaveUnit("LG");
    WritePageAnew("LG\\BOX\\box1.txt", "this season's box score");
    ASSERT_TRUE(WriteFileBytes("LG\\a.dat", 0, U("A"), 1));
    EXPECT_FALSE(EndSaveUnit());
    EXPECT_EQ(Bytes(Path("BOX/box1.txt")), "last season's box score");
    // The next unit writes the kept page again, as its own, and fails.
    BeginSaveUnit("LG");
    EXPECT_EQ(Bytes(Path("BOX/box1.txt")), "this season's box score") << "the kept page was not written again";
    EXPECT_FALSE(EndSaveUnit());
    EXPECT_EQ(Bytes(Path("BOX/box1.txt")), "last season's box score");
    BeginSaveUnit("OTHER");  // forgets the kept work
    EndSaveUnit();
    fs::remove(Path(kJournalName));
    EXPECT_EQ(Bytes(Path("BOX/box1.txt")), "last season's box score");
    EXPECT_EQ(Bytes(Path("a.dat")), "0123456789");
    EXPECT_FALSE(fs::exists(Path("BOX/box1.txt.kept")));
}

// A day's pages written over are moved aside after one note of their folder
// on the disk. Killed at every step of such a save (the note, each page moved
// aside and written, the record, the writes in place, the pages aside
// removed), the next start finds each page as before the save or as the save
// leaves it, as the other files are, and nothing aside. An earlier save of
// the folder that reached the journal and failed in place keeps the page it
// wrote over as it wrote it: what it moved aside is no page of the killed
// save's to put back.
TEST_F(SaveUnitTest, PagesMovedAsideUnderOneNoteAreWholeAfterAKillAtEveryStep) {
    namespace fs = std::filesystem;
    fs::create_directories(Path("BOX"));
    for (const bool keptBefore : {false, true}) {
        SCOPED_TRACE(keptBefore ? "after a save kept in the journal" : "alone");
        std::map<KilledChange, int> outcomes;
        for (int kill = -1;; ++kill) {
            SCOPED_TRACE("killed after " + std::to_string(kill) + " changes");
            fs::remove(Path(kJournalName));
            fs::remove(Path("c.dat"));
            fs::remove_all(Path("b.dat"));
            Put(Path("a.dat"), "0123456789");
            for (const char* page : {"box1.txt", "log1.txt", "box2.txt"})
                Put(Path(("BOX/" + std::string(page)).c_str()), std::string("last season's ") + page);
            auto before = FolderContents("LG");
            if (keptBefore) {
                // b.dat cannot be written in place: the save stays in the
                // journal, and stays there when it is settled.
                fs::create_directories(Path("b.dat"));
                BeginSaveUnit("LG");
                WritePageAnew("LG\\BOX\\box2.txt", "box2 kept");
                WriteFileBytes("LG\\A.DAT", 2, U("xy"), 2);
                WriteFileBytes("LG\\b.dat", 4, U("new"), 3);
                ASSERT_FALSE(EndSaveUnit());
                ASSERT_EQ(SettleFailedSave(), FailedSaveFate::Kept);
                fs::remove_all(Path("b.dat"));
                before["a.dat"] = "01xy456789";
                before["b.dat"] = std::string(4, '\0') + "new";
                before["BOX/box2.txt"] = "box2 kept";
            }
            auto whole = before;
            whole["c.dat"] = "cc";
            whole["BOX/box1.txt"] = "box1 new";
            whole["BOX/log1.txt"] = "log1 new";
            int seen = 0;
            ++outcomes[KilledSaveOfPages(Path(""), kill, [] {
                BeginSaveUnit("LG");
                WritePageAnew("LG\\BOX\\box1.txt", "box1 new");
                WritePageAnew("LG\\BOX\\log1.txt", "log1 new");
                WriteFileBytes("LG\\c.dat", 0, U("cc"), 2);
                if (!EndSaveUnit()) throw std::runtime_error("not saved");
            }, before, whole, seen)];
            ASSERT_GE(seen, 0);
            if (kill >= 0 && seen < kill) break;  // the save ended before the kill
        }
        EXPECT_GT(outcomes[KilledChange::Undone], 0) << "no kill fell before the save";
        EXPECT_GT(outcomes[KilledChange::Whole], 1) << "no kill fell after the save";
    }
}

// A day of a second season writes over dozens of last season's pages, each
// moved aside under one note of its folder: the unit waits for the disk, and
// writes to the journal, as often whether it writes over one page or forty.
TEST_F(SaveUnitTest, AUnitWaitsForTheDiskAsOftenWhateverThePagesItWritesOver) {
    namespace fs = std::filesystem;
    fs::create_directories(Path("BOX"));
    auto unitOver = [&](int pages) {
        for (int k = 1; k <= pages; ++k) Put(Path(("BOX/box" + std::to_string(k) + ".txt").c_str()), "last season's");
        TakeSyncCalls();
        TakeWriteCalls();
        BeginSaveUnit("LG");
        for (int k = 1; k <= pages; ++k)
            WritePageAnew(("LG\\BOX\\box" + std::to_string(k) + ".txt").c_str(), "this season's");
        const unsigned char changed = static_cast<unsigned char>('a' + pages % 26);
        WriteFileBytes("LG\\a.dat", 0, &changed, 1);
        EXPECT_TRUE(EndSaveUnit());
        EXPECT_FALSE(fs::exists(Path("BOX/box1.txt.kept")));
        return std::make_pair(TakeSyncCalls(), TakeWriteCalls());
    };
    const auto one = unitOver(1), forty = unitOver(40);
    EXPECT_GT(one.first, 0);
    EXPECT_EQ(forty.first, one.first) << "waits for the disk";
    EXPECT_EQ(forty.second, one.second) << "calls that wrote";
}

namespace {

// Whether a system call works on files: finds, opens, makes, moves or removes
// one, reads or writes it, closes it or waits for the disk to hold it.
bool IsFileCall(unsigned long long number) {
    static const std::set<unsigned long long> calls = {
        SYS_newfstatat, SYS_fstat, SYS_statx, SYS_openat, SYS_close, SYS_read, SYS_write, SYS_pread64,
        SYS_pwrite64, SYS_lseek, SYS_ftruncate, SYS_fcntl, SYS_renameat, SYS_renameat2, SYS_unlinkat, SYS_linkat,
        SYS_mkdirat, SYS_getdents64, SYS_faccessat, SYS_fsync, SYS_fdatasync, SYS_syncfs,
#ifdef SYS_stat
        SYS_stat, SYS_lstat, SYS_open, SYS_rename, SYS_unlink, SYS_link, SYS_mkdir, SYS_access,
#endif
    };
    return calls.count(number) > 0;
}

// The calls on files that work makes, run in a child that this process
// traces; -1 when the system lets no process trace another, or the work
// failed (the child's exit status other than 0).
long FileCallsOf(const std::function<void()>& work) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) ::_exit(2);
        ::raise(SIGSTOP);
        work();
        ::_exit(0);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) return -1;
    if (!WIFSTOPPED(status)) return -1;
    ::ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL);
    long calls = 0;
    int signal = 0;
    for (;;) {
        if (::ptrace(PTRACE_SYSCALL, child, nullptr, reinterpret_cast<void*>(static_cast<long>(signal))) != 0) break;
        signal = 0;
        if (::waitpid(child, &status, 0) != child || WIFEXITED(status) || WIFSIGNALED(status)) break;
        if (WSTOPSIG(status) != (SIGTRAP | 0x80)) {
            signal = WSTOPSIG(status) == SIGSTOP ? 0 : WSTOPSIG(status);
            continue;
        }
        __ptrace_syscall_info info{};
        if (::ptrace(PTRACE_GET_SYSCALL_INFO, child, reinterpret_cast<void*>(sizeof info), &info) > 0 &&
            info.op == PTRACE_SYSCALL_INFO_ENTRY && IsFileCall(info.entry.nr))
            ++calls;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? calls : -1;
}

}  // namespace

namespace {

// Whether a file's name is that of a page lying aside (".kept", ".kept2"),
// or kept aside once its save landed (".spare").
bool LiesAside(const std::string& name) {
    return name.ends_with(".kept") || name.ends_with(".kept2") || name.ends_with(".spare");
}

// The files of a folder that lie aside.
std::vector<std::string> LyingAside(const std::string& folder) {
    std::vector<std::string> aside;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (LiesAside(name)) aside.push_back(name);
    }
    std::sort(aside.begin(), aside.end());
    return aside;
}

}  // namespace

// A second season writes over a folder of last season's pages, each moved
// aside for its save: a page costs the save no more calls on the disk than
// writing it over in place with no save at all (a look at it, its move aside,
// its making, writing and closing, and the removal of what lies aside once
// the save has landed), whatever the folder holds; no look at the folder for
// each page, nor a second look at the page.
TEST_F(SaveUnitTest, APageWrittenOverCostsTheSaveNoMoreCallsThanWritingItInPlace) {
    namespace fs = std::filesystem;
    fs::create_directories(Path("BOX"));
    for (int k = 1; k <= 300; ++k) {
        Put(Path(("BOX/box" + std::to_string(k) + ".txt").c_str()), "last season's box score");
        Put(Path(("BOX/log" + std::to_string(k) + ".txt").c_str()), "last season's log");
    }
    // Each day also writes a page of a number last season did not reach (a
    // game of the postseason): its name is looked for in the folder.
    int fresh = 1000;
    auto pages = [&](int count, bool saved) {
        return FileCallsOf([=, first = ++fresh] {
            if (saved) BeginSaveUnit("LG");
            for (int k = first; k == first || k <= count; k = k == first ? 1 : k + 1) {
                const std::string page = "LG\\BOX\\" + std::string(k % 2 ? "box" : "log") + std::to_string(k) + ".txt";
                if (saved) NoteSideFile(page.c_str(), true);
                FILE* file = FileOpenRewrite(page.c_str());
                if (!file) ::_exit(3);
                std::fputs("this season's page", file);
                if (!FileCloseRewrite(file)) ::_exit(4);
            }
            if (saved && !EndSaveUnit(false)) ::_exit(5);
        });
    };
    const long savedOne = pages(1, true), savedMany = pages(41, true);
    const long inPlaceOne = pages(1, false), inPlaceMany = pages(41, false);
    if (savedOne < 0 && inPlaceOne < 0) GTEST_SKIP() << "no process may trace another here";
    ASSERT_GE(savedOne, 0);
    ASSERT_GE(savedMany, 0);
    ASSERT_GE(inPlaceOne, 0);
    ASSERT_GE(inPlaceMany, 0);
    // A save that does not wait for the disk keeps last season's page aside
    // under a name that tells the length of the page that replaced it, until
    // the disk holds that page: one call more.
    EXPECT_LE((savedMany - savedOne) / 40.0, (inPlaceMany - inPlaceOne) / 40.0 + 1)
        << "calls a page: the save's " << savedMany - savedOne << " for 40 pages, in place " << inPlaceMany - inPlaceOne;
    // A start finds the pages that replaced them whole, and nothing stays
    // aside.
    RecoverJournal("LG");
    EXPECT_EQ(LyingAside(Path("BOX")), std::vector<std::string>());
    EXPECT_EQ(Bytes(Path("BOX/log40.txt")), "this season's page");
}

namespace {

// A page's bytes: its name, then as many more as make size.
std::string PageOf(const std::string& name, size_t size) {
    std::string page = name + " of this season\n";
    page.resize(size, '.');
    return page;
}


}  // namespace

// Days inside a longer simulation (saves that do not wait for the disk)
// write dozens of pages over last season's, which the disk may not hold
// until the simulation's end waits for it: a power cut before then finds the
// league as it was before those days. Last season's pages stay aside until
// then, whole, each named after its page with the length of the page that
// replaced it; no later page is written into one, and the save that waits
// for the disk leaves nothing aside.
TEST_F(SaveUnitTest, ARunOfDaysKeepsLastSeasonsPagesAsideUntilTheDiskHoldsTheirNewPages) {
    namespace fs = std::filesystem;
    fs::create_directories(Path("BOX"));
    const std::map<int, size_t> lastSeason = {{1, 100}, {2, 5000}, {3, 9000}, {4, 13000}};
    for (const auto& [k, size] : lastSeason) Put(Path(("BOX/box" + std::to_string(k) + ".txt").c_str()), std::string(size, 'o'));
    auto day = [&](const std::vector<std::pair<int, size_t>>& pages, bool waitForDisk) {
        BeginSaveUnit("LG");
        for (const auto& [k, size] : pages) {
            const std::string name = "box" + std::to_string(k) + ".txt";
            WritePageAnew(("LG\\BOX\\" + name).c_str(), PageOf(name, size));
        }
        const unsigned char changed = static_cast<unsigned char>('a' + pages.front().first);
        WriteFileBytes("LG\\a.dat", 0, &changed, 1);
        return EndSaveUnit(waitForDisk);
    };
    ASSERT_TRUE(day({{1, 3000}, {2, 3000}}, false));
    ASSERT_TRUE(day({{3, 12500}, {4, 50}, {5, 700}}, false));
    EXPECT_EQ(LyingAside(Path("BOX")), (std::vector<std::string>{"box1.txt.3000.spare", "box2.txt.3000.spare",
                                                                  "box3.txt.12500.spare", "box4.txt.50.spare"}));
    for (const auto& [k, size] : lastSeason) {
        const std::string name = "box" + std::to_string(k) + ".txt";
        const std::string length = std::to_string(k <= 2 ? 3000 : k == 3 ? 12500 : 50);
        EXPECT_EQ(Bytes(Path(("BOX/" + name + "." + length + ".spare").c_str())), std::string(size, 'o')) << name;
    }
    for (const auto& [k, size] : std::map<int, size_t>{{1, 3000}, {2, 3000}, {3, 12500}, {4, 50}, {5, 700}}) {
        const std::string name = "box" + std::to_string(k) + ".txt";
        EXPECT_EQ(Bytes(Path(("BOX/" + name).c_str())), PageOf(name, size)) << name;
    }
    // The simulation's end waits for the disk: nothing stays aside.
    ASSERT_TRUE(day({{9, 700}}, true));
    EXPECT_EQ(LyingAside(Path("BOX")), std::vector<std::string>());
    EXPECT_EQ(Bytes(Path("BOX/box9.txt")), PageOf("box9.txt", 700));
    EXPECT_EQ(Bytes(Path("a.dat")).substr(0, 1), "j");
}

// A day of a run of days killed at every step of its save (the note of its
// folder, each page moved aside and written anew, the record, the writes in
// place, what it keeps aside) leaves, after the next start, each page as
// before the day or as the day leaves it, as the other files are, and
// nothing aside: not the pages the day before kept aside, nor those it moved
// aside itself.
TEST_F(SaveUnitTest, AKilledDayOfARunOfDaysLeavesItsPagesWholeAndNothingAside) {
    namespace fs = std::filesystem;
    std::map<KilledChange, int> outcomes;
    for (int kill = -1;; ++kill) {
        SCOPED_TRACE("killed after " + std::to_string(kill) + " changes");
        fs::remove(Path(kJournalName));
        fs::remove(Path("c.dat"));
        fs::remove_all(Path("BOX"));
        fs::create_directories(Path("BOX"));
        Put(Path("a.dat"), "0123456789");
        for (const char* page : {"box1.txt", "log1.txt", "box3.txt", "box2.txt", "log2.txt"})
            Put(Path(("BOX/" + std::string(page)).c_str()), std::string("last season's ") + page);
        // The day before: three pages written over, kept aside once saved.
        BeginSaveUnit("LG");
        for (const char* page : {"box1.txt", "log1.txt", "box3.txt"})
            WritePageAnew(("LG\\BOX\\" + std::string(page)).c_str(), std::string("this season's ") + page);
        ASSERT_TRUE(EndSaveUnit(false));
        ASSERT_EQ(LyingAside(Path("BOX")).size(), 3u);
        auto before = FolderContents("LG");
        std::erase_if(before, [](const auto& file) { return LiesAside(file.first); });
        auto whole = before;
        whole["c.dat"] = "cc";
        whole["BOX/box2.txt"] = "this season's box2.txt";
        whole["BOX/log2.txt"] = "this season's log2.txt";
        int seen = 0;
        ++outcomes[KilledSaveOfPages(Path(""), kill, [] {
            BeginSaveUnit("LG");
            WritePageAnew("LG\\BOX\\box2.txt", "this season's box2.txt");
            WritePageAnew("LG\\BOX\\log2.txt", "this season's log2.txt");
            WriteFileBytes("LG\\c.dat", 0, U("cc"), 2);
            if (!EndSaveUnit(false)) throw std::runtime_error("not saved");
        }, before, whole, seen)];
        ASSERT_GE(seen, 0);
        if (kill >= 0 && seen < kill) break;  // the save ended before the kill
    }
    EXPECT_GT(outcomes[KilledChange::Undone], 0) << "no kill fell before the day";
    EXPECT_GT(outcomes[KilledChange::Whole], 1) << "no kill fell after the day";
}

// While a save moves pages aside and makes them again without a look at
// their folder each time, a name another program gave a page there in
// another case is still the page's: the save writes over it rather than
// make a second page beside it, and puts it back whole when not saved.
TEST_F(SaveUnitTest, APageAnotherProgramNamedInAnotherCaseIsWrittenOverInAFolderOfPagesMovedAside) {
    namespace fs = std::filesystem;
    fs::create_directories(Path("BOX"));
    for (const char* page : {"box1.txt", "box2.txt"}) Put(Path(("BOX/" + std::string(page)).c_str()), "last season's");
    for (const bool saved : {true, false}) {
        SCOPED_TRACE(saved ? "saved" : "not saved");
        fs::remove(Path("BOX/BOX3.TXT"));
        if (!saved) fs::create_directories(Path(kJournalName));  // no save reaches it
        BeginSaveUnit("LG");
        WritePageAnew("LG\\BOX\\box1.txt", "this season's");
        Put(Path("BOX/BOX3.TXT"), "named by hand");
        WritePageAnew("LG\\BOX\\box3.txt", "this season's three");
        WritePageAnew("LG\\BOX\\box2.txt", "this season's two");
        EXPECT_EQ(EndSaveUnit(), saved);
        if (!saved) {
            SettleFailedSave();
            fs::remove(Path(kJournalName));
        }
        EXPECT_FALSE(fs::exists(Path("BOX/box3.txt"))) << "a second page beside the one named by hand";
        EXPECT_EQ(Bytes(Path("BOX/BOX3.TXT")), saved ? "this season's three" : "named by hand");
        EXPECT_EQ(Bytes(Path("BOX/box2.txt")), saved ? "this season's two" : "last season's");
        BeginSaveUnit("OTHER");
        EndSaveUnit();
        fs::remove_all(Path("BOX"));
        fs::create_directories(Path("BOX"));
        for (const char* page : {"box1.txt", "box2.txt"}) Put(Path(("BOX/" + std::string(page)).c_str()), "last season's");
    }
}

// A save is a save whatever it writes. A unit that writes only beside the
// folder fails when the journal cannot take its record, though its note went
// in; and a unit whose note of a file it writes anew could not be written
// fails, though its record would fit: either way its files are as before.
// (The journal is held to sizes between the two by the limit on a file's
// size.)
TEST_F(SaveUnitTest, ASaveFailsWhenTheJournalTakesNotItsRecordOrNotItsNote) {
    namespace fs = std::filesystem;
    fs::create_directories(Path("BOX"));
    fs::create_directories(Path("NEWS"));
    {
        SCOPED_TRACE("only a new box score: the note fits, the record does not");
        BeginSaveUnit("LG");
        NoteSideFile("LG\\BOX\\box1.txt", false);
        LimitFileSize(static_cast<rlim_t>(fs::file_size(Path(kJournalName))) + 8);
        Put(Path("BOX/box1.txt"), "box");
        const bool saved = EndSaveUnit();
        LimitFileSize(0);
        EXPECT_FALSE(saved);
        EXPECT_FALSE(fs::exists(Path("BOX/box1.txt")));
        SettleFailedSave();
    }
    {
        SCOPED_TRACE("a news file written anew: its note does not fit, the record would");
        const std::string lines(2000, 'n');
        Put(Path("NEWS/lnews.txt"), lines);
        LimitFileSize(1000);
        BeginSaveUnit("LG");
        NoteRewrittenFiles({"LG\\NEWS\\lnews.txt"});
        LimitFileSize(0);  // room again for the record, and to put the file back
        Put(Path("NEWS/lnews.txt"), "");
        ASSERT_TRUE(WriteFileBytes("LG\\a.dat", 0, U("A"), 1));
        EXPECT_FALSE(EndSaveUnit());
        SettleFailedSave();
        EXPECT_EQ(Bytes(Path("NEWS/lnews.txt")), lines);
        EXPECT_EQ(Bytes(Path("a.dat")), "0123456789");
    }
    EXPECT_FALSE(fs::exists(Path(kJournalName)));
}

// A failed save of the open league kept for later: a change to a file of
// the league (zz.dat) at the byte returned, which lies past the largest file
// the disk now takes, itself larger than a club's exchange file of so many
// bytes. The exchange folder is made.
long long KeepAChangePastTheDisksLimit(CBuiltLeague& league, size_t exchangeFileBytes) {
    const long long at = 1000000;
    std::filesystem::create_directories(league.PathOf("EXPIMP"));
    Put(LeagueFolderOf(league) + "/zz.dat", std::string(1 << 20, '.'));
    const rlim_t limit = 900000;
    EXPECT_LT(exchangeFileBytes, limit);
    BeginSaveUnit(g_appFolder + g_leagueFolder);
    WriteFileBytes(LeagueFilePath("zz.dat"), at, U("z"), 1);
    LimitFileSize(limit);
    EXPECT_FALSE(EndSaveUnit());
    EXPECT_EQ(SettleFailedLeagueSave(), FailedSaveFate::Kept);
    return at;
}

// A club's export whose save cannot land the league's changes it carries (a
// failed save kept for later, whose file the disk will not take at its
// place) writes the exchange file and says the save is kept for later,
// naming the file that waits: not that the exchange file could not be made.
TEST_F(SeasonTest, AnExportWhoseSaveIsKeptForLaterSaysSo) {
    namespace fs = std::filesystem;
    LoadSmallLeague();
    const std::string folder = LeagueFolderOf(*m_league);
    const long long at = KeepAChangePastTheDisksLimit(*m_league, TeamFileBytes(*Team(1)).size());
    if (HasFailure()) return;
    // Looked at while it waits for its OK.
    EXPECT_THROW(Team(1)->Export(), CScriptExhausted) << "nothing was said";
    LimitFileSize(0);
    EXPECT_TRUE(MessageBoxShows("Could not save yet, kept for later :",
                                MessagePathLine("", LeagueFilePath("zz.dat"))))
        << "the message does not say the save is kept for later";
    backend.DropScript();
    ASSERT_TRUE(fs::exists(m_league->PathOf("EXPIMP/TEAM1.EXP")));
    // Room again: the next save lands the kept change and the file stays.
    ASSERT_TRUE(RunAsOneSave([] {}));
    EXPECT_EQ(Bytes(folder + "/zz.dat").substr(at, 1), "z");
    EXPECT_TRUE(fs::exists(m_league->PathOf("EXPIMP/TEAM1.EXP")));
    EXPECT_FALSE(fs::exists(m_league->PathOf(kJournalName)));
}

namespace {

// A screen's test in a folder of its own, with the league's folder in it.
class NotChangedOutsideASave : public HeadlessScreenTest {
protected:
    TempFolder m_folder;
};

std::vector<std::string> g_said;
void SayAndKeep(const std::string& realPath, const char* what) {
    g_said.push_back(realPath);
    SayNotChangedOutsideASave(realPath, what);
}

}  // namespace

// A change to the open league's files that no save makes is not made, and
// the program says so with the file: once a file, however often it is tried
// and however its name is spelt, and again for each other file.
TEST_F(NotChangedOutsideASave, TheProgramSaysSoOnceAFile) {
    std::filesystem::create_directories("LG");
    for (const char* name : {"LG/a.dat", "LG/b.dat"}) Put(name, "0123456789");
    const auto before = FolderBytes("LG");
    SetGuardedFolder("LG");
    g_said.clear();
    const WriteOutsideSaveReport previous = SetWriteOutsideSaveReport(SayAndKeep);
    backend.Key(VK_RETURN).Key(VK_RETURN);
    for (const char* name : {"LG\\a.dat", "LG\\a.dat", "LG\\b.dat", "lg\\A.DAT", "LG\\b.dat"})
        EXPECT_FALSE(WriteFileBytes(name, 0, U("x"), 1)) << name;
    EXPECT_TRUE(backend.ScriptDone()) << "not said for each file";
    EXPECT_EQ(g_said.size(), 5u);
    // A third file: said, the box waiting for its OK.
    EXPECT_THROW(WriteFileBytes("LG\\c.dat", 0, U("x"), 1), CScriptExhausted) << "nothing was said";
    ASSERT_EQ(g_said.size(), 6u);
    EXPECT_TRUE(MessageBoxShows("Not changed outside a save :", MessagePathLine("", g_said.back().c_str())));
    backend.DropScript();
    SetWriteOutsideSaveReport(previous);
    SetGuardedFolder(nullptr);
    EXPECT_EQ(FolderBytes("LG"), before);
}

// A file a unit wrote anew whose save failed before its journal goes back to
// what it held; where the disk has no room left for that (another program
// took it meanwhile), the journal that holds those bytes stays, the failure
// says the file is not back yet, no save of the folder is made over it, and
// a start with room puts it back and lets the journal go.
TEST_F(SaveUnitTest, AFileThatCannotBePutBackForRoomKeepsItsJournalUntilItIs) {
    const std::string lines = std::string(40 << 10, 'n');
    const std::string ended = InChild([&] {
        if (!MountSmallFileSystem("LG", "1m")) return kNoFileSystem;
        std::filesystem::create_directories("LG/NEWS");
        Put("LG/a.dat", "0123456789");
        Put("LG/NEWS/lnews.txt", lines);
        BeginSaveUnit("LG");
        NoteRewrittenFiles({"LG\\NEWS\\lnews.txt"});
        Put("LG/NEWS/lnews.txt", "");
        if (!WriteFileBytes("LG\\a.dat", 0, U("A"), 1)) return 3;
        // A record larger than what is left of the journal's last page.
        const std::string more(8192, 'm');
        if (!WriteFileBytes("LG\\b.dat", 0, U(more.c_str()), 8192)) return 3;
        // Another program fills the disk.
        const int fill = ::open("LG/fill", O_WRONLY | O_CREAT, 0644);
        const std::string block(4096, 'f');
        while (fill >= 0 && ::write(fill, block.data(), block.size()) > 0) {
        }
        ::close(fill);
        if (EndSaveUnit()) return 4;
        if (FileNotPutBack() != "LG\\NEWS\\lnews.txt") return 5;
        if (!std::filesystem::exists("LG/journal.dat")) return 6;
        if (SettleFailedSave() != FailedSaveFate::Undone || FileNotPutBack().empty()) return 7;
        BeginSaveUnit("LG");  // no save over it
        if (!WriteFileBytes("LG\\a.dat", 1, U("B"), 1)) return 3;
        if (EndSaveUnit() || Bytes("LG/a.dat") != "0123456789") return 8;
        SettleFailedSave();
        // A start with room.
        if (::unlink("LG/fill") != 0) return 3;
        if (RecoverJournal("LG") != JournalRecovery::Dropped) return 9;
        if (Bytes("LG/NEWS/lnews.txt") != lines || !FileNotPutBack().empty()) return 10;
        if (std::filesystem::exists("LG/journal.dat")) return 11;
        return 0;
    });
    if (ended == "exit " + std::to_string(kNoFileSystem)) GTEST_SKIP() << "no file system of its own for the child";
    EXPECT_EQ(ended, "") << "4: saved, 5: not said, 6: no journal kept, 7: not undone, 8: saved over it, "
                            "9-11: not put back at a start with room";
}

namespace {
// A disk that refuses the first write past a size and then has room again:
// the limit lifted as that write is refused.
rlimit g_roomAgain;
volatile sig_atomic_t g_refusedOnce = 0;
void RoomAgain(int) {
    g_refusedOnce = 1;
    ::setrlimit(RLIMIT_FSIZE, &g_roomAgain);
}
}  // namespace

// A club's export whose save fails at a write in place that its journal then
// lands (the disk has room again when the failed save is settled) holds the
// exchange file and every change it carried: it says the export is done, not
// that the file could not be made.
TEST_F(SeasonTest, AnExportWhoseFailedSaveTheJournalLandsSaysItIsDone) {
    namespace fs = std::filesystem;
    LoadSmallLeague();
    const std::string folder = LeagueFolderOf(*m_league);
    ::getrlimit(RLIMIT_FSIZE, &g_roomAgain);
    // The export's save lands the change kept for later, or fails.
    const long long at = KeepAChangePastTheDisksLimit(*m_league, TeamFileBytes(*Team(1)).size());
    if (HasFatalFailure() || HasFailure()) return;
    g_refusedOnce = 0;
    ::signal(SIGXFSZ, RoomAgain);
    // Looked at while it waits for its OK.
    EXPECT_THROW(Team(1)->Export(), CScriptExhausted) << "nothing was said";
    ::signal(SIGXFSZ, SIG_IGN);
    LimitFileSize(0);
    EXPECT_EQ(g_refusedOnce, 1) << "the export's save met no refused write";
    EXPECT_TRUE(MessageBoxShows("Export done :", MessagePathLine("", LeagueFilePath("EXPIMP\\TEAM1.EXP"))))
        << "the message does not say the export is done";
    backend.DropScript();
    EXPECT_TRUE(fs::exists(m_league->PathOf("EXPIMP/TEAM1.EXP")));
    EXPECT_EQ(Bytes(folder + "/zz.dat").substr(at, 1), "z");
    EXPECT_FALSE(fs::exists(m_league->PathOf(kJournalName)));
}
