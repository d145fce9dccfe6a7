#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

namespace Gui {
namespace Reputations {

// The game-screen window "reputations".
class Window : public GUIWindow2 {
public:
    static std::shared_ptr<Window> create();

    Window();
};

} // namespace Reputations
} // namespace Gui
