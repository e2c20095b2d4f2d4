#pragma once

#include "platform/description.h"

// Unique control names within each window, parents that exist and can hold controls, settings that fit each
// control's kind, and bindings to events that the bound control has.
bool DescriptionIsValid(const ProgramDescription& program);
