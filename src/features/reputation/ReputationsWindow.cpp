#include "features/reputation/ReputationsWindow.h"

namespace Gui {
namespace Reputations {

std::shared_ptr<Window> Window::create()
{
    auto widget = std::make_shared<Window>();
    widget->init_construct();
    return widget;
}

Window::Window() : GUIWindow2("reputations", 0, 0)
{
}

} // namespace Reputations
} // namespace Gui
