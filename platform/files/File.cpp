#include "platform/files/File.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "platform/files/FileHooks.h"
#include "platform/files/Path.h"

CFile::~CFile() { Close(); }

bool CFile::Open(const char* path, unsigned flags) {
    Close();
    int access = O_RDONLY;
    if (flags & modeReadWrite) access = O_RDWR;
    else if (flags & modeWrite) access = O_WRONLY;
    if (flags & modeCreate) {
        access |= O_CREAT;
        if (!(flags & modeNoTruncate)) access |= O_TRUNC;
    }
    NoticeFileOpen(path);
    bool missing = false;
    const bool writing = (flags & (modeWrite | modeReadWrite | modeCreate)) != 0;
    std::string real = writing ? ResolvePath(path, &missing) : ResolvePath(path);
    m_fd = ::open(real.c_str(), access | O_CLOEXEC, 0644);
    if (m_fd >= 0 && missing && (flags & modeCreate)) NoteCreated(real);
    return m_fd >= 0;
}

unsigned CFile::Read(void* buffer, unsigned count) {
    if (m_fd < 0) return 0;
    unsigned done = 0;
    char* out = static_cast<char*>(buffer);
    while (done < count) {
        ssize_t n = ::read(m_fd, out + done, count - done);
        if (n <= 0) break;
        done += static_cast<unsigned>(n);
    }
    return done;
}

bool CFile::Write(const void* buffer, unsigned count) {
    if (m_fd < 0) return false;
    unsigned done = 0;
    const char* in = static_cast<const char*>(buffer);
    while (done < count) {
        ssize_t n = ::write(m_fd, in + done, count - done);
        if (n <= 0) return false;
        done += static_cast<unsigned>(n);
    }
    return true;
}

long long CFile::Seek(long long offset, int from) {
    if (m_fd < 0) return -1;
    int whence = from == current ? SEEK_CUR : (from == end ? SEEK_END : SEEK_SET);
    return ::lseek(m_fd, offset, whence);
}

long long CFile::GetLength() const {
    if (m_fd < 0) return 0;
    off_t here = ::lseek(m_fd, 0, SEEK_CUR);
    off_t length = ::lseek(m_fd, 0, SEEK_END);
    ::lseek(m_fd, here, SEEK_SET);
    return length;
}

void CFile::Close() {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
}

CStdioFile::~CStdioFile() { Close(); }

bool CStdioFile::Open(const char* path, unsigned flags) {
    Close();
    const char* mode = "r";
    if (flags & CFile::modeReadWrite) mode = (flags & CFile::modeCreate) && !(flags & CFile::modeNoTruncate) ? "w+" : "r+";
    else if (flags & CFile::modeWrite) mode = (flags & CFile::modeNoTruncate) ? "a" : "w";
    m_file = FileOpen(path, mode);
    return m_file != nullptr;
}

bool CStdioFile::OpenRewrite(const char* path) {
    Close();
    m_file = FileOpenRewrite(path);
    m_rewrite = m_file != nullptr;
    return m_file != nullptr;
}

bool CStdioFile::ReadString(CString& line) {
    line.Empty();
    if (!m_file) return false;
    std::string text;
    int c;
    bool any = false;
    while ((c = std::fgetc(m_file)) != EOF) {
        any = true;
        if (c == '\n') break;
        text += static_cast<char>(c);
    }
    if (!text.empty() && text.back() == '\r') text.pop_back();
    line = CString(std::move(text));
    return any;
}

bool CStdioFile::WriteString(const char* text) {
    return m_file && text && std::fputs(text, m_file) >= 0;
}

void CStdioFile::Close() {
    if (m_file && m_rewrite) FileCloseRewrite(m_file);
    else if (m_file) std::fclose(m_file);
    m_file = nullptr;
    m_rewrite = false;
}

namespace {

// Opens path as fopen does with mode, but only when it exists: null when it
// does not, or when mode is one this does not know. A file opened to be
// changed is asked about once it is found, before anything of it changes:
// refused is null as well, and *refused says so.
FILE* OpenExisting(const std::string& path, const std::string& mode, bool* refused) {
    const bool update = mode.find('+') != std::string::npos;
    int access = 0;
    switch (mode[0]) {
    case 'r': access = update ? O_RDWR : O_RDONLY; break;
    case 'w': access = update ? O_RDWR : O_WRONLY; break;
    case 'a': access = (update ? O_RDWR : O_WRONLY) | O_APPEND; break;
    default: return nullptr;
    }
    if (mode.find_first_not_of("b+", 1) != std::string::npos) return nullptr;
    const bool changing = mode[0] != 'r' || update;
    // Found without emptying it, so that a "w" open refused changes nothing.
    const int fd = ::open(path.c_str(), access | O_CLOEXEC);
    if (fd < 0) return nullptr;
    if (changing && !MayChangeFile(path, "written")) {
        ::close(fd);
        *refused = true;
        return nullptr;
    }
    if (mode[0] == 'w' && ::ftruncate(fd, 0) != 0) {
        ::close(fd);
        return nullptr;
    }
    FILE* file = ::fdopen(fd, mode.c_str());
    if (!file) ::close(fd);
    return file;
}

}  // namespace

FILE* FileOpen(const char* path, const char* mode) {
    std::string cleanMode;
    for (const char* p = mode; p && *p; ++p) {
        if (*p != 't') cleanMode += *p;
    }
    if (cleanMode.empty()) return nullptr;
    NoticeFileOpen(path);
    // A file the program spells as it is (a news file a line is added to, a
    // log read again) opens at once: the resolver would look at it first
    // only to find it there. Anything else goes through the resolver.
    const bool reading = cleanMode[0] == 'r' && cleanMode.find('+') == std::string::npos;
    const std::string spelled = SpelledPath(path);
    bool refused = false;
    if (FILE* file = OpenExisting(spelled, cleanMode, &refused)) return file;
    if (refused) return nullptr;
    bool missing = false;
    std::string real = reading ? ResolvePath(path) : ResolvePath(path, &missing);
    FILE* file = std::fopen(real.c_str(), cleanMode.c_str());
    if (file && missing && cleanMode[0] != 'r') NoteCreated(real);
    return file;
}

namespace {

// A stream FileOpenRewrite opened: whether it made its file, when nothing
// lies past what it writes and there is nothing to cut, and its buffer, which
// holds a box score or a log whole: one call writes it, and the stream does
// not ask the system what size of buffer suits the file.
struct RewriteStream {
    FILE* file;
    bool made;
    std::unique_ptr<char[]> buffer;
    std::string path;  // as the caller named it
};
const size_t kRewriteBuffer = 32 << 10;

std::vector<RewriteStream>& RewriteStreams() {
    static std::vector<RewriteStream> streams;
    return streams;
}

}  // namespace

FILE* FileOpenRewrite(const char* path) {
    NoticeFileOpen(path);
    bool missing = false;
    std::string real;
    // A page its save has just cleared the place of is made there at once;
    // one it could not clear (a page it could not move aside) is not
    // touched.
    if (FreeRewritePlace(path, real)) {
        missing = !real.empty() && MayChangeFile(real, "written");
        if (!missing) return nullptr;
    } else {
        real = ResolvePath(path, &missing);
    }
    // A file that was missing is made here, unless another took its name
    // meanwhile: then it is written over as any other.
    int fd = missing ? ::open(real.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644) : -1;
    const bool made = fd >= 0;
    if (!made) fd = ::open(real.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return nullptr;
    if (missing) NoteCreated(real);
    FILE* file = ::fdopen(fd, "w");  // fdopen keeps what the file holds
    if (!file) {
        ::close(fd);
        return nullptr;
    }
    // The stream writes the buffer before it reads it: it is not cleared.
    RewriteStream stream{file, made, std::make_unique_for_overwrite<char[]>(kRewriteBuffer), path};
    std::setvbuf(file, stream.buffer.get(), _IOFBF, kRewriteBuffer);
    RewriteStreams().push_back(std::move(stream));
    return file;
}

bool FileCloseRewrite(FILE* file) {
    if (!file) return false;
    // A write that failed before (a log longer than the buffer) leaves its
    // mark on the stream.
    bool ok = std::fflush(file) == 0 && !std::ferror(file);
    auto& streams = RewriteStreams();
    auto found = std::find_if(streams.begin(), streams.end(), [&](const RewriteStream& s) { return s.file == file; });
    if (found == streams.end() || !found->made) {
        const off_t end = ::ftello(file);
        ok = end >= 0 && ::ftruncate(::fileno(file), end) == 0 && ok;
    }
    ok = std::fclose(file) == 0 && ok;
    // A box score or log a save noted: its work is not whole.
    if (!ok && found != streams.end()) ReportRewriteFailed(found->path.c_str());
    // The buffer goes with the stream, not before.
    if (found != streams.end()) streams.erase(found);
    return ok;
}

char* FileGets(char* buffer, int size, FILE* file) {
    if (!file || size <= 0) return nullptr;
    char* result = std::fgets(buffer, size, file);
    if (!result) return nullptr;
    size_t length = std::strlen(buffer);
    if (length >= 2 && buffer[length - 2] == '\r' && buffer[length - 1] == '\n') {
        buffer[length - 2] = '\n';
        buffer[length - 1] = '\0';
    } else if (length >= 1 && buffer[length - 1] == '\r' && static_cast<int>(length) == size - 1) {
        // The buffer filled up right after a "\r": its "\n" may be next.
        int c = std::fgetc(file);
        if (c == '\n') buffer[length - 1] = '\n';
        else if (c != EOF) std::ungetc(c, file);
    }
    return result;
}
