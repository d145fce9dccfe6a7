#include <gtest/gtest.h>

#include "data/RecordEvents.h"
#include "data/AreaItemDrop.h"
#include "data/DataTestSupport.h"
#include "data/IdEvents.h"
#include "data/ItemDrop.h"
#include "data/PartyItemDropEvent.h"

using datatest::i;
using datatest::object;

TEST(ItemEvents, DropEventsShareOneReader)
{
    core::Amf msg = object({{"evt", "itemDrop"}, {"id", i(1234)}});
    ItemDrop drop(msg);
    AreaItemDrop area(msg);
    PartyItemDropEvent party(msg);
    EXPECT_EQ(drop.code, 57);
    EXPECT_EQ(area.code, 6);
    EXPECT_EQ(party.code, 98);
    EXPECT_EQ(drop.getId(), "1234");
    EXPECT_EQ(area.getId(), "1234");
    EXPECT_EQ(party.getId(), "1234");
    EXPECT_EQ(ItemDrop(object({})).getId(), "");
}

TEST(ItemEvents, IdEvents)
{
    struct Case {
        const char* what;
        core::Amf msg;
        int32_t id;
    };
    const Case cases[] = {
        {"text of digits", object({{"id", "42"}}), 42},
        {"missing", object({}), 0},
        {"double", object({{"id", 7.9}}), 7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DropBuff(c.msg).getId(), c.id) << c.what;
        EXPECT_EQ(DropDragonBuff(c.msg).getId(), c.id) << c.what;
        EXPECT_EQ(DropGift(c.msg).getId(), c.id) << c.what;
    }
    EXPECT_EQ(DropBuff(object({})).code, 15);
    EXPECT_EQ(DropDragonBuff(object({})).code, 17);
    EXPECT_EQ(DropGift(object({})).code, 64);
}

TEST(ItemEvents, BuffsAndGiftsAreTheMessageItself)
{
    core::Amf buff = object({{"evt", "addBuff"}, {"id", i(3)}, {"itemTplId", i(90)}, {"expireTime", i(500)}, {"denyDrop", "1"}});
    AddBuff add(buff);
    EXPECT_EQ(add.code, 14);
    EXPECT_EQ(add.getRecord().itemTplId(), 90);
    EXPECT_EQ(add.getRecord().expireTime(), 500.0);
    EXPECT_TRUE(add.getRecord().denyDrop());
    EXPECT_EQ(AddDragonBuff(buff).code, 16);
    EXPECT_EQ(AddDragonBuff(buff).getRecord().id(), 3);

    AddGift gift(object({{"evt", "addGift"}, {"id", i(8)}, {"author", "al"}, {"note", "hi"}}));
    EXPECT_EQ(gift.code, 63);
    EXPECT_EQ(gift.getRecord().evt(), "addGift");
    EXPECT_EQ(gift.getRecord().author(), "al");
    EXPECT_EQ(gift.getRecord().giftTplId(), 0);
}
