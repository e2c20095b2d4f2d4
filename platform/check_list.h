// The check-list box: items addressed by a 0-based index, each with a text, an item data integer and a check
// state; an added item starts unchecked.
#pragma once

#include "platform/value.h"

void ListClear(const char* list);
// Appends an item; its index, or -1 when the list refuses it.
int ListAddItem(const char* list, const char* text, int itemData);
// False, and no change, for an index outside 0 to count - 1.
bool ListSetChecked(const char* list, int index, bool checked);
int ListItemCount(const char* list);
bool ListIsChecked(const char* list, int index);
// No text outside 0 to count - 1, and for an empty item.
Text ListItemText(const char* list, int index);
