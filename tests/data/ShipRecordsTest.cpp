#include <gtest/gtest.h>

#include "data/AddShipBuff.h"
#include "data/DataTestSupport.h"
#include "data/RecordEvents.h"

using datatest::array;
using datatest::i;
using datatest::null;
using datatest::object;

namespace {

std::vector<std::string> shipKeys(const DockData& dock)
{
    std::vector<std::string> keys;
    for (const auto& s : dock.ships())
        keys.push_back(s.first);
    return keys;
}

} // namespace

TEST(DockEvents, ShipsKeyedAsSent)
{
    struct Case {
        const char* what;
        bool send;
        core::Amf ships;
        std::vector<std::string> keys;
        bool entry;
    };
    const Case cases[] = {
        {"array of two ships", true, array({object({{"id", "s9"}}), object({{"id", "s4"}})}), {"0", "1"}, true},
        {"object by ship id", true, object({{"s9", object({{"id", "s9"}})}, {"s4", object({})}}), {"s4", "s9"}, true},
        {"absent", false, core::Amf(), {}, false},
        {"null", true, null(), {}, false},
    };
    for (const Case& c : cases) {
        core::Amf msg = object({{"evt", "dockInfo"}, {"id", i(3)}, {"dockTplId", i(7)}});
        if (c.send)
            msg["ships"] = c.ships;
        DockInfo ev(msg);
        EXPECT_EQ(ev.code, 206);
        EXPECT_EQ(ev.getRecord().dockTplId(), 7);
        EXPECT_EQ(shipKeys(ev.getRecord()), c.keys) << c.what;
        EXPECT_EQ(ev.getRecord().has<DockData::Field::ships>(), c.entry) << c.what;
    }
    DockInfo withShips(object({{"ships", array({object({{"id", "s9"}, {"state", i(2)}})})}}));
    EXPECT_EQ(withShips.getRecord().ships().at("0").id(), "s9");
    EXPECT_EQ(withShips.getRecord().ships().at("0").state(), 2);
}

TEST(ShipEvents, StateAndInfoNumberTheSameMembersApart)
{
    core::Amf msg = object({{"id", "s1"},
                            {"state", i(4)},
                            {"captain", "al"},
                            {"shipTplId", i(2)},
                            {"items", array({object({{"id", "it1"}, {"itemTplId", i(5)}})})},
                            {"buffs", object({{"8", object({{"id", i(8)}})}, {"x", object({})}})}});
    ShipStateChanged state(msg);
    ShipInfo info(msg);
    EXPECT_EQ(state.code, 207);
    EXPECT_EQ(info.code, 208);
    EXPECT_EQ(state.getRecord().get<ShipStateData::Field::state>(), 4);
    EXPECT_EQ(ShipStateData::Field::state, 3);
    EXPECT_EQ(ShipInfoData::Field::state, 8);
    EXPECT_EQ(info.getRecord().state(), 4);
    EXPECT_EQ(info.getRecord().captain(), "al");
    EXPECT_EQ(info.getRecord().items().at("0").getId(), "it1");
    ASSERT_EQ(info.getRecord().buffs().size(), 1u);
    EXPECT_EQ(info.getRecord().buffs().at(8).id(), 8);

    ShipInfo bare(object({{"id", "s2"}, {"items", null()}}));
    EXPECT_FALSE(bare.getRecord().has<ShipInfoData::Field::items>());
    EXPECT_TRUE(bare.getRecord().items().empty());
}

TEST(ShipEvents, DockStateInviteAndBuff)
{
    DockStateChanged dock(object({{"id", i(3)}, {"state", "2"}, {"parkedShipId", i(55)}}));
    EXPECT_EQ(dock.code, 205);
    EXPECT_EQ(dock.getRecord().state(), 2);
    EXPECT_EQ(dock.getRecord().parkedShipId(), "55");

    ShipInvite invite(object({{"shipId", "s1"}, {"clan", object({{"id", i(4)}, {"title", "Crows"}})}}));
    EXPECT_EQ(invite.code, 214);
    EXPECT_EQ(invite.getRecord().clan().title(), "Crows");
    EXPECT_EQ(invite.getRecord().areaId(), 0);

    AddShipBuff buff(object({{"evt", "addShipBuff"}, {"shipId", "s1"}, {"id", i(6)}, {"itemTplId", i(70)}}));
    EXPECT_EQ(buff.code, 217);
    EXPECT_EQ(buff.getShipId(), "s1");
    EXPECT_EQ(buff.getBuff().id(), 6);
    EXPECT_EQ(buff.getBuff().itemTplId(), 70);
    AddShipBuff noShip(object({{"id", i(6)}}));
    EXPECT_EQ(noShip.getShipId(), "");
    EXPECT_EQ(noShip.getBuff().id(), 6);
}
