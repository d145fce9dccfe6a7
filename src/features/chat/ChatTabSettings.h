#pragma once

#include "player/ChatPanelRequests.h"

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

// The stored tabs to show, in their order. None when the stored value is
// empty (the panel keeps its tabs). A tab stays when one of its channels is
// open to the player or when it holds none of the other channels at all;
// of two tabs with the same order the later name wins.
std::optional<std::vector<ChatPanelRequests::ChatTabData>> restoreTabs(const core::Amf& tabs, const UserVO& user);

} // namespace ChatTabSettings
