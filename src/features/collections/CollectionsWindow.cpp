#include "features/collections/CollectionsWindow.h"

namespace Modules {
namespace Collections {

std::shared_ptr<Window> Window::create()
{
    auto widget = std::make_shared<Window>();
    widget->init_construct();
    return widget;
}

Window::Window() : GUIWindow2("collections", 0, 0)
{
}

} // namespace Collections
} // namespace Modules
