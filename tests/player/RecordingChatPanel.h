#pragma once

#include "data/ChatMessage.h"
#include "player/ChatPanelRequests.h"

#include <memory>
#include <string>
#include <vector>

namespace playertest {

// A chat panel whose tabs are plain records; it notes the lines it is given,
// the notices and the badge. Installed for the life of the object.
class RecordingChatPanel : public ChatPanelRequests::Panel {
public:
    // Tabs as (id, mask, sysOff, showUnread); the first is the current one.
    struct TabSpec {
        int32_t id;
        int32_t mask;
        std::vector<std::string> sysOff;
        bool showUnread;
    };
    explicit RecordingChatPanel(const std::vector<TabSpec>& specs)
    {
        tabs.resize(specs.size());
        for (size_t i = 0; i < specs.size(); ++i) {
            tabs[i].id = specs[i].id;
            tabs[i].data.setMask(specs[i].mask);
            tabs[i].data.setSysOff(specs[i].sysOff);
            tabs[i].data.setShowUnread(specs[i].showUnread);
            pointers.push_back(&tabs[i]);
        }
        current = pointers.empty() ? nullptr : pointers.front();
        ChatPanelRequests::setPanel(this);
    }
    ~RecordingChatPanel() override { ChatPanelRequests::setPanel(nullptr); }

    const std::vector<ChatPanelRequests::ChannelTab*>& channelTabs() override { return pointers; }
    const ChatPanelRequests::ChannelTab* currentTab() const override { return current; }
    bool isOpen() const override { return open; }
    void setUnreadCount(ChatPanelRequests::ChannelTab& tab, int32_t count) override { tab.unreadCount = count; }
    void addMessageLine(const std::shared_ptr<ChatMessage>& message, bool trimmed) override
    {
        lines.push_back(message->getMsg() + (trimmed ? " (trimmed)" : ""));
    }
    const std::string& noticeText() const override { return notice; }
    void showNotice(const std::string& text) override
    {
        notice = text;
        ++notices;
    }
    void showMentionBadge(const std::string& text) override { badge = text; }

    // The "msg" texts of a tab's messages, oldest first.
    std::vector<std::string> messages(size_t tab) const
    {
        std::vector<std::string> result;
        for (const auto& m : tabs[tab].messages)
            result.push_back(m->getMsg());
        return result;
    }

    std::vector<ChatPanelRequests::ChannelTab> tabs;
    std::vector<ChatPanelRequests::ChannelTab*> pointers;
    const ChatPanelRequests::ChannelTab* current = nullptr;
    bool open = false;
    std::vector<std::string> lines;
    std::string notice;
    int notices = 0;
    std::string badge;
};

} // namespace playertest
