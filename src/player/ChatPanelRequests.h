#pragma once

#include "data/ChatTabData.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class ChatMessage;

// What the player model's chat routing asks of the chat panel. The panel
// installs itself when it is built; without it messages reach no tab (the
// model has changed all the same).
namespace ChatPanelRequests {


// Tab ids with a meaning of their own.
constexpr int32_t NoMessagesTabId = -1;
constexpr int32_t SpecialTabId = -100;

// One channel tab of the panel, owned by the panel.
struct ChannelTab {
    int32_t id = 0;
    ChatTabData data;
    // Oldest first; at most MaxMessages.
    std::deque<std::shared_ptr<ChatMessage>> messages;
    int32_t unreadCount = 0;
};

// A tab keeps this many messages at most.
constexpr size_t MaxMessages = 99;

class Panel {
public:
    virtual ~Panel() = default;
    // The channel tabs in the order of the tab panel's children.
    virtual const std::vector<ChannelTab*>& channelTabs() = 0;
    // The tab shown; null when none.
    virtual const ChannelTab* currentTab() const = 0;
    virtual bool isOpen() const = 0;
    // Stores the tab's unread count and shows it.
    virtual void setUnreadCount(ChannelTab& tab, int32_t count) = 0;
    // Adds a line for a message of the current tab; trimmed when the tab
    // dropped its oldest message for it.
    virtual void addMessageLine(const std::shared_ptr<ChatMessage>& message, bool trimmed) = 0;
    // The notice kept by the panel; the panel clears it itself.
    virtual const std::string& noticeText() const = 0;
    // Shows the text in the notice label and keeps it.
    virtual void showNotice(const std::string& text) = 0;
    // Sets the text of the mention badge on the main window's chat button,
    // made once and reused by later notices.
    virtual void showMentionBadge(const std::string& text) = 0;
};

// The game screen's chat panel; null while there is none. Not owned.
void setPanel(Panel* panel);
Panel* panel();

// The channel of the panel's current tab; 0 when it is no channel tab or
// there is no panel.
void setCurrentChannelSource(std::function<int32_t()> source);
int32_t currentTabChannel();

// A line the player model writes itself (a system line): to the installed
// sink, else into the player's chat, which files it into the tabs of its
// channel.
void setMessageSink(std::function<void(const std::shared_ptr<ChatMessage>&)> sink);
void addMessage(const std::shared_ptr<ChatMessage>& message);

} // namespace ChatPanelRequests
