#pragma once

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <type_traits>
#include <vector>

// Stored records are described once, by a Layout(visitor) member that names
// every field with its byte offset:
//
//     template <class V> void Layout(V& v) {
//         v.Field(0, m_id);              // int32_t at offset 0
//         v.Text(4, m_lastName, 15);     // fixed-length text field
//         v.Block(40, m_season);         // a sub-record with its own Layout
//     }
//
// The same table reads (CRecordDecoder), writes (CRecordEncoder) and lists
// (CRecordLayoutLister) the record, little-endian, doubles as IEEE 754, so the
// byte layout never depends on how the compiler places a struct's members.
// Bytes that no field names are kept as they were in the buffer.

class CRecordEncoder {
public:
    CRecordEncoder(unsigned char* buffer, int size) : m_buffer(buffer), m_size(size) {}

    void Field(int offset, const int8_t& v) { Put(offset, static_cast<uint64_t>(static_cast<uint8_t>(v)), 1); }
    void Field(int offset, const uint8_t& v) { Put(offset, v, 1); }
    void Field(int offset, const char& v) { Put(offset, static_cast<uint8_t>(v), 1); }
    void Field(int offset, const int16_t& v) { Put(offset, static_cast<uint16_t>(v), 2); }
    void Field(int offset, const uint16_t& v) { Put(offset, v, 2); }
    void Field(int offset, const int32_t& v) { Put(offset, static_cast<uint32_t>(v), 4); }
    void Field(int offset, const uint32_t& v) { Put(offset, v, 4); }
    void Field(int offset, const double& v) {
        uint64_t bits;
        std::memcpy(&bits, &v, 8);
        Put(offset, bits, 8);
    }
    void Text(int offset, const char* text, int size) {
        Check(offset, size);
        std::memcpy(m_buffer + offset, text, size);
    }
    void Raw(int offset, const void* data, int size) { Text(offset, static_cast<const char*>(data), size); }
    template <class T>
    void Block(int offset, const T& block) {
        CRecordEncoder inner(m_buffer + offset, m_size - offset);
        const_cast<T&>(block).Layout(inner);
    }
    template <class T, size_t N>
    void Array(int offset, int stride, T (&items)[N]) {
        for (size_t i = 0; i < N; ++i) Element(offset + static_cast<int>(i) * stride, items[i]);
    }

private:
    template <class T>
    void Element(int offset, const T& item) {
        if constexpr (std::is_arithmetic_v<T>) Field(offset, item);
        else Block(offset, item);
    }
    void Check(int offset, int width) const {
        if (offset < 0 || width < 0 || offset + width > m_size) std::abort();  // a layout table is wrong
    }
    void Put(int offset, uint64_t value, int width) {
        Check(offset, width);
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(m_buffer + offset, &value, static_cast<size_t>(width));  // the low bytes, in file order
        } else {
            for (int i = 0; i < width; ++i) m_buffer[offset + i] = static_cast<unsigned char>(value >> (8 * i));
        }
    }
    unsigned char* m_buffer;
    int m_size;
};

class CRecordDecoder {
public:
    CRecordDecoder(const unsigned char* buffer, int size) : m_buffer(buffer), m_size(size) {}

    void Field(int offset, int8_t& v) { v = static_cast<int8_t>(Get(offset, 1)); }
    void Field(int offset, uint8_t& v) { v = static_cast<uint8_t>(Get(offset, 1)); }
    void Field(int offset, char& v) { v = static_cast<char>(Get(offset, 1)); }
    void Field(int offset, int16_t& v) { v = static_cast<int16_t>(Get(offset, 2)); }
    void Field(int offset, uint16_t& v) { v = static_cast<uint16_t>(Get(offset, 2)); }
    void Field(int offset, int32_t& v) { v = static_cast<int32_t>(Get(offset, 4)); }
    void Field(int offset, uint32_t& v) { v = static_cast<uint32_t>(Get(offset, 4)); }
    void Field(int offset, double& v) {
        uint64_t bits = Get(offset, 8);
        std::memcpy(&v, &bits, 8);
    }
    void Text(int offset, char* text, int size) {
        Check(offset, size);
        std::memcpy(text, m_buffer + offset, size);
    }
    void Raw(int offset, void* data, int size) { Text(offset, static_cast<char*>(data), size); }
    template <class T>
    void Block(int offset, T& block) {
        CRecordDecoder inner(m_buffer + offset, m_size - offset);
        block.Layout(inner);
    }
    template <class T, size_t N>
    void Array(int offset, int stride, T (&items)[N]) {
        for (size_t i = 0; i < N; ++i) Element(offset + static_cast<int>(i) * stride, items[i]);
    }

private:
    template <class T>
    void Element(int offset, T& item) {
        if constexpr (std::is_arithmetic_v<T>) Field(offset, item);
        else Block(offset, item);
    }
    void Check(int offset, int width) const {
        if (offset < 0 || width < 0 || offset + width > m_size) std::abort();
    }
    uint64_t Get(int offset, int width) const {
        Check(offset, width);
        uint64_t value = 0;
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(&value, m_buffer + offset, static_cast<size_t>(width));
        } else {
            for (int i = 0; i < width; ++i) value |= static_cast<uint64_t>(m_buffer[offset + i]) << (8 * i);
        }
        return value;
    }
    const unsigned char* m_buffer;
    int m_size;
};

// Walks the nested blocks and arrays of a record for a visitor that sees
// each field with its offset from the start of the outermost record (m_base
// plus the field's own offset).
template <class Self>
class CRecordWalker {
public:
    template <class T>
    void Block(int offset, const T& block) {
        const int saved = m_base;
        m_base += offset;
        const_cast<T&>(block).Layout(static_cast<Self&>(*this));
        m_base = saved;
    }
    template <class T, size_t N>
    void Array(int offset, int stride, T (&items)[N]) {
        Self& self = static_cast<Self&>(*this);
        for (size_t i = 0; i < N; ++i) {
            if constexpr (std::is_arithmetic_v<T>) self.Field(offset + static_cast<int>(i) * stride, items[i]);
            else Block(offset + static_cast<int>(i) * stride, items[i]);
        }
    }

protected:
    int m_base = 0;
};

// Lists every field as (offset, width) from the start of the outermost record,
// for tests that pin the layout: no two fields overlap and none passes the end.
class CRecordLayoutLister : public CRecordWalker<CRecordLayoutLister> {
public:
    struct Entry {
        int offset;
        int width;
    };
    std::vector<Entry> entries;

    template <class T>
    void Field(int offset, const T&) { entries.push_back({m_base + offset, static_cast<int>(sizeof(T))}); }
    void Text(int offset, const char*, int size) { entries.push_back({m_base + offset, size}); }
    void Raw(int offset, const void*, int size) { entries.push_back({m_base + offset, size}); }
};

// On a little-endian machine every field is stored as the very bytes the
// object holds it in, so a record can be copied in stretches: each stretch is
// a run of fields that follow one another both in the object and in the
// record. The stretches are listed once per type, from the layout table, in
// the table's order (a field named twice is copied twice, the later copy
// winning as it does field by field).
struct CRecordStretch {
    int object;  // from the start of the object
    int record;  // from the start of the record
    int size;
};

class CRecordStretchLister : public CRecordWalker<CRecordStretchLister> {
public:
    CRecordStretchLister(const void* object, size_t objectSize)
        : m_object(static_cast<const unsigned char*>(object)), m_objectSize(objectSize) {}

    std::vector<CRecordStretch> stretches;
    // False when a field is not a member of the object (a value computed in
    // the table): such a record is copied field by field.
    bool sound = true;

    template <class T>
    void Field(int offset, const T& v) { Add(&v, offset, static_cast<int>(sizeof(T))); }
    void Text(int offset, const char* text, int size) { Add(text, offset, size); }
    void Raw(int offset, const void* data, int size) { Add(data, offset, size); }
    // Past the last byte any stretch fills.
    int RecordEnd() const { return m_end; }

private:
    void Add(const void* field, int offset, int size) {
        const auto* at = static_cast<const unsigned char*>(field);
        const int record = m_base + offset;
        if (size < 0 || record < 0 || at < m_object || at + size > m_object + m_objectSize) {
            sound = false;
            return;
        }
        const int object = static_cast<int>(at - m_object);
        if (record + size > m_end) m_end = record + size;
        if (!stretches.empty()) {
            CRecordStretch& last = stretches.back();
            if (last.object + last.size == object && last.record + last.size == record) {
                last.size += size;
                return;
            }
        }
        stretches.push_back({object, record, size});
    }
    const unsigned char* m_object;
    size_t m_objectSize;
    int m_end = 0;
};

// The stretches of type T, listed from the first object seen (every object of
// the type has its members at the same places), or null when the record must
// go field by field.
template <class T>
const CRecordStretchLister* RecordStretches(const T& record) {
    if constexpr (std::endian::native != std::endian::little) {
        return nullptr;
    } else {
        static const CRecordStretchLister lister = [&record] {
            CRecordStretchLister made(&record, sizeof(T));
            const_cast<T&>(record).Layout(made);
            return made;
        }();
        return lister.sound ? &lister : nullptr;
    }
}

// Whole-record helpers. A reader that may get fewer bytes than a record (a
// read past the end of its file) encodes the object first, reads over that
// buffer and decodes it, so missing bytes keep the object's values.
template <class T>
void EncodeRecordInto(const T& record, unsigned char* bytes, int size) {
    const CRecordStretchLister* copy = RecordStretches(record);
    if (copy && copy->RecordEnd() <= size) {
        const auto* object = reinterpret_cast<const unsigned char*>(&record);
        for (const CRecordStretch& s : copy->stretches)
            std::memcpy(bytes + s.record, object + s.object, static_cast<size_t>(s.size));
        return;
    }
    CRecordEncoder encoder(bytes, size);
    const_cast<T&>(record).Layout(encoder);
}

template <class T>
std::vector<unsigned char> EncodeRecord(const T& record, int size) {
    std::vector<unsigned char> bytes(size, 0);
    EncodeRecordInto(record, bytes.data(), size);
    return bytes;
}

template <class T>
void DecodeRecord(T& record, const unsigned char* bytes, int size) {
    const CRecordStretchLister* copy = RecordStretches(record);
    if (copy && copy->RecordEnd() <= size) {
        auto* object = reinterpret_cast<unsigned char*>(&record);
        for (const CRecordStretch& s : copy->stretches)
            std::memcpy(object + s.object, bytes + s.record, static_cast<size_t>(s.size));
        return;
    }
    CRecordDecoder decoder(bytes, size);
    record.Layout(decoder);
}
