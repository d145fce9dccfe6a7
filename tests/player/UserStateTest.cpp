// The user state update, the custom data it restores, the settings stored as
// custom data and the belts: tables of cases over the player model, with the
// commands caught by a recording game client.

#include "core/Amf.h"
#include "core/Base64.h"
#include "core/Model.h"
#include "data/House.h"
#include "data/ItemTpl.h"
#include "data/Settings.h"
#include "data/Task.h"
#include "data/TaskGoal.h"
#include "data/World.h"
#include "features/items/ExpirableItemsManager.h"
#include "fight/model/FightModel.h"
#include "core/AlertRequest.h"
#include "network/VeskuServer.h"
#include "player/MainWindowRequests.h"
#include "player/NotificationRequests.h"
#include "player/UserVO.h"
#include "protocol/UserInfo.h"
#include "support/RecordingGameClient.h"

#include "player/ModelRecorder.h"
#include "player/RecordingColumn.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace userstatetest {

using core::Amf;
using playertest::object;

std::string encoded(const Amf& value) { return encodeBase64(value.encodeToBytes()); }

Amf decoded(const std::string& text)
{
    Amf value;
    EXPECT_TRUE(UserVO::decodeCustomDataValue(text, value)) << text;
    return value;
}

Amf ints(std::initializer_list<std::pair<const char*, int32_t>> members)
{
    Amf o = Amf::makeArray();
    for (const auto& m : members)
        o[m.first] = m.second;
    return o;
}

class UserStateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        clear();
        VeskuServer::destroyInstance();
        client = std::make_shared<testsupport::RecordingGameClient>();
        VeskuServer::instance().entryRecord = object({{"host", Amf("h")}});
        VeskuServer::instance().gameClient = client;
        World& world = World::instance();
        world.setSettings(readSettings(object({{"levelCap", Amf(60)},
                                               {"globalStoreNpc", Amf(77)},
                                               {"forceLinkedItemTpls", ints({{"5", 1}, {"6", 1}, {"9", 1}})}})));
        AmfLongMap<ItemTpl> tpls;
        tpls[5] = ItemTpl::fromAmf(object({{"id", Amf(5)}, {"weight", Amf(10)}}));
        tpls[6] = ItemTpl::fromAmf(object({{"id", Amf(6)}, {"weight", Amf(10)}, {"packItemTplId", Amf(8)}}));
        tpls[8] = ItemTpl::fromAmf(object({{"id", Amf(8)}, {"weight", Amf(1)}}));
        world.setItemTpls(tpls);
        world.setTasks({{40, readTask(object({{"id", Amf(40)}, {"queueId", Amf(3)}}))},
                        {41, readTask(object({{"id", Amf(41)}}))}});
        world.setTaskGoals({{400, readTaskGoal(object({{"id", Amf(400)}, {"taskId", Amf(40)}}))},
                            {410, readTaskGoal(object({{"id", Amf(410)}, {"taskId", Amf(41)}}))}});
        world.setHouses({{1, readHouse(object({{"id", Amf(1)}}))},
                         {2, readHouse(object({{"id", Amf(2)}, {"clan", Amf(true)}}))}});
    }
    void TearDown() override
    {
        MainWindowRequests::clearHandlers();
        World& world = World::instance();
        world.setSettings({});
        world.setItemTpls({});
        world.setTasks({});
        world.setTaskGoals({});
        world.setHouses({});
        FightModel::instance().reset();
        clear();
        VeskuServer::destroyInstance();
    }
    static void clear()
    {
        World::instance().deleteUser();
        Model::instance()->dispatchQueuedEvents();
        VeskuServer::instance().serverTime = 0.0;
    }
    static UserVO& user() { return World::instance().getUser(); }

    static void deliverState(const Amf& members)
    {
        Amf message = members;
        message["evt"] = "userInfo";
        playertest::deliverAndDispatch(std::make_shared<UserInfo>(message));
    }

    // The "storeCustomData" commands sent so far as key -> decoded value,
    // in order.
    std::vector<std::pair<std::string, Amf>> stored() const
    {
        std::vector<std::pair<std::string, Amf>> out;
        for (const Amf& m : client->sent) {
            if (m["cmd"].toString() == "storeCustomData")
                out.emplace_back(m["key"].toString(), decoded(m["val"].toString()));
        }
        return out;
    }
    std::vector<std::string> commandNames() const
    {
        std::vector<std::string> names;
        for (const Amf& m : client->sent)
            names.push_back(m["cmd"].toString() + (m.hasKey("key") ? ":" + m["key"].toString() : std::string()));
        return names;
    }

    std::shared_ptr<testsupport::RecordingGameClient> client;
};

// ---------------------------------------------------------------------------
// Custom data.

TEST_F(UserStateTest, EveryKeyRestoresItsMember)
{
    UserVO& u = user();
    struct Case {
        const char* key;
        Amf value;
        std::function<void(const UserVO&)> check;
    };
    const Amf tabs = object({{"all", object({{"levelTo", Amf(0)}})},
                             {"clan", object({{"levelTo", Amf("abc")}})},
                             {"raid", object({{"levelTo", Amf(0)}})},
                             {"party", object({{"levelTo", Amf(5)}})}});
    const std::vector<Case> cases = {
        {"globalSettings", object({{"lockChat", Amf(true)}}),
         [](const UserVO& v) {
             EXPECT_TRUE(v.globalSettings["lockChat"].toBool());
             EXPECT_TRUE(v.globalSettings["soundEnabled"].toBool());
         }},
        {"tutorials", object({{"intro", Amf(true)}}), [](const UserVO& v) { EXPECT_TRUE(v.tutorials["intro"].toBool()); }},
        {"eventTasks", object({{"4", Amf(2.5)}}), [](const UserVO& v) { EXPECT_EQ(v.eventTasks["4"].toDouble(), 2.5); }},
        {"mapSettingsMobile", object({{"chests", Amf(true)}, {"clan", Amf(0)}}),
         [](const UserVO& v) { EXPECT_EQ(v.mapSettingsMobile, (AmfMap<bool>{{"chests", true}, {"clan", false}})); }},
        {"storeSettingsMobile", object({{"trend", Amf(2)}}),
         [](const UserVO& v) { EXPECT_EQ(v.storeSettingsMobile["trend"].toInt(), 2); }},
        {"bottomPanelSettingsMobile", object({{"belt", Amf("belt2")}}),
         [](const UserVO& v) { EXPECT_EQ(v.bottomPanelSettingsMobile["belt"].toString(), "belt2"); }},
        {"fightlistSettings", object({{"showPve", Amf(true)}}),
         [](const UserVO& v) { EXPECT_TRUE(v.fightlistSettings["showPve"].toBool()); }},
        {"playersTabsFilters", tabs,
         [](const UserVO& v) {
             EXPECT_EQ(v.playersTabsFilters["all"]["levelTo"].toInt(), 60);
             EXPECT_EQ(v.playersTabsFilters["clan"]["levelTo"].toInt(), 60);
             EXPECT_EQ(v.playersTabsFilters["raid"]["levelTo"].toInt(), 0); // only "all" and "clan"
             EXPECT_EQ(v.playersTabsFilters["party"]["levelTo"].toInt(), 5);
         }},
        {"collectionsWindowFilterSettings", object({{"quality", Amf(3)}}),
         [](const UserVO& v) { EXPECT_EQ(v.collectionsWindowFilterSettings["quality"].toInt(), 3); }},
        {"slots_mobile", object({{"head", object({{"k", Amf(true)}})}}),
         [](const UserVO& v) { EXPECT_FALSE(v.isSlotItemNew("head", "k")); }},
        {"chat", object({{"tabs", Amf::makeArray()}}), [](const UserVO& v) { EXPECT_TRUE(v.chatSettings.hasKey("tabs")); }},
        {"chatState", Amf("1"), [](const UserVO& v) { EXPECT_TRUE(v.chatState); }},
        {"ignoreList", object({{"Злой", Amf(true)}}), [](const UserVO& v) { EXPECT_EQ(v.ignoreList.count("Злой"), 1u); }},
        {"socShareSelectedNets", object({{"vk", Amf(true)}}),
         [](const UserVO& v) { EXPECT_TRUE(v.socShareSelectedNets.at("vk")); }},
        {"myshowDeadCheck", Amf(true), [](const UserVO& v) { EXPECT_TRUE(v.myShowDeadCheck); }},
        {"oppshowDeadCheck", Amf(2.0), [](const UserVO& v) { EXPECT_TRUE(v.oppShowDeadCheck); }},
        {"fight_spells_disabled", object({{"12", Amf("1")}, {"13", Amf("x")}}),
         [](const UserVO& v) {
             EXPECT_TRUE(v.getCustomFlag(12));
             EXPECT_FALSE(v.getCustomFlag(13));
             EXPECT_FALSE(v.getCustomFlag(14));
         }},
        {"bagClient",
         object({{"types", object({{"2", Amf(true)}, {"10", Amf(false)}})},
                 {"quality", object({{"0", Amf(4)}, {"1", Amf(1)}})},
                 {"minLevel", Amf(3)},
                 {"maxLevel", Amf("9")}}),
         [](const UserVO& v) {
             EXPECT_EQ(v.bagFilterTypes, (std::vector<int32_t>{10, 2}));
             EXPECT_EQ(v.bagFilterCheckedTypes, (std::vector<int32_t>{2}));
             EXPECT_EQ(v.bagFilterQualities, (std::vector<int32_t>{4, 1}));
             EXPECT_EQ(v.bagFilterMinLevel, 3);
             EXPECT_EQ(v.bagFilterMaxLevel, 9);
         }},
        {"beltArticles", ints({{"0", 5}, {"1", 7}, {"10", 9}, {"2", 8}}),
         [](const UserVO& v) { EXPECT_EQ(v.belt, (std::vector<int32_t>{5, 7, 8, 9})); }},
        {"belt2Articles", Amf{Amf(3), Amf(4)}, [](const UserVO& v) { EXPECT_EQ(v.belt2, (std::vector<int32_t>{3, 4})); }},
        {"moroksBeltArticles", Amf(), [](const UserVO& v) { EXPECT_TRUE(v.moroksBelt.empty()); }},
        {"linkedArticles", ints({{"0", 6}}), [](const UserVO& v) { EXPECT_EQ(v.linked, (std::vector<int32_t>{6})); }},
        {"linked2Articles", ints({{"0", 5}}), [](const UserVO& v) { EXPECT_EQ(v.linked2, (std::vector<int32_t>{5})); }},
        {"storeFavorites", object({{"77", ints({{"0", 11}, {"1", 12}})}, {"78", ints({{"0", 13}})}}),
         [](const UserVO& v) { EXPECT_EQ(v.storeFavorites, (std::vector<int32_t>{11, 12})); }},
        {"expirableItems", Amf(1), [](const UserVO&) {}},
        {"somethingNew", Amf(1), [](const UserVO&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        playertest::ModelRecorder r{Evt::CustomDataApplied};
        u.applyCustomData(c.key, encoded(c.value));
        Model::instance()->dispatchQueuedEvents();
        c.check(u);
        ASSERT_EQ(r.seen.size(), 1u);
        EXPECT_EQ(getAnyValue<std::string>(r.seen[0].second, "key", std::string()), c.key);
    }
    // A non-object "globalSettings" becomes an object holding only the
    // sound flag.
    u.applyCustomData("globalSettings", encoded(Amf(7)));
    EXPECT_EQ(u.globalSettings, object({{"soundEnabled", Amf(true)}}));
    EXPECT_TRUE(client->sent.empty()); // restoring never writes back
}

TEST_F(UserStateTest, ValueTextsDecodeExactlyTheirBytes)
{
    // true is the single AMF3 byte 3: "Aw==".
    struct Case {
        const char* name;
        std::string text;
        bool restores;
    };
    const std::string longer = encoded(object({{"belt", Amf("belt2")}}));
    const std::vector<Case> cases = {
        {"padded", "Aw==", true},
        {"line feed after the padding", "Aw==\n", true},
        {"white space inside", " A\tw\r\n= = ", true},
        {"unpadded", "Aw", true},
        {"foreign character", "Aw*=", false},
        {"non-ASCII byte", "Aw\xd0\x90=", false},
        {"padding in the middle", "Aw==Aw==", false},
        {"three pads", "Aw===", false},
        {"a lone sixth of a byte", "AwA", true}, // 2 bytes, the first a whole value
        {"a lone character", "A", false},
        {"empty", "", false},
        {"only white space", " \n", false},
        {"not an AMF value", encodeBase64({0x7f}), false},
        {"a longer value with line breaks", longer.substr(0, 8) + "\n" + longer.substr(8), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clear();
        UserVO& u = user();
        playertest::ModelRecorder r{Evt::CustomDataApplied};
        const bool object_ = std::string(c.name).find("longer") != std::string::npos;
        u.applyCustomData(object_ ? "bottomPanelSettingsMobile" : "chatState", c.text);
        Model::instance()->dispatchQueuedEvents();
        EXPECT_EQ(r.seen.size(), c.restores ? 1u : 0u);
        if (object_)
            EXPECT_EQ(u.bottomPanelSettingsMobile["belt"].toString(), "belt2");
        else
            EXPECT_EQ(u.chatState, c.restores);
    }
}

TEST_F(UserStateTest, StateEntriesQueueTheirEventsInKeyOrder)
{
    playertest::ModelRecorder r{Evt::CustomDataApplied, Evt::LinkedItemsChanged, Evt::MoroksBeltChanged,
                                Evt::StoreFavoritesChanged};
    // The favourites of another store NPC restore nothing but still announce.
    deliverState(object({{"customData", object({{"storeFavorites", Amf(encoded(object({{"5", ints({{"0", 1}})}})))},
                                                {"beltArticles", Amf(encoded(ints({{"0", 5}})))},
                                                {"linkedArticles", Amf(encoded(ints({{"0", 6}})))},
                                                {"chatState", Amf(encoded(Amf(true)))},
                                                {"broken", Amf("*")}})}}));
    std::vector<std::string> seen;
    for (const auto& s : r.seen) {
        seen.push_back(s.first == Evt::CustomDataApplied
                           ? "116:" + getAnyValue<std::string>(s.second, "key", std::string())
                           : std::to_string(int(s.first)));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"115", "116:beltArticles", "116:chatState", "114", "116:linkedArticles",
                                              "161", "116:storeFavorites"}));
    EXPECT_TRUE(user().storeFavorites.empty());
}

// ---------------------------------------------------------------------------
// Settings and belts, with the commands they send.

TEST_F(UserStateTest, SettersStoreTheirWholeValue)
{
    UserVO& u = user();
    struct Case {
        const char* name;
        std::function<void()> act;
        const char* key;
        Amf value;
    };
    const std::vector<Case> cases = {
        {"store settings", [&] { u.setStoreSettings(true, 3, false); }, "storeSettingsMobile",
         object({{"hide", Amf(true)}, {"trend", Amf(3)}, {"basket", Amf(false)}})},
        {"bottom panel belt", [&] { u.setBottomPanelBelt("belt2"); }, "bottomPanelSettingsMobile",
         object({{"belt", Amf("belt2")}})},
        {"slot seen", [&] { u.markSlotItemSeen("head", "a"); }, "slots_mobile",
         object({{"head", object({{"a", Amf(true)}})}})},
        {"second slot key", [&] { u.markSlotItemSeen("head", "b"); }, "slots_mobile",
         object({{"head", object({{"a", Amf(true)}, {"b", Amf(true)}})}})},
        {"fight list", [&] { u.setFightlistSetting("showPvp", true); }, "fightlistSettings",
         object({{"showPvp", Amf(true)}})},
        {"players tab", [&] { u.setPlayersTabsFilter("all", object({{"levelTo", Amf(9)}})); }, "playersTabsFilters",
         object({{"all", object({{"levelTo", Amf(9)}})}})},
        {"tutorial", [&] { u.markTutorialDone("bag"); }, "tutorials", object({{"bag", Amf(true)}})},
        {"event task", [&] { u.setEventTaskValue(12, 3.0); }, "eventTasks", object({{"12", Amf(3.0)}})},
        {"collections", [&] { u.setCollectionsWindowFilterSettings(object({{"quality", Amf(2)}})); },
         "collectionsWindowFilterSettings", object({{"quality", Amf(2)}})},
        {"global settings", [&] { u.globalSettings["musicVolume"] = 0.5; u.storeGlobalSettings(); }, "globalSettings",
         object({{"musicVolume", Amf(0.5)}})},
        {"chat state", [&] { u.setChatState(true); }, "chatState", Amf(true)},
        {"map switch stored with the earlier one",
         [&] {
             u.setMapSetting("chests", true, false);
             u.setMapSetting("clan", false, true);
         },
         "mapSettingsMobile", object({{"chests", Amf(true)}, {"clan", Amf(false)}})},
        {"favourite added", [&] { u.setStoreFavorite(11, true); }, "storeFavorites",
         object({{"77", ints({{"0", 11}})}})},
        {"target goal", [&] { u.storeTargetTaskGoal(); }, "targetTaskGoalId", Amf(0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        client->sent.clear();
        c.act();
        const auto sent = stored();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].first, c.key);
        EXPECT_EQ(sent[0].second, c.value) << sent[0].second.dump();
    }
    // Storing true sends the one AMF3 byte 3.
    client->sent.clear();
    u.setChatState(true);
    EXPECT_EQ(client->sent.at(0)["val"].toString(), "Aw==");
    EXPECT_FALSE(u.isSlotItemNew("head", "b"));
    EXPECT_TRUE(u.isSlotItemNew("head", "c"));
    // A favourite already there, and removing one that is not, send nothing.
    client->sent.clear();
    Model::instance()->dispatchQueuedEvents();
    playertest::ModelRecorder r{Evt::StoreFavoritesChanged};
    u.setStoreFavorite(11, true);
    u.setStoreFavorite(99, false);
    Model::instance()->dispatchQueuedEvents();
    EXPECT_TRUE(client->sent.empty());
    EXPECT_TRUE(r.seen.empty());
}

TEST_F(UserStateTest, BeltOperations)
{
    UserVO& u = user();
    playertest::ModelRecorder r{Evt::LinkedItemsChanged, Evt::MoroksBeltChanged, Evt::BeltChanged};
    u.addToBelt(5, "belt");
    u.addToBelt(5, "belt");
    u.addToBelt(6, "belt");
    u.addToBelt(7, "nope");
    EXPECT_EQ(u.belt, (std::vector<int32_t>{5, 6}));
    EXPECT_TRUE(client->sent.empty());
    EXPECT_EQ(u.findBeltIndex(6, "belt"), 1);
    EXPECT_EQ(u.findBeltIndex(6, "linked"), -1);

    // Moves: past either end and direction 0 refuse.
    struct Move {
        int32_t tpl;
        const char* list;
        int32_t direction;
        bool moved;
    };
    for (const Move& m : {Move{5, "belt", -1, false}, Move{6, "belt", 1, false}, Move{5, "belt", 0, false},
                          Move{5, "bag", 1, false}, Move{7, "belt", 1, false}, Move{6, "belt", -3, true}}) {
        EXPECT_EQ(u.moveInList(m.tpl, m.list, m.direction), m.moved) << m.tpl << m.list << m.direction;
    }
    EXPECT_EQ(u.belt, (std::vector<int32_t>{6, 5}));

    // The pack on the active belt answers the belt and the pack; the item
    // itself on the moroks belt answers that belt alone.
    EXPECT_EQ(u.findItemOnBelts(8), std::make_pair(std::string("belt"), 6));
    u.moroksBelt = {8};
    EXPECT_EQ(u.findItemOnBelts(8), std::make_pair(std::string("moroksBelt"), 0));
    EXPECT_EQ(u.findItemOnBelts(99), std::make_pair(std::string(), 0));

    // Removing stores the belt and raises 115 for any belt name.
    u.removeFromBelt(5, "belt");
    u.removeFromBelt(5, "belt");
    // Linked lists: a misspelt name uses linked2 and stores nothing under it.
    u.addLinkedItem(5, "linked2");
    u.addLinkedItem(6, "linkd");
    u.addLinkedItem(6, "linked2");
    u.removeLinkedItem(5, "linked2");
    u.setActiveBelt("belt", true);
    u.setActiveBelt("belt2", true);
    Model::instance()->dispatchQueuedEvents();
    EXPECT_EQ(u.linked2, (std::vector<int32_t>{6}));
    EXPECT_EQ(commandNames(),
              (std::vector<std::string>{"storeCustomData:beltArticles", "storeCustomData:linked2Articles",
                                        "storeCustomData:linked2Articles", "storeCustomData:bottomPanelSettingsMobile"}));
    EXPECT_EQ(r.codes(), (std::vector<Evt>{Evt::MoroksBeltChanged, Evt::LinkedItemsChanged, Evt::LinkedItemsChanged,
                                           Evt::LinkedItemsChanged, Evt::BeltChanged}));
    // Emptied, the belt is stored as undefined.
    client->sent.clear();
    u.removeFromBelt(6, "belt");
    EXPECT_TRUE(stored().at(0).second.isUndefined());

    // Free space never below 0: 3 pieces of weight 10 with size 25.
    u.skills["beltSize"] = 25.0;
    u.skills["moroksBeltSize"] = 40.0;
    Amf item = object({{"id", Amf("i1")}, {"itemTplId", Amf(5)}, {"place", ints({{"belt2", 3}, {"moroksBelt", 2}})}});
    u.bag.addItem(ItemData::fromAmf(item));
    EXPECT_EQ(u.getFreeBeltSpace(), 0);
    EXPECT_EQ(u.getFreeMoroksBeltSpace(), 20);
}

// ---------------------------------------------------------------------------
// The user state.

TEST_F(UserStateTest, LevelRankAndMoneyRules)
{
    playertest::RecordingColumn column;
    struct Step {
        const char* name;
        bool full;
        Amf members;
        std::vector<Evt> events;
        std::function<void(const UserVO&, const EventParams*)> check;
    };
    const std::vector<Step> steps = {
        {"full state at level 4", true, object({{"level", Amf(4)}, {"rank", Amf(2)}, {"money", ints({{"1", 10}, {"2", 0}})}}),
         {Evt::LevelChanged, Evt::MoneyChanged, Evt::UserChanged},
         [](const UserVO& u, const EventParams*) {
             EXPECT_EQ(u.rank, 2); // the first rank is stored silently
             EXPECT_EQ(u.getStoredRealMoney(), 0);
         }},
        {"full state at level 5: no level-up", true,
         object({{"level", Amf(5)}, {"rank", Amf(2)}, {"money", ints({{"1", 10}, {"2", 0}})}}),
         {Evt::LevelChanged, Evt::MoneyChanged, Evt::UserChanged},
         [](const UserVO&, const EventParams* p) { EXPECT_FALSE(getAnyValue<bool>(*p, "levelUp", true)); }},
        {"partial level 6 is a level-up", false, object({{"level", Amf(6)}}), {Evt::LevelChanged, Evt::UserChanged},
         [](const UserVO&, const EventParams* p) { EXPECT_TRUE(getAnyValue<bool>(*p, "levelUp", false)); }},
        {"level 0 changes nothing", false, object({{"level", Amf(0)}}), {Evt::UserChanged},
         [](const UserVO& u, const EventParams*) { EXPECT_EQ(u.level, 6); }},
        {"rank up in a partial state", false, object({{"rank", Amf(3)}}), {Evt::RankChanged, Evt::UserChanged},
         [](const UserVO&, const EventParams* p) { EXPECT_TRUE(getAnyValue<bool>(*p, "rankUp", false)); }},
        {"same rank: no event", false, object({{"rank", Amf(3)}}), {Evt::UserChanged}, nullptr},
        {"area equal still announced", false, object({{"areaId", Amf(0)}}), {Evt::AreaChanged, Evt::UserChanged},
         nullptr},
        {"premium 0 -> 250 tells the income", false, object({{"money", ints({{"1", 10}, {"2", 250}})}}),
         {Evt::MoneyChanged, Evt::UserChanged}, nullptr},
        {"premium 250 -> 300 tells 50", false, object({{"money", ints({{"1", 10}, {"2", 300}})}}),
         {Evt::MoneyChanged, Evt::UserChanged}, nullptr},
        {"premium 300 -> 250: no tile", false, object({{"money", ints({{"1", 10}, {"2", 250}})}}), {Evt::MoneyChanged, Evt::UserChanged},
         nullptr},
        {"equal amounts still announce", false, object({{"money", ints({{"1", 10}, {"2", 250}})}}),
         {Evt::MoneyChanged, Evt::UserChanged}, nullptr},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        playertest::ModelRecorder r{Evt::LevelChanged, Evt::RankChanged, Evt::AreaChanged, Evt::MoneyChanged,
                                    Evt::UserChanged};
        Amf members = s.members;
        if (s.full)
            members["userState"] = true;
        deliverState(members);
        EXPECT_EQ(r.codes(), s.events);
        if (s.check)
            s.check(user(), r.seen.empty() ? nullptr : &r.seen[0].second);
    }
    // The first amount after the reset is silent; then 250 and 50.
    ASSERT_EQ(column.tiles.size(), 2u);
    EXPECT_NE(column.tiles[0].texts.at(0).text.find("{real 250, 1}"), std::string::npos);
    EXPECT_NE(column.tiles[1].texts.at(0).text.find("{real 50, 1}"), std::string::npos);
}

TEST_F(UserStateTest, FullStateAppliesInStepOrder)
{
    VeskuServer::instance().serverTime = 1000.0;
    UserVO& u = user();
    std::vector<std::string> hooks;
    MainWindowRequests::setSettingsSyncHandler([&] { hooks.push_back("sync"); });
    playertest::ModelRecorder r{Evt::UserState,      Evt::UserStateLoaded, Evt::LevelChanged,   Evt::ItemPresetsChanged,
                                Evt::HousesChanged,  Evt::AttrsChanged,    Evt::TasksChanged,   Evt::FarmPointsChanged,
                                Evt::QueueUpdated,   Evt::ItemsChanged,    Evt::CustomDataApplied, Evt::ModeChanged,
                                Evt::ClanInfo,       Evt::RaidChanged,     Evt::UserChanged};
    const Amf goalsReached = object({{"400", object({{"taskGoalId", Amf(400)}, {"reached", Amf(true)}})}});
    const Amf state = object({
        {"userState", Amf(true)},
        {"level", Amf(3)},
        {"itemPresets", object({{"1", object({{"id", Amf(7)}})}, {"2", object({{"id", Amf(9)}})}})},
        {"houses", object({{"1", object({{"rent", Amf(1000.0 + 86400.0)}})},
                           {"3", object({{"rent", Amf(1000.0 + 86401.0)}})},
                           {"2", object({{"rent", Amf(1000.0 + 90000.0)}})}})},
        {"items", object({{"w1", object({{"id", Amf("w1")}, {"itemTplId", Amf(5)}, {"slot", Amf(0)},
                                         {"place", ints({{"slots", 1}})}})}})},
        {"attrs", ints({{"rep", 4}})},
        {"tasks", object({{"active", object({{"40", object({{"taskId", Amf(40)}, {"goals", goalsReached}})},
                                            {"41", object({{"taskId", Amf(41)}})}})},
                          {"finished", object({{"42", object({{"taskId", Amf(42)}})}})}})},
        {"farmPoints", object({{"8", object({{"state", Amf(1)}})}})},
        {"queueList", object({{"2", object({{"id", Amf(5)}})}, {"1", object({{"id", Amf(4)}})}})},
        {"customData", object({{"chatState", Amf(encoded(Amf(true)))}})},
        {"mode", object({{"noHelmet", Amf(true)}})},
        {"clan", object({{"id", Amf(12)}, {"title", Amf("Клан")}, {"leaderVoteStarted", Amf(true)}})},
        {"raid", object({{"id", Amf("r1")}, {"members", object({{"0", object({{"nick", Amf("a")}})}})}})},
    });
    deliverState(state);
    // A second full state: the queue task is still active, no second
    // "finishTask".
    deliverState(state);

    std::vector<Evt> once = {Evt::UserState,     Evt::UserStateLoaded, Evt::LevelChanged,     Evt::ItemPresetsChanged,
                             Evt::HousesChanged, Evt::AttrsChanged,    Evt::TasksChanged,     Evt::FarmPointsChanged,
                             Evt::QueueUpdated,  Evt::QueueUpdated,    Evt::ItemsChanged,     Evt::CustomDataApplied,
                             Evt::ModeChanged,   Evt::ClanInfo,        Evt::RaidChanged,      Evt::UserChanged};
    std::vector<Evt> twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(r.codes(), twice);
    // Queue updates in key order, with the record's own id.
    EXPECT_EQ(getAnyValue<int32_t>(r.seen[8].second, "queueId", 0), 4);
    EXPECT_EQ(getAnyValue<int32_t>(r.seen[9].second, "queueId", 0), 5);
    // The custom data arrive inside the full state.
    EXPECT_TRUE(getAnyValue<bool>(r.seen[11].second, "reinitProcess", false));
    EXPECT_TRUE(getAnyValue<bool>(r.seen[13].second, "leaderVoteStarted", false));

    EXPECT_EQ(u.level, 3);
    EXPECT_EQ(u.itemPresets.count(7) + u.itemPresets.count(9), 2u);
    EXPECT_EQ(u.itemPresets.count(1), 0u);
    // Only a house whose rent ends more than a day ahead, not a clan house
    // nor one the table lacks.
    EXPECT_EQ(u.housesAboutToExpire, std::set<int32_t>{});
    EXPECT_EQ(u.tasks.size(), 3u);
    EXPECT_TRUE(u.tasks.at(42).finished);
    EXPECT_EQ(u.farmPoints.count(8), 1u);
    EXPECT_TRUE(u.queues.at(4).joined);
    EXPECT_TRUE(u.chatState);
    EXPECT_TRUE(u.mode.noHelmet());
    EXPECT_EQ(u.clan.id, 12);
    EXPECT_EQ(u.raid.members.size(), 1u);
    EXPECT_FALSE(u.reinitProcess);
    EXPECT_FALSE(u.veryFirstLogin); // non-empty custom data skip the judgement
    EXPECT_EQ(hooks, (std::vector<std::string>{"sync", "sync"}));
    EXPECT_EQ(commandNames(), (std::vector<std::string>{"finishTask"}));
    EXPECT_EQ(client->sent.at(0)["taskId"].toInt(), 40);

    // The slot shows this event's item.
    ASSERT_EQ(u.slots.count(0), 1u);
    EXPECT_EQ(u.slots.at(0).itemId, 5);
    deliverState(object({{"items", object({{"w2", object({{"id", Amf("w2")}, {"itemTplId", Amf(6)}, {"slot", Amf(0)},
                                                          {"place", ints({{"slots", 1}})}})}})}}));
    EXPECT_EQ(u.slots.at(0).itemId, 6);

    // Once the task has left the active tasks it may finish again.
    deliverState(object({{"tasks", object({{"active", Amf::makeArray()}})}}));
    deliverState(object({{"tasks", object({{"active", object({{"40", object({{"taskId", Amf(40)},
                                                                              {"goals", goalsReached}})}})}})}}));
    EXPECT_EQ(commandNames(), (std::vector<std::string>{"finishTask", "finishTask"}));
}

TEST_F(UserStateTest, HouseReminderStartsAfterOneDay)
{
    VeskuServer::instance().serverTime = 1000.0;
    World::instance().setHouses({{1, readHouse(object({{"id", Amf(1)}}))}, {3, readHouse(object({{"id", Amf(3)}}))},
                                 {4, readHouse(object({{"id", Amf(4)}}))},
                                 {5, readHouse(object({{"id", Amf(5)}, {"availableAlways", Amf(true)}}))},
                                 {2, readHouse(object({{"id", Amf(2)}, {"clan", Amf(true)}}))}});
    deliverState(object({{"houses", object({{"1", object({{"rent", Amf(1000.0 + 86400.0)}})},
                                            {"3", object({{"rent", Amf(1000.0 + 86401.0)}})},
                                            {"4", object({{"rent", Amf(1000.0 + 90000.0)}, {"bought", Amf(5.0)}})},
                                            {"5", object({{"rent", Amf(1000.0 + 90000.0)}})},
                                            {"2", object({{"rent", Amf(1000.0 + 90000.0)}})},
                                            {"6", object({{"rent", Amf(1000.0 + 90000.0)}})}})}}));
    EXPECT_EQ(user().housesAboutToExpire, std::set<int32_t>{3});
}

TEST_F(UserStateTest, FirstLogInJudgement)
{
    struct Case {
        const char* name;
        bool full;
        int32_t level;
        Amf custom;
        bool storesFalse;
        bool veryFirst;
        std::vector<int32_t> linked;
    };
    const Amf none = Amf::makeArray();
    const std::vector<Case> cases = {
        {"fresh account", true, 1, none, true, true, {5, 6}},
        {"full state with custom data", true, 1, object({{"chatState", Amf(encoded(Amf(true)))}}), false, false, {}},
        {"level 2 stores but is not new", true, 2, none, true, false, {}},
        {"partial with a stored true", false, 1, object({{"veryFirstLogin", Amf(encoded(Amf("1")))}}), true, true,
         {5, 6}},
        {"partial with a stored \"0\"", false, 1, object({{"veryFirstLogin", Amf(encoded(Amf("0")))}}), false, false,
         {}},
        {"partial with an undecodable value", false, 1, object({{"veryFirstLogin", Amf("*")}}), false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clear();
        client->sent.clear();
        Amf state = object({{"level", Amf(c.level)},
                            {"customData", c.custom},
                            {"items", object({{"a", object({{"id", Amf("a")}, {"itemTplId", Amf(6)}})},
                                              {"b", object({{"id", Amf("b")}, {"itemTplId", Amf(5)}})}})}});
        if (c.full)
            state["userState"] = true;
        else
            user().level = c.level;
        playertest::ModelRecorder r{Evt::ModeChanged, Evt::LinkedItemsChanged};
        deliverState(state);
        bool storedFalse = false;
        for (const auto& s : stored())
            storedFalse = storedFalse || (s.first == "veryFirstLogin" && s.second == Amf(false));
        EXPECT_EQ(storedFalse, c.storesFalse);
        EXPECT_EQ(user().veryFirstLogin, c.veryFirst);
        EXPECT_EQ(user().linked, c.linked);
        if (!c.linked.empty()) {
            const auto all = stored();
            EXPECT_EQ(all.back().first, "linkedArticles");
            EXPECT_EQ(all.back().second, ints({{"0", 5}, {"1", 6}}));
        }
    }
    // Between full states the forced linked items are placed once.
    clear();
    const Amf fresh = object({{"userState", Amf(true)}, {"level", Amf(1)}, {"customData", Amf::makeArray()},
                              {"items", object({{"b", object({{"id", Amf("b")}, {"itemTplId", Amf(5)}})}})}});
    deliverState(fresh);
    EXPECT_EQ(user().linked, (std::vector<int32_t>{5}));
    user().linked.clear();
    deliverState(object({{"customData", object({{"veryFirstLogin", Amf(encoded(Amf(true)))}})}}));
    EXPECT_TRUE(user().veryFirstLogin);
    EXPECT_TRUE(user().linked.empty());
}

TEST_F(UserStateTest, EmptyEventStillAnnouncesAndKeepsTheTimedAction)
{
    UserVO& u = user();
    u.timedActionRunning = true;
    playertest::ModelRecorder r{Evt::UserChanged};
    deliverState(object({{"userState", Amf(true)}}));
    deliverState(Amf::makeArray());
    EXPECT_EQ(r.codes(), (std::vector<Evt>{Evt::UserChanged, Evt::UserChanged}));
    EXPECT_TRUE(u.timedActionRunning);
    EXPECT_FALSE(FightModel::instance().stateReloaded);
    // A full state during a fight marks the fight's finish.
    MainWindowRequests::setStateSource([] { return MainWindowRequests::FightState; });
    deliverState(Amf::makeArray());
    EXPECT_FALSE(FightModel::instance().stateReloaded);
    deliverState(object({{"userState", Amf(true)}}));
    EXPECT_TRUE(FightModel::instance().stateReloaded);
}

TEST_F(UserStateTest, QueuesMergeAndTheExpiringItemWatcherStartsOver)
{
    VeskuServer::instance().serverTime = 1000.0;
    UserVO& u = user();
    // A queue known before keeps what the update leaves out; the start time
    // is always taken; an update never clears the joined flag.
    u.updateQueue(QueueData::fromAmf(object({{"id", Amf(3)}, {"bid", Amf(50)}, {"startTime", Amf(9.0)}})), false);
    deliverState(object({{"queueList", object({{"0", object({{"id", Amf(3)}, {"place", Amf(2)}})},
                                               {"1", object({{"id", Amf(4)}, {"info", ints({{"1", 6}})}})}})}}));
    EXPECT_FALSE(u.updateQueue(QueueData::fromAmf(object({{"id", Amf(5)}})), false));
    EXPECT_TRUE(u.updateQueue(QueueData::fromAmf(object({{"id", Amf(4)}})), false));
    const QueueData& q3 = u.queues.at(3).data;
    EXPECT_EQ(*q3.bid(), 50);
    EXPECT_EQ(*q3.place(), 2);
    EXPECT_EQ(*q3.startTime(), 0.0);
    EXPECT_TRUE(u.queues.at(3).joined);
    EXPECT_TRUE(u.queues.at(4).joined);
    EXPECT_FALSE(u.queues.at(5).joined);
    EXPECT_EQ(u.queues.at(4).data.getNumericInfo()->at(1), 6);

    // The watcher forgets what it had and watches the new bag's items with
    // at least its warning time left; offline expiries become tiles.
    auto watcher = ExpirableItemsManager::create();
    watcher->watchedItems["old"] = 5.0;
    watcher->pendingTiles[99] = 1.0;
    watcher->hasPending = true;
    deliverState(object({{"items", object({{"a", object({{"id", Amf("a")}, {"itemTplId", Amf(5)},
                                                         {"expireTime", Amf(1000.0 + 3600.0)}})},
                                           {"b", object({{"id", Amf("b")}, {"itemTplId", Amf(5)},
                                                         {"expireTime", Amf(1000.0 + 1.0)}})},
                                           {"c", object({{"id", Amf("c")}, {"itemTplId", Amf(6)}})}})},
                         {"expiredOfflineItems", object({{"0", object({{"itemTplId", Amf(6)}, {"cnt", Amf(2)}})},
                                                         {"1", object({{"itemTplId", Amf(404)}, {"cnt", Amf(1)}})}})}}));
    EXPECT_EQ(watcher->watchedItems, (std::map<std::string, double>{{"a", 3600.0}}));
    EXPECT_EQ(watcher->pendingTiles, (std::map<int32_t, double>{{6, 0.0}}));
}

TEST_F(UserStateTest, WindowHooksActOnlyWhileInstalled)
{
    std::vector<std::string> calls;
    MainWindowRequests::setSettingsSyncHandler([&] { calls.push_back("sync"); });
    Vesku::Network::LoaderRequest seen;
    Vesku::Network::setLoaderHandler([&](bool show, const Vesku::Network::LoaderRequest& request) {
        calls.push_back(show ? "loader" : "hidden");
        seen = request;
    });
    MainWindowRequests::syncSettingsWithStored();
    Vesku::Network::LoaderRequest timed;
    timed.title = "Ремонт";
    timed.userInterrupt = true;
    timed.finishTime = 1100.0;
    Vesku::Network::showLoader(timed);
    EXPECT_EQ(seen.title, "Ремонт");
    EXPECT_TRUE(seen.userInterrupt);
    EXPECT_EQ(seen.finishTime, 1100.0);
    Vesku::Network::hideLoader();
    MainWindowRequests::clearHandlers();
    Vesku::Network::setLoaderHandler(nullptr);
    MainWindowRequests::syncSettingsWithStored();
    Vesku::Network::showLoader("Подождите");
    EXPECT_EQ(calls, (std::vector<std::string>{"sync", "loader", "hidden"}));
}

} // namespace userstatetest
