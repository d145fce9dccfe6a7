#pragma once

#include <string>
#include <vector>

namespace core {
class Amf;
}

// The HUD's writes of settings that follow the account: one custom-data
// entry ("storeCustomData" with the Base64 of the value's AMF3 bytes), a
// belt list (under the list name + "Articles"), the active belt and the chat
// panel's open state.
void storeCustomData(const std::string& key, const core::Amf& value);
void storeBelt(const std::string& listName, const std::vector<int32_t>& list);
// Ignores an empty or unchanged name; otherwise makes it the active belt,
// queues Evt::BeltChanged {"belt"} and, with store, writes "belt" into
// "bottomPanelSettingsMobile" and stores it.
void setActiveBelt(const std::string& name, bool store);
void setChatState(bool open);
