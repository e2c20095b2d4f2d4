/*
 * Declares the makers of controls: MakeControl chooses by the description's kind and passes some
 * kinds on to the makers below it, and the caller owns the control it receives.
 */
#pragma once

#include <memory>

#include "platform/win32/window.h"

std::unique_ptr<Control> MakeControl(Window& window, const ControlDescription& description);

// The kinds with files of their own.
std::unique_ptr<Control> MakeRadioBox(Window& window, const ControlDescription& description);
std::unique_ptr<Control> MakeComboBox(Window& window, const ControlDescription& description);
std::unique_ptr<Control> MakeCheckList(Window& window, const ControlDescription& description);
std::unique_ptr<Control> MakeRichText(Window& window, const ControlDescription& description);
