#include "screens/login/ConfirmResetPage.h"

namespace Modules {
namespace Login {
namespace Page {
namespace ConfirmReset {

Frame::Frame(Detail::FrameBase* frameBase, const std::string& title) : PageBase(frameBase, title) {}

Frame::~Frame() = default;

} // namespace ConfirmReset
} // namespace Page
} // namespace Login
} // namespace Modules
