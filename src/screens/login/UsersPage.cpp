#include "screens/login/UsersPage.h"

namespace Modules {
namespace Login {
namespace Page {
namespace Users {

Frame::Frame(Detail::FrameBase* frameBase, const std::string& title) : PageBase(frameBase, title) {}

Frame::~Frame() = default;

void Frame::updateWidgets() {}

} // namespace Users
} // namespace Page
} // namespace Login
} // namespace Modules
