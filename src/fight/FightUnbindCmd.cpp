#include "fight/FightUnbindCmd.h"

FightUnbindCmd::FightUnbindCmd() : FightServCmd(FightServCmd::requestObject("fightUnbind")) {}

FightUnbindCmd::~FightUnbindCmd() = default;
