#pragma once

#include "core/EventListener.h"
#include "fight/FightCmd.h"

#include <memory>

class FightUserVO;

// "mountDie (id=… lvl=…)": a fighter's mount dies under it. Ends when the
// place reports the animation's end (24) or the unbinding (32), at the
// latest after 5 s; the mount is dropped and 44 announced either way.
class MountDieCmd : public FightCmd, public EventListener {
public:
    explicit MountDieCmd(const std::weak_ptr<FightUserVO>& fighter);
    ~MountDieCmd() override;

    void start() override;
    void finish() override;
    void onEvent(Evt code, EventDispatcher* sender, const EventParams& params) override;

    std::weak_ptr<FightUserVO> fighter;

private:
    void stopListening();
};

std::shared_ptr<MountDieCmd> makeMountDieCmd(const std::weak_ptr<FightUserVO>& fighter);
