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

// Lists every field as (offset, width) from the start of the outermost record,
// for tests that pin the layout: no two fields overlap and none passes the end.
class CRecordLayoutLister {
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
    template <class T>
    void Block(int offset, const T& block) {
        int saved = m_base;
        m_base += offset;
        const_cast<T&>(block).Layout(*this);
        m_base = saved;
    }
    template <class T, size_t N>
    void Array(int offset, int stride, T (&items)[N]) {
        for (size_t i = 0; i < N; ++i) {
            if constexpr (std::is_arithmetic_v<T>) Field(offset + static_cast<int>(i) * stride, items[i]);
            else Block(offset + static_cast<int>(i) * stride, items[i]);
        }
    }

private:
    int m_base = 0;
};

// Whole-record helpers. A reader that may get fewer bytes than a record (a
// read past the end of its file) encodes the object first, reads over that
// buffer and decodes it, so missing bytes keep the object's values.
template <class T>
std::vector<unsigned char> EncodeRecord(const T& record, int size) {
    std::vector<unsigned char> bytes(size, 0);
    CRecordEncoder encoder(bytes.data(), size);
    const_cast<T&>(record).Layout(encoder);
    return bytes;
}

template <class T>
void DecodeRecord(T& record, const unsigned char* bytes, int size) {
    CRecordDecoder decoder(bytes, size);
    record.Layout(decoder);
}
