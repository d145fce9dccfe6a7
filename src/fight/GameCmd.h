#pragma once

#include "fight/BaseCmd.h"

// A step the client takes on its own; optionally logged at every hand-over.
class GameCmd : public BaseCmd {
public:
    explicit GameCmd(std::string name);
    ~GameCmd() override;

    // With logged set, the ">> GAME: %s" record first, then the base
    // hand-over.
    void execute() override;

    bool logged = false;
};
