#pragma once

#include "core/EventListener.h"
#include "data/AmfLongMap.h"
#include "data/BaseUser.h"

#include <memory>
#include <string>

class ChatMessage;
class ChatUsers;
class ChatUsersDiff;

// The player model's chat: the players in the location's chat, and the entry
// through which every chat message reaches the chat panel's tabs. The tabs
// hold the messages; the routing keeps no state of its own.
class ChatVO : public EventListener {
public:
    // Subscribes to Evt::ChatMessage on Model.
    ChatVO();

    // Evt::ChatMessage: routes the "chatMessage" parameter.
    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override;

    // Replaces the users by the event's, each under his own id.
    void setChatUsers(const ChatUsers& event);
    // Removes the users who left, then stores those who came.
    void applyChatUsersDiff(const ChatUsersDiff& event);

    // Files the message into every channel tab of the chat panel that takes
    // it, counts it unread, shows it in the current tab and raises the notice
    // of a message addressed to the player while the panel is closed.
    void addMessage(const std::shared_ptr<ChatMessage>& message) const;

    // Whether a message with these recipients mentions the player: any
    // recipient when the nick is empty, else a recipient text containing the
    // nick.
    static bool isMentioned(const AmfLongMap<std::string>& to, const std::string& nick);

    // By the user's "id".
    AmfLongMap<BaseUser> chatUsers;
};
