#pragma once

#include "screens/login/PageBase.h"

#include <string>

namespace Modules {
namespace Login {
namespace Page {
namespace GameSettings {

// The login page of the game settings.
class Frame : public PageBase {
public:
    Frame(Detail::FrameBase* frameBase, const std::string& title);
    ~Frame() override;
};

} // namespace GameSettings
} // namespace Page
} // namespace Login
} // namespace Modules
