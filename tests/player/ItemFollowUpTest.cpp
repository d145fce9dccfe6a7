#include "core/Amf.h"
#include "core/Model.h"
#include "data/Achievement.h"
#include "data/IdEvents.h"
#include "data/ItemDrop.h"
#include "data/ItemInfo.h"
#include "data/ItemTpl.h"
#include "data/Npc.h"
#include "data/NpcItem.h"
#include "data/RecordEvents.h"
#include "data/Settings.h"
#include "data/TemplateInjuryTpl.h"
#include "data/World.h"
#include "protocol/DiceEvents.h"
#include "features/items/ExpirableItemsManager.h"
#include "fight/SeaFightModel.h"
#include "fight/model/FightModel.h"
#include "fight/model/FightUserVO.h"
#include "network/VeskuServer.h"
#include "player/ExpirableItemsRequests.h"
#include "player/UserVO.h"
#include "player/MainWindowRequests.h"

#include "player/ModelRecorder.h"
#include "player/RecordingColumn.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace itemfollowuptest {

using core::Amf;
using playertest::object;

// Templates: 5 a belt item, 6 a moroks' item, 7 a plain item, 8 an
// automatic-use item sold only as pack 9; 5, 6, 7 and 9 are sold in the
// global store (NPC 1).
class ItemFollowUp : public ::testing::Test {
protected:
    void SetUp() override
    {
        AmfLongMap<ItemTpl> tpls;
        tpls[5] = ItemTpl::fromAmf(object({{"id", Amf(5)}, {"toBelt", Amf(true)}, {"title", Amf("Flask")}}));
        tpls[6] = ItemTpl::fromAmf(object({{"id", Amf(6)}, {"morok", Amf(true)}}));
        tpls[7] = ItemTpl::fromAmf(object({{"id", Amf(7)}}));
        tpls[8] = ItemTpl::fromAmf(object({{"id", Amf(8)}, {"packItemTplId", Amf(9)}}));
        tpls[9] = ItemTpl::fromAmf(object({{"id", Amf(9)}}));
        World::instance().setItemTpls(tpls);
        World::instance().setSettings(
            Settings::fromAmf(object({{"globalStoreNpc", Amf(1)}, {"itemExpiredNotificationWarning", Amf(30.0)}})));
        World::instance().setNpcs({{1, readNpc(object({{"id", Amf(1)}, {"denyAttr", Amf("noStore")}}))}});
        AmfLongMap<NpcItem> offers;
        int32_t key = 1;
        for (int32_t tpl : {5, 6, 7, 9})
            offers[key++] = readNpcItem(object({{"id", Amf(key)}, {"npcId", Amf(1)}, {"itemTplId", Amf(tpl)}}));
        World::instance().setNpcItems(offers);
        fighter = std::make_shared<FightUserVO>();
        VeskuServer::instance().serverTime = 1000.0;
    }
    void TearDown() override
    {
        World::instance().setItemTpls({});
        World::instance().setSettings({});
        World::instance().setNpcs({});
        World::instance().setNpcItems({});
        World::instance().setInjuries({});
        World::instance().setAchievements({});
        FightModel::instance().reset();
        SeaFightModel::instance().reset();
        MainWindowRequests::clearHandlers();
        VeskuServer::instance().serverTime = 0.0;
        World::instance().deleteUser();
        Model::instance()->dispatchQueuedEvents();
    }

    static UserVO& user() { return World::instance().getUser(); }

    static void deliver(const std::shared_ptr<BaseEvent>& event) { playertest::deliverAndDispatch(event); }

    static std::shared_ptr<ItemInfo> itemInfo(const char* id, int32_t tplId, Amf place, const char* command = "")
    {
        auto info = std::make_shared<ItemInfo>(
            object({{"evt", Amf("itemInfo")}, {"id", Amf(id)}, {"itemTplId", Amf(tplId)}, {"place", place}}));
        info->commandName = command;
        return info;
    }

    // A fight with the player's fighter, the main window showing it.
    void enterFight(std::map<int32_t, int32_t> used)
    {
        fighter->spellUsedTotals = Amf::makeArray();
        for (const auto& entry : used)
            fighter->spellUsedTotals[std::to_string(entry.first)] = entry.second;
        FightModel& fight = FightModel::instance();
        fight.inFight = true;
        fight.self = fighter;
        MainWindowRequests::setStateSource([] { return MainWindowRequests::FightState; });
    }

    void enableNotifications() { user().globalSettings = object({{"dropAutoUseItem", Amf(1)}}); }

    std::shared_ptr<FightUserVO> fighter;
};

TEST_F(ItemFollowUp, BagUpdateAdjustsCountsInFightsAndHintsAuctionReturns)
{
    struct Case {
        const char* what;
        bool fight;
        bool sea;
        const char* command;
        int32_t tplId;
        Amf place;
        std::map<std::string, int32_t> stored;
        bool adjusted;
    };
    const Case cases[] = {
        {"no fight", false, false, "", 5, object({{"bag", Amf(5)}, {"belt", Amf(2)}}), {{"bag", 5}, {"belt", 2}}, false},
        {"fight", true, false, "", 5, object({{"bag", Amf(5)}, {"belt", Amf(2)}}), {{"bag", 3}, {"belt", 0}}, true},
        {"clamped", true, false, "", 5, object({{"bag", Amf(1)}}), {{"bag", 0}}, true},
        {"useItem answer", true, false, "useItem", 5, object({{"bag", Amf(5)}}), {{"bag", 5}}, false},
        {"belt only", true, false, "", 5, object({{"belt", Amf(4)}}), {{"belt", 2}}, true},
        {"moroks belt", true, false, "", 6, object({{"moroksBelt", Amf(4)}, {"belt", Amf(4)}}),
         {{"moroksBelt", 2}, {"belt", 4}}, true},
        {"unused template", true, false, "", 7, object({{"bag", Amf(5)}}), {{"bag", 5}}, true},
        {"sea fight", false, true, "", 5, object({{"bag", Amf(12)}}), {{"bag", 2}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World::instance().deleteUser();
        FightModel::instance().reset();
        SeaFightModel::instance().reset();
        if (c.fight)
            enterFight({{5, 2}, {6, 2}});
        if (c.sea) {
            SeaFightModel::instance().trueAmmo = true;
            SeaFightModel::instance().ammo[5] = 10;
        }
        EventParams params;
        user().bag.applyItemInfo(itemInfo("i", c.tplId, c.place, c.command), params);
        const ItemData* item = user().bag.findItem("i");
        ASSERT_NE(item, nullptr);
        for (const auto& count : c.stored)
            EXPECT_EQ(CpyItemsCL::countAt(*item, count.first), count.second) << count.first;
        EXPECT_EQ(item->getFightAdjusted(), c.adjusted);
        EXPECT_FALSE(getAnyValue<bool>(params, "isRemovedFromAuctionHint", true)); // a new item
    }

    struct Hint {
        Amf before;
        Amf after;
        bool hint;
    };
    const Hint hints[] = {
        {object({{"bag", Amf(0)}, {"auction", Amf(1)}}), object({{"bag", Amf(1)}, {"auction", Amf(0)}}), true},
        {object({{"bag", Amf(1)}}), object({{"bag", Amf(0)}, {"auction", Amf(1)}}), false},
        {object({{"bag", Amf(2)}}), object({{"bag", Amf(1)}}), false},
        {object({{"bag", Amf(2)}}), object({{"bag", Amf(2)}}), true},
    };
    FightModel::instance().reset();
    SeaFightModel::instance().reset();
    for (const Hint& h : hints) {
        World::instance().deleteUser();
        EventParams params;
        user().bag.applyItemInfo(itemInfo("i", 7, h.before), params);
        user().bag.applyItemInfo(itemInfo("i", 7, h.after), params);
        EXPECT_EQ(getAnyValue<bool>(params, "isRemovedFromAuctionHint", !h.hint), h.hint) << h.after.dump();
    }
}

TEST_F(ItemFollowUp, BeltRefillCountsWithAndWithoutAFighter)
{
    playertest::RecordingColumn column;
    enableNotifications();
    deliver(itemInfo("f", 5, object({{"bag", Amf(2)}, {"belt", Amf(3)}})));
    // The last bag piece used in the fight: pending refill of the used count
    // and one out-of-item tile.
    enterFight({{5, 2}});
    deliver(itemInfo("f", 5, object({{"bag", Amf(2)}, {"belt", Amf(3)}})));
    EXPECT_EQ(user().beltRefillCounts["belt"][5], 2);
    EXPECT_EQ(column.names(), std::vector<std::string>{"outOfItem:5"});
    EXPECT_EQ(column.tiles[0].texts[0].text, "Закончился предмет:");
    EXPECT_EQ(column.tiles[0].texts[1].text, "\"Flask\"");

    // The fight over, back on the location with the fighter still known: the
    // belt count's change moves the pending count.
    MainWindowRequests::clearHandlers();
    FightModel::instance().finished = true;
    deliver(itemInfo("f", 5, object({{"bag", Amf(0)}, {"belt", Amf(1)}})));
    EXPECT_EQ(user().beltRefillCounts["belt"][5], 2);
    deliver(itemInfo("f", 5, object({{"bag", Amf(0)}, {"belt", Amf(0)}})));
    EXPECT_EQ(user().beltRefillCounts["belt"][5], 3);
    deliver(itemInfo("f", 5, object({{"bag", Amf(0)}, {"belt", Amf(3)}})));
    EXPECT_EQ(user().beltRefillCounts["belt"].count(5), 0u); // 3 + 0 - 3: removed

    // Without a fighter the old item still gives the old belt count: only
    // the belt's change moves the pending count. A new item has none.
    FightModel::instance().reset();
    struct Step {
        const char* what;
        const char* id;
        int32_t belt;
        int32_t pending; // -1: no pending count left
    };
    const Step steps[] = {
        {"same belt count", "f", 3, 4},
        {"one more on the belt", "f", 4, 3},
        {"one taken off the belt", "f", 3, 4},
        {"belt filled", "f", 7, -1},
    };
    deliver(itemInfo("f", 5, object({{"belt", Amf(3)}})));
    user().beltRefillCounts["belt"][5] = 4;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        deliver(itemInfo(s.id, 5, object({{"belt", Amf(s.belt)}})));
        if (s.pending < 0)
            EXPECT_EQ(user().beltRefillCounts["belt"].count(5), 0u);
        else
            EXPECT_EQ(user().beltRefillCounts["belt"][5], s.pending);
    }
    // A first update of an item (no old one) takes its whole belt count off.
    user().beltRefillCounts["belt"][5] = 4;
    deliver(itemInfo("g", 5, object({{"belt", Amf(3)}})));
    EXPECT_EQ(user().beltRefillCounts["belt"][5], 1);
}

TEST_F(ItemFollowUp, AutoUseDecision)
{
    struct Case {
        const char* what;
        int32_t tplId;
        bool autoUse;
        bool usedInFight;
        bool fightRunning;
        Amf setting;
        bool denied;
        bool notified;
    };
    const Case cases[] = {
        {"belt item used in the fight", 5, false, true, true, Amf(true), false, true},
        {"belt item not used", 5, false, false, false, Amf(true), false, false},
        {"plain item", 7, false, true, true, Amf(1), false, false},
        {"auto-use item outside fights", 7, true, false, false, Amf("2"), false, true},
        {"auto-use item while a fight runs", 7, true, false, true, Amf(1), false, false},
        {"sold as a pack", 8, true, false, false, Amf(1.5), false, true},
        {"setting off", 7, true, false, false, Amf("0"), false, false},
        {"setting absent", 7, true, false, false, Amf(), false, false},
        {"store denied", 7, true, false, false, Amf(1), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        playertest::RecordingColumn column;
        World::instance().deleteUser();
        FightModel::instance().reset();
        MainWindowRequests::clearHandlers();
        if (!c.setting.isUndefined())
            user().globalSettings = object({{"dropAutoUseItem", c.setting}});
        if (c.autoUse)
            user().autoUseItemTpls[c.tplId] = 1;
        if (c.denied)
            user().attrs["noStore"] = 1;
        if (c.usedInFight)
            enterFight({{c.tplId, 1}});
        FightModel::instance().inFight = c.fightRunning;
        ItemData item = ItemData::fromAmf(object({{"id", Amf("x")}, {"itemTplId", Amf(c.tplId)}}));
        user().dropAutoUseItem(&item);
        user().dropAutoUseItem(&item); // a second one replaces the first
        EXPECT_EQ(column.tiles.size(), c.notified ? 1u : 0u);
    }
    // Items dropped in a fight wait for the location.
    playertest::RecordingColumn column;
    World::instance().deleteUser();
    FightModel::instance().reset();
    enableNotifications();
    user().autoUseItemTpls[7] = 1;
    deliver(itemInfo("a", 7, object({{"bag", Amf(1)}})));
    FightModel::instance().inFight = true;
    deliver(std::make_shared<ItemDrop>(object({{"evt", Amf("itemDrop")}, {"id", Amf("a")}})));
    EXPECT_TRUE(column.tiles.empty());
    FightModel::instance().reset();
    user().dropAutoUseItemsOfFight();
    EXPECT_EQ(column.names(), std::vector<std::string>{"outOfItem:7"});
    EXPECT_TRUE(user().droppedInFightItems.empty());
}

TEST_F(ItemFollowUp, CurseAndAchievementTiles)
{
    playertest::RecordingColumn column;
    World::instance().setInjuries({{3, readTemplateInjuryTpl(object({{"id", Amf(3)}, {"title", Amf("Rot")}, {"slot", Amf(47185)},
                                                             {"itemTplId", Amf(7)}}))},
                                   {4, readTemplateInjuryTpl(object({{"id", Amf(4)}, {"slot", Amf(1)}}))},
                                   {5, readTemplateInjuryTpl(object({{"id", Amf(5)}, {"slot", Amf(47185)},
                                                             {"itemTplId", Amf(99)}}))}});
    auto buff = [](int32_t id, int32_t injury) {
        return std::make_shared<AddBuff>(
            object({{"evt", Amf("addBuff")}, {"id", Amf(id)}, {"injuryId", Amf(injury)}}));
    };
    deliver(buff(1, 3));
    deliver(buff(1, 3)); // the same buff again: no second tile
    deliver(buff(2, 4)); // not a curse
    deliver(buff(3, 0));
    deliver(buff(4, 5)); // a curse whose item template is missing: an empty tile
    ASSERT_EQ(column.names(), (std::vector<std::string>{"curse:7", "curse:99"}));
    ASSERT_EQ(column.tiles[0].texts.size(), 1u);
    EXPECT_EQ(column.tiles[0].texts[0].text, "Вас поразили порчей \"Rot\"");
    EXPECT_TRUE(column.tiles[1].texts.empty());

    column.tiles.clear();
    AmfLongMap<Achievement> achievements;
    achievements[1] = readAchievement(object({{"id", Amf(1)}, {"title", Amf("First")}, {"picture", Amf("p.png")}}));
    // "cond.level" below 0 never holds... a literal 0 condition fails.
    Amf never = object({{"func", Amf("cond.userAdmin")}});
    achievements[2] = readAchievement(object({{"id", Amf(2)}, {"condAvailable", never}}));
    World::instance().setAchievements(achievements);
    for (int32_t id : {1, 2, 3})
        deliver(std::make_shared<AchievementInfo>(
            object({{"evt", Amf("achievementInfo")}, {"id", Amf(id)}, {"createTime", Amf(1.0)}})));
    EXPECT_EQ(user().achievements.size(), 3u);
    ASSERT_EQ(column.names(), std::vector<std::string>{"achievement:1"});
    EXPECT_EQ(column.tiles[0].icon, "p.png");
    EXPECT_EQ(column.tiles[0].texts[1].text, "First");
}

TEST_F(ItemFollowUp, MoneyIncomeTile)
{
    playertest::RecordingColumn column;
    user().showMoneyIncomeNotification(500, false);
    user().showMoneyIncomeNotification(7, true);
    ASSERT_EQ(column.tiles.size(), 2u);
    EXPECT_EQ(column.tiles[0].texts[0].text, "Ваш счет золота увеличен на сумму: {money 500, 1}");
    EXPECT_EQ(column.tiles[1].icon, "static/data/gui/icons/notification/i_real.png");
    EXPECT_TRUE(column.tiles[1].pauseTimer);
    // The payment registry is empty on this platform: a finished purchase
    // cannot be found, nothing is shown.
    EventParams params;
    params["transactionId"] = std::string("t1");
    Model::instance()->dispatchEvent(Evt::PaymentTransaction, params);
    EXPECT_EQ(column.tiles.size(), 2u);
}

TEST_F(ItemFollowUp, ExpiringItemWatcher)
{
    playertest::RecordingColumn column;
    auto owner = ExpirableItemsManager::create();
    ExpirableItemsManager& watcher = *owner;
    ASSERT_EQ(ExpirableItemsManager::current(), &watcher);
    EXPECT_EQ(watcher.warningTime, 30.0);
    auto expiring = [](const char* id, int32_t tpl, double expireTime) {
        return std::make_shared<ItemInfo>(object({{"evt", Amf("itemInfo")}, {"id", Amf(id)}, {"itemTplId", Amf(tpl)},
                                                  {"expireTime", Amf(expireTime)},
                                                  {"place", object({{"bag", Amf(1)}})}}));
    };
    deliver(expiring("a", 5, 1030.0)); // exactly the warning time left: watched
    deliver(expiring("b", 5, 1029.0)); // one second less: not watched
    deliver(expiring("c", 5, 1031.0));
    deliver(expiring("d", 6, 1100.0));
    EXPECT_EQ(watcher.watchedItems.size(), 3u);
    watcher.addExpiredItem(7, 0.0);
    watcher.addExpiredItem(404, 0.0); // no such template
    // The start delay holds the tiles back for about ten frames; each frame
    // moves at most one watched item below the warning time to pending.
    for (int frame = 0; frame < 9; ++frame)
        watcher.clientUpdate(0.5f);
    EXPECT_TRUE(column.tiles.empty());
    EXPECT_EQ(watcher.watchedItems.size(), 1u); // "a" and "c" pending, one per frame
    EXPECT_EQ(watcher.pendingTiles.size(), 2u);
    watcher.clientUpdate(0.5f);
    // Template 5's two items gave one tile with the larger time left.
    ASSERT_EQ(column.names(), (std::vector<std::string>{"expiredItem:5", "expiredItem:7"}));
    EXPECT_GT(column.tiles[0].secondsLeft, 0.0);
    EXPECT_EQ(column.tiles[1].texts[0].text, "Закончилось время жизни одного из ваших предметов");
    // A second pending tile of a shown template only raises its time.
    watcher.addExpiredItem(5, 500.0);
    watcher.clientUpdate(0.0f);
    EXPECT_EQ(column.tiles.size(), 2u);
    EXPECT_EQ(column.tiles[0].secondsLeft, 500.0);
    // Dropping a watched item forgets it and removes its template's tile.
    deliver(std::make_shared<ItemDrop>(object({{"evt", Amf("itemDrop")}, {"id", Amf("d")}})));
    EXPECT_TRUE(watcher.watchedItems.empty());
    deliver(std::make_shared<ItemDrop>(object({{"evt", Amf("itemDrop")}, {"id", Amf("a")}})));
    EXPECT_EQ(column.names(), std::vector<std::string>{"expiredItem:7"});
    owner.reset();
    EXPECT_EQ(ExpirableItemsManager::current(), nullptr);
}

// The watcher is the main window's: without one, expiring items still enter
// and leave the bag.
TEST_F(ItemFollowUp, WithoutAWatcherExpiringItemsOnlyChangeTheBag)
{
    ASSERT_EQ(ExpirableItemsRequests::watcher(), nullptr);
    deliver(std::make_shared<ItemInfo>(object({{"evt", Amf("itemInfo")}, {"id", Amf("x")}, {"itemTplId", Amf(5)},
                                               {"expireTime", Amf(1030.0)},
                                               {"place", object({{"bag", Amf(1)}})}})));
    ASSERT_TRUE(World::instance().getUser().bag.findItem("x"));
    deliver(std::make_shared<ItemDrop>(object({{"evt", Amf("itemDrop")}, {"id", Amf("x")}})));
    EXPECT_FALSE(World::instance().getUser().bag.findItem("x"));
    // The watcher a window installs goes with it.
    auto owner = ExpirableItemsManager::create();
    EXPECT_EQ(ExpirableItemsRequests::watcher(), owner.get());
    owner.reset();
    EXPECT_EQ(ExpirableItemsRequests::watcher(), nullptr);
}

} // namespace itemfollowuptest
