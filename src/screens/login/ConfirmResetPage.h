#pragma once

#include "screens/login/PageBase.h"

#include <string>

namespace Modules {
namespace Login {
namespace Page {
namespace ConfirmReset {

// The login page of the new password with the reset code.
class Frame : public PageBase {
public:
    Frame(Detail::FrameBase* frameBase, const std::string& title);
    ~Frame() override;
};

} // namespace ConfirmReset
} // namespace Page
} // namespace Login
} // namespace Modules
