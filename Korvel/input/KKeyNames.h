#pragma once

#include "platform/InputState.h"

#include <string_view>

// The key that the action map means by this name ("Space", "LCtrl", "NumPad 7"). Letter case matters.
std::optional<platform::KeyCode> KeyNamed(std::string_view name);
