#include "player/ChatVO.h"

#include "app/Locale.h"
#include "core/Model.h"
#include "data/ChatChannel.h"
#include "data/ChatMessage.h"
#include "data/ChatUsers.h"
#include "data/ChatUsersDiff.h"
#include "data/World.h"
#include "player/ChatPanelRequests.h"
#include "player/UserVO.h"

#include <algorithm>
#include <limits>

namespace chatvo_detail {

// Private messages: never counted unread.
constexpr int32_t PrivateChannel = 1;

// The tab's channels: the "user" channel, and every channel row whose bits
// all lie in the tab's mask.
bool tabHasChannel(const ChatTabData& data, int32_t channel, int32_t userChannel,
                   const AmfLongMap<ChatChannel>& rows)
{
    if (channel == userChannel)
        return true;
    for (const auto& row : rows) {
        if (row.second.channel() == channel && (row.second.bit() & ~data.getMask()) == 0)
            return true;
    }
    return false;
}

bool tabTakes(const ChatPanelRequests::ChannelTab& tab, const ChatMessage& message, int32_t userChannel,
              const AmfLongMap<ChatChannel>& rows)
{
    if (tab.id == ChatPanelRequests::SpecialTabId && message.getNoReport())
        return true;
    if (!tabHasChannel(tab.data, message.getChannel(), userChannel, rows))
        return false;
    const auto& off = tab.data.getSysOff();
    return std::find(off.begin(), off.end(), message.getSystem()) == off.end();
}

} // namespace chatvo_detail

ChatVO::ChatVO() { Model::instance()->addListener(Evt::ChatMessage, this); }

void ChatVO::onEvent(Evt code, EventDispatcher*, const EventParams& params)
{
    if (code != Evt::ChatMessage)
        return;
    if (const auto* message = findAnyValue<std::shared_ptr<ChatMessage>>(params, "chatMessage")) {
        if (*message)
            addMessage(*message);
    }
}

void ChatVO::setChatUsers(const ChatUsers& event) { event.applyTo(chatUsers); }

void ChatVO::applyChatUsersDiff(const ChatUsersDiff& event) { event.applyTo(chatUsers); }

void ChatVO::addMessage(const std::shared_ptr<ChatMessage>& message) const
{
    ChatPanelRequests::Panel* panel = ChatPanelRequests::panel();
    if (!message || !panel)
        return;
    const World& world = World::instance();
    const int32_t userChannel = world.getEnumValue("chatChannel", "user");
    const auto& rows = world.getChatChannels();
    const ChatPanelRequests::ChannelTab* current = panel->currentTab();
    for (ChatPanelRequests::ChannelTab* tab : panel->channelTabs()) {
        if (!tab || tab->id == ChatPanelRequests::NoMessagesTabId ||
            !chatvo_detail::tabTakes(*tab, *message, userChannel, rows))
            continue;
        tab->messages.push_back(message);
        const bool trimmed = tab->messages.size() > ChatPanelRequests::MaxMessages;
        if (trimmed)
            tab->messages.pop_front();
        if (!trimmed && tab->data.getShowUnread() && message->getSystem().empty() &&
            message->getChannel() != chatvo_detail::PrivateChannel && tab != current &&
            tab->unreadCount < std::numeric_limits<int32_t>::max())
            panel->setUnreadCount(*tab, tab->unreadCount + 1);
        if (tab == current)
            panel->addMessageLine(message, trimmed);
    }
    if (!panel->isOpen() && panel->noticeText().empty() &&
        isMentioned(message->getTo(), World::instance().getUser().nick)) {
        panel->showNotice(localizeText("Есть сообщения адресованные вам!"));
        panel->showMentionBadge("!");
    }
}

bool ChatVO::isMentioned(const AmfLongMap<std::string>& to, const std::string& nick)
{
    if (to.empty())
        return false;
    if (nick.empty())
        return true;
    for (const auto& entry : to) {
        if (entry.second.find(nick) != std::string::npos)
            return true;
    }
    return false;
}
