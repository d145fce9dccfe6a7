#include "features/misc/OfferWindow.h"

#include "screens/main/WindowShell.h"

namespace Modules {
namespace Bonus {

std::shared_ptr<OfferWindow> OfferWindow::create()
{
    auto widget = std::make_shared<OfferWindow>();
    widget->init_construct();
    return widget;
}

OfferWindow::OfferWindow()
    : WindowBase([this](const GUIFramePtr& content) { fillContent(content); }, "bonusWindow", 1, 0)
{
    setSeparateLayer(true);
    setPadding(getPaddingLeft(), getPaddingBottom(), getPaddingRight(),
               WindowShell::plusScaled(getPaddingTop(), -50));
    WindowShell::clearBackgroundPieces(*this, {7, 8, 9});
    setName("bonusOfferWindow");
    WindowShell::listenOnModel(this, {Evt::MoneyBonus});
}

void OfferWindow::fillContent(const GUIFramePtr& content)
{
    content_ = content;
}

} // namespace Bonus
} // namespace Modules
