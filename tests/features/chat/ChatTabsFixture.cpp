#include "ChatTabsFixture.h"

#include "app/Locale.h"
#include "core/Amf.h"
#include "data/ChatChannel.h"
#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "network/VeskuServer.h"
#include "player/UserVO.h"

#include <tuple>

namespace chattest {

void installChatChannels()
{
    World& w = World::instance();
    AmfLongMap<ChatChannel> channels;
    const std::tuple<int32_t, int32_t, const char*, bool> rows[] = {
        {1, 1, "", false},
        {2, 2, "", false},
        {3, 4, "checkTrade", false},
        {4, 8, "checkPartySearch", false},
        {5, 16, "checkClan", false},
        {6, 32, "checkParty", false},
        {7, 64, "checkRaid", false},
        {8, 128, "", false},
        {9, 256, "", true},
        {10, 512, "checkMentor", false},
    };
    for (const auto& [channel, bit, check, hidden] : rows) {
        core::Amf record = core::Amf::makeArray();
        record["channel"] = core::Amf(channel);
        record["bit"] = core::Amf(bit);
        record["checkFunction"] = core::Amf(check);
        record["hideInSettings"] = hidden ? core::Amf(true) : core::Amf(false);
        channels[channel] = ChatChannel::fromAmf(record);
    }
    w.setChatChannels(channels);
    w.setEnum({{"chatChannel",
                {{"user", 1}, {"area", 2}, {"trade", 3}, {"partySearch", 4}, {"clan", 5}, {"party", 6}, {"raid", 7},
                 {"fightTeam", 8}}}});
    core::Amf settings = core::Amf::makeArray();
    settings["tradeMinLevel"] = core::Amf(10);
    w.setSettings(Settings::fromAmf(settings));
    core::Amf party = core::Amf::makeArray();
    party["minLevel"] = core::Amf(12);
    w.setPartySettings(readPartySettings(party));
}

void resetChatPlayer()
{
    UserVO& user = World::instance().getUser();
    user.level = 1;
    user.clan.id = 0;
    user.party.setId("");
    user.raid.setId("");
    user.mentorsPresent = false;
}

void ChatTabsTest::SetUp()
{
    setLanguageArgument("ru");
    GuiTestScreen::SetUp();
    installChatChannels();
    resetChatPlayer();
    VeskuServer::instance().serverTime = 0;
}

void ChatTabsTest::TearDown()
{
    resetChatPlayer();
    World& w = World::instance();
    w.setChatChannels({});
    w.setEnum({});
    w.setSettings({});
    w.setPartySettings({});
    VeskuServer::instance().serverTime = 0;
    GuiTestScreen::TearDown();
}

} // namespace chattest
