#pragma once

#include "features/character/UpgradeWindowBase.h"

#include <memory>

namespace Modules {
namespace Upgrade {
namespace ReputationRank {

// The window that announces the reputation rank reached.
class Window : public WindowBase {
public:
    static std::shared_ptr<Window> create();

    Window();
};

} // namespace ReputationRank
} // namespace Upgrade
} // namespace Modules
