#pragma once

#include "data/AmfLongMap.h"

#include <memory>
#include <set>
#include <string>

class BaseUser;
class ChatMessage;

// The rich-text markup of one chat line: the sender, the recipients and the
// body in its channel's colour. Reports whether the message is private and
// the players it links the player with (its partners). A "*" or "*#RRGGBB"
// prefix of "msg" is read here and the message's "msg" (and "red") rewritten,
// so later readers of the shared message see the body without it. Nicks and
// the body of a player's message are escaped: what a player typed shows as
// text.
std::string buildChatLine(const std::shared_ptr<ChatMessage>& message, std::set<std::string>& partners,
                          bool& isPrivate);

// The recipients, ", " between them: red private items, the player's own nick
// in the own colour, others in "sadar" when the recipient text ends in "1",
// else "valor".
std::string buildRecipientList(const AmfLongMap<std::string>& to, bool isPrivate);

// The player's "chatColor" is one of the settings' "flagmanChatColors".
bool hasBigFlagIcon(const BaseUser& player);
