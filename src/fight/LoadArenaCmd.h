#pragma once

#include "core/EventListener.h"
#include "fight/FightCmd.h"

#include <memory>

class Arena;

// "loadArena": loads the background of the fight's area into the arena and
// holds "fpair1" until the arena announces its build (45), at the latest
// for TimeoutSeconds.
class LoadArenaCmd : public FightCmd, public EventListener {
public:
    static constexpr float TimeoutSeconds = 10.0f;

    LoadArenaCmd(bool changeArena, const std::shared_ptr<Arena>& arena);
    ~LoadArenaCmd() override;

    void start() override;
    void finish() override;
    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override;

    std::shared_ptr<Arena> arena;
    bool changeArena = false;
};

// Added asynchronous (its queue waits for it).
std::shared_ptr<LoadArenaCmd> makeLoadArenaCmd(bool changeArena, const std::shared_ptr<Arena>& arena);
