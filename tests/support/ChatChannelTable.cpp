#include "support/ChatChannelTable.h"

#include "core/Amf.h"
#include "data/ChatChannel.h"
#include "data/World.h"

#include <string>

namespace testsupport {

void installGeneratedChatChannels()
{
    World& w = World::instance();
    const char* names[] = {"user", "area", "trade", "partySearch", "clan", "party", "raid", "fightTeam"};
    const char* checks[] = {"", "", "checkTrade", "checkPartySearch", "checkClan", "checkParty", "checkRaid", ""};
    AmfLongMap<ChatChannel> channels;
    AmfMap<int32_t> group;
    for (int32_t i = 0; i < 8; ++i) {
        core::Amf record = core::Amf::makeArray();
        record["channel"] = i + 1;
        record["bit"] = 1 << i;
        record["iconType"] = i + 1;
        record["checkFunction"] = checks[i];
        channels[i + 1] = ChatChannel::fromAmf(record);
        group[names[i]] = i + 1;
    }
    w.setChatChannels(channels);
    AmfMap<AmfMap<int32_t>> enums;
    enums["chatChannel"] = group;
    w.setEnum(enums);
}

} // namespace testsupport
