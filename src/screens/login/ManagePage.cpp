#include "screens/login/ManagePage.h"

namespace Modules {
namespace Login {
namespace Page {
namespace Manage {

Frame::Frame(Detail::FrameBase* frameBase, const std::string& title) : PageBase(frameBase, title) {}

Frame::~Frame() = default;

} // namespace Manage
} // namespace Page
} // namespace Login
} // namespace Modules
