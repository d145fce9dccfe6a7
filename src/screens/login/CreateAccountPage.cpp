#include "screens/login/CreateAccountPage.h"

namespace Modules {
namespace Login {
namespace Page {
namespace CreateAccount {

Frame::Frame(Detail::FrameBase* frameBase, const std::string& title) : PageBase(frameBase, title) {}

Frame::~Frame() = default;

} // namespace CreateAccount
} // namespace Page
} // namespace Login
} // namespace Modules
