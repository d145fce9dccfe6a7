#pragma once

#include <cstdint>
#include <functional>
#include <memory>

class ChatMessage;

// What the player model asks of the chat panel and the chat model.
namespace ChatPanelRequests {

// The channel of the panel's current tab; 0 when it is no channel tab or
// there is no panel.
void setCurrentChannelSource(std::function<int32_t()> source);
int32_t currentTabChannel();

// Stores a line in the chat and shows it in the tabs of its channel.
void setMessageSink(std::function<void(const std::shared_ptr<ChatMessage>&)> sink);
void addMessage(const std::shared_ptr<ChatMessage>& message);

} // namespace ChatPanelRequests
