#pragma once

#include <cstdint>
#include <string>

namespace testsupport {

// Keys and text through the program's own input translation
// (handleSdlEvent), as a player's keyboard sends them.

// The key pressed and released, no modifier held: an SDL scancode and key
// code.
void pressKey(int32_t scancode, int32_t keycode);
// The text typed as one SDL text input event.
void typeText(const std::string& text);

} // namespace testsupport
