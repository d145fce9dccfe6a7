#include "screens/login/ShardsPage.h"

namespace Modules {
namespace Login {
namespace Page {
namespace Shards {

Frame::Frame(Detail::FrameBase* frameBase, const std::string& title) : PageBase(frameBase, title) {}

Frame::~Frame() = default;

void Frame::updateWidgets() {}

} // namespace Shards
} // namespace Page
} // namespace Login
} // namespace Modules
