#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

namespace Modules {
namespace Bonus {

// The game-screen window "bonusWindow".
class OfferWindow : public GUIWindow2 {
public:
    static std::shared_ptr<OfferWindow> create();

    OfferWindow();
};

} // namespace Bonus
} // namespace Modules
