#pragma once

#include "CommandTestSupport.h"
#include "support/AmfTestTables.h"
#include "data/FightGraphLink.h"
#include "data/ItemData.h"
#include "data/ItemTpl.h"
#include "data/World.h"
#include "fight/CommandsManager.h"
#include "fight/model/FightModel.h"
#include "fight/model/FightUserVO.h"
#include "network/VeskuServer.h"
#include "player/UserVO.h"
#include "support/RecordingGameClient.h"

#include <gtest/gtest.h>

namespace fighttest {

using testsupport::Members;
using testsupport::object;
using testsupport::table;

// Source types of the static "fightConst" used by the tests.
constexpr int32_t kBook = 1;
constexpr int32_t kPersonal = 2;
constexpr int32_t kBelt = 3;
constexpr int32_t kBelt2 = 4;
// Item templates: a spell of groups 5 and 6, a spell that ends the turn, a
// potion of group 5, the dragon form's spell.
constexpr int32_t kSpell = 100;
constexpr int32_t kTurnEnder = 200;
constexpr int32_t kPotion = 300;
constexpr int32_t kDragonSpell = 77;

// A loaded fight of the player's fighter 1 (team 1, round 4, a personal
// spell "fire" of template kSpell, the dragon form's spell kDragonSpell)
// against fighter 2, with a potion "abc" on the belt (5) and in the bag (2).
// Requests go to a recording game client; the next seq is 41.
class FightRequestFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        VeskuServer::destroyInstance();
        client = std::make_shared<testsupport::RecordingGameClient>();
        VeskuServer::instance().entryRecord = object({{"host", "h"}});
        VeskuServer::instance().gameClient = client;
        VeskuServer::instance().nextSeq = 41;
        CommandsManager::instance()->clear();
        FightModel& model = FightModel::instance();
        model.reset();

        World& w = World::instance();
        w.deleteUser();
        w.setItemTpls(table<ItemTpl>({
            {{"id", kSpell}, {"spellGroup", object({{"5", 2}, {"6", 1}})}},
            {{"id", kTurnEnder}, {"spellFinishTurn", true}},
            {{"id", kPotion}, {"spellGroup", object({{"5", 3}, {"6", 2}})}},
            {{"id", kDragonSpell}},
        }));
        AmfMap<AmfMap<int32_t>> consts;
        consts["spellSrcType"]["book"] = kBook;
        consts["spellSrcType"]["personal"] = kPersonal;
        consts["spellSrcType"]["belt"] = kBelt;
        consts["spellSrcType"]["belt2"] = kBelt2;
        w.setFightConst(std::move(consts));
        w.setFightGraphLinks(table<FightGraphLink>({{{"id", 5}, {"toId", 12}}}));
        ItemData potion;
        potion.setId("abc");
        potion.setItemTplId(kPotion);
        ItemPlaceType counts;
        counts.hasCounts = true;
        counts["belt"] = 5;
        counts["bag"] = 2;
        potion.setPlace(counts);
        w.getUser().bag.putItem(potion);
        w.getUser().activeBelt = "belt";

        self = fighter(object({{"id", 1},
                               {"team", 1},
                               {"round", 4},
                               {"active", 1},
                               {"spells", object({{"2", object({{"fire", object({{"srcType", kPersonal},
                                                                                    {"srcId", 9},
                                                                                    {"itemTplId", kSpell}})}})}})}}));
        enemy = fighter(object({{"id", 2}, {"team", 2}}));
        self->setDragonformItemTplId(kDragonSpell);
        self->setActive(1);
        model.setSelfId(1);
        model.setSelfTeam(1);
        model.setSelf(self);
        model.setActive(self);
        model.spellGroupStates[5].cooldown = 1;
        model.setInFight(true);
        modelEvents.watch(model, {Evt::FightModeChanged, Evt::FightActionStateChanged, Evt::ObservedFighterSet,
                                  Evt::FightReadyDone, Evt::FightViewChanged, Evt::DragonSummoned,
                                  Evt::DragonSummonFailed, Evt::TargetRequestFailed});
    }
    void TearDown() override
    {
        modelEvents.unsubscribeAll();
        CommandsManager::instance()->clear();
        FightModel::instance().reset();
        World& w = World::instance();
        w.deleteUser();
        w.setItemTpls({});
        w.setFightConst({});
        w.setFightGraphLinks({});
        VeskuServer::destroyInstance();
    }
    static std::shared_ptr<FightUserVO> fighter(const core::Amf& record)
    {
        auto made = FightUserVO::create(serverEvent(record, 10));
        FightModel::instance().users.add(made);
        return made;
    }
    // The reply of the server to the request sent under seq.
    static std::shared_ptr<BaseEvent> reply(int32_t seq, Members members)
    {
        core::Amf r = object(members);
        r["seq"] = seq;
        return serverEvent(r);
    }
    std::shared_ptr<testsupport::RecordingGameClient> client;
    std::shared_ptr<FightUserVO> self;
    std::shared_ptr<FightUserVO> enemy;
    EventTrace modelEvents;
};

} // namespace fighttest
