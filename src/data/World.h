#pragma once

#include <memory>

namespace cocos2d {
class CCNode;
}

// The root object of the game: owns the static data store and the session's
// models, and runs the per-frame step. Reached only through instance().
class World {
public:
    static World& instance();

    // The per-frame step, with the frame's time in seconds.
    void update(float dt);

    // --- The engine's root layer (stored by the application's launch) ---
    void setRootLayer(std::shared_ptr<cocos2d::CCNode> layer);
    const std::shared_ptr<cocos2d::CCNode>& rootLayer() const;

    World(const World&) = delete;
    World& operator=(const World&) = delete;

private:
    World();
    ~World();

    struct Data;
    std::unique_ptr<Data> data_;
};
