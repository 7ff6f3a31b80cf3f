#pragma once

#include "platform/text/CObArray.h"

// Comparator of the system's sorts: -1 when the first object goes first, else 0.
using ObjectComparator = int (*)(CObject* first, CObject* second);

// The system's array of objects. Freeing the array frees only its pointer
// table; a holder that owns its elements calls DeleteAll first.
class CObjectArray : public CObArray {
public:
    // Deletes every non-null element, then empties the array.
    void DeleteAll();
    CObject* GetObjectAt(int index) const { return GetAt(index); }
    // Shell sort with the gaps ..., 40, 13, 4, 1; not stable. The later
    // element is always the comparator's first argument.
    void Sort(ObjectComparator comparator) { ShellSort(comparator); }

protected:
    template <class Less>
    void ShellSort(Less less) {
        const int n = GetSize();
        if (n < 2) return;
        // The elements sit in one block; walking it directly spares the
        // checked accessor at every step. Each element is carried down its
        // chain of gaps and set once where it stops, which leaves every
        // element where the exchange of neighbours would have left it.
        CObject** items = &ElementAt(0);
        int h = 1;
        while (h <= n) h = 3 * h + 1;
        while (h > 2) {
            h /= 3;
            for (int i = h; i < n; ++i) {
                CObject* moving = items[i];
                int j = i - h;
                for (; j >= 0 && less(moving, items[j]) < 0; j -= h) items[j + h] = items[j];
                items[j + h] = moving;
            }
        }
    }
};

// A typed form: the same array, handing out elements as T.
template <class T>
class CTypedObjectArray : public CObjectArray {
public:
    using Comparator = int (*)(T* first, T* second);

    T* GetAt(int index) const { return static_cast<T*>(CObjectArray::GetAt(index)); }
    T* GetObjectAt(int index) const { return GetAt(index); }
    T* operator[](int index) const { return GetAt(index); }
    int Add(T* item) { return CObjectArray::Add(item); }
    void SetAt(int index, T* item) { CObjectArray::SetAt(index, item); }
    void InsertAt(int index, T* item, int count = 1) { CObjectArray::InsertAt(index, item, count); }
    void Sort(Comparator comparator) {
        ShellSort([comparator](CObject* a, CObject* b) { return comparator(static_cast<T*>(a), static_cast<T*>(b)); });
    }
};
