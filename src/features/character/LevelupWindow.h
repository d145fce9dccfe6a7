#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

namespace Gui {
namespace Levelup {

// The game-screen window "levelUp".
class Window : public GUIWindow2 {
public:
    static std::shared_ptr<Window> create();

    Window();
};

} // namespace Levelup
} // namespace Gui
