#pragma once

#include "features/misc/BonusWindowBase.h"

#include <memory>

namespace Modules {
namespace Bonus {

// The special offer window ("bonusWindow", found as "bonusOfferWindow"): a
// separate-layer window drawn without its top border row; it listens to the
// money bonus announcements for its whole life.
class OfferWindow : public WindowBase {
public:
    static std::shared_ptr<OfferWindow> create();

    OfferWindow();

private:
    void fillContent(const GUIFramePtr& content);

    GUIWidgetPtr offer_;
    GUIWidgetPtr buyButton_;
    bool bought_ = false;
};

} // namespace Bonus
} // namespace Modules
