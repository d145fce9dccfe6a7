#include "features/character/Rank2Window.h"

#include "app/Locale.h"

namespace Modules {
namespace Upgrade {
namespace Rank2 {

std::shared_ptr<Window> Window::create()
{
    auto widget = std::make_shared<Window>();
    widget->init_construct();
    return widget;
}

Window::Window() : WindowBase(getLocalePath("gui/titleUp.png"))
{
}

} // namespace Rank2
} // namespace Upgrade
} // namespace Modules
