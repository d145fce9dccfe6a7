#include "screens/login/MergePage.h"

namespace Modules {
namespace Login {
namespace Page {
namespace Merge {

Frame::Frame(Detail::FrameBase* frameBase, const std::string& title) : PageBase(frameBase, title) {}

Frame::~Frame() = default;

void Frame::prepare(const std::string& mergeEmail, const std::string& mergePassword, const std::string& text,
                    const std::map<int64_t, Vesku::Login::User>&)
{
    email = mergeEmail;
    password = mergePassword;
    description = text;
}

} // namespace Merge
} // namespace Page
} // namespace Login
} // namespace Modules
