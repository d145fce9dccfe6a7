#pragma once

#include "fight/ServCmd.h"

// The base of the player's fight requests: sent only while a fight is
// loaded.
class FightServCmd : public ServCmd {
public:
    explicit FightServCmd(const core::Amf& request);
    ~FightServCmd() override;

    bool canRun() const override;

    // The object a fight request sends: {"cmd": cmd}; the request adds its
    // members.
    static core::Amf requestObject(const std::string& cmd);
};
