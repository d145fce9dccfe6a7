#include "fight/CompleteTurnCmd.h"

#include "fight/model/FightModel.h"

CompleteTurnCmd::CompleteTurnCmd() : FightServCmd(FightServCmd::requestObject("completeTurn")) {}

CompleteTurnCmd::~CompleteTurnCmd() = default;

void CompleteTurnCmd::fault()
{
    if (!isCompleted())
        FightModel::instance().dispatchEvent(Evt::FightModeChanged, EventParams());
    FightServCmd::fault();
}
