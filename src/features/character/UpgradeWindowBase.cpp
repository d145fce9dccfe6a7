#include "features/character/UpgradeWindowBase.h"

namespace Modules {
namespace Upgrade {

WindowBase::WindowBase(const std::string& picture) : GUIWindow2("upgradeWindow", 0, 0), picture_(picture)
{
}

WindowBase::~WindowBase() = default;

void WindowBase::showRank(int32_t rank)
{
    rank_ = rank;
    open();
}

} // namespace Upgrade
} // namespace Modules
