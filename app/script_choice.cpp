/*
 * Refills the font list when a script is chosen, in each case replacing the old items.
 */
#include "app/handlers.h"

void OnChineseClicked() { FillFontList(true); }

void OnEnglishClicked() { FillFontList(false); }
