#include "fight/GameCmd.h"

#include "core/SafeFormat.h"

GameCmd::GameCmd(std::string n) : BaseCmd(std::move(n)) {}

GameCmd::~GameCmd() = default;

void GameCmd::execute()
{
    if (logged && logEnabled())
        writeLog(11, safeFormat(">> GAME: %s", describe()), std::string());
    BaseCmd::execute();
}
