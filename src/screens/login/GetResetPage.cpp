#include "screens/login/GetResetPage.h"

namespace Modules {
namespace Login {
namespace Page {
namespace GetReset {

Frame::Frame(Detail::FrameBase* frameBase, const std::string& title) : PageBase(frameBase, title) {}

Frame::~Frame() = default;

std::string Frame::typedEmail() const
{
    return std::string();
}

} // namespace GetReset
} // namespace Page
} // namespace Login
} // namespace Modules
