#pragma once

#include "fight/ServEvt.h"

#include <memory>

// The server's event that adds an animation to a fighter: the item
// template's attack label plays on the target's clip, its attack effect as
// an overlay. Completes at once.
class AddAnimCmd : public ServEvt {
public:
    AddAnimCmd(std::string name, std::shared_ptr<BaseEvent> event);
    ~AddAnimCmd() override;

    void start() override;
};
