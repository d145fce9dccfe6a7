#include "fight/FightCmd.h"

#include "fight/model/FightModel.h"

FightCmd::FightCmd()
{
    queueNames = {"fight"};
    waitCount = 1;
}

FightCmd::~FightCmd() = default;

bool FightCmd::canRun() const { return FightModel::instance().isInFight(); }
