#include "features/chat/ChatTabSettings.h"

#include "core/Amf.h"
#include "data/ChatChannel.h"
#include "data/World.h"
#include "player/UserVO.h"

#include <algorithm>
#include <utility>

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

std::string textOf(const core::Amf& value)
{
    return value.type() == core::Amf::String ? value.toString() : std::string();
}

} // namespace

std::string cutChatTabText(const std::string& text)
{
    if (text.size() <= MaxStoredTextBytes)
        return text;
    size_t end = MaxStoredTextBytes;
    // Back over continuation bytes so the cut falls on a character boundary.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}

std::optional<std::vector<ChatTabData>> restoreTabs(const core::Amf& tabs, const UserVO& user)
{
    if (tabs.type() != core::Amf::Array || tabs.empty())
        return std::nullopt;
    // Ordered by (order, member name): equal orders keep both tabs.
    std::vector<std::pair<int32_t, const std::pair<const std::string, core::Amf>*>> kept;
    for (const auto& member : tabs.members()) {
        const core::Amf& tab = member.second;
        if (tab.type() != core::Amf::Array || !chatTabKept(chatTabMember(tab, "mask").toInt(), user))
            continue;
        kept.emplace_back(chatTabMember(tab, "order").toInt(), &member);
    }
    std::stable_sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first)
            return a.first < b.first;
        return a.second->first < b.second->first;
    });
    if (kept.size() > MaxRestoredTabs)
        kept.resize(MaxRestoredTabs);
    std::vector<ChatTabData> out;
    out.reserve(kept.size());
    for (const auto& entry : kept) {
        const core::Amf& tab = entry.second->second;
        std::vector<std::string> sysOff;
        const core::Amf& stored = chatTabMember(tab, "sysOff");
        if (stored.type() == core::Amf::Array)
            for (const core::Amf& text : stored.dense()) {
                if (sysOff.size() >= MaxSysOffCodes)
                    break;
                if (text.type() == core::Amf::String)
                    sysOff.push_back(cutChatTabText(text.toString()));
            }
        out.emplace_back(cutChatTabText(textOf(chatTabMember(tab, "id"))), cutChatTabText(textOf(chatTabMember(tab, "title"))),
                         chatTabMember(tab, "mask").toInt(), std::move(sysOff), std::vector<std::string>(), false,
                         chatTabMember(tab, "showUnread").toBool());
    }
    return out;
}

} // namespace ChatTabSettings
