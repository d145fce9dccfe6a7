#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

namespace Modules {
namespace Upgrade {
namespace Rank {

// The game-screen window "upgradeWindow".
class Window : public GUIWindow2 {
public:
    static std::shared_ptr<Window> create();

    Window();
};

} // namespace Rank
} // namespace Upgrade
} // namespace Modules
