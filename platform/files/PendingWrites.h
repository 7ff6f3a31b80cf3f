#pragma once

#include <algorithm>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

#include "platform/files/BlockPool.h"

// Internal to the save layer (platform/files): nothing outside it includes
// this.
//
// The writes an open save unit keeps for a large file (the player file) until
// they are in place: their places and bytes, found by stretch of the file.
// Owns the tables and the blocks their bytes lie in (from BlockPool.h); not
// which file they belong to, the journal's share of them, nor how they are
// put in place.

namespace saving {

// Writes not yet made in place, by 4 KB stretch of the file, in file order
// within each stretch, none overlapping another. A day's save makes thousands
// of small writes to the player file: finding a write's neighbours takes one
// look-up of its stretch and a few steps in memory that lies together, where
// an ordered tree of a season's writes missed the cache at every node. Their
// bytes lie one after another in blocks instead of in an allocation each,
// and a unit's tables serve the next unit (see ForgetUnitFiles).
class CPendingWrites {
public:
    struct Entry {
        long long start;
        unsigned char* bytes;
        size_t size;
        long long End() const { return start + static_cast<long long>(size); }
    };

    CPendingWrites() = default;
    CPendingWrites(CPendingWrites&& other) noexcept { *this = std::move(other); }
    CPendingWrites& operator=(CPendingWrites&& other) noexcept {
        if (this == &other) return *this;
        clear();
        m_near = std::move(other.m_near);
        m_far = std::move(other.m_far);
        m_entries = other.m_entries;
        m_blocks = std::move(other.m_blocks);
        m_used = other.m_used;
        other.m_near.clear();
        other.m_far.clear();
        other.m_entries = 0;
        other.m_blocks.clear();
        other.m_used = kBlockBytes;
        return *this;
    }
    CPendingWrites(const CPendingWrites&) = delete;
    CPendingWrites& operator=(const CPendingWrites&) = delete;
    ~CPendingWrites() { clear(); }

    bool empty() const { return m_entries == 0; }
    void clear() {
        for (std::vector<Entry>& entries : m_near) entries.clear();
        m_far.clear();
        m_entries = 0;
        for (unsigned char* block : m_blocks) GiveBlockBack(block);
        m_blocks.clear();
        m_used = kBlockBytes;
    }

    // A write across stretches is kept as one piece in each.
    void Add(long long offset, const unsigned char* bytes, long long size) {
        while (size > 0) {
            const long long stretch = offset >> kShift;
            const long long piece = std::min(size, ((stretch + 1) << kShift) - offset);
            AddInStretch(Stretch(stretch), offset, bytes, piece);
            offset += piece;
            bytes += piece;
            size -= piece;
        }
    }

    // f(start, bytes, size) for each kept write that overlaps [from, to), in
    // file order.
    template <class F>
    void ForEachIn(long long from, long long to, F f) const {
        if (from >= to) return;
        for (long long stretch = from >> kShift; stretch <= (to - 1) >> kShift; ++stretch) {
            const std::vector<Entry>* entries = Find(stretch);
            if (!entries) continue;
            for (const Entry& e : *entries)
                if (e.start < to && e.End() > from) f(e.start, e.bytes, e.size);
        }
    }

    // Whether a kept write overlaps [from, to).
    bool AnyIn(long long from, long long to) const {
        bool any = false;
        ForEachIn(from, to, [&](long long, const unsigned char*, size_t) { any = true; });
        return any;
    }

    // Asks the memory for the writes kept around offset, which the caller
    // will look at soon.
    void Prefetch(long long offset) const {
        const std::vector<Entry>* entries = Find(offset >> kShift);
        if (entries && !entries->empty()) {
            __builtin_prefetch(entries->data());
            __builtin_prefetch(entries->front().bytes);
        }
    }

    // f(start, bytes, size) for every kept write, in no particular order.
    template <class F>
    void ForEach(F f) const {
        for (const std::vector<Entry>& entries : m_near)
            for (const Entry& e : entries) f(e.start, e.bytes, e.size);
        for (const auto& [stretch, entries] : m_far)
            for (const Entry& e : entries) f(e.start, e.bytes, e.size);
    }

private:
    static constexpr int kShift = 12;
    static_assert((size_t(1) << kShift) <= kBlockBytes, "a stretch's write fits in a block");
    // Stretches below this are found by their number in a table (for the
    // player file, six thousand of them); the rest, which only a damaged
    // record number would reach, by a search.
    static constexpr long long kNear = 1 << 15;

    std::vector<Entry>& Stretch(long long stretch) {
        if (stretch >= kNear) return m_far[stretch];
        if (stretch >= static_cast<long long>(m_near.size())) m_near.resize(static_cast<size_t>(stretch) + 1);
        return m_near[static_cast<size_t>(stretch)];
    }

    const std::vector<Entry>* Find(long long stretch) const {
        if (stretch < kNear) return stretch < static_cast<long long>(m_near.size()) ? &m_near[static_cast<size_t>(stretch)] : nullptr;
        auto found = m_far.find(stretch);
        return found == m_far.end() ? nullptr : &found->second;
    }

    // Room for size bytes (no more than a stretch holds).
    unsigned char* Take(size_t size) {
        if (m_blocks.empty() || kBlockBytes - m_used < size) {
            m_blocks.push_back(TakeBlock());
            m_used = 0;
        }
        unsigned char* at = m_blocks.back() + m_used;
        m_used += size;
        return at;
    }

    void AddInStretch(std::vector<Entry>& entries, long long offset, const unsigned char* bytes, long long size);

    std::vector<std::vector<Entry>> m_near;
    std::map<long long, std::vector<Entry>> m_far;
    size_t m_entries = 0;
    std::vector<unsigned char*> m_blocks;
    size_t m_used = kBlockBytes;  // of the last block
};

}  // namespace saving
