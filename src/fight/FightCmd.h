#pragma once

#include "fight/BaseCmd.h"

// A step the client takes by itself in a fight: it runs only while a fight
// is loaded. Made nameless; its maker sets the name, the queues ("fight" by
// default) and the flags.
class FightCmd : public BaseCmd {
public:
    FightCmd();
    ~FightCmd() override;

    bool canRun() const override;
};
