#include "features/misc/DailyBonusWindow.h"

namespace Modules {
namespace Bonus {

std::shared_ptr<DailyBonusWindow> DailyBonusWindow::create()
{
    auto widget = std::make_shared<DailyBonusWindow>();
    widget->init_construct();
    return widget;
}

DailyBonusWindow::DailyBonusWindow() : GUIWindow2("dailyBonusWindow", 0, 0)
{
}

} // namespace Bonus
} // namespace Modules
