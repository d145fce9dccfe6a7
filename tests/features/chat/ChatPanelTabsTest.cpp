#include "ChatTabsFixture.h"

#include "core/Amf.h"
#include "core/Model.h"
#include "data/World.h"
#include "features/chat/GUIChannelTabPanel.h"
#include "features/chat/GUIChatChannelTab.h"
#include "features/chat/GUIChatPanel.h"
#include "features/chat/PickInputChannel.h"
#include "features/chatusers/GUITabSettingsPanel.h"
#include "network/VeskuServer.h"
#include "player/UserVO.h"
#include "support/RecordingGameClient.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ChatPanelTabsTest : public chattest::ChatTabsTest {
protected:
    void SetUp() override
    {
        ChatTabsTest::SetUp();
        client = std::make_shared<testsupport::RecordingGameClient>();
        core::Amf entry = core::Amf::makeArray();
        entry["host"] = "h";
        VeskuServer::instance().entryRecord = entry;
        VeskuServer::instance().gameClient = client;
        panel = GUIChatPanel::create(0, 0);
    }
    void TearDown() override
    {
        panel.reset();
        VeskuServer::destroyInstance();
        ChatTabsTest::TearDown();
    }

    // The ids of the row; "+" for the "+" entry.
    std::string rowIds() const
    {
        std::string out;
        for (const auto& entry : panel->getChannelTabs()->getTabs()) {
            const auto tab = std::dynamic_pointer_cast<GUIChatChannelTab>(entry);
            out += out.empty() ? "" : ",";
            out += !tab ? "?" : tab->getTag() == GUIChatChannelTab::NewTabTag ? "+" : tab->data.getId();
        }
        return out;
    }
    std::string currentId() const
    {
        const auto tab = std::dynamic_pointer_cast<GUIChatChannelTab>(
            panel->getChannelTabs()->findTab(panel->currentTabTag));
        return tab ? tab->data.getId() : std::string();
    }
    // The values of the "storeCustomData" "chat" commands sent, decoded.
    std::vector<core::Amf> storedChats() const
    {
        std::vector<core::Amf> out;
        for (const core::Amf& m : client->sent)
            if (m["cmd"].toString() == "storeCustomData" && m["key"].toString() == "chat") {
                core::Amf value;
                EXPECT_TRUE(UserVO::decodeCustomDataValue(m["val"].toString(), value));
                out.push_back(value);
            }
        return out;
    }

    std::shared_ptr<testsupport::RecordingGameClient> client;
    std::shared_ptr<GUIChatPanel> panel;
};

TEST_F(ChatPanelTabsTest, TheDefaultSetFollowsThePlayer)
{
    panel->onUserInfo();
    EXPECT_EQ(rowIds(), "chatTab#common,+");
    EXPECT_EQ(currentId(), "chatTab#common");
    const auto common = findChannelTab(*panel->getChannelTabs(), "chatTab#common");
    ASSERT_TRUE(common);
    EXPECT_EQ(common->data.getTitle(), "Основной");
    EXPECT_EQ(common->data.getMask(), 1 | 2);
    EXPECT_FALSE(common->data.getShowUnread());
    panel->onUserInfo();
    EXPECT_EQ(rowIds(), "chatTab#common,+") << "a filled row stays";

    panel = GUIChatPanel::create(0, 0);
    UserVO& user = World::instance().getUser();
    user.level = 20;
    user.clan.id = 4;
    user.party.setId("p");
    user.raid.setId("r");
    panel->createDefaultTabs();
    EXPECT_EQ(rowIds(), "chatTab#common,chatTab#trade,chatTab#partysearch,chatTab#clan,chatTab#party,chatTab#raid,+");
    EXPECT_EQ(currentId(), "chatTab#common");
    const auto raid = findChannelTab(*panel->getChannelTabs(), "chatTab#raid");
    ASSERT_TRUE(raid);
    EXPECT_EQ(raid->data.getMask(), 1 | 64);
    EXPECT_TRUE(raid->data.getShowUnread());
    EXPECT_EQ(raid->inputChannel, 7);
    EXPECT_TRUE(client->sent.empty()) << "the default set is not stored";
}

TEST_F(ChatPanelTabsTest, ThePlusEntryStaysBelowTenEntriesAndComesBackOnRemoval)
{
    panel->createDefaultTabs();
    for (int32_t i = 2; i <= 8; ++i)
        panel->appendTab(ChatTabData("t" + std::to_string(i), "T", 2, {}, {}, false, false));
    EXPECT_EQ(panel->getChannelTabs()->getTabs().size(), 9u);
    EXPECT_EQ(panel->getChannelTabs()->getTabs().back()->getTag(), GUIChatChannelTab::NewTabTag)
        << "eight tabs and the \"+\" entry";
    panel->appendTab(ChatTabData("t9", "T", 2, {}, {}, false, false));
    EXPECT_EQ(panel->getChannelTabs()->getTabs().size(), 10u);
    panel->appendTab(ChatTabData("t10", "T", 2, {}, {}, false, false));
    EXPECT_EQ(panel->getChannelTabs()->getTabs().size(), 10u);
    EXPECT_NE(panel->getChannelTabs()->getTabs().back()->getTag(), GUIChatChannelTab::NewTabTag)
        << "ten tabs leave no room for \"+\"";
    panel->removeTab(findChannelTab(*panel->getChannelTabs(), "t5"));
    EXPECT_EQ(panel->getChannelTabs()->getTabs().size(), 10u);
    EXPECT_EQ(panel->getChannelTabs()->getTabs().back()->getTag(), GUIChatChannelTab::NewTabTag);
}

TEST_F(ChatPanelTabsTest, RemovingTheCurrentTabMakesTheFirstCurrentAndStoresTheRow)
{
    panel->createDefaultTabs();
    const auto custom = panel->appendTab(ChatTabData("", "Мой", 2 | 4, {"log"}, {}, false, true));
    EXPECT_EQ(custom->data.getId(), "chatTab#0");
    panel->getChannelTabs()->selectTab(custom->getTag(), false);
    panel->selectTab(custom);
    EXPECT_EQ(currentId(), "chatTab#0");
    panel->removeTab(custom);
    EXPECT_EQ(rowIds(), "chatTab#common,+");
    EXPECT_EQ(currentId(), "chatTab#common");
    const auto stored = storedChats();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_TRUE(stored[0]["tabs"].find("chatTab#common"));
    EXPECT_FALSE(stored[0]["tabs"].find("chatTab#0"));
}

TEST_F(ChatPanelTabsTest, SavingWritesEveryOrdinaryTabWithItsPositionInTheRow)
{
    panel->createDefaultTabs();
    ASSERT_TRUE(panel->addTeamTab(false));
    World::instance().getUser().level = 10;
    panel->appendTab(ChatTabData("chatTab#trade", "Торговый", 1 | 4, {"log", "x"}, {"spare"}, false, true));
    ASSERT_EQ(rowIds(), "chatTab#common,team,chatTab#trade,+");
    panel->saveTabs();
    const auto stored = storedChats();
    ASSERT_EQ(stored.size(), 1u);
    const core::Amf& tabs = stored[0]["tabs"];
    ASSERT_EQ(tabs.members().size(), 2u) << "neither the fight tab nor \"+\"";
    const core::Amf& common = tabs["chatTab#common"];
    EXPECT_EQ(common["order"].toInt(), 0);
    EXPECT_EQ(common["title"].toString(), "Основной");
    EXPECT_EQ(common["mask"].toInt(), 3);
    EXPECT_EQ(common["showUnread"].type(), core::Amf::False);
    const core::Amf& trade = tabs["chatTab#trade"];
    EXPECT_EQ(trade["order"].toInt(), 2) << "positions count the fight tab";
    EXPECT_EQ(trade["id"].toString(), "chatTab#trade");
    EXPECT_EQ(trade["showUnread"].type(), core::Amf::True);
    ASSERT_EQ(trade["sysOff"].dense().size(), 2u);
    EXPECT_EQ(trade["sysOff"].dense()[1].toString(), "x");
    EXPECT_FALSE(trade.find("spareList"));
    EXPECT_FALSE(trade.find("isTeamTab"));

    // Nothing to store: "tabs" is undefined.
    panel->getChannelTabs()->removeAllTabs();
    panel->saveTabs();
    ASSERT_EQ(storedChats().size(), 2u);
    EXPECT_EQ(storedChats()[1]["tabs"].type(), core::Amf::Undefined);
}

TEST_F(ChatPanelTabsTest, TheFightTabIsAddedOnceAndSelectedAfterTheStoredSetting)
{
    struct Case {
        const char* name;
        core::Amf settings;
        bool selected;
    };
    core::Amf amfNull;
    amfNull.setType(core::Amf::Null);
    auto withSetting = [](core::Amf value) {
        core::Amf settings = core::Amf::makeArray();
        settings["autoSelectTeamTab"] = value;
        return settings;
    };
    const Case cases[] = {
        {"no settings", core::Amf(), true},
        {"settings no object", core::Amf(5), true},
        {"key absent", core::Amf::makeArray(), true},
        {"true", withSetting(core::Amf(true)), true},
        {"false", withSetting(core::Amf(false)), false},
        {"0", withSetting(core::Amf(0)), false},
        {"2", withSetting(core::Amf(2)), true},
        {"0.5", withSetting(core::Amf(0.5)), true},
        {"text 0", withSetting(core::Amf("0")), false},
        {"text 1", withSetting(core::Amf("1")), true},
        {"null", withSetting(amfNull), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        panel = GUIChatPanel::create(0, 0);
        World::instance().getUser().globalSettings = c.settings;
        panel->createDefaultTabs();
        const auto team = panel->addTeamTab(true);
        ASSERT_TRUE(team);
        EXPECT_FALSE(panel->addTeamTab(true)) << "a second fight tab is refused";
        EXPECT_EQ(rowIds(), "chatTab#common,team,+");
        EXPECT_EQ(currentId(), c.selected ? "team" : "chatTab#common");
        EXPECT_TRUE(team->data.getTeamTab());
        EXPECT_EQ(team->data.getMask(), 1 | 128);
        EXPECT_EQ(team->inputChannel, 0);
    }
    World::instance().getUser().globalSettings = core::Amf();
}

TEST_F(ChatPanelTabsTest, TheSettingsDeleteButtonRemovesTheTabFromThePanel)
{
    panel->createDefaultTabs();
    const auto custom = panel->appendTab(ChatTabData("mine", "Мой", 2, {}, {}, false, false));
    ASSERT_TRUE(GUITabSettingsPanel::onDelete);
    GUITabSettingsPanel::onDelete(custom);
    EXPECT_EQ(rowIds(), "chatTab#common,+");
    EXPECT_EQ(storedChats().size(), 1u);
}

TEST_F(ChatPanelTabsTest, GroupTabsComeAndGoWithTheirChannels)
{
    UserVO& user = World::instance().getUser();
    panel->createDefaultTabs();
    const auto custom = panel->appendTab(ChatTabData("mine", "Мой", 32 | 2, {}, {}, false, false));
    user.party.setId("p1");
    custom->inputChannel = pickInputChannel(custom->data.getMask());
    EXPECT_EQ(custom->inputChannel, 2);
    const auto partyOnly = panel->appendTab(ChatTabData("partyOnly", "П", 32, {}, {}, false, false));
    EXPECT_EQ(partyOnly->inputChannel, 6);

    EventParams joined;
    joined["party"] = true;
    Model::instance()->dispatchEvent(Evt::ChatChannelsChanged, joined);
    EXPECT_EQ(rowIds(), "chatTab#common,mine,partyOnly,chatTab#party,+");
    EXPECT_EQ(currentId(), "chatTab#party");
    const auto party = findChannelTab(*panel->getChannelTabs(), "chatTab#party");
    ASSERT_TRUE(party);
    EXPECT_EQ(party->data.getTitle(), "Групповой");
    EXPECT_EQ(party->data.getMask(), 1 | 32);
    EXPECT_EQ(party->data.getSysOff(), std::vector<std::string>{"log"});
    ASSERT_EQ(storedChats().size(), 1u);
    EXPECT_TRUE(storedChats()[0]["tabs"].find("chatTab#party"));
    panel->setGroupTab("party", true);
    EXPECT_EQ(storedChats().size(), 1u) << "an existing group tab changes nothing";

    user.party.setId("");
    EventParams left;
    left["party"] = false;
    Model::instance()->dispatchEvent(Evt::ChatChannelsChanged, left);
    EXPECT_EQ(rowIds(), "chatTab#common,mine,partyOnly,+");
    EXPECT_EQ(currentId(), "chatTab#common") << "the removed current tab hands over to the first";
    EXPECT_EQ(partyOnly->inputChannel, 0) << "input channels follow the player's new state";
    ASSERT_EQ(storedChats().size(), 2u);
    EXPECT_FALSE(storedChats()[1]["tabs"].find("chatTab#party"));

    EventParams unknown;
    unknown["other"] = true;
    Model::instance()->dispatchEvent(Evt::ChatChannelsChanged, unknown);
    EventParams mistyped;
    mistyped["clan"] = std::string("yes");
    Model::instance()->dispatchEvent(Evt::ChatChannelsChanged, mistyped);
    EXPECT_EQ(rowIds(), "chatTab#common,mine,partyOnly,+");
    panel->setGroupTab("guild", true);
    const auto guild = findChannelTab(*panel->getChannelTabs(), "chatTab#guild");
    ASSERT_TRUE(guild);
    EXPECT_EQ(guild->data.getTitle(), "");
}

} // namespace
