#include "screens/login/GuestRegistrationWindow.h"

namespace Modules {
namespace Login {
namespace Alert {

std::shared_ptr<GuestRegistrationWindow> GuestRegistrationWindow::create()
{
    auto widget = std::make_shared<GuestRegistrationWindow>();
    widget->init_construct();
    return widget;
}

GuestRegistrationWindow::GuestRegistrationWindow() : GUIWindow2("guestRegistrationWindow", 0, 0)
{
}

} // namespace Alert
} // namespace Login
} // namespace Modules
