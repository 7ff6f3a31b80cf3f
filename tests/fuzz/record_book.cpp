// records.dat.
#include "records/RecordBook.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzLeague();
    WriteFuzzFile("F.LG/records.dat", data, size);
    CRecordBook book;
    book.Load();
    return 0;
}
