// NPC shop purchases: the local refusals, the command and its pending state,
// and the reply found again by its seq.

#include "data/Badge.h"
#include "data/NpcItem.h"
#include "data/NpcItemGroup.h"
#include "data/ProcessStoreReply.h"
#include "fight/model/FightModel.h"
#include "player/HudBeltRequests.h"

#include "player/ShopFixture.h"

#include <functional>

namespace npcpurchasetest {

using core::Amf;
using playertest::object;

class NpcPurchase : public playertest::ShopFixture {
protected:
    void SetUp() override
    {
        ShopFixture::SetUp();
        World& w = World::instance();
        // The refusals are checked in their Russian texts, whatever the
        // system language.
        translation_ = w.getTranslation();
        w.setTranslation({});
        AmfMap<AmfMap<int32_t>> enums;
        enums["moneyType"]["real"] = 1;
        enums["moneyType"]["game"] = 2;
        w.setEnum(std::move(enums));
        AmfLongMap<NpcItemGroup> groups;
        groups[4] = NpcItemGroup::fromAmf(object({{"id", Amf(4)}, {"maxCnt", Amf(5)}}));
        groups[6] = NpcItemGroup::fromAmf(object({{"id", Amf(6)}, {"maxCnt", Amf(0)}}));
        w.setNpcItemGroups(std::move(groups));
        AmfLongMap<Badge> badges;
        badges[9] = readBadge(object({{"id", Amf(9)}, {"itemTplId", Amf(55)}}));
        w.setBadges(std::move(badges));
        setItemTpls({object({{"id", Amf(55)}}), object({{"id", Amf(70)}, {"weight", Amf(10)}}),
                     object({{"id", Amf(71)}, {"weight", Amf(11)}, {"morok", Amf(true)}}),
                     object({{"id", Amf(72)}, {"weight", Amf(30)}}), object({{"id", Amf(73)}, {"weight", Amf(11)}}),
                     object({{"id", Amf(80)}, {"packItemTplId", Amf(70)}})});
        user().money = 1000;
        user().realMoney = 10;
    }
    void TearDown() override
    {
        HudBeltRequests::setSource(nullptr);
        FightModel::instance().reset();
        World& w = World::instance();
        w.setEnum({});
        w.setNpcItemGroups({});
        w.setBadges({});
        w.setItemTpls({});
        w.setTranslation(std::move(translation_));
        ShopFixture::TearDown();
    }

    AmfMap<std::string> translation_;

    // An offer of NPC 3: id, template, price, money type, group, badge, key.
    static NpcItem offer(int32_t id, int32_t tplId, int32_t price, int32_t moneyType, int32_t group = 0,
                         int32_t badge = 0, const char* key = "", const char* restricted = "")
    {
        return readNpcItem(object({{"id", Amf(id)}, {"npcId", Amf(3)}, {"itemTplId", Amf(tplId)},
                                   {"price", Amf(price)}, {"moneyType", Amf(moneyType)},
                                   {"npcItemGroupId", Amf(group)}, {"badge", Amf(badge)}, {"key", Amf(key)},
                                   {"restricted", Amf(restricted)}}));
    }

    static std::shared_ptr<ProcessStoreReply> reply(int32_t seq, bool status, const Amf& groups = Amf())
    {
        Amf items = Amf::makeArray();
        items["10"] = object({{"id", Amf(10)}, {"npcId", Amf(3)}});
        Amf m = object({{"seq", Amf(seq)}, {"status", Amf(status)}, {"npcItems", items}});
        if (!groups.isUndefined())
            m["npcItemGroups"] = groups;
        return std::make_shared<ProcessStoreReply>(m);
    }
};

// Every local refusal as one case: the alert it shows, and that nothing is
// sent; the cases at the limit's edges are sent.
TEST_F(NpcPurchase, RefusalsAndTheirTexts)
{
    const std::string later = "Внимание: Предмет временно недоступен. Вы сможете приобрести его позже.";
    const std::string money =
        "Сообщение: Недостаточно денег для покупки предмета. Воспользуйтесь банком для пополнения своего счета.";
    struct Case {
        const char* name;
        std::function<void(UserVO&)> setup;
        std::function<bool(UserVO&)> buy;
        std::vector<std::string> alerts;
        bool sent;
    };
    auto one = [](NpcItem item, int32_t count) {
        return [item, count](UserVO& u) {
            u.buyNpcItem(item, count, "");
            return !u.pendingNpcPurchases.empty();
        };
    };
    auto list = [](UserVO::NpcPurchase items) {
        return [items](UserVO& u) { return u.buyNpcItems(items, "", ""); };
    };
    const Case cases[] = {
        {"limit reached, no expiry", [](UserVO& u) { u.npcItemGroups[4] = 5; }, one(offer(10, 70, 1, 2, 4), 1),
         {later}, false},
        {"limit reached, expiry ahead",
         [](UserVO& u) {
             u.npcItemGroups[4] = 5;
             u.npcItemGroupsExpiration[4] = 1000.0 + 3700.5;
         },
         one(offer(10, 70, 1, 2, 4), 1), {"Внимание: Предмет временно недоступен. Вы сможете приобрести его через 1 ч. 1 мин."},
         false},
        {"limit reached, expiry past",
         [](UserVO& u) {
             u.npcItemGroups[4] = 5;
             u.npcItemGroupsExpiration[4] = 999.0;
         },
         one(offer(10, 70, 1, 2, 4), 1), {later}, false},
        {"six bought of five", [](UserVO& u) { u.npcItemGroups[4] = 6; }, one(offer(10, 70, 1, 2, 4), 1), {later},
         false},
        {"four bought of five", [](UserVO& u) { u.npcItemGroups[4] = 4; }, one(offer(10, 70, 1, 2, 4), 1), {}, true},
        {"none bought, limit five", [](UserVO&) {}, one(offer(10, 70, 1, 2, 4), 1), {}, true},
        {"none bought, limit zero", [](UserVO&) {}, one(offer(10, 70, 1, 2, 6), 1), {later}, false},
        {"group unknown", [](UserVO&) {}, one(offer(10, 70, 1, 2, 77), 1), {}, true},
        {"restricted", [](UserVO&) {},
         list({{offer(10, 70, 1, 2), 1}, {offer(11, 70, 1, 2, 0, 0, "", "Только для клана"), 1}}),
         {"Покупка: Только для клана"}, false},
        {"badge short before money short", [](UserVO&) {},
         list({{offer(10, 70, 5000, 2), 1}, {offer(11, 70, 2, 0, 0, 9), 1}}),
         {"Сообщение: Требуемой валюты {item 55} не хватает для совершения покупки"}, false},
        {"badges counted over the list",
         [](UserVO& u) { u.bag.addItem(item("b", 55, 0, {{"bag", 3}})); },
         list({{offer(10, 70, 2, 0, 0, 9), 1}, {offer(11, 70, 1, 0, 0, 9), 2}}),
         {"Сообщение: Требуемой валюты {item 55} не хватает для совершения покупки"}, false},
        {"badges suffice", [](UserVO& u) { u.bag.addItem(item("b", 55, 0, {{"bag", 4}})); },
         list({{offer(10, 70, 2, 0, 0, 9), 1}, {offer(11, 70, 1, 0, 0, 9), 2}}), {}, true},
        {"unknown badge short", [](UserVO&) {}, list({{offer(10, 70, 2, 0, 0, 8), 1}}), {}, false},
        {"game money short", [](UserVO&) {}, list({{offer(10, 70, 400, 2), 2}, {offer(11, 70, 201, 2), 1}}), {money},
         false},
        {"premium money short", [](UserVO&) {}, list({{offer(10, 70, 11, 1), 1}}), {money}, false},
        {"money exactly enough", [](UserVO&) {}, list({{offer(10, 70, 400, 2), 2}, {offer(11, 70, 10, 1), 1}}), {},
         true},
        {"price times count beyond 32 bits", [](UserVO&) {}, list({{offer(10, 70, 2000000000, 2), 2}}), {money},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World::instance().deleteUser();
        UserVO& u = user();
        u.money = 1000;
        u.realMoney = 10;
        VeskuServer::instance().serverTime = 1000.0;
        c.setup(u);
        const bool result = c.buy(u);
        EXPECT_EQ(takeAlerts(), c.alerts);
        EXPECT_EQ(takeSent().size(), c.sent ? 1u : 0u);
        EXPECT_EQ(u.pendingNpcPurchases.size(), c.sent ? 1u : 0u);
        EXPECT_EQ(result, c.sent);
    }
}

TEST_F(NpcPurchase, BankButtonAndConfirmation)
{
    UserVO& u = user();
    EXPECT_FALSE(u.buyNpcItems({{offer(10, 70, 2000, 2), 1}}, "", ""));
    ASSERT_EQ(alerts.size(), 1u);
    ASSERT_EQ(alerts[0].buttons.size(), 1u);
    EXPECT_EQ(alerts[0].buttons[0].text, "Банк");
    EXPECT_EQ(alerts[0].buttons[0].style, "Green");
    EXPECT_EQ(alerts[0].buttons[0].tag, -63);
    alerts.clear();

    // The question buys what it asked about when "Да" is pressed later.
    EXPECT_TRUE(u.buyNpcItems({{offer(10, 70, 5, 2, 0, 0, "k1"), 2}}, "", "Купить?"));
    EXPECT_TRUE(takeSent().empty());
    ASSERT_EQ(alerts.size(), 1u);
    const Vesku::Network::AlertRequest question = alerts[0];
    alerts.clear();
    EXPECT_EQ(question.title, "Внимание");
    EXPECT_EQ(question.text, "Купить?");
    ASSERT_EQ(question.buttons.size(), 2u);
    EXPECT_EQ(question.buttons[0].text + question.buttons[0].style, "ДаGreen");
    EXPECT_EQ(question.buttons[1].text + question.buttons[1].style, "НетRed");
    EXPECT_FALSE(question.buttons[1].action);
    question.buttons[0].action();
    const auto sent = takeSent();
    ASSERT_EQ(sent.size(), 1u);
    Amf entries = Amf::makeArray();
    entries.push_back(object({{"npcItemId", Amf(10)}, {"key", Amf("k1")}, {"cnt", Amf(2)}}));
    EXPECT_EQ(sent[0]["npcItems"], entries) << sent[0].dump();
    EXPECT_EQ(u.pendingNpcPurchases.size(), 1u);
}

// The command's members, the purchase kept under the seq the send path gave
// it, the belt place with its pack template, and the place dropped in a fight.
TEST_F(NpcPurchase, CommandAndPendingState)
{
    UserVO& u = user();
    u.belt = {80};
    const int32_t seq = VeskuServer::instance().nextSeq;
    EXPECT_TRUE(u.buyNpcItems({{offer(10, 70, 5, 2, 4, 0, "k"), 2}, {offer(11, 72, 1, 2), 1}}, "belt", ""));
    const auto sent = takeSent();
    ASSERT_EQ(sent.size(), 1u);
    Amf entries = Amf::makeArray();
    entries.push_back(object({{"npcItemId", Amf(10)}, {"key", Amf("k")}, {"cnt", Amf(2)}}));
    entries.push_back(object({{"npcItemId", Amf(11)}, {"cnt", Amf(1)}}));
    const Amf expected = object({{"cmd", Amf("processStore")}, {"npcId", Amf(3)}, {"npcItems", entries},
                                 {"toBeltPlace", Amf("belt")}, {"toBeltItemTplId", Amf(80)}});
    EXPECT_EQ(sent[0], expected) << sent[0].dump();
    ASSERT_EQ(u.pendingNpcPurchases.count(seq), 1u);
    EXPECT_EQ(u.pendingNpcPurchases[seq].size(), 2u);
    EXPECT_EQ(u.pendingNpcPurchases[seq][1].first.id(), 11);
    EXPECT_EQ(u.beltPurchaseSeq, seq);

    // The template itself on the moroks belt: it goes there as itself.
    u.moroksBelt = {70};
    u.buyNpcItems({{offer(10, 70, 5, 2), 1}}, "moroksBelt", "");
    EXPECT_EQ(takeSent()[0]["toBeltItemTplId"].toInt(), 70);

    // In a running fight the belt place is left out.
    u.beltPurchaseSeq = 0;
    FightModel::instance().inFight = true;
    u.buyNpcItems({{offer(10, 70, 5, 2), 1}}, "belt", "");
    EXPECT_FALSE(takeSent()[0].hasKey("toBeltPlace"));
    EXPECT_EQ(u.beltPurchaseSeq, 0);
    FightModel::instance().reset();

    // Refused by the send path: nothing waits.
    VeskuServer::instance().gameClient.reset();
    const size_t before = u.pendingNpcPurchases.size();
    u.buyNpcItems({{offer(10, 70, 5, 2), 1}}, "belt", "");
    EXPECT_EQ(u.pendingNpcPurchases.size(), before);
    EXPECT_EQ(u.beltPurchaseSeq, 0);
    EXPECT_FALSE(u.buyNpcItems({}, "belt", ""));
}

// The reply by seq: one 122 per item in order, the group counts, 123 for a
// seq nobody waits for (and for a second reply), a refused purchase ends
// without 122, and the reply's groups replace the player's.
TEST_F(NpcPurchase, ReplyBySeq)
{
    UserVO& u = user();
    u.npcItemGroups[4] = 1;
    u.pendingNpcPurchases[7] = {{offer(10, 70, 1, 2, 4), 2}, {offer(11, 72, 1, 2, 4), 3}, {offer(12, 72, 1, 2), 1}};
    u.pendingNpcPurchases[8] = {{offer(10, 70, 1, 2, 4), 2}};
    playertest::ModelRecorder r{Evt::NpcItemsBought, Evt::NpcStoreReply};

    playertest::deliverAndDispatch(reply(7, true));
    ASSERT_EQ(r.codes(), (std::vector<Evt>(3, Evt::NpcItemsBought)));
    const int32_t ids[] = {10, 11, 12};
    const int32_t counts[] = {2, 3, 1};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(getAnyValue<int32_t>(r.seen[i].second, "npcItemId", 0), ids[i]);
        EXPECT_EQ(getAnyValue<int32_t>(r.seen[i].second, "count", 0), counts[i]);
        EXPECT_TRUE(getAnyValue<bool>(r.seen[i].second, "result", false));
    }
    EXPECT_EQ(u.npcItemGroups[4], 6);
    EXPECT_EQ(u.npcItemGroups[0], 1);
    EXPECT_EQ(u.pendingNpcPurchases.count(7), 0u);
    r.seen.clear();

    // The same seq again, and a seq the shop window sent itself.
    playertest::deliverAndDispatch(reply(7, true));
    playertest::deliverAndDispatch(reply(99, true));
    ASSERT_EQ(r.codes(), (std::vector<Evt>(2, Evt::NpcStoreReply)));
    EXPECT_EQ(getAnyValue<int32_t>(r.seen[1].second, "seq", 0), 99);
    EXPECT_EQ(getAnyValue<AmfLongMap<NpcItem>>(r.seen[1].second, "items", {}).count(10), 1u);
    r.seen.clear();

    // Refused: no 122, the purchase ends, the reply's groups replace the map.
    playertest::deliverAndDispatch(reply(8, false, object({{"4", Amf(2)}})));
    EXPECT_TRUE(r.seen.empty());
    EXPECT_TRUE(u.pendingNpcPurchases.empty());
    EXPECT_EQ(u.npcItemGroups.size(), 1u);
    EXPECT_EQ(u.npcItemGroups[4], 2);
}

// The belt check looks at one item of the first entry against the free room
// the HUD's cells leave; without the HUD there is no alert.
TEST_F(NpcPurchase, BeltCheckAtTheBoundary)
{
    const std::string belt = "Внимание: Недостаточно места в поясе. Купленные предметы отправлены в рюкзак.";
    const std::string moroks = "Внимание: Недостаточно места в фиоларе. Купленные предметы отправлены в рюкзак.";
    struct Case {
        int32_t tplId;
        bool status;
        bool hud;
        std::vector<std::string> alerts;
    };
    // Belt: three of a 30-weight item use 90 of 100; the moroks belt adds a
    // 10-weight item. A cell marked empty and an unknown template count 0.
    const Case cases[] = {
        {70, true, true, {}}, {73, true, true, {belt}}, {71, false, true, {moroks}}, {73, true, false, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tplId);
        UserVO& u = user();
        u.skills["beltSize"] = 100.0;
        u.skills["moroksBeltSize"] = 100.9;
        std::vector<bool> asked;
        if (c.hud) {
            HudBeltRequests::setSource([&asked](bool moroksBelt, std::vector<HudBeltRequests::Cell>& cells) {
                asked.push_back(moroksBelt);
                cells.push_back({72, 3, false});
                cells.push_back({72, 5, true});
                cells.push_back({999, 4, false});
                if (moroksBelt)
                    cells.push_back({70, 1, false});
                return true;
            });
        } else {
            HudBeltRequests::setSource(nullptr);
        }
        // Twenty of the first entry, a heavy second entry: only one item of
        // the first counts.
        u.pendingNpcPurchases[5] = {{offer(10, c.tplId, 1, 2), 20}, {offer(11, 72, 1, 2), 9}};
        u.beltPurchaseSeq = 5;
        playertest::deliverAndDispatch(reply(5, c.status));
        if (!alerts.empty()) {
            ASSERT_EQ(alerts[0].buttons.size(), 1u);
            EXPECT_EQ(alerts[0].buttons[0].text + alerts[0].buttons[0].style, "ЗакрытьGreen");
            EXPECT_EQ(alerts[0].buttons[0].tag, 0);
        }
        EXPECT_EQ(takeAlerts(), c.alerts);
        EXPECT_EQ(u.beltPurchaseSeq, 0);
        if (c.hud) {
            EXPECT_EQ(asked, std::vector<bool>{c.tplId == 71});
        }
    }
    // Another seq leaves the belt purchase waiting.
    UserVO& u = user();
    u.beltPurchaseSeq = 5;
    u.pendingNpcPurchases[6] = {{offer(10, 72, 1, 2), 1}};
    playertest::deliverAndDispatch(reply(6, true));
    EXPECT_EQ(u.beltPurchaseSeq, 5);
    EXPECT_TRUE(alerts.empty());
}

} // namespace npcpurchasetest
