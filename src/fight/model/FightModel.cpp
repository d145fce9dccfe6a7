#include "fight/model/FightModel.h"

#include "core/ExpressionContext.h"
#include "core/ExpressionTree.h"
#include "core/Model.h"
#include "data/ItemTpl.h"
#include "data/SeaFightSettings.h"
#include "data/SpellGroup.h"
#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "fight/model/FightEffects.h"
#include "fight/model/FightUserVO.h"
#include "fight/scene/Char.h"
#include "fight/scene/CharPair.h"
#include "network/VeskuServer.h"
#include "player/UserVO.h"
#include "protocol/BaseEvent.h"

#include <cstdio>

namespace fightmodel_detail {

std::shared_ptr<BaseEvent> eventFrom(const core::Amf& record, int32_t code)
{
    return std::make_shared<BaseEvent>(record, code);
}

int32_t intOf(const core::Amf& record, const char* key)
{
    const core::Amf* v = record.find(key);
    return v ? v->toInt() : 0;
}

int32_t fightConst(const char* group, const std::string& name)
{
    return World::instance().getFightConstValue(group, name);
}

// The record is not empty: bytes, members or elements, or a text.
bool hasContent(const core::Amf& v)
{
    return (v.isByteArray() || v.isArray() || v.isString()) && !v.empty();
}

} // namespace fightmodel_detail

FightModel& FightModel::instance()
{
    static FightModel model;
    return model;
}

FightModel::FightModel() = default;

FightModel::~FightModel() = default;

void FightModel::setRoundTimeLeft(double seconds) { roundEndTime = getServerTime() + seconds; }

void FightModel::setFinish(const FightFinishVO& value)
{
    finish.winnerTeam = value.winnerTeam;
    finished = true;
}

void FightModel::parse(const core::Amf& data)
{
    using namespace fightmodel_detail;
    const core::Amf* persList = data.find("persList");
    if (persList && persList->isArray()
        && persList->dense().size() + persList->members().size() > FightUsers::MaxFighters) {
        std::fprintf(stderr, "FightModel: a fight state of %zu fighters refused\n",
                     persList->dense().size() + persList->members().size());
        return;
    }
    inFight = true;
    parseInfo(data);

    const core::Amf* dragonRecord = data.find("dragon");
    const core::Amf* persDragon = data.find("persDragon");
    core::Amf dragon = dragonRecord ? *dragonRecord : core::Amf();
    core::Amf dragonPers = persDragon ? *persDragon : core::Amf();
    for (const char* key : {"evtId", "evtTime"}) {
        const core::Amf* v = data.find(key);
        if (!v)
            continue;
        // Each sub-record carries the event's id and time, which the
        // fighters use to reject older data. (The fighter list's own
        // members of those names name no fighter: it is read without them.)
        if (dragonRecord)
            dragon[key] = *v;
        if (persDragon)
            dragonPers[key] = *v;
    }
    static const core::Amf noList;
    users.setList(persList ? *persList : noList);
    if (dragonRecord)
        users.update(eventFrom(dragon, 10));

    static const core::Amf noRecord;
    const core::Amf* persSelf = data.find("persSelf");
    const core::Amf& s = persSelf ? *persSelf : noRecord;
    selfId = intOf(s, "id");
    selfTeam = intOf(s, "team");
    std::shared_ptr<FightUserVO> own = users.update(eventFrom(s, 145));
    self = own;
    active = own;

    UserVO& user = World::instance().getUser();
    if (own) {
        own->nick = user.nick;
        own->level = user.level;
        own->honor2 = user.honor2;
    }

    applyTargets();
    readSpellKeys();
    applyBagCounts();
    applyCooldowns(s);
    applyPersonalSpells();
    setStats(intOf(s, "dmg"), intOf(s, "statKilledUsers"));
    const core::Amf* stands = s.find("nextStands");
    nextStands = stands ? readAmfLongMap<int32_t>(*stands) : AmfLongMap<int32_t>();

    if (persDragon) {
        applyPersDragon(dragonPers);
        if (active && self) {
            active->summonedDragonId = self->summonedDragonId;
            active->switchedToDragon = self->switchedToDragon;
        }
    }
    applyPairState();
    checkTeammates();
}

void FightModel::readSpellKeys()
{
    spellKeys.clear();
    if (!active)
        return;
    const Bag& bag = World::instance().getUser().getBag();
    const auto& tpls = World::instance().getItemTpls();
    for (const auto& byType : active->spells) {
        for (const auto& src : byType.second) {
            spellKeys.insert(src.first);
            const ItemData* item = bag.findItem(src.first);
            if (!item)
                continue;
            const auto tpl = tpls.find(item->getItemTplId());
            if (tpl != tpls.end() && !tpl->second.stacked())
                itemSpellKeys[item->getItemTplId()] = src.first;
        }
    }
}

void FightModel::applyBagCounts()
{
    if (!active)
        return;
    UserVO& user = World::instance().getUser();
    const std::string belt = user.activeBelt;
    const std::pair<std::string, int32_t> places[] = {
        {belt, fightmodel_detail::fightConst("spellSrcType", belt)},
        {"moroksBelt", fightmodel_detail::fightConst("spellSrcType", "moroksBelt")},
        {"bag", fightmodel_detail::fightConst("spellSrcType", "bag")},
    };
    std::vector<ItemData> changed;
    bool bagChanged = false;
    for (const auto& entry : user.bag.getItems()) {
        ItemData item = entry.second;
        bool itemChanged = false;
        for (const auto& place : places) {
            const auto byType = active->spells.find(place.second);
            if (byType == active->spells.end())
                continue;
            const auto src = byType->second.find(entry.first);
            if (src == byType->second.end())
                continue;
            bagChanged = true;
            ItemPlaceType counts = item.getPlace();
            const auto count = counts.find(place.first);
            if (count == counts.end())
                continue;
            const int64_t delta = int64_t(src->second.cnt) - count->second;
            if (delta != 0) {
                count->second = src->second.cnt;
                item.setPlace(counts);
                itemChanged = true;
            }
        }
        if (itemChanged)
            changed.push_back(std::move(item));
    }
    for (const auto& item : changed)
        user.bag.putItem(item);
    // The game screen rebuilds its belts from the counts.
    if (bagChanged)
        Model::instance()->queueEvent(Evt::ItemsChanged);
}

void FightModel::applyCooldowns(const core::Amf& persSelf)
{
    if (const core::Amf* cd = persSelf.find("spellCd"))
        spellCd = readAmfLongMap<int32_t>(*cd);
    for (const auto& entry : spellCd) {
        const auto state = spellGroupStates.find(entry.first);
        if (state != spellGroupStates.end())
            state->second.cooldown = std::max(state->second.cooldown, entry.second);
    }
    if (!active)
        return;
    for (const auto& entry : active->spellCosts) {
        const auto state = spellGroupStates.find(entry.first);
        if (state != spellGroupStates.end())
            state->second.costFactor = entry.second;
    }
}

void FightModel::applyPersonalSpells()
{
    if (!active)
        return;
    const int32_t personal = fightmodel_detail::fightConst("spellSrcType", "personal");
    const auto byType = active->spells.find(personal);
    if (byType == active->spells.end())
        return;
    const auto itemOf = [&](const char* name, int32_t& out) {
        const std::string key = std::to_string(fightmodel_detail::fightConst("spellPersonalId", name));
        const auto src = byType->second.find(key);
        if (src != byType->second.end())
            out = src->second.itemTplId;
    };
    itemOf("resurrect", active->resurrectItemTplId);
    itemOf("dragonform", active->dragonformItemTplId);
}

void FightModel::checkTeammates()
{
    const int32_t boardingGraph = World::instance().getSeaFightSettings().boardingFightGraphId();
    // Without a boarding graph in the settings no fight is a boarding fight.
    boardingFight = active && boardingGraph != 0 && active->fightGraphPointId == boardingGraph;
    bool teammate = boardingFight;
    for (const auto& entry : users.fighters) {
        if (teammate)
            break;
        const FightUserVO* f = entry.second.get();
        teammate = f && f->bot == 0 && (!self || f->id != self->id) && f->team == selfTeam;
    }
    if (teammate) {
        hasTeammates = true;
        dispatchEvent(Evt::FightHasTeammates, EventParams());
    }
}

void FightModel::parseInfo(const core::Amf& data)
{
    if (!data.isArray())
        return;
    if (const core::Amf* v = data.find("closed"))
        closed = v->toBool() ? -1 : 0;
    if (const core::Amf* v = data.find("assaultId"))
        assaultId = v->toInt();
    if (const core::Amf* v = data.find("id"))
        id = v->toString();
    if (const core::Amf* v = data.find("title"))
        title = v->toString();
    if (const core::Amf* v = data.find("vars"))
        vars = *v;
    if (const core::Amf* v = data.find("bgInfo"))
        bgInfo = *v;
    if (const core::Amf* v = data.find("areaId"))
        areaId = v->toInt();
    if (const core::Amf* v = data.find("arenaAreaId"))
        arenaAreaId = v->toInt();
    if (const core::Amf* v = data.find("level"))
        level = v->toInt();
    struct Flag {
        const char* key;
        bool FightModel::*member;
    };
    static const Flag flags[] = {
        {"noUnbind", &FightModel::noUnbind},       {"pvp", &FightModel::pvp},
        {"freeAssault", &FightModel::freeAssault}, {"notClosable", &FightModel::notClosable},
        {"noDragonSwitch", &FightModel::noDragonSwitch}, {"epic", &FightModel::epic},
    };
    for (const auto& f : flags) {
        if (const core::Amf* v = data.find(f.key))
            this->*f.member = v->toBool();
    }
}

void FightModel::applyPersDragon(const core::Amf& record)
{
    using namespace fightmodel_detail;
    selfId = intOf(record, "id");
    selfTeam = intOf(record, "team");
    active = users.update(eventFrom(record, 10));
    applyTargets();
    setStats(intOf(record, "dmg"), intOf(record, "statKilledUsers"));
}

void FightModel::applyPairState()
{
    if (!active)
        return;
    const std::shared_ptr<FightUserVO> a = active;
    a->updatePercents();
    const core::Amf& ps = a->pairState;
    if (a->opp) {
        int32_t mode = 26;
        if (const core::Amf* v = ps.find("active"); v && v->toBool()) {
            a->active = 1;
            mode = 27;
        }
        fightMode = mode;
    }
    if (const core::Amf* v = ps.find("remained"))
        setRoundTimeLeft(v->toDouble());
    if (const core::Amf* v = ps.find("obs"))
        applyObserved(core::Amf(*v), false);
    if (a->opp)
        a->opp->pairFlag = false;
    if (observed) {
        observed->pairFlag = false;
        if (observed->opp)
            observed->opp->pairFlag = false;
    }
}

void FightModel::applyObserved(const core::Amf& record, bool byId)
{
    const int32_t prev = observed && observed->opp ? observed->opp->id : 0;
    if (fightmodel_detail::hasContent(record)) {
        if (byId)
            observed = users.find(fightmodel_detail::intOf(record, "id"));
        else
            observed = users.update(fightmodel_detail::eventFrom(record, 34));
        if (observed) {
            const std::shared_ptr<FightUserVO> now = observed;
            now->pairFlag = false;
            now->dispatchEvent(Evt::FighterChanged, EventParams());
        }
    } else {
        observed.reset();
    }
    if (prev != 0) {
        if (auto former = users.find(prev))
            former->dispatchEvent(Evt::FighterChanged, EventParams());
    }
}

void FightModel::applyTargets()
{
    if (!active)
        return;
    const core::Amf* trg = active->pairState.find("trg");
    if (!trg)
        return;
    // A copy: applying a target parses fighters, which may replace the
    // active fighter's pair state.
    std::vector<core::Amf> records;
    for (const auto& r : FightUsers::entriesOf(*trg))
        records.push_back(*r.second);
    for (const auto& r : records)
        applyTarget(r, true);
}

void FightModel::applyTarget(const core::Amf& record, bool announce)
{
    if (!active)
        return;
    const bool ally = fightmodel_detail::intOf(record, "team") == active->team;
    std::shared_ptr<FightUserVO>& side = ally ? allyTarget : enemyTarget;
    const int32_t prev = side ? side->id : 0;
    const core::Amf* persId = record.find("persId");
    if (persId && persId->toInt() == 0)
        side.reset();
    else
        side = users.update(fightmodel_detail::eventFrom(record, 35));
    if (announce)
        dispatchEvent(Evt::TargetChanged, EventParams{{"amf", record}});
    if (prev != 0)
        dispatchEvent(Evt::TargetDropped, EventParams{{"persId", prev}});
}

void FightModel::setStats(int32_t damageDealt, int32_t usersKilled)
{
    damage = damageDealt;
    killedUsers = usersKilled;
    dispatchEvent(Evt::FightStatsChanged, EventParams());
}

void FightModel::reset()
{
    // The fight with teammates is over (event 36): its team channel closes.
    if (hasTeammates) {
        hasTeammates = false;
        dispatchEvent(Evt(36), EventParams());
    }
    spellGroupStates.clear();
    for (const auto& row : World::instance().getSpellGroups())
        spellGroupStates[row.first] = SpellGroupState();
    fightMode = 0;
    otherFightMode = 0;
    closed = 0;
    finishPending = false;
    pendingCastSpellId = 0;
    observeResetSent = false;
    animationTime = 0.0f;
    hasTeammates = false;
    assaultId = 0;
    id.clear();
    title.clear();
    vars = core::Amf();
    bgInfo = core::Amf();
    areaId = 0;
    arenaAreaId = 0;
    level = 0;
    noUnbind = false;
    pvp = false;
    freeAssault = false;
    notClosable = false;
    noDragonSwitch = false;
    epic = false;
    pairChanges = 0;
    itemSpellKeys.clear();
    inFight = false;
    finished = false;
    stateReloaded = false;
    boardingFight = false;
    active.reset();
    self.reset();
    observed.reset();
    allyTarget.reset();
    enemyTarget.reset();
    for (std::weak_ptr<CharPair>* pair : {&firstPair, &secondPair}) {
        if (const auto live = pair->lock()) {
            for (const auto& place : {live->left, live->right})
                if (place)
                    place->release(false, true);
        }
        pair->reset();
    }
    users.clearFighters();
}

std::shared_ptr<Char> FightModel::getSecondPairChar(const std::shared_ptr<FightUserVO>& fighter) const
{
    const auto pair = secondPair.lock();
    if (!pair || !fighter)
        return nullptr;
    return fighter->team == selfTeam ? pair->left : pair->right;
}

std::shared_ptr<FightUserVO> FightModel::getActiveOpponent() const { return active ? active->opp : nullptr; }

bool FightModel::isActiveOpponentId(int32_t fighterId) const
{
    return active && active->opp && active->opp->id == fighterId;
}

bool FightModel::isObservedOpponentId(int32_t fighterId) const
{
    return observed && observed->opp && observed->opp->id == fighterId;
}

std::shared_ptr<FightUserVO> FightModel::findFighter(int32_t fighterId) const { return users.find(fighterId); }

bool FightModel::isTournament(bool beforeRound) const { return getVar("tournament") == 1 && (beforeRound || getVar("round") > 0); }

int32_t FightModel::getVar(const std::string& name) const
{
    const core::Amf* v = vars.find(name);
    return v ? v->toInt() : 0;
}

bool FightModel::isPairPartner(const std::shared_ptr<FightUserVO>& a, const std::shared_ptr<FightUserVO>& b) const
{
    if (!a || !b)
        return false;
    if (a->oppEvent) {
        const core::Amf* v = a->oppEvent->data.find("id");
        if (v && v->toInt() == b->id)
            return true;
    }
    return a->waitingOpponents.count(b->id) != 0;
}

bool FightModel::isInFirstPair(int32_t fighterId) const
{
    const auto f = users.find(fighterId);
    if (!f)
        return false;
    return fighterId == selfId || isActiveOpponentId(fighterId) || isPairPartner(active, f);
}

bool FightModel::isInSecondPair(int32_t fighterId) const
{
    const auto f = users.find(fighterId);
    if (!f)
        return false;
    return (observed && observed->id == fighterId) || isObservedOpponentId(fighterId) || isPairPartner(observed, f);
}

std::vector<std::string> FightModel::queuesForFighter(int32_t fighterId, const std::vector<std::string>& defaults) const
{
    if (isInFirstPair(fighterId))
        return {"fpair1"};
    if (isInSecondPair(fighterId))
        return {"fpair2"};
    return defaults;
}

void FightModel::dropSpellSource(const std::string& key, int32_t itemTplId)
{
    std::string dropped;
    if (!key.empty() && spellKeys.count(key)) {
        dropped = key;
    } else if (itemTplId != 0) {
        const auto it = itemSpellKeys.find(itemTplId);
        if (it != itemSpellKeys.end() && spellKeys.count(it->second))
            dropped = it->second;
    }
    if (dropped.empty())
        return;
    spellKeys.erase(dropped);
    if (requests.itemStatusDispatch)
        requests.itemStatusDispatch();
}

bool FightModel::isSpellAvailable(const std::string& key, const ItemTpl* tpl, const std::string& srcTypeName, bool checkOnly)
{
    using fightmodel_detail::fightConst;
    if (!tpl || !active)
        return false;
    if (!active->ready)
        return false;
    if (tpl->level() > World::instance().getUser().level)
        return false;
    if (active->dragon == 0 && tpl->spellDragon())
        return false;
    std::shared_ptr<FightUserVO> caster = active;
    if (active->dragon != 0 && !tpl->spellDragon() && self)
        caster = self;
    const int32_t tt = tpl->spellTargetType();
    const bool aimsSelfOrOpp = tt == fightConst("spellTargetType", "self") || tt == fightConst("spellTargetType", "opp");
    std::shared_ptr<FightUserVO> target;
    if (tt == fightConst("spellTargetType", "self"))
        target = caster;
    else if (tt == fightConst("spellTargetType", "opp"))
        target = active->opp;
    else if (tt == fightConst("spellTargetType", "ally"))
        target = allyTarget ? allyTarget : caster;
    else if (tt == fightConst("spellTargetType", "enemy"))
        target = enemyTarget ? enemyTarget : getActiveOpponent();
    if (srcTypeName != "book" && srcTypeName != "personal" && srcTypeName != "dragonform" && !spellKeys.count(key))
        return false;
    if (!target)
        return false;
    const FightEffects& e = target->effects;
    if ((tpl->spellDmgType() & e.immuns) != 0 && (e.direct & (aimsSelfOrOpp ? 1 : 2)) != 0
        && (e.botCast & (active->bot != 0 ? 1 : 2)) != 0)
        return false;
    const ExpressionTree& restrict = tpl->spellRestrict();
    if (restrict.kind != ExpressionTree::None || restrict.unbound) {
        ExpressionContext context;
        context.activator = caster.get();
        context.instance = target.get();
        if (restrict.evaluate(context) == 0.0)
            return false;
    }
    if (!checkOnly && !finishPending && requests.castSpell) {
        const core::Amf srcId = srcTypeName == "book" ? core::Amf(tpl->id()) : core::Amf(key);
        requests.castSpell(fightConst("spellSrcType", srcTypeName), srcId, target->id);
    }
    return true;
}

void FightModel::setTarget(const std::shared_ptr<FightUserVO>& fighter)
{
    if (finishPending || !fighter)
        return;
    const bool current = (allyTarget && allyTarget->id == fighter->id) || (enemyTarget && enemyTarget->id == fighter->id);
    if (requests.setTarget)
        requests.setTarget(current ? 0 : fighter->id, fighter->team);
}
