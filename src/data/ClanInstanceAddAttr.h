#pragma once

#include "data/AttrsEvent.h"

// The server event "clanInstanceAddAttr": changed instance attributes of the
// player's clan.
class ClanInstanceAddAttr : public AttrsEvent {
public:
    explicit ClanInstanceAddAttr(const core::Amf& message)
        : AttrsEvent(message, ServerEventCode::ClanInstanceAddAttr)
    {
    }
};
