#include "fight/CastSpellCmd.h"

#include "data/ItemData.h"
#include "data/ItemTpl.h"
#include "data/World.h"
#include "fight/model/FightModel.h"
#include "fight/model/FightUserVO.h"
#include "player/UserVO.h"
#include "protocol/BaseEvent.h"
#include "screens/main/MainGUI.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <limits>

namespace {

// The whole text as a decimal integer with an optional sign that fits 32
// bits; false for anything else ("12ab", "", "99999999999").
bool castSpellReadWholeInt(const std::string& text, int32_t& out)
{
    if (text.empty())
        return false;
    size_t i = (text[0] == '+' || text[0] == '-') ? 1 : 0;
    if (i == text.size())
        return false;
    for (size_t k = i; k < text.size(); ++k)
        if (text[k] < '0' || text[k] > '9')
            return false;
    errno = 0;
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (errno == ERANGE || value < std::numeric_limits<int32_t>::min() ||
        value > std::numeric_limits<int32_t>::max())
        return false;
    out = static_cast<int32_t>(value);
    return true;
}

const ItemTpl* castSpellFindTpl(int32_t tplId)
{
    const auto& tpls = World::instance().getItemTpls();
    const auto it = tpls.find(tplId);
    return it == tpls.end() ? nullptr : &it->second;
}

core::Amf castSpellRequest(int32_t srcType, const core::Amf& srcId, int32_t targetId)
{
    core::Amf request = FightServCmd::requestObject("castSpell");
    request["srcType"] = srcType;
    request["srcId"] = srcId;
    request["targetId"] = targetId;
    return request;
}

} // namespace

CastSpellCmd::CastSpellCmd(const core::Amf& req) : FightServCmd(req)
{
    if (!FightModel::instance().isInFight())
        return;
    resolveSpellTplId();
    markPending(false, true);
}

CastSpellCmd::~CastSpellCmd() = default;

void CastSpellCmd::resolveSpellTplId()
{
    FightModel& model = FightModel::instance();
    const std::shared_ptr<FightUserVO>& current = model.getActive();
    const std::string srcIdText = request["srcId"].toString();
    int32_t n = 0;
    if (!castSpellReadWholeInt(srcIdText, n))
        n = 0;
    // The dragon form's own spell.
    if (n != 0 && current && current->getDragonformItemTplId() != 0 && current->getDragonformItemTplId() == n) {
        spellTplId = n;
        return;
    }
    const int32_t srcType = request["srcType"].toInt();
    if (current && srcType == World::instance().getFightConstValue("spellSrcType", "personal")) {
        const auto& spells = current->getSpells();
        const auto table = spells.find(srcType);
        if (table != spells.end()) {
            const auto src = table->second.find(srcIdText);
            if (src != table->second.end())
                spellTplId = src->second.getItemTplId();
        }
        return;
    }
    int32_t whole = 0;
    if (castSpellReadWholeInt(srcIdText, whole)) {
        spellTplId = whole;
        return;
    }
    // Not a number: the id of an item in the player's bag.
    if (const ItemData* item = World::instance().getUser().getBag().findItem(srcIdText))
        spellTplId = item->getItemTplId();
}

void CastSpellCmd::markPending(bool cancel, bool notify)
{
    const ItemTpl* tpl = castSpellFindTpl(spellTplId);
    if (!tpl)
        return;
    FightModel& model = FightModel::instance();
    if (tpl->spellFinishTurn()) {
        // The turn ends with the request and comes back when it fails.
        if (const std::shared_ptr<FightUserVO>& current = model.getActive())
            current->setActive(cancel ? 1 : 0);
        if (notify)
            model.dispatchEvent(Evt::FightActionStateChanged, EventParams());
        return;
    }
    const std::shared_ptr<FightUserVO> target = model.findFighter(request["targetId"].toInt());
    if (!target)
        return;
    if (cancel || target->getId() == model.getSelfId())
        model.setPendingCastSpellId(0);
    else
        model.setPendingCastSpellId(spellTplId);
}

void CastSpellCmd::applyReply()
{
    FightModel& model = FightModel::instance();
    World& world = World::instance();
    UserVO& user = world.getUser();
    const std::shared_ptr<FightUserVO>& current = model.getActive();
    const int32_t srcType = request["srcType"].toInt();
    if (current && srcType == world.getFightConstValue("spellSrcType", user.activeBelt))
        current->setActiveBeltSrcType(srcType);
    if (const std::shared_ptr<FightUserVO>& self = model.getSelf())
        self->incSpellUsedCount(spellTplId);
    const core::Amf empty;
    const core::Amf& reply = event ? event->data : empty;
    if (const core::Amf* round = reply.find("round")) {
        if (current)
            current->setRound(round->toInt());
    }
    if (const ItemTpl* tpl = castSpellFindTpl(spellTplId)) {
        const int64_t round = current ? current->getRound() : 0;
        for (const auto& group : tpl->spellGroup()) {
            auto state = model.spellGroupStates.find(group.first);
            if (state == model.spellGroupStates.end())
                continue;
            // Summed in 64 bits: static data and rounds may be anything.
            const int64_t until = std::clamp<int64_t>(round + group.second, std::numeric_limits<int32_t>::min(),
                                                      std::numeric_limits<int32_t>::max());
            state->second.cooldown = std::max<int32_t>(state->second.cooldown, static_cast<int32_t>(until));
        }
    }
    const int32_t cnt = reply["cnt"].toInt();
    if (cnt == 0)
        return;
    const std::string place = world.getFightConstName("spellSrcType", srcType);
    const ItemData* stored = user.bag.findItem(request["srcId"].toString());
    if (!stored || place.empty())
        return;
    ItemData item = *stored;
    ItemPlaceType places = item.getPlace();
    auto count = places.find(place);
    if (count == places.end())
        return;
    // Counts stop at 0, as everywhere in the bag.
    const int64_t next = int64_t(count->second) + cnt;
    count->second = static_cast<int32_t>(std::clamp<int64_t>(next, 0, std::numeric_limits<int32_t>::max()));
    item.setPlace(places);
    user.bag.putItem(item);
    if (const std::shared_ptr<MainGUI>& gui = world.getMainGui())
        gui->refreshItemViews();
}

void CastSpellCmd::complete()
{
    // A late reply after a time-out completes again: the model is changed
    // once only.
    if (!isCompleted())
        applyReply();
    FightServCmd::complete();
}

void CastSpellCmd::fault()
{
    if (!isCompleted()) {
        markPending(true, false);
        FightModel& model = FightModel::instance();
        model.dispatchEvent(Evt::FightModeChanged, EventParams());
        model.dispatchEvent(Evt::FightActionStateChanged, EventParams());
    }
    FightServCmd::fault();
}

std::shared_ptr<CastSpellCmd> makeCastSpellCmd(int32_t srcType, int32_t srcId, int32_t targetId)
{
    return std::make_shared<CastSpellCmd>(castSpellRequest(srcType, core::Amf(srcId), targetId));
}

std::shared_ptr<CastSpellCmd> makeCastSpellCmd(int32_t srcType, const std::string& srcId, int32_t targetId)
{
    return std::make_shared<CastSpellCmd>(castSpellRequest(srcType, core::Amf(srcId), targetId));
}
