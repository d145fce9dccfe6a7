#include "features/character/UpgradeWindowBase.h"

namespace Modules {
namespace Upgrade {

WindowBase::WindowBase(const std::string& picture) : GUIWindow2("upgradeWindow", 0, 0), picture_(picture)
{
}

WindowBase::~WindowBase() = default;

} // namespace Upgrade
} // namespace Modules
