#include "core/Amf.h"
#include "core/EventListener.h"
#include "core/Model.h"
#include "data/IdEvents.h"
#include "data/ItemDrop.h"
#include "data/ItemInfo.h"
#include "data/ItemTpl.h"
#include "data/RecordEvents.h"
#include "data/Settings.h"
#include "data/World.h"
#include "fight/model/FightModel.h"
#include "player/UserVO.h"
#include "protocol/DiceEvents.h"

#include "player/ModelRecorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace inventoryupdatestest {

class InventoryUpdates : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Template 5: equipment (slotId 3) with maximum durability 10; template 6
        // with 1.
        AmfLongMap<ItemTpl> tpls;
        for (const auto& t : {std::make_pair(5, 10), std::make_pair(6, 1)}) {
            core::Amf source = core::Amf::makeArray();
            source["id"] = t.first;
            source["slotId"] = 3;
            source["maxDurability"] = t.second;
            tpls[t.first] = ItemTpl::fromAmf(source);
        }
        World::instance().setItemTpls(tpls);
        core::Amf settings = core::Amf::makeArray();
        settings["brokenItemMult"] = 1.0;
        World::instance().setSettings(Settings::fromAmf(settings));
    }
    void TearDown() override
    {
        World::instance().setItemTpls({});
        World::instance().setSettings({});
        FightModel::instance().reset();
        World::instance().deleteUser();
        Model::instance()->dispatchQueuedEvents();
    }

    static UserVO& user() { return World::instance().getUser(); }

    // Through Model to the player model, which exists from the first access.
    static void deliver(const std::shared_ptr<BaseEvent>& event) { playertest::deliverAndDispatch(event); }

    static std::shared_ptr<BaseEvent> itemInfo(const char* id, int32_t tplId, int32_t durability, int32_t inBag)
    {
        core::Amf m = core::Amf::makeArray();
        m["evt"] = "itemInfo";
        m["id"] = id;
        m["itemTplId"] = tplId;
        m["durability"] = durability;
        core::Amf place = core::Amf::makeArray();
        place["bag"] = inBag;
        m["place"] = place;
        return std::make_shared<ItemInfo>(m);
    }

    static core::Amf message(const char* evt, std::initializer_list<std::pair<const char*, core::Amf>> members)
    {
        core::Amf m = core::Amf::makeArray();
        m["evt"] = evt;
        for (const auto& p : members)
            m[p.first] = p.second;
        return m;
    }
};

TEST_F(InventoryUpdates, ItemInformation)
{
    playertest::ModelRecorder r{Evt::ItemInfo};
    struct Case {
        const char* what;
        int32_t tplId;
        bool existed;
        int32_t oldDurability;
        int32_t newDurability;
        int32_t oldCount;
        bool broken;
    };
    const Case cases[] = {
        {"equipment breaks", 5, true, 5, 0, 3, true},
        {"already broken", 5, true, 0, 0, 3, false},
        {"new item", 5, false, 0, 0, 0, false},
        {"maximum durability below 2", 6, true, 1, 0, 2, false},
        {"still intact", 5, true, 5, 4, 1, false},
    };
    for (const Case& c : cases) {
        World::instance().deleteUser();
        r.seen.clear();
        if (c.existed)
            deliver(itemInfo("i1", c.tplId, c.oldDurability, c.oldCount));
        r.seen.clear();
        deliver(itemInfo("i1", c.tplId, c.newDurability, 7));
        ASSERT_EQ(r.seen.size(), 1u) << c.what;
        const EventParams& p = r.seen[0].second;
        EXPECT_EQ(getAnyValue<std::string>(p, "itemId", ""), "i1") << c.what;
        EXPECT_EQ(getAnyValue<int32_t>(p, "oldCountInBag", -1), c.oldCount) << c.what;
        EXPECT_EQ(getAnyValue<bool>(p, "showBrokenNotification", !c.broken), c.broken) << c.what;
        EXPECT_EQ(getAnyValue<int32_t>(p, "itemTplId", 0), c.tplId) << c.what;
        ASSERT_NE(user().bag.findItem("i1"), nullptr);
        EXPECT_EQ(CpyItemsCL::countAt(*user().bag.findItem("i1"), "bag"), 7) << c.what;
    }
}

TEST_F(InventoryUpdates, ItemDropsKeepFightDropsAndReportUnknownIds)
{
    playertest::ModelRecorder r{Evt::ItemDrop};
    deliver(itemInfo("a", 5, 3, 1));
    deliver(itemInfo("b", 6, 1, 1));
    FightModel::instance().inFight = true;
    deliver(std::make_shared<ItemDrop>(message("itemDrop", {{"id", core::Amf("a")}})));
    FightModel::instance().finished = true;
    deliver(std::make_shared<ItemDrop>(message("itemDrop", {{"id", core::Amf("b")}})));
    deliver(std::make_shared<ItemDrop>(message("itemDrop", {{"id", core::Amf("zz")}})));
    EXPECT_TRUE(user().bag.getItems().empty());
    ASSERT_EQ(user().droppedInFightItems.size(), 1u);
    EXPECT_EQ(user().droppedInFightItems[0].getId(), "a");
    ASSERT_EQ(r.seen.size(), 3u);
    const int32_t tpls[] = {5, 6, 0};
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(getAnyValue<int32_t>(r.seen[i].second, "itemTplId", -1), tpls[i]) << i;
    EXPECT_EQ(getAnyValue<std::string>(r.seen[2].second, "itemId", ""), "zz");
}

TEST_F(InventoryUpdates, BuffsGiftsAndAchievements)
{
    playertest::ModelRecorder r{Evt::BuffsChanged, Evt::GiftAdded, Evt::GiftDropped, Evt::AchievementInfo, Evt::CommandResult};
    UserVO& u = user();
    deliver(std::make_shared<AddBuff>(message("addBuff", {{"id", core::Amf(int32_t(4))}, {"itemTplId", core::Amf(int32_t(77))}})));
    EXPECT_EQ(u.hasBuff(77), 1);
    deliver(std::make_shared<DropBuff>(message("dropBuff", {{"id", core::Amf(int32_t(4))}})));
    EXPECT_EQ(u.hasBuff(77), 0);
    deliver(std::make_shared<AddGift>(message("addGift", {{"id", core::Amf(int32_t(8))}})));
    EXPECT_EQ(u.gifts.count(8), 1u);
    deliver(std::make_shared<DropGift>(message("dropGift", {{"id", core::Amf(int32_t(8))}})));
    EXPECT_TRUE(u.gifts.empty());
    deliver(std::make_shared<AchievementInfo>(
        message("achievementInfo", {{"id", core::Amf(int32_t(3))}, {"createTime", core::Amf(12.5)}})));
    EXPECT_EQ(u.achievements.at(3), 12.5);
    deliver(std::make_shared<AchievementDrop>(message("achievementDrop", {{"id", core::Amf(int32_t(3))}})));
    EXPECT_TRUE(u.achievements.empty());
    const std::vector<Evt> expected = {Evt::BuffsChanged, Evt::BuffsChanged, Evt::GiftAdded,
                                       Evt::GiftDropped,  Evt::AchievementInfo, Evt::AchievementInfo};
    ASSERT_EQ(r.seen.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(r.seen[i].first, expected[i]) << i;
    EXPECT_EQ(getAnyValue<int32_t>(r.seen[2].second, "giftId", 0), 8);
}

TEST_F(InventoryUpdates, DefaultBranchAnswersCommandsAndTheLoan)
{
    playertest::ModelRecorder r{Evt::CommandResult, Evt::UserChanged};
    UserVO& u = user();
    core::Amf unknown = message("somethingNew", {{"seq", core::Amf(int32_t(9))}, {"status", core::Amf(false)}});
    deliver(std::make_shared<BaseEvent>(unknown, 9999));
    ASSERT_EQ(r.seen.size(), 1u);
    EXPECT_EQ(r.seen[0].first, Evt::CommandResult);
    EXPECT_EQ(getAnyValue<int32_t>(r.seen[0].second, "seq", 0), 9);
    EXPECT_EQ(getAnyValue<bool>(r.seen[0].second, "status", true), false);
    // The reply to the loan's pay-off empties the loan.
    r.seen.clear();
    core::Amf loan = core::Amf::makeArray();
    loan["amount"] = 100;
    u.loan = Loan::fromAmf(loan);
    u.payOffLoanSeq = 9;
    deliver(std::make_shared<BaseEvent>(unknown, 9999));
    ASSERT_EQ(r.seen.size(), 1u);
    EXPECT_EQ(r.seen[0].first, Evt::UserChanged);
    EXPECT_EQ(u.payOffLoanSeq, 0);
    EXPECT_EQ(u.loan.amount(), 0);
    // An event whose class does not match its code is ignored entirely.
    r.seen.clear();
    deliver(std::make_shared<BaseEvent>(message("itemInfo", {}), int32_t(ServerEventCode::ItemInfo)));
    EXPECT_TRUE(r.seen.empty());
}

} // namespace inventoryupdatestest
