#include "features/misc/StatueWindow.h"

#include "screens/main/WindowShell.h"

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
    setupWidgets();
}

} // namespace Statue
} // namespace Modules

namespace Modules {
namespace Statue {

void Window::setupWidgets()
{
    content_ = WindowShell::autoFrame(FrameLayout::Vertical, WindowShell::scaled(10), 3);
    addWidget(content_, 0, 0.0f);
    setAutoWidth(true);
    setAutoHeight(true);
    setLayout(FrameLayout::Vertical, 0);
}

} // namespace Statue
} // namespace Modules
