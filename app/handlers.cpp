/*
 * Pairs the name of each event handler with its function, so a window description can refer to
 * handlers by name.
 */
#include "app/handlers.h"

const HandlerEntry kHandlers[] = {
    {"OnMainWindowCreated", OnMainWindowCreated}, {"OnChineseClicked", OnChineseClicked},
    {"OnEnglishClicked", OnEnglishClicked},       {"OnSizeItemChosen", OnSizeItemChosen},
    {"OnSizeTextEdited", OnSizeTextEdited},       {"OnPreviewClicked", OnPreviewClicked},
};
const int kHandlerCount = static_cast<int>(sizeof kHandlers / sizeof kHandlers[0]);
