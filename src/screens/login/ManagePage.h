#pragma once

#include "screens/login/PageBase.h"

#include <string>

namespace Modules {
namespace Login {
namespace Page {
namespace Manage {

// The login page of the account management.
class Frame : public PageBase {
public:
    Frame(Detail::FrameBase* frameBase, const std::string& title);
    ~Frame() override;
};

} // namespace Manage
} // namespace Page
} // namespace Login
} // namespace Modules
