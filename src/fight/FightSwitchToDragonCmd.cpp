#include "fight/FightSwitchToDragonCmd.h"

FightSwitchToDragonCmd::FightSwitchToDragonCmd() : FightServCmd(FightServCmd::requestObject("fightSwitchToDragon")) {}

FightSwitchToDragonCmd::~FightSwitchToDragonCmd() = default;
