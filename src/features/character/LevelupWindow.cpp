#include "features/character/LevelupWindow.h"

namespace Gui {
namespace Levelup {

std::shared_ptr<Window> Window::create()
{
    auto widget = std::make_shared<Window>();
    widget->init_construct();
    return widget;
}

Window::Window() : GUIWindow2("levelUp", 0, 0)
{
}

} // namespace Levelup
} // namespace Gui
