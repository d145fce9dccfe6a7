#pragma once

#include <cstdint>

// The numeric codes of server events and command replies, kept in
// BaseEvent::code. A separate enumeration from the client's Evt codes: the two
// share numbers and must never be compared with each other.
enum class ServerEventCode : int32_t {
    AreaBots = 2,
    AreaBotsDead = 3,
    AreaItems = 4,
    AreaItemInfo = 5,
    AreaItemDrop = 6,
    ItemInfo = 52,
    HealInfo = 55,
    ItemDrop = 57,
    ClanItemInfo = 124,
    ChatUsers = 142,
    ChatUsersDiff = 143,
    ChatMessage = 144,
    AssaultReply = 152,
    ProcessResults = 181,
    UserAction = 186,
    ShipItemInfo = 210,
    DiceInfo = 219,
};

inline int32_t toInt(ServerEventCode c) { return static_cast<int32_t>(c); }
