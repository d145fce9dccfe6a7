#include "features/character/LevelupWindow.h"

#include "screens/main/WindowShell.h"

namespace Gui {
namespace Levelup {

std::shared_ptr<Window> Window::create()
{
    auto widget = std::make_shared<Window>();
    widget->init_construct();
    return widget;
}

Window::Window() : GUIWindow2("levelUp", 1, 0)
{
    setFlag(WidgetFlag::SeparateLayer | WidgetFlag::ClosedInFight, true);
    setPadding(getPaddingLeft(), getPaddingBottom(), getPaddingRight(), WindowShell::plusScaled(getPaddingTop(), -70));
    WindowShell::clearBackgroundPieces(*this, {7, 8, 9});
    WindowShell::setOpenSound(*this, "vesku_level_up");
}

} // namespace Levelup
} // namespace Gui
