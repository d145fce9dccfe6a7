#pragma once

#include "engine/CCNode.h"

#include <memory>
#include <string>
#include <vector>

class MagicEmitter;

// The layer of particle effects played over the screen on request
// (Evt::PlayEffect). Each effect is a MagicEmitter child; an effect that
// reports it has stopped (Evt::EffectState with state 0) leaves the layer.
// Subscribe the layer to Evt::EffectState on Model once it is owned by a
// shared pointer.
class ParticlesEffects : public cocos2d::CCNode {
public:
    static std::shared_ptr<ParticlesEffects> create();

    ParticlesEffects() = default;
    ~ParticlesEffects() override;

    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override;

    // Makes a node for the effect; when the effect is known it is placed at
    // (x, y), started (looping when loop is set), scaled and added at z 0.
    // An unknown name shows nothing. Two plays of one name run two nodes.
    void playEffect(const std::string& name, bool loop, int x, int y, float scale);
    // Removes the first running effect of that name (only that one).
    void removeEffect(const std::string& name);

    const std::vector<std::shared_ptr<MagicEmitter>>& effects() const { return emitters_; }

private:
    void removeEmitter(const std::shared_ptr<MagicEmitter>& emitter);

    std::vector<std::shared_ptr<MagicEmitter>> emitters_;
};
