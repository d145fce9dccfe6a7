#include "features/misc/StatueWindow.h"

namespace Modules {
namespace Statue {

std::shared_ptr<Window> Window::create()
{
    auto widget = std::make_shared<Window>();
    widget->init_construct();
    return widget;
}

Window::Window() : GUIWindow2("statueWindow", 0, 0)
{
}

} // namespace Statue
} // namespace Modules
