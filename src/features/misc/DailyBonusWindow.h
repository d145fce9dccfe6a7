#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

namespace Modules {
namespace Bonus {

// The daily bonus window "dailyBonusWindow": a separate-layer, stay-on-top
// window drawn without its top border row.
class DailyBonusWindow : public GUIWindow2 {
public:
    static std::shared_ptr<DailyBonusWindow> create();

    DailyBonusWindow();

private:
    GUIWidgetPtr content_;
    GUIWidgetPtr takeButton_;
};

} // namespace Bonus
} // namespace Modules
