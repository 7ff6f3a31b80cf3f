#pragma once

#include <cstdio>

#include "platform/text/CObject.h"
#include "platform/text/CString.h"

// Binary file with the semantics the record files rely on: a read returns what
// is there and leaves the rest of the buffer untouched; a seek past the end
// followed by a write fills the gap with zero bytes; modeCreate together with
// modeNoTruncate creates a missing file and keeps an existing one whole.
class CFile : public CObject {
public:
    enum OpenFlags : unsigned {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareDenyNone = 0x0040,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        typeBinary = 0x8000,
    };
    enum SeekPosition { begin = 0, current = 1, end = 2 };

    CFile() = default;
    ~CFile() override;
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    bool Open(const char* path, unsigned flags);
    bool IsOpen() const { return m_fd >= 0; }
    unsigned Read(void* buffer, unsigned count);
    bool Write(const void* buffer, unsigned count);
    long long Seek(long long offset, int from);
    void SeekToBegin() { Seek(0, begin); }
    long long SeekToEnd() { return Seek(0, end); }
    long long GetLength() const;
    void Close();

private:
    int m_fd = -1;
};

// Text file read line by line. ReadString drops the line end ("\n" or "\r\n").
class CStdioFile : public CObject {
public:
    CStdioFile() = default;
    ~CStdioFile() override;
    CStdioFile(const CStdioFile&) = delete;
    CStdioFile& operator=(const CStdioFile&) = delete;

    bool Open(const char* path, unsigned flags);
    // Opens for writing from the start, as FileOpenRewrite does; Close cuts
    // the file off at what was written.
    bool OpenRewrite(const char* path);
    bool IsOpen() const { return m_file != nullptr; }
    bool ReadString(CString& line);
    bool WriteString(const char* text);
    void Close();

private:
    FILE* m_file = nullptr;
    bool m_rewrite = false;
};

// C stream opened through the path resolver. Modes are the C library's, with
// the text marker "t" accepted and ignored: "a", "r", "rt", "w", "wt", "w+t", "r+".
FILE* FileOpen(const char* path, const char* mode);

// Opens a file for writing from its start, as mode "w" does, but over the
// space the file already holds: files written again with each game (the box
// scores and logs of a new season over last season's of the same number)
// would otherwise give back and take again every block of the file, which the
// file system may make the program wait for. FileCloseRewrite cuts the file
// off at what was written and closes it; false when a write failed, which
// the save layer is told of (ReportRewriteFailed, FileHooks.h).
FILE* FileOpenRewrite(const char* path);
bool FileCloseRewrite(FILE* file);

// fgets that reads a "\r\n" line end as "\n", so files written with CRLF read
// exactly like files written with LF.
char* FileGets(char* buffer, int size, FILE* file);
