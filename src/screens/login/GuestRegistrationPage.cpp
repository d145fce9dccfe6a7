#include "screens/login/GuestRegistrationPage.h"

namespace Modules {
namespace Login {
namespace Page {
namespace GuestRegistration {

Frame::Frame(Detail::FrameBase* frameBase, const std::string& title) : PageBase(frameBase, title) {}

Frame::~Frame() = default;

void Frame::updateWidgets(const std::string&, const std::string&, const std::string&, const std::string&) {}

} // namespace GuestRegistration
} // namespace Page
} // namespace Login
} // namespace Modules
