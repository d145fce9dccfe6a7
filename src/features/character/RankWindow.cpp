#include "features/character/RankWindow.h"

#include "app/Locale.h"

namespace Modules {
namespace Upgrade {
namespace Rank {

std::shared_ptr<Window> Window::create()
{
    auto widget = std::make_shared<Window>();
    widget->init_construct();
    return widget;
}

Window::Window() : WindowBase(getLocalePath("gui/rankUp.png"))
{
}

} // namespace Rank
} // namespace Upgrade
} // namespace Modules
