#pragma once

#include "screens/login/PageBase.h"

#include <string>

namespace Modules {
namespace Login {
namespace Page {
namespace Users {

// The login page of the account's characters, by shard.
class Frame : public PageBase {
public:
    Frame(Detail::FrameBase* frameBase, const std::string& title);
    ~Frame() override;
    // Rebuilds the page from the controller's account before it is shown.
    void updateWidgets();
};

} // namespace Users
} // namespace Page
} // namespace Login
} // namespace Modules
