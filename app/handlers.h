// The program's event handlers and routines, and the table by which the window description names the handlers.
#pragma once

#include "platform/description.h"
#include "platform/value.h"

void OnMainWindowCreated();
void OnChineseClicked();
void OnEnglishClicked();
void OnSizeItemChosen();
void OnSizeTextEdited();
void OnPreviewClicked();

void FillFontList(bool doubleByteNames);
void UpdateSampleSize();
void AppendSampleLine(const Text& fontName);

extern const HandlerEntry kHandlers[];
extern const int kHandlerCount;
