#include <gtest/gtest.h>

#include "data/AreaItems.h"
#include "data/AuctionQueryReply.h"
#include "data/DataTestSupport.h"
#include "data/Event.h"
#include "data/EventGroup.h"
#include "data/NpcItemGroup.h"
#include "data/ProcessStoreReply.h"
#include "data/TaskType.h"

using datatest::array;
using datatest::i;
using datatest::null;
using datatest::object;

TEST(AuctionLots, ReplyKeysAndLotMembers)
{
    AuctionQueryReply reply(object({{"overflow", i(1)},
                                    {"lots", array({object({{"id", i(40)}, {"myBid", "1"}, {"price", 12.7}}),
                                                    object({{"id", i(10)}, {"user", object({{"nick", "al"}})}}),
                                                    object({{"item", object({{"id", "x1"}, {"itemTplId", i(3)}})}})})}}));
    EXPECT_EQ(reply.code, 159);
    EXPECT_TRUE(reply.getOverflow());
    const AmfLongMap<Lot>& lots = reply.getLots();
    ASSERT_EQ(lots.size(), 3u);
    EXPECT_EQ(lots.at(0).getId(), 40);
    EXPECT_TRUE(lots.at(0).getMyBid());
    EXPECT_EQ(lots.at(0).getPrice(), 12);
    EXPECT_FALSE(lots.at(1).getMyBid());
    EXPECT_EQ(lots.at(1).getUser().nick(), "al");
    EXPECT_EQ(lots.at(2).getItem().getId(), "x1");

    // A lot without "item" holds an item with an empty id and a place whose
    // single entry is the empty name with count 1.
    const ItemData& none = lots.at(0).getItem();
    EXPECT_EQ(none.getId(), "");
    EXPECT_EQ(none.getItemTplId(), 0);
    EXPECT_EQ(none.getPlace().size(), 1u);
    EXPECT_EQ(none.getPlace().at(""), 1);
    EXPECT_FALSE(none.getPlace().hasCounts);

    AuctionQueryReply odd(object({{"lots", object({{"7", object({})}, {"x", object({})}})}}));
    EXPECT_FALSE(odd.getOverflow());
    EXPECT_EQ(odd.getLots().size(), 1u);
    EXPECT_TRUE(AuctionQueryReply(object({{"lots", "no"}})).getLots().empty());
}

TEST(AuctionLots, StoreMembersAndReset)
{
    Lot lot = readLot(object({{"id", i(4)}, {"status", "open"}, {"storeOffer", true}, {"badge", i(3)}, {"moneyType", i(2)}}));
    EXPECT_FALSE(lot.getStoreOffer());
    EXPECT_EQ(lot.getBadge(), 0);
    EXPECT_EQ(lot.getMoneyType(), 0);

    lot.setBadge(5);
    lot.setStoreLimited(true);
    lot.setMoneyType(2);
    lot.reset();
    EXPECT_EQ(lot.getId(), 0);
    EXPECT_FALSE(lot.getStoreLimited());
    EXPECT_EQ(lot.getMoneyType(), 0);
    EXPECT_EQ(lot.getStatus(), "open");
    EXPECT_EQ(lot.getBadge(), 5);
}

TEST(ShopRecords, ProcessStoreReplyOffers)
{
    ProcessStoreReply reply(object({{"npcItems", object({{"12", object({{"id", i(12)}, {"price", i(30)}})},
                                                         {"x", object({{"id", i(1)}})},
                                                         {"-3", object({{"id", i(-3)},
                                                                         {"condVisible", object({{"f", "cond.ctrue"}})}})}})},
                                    {"npcItemGroups", object({{"2", i(1)}, {"y", i(5)}})}}));
    EXPECT_EQ(reply.code, 146);
    const AmfLongMap<NpcItem>& items = reply.getNpcItems();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items.at(12).price(), 30);
    // An offer without "condVisible" has no entry: the shop treats it as
    // visible.
    EXPECT_FALSE(items.at(12).has<NpcItem::Field::condVisible>());
    EXPECT_TRUE(items.at(-3).has<NpcItem::Field::condVisible>());
    EXPECT_EQ(reply.getNpcItemGroups(), (AmfLongMap<int32_t>{{2, 1}}));
}

TEST(ShopRecords, StaticTableRecords)
{
    Event ev = readEvent(object({{"id", i(4)}, {"areas", array({i(10), i(11)})}, {"freeAssaults", "1"}}));
    EXPECT_EQ(ev.getAreas(), (AmfLongMap<int32_t>{{0, 10}, {1, 11}}));
    EXPECT_TRUE(ev.getCalendarAreas().empty());
    EXPECT_TRUE(ev.getFreeAssaults());
    EXPECT_EQ(ev.getTitle(), "");

    TaskType type = readTaskType(object({{"color", i(16711680)}, {"title", "Daily"}}));
    EXPECT_EQ(type.getColor(), "16711680");
    EXPECT_EQ(type.getTitle(), "Daily");

    EventGroup group = readEventGroup(object({{"minLevel", 2.5}, {"infoUrl", null()}}));
    EXPECT_EQ(group.getMinLevel(), 2);
    EXPECT_EQ(group.getInfoUrl(), "");

    NpcItemGroup limit = readNpcItemGroup(object({{"maxCnt", "3"}}));
    EXPECT_EQ(limit.getMaxCnt(), 3);
    EXPECT_EQ(limit.getId(), 0);
}

TEST(ItemEvents, AreaItemsKeyedAsSent)
{
    AreaItems byPosition(object({{"items", array({object({{"id", "a7"}}), object({{"id", "a3"}})})}}));
    EXPECT_EQ(byPosition.code, 4);
    ASSERT_EQ(byPosition.getItems().size(), 2u);
    EXPECT_EQ(byPosition.getItems().at("0").getId(), "a7");
    EXPECT_EQ(byPosition.getItems().at("1").getId(), "a3");
    AreaItems byId(object({{"items", object({{"a7", object({{"id", "a7"}})}})}}));
    EXPECT_EQ(byId.getItems().at("a7").getId(), "a7");
    EXPECT_TRUE(AreaItems(object({{"items", i(3)}})).getItems().empty());
    EXPECT_TRUE(AreaItems(object({})).getItems().empty());
}
