#include "fight/model/FightEffects.h"

#include "data/ItemTpl.h"
#include "data/StaticTableRecords.h"
#include "data/World.h"
#include "fight/model/FightEffectVO.h"

#include <algorithm>

void FightEffects::add(const std::shared_ptr<FightEffectVO>& effect)
{
    if (!effect)
        return;
    auto [it, inserted] = effectsById.try_emplace(effect->id, effect);
    if (!inserted)
        it->second = effect;
    if (effect->immuns > 0) {
        immuns |= effect->immuns;
        direct |= effect->direct;
        botCast |= effect->botCast;
    }
    if (inserted) {
        if (effect->type == "stuns")
            ++stunCount;
        else if (effect->type == "mounts")
            mountEffectId = effect->id;
    }
}

bool FightEffects::drop(int32_t effectId)
{
    auto it = effectsById.find(effectId);
    if (it == effectsById.end())
        return false;
    // Held while it announces its end: a listener may drop the last other
    // owner.
    std::shared_ptr<FightEffectVO> effect = it->second;
    if (effect) {
        if (effect->type == "stuns")
            --stunCount;
        else if (effect->type == "mounts")
            mountEffectId = 0;
        effect->dispatchEvent(Evt::EffectDropped, EventParams());
    }
    effectsById.erase(effectId);
    return true;
}

bool FightEffects::hasEffectsOfGroup(int32_t group, int32_t count) const
{
    if (count <= 0)
        return false;
    const auto& tpls = World::instance().getItemTpls();
    int32_t found = 0;
    for (const auto& entry : effectsById) {
        if (!entry.second)
            continue;
        const auto tpl = tpls.find(entry.second->itemTplId);
        if (tpl == tpls.end())
            continue;
        for (const auto& g : tpl->second.spellGroup()) {
            if (g.second == group && ++found == count)
                return true;
        }
    }
    return false;
}

void FightEffects::recomputeSums()
{
    immuns = 0;
    direct = 0;
    botCast = 0;
    for (const auto& entry : effectsById) {
        const FightEffectVO* e = entry.second.get();
        if (e && e->immuns > 0) {
            immuns |= e->immuns;
            direct |= e->direct;
            botCast |= e->botCast;
        }
    }
}

void FightEffects::addView(FightEffectsView* view)
{
    if (view && std::find(views.begin(), views.end(), view) == views.end())
        views.push_back(view);
}

void FightEffects::removeView(FightEffectsView* view)
{
    views.erase(std::remove(views.begin(), views.end(), view), views.end());
}

void FightEffects::notifyRoundChanged(int32_t round) const
{
    // A copy: a view may leave while it is told.
    const std::vector<FightEffectsView*> current = views;
    for (FightEffectsView* view : current) {
        if (std::find(views.begin(), views.end(), view) != views.end())
            view->onRoundChanged(round);
    }
}

void FightEffects::notifyEffectsChanged(bool changed) const
{
    const std::vector<FightEffectsView*> current = views;
    for (FightEffectsView* view : current) {
        if (std::find(views.begin(), views.end(), view) != views.end())
            view->onEffectsChanged(effectsById, changed);
    }
}
