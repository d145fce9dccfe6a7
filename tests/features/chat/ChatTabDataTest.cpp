#include "ChatTabsFixture.h"

#include "core/Amf.h"
#include "data/ChatChannel.h"
#include "data/ChatTabData.h"
#include "data/World.h"
#include "features/chat/ChatTabSettings.h"
#include "features/chat/PickInputChannel.h"
#include "player/UserVO.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

namespace {

using chattest::ChatTabsTest;

TEST(ChatTabDataTest, CopiesDeepAndKeepsItsOwnListsOnSelfAssignment)
{
    ChatTabData a("chatTab#common", "Основной", 3, {"log"}, {"x"}, true, true);
    ChatTabData b = a;
    a.setSysOff({"fight", "break"});
    a.setTitle("changed");
    EXPECT_EQ(b.getId(), "chatTab#common");
    EXPECT_EQ(b.getTitle(), "Основной");
    EXPECT_EQ(b.getMask(), 3);
    EXPECT_EQ(b.getSysOff(), std::vector<std::string>{"log"});
    EXPECT_EQ(b.getSpareList(), std::vector<std::string>{"x"});
    EXPECT_TRUE(b.getTeamTab());
    EXPECT_TRUE(b.getShowUnread());
    b.setSysOff(b.getSysOff());
    b.setSpareList(b.getSpareList());
    EXPECT_EQ(b.getSysOff(), std::vector<std::string>{"log"});
    EXPECT_EQ(b.getSpareList(), std::vector<std::string>{"x"});
    const ChatTabData empty;
    EXPECT_TRUE(empty.getId().empty());
    EXPECT_EQ(empty.getMask(), 0);
    EXPECT_FALSE(empty.getTeamTab() || empty.getShowUnread());
}

TEST_F(ChatTabsTest, TheInputChannelIsTheFirstUsableChannelInsideTheMask)
{
    struct Case {
        const char* name;
        int32_t mask;
        std::function<void(UserVO&)> player;
        int32_t channel;
    };
    const auto none = [](UserVO&) {};
    const Case cases[] = {
        {"mask 0", 0, none, 0},
        {"private only", 1, none, 0},
        {"common", 1 | 2, none, 2},
        {"trade below its level", 1 | 4, none, 0},
        {"trade at its level", 1 | 4, [](UserVO& u) { u.level = 10; }, 3},
        {"party search below its level", 1 | 8, [](UserVO& u) { u.level = 11; }, 0},
        {"party search at its level", 1 | 8, [](UserVO& u) { u.level = 12; }, 4},
        {"clan without clan", 1 | 16, none, 0},
        {"clan in a clan", 1 | 16, [](UserVO& u) { u.clan.id = 7; }, 5},
        {"party without party", 1 | 32, none, 0},
        {"party in a party", 1 | 32, [](UserVO& u) { u.party.setId("p1"); }, 6},
        {"raid in a raid", 1 | 64, [](UserVO& u) { u.raid.setId("r1"); }, 7},
        {"area comes before the party by key", 2 | 32, [](UserVO& u) { u.party.setId("p1"); }, 2},
        {"unusable trade skipped for the clan", 4 | 16, [](UserVO& u) { u.clan.id = 7; }, 5},
        {"fight team", 128, none, 8},
        {"hidden in the settings", 256, none, 0},
        {"mentors without rights", 512, none, 0},
        {"mentors with rights", 512, [](UserVO& u) { u.mentorsPresent = true; }, 10},
        {"every bit, new player", -1, none, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        chattest::resetChatPlayer();
        c.player(World::instance().getUser());
        EXPECT_EQ(pickInputChannel(c.mask), c.channel);
    }
}

TEST_F(ChatTabsTest, AChannelWithBitZeroIsTheInputChannelOfEveryMaskThatReachesIt)
{
    AmfLongMap<ChatChannel> channels = World::instance().getChatChannels();
    core::Amf record = core::Amf::makeArray();
    record["channel"] = core::Amf(11);
    record["bit"] = core::Amf(0);
    channels[0] = ChatChannel::fromAmf(record);
    World::instance().setChatChannels(channels);
    EXPECT_EQ(pickInputChannel(1), 11);
    EXPECT_EQ(pickInputChannel(2), 11);
    EXPECT_EQ(pickInputChannel(0), 0);
}

core::Amf storedTab(const std::string& id, int32_t order, int32_t mask, const std::string& title)
{
    core::Amf tab = core::Amf::makeArray();
    tab["id"] = core::Amf(id);
    tab["title"] = core::Amf(title);
    tab["mask"] = core::Amf(mask);
    tab["order"] = core::Amf(order);
    core::Amf sysOff = core::Amf::makeArray();
    sysOff.push_back(core::Amf("log"));
    tab["sysOff"] = sysOff;
    tab["showUnread"] = core::Amf(true);
    return tab;
}

std::string restoredIds(const std::optional<std::vector<ChatTabData>>& tabs)
{
    if (!tabs)
        return "none";
    std::string out;
    for (const ChatTabData& t : *tabs)
        out += (out.empty() ? "" : ",") + t.getId();
    return out;
}

TEST_F(ChatTabsTest, RestoringKeepsEveryTabWhoseChannelIsOpenInOrderThenName)
{
    core::Amf tabs = core::Amf::makeArray();
    tabs["z"] = storedTab("z", 0, 1 | 2, "Z");
    tabs["b"] = storedTab("b", 2, 1 | 2, "B");
    tabs["a"] = storedTab("a", 2, 1 | 2, "A");
    tabs["clan"] = storedTab("chatTab#clan", 1, 1 | 16, "Клановый");
    tabs["fight"] = storedTab("fightOnly", 3, 1 | 128, "F");
    const UserVO& user = World::instance().getUser();
    EXPECT_EQ(restoredIds(ChatTabSettings::restoreTabs(tabs, user)), "z,a,b,fightOnly")
        << "the clan tab of a clanless player stays away; equal orders keep both";
    World::instance().getUser().clan.id = 3;
    EXPECT_EQ(restoredIds(ChatTabSettings::restoreTabs(tabs, user)), "z,chatTab#clan,a,b,fightOnly");
}

TEST_F(ChatTabsTest, RestoringOutsideInputGivesNeutralBoundedTabs)
{
    const UserVO& user = World::instance().getUser();
    core::Amf mistyped = core::Amf::makeArray();
    mistyped["id"] = core::Amf(5);
    mistyped["title"] = core::Amf::makeArray();
    mistyped["mask"] = core::Amf("nope");
    mistyped["order"] = core::Amf(1.75);
    core::Amf sysOff = core::Amf::makeArray();
    sysOff.push_back(core::Amf(4));
    sysOff.push_back(core::Amf("log"));
    sysOff.push_back(core::Amf::makeArray());
    mistyped["sysOff"] = sysOff;
    mistyped["showUnread"] = core::Amf("x");
    core::Amf tabs = core::Amf::makeArray();
    tabs["m"] = mistyped;
    tabs["n"] = core::Amf(17);
    const auto got = ChatTabSettings::restoreTabs(tabs, user);
    ASSERT_TRUE(got);
    ASSERT_EQ(got->size(), 1u) << "a member that is no object is skipped";
    EXPECT_EQ(got->front().getId(), "");
    EXPECT_EQ(got->front().getTitle(), "");
    EXPECT_EQ(got->front().getMask(), 0);
    EXPECT_EQ(got->front().getSysOff(), std::vector<std::string>{"log"});
    EXPECT_FALSE(got->front().getShowUnread());
    EXPECT_FALSE(got->front().getTeamTab());

    EXPECT_FALSE(ChatTabSettings::restoreTabs(core::Amf("tabs"), user));
    EXPECT_FALSE(ChatTabSettings::restoreTabs(core::Amf(), user));

    core::Amf many = core::Amf::makeArray();
    std::string title;
    for (int32_t i = 0; i < 300; ++i)
        title += "Ж";
    for (int32_t i = 0; i < 3000; ++i)
        many["t" + std::to_string(i)] = storedTab("t" + std::to_string(i), i, 2, title);
    const auto bounded = ChatTabSettings::restoreTabs(many, user);
    ASSERT_TRUE(bounded);
    EXPECT_EQ(bounded->size(), ChatTabSettings::MaxRestoredTabs);
    const std::string& cut = bounded->front().getTitle();
    EXPECT_EQ(cut.size(), ChatTabSettings::MaxStoredTextBytes) << "two-byte letters cut whole";
    EXPECT_EQ(cut.substr(0, 2), "Ж");
    EXPECT_EQ(ChatTabSettings::cutChatTabText(std::string(255, 'a') + "Ж"), std::string(255, 'a'));
}

// Seeded mutations of a valid record: no crash, a bounded count and the same
// result for the same input.
TEST_F(ChatTabsTest, RestoringMutatedRecordsIsBoundedAndDeterministic)
{
    const UserVO& user = World::instance().getUser();
    std::mt19937 random(20261218u);
    const core::Amf values[] = {core::Amf(), core::Amf(true), core::Amf(false), core::Amf(-1), core::Amf(1e300),
                                core::Amf("12"), core::Amf(std::string(600, 'q')), core::Amf::makeArray()};
    const char* keys[] = {"id", "title", "mask", "order", "sysOff", "showUnread", "extra"};
    for (int32_t round = 0; round < 400; ++round) {
        core::Amf tabs = core::Amf::makeArray();
        for (int32_t i = 0; i < 6; ++i)
            tabs["t" + std::to_string(i)] = storedTab("t" + std::to_string(i), i, 1 | 2, "T");
        const int32_t edits = int32_t(random() % 8) + 1;
        for (int32_t e = 0; e < edits; ++e) {
            const std::string member = "t" + std::to_string(random() % 7);
            const core::Amf& value = values[random() % std::size(values)];
            if (random() % 4 == 0)
                tabs[member] = value;
            else if (tabs[member].type() == core::Amf::Array)
                tabs[member][keys[random() % std::size(keys)]] = value;
        }
        const auto first = ChatTabSettings::restoreTabs(tabs, user);
        const auto second = ChatTabSettings::restoreTabs(tabs, user);
        ASSERT_EQ(restoredIds(first), restoredIds(second));
        if (first) {
            EXPECT_LE(first->size(), ChatTabSettings::MaxRestoredTabs);
            for (const ChatTabData& t : *first)
                EXPECT_LE(t.getTitle().size(), ChatTabSettings::MaxStoredTextBytes);
        }
    }
}

} // namespace
