// Equipment checks, the player's small commands and the preset replies.

#include "data/BaseUser.h"
#include "data/BotTpl.h"
#include "data/ClanRole.h"
#include "data/MountTpl.h"
#include "data/NpcDialogData.h"
#include "data/Settings.h"
#include "data/ShipKind.h"
#include "data/ShipTpl.h"
#include "data/Slot.h"
#include "player/MountsPageRequests.h"
#include "player/SeaDockRequests.h"
#include "protocol/SmallReplies.h"

#include "player/ShopFixture.h"

#include <functional>

namespace equipmenttest {

using core::Amf;
using playertest::object;

class Equipment : public playertest::ShopFixture {
protected:
    void SetUp() override
    {
        ShopFixture::SetUp();
        World& w = World::instance();
        AmfLongMap<Slot> slots;
        const std::pair<int32_t, const char*> masks[] = {{1, "mask"},        {2, "mask"},     {3, "dragonMask"},
                                                         {4, "mountMask"},   {5, "shipMask"}, {6, "dragonFormMask"},
                                                         {7, "mask"}};
        const int32_t bits[] = {1, 2, 4, 8, 16, 32, 64};
        for (size_t i = 0; i < 7; ++i)
            slots[masks[i].first] = Slot::fromAmf(object({{"id", Amf(masks[i].first)}, {masks[i].second, Amf(bits[i])}}));
        w.setSlots(std::move(slots));
        auto tpl = [](int32_t id, int32_t slot, std::initializer_list<std::pair<const char*, Amf>> more) {
            Amf t = object({{"id", Amf(id)}, {"slotId", Amf(slot)}});
            for (const auto& m : more)
                t[m.first] = m.second;
            return t;
        };
        setItemTpls({tpl(100, 1, {{"trend", Amf(2)}, {"level", Amf(5)}}), tpl(101, 1, {{"trend", Amf(1)}}),
                     tpl(102, 2, {{"trend", Amf(1)}}), tpl(103, 1, {{"trend", Amf(2)}, {"pureTrend", Amf(true)}}),
                     tpl(104, 2, {{"recomendedTrend", Amf(2)}}), tpl(105, 2, {{"recomendedTrend", Amf(1)}}),
                     tpl(106, 1, {{"trend", Amf(1)}, {"pureTrend", Amf(true)}}), tpl(107, 7, {}),
                     tpl(110, 3, {{"level", Amf(3)}}),
                     tpl(120, 4, {{"quality", Amf(3)}, {"mountGroupId", Amf(7)}}), tpl(121, 4, {{"quality", Amf(3)}}),
                     tpl(130, 5, {}), tpl(140, 6, {{"trend", Amf(2)}}), tpl(141, 6, {{"trend", Amf(1)}})});
        w.setSettings(Settings::fromAmf(object({{"mixTrendAttr", Amf("mixAll")}})));
        AmfLongMap<MountTpl> mounts;
        const int32_t mountRows[][3] = {{50, 3, 7}, {51, 2, 7}, {52, 3, 8}};
        for (const auto& m : mountRows)
            mounts[m[0]] = MountTpl::fromAmf(object({{"id", Amf(m[0])}, {"quality", Amf(m[1])}, {"groupId", Amf(m[2])}}));
        w.setMountTpls(std::move(mounts));
        AmfLongMap<BotTpl> bots;
        bots[60] = BotTpl::fromAmf(object({{"id", Amf(60)}, {"level", Amf(2)}}));
        bots[61] = BotTpl::fromAmf(object({{"id", Amf(61)}, {"level", Amf(5)}}));
        w.setBotTpls(std::move(bots));
        AmfLongMap<ShipTpl> ships;
        ships[90] = ShipTpl::fromAmf(object({{"id", Amf(90)}, {"kind", Amf(2)}}));
        ships[91] = ShipTpl::fromAmf(object({{"id", Amf(91)}, {"kind", Amf(3)}}));
        w.setShipTpls(std::move(ships));
        AmfLongMap<ShipKind> kinds;
        kinds[2] = ShipKind::fromAmf(object({{"id", Amf(2)}, {"slotsMask", Amf(16 | 1)}}));
        kinds[3] = ShipKind::fromAmf(object({{"id", Amf(3)}, {"slotsMask", Amf(1)}}));
        w.setShipKinds(std::move(kinds));
    }
    void TearDown() override
    {
        MountsPageRequests::setSelectedMountSource(nullptr);
        SeaDockRequests::setSelectedShipSource(nullptr);
        World& w = World::instance();
        w.setSlots({});
        w.setItemTpls({});
        w.setSettings({});
        w.setMountTpls({});
        w.setBotTpls({});
        w.setShipTpls({});
        w.setShipKinds({});
        ShopFixture::TearDown();
    }

    // What was shown and sent: alerts as "title: text", commands as the name
    // with their item, mount and ship.
    std::vector<std::string> outcome()
    {
        std::vector<std::string> result = takeAlerts();
        for (const Amf& c : takeSent()) {
            std::string line = c["cmd"].toString() + " " + c[c.hasKey("itemId") ? "itemId" : "id"].toString();
            if (c.hasKey("mountId"))
                line += " mount " + std::to_string(c["mountId"].toInt());
            if (c.hasKey("shipId"))
                line += " ship " + c["shipId"].toString();
            result.push_back(line);
        }
        return result;
    }

    static std::shared_ptr<BaseEvent> presetReply(ServerEventCode code, int32_t seq, bool status, const Amf& more)
    {
        Amf m = object({{"seq", Amf(seq)}, {"status", Amf(status)}});
        for (const auto& member : more.members())
            m[member.first] = member.second;
        switch (code) {
        case ServerEventCode::SaveItemPresetReply: return std::make_shared<SaveItemPresetReply>(m);
        case ServerEventCode::EquipItemPresetReply: return std::make_shared<EquipItemPresetReply>(m);
        default: return std::make_shared<RemoveItemPresetReply>(m);
        }
    }
};

TEST_F(Equipment, EquipRules)
{
    const std::string classes = "Внимание: Невозможно надевать вещи разных классов";
    struct Case {
        const char* name;
        std::function<void(UserVO&)> setup;
        int32_t tplId;
        std::vector<std::string> outcome;
    };
    auto wear = [](std::initializer_list<std::pair<int32_t, int32_t>> worn) {
        return [worn](UserVO& u) {
            for (const auto& w : worn)
                u.bag.addItem(item(("w" + std::to_string(w.first)).c_str(), w.first, w.second, {{"slots", 1}}));
        };
    };
    // Items of class 1 worn in the dragon form, which gives the form its
    // class.
    auto form = [](int count) {
        return [count](UserVO& u) {
            for (int i = 0; i < count; ++i)
                u.bag.addItem(item(("f" + std::to_string(i)).c_str(), 141, 32, {{"dragonform", 1}}));
        };
    };
    auto mountsOf = [](int32_t selected) {
        return [selected](UserVO& u) {
            u.mounts = {{1, 50}, {2, 51}, {3, 52}, {4, 999}};
            MountsPageRequests::setSelectedMountSource([selected] { return selected; });
        };
    };
    auto ship = [](const char* key) {
        return [key](UserVO& u) {
            // The player is a shipwright of the clan whose dock holds both
            // ships, at the pier.
            u.nick = "Me";
            u.clan.id = 5;
            Amf permissions = Amf::makeArray();
            permissions["shipwright"] = true;
            u.clan.setRole(readClanRole(object({{"id", Amf("wright")}, {"permissions", permissions}})));
            u.clan.setMembers({readBaseUser(object({{"nick", Amf("Me")}, {"clanRoleId", Amf("wright")}}))});
            u.dock.setId(3);
            DockShips ships;
            ships["s1"].setShipTplId(90);
            ships["s2"].setShipTplId(91);
            for (auto& entry : ships) {
                entry.second.setId(entry.first);
                entry.second.setDockId(3);
            }
            u.dock.setShips(ships);
            SeaDockRequests::setSelectedShipSource([key] { return std::string(key); });
        };
    };
    const Case cases[] = {
        {"class swap for the only class-bound item in that slot", wear({{101, 1}}), 100, {"itemToSlots i"}},
        {"two class-bound items worn", wear({{101, 1}, {102, 2}}), 100, {classes}},
        {"the class-bound item sits in another slot", wear({{102, 2}}), 100, {classes}},
        {"regalia of another class", wear({{101, 1}, {102, 2}}), 103,
         {"Внимание: Вы не можете экипировать регалию, неподходящую вашему классу"}},
        {"any class with the mix attribute",
         [&](UserVO& u) {
             wear({{101, 1}, {102, 2}})(u);
             u.attrs["mixAll"] = 1.0;
         },
         103, {"itemToSlots i"}},
        {"level still checked with the mix attribute",
         [](UserVO& u) {
             u.attrs["mixAll"] = 1.0;
             u.level = 4;
         },
         100, {"Внимание: Невозможно надеть вещь, не подходящую по уровню"}},
        {"own regalia over foreign jewellery",
         [&](UserVO& u) {
             u.trend = 2;
             wear({{105, 2}})(u);
         },
         103, {"Внимание: Вы не можете экипировать регалию, потому что на вас надета бижутерия не вашего класса."}},
        {"own regalia over own jewellery",
         [&](UserVO& u) {
             u.trend = 2;
             wear({{104, 2}})(u);
         },
         103, {"itemToSlots i"}},
        {"jewellery under a foreign regalia", wear({{106, 1}}), 104,
         {"Внимание: Вы не можете надеть бижутерию другого класса, когда на вас экипирована регалия."}},
        {"jewellery under its regalia", wear({{103, 1}}), 104, {"itemToSlots i"}},
        {"an item of any class", wear({{106, 1}}), 107, {"itemToSlots i"}},
        {"dragon item without a dragon", [](UserVO&) {}, 110,
         {"Внимание: Данную вещь можно надеть только на дракона"}},
        {"dragon item above the dragon's level", [](UserVO& u) { u.dragon.botTplId = 60; }, 110,
         {"Внимание: Невозможно надеть вещь, не подходящую по уровню"}},
        {"dragon item within the dragon's level",
         [](UserVO& u) {
             u.dragon.botTplId = 61;
             u.level = 1;
         },
         110, {"itemToSlots i"}},
        {"dragon form: class swap for the one form item", form(1), 140, {"itemToSlots i"}},
        {"dragon form: two form items", form(2), 140, {classes}},
        {"mount item without mounts", [](UserVO&) {}, 120,
         {"Внимание: Вещь подходит только ездовому животному"}},
        {"mount item with no mount selected", mountsOf(0), 120,
         {"Внимание: Данную вещь можно одеть только на ездовое животное! Откройте интерфейс ездовых животных и "
          "выберите животное, на которое нужно одеть вещи!"}},
        {"mount of unknown template", mountsOf(4), 120, {}},
        {"mount of another group", mountsOf(3), 120, {"Внимание: Данная вещь не подходит выбранному животному!"}},
        {"mount of the same quality", mountsOf(1), 120, {"itemToSlots i mount 1"}},
        {"mount of a lower quality", mountsOf(2), 120,
         {"Внимание: Цвет вещи должен быть не выше цвета ездового животного."}},
        {"mount item of any group", mountsOf(3), 121, {"itemToSlots i mount 3"}},
        {"ship item without a selected ship", ship(""), 130, {}},
        {"ship item for a ship the dock lacks", ship("s9"), 130, {}},
        {"ship item the ship's kind takes", ship("s1"), 130, {"equipShip i ship s1"}},
        {"ship item the ship's kind refuses", ship("s2"), 130,
         {"Корабль: Вещь не подходит данному типу корабля"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World::instance().deleteUser();
        MountsPageRequests::setSelectedMountSource(nullptr);
        SeaDockRequests::setSelectedShipSource(nullptr);
        UserVO& u = user();
        u.level = 10;
        u.trend = 1;
        c.setup(u);
        u.equipItem(item("i", c.tplId, 0, {{"bag", 1}}));
        EXPECT_EQ(outcome(), c.outcome);
    }
    // An item without id, and one whose template names no slot.
    user().equipItem(item("", 100, 0, {}));
    user().equipItem(item("x", 999, 0, {}));
    EXPECT_TRUE(outcome().empty());
}

TEST_F(Equipment, WornItemOfTheSelectedMountOrShip)
{
    UserVO& u = user();
    u.bag.addItem(item("a", 101, 1, {{"slots", 1}}));
    u.bag.addItem(item("b", 121, 8, {{"mount_2", 1}}));
    u.bag.addItem(item("c", 121, 8, {{"mount_3", 1}}));
    u.bag.addItem(item("d", 130, 16, {{"s1", 1}}));
    u.bag.addItem(item("e", 102, 0, {{"bag", 1}}));
    EXPECT_EQ(u.getMountItemData(1).getId(), "a");
    EXPECT_EQ(u.getMountItemData(2).getId(), "");
    EXPECT_EQ(u.getMountItemData(42).getId(), "");
    EXPECT_EQ(u.getMountItemData(4).getId(), "");
    MountsPageRequests::setSelectedMountSource([] { return 3; });
    EXPECT_EQ(u.getMountItemData(4).getId(), "c");
    EXPECT_EQ(u.getMountItemData(5).getId(), "");
    SeaDockRequests::setSelectedShipSource([] { return std::string("s1"); });
    EXPECT_EQ(u.getMountItemData(5).getId(), "d");
    EXPECT_EQ(u.getMountItemData(5).getItemTplId(), 130);
}

// Each small command: what it sends, what it keeps, and the seq rule of the
// pending fashion and preset.
TEST_F(Equipment, PlayerCommands)
{
    UserVO& u = user();
    playertest::ModelRecorder r{Evt::AutoUseChanged, Evt::TrackedEventChanged};
    const int32_t seq = VeskuServer::instance().nextSeq;
    u.setFashion(4, 5);
    EXPECT_EQ(takeSent()[0], object({{"cmd", Amf("setFashion")}, {"fashionId", Amf(4)}, {"fashionBgId", Amf(5)}}));
    EXPECT_EQ(u.pendingFashionSeq, seq);
    EXPECT_EQ(u.pendingFashionId * 10 + u.pendingFashionBgId, 45);

    u.autoUseItemTpls[7] = 1;
    u.setAutoUse(7);
    u.setAutoUse(8);
    u.unsetAutoUse(9);
    u.unsetAutoUse(7);
    const auto autoUse = takeSent();
    ASSERT_EQ(autoUse.size(), 2u);
    EXPECT_EQ(autoUse[0], object({{"cmd", Amf("setAutoUse")}, {"itemTplId", Amf(8)}}));
    EXPECT_EQ(autoUse[1], object({{"cmd", Amf("unsetAutoUse")}, {"itemTplId", Amf(7)}}));
    EXPECT_TRUE(u.autoUseItemTpls.empty());

    Preset fresh = Preset::fromAmf(object({{"title", Amf("Бой")}, {"place", Amf("slots")}}));
    u.saveItemPreset(fresh, false);
    const int32_t presetSeq = VeskuServer::instance().nextSeq - 1;
    u.saveItemPreset(Preset::fromAmf(object({{"id", Amf(3)}, {"title", Amf("x")}})), true);
    const auto saves = takeSent();
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0], object({{"cmd", Amf("saveItemPreset")}, {"title", Amf("Бой")}, {"place", Amf("slots")}}));
    EXPECT_EQ(u.pendingPresetSeq, presetSeq);
    u.pendingPresetSeq = 0;
    u.saveItemPreset(Preset::fromAmf(object({{"id", Amf(3)}, {"title", Amf("x")}})), true);
    EXPECT_EQ(takeSent()[0], object({{"cmd", Amf("saveItemPreset")}, {"id", Amf(3)}, {"title", Amf("x")},
                                     {"place", Amf("")}, {"renameOnly", Amf(true)}}));
    EXPECT_EQ(u.pendingPreset.id(), 3);

    Amf quests = Amf::makeArray();
    quests["5"] = object({{"questId", Amf(11)}, {"pointId", Amf(0)}, {"key", Amf("k")}});
    quests["6"] = object({{"questId", Amf(12)}, {"pointId", Amf(7)}, {"key", Amf("q")}});
    u.npcDialogNpc = NpcDialogData::fromAmf(object({{"npcId", Amf(3)}, {"quests", quests}})).amfRecord();
    u.processQuest(5);
    u.processQuest(6);
    u.processQuest(9);
    const auto answers = takeSent();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0], object({{"cmd", Amf("processQuest")}, {"npcId", Amf(3)}, {"questId", Amf(11)},
                                  {"key", Amf("k")}, {"history", Amf(true)}}));
    EXPECT_EQ(answers[1]["pointId"].toInt(), 7);

    u.getUserFullPubData("Друг", true);
    EXPECT_TRUE(VeskuServer::instance().waitingCommands.rbegin()->second.quiet);
    EXPECT_EQ(takeSent()[0], object({{"cmd", Amf("getUserFullPubData")}, {"nick", Amf("Друг")}}));
    EXPECT_EQ(u.pubDataNick, "Друг");
    EXPECT_TRUE(u.pubDataMode);

    u.setHideClanInfo(true);
    EXPECT_TRUE(u.mode.hideClanInfo());
    EXPECT_EQ(takeSent()[0], object({{"cmd", Amf("setMode")}, {"mode", Amf("hideClanInfo")}, {"toggle", Amf(true)}}));

    // The tracked panel is told at once; the auto-use change next frame.
    u.setTrackedEventPanel(6);
    EXPECT_EQ(u.trackedEventPanelId, 6);
    EXPECT_EQ(r.codes(), std::vector<Evt>{Evt::TrackedEventChanged});
    Model::instance()->dispatchQueuedEvents();
    EXPECT_EQ(r.codes(), (std::vector<Evt>{Evt::TrackedEventChanged, Evt::AutoUseChanged}));

    // Refused by the send path: no fashion and no preset wait.
    VeskuServer::instance().gameClient.reset();
    u.setFashion(8, 9);
    EXPECT_EQ(u.pendingFashionSeq, 0);
    EXPECT_EQ(u.pendingFashionId, 0);
    u.pendingPresetSeq = 0;
    u.pendingPreset = Preset();
    u.saveItemPreset(fresh, false);
    EXPECT_EQ(u.pendingPresetSeq, 0);
    EXPECT_EQ(u.pendingPreset.title(), "");
}

// Preset replies complete the pending command only with its seq.
TEST_F(Equipment, PresetRepliesBySeq)
{
    UserVO& u = user();
    playertest::ModelRecorder r{Evt::ItemPresetSaved, Evt::ItemPresetEquipped, Evt::ItemPresetRemoved,
                                Evt::ItemPresetFailed};
    auto wait = [&](int32_t seq, int32_t id, const char* title) {
        u.pendingPresetSeq = seq;
        u.pendingPreset = Preset::fromAmf(object({{"id", Amf(id)}, {"title", Amf(title)}}));
    };
    auto last = [&](const char* key) {
        const EventParams& p = r.seen.back().second;
        return std::string(key) == "process" ? getAnyValue<std::string>(p, key, "")
                                             : std::to_string(getAnyValue<int32_t>(p, key, -1));
    };
    using Code = ServerEventCode;

    wait(4, 0, "Бой");
    playertest::deliverAndDispatch(presetReply(Code::SaveItemPresetReply, 3, true, object({{"id", Amf(12)}})));
    EXPECT_TRUE(r.seen.empty());
    EXPECT_EQ(u.pendingPresetSeq, 4);
    playertest::deliverAndDispatch(presetReply(Code::SaveItemPresetReply, 4, true, object({{"id", Amf(12)}})));
    ASSERT_EQ(r.codes(), std::vector<Evt>{Evt::ItemPresetSaved});
    EXPECT_EQ(last("id"), "12");
    ASSERT_EQ(u.itemPresets.count(12), 1u);
    EXPECT_EQ(u.itemPresets[12].title(), "Бой");
    EXPECT_EQ(u.itemPresets[12].id(), 12);
    EXPECT_EQ(u.pendingPresetSeq, 0);
    EXPECT_EQ(u.pendingPreset.id(), 0);

    // A second reply of that seq finds nothing waiting.
    playertest::deliverAndDispatch(presetReply(Code::SaveItemPresetReply, 4, true, object({{"id", Amf(13)}})));
    EXPECT_EQ(r.seen.size(), 1u);

    wait(5, 0, "Пусто");
    playertest::deliverAndDispatch(presetReply(Code::SaveItemPresetReply, 5, true, object({{"id", Amf(0)}})));
    EXPECT_EQ(r.codes().back(), Evt::ItemPresetFailed);
    EXPECT_EQ(last("process"), "save");
    EXPECT_EQ(u.itemPresets.size(), 1u);

    wait(6, 12, "Бой");
    playertest::deliverAndDispatch(presetReply(
        Code::EquipItemPresetReply, 6, true, object({{"preset", object({{"id", Amf(12)}, {"title", Amf("Сервер")}})}})));
    EXPECT_EQ(r.codes().back(), Evt::ItemPresetEquipped);
    EXPECT_EQ(last("id"), "12");
    EXPECT_EQ(u.itemPresets[12].title(), "Сервер");

    wait(7, 12, "Бой");
    playertest::deliverAndDispatch(presetReply(Code::EquipItemPresetReply, 7, false, Amf::makeArray()));
    EXPECT_EQ(last("process"), "equip");
    EXPECT_EQ(u.itemPresets[12].title(), "Сервер");

    wait(8, 40, "Нет такого");
    playertest::deliverAndDispatch(presetReply(Code::RemoveItemPresetReply, 8, true, Amf::makeArray()));
    EXPECT_EQ(r.codes().back(), Evt::ItemPresetRemoved);
    EXPECT_EQ(last("id"), "40");
    EXPECT_EQ(u.itemPresets.size(), 1u);

    wait(9, 12, "Бой");
    playertest::deliverAndDispatch(presetReply(Code::RemoveItemPresetReply, 9, false, Amf::makeArray()));
    EXPECT_EQ(last("process"), "remove");
    wait(10, 12, "Бой");
    playertest::deliverAndDispatch(presetReply(Code::RemoveItemPresetReply, 10, true, Amf::makeArray()));
    EXPECT_TRUE(u.itemPresets.empty());
    EXPECT_EQ(r.seen.size(), 7u);
}

} // namespace equipmenttest
