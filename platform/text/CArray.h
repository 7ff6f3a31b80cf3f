/*
 * Wraps a std::vector behind int indexes and sizes. Element access is checked and throws
 * std::out_of_range for a bad index, a negative one included, while the calls that resize, remove
 * or insert adjust or ignore bad arguments.
 */
#pragma once

#include <vector>

#include "platform/text/CObject.h"

// Typed value array (game notes, box-score lines and the like).
template <typename T>
class CArray : public CObject {
public:
    int GetSize() const { return static_cast<int>(m_items.size()); }
    // An empty array gives -1.
    int GetUpperBound() const { return GetSize() - 1; }
    bool IsEmpty() const { return m_items.empty(); }
    const T& GetAt(int index) const { return m_items.at(index); }
    T& ElementAt(int index) { return m_items.at(index); }
    void SetAt(int index, const T& value) { m_items.at(index) = value; }
    const T& operator[](int index) const { return m_items.at(index); }
    T& operator[](int index) { return m_items.at(index); }
    int Add(const T& value) { m_items.push_back(value); return GetSize() - 1; }
    void SetSize(int size) { m_items.resize(size < 0 ? 0 : size); }
    void RemoveAll() { m_items.clear(); }
    void RemoveAt(int index, int count = 1) {
        if (index < 0 || index >= GetSize() || count <= 0) return;
        // The end is cut to the size: with 5 items, index 3 and count 10 remove the last two.
        int last = index + count > GetSize() ? GetSize() : index + count;
        m_items.erase(m_items.begin() + index, m_items.begin() + last);
    }
    void InsertAt(int index, const T& value, int count = 1) {
        if (count <= 0) return;
        if (index < 0) index = 0;
        // An index past the end first fills the gap with default values: inserting one at 5 into 2
        // items gives 6.
        if (index > GetSize()) m_items.resize(index);
        m_items.insert(m_items.begin() + index, count, value);
    }

private:
    std::vector<T> m_items;
};
