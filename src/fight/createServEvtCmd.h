#pragma once

#include "fight/BaseCmd.h"

#include <memory>
#include <string>
#include <vector>

class BaseEvent;

// The command that plays a pushed server event (name: its "evt"; pack: every
// event of the same server message, possibly empty); empty when the event
// has no command. The command comes configured with its queues and flags.
BaseCmdPtr createServEvtCmd(const std::string& name, const std::shared_ptr<BaseEvent>& event,
                            const std::shared_ptr<std::vector<std::shared_ptr<BaseEvent>>>& pack);
