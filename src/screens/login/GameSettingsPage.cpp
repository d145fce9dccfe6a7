#include "screens/login/GameSettingsPage.h"

namespace Modules {
namespace Login {
namespace Page {
namespace GameSettings {

Frame::Frame(Detail::FrameBase* frameBase, const std::string& title) : PageBase(frameBase, title) {}

Frame::~Frame() = default;

} // namespace GameSettings
} // namespace Page
} // namespace Login
} // namespace Modules
