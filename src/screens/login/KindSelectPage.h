#pragma once

#include "screens/login/PageBase.h"

#include <string>

namespace Modules {
namespace Login {
namespace Page {
namespace KindSelect {

// The login page of the faction and gender of a new character.
class Frame : public PageBase {
public:
    Frame(Detail::FrameBase* frameBase, const std::string& title);
    ~Frame() override;
};

} // namespace KindSelect
} // namespace Page
} // namespace Login
} // namespace Modules
