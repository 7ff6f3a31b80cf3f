#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/files/File.h"
#include "platform/files/Folder.h"
#include "platform/files/Path.h"
#include "tests/support/TempFolder.h"

namespace fs = std::filesystem;

namespace {
void WriteBytes(const char* path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
}  // namespace

TEST(PathTest, ComponentsMatchWithoutRegardToCase) {
    TempFolder temp;
    fs::create_directories("zod2000.lg/NEWS");
    WriteBytes("zod2000.lg/NEWS/LL.TXT", "x");
    WriteBytes("zod2000.lg/players.dat", "p");

    EXPECT_EQ(ResolvePath("ZOD2000.LG\\news\\ll.txt"), "zod2000.lg/NEWS/LL.TXT");
    EXPECT_EQ(ResolvePath("ZOD2000.LG\\Players.dat"), "zod2000.lg/players.dat");
    // A missing file keeps the case it was given, inside the matched folder.
    EXPECT_EQ(ResolvePath("ZOD2000.LG\\News\\New.txt"), "zod2000.lg/NEWS/New.txt");
    EXPECT_EQ(ResolvePath("NoSuch\\Deeper\\file.txt"), "NoSuch/Deeper/file.txt");
    // In a folder spelled as it is, the name alone is matched; a new name is
    // said to be missing, whatever stands above it.
    struct {
        const char* path;
        const char* resolved;
        bool missing;
    } const inExactFolder[] = {{"zod2000.lg\\NEWS\\ll.txt", "zod2000.lg/NEWS/LL.TXT", false},
                               {"zod2000.lg\\NEWS\\brand.txt", "zod2000.lg/NEWS/brand.txt", true},
                               {"zod2000.lg\\players.dat\\under.txt", "zod2000.lg/players.dat/under.txt", true},
                               {"zod2000.lg\\NEWS\\..", "zod2000.lg/NEWS/..", false}};
    for (const auto& c : inExactFolder) {
        bool missing = !c.missing;
        EXPECT_EQ(ResolvePath(c.path, &missing), c.resolved) << c.path;
        EXPECT_EQ(missing, c.missing) << c.path;
    }
    std::string absolute = temp.Path() + "\\ZOD2000.LG\\";
    EXPECT_EQ(ResolvePath(absolute.c_str()), temp.Path() + "/zod2000.lg");
}

TEST(PathTest, OneFileUnderEitherCase) {
    TempFolder temp;
    fs::create_directory("league");
    {
        CFile file;
        ASSERT_TRUE(file.Open("league\\trade.dat", CFile::modeCreate | CFile::modeWrite));
        file.Write("abc", 3);
    }
    CFile again;
    ASSERT_TRUE(again.Open("LEAGUE\\Trade.dat", CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite));
    again.SeekToEnd();
    again.Write("d", 1);
    again.Close();
    EXPECT_EQ(ReadBytes("league/trade.dat"), "abcd");
    EXPECT_FALSE(fs::exists("league/Trade.dat"));

    CFile reader;
    ASSERT_TRUE(reader.Open("league\\TRADE.DAT", CFile::modeRead));
    EXPECT_EQ(reader.GetLength(), 4);
}

// Names read from files are taken only as one entry of the folder they are
// looked up in.
TEST(PathTest, PlainNamesStayInTheirFolder) {
    struct Case {
        const char* name;
        bool plain;
    } cases[] = {{"ZOD2000.LG", true}, {"park1.bmp", true},  {"..x", true},         {"a b", true},
                 {"", false},          {".", false},         {"..", false},        {"..\\OUTSIDE.LG", false},
                 {"../x", false},      {"a\\b", false},    {"/etc/passwd", false}, {"x/", false}};
    for (const Case& c : cases) EXPECT_EQ(IsPlainName(c.name), c.plain) << c.name;
    EXPECT_FALSE(IsPlainName(nullptr));
}

TEST(CFileTest, RecordFileSemantics) {
    TempFolder temp;
    const unsigned kSize = 8;
    WriteBytes("rec.dat", std::string(2 * kSize, 'A'));

    // Opening for writing without truncating keeps the file whole; a write at
    // record 5 leaves zeros in the gap.
    CFile file;
    ASSERT_TRUE(file.Open("rec.dat", CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite));
    EXPECT_EQ(file.GetLength(), 2 * kSize);
    file.Seek(5 * kSize, CFile::begin);
    ASSERT_TRUE(file.Write("BBBBBBBB", kSize));
    file.Close();
    std::string bytes = ReadBytes("rec.dat");
    ASSERT_EQ(bytes.size(), 6 * kSize);
    EXPECT_EQ(bytes.substr(0, 16), std::string(16, 'A'));
    EXPECT_EQ(bytes.substr(16, 24), std::string(24, '\0'));
    EXPECT_EQ(bytes.substr(40), "BBBBBBBB");

    // A short read leaves the tail of the buffer as it was.
    char buffer[16];
    std::memset(buffer, 'z', sizeof buffer);
    ASSERT_TRUE(file.Open("rec.dat", CFile::modeRead));
    file.Seek(5 * kSize + 4, CFile::begin);
    EXPECT_EQ(file.Read(buffer, sizeof buffer), 4u);
    EXPECT_EQ(std::string(buffer, 16), "BBBB" + std::string(12, 'z'));

    // A missing file does not open for reading; it is created for writing.
    CFile missing;
    EXPECT_FALSE(missing.Open("none.dat", CFile::modeRead));
    EXPECT_TRUE(missing.Open("none.dat", CFile::modeCreate | CFile::modeNoTruncate | CFile::modeReadWrite));
}

TEST(CStdioFileTest, ReadsLinesAlikeWithCrLfAndLf) {
    TempFolder temp;
    WriteBytes("crlf.txt", "first\r\nsecond\r\nlast");
    CStdioFile file;
    ASSERT_TRUE(file.Open("CRLF.TXT", CFile::modeRead));
    CString line;
    ASSERT_TRUE(file.ReadString(line));
    EXPECT_EQ(line, "first");
    ASSERT_TRUE(file.ReadString(line));
    EXPECT_EQ(line, "second");
    ASSERT_TRUE(file.ReadString(line));
    EXPECT_EQ(line, "last");
    EXPECT_FALSE(file.ReadString(line));
}

TEST(StreamTest, ModesAndCrLfLineEnds) {
    TempFolder temp;
    FILE* out = FileOpen("Notes.txt", "wt");
    ASSERT_NE(out, nullptr);
    std::fputs("a\r\nb\n", out);
    std::fclose(out);
    FILE* append = FileOpen("notes.TXT", "a");
    ASSERT_NE(append, nullptr);
    std::fputs("c\n", append);
    std::fclose(append);
    EXPECT_FALSE(fs::exists("notes.TXT"));

    FILE* in = FileOpen("NOTES.txt", "rt");
    ASSERT_NE(in, nullptr);
    char buffer[16];
    ASSERT_NE(FileGets(buffer, sizeof buffer, in), nullptr);
    EXPECT_STREQ(buffer, "a\n");
    ASSERT_NE(FileGets(buffer, sizeof buffer, in), nullptr);
    EXPECT_STREQ(buffer, "b\n");
    ASSERT_NE(FileGets(buffer, sizeof buffer, in), nullptr);
    EXPECT_STREQ(buffer, "c\n");
    EXPECT_EQ(FileGets(buffer, sizeof buffer, in), nullptr);
    std::fclose(in);
    EXPECT_EQ(FileOpen("absent.txt", "r"), nullptr);
}

// A file written again from its start keeps the space it held while it is
// written (giving it back and taking it again makes the program wait on some
// file systems), and ends where the new text ends.
TEST(StreamTest, ARewriteKeepsTheFilesSpaceAndEndsWithTheNewText) {
    TempFolder temp;
    WriteBytes("box7.txt", std::string(65536, 'x'));
    FILE* box = FileOpenRewrite("BOX7.TXT");
    ASSERT_NE(box, nullptr);
    struct stat info;
    ASSERT_EQ(::fstat(::fileno(box), &info), 0);
    EXPECT_GT(info.st_blocks, 0) << "the old file's space was given back";
    std::fputs("short\n", box);
    EXPECT_TRUE(FileCloseRewrite(box));
    EXPECT_EQ(ReadBytes("box7.txt"), "short\n");
    EXPECT_FALSE(fs::exists("BOX7.TXT"));

    // A missing file is made; a longer text written again over it.
    CStdioFile log;
    ASSERT_TRUE(log.OpenRewrite("log7.txt"));
    log.WriteString("a longer first text\n");
    log.Close();
    ASSERT_TRUE(log.OpenRewrite("LOG7.txt"));
    log.WriteString("b\n");
    log.Close();
    EXPECT_EQ(ReadBytes("log7.txt"), "b\n");
}

TEST(FolderTest, ListCopyCreate) {
    TempFolder temp;
    fs::create_directory("ZOD2000.LG");
    fs::create_directory("mine.lg");
    WriteBytes("file.lg", "not a folder");
    WriteBytes("other.txt", "x");

    auto entries = ListFolder("*.lg");
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].name, "ZOD2000.LG");
    EXPECT_TRUE(entries[0].isFolder);
    EXPECT_EQ(entries[1].name, "file.lg");
    EXPECT_FALSE(entries[1].isFolder);
    EXPECT_EQ(ListFolder("zod2000.lg\\*").size(), 0u);

    EXPECT_TRUE(IsFolder("zod2000.lg"));
    EXPECT_FALSE(IsFolder("other.txt"));
    EXPECT_TRUE(IsFile("OTHER.TXT"));

    EXPECT_TRUE(CopyFileTo("other.txt", "ZOD2000.LG\\copy.txt", true));
    EXPECT_FALSE(CopyFileTo("other.txt", "zod2000.lg\\COPY.TXT", true));
    EXPECT_EQ(ReadBytes("ZOD2000.LG/copy.txt"), "x");
    EXPECT_FALSE(CopyFileTo("missing.txt", "x.txt", false));

    EXPECT_TRUE(CreateFolder("New.lg"));
    EXPECT_FALSE(CreateFolder("NEW.LG"));
    EXPECT_TRUE(IsFolder("new.lg"));
}

// A folder made aside moves to its name whole, and never over anything of
// that name, an empty folder or a case-insensitive twin included; a tree is
// removed without following a link out of it, and a link is never taken for
// the folder it leads to.
TEST(FolderTest, AFolderMovesInWholeAndATreeGoesWithoutItsLinks) {
    TempFolder temp;
    fs::create_directories("aside/NEWS");
    WriteBytes("aside/a.dat", "a");
    WriteBytes("aside/NEWS/n.txt", "n");
    fs::create_directories("Empty.lg");
    fs::create_directories("TWIN.LG");
    for (const char* taken : {"Empty.lg", "twin.lg"}) {
        EXPECT_FALSE(MoveFolderInWhole("aside", taken)) << taken;
        EXPECT_EQ(ReadBytes("aside/NEWS/n.txt"), "n");
    }
    EXPECT_TRUE(fs::is_empty("Empty.lg"));
    EXPECT_TRUE(fs::is_empty("TWIN.LG"));
    ASSERT_TRUE(MoveFolderInWhole("aside", "Made.lg"));
    EXPECT_FALSE(fs::exists("aside"));
    EXPECT_EQ(ReadBytes("Made.lg/NEWS/n.txt"), "n");
    EXPECT_TRUE(IsFile("MADE.LG\\a.dat"));

    fs::create_directories("keep");
    WriteBytes("keep/k.dat", "k");
    fs::create_directories("tree/deep");
    WriteBytes("tree/deep/t.dat", "t");
    fs::create_directory_symlink(fs::absolute("keep"), "tree/deep/link");
    fs::create_symlink(fs::absolute("keep/k.dat"), "tree/file link");
    fs::create_directory_symlink(fs::absolute("keep"), "link to keep");
    EXPECT_FALSE(RemoveFolderTree("link to keep"));
    EXPECT_FALSE(RemoveFolderTree("keep/k.dat"));
    EXPECT_TRUE(RemoveFolderTree("tree"));
    EXPECT_FALSE(fs::exists("tree"));
    EXPECT_TRUE(fs::is_symlink("link to keep"));
    EXPECT_EQ(ReadBytes("keep/k.dat"), "k");
}
