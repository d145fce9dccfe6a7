#pragma once

#include <string>

namespace platform {

// True for an http or https address (scheme in any letter case) with a host
// and without control characters or blanks.
bool isWebAddress(const std::string& url);

// Opens the address in the user's browser through xdg-open, started directly
// with the address as its only argument (no shell sees it). Anything but a
// web address is refused. True when xdg-open was started.
bool openWebPage(const std::string& url);

} // namespace platform
