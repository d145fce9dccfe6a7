#pragma once

#include "screens/login/PageBase.h"

#include <string>

namespace Modules {
namespace Login {
namespace Page {
namespace CreateUser {

// The login page of the name of a new character.
class Frame : public PageBase {
public:
    Frame(Detail::FrameBase* frameBase, const std::string& title);
    ~Frame() override;
    // Rebuilds the page before it is shown.
    void updateWidgets();
};

} // namespace CreateUser
} // namespace Page
} // namespace Login
} // namespace Modules
