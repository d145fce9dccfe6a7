#include "screens/main/WidgetsHolder.h"

#include "gui/core/GUIFrame.h"

namespace Modules {
namespace MainWindow {

WidgetsHolder::~WidgetsHolder()
{
    for (auto it = removers_.rbegin(); it != removers_.rend(); ++it)
        (*it)();
    while (!removers_.empty())
        removers_.pop_back();
}

void WidgetsHolder::attach(const std::shared_ptr<GUIWidget>& widget, int32_t order, float z)
{
    if (parent_ && widget)
        parent_->addWidget(widget, order, z);
}

void WidgetsHolder::detach(const std::shared_ptr<GUIWidget>& widget)
{
    // A widget that other code took off the parent meanwhile is left alone.
    if (parent_ && widget)
        parent_->removeWidget(widget, false);
}

} // namespace MainWindow
} // namespace Modules
