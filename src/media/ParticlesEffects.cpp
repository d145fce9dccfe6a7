#include "media/ParticlesEffects.h"

#include "media/MagicEmitter.h"

#include <algorithm>

std::shared_ptr<ParticlesEffects> ParticlesEffects::create()
{
    return std::make_shared<ParticlesEffects>();
}

ParticlesEffects::~ParticlesEffects()
{
    emitters_.clear();
}

void ParticlesEffects::onEvent(Evt code, EventDispatcher* sender, const EventParams& params)
{
    if (code != Evt::EffectState) {
        CCNode::onEvent(code, sender, params);
        return;
    }
    if (getAnyValue<int32_t>(params, "state", -1) != 0)
        return;
    const auto* emitter = findAnyValue<std::shared_ptr<MagicEmitter>>(params, "sender");
    if (emitter && *emitter)
        removeEmitter(*emitter);
}

void ParticlesEffects::playEffect(const std::string& name, bool loop, int x, int y, float scale)
{
    auto emitter = MagicEmitter::create(name);
    if (!emitter->emitter())
        return;
    emitter->setPosition(cocos2d::CCPoint(float(x), float(y)));
    emitter->play(loop);
    emitter->setScale(scale);
    addChild(emitter, 0.0f);
    emitters_.push_back(emitter);
}

void ParticlesEffects::removeEffect(const std::string& name)
{
    auto it = std::find_if(emitters_.begin(), emitters_.end(),
                           [&](const std::shared_ptr<MagicEmitter>& e) { return e->getEffectName() == name; });
    if (it != emitters_.end())
        removeEmitter(*it);
}

void ParticlesEffects::removeEmitter(const std::shared_ptr<MagicEmitter>& emitter)
{
    if (std::find(emitters_.begin(), emitters_.end(), emitter) == emitters_.end())
        return;
    const auto keep = emitter;
    removeChild(keep);
    emitters_.erase(std::remove(emitters_.begin(), emitters_.end(), keep), emitters_.end());
}
