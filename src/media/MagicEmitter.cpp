#include "media/MagicEmitter.h"

#include "core/Model.h"
#include "media/MP_Device.h"
#include "media/MP_Emitter_Wrap.h"
#include "media/MP_Manager.h"

#include <cstring>

MagicEmitterPtr MagicEmitter::create(const std::string& name)
{
    auto node = std::make_shared<MagicEmitter>();
    node->effectName = name;
    node->load();
    return node;
}

MagicEmitter::~MagicEmitter()
{
    clear();
}

void MagicEmitter::setPosition(const cocos2d::CCPoint& position)
{
    CCNode::setPosition(position);
}

bool MagicEmitter::load()
{
    if (mpEmitter)
        return true;
    MP_Manager& manager = MP_Manager::instance();
    // A template (an emitter no node uses) is preferred over another node's
    // copy, so a new node never starts from where another one is.
    std::shared_ptr<MP_Emitter_Wrap> source;
    for (const auto& entry : manager.emitters) {
        if (!entry.second || (source && !source->ownerNode))
            continue;
        const char* name = Magic_GetEmitterName(entry.first);
        if (effectName == (name ? name : "") && (!source || !entry.second->ownerNode))
            source = entry.second;
    }
    if (!source)
        return false;
    if (Magic_IsInterval1(source->handle))
        source->restart();
    const HM_EMITTER handle = Magic_DuplicateEmitter(source->handle);
    if (handle == 0)
        return false;
    MP_Device* device = MP_Device::current();
    auto copy = device ? device->newEmitter(handle, &manager) : std::make_shared<MP_Emitter_Wrap>(handle, &manager);
    copy->state = source->state;
    copy->atlasBuilt = source->atlasBuilt;
    copy->fileName = source->fileName;
    manager.emitterSlot(handle) = copy;
    mpEmitter = copy;
    copy->ownerNode = this;
    copy->setState(effectState);
    return true;
}

void MagicEmitter::clear()
{
    effectName.clear();
    spareName.clear();
    if (!mpEmitter)
        return;
    effectState = 0;
    mpEmitter->ownerNode = nullptr;
    MP_Manager::instance().emitters.erase(mpEmitter->handle);
    mpEmitter.reset();
}

void MagicEmitter::dropEmitter()
{
    mpEmitter.reset();
}

void MagicEmitter::play(bool loop)
{
    if (!mpEmitter || mpEmitter->getState() == 1)
        return;
    effectState = 1;
    loopEffect = loop;
    mpEmitter->setState(1);
    notifyStateChanged();
}

void MagicEmitter::stop()
{
    if (!mpEmitter || mpEmitter->getState() == 0)
        return;
    effectState = 0;
    loopEffect = false;
    mpEmitter->setState(0);
    notifyStateChanged();
}

void MagicEmitter::notifyStateChanged()
{
    // Only a node owned through a shared pointer can name itself as sender.
    auto self = std::dynamic_pointer_cast<MagicEmitter>(weak_from_this().lock());
    if (!self)
        return;
    EventParams params;
    params["sender"] = self;
    params["state"] = effectState;
    Model::instance()->queueEvent(Evt::EffectState, params);
}

void MagicEmitter::update(float dt)
{
    if (!mpEmitter)
        return;
    mpEmitter->update(double(dt) * 1000.0);
    if (!mpEmitter)
        return;
    const int32_t state = mpEmitter->getState();
    if (state == effectState)
        return;
    if (loopEffect && effectState == 1 && state == 0) {
        mpEmitter->setState(1);
        return;
    }
    effectState = state;
    notifyStateChanged();
}

void MagicEmitter::draw()
{
    if (mpEmitter)
        mpEmitter->render();
}
