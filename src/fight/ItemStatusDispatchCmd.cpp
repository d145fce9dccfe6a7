#include "fight/ItemStatusDispatchCmd.h"

#include "fight/model/FightModel.h"

ItemStatusDispatchCmd::ItemStatusDispatchCmd() : BaseCmd("itemStatusDispatch") { urgent = true; }

ItemStatusDispatchCmd::~ItemStatusDispatchCmd() = default;

void ItemStatusDispatchCmd::start()
{
    FightModel::instance().dispatchEvent(Evt::FightActionStateChanged, EventParams());
    complete();
}

std::shared_ptr<ItemStatusDispatchCmd> makeItemStatusDispatchCmd() { return std::make_shared<ItemStatusDispatchCmd>(); }
