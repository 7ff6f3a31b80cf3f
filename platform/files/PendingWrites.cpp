#include "platform/files/PendingWrites.h"

namespace saving {

void CPendingWrites::AddInStretch(std::vector<Entry>& entries, long long offset, const unsigned char* bytes,
                                  long long size) {
    // The first write that ends at or after offset: the new bytes join it
    // and every later one they overlap or touch. The newest bytes win.
    size_t first = 0;
    while (first < entries.size() && entries[first].End() < offset) ++first;
    size_t last = first;
    long long start = offset, end = offset + size;
    for (; last < entries.size() && entries[last].start <= offset + size; ++last) {
        start = std::min(start, entries[last].start);
        end = std::max(end, entries[last].End());
    }
    if (last == first) {
        unsigned char* at = Take(static_cast<size_t>(size));
        std::memcpy(at, bytes, static_cast<size_t>(size));
        entries.insert(entries.begin() + static_cast<long>(first), Entry{offset, at, static_cast<size_t>(size)});
        ++m_entries;
        return;
    }
    Entry& into = entries[first];
    if (last == first + 1 && into.start == start && into.End() == end) {
        // Most often a record's block saved again: over the bytes it has.
        std::memcpy(into.bytes + (offset - start), bytes, static_cast<size_t>(size));
        return;
    }
    // The joined writes move to new room, which holds them all; the room
    // they leave is taken back when the unit's writes are in place.
    unsigned char* at = Take(static_cast<size_t>(end - start));
    for (size_t k = first; k < last; ++k) std::memcpy(at + (entries[k].start - start), entries[k].bytes, entries[k].size);
    std::memcpy(at + (offset - start), bytes, static_cast<size_t>(size));
    into = Entry{start, at, static_cast<size_t>(end - start)};
    entries.erase(entries.begin() + static_cast<long>(first) + 1, entries.begin() + static_cast<long>(last));
    m_entries -= last - first - 1;
}

}  // namespace saving
