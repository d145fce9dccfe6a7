#include "screens/login/KindSelectPage.h"

namespace Modules {
namespace Login {
namespace Page {
namespace KindSelect {

Frame::Frame(Detail::FrameBase* frameBase, const std::string& title) : PageBase(frameBase, title) {}

Frame::~Frame() = default;

} // namespace KindSelect
} // namespace Page
} // namespace Login
} // namespace Modules
