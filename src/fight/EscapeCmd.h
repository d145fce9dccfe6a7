#pragma once

#include "core/EventListener.h"
#include "fight/FightCmd.h"

#include <memory>

class FightUserVO;

// "escape (id=… lvl=…)": a fighter runs off the arena. Ends when its place
// reports the animation's end (24) or the fighter's unbinding (32), at the
// latest after 5 s; the place is released either way.
class EscapeCmd : public FightCmd, public EventListener {
public:
    explicit EscapeCmd(const std::weak_ptr<FightUserVO>& fighter);
    ~EscapeCmd() override;

    void start() override;
    void finish() override;
    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override;

    std::weak_ptr<FightUserVO> fighter;

private:
    void stopListening();
};

std::shared_ptr<EscapeCmd> makeEscapeCmd(const std::weak_ptr<FightUserVO>& fighter);
