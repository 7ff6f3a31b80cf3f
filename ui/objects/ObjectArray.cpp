/*
 * Deletes the objects before RemoveAll, which drops only their pointers.
 */
#include "ui/objects/ObjectArray.h"

void CObjectArray::DeleteAll() {
    for (int i = 0; i < GetSize(); ++i) {
        delete GetAt(i);
    }
    RemoveAll();
}
