#pragma once

#include "engine/CCNode.h"

#include <memory>
#include <string>

class MP_Emitter_Wrap;
class MagicEmitter;
using MagicEmitterPtr = std::shared_ptr<MagicEmitter>;

// The scene node that shows one named particle effect: it takes its own copy
// of the loaded emitter of that name, advances it every frame and reports its
// state changes as Evt::EffectState ("sender": this node as a shared
// pointer, "state": 0 stopped, 1 playing, 2 interrupted) on Model, delivered
// in the next frame. A node whose name no loaded emitter has stays empty and
// silent; load() picks the effect up later. The effect is drawn in the
// node's own coordinates (content size 0 x 0).
class MagicEmitter : public cocos2d::CCNode {
public:
    // A node for the effect, loaded once.
    static MagicEmitterPtr create(const std::string& name);

    MagicEmitter() = default;
    ~MagicEmitter() override;

    void setPosition(const cocos2d::CCPoint& position) override;
    void draw() override;
    void update(float dt) override;

    // Takes a copy of the loaded emitter named effectName; true when the node
    // holds an emitter afterwards.
    bool load();
    // Empties both names, drops the copy (unloading it) and sets the state to 0.
    void clear();
    // Starts the effect when it does not play yet; a playing node keeps its
    // loop flag.
    void play(bool loop);
    // Stops the effect when it is not stopped yet.
    void stop();
    void notifyStateChanged();
    // The manager let the copy go: the node shows nothing from now on.
    void dropEmitter();

    const std::string& getEffectName() const { return effectName; }
    int32_t getEffectState() const { return effectState; }
    bool isLooping() const { return loopEffect; }
    const std::shared_ptr<MP_Emitter_Wrap>& emitter() const { return mpEmitter; }

    int32_t effectState = 0;
    bool loopEffect = false;
    std::string effectName;
    std::string spareName;

private:
    std::shared_ptr<MP_Emitter_Wrap> mpEmitter;
};
