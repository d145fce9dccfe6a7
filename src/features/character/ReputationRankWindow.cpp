#include "features/character/ReputationRankWindow.h"

#include "app/Locale.h"

namespace Modules {
namespace Upgrade {
namespace ReputationRank {

std::shared_ptr<Window> Window::create()
{
    auto widget = std::make_shared<Window>();
    widget->init_construct();
    return widget;
}

Window::Window() : WindowBase(getLocalePath("gui/repUp.png"))
{
}

} // namespace ReputationRank
} // namespace Upgrade
} // namespace Modules
