#include "features/chat/ChatTabSettings.h"

#include "core/Amf.h"
#include "data/ChatChannel.h"
#include "data/World.h"
#include "player/UserVO.h"

#include <map>

namespace ChatTabSettings {

bool isChannelAvailable(const std::string& checkFunction, const UserVO& user)
{
    if (checkFunction == "checkTrade")
        return user.isLevelReached(false);
    if (checkFunction == "checkClan")
        return user.getClanId() != 0;
    if (checkFunction == "checkParty")
        return !user.party.getId().empty();
    if (checkFunction == "checkRaid")
        return !user.raid.getId().empty();
    if (checkFunction == "checkPartySearch")
        return user.isPartyLevelReached(false);
    if (checkFunction == "checkMentor")
        return user.mentorsPresent;
    return true;
}

namespace {

const core::Amf& chatTabMember(const core::Amf& tab, const char* name)
{
    static const core::Amf kNone;
    const core::Amf* v = tab.type() == core::Amf::Array ? tab.find(name) : nullptr;
    return v ? *v : kNone;
}

// Whether the tab with this mask is shown: the channel table in id order,
// leaving out the private and fight-team channels.
bool chatTabKept(int32_t mask, const UserVO& user)
{
    const World& world = World::instance();
    const int32_t userChannel = world.getEnumValue("chatChannel", "user");
    const int32_t fightTeam = world.getEnumValue("chatChannel", "fightTeam");
    const auto& channels = world.getChatChannels();
    const int64_t needed = int64_t(channels.size()) - 2;
    int64_t foreign = 0;
    for (const auto& entry : channels) {
        const ChatChannel& channel = entry.second;
        if (channel.channel() == userChannel || channel.channel() == fightTeam)
            continue;
        if ((channel.bit() & ~mask) != 0) {
            if (++foreign == needed)
                return true;
        } else if (isChannelAvailable(channel.checkFunction(), user)) {
            return true;
        }
    }
    return false;
}

} // namespace

std::optional<std::vector<ChatPanelRequests::ChatTabData>> restoreTabs(const core::Amf& tabs, const UserVO& user)
{
    if (tabs.empty())
        return std::nullopt;
    const core::Amf::Members& members = tabs.members();
    std::map<int32_t, std::string> byOrder;
    for (const auto& [name, tab] : members)
        if (chatTabKept(chatTabMember(tab, "mask").toInt(), user))
            byOrder[chatTabMember(tab, "order").toInt()] = chatTabMember(tab, "id").toString();
    std::vector<ChatPanelRequests::ChatTabData> out;
    for (const auto& [order, id] : byOrder) {
        (void)order;
        const auto member = members.find(id);
        static const core::Amf kMissing;
        const core::Amf& tab = member == members.end() ? kMissing : member->second;
        ChatPanelRequests::ChatTabData data;
        data.id = chatTabMember(tab, "id").toString();
        data.title = chatTabMember(tab, "title").toString();
        data.mask = chatTabMember(tab, "mask").toInt();
        const core::Amf& sysOff = chatTabMember(tab, "sysOff");
        if (sysOff.type() == core::Amf::Array)
            for (const core::Amf& text : sysOff.dense())
                data.sysOff.push_back(text.toString());
        data.showUnread = chatTabMember(tab, "showUnread").toBool();
        out.push_back(std::move(data));
    }
    return out;
}

} // namespace ChatTabSettings
