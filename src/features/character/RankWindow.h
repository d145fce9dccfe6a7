#pragma once

#include "features/character/UpgradeWindowBase.h"

#include <memory>

namespace Modules {
namespace Upgrade {
namespace Rank {

// The window that announces the honour rank reached.
class Window : public WindowBase {
public:
    static std::shared_ptr<Window> create();

    Window();
};

} // namespace Rank
} // namespace Upgrade
} // namespace Modules
