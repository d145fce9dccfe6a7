#pragma once

#include <memory>

// The root object of the game: owns the static data store and the session's
// models, and runs the per-frame step. Reached only through instance().
class World {
public:
    static World& instance();

    // The per-frame step, with the frame's time in seconds.
    void update(float dt);

    World(const World&) = delete;
    World& operator=(const World&) = delete;

private:
    World();
    ~World();

    struct Data;
    std::unique_ptr<Data> data_;
};
