#pragma once

#include <functional>
#include <string>

// Opens a web page of the game in the system browser. An address without
// "http://" or "https://" is a page of the information domain (the enter
// record's "info_domain"). In the query "+" and "%20" become "%20", valid
// "%XX" escapes stay, every other byte outside the unreserved set is
// escaped (an "=" after the first one of a piece too); bytes outside ASCII
// in the base are escaped. Nothing opens before the player has entered a game server
// or for an empty text.
void openUrl(const std::string& address);

// The address openUrl hands to the browser; empty when nothing would open.
std::string webPageAddress(const std::string& address);

// Where openUrl sends the finished address (the platform's browser launch
// unless replaced; an empty function restores it).
void setWebPageOpener(std::function<void(const std::string& address)> opener);

// Every byte but the unreserved ones (and "/" when kept) as %XX: a value
// that cannot change the address it is put into.
std::string percentEncodeUrlValue(const std::string& text, bool keepSlash = false);
