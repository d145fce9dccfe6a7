#pragma once

#include "screens/login/PageBase.h"

#include <string>

namespace Modules {
namespace Login {
namespace Page {
namespace CreateAccount {

// The login page of the registration of a new account.
class Frame : public PageBase {
public:
    Frame(Detail::FrameBase* frameBase, const std::string& title);
    ~Frame() override;
};

} // namespace CreateAccount
} // namespace Page
} // namespace Login
} // namespace Modules
