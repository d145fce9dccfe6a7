#include "features/chat/PickInputChannel.h"

#include "data/ChatChannel.h"
#include "data/World.h"
#include "features/chat/ChatTabSettings.h"

int32_t pickInputChannel(int32_t mask)
{
    if (mask == 0)
        return 0;
    World& world = World::instance();
    const int32_t userChannel = world.getEnumValue("chatChannel", "user");
    const UserVO& user = world.getUser();
    for (const auto& entry : world.getChatChannels()) {
        const ChatChannel& channel = entry.second;
        if (channel.channel() == userChannel || channel.hideInSettings() || (channel.bit() & ~mask) != 0)
            continue;
        if (ChatTabSettings::isChannelAvailable(channel.checkFunction(), user))
            return channel.channel();
    }
    return 0;
}
