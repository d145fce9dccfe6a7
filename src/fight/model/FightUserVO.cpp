#include "fight/model/FightUserVO.h"

#include "data/Area.h"
#include "data/BotTpl.h"
#include "data/FightStand.h"
#include "data/MountTpl.h"
#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "fight/model/DragonformVO.h"
#include "fight/model/FightEffectVO.h"
#include "fight/model/FightModel.h"
#include "fight/model/FightMountVO.h"
#include "fight/scene/Char.h"
#include "player/UserVO.h"
#include "protocol/BaseEvent.h"

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string_view>
#include <unordered_map>
#include <string>

namespace fightuservo_detail {

core::Amf makeStamp()
{
    core::Amf stamp = core::Amf::makeArray();
    stamp["time"] = -1.0;
    stamp["id"] = int32_t(-1);
    return stamp;
}

// (time, seq) is not older than the stamp: a later time, or the same time
// and a sequence number not smaller.
bool isNewer(const core::Amf& stamp, double time, int32_t seq)
{
    const core::Amf* t = stamp.find("time");
    const core::Amf* n = stamp.find("id");
    const double stampTime = t ? t->toDouble() : -1.0;
    const int32_t stampSeq = n ? n->toInt() : -1;
    return time > stampTime || (time == stampTime && seq >= stampSeq);
}

void moveStamp(core::Amf& stamp, double time, int32_t seq)
{
    stamp["time"] = time;
    stamp["id"] = seq;
}

// The percentage of value in max, in 64 bits; a living one under 2 % with
// something left shows 1.
int32_t percentOf(int32_t value, int32_t max)
{
    int64_t p = int64_t(value) * 100 / int64_t(max);
    if (p < 2 && value > 0)
        p = 1;
    return int32_t(p);
}

int32_t areaKindOfFight()
{
    const auto& areas = World::instance().getAreas();
    const auto it = areas.find(FightModel::instance().areaId);
    return it == areas.end() ? 0 : it->second.kind();
}

std::string spellKey(int32_t spellId)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%i", spellId);
    return buf;
}

// "spellCosts": integer keys, double values.
std::map<int32_t, double> readSpellCosts(const core::Amf& v)
{
    std::map<int32_t, double> out;
    if (!v.isArray())
        return out;
    if (!v.dense().empty()) {
        int32_t i = 0;
        for (const auto& e : v.dense())
            out[i++] = e.toDouble();
        return out;
    }
    for (const auto& m : v.members()) {
        int32_t key = 0;
        if (parseAmfLongMapKey(m.first, key))
            out[key] = m.second.toDouble();
    }
    return out;
}

// A copy of record carrying the event id and time of data (those present).
core::Amf withEventStamp(const core::Amf& record, const core::Amf& data)
{
    core::Amf copy = record;
    if (!copy.isArray())
        copy = core::Amf::makeArray();
    for (const char* key : {"evtId", "evtTime"}) {
        if (const core::Amf* v = data.find(key))
            copy[key] = *v;
    }
    return copy;
}

std::shared_ptr<BaseEvent> makeEvent(const core::Amf& data, int32_t code, const std::shared_ptr<BaseEvent>& like)
{
    auto event = std::make_shared<BaseEvent>(data, code);
    if (like) {
        event->time = like->time;
        event->position = like->position;
    }
    return event;
}

size_t elementCount(const core::Amf& v) { return v.isArray() ? v.dense().size() + v.members().size() : 0; }

// The members of a fighter record looked up once each.
enum FighterKey {
    K_active, K_activeBeltSrcType, K_bot, K_botTplId, K_bowTplId, K_clan, K_dead, K_dragon,
    K_dragonform, K_effects, K_fightGraphPointId, K_fightId, K_gender, K_ghost, K_haveDragon,
    K_honor2, K_hp, K_id, K_injured, K_invis, K_kind, K_level, K_maxHp, K_maxMp, K_mount, K_mp,
    K_nick, K_noAssaulted, K_outward, K_ownerId, K_pairState, K_parts, K_rank, K_rank2, K_ready,
    K_round, K_skel, K_sounds, K_spellCosts, K_spellUsedCnt, K_spells, K_stand, K_state,
    K_summonedDragonId, K_switchedToDragon, K_team, K_trend, K_unbound, FighterKeyCount
};

const std::unordered_map<std::string_view, int>& fighterKeyIndex()
{
    static const std::unordered_map<std::string_view, int> index = {
        {"active", K_active},
        {"activeBeltSrcType", K_activeBeltSrcType},
        {"bot", K_bot},
        {"botTplId", K_botTplId},
        {"bowTplId", K_bowTplId},
        {"clan", K_clan},
        {"dead", K_dead},
        {"dragon", K_dragon},
        {"dragonform", K_dragonform},
        {"effects", K_effects},
        {"fightGraphPointId", K_fightGraphPointId},
        {"fightId", K_fightId},
        {"gender", K_gender},
        {"ghost", K_ghost},
        {"haveDragon", K_haveDragon},
        {"honor2", K_honor2},
        {"hp", K_hp},
        {"id", K_id},
        {"injured", K_injured},
        {"invis", K_invis},
        {"kind", K_kind},
        {"level", K_level},
        {"maxHp", K_maxHp},
        {"maxMp", K_maxMp},
        {"mount", K_mount},
        {"mp", K_mp},
        {"nick", K_nick},
        {"noAssaulted", K_noAssaulted},
        {"outward", K_outward},
        {"ownerId", K_ownerId},
        {"pairState", K_pairState},
        {"parts", K_parts},
        {"rank", K_rank},
        {"rank2", K_rank2},
        {"ready", K_ready},
        {"round", K_round},
        {"skel", K_skel},
        {"sounds", K_sounds},
        {"spellCosts", K_spellCosts},
        {"spellUsedCnt", K_spellUsedCnt},
        {"spells", K_spells},
        {"stand", K_stand},
        {"state", K_state},
        {"summonedDragonId", K_summonedDragonId},
        {"switchedToDragon", K_switchedToDragon},
        {"team", K_team},
        {"trend", K_trend},
        {"unbound", K_unbound},
    };
    return index;
}


} // namespace fightuservo_detail

FightUserVO::FightUserVO()
    : hpStamp(fightuservo_detail::makeStamp()),
      maxHpStamp(fightuservo_detail::makeStamp()),
      mpStamp(fightuservo_detail::makeStamp()),
      maxMpStamp(fightuservo_detail::makeStamp())
{
}

FightUserVO::~FightUserVO() = default;

std::shared_ptr<FightUserVO> FightUserVO::create(const std::shared_ptr<BaseEvent>& event)
{
    auto fighter = std::make_shared<FightUserVO>();
    fighter->parse(event);
    return fighter;
}

void FightUserVO::applyBotTpl()
{
    if (botTplId != 0) {
        const auto& tpls = World::instance().getBotTpls();
        const auto it = tpls.find(botTplId);
        if (it == tpls.end()) {
            botTpl = nullptr;
            return;
        }
        botTpl = &it->second;
        gender = botTpl->gender();
        if (!botTpl->looks().empty()) {
            core::Amf appearance = core::Amf::makeArray();
            core::Amf looks = core::Amf::makeArray();
            for (const auto& look : botTpl->looks())
                looks[std::to_string(look.first)] = look.second;
            appearance["looks"] = looks;
            appearance["hairColor"] = botTpl->hairColor();
            appearance["skinTint"] = botTpl->skinTint();
            outward = UserLooks(appearance, World::instance().getLooks(), World::instance().getLookGroups());
        }
        usesCharacterModel = botTpl->fightSwfMobile().empty();
        defaultBody = !botTpl->noDefaultBody();
    } else if (botTpl) {
        botTpl = nullptr;
        gender = 0;
        defaultBody = true;
        outward = UserLooks();
        usesCharacterModel = true;
    }
}

void FightUserVO::parse(const std::shared_ptr<BaseEvent>& event)
{
    using namespace fightuservo_detail;
    static const core::Amf noData;
    sourceEvent = event;
    const core::Amf& data = event ? event->data : noData;
    const int32_t code = event ? event->code : 0;
    const double t = event ? event->time : 0.0;
    const int32_t n = event ? event->position : 0;
    const bool isObject = data.isArray();
    const core::Amf* at[FighterKeyCount] = {};
    const auto& index = fighterKeyIndex();
    for (const auto& m : data.members()) {
        const auto it = index.find(std::string_view(m.first));
        if (it != index.end())
            at[it->second] = &m.second;
    }

    fullInfo = code == 150 || code == 35 || (code == 36 && at[K_hp]);

    if (const core::Amf* v = at[K_botTplId]) {
        botTplId = v->toInt();
        applyBotTpl();
    }

    if (isObject) {
        if (const core::Amf* v = at[K_outward])
            outward = UserLooks(*v, World::instance().getLooks(), World::instance().getLookGroups());
        if (const core::Amf* v = at[K_gender])
            gender = v->toInt();
        if (const core::Amf* v = at[K_nick])
            nick = v->toString();
        if (const core::Amf* v = at[K_skel])
            skel = v->toString();
        if (const core::Amf* v = at[K_fightId])
            fightId = v->toString();
        if (const core::Amf* v = at[K_clan])
            clan = *v;
        if (const core::Amf* v = at[K_parts])
            parts = *v;
        if (const core::Amf* v = at[K_spells]) {
            size_t total = 0;
            bool refused = false;
            if (v->isArray()) {
                for (const auto& e : v->dense())
                    total += elementCount(e) + 1;
                for (const auto& m : v->members())
                    total += elementCount(m.second) + 1;
            }
            if (total > MaxSpellSources) {
                refused = true;
                std::fprintf(stderr, "FightUserVO: %zu spell sources for fighter %d refused\n", total, int(id));
            }
            if (!refused) {
                std::map<int32_t, SpellSrcTable> read;
                if (v->isArray()) {
                    int32_t i = 0;
                    for (const auto& e : v->dense())
                        read[i++] = readSpellSources(e);
                    for (const auto& m : v->members()) {
                        int32_t key = 0;
                        if (parseAmfLongMapKey(m.first, key))
                            read[key] = readSpellSources(m.second);
                    }
                }
                spells = std::move(read);
            }
        }
        if (const core::Amf* v = at[K_spellCosts])
            spellCosts = readSpellCosts(*v);
        if (const core::Amf* v = at[K_sounds])
            sounds = *v;
        if (const core::Amf* v = at[K_pairState])
            pairState = *v;
        if (const core::Amf* v = at[K_spellUsedCnt])
            spellUsedCnt = *v;
        struct IntKey {
            int key;
            int32_t FightUserVO::*member;
        };
        static const IntKey intKeys[] = {
            {K_id, &FightUserVO::id},       {K_kind, &FightUserVO::kind},   {K_level, &FightUserVO::level},
            {K_rank, &FightUserVO::rank},   {K_rank2, &FightUserVO::rank2}, {K_honor2, &FightUserVO::honor2},
            {K_trend, &FightUserVO::trend}, {K_team, &FightUserVO::team},
        };
        for (const auto& k : intKeys) {
            if (const core::Amf* v = at[k.key])
                this->*k.member = v->toInt();
        }
        if (const core::Amf* v = at[K_round])
            setRound(v->toInt());
        if (const core::Amf* v = at[K_summonedDragonId])
            summonedDragonId = v->toInt();
        if (const core::Amf* v = at[K_ownerId])
            ownerId = v->toInt();
        if (const core::Amf* v = at[K_fightGraphPointId])
            fightGraphPointId = v->toInt();
        if (const core::Amf* v = at[K_activeBeltSrcType])
            setActiveBeltSrcType(v->toInt());
        if (const core::Amf* v = at[K_ghost])
            ghost = v->toBool();
        if (const core::Amf* v = at[K_dead])
            setDead(v->toInt());
        if (const core::Amf* v = at[K_injured])
            injured = v->toBool();
        if (const core::Amf* v = at[K_noAssaulted])
            noAssaulted = v->toBool();
        if (const core::Amf* v = at[K_ready])
            ready = v->toBool();
        if (const core::Amf* v = at[K_active])
            active = v->toInt();
        if (const core::Amf* v = at[K_switchedToDragon])
            switchedToDragon = v->toBool();
        if (const core::Amf* v = at[K_unbound])
            unbound = v->toInt();
        if (const core::Amf* v = at[K_haveDragon])
            haveDragon = v->toBool();
        if (const core::Amf* v = at[K_dragon])
            dragon = v->toInt();
        if (const core::Amf* v = at[K_bot])
            bot = v->toInt();
        if (const core::Amf* v = at[K_mount])
            mount = *v;
        if (const core::Amf* v = at[K_bowTplId])
            bowTplId = v->toInt();
    }

    if (const core::Amf* v = at[K_invis])
        invis = v->toBool();
    else if (invis)
        invis = false;

    if (isObject) {
        if (const core::Amf* v = at[K_hp])
            setHpStamped(v->toInt(), n, true, t);
        if (const core::Amf* v = at[K_maxHp]) {
            if (isNewer(maxHpStamp, t, n)) {
                maxHp = v->toInt();
                moveStamp(maxHpStamp, t, n);
            }
        }
        if (const core::Amf* v = at[K_mp])
            setMpStamped(v->toInt(), n, true, t);
        if (const core::Amf* v = at[K_maxMp]) {
            if (isNewer(maxMpStamp, t, n)) {
                maxMp = v->toInt();
                moveStamp(maxMpStamp, t, n);
            }
        }
    }

    if (!botTpl)
        usesCharacterModel = true;
    if (dead != 0) {
        hp = 0;
        hpPercent = 0;
    }

    if (const core::Amf* v = at[K_state]) {
        const int32_t s = v->toInt();
        hpPercent = s & 127;
        mpPercent = (s >> 7) & 127;
        if (hpPercent == 0)
            setDead(1);
    }

    if (at[K_pairState])
        applyPairStateOf(data);
    if (at[K_effects])
        applyEffectList(data, event);
    applyMountOf(data, code);

    if (const core::Amf* v = at[K_dragonform]) {
        if (!dragonformVO)
            dragonformVO = std::make_shared<DragonformVO>();
        dragonformVO->parse(*v);
    }

    if (const core::Amf* v = at[K_spellUsedCnt]) {
        if (v->isArray()) {
            if (!spellUsedTotals.isArray())
                spellUsedTotals = core::Amf::makeArray();
            for (const auto& m : v->members())
                spellUsedTotals[m.first] = m.second;
            int32_t i = 0;
            for (const auto& e : v->dense())
                spellUsedTotals[std::to_string(i++)] = e;
        }
    }

    if (const core::Amf* v = at[K_stand])
        setStand(v->toInt());

    if (dead != 0)
        dispatchEvent(Evt::FighterChanged, EventParams());
    else
        updatePercents();
}

void FightUserVO::applyPairStateOf(const core::Amf& data)
{
    FightModel& model = FightModel::instance();
    const core::Amf* ps = data.find("pairState");
    if (!ps)
        return;
    if (id == model.selfId) {
        if (const core::Amf* a = ps->find("active"))
            active = a->toInt();
    }
    const core::Amf* oppRecord = ps->find("opp");
    if (model.active && oppRecord) {
        const core::Amf* oppId = oppRecord->find("id");
        if (oppId && oppId->toInt() == model.selfId)
            return;
    }
    if (oppRecord)
        oppEvent = fightuservo_detail::makeEvent(fightuservo_detail::withEventStamp(*oppRecord, data), 31, sourceEvent);
    dropOpponentLink();
    if (oppEvent) {
        const std::shared_ptr<BaseEvent> event = std::move(oppEvent);
        oppEvent.reset();
        std::shared_ptr<FightUserVO> partner = model.users.update(event);
        // A record naming this fighter itself would make it its own partner.
        if (partner && partner.get() != this) {
            opp = partner;
            partner->pairFlag = false;
        }
    }
}

void FightUserVO::applyEffectList(const core::Amf& data, const std::shared_ptr<BaseEvent>& event)
{
    const core::Amf* list = data.find("effects");
    if (!list)
        return;
    const size_t count = fightuservo_detail::elementCount(*list);
    if (count > MaxEffects) {
        std::fprintf(stderr, "FightUserVO: %zu effects for fighter %d refused\n", count, int(id));
        return;
    }
    const auto records = FightUsers::entriesOf(*list);
    const bool hadEffects = !effects.effectsById.empty();
    std::set<int32_t> listed;
    for (const auto& r : records) {
        if (const core::Amf* v = r.second->find("id"))
            listed.insert(v->toInt());
        else
            listed.insert(0);
    }
    std::vector<std::shared_ptr<BaseEvent>> drops;
    bool keepMount = false;
    for (const auto& e : effects.effectsById) {
        if (!e.second || listed.count(e.first))
            continue;
        drops.push_back(fightuservo_detail::makeEvent(e.second->source, 61, event));
        keepMount = keepMount || e.second->mountDeath;
    }
    if (!drops.empty()) {
        if (auto listedFighter = FightModel::instance().users.find(id))
            listedFighter->dropEffects(drops, keepMount);
    }
    for (const auto& r : records) {
        auto effect = std::make_shared<FightEffectVO>();
        effect->parse(*r.second);
        effect->targetId = id;
        effects.add(effect);
    }
    if (hadEffects)
        effects.notifyEffectsChanged(true);
}

void FightUserVO::applyMountOf(const core::Amf& data, int32_t code)
{
    const core::Amf* m = data.find("mount");
    if (m) {
        if (mountVO && id == FightModel::instance().selfId) {
            mountVO->gender = gender;
            return;
        }
        auto event = fightuservo_detail::makeEvent(fightuservo_detail::withEventStamp(*m, data), 32, sourceEvent);
        auto created = FightMountVO::create(event);
        created->applyMountData(*m);
        mountVO = std::move(created);
    } else if (mountVO && (fullInfo || code == 29 || code == 34)) {
        mountVO.reset();
    }
}

void FightUserVO::setRound(int32_t value)
{
    round = value;
    effects.notifyRoundChanged(value);
}

void FightUserVO::setActiveBeltSrcType(int32_t value)
{
    activeBeltSrcType = value;
    FightModel::instance().dispatchEvent(Evt::ActiveBeltChanged, EventParams{{"activeBeltSrcType", value}});
}

void FightUserVO::setDead(int32_t value)
{
    if (dead == value)
        return;
    dead = value;
    if (dead != 0) {
        hp = 0;
        hpPercent = 0;
        if (mountVO && mountVO->dead == 0)
            mountVO.reset();
    } else {
        charLoaded = false;
        deathShown = false;
    }
    if (isCurrentTarget()) {
        const auto& request = FightModel::instance().requests.itemStatusDispatch;
        if (request)
            request();
    }
    // Held while announcing: a listener may drop the last other owner.
    std::shared_ptr<FightUserVO> keep = weak_from_this().lock();
    dispatchEvent(Evt::FighterChanged, EventParams());
    dispatchEvent(Evt::FighterDeadChanged, EventParams{{"persId", id}});
}

void FightUserVO::setHpStamped(int32_t value, int32_t seq, bool moveStamp, double time)
{
    if (!fightuservo_detail::isNewer(hpStamp, time, seq))
        return;
    setHp(value);
    if (moveStamp)
        fightuservo_detail::moveStamp(hpStamp, time, seq);
}

void FightUserVO::setMpStamped(int32_t value, int32_t seq, bool moveStamp, double time)
{
    if (!fightuservo_detail::isNewer(mpStamp, time, seq))
        return;
    setMp(value);
    if (moveStamp)
        fightuservo_detail::moveStamp(mpStamp, time, seq);
}

void FightUserVO::updatePercents()
{
    if (dead != 0)
        return;
    if (isTrackedByPlayer()) {
        if (hp >= 0 && maxHp > 0)
            hpPercent = fightuservo_detail::percentOf(hp, maxHp);
        if (maxMp > 0)
            mpPercent = fightuservo_detail::percentOf(mp, maxMp);
    }
    dispatchEvent(Evt::FighterChanged, EventParams());
}

void FightUserVO::applyMaxValues(const core::Amf& data, int32_t seq, double time)
{
    using namespace fightuservo_detail;
    if (maxValuesTime > time)
        return;
    maxValuesTime = time;
    if (const core::Amf* v = data.find("maxHp")) {
        const int32_t value = v->toInt();
        if (value != maxHp) {
            if (isNewer(maxHpStamp, time, seq))
                maxHp = value;
            if (isNewer(hpStamp, time, seq))
                hp = std::min(hp, maxHp);
        }
    }
    if (const core::Amf* v = data.find("maxMp")) {
        const int32_t value = v->toInt();
        if (value != maxMp) {
            if (isNewer(maxMpStamp, time, seq))
                maxMp = value;
            if (isNewer(mpStamp, time, seq))
                mp = std::min(mp, maxMp);
        }
    }
}

void FightUserVO::dropEffects(const std::vector<std::shared_ptr<BaseEvent>>& events, bool keepMount)
{
    if (!events.empty() && events.front())
        applyMaxValues(events.front()->data, events.front()->position, events.front()->time);
    const bool wasStunned = isStunned();
    bool erased = false;
    for (const auto& event : events) {
        if (!event)
            continue;
        const core::Amf* v = event->data.find("id");
        erased = effects.drop(v ? v->toInt() : 0) || erased;
    }
    if (erased)
        effects.recomputeSums();
    FightModel& model = FightModel::instance();
    if (character && wasStunned && !isStunned()) {
        if (id == model.selfId)
            model.dispatchEvent(Evt::OwnStunEnded, EventParams());
        // The listener may have released the place meanwhile.
        const std::shared_ptr<Char> place = character;
        if (const auto bound = place ? model.findFighter(place->persId) : nullptr)
            place->restoreIdle(bound->invis ? std::string() : std::string("idle"),
                               bound->dead != 0 ? std::string("body_rest") : std::string("idle"));
    }
    if (!keepMount && mountVO && mountVO->dead == 0 && effects.mountEffectId == 0) {
        if (invis) {
            mountVO.reset();
        } else if (model.requests.mountDie) {
            model.requests.mountDie(weak_from_this().lock());
        }
    }
}

void FightUserVO::setStand(int32_t standId)
{
    const auto& stands = World::instance().getStands();
    const auto it = stands.find(standId);
    standTpl = it == stands.end() ? nullptr : &it->second;
}

void FightUserVO::dropOpponentLink()
{
    if (!opp)
        return;
    // The partner may be held only by this link.
    std::shared_ptr<FightUserVO> partner = std::move(opp);
    opp.reset();
    partner->opp.reset();
}

// ---- Queries

bool FightUserVO::hasEffectsOfGroup(int32_t group, int32_t count) const { return effects.hasEffectsOfGroup(group, count); }

bool FightUserVO::hasBotInTeam(int32_t tplId, bool otherTeam, bool livingOnly) const
{
    const int32_t wanted = otherTeam ? 3 - team : team;
    for (const auto& entry : FightModel::instance().users.fighters) {
        const FightUserVO* f = entry.second.get();
        if (f && f->team == wanted && f->botTplId == tplId && (!livingOnly || f->dead == 0))
            return true;
    }
    return false;
}

int32_t FightUserVO::getLastSpellUsedCount(int32_t spellId) const
{
    const core::Amf* v = spellUsedCnt.find(fightuservo_detail::spellKey(spellId));
    return v ? v->toInt() : 0;
}

bool FightUserVO::hasLivingMount(int32_t groupId) const
{
    if (!mountVO || mountVO->dead != 0)
        return false;
    return groupId == 0 || (mountVO->mountTpl && mountVO->mountTpl->getGroupId() == groupId);
}

bool FightUserVO::hasMountWeapon() const { return mountVO && mountVO->dead == 0 && mountVO->mountWeapon; }

int32_t FightUserVO::getBagSpellCount(int32_t itemTplId) const
{
    int32_t count = 0;
    for (const auto& item : World::instance().getUser().getBag().getItems()) {
        if (CpyItemsCL::hasTemplate(item.second, itemTplId))
            ++count;
    }
    return count;
}

int32_t FightUserVO::getOpponentId() const { return opp ? opp->id : 0; }

int32_t FightUserVO::isAllyArea() const
{
    const int32_t areaKind = fightuservo_detail::areaKindOfFight();
    return areaKind != 0 && areaKind == kind ? 1 : 0;
}

int32_t FightUserVO::isEnemyArea() const
{
    const int32_t areaKind = fightuservo_detail::areaKindOfFight();
    return areaKind != 0 && areaKind != kind ? 1 : 0;
}

int32_t FightUserVO::hasBotGroup(int32_t groupId) const
{
    const auto& tpls = World::instance().getBotTpls();
    const auto tpl = tpls.find(botTplId);
    return tpl != tpls.end() && tpl->second.groupId() == groupId ? 1 : 0;
}

int32_t FightUserVO::isPvpFight() const { return FightModel::instance().pvp ? 1 : 0; }

int32_t FightUserVO::isTournamentFight() const { return FightModel::instance().getVar("tournament") == 1 ? 1 : 0; }

int32_t FightUserVO::getFightAreaId() const { return FightModel::instance().areaId; }

int32_t FightUserVO::getFightVar(const std::string& name) const { return FightModel::instance().getVar(name); }

int32_t FightUserVO::getAssaultId() const { return FightModel::instance().assaultId; }

double FightUserVO::getAttr(const std::string& name) const { return World::instance().getUser().getAttr(name); }

int32_t FightUserVO::isNotClosableFight() const { return FightModel::instance().notClosable ? 1 : 0; }

int32_t FightUserVO::getClanId() const
{
    const core::Amf* v = clan.find("id");
    return v ? v->toInt() : 0;
}

bool FightUserVO::isSelfOrOwnDragon() const
{
    const auto& own = FightModel::instance().self;
    if (!own)
        return false;
    return own.get() == this || id == own->id || (own->summonedDragonId != 0 && id == own->summonedDragonId);
}

// ---- Per-fighter questions

bool FightUserVO::isCurrentTarget() const
{
    const FightModel& model = FightModel::instance();
    return (model.allyTarget && model.allyTarget->id == id) || (model.enemyTarget && model.enemyTarget->id == id);
}

bool FightUserVO::isTrackedByPlayer() const
{
    const FightModel& model = FightModel::instance();
    if (id == model.selfId)
        return true;
    if (model.active && model.active->summonedDragonId == id)
        return true;
    if (isActiveOpponent())
        return true;
    if (model.observed && model.observed->id == id)
        return true;
    if (isObservedOpponent())
        return true;
    return isCurrentTarget();
}

bool FightUserVO::isActiveOpponent() const
{
    const FightModel& model = FightModel::instance();
    return model.active && model.active->opp && model.active->opp->id == id;
}

bool FightUserVO::isObservedOpponent() const
{
    const FightModel& model = FightModel::instance();
    return model.observed && model.observed->opp && model.observed->opp->id == id;
}

bool FightUserVO::isOwnClanMember() const
{
    const int32_t own = World::instance().getUser().getClanId();
    return own != 0 && own == getClanId();
}

void FightUserVO::incSpellUsedCount(int32_t spellId)
{
    const std::string key = fightuservo_detail::spellKey(spellId);
    int32_t total = 1;
    if (const core::Amf* v = spellUsedTotals.find(key)) {
        const int32_t before = v->toInt();
        total = before == INT32_MAX ? before : before + 1;
    }
    if (!spellUsedTotals.isArray())
        spellUsedTotals = core::Amf::makeArray();
    spellUsedTotals[key] = total;
}

int32_t FightUserVO::getSpellUsedCount(int32_t spellId) const
{
    const core::Amf* v = spellUsedTotals.find(fightuservo_detail::spellKey(spellId));
    return v ? v->toInt() : 0;
}

void FightUserVO::takeWaitingOpponent(int32_t fighterId)
{
    dropOpponentLink();
    const auto it = waitingOpponents.find(fighterId);
    if (it == waitingOpponents.end())
        return;
    const std::shared_ptr<BaseEvent> event = it->second;
    waitingOpponents.erase(it);
    FightModel& model = FightModel::instance();
    std::shared_ptr<FightUserVO> partner = model.users.update(event);
    if (partner && partner.get() != this) {
        opp = partner;
        partner->pairFlag = true;
    }
    model.dispatchEvent(Evt::WaitingOpponentTaken, EventParams{{"amf", event ? event->data : core::Amf()}});
}

std::string FightUserVO::getGenderName() const { return World::instance().getEnumName("gender", gender); }

std::string FightUserVO::getBodySound() const
{
    const core::Amf* v = sounds.find("body");
    return v ? v->toString() : std::string("derm");
}

std::string FightUserVO::getLeftHandSound() const
{
    const core::Amf* v = sounds.find("leftHand");
    return v ? v->toString() : std::string("body");
}

std::string FightUserVO::getRightHandSound() const
{
    const core::Amf* v = sounds.find("rightHand");
    return v ? v->toString() : std::string("body");
}
