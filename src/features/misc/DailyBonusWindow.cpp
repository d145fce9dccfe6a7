#include "features/misc/DailyBonusWindow.h"

#include "screens/main/WindowShell.h"

namespace Modules {
namespace Bonus {

std::shared_ptr<DailyBonusWindow> DailyBonusWindow::create()
{
    auto widget = std::make_shared<DailyBonusWindow>();
    widget->init_construct();
    return widget;
}

DailyBonusWindow::DailyBonusWindow() : GUIWindow2("dailyBonusWindow", 1, 0)
{
    setFlag(WidgetFlag::SeparateLayer, true);
    setStayOnTop(true);
    setPadding(getPaddingLeft(), getPaddingBottom(), getPaddingRight(), WindowShell::plusScaled(getPaddingTop(), -50));
    WindowShell::clearBackgroundPieces(*this, {7, 8, 9});
    WindowShell::listenOnModel(this, {Evt::MoneyBonus});
}

} // namespace Bonus
} // namespace Modules
