#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

namespace Gui {
namespace Professions {

// The game-screen window "professions".
class Window : public GUIWindow2 {
public:
    static std::shared_ptr<Window> create();

    Window();
};

} // namespace Professions
} // namespace Gui
