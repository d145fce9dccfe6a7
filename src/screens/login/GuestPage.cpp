#include "screens/login/GuestPage.h"

namespace Modules {
namespace Login {
namespace Page {
namespace Guest {

Frame::Frame(Detail::FrameBase* frameBase, const std::string& title) : PageBase(frameBase, title) {}

Frame::~Frame() = default;

void Frame::updateWidgets() {}

} // namespace Guest
} // namespace Page
} // namespace Login
} // namespace Modules
