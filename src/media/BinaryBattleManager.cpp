#include "media/BinaryBattleManager.h"

const std::shared_ptr<BinaryBattleManager>& BinaryBattleManager::instance()
{
    static const std::shared_ptr<BinaryBattleManager> manager = std::make_shared<BinaryBattleManager>();
    return manager;
}

void BinaryBattleManager::clear()
{
    loadQueue.clear();
    packages.clear();
}
