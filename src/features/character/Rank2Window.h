#pragma once

#include "features/character/UpgradeWindowBase.h"

#include <memory>

namespace Modules {
namespace Upgrade {
namespace Rank2 {

// The window that announces the title reached.
class Window : public WindowBase {
public:
    static std::shared_ptr<Window> create();

    Window();
};

} // namespace Rank2
} // namespace Upgrade
} // namespace Modules
