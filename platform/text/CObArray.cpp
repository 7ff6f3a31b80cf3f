/*
 * Edits a vector of raw pointers, dropping or clamping out-of-range indexes instead of failing.
 */
#include "platform/text/CObArray.h"

void CObArray::SetAt(int index, CObject* item) {
    if (index >= 0 && index < GetSize()) m_items[index] = item;
}

int CObArray::Add(CObject* item) {
    m_items.push_back(item);
    return GetSize() - 1;
}

void CObArray::SetSize(int size) { m_items.resize(size < 0 ? 0 : size, nullptr); }

void CObArray::RemoveAt(int index, int count) {
    if (index < 0 || index >= GetSize() || count <= 0) return;
    // A range that runs past the end is cut there.
    int last = index + count > GetSize() ? GetSize() : index + count;
    m_items.erase(m_items.begin() + index, m_items.begin() + last);
}

void CObArray::InsertAt(int index, CObject* item, int count) {
    if (count <= 0) return;
    if (index < 0) index = 0;
    // Pads the gap with nulls: inserting one item at 5 into 3 elements gives size 6.
    if (index > GetSize()) m_items.resize(index, nullptr);
    m_items.insert(m_items.begin() + index, count, item);
}
