#pragma once

#include "fight/BaseCmd.h"

#include <memory>

// "itemStatusDispatch": tells the item cells and spell cells that the usable
// items and spells may have changed (52 on the fight model). Urgent: it runs
// as soon as it is added, with or without a loaded fight.
class ItemStatusDispatchCmd : public BaseCmd {
public:
    ItemStatusDispatchCmd();
    ~ItemStatusDispatchCmd() override;

    void start() override;
};

std::shared_ptr<ItemStatusDispatchCmd> makeItemStatusDispatchCmd();
