// The program's two globals. SampleFormat exists from InitGlobals until FreeGlobals; SampleText is absent until
// the first preview request.
#pragma once

#include "platform/rich_text.h"
#include "platform/value.h"

extern CharFormat* SampleFormat;
extern Text SampleText;

void InitGlobals();
void FreeGlobals();
