#include "screens/login/CreateUserPage.h"

namespace Modules {
namespace Login {
namespace Page {
namespace CreateUser {

Frame::Frame(Detail::FrameBase* frameBase, const std::string& title) : PageBase(frameBase, title) {}

Frame::~Frame() = default;

void Frame::updateWidgets() {}

} // namespace CreateUser
} // namespace Page
} // namespace Login
} // namespace Modules
