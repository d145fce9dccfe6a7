#include "features/misc/OfferWindow.h"

namespace Modules {
namespace Bonus {

std::shared_ptr<OfferWindow> OfferWindow::create()
{
    auto widget = std::make_shared<OfferWindow>();
    widget->init_construct();
    return widget;
}

OfferWindow::OfferWindow() : GUIWindow2("bonusWindow", 0, 0)
{
    setName("bonusOfferWindow");
}

} // namespace Bonus
} // namespace Modules
