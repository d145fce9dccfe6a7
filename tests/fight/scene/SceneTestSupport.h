#pragma once

#include "fight/CommandsManager.h"
#include "fight/model/FightModelFixture.h"
#include "fight/scene/FlightSymbols.h"
#include "support/GLContextFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace scenetest {

using fightmodeltest::event;
using fightmodeltest::Heard;
using fightmodeltest::list;
using fightmodeltest::obj;
using core::Amf;

// A GL context, a clean fight model in a fight and an empty command
// manager for each test.
class SceneFixture : public testsupport::GLContextFixture {
protected:
    void SetUp() override
    {
        GLContextFixture::SetUp();
        Model::instance()->dispatchQueuedEvents();
        CommandsManager::instance()->clear();
        FightModel& model = FightModel::instance();
        model.reset();
        model.users.setList(Amf::makeArray());
        model.setInFight(true);
        FlightSymbols::perTarget().clear();
        FlightSymbols::setRandomSource([] { return 0u; });
    }
    void TearDown() override
    {
        CommandsManager::instance()->clear();
        FightModel& model = FightModel::instance();
        model.reset();
        model.selfId = 0;
        model.selfTeam = 0;
        model.requests = FightModel::Requests();
        FlightSymbols::setRandomSource(nullptr);
        FlightSymbols::perTarget().clear();
        Model::instance()->dispatchQueuedEvents();
        World& world = World::instance();
        world.setItemTpls({});
        world.setBotTpls({});
        world.setMountTpls({});
        world.setFightSoundsMobile({});
        world.setFightSoundsPackMobile({});
        GLContextFixture::TearDown();
    }

    // A listed fighter made from the record.
    static std::shared_ptr<FightUserVO> fighter(const Amf& record)
    {
        return FightModel::instance().users.update(event(record, 49));
    }
    // Makes `a` the player's current fighter facing `b`.
    static void pairUp(const std::shared_ptr<FightUserVO>& a, const std::shared_ptr<FightUserVO>& b)
    {
        FightModel& model = FightModel::instance();
        model.selfId = a->id;
        model.selfTeam = a->team;
        model.active = a;
        a->opp = b;
        b->opp = a;
    }
};

} // namespace scenetest
