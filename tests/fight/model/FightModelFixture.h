#pragma once

#include "core/Amf.h"
#include "core/EventListener.h"
#include "core/Model.h"
#include "data/AmfRecord.h"
#include "data/ItemTpl.h"
#include "data/SpellGroup.h"
#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "fight/model/FightModel.h"
#include "fight/model/FightUserVO.h"
#include "player/UserVO.h"
#include "protocol/BaseEvent.h"
#include "support/ItemTestData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace fightmodeltest {

using core::Amf;

// An object of the pairs given.
inline Amf obj(std::initializer_list<std::pair<const char*, Amf>> members)
{
    Amf o = Amf::makeArray();
    for (const auto& m : members)
        o[m.first] = m.second;
    return o;
}

inline Amf list(std::initializer_list<Amf> elements)
{
    Amf a = Amf::makeArray();
    for (const auto& e : elements)
        a.push_back(e);
    return a;
}

inline std::shared_ptr<BaseEvent> event(const Amf& data, int32_t code, double time = 0.0, int32_t position = 0)
{
    auto e = std::make_shared<BaseEvent>(data, code);
    e->time = time;
    e->position = position;
    return e;
}

// Every event of the codes heard on the dispatchers it listens to, in order.
struct Heard : EventListener {
    struct Entry {
        Evt code;
        EventDispatcher* sender;
        EventParams params;
    };
    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override
    {
        entries.push_back({code, sender, params});
    }
    void listen(EventDispatcher& d, std::initializer_list<Evt> codes)
    {
        for (Evt c : codes)
            d.addListener(c, this);
    }
    int count(Evt code) const
    {
        int n = 0;
        for (const auto& e : entries)
            n += e.code == code ? 1 : 0;
        return n;
    }
    std::vector<Evt> codes() const
    {
        std::vector<Evt> out;
        for (const auto& e : entries)
            out.push_back(e.code);
        return out;
    }
    std::vector<Entry> entries;
};

// A clean model and static data for each test; the requests the model makes
// are recorded.
class FightModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        World& world = World::instance();
        world.deleteUser();
        AmfMap<AmfMap<int32_t>> consts;
        consts["spellSrcType"] = {{"bag", 1}, {"moroksBelt", 2}, {"personal", 3}, {"dragonform", 4}, {"belt", 5}, {"book", 6}};
        consts["spellPersonalId"] = {{"resurrect", 1}, {"dragonform", 2}};
        consts["spellTargetType"] = {{"self", 1}, {"opp", 2}, {"ally", 3}, {"enemy", 4}};
        world.setFightConst(consts);
        AmfLongMap<SpellGroup> groups;
        groups[10] = SpellGroup();
        groups[11] = SpellGroup();
        world.setSpellGroups(groups);
        FightModel& model = FightModel::instance();
        model.reset();
        // The counters outlive a reset; an empty list starts them at 0.
        model.users.setList(Amf::makeArray());
        model.requests.itemStatusDispatch = [this] { ++itemStatusRequests; };
        model.requests.castSpell = [this](int32_t type, const Amf& srcId, int32_t target) {
            casts.push_back({type, srcId, target});
        };
        model.requests.setTarget = [this](int32_t persId, int32_t team) { targets.emplace_back(persId, team); };
    }

    void TearDown() override
    {
        FightModel& model = FightModel::instance();
        model.reset();
        model.requests = FightModel::Requests();
        Model::instance()->dispatchQueuedEvents();
        World& world = World::instance();
        world.setFightConst({});
        world.setSpellGroups({});
        world.setItemTpls({});
        world.deleteUser();
    }

    static ItemTpl tpl(std::initializer_list<std::pair<const char*, Amf>> fields)
    {
        return ItemTpl::fromAmf(obj(fields));
    }

    static void bagItem(const std::string& id, int32_t tplId, std::initializer_list<std::pair<const char*, int32_t>> places)
    {
        World::instance().getUser().bag.addItem(testsupport::makeItem(id, tplId, places));
    }

    struct Cast {
        int32_t srcType;
        Amf srcId;
        int32_t targetId;
    };
    int itemStatusRequests = 0;
    std::vector<Cast> casts;
    std::vector<std::pair<int32_t, int32_t>> targets;
};

} // namespace fightmodeltest
