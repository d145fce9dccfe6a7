#pragma once

#include "data/ChatTabData.h"

#include <cstddef>

#include <optional>
#include <string>
#include <vector>

class UserVO;
namespace core {
class Amf;
}

// The chat tabs the player keeps on the server (custom data "chat", member
// "tabs": one object per tab with "id", "title", "mask", "order", "sysOff"
// and "showUnread").
namespace ChatTabSettings {

// Whether a channel with that condition ("checkTrade", "checkClan", ...) is
// open to the player; an empty or unknown condition always is.
bool isChannelAvailable(const std::string& checkFunction, const UserVO& user);

// Bounds on what a stored record may bring back (the client stores at most
// 13 tabs).
constexpr size_t MaxRestoredTabs = 32;
constexpr size_t MaxSysOffCodes = 64;
constexpr size_t MaxStoredTextBytes = 256;

// The text cut to MaxStoredTextBytes on a UTF-8 character boundary.
std::string cutChatTabText(const std::string& text);

// The stored tabs to show, ordered by "order" and then by member name. None
// when the stored value is no object or empty (the panel keeps its tabs). A
// tab stays when one of its channels is open to the player or when it holds
// none of the other channels at all. Each tab is read from its own member;
// mistyped values read as 0, false or empty, non-text "sysOff" entries are
// skipped; at most MaxRestoredTabs tabs.
std::optional<std::vector<ChatTabData>> restoreTabs(const core::Amf& tabs, const UserVO& user);

} // namespace ChatTabSettings
