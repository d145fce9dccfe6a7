#pragma once

#include "screens/login/PageBase.h"

#include <string>

namespace Modules {
namespace Login {
namespace Page {
namespace GetReset {

// The login page of the request of a password reset code.
class Frame : public PageBase {
public:
    Frame(Detail::FrameBase* frameBase, const std::string& title);
    ~Frame() override;
    // The e-mail address typed on the page.
    std::string typedEmail() const;
};

} // namespace GetReset
} // namespace Page
} // namespace Login
} // namespace Modules
