#pragma once

#include "fight/BaseCmd.h"

// The playback of a fight event the server pushed. Runs in "fight" unless
// its subclass chooses other queues, and only while a fight is loaded.
class ServEvt : public BaseCmd {
public:
    ServEvt(std::string name, std::shared_ptr<BaseEvent> event);
    ~ServEvt() override;

    bool canRun() const override;

    // The event was delivered inside a cast / inside a damage.
    virtual bool isInCast() const { return inCast; }
    virtual void setInCast(bool value) { inCast = value; }
    virtual bool isInDmg() const { return inDmg; }
    virtual void setInDmg(bool value) { inDmg = value; }

    bool inCast = false;
    bool inDmg = false;
};
