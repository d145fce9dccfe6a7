#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

namespace Modules {
namespace Bonus {

// The game-screen window "dailyBonusWindow".
class DailyBonusWindow : public GUIWindow2 {
public:
    static std::shared_ptr<DailyBonusWindow> create();

    DailyBonusWindow();
};

} // namespace Bonus
} // namespace Modules
