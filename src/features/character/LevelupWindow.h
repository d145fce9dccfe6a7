#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

namespace Gui {
namespace Levelup {

// The level-up window "levelUp": shown on the location screen only, drawn
// without its top border row, with its own opening sound.
class Window : public GUIWindow2 {
public:
    static std::shared_ptr<Window> create();

    Window();

private:
    GUIWidgetPtr content_;
};

} // namespace Levelup
} // namespace Gui
