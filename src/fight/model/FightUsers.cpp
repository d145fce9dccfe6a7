#include "fight/model/FightUsers.h"

#include "core/Amf.h"
#include "data/AmfRecord.h"
#include "fight/model/FightModel.h"
#include "fight/model/FightUserVO.h"
#include "protocol/BaseEvent.h"

#include <cstdio>

FightUsers::~FightUsers() = default;

bool FightUsers::setList(const core::Amf& persList)
{
    const size_t count = persList.isArray() ? persList.dense().size() + persList.members().size() : 0;
    if (count > MaxFighters) {
        std::fprintf(stderr, "FightUsers: a list of %zu fighters refused\n", count);
        return false;
    }
    // Every team starts again at 0, not only teams 1 and 2: the fighters
    // counted under another team leave with the old list.
    for (auto& entry : teamCounts)
        entry.second = 0;
    for (auto& entry : deadCounts)
        entry.second = 0;
    for (int32_t team : {1, 2}) {
        teamCounts[team] = 0;
        deadCounts[team] = 0;
    }
    clearFighters();
    const auto records = readAmfLongMap<core::Amf>(persList);
    for (const auto& r : records) {
        auto event = std::make_shared<BaseEvent>(r.second, 49);
        add(FightUserVO::create(event));
    }
    return true;
}

void FightUsers::clearFighters()
{
    // The fighters are released, not unsubscribed: one that lives on may
    // still report its death, which then finds no entry.
    fighters.clear();
    counted.clear();
}

void FightUsers::uncount(int32_t fighterId)
{
    const auto it = counted.find(fighterId);
    if (it == counted.end())
        return;
    --teamCounts[it->second.team];
    if (it->second.dead)
        --deadCounts[it->second.team];
    counted.erase(it);
}

void FightUsers::recount(int32_t fighterId)
{
    uncount(fighterId);
    const auto it = fighters.find(fighterId);
    if (it == fighters.end() || !it->second)
        return;
    const Counted now{it->second->team, it->second->dead != 0};
    ++teamCounts[now.team];
    if (now.dead)
        ++deadCounts[now.team];
    counted[fighterId] = now;
}

std::shared_ptr<FightUserVO> FightUsers::add(const std::shared_ptr<FightUserVO>& fighter)
{
    if (!fighter)
        return fighter;
    const int32_t i = fighter->id;
    if (fighters.count(i))
        remove(i);
    fighters[i] = fighter;
    fighter->addListener(Evt::FighterDeadChanged, this);
    recount(i);
    FightModel::instance().dispatchEvent(Evt::FighterAdded, EventParams{{"persId", i}});
    return fighter;
}

void FightUsers::remove(int32_t fighterId)
{
    const auto it = fighters.find(fighterId);
    if (it == fighters.end())
        return;
    const std::shared_ptr<FightUserVO> fighter = it->second;
    if (fighter)
        fighter->removeListener(Evt::FighterDeadChanged, this);
    uncount(fighterId);
    FightModel::instance().dispatchEvent(Evt::FighterRemoved, EventParams{{"persId", fighter ? fighter->id : fighterId}});
    fighters.erase(fighterId);
}

std::shared_ptr<FightUserVO> FightUsers::update(const std::shared_ptr<BaseEvent>& event)
{
    if (!event)
        return nullptr;
    if (!event->data.isArray())
        event->data = core::Amf::makeArray();
    const core::Amf* idValue = event->data.find("id");
    const int32_t fighterId = idValue ? idValue->toInt() : 0;
    std::shared_ptr<FightUserVO> fighter;
    const auto it = fighters.find(fighterId);
    if (it != fighters.end() && it->second) {
        fighter = it->second;
        fighter->parse(event);
        // The event may have moved the fighter to the other team.
        const auto now = fighters.find(fighterId);
        if (now != fighters.end() && now->second == fighter)
            recount(fighterId);
    } else {
        fighter = FightUserVO::create(event);
        add(fighter);
    }
    if (event->code == 47)
        fighter->dispatchEvent(Evt::FighterChanged, EventParams{{"fullChange", true}});
    return fighter;
}

void FightUsers::onEvent(Evt code, EventDispatcher*, const EventParams& params)
{
    if (code != Evt::FighterDeadChanged)
        return;
    // Read neutrally: a missing or mistyped id names no fighter.
    if (const int32_t* fighterId = findAnyValue<int32_t>(params, "persId")) {
        if (fighters.count(*fighterId))
            recount(*fighterId);
    }
    FightModel::instance().dispatchEvent(Evt::TeamLossesChanged, EventParams());
}

std::shared_ptr<FightUserVO> FightUsers::find(int32_t fighterId) const
{
    const auto it = fighters.find(fighterId);
    return it == fighters.end() ? nullptr : it->second;
}

int32_t FightUsers::teamCount(int32_t team) const
{
    const auto it = teamCounts.find(team);
    return it == teamCounts.end() ? 0 : it->second;
}

int32_t FightUsers::deadCount(int32_t team) const
{
    const auto it = deadCounts.find(team);
    return it == deadCounts.end() ? 0 : it->second;
}
