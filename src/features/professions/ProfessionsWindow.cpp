#include "features/professions/ProfessionsWindow.h"

namespace Gui {
namespace Professions {

std::shared_ptr<Window> Window::create()
{
    auto widget = std::make_shared<Window>();
    widget->init_construct();
    return widget;
}

Window::Window() : GUIWindow2("professions", 0, 0)
{
}

} // namespace Professions
} // namespace Gui
