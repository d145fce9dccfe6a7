#pragma once

#include "gui/windows/GUIWindow2.h"

#include <memory>

namespace Modules {
namespace Login {
namespace Alert {

// The game-screen window "guestRegistrationWindow".
class GuestRegistrationWindow : public GUIWindow2 {
public:
    static std::shared_ptr<GuestRegistrationWindow> create();

    GuestRegistrationWindow();
};

} // namespace Alert
} // namespace Login
} // namespace Modules
