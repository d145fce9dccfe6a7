#pragma once

#include "screens/login/PageBase.h"

#include <string>

namespace Modules {
namespace Login {
namespace Page {
namespace GuestRegistration {

// The login page of the registration of the guest character.
class Frame : public PageBase {
public:
    Frame(Detail::FrameBase* frameBase, const std::string& title);
    ~Frame() override;
    // Rebuilds the form before it is shown.
    void updateWidgets(const std::string& text1, const std::string& text2, const std::string& text3,
                       const std::string& text4);
};

} // namespace GuestRegistration
} // namespace Page
} // namespace Login
} // namespace Modules
