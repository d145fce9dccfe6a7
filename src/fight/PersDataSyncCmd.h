#pragma once

#include "fight/FightCmd.h"

#include <memory>

class BaseEvent;

// "PersDataSync": the player's hit points and mana taken from a fight-mode
// event, unless older than the fighter's last update.
class PersDataSyncCmd : public FightCmd {
public:
    explicit PersDataSyncCmd(std::shared_ptr<BaseEvent> event);
    ~PersDataSyncCmd() override;

    void start() override;
};

// Made beside the fight-mode command of the same event; takes its event
// number and time.
std::shared_ptr<PersDataSyncCmd> makePersDataSyncCmd(const std::shared_ptr<BaseEvent>& event, int32_t evtId,
                                                     int32_t evtTime);
