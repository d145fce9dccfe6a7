#include "core/Amf.h"
#include "core/Model.h"
#include "data/BaseUser.h"
#include "data/ClanRole.h"
#include "data/DockTpl.h"
#include "data/ItemTpl.h"
#include "data/PartyTpl.h"
#include "data/SeaportSettings.h"
#include "data/ShipInfoData.h"
#include "data/ShipIngredient.h"
#include "data/ShipKind.h"
#include "data/ShipTpl.h"
#include "data/Slot.h"
#include "data/World.h"
#include "network/VeskuServer.h"
#include "player/DockVO.h"
#include "player/UserVO.h"
#include "protocol/EventListReader.h"

#include "player/ModelRecorder.h"
#include "support/RecordingGameClient.h"

#include <gtest/gtest.h>

#include <functional>

namespace dockshiptest {

using core::Amf;
using playertest::object;

Amf list(std::initializer_list<Amf> values)
{
    Amf l = Amf::makeArray();
    for (const Amf& v : values)
        l.push_back(v);
    return l;
}

// Ship states: Idle 0, Sailing 1, Repairing 2, Constructing 3. Dock states:
// Idle 0, Constructing 1, Busy 2. The pier is area 100, the dock area 50, the
// crew party template 7 (three members at most), a day's speed-up costs 10.
// Ship template 1 (kind 1: 2 sections, ship slot bit 1) is upgraded by 2
// (kind 2: 3 sections, bit 2). Item 30 fits slot 5 (bit 1), 31 slot 6 (bit
// 2), 32 slot 9 (no ship slot); 40 is a buff's item.
class DockShips : public ::testing::Test {
protected:
    void SetUp() override
    {
        World& w = World::instance();
        w.deleteUser();
        w.setSeaportSettings(seaport(true));
        w.setShipTpls({{1, readShipTpl(object({{"id", Amf(1)}, {"kind", Amf(1)},
                                               {"skills", object({{"maxDurability", Amf(100.0)}, {"speed", Amf(2.0)}})}}))},
                       {2, readShipTpl(object({{"id", Amf(2)}, {"prevTplId", Amf(1)}, {"kind", Amf(2)}}))},
                       {3, readShipTpl(object({{"id", Amf(3)}, {"prevTplId", Amf(1)}, {"kind", Amf(2)}}))}});
        w.setShipKinds({{1, readShipKind(object({{"sectionsCnt", Amf(2)}, {"slotsMask", Amf(1)}}))},
                        {2, readShipKind(object({{"sectionsCnt", Amf(3)}, {"slotsMask", Amf(2)}}))}});
        w.setDockTpls({{4, readDockTpl(object({{"id", Amf(4)}, {"maxSectionsCnt", Amf(10)}}))}});
        w.setPartyTpls({{7, readPartyTpl(object({{"id", Amf(7)}, {"maxUserCnt", Amf(3)}}))}});
        w.setSlots({{5, readSlot(object({{"id", Amf(5)}, {"shipMask", Amf(1)}}))},
                    {6, readSlot(object({{"id", Amf(6)}, {"shipMask", Amf(2)}}))},
                    {9, readSlot(object({{"id", Amf(9)}, {"mask", Amf(4)}}))}});
        w.setItemTpls({{30, ItemTpl::fromAmf(object({{"id", Amf(30)}, {"slotId", Amf(5)},
                                                     {"skills", object({{"maxDurability", Amf(49.9)}})}}))},
                       {31, ItemTpl::fromAmf(object({{"id", Amf(31)}, {"slotId", Amf(6)}}))},
                       {32, ItemTpl::fromAmf(object({{"id", Amf(32)}, {"slotId", Amf(9)}}))},
                       {40, ItemTpl::fromAmf(object({{"id", Amf(40)}, {"skills", object({{"speed", Amf(1.0)}})}}))}});
        w.setShipIngredients({{2, readShipIngredient(object({{"id", Amf(2)}, {"shipTplId", Amf(1)}}))},
                              {1, readShipIngredient(object({{"id", Amf(1)}, {"shipTplId", Amf(1)}}))},
                              {3, readShipIngredient(object({{"id", Amf(3)}, {"shipTplId", Amf(2)}}))}});
        VeskuServer::instance().serverTime = 1000.0;
    }
    void TearDown() override
    {
        World& w = World::instance();
        w.deleteUser();
        w.setSeaportSettings(SeaportSettings());
        w.setShipTpls({});
        w.setShipKinds({});
        w.setDockTpls({});
        w.setPartyTpls({});
        w.setSlots({});
        w.setItemTpls({});
        w.setShipIngredients({});
        VeskuServer::destroyInstance();
        Model::instance()->dispatchQueuedEvents();
    }
    static SeaportSettings seaport(bool withStateNames)
    {
        Amf s = object({{"dockArea", Amf(50)}, {"speedupPrice", Amf(10)}, {"defaultAreaTplId", Amf(100)},
                        {"partyTplId", Amf(7)}});
        if (withStateNames) {
            s["shipStates"] = object({{"Idle", Amf(0)}, {"Sailing", Amf(1)}, {"Repairing", Amf(2)},
                                      {"Constructing", Amf(3)}});
            s["dockStates"] = object({{"Idle", Amf(0)}, {"Constructing", Amf(1)}, {"Busy", Amf(2)}});
        }
        return readSeaportSettings(s);
    }
    static ShipVO ship(std::initializer_list<std::pair<const char*, Amf>> members)
    {
        ShipVO s;
        s.fillFromShipInfo(readShipInfoData(object(members)));
        return s;
    }
    // The player: nick "Me", a shipwright in clan dock 3.
    static UserVO& shipwright()
    {
        UserVO& user = World::instance().getUser();
        user.nick = "Me";
        grantShipwright(user, true);
        user.dock.setId(3);
        return user;
    }
    // The player's clan role grants "shipwright" or not.
    static void grantShipwright(UserVO& user, bool granted)
    {
        user.clan.id = 5;
        Amf permissions = Amf::makeArray();
        permissions["shipwright"] = granted;
        user.clan.setRole(readClanRole(object({{"id", Amf("wright")}, {"permissions", permissions}})));
        user.clan.setMembers({readBaseUser(object({{"nick", Amf(user.nick)}, {"clanRoleId", Amf("wright")}}))});
    }
    static void crew(UserVO& user, const std::string& shipId, int32_t members, bool leader = true)
    {
        user.party.setId(shipId);
        user.party.setTplId(7);
        std::vector<BaseUser> list;
        for (int32_t n = 0; n < members; ++n)
            list.push_back(readBaseUser(object({{"nick", Amf(n == 0 ? "Me" : "Mate" + std::to_string(n))},
                                                {"leader", Amf(n == 0 && leader)}})));
        user.party.setMembers(list);
    }
};

// Every dock and ship event applied in turn to one dock: what changes and
// what Model announces on the next frame.
TEST_F(DockShips, ServerEventsInTurn)
{
    using Seen = std::vector<std::pair<Evt, EventParams>>;
    struct Case {
        const char* what;
        Amf event;
        std::vector<Evt> codes;
        std::function<void(const DockVO&, const Seen&)> check;
    };
    auto text = [](const Seen& seen, const char* key) { return getAnyValue<std::string>(seen.at(0).second, key, "?"); };
    const Amf buffs = object({{"0", object({{"id", Amf(7)}, {"itemTplId", Amf(40)}})}});
    const Case cases[] = {
        {"dockInfo keys the ships by their own ids",
         object({{"evt", "dockInfo"}, {"id", Amf(3)}, {"dockTplId", Amf(4)}, {"state", Amf(2)},
                 {"stateFinish", Amf(2000.0)}, {"parkedShipId", "s1"},
                 {"ships", list({object({{"id", "s1"}, {"shipTplId", Amf(1)}, {"dockId", Amf(3)}, {"areaTplId", Amf(100)},
                                         {"buffs", buffs}}),
                                 object({{"id", "s2"}, {"shipTplId", Amf(2)}, {"state", Amf(1)}})})}}),
         {Evt::DockInfo},
         [](const DockVO& d, const Seen&) {
             ASSERT_EQ(d.getShips().size(), 2u);
             EXPECT_EQ(d.getId(), 3);
             EXPECT_EQ(d.getDockTplId(), 4);
             EXPECT_EQ(d.getState(), 2);
             EXPECT_EQ(d.getParkedShipId(), "s1");
             EXPECT_EQ(d.getShips().at("s1").getBuffs().count(7), 1u); // re-keyed by the buff's id
             EXPECT_EQ(d.getShips().at("s1").getNextTplId(), 2);       // the first successor by id
             EXPECT_EQ(d.getShips().at("s2").getNextTplId(), 0);
         }},
        {"dockStateChanged does not compare the dock id",
         object({{"evt", "dockStateChanged"}, {"id", Amf(99)}, {"state", Amf(1)}, {"stateFinish", Amf(1500.0)}}),
         {Evt::DockStateChanged},
         [](const DockVO& d, const Seen&) {
             EXPECT_EQ(d.getId(), 3);
             EXPECT_EQ(d.getState(), 1);
             EXPECT_EQ(d.getStateFinish(), 1500.0);
             EXPECT_EQ(d.getParkedShipId(), "");
         }},
        {"a sailing ship going idle arrives",
         object({{"evt", "shipStateChanged"}, {"id", "s2"}, {"state", Amf(0)}, {"areaTplId", Amf(100)}}),
         {Evt::ShipStateChanged},
         [&](const DockVO& d, const Seen& seen) {
             EXPECT_TRUE(getAnyValue<bool>(seen[0].second, "arrival", false));
             EXPECT_EQ(text(seen, "shipId"), "s2");
             EXPECT_EQ(d.getShips().at("s2").getAreaTplId(), 100);
         }},
        {"a ship starting to sail does not",
         object({{"evt", "shipStateChanged"}, {"id", "s1"}, {"state", Amf(1)}, {"captain", "Cap"}}),
         {Evt::ShipStateChanged},
         [](const DockVO& d, const Seen& seen) {
             EXPECT_FALSE(getAnyValue<bool>(seen[0].second, "arrival", true));
             EXPECT_EQ(d.getShips().at("s1").getCaptain(), "Cap");
         }},
        {"a state of a ship not held", object({{"evt", "shipStateChanged"}, {"id", "ghost"}, {"state", Amf(0)}}), {},
         [](const DockVO& d, const Seen&) { EXPECT_EQ(d.getShips().count("ghost"), 0u); }},
        {"shipInfo adds a ship", object({{"evt", "shipInfo"}, {"id", "s3"}, {"title", "Gull"}, {"shipTplId", Amf(9)}}),
         {Evt::ShipInfo},
         [&](const DockVO& d, const Seen& seen) {
             EXPECT_EQ(text(seen, "shipId"), "s3");
             EXPECT_EQ(d.getShips().at("s3").getTitle(), "Gull");
         }},
        {"shipInfo refills a ship in place", object({{"evt", "shipInfo"}, {"id", "s3"}, {"title", "Tern"}}),
         {Evt::ShipInfo}, [](const DockVO& d, const Seen&) { EXPECT_EQ(d.getShips().at("s3").getTitle(), "Tern"); }},
        {"shipItemInfo mounts an item",
         object({{"evt", "shipItemInfo"}, {"shipId", "s1"}, {"id", "i1"}, {"itemTplId", Amf(30)},
                 {"place", object({{"slots", Amf(1)}})}}),
         {Evt::ShipItemInfo},
         [](const DockVO& d, const Seen&) {
             EXPECT_EQ(d.getShips().at("s1").getItems().at("i1").getItemTplId(), 30);
         }},
        {"shipItemInfo for a ship not held", object({{"evt", "shipItemInfo"}, {"shipId", "ghost"}, {"id", "i2"}}), {},
         nullptr},
        {"shipItemDrop", object({{"evt", "shipItemDrop"}, {"shipId", "s1"}, {"id", "i1"}}), {Evt::ShipItemDrop},
         [](const DockVO& d, const Seen&) { EXPECT_TRUE(d.getShips().at("s1").getItems().empty()); }},
        {"shipItemDrop for a ship not held", object({{"evt", "shipItemDrop"}, {"shipId", "ghost"}, {"id", "i1"}}), {},
         nullptr},
        {"shipDrop", object({{"evt", "shipDrop"}, {"shipId", "s3"}}), {Evt::ShipDrop},
         [](const DockVO& d, const Seen&) { EXPECT_EQ(d.getShips().count("s3"), 0u); }},
        {"shipDrop of a ship not held is still announced", object({{"evt", "shipDrop"}, {"shipId", "ghost"}}),
         {Evt::ShipDrop}, [&](const DockVO&, const Seen& seen) { EXPECT_EQ(text(seen, "shipId"), "ghost"); }},
        {"shipsDetected",
         object({{"evt", "shipsDetected"},
                 {"ships", object({{"0", object({{"id", Amf(0)}})},
                                   {"12", object({{"id", Amf(12)}, {"kind", Amf(1)}})},
                                   {"15", object({{"id", Amf(15)}, {"cargoLoaded", Amf(3)}})}})}}),
         {Evt::ShipsDetected},
         [](const DockVO& d, const Seen&) {
             ASSERT_EQ(d.getDetectedShips().size(), 3u);
             EXPECT_EQ(d.getDetectedShips().at(12).getKind(), 1);
             EXPECT_EQ(d.getDetectedShips().at(15).getCargoLoaded(), 3);
         }},
        {"shipsDisappeared: member names name the ships",
         object({{"evt", "shipsDisappeared"}, {"ids", object({{"12", Amf(1)}})}}), {Evt::ShipsDisappeared},
         [](const DockVO& d, const Seen&) { EXPECT_EQ(d.getDetectedShips().count(12), 0u); }},
        {"shipsDisappeared: an array's values name the ships",
         object({{"evt", "shipsDisappeared"}, {"ids", list({Amf(15)})}}), {Evt::ShipsDisappeared},
         [](const DockVO& d, const Seen&) {
             ASSERT_EQ(d.getDetectedShips().size(), 1u);
             EXPECT_EQ(d.getDetectedShips().count(0), 1u); // position 0 is no ship id
         }},
        {"shipInvite",
         object({{"evt", "shipInvite"}, {"shipId", "s7"}, {"areaId", Amf(5)}, {"title", "First"}}),
         {Evt::ShipInvite},
         [](const DockVO& d, const Seen& seen) {
             const auto* invite = findAnyValue<ShipInviteData>(seen[0].second, "inviteData");
             ASSERT_NE(invite, nullptr);
             EXPECT_EQ(invite->areaId(), 5);
             EXPECT_EQ(d.getInvites().at("s7").title(), "First");
         }},
        {"a second invitation of one ship replaces the first",
         object({{"evt", "shipInvite"}, {"shipId", "s7"}, {"title", "Second"}}), {Evt::ShipInvite},
         [](const DockVO& d, const Seen&) {
             ASSERT_EQ(d.getInvites().size(), 1u);
             EXPECT_EQ(d.getInvites().at("s7").title(), "Second");
         }},
        {"shipInviteExpired", object({{"evt", "shipInviteExpired"}, {"shipId", "s7"}, {"title", "Second"}}),
         {Evt::ShipInvite},
         [&](const DockVO& d, const Seen& seen) {
             EXPECT_TRUE(d.getInvites().empty());
             EXPECT_EQ(text(seen, "inviteExpiredShipId"), "s7");
             EXPECT_EQ(text(seen, "title"), "Second");
         }},
        {"shipInviteDeclined", object({{"evt", "shipInviteDeclined"}, {"shipId", "s9"}, {"nick", "Bob"}}),
         {Evt::ShipInvite}, [&](const DockVO&, const Seen& seen) { EXPECT_EQ(text(seen, "inviteDeclinedNick"), "Bob"); }},
        {"addShipBuff", object({{"evt", "addShipBuff"}, {"shipId", "s1"}, {"id", Amf(8)}, {"itemTplId", Amf(40)}}),
         {Evt::ShipBuffAdded},
         [](const DockVO& d, const Seen& seen) {
             EXPECT_EQ(getAnyValue<int32_t>(seen[0].second, "buffId", 0), 8);
             EXPECT_EQ(d.getShips().at("s1").getBuffs().count(8), 1u);
         }},
        {"addShipBuff for a ship not held", object({{"evt", "addShipBuff"}, {"shipId", "ghost"}, {"id", Amf(8)}}), {},
         nullptr},
        {"dropShipBuff", object({{"evt", "dropShipBuff"}, {"shipId", "s1"}, {"id", Amf(8)}}), {Evt::ShipBuffDropped},
         [](const DockVO& d, const Seen&) { EXPECT_EQ(d.getShips().at("s1").getBuffs().count(8), 0u); }},
        {"dropShipBuff for a ship not held", object({{"evt", "dropShipBuff"}, {"shipId", "ghost"}, {"id", Amf(7)}}), {},
         nullptr},
        {"dockInfo without ships keeps the invitations and the detected ships",
         object({{"evt", "dockInfo"}, {"id", Amf(3)}, {"ships", Amf::makeArray()}}), {Evt::DockInfo},
         [](const DockVO& d, const Seen&) {
             EXPECT_TRUE(d.getShips().empty());
             EXPECT_EQ(d.getDetectedShips().size(), 1u);
         }},
    };
    playertest::ModelRecorder r{Evt::DockInfo,     Evt::DockStateChanged, Evt::ShipStateChanged, Evt::ShipInfo,
                                Evt::ShipDrop,     Evt::ShipItemInfo,     Evt::ShipItemDrop,     Evt::ShipsDetected,
                                Evt::ShipsDisappeared, Evt::ShipInvite,   Evt::ShipBuffAdded,    Evt::ShipBuffDropped};
    UserVO& user = World::instance().getUser();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        r.seen.clear();
        const auto events = readEventList(list({c.event}), 0.0);
        ASSERT_EQ(events->size(), 1u);
        playertest::deliverAndDispatch(events->at(0));
        ASSERT_EQ(r.codes(), c.codes);
        if (c.check)
            c.check(user.getDock(), r.seen);
    }

    // Null, and an event whose class does not match its code.
    r.seen.clear();
    user.getDock().applyServerEvent(nullptr);
    user.getDock().applyServerEvent(std::make_shared<BaseEvent>(object({{"id", "s1"}}), 209));
    Model::instance()->dispatchQueuedEvents();
    EXPECT_TRUE(r.seen.empty());
    EXPECT_EQ(user.getDock().getShips().size(), 0u);
}

TEST_F(DockShips, ShipStatesAndStateTexts)
{
    struct Case {
        int32_t state;
        int32_t area;
        bool sailing, busy, repairing, constructing;
        const char* name;
        const char* text;
    };
    const Case cases[] = {
        {0, 100, false, false, false, false, "Idle", "У причала"},
        {0, 200, false, false, false, false, "Idle", "У причала"}, // idle away from the pier
        {1, 200, true, true, false, false, "Sailing", "Плывет"},
        {2, 100, false, true, true, false, "Repairing", "Ремонтируется"},
        {3, 100, false, true, false, true, "Constructing", "Строится"},
        {9, 100, false, true, false, false, "", "Не известно"},
    };
    for (const Case& c : cases) {
        const ShipVO s = ship({{"state", Amf(c.state)}, {"areaTplId", Amf(c.area)}});
        EXPECT_EQ(s.isSailing(), c.sailing) << c.state;
        EXPECT_EQ(s.isBusy(), c.busy) << c.state;
        EXPECT_EQ(s.isRepairing(), c.repairing) << c.state;
        EXPECT_EQ(s.isConstructing(), c.constructing) << c.state;
        EXPECT_EQ(s.isAtPier(), c.area == 100) << c.state;
        EXPECT_EQ(s.getStateName(), c.name) << c.state;
        EXPECT_EQ(s.getStateText(), c.text) << c.state;
    }
    // Settings without state names: every test false, never busy.
    World::instance().setSeaportSettings(seaport(false));
    for (int32_t state : {0, 1, 2, 3}) {
        const ShipVO s = ship({{"state", Amf(state)}, {"areaTplId", Amf(200)}});
        EXPECT_FALSE(s.isSailing() || s.isBusy() || s.isRepairing() || s.isConstructing()) << state;
        EXPECT_EQ(s.getStateText(), "Не известно") << state;
    }
}

TEST_F(DockShips, SpeedupPriceAttributesAndFittingItems)
{
    struct Price {
        double finish;
        double pause;
        int32_t price;
    };
    const Price prices[] = {
        {1001.0, 0.0, 1},               // one second left costs a whole day
        {1000.0 + 86400.0, 0.0, 10},    // exactly a day
        {1000.0 + 86401.0, 0.0, 11},
        {900.0, 0.0, 0},                // overdue
        {500.0 + 86400.0, 500.0, 10},   // paused: counted from the pause
        {1.0e300, 0.0, 2147483647},     // held to the int's range
    };
    for (const Price& p : prices) {
        const ShipVO s = ship({{"stateFinish", Amf(p.finish)}, {"pauseTime", Amf(p.pause)}});
        EXPECT_EQ(s.getSpeedupPrice(), p.price) << p.finish;
    }
    const ShipVO paused = ship({{"stateFinish", Amf(500.0 + 86400.0)}, {"pauseTime", Amf(500.0)}});
    VeskuServer::instance().serverTime = 50000.0;
    EXPECT_EQ(paused.getSpeedupPrice(), 10);

    // Template skills, plus items mounted in slots, plus buffs' item skills.
    Amf items = object({{"a", object({{"id", "a"}, {"itemTplId", Amf(30)}, {"place", object({{"slots", Amf(1)}})}})},
                        {"b", object({{"id", "b"}, {"itemTplId", Amf(30)}, {"place", object({{"bag", Amf(1)}})}})},
                        {"c", object({{"id", "c"}, {"itemTplId", Amf(99)}, {"place", object({{"slots", Amf(1)}})}})}});
    Amf buffs = object({{"0", object({{"id", Amf(5)}, {"itemTplId", Amf(40)}})},
                        {"1", object({{"id", Amf(6)}, {"itemTplId", Amf(77)}})}});
    const ShipVO equipped = ship({{"shipTplId", Amf(1)}, {"items", items}, {"buffs", buffs}});
    const AmfMap<double> attributes = equipped.getAttributes();
    EXPECT_DOUBLE_EQ(attributes.at("maxDurability"), 149.9);
    EXPECT_DOUBLE_EQ(attributes.at("speed"), 3.0);
    EXPECT_EQ(equipped.getMaxDurability(), 149);
    EXPECT_TRUE(ship({{"shipTplId", Amf(8)}}).getAttributes().empty());
    EXPECT_EQ(ship({{"shipTplId", Amf(8)}}).getMaxDurability(), 0);

    struct Fit {
        int32_t shipTpl;
        int32_t itemTpl;
        bool fits;
    };
    const Fit fits[] = {
        {1, 30, true}, {1, 31, false}, {2, 31, true}, {1, 32, false}, {1, 99, false}, {8, 30, false},
    };
    for (const Fit& f : fits)
        EXPECT_EQ(ship({{"shipTplId", Amf(f.shipTpl)}}).acceptsItem(f.itemTpl), f.fits) << f.shipTpl << " " << f.itemTpl;

    const auto ingredients = listShipTplIngredients(1);
    ASSERT_EQ(ingredients.size(), 2u);
    EXPECT_EQ(ingredients[0].id(), 1);
    EXPECT_EQ(ingredients[1].id(), 2);
}

TEST_F(DockShips, DockQueries)
{
    UserVO& user = World::instance().getUser();
    DockVO& dock = user.getDock();
    EXPECT_EQ(dock.getPendingSeq(), -1);
    EXPECT_EQ(dock.getState(), 0);
    EXPECT_EQ(dock.getUsedSections(), 0);
    dock.setDockTplId(4);
    dock.setShips({{"s1", ship({{"id", "s1"}, {"shipTplId", Amf(1)}, {"stateFinish", Amf(1300.0)}})},
                   {"s2", ship({{"id", "s2"}, {"shipTplId", Amf(2)}, {"stateFinish", Amf(1900.0)},
                                {"pauseTime", Amf(1500.0)}})},
                   {"s3", ship({{"id", "s3"}, {"shipTplId", Amf(8)}})}});
    EXPECT_EQ(dock.getUsedSections(), 5); // the unknown template adds nothing
    EXPECT_EQ(dock.getMaxSections(), 10);

    struct Case {
        int32_t state;
        double finish;
        const char* parked;
        bool busy;
        double remaining;
    };
    const Case cases[] = {
        {0, 5000.0, "", false, 0.0},
        {1, 1250.0, "", true, 250.0},   // building
        {1, 900.0, "", true, 0.0},      // never below 0
        {2, 0.0, "s1", true, 300.0},    // the parked ship's time
        {2, 0.0, "s2", true, 400.0},    // paused: from its pause time
        {2, 0.0, "gone", true, 0.0},    // no such parked ship
        {7, 5000.0, "s1", true, 0.0},   // a state without rule
    };
    for (const Case& c : cases) {
        dock.setState(c.state);
        dock.setStateFinish(c.finish);
        dock.setParkedShipId(c.parked);
        EXPECT_EQ(dock.isBusy(), c.busy) << c.state << c.parked;
        EXPECT_DOUBLE_EQ(dock.getRemainingTime(), c.remaining) << c.state << c.parked;
    }
    World::instance().setSeaportSettings(seaport(false));
    dock.setState(1);
    EXPECT_FALSE(dock.isBusy());
    EXPECT_EQ(dock.getRemainingTime(), 0.0);
    World::instance().setDockTpls({});
    EXPECT_EQ(dock.getMaxSections(), 0);
}

TEST_F(DockShips, CrewInvitation)
{
    struct Case {
        const char* what;
        std::function<void(UserVO&)> setup;
        bool allowed;
    };
    const Case cases[] = {
        {"leader of a crew with room", [](UserVO& u) { crew(u, "s1", 2); }, true},
        {"no party", [](UserVO&) {}, false},
        {"not the leader", [](UserVO& u) { crew(u, "s1", 2, false); }, false},
        {"a full crew", [](UserVO& u) { crew(u, "s1", 3); }, false},
        {"not a crew party", [](UserVO& u) { crew(u, "s1", 2); u.party.setTplId(8); }, false},
        {"the ship is not in the dock", [](UserVO& u) { crew(u, "s9", 2); }, false},
        {"the ship is busy", [](UserVO& u) { crew(u, "s2", 2); }, false},
        {"the party template is missing",
         [](UserVO& u) { crew(u, "s1", 2); World::instance().setPartyTpls({}); }, false},
    };
    for (const Case& c : cases) {
        World::instance().deleteUser();
        World::instance().setPartyTpls({{7, readPartyTpl(object({{"id", Amf(7)}, {"maxUserCnt", Amf(3)}}))}});
        UserVO& user = shipwright();
        user.getDock().setShips({{"s1", ship({{"id", "s1"}})}, {"s2", ship({{"id", "s2"}, {"state", Amf(1)}})}});
        c.setup(user);
        EXPECT_EQ(user.getDock().canInviteToCrew(), c.allowed) << c.what;
    }
}

TEST_F(DockShips, WhoMayActOnAShip)
{
    const char* away = "Корабль не у причала";
    const char* rights = "У вас не достаточно прав";
    const char* foreign = "Этот корабль не принадлежит вашему клану";
    const char* place = "Вы находитесь не на той локации";
    struct Case {
        const char* what;
        int32_t shipArea;
        int32_t dockId;
        bool shipwright;
        int32_t userArea;
        bool crewOfShip;
        const char* refusal;
    };
    const Case cases[] = {
        {"away from the pier, even without rights", 200, 3, false, 50, false, away},
        {"no rights", 100, 3, false, 50, false, rights},
        {"another dock's ship", 100, 4, true, 50, false, foreign},
        {"a ship of no dock", 100, 0, true, 50, false, foreign},
        {"elsewhere and no crew", 100, 3, true, 60, false, place},
        {"crew standing elsewhere", 100, 3, true, 60, true, ""},
        {"in the dock area", 100, 3, true, 50, false, ""},
    };
    for (const Case& c : cases) {
        World::instance().deleteUser();
        UserVO& user = shipwright();
        if (!c.shipwright)
            grantShipwright(user, false);
        user.areaId = c.userArea;
        if (c.crewOfShip)
            crew(user, "s1", 2);
        const ShipVO s = ship({{"id", "s1"}, {"areaTplId", Amf(c.shipArea)}, {"dockId", Amf(c.dockId)}});
        EXPECT_EQ(user.checkShipAction(s), c.refusal) << c.what;
        EXPECT_EQ(s.isEquippable(), std::string(c.refusal).empty()) << c.what;
    }

    // Idle management and summoning.
    World::instance().deleteUser();
    UserVO& user = shipwright();
    user.areaId = 50;
    EXPECT_TRUE(ship({{"areaTplId", Amf(100)}, {"dockId", Amf(3)}}).canManageIdle());
    EXPECT_FALSE(ship({{"areaTplId", Amf(100)}, {"dockId", Amf(3)}, {"state", Amf(2)}}).canManageIdle());
    EXPECT_TRUE(ship({{"areaTplId", Amf(200)}}).canSummon());
    EXPECT_FALSE(ship({{"areaTplId", Amf(100)}}).canSummon());                      // at the pier
    EXPECT_FALSE(ship({{"areaTplId", Amf(200)}, {"captain", "Cap"}}).canSummon());  // has a captain
    EXPECT_FALSE(ship({{"areaTplId", Amf(200)}, {"state", Amf(1)}}).canSummon());   // busy
    user.areaId = 60;
    EXPECT_FALSE(ship({{"areaTplId", Amf(200)}}).canSummon());
}

// The decline keys on the seq its send returned: only a reply with that seq
// ends it, and only a granted one removes the invitation.
TEST_F(DockShips, PendingDeclineBySeq)
{
    UserVO& user = World::instance().getUser();
    DockVO& dock = user.getDock();
    const auto invites = readEventList(list({object({{"evt", "shipInvite"}, {"shipId", "s1"}}),
                                             object({{"evt", "shipInvite"}, {"shipId", "s2"}})}),
                                       0.0);
    for (const auto& invite : *invites)
        playertest::deliverAndDispatch(invite);
    ASSERT_EQ(dock.getInvites().size(), 2u);

    // Refused by the send path: nothing is followed.
    EXPECT_EQ(dock.declineInvite("s1"), -1);
    EXPECT_EQ(dock.getPendingSeq(), -1);
    EXPECT_FALSE(Model::instance()->hasListener(Evt::CommandResult, &dock));

    auto client = std::make_shared<testsupport::RecordingGameClient>();
    VeskuServer::instance().entryRecord = object({{"host", "h"}});
    VeskuServer::instance().gameClient = client;
    VeskuServer::instance().nextSeq = 40;
    playertest::ModelRecorder r{Evt::ShipInvite};
    auto reply = [](int32_t seq, bool status) {
        EventParams p;
        p["seq"] = seq;
        p["status"] = status;
        Model::instance()->dispatchEvent(Evt::CommandResult, p);
        Model::instance()->dispatchQueuedEvents();
    };

    // Refused by the server: the invitation stays, nothing is announced.
    ASSERT_EQ(dock.declineInvite("s1"), 40);
    ASSERT_EQ(client->sent.size(), 1u);
    EXPECT_EQ(client->sent[0]["cmd"].toString(), "declineShipInvite");
    EXPECT_EQ(client->sent[0]["shipId"].toString(), "s1");
    EXPECT_TRUE(Model::instance()->hasListener(Evt::CommandResult, &dock));
    reply(39, true); // another command's reply
    reply(0, true);
    EXPECT_EQ(dock.getPendingSeq(), 40);
    reply(40, false);
    EXPECT_EQ(dock.getPendingSeq(), -1);
    EXPECT_EQ(dock.getPendingShipId(), "");
    EXPECT_FALSE(Model::instance()->hasListener(Evt::CommandResult, &dock));
    EXPECT_EQ(dock.getInvites().size(), 2u);
    EXPECT_TRUE(r.seen.empty());

    // A second decline before the reply replaces the first; the granted
    // reply removes that one and announces 242 without parameters.
    dock.declineInvite("s1");
    ASSERT_EQ(dock.declineInvite("s2"), 42);
    reply(41, true);
    EXPECT_EQ(dock.getInvites().size(), 2u);
    reply(42, true);
    EXPECT_EQ(dock.getInvites().count("s2"), 0u);
    EXPECT_EQ(dock.getInvites().count("s1"), 1u);
    ASSERT_EQ(r.seen.size(), 1u);
    EXPECT_TRUE(r.seen[0].second.empty());

    // A reset forgets a pending decline and its subscription.
    dock.declineInvite("s1");
    user.reset("reset");
    EXPECT_EQ(user.getDock().getPendingSeq(), -1);
    EXPECT_FALSE(Model::instance()->hasListener(Evt::CommandResult, &user.getDock()));
    EXPECT_TRUE(user.getDock().getInvites().empty());
}

} // namespace dockshiptest
