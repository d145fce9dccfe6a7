#include "features/book/BookWindow.h"

namespace Gui {
namespace Book {

std::shared_ptr<Window> Window::create()
{
    auto widget = std::make_shared<Window>();
    widget->init_construct();
    return widget;
}

Window::Window() : GUIWindow2("book", 0, 0)
{
}

} // namespace Book
} // namespace Gui
