#pragma once

#include <cstddef>
#include <vector>

#include "platform/text/CObject.h"

// Array of object pointers. It never deletes what it points to: owners free
// their elements themselves (see CObjectArray::DeleteAll).
class CObArray : public CObject {
public:
    int GetSize() const { return static_cast<int>(m_items.size()); }
    int GetUpperBound() const { return GetSize() - 1; }
    bool IsEmpty() const { return m_items.empty(); }
    // Null outside the array. Inline: games look players up all the time.
    CObject* GetAt(int index) const {
        return static_cast<unsigned>(index) < m_items.size() ? m_items[static_cast<std::size_t>(index)] : nullptr;
    }
    void SetAt(int index, CObject* item);
    CObject*& ElementAt(int index) { return m_items.at(index); }
    CObject* operator[](int index) const { return GetAt(index); }
    int Add(CObject* item);
    void SetSize(int size);
    void RemoveAll() { m_items.clear(); }
    void RemoveAt(int index, int count = 1);
    void InsertAt(int index, CObject* item, int count = 1);

private:
    std::vector<CObject*> m_items;
};
