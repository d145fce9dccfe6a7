#include "features/character/Rank2Window.h"

namespace Modules {
namespace Upgrade {
namespace Rank2 {

std::shared_ptr<Window> Window::create()
{
    auto widget = std::make_shared<Window>();
    widget->init_construct();
    return widget;
}

Window::Window() : GUIWindow2("upgradeWindow", 0, 0)
{
}

} // namespace Rank2
} // namespace Upgrade
} // namespace Modules
